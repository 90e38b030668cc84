#include "ui/dialogs/bolt_boxes.h"

#include "dialog_fixture.h"
#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "model/data_file_names.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/dialogs/bolt_selection.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/more_attachments.h"

#include <functional>
#include <string>

namespace {

class BoltBoxesTest : public dialog_test::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        Start("LRFD", "US");
        AttachBoltSelection();
        AttachBoltBoxes();
        MetricBoltFile = PathOf("bolts.txt");
        BoltSelection().Unload();
        BoltSelection().Load();
        RightSideActive = -1;
    }
    /// The next bolt selection is answered by pressing `button` after `person`.
    void Answer(bool ok, const std::function<void(BoltSelectionForm&)>& person = {}) {
        platform::Headless().QueueModal("BoltSelection", [ok, person](platform::Form&) {
            BoltSelectionForm& d = BoltSelection();
            if (person) person(d);
            platform::Click(ok ? static_cast<platform::Control&>(d.CmdOK) : d.Cancel);
        });
    }
    static BoltData Bolt(float diameter, const char* type) {
        BoltData b;
        b.Diameter = diameter;
        b.Grade = "A325";
        b.ConnectionType = type;
        b.HoleType = "STD ";
        b.SurfaceClass = "A";
        b.SpacingLong = 3;
        return b;
    }
    static size_t Shows() { return platform::Headless().ModalShows().size(); }
};

// Each member loads its side's record, names its component and writes the
// bolt text and its dependent box after OK.
TEST_F(BoltBoxesTest, EachMemberLoadsItsSideRecordAndWritesItsBoxes) {
    struct Case {
        const char* word;
        std::function<void(int16_t)> click;
        std::function<platform::ControlArray<platform::TextBox>&()> boxes;
        int16_t box;
        BoltData* side;
        int16_t spacingBox; // -1: none
    };
    const Case cases[] = {{"Clip Angles Osl", Attachments_ClipAngleProp_Click,
                           []() -> auto& {return Attachments().ClipAngleProp;
}
, ClipAngleField::SupportBolts, &RClipOslBolts, ClipAngleField::SupportBoltSpacing
} // namespace
, {"Clip Angles Web", Attachments_ClipAngleProp_Click,
   []() -> auto& {return Attachments().ClipAngleProp;
}
, ClipAngleField::BeamBolts, &RClipWebBolts, ClipAngleField::BeamBoltSpacing
}
, {"Web Tee Stem", MoreAttachments_WebTeeProp_Click,
   []() -> auto& {return MoreAttachments().WebTeeProp;
}
, WebTeeField::BeamBolts, &RWebTeeStemBolts, WebTeeField::BeamBoltSpacing
}
, {"Web Plate", Attachments_WebPlateProp_Click, []() -> auto& {return Attachments().WebPlateProp;
}
, SinglePlateField::Bolts, &RShearPlateBolts, SinglePlateField::VerticalBoltSpacing
}
, {"Seat Angle", Attachments_SeatAngleProp_Click, []() -> auto& {return Attachments().SeatAngleProp;
}
, SeatField::Bolts, &RSeatBolts, -1
}
, {"Flange Plate", Attachments_FlangePlateProp_Click,
   []() -> auto& {return Attachments().FlangePlateProp;
}
, FlangePlateField::Bolts, &RTopPlateBolts, FlangePlateField::BoltSpacing
}
, {"Flange Tee Stem", Attachments_TeeProp_Click, []() -> auto& {return Attachments().TeeProp;
}
, FlangeTeeField::StemBolts, &RTeeStemBolts, -1
}
, {"Column Splice", Attachments_ColumnSpliceProps_Click,
   []() -> auto& {return Attachments().ColumnSpliceProps;
}
, 28, &ColSpliceBolts, -1
}
,
}
;
for (const Case& c : cases) {
    *c.side = Bolt(1.0f, "N ");
    c.side->SpacingLong = 3.5f;
    BoltData seen;
    // The dialog's size box shows the record's bolt: OK keeps it.
    Answer(true, [&](BoltSelectionForm& d) {
        seen = CurrentBolt;
        d.MinSpacing.SetText("3.5");
    });
    c.click(c.box);
    EXPECT_EQ(BoltComponent, c.word);
    EXPECT_FLOAT_EQ(seen.Diameter, 1.0f) << c.word;
    EXPECT_EQ(c.boxes()(c.box).Text(), "1\"\xC3\x98 A325-N -STD ") << c.word;
    if (c.spacingBox >= 0) {
        EXPECT_EQ(c.boxes()(c.spacingBox).Text(), "3.5") << c.word;
    }
}
EXPECT_FLOAT_EQ(TeeStemBolts.Diameter, 1.0f);
}

// Only the dialog's OK may change records: the type carried over from the
// last bolt goes into CurrentBolt only, and a cancelled dialog leaves the
// side record as it was.
TEST_F(BoltBoxesTest, CancelLeavesTheSideRecordUntouched) {
    RShearPlateBolts = Bolt(0.75f, "N ");
    const BoltData before = RShearPlateBolts;
    CurrentBolt = Bolt(0.875f, "SC");
    std::string typeShown;
    Answer(false, [&](BoltSelectionForm&) { typeShown = CurrentBolt.ConnectionType; });
    Attachments_WebPlateProp_Click(SinglePlateField::Bolts);
    EXPECT_EQ(typeShown, "SC");
    EXPECT_TRUE(RShearPlateBolts == before);
    EXPECT_EQ(Attachments().WebPlateProp(SinglePlateField::Bolts).Text(),
              "3/4\"\xC3\x98 A325-SC-STD -Class A");
}

