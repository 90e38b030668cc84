#include "ui/dialogs/column_web_page.h"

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

class ColumnWebPageTest : public FlangePagesTest {
  protected:
    void SetUp() override {
        FlangePagesTest::SetUp();
        Prepare();
    }
    // A W18X50 beam (tf 0.570, gage 3.5, ef 1.5, end offset 0.5) on the web
    // of a W14X90; flange plates bolted to the beam.
    void Prepare() {
        ConnectionTypeCode = kBeamToColumnWeb;
        RBeam = Beam = ISection({.d = 18, .bf = 7.5f, .tf = 0.57f, .tw = 0.355f, .gage = 3.5f});
        RBeam.ef = Beam.ef = 1.5f;
        RBeam.EndOffset = Beam.EndOffset = 0.5f;
        Attachments().BeamData(BeamField::Setback).SetText("0.5");
        Column = ISection({.d = 14, .bf = 14.5f, .tf = 0.71f, .tw = 0.44f, .gage = 5.5f});
        MomentCode = RMomentCode = 2;
        RMomToWebBolts = Bolt(0.875f);
        RMomToWebBolts.EdgeLong = 1.5f;
        RMomToWebBolts.SpacingLong = 3;
        MomToWebBolts = RMomToWebBolts;
    }
    static platform::TextBox& Box(int16_t i) { return Attachments().MomtoWebProp(i); }
    static void Choose(int16_t option) { Attachments().MomContoWebOptions(option).SetValue(true); }
    static MomentToWebData Plate(int16_t configuration) {
        MomentToWebData p;
        p.Configuration = configuration;
        p.StiffenerThickness = 0.5f;
        p.Thickness = 0.75f;
        p.eb = 1.5f;
        p.s = 3;
        p.el = 1.5f;
        p.et = 1.5f;
        p.g = 3.5f;
        p.a = 2;
        p.StraightLength = 12.5f;
        p.TotalLength = 12.5f;
        p.b = 6.5f;
        p.Fy = 50;
        p.Fu = 65;
        p.w1 = 0.3125f;
        p.w2 = 0.25f;
        p.w3 = 0.3125f;
        p.BoltText = "7/8\" A325-N -STD ";
        p.BoltRows = 4;
        p.BoltLines = 2;
        p.Material = "A572-50";
        return p;
    }
};

// Bolted flange plates in Check mode: L governs the rows when it differs from
// the bolt pattern's length by a spacing or more. e 1.5 + ef 1.5 + offset
// 0.5 = 3.5, four rows at 3 reach 12.5: L 15.5 holds five rows, 14 keeps
// four, 9.5 holds three. A group without a spacing keeps its rows (no
// division by 0), and a plate keeps at least two rows.
TEST_F(ColumnWebPageTest, TypedLengthSetsTheBoltRows) {
    struct Case {
        float s;
        const char* L;
        int16_t rows;
    };
    const Case cases[] = {{3, "15.5", 5}, {3, "14", 4},   {3, "9.5", 3},
                          {3, "2", 2},    {0, "15.5", 4}, {-3, "15.5", 4}};
    for (const Case& c : cases) {
        Begin("US", "Check");
        Prepare();
        RMomToWeb = RMomToWebTopPlate = RMomToWebBotPlate = Plate(0);
        MomToWebBolts.SpacingLong = c.s;
        Choose(0);
        MomConToWebInOut(0);
        EXPECT_TRUE(Box(ColumnWebField::TopLength).Enabled());
        Box(ColumnWebField::TopLength).SetText(c.L);
        MomConToWebInOut(1);
        EXPECT_EQ(RMomToWebTopPlate.BoltRows, c.rows) << c.s << " " << c.L;
        EXPECT_EQ(RMomToWeb.BoltRows, c.rows);
        EXPECT_EQ(Box(ColumnWebField::BottomLength).Text(), c.L);
        EXPECT_FLOAT_EQ(RMomToWebBotPlate.TotalLength, TextToSingle(c.L));
    }
}

