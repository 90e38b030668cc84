// The flange plate page: the plate length that follows the bolts, what a
// store keeps (AISC Design Examples, Example II.B-1: a W18X50 on a W14X99
// flange, PL 3/4 x 7 x 1'-0 1/2", (8) 7/8 in. bolts, 2 in. to the first,
// 3 @ 3, 1 1/2 edge), the transverse line rule, defaults, the support weld
// kind of each side, an HSS column's diaphragm plates and a girder's shared
// plates.
#include "page_fixture.h"

#include "kernel/bolt_globals.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "tests/records/section_sizes.h"
#include "ui/dialogs/binders.h"
#include "windows/connection_options.h"

#include <string>

namespace {

using kestrum_test::ISection;

class FlangePlatePageTest : public dialog_test::PageTest {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        Begin("US", "Check");
        Joint();
    }
    static AttachmentsForm& A() { return Attachments(); }
    static platform::TextBox& Box(int16_t i) { return Attachments().FlangePlateProp(i); }

    static BoltData Bolt(float d) {
        BoltData b;
        b.Diameter = d;
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.Grade = "A325";
        b.SpacingLong = 3;
        b.EdgeLong = 1.5f;
        b.EdgeTrans = 1.5f;
        b.NumberOfBolts = 8;
        return b;
    }
    // Example II.B-1 on the right side, bolted, as the design left it.
    static void Joint() {
        ConnectionTypeCode = kBeamToColumnFlange;
        Column = ISection({.name = "W", .d = 14.2f, .bf = 14.6f, .tf = 0.78f, .gage = 5.5f});
        RBeam = ISection({.name = "W", .d = 18.0f, .bf = 7.5f, .tf = 0.57f, .gage = 3.5f});
        RBeam.EndOffset = 0.5f;
        RBeam.ef = 1.5f;
        Beam = RBeam;
        PlateData p;
        p.Material = "A36";
        p.Fy = 36;
        p.Fu = 58;
        p.BoltedOrWelded = "Bolted";
        p.BoltText = "7/8\"\xC3\x98 A325-N -STD ";
        p.InnerGage = 3.5f;
        p.BoltRows = 4;
        p.BoltLines = 2;
        p.Length = 12.5f;
        p.Thickness = 0.75f;
        p.Width = 7;
        p.SupportWeld = 0.3125f;
        p.SupportWeldType = "FF";
        RTopPlate = RBotPlate = p;
        RTopPlateBolts = RBotPlateBolts = Bolt(0.875f);
        RFlangePlatePR = -1;
        CurrentBolt = Bolt(0.875f);
    }
    static void Bolted(bool bolted) { ConnectionOptions().BeamCon(bolted ? 0 : 1).SetValue(true); }
    static void OpenPage() {
        LayOutPage(A(), A().FlangePlates, MomentPageOpen);
        MomentCode = 2;
        FlangePlateInOut(0);
        A().Show();
    }
};

TEST_F(FlangePlatePageTest, ExampleIIB1ShowsItsLengthAndStoresItsBolts) {
    Bolted(true);
    RTopPlate.Length = RBotPlate.Length = 0;
    OpenPage();
    // 1 1/2 + 3 x 3 + the 1/2 in. end offset + ef 1 1/2.
    EXPECT_EQ(Box(FlangePlateField::TopLength).Text(), "12.5");
    EXPECT_EQ(Box(FlangePlateField::BottomLength).Text(), "12.5");
    EXPECT_EQ(Box(FlangePlateField::BoltRows).Text(), "4");
    EXPECT_NE(A().NumbOfTrBoltLines(0).Value(), 0);
    EXPECT_EQ(Box(FlangePlateField::OuterGage).Text(), "0");
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::InnerGage), "4"));
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::BoltEdgeTrans), "1.5"));
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::TopWidth), "7"));
    ASSERT_TRUE(platform::Click(A().AttachmentsOK));
    for (const PlateData* p : {&RTopPlate, &RBotPlate}) {
        EXPECT_EQ(p->BoltRows, 4);
        EXPECT_EQ(p->BoltLines, 2);
        EXPECT_FLOAT_EQ(p->InnerGage, 4);
        EXPECT_FLOAT_EQ(p->OuterGage, 0);
        EXPECT_FLOAT_EQ(p->Length, 12.5f);
        EXPECT_FLOAT_EQ(p->Thickness, 0.75f);
    }
    EXPECT_FLOAT_EQ(RTopPlate.Width, 7);
    EXPECT_EQ(RTopPlateBolts.NumberOfBolts, 8);
    EXPECT_EQ(RBotPlateBolts.NumberOfBolts, 8);
    EXPECT_EQ(MomentPageOpen, 0);
}

