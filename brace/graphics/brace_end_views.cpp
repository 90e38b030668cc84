// The frame of the brace-end detail views and the drawing behind
// DrawBraceEndViewHook: each family's view is drawn from the layout the
// brace-end routine has just made (brace points, stub length, shared points).
#include "brace/graphics/brace_end_views.h"

#include "brace/graphics/brace_end_view_frame.h"
#include "brace/graphics/dimensions.h"
#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace brace {
namespace end_view {

bool ViewAxisOf(int m, ViewAxis& a) {
    if (m < 3 || m > 6) return false;
    const double theta = static_cast<double>(member[m].Angle) * DegToRad;
    if (!std::isfinite(theta)) return false;
    a.m = m;
    a.k = m - 3;
    a.theta = theta;
    a.s = std::sin(theta);
    a.c = std::cos(theta);
    a.right = m <= 4;
    a.upper = m == 3 || m == 5;
    return true;
}

double Sgn(double v) {
    return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0);
}

Vec BracePoint(int i) {
    if (i < 1 || i > BracePointLast) return {};
    return {BracePointX[i], BracePointY[i]};
}

Vec SharedPoint(int i) {
    if (i < 1 || i > GeomPointLast) return {};
    return {GeomPointX[i], GeomPointY[i]};
}

void SetSharedPoint(int i, Vec p) {
    if (i < 1 || i > GeomPointLast || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    GeomPointX[i] = static_cast<float>(p.x);
    GeomPointY[i] = static_cast<float>(p.y);
}

namespace {

/// Drawn point = placed point + the user's drag.
void PlaceAnnotationPoint(AnnotationPoint& p, Vec placed) {
    p.PlacedX = static_cast<float>(placed.x);
    p.PlacedY = static_cast<float>(placed.y);
    p.X = p.PlacedX + p.DragX;
    p.Y = p.PlacedY + p.DragY;
}

bool Finite(Vec p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

/// An angle below 0 is taken once round.
double RaiseBelowZero(double angle) {
    return angle < 0 ? angle + 2 * Pi : angle;
}

} // namespace

bool DimensionsShown(int m) {
    return ShowDimensions && BraceShown(m);
}

bool CalloutsShown(int m) {
    return ShowCallouts && BraceShown(m);
}

bool E4FacesColumn(const ViewAxis& a) {
    return a.m == 3 || a.m == 6;
}

void ThickOutline(std::initializer_list<std::pair<int, int>> lines) {
    GrDrawWidth(3);
    for (const auto& [from, to] : lines) {
        const Vec p = BracePoint(from), q = BracePoint(to);
        GrLine(float(p.x), float(p.y), float(q.x), float(q.y), MemberPen);
    }
    GrDrawWidth(1);
}

void Arc(Vec centre, double r, double start, double end) {
    GrCircle(float(centre.x), float(centre.y), float(r), MemberPen, float(start), float(end));
}

void TwoArcBreak(const ViewAxis& a, Vec outer, Vec inner, double width, double L) {
    // A stub of no length has no break to draw, and atan(0 / 0) no angle.
    if (!(L != 0) || !std::isfinite(L) || !std::isfinite(width)) return;
    const double pi = Pi;
    const double phi = std::atan(2 * width / L);
    double start = a.theta + pi - phi, end = a.theta + 1.01 * pi;
    if (a.theta > pi) {
        start -= 2 * pi;
        end -= 2 * pi;
    }
    Arc(outer, L / 2, RaiseBelowZero(start), RaiseBelowZero(end));
    Arc(inner, L / 2, RaiseBelowZero(a.theta - phi), RaiseBelowZero(a.theta));
}

void BoltDot(Vec p, double d) {
    GrCircle(float(p.x), float(p.y), float(d / 2), BoltPen, 0, 2 * Pi);
}

void PlaceWeldLeader(int j, Vec p1, Vec p2, Vec p3, Vec p4) {
    if (j < 0 || j > WeldSymbolLast) return;
    const Vec placed[] = {p1, p2, p3, p4};
    for (int i = 1; i <= 4; ++i)
        PlaceAnnotationPoint(WeldSymbolTable[j].Point[i], placed[i - 1]);
}

void SideWeldLeader(const ViewAxis& a, double width, double lw) {
    const Vec p1 = BracePoint(E4FacesColumn(a) ? 4 : 1) + (lw / 2) * a.along();
    Vec p2{p1.x + (a.right ? -width : width), 0};
    switch (a.m) {
    case 3:
        p2.y = BracePoint(8).y + 3 * width;
        break;
    case 4:
        p2.y = BracePoint(5).y - 3 * width;
        break;
    case 5:
        p2.y = BracePoint(5).y + 3 * width;
        break;
    default:
        p2.y = BracePoint(8).y - 3 * width;
        break;
    }
    const Vec p4{p2.x + (a.right ? LengthFactor : -LengthFactor), p2.y};
    PlaceWeldLeader(11 + 2 * a.k, p1, p2, p2, p4);
}

void PlaceDimension(int n, int from, int to, double offset, const std::string& text) {
    if (n < 1 || n > DimensionLast) return;
    const Vec p = SharedPoint(from), q = SharedPoint(to);
    // A point or offset that is no number would put the text at a stale place.
    if (!Finite(p) || !Finite(q) || !std::isfinite(offset)) return;
    DimensionEntry& entry = DimensionTable[n];
    entry.FromPoint = static_cast<int16_t>(from);
    entry.ToPoint = static_cast<int16_t>(to);
    entry.Offset = static_cast<float>(offset);
    entry.Distance.value = std::hypot(q.x - p.x, q.y - p.y);
    GrUzaklik(n, float(p.x), float(p.y), float(q.x), float(q.y), text);
}

void WeldLengthDimension(const ViewAxis& a, int q, double lw) {
    const int from = 301 + 8 * a.k, to = 302 + 8 * a.k;
    const Vec corner = BracePoint(q);
    SetSharedPoint(from, corner);
    SetSharedPoint(to, corner + lw * a.along());
    PlaceDimension(69 + 4 * a.k, from, to, Sgn(a.c) * Sgn(a.s) * 2.5 * lw, "");
}

void FarEndDimension(const ViewAxis& a, double lw) {
    // Points 303 and 304 + 8k of this brace's own block; 303 holds a cut-end
    // point until the next layout writes the beam-side corner again.
    const int first = 303 + 8 * a.k, second = 304 + 8 * a.k;
    const bool e8First = a.m == 3 || a.m == 5;
    SetSharedPoint(first, BracePoint(e8First ? 8 : 5));
    SetSharedPoint(second, BracePoint(e8First ? 5 : 8));
    const Vec x = SharedPoint(first);
    PlaceDimension(70 + 4 * a.k, first, second, Sgn(x.x) * Sgn(x.x * x.y) * 2.5 * lw, "");
}

std::string StrNumber(double v) {
    const float f = static_cast<float>(v);
    return (f >= 0 ? " " : "") + PlainNumberText(f);
}

std::string SpacingPrefix(int q, double p) {
    return StrNumber(q) + "@" + StrNumber(p) + " = ";
}

namespace {

struct HoleWordRow {
    const char* type;
    const char* words;
};
constexpr std::array<HoleWordRow, 6> kHoleWords{{
    {"STD ", ""},
    {"OVS ", "Oversize Round Holes"},
    {"LSLP", "Long Slotted Holes Parallel to Load Direction"},
    {"LSLN", "Long Slotted Holes Normal to Load Direction"},
    {"SSLP", "Short Slotted Holes Parallel to Load Direction"},
    {"SSLN", "Short Slotted Holes Normal to Load Direction"},
}};

} // namespace

std::string HoleWords(const std::string& holeType) {
    // The record keeps the type as four characters, blanks kept.
    std::string type = holeType.substr(0, 4);
    type.resize(4, ' ');
    for (const HoleWordRow& row : kHoleWords)
        if (type == row.type) return row.words;
    return "";
}

std::string HoleLine(const BoltRecord& bolt) {
    // Ply 1 is the gusset, ply 2 the brace.
    std::string line = HoleWords(bolt.HoleType);
    if (line.empty()) return line;
    if (bolt.SlottedPly1 == 1 && bolt.SlottedPly2 == 1)
        line += " on Brace and Gusset";
    else if (bolt.SlottedPly2 == 1)
        line += " on Brace Only";
    else if (bolt.SlottedPly1 == 1)
        line += " on Gusset Only";
    return line;
}

std::string BoltsLine(int m, int count) {
    return "Bolts: (" + std::to_string(count) + ") " + BraceBoltText[m];
}

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

namespace {

/// Where the first line of a callout starts: at the leader's end, or
/// ending there when the leader's last segment points left.
double FirstLineLeft(const CalloutEntry& entry, double w) {
    const double x3 = entry.Point[3].X;
    return x3 > entry.Point[2].X ? x3 : x3 - w;
}

/// Moves brace m's callout bend and text end so that its lines lie inside
/// the view and clear of the texts printed before it and of those printed
/// after it: the redraw measured its lines with the others before drawing
/// (their owner m), so the block is known before its first line is printed.
void KeepCalloutClear(int m, double left, double h) {
    SetTextOwner(m);
    if (MeasuringTexts() || !RecordingTexts()) return;
    CalloutEntry& entry = CalloutTable[m];
    const float top = static_cast<float>(entry.Point[3].Y + h / 2);
    PrintedText block{static_cast<float>(left), top, static_cast<float>(left),
                      static_cast<float>(top - h)};
    bool measured = false;
    for (const PrintedText& t : PrintedTexts()) {
        if (t.owner != m) continue;
        if (!measured) block = t;
        measured = true;
        block.left = std::min(block.left, t.left);
        block.right = std::max(block.right, t.right);
        block.top = std::max(block.top, t.top);
        block.bottom = std::min(block.bottom, t.bottom);
    }
    if (!measured) return;
    const elevation::ClearMove move = elevation::ClearPlace(
        block, static_cast<float>(h), entry.Point[3].Y >= entry.Point[1].Y ? 1.0f : -1.0f, m);
    for (int p = 2; p <= 3; ++p) {
        entry.Point[p].X += move.dx;
        entry.Point[p].Y += move.dy;
    }
}

} // namespace

CalloutColumn CalloutFirstLine(const ViewAxis& a, Vec start, double width) {
    const int m = a.m;
    // The leader's direction and shelf by brace.
    double gx = a.c, gy = 0.8 * a.s, r = 0.2;
    switch (m) {
    case 4:
        gx = 0.7 * a.c, gy = a.s, r = 0.2;
        break;
    case 5:
        gx = 0.7 * a.c, gy = a.s, r = -0.2;
        break;
    case 6:
        gx = a.c, gy = 0.7 * a.s, r = -0.2;
        break;
    default:
        break;
    }
    const Vec p2 = start + 2 * width * Vec{gx, gy};
    const Vec p3 = p2 + Vec{r * width, 0};
    CalloutEntry& entry = CalloutTable[m];
    PlaceAnnotationPoint(entry.Point[1], start);
    PlaceAnnotationPoint(entry.Point[2], p2);
    PlaceAnnotationPoint(entry.Point[3], p3);

    // The slope keeps its seven characters, blanks and all.
    std::string slope = member[m].Slope.substr(0, MemberRecord::SlopeWidth);
    slope.resize(MemberRecord::SlopeWidth, ' ');
    const std::string text =
        " " + Trimmed(member[m].Section) + " - " + member[m].Material + " Slope: " + slope;
    const double w = GrTextWidth(text), h = GrTextHeight(text);
    KeepCalloutClear(m, FirstLineLeft(entry, w), h);
    const double x3 = entry.Point[3].X, x2 = entry.Point[2].X, y3 = entry.Point[3].Y;
    CalloutColumn col;
    col.h = h;
    if (x3 > x2) {
        col.x = x3;
        DxfTextJustify = 0;
    } else {
        col.x = x3 - w;
        DxfTextJustify = 2;
        DxfTextAlignX = static_cast<float>(x3);
    }
    CalloutLine(col.x, y3 + h / 2, text);
    return col;
}

void CalloutLine(double x, double y, const std::string& text) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    GrCurrentX(static_cast<float>(x));
    GrCurrentY(static_cast<float>(y));
    GrPrint(text);
}

void ReinforcementLine(int m, const CalloutColumn& col) {
    if (!(BraceReinforcementArea[m] > 0)) return;
    CalloutLine(col.x, CalloutTable[m].Point[3].Y - col.h / 2,
                "See Calc. Report for Reinforcement");
}

void FinishCallout(int m) {
    SetTextOwner(-1);
    CalloutEntry& entry = CalloutTable[m];
    AnnotationPoint &p1 = entry.Point[1], &p2 = entry.Point[2], &p3 = entry.Point[3];
    GrArrow(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y);
    DxfTextJustify = 0;
}

} // namespace end_view

void DrawBraceEndView(int m) {
    using namespace end_view;
    ViewAxis a;
    if (!ViewAxisOf(m, a)) return;
    switch (SectionType[m]) {
    case 1:
        DrawWTView(a);
        break;
    case 2:
        DrawAngleView(a, false);
        break;
    case 3:
        DrawAngleView(a, true);
        break;
    case 4:
        if (HSSSplicePlateOn[m])
            DrawSplicePlateView(a);
        else
            DrawHSSView(a);
        break;
    case 5:
    case 6:
        DrawChannelView(a);
        break;
    default:
        return;
    }
    DrawBraceSlope(m);
}

} // namespace brace
