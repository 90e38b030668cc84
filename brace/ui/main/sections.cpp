#include "brace/ui/main/sections.h"

#include "brace/kernel/messages.h"
#include "brace/kernel/number_text.h"
#include "brace/model/batch_run.h"
#include "brace/model/drawing_hooks.h"
#include "brace/model/member_panel.h"
#include "brace/model/new_connection.h"
#include "brace/records/annotations.h"
#include "brace/records/batch_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/section_tables.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/records/user_defaults.h"
#include "brace/ui/main/member_panel_handlers.h"
#include "brace/ui/main/orientation.h"
#include "brace/ui/main/refresh.h"
#include "brace/ui/main/sketch.h"
#include "brace/windows/kes_brace.h"
#include "brace/windows/seismic_force_calculation.h"
#include "kernel/box_refusals.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/table_text.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

PerMember<int16_t> PendingSectionType{};
std::string ChosenSectionName;

namespace {

void ResetSectionFrame() {
    PendingSectionType.fill(0);
    ChosenSectionName.clear();
}
const bool kSectionFrameResetRegistered = platform::RegisterGlobalsReset(&ResetSectionFrame);

/// Set while the frame selects a family option itself, so that the option's
/// click does not run a second time.
bool openingFrame = false;

void SetOrientation(int m, const char* text) {
    member[m].WebOrientation.value = std::string(text);
}

std::string BoltedOrWelded() {
    return KesBrace().BracetoGussetOption(0).Value() ? "Welded" : "Bolted";
}

/// Braces on a side whose beam is gone meet the column only, on one gusset
/// when both are there.
void FileSideAsColumnOnly(int b) {
    const int upper = FirstBraceOfSide(b), lower = upper + 1;
    const bool both = !IsEmptySlot(upper) && !IsEmptySlot(lower);
    for (int brace : {upper, lower}) {
        if (IsEmptySlot(brace)) continue;
        SharedColumnGusset[brace] = both ? -1 : 0;
        GussetColumnOnly[brace] = both ? 0 : -1;
        WeldedToBasePlate[brace] = 0;
        WeldedToColumn[brace] = -1;
    }
}

void ClearSection(int m) {
    member[m].Section.clear();
    SectionRecord& s = MemberSection[m];
    s.Name.clear();
    s.d = s.BF = s.tf = s.tw = 0;
}

/// A brace's claw angles and web plates as they were before a section of
/// another family emptied them, when the saved copies hold a designation.
void RestoreBraceEndConnectors(int16_t m) {
    if (HasBoltText(SavedClawAngles[m].Bolts)) ClawAngleData[m] = SavedClawAngles[m];
    if (HasBoltText(SavedWebPlates[m].Bolts)) WebPlateData[m] = SavedWebPlates[m];
}

/// The W entry of the hidden list at SectionListIndex; false when refused.
/// `fromOtherFamily`: the member's section so far is of another family.
bool AssignW(int16_t m, bool fromOtherFamily) {
    KesBraceForm& f = KesBrace();
    f.proptyp(2).SetCaption("Web Orientation:");
    const int16_t at = SectionListIndex[m];
    if (at < 0 || at >= f.Sections.ListCount() || at > IShapeCount ||
        at >= static_cast<int16_t>(SectionsTable.size()))
        return false;
    f.Sections.SetListIndex(at);
    const SectionRecord& entry = SectionsTable[static_cast<std::size_t>(at)];
    std::string name = f.Sections.List(at);
    if (at > 0) {
        if (name != member[m].Section && IsBrace(m) && !LoadingFile)
            ClawAnglesOn[m] = WebPlatesOn[m] = -1;
        if (RefuseNarrowSection(m, entry, name)) return false;
        FlangeGage[m] = entry.Gage;
    }
    if (at == 0) {
        ClearRemovedGusset(m);
        name.clear();
    }
    // Coming back from another family, whose reset emptied them: only a W
    // after a W keeps the claw angles and web plates as they are now.
    if (IsBrace(m) && at > 0 && fromOtherFamily) RestoreBraceEndConnectors(m);
    if (IsBrace(m) && PendingSectionType[m] != 0) ClawAnglesOn[m] = WebPlatesOn[m] = -1;
    member[m].Section = name;
    f.prop(0).SetText(name);
    MemberSection[m] = entry;
    if (m == 2 && !IsEmptySlot(1))
        member[2].WorkPointY = MemberSection[1].d / 2 - MemberSection[2].d / 2;
    BraceEndConnection[m] = "Bolted";
    if (m == 0) f.prop(4).SetText(::DefaultNumberText(MemberInPlane(0) ? entry.Gage : entry.g2));
    if (JointConfiguration == 1 && m == 1) {
        member[2].Section = name;
        MemberSection[2] = entry;
    }
    RedrawFlag = true;
    return true;
}

void AssignTee(int16_t m, int16_t at) {
    KesBrace().proptyp(2).SetCaption("Web Orientation:");
    SetOrientation(m, "Out of Plane");
    // The whole record, as a W takes its own: the fields left out would keep
    // the previous section's (its T, Sx and Zx), and a joint read back from
    // its file, whose sections are relinked whole, would differ.
    const SectionRecord& t = TeeTable[static_cast<std::size_t>(at)];
    MemberSection[m] = t;
    FlangeGage[m] = t.Gage;
    LockOrientation(true, 1);
}

void AssignAngle(int16_t m, int16_t at, bool twin) {
    KesBrace().proptyp(2).SetCaption(twin ? "Long Legs:" : "Long Leg:");
    const AngleRecord& a = AngleTable[static_cast<std::size_t>(at)];
    SectionRecord& s = MemberSection[m];
    s.d = MemberInPlane(m) ? a.LongLeg : a.ShortLeg;
    s.BF = MemberInPlane(m) ? a.ShortLeg : a.LongLeg;
    s.tf = a.t;
    s.A = a.t * (a.LongLeg + a.ShortLeg - a.t) * (twin ? 2.0f : 1.0f);
    s.Name = KesBrace().ListOfAllShapes(twin ? 3 : 2).List(at);
    LockOrientation(false, MemberInPlane(m) ? 0 : 1);
}

void AssignHss(int16_t m, int16_t at) {
    KesBrace().proptyp(2).SetCaption("Long Side:");
    const HSSRecord& h = HSSTable[static_cast<std::size_t>(at)];
    const float larger = std::max(h.WideFace, h.NarrowFace);
    const float smaller = std::min(h.WideFace, h.NarrowFace);
    SectionRecord& s = MemberSection[m];
    const bool inPlane = m == 0 || MemberInPlane(m);
    s.d = inPlane ? larger : smaller;
    s.BF = inPlane ? smaller : larger;
    s.tf = h.t;
    if (m == 0) s.tw = h.t;
    s.A = h.A;
    s.Name = h.Name;
    member[m].Material = !h.Name.empty() && h.Name[0] == 'P' ? "A53-B" : "A500-B-46";
    if (m == 0)
        for (int i = 1; i <= 6; ++i)
            if (ColumnConnectionType[i] == "Clip Angles")
                ColumnConnectionType[i] = "Fabricated Tee";
    LockOrientation(false, MemberInPlane(m) ? 0 : 1);
}

void AssignChannel(int16_t m, int16_t at) {
    KesBrace().proptyp(2).SetCaption("Back of Channel:");
    SetOrientation(m, "Out of Plane");
    const SectionRecord& c = ChannelTable[static_cast<std::size_t>(at)];
    SectionRecord& s = MemberSection[m];
    s.d = c.d;
    s.BF = c.BF;
    s.tf = c.tf;
    s.tw = c.tw;
    s.A = c.A;
    s.k_Design = c.k_Design;
    s.T = c.d - 2 * c.k_Design;
    s.Name = c.Name;
    LockOrientation(true, 1);
}

/// The list entry beyond its table reads as no section.
int16_t TableCount(int16_t family) {
    switch (family) {
    case 1:
        return std::min<int>(TeeCount, BraceTeeCapacity);
    case 2:
    case 3:
        return std::min<int>(AngleCount, BraceAngleCapacity);
    case 4:
        return std::min<int>(HSSCount, BraceHSSCapacity);
    default:
        return std::min<int>(ChannelCount, BraceChannelCapacity);
    }
}

/// Families 1..6; false when nothing was assigned.
bool AssignOther(int16_t m) {
    ResetBraceComponents(m);
    const int16_t family = MemberFamily(m);
    platform::ComboBox& list = KesBrace().ListOfAllShapes(family);
    const int16_t at = SectionListIndex[m];
    if (at <= 0 || at > TableCount(family) || at >= list.ListCount()) {
        // "None": the partner is filed again and this member holds nothing.
        SharedColumnGusset[m] = GussetColumnOnly[m] = 0;
        ClearSection(m);
        if (IsBrace(m) && IsEmptySlot(SideBeam(m))) {
            const int p = PartnerBrace(m);
            if (!IsEmptySlot(p)) {
                SharedColumnGusset[p] = 0;
                GussetColumnOnly[p] = -1;
            }
        }
        KesBrace().prop(0).SetText("");
        return true;
    }
    switch (family) {
    case 1:
        AssignTee(m, at);
        break;
    case 2:
    case 3:
        AssignAngle(m, at, family == 3);
        break;
    case 4:
        AssignHss(m, at);
        break;
    default:
        AssignChannel(m, at);
        break;
    }
    member[m].Section = list.List(at);
    KesBrace().prop(0).SetText(member[m].Section);
    RedrawFlag = true;
    return true;
}

/// A brace placed where its side has no beam meets the column only.
void FileBraceWithoutBeam(int16_t m) {
    if (m <= 2 || SectionListIndex[m] <= 0 || !IsEmptySlot(SideBeam(m))) return;
    if (!AskColumnOnlyConnection) return;
    WeldedToBasePlate[m] = 0;
    AskColumnOnlyConnection = 0;
    const int p = PartnerBrace(m);
    if (!IsEmptySlot(p)) {
        SharedColumnGusset[m] = SharedColumnGusset[p] = -1;
        GussetColumnOnly[m] = 0;
    } else {
        GussetColumnOnly[m] = -1;
        SharedColumnGusset[m] = SharedColumnGusset[p] = 0;
    }
}

/// The user's drags of weld symbol `number` undone: its points where the
/// program placed them.
void UndoWeldSymbolDrags(int number) {
    for (AnnotationPoint& p : WeldSymbolTable[static_cast<std::size_t>(number)].Point) {
        p.DragX = p.DragY = 0;
        p.X = p.PlacedX;
        p.Y = p.PlacedY;
    }
}

void BeamSideFlags(int16_t b) {
    const int upper = FirstBraceOfSide(b), lower = upper + 1;
    if (!IsEmptySlot(b)) {
        for (int brace : {upper, lower}) {
            WeldedToBasePlate[brace] = -1;
            SharedColumnGusset[brace] = GussetColumnOnly[brace] = 0;
        }
    } else {
        FileSideAsColumnOnly(b);
    }
    // The gusset edges of the side's braces meet another member now: their
    // typed weld sizes and the symbols the user moved belong to the old one.
    for (int brace : {upper, lower}) {
        GussetBeamWeldSpecified[brace] = 0;
        UndoWeldSymbolDrags(annotation::GussetSupportWeldSymbol(brace));
    }
}

void ShowForces(int16_t m) {
    KesBraceForm& f = KesBrace();
    if (m > 0 && !IsEmptySlot(m)) {
        f.prop(5).SetText(FixedNumberText(MemberForces[m].Tension, 5, 1));
        f.prop(9).SetText(FixedNumberText(MemberForces[m].Compression, 5, 1));
    } else if (IsEmptySlot(m)) {
        f.prop(5).SetText("");
    }
}

/// A staged joint's force as brace m's design force in tension and
/// compression, shown in the panel as the forces window's Close shows it.
void TakeStagedBraceForce(int16_t m, float force) {
    MemberForcesRecord& forces = MemberForces[m];
    forces.Tension = force;
    forces.Compression = force;
    forces.GoverningForce = force;
    member[m].GoverningForce = force;
    const float unit = ForceFactor != 0 ? ForceFactor : 1.0f;
    KesBrace().prop(5).SetText(FixedNumberText(force / unit, 5, 1));
    KesBrace().prop(9).SetText(FixedNumberText(force / unit, 5, 1));
}

void SelectColumnOption(int16_t m) {
    static const char* const kTypes[4] = {"Clip Angles", "Direct Welding", "Single Plate",
                                          "End Plate"};
    const std::string& type = ColumnConnectionType[m];
    int16_t k = 0;
    for (int16_t i = 1; i < 4; ++i)
        if (type == kTypes[i]) k = i;
    KesBrace().GussetPLColOption(k).SetValue(true);
}

} // namespace

