#include "brace/ui/dialogs/page_handlers.h"

#include "brace/graphics/brace_end_view_frame.h"
#include "brace/kernel/bolt_holes.h"
#include "brace/kernel/bolts.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/ui/dialogs/bolt_selection.h"
#include "brace/ui/dialogs/more_data_commas.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/bolt_globals.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "platform/prompts/prompts.h"
#include "ui/shared/min_spacing.h"
#include "windows/bolt_selection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace brace {

namespace page_handlers_detail {

int16_t Member() {
    return static_cast<int16_t>(AnglesAndPlates().ComponentList.ListIndex() + 1);
}

bool InRange(int16_t m) {
    return m >= 1 && m <= 6;
}

bool MetricUnits() {
    return Units == "Metric";
}

float Read(const platform::TextBox& box) {
    // Past the float range ("1e39") counts as nothing typed, as NaN does:
    // an infinity would otherwise reach the bolt records.
    const double v = ParseNumber(box.Text());
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()
               ? static_cast<float>(v)
               : 0.0f;
}

// A derived box never shows what a typed overflow makes of it.
std::string Derived(double value) {
    return std::isfinite(value) && std::fabs(value) < 3.0e38
               ? PlainNumberText(static_cast<float>(value) + 0.0f)
               : std::string("0");
}

bool OutOfPlaneColumn() {
    const auto* text = std::get_if<std::string>(&member[0].WebOrientation.value);
    return text && *text == "Out of Plane";
}

void ClipInputsEnabled(AnglesAndPlatesForm& f, bool on, int16_t firstBox) {
    for (int16_t i = firstBox; i <= 5; ++i)
        f.ClipAngleProp(i).SetEnabled(on);
    for (int16_t i = 0; i <= 7; ++i)
        f.ClipAngleLables(i).SetEnabled(on);
    f.ClipAngleList.SetEnabled(on);
}

void PlateMaterial(std::string& material, float& fy, float& fu) {
    material = MetricUnits() ? "A36M" : "A36";
    fy = MetricUnits() ? 250.0f : 36.0f;
    fu = MetricUnits() ? 400.0f : 58.0f;
}

// The eight bolt groups whose boxes open Bolt Selection.
enum class BoltGroup : int16_t {
    ClipOnColumn,
    ClipOnGusset,
    SinglePlate,
    Tee,
    EndPlate,
    Claw,
    Splice,
    Brace,
};

// What the dialog is told for each group: the component it edits and the
// captions of its four slotted-ply boxes (empty: the box is not offered).
struct BoltLauncher {
    const char* component;
    std::array<const char*, 4> slots;
};

constexpr BoltLauncher kBoltLaunchers[] = {
    {"Clip Angle", {"Column", "Angles", "", ""}},
    {"Clip Angle on Gusset", {"Gusset (Beam)", "Angles", "", ""}},
    {"Single Plate", {"Gusset/Beam", "Single Plate", "", ""}},
    {"FabTee", {"Gusset/Beam", "Tee Stem", "", ""}},
    {"End Plate", {"Gusset/Beam", "End Plate", "", ""}},
    {"Claw Angle", {"Gusset", "Angles on Gusset", "Brace", "Angles on Brace"}},
    {"Web Plate", {"Gusset", "Plates on Gusset", "Brace", "Plates on Web"}},
    {"Brace", {"Gusset", "Brace", "", ""}},
};

BoltRecord& SourceBolts(BoltGroup group, int16_t m) {
    switch (group) {
    case BoltGroup::ClipOnGusset:
        return ConnectionBolts[static_cast<size_t>(m + 30)];
    case BoltGroup::Claw:
        return ConnectionBolts[static_cast<size_t>(9 + 6 * (m - 3))];
    case BoltGroup::Splice:
        return WebPlateBoltDefault;
    case BoltGroup::Brace:
        return BraceBoltDefault;
    default:
        return ConnectionBolts[static_cast<size_t>(m)];
    }
}

BoltRecord& DefaultBolts(BoltGroup group) {
    switch (group) {
    case BoltGroup::ClipOnColumn:
        return ClipBoltDefault;
    case BoltGroup::ClipOnGusset:
        return GussetClipBoltDefault;
    case BoltGroup::SinglePlate:
        return SinglePlateBoltDefault;
    case BoltGroup::Tee:
        return TeeBoltDefault;
    case BoltGroup::EndPlate:
        return EndPlateBoltDefault;
    case BoltGroup::Claw:
        return ClawBoltDefault;
    case BoltGroup::Splice:
        return WebPlateBoltDefault;
    default:
        return BraceBoltDefault;
    }
}

platform::TextBox& BoltBox(AnglesAndPlatesForm& f, BoltGroup group) {
    switch (group) {
    case BoltGroup::ClipOnColumn:
        return f.ClipAngleProp(2);
    case BoltGroup::ClipOnGusset:
        return f.ClipAngleProp(8);
    case BoltGroup::SinglePlate:
        return f.SinglePlateProps(12);
    case BoltGroup::Tee:
        return f.FabTeeProps(15);
    case BoltGroup::EndPlate:
        return f.EndPlateProps(12);
    case BoltGroup::Claw:
        return f.ClawAngleProp(2);
    case BoltGroup::Splice:
        return f.WebPlateProp(3);
    default:
        return f.BraceProp(3);
    }
}

// The layout boxes that follow the accepted bolt's spacings and edges.
void ShowBoltLayout(AnglesAndPlatesForm& f, BoltGroup group, const BoltRecord& b) {
    switch (group) {
    case BoltGroup::ClipOnColumn:
    case BoltGroup::ClipOnGusset:
        f.ClipAngleProp(3).SetText(end_view::StrNumber(b.SpacingLong));
        f.ClipAngleProp(4).SetText(end_view::StrNumber(b.EdgeLongMember));
        break;
    case BoltGroup::Claw:
        f.ClawAngleProp(3).SetText(end_view::StrNumber(b.SpacingLong));
        break;
    case BoltGroup::Splice:
        f.WebPlateProp(4).SetText(end_view::StrNumber(b.SpacingTrans));
        f.WebPlateProp(5).SetText(end_view::StrNumber(b.SpacingLong));
        break;
    case BoltGroup::Brace:
        f.BraceProp(6).SetText(end_view::StrNumber(b.SpacingLong));
        f.BraceProp(7).SetText(end_view::StrNumber(b.SpacingTrans));
        break;
    default:
        break;
    }
}

// One bolt box's trip through Bolt Selection: the group's bolts go in, the
// accepted bolt becomes the group's default and its designation the box's
// text. `across` marks the boxes of the transverse spacing.
void LaunchBoltSelection(BoltGroup group, bool across = false) {
    const int16_t m = Member();
    if (!InRange(m)) return;
    // The brace-end groups are a brace's only.
    if ((group == BoltGroup::Claw || group == BoltGroup::Splice || group == BoltGroup::Brace) &&
        (m < 3 || m > 6))
        return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const BoltLauncher& launcher = kBoltLaunchers[static_cast<size_t>(group)];
    ::BoltComponent = std::string(launcher.component) + (across ? "Trans" : "");
    BoltSelectionForm& dialog = BoltSelection();
    for (int16_t k = 0; k < 4; ++k) {
        const char* caption = launcher.slots[static_cast<size_t>(k)];
        dialog.Slots(k).SetCaption(caption);
        if (k >= 2) dialog.Slots(k).SetEnabled(*caption != '\0');
    }
    if (group == BoltGroup::Splice) MinSpacingByBraceAxis = -1;
    CurrentBolt = SourceBolts(group, m);
    ShowBraceBoltSelection();
    // The gusset (beam) side bolts and the brace bolts need at least the
    // minimum edge distance; the brace's holds on the gusset side too.
    if (group == BoltGroup::ClipOnGusset || group == BoltGroup::Brace)
        CurrentBolt.EdgeLongMember =
            std::max(CurrentBolt.EdgeLongMember, MinimumEdgeDistance(CurrentBolt));
    if (group == BoltGroup::Brace) CurrentBolt.EdgeLongGusset = CurrentBolt.EdgeLongMember;
    DefaultBolts(group) = CurrentBolt;
    BoltBox(f, group).SetText(BoltDesignationText());
    ShowBoltLayout(f, group, CurrentBolt);
    if (group == BoltGroup::ClipOnColumn && ContinuousClipAngles != 0)
        platform::MsgBox("You must define the same bolt properties for the beam and brace(s) "
                         "clip angle connections.");
}

} // namespace page_handlers_detail