// Every side, unit system, mode and joining: an unedited page keeps its side's
// records, the bottom plate's bolts being the top's.
TEST_F(FlangePlatePageTest, UneditedFillAndStoreKeepTheSidesRecords) {
    for (const char* units : {"US", "Metric"})
        for (const char* mode : {"Design", "Check"})
            for (bool right : {true, false})
                for (bool bolted : {true, false}) {
                    SCOPED_TRACE(std::string(units) + mode + (right ? " right" : " left") +
                                 (bolted ? " bolted" : " welded"));
                    Begin(units, mode);
                    Joint();
                    const float k = Units == "Metric" ? 25.0f : 1.0f;
                    RTopPlate.Material = RBotPlate.Material = Units == "Metric" ? "A36M" : "A36";
                    RTopPlate.Fy = RBotPlate.Fy = Units == "Metric" ? 250.0f : 36.0f;
                    RTopPlate.Fu = RBotPlate.Fu = Units == "Metric" ? 400.0f : 58.0f;
                    RTopPlate.InnerGage = RBotPlate.InnerGage = 4 * k;
                    RTopPlateBolts.SpacingLong = RBotPlateBolts.SpacingLong = 3 * k;
                    RTopPlateBolts.EdgeLong = RBotPlateBolts.EdgeLong = 2 * k;
                    RTopPlateBolts.EdgeTrans = RBotPlateBolts.EdgeTrans = 2 * k;
                    RBeam.EndOffset = 0.5f * k;
                    RBeam.ef = 1.5f * k;
                    RTopPlate.Length = RBotPlate.Length = 2 * k + 3 * 3 * k + 2 * k;
                    RTopPlate.Thickness = RBotPlate.Thickness = 0.75f * k;
                    RTopPlate.SupportWeld = RBotPlate.SupportWeld =
                        Units == "Metric" ? 8.0f : 0.3125f;
                    if (!bolted) {
                        RTopPlate.BoltedOrWelded = RBotPlate.BoltedOrWelded = "Welded";
                        RTopPlate.BoltText = RBotPlate.BoltText = "";
                        RTopPlate.BoltRows = RBotPlate.BoltRows = 0;
                        RTopPlate.Length = 10 * k;
                        RBotPlate.Length = 12 * k;
                        RBotPlate.Width = 9 * k;
                        RTopPlate.BeamWeld = Units == "Metric" ? 6.0f : 0.25f;
                        RBotPlate.BeamWeld = Units == "Metric" ? 8.0f : 0.3125f;
                        RBotPlate.SupportWeldType = RTopPlate.SupportWeldType = "FP";
                        RFlangePlatePR = 0;
                    }
                    if (!right) {
                        LTopPlate = RTopPlate;
                        LBotPlate = RBotPlate;
                        LTopPlateBolts = RTopPlateBolts;
                        LBotPlateBolts = RBotPlateBolts;
                        LFlangePlatePR = RFlangePlatePR;
                        LBeam = RBeam;
                        RTopPlate = RBotPlate = PlateData{};
                        RTopPlateBolts = RBotPlateBolts = BoltData{};
                        RightSideActive = 0;
                        LeftSideActive = -1;
                    }
                    Beam = right ? RBeam : LBeam;
                    const PlateData top = right ? RTopPlate : LTopPlate;
                    const PlateData bot = right ? RBotPlate : LBotPlate;
                    const BoltData bolts = right ? RTopPlateBolts : LTopPlateBolts;
                    const int16_t pr = right ? RFlangePlatePR : LFlangePlatePR;
                    Bolted(bolted);
                    OpenPage();
                    FlangePlateInOut(1);
                    EXPECT_EQ(right ? RTopPlate : LTopPlate, top);
                    EXPECT_EQ(right ? RBotPlate : LBotPlate, bot);
                    EXPECT_EQ(right ? RTopPlateBolts : LTopPlateBolts, bolts);
                    EXPECT_EQ(right ? RBotPlateBolts : LBotPlateBolts, bolts);
                    EXPECT_EQ(right ? RFlangePlatePR : LFlangePlatePR, pr);
                }
}