void MakeBasePlateMembers() {
    const bool us = ::Units != "Metric";
    for (int m = 1; m <= 2; ++m) {
        member[m].Section = "Base Plate";
        MemberSection[m].Name = "Base Plate";
        MemberSection[m].d = MemberSection[m].tf = us ? 2.0f : 50.0f;
        // The two slots stand for the plate: its depth is the plate's
        // thickness, as the detail editor's Apply sets it.
        if (BasePlate.Thickness > 0) MemberSection[m].d = BasePlate.Thickness;
        member[m].Fy = us ? 36.0f : 250.0f;
        member[m].Fu = us ? 58.0f : 400.0f;
    }
    for (int m : {3, 5})
        SharedColumnGusset[m] = GussetColumnOnly[m] = 0;
}

int16_t NextSectionMember(int16_t m) {
    switch (JointConfiguration) {
    case 1: {
        static const int16_t kNext[7] = {1, 3, 3, 5, 6, 4, 1};
        return kNext[std::clamp<int16_t>(m, 0, 6)];
    }
    case 2:
        return m == 3 ? int16_t{5} : (m == 5 ? int16_t{0} : int16_t{3});
    default:
        return static_cast<int16_t>((std::clamp<int16_t>(m, 0, 6) + 1) % MemberCount);
    }
}

