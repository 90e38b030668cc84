// The call-outs of the elevation: each member's section, material and note,
// and each connection component's size, bolts, gages and notes, at the end of
// a leader that points at the part.
#include "brace/graphics/dimensions.h"
#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/gusset/gusset_thickness.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "kernel/number_text.h"
#include "platform/shell/globals_reset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace brace {

namespace {
namespace callout_detail {

using elevation::AnyMember;
using elevation::ClearMove;
using elevation::ClearPlace;
using elevation::GeneralWeldNoteText;
using elevation::Present;
using elevation::Px;
using elevation::Py;
using elevation::Shown;
using namespace annotation;

constexpr int16_t kNoColumnConnection = 4;

/// How far each call-out's bend and text were moved to keep clear of the
/// texts printed before it and inside the view: the last redraw's, which a
/// drag and its erasing pass draw again.
struct Step {
    float dx = 0, dy = 0;
};
std::array<Step, CalloutLast + 1> stepped{};

void ForgetSteps() {
    stepped.fill(Step{});
}
const bool kCalloutStepsResetRegistered = platform::RegisterGlobalsReset(&ForgetSteps);

bool Set(int16_t f) {
    return f != 0;
}

bool InPlane(int m) {
    return member[m].WebOrientation == platform::Variant{std::string("In Plane")};
}

std::string Text(const platform::Variant& v) {
    const std::string* s = std::get_if<std::string>(&v.value);
    return s ? *s : std::string();
}

std::string Number(float v) {
    return DefaultNumberText(v);
}

std::string Count(int n) {
    return f_(float(n), 2, 0);
}

std::string AngleName(int16_t index) {
    if (index < 1 || index > BraceAngleCapacity) return {};
    std::string name = AngleTable[index].Name;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

/// Bend factors (u, v), text direction s and target point of member i.
struct MemberLeader {
    int target;
    float s;
};
constexpr std::array<MemberLeader, 7> kMemberLeader = {
    {{7, -0.2f}, {13, 0.2f}, {24, -0.2f}, {50, 0.2f}, {57, 0.2f}, {66, -0.2f}, {74, -0.2f}}};

void Bend(int i, float& u, float& v) {
    const float a = member[i].Angle * DegToRad;
    switch (i) {
    case 0:
        u = -0.1f, v = 0.2f;
        break;
    case 1:
        u = 0.3f, v = -0.3f;
        break;
    case 2:
        u = -0.3f, v = 0.3f;
        break;
    case 3:
        u = std::cos(a), v = 0.8f * std::sin(a);
        break;
    case 4:
    case 5:
        u = 0.7f * std::cos(a), v = std::sin(a);
        break;
    default:
        u = std::cos(a), v = 0.7f * std::sin(a);
        break;
    }
}

AnnotationPoint& Pt(int n, int p) {
    return CalloutTable[n].Point[p];
}

void Base(int n, int p, float x, float y) {
    Pt(n, p).PlacedX = x;
    Pt(n, p).PlacedY = y;
}

/// Point 1 at geometry point g, point 2 bent by (bx, by), point 3 level
/// with point 2, dx further.
void Leader(int n, int g, float bx, float by, float dx) {
    Base(n, 1, Px(g), Py(g));
    Base(n, 2, Px(g) + bx, Py(g) + by);
    Base(n, 3, Px(g) + bx + dx, Py(g) + by);
}

bool SupportConnectorCalledOut(int i) {
    if (ClipAngles[i].Position == kNoColumnConnection) return false;
    const std::string& type = ColumnConnectionType[i];
    const bool plateOrTee =
        type == "Single Plate" || type == "Fabricated Tee" || type == "End Plate";
    return ClipAngles[i].AngleIndex >= 1 || plateOrTee;
}

void BasePositions() {
    for (int i = 0; i <= 6; ++i) {
        if (!Shown(i) || !Present(i)) continue;
        const float d = MemberSection[i].d;
        float u = 0, v = 0;
        Bend(i, u, v);
        const float s = kMemberLeader[i].s;
        Leader(MemberCallout(i), kMemberLeader[i].target, 2 * d * u, 2 * d * v,
               s * std::max(d, 10.0f));
        if (i >= 3) {
            Leader(GussetCallout(i), 28 + 5 * (i - 3), 5 * d * u, 5 * d * v, s * d);
            if (Set(ClawAnglesOn[i])) {
                const float f = (i == 4 || i == 5) ? 0.6f : 1.0f;
                Leader(ClawCallout(i), 163 + 18 * (i - 3), 2 * d * u / 0.9f, 1.8f * f * d * v,
                       s * d);
            }
            if (Set(WebPlatesOn[i])) {
                const int g = 132 + 8 * (i - 3) + ((i == 4 || i == 5) ? 4 : 0);
                Leader(WebPlateCallout(i), g, 3 * d * u / 0.9f, 2.7f * d * v, s * d);
            }
        }
        if (i == 0 || !SupportConnectorCalledOut(i)) continue;
        const int n = ConnectorCallout(i);
        if (i <= 2) {
            if (JointConfiguration != 0) continue;
            const int target = i == 1 ? 86 : 94, level = i == 1 ? 16 : 24;
            const float y = Py(level) + GussetData[i == 1 ? 3 : 5].BeamFreeEdgeY + 0.5f * d;
            Base(n, 1, Px(target), Py(target));
            Base(n, 2, Px(level), y);
            Base(n, 3, Px(level) + (i == 1 ? 0.2f : -0.2f) * d, y);
        } else {
            const int g = ((i == 3 || i == 5) ? 86 : 83) + 8 * (i - 1);
            Leader(n, g, 8 * d * u, 8 * d * v, s * d);
        }
    }
}

/// Point p of call-out n as drawn: base + drag, the bend and the text end
/// moved as the last redraw stepped them.
void DrawnPosition(int n, int p) {
    AnnotationPoint& a = Pt(n, p);
    const Step st = p >= 2 ? stepped[static_cast<std::size_t>(n)] : Step{};
    a.X = a.PlacedX + a.DragX + st.dx;
    a.Y = a.PlacedY + a.DragY + st.dy;
}

void DrawnPositions() {
    for (int n = 0; n <= 24; ++n) {
        if (n >= 3 && n <= 6 && SectionType[n] != 0) continue;
        for (int p = 1; p <= 3; ++p)
            DrawnPosition(n, p);
    }
}

/// Moves call-out n's bend and text end so that its lines, `step` apart,
/// lie inside the view and clear of every text printed before them in this
/// redraw (ClearPlace), away from the target first.
void KeepClear(int n, const std::vector<std::string>& lines, float step) {
    if (!RecordingTexts() || lines.empty()) return;
    const float h = GrTextHeight(lines.front());
    if (!(h > 0)) return;
    float width = 0;
    for (const std::string& line : lines)
        width = std::max(width, GrTextWidth(line));
    const float firstWidth = GrTextWidth(lines.front());
    const float x2 = Pt(n, 2).X, x3 = Pt(n, 3).X, y3 = Pt(n, 3).Y;
    const float left = x3 > x2 ? x3 : x3 - firstWidth;
    const float top = y3 + h / 2, bottom = top - step * float(lines.size());
    const ClearMove move = ClearPlace({left, top, left + width, bottom}, h,
                                      Pt(n, 3).Y >= Pt(n, 1).Y ? 1.0f : -1.0f, -1);
    stepped[static_cast<std::size_t>(n)] = {move.dx, move.dy};
    for (int p = 2; p <= 3; ++p)
        DrawnPosition(n, p);
}

void Arrow(int n) {
    GrArrow(Pt(n, 1).X, Pt(n, 1).Y, Pt(n, 2).X, Pt(n, 2).Y, Pt(n, 3).X, Pt(n, 3).Y);
}

/// Where a call-out's lines go: from X3 to the right, or ending at X3.
struct Block {
    float left = 0, y3 = 0, h = 0, f = 0.6f;
    bool right = true;
};

Block Place(int n, const std::string& first) {
    Block b;
    const float x2 = Pt(n, 2).X, x3 = Pt(n, 3).X;
    const float w = GrTextWidth(first);
    b.h = GrTextHeight(first);
    b.y3 = Pt(n, 3).Y;
    b.f = OutputDevice == "dxf" ? 1.0f : 0.6f;
    b.right = x3 > x2;
    b.left = b.right ? x3 : x3 - w;
    return b;
}

void Line(const Block& b, float top, const std::string& text) {
    if (b.right) {
        DxfTextJustify = 0;
    } else {
        DxfTextJustify = 2;
        DxfTextAlignX = b.left + GrTextWidth(text);
    }
    GrCurrentX(b.left);
    GrCurrentY(top);
    GrPrint(text);
    DxfTextJustify = 0;
}

/// A line one text height below the target's current Y.
void NextLine(const Block& b, const std::string& text) {
    Line(b, GrGetCurrentY() - b.h, text);
}

void MemberCallOut(int i) {
    const int n = MemberCallout(i);
    const bool basePlate = i == 1 && JointConfiguration == 2;
    std::string main;
    if (basePlate) {
        // The inch mark is the unit of a length in feet and inches; a metric
        // length is a bare number of mm.
        const std::string unit = Units == "Metric" ? " " + LengthUnit : std::string();
        main = " Base Plate: " + FeetInches(BasePlate.Thickness) + unit + " PL " +
               FeetInches(BasePlate.LengthLeft + BasePlate.LengthRight) + unit + " Long - " +
               BasePlate.Material;
    } else if (JointConfiguration != 1 || i == 1 || (IsBrace(i) && SectionType[i] == 0)) {
        // A V brace's beam keeps its section on both sides of the joint, but
        // it is one member: only its first side names it.
        main = " " + member[i].Section + " - " + member[i].Material;
    }
    std::string note;
    if (IsBeam(i) && !basePlate) {
        if (Set(ContinuousClipAngles))
            note = "Beam Cope: " + f_(BeamCopeLength[i], 2, 3) + " X " +
                   f_(BeamCopeDepth[i], 2, 4) + LengthUnit;
        else if (JointConfiguration != 1)
            note = "End Offset: " + f_(BeamEndSetback[i], 1, 3) + LengthUnit;
    } else if (IsBrace(i)) {
        note = "Slope: " + member[i].Slope;
    }
    if (!note.empty()) main += " " + note;
    if (main.empty()) return;
    std::vector<std::string> lines = {main};
    if (IsBrace(i) && BraceReinforcementArea[i] > 0)
        lines.push_back("See Calc. Report for Reinforcement");
    if (basePlate)
        lines.insert(lines.end(),
                     {"(Design of the Base Plate and", "its connection to the column is",
                      "beyond the scope of Kestrum Brace.)"});
    KeepClear(n, lines, GrTextHeight(main));
    if (!(i == 2 && JointConfiguration == 1)) Arrow(n);
    const Block b = Place(n, main);
    Line(b, b.y3 + b.h / 2, main);
    if (IsBrace(i) && BraceReinforcementArea[i] > 0)
        Line(b, b.y3 - b.h / 2, "See Calc. Report for Reinforcement");
    if (basePlate) {
        Line(b, b.y3 - b.h / 2, "(Design of the Base Plate and");
        Line(b, b.y3 - 1.5f * b.h, "its connection to the column is");
        Line(b, b.y3 - 2.5f * b.h, "beyond the scope of Kestrum Brace.)");
    }
}

/// The lines of one component call-out.
struct Lines {
    std::string L1, L2, L3, L4, L5, L6;
    std::string kind;     ///< legend kind after L3
    std::string sideKind; ///< legend after L5
    bool claw = false;    ///< claw angles, designed or not: L3 names no "Bolts"
};

void PrintComponent(int n, int m, Lines c) {
    std::vector<std::string> stiffener;
    // The stiffeners this joint draws, sized for it: the call-outs come
    // before the stiffeners in a pass, and a size kept from the pass before
    // would be another joint's.
    const GussetStiffenerSize st = VBraceStiffenerSize(m);
    if (st.Thickness > 0) {
        stiffener = {"Stiffeners:Both side of Gusset",
                     f_(st.Thickness, 1, 3) + " X " +
                         f_(st.Width - GussetData[m].Thickness / 2, 2, 2) + LengthUnit +
                         ", Length to fit",
                     "Weld: Min. Size double fillet on Flange and Gusset"};
    }
    std::vector<std::string> lines = {c.L1};
    lines.insert(lines.end(), stiffener.begin(), stiffener.end());
    if (!c.L3.empty()) lines.push_back(c.L3 + " Bolts ");
    for (const std::string* line : {&c.L2, &c.L4, &c.L5, &c.L6})
        if (!line->empty()) lines.push_back(*line);
    // The lines after the first stand 0.6 to 1.5 text heights apart.
    KeepClear(n, lines, 1.1f * GrTextHeight(c.L1));
    Arrow(n);
    const Block b = Place(n, c.L1);
    const float fh = b.f * b.h;
    Line(b, b.y3 + b.h / 2, c.L1);
    for (const std::string& line : stiffener)
        NextLine(b, line);
    const bool second = !c.L2.empty();
    if (second) Line(b, b.y3 - fh, c.L2);
    float printed = 0;
    if (!c.L3.empty()) {
        const bool bare = c.claw || c.L3.find("Clear") != std::string::npos;
        Line(b, b.y3 - fh - (second ? 1.5f * fh : 0), bare ? c.L3 : c.L3 + " Bolts ");
        if (!c.kind.empty()) {
            GrCurrentY(b.y3 - 2 * fh);
            float x = b.left, y = 0;
            BoltLegend(m, c.kind, x, y, printed);
        }
    }
    if (!c.L4.empty()) {
        if (printed != 0)
            NextLine(b, c.L4);
        else
            Line(b, b.y3 - 2.5f * fh - (second ? 1.5f * fh : 0), c.L4);
    }
    if (!c.L5.empty()) {
        NextLine(b, c.L5);
        if (!c.sideKind.empty()) {
            GrCurrentY(GrGetCurrentY() - b.h / 2);
            float x = b.left, y = 0, again = 0;
            BoltLegend(m, c.sideKind, x, y, again);
        }
    }
    if (!c.L6.empty()) NextLine(b, c.L6);
}

/// Bolt positions across a plate from the column: x1, then one transverse
/// spacing further for each line.
std::string BoltPositions(float width, int lines, float spacing, float edge, const char* join) {
    lines = std::clamp(lines, 0, BoltNumberLast);
    std::string out;
    const float x1 = width - float(lines - 1) * spacing - edge;
    for (int k = 1; k <= lines; ++k) {
        if (k > 1) out += join;
        out += Number(x1 + float(k - 1) * spacing);
    }
    return out;
}

/// Continuous clip angles shared by beam b and its side's braces: count and
/// length of the one pair its call-out covers.
bool SharedClipPair(int b, int& count, float& length) {
    if (!Set(ContinuousClipAngles) || JointConfiguration != 0) return false;
    const int upper = b == 1 ? 3 : 5, lower = upper + 1;
    const bool up = Present(upper), low = Present(lower);
    if (!up && !low) return false;
    const auto c = [](int m) { return 2 * ConnectionBolts[m].Rows; };
    const int top = b == 1 ? 104 : 120, bottom = b == 1 ? 105 : 121;
    const int ownTop = b == 1 ? 86 : 96, ownBottom = b == 1 ? 81 : 89;
    count = c(b) + (up ? c(upper) : 0) + (low ? c(lower) : 0);
    length = (up ? Py(top) : Py(ownTop)) - (low ? Py(bottom) : Py(ownBottom));
    return true;
}

Lines ClipAngleLines(int m) {
    Lines c;
    const ClipAngleRecord& clip = ClipAngles[m];
    int count = 2 * ConnectionBolts[m].Rows;
    float length = clip.Length;
    if (IsBeam(m)) SharedClipPair(m, count, length);
    c.L1 = " 2 " + AngleName(clip.AngleIndex) + " X " + FeetInches(length) + " - " + clip.Material;
    c.L2 = "(" + Count(count) + ") ";
    c.L3 = c.L2 + Text(clip.ColumnBolts);
    c.L4 = "Column Gage: " + Number(ConnectionColumnGage[m]) + LengthUnit;
    if (Set(ClipAnglesBoltedToGusset[m])) {
        const bool beamSide = IsBeam(m) || Set(ContinuousClipAngles);
        c.L5 = std::string(beamSide ? "Beamside Bolts: (" : "Gussetside Bolts: (") +
               Count(ConnectionBolts[30 + m].Count) + ") " + ClipGussetBolts[m];
        c.L6 = std::string(beamSide ? "Beamside Gage:" : "Gussetside Gage:") +
               Number(ClipGussetGage[m]) + LengthUnit;
        c.sideKind = "ClipsGussetSide";
    } else {
        c.kind = "Clips";
    }
    if (IsBeam(m) && JointConfiguration == 0 &&
        Set(m == 1 ? FillersRequiredRight : FillersRequiredLeft))
        c.L6 = "See calculations for fillers.";
    return c;
}

Lines TeeLines(int m) {
    const FabricatedTeeRecord& t = FabricatedTees[m];
    Lines c;
    c.L1 = "Stem:  PL " + f_(t.Length, 2, 2) + "X" + f_(t.Depth - t.FlangeThickness, 2, 2) + "X" +
           f_(t.StemThickness, 1, 4) + " - " + t.Material;
    c.L2 = "Flange:  PL " + f_(t.Length, 2, 2) + "X" + f_(t.FlangeWidth, 2, 2) + "X" +
           f_(t.FlangeThickness, 1, 4);
    c.L3 = t.Bolts;
    c.L4 = "@ " + BoltPositions(t.Depth, t.Nh, ConnectionBolts[m].SpacingTrans, t.Eh1, ";") +
           LengthUnit + " from Column";
    c.kind = "FabTee";
    return c;
}

Lines SinglePlateLines(int m) {
    const SinglePlateRecord& p = SinglePlates[m];
    Lines c;
    const int rows = ConnectionBolts[m].Rows;
    c.L1 = "PL " + f_(p.Length, 2, 2) + "X" + f_(p.Width, 2, 2) + "X" + f_(p.Thickness, 1, 4) +
           " - " + p.Material;
    c.L2 = "(" + Count(2 * rows) + ") ";
    c.L3 = "(" + Count(rows) + ") " + p.Bolts;
    c.L4 = "@ " +
           BoltPositions(p.Width, p.Lines, ConnectionBolts[m].SpacingTrans, p.VerticalEdgeDistance,
                         ", ") +
           LengthUnit + " from Column";
    c.kind = "Single Plate";
    return c;
}

Lines EndPlateLines(int m) {
    const EndPlateRecord& p = EndPlates[m];
    const bool hss = SectionType[0] == 4;
    const int rows = ConnectionBolts[m].Rows;
    Lines c;
    const std::string size = f_(p.Length, 2, 2) + "X" + f_(p.Width, 2, 2) + "X";
    c.L1 = (hss ? "End PL " : "PL ") + size + f_(p.Thickness, 1, 4) + " - " + p.Material;
    c.L2 = hss ? "Conn. PL " + size + f_(ConnectionPlateThickness[m], 1, 4) + " - " + p.Material
               : "(" + Count(2 * rows) + ") ";
    c.L3 = "(" + Count(2 * rows) + ") " + p.Bolts;
    c.L4 = "Gage: " + f_(EndPlateGage(m), 2, 3) + LengthUnit;
    c.kind = "End Plate";
    return c;
}

Lines ClawLines(int m) {
    const ClawAngleRecord& a = ClawAngleData[m];
    Lines c;
    c.claw = true;
    if (a.AngleIndex < 1) {
        c.L1 = "Claw Angles Not Designed!!!";
        c.L3 = "Axial load may be too high, or";
        c.L4 = "brace gage may be too small.";
        c.kind = "";
        // The last two lines are plain notes, no bolts.
        return c;
    }
    const int rows = ConnectionBolts[9 + 6 * (m - 3)].Rows;
    c.L1 = " 2 " + AngleName(a.AngleIndex) + " X " + FeetInches(a.Length) + " - " + a.Material +
           " (TYP.)";
    c.L3 = Text(a.Bolts) + "(" + Count(6 * rows) + " Total) ";
    c.L4 = "Gage on Brace: " + Number(ClawBraceGage[m]) + LengthUnit;
    c.kind = "Claw";
    return c;
}

Lines GussetLines(int m) {
    const GussetRecord& g = GussetData[m];
    Lines c;
    if (g.Thickness >= FourInchN)
        c.L1 = " ?? PLATE - " + g.Material;
    else
        c.L1 = " " + FeetInches(g.Thickness) + LengthUnit + " PLATE - " + g.Material;
    if (JointConfiguration != 1)
        c.L3 = " Gusset/Col. Clearance: " + f_(g.ColumnSetback, 1, 3) + LengthUnit;
    return c;
}

Lines WebPlateLines(int m) {
    const WebPlateRecord& w = WebPlateData[m];
    Lines c;
    const std::string size = FeetInches(w.Length) + "X" + FeetInches(w.Width) + "X" +
                             FeetInches(w.Thickness) + " - " + w.Material;
    const BoltRecord& bolts = ConnectionBolts[7 + 6 * (m - 3)];
    const int rows = bolts.Rows;
    if (SectionType[m] == 4) {
        c.L1 = " PL " + size;
        // Every bolt in the plate, as drawn and designed: a row holds one
        // bolt in each line across the plate.
        c.L3 = "(" + Count(rows * std::max<int>(1, bolts.Lines)) + ") " + Text(w.Bolts);
    } else {
        c.L1 = " 2PL " + size;
        // The bolts through the brace web and those through the gusset,
        // each group all its lines.
        c.L3 = Text(w.Bolts) + "(" + Count(2 * bolts.Count) + " Total) ";
        if (FillerAdditionalBolts[m] > 0)
            c.L4 = "Use fillers with " + f_(FillerAdditionalBolts[m], 2, 0) + " additional bolts";
    }
    c.kind = "WebPlate";
    return c;
}

bool ClaimsClipAngles(int m) {
    return ColumnConnectionType[m] == "Clip Angles";
}

void SupportConnectorCallOut(int i) {
    if (JointConfiguration == 1 || i == 0) return;
    if (IsBeam(i) && JointConfiguration != 0) return;
    if (!SupportConnectorCalledOut(i)) return;
    const std::string& type = ColumnConnectionType[i];
    if (IsBrace(i) && Set(ContinuousClipAngles) && ClaimsClipAngles(i)) return;
    const int n = ConnectorCallout(i);
    if (type == "Clip Angles")
        PrintComponent(n, i, ClipAngleLines(i));
    else if (type == "Fabricated Tee")
        PrintComponent(n, i, TeeLines(i));
    else if (type == "Single Plate")
        PrintComponent(n, i, SinglePlateLines(i));
    else if (type == "End Plate")
        PrintComponent(n, i, EndPlateLines(i));
}

bool GussetCalledOut(int i) {
    if (JointConfiguration == 1) return i == 3 || i == 4;
    if (i == 3 || i == 5) return true;
    return !Set(SharedColumnGusset[i]);
}

void ComponentCallOuts(int i) {
    SupportConnectorCallOut(i);
    if (!IsBrace(i)) return;
    if (Set(ClawAnglesOn[i])) PrintComponent(ClawCallout(i), i, ClawLines(i));
    if (GussetCalledOut(i)) PrintComponent(GussetCallout(i), i, GussetLines(i));
    if (Set(WebPlatesOn[i]) || (SectionType[i] == 4 && Set(HSSSplicePlateOn[i])))
        PrintComponent(WebPlateCallout(i), i, WebPlateLines(i));
}

float EndPlateGageBody(int m) {
    if (m < 1 || m >= MemberCount) return 0;
    const SectionRecord& col = MemberSection[0];
    const bool inPlane = callout_detail::InPlane(0);
    float gage = 0;
    if (SectionType[0] == 4) {
        // The bolts stand beyond the HSS face by the clearance on each side.
        gage = (inPlane ? col.BF : col.d) + 2 * HSSBoltClearance[m];
        MemberSection[0].Gage = gage;
    } else {
        gage = inPlane ? col.Gage : col.g2;
    }
    EndPlates[m].Gage = gage;
    return gage;
}

/// The general weld note is printed after the call-outs, over the column
/// top where the column's call-out points: its place is kept for it.
void ReserveWeldNote() {
    if (!ShowWelds || !AnyMember()) return;
    const AnnotationPoint& p1 = WeldSymbolTable[0].Point[1];
    const AnnotationPoint& p2 = WeldSymbolTable[0].Point[2];
    const std::string text = GeneralWeldNoteText();
    const float left = std::min(p1.X, p2.X), top = Py(5) + p1.DragY + GrTextHeight("A");
    ReserveText({left, top, left + GrTextWidth(text), top - GrTextHeight(text)});
}

void BraceCallOutsBody() {
    // The end plate gage is the design's and the results', so it is set on
    // every pass, whether or not the call-outs are shown.
    for (int m = 1; m <= 6; ++m)
        if (Present(m) && ColumnConnectionType[m] == "End Plate") EndPlateGage(m);
    if (!ShowCallouts) return;
    CurrentPen = CalloutPen;
    if (PickedCalloutIndex >= 0 && PickedCalloutIndex <= CalloutLast) {
        const int n = PickedCalloutIndex;
        for (int p = 1; p <= 3; ++p)
            DrawnPosition(n, p);
        Arrow(n);
        return;
    }
    // A redraw places every call-out afresh; a drag draws them where the
    // last redraw placed them.
    if (RecordingTexts()) {
        ForgetSteps();
        ReserveWeldNote();
    }
    BasePositions();
    DrawnPositions();
    for (int i = 0; i <= 6; ++i) {
        if (!Shown(i) || !Present(i)) continue;
        const bool drawnHere = SectionType[i] == 0 || (i == 0 && SectionType[0] == 4);
        const bool plateOnLeft = i == 2 && member[2].Section == "Base Plate";
        if (drawnHere && !plateOnLeft) MemberCallOut(i);
        ComponentCallOuts(i);
    }
}

} // namespace callout_detail
} // namespace

float EndPlateGage(int m) {
    return callout_detail::EndPlateGageBody(m);
}

void BraceCallOuts() {
    callout_detail::BraceCallOutsBody();
}

} // namespace brace
