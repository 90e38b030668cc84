#include "ui/dialogs/flange_tee_page.h"

#include "flange_pages_fixture.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "tests/records/section_sizes.h"
#include "ui/dialogs/binders.h"

#include <string>

namespace {

using dialog_test::FlangePagesTest;
using kestrum_test::ISection;

class FlangeTeePageTest : public FlangePagesTest {
  protected:
    void SetUp() override {
        FlangePagesTest::SetUp();
        Prepare();
    }
    // Two tees in the lists; a W18X50 beam (tf 0.570, gage 3.5) on a W14X90
    // column flange (bf 14.5, gage 5.5).
    void Prepare(bool metric = false) {
        for (platform::ComboBox* list : Attachments().TeeList.Elements()) {
            list->Clear();
            list->AddItem("WT8X28.5");
            list->AddItem("WT9X35.5");
        }
        ConnectionTypeCode = kBeamToColumnFlange;
        RBeam = Beam =
            metric ? ISection({.d = 457, .bf = 180, .tf = 14.5f, .tw = 9, .gage = 90})
                   : ISection({.d = 18, .bf = 7.5f, .tf = 0.57f, .tw = 0.355f, .gage = 3.5f});
        Column = metric ? ISection({.d = 356, .bf = 368, .tf = 18, .tw = 11.2f, .gage = 140})
                        : ISection({.d = 14, .bf = 14.5f, .tf = 0.71f, .tw = 0.44f, .gage = 5.5f});
        RTeeFlangeBolts = RTeeStemBolts = Bolt(metric ? 22 : 0.875f);
        CurrentBolt = Bolt(metric ? 20 : 0.75f);
        FlangeTee.StemConnection = "Bolted";
    }
    static platform::TextBox& Box(int16_t i) { return Attachments().TeeProp(i); }
    static float Value(int16_t i) { return TextToSingle(Box(i).Text()); }
    static FlangeTeeData Designed() {
        FlangeTeeData t;
        t.TeeIndex = 2;
        t.Name = "WT9X35.5";
        t.Material = "A572-50";
        t.Fy = 50;
        t.Fu = 65;
        t.FlangeBoltText = "7/8\" A325-N -STD ";
        t.StemBoltText = "7/8\" A325-N -STD ";
        t.LengthAtFlange = 12;
        t.LengthAtStemEnd = 8;
        t.StemBoltRows = 3;
        t.StemBoltLines = 2;
        t.FlangeBoltCount = 8;
        t.FlangeGage = 5.5f;
        t.StemGage = 3.5f;
        t.FlangeEdge = 1.5f;
        t.StemEndDistance = 1.5f;
        t.StemEdge = 1.5f;
        t.FlangeRowSpacing = 3;
        t.StemRowSpacing = 3;
        t.b = 2;
        t.StemConnection = "Bolted";
        t.StemWeld = 0.3125f;
        t.d = 9.2f;
        return t;
    }
};

// With a bolted stem the page shows one tee, and after OK the side's top and
// bottom tees are equal; an unedited page changes nothing else.
TEST_F(FlangeTeePageTest, BoltedStemStoresOneTeeForTopAndBottom) {
    for (const char* units : {"US", "Metric"})
        for (const char* mode : {"Design", "Check"})
            for (bool right : {true, false}) {
                Begin(units, mode);
                Prepare(units[0] == 'M');
                RightSideActive = right ? -1 : 0;
                LeftSideActive = right ? 0 : -1;
                LBeam = RBeam;
                FlangeTeeData tee = Designed();
                // A weld of 5/16 in. shows "5"; 8 mm shows "8".
                if (units[0] == 'M') tee.StemWeld = 8;
                tee.Fy = MaterialFy[1];
                tee.Fu = MaterialFu[1];
                FlangeTeeData& top = right ? RTopTee : LTopTee;
                FlangeTeeData& bottom = right ? RBotTee : LBotTee;
                top = bottom = FlangeTee = tee;
                BoltData& flange = right ? RTeeFlangeBolts : LTeeFlangeBolts;
                BoltData& stem = right ? RTeeStemBolts : LTeeStemBolts;
                flange = stem = Bolt(units[0] == 'M' ? 22 : 0.875f);
                flange.EdgeLong = flange.EdgeTrans = 1.5f;
                stem.EdgeLong = stem.EdgeTrans = 1.5f;
                const BoltData flangeBefore = flange, stemBefore = stem;
                MomentTeeInOut(0);
                EXPECT_EQ(Box(FlangeTeeField::TopStemWeld).Text(), units[0] == 'M' ? "8" : "5");
                MomentTeeInOut(1);
                const std::string what = std::string(units) + mode + (right ? " right" : " left");
                EXPECT_EQ(top, tee) << what;
                EXPECT_EQ(bottom, tee) << what;
                EXPECT_EQ(flange, flangeBefore) << what;
                EXPECT_EQ(stem, stemBefore) << what;
            }
}

// With a welded stem the bottom frame sets the bottom tee's size, lengths and
// weld; both tees take the material of list 7.
TEST_F(FlangeTeePageTest, WeldedStemBottomFrameSetsTheBottomTee) {
    Begin("US", "Check");
    Prepare();
    FlangeTee = Designed();
    FlangeTee.StemConnection = "Welded";
    RTopTee = RBotTee = FlangeTee;
    MomentTeeInOut(0);
    AttachmentsForm& a = Attachments();
    EXPECT_TRUE(Box(FlangeTeeField::BottomLengthAtFlange).Enabled());
    a.TeeList(1).SetListIndex(0);
    Box(FlangeTeeField::BottomLengthAtFlange).SetText("10");
    Box(FlangeTeeField::BottomLengthAtStemEnd).SetText("7");
    Box(FlangeTeeField::BottomStemWeld).SetText("6");
    a.AttachmentMaterial(7).SetListIndex(0);
    MomentTeeInOut(1);
    EXPECT_EQ(RTopTee.Name, "WT9X35.5");
    EXPECT_FLOAT_EQ(RTopTee.LengthAtFlange, 12);
    EXPECT_EQ(RBotTee.TeeIndex, 1);
    EXPECT_EQ(RBotTee.Name, "WT8X28.5");
    EXPECT_FLOAT_EQ(RBotTee.LengthAtFlange, 10);
    EXPECT_FLOAT_EQ(RBotTee.LengthAtStemEnd, 7);
    EXPECT_FLOAT_EQ(RBotTee.StemWeld, 0.375f);
    EXPECT_FLOAT_EQ(RTopTee.StemWeld, 0.3125f);
    for (const FlangeTeeData* t : {&RTopTee, &RBotTee}) {
        EXPECT_EQ(t->Material, "A36");
        EXPECT_FLOAT_EQ(t->Fy, 36);
    }
}

// Flange bolt counts: 8 and 16 keep their lay-out, any other count is shown
// and stored as 4.
TEST_F(FlangeTeePageTest, FlangeBoltCountsOtherThanEightOrSixteenAreFour) {
    struct Case {
        int16_t stored, option, kept;
    };
    const Case cases[] = {{4, 0, 4}, {8, 1, 8}, {16, 2, 16}, {12, 0, 4}, {0, 0, 4}};
    for (const Case& c : cases) {
        // A bolted stem's side keeps its bottom tee equal to its top tee.
        RTopTee = FlangeTee = Designed();
        RTopTee.FlangeBoltCount = c.stored;
        RBotTee = RTopTee;
        MomentTeeInOut(0);
        for (int16_t i = 0; i <= 2; ++i)
            EXPECT_EQ(Attachments().TeeBoltOptions(i).Value() != 0, i == c.option) << c.stored;
        MomentTeeInOut(1);
        EXPECT_EQ(RTopTee.FlangeBoltCount, c.kept) << c.stored;
    }
}

// Each lay-out option shows its picture and opens the boxes it uses, with
// the working tee's values.
TEST_F(FlangeTeePageTest, LayoutOptionsShowTheirPictureAndBoxes) {
    struct Case {
        int16_t option;
        const char* picture;
        int16_t box;
        bool open;
        const char* text;
    };
    FlangeTee = Designed();
    FlangeTee.FlangeGage1 = 2.5f;
    FlangeTee.StemGage1 = 2.25f;
    const Case cases[] = {{0, "Tee4.bmp", FlangeTeeField::FlangeRowSpacing, false, ""},
                          {0, "Tee4.bmp", FlangeTeeField::FlangeGage1, false, ""},
                          {1, "Tee8.bmp", FlangeTeeField::FlangeRowSpacing, true, "3"},
                          {1, "Tee8.bmp", FlangeTeeField::FlangeGage1, false, ""},
                          {2, "Tee16.bmp", FlangeTeeField::FlangeGage1, true, "2.5"},
                          {3, "Teebs2.bmp", FlangeTeeField::StemGage1, false, ""},
                          {4, "Teebs4.bmp", FlangeTeeField::StemGage1, true, "2.25"}};
    for (const Case& c : cases) {
        Attachments_TeeBoltOptions_Click(c.option);
        const std::string& shown = Attachments().TeeBoltLayout(c.option <= 2 ? 0 : 1).Picture();
        ASSERT_GE(shown.size(), std::string(c.picture).size());
        EXPECT_EQ(shown.substr(shown.size() - std::string(c.picture).size()), c.picture);
        EXPECT_EQ(Attachments().TeeBoltOptions(c.option).Value(), -1);
        EXPECT_EQ(Box(c.box).Enabled(), c.open) << c.option << " " << c.box;
        EXPECT_EQ(Box(c.box).Text(), c.text) << c.option << " " << c.box;
    }
}

// A missing picture file leaves the lay-out picture blank.
TEST_F(FlangeTeePageTest, MissingPictureLeavesTheBoxBlank) {
    Attachments().TeeBoltLayout(0).LoadPicture(PathOf("none.bmp"));
    EXPECT_TRUE(Attachments().TeeBoltLayout(0).Picture().empty());
}

// The default distance a is the flange bolt's diameter + 1/2 in. (13 mm) +
// the beam flange: 0.875 + 0.5 + 0.570 = 1.945 on a W18X50, 22 + 13 + 14.5 =
// 49.5 on a W460X74 with M22 bolts, whatever bolt was chosen last; the weld
// boxes default to 3/16 in. (5 mm) and show a stored weld as it is.
TEST_F(FlangeTeePageTest, DefaultsTakeTheFlangeBoltAndAWeldSize) {
    struct Case {
        const char* units;
        const char* a;
        const char* weld;
    };
    const Case cases[] = {{"US", "1.945", "3"}, {"Metric", "49.5", "5"}};
    for (const Case& c : cases) {
        Begin(c.units);
        Prepare(c.units[0] == 'M');
        RTopTee = FlangeTeeData{};
        MomentTeeInOut(0);
        EXPECT_EQ(Box(FlangeTeeField::FlangeBoltToStem).Text(), c.a) << c.units;
        EXPECT_EQ(Box(FlangeTeeField::TopStemWeld).Text(), c.weld) << c.units;
        EXPECT_EQ(Box(FlangeTeeField::BottomStemWeld).Text(), c.weld) << c.units;
        MomentTeeInOut(1);
        EXPECT_FLOAT_EQ(RTopTee.StemWeld, c.units[0] == 'U' ? 0.1875f : 5) << c.units;
    }
}

// On an HSS column the tee flange is raised on OK to the face it sits on and
// the column-side lay-out is closed.
TEST_F(FlangeTeePageTest, HssColumnTakesTheFaceWidth) {
    struct Case {
        int16_t wideFace;
        const char* typed;
        float stored;
    };
    const Case cases[] = {{0, "6", 8}, {-1, "6", 10}, {0, "11", 11}};
    for (const Case& c : cases) {
        ConnectionTypeCode = kBeamToHssColumn;
        Column = ISection({.d = 10, .bf = 8, .tf = 0.5f, .tw = 0.5f, .gage = 0});
        Column.HSSWideFace = c.wideFace;
        RTopTee = RBotTee = FlangeTee = Designed();
        MomentTeeInOut(0);
        EXPECT_FALSE(Attachments().TeeColSide(0).Enabled());
        EXPECT_FALSE(Box(FlangeTeeField::FlangeBolts).Enabled());
        Box(FlangeTeeField::TopLengthAtFlange).SetText(c.typed);
        MomentTeeInOut(1);
        EXPECT_FLOAT_EQ(RTopTee.LengthAtFlange, c.stored) << c.wideFace << c.typed;
    }
}

// A tee outside the list (none, or the split tee search's -1) selects none;
// the store keeps the record's tee.
TEST_F(FlangeTeePageTest, TeeOutsideTheListIsKept) {
    for (int16_t index : {0, -1, 5}) {
        FlangeTee = Designed();
        FlangeTee.TeeIndex = index;
        FlangeTee.Name = "none";
        RTopTee = RBotTee = FlangeTee;
        MomentTeeInOut(0);
        EXPECT_EQ(Attachments().TeeList(0).ListIndex(), -1);
        MomentTeeInOut(1);
        EXPECT_EQ(RTopTee.TeeIndex, index);
        EXPECT_EQ(RTopTee.Name, "none");
    }
}

// The OK names an enabled count below 1 and keeps the page open.
TEST_F(FlangeTeePageTest, OkRefusesNoStemRows) {
    Begin("US", "Check");
    Prepare();
    MomentCode = 4;
    MomentPageOpen = -1;
    RTopTee = RBotTee = FlangeTee = Designed();
    MomentTeeInOut(0);
    Attachments().Show();
    Box(FlangeTeeField::StemBoltRows).SetText("0.4");
    platform::Click(Attachments().AttachmentsOK);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0], "The value in \"n =\" cannot be used. Please correct it.");
    EXPECT_EQ(MomentPageOpen, -1);
    // 2.5 rounds to the even 2.
    Box(FlangeTeeField::StemBoltRows).SetText("2.5");
    platform::Click(Attachments().AttachmentsOK);
    EXPECT_EQ(MomentPageOpen, 0);
    EXPECT_EQ(RTopTee.StemBoltRows, 2);
}

} // namespace
