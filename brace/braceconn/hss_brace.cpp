// The HSS brace slotted over its gusset: the four fillet welds along the
// slots, and the brace check at the slots with its reinforcement plates,
// which the splice plate design shares.
#include "brace/braceconn/hss_brace.h"

#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/hss_brace_parts.h"
#include "brace/geometry/brace_end.h"
#include "brace/kernel/expected_strength.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/welds.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace hss_slotted {

/// The weld length a weld area A1 (size times length of two welds) needs
/// at the effective size weff; 0 when the size carries nothing, so that the
/// shortest weld is taken and its strength check fails.
float LengthForArea(float A1, float weff) {
    return weff > 0 ? Quotient(A1, 2 * weff) : 0.0f;
}

} // namespace hss_slotted
} // namespace

HSSFactors HSSFactorsOf(int m) {
    HSSFactors f;
    SeismicRyRt(static_cast<int16_t>(m), f.Rt, f.Ry, f.RtText, f.RyText, f.Star, f.RtLabel,
                f.RyLabel);
    return f;
}

bool IsRoundHSS(const SectionRecord& s) {
    return s.d == 0 || s.BF == 0;
}

float HSSShearLagX(const SectionRecord& s, bool xAcrossBf) {
    if (IsRoundHSS(s)) return Quotient(s.d + s.BF, Pi);
    const float B = xAcrossBf ? s.BF : s.d, H = xAcrossBf ? s.d : s.BF;
    return Quotient(B * B + 2 * B * H, 4 * (B + H));
}

float RoundUpToQuarter(float L) {
    if (!(L > 0) || !std::isfinite(L)) return 0;
    // The small allowance keeps a length that is already a quarter (6.0,
    // 8.25) where it is instead of a float step above it.
    return std::ceil(L * 4 - 1e-3f) / 4;
}

HSSBraceCheck CheckHSSBraceAtSlots(int m, const HSSSlotCase& c, float Lw, const HSSFactors& f) {
    const SectionRecord& s = MemberSection[m];
    const float T = MemberForces[m].Tension, h16 = FractionofinchN(1);
    HSSBraceCheck b;
    b.Ag = s.A;
    b.Fy = member[m].Fy;
    b.Fu = member[m].Fu;
    b.t = s.tf;
    // Gross yielding; under the brace's own expected yield strength it is
    // the brace's behaviour, not a shortfall of its connection.
    b.Ryld = PhiY * f.Ry * b.Fy * b.Ag;
    if (!TensionIsBraceExpectedYield()) {
        b.dY = T - b.Ryld;
        b.Ay = std::max(0.0f, Quotient(T, PhiY * f.Ry * b.Fy) - b.Ag) *
               Quotient(f.Ry * b.Fy, c.plateFy);
    }
    // Net section rupture with shear lag.
    b.An = b.Ag - 2 * (c.slotPly + h16) * b.t;
    b.round = IsRoundHSS(s);
    b.D = s.d + s.BF;
    b.x = HSSShearLagX(s, c.xAcrossBf);
    b.U = Lw > 0 ? 1 - b.x / Lw : 0.0f;
    b.Usized = c.limitU ? std::min(b.U, 0.9f) : b.U;
    const float unit = PhiU * f.Rt * b.Fu * b.Usized;
    b.Rrup = unit * b.An;
    b.dR = T - b.Rrup;
    // Expressed in the plate's tensile strength, as the rupture it replaces.
    b.Ar = std::max(0.0f, Quotient(T, unit) - b.An) * Quotient(f.Rt * b.Fu, c.plateFu);
    // Two plates, one on each side of the slot.
    b.a = std::max(b.Ay, b.Ar) / 2;
    b.F = std::max({0.0f, b.dY, b.dR});
    BraceReinforcementArea[m] = b.a;
    BraceExcessForce[m] = b.F;
    if (b.a > 0) {
        const float Fexx = ElectrodeStrength;
        b.Wr = s.BF + LengthFactor;
        b.tr = PlateThickness(Quotient(b.a, b.Wr));
        b.E =
            std::min(Quotient(std::min(WebPlateData[m].Fu * b.tr, b.Fu * b.t), Fexx), 5 * b.t / 8);
        const float half =
            std::max(RoundUpToQuarter(Quotient(b.F, 4 * 0.6f * PhiU * Fexx * b.E)), b.Wr);
        b.length = 2 * half;
        BraceReinforcementThickness[m] = b.tr;
        BraceReinforcementThroat[m] = b.E;
        BraceReinforcementWidth[m] = b.Wr;
        BraceReinforcementLength[m] = b.length;
    }
    return b;
}