void KesBrace_Section_Click() {
    KesBraceForm& f = KesBrace();
    const int16_t m = CurrentMember;
    if (m < 0 || m >= MemberCount) return;
    f.SectionsFrame.SetVisible(true);
    const int16_t family = MemberFamily(m);
    openingFrame = true;
    f.SectionOptions(family).SetValue(true);
    openingFrame = false;
    KesBrace_SectionOptions_Click(family);
    // A brace with no beam on its side has its gusset welded to the column,
    // placed or not yet: a connection offered there would be designed as a
    // weld all the same.
    const bool beamlessBrace = IsBrace(m) && JointConfiguration == 0 && IsEmptySlot(SideBeam(m));
    const bool hideFrames = m == 0 || JointConfiguration == 1 || SharedColumnGusset[m] != 0 ||
                            GussetColumnOnly[m] != 0 || beamlessBrace;
    f.GussetPLColFrame.SetVisible(!hideFrames);
    f.GussetPLBeamFrame.SetVisible(!hideFrames || (JointConfiguration == 1 && IsBrace(m)));
    f.GussetPLColOption(1).SetEnabled(false);
    f.GussetPLBeamFrame.SetEnabled(IsBrace(m));
    for (int16_t k = 1; k <= 6; ++k)
        f.SectionOptions(k).SetEnabled(IsBrace(m) || (m == 0 && k == 4));
}