// An unedited page stores what it showed, but for its rules: the bottom plate
// takes the top's welds to the column, its length and thickness; the common
// record becomes the top plate; two bolt lines.
TEST_F(ColumnWebPageTest, UneditedFillAndStoreKeepTheRecords) {
    for (const char* units : {"US", "Metric"})
        for (const char* mode : {"Design", "Check"})
            for (bool right : {true, false}) {
                Begin(units, mode);
                Prepare();
                RightSideActive = right ? -1 : 0;
                LeftSideActive = right ? 0 : -1;
                LBeam = RBeam;
                LMomentCode = 2;
                LMomToWebBolts = RMomToWebBolts;
                MomentToWebData top = Plate(1), bottom = Plate(1);
                // Weld sizes in whole sixteenths or millimetres, as the boxes
                // show them.
                const bool metric = units[0] == 'M';
                if (metric) top.w1 = top.w3 = bottom.w3 = 8, top.w2 = 6;
                bottom.w1 = bottom.w2 = metric ? 10 : 0.5f;
                for (MomentToWebData* p : {&top, &bottom}) {
                    p->Fy = MaterialFy[1];
                    p->Fu = MaterialFu[1];
                }
                bottom.Thickness = 0.625f;
                bottom.TotalLength = bottom.StraightLength = 11;
                top.BoltLines = 4;
                (right ? RMomToWeb : LMomToWeb) = top;
                (right ? RMomToWebTopPlate : LMomToWebTopPlate) = top;
                (right ? RMomToWebBotPlate : LMomToWebBotPlate) = bottom;
                (right ? RMomToWebW1CJP : LMomToWebW1CJP) = -1;
                (right ? RMomToWebKeepWeldType : LMomToWebKeepWeldType) = -1;
                Choose(1);
                MomConToWebInOut(0);
                MomConToWebInOut(1);
                top.BoltLines = 2;
                bottom.w1 = top.w1;
                bottom.w2 = top.w2;
                bottom.Thickness = top.Thickness;
                bottom.TotalLength = top.TotalLength;
                const std::string what = std::string(units) + mode + (right ? " right" : " left");
                EXPECT_EQ(right ? RMomToWebTopPlate : LMomToWebTopPlate, top) << what;
                EXPECT_EQ(right ? RMomToWebBotPlate : LMomToWebBotPlate, bottom) << what;
                MomentToWebData common = top;
                common.BoltLines = 4;
                EXPECT_EQ(right ? RMomToWeb : LMomToWeb, common) << what;
                EXPECT_EQ(right ? RMomToWebW1CJP : LMomToWebW1CJP, -1) << what;
                EXPECT_EQ(right ? RMomToWebW2CJP : LMomToWebW2CJP, 0) << what;
                EXPECT_EQ(right ? RMomToWebKeepWeldType : LMomToWebKeepWeldType, -1) << what;
                const MemberData& beam = right ? RBeam : LBeam;
                EXPECT_FLOAT_EQ(beam.ef, 1.5f) << what;
                EXPECT_FLOAT_EQ(beam.Gage, 3.5f) << what;
                const BoltData& bolts = right ? RMomToWebBolts : LMomToWebBolts;
                EXPECT_FLOAT_EQ(bolts.SpacingLong, 3) << what;
                EXPECT_FLOAT_EQ(bolts.MemberEdgeTrans, 1.5f) << what;
            }
}

