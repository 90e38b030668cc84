#include "ui/main/panel_loads.h"

#include "design/moment/flange_forces.h"
#include "design/stiffeners/panel_zone_rules.h"
#include "kernel/box_refusals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/member_assignment.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/main/panel_layout.h"
#include "windows/kestrum_win.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace {

float Value(int16_t row) {
    return TextToSingle(PanelBox(row).Text());
}

float Force(int16_t row) {
    return Value(row) * ForceFactor;
}

float ForceSize(int16_t row) {
    return std::fabs(Force(row));
}

float MomentSize(int16_t row) {
    return std::fabs(Value(row) * MomentUnitFactor);
}

/// The flange forces and the panel zone shear after a beam moment changed.
void RefreshColumnSide() {
    int16_t panelZone = -1;
    FlangeForces(panelZone);
    RefreshColumnWebShear();
}

/// One beam of a column joint from its three boxes.
void ReadColumnJointBeam(MemberData& beam, int16_t firstBox, int16_t& momentCode,
                         int16_t& shearCode) {
    // A seismic design gives its beams their loads, which these boxes only
    // show, rounded: read back, a face moment of 8124.54 k-in. became the
    // 677 k-ft shown, and the runs after it designed another joint than the
    // report run, which takes the design's own moment.
    if (SeismicMode) return;
    beam.V = ForceSize(firstBox);
    ApplyMinimumShear(beam, firstBox);
    const float before = beam.M;
    beam.M = MomentSize(static_cast<int16_t>(firstBox + 1));
    if (beam.M == 0) DropMomentCarrier(momentCode, shearCode);
    if (beam.M != before) RefreshColumnSide();
    beam.p = ForceSize(static_cast<int16_t>(firstBox + 2));
}

void ReadColumnJoint() {
    if (ConnectionTypeCode == kBeamToHssColumn || ConnectionTypeCode == kBeamToColumnFlange) {
        Column.V = Force(2);
        Column.p = Force(13);
    }
    ReadColumnJointBeam(LBeam, 5, LMomentCode, LShearCode);
    ReadColumnJointBeam(RBeam, 10, RMomentCode, RShearCode);
}

void ReadColumnSplice() {
    Column.p = ForceSize(5);
    ColSplice.Tension = ForceSize(6);
    Column.V = ForceSize(7);
    Column.M = MomentSize(8);
    Column.Vw = ForceSize(9);
    ColSplice.Cmin = ForceSize(10);
    if (ColSplice.SMFraming) ColSplice.VReq = ForceSize(11);
    MaxColumnForces();
}

void ReadGirderBeams(int16_t index) {
    if (HasSection(LBeam)) {
        LBeam.p = ForceSize(7);
        LBeam.V = ForceSize(5);
        ApplyMinimumShear(LBeam, 5);
    }
    if (HasSection(RBeam)) {
        RBeam.p = ForceSize(12);
        RBeam.V = ForceSize(10);
        ApplyMinimumShear(RBeam, 10);
    }
    // A beam continuous over the girder has one moment on both sides.
    if (HasSection(LBeam) && HasSection(RBeam)) {
        if (index == 6 || index == 11) {
            const float m = MomentSize(index);
            LBeam.M = RBeam.M = m;
            PanelBox(6).SetText(BoxText(Quotient(LBeam.M, MomentUnitFactor)));
            PanelBox(11).SetText(BoxText(Quotient(RBeam.M, MomentUnitFactor)));
        } else {
            LBeam.M = MomentSize(6);
            RBeam.M = MomentSize(11);
        }
    } else {
        PanelBox(6).SetText("");
        PanelBox(11).SetText("");
        LBeam.M = RBeam.M = 0;
    }
    if (LBeam.M == 0 || RBeam.M == 0) LMomentCode = RMomentCode = 0;
    if (LShearCode == -1) LShearCode = 0;
    if (RShearCode == -1) RShearCode = 0;
}

void ReadBeamSplice() {
    Beam.p = ForceSize(5);
    Beam.V = ForceSize(6);
    ApplyMinimumShear(Beam, 6);
    Beam.M = Value(7) * MomentUnitFactor;
    ShareSpliceLoads();
}

} // namespace

void DropMomentCarrier(int16_t& momentCode, int16_t& shearCode) {
    momentCode = 0;
    if (shearCode == -1) shearCode = 0;
}

void ShareSpliceLoads() {
    if (Beam.M == 0) {
        DropMomentCarrier(RMomentCode, RShearCode);
        DropMomentCarrier(LMomentCode, LShearCode);
    }
    for (MemberData* beam : {&RBeam, &LBeam}) {
        beam->p = Beam.p;
        beam->V = Beam.V;
        beam->M = Beam.M;
    }
}

namespace {

/// The boxes the reader takes for the configuration.
std::vector<int16_t> ReadBoxes() {
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
        return {2, 13, 5, 6, 7, 10, 11, 12};
    case kBeamToColumnWeb:
        return {5, 6, 7, 10, 11, 12};
    case kColumnSplice:
        return ColSplice.SMFraming ? std::vector<int16_t>{5, 6, 7, 8, 9, 10, 11}
                                   : std::vector<int16_t>{5, 6, 7, 8, 9, 10};
    case kBeamToGirder: {
        std::vector<int16_t> boxes;
        if (HasSection(LBeam)) boxes.insert(boxes.end(), {5, 6, 7});
        if (HasSection(RBeam)) boxes.insert(boxes.end(), {10, 11, 12});
        return boxes;
    }
    case kBeamSplice:
        return {5, 6, 7};
    default:
        return {};
    }
}

