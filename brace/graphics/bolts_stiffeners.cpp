// The bolts of the support connections, of the brace-to-gusset connections
// and of W brace claw angles, and the stiffeners of K- and V-brace gussets.
#include "brace/graphics/brace_end_views.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/gusset/gusset_thickness.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace bolts_detail {

using elevation::Present;
using elevation::Px;
using elevation::Py;
using elevation::Shown;
using elevation::Sign;

constexpr float kTwoPi = 6.28318531f;
constexpr int16_t kNoColumnConnection = 4;
constexpr int kShankStrokes = 10;

bool Set(int16_t f) {
    return f != 0;
}

float Bx(int i, int g) {
    return i >= 1 && i <= BoltNumberLast && g >= 1 && g <= BoltGroupLast ? BoltX[i][g] : 0;
}
float By(int i, int g) {
    return i >= 1 && i <= BoltNumberLast && g >= 1 && g <= BoltGroupLast ? BoltY[i][g] : 0;
}
int Bounded(int n) {
    return std::clamp(n, 0, BoltNumberLast);
}
/// The bolts a group holds: its count, else rows times lines.
int BoltsOf(int g) {
    const BoltRecord& b = ConnectionBolts[g];
    return Bounded(b.Count > 0 ? b.Count : b.Rows * std::max<int>(b.Lines, 1));
}

void BoltCircle(float x, float y, float d) {
    GrCircle(x, y, d / 2, CurrentPen, 0, kTwoPi);
}

/// A bolt seen along its axis with a horizontal and vertical cross.
void SquareBolt(float x, float y, float d) {
    BoltCircle(x, y, d);
    GrLine(x - 2 * d, y, x + 2 * d, y, CurrentPen);
    GrLine(x, y - 2 * d, x, y + 2 * d, CurrentPen);
}

/// A bolt seen along its axis with its cross along and across the brace.
void BraceBolt(float x, float y, float d, float a, float b) {
    BoltCircle(x, y, d);
    GrLine(x + b, y + a, x - b, y - a, CurrentPen);
    GrLine(x + a, y - b, x - a, y + b, CurrentPen);
}

void GridBolts(int m, int lines, int rows) {
    const int g = m;
    const float d = ConnectionBolts[g].Diameter, s = ConnectionBolts[g].SpacingTrans;
    const float side = Sign(Bx(1, g));
    for (int j = 1; j <= std::min(lines, BoltNumberLast); ++j)
        for (int i = 1; i <= Bounded(rows); ++i)
            SquareBolt(Bx(i, g) + (j - 1) * side * s, By(i, g), d);
}

void SideBolts(int m) {
    const int g = m;
    const float d = ConnectionBolts[g].Diameter;
    float grip = ClipAngles[m].Thickness;
    if (ColumnConnectionType[m] == "End Plate") {
        grip = EndPlates[m].Thickness;
        if (SectionType[0] == 4) grip += ConnectionPlateThickness[m] - MemberSection[0].tf;
    }
    const int C = 8 * (m - 1);
    const float x0 = GeomPointX[C + 82];
    const bool inPlane = member[0].WebOrientation == platform::Variant{std::string("In Plane")};
    const float x1 = x0 - Sign(x0) * (grip + (inPlane ? MemberSection[0].tf : MemberSection[0].tw));
    for (int i = 1; i <= Bounded(ConnectionBolts[g].Rows); ++i) {
        const float y = By(i, g);
        GrLine(Bx(i, g) - FiveInchN, y, Bx(i, g) + FiveInchN, y, CurrentPen);
        GrLine(x0, y + d / 2, x1, y - d / 2, CurrentPen, "BF");
    }
    if (ColumnConnectionType[m] == "Clip Angles" && Set(ClipAnglesBoltedToGusset[m]))
        DrawClipAngleLegBolts(m);
}

void SupportBolts() {
    for (int m = 1; m <= 6; ++m) {
        if (!Present(m) || !Shown(m)) continue;
        if (JointConfiguration == 1) return;
        if (JointConfiguration == 2 && m != 3 && m != 5) continue;
        if (m >= 3 && (ClipAngles[m].Position >= kNoColumnConnection || Set(WeldedToColumn[m])))
            continue;
        const std::string& type = ColumnConnectionType[m];
        if (type == "Single Plate")
            GridBolts(m, SinglePlates[m].Lines, SinglePlates[m].Rows);
        else if (type == "Fabricated Tee")
            GridBolts(m, FabricatedTees[m].Nh, FabricatedTees[m].Nv);
        else if (type == "Clip Angles" || type == "End Plate")
            SideBolts(m);
    }
}

void GroupInView(int g, float a, float b) {
    const float d = ConnectionBolts[g].Diameter;
    for (int i = 1; i <= BoltsOf(g); ++i)
        BraceBolt(Bx(i, g), By(i, g), d, a, b);
}

