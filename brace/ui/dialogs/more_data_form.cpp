#include "brace/ui/dialogs/more_data_form.h"

#include "brace/graphics/redesign.h"
#include "brace/graphics/view_scale.h"
#include "brace/model/connection_file.h"
#include "brace/model/new_connection.h"
#include "brace/records/batch_state.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "platform/shell/globals_reset.h"
#include "ui/shared/min_spacing.h"
#include "windows/bolt_selection.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <variant>

namespace brace {

int16_t KeptTab = -1;
int16_t MoreDataJustLoaded = 0;
PerMember<LoadPathValues> LoadPathBackup{};
std::optional<PageBolts> PageBoltsBackup;

namespace more_data_form_detail {
bool pagesFilling = false;
// From the activation that shows the form until Close or Cancel hides it
// (a load starts it hidden): activations after the dialogs its pages open
// belong to the same showing.
bool showing = false;
/// The joint's bytes when the showing began, for a Close that changed nothing.
std::string bytesAtShowing;
} // namespace more_data_form_detail

namespace {

bool Metric() {
    return Units == "Metric";
}

// The mode is a tagged value: a Boolean as the program sets it, or a number
// as an old connection file may carry it.
bool DesignEditOn() {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, platform::VariantBoolean>)
                return v.value;
            else if constexpr (std::is_arithmetic_v<T>)
                return v != 0;
            else
                return false;
        },
        DesignEditMode.value);
}

std::string TrimmedName(const std::string& name) {
    const auto end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

void FillComponentList(AnglesAndPlatesForm&) {
    SetComponentNames(JointConfiguration);
}

// The angle lists name the angle table row by position: 0 is "Auto".
void FillAngleLists(AnglesAndPlatesForm& f) {
    for (platform::ComboBox* list : {&f.ClipAngleList, &f.AngleList}) {
        list->Clear();
        list->AddItem("Auto");
    }
    const int16_t count = std::clamp<int16_t>(AngleCount, 0, BraceAngleCapacity);
    for (int16_t k = 1; k <= count; ++k) {
        const std::string name = TrimmedName(AngleTable[k].Name);
        f.ClipAngleList.AddItem(name);
        f.AngleList.AddItem(name);
    }
}

/// The defaults of the pages, for each component record that holds none
/// yet (no angle and no length, no plate size): a joint that has its own (a new joint's, a file's,
/// a design's) keeps them, so that opening the window changes nothing of it.
void SetComponentDefaults() {
    const int16_t row = DefaultAngleIndex();
    const AngleRecord angle = row > 0 ? AngleTable[row] : AngleRecord{};
    const std::string plateSteel = Metric() ? "A36M" : "A36";
    const std::string bolts = DefaultBoltText(false);
    const float edge = FractionofinchN(20);
    // Members 1 and 2 centre their angles; upper braces 3 and 5 sit at the
    // bottom of their gusset edge, lower braces 4 and 6 at the top.
    constexpr int16_t kPosition[7] = {0, 1, 1, 2, 0, 2, 0};
    std::array<bool, 7> blankClip{};
    for (int16_t m = 1; m <= 6; ++m) {
        ClipAngleRecord& clip = ClipAngles[m];
        blankClip[m] = clip.AngleIndex == 0 && clip.Length == 0;
        if (!blankClip[m]) continue;
        clip.AngleIndex = row;
        clip.Length = 18 * LengthFactor;
        clip.Material = plateSteel;
        ClipAngleOsl[m] = "Short Leg";
        clip.OslLeg = angle.ShortLeg;
        clip.ShortLeg = angle.ShortLeg;
        clip.LongLeg = angle.LongLeg;
        clip.Thickness = angle.t;
        clip.ColumnBolts = platform::Variant{bolts};
        clip.BoltSpacing = StdSpacing;
        clip.EdgeDistance = edge;
        clip.Position = kPosition[m];
    }
    for (int16_t b = 1; b <= 2; ++b) {
        if (BeamEndSetback[b] == 0) BeamEndSetback[b] = HalfInch;
        if (ConnectionBolts[b].EdgeTransGusset == 0) ConnectionBolts[b].EdgeTransGusset = edge;
    }
    const bool keepOutline = DesignEditOn();
    for (int16_t m = 3; m <= 6; ++m) {
        ClawAngleRecord& claw = ClawAngleData[m];
        if (claw.AngleIndex == 0 && claw.Length == 0) {
            claw.AngleIndex = row;
            if (!keepOutline) claw.Length = 18 * LengthFactor;
            ClawAngleOsl[m] = "Short Leg";
            claw.OslLeg = angle.ShortLeg;
            claw.ShortLeg = angle.ShortLeg;
            claw.LongLeg = angle.LongLeg;
            claw.Thickness = angle.t;
            claw.Material = plateSteel;
            claw.Bolts = platform::Variant{bolts};
            claw.BoltSpacing = StdSpacing;
            claw.EdgeDistance = edge;
            SetGussetDefaults(GussetData[m], keepOutline);
        }
        WebPlateRecord& splice = WebPlateData[m];
        if (splice.Width != 0 || splice.Length != 0) continue;
        splice.Width = 6 * LengthFactor;
        splice.Length = 12 * LengthFactor;
        splice.Thickness = HalfInch;
        splice.Material = plateSteel;
        splice.Bolts = platform::Variant{DefaultBoltText(true)};
        splice.TransverseSpacing = StdSpacing;
        splice.LongitudinalSpacing = StdSpacing;
        splice.LongitudinalEdgeDistance = StdEdgeDistance;
        splice.Lines = 2;
    }
    // A column turned out of plane lines the angles of the second member of
    // each side up with the bolts across the web.
    const auto* orientation = std::get_if<std::string>(&member[0].WebOrientation.value);
    const bool outOfPlane = orientation && *orientation == "Out of Plane";
    for (int16_t m = 1; m <= 6; ++m) {
        if (!blankClip[m]) continue;
        const bool matches = m == 2 || m == 5 || m == 6;
        if (!outOfPlane)
            ClipAngles[m].Position = 1;
        else if (matches)
            ClipAngles[m].Position = 3;
    }
}

} // namespace

