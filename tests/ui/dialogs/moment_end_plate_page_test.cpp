// The moment end plate page: weld sizes as shown, a four-bolt unstiffened end
// plate (AISC Design Examples v13.0, Example II.B-4: bp 7 1/2, tp 1, g 5 1/2,
// pf 1 1/2, 3/8 and 3/16 in. welds) stored and shown again, the outer bolt
// and gage defaults on a column flange and an HSS face, and each side's own
// flange weld kind.
#include "page_fixture.h"

#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "tests/records/section_sizes.h"
#include "ui/dialogs/binders.h"

#include <string>

namespace {

using kestrum_test::ISection;

class MomentEndPlatePageTest : public dialog_test::PageTest {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        Begin("US", "Check");
        Joint();
    }
    static AttachmentsForm& A() { return Attachments(); }
    static platform::TextBox& Box(int16_t i) { return Attachments().EndPlateMomentProp(i); }
    static void Joint() {
        ConnectionTypeCode = kBeamToColumnFlange;
        Column = ISection({.name = "W", .d = 14.2f, .bf = 14.6f, .tf = 0.78f, .gage = 5.5f});
        RBeam = ISection({.name = "W", .d = 18.0f, .bf = 7.5f, .tf = 0.57f, .gage = 3.5f});
        Beam = RBeam;
        EndPlateData& e = REndPlate;
        e.Material = "A36";
        e.Fy = 36;
        e.Fu = 58;
        e.BoltText = "1\"\xC3\x98 A325-N -STD ";
        e.Width = 7.5f;
        e.Length = 24.5f;
        e.Thickness = 1;
        e.g = 5.5f;
        e.pf = 1.5f;
        e.sv = 3;
        e.OuterGage = 0;
        e.TensionBolts = 4;
        e.ShearBolts = 2;
        e.FlangeWeld = 0.375f;
        e.WebWeld = 0.1875f;
        e.WebWeldNearFlange = 0.1875f;
        e.WebWeldNearFlangeLength = 6;
        REndPlateBolts = {};
        REndPlateBolts.Diameter = 1;
        REndPlateBolts.EdgeLong = 1.75f;
        REndPlateWeldType = "F";
        CurrentBolt.Diameter = 0.875f;
    }
    static void OpenPage() {
        LayOutPage(A(), A().EndPlateMoment, MomentPageOpen);
        MomentCode = 3;
        MomentEndPlateInOut(0);
        A().Show();
    }
};

TEST_F(MomentEndPlatePageTest, WeldSizesShowInWholeStepsRoundedUp) {
    struct Case {
        const char* units;
        float size;
        float shown;
    };
    for (const Case& c : {Case{"US", 0.26f, 5}, Case{"US", 0.25f, 4}, Case{"US", 0.3125f, 5},
                          Case{"US", 0.3125f + 1e-6f, 5}, Case{"US", 0.1875f, 3}, Case{"US", 0, 0},
                          Case{"Metric", 8, 8}, Case{"Metric", 7.2f, 8}}) {
        SCOPED_TRACE(c.size);
        Begin(c.units, "Check");
        EXPECT_FLOAT_EQ(EndPlateWeldShown(c.size), c.shown);
    }
    // No weld reads "0" in its box, not "-0".
    EXPECT_EQ(PlainNumberText(EndPlateWeldShown(0)), "0");
}

TEST_F(MomentEndPlatePageTest, ExampleIIB4IsStoredAndShownAgain) {
    OpenPage();
    // No outer bolts in the record: the outer spacing shows its default,
    // 2.67 d, which fits the W14X99's flange.
    const char* expected[] = {"5.5",  "7.5", "24.5", "1", nullptr, "4", "2", "3",
                              "2.67", "1.5", "2.67", "6", "3",     "3", "6", "1.75"};
    for (int16_t i = 0; i < 16; ++i)
        if (expected[i]) {
            EXPECT_EQ(Box(i).Text(), expected[i]) << "box " << i;
        }
    EXPECT_EQ(Box(MomentEndPlateField::Bolts).Text(), REndPlate.BoltText);
    EndPlateData before = REndPlate;
    before.OuterGage = 2.67f;
    const BoltData bolts = REndPlateBolts;
    ASSERT_TRUE(platform::Click(A().AttachmentsOK));
    EXPECT_EQ(REndPlate, before);
    EXPECT_EQ(REndPlateBolts, bolts);
    EXPECT_EQ(REndPlateWeldType, "F");
    OpenPage();
    for (int16_t i = 0; i < 16; ++i)
        if (expected[i]) {
            EXPECT_EQ(Box(i).Text(), expected[i]) << "box " << i;
        }
}

