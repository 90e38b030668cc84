// The channel and double-channel brace end, drawn as one channel with its
// web on the gusset: flanges, break, web bolts, weld note, the weld, width
// and bolt group dimensions and the callout with its bolt and hole lines.
#include "brace/graphics/brace_end_view_frame.h"
#include "brace/graphics/primitives.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace::end_view {

namespace {

/// The web bolts of a bolted channel from the column-side corner C across
/// the web: line j's first bolt at C + (d / 2 - g (nL - 1) / 2 + g (j - 1)) u
/// + e along the brace, then nR rows at the spacing p.
struct ChannelBolts {
    int n = 0, nL = 1, nR = 0;
    double p = 0, g = 0, db = 0;
    Vec firstOfFirst, firstOfLast, across;
};

ChannelBolts ChannelRows(const ViewAxis& a, double d) {
    const BoltRecord& bolt = BraceBolts[a.m];
    ChannelBolts b;
    b.n = std::max<int>(0, bolt.Count);
    b.nL = std::max<int>(1, BraceBoltLines[a.m]);
    b.nR = (b.n + b.nL - 1) / b.nL;
    b.p = bolt.SpacingLong;
    b.g = bolt.SpacingTrans;
    b.db = bolt.Diameter;
    const bool e4 = E4FacesColumn(a);
    b.across = e4 ? Vec{a.s, -a.c} : Vec{-a.s, a.c};
    const Vec corner = BracePoint(e4 ? 4 : 1) + bolt.EdgeLongMember * a.along();
    const double first = d / 2 - b.g * (b.nL - 1) / 2;
    b.firstOfFirst = corner + first * b.across;
    b.firstOfLast = corner + (first + b.g * (b.nL - 1)) * b.across;
    return b;
}

void DrawChannelBolts(const ViewAxis& a, const ChannelBolts& b) {
    if (!std::isfinite(b.p) || !std::isfinite(b.g)) return;
    int drawn = 0;
    for (int j = 0; j < b.nL && drawn < kMostBolts; ++j)
        for (int i = 0; i < b.nR && drawn < kMostBolts; ++i, ++drawn)
            BoltDot(b.firstOfFirst + (j * b.g) * b.across + (i * b.p) * a.along(), b.db);
    // The gusset design reads these; the drawing leaves them as laid out.
    const Vec run = ((b.nR - 1) * b.p) * a.along();
    SetSharedPoint(431 + 4 * a.k, b.firstOfFirst + run);
    SetSharedPoint(433 + 4 * a.k, b.firstOfLast + run);
    SetSharedPoint(455 + 6 * a.k, b.firstOfLast);
}

} // namespace

void DrawChannelView(const ViewAxis& a) {
    const int m = a.m, k = a.k;
    const double d = MemberSection[m].d, L = BraceStubLength[m];
    const bool e4 = E4FacesColumn(a);
    ThickOutline({{1, 5}, {4, 8}, {1, 4}, {2, 6}, {3, 7}});
    TwoArcBreak(a, BracePoint(10), BracePoint(9), d, L);

    const bool bolted = BraceEndConnection[m] == "Bolted";
    const ChannelBolts bolts = bolted ? ChannelRows(a, d) : ChannelBolts{};
    if (bolts.n > 0) DrawChannelBolts(a, bolts);
    SideWeldLeader(a, d, BraceWelds[m].WeldLength);

    if (DimensionsShown(m)) {
        // The channel design keeps the weld length equal to minus the gap.
        BraceWelds[m].WeldLength = -GussetData[m].BraceGap;
        const double lw = BraceWelds[m].WeldLength;
        WeldLengthDimension(a, e4 ? 4 : 1, lw);
        FarEndDimension(a, lw);
        if (bolts.n > 0) {
            const double perLine = double(bolts.n) / bolts.nL;
            PlaceDimension(71 + 4 * k, 433 + 4 * k, 455 + 6 * k, 2 * d,
                           perLine > 2 ? SpacingPrefix(bolts.nR - 1, bolts.p) : "");
            PlaceDimension(72 + 4 * k, 431 + 4 * k, 433 + 4 * k, 2 * d * Sgn(a.c * a.s),
                           bolts.nL >= 3 ? SpacingPrefix(bolts.nL - 1, bolts.g) : "");
        }
    }
    if (CalloutsShown(m)) {
        const CalloutColumn col = CalloutFirstLine(a, BracePoint(e4 ? 5 : 8), d);
        // Each further line one text height under where the last one left the output.
        if (BraceReinforcementArea[m] > 0)
            CalloutLine(col.x, GrGetCurrentY() - col.h, "See Calc. Report for Reinforcement");
        if (bolted) {
            CalloutLine(col.x, GrGetCurrentY() - col.h, BoltsLine(m, bolts.n));
            const std::string hole = HoleLine(BraceBolts[m]);
            if (!hole.empty()) CalloutLine(col.x, GrGetCurrentY() - col.h, hole);
        }
        FinishCallout(m);
    }
}

} // namespace brace::end_view