void KesBrace_SectionOptions_Click(int16_t k) {
    if (openingFrame || k < 0 || k > 6) return;
    const int16_t m = CurrentMember;
    if (m < 0 || m >= MemberCount) return;
    KesBraceForm& f = KesBrace();
    // 1-2: a new family starts at "None"; the family in force is kept.
    if (k != SectionType[m]) SectionListIndex[m] = 0;
    PendingSectionType[m] = SectionType[m];
    SectionType[m] = k;
    // 3: only list k shows.
    for (int16_t i = 0; i <= 6; ++i) {
        f.ListOfAllShapes(i).SetVisible(i == k);
        f.ListOfAllShapes(i).SetEnabled(i == k);
    }
    platform::ComboBox& list = f.ListOfAllShapes(k);
    // 4: the first column option by the column's family.
    const bool hssColumn = SectionType[0] == 4 || (m == 0 && k == 4);
    f.GussetPLColOption(0).SetCaption(hssColumn ? "Fabricated Tee" : "Clip Angles");
    // 5: the list at the member's entry.
    if (SectionListIndex[m] >= 0 && SectionListIndex[m] < list.ListCount())
        list.SetListIndex(SectionListIndex[m]);
    else if (list.ListCount() > 0)
        list.SetListIndex(0);
    KesBrace_ListOfAllShapes_Click(k);
}