TEST_F(FlangePlatePageTest, FourLinesOnlyWhereTheOuterLineFitsThePagesBolt) {
    Bolted(true);
    OpenPage();
    // W18X50: (7.5 - 2 x 1 1/8 - 3.5) / 2 = 0.875 < 2.67 x 7/8.
    ASSERT_TRUE(platform::Click(A().NumbOfTrBoltLines(1)));
    EXPECT_NE(A().NumbOfTrBoltLines(0).Value(), 0);
    EXPECT_EQ(TopPlate.BoltLines, 2);
    EXPECT_FALSE(Box(FlangePlateField::OuterGage).Enabled());

    // W30X191 (bf 15.0, gage 5.5): (15 - 2.25 - 5.5) / 2 = 3.63 >= 2.34 for
    // the page's 7/8 in. bolts, whatever bolt was chosen elsewhere last.
    struct Case {
        float pageBolt;
        bool four;
    };
    for (const Case& c : {Case{1.25f, false}, Case{0.875f, true}}) {
        SCOPED_TRACE(c.pageBolt);
        RBeam = ISection({.name = "W", .d = 30.7f, .bf = 15.0f, .tf = 1.19f, .gage = 5.5f});
        RBeam.EndOffset = 0.5f;
        RBeam.ef = 1.5f;
        Beam = RBeam;
        RTopPlateBolts = RBotPlateBolts = Bolt(c.pageBolt);
        CurrentBolt = Bolt(c.pageBolt == 0.875f ? 1.25f : 0.875f);
        OpenPage();
        A().NumbOfTrBoltLines(0).SetValue(true);
        A().NumbOfTrBoltLines(1).SetValue(true);
        EXPECT_EQ(A().NumbOfTrBoltLines(1).Value() != 0, c.four);
        EXPECT_EQ(Box(FlangePlateField::OuterGage).Enabled(), c.four);
    }
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::OuterGage), "3"));
    EXPECT_EQ(Box(FlangePlateField::OuterGageMirror).Text(), "3");
    FlangePlateInOut(1);
    EXPECT_EQ(RTopPlate.BoltLines, 4);
    EXPECT_FLOAT_EQ(RTopPlate.OuterGage, 3);
    EXPECT_EQ(RTopPlateBolts.NumberOfBolts, 16);

    // Four lines stored for the wide beam, opened on the narrow one with
    // "Four" still selected: they fall back to two.
    RBeam = ISection({.name = "W", .d = 18.0f, .bf = 7.5f, .tf = 0.57f, .gage = 3.5f});
    Beam = RBeam;
    RTopPlateBolts = RBotPlateBolts = Bolt(0.875f);
    ASSERT_NE(A().NumbOfTrBoltLines(1).Value(), 0);
    OpenPage();
    EXPECT_NE(A().NumbOfTrBoltLines(0).Value(), 0);
    EXPECT_EQ(TopPlate.BoltLines, 2);
}