using namespace page_handlers_detail;

std::string ToggledLeg(const std::string& text) {
    return text == "Short Leg" ? "Long Leg" : "Short Leg";
}

void AnglesAndPlates_ClipAngleProp_Click(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (index == 1)
        f.ClipAngleProp(1).SetText(ToggledLeg(f.ClipAngleProp(1).Text()));
    else if (index == 2 || index == 3)
        LaunchBoltSelection(BoltGroup::ClipOnColumn);
    else if (index == 5)
        MaterialListTarget = platform::Variant{int16_t{1}};
    else if (index == 8)
        LaunchBoltSelection(BoltGroup::ClipOnGusset);
}

void AnglesAndPlates_ClipAngleList_Change() {
    AnglesAndPlates_ClipAngleProp_Click(1);
}

void AnglesAndPlates_ClipAngleBoltedOrWelded_Click() {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const bool bolted = f.ClipAngleBoltedOrWelded.Value() == platform::kChecked;
    f.ClipAngleLables(8).SetEnabled(!bolted);
    f.ClipAngleProp(6).SetEnabled(!bolted);
    f.ClipAngleLables(10).SetEnabled(bolted);
    f.ClipAngleProp(8).SetEnabled(bolted);
}

void AnglesAndPlates_AnglePosition_Click(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    const int16_t m = Member();
    if (index == 4) {
        ClipInputsEnabled(f, false, 0);
        f.NoConnectionToColumn.SetValue(platform::kChecked);
        if (InRange(m)) GussetData[m].LoadPathCase = 3;
    } else if (index >= 0 && index <= 3) {
        ClipInputsEnabled(f, true, 1);
        f.NoConnectionToColumn.SetValue(platform::kUnchecked);
    }
}