void KesBrace_ListOfAllShapes_Click(int16_t k) {
    const int16_t m = CurrentMember;
    if (m < 0 || m >= MemberCount || k < 0 || k > 6) return;
    // Only the list of the member's family shows; a selection in another one
    // comes from the table loading, not from the user.
    if (k != SectionType[m]) return;
    KesBraceForm& f = KesBrace();
    platform::ComboBox& list = f.ListOfAllShapes(k);
    const int16_t at = list.ListIndex();
    if (m == 0 && k == 4 && at > 0 && at <= TableCount(4)) {
        const HSSRecord& h = HSSTable[static_cast<std::size_t>(at)];
        if (h.WideFace == 0 || h.NarrowFace == 0) {
            platform::MsgBox("Round HSS and Steel Pipes are not available for the column",
                             platform::kOKOnly);
            list.SetListIndex(0);
            return;
        }
    }
    if (at >= 0) {
        ChosenSectionName = list.List(at);
        SectionListIndex[m] = at;
    }
    SectionType[m] = k;
    f.Frame1.SetVisible(k != 0 && IsBrace(m));
    if (k != 0 && IsBrace(m))
        f.BracetoGussetOption(BraceEndConnection[m] == "Welded" ? 0 : 1).SetValue(true);
}

void KesBrace_Sections_DblClick() {
    KesBrace().Sections.SetVisible(false);
    KesBrace_File_Click();
    RedrawFlag = true;
    RefreshJoint();
}

void KesBrace_DefineProperties_Click() {
    DesignEditMode = platform::Variant{platform::VariantBoolean{false}};
    for (int m = 1; m <= 6; ++m)
        DesignEditFlag[m] = platform::Variant{platform::VariantBoolean{false}};
}

void KesBrace_BraceLengthProp_Change() {
    KesBrace().CloseSectionsFrame(1).SetEnabled(ParseNumber(KesBrace().BraceLengthProp.Text()) > 0);
}