// Every side, unit system and mode: an unedited page keeps its side's plate,
// bolts and weld kind; welds come back in whole sixteenths (or millimetres).
TEST_F(MomentEndPlatePageTest, UneditedFillAndStoreKeepTheSidesRecords) {
    for (const char* units : {"US", "Metric"})
        for (const char* mode : {"Design", "Check"})
            for (bool right : {true, false}) {
                SCOPED_TRACE(std::string(units) + mode + (right ? " right" : " left"));
                Begin(units, mode);
                Joint();
                REndPlate.OuterGage = 3;
                if (Units == "Metric") {
                    REndPlate.Material = "A36M";
                    REndPlate.Fy = 250;
                    REndPlate.Fu = 400;
                    REndPlate.FlangeWeld = 10;
                    REndPlate.WebWeld = REndPlate.WebWeldNearFlange = 5;
                    REndPlateBolts.Diameter = 24;
                    REndPlateBolts.EdgeLong = 45;
                }
                REndPlate.FlangeWeld += 0.01f; // rounds up to the next whole step
                REndPlateWeldType = "FP";
                if (!right) {
                    LEndPlate = REndPlate;
                    LEndPlateBolts = REndPlateBolts;
                    LEndPlateWeldType = REndPlateWeldType;
                    REndPlate = {};
                    REndPlateWeldType = "F";
                    RightSideActive = 0;
                    LeftSideActive = -1;
                }
                EndPlateData plate = right ? REndPlate : LEndPlate;
                const BoltData bolts = right ? REndPlateBolts : LEndPlateBolts;
                plate.FlangeWeld = Units == "Metric" ? 11.0f : 0.4375f;
                OpenPage();
                MomentEndPlateInOut(1);
                EXPECT_EQ(right ? REndPlate : LEndPlate, plate);
                EXPECT_EQ(right ? REndPlateBolts : LEndPlateBolts, bolts);
                EXPECT_EQ(right ? REndPlateWeldType : LEndPlateWeldType, "FP");
                EXPECT_EQ(right ? LEndPlateWeldType : REndPlateWeldType, right ? "" : "F");
            }
}

// The option shows the side's own kind: one side's full penetration weld
// never reaches the other.
TEST_F(MomentEndPlatePageTest, FlangeWeldKindIsTheSidesOwn) {
    EndPlateWeldType = "FP";
    LEndPlateWeldType = "F";
    REndPlateWeldType = "FP";
    LEndPlate = REndPlate;
    LEndPlateBolts = REndPlateBolts;
    RightSideActive = 0;
    LeftSideActive = -1;
    OpenPage();
    EXPECT_NE(A().EndPlateFlangeWeld(0).Value(), 0);
    MomentEndPlateInOut(1);
    EXPECT_EQ(LEndPlateWeldType, "F");
    EXPECT_EQ(REndPlateWeldType, "FP");
}

TEST_F(MomentEndPlatePageTest, OuterBoltsAndGageDefaults) {
    struct Case {
        MemberData column;
        float outer;
    };
    // 1 in. bolts: 2.67 fits (14.6 - 5.5 - 1 1/4) / 2 = 3.93 on a W14X99 and
    // not (6.49 - 3.5 - 1.25) / 2 = 0.87 on a W12X26.
    for (const Case& c :
         {Case{ISection({.name = "W", .d = 14.2f, .bf = 14.6f, .tf = 0.78f, .gage = 5.5f}), 2.67f},
          Case{ISection({.name = "W", .d = 12.2f, .bf = 6.49f, .tf = 0.38f, .gage = 3.5f}), 0}}) {
        SCOPED_TRACE(c.column.BF);
        Joint();
        Column = c.column;
        REndPlate.OuterGage = REndPlate.g = REndPlate.pf = REndPlate.sv = 0;
        OpenPage();
        EXPECT_FLOAT_EQ(TextToSingle(Box(MomentEndPlateField::OuterGage).Text()), c.outer);
        EXPECT_EQ(Box(MomentEndPlateField::OuterGageMirror).Text(),
                  Box(MomentEndPlateField::OuterGage).Text());
        EXPECT_FLOAT_EQ(TextToSingle(Box(MomentEndPlateField::Gage).Text()), c.column.Gage);
        EXPECT_EQ(Box(MomentEndPlateField::VerticalBoltSpacing).Text(), "3");
        // The first bolt clears the flange by the page's own bolt and a half.
        EXPECT_EQ(Box(MomentEndPlateField::FlangeToFirstBolt).Text(), "1.5");
    }
    ASSERT_TRUE(platform::Type(Box(MomentEndPlateField::OuterGageMirror), "3.25"));
    EXPECT_EQ(Box(MomentEndPlateField::OuterGage).Text(), "3.25");
    ASSERT_TRUE(platform::Type(Box(MomentEndPlateField::OuterGage), "2.75"));
    EXPECT_EQ(Box(MomentEndPlateField::OuterGageMirror).Text(), "2.75");
}

