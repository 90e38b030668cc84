// The single- and double-angle brace end: the connected leg with the
// outstanding leg's inner face, its bolts, the heel and toe weld notes, the
// four dimensions and the callout.
#include "brace/graphics/brace_end_view_frame.h"
#include "brace/graphics/dimensions.h"
#include "brace/graphics/primitives.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace::end_view {

namespace {

/// The bolt lines the layout left on the connected leg: line 1 ends at slot
/// 450, line 2 (two lines) starts at slot 455.
struct AngleBoltRows {
    int n = 0, nl = 1, nF = 0, nS = 0;
    double sp = 0, d = 0;
    bool staggered = false;
    Vec first1, first2;
};

AngleBoltRows AngleRows(const ViewAxis& a) {
    const BoltRecord& bolt = BraceBolts[a.m];
    AngleBoltRows r;
    r.n = std::max<int>(0, bolt.Count);
    r.nl = std::clamp<int>(BraceBoltLines[a.m], 1, 2);
    r.nF = (r.n + r.nl - 1) / r.nl;
    r.nS = r.nl == 2 ? r.n - r.nF : 0;
    r.sp = bolt.SpacingLong;
    r.d = bolt.Diameter;
    r.staggered = BraceBoltsStaggered[a.m] != 0;
    r.first1 = SharedPoint(450 + 6 * a.k) - ((r.nF - 1) * r.sp) * a.along();
    if (r.nS > 0) r.first2 = SharedPoint(455 + 6 * a.k);
    return r;
}

std::string AngleSpacingText(const AngleBoltRows& r) {
    int q = r.n - 1;
    double p = r.sp;
    if (r.nl == 2 && !r.staggered) q = r.nF - 1;
    if (r.nl == 2 && r.staggered) p = r.sp / 2;
    // One space reads as its own length.
    return q == 1 ? "" : SpacingPrefix(q, p);
}

/// The heel note j and the toe note j + 1, out on the side the outstanding
/// leg faces; then every brace's notes take their drags again.
void AngleWeldLeaders(const ViewAxis& a, double d, double v, double lw, double lt) {
    const double sx = a.right ? 1 : -1, sy = a.upper ? -1 : 1;
    const Vec out = v * Vec{2 * sx * d, 3 * sy * d};
    const Vec shelf{v * sx * LengthFactor, 0};
    const int j = 11 + 2 * a.k;
    const Vec heel = BracePoint(1) + (lw / 2) * a.along();
    PlaceWeldLeader(j, heel, heel + out, heel + out, heel + out + shelf);
    const Vec toe = BracePoint(3) + (lt / 2) * a.along();
    PlaceWeldLeader(j + 1, toe, toe - out, toe - out, toe - out - shelf);
    for (int n = 11; n <= 18; ++n)
        for (int i = 1; i <= 4; ++i) {
            AnnotationPoint& p = WeldSymbolTable[n].Point[i];
            p.X = p.PlacedX + p.DragX;
            p.Y = p.PlacedY + p.DragY;
        }
}

} // namespace

void DrawAngleView(const ViewAxis& a, bool pair) {
    const int m = a.m, k = a.k;
    const double d = MemberSection[m].d, L = BraceStubLength[m];
    const double lw = BraceWelds[m].WeldLength, lt = BraceWelds[m].ToeWeldLength;
    const double v = BraceOslOnBeamSide[m] ? 1 : -1;
    ThickOutline({{1, 4}, {2, 5}, {3, 6}, {1, 2}, {2, 3}});
    TwoArcBreak(a, BracePoint(8), BracePoint(7), d, L);

    const bool bolted = BraceEndConnection[m] == "Bolted";
    const AngleBoltRows rows = bolted ? AngleRows(a) : AngleBoltRows{};
    if (rows.n > 0 && std::isfinite(rows.sp)) {
        for (int i = 0; i < std::min(rows.nF, kMostBolts); ++i)
            BoltDot(rows.first1 + (i * rows.sp) * a.along(), rows.d);
        for (int i = 0; i < std::min(rows.nS, kMostBolts); ++i)
            BoltDot(rows.first2 + (i * rows.sp) * a.along(), rows.d);
    }
    AngleWeldLeaders(a, d, v, lw, lt);

    if (DimensionsShown(m)) {
        // The pair's dimensions measure the true distance whatever the last
        // drawing left in the direction flags.
        if (pair) DimensionHorizontal = DimensionVertical = 0;
        const int n = 69 + 4 * k;
        const double side = a.right ? 1 : -1;
        PlaceDimension(n, 301 + 8 * k, 302 + 8 * k,
                       -side * v * Sgn(SharedPoint(301 + 8 * k).y) * 2.5 * lw, "");
        if (!bolted) {
            PlaceDimension(n + 1, 303 + 8 * k, 304 + 8 * k,
                           side * v * Sgn(SharedPoint(303 + 8 * k).y) * 2.5 * lw, "");
        } else if (rows.n > 0) {
            if (pair) DimensionHorizontal = DimensionVertical = 0;
            PlaceDimension(n + 1, 454 + 6 * k, 450 + 6 * k, 2 * d, AngleSpacingText(rows));
        }
        PlaceDimension(n + 2, 306 + 8 * k, 305 + 8 * k, v * d, "");
        PlaceDimension(n + 3, 307 + 8 * k, 308 + 8 * k, v * d, "");
    }
    if (CalloutsShown(m)) {
        const Vec start = 0.5 * (BracePoint(4) + BracePoint(6));
        const CalloutColumn col = CalloutFirstLine(a, start, d);
        ReinforcementLine(m, col);
        if (bolted) {
            CalloutLine(col.x, GrGetCurrentY() - col.h, BoltsLine(m, rows.n));
            const std::string hole = HoleLine(BraceBolts[m]);
            if (!hole.empty()) CalloutLine(col.x, GrGetCurrentY() - col.h, hole);
        }
        FinishCallout(m);
    }
}

} // namespace brace::end_view
