// The moment pages as a new user meets them: a W18X50 with a moment on a
// W14X99 flange, in Check mode, the right side's connection options on
// bolted flange plates; "Moment Connection" shows the plates, four rows show
// their length and OK stores both; "Column Stiffeners" edits the doublers,
// stiffeners and near-top distances; Cancel changes nothing.
#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "windows/more_attachments.h"

#include <string>

namespace {

// Scripts two rounds through the connection options on the same designed joint: one stores flange
// plates, the other edits and cancels the column stiffener page, then confirms it. Both tests
// start from TypeAJoint, which leaves a designed connection in Check mode. Every page opens as a
// modal inside a click, so its script is queued by form name before the click that shows it. The
// scripts reach the page through Attachments() or MoreAttachments(), and the tests then read the
// global right-side and column records.
class MomentPagesFromTheMainWindow : public DialogsFromMainWindowTest {
  protected:
    /// The program started; W14X99 and W18X50 on a column flange with 50 kips
    /// and 150 kip-ft, designed with Enter, then Check mode.
    void TypeAJoint() {
        TypeJoint("Beam To Column Flange", "W14X99", "W18X50", "50", "150");
        // The moment is typed in kip-ft and kept in kip-in.: 150 * 12 = 1800. A failed ASSERT here
        // returns from this helper only, not from the test that called it.
        ASSERT_FLOAT_EQ(RBeam.M, 1800);
        // Designed once with bolted flange plates, then checked.
        OpenRightSide([](ConnectionOptionsForm& d) {
            ASSERT_TRUE(platform::Click(d.BeamCon(0)));
            ASSERT_TRUE(platform::Click(d.ConTypeOK));
        });
        ASSERT_EQ(ConnectionDesigned, -1);
        // The switch to Check comes after the options' OK, so the joint already has a design when
        // a test starts typing its own sizes.
        ASSERT_TRUE(platform::Click(KestrumWin().DesignOrCheck(0)));
        ASSERT_EQ(DesignMode, "Check");
    }
};

// Reads the plate records twice: once inside the dialog, to show that the page's OK stored them,
// and once after the options' OK, to show that the typed rows and thickness outlast it.
TEST_F(MomentPagesFromTheMainWindow, FlangePlatesShowTheirLengthAndOkStoresBoth) {
    TypeAJoint();
    OpenRightSide([](ConnectionOptionsForm& d) {
        EXPECT_NE(d.MomentOptions(2).Value(), 0);
        ASSERT_TRUE(platform::Click(d.BeamCon(0)));
        platform::Headless().QueueModal("Attachments", [](platform::Form&) {
            AttachmentsForm& a = Attachments();
            EXPECT_TRUE(a.FlangePlates.Visible());
            // The flag is -1 while the page is up and must be back at 0 once the page has closed.
            EXPECT_EQ(MomentPageOpen, -1);
            EXPECT_FALSE(a.FlangePlateProp(FlangePlateField::Bolts).Text().empty())
                << "a bolt at once";
            ASSERT_TRUE(platform::Type(a.FlangePlateProp(FlangePlateField::TopThickness), "0.75"));
            ASSERT_TRUE(
                platform::Type(a.FlangePlateProp(FlangePlateField::BottomThickness), "0.75"));
            ASSERT_TRUE(platform::Type(a.FlangePlateProp(FlangePlateField::BoltSpacing), "3"));
            ASSERT_TRUE(platform::Type(a.FlangePlateProp(FlangePlateField::BoltEdgeLong), "1.5"));
            ASSERT_TRUE(platform::Type(a.FlangePlateProp(FlangePlateField::BoltRows), "4"));
            // Four rows have three gaps, so the bolts take 1.5 + 3 * 3 = 10.5 in.; the beam's end
            // offset and its ef are added to that. Both come from RBeam, so the expected length
            // follows the joint as designed.
            const float length = 1.5f + 3 * 3 + RBeam.EndOffset + RBeam.ef;
            EXPECT_FLOAT_EQ(TextToSingle(a.FlangePlateProp(FlangePlateField::TopLength).Text()),
                            length);
            EXPECT_FLOAT_EQ(TextToSingle(a.FlangePlateProp(FlangePlateField::BottomLength).Text()),
                            length);
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        ASSERT_TRUE(platform::Click(d.MemberAndAttachmentDetails(4)));
        EXPECT_EQ(MomentPageOpen, 0);
        // The one rows box and the one bolt page serve both plates, so top and bottom must hold
        // the same 4 rows.
        for (const PlateData* p : {&RTopPlate, &RBotPlate}) {
            EXPECT_EQ(p->BoltRows, 4);
            EXPECT_FLOAT_EQ(p->Thickness, 0.75f);
            EXPECT_FLOAT_EQ(p->Fy, 36) << "the page's material, with its strengths";
        }
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    EXPECT_EQ(RMomentType, "Flange Plates");
    EXPECT_EQ(RTopPlate.BoltedOrWelded, "Bolted");
    EXPECT_EQ(RTopPlate.BoltRows, 4);
    EXPECT_EQ(RBotPlate.BoltRows, 4);
    EXPECT_FLOAT_EQ(RTopPlate.Thickness, 0.75f);
    EXPECT_GT(RTopPlate.Fy, 0);
    EXPECT_EQ(ended_, 0);
}

TEST_F(MomentPagesFromTheMainWindow, ColumnStiffenersEditAndCancelChangesNothing) {
    TypeAJoint();
    // Copies, not references: they must keep the values from before the dialog while the globals
    // are edited.
    const DoublerPlateData doubler = DoublerPlate;
    const StiffenerData stiffeners = ColumnStiffeners;
    const int16_t nearTop = BeamNearTopOfColumn;
    const float distance = RTopOfColumnDistance;
    int16_t changed = 0;
    // Mode 1 takes the reference state and mode 2 below compares against it, so this call must
    // stand after the joint is typed and before the dialog opens.
    CheckIfSaved(1, changed);
    // Edited and cancelled, the plates looked at and cancelled, then the
    // whole dialog cancelled.
    OpenRightSide([](ConnectionOptionsForm& d) {
        // Queued for the click on button 4; the stiffener script further down belongs to button 1
        // and a different form.
        platform::Headless().QueueModal("Attachments", [](platform::Form&) {
            AttachmentsForm& a = Attachments();
            ASSERT_TRUE(platform::Type(a.FlangePlateProp(FlangePlateField::BoltRows), "5"));
            ASSERT_TRUE(platform::Click(a.FilletOrCJP(1)));
            ASSERT_TRUE(platform::Click(a.AtachmentsCancel));
        });
        ASSERT_TRUE(platform::Click(d.MemberAndAttachmentDetails(4)));
        platform::Headless().QueueModal("MoreAttachments", [](platform::Form&) {
            MoreAttachmentsForm& m = MoreAttachments();
            EXPECT_TRUE(m.DblPlateandStiffeners.Visible());
            ASSERT_TRUE(platform::Type(m.DBlPlProp(DoublerPlateField::PlateCount), "2"));
            ASSERT_TRUE(platform::Type(m.StiffProp(StiffenerField::Thickness), "0.5"));
            ASSERT_TRUE(platform::Click(m.BeamPositionAndExtDblPL(0)));
            ASSERT_TRUE(platform::Type(m.TOCDistance(TopOfColumnField::RightBeam), "4"));
            ASSERT_TRUE(platform::Click(m.AtachmentsCancel));
        });
        ASSERT_TRUE(platform::Click(d.MemberAndAttachmentDetails(1)));
        // The records are compared only after both pages and the options dialog have been
        // cancelled, so the checks below cover the whole round trip.
        ASSERT_TRUE(platform::Click(d.CancelCmd));
    });
    EXPECT_EQ(DoublerPlate, doubler);
    EXPECT_EQ(ColumnStiffeners, stiffeners);
    EXPECT_EQ(BeamNearTopOfColumn, nearTop);
    EXPECT_FLOAT_EQ(RTopOfColumnDistance, distance);
    CheckIfSaved(2, changed);
    EXPECT_EQ(changed, 0) << "the connection as it was before the dialog";

    // Edited and confirmed.
    OpenRightSide([](ConnectionOptionsForm& d) {
        // The same edits as in the cancelled round, plus a doubler thickness, now ending in the
        // page's OK.
        platform::Headless().QueueModal("MoreAttachments", [](platform::Form&) {
            MoreAttachmentsForm& m = MoreAttachments();
            ASSERT_TRUE(platform::Type(m.DBlPlProp(DoublerPlateField::PlateCount), "2"));
            ASSERT_TRUE(platform::Type(m.DBlPlProp(DoublerPlateField::Thickness), "0.375"));
            ASSERT_TRUE(platform::Type(m.StiffProp(StiffenerField::Thickness), "0.5"));
            ASSERT_TRUE(platform::Click(m.BeamPositionAndExtDblPL(0)));
            ASSERT_TRUE(platform::Type(m.TOCDistance(TopOfColumnField::RightBeam), "4"));
            ASSERT_TRUE(platform::Click(m.AttachmentsOK));
        });
        ASSERT_TRUE(platform::Click(d.MemberAndAttachmentDetails(1)));
        // Read while the options are still open, after the page's OK and before the dialog's
        // Cancel, so these checks show what the page alone stored.
        EXPECT_FLOAT_EQ(DoublerPlate.PlateCount, 2);
        // The page's thickness box is stored in Thickness2.
        EXPECT_FLOAT_EQ(DoublerPlate.Thickness2, 0.375f);
        EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, 0.5f);
        // No material is chosen in this script, yet the stored stiffeners must carry a yield
        // strength.
        EXPECT_GT(ColumnStiffeners.Fy, 0);
        // Clicking option 0 is stored as -1, the nonzero value this code uses for a flag that is
        // on.
        EXPECT_EQ(BeamNearTopOfColumn, -1);
        EXPECT_FLOAT_EQ(RTopOfColumnDistance, 4);
        ASSERT_TRUE(platform::Click(d.CancelCmd));
    });
    EXPECT_EQ(ended_, 0);
}

} // namespace