TEST_F(FlangePlatePageTest, EdgeDistancesRiseToTheShearedEdgeMinimum) {
    struct Case {
        const char* units;
        float d;
        const char* typed;
        float stored;
    };
    // AISC 360-05 Tables J3.4 and J3.4M: 1 1/2 in. for 7/8 in., 38 mm for M22.
    for (const Case& c : {Case{"US", 0.875f, "1", 1.5f}, Case{"US", 0.875f, "1.75", 1.75f},
                          Case{"Metric", 22, "25", 38}}) {
        SCOPED_TRACE(c.typed);
        Begin(c.units, "Check");
        Joint();
        RTopPlateBolts = RBotPlateBolts = Bolt(c.d);
        Bolted(true);
        OpenPage();
        Box(FlangePlateField::BoltEdgeLong).SetText(c.typed);
        Box(FlangePlateField::BoltEdgeTrans).SetText(c.typed);
        FlangePlateInOut(1);
        EXPECT_FLOAT_EQ(RTopPlateBolts.EdgeLong, c.stored);
        EXPECT_FLOAT_EQ(RBotPlateBolts.EdgeTrans, c.stored);
    }
}

TEST_F(FlangePlatePageTest, EmptyBoxesTakeTheDefaults) {
    struct Case {
        const char* units;
        bool rightSide;
        const char* spacing;
        const char* gage;
        const char* edge;
    };
    for (const Case& c : {Case{"US", true, "3", "3.5", "1.5"}, Case{"US", false, "3", "5", "1.5"},
                          Case{"Metric", false, "75", "125", "38"}}) {
        SCOPED_TRACE(std::string(c.units) + (c.rightSide ? " right" : " no side"));
        Begin(c.units, "Check");
        Joint();
        RTopPlate.InnerGage = 0;
        RTopPlateBolts.SpacingLong = RTopPlateBolts.EdgeLong = RTopPlateBolts.EdgeTrans = 0;
        if (!c.rightSide) {
            RightSideActive = 0;
            LTopPlate = RTopPlate;
            LTopPlateBolts = RTopPlateBolts;
        }
        Bolted(true);
        OpenPage();
        EXPECT_EQ(Box(FlangePlateField::BoltSpacing).Text(), c.spacing);
        EXPECT_EQ(Box(FlangePlateField::InnerGage).Text(), c.gage);
        EXPECT_EQ(Box(FlangePlateField::BoltEdgeLong).Text(), StdEdgeDistanceText);
        EXPECT_EQ(Box(FlangePlateField::BoltEdgeTrans).Text(), StdEdgeDistanceText);
        // Two lines keep no outer spacing.
        EXPECT_EQ(Box(FlangePlateField::OuterGage).Text(), "0");
        EXPECT_EQ(Box(FlangePlateField::OuterGageMirror).Text(), "0");
    }
}

TEST_F(FlangePlatePageTest, SupportWeldsAndLengthsFollowTheirBoxes) {
    Bolted(true);
    OpenPage();
    EXPECT_FALSE(Box(FlangePlateField::BottomSupportWeld).Enabled());
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::TopSupportWeld), "6"));
    FlangePlateInOut(1);
    EXPECT_FLOAT_EQ(RTopPlate.SupportWeld, 0.375f);
    EXPECT_FLOAT_EQ(RBotPlate.SupportWeld, 0.375f);
    // A top plate without thickness has no length.
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::TopThickness), "0"));
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::BoltRows), "5"));
    EXPECT_EQ(Box(FlangePlateField::TopLength).Text(), "0");
    EXPECT_EQ(Box(FlangePlateField::BottomLength).Text(), "15.5");
}