/// Claw bolts seen from the side: the cross line and a shank of ten strokes.
void GroupFromSide(int g, float a, float b, float d, float h1, float h2, float sn, float cs) {
    for (int i = 1; i <= BoltsOf(g); ++i) {
        const float x = Bx(i, g), y = By(i, g);
        GrLine(x + a, y - b, x - a, y + b, CurrentPen);
        float x1 = x - (d / 2) * cs - h1 * sn, y1 = y - (d / 2) * sn + h1 * cs;
        float x2 = x - (d / 2) * cs + h2 * sn, y2 = y - (d / 2) * sn - h2 * cs;
        GrDrawWidth(2);
        for (int k = 0; k < kShankStrokes; ++k) {
            GrLine(x1, y1, x2, y2, CurrentPen);
            x1 += d * cs / 10, x2 += d * cs / 10;
            y1 += d * sn / 10, y2 += d * sn / 10;
        }
        GrDrawWidth(1);
    }
}

void BraceAndClawBolts() {
    for (int m = 3; m <= 6; ++m) {
        if (GussetData[m].BraceGap < 0 || !Shown(m) || !Present(m)) continue;
        const float phi = member[m].Angle * DegToRad;
        const float sn = std::sin(phi), cs = std::cos(phi);
        const float a = FiveInchN * sn, b = FiveInchN * cs;
        const int base = 6 * (m - 2);
        GroupInView(base + 1, a, b);
        if (!(SectionType[m] == 4 && Set(HSSSplicePlateOn[m]))) GroupInView(base + 2, a, b);
        if (SectionType[m] != 0 || !Set(ClawAnglesOn[m])) continue;
        GroupInView(base + 3, a, b);
        GroupInView(base + 5, a, b);
        const float ta = ClawAngleData[m].Thickness, tf = MemberSection[m].tf;
        float h1 = (m == 3 || m == 6) ? tf + ta / 2 : ta / 2;
        float h2 = (m == 3 || m == 6) ? ta / 2 : tf + ta / 2;
        const float d = ConnectionBolts[base + 4].Diameter;
        GroupFromSide(base + 4, a, b, d, h1, h2, sn, cs);
        std::swap(h1, h2);
        GroupFromSide(base + 6, a, b, d, h1, h2, sn, cs);
    }
}

/// x of the end of brace m facing its V partner, y of the end facing its
/// partner on the column side.
float EndX(int m) {
    if (SectionType[m] != 0) return BraceEndTipX[m];
    return Set(ClawAnglesOn[m]) ? Px(18 * (m - 3) + 170) : Px(8 * (m - 3) + 133);
}
float EndY(int m) {
    if (SectionType[m] != 0) return BraceEndTipY[m];
    return Set(ClawAnglesOn[m]) ? Py(18 * (m - 3) + 161) : Py(8 * (m - 3) + 129);
}

void VBraceStiffeners(int right, int left, int n, int e1, int e2, float faceY) {
    // Sized afresh for every joint drawn: a joint without stiffeners keeps
    // none of the joint before.
    GussetStiffeners[right] = VBraceStiffenerSize(right);
    if (!BracePairPresent(right, left) || n <= 0) return;
    const float t = GussetStiffeners[right].Thickness;
    const float xr = EndX(right) - LengthFactor - t;
    const float xl = EndX(left) + LengthFactor;
    const float p = n > 1 ? (xr - xl) / float(n - 1) : 0;
    const float dx = Px(e2) - Px(e1);
    const float k = dx != 0 ? (Py(e2) - Py(e1)) / dx : 0;
    CurrentPen = AttachmentPen;
    for (int i = 0; i < n; ++i) {
        const float x = xl + i * p;
        const float yEdge = Py(e1) + k * (x + LengthFactor - Px(e1));
        GrLine(x, faceY, x + t, yEdge, CurrentPen, "B");
    }
}

void KBraceStiffeners(int upper, int lower, int n, int e1, int e2, float sideX) {
    if (!BracePairPresent(upper, lower) || n <= 0) return;
    const float yt = EndY(upper) - 2 * LengthFactor;
    const float yb = EndY(lower) + LengthFactor;
    const float p = n > 1 ? (yt - yb) / float(n - 1) : 0;
    const float dy = Py(e2) - Py(e1);
    const float k = dy != 0 ? (Px(e2) - Px(e1)) / dy : 0;
    CurrentPen = AttachmentPen;
    for (int i = 0; i < n; ++i) {
        const float y = yb + i * p + LengthFactor;
        const float xEdge = Px(e1) + k * (y - Py(e1));
        GrLine(sideX, yb + i * p, xEdge, y, CurrentPen, "B");
    }
}

void DrawConnectionBoltsBody() {
    CurrentPen = BoltPen;
    GrDrawStyle(platform::kSolid);
    SupportBolts();
    CurrentPen = BoltPen;
    BraceAndClawBolts();
}

void DrawGussetStiffenersBody() {
    SetBraceEndTips();
    if (JointConfiguration == 1) {
        VBraceStiffeners(3, 5, GussetStiffenerCount[5], 28, 38, Py(25));
        VBraceStiffeners(4, 6, GussetStiffenerCount[6], 33, 43, Py(30));
    } else if (JointConfiguration == 0) {
        KBraceStiffeners(3, 4, GussetStiffenerCount[4], 27, 32, Px(25));
        KBraceStiffeners(5, 6, GussetStiffenerCount[6], 37, 42, Px(35));
    }
}

} // namespace bolts_detail
} // namespace

void DrawConnectionBolts() {
    bolts_detail::DrawConnectionBoltsBody();
}

void DrawGussetStiffeners() {
    bolts_detail::DrawGussetStiffenersBody();
}

} // namespace brace