std::string DefaultBoltText(bool splicePlates) {
    if (Metric()) return "M22\u00D8 A325M-N-STD";
    return std::string("7/8\"\u00D8") + (splicePlates ? "" : " ") + " A325-N-STD";
}

LoadPathValues TakeLoadPath(int16_t m) {
    const GussetRecord& g = GussetData[m];
    return {
        g.MomentCarrier, g.LoadPathCase, g.UserVb, g.UserVc, g.Hb, g.Hc, g.Vb, g.Vc, g.Mb, g.Mc};
}

void PutLoadPath(int16_t m, const LoadPathValues& v) {
    GussetRecord& g = GussetData[m];
    g.MomentCarrier = v.MomentCarrier;
    g.LoadPathCase = v.LoadPathCase;
    g.UserVb = v.UserVb;
    g.UserVc = v.UserVc;
    g.Hb = v.Hb;
    g.Hc = v.Hc;
    g.Vb = v.Vb;
    g.Vc = v.Vc;
    g.Mb = v.Mb;
    g.Mc = v.Mc;
}

PageBolts TakePageBolts() {
    PageBolts v;
    v.current = CurrentBolt;
    v.lastDefined = LastDefinedBolt;
    v.clip = ClipBoltDefault;
    v.gussetClip = GussetClipBoltDefault;
    v.singlePlate = SinglePlateBoltDefault;
    v.tee = TeeBoltDefault;
    v.endPlate = EndPlateBoltDefault;
    v.claw = ClawBoltDefault;
    v.webPlate = WebPlateBoltDefault;
    v.brace = BraceBoltDefault;
    v.sizeText = ::BoltSizeText;
    v.spacingText = ::MinSpacingText;
    v.spacingNormalText = ::MinSpacingNormalText;
    v.gradeIndex = BoltGradeIndex;
    v.spacingByBraceAxis = ::MinSpacingByBraceAxis;
    return v;
}

void PutPageBolts(const PageBolts& v) {
    CurrentBolt = v.current;
    LastDefinedBolt = v.lastDefined;
    ClipBoltDefault = v.clip;
    GussetClipBoltDefault = v.gussetClip;
    SinglePlateBoltDefault = v.singlePlate;
    TeeBoltDefault = v.tee;
    EndPlateBoltDefault = v.endPlate;
    ClawBoltDefault = v.claw;
    WebPlateBoltDefault = v.webPlate;
    BraceBoltDefault = v.brace;
    ::BoltSizeText = v.sizeText;
    ::MinSpacingText = v.spacingText;
    ::MinSpacingNormalText = v.spacingNormalText;
    BoltGradeIndex = v.gradeIndex;
    ::MinSpacingByBraceAxis = v.spacingByBraceAxis;
}