// The options show the side's own support weld kind: a file's CJP plates
// stay CJP, one side's choice never reaches the other, and a girder's
// fillet kept by the design stays "FFR".
TEST_F(FlangePlatePageTest, SupportWeldKindIsTheSidesOwn) {
    Bolted(false);
    RTopPlate.BoltedOrWelded = RBotPlate.BoltedOrWelded = "Welded";
    RTopPlate.SupportWeldType = RBotPlate.SupportWeldType = "FP";
    RTopPlate.SupportWeld = RBotPlate.SupportWeld = 0;
    LTopPlate = RTopPlate;
    LTopPlate.SupportWeldType = LBotPlate.SupportWeldType = "FF";
    LTopPlateBolts = LBotPlateBolts = Bolt(0.875f);
    A().FilletOrCJP(0).SetValue(true);
    OpenPage();
    EXPECT_NE(A().FilletOrCJP(1).Value(), 0);
    FlangePlateInOut(1);
    EXPECT_EQ(RTopPlate.SupportWeldType, "FP");
    EXPECT_EQ(RBotPlate.SupportWeldType, "FP");
    RightSideActive = 0;
    LeftSideActive = -1;
    OpenPage();
    EXPECT_NE(A().FilletOrCJP(0).Value(), 0);
    FlangePlateInOut(1);
    EXPECT_EQ(LTopPlate.SupportWeldType, "FF");
    EXPECT_EQ(RTopPlate.SupportWeldType, "FP");

    ConnectionTypeCode = kBeamToGirder;
    RightSideActive = -1;
    LeftSideActive = 0;
    RSpliceTopPlate = RTopPlate;
    RSpliceBotPlate = RBotPlate;
    RSpliceBotPlate.SupportWeldType = "FFR";
    RSpliceTopPlate.SupportWeldType = "FF";
    RSpliceTopBolts = RSpliceBotBolts = Bolt(0.875f);
    OpenPage();
    FlangePlateInOut(1);
    EXPECT_EQ(RSpliceBotPlate.SupportWeldType, "FFR");
    EXPECT_EQ(RSpliceTopPlate.SupportWeldType, "FF");
}

// A carrier change leaves another side's bolts in the working records; the
// page loads its side's own.
TEST_F(FlangePlatePageTest, PageLoadsItsSidesBolts) {
    Bolted(true);
    TopPlateBolts = BotPlateBolts = Bolt(1.25f);
    OpenPage();
    FlangePlateInOut(1);
    EXPECT_FLOAT_EQ(RTopPlateBolts.Diameter, 0.875f);
    EXPECT_FLOAT_EQ(RBotPlateBolts.Diameter, 0.875f);
}

TEST_F(FlangePlatePageTest, HssDiaphragmPlatesKeepCPlusB) {
    ConnectionTypeCode = kBeamToHssColumn;
    Column = ISection({.name = "W", .d = 10, .bf = 10, .tf = 0.5f, .gage = 0});
    RTopPlateWs = 2;
    RTopPlateLw = 4;
    Bolted(true);
    OpenPage();
    // a = Lw + 1.5 tc = 4.75, b = 2, c = 1.5 + 3 x 3 = 10.5.
    // The build draws the sketch into the data folder.
    EXPECT_NE(A().DiaphragmSketch.Picture().find("diaphragm.bmp"), std::string::npos);
    EXPECT_EQ(A().CutOutPLProp(DiaphragmField::A).Text(), "4.75");
    EXPECT_EQ(A().CutOutPLProp(DiaphragmField::C).Text(), "10.5");
    EXPECT_EQ(Box(FlangePlateField::TopLength).Text(), "17.25");
    EXPECT_FALSE(A().CutOutPLProp(DiaphragmField::C).Enabled());
    EXPECT_TRUE(A().CutOutPLProp(DiaphragmField::B).Enabled());
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::BoltRows), "3"));
    EXPECT_EQ(A().CutOutPLProp(DiaphragmField::C).Text(), "7.5");
    EXPECT_EQ(Box(FlangePlateField::TopLength).Text(), "14.25");
    FlangePlateInOut(1);
    EXPECT_FLOAT_EQ(RTopPlate.Length, 7.5f + 2);
    EXPECT_FLOAT_EQ(RTopPlateLw, 4);
    EXPECT_FLOAT_EQ(RTopPlateWs, 2);
    EXPECT_EQ(RBotPlate, RTopPlate);
    EXPECT_FLOAT_EQ(RBeam.ef, 2 - 0.5f);
}

