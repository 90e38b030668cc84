#include "ui/dialogs/flange_angle_page.h"

#include "flange_pages_fixture.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "tests/records/section_sizes.h"
#include "ui/dialogs/binders.h"
#include "windows/connection_options.h"

#include <string>

namespace {

using dialog_test::FlangePagesTest;
using kestrum_test::ISection;

class FlangeAnglePageTest : public FlangePagesTest {
  protected:
    void SetUp() override {
        FlangePagesTest::SetUp();
        Prepare();
    }
    // Two angles in the table and the list; a W18X50 beam with its 3.5 in.
    // gage; bolted legs on the connection options.
    void Prepare() {
        AttachmentsForm& a = Attachments();
        a.FlangeAngleList.Clear();
        nAngles = 2;
        const char* names[] = {"L6X4X1/2        ", "L8X4X3/4        "};
        const float legs[] = {6, 8};
        for (int i = 0; i < 2; ++i) {
            Angles[static_cast<size_t>(i + 1)].Name = names[i];
            Angles[static_cast<size_t>(i + 1)].LongLeg = legs[i];
            a.FlangeAngleList.AddItem(names[i]);
        }
        RBeam = Beam = ISection({.d = 18, .bf = 7.5f, .tf = 0.57f, .tw = 0.355f, .gage = 3.5f});
        RBeam.ef = Beam.ef = 1.5f;
        RFlangeAngleBeamBolts = RFlangeAngleColumnBolts = Bolt(0.875f);
        ConnectionOptions().ColumnCon(0).SetValue(true);
        ConnectionOptions().BeamCon(0).SetValue(true);
    }
    static platform::TextBox& Box(int16_t i) { return Attachments().FlangeAngleProp(i); }
    static float Value(int16_t i) { return TextToSingle(Box(i).Text()); }
    static void Type(int16_t i, const char* text) { Box(i).SetText(text); }
};

// A new side record opens with both legs bolted and the plate grade, and
// stores them.
TEST_F(FlangeAnglePageTest, NewSideOpensBoltedInThePlateGrade) {
    for (const char* units : {"US", "Metric"}) {
        Begin(units);
        Prepare();
        FlangeAngleInOut(0);
        EXPECT_EQ(Attachments().AttachmentMaterial(5).Text(), units[0] == 'U' ? "A36" : "A36M");
        FlangeAngleInOut(1);
        EXPECT_EQ(RFlangeAngle.BeamSide, "Bolted") << units;
        EXPECT_EQ(RFlangeAngle.SupportSide, "Bolted") << units;
        EXPECT_EQ(RFlangeAngle.Material, DefaultPlateMaterial) << units;
        EXPECT_FLOAT_EQ(RFlangeAngle.Fy, MaterialFy[0]) << units;
    }
}

// Defaults on a column flange with 7/8 in. bolts: the outer column spacing
// is 2.67 d = 2.33625 where the flange has room beside the gage and the
// rolled edge (W14X90: (14.5 - 5.5 - 1.125) / 2 = 3.94), else 0 (W12X26:
// (6.49 - 3.5 - 1.125) / 2 = 0.93). On the beam leg the middle spacing,
// across the web, is the beam's gage and the outer spacings are standard:
// four bolts a row on a W30X191 (bf 15.0, gage 5.5) keep 1.75 in. to the tips,
// where 3 + 2 x 5.5 would leave 0.5 in., under the 1 1/8 in. edge distance.
TEST_F(FlangeAnglePageTest, DefaultsLeaveEdgeDistanceAtTheFlangeTips) {
    struct Case {
        float bf, gage;
        const char* outer;
    };
    const Case cases[] = {{14.5f, 5.5f, "2.33625"}, {6.49f, 3.5f, "0"}};
    for (const Case& c : cases) {
        ConnectionTypeCode = kBeamToColumnFlange;
        Column = ISection({.d = 14, .bf = c.bf, .tf = 0.71f, .tw = 0.44f, .gage = c.gage});
        RFlangeAngle = FlangeAngleData{};
        RBeam.Gage = 5.5f;
        FlangeAngleInOut(0);
        EXPECT_EQ(Box(FlangeAngleField::SupportOuterGage).Text(), c.outer) << c.bf;
        EXPECT_EQ(Box(FlangeAngleField::SupportOuterGageMirror).Text(), c.outer) << c.bf;
        EXPECT_EQ(Box(FlangeAngleField::SupportGage).Text(), PlainNumberText(c.gage));
        EXPECT_EQ(Box(FlangeAngleField::BeamGage).Text(), "5.5");
        EXPECT_EQ(Box(FlangeAngleField::BeamOuterGage).Text(), "3");
        EXPECT_EQ(Box(FlangeAngleField::BeamOuterGageMirror).Text(), "3");
        EXPECT_EQ(Box(FlangeAngleField::SupportBoltToRolledEdge).Text(), "1.125");
        EXPECT_EQ(Box(FlangeAngleField::SupportBoltToEnd).Text(), "1.5");
    }
}

// With bolted legs the angle length follows the column bolts and the beam
// leg's end distance follows the length: column "Four" at 5.5 and 2.5 with
// 1.5 to the ends is 5.5 + 2 (2.5 + 1.5) = 13.5 long; two bolts a row 5.5
// apart leave (13.5 - 5.5) / 2 = 4.0, four with 2.5 outside 1.5.
TEST_F(FlangeAnglePageTest, LengthAndEndDistanceFollowTheBoltPattern) {
    FlangeAngleInOut(0);
    AttachmentsForm& a = Attachments();
    a.MClipBeamSide(4).SetValue(true);
    Type(FlangeAngleField::SupportGage, "5.5");
    Type(FlangeAngleField::SupportOuterGage, "2.5");
    Type(FlangeAngleField::SupportBoltToEnd, "1.5");
    EXPECT_EQ(Box(FlangeAngleField::SupportOuterGageMirror).Text(), "2.5");
    EXPECT_FLOAT_EQ(Value(FlangeAngleField::Length), 13.5f);
    a.MClipBeamSide(3).SetValue(true);
    Type(FlangeAngleField::BeamGage, "5.5");
    EXPECT_FLOAT_EQ(Value(FlangeAngleField::BeamBoltToEnd), 4.0f);
    a.MClipBeamSide(2).SetValue(true);
    Type(FlangeAngleField::BeamOuterGage, "2.5");
    EXPECT_EQ(Box(FlangeAngleField::BeamOuterGageMirror).Text(), "2.5");
    EXPECT_FLOAT_EQ(Value(FlangeAngleField::BeamBoltToEnd), 1.5f);
    // "Two" a row empties the outer spacings again.
    a.MClipBeamSide(3).SetValue(true);
    EXPECT_EQ(Box(FlangeAngleField::BeamOuterGage).Text(), "");
    EXPECT_EQ(Box(FlangeAngleField::BeamOuterGageMirror).Text(), "");
    EXPECT_FALSE(Box(FlangeAngleField::BeamOuterGage).Enabled());
    EXPECT_FALSE(Box(FlangeAngleField::BeamOuterGageMirror).Enabled());
}

// A copy into a mirror that already holds the text raises no change of the
// mirror, so nothing may be left waiting to swallow the next edit: the
// length still follows a later end distance.
TEST_F(FlangeAnglePageTest, MirrorThatChangesNothingSwallowsNoLaterEdit) {
    FlangeAngleInOut(0);
    AttachmentsForm& a = Attachments();
    a.MClipBeamSide(4).SetValue(true);
    Type(FlangeAngleField::SupportGage, "5.5");
    Type(FlangeAngleField::SupportBoltToEnd, "1.5");
    // The pair out of step, as a handler detached for a moment leaves it.
    auto handler = a.FlangeAngleProp.onChange;
    a.FlangeAngleProp.onChange = nullptr;
    Type(FlangeAngleField::SupportOuterGageMirror, "2");
    a.FlangeAngleProp.onChange = handler;
    Type(FlangeAngleField::SupportOuterGage, "2");
    Type(FlangeAngleField::SupportBoltToEnd, "2");
    EXPECT_FLOAT_EQ(Value(FlangeAngleField::Length), 5.5f + 2 * (2 + 2));
}

// A copy whose mirror raised no change leaves the page waiting to swallow
// the mirror's change; the reset between connections clears that, so the
// first edit of the next connection is mirrored.
TEST_F(FlangeAnglePageTest, ResetClearsACopyLeftWaitingForItsMirror) {
    FlangeAngleInOut(0);
    AttachmentsForm& a = Attachments();
    a.MClipBeamSide(4).SetValue(true);
    auto handler = a.FlangeAngleProp.onChange;
    a.FlangeAngleProp.onChange = nullptr;
    Type(FlangeAngleField::SupportOuterGage, "2");
    Attachments_FlangeAngleProp_Change(FlangeAngleField::SupportOuterGage);
    a.FlangeAngleProp.onChange = handler;
    ASSERT_EQ(Box(FlangeAngleField::SupportOuterGageMirror).Text(), "2");

    platform::ResetAllGlobals();
    Type(FlangeAngleField::SupportOuterGage, "3");
    EXPECT_EQ(Box(FlangeAngleField::SupportOuterGageMirror).Text(), "3");
}

// The length is typed only in Check mode, and only for an angle welded on
// both legs; Design mode sizes the angle, its length and welds.
TEST_F(FlangeAnglePageTest, LengthOpensInCheckModeForWeldedLegsOnly) {
    struct Case {
        const char* mode;
        const char* beam;
        const char* column;
        bool open;
    };
    const Case cases[] = {{"Check", "Welded", "Welded", true},
                          {"Check", "Bolted", "Welded", false},
                          {"Check", "Welded", "Bolted", false},
                          {"Design", "Welded", "Welded", false}};
    for (const Case& c : cases) {
        DesignMode = c.mode;
        RFlangeAngle.BeamSide = c.beam;
        RFlangeAngle.SupportSide = c.column;
        FlangeAngleInOut(0);
        EXPECT_EQ(Box(FlangeAngleField::Length).Enabled(), c.open) << c.mode << c.beam << c.column;
        EXPECT_EQ(Attachments().FlangeAngleList.Enabled(), DesignMode == "Check");
    }
}

// In Check mode two rows at 3 with ef 1.5 and a 1.25 edge need 5.75 of leg:
// a 6 in. leg takes them, a 4 in. leg shows the message once and the page is
// stored all the same. Batch runs show nothing.
TEST_F(FlangeAnglePageTest, ShortLegWarnsOnceAndStoresInCheckMode) {
    struct Case {
        float leg;
        int16_t batch;
        size_t messages;
    };
    const Case cases[] = {{6, 0, 0}, {4, 0, 1}, {4, -1, 0}};
    for (const Case& c : cases) {
        Begin("US", "Check");
        Prepare();
        Angles[1].LongLeg = c.leg;
        BatchMode = c.batch;
        RFlangeAngle.AngleIndex = 1;
        FlangeAngleInOut(0);
        Attachments().MClipBeamSide(1).SetValue(true);
        Type(FlangeAngleField::BeamRowSpacing, "3");
        Type(FlangeAngleField::BeamBoltToRolledEdge, "1.25");
        prompts_.Clear();
        FlangeAngleInOut(1);
        const auto shown = prompts_.Messages();
        ASSERT_EQ(shown.size(), c.messages) << c.leg;
        if (c.messages == 1) {
            EXPECT_EQ(shown[0], "Angle Leg too short!");
        }
        EXPECT_EQ(RFlangeAngle.BoltRows, 2);
        EXPECT_FLOAT_EQ(RFlangeAngle.RowSpacing, 3);
        EXPECT_FLOAT_EQ(RFlangeAngle.LongitudinalEdge, 1.25f);
    }
}

// An angle index outside the list (none, or one a failed search left) selects
// nothing; the store keeps the record's angle and measures no leg.
TEST_F(FlangeAnglePageTest, AngleOutsideTheListIsKept) {
    DesignMode = "Check";
    for (int16_t index : {0, -1, 3}) {
        RFlangeAngle = FlangeAngleData{};
        RFlangeAngle.AngleIndex = index;
        RFlangeAngle.AngleName = "?\?!!";
        FlangeAngleInOut(0);
        EXPECT_EQ(Attachments().FlangeAngleList.ListIndex(), -1);
        prompts_.Clear();
        FlangeAngleInOut(1);
        EXPECT_EQ(RFlangeAngle.AngleIndex, index);
        EXPECT_EQ(RFlangeAngle.AngleName, "?\?!!");
        EXPECT_TRUE(prompts_.Messages().empty());
    }
}

// An unedited page stores what it showed: a designed left side, four bolts on
// the column, two rows of four on the beam, in either mode. The length and
// the beam leg's end distance follow the bolts; nothing else moves.
TEST_F(FlangeAnglePageTest, UneditedFillAndStoreKeepTheRecords) {
    for (const char* units : {"US", "Metric"})
        for (const char* mode : {"Design", "Check"}) {
            Begin(units, mode);
            Prepare();
            RightSideActive = 0;
            LeftSideActive = -1;
            FlangeAngleData angle;
            angle.AngleIndex = 2;
            angle.AngleName = "L8X4X3/4        ";
            angle.BeamSide = angle.SupportSide = "Bolted";
            angle.Material = "A572-50";
            angle.Fy = MaterialFy[1];
            angle.Fu = MaterialFu[1];
            angle.OslBoltText.value = std::string("7/8\" A325-N -STD ");
            angle.BeamBoltText.value = std::string("7/8\" A325-N -STD ");
            angle.OslBoltCount = 4;
            angle.SupportGage = 5.5f;
            angle.SupportGage2 = 2.5f;
            angle.BoltRows = 2;
            angle.BoltLines = 4;
            angle.g1 = 3.5f;
            angle.g2 = 3;
            angle.RowSpacing = 3;
            angle.LongitudinalEdge = 1.25f;
            angle.Length = 13.5f;
            LFlangeAngle = angle;
            LBeam = RBeam;
            BoltData column = Bolt(0.875f), beam = Bolt(0.875f);
            column.EdgeTrans = 1.25f;
            column.EdgeLong = 1.5f;
            column.NumberOfBolts = 4;
            beam.EdgeTrans = 1.25f;
            beam.EdgeLong = 0.25f;
            beam.NumberOfBolts = 8;
            beam.MemberEdgeTrans = 1.5f;
            LFlangeAngleColumnBolts = column;
            LFlangeAngleBeamBolts = beam;
            FlangeAngleInOut(0);
            FlangeAngleInOut(1);
            EXPECT_EQ(LFlangeAngle, angle) << units << mode;
            // (13.5 - 3.5 - 2 x 3) / 2 = 2.0 from the last bolt to the end.
            beam.EdgeLong = 2;
            EXPECT_EQ(LFlangeAngleColumnBolts, column) << mode;
            EXPECT_EQ(LFlangeAngleBeamBolts, beam) << mode;
        }
}

// A zero row spacing is stored as the standard spacing.
TEST_F(FlangeAnglePageTest, ZeroRowSpacingStoresTheStandardSpacing) {
    for (const char* typed : {"", "0", "x"}) {
        FlangeAngleInOut(0);
        Attachments().MClipBeamSide(1).SetValue(true);
        Type(FlangeAngleField::BeamRowSpacing, typed);
        FlangeAngleInOut(1);
        EXPECT_FLOAT_EQ(RFlangeAngle.RowSpacing, StdSpacing) << typed;
    }
}

// A material list with nothing selected keeps the record's grade.
TEST_F(FlangeAnglePageTest, NoGradeSelectedKeepsTheRecordsGrade) {
    RFlangeAngle.Material = "A572-50";
    RFlangeAngle.Fy = 50;
    FlangeAngleInOut(0);
    Attachments().AttachmentMaterial(5).SetListIndex(-1);
    FlangeAngleInOut(1);
    EXPECT_EQ(RFlangeAngle.Material, "A572-50");
    EXPECT_FLOAT_EQ(RFlangeAngle.Fy, 50);
}

// The OK names an enabled box it cannot store and keeps the page open; a
// page it can store is stored and closed.
TEST_F(FlangeAnglePageTest, OkRefusesANegativeSpacing) {
    MomentCode = 5;
    MomentPageOpen = -1;
    Column = ISection({.d = 14, .bf = 14.5f, .tf = 0.71f, .tw = 0.44f, .gage = 5.5f});
    FlangeAngleInOut(0);
    Attachments().Show();
    Attachments().MClipBeamSide(1).SetValue(true);
    Type(FlangeAngleField::BeamRowSpacing, "-3");
    platform::Click(Attachments().AttachmentsOK);
    ASSERT_EQ(prompts_.Messages().size(), 1u);
    EXPECT_EQ(prompts_.Messages()[0],
              "The value in \"Transv. Bolt Spacing on Angle (in.):\" cannot be used. "
              "Please correct it.");
    EXPECT_EQ(MomentPageOpen, -1);
    EXPECT_TRUE(Attachments().Visible());
    Type(FlangeAngleField::BeamRowSpacing, "3.5");
    platform::Click(Attachments().AttachmentsOK);
    EXPECT_EQ(MomentPageOpen, 0);
    EXPECT_FLOAT_EQ(RFlangeAngle.RowSpacing, 3.5f);
}

} // namespace

