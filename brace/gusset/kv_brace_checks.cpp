// The free edges of a gusset two braces share: the V gusset at the beam and
// the K gusset on a column side, the thickness that keeps the edges beside
// the braces from buckling before yielding, and the stiffeners across the
// edge between them.
#include "brace/gusset/gusset_checks.h"

#include "brace/kernel/globals.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace kv_edges {

/// Gusset corner P2 (j = 2) or P3 (j = 3) of brace b.
int Corner(int b, int j) {
    return 25 + 5 * (b - 3) + j;
}

/// Stiffeners for a length L at most Lmax apart; none where the length fits
/// or where no length fits at all (a plate without slenderness limit).
int16_t Count(double L, double Lmax, int offset) {
    if (!(Lmax > 0) || !std::isfinite(L) || !(L > Lmax)) return 0;
    const double n = std::ceil(L / Lmax) + offset;
    return static_cast<int16_t>(std::clamp(n, 0.0, 1000.0));
}

} // namespace kv_edges
} // namespace

void KVBraceGussetChecks(int m, float& t, bool report) {
    using namespace kv_edges;
    (void)report;
    if (m < 3 || m > 6) return;
    if (!SeismicDesign && !StiffenedGussetSeismic) {
        GussetStiffenerCount[m] = 0;
        return;
    }
    const double Fy = GussetData[m].Fy;
    const double k = Fy > 0 ? std::sqrt(ElasticModulus / Fy) : 0.0;
    int16_t count = 0;
    if (JointConfiguration == 1 && (m == 5 || m == 6)) {
        const int o = m - 2;
        const double Lb = BraceEndColumnSideX[o] - BraceEndColumnSideX[m];
        const double L1 = BraceEndColumnSideX[m] - GeomPointX[Corner(m, 3)];
        const double L2 = GeomPointX[Corner(o, 3)] - BraceEndColumnSideX[o];
        const double Lf = std::max(L1, L2);
        if (k > 0 && std::isfinite(Lf)) t = std::max(t, static_cast<float>(Lf / (0.75 * k)));
        count = Count(Lb, 0.75 * k * t, 1);
    } else if (JointConfiguration == 0 && StiffenedGussetSeismic && (m == 4 || m == 6)) {
        const int upper = m - 1;
        const double U = GeomPointY[Corner(upper, 2)] - GeomPointY[Corner(m, 2)];
        count = Count(U, PhiU * k * t, -1);
    }
    if (JointConfiguration != 2) GussetStiffenerCount[m] = count;
    if (GussetStiffenerCount[m] == 1) GussetStiffenerCount[m] = 2;
}

} // namespace brace