// Direct welding shows the stored a, so a stale box never moves the beam;
// the store makes the top a the beam's end offset and clears the bolts.
TEST_F(ColumnWebPageTest, DirectWeldingStoresTheTopAAsTheEndOffset) {
    Begin("US", "Check");
    Prepare();
    MomentCode = RMomentCode = 1;
    Box(ColumnWebField::TopA).SetText("3");
    MomentToWebData top = Plate(7);
    top.a = 1.25f;
    top.ExtensionThickness = 0.625f;
    RMomToWeb = RMomToWebTopPlate = RMomToWebBotPlate = top;
    Choose(7);
    MomConToWebInOut(0);
    EXPECT_EQ(Box(ColumnWebField::TopA).Text(), "1.25");
    EXPECT_EQ(Box(ColumnWebField::BottomA).Text(), "1.25");
    MomConToWebInOut(1);
    EXPECT_FLOAT_EQ(Beam.EndOffset, 1.25f);
    EXPECT_FLOAT_EQ(RMomToWebTopPlate.a, 1.25f);
    EXPECT_FLOAT_EQ(RMomToWeb.a, 1.25f);
    EXPECT_FLOAT_EQ(RMomToWebTopPlate.ExtensionThickness, 0.625f);
    EXPECT_FLOAT_EQ(RMomToWebTopPlate.Thickness, 0);
    EXPECT_EQ(RMomToWebTopPlate.Configuration, 7);
    for (float v : {RMomToWebTopPlate.eb, RMomToWebTopPlate.s, RMomToWebTopPlate.el,
                    RMomToWebTopPlate.et, RMomToWebTopPlate.g, RMomToWebTopPlate.b})
        EXPECT_FLOAT_EQ(v, 0);
    EXPECT_TRUE(RMomToWebTopPlate.BoltText.empty());
}

// A carrier chosen on the connection options and not stored yet stays the
// page's: the side still holding flange plates does not turn a direct
// welding page back.
TEST_F(ColumnWebPageTest, PendingCarrierChoiceStays) {
    MomentCode = 1;
    RMomentCode = 2;
    RMomToWeb = RMomToWebTopPlate = RMomToWebBotPlate = Plate(6);
    Choose(6);
    MomConToWebInOut(0);
    EXPECT_EQ(MomentCode, 1);
    MomentCode = 0;
    MomConToWebInOut(0);
    EXPECT_EQ(MomentCode, 2);
}

// "Keep My Selection" is stored only when both weld frames have a choice.
TEST_F(ColumnWebPageTest, KeepMySelectionNeedsBothWeldChoices) {
    struct Case {
        int16_t w1, w2; // option chosen, -1 none
        int16_t kept;
    };
    const Case cases[] = {{0, 3, -1}, {1, 2, -1}, {-1, 2, 0}, {0, -1, 0}};
    for (const Case& c : cases) {
        RMomToWeb = RMomToWebTopPlate = RMomToWebBotPlate = Plate(0);
        Choose(0);
        MomConToWebInOut(0);
        AttachmentsForm& a = Attachments();
        for (int16_t i = 0; i <= 3; ++i)
            a.CJPorFillet(i).SetValue(false);
        if (c.w1 >= 0) a.CJPorFillet(c.w1).SetValue(true);
        if (c.w2 >= 0) a.CJPorFillet(c.w2).SetValue(true);
        a.UserSelectionOfWeldType.SetValue(platform::kChecked);
        MomConToWebInOut(1);
        EXPECT_EQ(RMomToWebKeepWeldType, c.kept) << c.w1 << " " << c.w2;
        EXPECT_EQ(RMomToWebW1CJP, c.w1 == 0 ? -1 : 0);
        EXPECT_EQ(RMomToWebW2CJP, c.w2 == 3 ? -1 : 0);
    }
}

// Weld boxes default to 5/16 in. (8 mm in metric, a weld size and not five
// inches of millimetres); a stored weld shows rounded up to whole sixteenths.
TEST_F(ColumnWebPageTest, WeldBoxesDefaultToAFilletSize) {
    struct Case {
        const char* units;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        {"US", 0, "5"}, {"Metric", 0, "8"}, {"US", 0.26f, "5"}, {"US", 0.25f, "4"}};
    for (const Case& c : cases) {
        Begin(c.units, "Check");
        Prepare();
        MomentToWebData p = Plate(0);
        p.w1 = p.w2 = p.w3 = c.stored;
        RMomToWeb = RMomToWebTopPlate = RMomToWebBotPlate = p;
        Choose(0);
        MomConToWebInOut(0);
        for (int16_t box :
             {ColumnWebField::TopW1, ColumnWebField::TopW2, ColumnWebField::TopW3,
              ColumnWebField::BottomW1, ColumnWebField::BottomW2, ColumnWebField::BottomW3})
            EXPECT_EQ(Box(box).Text(), c.shown) << c.units << " " << c.stored << " " << box;
    }
}

