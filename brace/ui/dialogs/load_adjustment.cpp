/*
 * Moves one brace's load distribution between its GussetData record and the controls of the
 * AnglesAndPlates form. Opening the panel fills the controls, the click handlers keep the two
 * no-connection boxes and the options they govern in step, and OK turns the choices into
 * MomentCarrier and LoadPathCase before the edge forces are recomputed. Not everything waits for
 * OK: leaving a force box writes Vb and Vc, the column box writes LoadPathCase, and the beam box
 * can remove the beam. The member is looked up from the component list on each event.
 */
#include "brace/ui/dialogs/load_adjustment.h"

#include "brace/gusset/edge_forces.h"
#include "brace/kernel/number_text.h"
#include "brace/model/member_panel.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/more_data_commas.h"
#include "brace/ui/dialogs/more_data_pages.h"
#include "brace/windows/angles_and_plates.h"
#include "platform/prompts/prompts.h"

#include <cmath>

namespace brace {

namespace {

// With nothing selected the list index is -1 and this gives 0, so callers check the range before
// indexing a record.
int16_t SelectedMember() {
    return static_cast<int16_t>(AnglesAndPlates().ComponentList.ListIndex() + 1);
}

// The limit sits just under the largest float, about 3.4e38, because converting a double beyond
// float range is undefined. Such values and non-finite ones read as 0.
float ReadForce(const platform::TextBox& box) {
    const double v = ParseNumber(box.Text());
    return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f;
}

bool Ticked(const platform::CheckBox& box) {
    return box.Value() == platform::kChecked;
}

// Box 1 is the beam's share and box 0 the column's, here and wherever the boxes are read back.
void ShowForces(AnglesAndPlatesForm& f, const GussetRecord& g, int decimalsOfV) {
    f.Vforce(1).SetText(FixedNumberText(g.Vb, 3, decimalsOfV));
    f.Vforce(0).SetText(FixedNumberText(g.Vc, 3, decimalsOfV));
}

void DistributionEnabled(AnglesAndPlatesForm& f, bool on) {
    f.DistributionOptions(0).SetEnabled(on);
    f.DistributionOptions(1).SetEnabled(on);
}

} // namespace

std::string SignedForceText(float value) {
    // The size test comes first because front() and back() are undefined on an empty string.
    std::string text = f_(value);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    return text;
}

void AnglesAndPlates_AdjustLoadPathCmd_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (JointConfiguration == 2) {
        platform::MsgBox("Not available for this joint configuration.");
        return;
    }
    const int16_t m = SelectedMember();
    if (m < 3 || m > 6) return;
    f.LoadAdjustment.SetVisible(true);
    f.LoadAdjustment.ZOrder(0);
    PlaceMoreDataMaterialList();
    f.NoConnectionToBeam.SetValue(WeldedToBasePlate[m] == 0 ? platform::kChecked
                                                            : platform::kUnchecked);
    // The column box has no record field of its own here; it mirrors position option 4, which is
    // also what OK tests.
    f.NoConnectionToColumn.SetValue(f.AnglePosition(4).Value() ? platform::kChecked
                                                               : platform::kUnchecked);
    const GussetRecord& g = GussetData[m];
    // A specified split shows the UserVb and UserVc that OK stored, not the computed Vb and Vc.
    if (f.VForceOptions(1).Value()) {
        f.Vforce(1).SetText(FixedNumberText(g.UserVb, 3, 2));
        f.Vforce(0).SetText(FixedNumberText(g.UserVc, 3, 2));
    } else {
        ShowForces(f, g, 2);
    }
}

void AnglesAndPlates_VForceOptions_Click(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = SelectedMember();
    if (index == 0) {
        if (m >= 3 && m <= 6) ShowForces(f, GussetData[m], 0);
        f.Vforce(0).SetLocked(true);
        f.Vforce(1).SetLocked(true);
    } else if (index == 1) {
        f.Vforce(0).SetLocked(false);
        f.Vforce(1).SetLocked(false);
    }
}