void KesBrace_CloseSectionsFrame_Click(int16_t k) {
    KesBraceForm& f = KesBrace();
    const int16_t m = CurrentMember;
    if (m < 0 || m >= MemberCount) return;
    if (k == 1) {
        // A name typed into the list that is none of its entries applies
        // nothing: the section would go back to "None" and the brace lose the
        // length typed with it. Both stay, for the name to be corrected.
        const platform::ComboBox& list = f.ListOfAllShapes(MemberFamily(m));
        const std::string typed = TrimText(list.Text());
        if (list.ListIndex() < 0 && !typed.empty() && !InterfaceRun) {
            platform::MsgBox("The section \"" + typed +
                                 "\" is not in the list: choose one of its sections.",
                             platform::kOKOnly);
            return;
        }
        // 1: a seismic brace needs the beam of its side.
        if (SeismicDesign && RGreaterThan3 && IsBrace(m) && IsEmptySlot(SideBeam(m))) {
            const bool right = m <= 4;
            platform::MsgBox("Knee and K-Braces are not recommended for seismic applications." +
                                 std::string("\r") +
                                 (right ? "A beam on the right hand side is required"
                                        : "A beam on the left hand side is required") +
                                 "\r" +
                                 (right ? "before selecting right hand side braces."
                                        : "before selecting left hand side braces."),
                             platform::kOKOnly);
            return;
        }
        // 2: under seismic design a brace's Apply is taken once.
        f.CloseSectionsFrame(1).SetEnabled(!(SeismicDesign && IsBrace(m)));
        // 3: a brace's unbraced length.
        if (IsBrace(m)) {
            const std::string& typed = f.BraceLengthProp.Text();
            if (typed.find(',') != std::string::npos && !InterfaceRun) {
                platform::MsgBox("The unbraced length \"" + typed + "\" of the " + MemberTitle(m) +
                                     kCommaRefusal,
                                 platform::kOKOnly + platform::kExclamation);
                return;
            }
            const float length = static_cast<float>(ParseNumber(typed));
            if (!(length > 0) && !InterfaceRun) {
                platform::MsgBox("Brace Length Should be Entered!", platform::kOKOnly);
                return;
            }
            MemberForces[m].UnbracedLength =
                std::isfinite(length) ? std::round(length * 10) / 10 : 0.0f;
        }
        // 4-5: the chosen entry; "None" clears the member's forces.
        PendingSectionType[m] = SectionType[m];
        const int16_t at = f.ListOfAllShapes(MemberFamily(m)).ListIndex();
        if (m == 0 && at <= 0 && JointConfiguration != 1) return;
        if (at <= 0) {
            MemberForces[m] = MemberForcesRecord{};
            InterfaceForces[m] = {};
        }
        // 6: assign a new name.
        if (at >= 0) {
            ChosenSectionName = f.ListOfAllShapes(MemberFamily(m)).List(at);
            SectionListIndex[m] = at;
        }
        if (ChosenSectionName != MemberSection[m].Name) AssignSections();
        // 7: the connections chosen.
        static const char* const kTypes[4] = {"Clip Angles", "Direct Welding", "Single Plate",
                                              "End Plate"};
        for (int16_t i = 0; i < 4; ++i)
            if (f.GussetPLColOption(i).Value()) {
                ColumnConnectionType[m] =
                    i == 0 && SectionType[0] == 4 ? "Fabricated Tee" : kTypes[i];
                if (i == 1) WeldedToColumn[m] = -1;
            }
        if (f.Frame1.Visible()) BraceEndConnection[m] = BoltedOrWelded();
        // 9: the brace forces of the seismic dialog, then the section again.
        // The forces are the brace's own: the assignment above moves the
        // current member off a brace left without a section, and a brace
        // without one has no strength to propose.
        if (IsBrace(m) && !IsEmptySlot(m)) {
            CurrentMember = m;
            const float given = StagedBraceForce(m);
            if (!(given > 0) && InterfaceRun && StagedJointApplying) {
                // Nobody is at the screen of a batch block: a seismic brace
                // takes its expected strength without the window, and a
                // block that gives a non-seismic brace no force was refused
                // before.
                if (SeismicDesign && CalculateSeismicForcesHook) CalculateSeismicForcesHook(m);
            } else if (!(given > 0)) {
                if (!SeismicDesign && !LoadingFile && CalculateSeismicForcesHook)
                    CalculateSeismicForcesHook(m);
                SeismicForceCalculation().Show(platform::kModal);
            } else if (SeismicDesign && RGreaterThan3) {
                // A staged joint that gives the brace a force has typed it,
                // so there is nothing to ask; under seismic design with R > 3
                // the connection is still designed for the brace's expected
                // strength, which the window would have shown.
                if (CalculateSeismicForcesHook) CalculateSeismicForcesHook(m);
            } else {
                // Otherwise the typed force is the design force.
                TakeStagedBraceForce(m, given);
            }
            CurrentMember = m;
            AssignSections();
        }
        // 10: the member picked again and the joint refreshed.
        RepickMember(m, 20);
        RefreshJoint();
        return;
    }
    // Close and Next drop a family clicked but not applied.
    SectionType[m] = PendingSectionType[m];
    if (k == 0) {
        const int16_t at = f.ListOfAllShapes(MemberFamily(m)).ListIndex();
        SectionListIndex[m] = std::max<int16_t>(at, 0);
        if (JointConfiguration != 1 && m == 0 && IsEmptySlot(0)) return;
        f.SectionsFrame.SetVisible(false);
        if (JointConfiguration == 2) MakeBasePlateMembers();
        RefreshJoint();
        return;
    }
    if (k != 2) return;
    const int16_t next = NextSectionMember(m);
    if (IsBrace(next)) f.BraceLengthProp.SetText("");
    CurrentMember = next;
    RepickMember(next, 20);
    CurrentMember = next;
    if (IsBrace(next) && SectionType[next] >= 1 && SectionType[next] <= 4)
        f.BracetoGussetOption(BraceEndConnection[next] == "Welded" ? 0 : 1).SetValue(true);
    KesBrace_Section_Click();
    f.AutoGusset.SetVisible(ManualGussetSize[next] != 0);
    if (JointConfiguration == 2 && next > 0) {
        if (f.Check1(0).Value() == 1)
            ColumnConnectionType[next] = "Direct Welding";
        else if (ColumnConnectionType[next] != "Single Plate")
            ColumnConnectionType[next] = SectionType[0] == 4 ? "Fabricated Tee" : "Clip Angles";
    }
    SelectColumnOption(next);
    if (IsBrace(next)) {
        f.BraceLengthProp.SetVisible(true);
        f.CloseSectionsFrame(1).SetEnabled(MemberForces[next].UnbracedLength > 0);
    }
}