void AnglesAndPlates_ClawAngleProp_Click(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (index == 1)
        f.ClawAngleProp(1).SetText(ToggledLeg(f.ClawAngleProp(1).Text()));
    else if (index == 2 || index == 3)
        LaunchBoltSelection(BoltGroup::Claw);
    else if (index == 5)
        MaterialListTarget = platform::Variant{int16_t{2}};
}

void AnglesAndPlates_GussetPlateProp_Click(int16_t index) {
    if (index == 6) MaterialListTarget = platform::Variant{int16_t{3}};
}

void AnglesAndPlates_WebPlateProp_Click(int16_t index) {
    if (index >= 3 && index <= 5)
        LaunchBoltSelection(BoltGroup::Splice, index == 4);
    else if (index == 8)
        MaterialListTarget = platform::Variant{int16_t{4}};
}

void AnglesAndPlates_SinglePlateProps_Click(int16_t index) {
    if (index == 12) LaunchBoltSelection(BoltGroup::SinglePlate);
}

void AnglesAndPlates_FabTeeProps_Click(int16_t index) {
    if (index == 15) LaunchBoltSelection(BoltGroup::Tee);
}

void AnglesAndPlates_EndPlateProps_Click(int16_t index) {
    if (index == 12)
        LaunchBoltSelection(BoltGroup::EndPlate);
    else
        AnglesAndPlates_EndPlateProps_Change(index);
}

void AnglesAndPlates_BraceProp_Click(int16_t index) {
    if (index == 3 || index == 6 || index == 7) LaunchBoltSelection(BoltGroup::Brace, index == 7);
}

void AnglesAndPlates_AngleList_Click() {}

void AnglesAndPlates_FabTeeProps_Change(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    auto v = [&](int16_t i) { return static_cast<double>(Read(f.FabTeeProps(i))); };
    // A layout box holding a comma derives nothing: the Apply refuses it.
    for (int16_t i : {3, 5, 6, 7, 8, 9, 10, 11, 12})
        if (HoldsComma(f.FabTeeProps(i))) return;
    if (index == 3 || (index >= 9 && index <= 12))
        f.FabTeeProps(1).SetText(Derived((v(9) - 1) * v(10) + v(11) + v(12)));
    else if (index >= 5 && index <= 8)
        f.FabTeeProps(0).SetText(Derived((v(5) - 1) * v(6) + v(7) + v(8)));
}