// Typing in one box gives the other the remainder. With Vb 30 and Vc 20 the sum is 50, so 35 typed
// in box 1 puts 15 in box 0, and the record then holds 35 and 15.
void AnglesAndPlates_Vforce_LostFocus(int16_t index) {
    const int16_t m = SelectedMember();
    if ((index != 0 && index != 1) || m < 3 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    GussetRecord& g = GussetData[m];
    // A force holding a comma is refused, the two boxes put back as they were.
    if (RefusesComma(f.Vforce(index), VerticalForceName(f, index))) {
        ShowForces(f, g, 2);
        return;
    }
    // The two boxes always add up to the vertical force computed last.
    const float sum = g.Vb + g.Vc;
    // The sum has to be taken before this point, since both of its terms are overwritten below.
    const float typed = ReadForce(f.Vforce(index));
    f.Vforce(1 - index).SetText(SignedForceText(sum - typed));
    g.Vb = ReadForce(f.Vforce(1));
    g.Vc = ReadForce(f.Vforce(0));
}

void AnglesAndPlates_AdjustmentCmdOK_Click() {
    const int16_t m = SelectedMember();
    if (m < 3 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    // A specified force holding a comma keeps the panel open, nothing taken.
    if (f.VForceOptions(1).Value() && !Ticked(f.NoConnectionToBeam))
        for (int16_t i : {0, 1})
            if (RefusesComma(f.Vforce(i), VerticalForceName(f, i))) return;
    GussetRecord& g = GussetData[m];
    // Cleared first, so a path below that sets neither leaves 0 instead of the previous choice.
    g.MomentCarrier = 0;
    g.LoadPathCase = 0;
    const std::string connection = ColumnConnectionType[m];
    // The order decides: no beam connection wins over no column connection, which wins over
    // specified forces. The last two give load path cases 3 and 2; otherwise the case stays 0.
    if (Ticked(f.NoConnectionToBeam)) {
        ColumnConnectionType[m] = "Direct Welding";
        GussetColumnOnly[m] = -1;
    } else {
        for (int16_t i = 0; i <= 2; ++i)
            if (f.MomentOptions(i).Value()) {
                // Option 0 is stored as 1 and option 2 as 3, which leaves 0 for no carrier chosen.
                g.MomentCarrier = static_cast<int16_t>(i + 1);
                break;
            }
        if (f.AnglePosition(4).Value()) {
            g.LoadPathCase = 3;
            ColumnConnectionType[m].clear();
        } else if (f.VForceOptions(1).Value()) {
            g.UserVb = ReadForce(f.Vforce(1));
            g.UserVc = ReadForce(f.Vforce(0));
            g.LoadPathCase = 2;
            ColumnConnectionType[m] = connection;
        }
    }
    f.LoadAdjustment.SetVisible(false);
    PlaceMoreDataMaterialList();
    float hb = 0, vb = 0, hc = 0, vc = 0;
    // Needs the carrier and case already stored. The four output arguments go unused; the boxes
    // below are filled from the record, which also has the moments.
    GussetEdgeForces(m, hb, vb, hc, vc);
    const float shown[6] = {g.Hb, g.Vb, g.Mb, g.Hc, g.Vc, g.Mc};
    for (int16_t i = 0; i < 6; ++i)
        f.GussetPlateForces(i).SetText(FixedNumberText(shown[i], i == 2 || i == 5 ? 4 : 3, 2));
    if (f.VForceOptions(0).Value()) ShowForces(f, g, 2);
}

void AnglesAndPlates_NoConnectionToBeam_Click() {
    if (JointConfiguration == 2) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = SelectedMember();
    const bool ticked = Ticked(f.NoConnectionToBeam);
    if (ticked && m >= 3 && m <= 6) {
        // Braces 3 and 4 share beam 1, braces 5 and 6 share beam 2.
        const int16_t beam = m <= 4 ? 1 : 2;
        if (!member[beam].Section.empty()) {
            const int16_t answer = platform::MsgBox(
                "Disconnecting the gusset from the beam usually causes a large moment demand on "
                "the gusset to column connection when a beam is present.  The program's "
                "solution algorithm may not converge.  Therefore, this action will not be "
                "activated unless you remove the beam.  Do you want to remove the beam?",
                platform::kYesNo);
            if (answer != platform::kAnswerYes) {
                f.NoConnectionToBeam.SetValue(platform::kUnchecked);
                return;
            }
            // The other brace on the same beam: 3 pairs with 4, 5 with 6. If it has a section the
            // beam must stay, so the tick is taken back.
            const int16_t other = static_cast<int16_t>(m % 2 == 1 ? m + 1 : m - 1);
            if (!member[other].Section.empty()) {
                platform::MsgBox("Beam could not be removed because another brace is connected "
                                 "to it.");
                f.NoConnectionToBeam.SetValue(platform::kUnchecked);
                return;
            }
            member[beam].Section.clear();
            MemberSection[beam].Name.clear();
            if (CurrentMember >= 0 && CurrentMember <= 6) SectionListIndex[CurrentMember] = 0;
            ShowMemberPanel(beam);
        }
    }
    // Reached only when no beam stands in the way or it was just removed. The two no-connection
    // boxes exclude each other, and the distribution options come back only when neither is
    // ticked.
    if (ticked) {
        DistributionEnabled(f, false);
        f.NoConnectionToColumn.SetValue(platform::kUnchecked);
        f.AnglePosition(4).SetValue(false);
    } else if (!Ticked(f.NoConnectionToColumn)) {
        DistributionEnabled(f, true);
    }
}

void AnglesAndPlates_NoConnectionToColumn_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = SelectedMember();
    const bool inRange = m >= 1 && m <= 6;
    if (Ticked(f.NoConnectionToColumn)) {
        DistributionEnabled(f, false);
        f.NoConnectionToBeam.SetValue(platform::kUnchecked);
        f.AnglePosition(4).SetValue(true);
        // OK stores this option as MomentCarrier 1, and position option 4 makes it choose case 3,
        // the case set here at once.
        f.MomentOptions(0).SetValue(true);
        if (inRange) GussetData[m].LoadPathCase = 3;
    } else {
        f.AnglePosition(1).SetValue(true);
        if (!Ticked(f.NoConnectionToBeam)) {
            DistributionEnabled(f, true);
            f.MomentOptions(2).SetValue(true);
        } else {
            f.MomentOptions(1).SetValue(true);
        }
        if (inRange) GussetData[m].LoadPathCase = 0;
    }
}

} // namespace brace