// The options' enabling as one table: option x mode x carrier. 1 enabled,
// 0 disabled, -1 untouched.
TEST_F(ColumnWebPageTest, OptionsOpenTheBoxesOfTheirConfiguration) {
    struct Case {
        int16_t option;
        bool check;
        int16_t code;
        int16_t box;
        int8_t state;
    };
    const Case cases[] = {
        // Bolted flange plates with a stiffener opposite.
        {1, true, 2, ColumnWebField::TopStiffenerThickness, 1},
        {1, true, 2, ColumnWebField::TopW2, 1},
        {1, true, 2, ColumnWebField::TopExtensionThickness, 0},
        {1, true, 2, ColumnWebField::TopEb, 1},
        {1, true, 2, ColumnWebField::TopLength, 1},
        {1, true, 2, ColumnWebField::TopB, 0},
        {1, false, 2, ColumnWebField::TopLength, 0},
        {1, false, 2, ColumnWebField::TopStiffenerThickness, 0},
        // No web weld.
        {2, true, 2, ColumnWebField::TopW2, 0},
        {2, true, 2, ColumnWebField::BottomW2, 0},
        {2, false, 2, ColumnWebField::TopW2, -1},
        // Welded to the beam.
        {4, true, 2, ColumnWebField::TopEb, 0},
        {4, true, 2, ColumnWebField::TopA, 1},
        {4, true, 2, ColumnWebField::TopLength, 1},
        {4, false, 2, ColumnWebField::TopLength, 0},
        {5, true, 2, ColumnWebField::TopW3, 1},
        {3, false, 2, ColumnWebField::BottomA, 1},
        {3, true, 2, ColumnWebField::TopStiffenerThickness, 0},
        // Direct welding.
        {8, true, 1, ColumnWebField::TopExtensionThickness, 1},
        {8, true, 1, ColumnWebField::TopW2, 0},
        {7, false, 1, ColumnWebField::TopExtensionThickness, 0},
        {7, true, 1, ColumnWebField::TopPlateThickness, 0},
        {6, true, 1, ColumnWebField::TopA, 1},
        {9, false, 1, ColumnWebField::Bolts, 0},
        // Another carrier: only the welds to the column and the stiffener.
        {0, true, 3, ColumnWebField::TopW1, 1},
        {0, true, 3, ColumnWebField::TopEb, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnWebBoxesOf(c.option, c.check, c.code)[static_cast<size_t>(c.box)], c.state)
            << c.option << " " << c.check << " " << c.code << " " << c.box;
    // The handler applies the table to the page.
    DesignMode = "Check";
    MomentCode = 2;
    Box(ColumnWebField::TopEb).SetEnabled(true);
    Box(ColumnWebField::TopA).SetEnabled(false);
    Attachments_MomContoWebOptions_Click(4);
    EXPECT_FALSE(Box(ColumnWebField::TopEb).Enabled());
    EXPECT_TRUE(Box(ColumnWebField::TopA).Enabled());
}

// "Read me": three lines joined by carriage returns.
TEST_F(ColumnWebPageTest, ReadMeExplainsTheRows) {
    Attachments_Label1_Click();
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0],
              "To change the number of rows of bolts\rincrease or decrease L by multiples of bolt "
              "spacing.\r(This works in Check Mode only.)");
}

// The OK names a negative box and keeps the page open.
TEST_F(ColumnWebPageTest, OkRefusesANegativeGage) {
    MomentPageOpen = -1;
    RMomToWeb = RMomToWebTopPlate = RMomToWebBotPlate = Plate(0);
    Choose(0);
    MomConToWebInOut(0);
    Attachments().Show();
    Box(ColumnWebField::TopGage).SetText("-3.5");
    platform::Click(Attachments().AttachmentsOK);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0],
              "The value in \"g (in.)=\" cannot be used. Please correct it.");
    EXPECT_EQ(MomentPageOpen, -1);
    Box(ColumnWebField::TopGage).SetText("4");
    platform::Click(Attachments().AttachmentsOK);
    EXPECT_EQ(MomentPageOpen, 0);
    EXPECT_FLOAT_EQ(RMomToWebTopPlate.g, 4);
}

} // namespace