TEST_F(BoltBoxesTest, MomentToWebOpensOnTheLastBoltAndWritesNoSideRecord) {
    RMomToWebBolts = Bolt(0.75f, "N ");
    LMomToWebBolts = Bolt(1.0f, "N ");
    const BoltData right = RMomToWebBolts, left = LMomToWebBolts;
    CurrentBolt = Bolt(0.875f, "N ");
    float seen = 0;
    Answer(true, [&](BoltSelectionForm&) { seen = CurrentBolt.Diameter; });
    Attachments_MomtoWebProp_Click(ColumnWebField::Bolts);
    EXPECT_FLOAT_EQ(seen, 0.875f);
    EXPECT_TRUE(RMomToWebBolts == right);
    EXPECT_TRUE(LMomToWebBolts == left);
    EXPECT_FLOAT_EQ(MomToWebBolts.Diameter, 0.875f);
}

TEST_F(BoltBoxesTest, SuffixFollowsTheLimitStateAndTheSide) {
    struct Case {
        int16_t limitOption; // -1 none
        bool seismicOver3;
        bool bothSides;
        const char* right;
        const char* left;
    };
    const Case cases[] = {
        {0, false, false, " (Serviceability  Limit-State)", ""},
        {1, false, false, " (Strength  Limit-State)", ""},
        // Both flags set: the right record is loaded, the left suffix written.
        {1, false, true, "", " (Strength  Limit-State)"},
        {-1, true, false, "  (Design as Bearing Bolts)", ""},
    };
    for (const Case& c : cases) {
        RShearEndPlateLimitState.clear();
        LShearEndPlateLimitState.clear();
        SlipLimitState.clear();
        SeismicMode = RGreaterThan3 = c.seismicOver3 ? -1 : 0;
        LeftSideActive = c.bothSides ? -1 : 0;
        RShearEndPlateBolts = Bolt(0.875f, "SC");
        CurrentBolt = Bolt(0.875f, "SC");
        Answer(true, [&](BoltSelectionForm& d) {
            if (c.limitOption >= 0) d.ServiceabilityOrStrength(c.limitOption).SetValue(true);
        });
        Attachments_ShearEndPlateProp_Click(ShearEndPlateField::Bolts);
        EXPECT_EQ(RShearEndPlateLimitState, c.right) << c.limitOption;
        EXPECT_EQ(LShearEndPlateLimitState, c.left) << c.limitOption;
    }
}

TEST_F(BoltBoxesTest, SavedSuffixPresetsTheLimitStateOption) {
    RFlangePlateLimitState = " (Strength  Limit-State)";
    RTopPlateBolts = Bolt(0.875f, "SC");
    CurrentBolt = Bolt(0.875f, "SC");
    bool strengthSelected = false;
    Answer(true, [&](BoltSelectionForm& d) {
        strengthSelected = d.ServiceabilityOrStrength(1).Value() != 0;
    });
    Attachments_FlangePlateProp_Click(FlangePlateField::Bolts);
    EXPECT_TRUE(strengthSelected);
    EXPECT_EQ(SlipLimitState, "Strength");
}

TEST_F(BoltBoxesTest, KeysOpenTheSelectionOnlyInBoltBoxes) {
    AttachmentsForm& a = Attachments();
    Answer(true);
    int16_t key = 65;
    a.FlangePlateProp.onKeyDown(4, key, 0);
    EXPECT_EQ(Shows(), 0u);
    a.FlangePlateProp.onKeyDown(2, key, 0);
    EXPECT_EQ(Shows(), 1u);
    EXPECT_FALSE(a.ColumnSpliceProps.onKeyDown);
}

TEST_F(BoltBoxesTest, EndPlateDoesNothingInSeismicModeAndClipBoxesOtherThanBoltsNothing) {
    SeismicMode = -1;
    Attachments_EndPlateMomentProp_Click(MomentEndPlateField::Bolts);
    Attachments_ClipAngleProp_Click(ClipAngleField::SupportBoltSpacing);
    EXPECT_EQ(Shows(), 0u);
    EXPECT_EQ(RClipAngleOslLimitState, "");
}

// Any click of the single plate array lays out the plate's width:
// (n - 1) s + e + Lh + C = (2 - 1) x 3 + 1.5 + 1.5 + 0.5 = 6.5.
TEST_F(BoltBoxesTest, SinglePlateClickRecomputesItsWidth) {
    Beam.Lh = 1.5f;
    Beam.EndOffset = 0.5f;
    AttachmentsForm& a = Attachments();
    a.WebPlateProp(SinglePlateField::BoltLines).SetText("2");
    a.WebPlateProp(SinglePlateField::HorizontalBoltSpacing).SetText("3");
    a.WebPlateProp(SinglePlateField::BoltToVerticalEdge).SetText("1.5");
    Attachments_WebPlateProp_Click(SinglePlateField::SupportWeld);
    EXPECT_EQ(a.WebPlateProp(SinglePlateField::Width).Text(), "6.5");
    EXPECT_EQ(Shows(), 0u);
}

} // namespace