// A grade "Add Material" gave a full list stands at the strength tables' last
// slot: chosen on any of the three flange pages, the store takes it with its
// own strengths rather than keeping the record's old grade.
TEST_F(FlangePagesTest, TheGradeInTheLastSlotIsStoredOnEveryFlangePage) {
    struct Case {
        const char* page;
        int16_t list;
        void (*inOut)(int16_t);
        std::string (*material)();
        float (*fy)();
    };
    const Case cases[] = {
        {"angles", 5, FlangeAngleInOut, [] { return RFlangeAngle.Material; },
         [] { return RFlangeAngle.Fy; }},
        {"tees", 7, MomentTeeInOut, [] { return RTopTee.Material; }, [] { return RTopTee.Fy; }},
        {"column web", 8, MomConToWebInOut, [] { return RMomToWeb.Material; },
         [] { return RMomToWeb.Fy; }},
    };
    for (const Case& c : cases) {
        Begin("US");
        ConnectionTypeCode = kBeamToColumnWeb;
        MomentCode = 2;
        const int16_t last = kMaterialSlots - 1;
        platform::ComboBox& list = Attachments().AttachmentMaterial(c.list);
        for (int16_t i = list.ListCount(); i <= last; ++i)
            list.AddItem(i == last ? "A514" : "G" + std::to_string(i));
        MaterialFy[static_cast<size_t>(last)] = 100;
        MaterialFu[static_cast<size_t>(last)] = 110;
        c.inOut(0);
        list.SetListIndex(last);
        c.inOut(1);
        EXPECT_EQ(c.material(), "A514") << c.page;
        EXPECT_FLOAT_EQ(c.fy(), 100) << c.page;
        EXPECT_EQ(CurrentMaterial, "A514") << c.page;
    }
}