void AssignSections() {
    const int16_t m = CurrentMember;
    if (m < 0 || m >= MemberCount) return;
    // 1: the column comes first.
    if (m > 0 && IsEmptySlot(0) && JointConfiguration != 1) {
        if (!InterfaceRun) platform::MsgBox("You must define the column First.", platform::kOKOnly);
        return;
    }
    if (m == 0 && SectionListIndex[0] <= 0) return;
    // 2-3: a brace without its beam meets the column.
    AskColumnOnlyConnection = -1;
    FileBraceWithoutBeam(m);
    const std::string previous = member[m].Section;
    const int16_t previousFamily = FindSectionFamily(previous);
    // 4, 6: the section by its family.
    const bool assigned = MemberFamily(m) == 0 ? AssignW(m, previousFamily > 0) : AssignOther(m);
    if (!assigned) return;
    // 5: a beam decides how the braces of its side attach.
    if (IsBeam(m) && JointConfiguration != 2) BeamSideFlags(m);
    // The beam of V braces is both sides' beam: the left braces meet it too.
    if (m == 1 && JointConfiguration == 1) BeamSideFlags(2);
    if (IsBrace(m)) {
        GussetData[m].BraceGap = HalfInch;
        if (previous.empty() || previous == "None") ClawAnglesOn[m] = WebPlatesOn[m] = -1;
    }
    // 7: a column-only gusset is welded to the column when its brace is
    // placed; the clip angles chosen since for a brace already there stay,
    // and a brace placed beside one on clip angles shares their gusset.
    const bool placed = !(previous.empty() || previous == "None");
    if ((SharedColumnGusset[m] != 0 || GussetColumnOnly[m] != 0) &&
        !(placed && ClipAnglesWithoutBeam(m))) {
        WeldedToColumn[m] = -1;
        if (!placed && SharedColumnGusset[m] != 0 && ClipAnglesWithoutBeam(PartnerBrace(m)))
            ChooseClipAnglesWithoutBeam(m);
    }
    // 8: the brace-to-gusset connection. Only a W brace and an HSS on a
    // splice plate stop short of the gusset; every other brace laps it, and a
    // gap would send it to the W brace's claw angles and web plates.
    if (IsBrace(m) && MemberFamily(m) != 0) {
        BraceEndConnection[m] = BoltedOrWelded();
        HSSSplicePlateOn[m] = MemberFamily(m) == 4 && BraceEndConnection[m] == "Bolted" ? -1 : 0;
        if (HSSSplicePlateOn[m] == 0) GussetData[m].BraceGap = -LengthFactor;
    }
    if (MemberFamily(m) == 0) BraceEndConnection[m] = "Bolted";
    // 9: the family default material.
    if (!IsEmptySlot(m)) PickMaterialForMember(m, FamilyDefaultMaterial(m));
    // 10-11: the forces shown; a member gone leaves the panel.
    ShowForces(m);
    if (IsEmptySlot(m)) {
        if (IsBrace(m)) GussetColumnOnly[m] = 0;
        CurrentMember = JointConfiguration == 1 ? int16_t{1} : int16_t{0};
    }
    // 12: the sketch and the joint again.
    if (IsBrace(m) && MemberForces[m].Tension == 0 && MemberForces[m].Compression == 0) return;
    DrawGeometry();
    RedrawFlag = true;
    RefreshJoint();
}

} // namespace brace