void AnglesAndPlates_EndPlateProps_Change(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    for (int16_t i : {5, 7, 8, 9})
        if (HoldsComma(f.EndPlateProps(i))) return;
    if (index == 5 || index == 7 || index == 8) {
        const float n = Read(f.EndPlateProps(5));
        const float s = Read(f.EndPlateProps(7));
        const float e = Read(f.EndPlateProps(8));
        f.EndPlateProps(0).SetText(Derived((static_cast<double>(n) - 1) * s + 2.0 * e));
        EndPlateBoltDefault.SpacingLong = s;
        EndPlateBoltDefault.EdgeLongMember = e;
    } else if (index == 9) {
        // The bolts sit on the column's gage across the face they meet: the
        // flange gage for an in-plane column, the web gage otherwise, whether
        // the box was clicked or typed into.
        const float g = Read(f.EndPlateProps(9));
        const float gage = OutOfPlaneColumn() ? MemberSection[0].g2 : MemberSection[0].Gage;
        f.EndPlateProps(1).SetText(Derived(2.0 * g + gage));
        EndPlateBoltDefault.EdgeTransMember = g;
    }
}

void AnglesAndPlates_BraceProp_LostFocus(int16_t index) {
    if ((index != 1 && index != 2) || CurrentMember < 0 || CurrentMember > 6 ||
        SectionType[CurrentMember] != 0)
        return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (HoldsComma(f.BraceProp(1)) || HoldsComma(f.BraceProp(2))) return;
    float e = Read(f.BraceProp(1));
    const float g = Read(f.BraceProp(2));
    const float bf = MemberSection[CurrentMember].BF;
    const float emin = MinimumEdgeDistance(ClawBoltDefault) + ClawBoltDefault.EdgeIncLong;
    if (e < emin || 2 * e + g > bf) {
        if (e < emin) {
            e = emin;
            f.BraceProp(1).SetText(f_(e));
        }
        f.BraceProp(2).SetText(f_(bf - 2 * e));
    }
}

void AnglesAndPlates_BraceProp_KeyPress(int16_t index, int16_t& keyAscii) {
    const int16_t m = Member();
    if (index != 0 || keyAscii != 13 || m < 3 || m > 6) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (RefusesComma(f.BraceProp(0), BoxNameOn(f.BraceLabels(0), f.BraceFrame))) return;
    float v = Read(f.BraceProp(0));
    HSSSplicePlateOn[m] = SectionType[m] == 4 && v > 0 ? -1 : 0;
    if (SectionType[m] == 0 || HSSSplicePlateOn[m] == -1) return;
    if (v >= 0) {
        if (v > 0)
            platform::MsgBox("Brace must overlap the gusset. Please specify a negative value.");
        f.BraceProp(0).SetText("-1");
        f.BraceProp(0).SetFocus();
        BraceOverlap[m] = 0;
        BraceOverlapSpecified[m] = 0;
    }
    v = Read(f.BraceProp(0));
    if (v != GussetData[m].BraceGap && v != -1 && v != BraceOverlap[m]) {
        platform::MsgBox("Note that the program will increase the brace overlap if brace to "
                         "gusset weld has to be longer for the brace to develop the axial force.");
        BraceOverlap[m] = v;
        BraceOverlapSpecified[m] = -1;
    }
}

