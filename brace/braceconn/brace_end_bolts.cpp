// The bolt count that the block shear of a WT flange or angle leg at the
// brace end needs: one gage line up to three bolts, then two lines where the
// part has room for a second, side by side or staggered by their distance.
#include "brace/braceconn/brace_end_bolts.h"

#include "brace/gusset/gusset_limit_states.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"
#include "kernel/number_text.h"

#include <algorithm>

namespace brace {

namespace {
namespace end_bolts {

/// Gage lines of the bolted part: the edge distance of one line, the
/// distance between two lines (0: one line only) and the outer line's edge.
struct Lines {
    float e1 = 0, g2 = 0, e2 = 0;
};

Lines LinesOf(int m, std::string_view kind) {
    const SectionRecord& s = MemberSection[m];
    Lines l;
    if (kind == "WT") {
        l.e1 = (s.BF - s.Gage) / 2;
        l.g2 = BraceSecondGage(m);
        // A second line this close to the first leaves no room for a wrench.
        if (!(l.g2 >= ::FractionofinchN(28))) l.g2 = 0;
        l.e2 = l.e1 - l.g2;
    } else {
        l.e1 = s.d - AngleLegGage(0, s.d);
        l.g2 = AngleLegGage(2, s.d);
        l.e2 = s.d - AngleLegGage(1, s.d) - l.g2;
    }
    return l;
}

/// The block of k bolts, areas per unit thickness.
struct Block {
    float Agv = 0, Anv = 0, Ant = 0;
};

Block BlockOf(int k, const Lines& l, float s, float Le, float db, float dL, float dT) {
    Block b;
    if (k <= 3 || !(l.g2 > 0)) {
        b.Ant = l.e1 - dT / 2;
        b.Agv = Le + (k - 1) * s;
        b.Anv = b.Agv - (k - 0.5f) * dL;
        return b;
    }
    const float g2 = l.g2, e = l.e2;
    const bool even = k % 2 == 0;
    const float inLine = even ? k / 2.0f : (k + 1) / 2.0f; // bolts in the longer line
    if (g2 < 2.667f * db) {
        // Staggered by half a spacing.
        b.Ant = std::min(g2 + e - dT / 2, g2 + e - 1.5f * dT + (s / 2) * (s / 2) / (4 * g2));
        b.Agv = even ? Le + s / 2 + (inLine - 1) * s : Le + (inLine - 1) * s;
    } else {
        // Side by side; an odd count leaves one bolt alone at the end.
        b.Ant = even ? g2 + e - 1.5f * dT
                     : std::min(g2 + e - dT / 2, g2 + e + s * s / (4 * g2) - 1.5f * dT);
        b.Agv = Le + (inLine - 1) * s;
    }
    b.Anv = b.Agv - (inLine - 0.5f) * dL;
    return b;
}

} // namespace end_bolts
} // namespace

int BraceEndBoltsPerLine(int m, float t, std::string_view kind) {
    using namespace end_bolts;
    if (m < 0 || m >= MemberCount) return 2;
    const BoltRecord& bolts = BraceBolts[m];
    const BraceSideHoleRecord& holes = BraceSideHoles[m];
    const float h16 = ::FractionofinchN(1);
    const float dL = holes.WebHoleAlong + h16, dT = holes.WebHoleAcross + h16;
    const float Fy = member[m].Fy, Fu = member[m].Fu, T = MemberForces[m].Tension;
    const Lines l = LinesOf(m, kind);
    for (int k = 2; k < kBraceEndMaxBolts; ++k) {
        const Block b =
            BlockOf(k, l, bolts.SpacingLong, bolts.EdgeLongMember, bolts.Diameter, dL, dT);
        const float R = PhiU * (0.6f * std::min(Fu * b.Anv * t, Fy * b.Agv * t) + Fu * b.Ant * t);
        if (R >= T) return k;
    }
    return kBraceEndMaxBolts;
}

} // namespace brace
