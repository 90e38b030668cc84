// The two columns of a column splice: their drawn lengths and the places of
// the three views, each column in a web view, a flange view and a section
// with break lines at the free ends, the ends and flange edges that splice
// parts cover shown hidden, and the call-out that names both columns.
#include "drawings/shear/column_splice.h"

#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/globals.h"
#include "records/member.h"

#include <algorithm>
#include <cmath>

namespace {

// The half angle of a break line's arcs, and the length past the corner
// each arc runs on.
constexpr float kBreakHalfAngle = 0.3f;
constexpr float kBreakOverrun = 0.4f;

float BreakRadius(float width) {
    return width / (2 * std::sin(kBreakHalfAngle));
}

float BreakOffset(float width) {
    return BreakRadius(width) * (1 - std::cos(kBreakHalfAngle));
}

bool Finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

void ColumnLine(float x1, float y1, float x2, float y2, bool dotted = false) {
    if (!Finite(x1, y1, x2, y2)) return;
    if (dotted) OKDrawStyle(2);
    OKLine(x1, y1, x2, y2, MemberColor);
    if (dotted) OKDrawStyle(0);
}

void ColumnLineBetween(int from, int to, bool dotted = false) {
    ColumnLine(X(from), Y(from), X(to), Y(to), dotted);
}

void ColumnArc(int centre, float radius, float start, float end) {
    const float x = X(centre), y = Y(centre);
    if (!Finite(x, y, radius, start) || !std::isfinite(end)) return;
    OKCircle(x, y, radius, MemberColor, start, end);
}

/// A column end from x0 to x1 at y with the web plate or channel behind it
/// between x225 and x226 for the kinds that have one.
void ColumnEndAtWebPart(float y, float x0, float x1) {
    const std::string& kind = ColSplice.SpliceType;
    if ((kind == "Flange And Web Plates" || kind == "Directly Welded") && X(225) != X(226))
        SpliceSplitEdge(y, x0, x1, X(225), X(226), MemberColor);
    else
        ColumnLine(x0, y, x1, y);
}

/// A column end in the flange view from x0 to x1 at y: all hidden behind a
/// flange plate at least as wide as the flange, partly behind a narrower one.
void ColumnEndAtFlangePlate(float y, float x0, float x1) {
    const std::string& kind = ColSplice.SpliceType;
    if (X(251) <= x0)
        ColumnLine(x0, y, x1, y, true);
    else if (kind == "Flange Plates" || kind == "Flange And Web Plates")
        SpliceSplitEdge(y, x0, x1, X(251), X(252), MemberColor);
    else
        ColumnLine(x0, y, x1, y);
}

/// The twelve corners of an I section about (x0, y0), x along the depth.
void StoreSectionCorners(int first, const MemberData& m, float x0, float y0) {
    const float d = m.d / 2, b = m.BF / 2, t = m.tf, w = m.tw / 2;
    const float x[12] = {-d, -d, -d + t, -d + t, d - t, d - t, d, d, d - t, d - t, -d + t, -d + t};
    const float y[12] = {b, -b, -b, -w, -w, -b, -b, b, b, w, w, b};
    for (int i = 0; i < 12; ++i)
        SetKeyPoint(first + i, x0 + x[i], y0 + y[i]);
}

void DrawSectionPolygon(int first, float shift) {
    for (int i = 0; i < 12; ++i) {
        const int a = first + i, b = first + (i + 1) % 12;
        ColumnLine(X(a) + shift, Y(a), X(b) + shift, Y(b));
    }
}

void StoreLowerColumnPoints() {
    const MemberData& m = BColumn;
    const float L = m.DrawLength / 2, d = m.d / 2, tf = m.tf, b = m.BF / 2, w = m.tw / 2;
    const float ex = MemberElevX(m), ey = MemberElevY(m);
    const float sx = MemberSectionX(m), sy = MemberSectionY(m);
    const float R = BreakRadius(m.d), Q = BreakOffset(m.d);
    SetKeyPoint(1, ex - d, ey - L - Q);
    SetKeyPoint(2, ex - d + tf, ey - L - Q);
    SetKeyPoint(3, ex + d - tf, ey - L + Q);
    SetKeyPoint(4, ex + d, ey - L + Q);
    SetKeyPoint(5, ex - d, ey + L);
    SetKeyPoint(6, ex - d + tf, ey + L);
    SetKeyPoint(7, ex + d - tf, ey + L);
    SetKeyPoint(8, ex + d, ey + L);
    SetKeyPoint(9, ex, ey - L - R);
    SetKeyPoint(10, ex, ey - L + R);
    const float Rf = BreakRadius(m.BF), Qf = BreakOffset(m.BF);
    SetKeyPoint(21, sx - b, sy - L - Qf);
    SetKeyPoint(22, sx - w, sy - L);
    SetKeyPoint(23, sx + w, sy - L);
    SetKeyPoint(24, sx + b, sy - L + Qf);
    SetKeyPoint(25, sx - b, sy + L);
    SetKeyPoint(26, sx - w, sy + L);
    SetKeyPoint(27, sx + w, sy + L);
    SetKeyPoint(28, sx + b, sy + L);
    SetKeyPoint(29, sx, sy - L - Rf);
    SetKeyPoint(30, sx, sy - L + Rf);
    StoreSectionCorners(41, m, MemberPlanX(m), MemberPlanY(m));
}

void StoreUpperColumnPoints() {
    const MemberData& m = TColumn;
    const float L = m.DrawLength / 2, d = m.d / 2, tf = m.tf, b = m.BF / 2, w = m.tw / 2;
    const float ex = MemberElevX(m), ey = MemberElevY(m);
    const float sx = MemberSectionX(m), sy = MemberSectionY(m);
    const float R = BreakRadius(m.d), Q = BreakOffset(m.d);
    SetKeyPoint(101, ex - d, ey - L);
    SetKeyPoint(102, ex - d + tf, ey - L);
    SetKeyPoint(103, ex + d - tf, ey - L);
    SetKeyPoint(104, ex + d, ey - L);
    SetKeyPoint(105, ex - d, ey + L + Q);
    SetKeyPoint(106, ex - d + tf, ey + L + Q);
    SetKeyPoint(107, ex + d - tf, ey + L - Q);
    SetKeyPoint(108, ex + d, ey + L - Q);
    SetKeyPoint(109, ex, ey + L + R);
    SetKeyPoint(110, ex, ey + L - R);
    const float Rf = BreakRadius(m.BF), Qf = BreakOffset(m.BF);
    SetKeyPoint(121, sx - b, sy - L);
    SetKeyPoint(122, sx - w, sy - L);
    SetKeyPoint(123, sx + w, sy - L);
    SetKeyPoint(124, sx + b, sy - L);
    SetKeyPoint(125, sx - b, sy + L - Qf);
    SetKeyPoint(126, sx - w, sy + L);
    SetKeyPoint(127, sx + w, sy + L);
    SetKeyPoint(128, sx + b, sy + L + Qf);
    SetKeyPoint(129, sx, sy + L + Rf);
    SetKeyPoint(130, sx, sy + L - Rf);
    StoreSectionCorners(141, m, MemberPlanX(m), MemberPlanY(m));
}

void DrawLowerColumnLines() {
    // Web view.
    ColumnLineBetween(1, 5);
    ColumnLineBetween(2, 6);
    ColumnLineBetween(3, 7);
    ColumnLineBetween(4, 8);
    ColumnEndAtWebPart(Y(5), X(5), X(8));
    const float R = (X(4) - X(1)) / (2 * std::sin(kBreakHalfAngle));
    ColumnArc(9, R, kQuarterCircle, kQuarterCircle + kBreakOverrun);
    ColumnArc(10, R, kThreeQuarterCircle, kThreeQuarterCircle + kBreakOverrun);
    // Flange view: the edges hidden where a lower flange filler wider than
    // the flange covers them.
    if (X(21) > X(255)) {
        const float yb = Min(Y(251), Y(255));
        ColumnLine(X(21), Y(21), X(25), yb);
        ColumnLine(X(24), Y(24), X(28), yb);
        ColumnLine(X(21), yb, X(25), Y(25), true);
        ColumnLine(X(24), yb, X(28), Y(28), true);
    } else {
        ColumnLineBetween(21, 25);
        ColumnLineBetween(24, 28);
    }
    ColumnLineBetween(22, 26, true);
    ColumnLineBetween(23, 27, true);
    ColumnEndAtFlangePlate(Y(25), X(25), X(28));
    const float Rf = (X(24) - X(21)) / (2 * std::sin(kBreakHalfAngle));
    ColumnArc(29, Rf, kQuarterCircle, kQuarterCircle + kBreakOverrun);
    ColumnArc(30, Rf, kThreeQuarterCircle, kThreeQuarterCircle + kBreakOverrun);
    DrawSectionPolygon(41, 0);
}

void DrawUpperColumnLines() {
    ColumnLineBetween(101, 105);
    ColumnLineBetween(102, 106);
    ColumnLineBetween(103, 107);
    ColumnLineBetween(104, 108);
    ColumnEndAtWebPart(Y(101), X(101), X(104));
    const float R = (X(108) - X(105)) / (2 * std::sin(kBreakHalfAngle));
    ColumnArc(109, R, kThreeQuarterCircle - kBreakOverrun, kThreeQuarterCircle);
    ColumnArc(110, R, kQuarterCircle - kBreakOverrun, kQuarterCircle);
    if (X(121) > X(259)) {
        const float yt = max(Y(253), Y(261));
        ColumnLine(X(121), Y(121), X(125), yt, true);
        ColumnLine(X(124), Y(124), X(128), yt, true);
        ColumnLine(X(121), yt, X(125), Y(125));
        ColumnLine(X(124), yt, X(128), Y(128));
    } else {
        ColumnLineBetween(121, 125);
        ColumnLineBetween(124, 128);
    }
    ColumnLineBetween(122, 126, true);
    ColumnLineBetween(123, 127, true);
    ColumnEndAtFlangePlate(Y(121), X(121), X(124));
    const float Rf = (X(124) - X(121)) / (2 * std::sin(kBreakHalfAngle));
    ColumnArc(130, Rf, kQuarterCircle, kQuarterCircle + kBreakOverrun);
    ColumnArc(129, Rf, kThreeQuarterCircle, kThreeQuarterCircle + kBreakOverrun);
    // The upper section in a colour of its own over the lower one, then
    // alone beside it; a DXF file keeps the member layer.
    const int32_t memberColour = MemberColor;
    if (CurrentTarget() != DrawingTarget::Dxf) MemberColor = OKColor(9);
    DrawSectionPolygon(141, 0);
    DrawSectionPolygon(141, MemberSectionX(TColumn));
    MemberColor = memberColour;
    if (HasSection(BColumn)) {
        const MemberData& t = TColumn;
        const std::string text = "Top Col.: " + t.Name + "-" + t.Material + kCallOutBreak +
                                 "Bott. Col.: " + BColumn.Name + "-" + BColumn.Material;
        PlaceCallOut(1, X(128), Y(128), text, X(128) + t.BF / 2, Y(128) + t.BF / 2, 0.2f);
    }
}

void WriteColumnLayout(MemberData& m, float length, float elevY, float g, float planY) {
    Keep(m.DrawLength, length);
    Keep(m.Layout1, -g);
    Keep(m.Layout2, elevY);
    Keep(m.Layout3, g);
    Keep(m.Layout4, elevY);
    Keep(m.Layout5, -g);
    Keep(m.Layout6, planY);
}

} // namespace

