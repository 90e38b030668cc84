#include "brace/model/member_panel.h"

#include "brace/kernel/messages.h"
#include "brace/model/new_connection.h"
#include "brace/records/batch_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/section_tables.h"
#include "brace/records/user_defaults.h"
#include "brace/windows/kes_brace.h"
#include "kernel/number_text.h"
#include "platform/prompts/prompts.h"

#include <algorithm>

namespace brace {

namespace {

const char* OrientationCaption(int16_t family) {
    switch (family) {
    case 0:
    case 1:
        return "Web Orientation:";
    case 2:
        return "Long Leg:";
    case 3:
        return "Doubled up Legs:";
    case 4:
        return "Long Side:";
    default:
        return "Back of Channel:";
    }
}

bool PanelHasSection(int m) {
    return !member[m].Section.empty();
}

bool PanelInPlane(int m) {
    return member[m].WebOrientation == platform::Variant{std::string("In Plane")};
}

bool PanelOutOfPlane(int m) {
    return member[m].WebOrientation == platform::Variant{std::string("Out of Plane")};
}

void SetPanelCaption(int16_t m) {
    KesBrace().proptyp(2).SetCaption(OrientationCaption(SectionType[m]));
}

/// Asks whether brace m, whose beam has no section, meets the column only;
/// false when the brace must wait for its beam (message 9 shown).
bool ColumnOnlyAnswer(int16_t m) {
    if (PanelHasSection(SideBeam(m))) return true;
    const int16_t answer =
        platform::MsgBox("Will this brace be connected to the column only?", platform::kYesNo);
    WeldedToBasePlate[m] = answer == platform::kAnswerYes ? 0 : -1;
    if (WeldedToBasePlate[m] == 0) return true;
    MessageCode = 9;
    MessageByCode();
    return false;
}

/// Whether the W section `name` may go on member m; updates the braces'
/// beam flags of a beam on the way.
bool WSectionTaken(int16_t m, const std::string& name) {
    const bool none = name == "None";
    if (m == 0) return !none;
    if (IsBeam(m)) {
        const int b1 = FirstBraceOfSide(m), b2 = b1 + 1;
        if (none) {
            const bool flagged = (PanelHasSection(b1) && WeldedToBasePlate[b1] != 0) ||
                                 (PanelHasSection(b2) && WeldedToBasePlate[b2] != 0);
            if (flagged || (PanelHasSection(b1) && PanelHasSection(b2)))
                WeldedToBasePlate[b1] = WeldedToBasePlate[b2] = 0;
        } else {
            WeldedToBasePlate[b1] = WeldedToBasePlate[b2] = -1;
        }
        return true;
    }
    if (none) return true;
    if (!ColumnOnlyAnswer(m)) return false;
    if (!PanelHasSection(SideBeam(m)) && PanelHasSection(PartnerBrace(m))) {
        platform::MsgBox("K-Brace features will be included in the next release of Kestrum Brace",
                         platform::kOKOnly);
        MessageCode = 9;
        MessageByCode();
        return false;
    }
    return true;
}

void ApplyWSection(int16_t m) {
    platform::ListBox& list = KesBrace().Sections;
    const int16_t at = list.ListIndex();
    if (at < 0 || at > std::min<int>(IShapeCount, BraceIShapeCapacity)) return;
    std::string name = list.List(at);
    if (name == member[m].Section) return;
    const SectionRecord& entry = SectionsTable[at];
    if (at > 0) {
        if (RefuseNarrowSection(m, entry, name)) return;
        FlangeGage[m] = entry.Gage;
    }
    if (!WSectionTaken(m, name)) return;
    if (name == "None") {
        name.clear();
        ClearRemovedGusset(m);
        CurrentFy = GussetData[m].Fy;
        CurrentFu = GussetData[m].Fu;
    }
    KesBrace().prop(0).SetText(name);
    member[m].Section = name;
    MemberSection[m] = entry;
    if (m == 0)
        KesBrace().prop(4).SetText(::DefaultNumberText(PanelInPlane(0) ? entry.Gage : entry.g2));
    RedrawFlag = true;
}

int16_t ApplyAngle(int16_t m) {
    SetPanelCaption(m);
    platform::ComboBox& list = KesBrace().ListOfAllShapes(2);
    const int16_t at = list.ListIndex();
    KesBrace().prop(0).SetText(list.List(at));
    member[m].Section = KesBrace().prop(0).Text();
    KesBrace().WebOrient(1).SetEnabled(true);
    if (at < 0 || at > std::min<int>(AngleCount, BraceAngleCapacity)) return at;
    const AngleRecord& a = AngleTable[at];
    SectionRecord& s = MemberSection[m];
    s.d = PanelInPlane(m) ? a.LongLeg : a.ShortLeg;
    s.BF = PanelInPlane(m) ? a.ShortLeg : a.LongLeg;
    s.tf = a.t;
    s.Name = KesBrace().prop(0).Text();
    return at;
}

int16_t ApplyHss(int16_t m) {
    ResetBraceComponents(m);
    platform::ComboBox& list = KesBrace().ListOfAllShapes(4);
    const int16_t at = list.ListIndex();
    SectionRecord& s = MemberSection[m];
    if (at < 1 || at > std::min<int>(HSSCount, BraceHSSCapacity)) {
        SetPanelCaption(m);
        KesBrace().prop(0).SetText(list.List(at));
        member[m].Section.clear();
        KesBrace().WebOrient(1).SetEnabled(true);
        s.d = s.BF = s.tf = 0;
        s.Name.clear();
        return at;
    }
    // The HSS is taken whatever the answer; the answer only marks the gusset.
    if (IsBrace(m)) ColumnOnlyAnswer(m);
    SetPanelCaption(m);
    KesBrace().prop(0).SetText(list.List(at));
    member[m].Section = KesBrace().prop(0).Text();
    KesBrace().WebOrient(1).SetEnabled(true);
    const HSSRecord& h = HSSTable[at];
    const float larger = std::max(h.WideFace, h.NarrowFace);
    const float smaller = std::min(h.WideFace, h.NarrowFace);
    s.d = PanelInPlane(m) ? larger : smaller;
    s.BF = PanelInPlane(m) ? smaller : larger;
    s.tf = h.t;
    s.Name = KesBrace().prop(0).Text();
    return at;
}

} // namespace

bool RefuseNarrowSection(int16_t member, const SectionRecord& entry, const std::string& name) {
    std::string part;
    if (member == 0 && PanelInPlane(0) && entry.Gage == 0)
        part = "Flange of ";
    else if (member == 0 && PanelOutOfPlane(0) && entry.g2 == 0)
        part = "Web of ";
    else if (member > 2 && entry.Gage == 0)
        part = "Flange of ";
    if (part.empty()) return false;
    if (!InterfaceRun)
        platform::MsgBox(part + name + " is too narrow for two bolts.",
                         platform::kOKOnly | platform::kExclamation, "Error");
    return true;
}

int16_t ShowMemberPanel(int16_t m) {
    if (m < 0 || m >= MemberCount) return -1;
    const int16_t saved = CurrentMember;
    CurrentMember = m;
    MemberPanelState[1] = 1;
    KesBrace().Sections.SetListIndex(0);
    if (m != 0 && !PanelHasSection(0) && JointConfiguration != 1) {
        MessageCode = 10;
        MessageByCode();
        CurrentMember = saved;
        return -1;
    }
    int16_t position = -1;
    switch (SectionType[m]) {
    case 0: {
        platform::ListBox& list = KesBrace().Sections;
        SetPanelCaption(m);
        // A position the list does not hold selects nothing, so nothing is applied.
        if (SectionListIndex[m] < 0 || SectionListIndex[m] >= list.ListCount()) break;
        list.SetListIndex(SectionListIndex[m]);
        ApplyWSection(m);
        break;
    }
    case 2:
        position = ApplyAngle(m);
        break;
    case 4:
        position = ApplyHss(m);
        break;
    default:
        SetPanelCaption(m);
        break;
    }
    CurrentMember = saved;
    return position;
}

} // namespace brace