TEST_F(FlangePlatePageTest, GirderBeamsShareMaterialAndThickness) {
    ConnectionTypeCode = kBeamToGirder;
    Bolted(true);
    RSpliceTopPlate = RSpliceBotPlate = RTopPlate;
    RSpliceTopBolts = RSpliceBotBolts = Bolt(0.875f);
    LSpliceTopPlate.Material = "A36";
    OpenPage();
    ASSERT_TRUE(platform::Choose(A().AttachmentMaterial(1), "A572-50"));
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::TopThickness), "0.875"));
    ASSERT_TRUE(platform::Type(Box(FlangePlateField::BottomThickness), "1"));
    FlangePlateInOut(1);
    EXPECT_FLOAT_EQ(RSpliceTopPlate.Thickness, 0.875f);
    EXPECT_EQ(RSpliceTopPlate.Material, "A572-50");
    EXPECT_FLOAT_EQ(RSpliceTopPlate.Fy, 50);
    for (const PlateData* p : {&LSpliceTopPlate, &LSpliceBotPlate}) {
        EXPECT_EQ(p->Material, "A572-50");
        EXPECT_FLOAT_EQ(p->Fy, 50);
        EXPECT_FLOAT_EQ(p->Fu, 65);
    }
    EXPECT_FLOAT_EQ(LSpliceTopPlate.Thickness, 0.875f);
    EXPECT_FLOAT_EQ(LSpliceBotPlate.Thickness, 1);
}

// Without tables loaded nothing is selected: the plates keep their material
// rather than turning into a grade without strength.
TEST_F(FlangePlatePageTest, NoSelectionKeepsTheMaterial) {
    Bolted(true);
    OpenPage();
    EXPECT_EQ(A().AttachmentMaterial(1).Text(), "A36");
    A().AttachmentMaterial(1).SetListIndex(-1);
    FlangePlateInOut(1);
    EXPECT_EQ(RTopPlate.Material, "A36");
    EXPECT_FLOAT_EQ(RBotPlate.Fy, 36);
}

TEST_F(FlangePlatePageTest, OkButtonRefusesWhatCannotBeStored) {
    struct Case {
        int16_t box;
        const char* text;
        const char* label;
    };
    for (const Case& c :
         {Case{FlangePlateField::BoltRows, "0", "Number of Rows of Bolts:"},
          Case{FlangePlateField::BoltRows, "0.5", "Number of Rows of Bolts:"},
          Case{FlangePlateField::BoltSpacing, "-3", "Longitudinal Bolt Spacing (in.):"},
          Case{FlangePlateField::TopSupportWeld, "-1", "Plate to Support Weld Size (1/16 in.):"},
          Case{FlangePlateField::TopWidth, "-7", "Width (in.):"}}) {
        SCOPED_TRACE(c.text);
        prompts_.Clear();
        Bolted(true);
        OpenPage();
        Box(c.box).SetText(c.text);
        const PlateData before = RTopPlate;
        ASSERT_TRUE(platform::Click(A().AttachmentsOK));
        ASSERT_EQ(prompts_.Messages().size(), 1u);
        EXPECT_NE(prompts_.Messages()[0].find(std::string("\"") + c.label + "\""),
                  std::string::npos)
            << prompts_.Messages()[0];
        EXPECT_EQ(MomentPageOpen, -1);
        EXPECT_EQ(RTopPlate, before);
    }
    // Rows of 2.5 round to the even 2 and are stored.
    prompts_.Clear();
    OpenPage();
    Box(FlangePlateField::BoltRows).SetText("2.5");
    ASSERT_TRUE(platform::Click(A().AttachmentsOK));
    EXPECT_TRUE(prompts_.Messages().empty());
    EXPECT_EQ(RTopPlate.BoltRows, 2);
}

} // namespace