SpliceColumnLengths SpliceColumnLengthsOf() {
    const OldColSpliceData& c = ColSplice;
    const float least = 50 * BirInchN;
    const auto beyond = [](float a, float b) { return FiveInchN + max(a, b); };
    SpliceColumnLengths l;
    l.lower = max(max(least, beyond(c.FlPLBotLength, c.WPLBotLength)),
                  beyond(c.FillerLengthLCFl, c.FillerLengthLCW));
    l.upper = max(max(least, beyond(c.FlPLTopLength, c.WPLTopLength)),
                  beyond(c.FillerLengthUCFl, c.FillerLengthUCW));
    return l;
}

void StoreColumnSpliceLayout() {
    // Both columns from this drawing's lengths: the lower section's place
    // takes the upper column's length, which the upper drawer used to write
    // only after the lower one had read it.
    const SpliceColumnLengths l = SpliceColumnLengthsOf();
    const MemberData &b = BColumn, &t = TColumn;
    const float g = b.d + t.d + b.BF + t.BF;
    float upperY = l.lower / 2 + l.upper / 2;
    if (ColSplice.SpliceType == "Butt Plate") upperY += ColSplice.ButtPLThickness;
    const float planY = l.lower / 2 + 1.5f * l.upper + t.BF + b.BF;
    WriteColumnLayout(BColumn, l.lower, 0, g, planY);
    WriteColumnLayout(TColumn, l.upper, upperY, g, planY);
    StoreSplicePartPoints();
}

void DrawBColumn(int16_t view) {
    StoreColumnSpliceLayout();
    if (view == 0 || view == 1) StoreLowerColumnPoints();
    if (view == 0 || view == 2) DrawLowerColumnLines();
}

void DrawTColumn(int16_t view) {
    StoreColumnSpliceLayout();
    if (view == 0 || view == 1) StoreUpperColumnPoints();
    if (view == 0 || view == 2) DrawUpperColumnLines();
}