float HSSWeldStrength(float Lw, float w, float weff) {
    const float beta = w > 0 ? WeldLengthBeta(Lw, w) : 0.0f;
    return beta * 4 * PhiU * 0.6f * ElectrodeStrength * 0.707f * weff * Lw;
}

void DesignHSSBrace(int m) {
    if (!IsBrace(m)) return;
    // Entry.
    const HSSFactors f = HSSFactorsOf(m);
    MemberForcesRecord& forces = MemberForces[m];
    const float T = forces.Tension, C = forces.Compression, Pmax = std::max(T, C);
    forces.GoverningForce = Pmax;
    if (IsEmptySlot(m)) return;
    if (HSSSplicePlateOn[m]) {
        DesignHSSSplicePlate(m);
        return;
    }
    const int16_t reportOn = ReportOn, secondReport = SecondReportFlag;
    ReportOn = SecondReportFlag = 0;
    ClawAnglesOn[m] = WebPlatesOn[m] = 0;

    // Weld step 1: the force of one side and the weld area it needs.
    const SectionRecord& s = MemberSection[m];
    const float t = s.tf, tg = GussetData[m].Thickness, Fexx = ElectrodeStrength;
    const float h16 = FractionofinchN(1);
    const float P1 = std::max(T / 2, C / 2);
    member[m].FlangeForce = P1;
    const float A1 = Quotient(P1, 0.707f * PhiU * 0.6f * Fexx);
    // Steps 2 to 4: size limits and the trial size.
    HSSWeld weld;
    weld.wmin = MinimumFilletWeld(t, tg);
    const float wmax = Quotient(1.414f * t * member[m].Fu, Fexx);
    const float w0 = std::max({weld.wmin, wmax / 2, std::sqrt(std::max(A1, 0.0f)) / 10});
    const bool sizeTyped = BraceWeldSizeSpecified[m] != 0;
    float w = BraceWelds[m].WeldSize;
    if (!sizeTyped && w < w0) w = w0;
    // Step 5: the length, from a typed overlap or from the weld area.
    const float overlap = -BraceOverlap[m];
    float L = 0;
    if (overlap > 0) {
        L = overlap;
        w = h16 + A1 / (2 * overlap);
    } else {
        L = hss_slotted::LengthForArea(A1, std::min(w - h16, w0));
    }
    L = std::max({L, s.d, s.BF});
    // Steps 6 and 7: the weld length is the overlap on the gusset.
    BraceOverlapSpecified[m] = 0;
    GussetData[m].BraceGap = -RoundUpToQuarter(L);
    weld.Lw = -GussetData[m].BraceGap;
    // Step 8: the size for that length.
    weld.w = sizeTyped
                 ? ConvertInteger(w, 16)
                 : ConvertInteger(
                       std::max(weld.wmin, std::min(h16 + Quotient(A1, 2 * weld.Lw), wmax)), 16);
    weld.weff = std::min(weld.w - h16, wmax);
    weld.beta = weld.w > 0 ? WeldLengthBeta(weld.Lw, weld.w) : 0.0f;
    weld.Rw = HSSWeldStrength(weld.Lw, weld.w, weld.weff);
    // Step 9.
    BraceWelds[m].WeldLength = weld.Lw;
    BraceWelds[m].WeldSize = weld.w;
    BraceWelds[m].SecondWeldSize = 0;
    ReportOn = reportOn;
    SecondReportFlag = secondReport;

    // Tension checks and reinforcement, against the gusset's steel.
    HSSSlotCase slot;
    slot.slotPly = tg;
    slot.plateFy = GussetData[m].Fy;
    slot.plateFu = GussetData[m].Fu;
    slot.limitU = true;
    slot.xAcrossBf = true;
    const HSSBraceCheck check = CheckHSSBraceAtSlots(m, slot, weld.Lw, f);

    if (ReportOn) WriteSlottedHSSReport(m, weld, check, slot, f);

    // End: the layout reads the new weld length and gap.
    SkipDrawHSS = -1;
    DrawHSSBrace(m);
    // The layout clears the flag itself, except where it stops early (a
    // brace it cannot lay out); the next drawing must not stay skipped.
    SkipDrawHSS = 0;
}

} // namespace brace
