// The net section of a lapped brace and the cover plates that make up its
// shortfall in tension.
#include "brace/braceconn/brace_net_section.h"

#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/globals.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <cmath>

namespace brace {

NetArea NetAreaAcross(const BoltLinesAcross& b) {
    NetArea n;
    const float sides = static_cast<float>(b.sides);
    n.An1 = b.A - sides * b.dh * b.t;
    if (b.lines == 1) {
        n.An = n.An1;
        return n;
    }
    const bool odd = b.bolts % 2 != 0;
    if (b.staggered || odd) {
        // The zig-zag path between the lines: half a spacing apart when
        // staggered, a whole spacing past the last bolt of the shorter line
        // otherwise.
        const float pitch = b.staggered ? b.s / 2 : b.s;
        const float run = Quotient(pitch * pitch, 4 * b.g2);
        n.An2 = b.A + sides * (run - 2 * b.dh) * b.t;
        n.An = std::min(n.An1, n.An2);
        return n;
    }
    n.An = b.A - 2 * sides * b.dh * b.t;
    return n;
}

float ShearLagFactor(float xbar, float L) {
    if (!(L > 0)) return 0;
    const float U = 1 - xbar / L;
    return std::isfinite(U) ? U : 0.0f;
}

bool TensionIsBraceExpectedYield() {
    return SeismicDesign != 0 && RGreaterThan3 != 0 && (OCBFSelected != 0 || SCBFSelected != 0);
}

void ExpectedYieldLines(float Ry, const std::string& RyText, float Fy, float Ag) {
    Line("Ry*Fy*Ag = " + RyText + "*" + N(Fy) + "*" + N(Ag) + " = " + N(Ry * Fy * Ag) + ForceUnit);
    Line("(The connection develops the expected yield strength of the brace:");
    Line("yielding of the brace is not a limit state of its connection.)");
}

TensionChecks BraceTensionChecks(float T, float A, float An, float U, float Fy, float Fu, float Ry,
                                 float Rt, float Fyg, float Fug) {
    TensionChecks c;
    c.yielding = PhiY * Ry * Fy * A;
    // Yielding under the brace's own expected strength is no shortfall.
    if (!TensionIsBraceExpectedYield()) {
        c.excessYield = T - c.yielding;
        c.areaYield = std::max(0.0f, Quotient(T, PhiY * Ry * Fy) - A) * Quotient(Ry * Fy, Fyg);
    }
    c.ruptureDefined = U > 0;
    if (c.ruptureDefined) {
        c.rupture = PhiU * Rt * Fu * U * An;
        c.areaRupture =
            std::max(0.0f, Quotient(T, PhiU * Rt * Fu * U) - An) * Quotient(Rt * Fu, Fug);
    }
    c.excessRupture = T - c.rupture;
    c.area = std::max(c.areaYield, c.areaRupture);
    c.force = std::max({0.0f, c.excessYield, c.excessRupture});
    return c;
}

float CoverPlateWeld(float Fu, float t, float Fug, float tp, float Fexx) {
    const float w = Quotient(16 * std::min(Fu * t, Fug * tp), 0.707f * Fexx);
    return std::ceil(w - 1e-5f) / 16;
}

void StoreBraceCoverPlates(int m, const TensionChecks& c, float tWeld, float length) {
    const SectionRecord& s = MemberSection[m];
    const float wp = s.d - s.k_Detailing - StdEdgeDistance;
    if (c.area > 0) {
        // A section too narrow for a plate beside the bolts gets none.
        const float tp = wp > 0 ? PlateThickness(c.area / wp) : 0.0f;
        BraceReinforcementThickness[m] = tp;
        BraceReinforcementThroat[m] =
            CoverPlateWeld(member[m].Fu, tWeld, GussetData[m].Fu, tp, ElectrodeStrength);
    }
    BraceReinforcementWidth[m] = wp;
    BraceReinforcementArea[m] = c.area;
    BraceExcessForce[m] = c.force;
    BraceReinforcementLength[m] = length;
}

namespace {
namespace net_section {

/// The least distance of staggered bolts of two lines that a ply with holes
/// hL along and hT across the brace allows.
float StaggerDiagonal(float db, float s, float hL, float hT) {
    const float a = s / 2 - hL;
    if (a < db) {
        // A hole longer than the half spacing leaves the bolts no clear
        // diagonal; the square root stays at 0 rather than NaN.
        const float c = hT + std::sqrt(std::max(0.0f, db * db - a * a));
        return std::sqrt(c * c + (s / 2) * (s / 2));
    }
    return std::sqrt((db + hL) * (db + hL) + hT * hT);
}

} // namespace net_section
} // namespace

float TwoLineMinimumGage(float db, float s, bool staggered, float hL, float hT, float hLg,
                         float hTg) {
    using net_section::StaggerDiagonal;
    const float dmin = 2.66666667f * db;
    if (!staggered) return std::max({dmin, hT + db, hTg + db});
    const float D =
        std::max({dmin, StaggerDiagonal(db, s, hL, hT), StaggerDiagonal(db, s, hLg, hTg)});
    const float hmax = std::max(hTg, hT), half = s / 2;
    return std::sqrt(hmax * hmax + half * half) > D
               ? hmax
               : std::sqrt(std::max(0.0f, D * D - half * half));
}

} // namespace brace