TEST_F(MomentEndPlatePageTest, HssFaceWidensTheGageAndTheFirstBoltFollowsThePitch) {
    ConnectionTypeCode = kBeamToHssColumn;
    Column = ISection({.name = "W", .d = 8, .bf = 8, .tf = 0.5f, .gage = 0});
    REndPlateBolts.Diameter = 0.875f;
    REndPlate.g = 5.5f;
    OpenPage();
    // 8 + 2 (7/8 + 1/2); the flange midway between two rows 3 in. apart.
    EXPECT_EQ(Box(MomentEndPlateField::Gage).Text(), "10.75");
    EXPECT_FLOAT_EQ(TextToSingle(Box(MomentEndPlateField::FlangeToFirstBolt).Text()),
                    (3 - 0.57f) / 2);
    EXPECT_FALSE(Box(MomentEndPlateField::FlangeToFirstBolt).Enabled());
    EXPECT_EQ(Box(MomentEndPlateField::OuterGage).Text(), "0");
    // The wide face when the beams frame into it.
    Column.HSSWideFace = -1;
    Column.d = 12;
    OpenPage();
    EXPECT_EQ(Box(MomentEndPlateField::Gage).Text(), "14.75");
}

TEST_F(MomentEndPlatePageTest, ASideWithoutBoltsOpensOnTheCurrentBolt) {
    REndPlateBolts = {};
    CurrentBolt.Diameter = 0.75f;
    REndPlate.pf = 0;
    OpenPage();
    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 0.75f);
    EXPECT_EQ(Box(MomentEndPlateField::FlangeToFirstBolt).Text(), "1.25");
}

TEST_F(MomentEndPlatePageTest, StoreReplacesAZeroPitchAndGageAndRaisesTheEdgeInDesign) {
    Begin("US", "Design");
    Joint();
    OpenPage();
    Box(MomentEndPlateField::VerticalBoltSpacing).SetText("");
    Box(MomentEndPlateField::Gage).SetText("x");
    Box(MomentEndPlateField::BoltToHorizontalEdge).SetText("1");
    MomentEndPlateInOut(1);
    EXPECT_FLOAT_EQ(REndPlate.sv, 3);
    EXPECT_FLOAT_EQ(REndPlate.g, 5.5f);
    EXPECT_FLOAT_EQ(REndPlateBolts.EdgeLong, 1.75f); // 1 in. bolts, sheared edge
}

TEST_F(MomentEndPlatePageTest, OkButtonRefusesWhatCannotBeStored) {
    struct Case {
        int16_t box;
        const char* text;
        const char* label;
    };
    for (const Case& c :
         {Case{MomentEndPlateField::TensionBolts, "0", "No. of Bolts for Moment:"},
          Case{MomentEndPlateField::Gage, "-5", "Bolt Trans. Spacing (in.):"},
          Case{MomentEndPlateField::WebWeld, "-2", "Size (1/16 in.):"},
          Case{MomentEndPlateField::VerticalBoltSpacing, "-3", "Bolt Vertical Spacing (in.):"}}) {
        SCOPED_TRACE(c.text);
        prompts_.Clear();
        OpenPage();
        Box(c.box).SetText(c.text);
        const EndPlateData before = REndPlate;
        ASSERT_TRUE(platform::Click(A().AttachmentsOK));
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_NE(prompts_.Messages()[0].find(std::string("\"") + c.label + "\""),
                  std::string::npos)
            << prompts_.Messages()[0];
        EXPECT_EQ(MomentPageOpen, -1);
        EXPECT_EQ(REndPlate, before);
    }
}

// A grade "Add Material" gave a full list stands at the strength tables' last
// slot: chosen on the page, OK stores it with its own strengths and makes it
// the current grade, rather than keeping the plate's old grade.
TEST_F(MomentEndPlatePageTest, TheGradeInTheLastSlotIsStored) {
    const int16_t last = kMaterialSlots - 1;
    for (platform::ComboBox* list : A().AttachmentMaterial.Elements())
        for (int16_t i = list->ListCount(); i <= last; ++i)
            list->AddItem(i == last ? "A514" : "G" + std::to_string(i));
    MaterialFy[static_cast<size_t>(last)] = 100;
    MaterialFu[static_cast<size_t>(last)] = 110;
    OpenPage();
    A().AttachmentMaterial(6).SetListIndex(last);
    ASSERT_TRUE(platform::Click(A().AttachmentsOK));
    EXPECT_EQ(REndPlate.Material, "A514");
    EXPECT_FLOAT_EQ(REndPlate.Fy, 100);
    EXPECT_FLOAT_EQ(REndPlate.Fu, 110);
    EXPECT_EQ(CurrentMaterial, "A514");
    EXPECT_FLOAT_EQ(CurrentFy, 100);
}

} // namespace
