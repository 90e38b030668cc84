// The free edges of a gusset two braces share: the V gusset at the beam and
// the K gusset on a column side, the thickness that keeps the edges beside
// the braces from buckling before yielding, and the stiffeners across the
// edge between them.
#include "brace/gusset/gusset_checks.h"
#include "brace/gusset/gusset_thickness.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <cmath>
#include <string>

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

void Line(std::string text) {
    PrintReportLine(std::move(text));
}

/// The stiffeners of the V gusset of brace m (5 or 6) and o across the
/// beam, as the drawing places and calls them out: their number from the
/// free edge Lb between the brace ends, and their plate.
void VGussetStiffenerReport(int m, int o, double Lb, double Fy, double t, int16_t count) {
    const GussetStiffenerSize size = VBraceStiffenerSize(o);
    if (count <= 0 || !(size.Thickness > 0)) return;
    const double E = ElasticModulus, Lmax = 0.75 * std::sqrt(E / Fy) * t;
    const float bf = MemberSection[1].BF, Fyb = member[1].Fy;
    const double needed = size.Width / (0.56 * std::sqrt(E / Fyb));
    Line(" ");
    Line("3Gusset Stiffeners:");
    Line(" ");
    Line("Free Edge between Braces, Lb = " + f_(Lb) + LengthUnit);
    Line("Lmax = 0.75*(E/Fy)^0.5*t = 0.75*(" + f_(E) + "/" + f_(Fy) + ")^0.5*" + f_(t) + " = " +
         f_(Lmax) + LengthUnit);
    Line("n = Ceiling(Lb/Lmax) + 1 = Ceiling(" + f_(Lb / Lmax) + ") + 1 = " + f_(count));
    Line("b = bf/2 = " + f_(bf) + "/2 = " + f_(size.Width) + LengthUnit);
    Line("t = b/(0.56*(E/Fy)^0.5) = " + f_(size.Width) + "/(0.56*(" + f_(E) + "/" + f_(Fyb) +
         ")^0.5) = " + f_(needed) + LengthUnit);
    Line("Use " + f_(count) + " Stiffeners Both side of Gusset: " + f_(size.Thickness) + " X " +
         f_(size.Width - GussetData[o].Thickness / 2) + LengthUnit + ", Length to fit");
    Line("Weld: Min. Size double fillet on Flange and Gusset");
    Line(" ");
}

} // namespace kv_edges
} // namespace

bool BracePairPresent(int a, int b) {
    const auto present = [](int m) {
        return m >= 0 && m < MemberCount && !IsEmptySlot(m) && member[m].Section != "None";
    };
    return present(a) && present(b);
}

GussetStiffenerSize VBraceStiffenerSize(int m) {
    if (JointConfiguration != 1 || (m != 3 && m != 4)) return {};
    const int partner = m + 2;
    if (!BracePairPresent(m, partner) || GussetStiffenerCount[partner] <= 0) return {};
    GussetStiffenerSize size;
    size.Width = MemberSection[1].BF / 2;
    const float Fy = member[1].Fy;
    if (Fy > 0 && ElasticModulus > 0)
        size.Thickness = PlateThickness(size.Width / (0.56f * std::sqrt(ElasticModulus / Fy)));
    return size;
}

void KVBraceGussetChecks(int m, float& t, bool report) {
    using namespace kv_edges;
    if (m < 3 || m > 6) return;
    if (!SeismicDesign && !StiffenedGussetSeismic) {
        GussetStiffenerCount[m] = 0;
        return;
    }
    const double Fy = GussetData[m].Fy;
    const double k = Fy > 0 ? std::sqrt(ElasticModulus / Fy) : 0.0;
    int16_t count = 0;
    double freeEdge = 0;
    const bool vGusset = JointConfiguration == 1 && (m == 5 || m == 6);
    if (vGusset) {
        const int o = m - 2;
        const double Lb = BraceEndColumnSideX[o] - BraceEndColumnSideX[m];
        const double L1 = BraceEndColumnSideX[m] - GeomPointX[Corner(m, 3)];
        const double L2 = GeomPointX[Corner(o, 3)] - BraceEndColumnSideX[o];
        const double Lf = std::max(L1, L2);
        if (k > 0 && std::isfinite(Lf)) t = std::max(t, static_cast<float>(Lf / (0.75 * k)));
        count = Count(Lb, 0.75 * k * t, 1);
        freeEdge = Lb;
    } else if (JointConfiguration == 0 && StiffenedGussetSeismic && (m == 4 || m == 6)) {
        const int upper = m - 1;
        const double U = GeomPointY[Corner(upper, 2)] - GeomPointY[Corner(m, 2)];
        count = Count(U, PhiU * k * t, -1);
    }
    if (JointConfiguration != 2) GussetStiffenerCount[m] = count;
    if (GussetStiffenerCount[m] == 1) GussetStiffenerCount[m] = 2;
    // The report run states the stiffeners the drawing calls out.
    if (vGusset && report && ReportOn)
        VGussetStiffenerReport(m, m - 2, freeEdge, Fy, t, GussetStiffenerCount[m]);
}

} // namespace brace
