// The connection dialogs as a new user meets them: the program started, a
// beam on a column flange typed into the main window and designed, then the
// right side's "Conn. Details" button, which opens the connection options.
// OK there designs the joint three times and redraws it; Cancel, after
// options were clicked and a detail page was edited and cancelled, leaves
// the connection exactly as it was.
#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "kernel/helpers.h"
#include "records/connection_globals.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class DialogsFromTheMainWindow : public DialogsFromMainWindowTest {
  protected:
    void SetUp() override {
        DialogsFromMainWindowTest::SetUp();
        // The real design run, counted; the redraw is the fixture's counter.
        std::function<void()> real = DesignHook;
        DesignHook = [this, real] {
            ++designs_;
            real();
        };
    }

    /// The program started; W14X90 and W18X50 on a column flange, 49.6 kips
    /// of shear on the right beam, designed with Enter.
    void TypeAJoint() {
        TypeJoint("Beam To Column Flange", "W14X90", "W18X50", "49.6");
        ASSERT_EQ(RShearCode, 0);
    }

    /// "More Details" - "Beam" with the beam page worked by `script`.
    static void OnTheBeamPage(ConnectionOptionsForm& d,
                              std::function<void(AttachmentsForm&)> script) {
        OnDetailsPage(d, 0, std::move(script));
    }
};

