#include "brace/ui/dialogs/more_data_apply.h"

#include "brace/graphics/redesign.h"
#include "brace/kernel/bolts.h"
#include "brace/kernel/messages.h"
#include "brace/kernel/number_text.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/apply_brace_end.h"
#include "brace/ui/dialogs/apply_gusset_beam.h"
#include "brace/ui/dialogs/apply_rules.h"
#include "brace/ui/dialogs/apply_support.h"
#include "brace/ui/dialogs/more_data_commas.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "brace/ui/dialogs/more_data_pages.h"
#include "brace/ui/dialogs/page_handlers.h"
#include "brace/windows/angles_and_plates.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace brace {

namespace more_data_apply_detail {

// The base plate of the column base has no section depth of its own.
bool NothingToApply(int16_t m) {
    if (m == 1 && JointConfiguration == 2) return false;
    return MemberSection[m].d == 0;
}

// The brace bolt designation written from the brace's own bolt group,
// leaving the dialog's work record as it was.
void BraceBoltDesignation(int16_t m) {
    HeldBolt = CurrentBolt;
    CurrentBolt = BraceBolts[static_cast<size_t>(m)];
    SetBoltDesignation(m, "Brace");
    CurrentBolt = HeldBolt;
}

void Confirm() {
    // The redesign shows no message of its own: one it left pending shows
    // before the confirmation instead of being lost to it.
    if (MessageCode != 0 && MessageCode != -1 && MessageCode != -100 && !InterfaceRun)
        MessageByCode();
    if (MessageCode != -100) MessageCode = -1;
    MessageByCode();
}

// The list position of the member numbered by text, or false when it names
// no entry (0 clears the selection).
bool ListPosition(std::string_view text, int16_t& at) {
    // A number too large for any reading is no member, not the 0 it reads as.
    const std::string digits(text);
    if (!std::isfinite(std::strtod(digits.c_str(), nullptr))) return false;
    const double n = ParseNumber(text);
    if (!std::isfinite(n)) return false;
    const double position = std::nearbyint(n - 1);
    if (position < -1 || position >= AnglesAndPlates().ComponentList.ListCount()) return false;
    at = static_cast<int16_t>(position);
    return true;
}

void Select(int16_t at, bool fillAgain) {
    platform::ComboBox& list = AnglesAndPlates().ComponentList;
    const bool moved = list.ListIndex() != at;
    list.SetListIndex(at);
    if (fillAgain && !moved) AnglesAndPlates_ComponentList_Click();
}

} // namespace more_data_apply_detail

void AnglesAndPlates_AnglePlateCmdApply_Click(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = static_cast<int16_t>(f.ComponentList.ListIndex() + 1);
    const bool applies = m >= 0 && m <= 6 && !more_data_apply_detail::NothingToApply(m);
    // A box of the member's pages holding a comma stores none of them.
    if (applies && MoreDataPagesRefuseComma(m)) return;
    // 1: commit the brace's end setback as Enter would.
    int16_t enter = 13;
    AnglesAndPlates_BraceProp_KeyPress(0, enter);
    // 2-3: the member; one without a section has nothing to apply.
    if (!applies) return;
    // 4-5.
    if (m > 0) DesignEditFlag[m] = DesignEditMode;
    const int16_t o = AcrossWebMember(m);
    // 6: the support connection page.
    ApplySupportPage(m, o);
    // 7: what every member has.
    ApplyBraceEndSwitches(m);
    ApplySupportHoles(m, o);
    ApplyClipAnglePosition(m);
    ApplyGussetBeamConnection(m);
    // 8: the member's own pages.
    if (IsBeam(m)) {
        if (JointConfiguration == 2)
            ApplyBasePlatePage();
        else
            ApplyBeamPage(m);
    } else if (IsBrace(m)) {
        ApplyClawAnglePage(m);
        ApplyGussetPage(m);
        ApplyBracePageValues(m);
        ApplyWebPlatePage(m);
        ApplyBraceEndHoles(m);
        if (SectionType[m] != 0) ApplyBraceBoltsOrWelds(m);
    }
    // 9.
    more_data_apply_detail::BraceBoltDesignation(m);
    // 10: the form's load applies members without a section under this mark.
    if (member[m].Section == "1") return;
    // 11: "Apply and Refresh".
    if (index == 1) {
        RedrawFlag = true;
        RedesignFlag = true;
        RedesignAndDraw();
        KeptTab = f.SSTab1.Tab();
        AnglesAndPlates_ComponentList_Click();
        KeptTab = -1;
    }
    // The pages are the member's now: Cancel backs out of what comes after.
    PageBoltsBackup = TakePageBolts();
    // 12-13.
    more_data_apply_detail::Confirm();
    RedrawFlag = true;
}

void AnglesAndPlates_RunEventsInAnglesAndPlates_Change() {
    const std::string text = AnglesAndPlates().RunEventsInAnglesAndPlates.Text();
    if (text.empty()) return;
    const auto comma = text.find(',');
    if (comma == std::string::npos) return;
    const std::string name = text.substr(0, comma);
    if (name != "AnglePlateCmdApply" && name != "ComponentList") return;
    int16_t at = 0;
    if (!more_data_apply_detail::ListPosition(std::string_view(text).substr(comma + 1), at)) return;
    if (name == "AnglePlateCmdApply") {
        more_data_apply_detail::Select(at, false);
        AnglesAndPlates_AnglePlateCmdApply_Click(0);
    } else {
        more_data_apply_detail::Select(at, true);
    }
}

} // namespace brace
