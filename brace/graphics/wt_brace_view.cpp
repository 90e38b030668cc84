// The WT brace end as seen on its flange: the band with the stem faces, the
// bolts on both flange halves, the bolt-line dimension and the callout's
// bolt, hole and gage lines.
#include "brace/graphics/brace_end_view_frame.h"
#include "brace/graphics/primitives.h"
#include "brace/kernel/globals.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace::end_view {

namespace {

/// The bolt rows the layout left: line A from the column-side corner, line B
/// from the beam-side one, and with two lines per half the outer A' and B'.
struct WTBoltRows {
    int n = 0, nl = 1, nF = 0, nS = 0;
    double sp = 0, d = 0;
    bool staggered = false;
    Vec a1, b1, outerA1, outerB1;
};

WTBoltRows WTRows(const ViewAxis& a) {
    const BoltRecord& bolt = BraceBolts[a.m];
    WTBoltRows r;
    r.n = std::max<int>(0, bolt.Count);
    r.nl = std::clamp<int>(BraceBoltLines[a.m], 1, 2);
    r.nF = (r.n + r.nl - 1) / r.nl;
    r.nS = r.nl == 2 ? r.n - r.nF : 0;
    r.sp = bolt.SpacingLong;
    r.d = bolt.Diameter;
    r.staggered = BraceBoltsStaggered[a.m] != 0;
    const int k = a.k;
    const Vec along = a.along();
    // Slot 454 is A1 without its stagger, 451 the last bolt of line B and,
    // with a second set, 455 and 477 the first of A' and the last of B'.
    const double t1 = (r.n % 2 == 0 && r.staggered) ? r.sp / 2 : 0;
    r.a1 = SharedPoint(454 + 6 * k) + t1 * along;
    r.b1 = SharedPoint(451 + 6 * k) - ((r.nF - 1) * r.sp) * along;
    if (r.nS > 0) {
        r.outerA1 = SharedPoint(455 + 6 * k);
        r.outerB1 = SharedPoint(477 + 4 * k) - ((r.nS - 1) * r.sp) * along;
    }
    return r;
}

/// Bolt i of one line, then bolt i of its mirror on the other flange half.
void DrawLinePair(const ViewAxis& a, Vec firstA, Vec firstB, int count, double sp, double d) {
    count = std::min(count, kMostBolts);
    for (int i = 0; i < count; ++i) {
        BoltDot(firstA + (i * sp) * a.along(), d);
        BoltDot(firstB + (i * sp) * a.along(), d);
    }
}

/// The text the bolt-line dimension writes before its length.
std::string WTSpacingText(const WTBoltRows& r) {
    if (r.nl == 1) return r.n > 2 ? SpacingPrefix(r.n - 1, r.sp) : "";
    if (r.staggered) {
        const bool enough = r.n % 2 == 0 ? r.n > 2 : r.n / 2.0 - 1 > 1;
        return enough ? SpacingPrefix(r.n - 1, r.sp / 2) : "";
    }
    return r.n / 2.0 - 1 > 2 ? SpacingPrefix(r.nF - 1, r.sp) : "";
}

/// The bolts, hole and gage lines under the first callout line. The hole
/// and gage lines go from where the previous line left the output's text.
void WTBoltLines(const ViewAxis& a, const CalloutColumn& col, const WTBoltRows& r) {
    const int m = a.m;
    const double H = col.h, y3 = CalloutTable[m].Point[3].Y;
    CalloutLine(col.x, y3 + H / 2 - 2 * H, BoltsLine(m, 2 * r.n));
    const bool printer = CurrentOutputTarget() == OutputTarget::Printer;
    double step = H;
    const std::string hole = HoleLine(BraceBolts[m]);
    if (!hole.empty()) {
        CalloutLine(col.x, GrGetCurrentY() + H / 2 - 2 * H, hole);
        step = 2 * H;
    }
    const double gage = FlangeGage[m];
    std::string text;
    double y = GrGetCurrentY();
    if (r.nl == 1) {
        text = "Gage: " + StrNumber(gage) + LengthUnit;
        y += printer ? H / 2 - step : -step;
    } else {
        const double bf = MemberSection[m].BF, et = BraceBolts[m].EdgeTransMember;
        // Eighths, halves to even.
        const double outer = std::nearbyint(8 * ((bf - gage) / 2 - et)) / 8;
        text = "Gage: " + StrNumber(outer) + " - " + StrNumber(gage) + " - " + StrNumber(outer) +
               LengthUnit;
        y += printer ? H / 2 - step : -H;
    }
    CalloutLine(col.x, y, text);
}

} // namespace

void DrawWTView(const ViewAxis& a) {
    const int m = a.m, k = a.k;
    const double bf = MemberSection[m].BF, depth = MemberSection[m].d;
    const double L = BraceStubLength[m], lw = BraceWelds[m].WeldLength;
    const bool e4 = E4FacesColumn(a);
    ThickOutline({{1, 5}, {4, 8}, {1, 4}, {2, 6}, {3, 7}});
    TwoArcBreak(a, BracePoint(10), BracePoint(9), bf, L);

    const bool bolted = BraceEndConnection[m] == "Bolted";
    const WTBoltRows rows = bolted ? WTRows(a) : WTBoltRows{};
    if (rows.n > 0 && std::isfinite(rows.sp)) {
        DrawLinePair(a, rows.a1, rows.b1, rows.nF, rows.sp, rows.d);
        if (rows.nS > 0) DrawLinePair(a, rows.outerA1, rows.outerB1, rows.nS, rows.sp, rows.d);
    }
    SideWeldLeader(a, bf, lw);

    if (DimensionsShown(m)) {
        WeldLengthDimension(a, e4 ? 4 : 1, lw);
        if (!bolted)
            FarEndDimension(a, lw);
        else if (rows.n > 0)
            PlaceDimension(70 + 4 * k, 454 + 6 * k, 453 + 6 * k, 2 * depth, WTSpacingText(rows));
    }
    if (CalloutsShown(m)) {
        const CalloutColumn col = CalloutFirstLine(a, BracePoint(e4 ? 5 : 8), bf);
        ReinforcementLine(m, col);
        if (bolted) WTBoltLines(a, col, rows);
        FinishCallout(m);
    }
}

} // namespace brace::end_view