TEST_F(DialogsFromTheMainWindow, OkStoresTheChoicesDesignsAndRedraws) {
    TypeAJoint();
    const int designsBefore = designs_;
    const int drawsBefore = draws_;
    OpenRightSide([](ConnectionOptionsForm& d) {
        EXPECT_EQ(d.Caption(), "Connection Options for Right Side");
        EXPECT_NE(d.ShearOptions(0).Value(), 0) << "opens on the side's clip angles";
        ASSERT_TRUE(platform::Click(d.ShearOptions(2)));
        OnTheBeamPage(d, [](AttachmentsForm& a) {
            EXPECT_TRUE(a.BeamDataFrame.Visible());
            EXPECT_EQ(BeamPageOpen, -1);
            // The top of the beam at 11'-0".
            ASSERT_TRUE(platform::Type(a.BeamData(BeamField::TopElevationFeet), "11"));
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        EXPECT_EQ(BeamPageOpen, 0);
        EXPECT_FLOAT_EQ(RBeam.TopElevation, 132) << "the page's OK stored the beam";
        ASSERT_TRUE(platform::PressKey(d.ShearOptions(2), platform::kKeyReturn));
    });
    EXPECT_EQ(platform::Headless().ModalShows().back(), "Attachments");
    EXPECT_FALSE(ConnectionOptions().Shown());
    EXPECT_EQ(RShearCode, 2);
    EXPECT_EQ(RShearType, "End Plate");
    EXPECT_FLOAT_EQ(RBeam.TopElevation, 132);
    // The beam now butts against the end plate.
    EXPECT_FLOAT_EQ(RBeam.EndOffset, RShearEndPlate.Thickness);
    EXPECT_EQ(designs_ - designsBefore, 3) << "OK designs three times";
    EXPECT_GT(RShearEndPlate.Thickness, 0) << "the end plate was designed";
    EXPECT_EQ(ConnectionDesigned, -1);
    EXPECT_GT(draws_, drawsBefore) << "and the joint redrawn";
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(Messages().size(), 1u) << "only the about box";
}

// A moment on the beam: the options open on flange plates (a moment code of
// 0 becomes 2), the user welds them to the beam, and OK designs them.
TEST_F(DialogsFromTheMainWindow, OkDesignsTheMomentCarrierChosenWelded) {
    TypeAJoint();
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Type(main.MemProp(11), "150"));
    ASSERT_TRUE(platform::PressKey(main.MemProp(11), platform::kKeyReturn));
    ASSERT_FLOAT_EQ(RBeam.M, 1800) << "150 kip-ft in kip-in.";
    const int designsBefore = designs_;
    OpenRightSide([](ConnectionOptionsForm& d) {
        EXPECT_FALSE(d.MomentOptions(0).Enabled());
        EXPECT_NE(d.MomentOptions(2).Value(), 0);
        EXPECT_TRUE(d.BoltorWeld(0).Visible());
        ASSERT_TRUE(platform::Click(d.BeamCon(1)));
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    EXPECT_EQ(designs_ - designsBefore, 3);
    EXPECT_EQ(RMomentCode, 2);
    EXPECT_EQ(RMomentType, "Flange Plates");
    EXPECT_EQ(RTopPlate.BoltedOrWelded, "Welded");
    EXPECT_EQ(RBotPlate.BoltedOrWelded, "Welded");
    // The plates' sizes need the material their page's fill gives them.
    EXPECT_EQ(ConnectionDesigned, -1);
    EXPECT_EQ(ended_, 0);
}

TEST_F(DialogsFromTheMainWindow, CancelChangesNothing) {
    TypeAJoint();
    int16_t changed = 0;
    CheckIfSaved(1, changed);
    const int designsBefore = designs_;
    const int drawsBefore = draws_;
    const MemberData beam = RBeam;
    const ClipAngleData clip = RClipAngle;
    const std::string shearType = RShearType;
    OpenRightSide([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.ShearOptions(3)));
        ASSERT_TRUE(platform::Click(d.ShearOptions(0)));
        ASSERT_TRUE(platform::Click(d.OSLWB(0)));
        ASSERT_TRUE(platform::Click(d.BeamSideWB(0)));
        OnTheBeamPage(d, [](AttachmentsForm& a) {
            ASSERT_TRUE(platform::Type(a.BeamData(BeamField::TopToFirstWebBolt), "6"));
            ASSERT_TRUE(platform::Type(a.BeamData(BeamField::Setback), "2"));
            ASSERT_TRUE(platform::Click(a.AtachmentsCancel));
        });
        EXPECT_EQ(BeamPageOpen, 0);
        // Escape is the dialog's Cancel.
        ASSERT_TRUE(platform::PressKey(d.ShearOptions(0), platform::kKeyEscape));
    });
    EXPECT_FALSE(ConnectionOptions().Shown());
    EXPECT_EQ(designs_, designsBefore);
    EXPECT_EQ(draws_, drawsBefore);
    EXPECT_EQ(RShearCode, 0);
    EXPECT_EQ(RShearType, shearType);
    EXPECT_TRUE(RBeam == beam);
    EXPECT_TRUE(RClipAngle == clip);
    CheckIfSaved(2, changed);
    EXPECT_EQ(changed, 0) << "the connection as it was before the dialog";
    EXPECT_EQ(Messages().size(), 1u) << "only the about box";
}

// A new user's clip angles: bolted both sides, "Shear Connection" opens the
// page on two angles of A36 with a 7/8 in. bolt; in Check mode four support
// rows lengthen the angles; the page's OK stores them, its Cancel nothing.
TEST_F(DialogsFromTheMainWindow, ClipAnglePageFromTheOptions) {
    TypeAJoint();
    DesignMode = "Check";
    OpenRightSide([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.ShearOptions(0)));
        ASSERT_TRUE(platform::Click(d.OSLWB(1)));
        ASSERT_TRUE(platform::Click(d.BeamSideWB(1)));
        platform::Headless().QueueModal("Attachments", [](platform::Form&) {
            AttachmentsForm& a = Attachments();
            EXPECT_TRUE(a.ClipAngleFrame.Visible());
            EXPECT_NE(a.L(1).Value(), 0) << "2L";
            EXPECT_EQ(a.AttachmentMaterial(0).Text(), "A36");
            EXPECT_EQ(a.ClipAngleProp(ClipAngleField::SupportBolts).Text().substr(0, 3), "7/8");
            for (int16_t box : {ClipAngleField::SupportGage, ClipAngleField::SupportBoltSpacing,
                                ClipAngleField::SupportEdgeLong, ClipAngleField::SupportEdgeTrans,
                                ClipAngleField::BeamEdgeLong, ClipAngleField::BeamBoltSpacing,
                                ClipAngleField::BeamEdgeTrans})
                EXPECT_GT(TextToSingle(a.ClipAngleProp(box).Text()), 0) << "box " << box;
            ASSERT_TRUE(platform::Type(a.ClipAngleProp(ClipAngleField::SupportBoltRows), "4"));
            ASSERT_TRUE(platform::Type(a.ClipAngleProp(ClipAngleField::BeamBoltRows), "4"));
            const auto n = [&a](int16_t i) { return TextToSingle(a.ClipAngleProp(i).Text()); };
            EXPECT_FLOAT_EQ(n(ClipAngleField::Length),
                            std::max(3 * n(ClipAngleField::SupportBoltSpacing) +
                                         2 * n(ClipAngleField::SupportEdgeLong),
                                     3 * n(ClipAngleField::BeamBoltSpacing) +
                                         2 * n(ClipAngleField::BeamEdgeLong)));

            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        ASSERT_TRUE(platform::Click(d.MemberAndAttachmentDetails(3)));
        EXPECT_EQ(RClipOslBolts.NumberOfBolts, 4) << "the page's OK stored the rows";
        const ClipAngleData clip = RClipAngle;
        const BoltData osl = RClipOslBolts;
        platform::Headless().QueueModal("Attachments", [](platform::Form&) {
            AttachmentsForm& a = Attachments();
            ASSERT_TRUE(platform::Type(a.ClipAngleProp(ClipAngleField::SupportBoltRows), "6"));
            ASSERT_TRUE(platform::Click(a.AtachmentsCancel));
        });
        ASSERT_TRUE(platform::Click(d.MemberAndAttachmentDetails(3)));
        EXPECT_TRUE(RClipAngle == clip);
        EXPECT_TRUE(RClipOslBolts == osl) << "Cancel stored nothing";
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    EXPECT_EQ(RClipOslBolts.NumberOfBolts, 4);
    EXPECT_EQ(RClipAngle.NumberOfAngles, 2);
    EXPECT_EQ(ended_, 0);
}

// A carrier chosen and confirmed without its page being opened still gets
// the page's material and bolt.
TEST_F(DialogsFromTheMainWindow, OptionsOkStoresAPageNeverOpened) {
    TypeAJoint();
    OpenRightSide([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.ShearOptions(3)));
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    EXPECT_EQ(RShearType, "Single Plate");
    EXPECT_EQ(RWebPlate.Material, "A36");
    EXPECT_EQ(RWebPlate.BoltText.substr(0, 3), "7/8");
    EXPECT_FLOAT_EQ(RShearPlateBolts.Diameter, 0.875f);
    EXPECT_GT(RWebPlate.Thickness, 0) << "and designed";
    EXPECT_EQ(ended_, 0);
}

} // namespace