void AnglesAndPlates_FlangeandwebConn_Click(int16_t index) {
    const int16_t m = Member();
    if (m < 3 || m > 6 || (index != 0 && index != 1)) return;
    AnglesAndPlatesForm& f = AnglesAndPlates();
    auto ticked = [&](int16_t i) { return f.FlangeandwebConn(i).Value() == platform::kChecked; };
    if (ticked(0) && ticked(1) && SectionType[m] == 0) {
        platform::MsgBox("You cannot turn off web and flange connections together.",
                         platform::kOKOnly, "Error");
        // Each clearing runs this handler again, with one box ticked.
        if (ClawAnglesOn[m]) f.FlangeandwebConn(0).SetValue(platform::kUnchecked);
        if (WebPlatesOn[m]) f.FlangeandwebConn(1).SetValue(platform::kUnchecked);
        return;
    }
    const bool on = ticked(index);
    if (index == 0) {
        ClawAnglesOn[m] = on ? 0 : -1;
        if (on) WebPlatesOn[m] = -1;
    } else {
        WebPlatesOn[m] = on ? 0 : -1;
        if (on) ClawAnglesOn[m] = -1;
    }
    const bool negativeGap = GussetData[m].BraceGap < 0;
    // Filling the pages sets these boxes to show the records: the flags
    // follow, but the records and the bolt defaults stay as they are, where
    // the starting values would put plain steel and the last bolt chosen
    // anywhere into the brace's claw angles or splice plates.
    const bool showingRecords = MoreDataPagesFilling();
    if (index == 1) {
        WebPlateRecord& w = WebPlateData[m];
        if (on || negativeGap) {
            WebPlatesOn[m] = 0;
            if (showingRecords) return;
            w.Width = w.Length = w.Thickness = 0;
            w.TransverseSpacing = w.LongitudinalSpacing = w.LongitudinalEdgeDistance = 0;
            w.Lines = 0;
            w.Bolts = platform::Variant{std::string()};
            PlateMaterial(w.Material, w.Fy, w.Fu);
            return;
        }
        WebPlatesOn[m] = -1;
        if (showingRecords) return;
        const std::string edge = MetricUnits() ? "38" : "1.5";
        f.WebPlateProp(2).SetText("0");
        f.WebPlateProp(4).SetText(StdSpacingText);
        f.WebPlateProp(5).SetText(StdSpacingText);
        f.WebPlateProp(6).SetText(edge);
        f.WebPlateProp(10).SetText(edge);
        f.WebPlateProp(7).SetText("0");
        f.WebPlateProp(9).SetText("0");
        f.WebPlateProp(3).SetText(DefaultBoltText(true));
        PlateMaterial(w.Material, WebPlateMaterialFy, WebPlateMaterialFu);
        WebPlateBoltDefault = CurrentBolt;
        return;
    }
    ClawAngleRecord& c = ClawAngleData[m];
    if (on || negativeGap) {
        ClawAnglesOn[m] = 0;
        if (showingRecords) return;
        c.OslLeg = c.ShortLeg = c.LongLeg = c.Thickness = 0;
        c.BoltSpacing = c.EdgeDistance = 0;
        c.Bolts = platform::Variant{std::string()};
        PlateMaterial(c.Material, c.Fy, c.Fu);
        return;
    }
    ClawAnglesOn[m] = -1;
    if (showingRecords) return;
    f.AngleList.SetListIndex(0);
    f.ClawAngleProp(1).SetText(MetricUnits() ? "100" : "4");
    f.ClawAngleProp(3).SetText(StdSpacingText);
    f.ClawAngleProp(4).SetText(WeldSizeText(20));
    f.ClawAngleProp(0).SetText("0");
    f.ClawAngleProp(2).SetText(DefaultBoltText(false));
    PlateMaterial(c.Material, ClawMaterialFy, ClawMaterialFu);
    ClawBoltDefault = CurrentBolt;
}

void AnglesAndPlates_AtachmentMaterial_Click(int16_t index) {
    AnglesAndPlatesForm& f = AnglesAndPlates();
    if (index < 0 || index > 3) return;
    const platform::ComboBox& list = f.AtachmentMaterial(index);
    const int16_t at = list.ListIndex();
    const bool known = at >= 0 && at < static_cast<int16_t>(MaterialFy.size());
    const float fy = known ? MaterialFy[at] : 0.0f;
    const float fu = known ? MaterialFu[at] : 0.0f;
    switch (index) {
    case 0:
        f.GussetPlateProp(6).SetText(list.Text());
        GussetMaterialFy = fy;
        GussetMaterialFu = fu;
        break;
    case 1:
        f.ClawAngleProp(5).SetText(list.Text());
        ClawMaterialFy = fy;
        ClawMaterialFu = fu;
        break;
    case 2:
        f.ClipAngleProp(5).SetText(list.Text());
        ClipMaterialFy = fy;
        ClipMaterialFu = fu;
        break;
    default:
        f.WebPlateProp(8).SetText(list.Text());
        WebPlateMaterialFy = fy;
        WebPlateMaterialFu = fu;
        break;
    }
}

void AnglesAndPlates_Define_ev2_Click() {
    const std::string cr = "\r";
    platform::MsgBox(
        "For beams and upper gussets, 'ev2' is the distance to first bolt from TOB." + cr +
        "For lower gussets, 'ev2' is the distance to first bolt from BOB." + cr + cr +
        "If you increase tf and/or W1, the program may incease the gusset (or beam) offset from "
        "the column face." +
        cr +
        "If you later decrease these dimensions, you can change the gusset (or beam) offset in "
        "the Gusset (or Beam) Tab." +
        cr + cr + "Ef is the effective throat thickness.");
}

} // namespace brace