/// The start of a number as the reader takes it: blanks, a sign, then a
/// digit, or a point and a digit. Empty reads as 0 on purpose.
bool ReadsAsNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i == text.size()) return true;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

/// A box left empty, or holding blanks only.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

/// The beam whose shear box `box` is, when the reader holds that shear to
/// the least shear (a beam with a section); none for any other box.
const MemberData* MinimumShearBeam(int16_t box) {
    const MemberData* beam = nullptr;
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
    case kBeamToGirder:
        beam = box == 5 ? &LBeam : box == 10 ? &RBeam : nullptr;
        break;
    case kBeamSplice:
        beam = box == 6 ? &Beam : nullptr;
        break;
    default:
        break;
    }
    return beam && HasSection(*beam) ? beam : nullptr;
}

/// The member a load row belongs to, as the panel names it.
std::string RowOwner(int16_t box) {
    switch (ConnectionTypeCode) {
    case kColumnSplice:
        return "Column Splice";
    case kBeamSplice:
        return "Beam Splice";
    default:
        if (box == 2 || box == 13) return "Column";
        return box <= 7 ? "L-Beam" : "R-Beam";
    }
}

std::string TrimmedSpaces(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    return s;
}

} // namespace

void ApplyMinimumShear(MemberData& m, int16_t box) {
    if (!HasSection(m) || m.V >= 1) return;
    m.V = 1 * ForceFactor;
    // A text that is no number, or none at all, stays as typed, so that
    // Calculate refuses it by name instead of designing the 1 the box would
    // otherwise show: only a shear typed below the least one becomes it.
    const std::string& typed = PanelBox(box).Text();
    if (ReadsAsNumber(typed) && !Blank(typed)) PanelBox(box).SetText("1");
}

void KestrumWin_MemProp_LostFocus(int16_t& index) {
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
        ReadColumnJoint();
        break;
    case kColumnSplice:
        ReadColumnSplice();
        break;
    case kBeamToGirder:
        ReadGirderBeams(index);
        break;
    case kBeamSplice:
        ReadBeamSplice();
        break;
    default:
        return; // FEMA-350: the frame gives the loads.
    }
    if (LMomentCode == 0) LMomentType = LBeam.MomentKind = "None";
    if (RMomentCode == 0) RMomentType = RBeam.MomentKind = "None";
}

void KestrumWin_MemProp_Change(int16_t index) {
    if (SeismicMode) return;
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
    case kBeamToGirder:
        if (index == 2) RightSideActive = LeftSideActive = -1;
        if (index >= 5 && index <= 7) {
            LeftSideActive = -1;
            RightSideActive = 0;
        }
        if (index >= 10 && index <= 12) {
            RightSideActive = -1;
            LeftSideActive = 0;
        }
        break;
    case kColumnSplice:
        RightSideActive = LeftSideActive = 0;
        break;
    case kBeamSplice:
        RightSideActive = LeftSideActive = -1;
        break;
    default:
        break;
    }
    if (ConnectionTypeCode == kBeamToHssColumn && (index == 6 || index == 11)) {
        // An axial force matters to an HSS wall only together with a moment.
        const int16_t axial = static_cast<int16_t>(index + 1);
        const bool show = Value(index) != 0;
        KestrumWin().ComponentLabel(axial).SetVisible(show);
        PanelBox(axial).SetVisible(show);
    }
}

void KestrumWin_MemProp_KeyPress(int16_t index, int16_t& keyAscii) {
    if (keyAscii != 13) return;
    if (ConnectionTypeCode == kBeamToGirder) {
        if (index == 6) PanelBox(11).SetText(PanelBox(6).Text());
        if (index == 11) PanelBox(6).SetText(PanelBox(11).Text());
    }
    // Calculate, as its menu command runs it.
    KestrumWin().DesignConnection.RaiseClick();
}

void KestrumWin_MemProp_Click(int16_t index) {
    LastMemberBox = index;
}

std::optional<std::string> UnreadableLoadBox() {
    KestrumWinForm& main = KestrumWin();
    for (int16_t box : ReadBoxes()) {
        const platform::TextBox& b = main.MemProp(box);
        const std::string& text = b.Text();
        if (!b.Enabled() || !b.Visible() || text == "N/A") continue;
        const std::string load = "The load \"" + text + "\" in the row " + RowOwner(box) + " " +
                                 TrimmedSpaces(main.ComponentLabel(box).Caption());
        // An emptied shear box is no input, not a shear below the least one.
        if (!ReadsAsNumber(text) || (Blank(text) && MinimumShearBeam(box)))
            return load + " is not a number. Type a number there; nothing was designed.";
        if (text.find(',') != std::string::npos) return load + kCommaRefusal;
        if (std::fabs(TextToDouble(text)) > kLargestLoad)
            return load + " is larger than " + PlainNumberText(kLargestLoad) +
                   ", more than any rolled section carries. Type a smaller load there; nothing "
                   "was designed.";
    }
    return std::nullopt;
}