namespace {

/// The pages' frames greyed until a component is chosen.
void DisablePages(AnglesAndPlatesForm& f) {
    for (platform::Frame* frame : {&f.ClipAngleFrame, &f.ClawAngleFrame, &f.GussetPlateFrame,
                                   &f.WebPlateFrame, &f.BeamFrame, &f.BraceFrame})
        frame->SetEnabled(false);
}

} // namespace

void AnglesAndPlates_Form_Load() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    more_data_form_detail::showing = false;
    BoltSelectionClosed = 0;
    FillComponentList(f);
    FillAngleLists(f);
    SetComponentDefaults();
    // Loaded now, so that its controls keep what the pages hand it.
    BoltSelection().Load();
    f.ComponentList.SetListIndex(-1);
    MoreDataJustLoaded = -1;
    BoltSelectionClosed = 0;
}

void AnglesAndPlates_Form_Activate() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    // A new showing: what its pages change through Bolt Selection is the
    // user's to back out of with Cancel.
    if (!more_data_form_detail::showing) {
        more_data_form_detail::showing = true;
        PageBoltsBackup = TakePageBolts();
        if (!InterfaceRun) more_data_form_detail::bytesAtShowing = ConnectionFileBytes();
        // Only a Bolt Selection closed during this showing keeps the member
        // and page: the mark its loading at start-up leaves would open the
        // editor on no component.
        BoltSelectionClosed = 0;
    }
    KeptTab = -1;
    const auto entries = ComponentEntries(JointConfiguration);
    if (!entries[0].empty() && f.ComponentList.List(0) != entries[0]) FillComponentList(f);
    if (MoreDataJustLoaded) {
        DisablePages(f);
        f.ComponentList.SetFocus();
        BoltSelection().Load();
        BoltSelection().SetEnabled(true);
        MoreDataJustLoaded = 0;
    }
    if (BoltSelectionClosed != -1) {
        // Braces first: they carry most of the pages.
        constexpr int16_t kOrder[6] = {3, 4, 5, 6, 1, 2};
        const int16_t* found = std::find_if(std::begin(kOrder), std::end(kOrder),
                                            [](int16_t m) { return !member[m].Section.empty(); });
        if (found == std::end(kOrder)) {
            // Nothing to edit: no component is chosen, and the pages of the
            // one chosen before (a member the joint no longer has, after
            // New) are not offered.
            f.ComponentList.SetListIndex(-1);
            DisablePages(f);
            BoltSelectionClosed = 0;
            return;
        }
        f.ComponentList.SetListIndex(static_cast<int16_t>(*found - 1));
    }
    BoltSelectionClosed = 0;
}

void HideMoreDataForm() {
    AnglesAndPlates().Hide();
    more_data_form_detail::showing = false;
}

void AnglesAndPlates_AnglePlateCmdClose_Click() {
    // The pages shown set the bolts in use to each component's as it is
    // chosen; the joint is no other for that. Closed with nothing else
    // changed, they are the bolts of before.
    if (!InterfaceRun && PageBoltsBackup && !more_data_form_detail::bytesAtShowing.empty()) {
        const PageBolts shown = TakePageBolts();
        PutPageBolts(*PageBoltsBackup);
        if (ConnectionFileBytes() != more_data_form_detail::bytesAtShowing) PutPageBolts(shown);
    }
    more_data_form_detail::bytesAtShowing.clear();
    HideMoreDataForm();
    ClipAngleNoteArmed = false;
    RedrawFlag = true;
    ZoomInMode = 0;
    ZoomOutMode = 0;
    RedesignFlag = true;
    RedesignAndDraw();
}

void AnglesAndPlates_Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    // The editor keeps its pages between openings; only its own buttons hide it.
    if (unloadMode == 0) cancel = -1;
}

bool MoreDataPagesFilling() {
    return more_data_form_detail::pagesFilling;
}

void SetMoreDataPagesFilling(bool filling) {
    more_data_form_detail::pagesFilling = filling;
}

void ResetMoreDataForm() {
    more_data_form_detail::pagesFilling = false;
    more_data_form_detail::showing = false;
    more_data_form_detail::bytesAtShowing.clear();
    KeptTab = -1;
    MoreDataJustLoaded = 0;
    BoltSelectionClosed = 0;
    LoadPathBackup = {};
    PageBoltsBackup.reset();
}

namespace {
const bool kMoreDataResetRegistered = platform::RegisterGlobalsReset(&ResetMoreDataForm);
}

} // namespace brace
