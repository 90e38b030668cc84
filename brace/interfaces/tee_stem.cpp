// The stem of the fabricated tee: its bolt pattern, the thickness it needs
// and its weld to the flange.
#include "brace/interfaces/fabricated_tee_terms.h"

#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/eccentric_bolts.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {

/// t scaled so that a strength below its demand reaches R0; a strength of 0
/// has nothing to scale.
float TeeScaled(float t, float strength, float demand, float R0) {
    if (!(strength > 0) || strength >= demand) return t;
    return TeeFinite(t * R0 / strength);
}

/// A beam's first bolt: the rows centred on the beam depth, measured from
/// the beam's top. Both beams alike; the beam's place in the elevation plays
/// no part in a distance from its own top.
float TeeCentredFirstBolt(const TeeTerms& k, int16_t rows) {
    return MemberSection[k.m].d / 2 - static_cast<float>(rows - 1) * TeeBolts[k.m].SpacingLong / 2;
}

} // namespace

void TeeBoltRowLimits(TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = TeeBolts[k.m];
    const float Sv = bolts.SpacingLong;
    const float edge = bolts.EdgeLongMember;
    float side = 0;
    float span = 0;
    if (k.beam) {
        if (TeeRowsSpecified[k.m] == 0) tee.Nv = 0;
        tee.Ev2 = tee.Nv != 0 ? TeeCentredFirstBolt(k, tee.Nv)
                              : std::ceil(4 * (MemberSection[k.m].k_Detailing + tee.Ev1)) / 4;
        side = MemberSection[k.m].T;
        span = side - 2 * edge;
    } else {
        side = GussetData[k.m].ColumnSide;
        span = side - tee.Ev2 - edge;
    }
    // Without a spacing no row count is sound; one row per line then.
    const float maxRows = Sv > 0 ? std::floor(span / Sv) + 1 : 1.0f;
    const float minRows = Sv > 0 ? std::ceil(side / (2 * Sv)) : 2.0f;
    k.nmax = static_cast<int16_t>(std::clamp(TeeFinite(maxRows), -1000.0f, 1000.0f));
    k.nmin = static_cast<int16_t>(std::clamp(TeeFinite(minRows), 2.0f, 1000.0f));
}

void TeeBoltPattern(TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    BoltRecord& bolts = TeeBolts[k.m];
    BoltLineSearchInput in;
    in.nmin = k.nmin;
    in.nmax = k.nmax;
    in.rowsTyped = TeeRowsSpecified[k.m] != 0;
    in.linesTyped = TeeLinesSpecified[k.m] != 0;
    in.rowsFixed = FixedConnectorRows > 0;
    in.gusset = !k.beam;
    in.typedRows = tee.Nv;
    in.typedLines = tee.Nh;
    in.firstLine = TeeSetback(k) + tee.Eh2;
    in.sv = bolts.SpacingLong;
    in.sh = bolts.SpacingTrans;
    in.H = k.H;
    in.V = k.V;
    in.M = k.M;
    in.R = k.R0;
    in.Fv = bolts.ShearStrength;
    const BoltLineSearchResult found = SearchBoltLines(in);
    tee.Nh = found.lines;
    tee.Nv = found.rows;
    k.C = found.C;
    bolts.Rows = static_cast<int16_t>(tee.Nh * tee.Nv);
    bolts.Count = tee.Nv;
}

float TeeStemStrengthThickness(TeeTerms& k) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = TeeBolts[k.m];
    const float L = tee.Length;
    const float Nv = static_cast<float>(tee.Nv);
    const float Nh = static_cast<float>(tee.Nh);
    const float dv = tee.StemHoleAlong;
    const float dh = tee.StemHoleAcross;
    const float delta = FractionofinchN(1);
    float t = tee.StemThickness != 0 ? tee.StemThickness : QuarterInch;

    // 1, 2. Net section rupture and gross section yielding.
    const float rupture = FullSectionRupture(k.A, k.B, (L - Nv * (dv + delta)) * t, tee.Fu, false);
    const float yielding = k.A == 0 && k.B > 0
                               ? PhiV * 0.6f * L * t * tee.Fy
                               : FullSectionYielding(k.A, k.B, L * t, tee.Fy, false);
    t = TeeScaled(t, std::min(rupture, yielding), k.R0, k.R0);

    // 3. Block shear, two patterns.
    const float across = tee.Depth - TeeSetback(k) - tee.Eh2;
    const float clear = across - (Nh - 0.5f) * (dh + delta);
    const float vertical = (Nv - 0.5f) * (dv + delta);
    const float block1 =
        AdjustedSectionStress(1, k.R0, k.A, k.B, tee.Fu, (L - tee.Ev1 - vertical) * t, clear * t,
                              tee.Fy, (L - tee.Ev1) * t, across * t);
    const float block2 =
        AdjustedSectionStress(2, k.R0, k.A, k.B, tee.Fu, (L - 2 * tee.Ev1 - vertical) * t,
                              2 * clear * t, tee.Fy, (L - 2 * tee.Ev1) * t, 2 * across * t);
    t = TeeScaled(t, std::min(block1, block2), k.R0, k.R0);

    // 4. Bearing: the helpers give the strength per bolt per unit thickness,
    // so the group strength is their sum times t alone.
    const float ef = Nh * Nv > 0 ? std::min(1.0f, k.C / (Nh * Nv)) : 0.0f;
    const float d = bolts.Diameter;
    const float Fbsv =
        static_cast<float>(BearingAtSpacing(1, bolts.SpacingLong, dv, d, bolts.HoleType, tee.Fu));
    const float Fbev = static_cast<float>(BearingAtEdge(1, tee.Ev1, dv, d, tee.Fu, bolts.HoleType));
    t = TeeScaled(t, ef * Nh * (Fbev + Fbsv * (Nv - 1)) * t, k.V, k.R0);
    const float Fbsh =
        static_cast<float>(BearingAtSpacing(1, bolts.SpacingTrans, dh, d, bolts.HoleType, tee.Fu));
    const float Fbeh = static_cast<float>(BearingAtEdge(1, tee.Eh1, dh, d, tee.Fu, bolts.HoleType));
    t = TeeScaled(t, ef * Nv * (Fbeh + Fbsh * (Nh - 1)) * t, k.H, k.R0);
    return t;
}

void TeeBoltsBack(const TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    if (k.beam) tee.Ev2 = TeeCentredFirstBolt(k, tee.Nv);
    ConnectionBolts[k.m] = TeeBolts[k.m];
    ConnectionBolts[k.m].Rows = tee.Nv;
}

float TeeStemInertiaPerThickness(float L, int16_t Nv, float dv, float ev, float Sv) {
    const float n = static_cast<float>(Nv);
    const float a = L / 2 - ev;
    return (L * L * L - n * dv * dv * dv) / 12 -
           dv * n * (a * a - a * Sv * (n - 1) + Sv * Sv * (n - 1) * (2 * n - 1) / 6);
}

void TeeStemBendingAndBuckling(TeeTerms& k, float t) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = TeeBolts[k.m];
    const float L = tee.Length;
    const float In1 =
        TeeStemInertiaPerThickness(L, tee.Nv, tee.StemHoleAlong, tee.Ev1, bolts.SpacingLong);
    const float Sn1 = L > 0 ? 2 * In1 / L : 0.0f;
    const float arm = TeeSetback(k) + tee.Eh2;
    const float Mb = k.M > 0 && k.V > 0 ? k.M + k.V * arm : k.V * arm;
    const float resisting = PhiY * tee.Fy * Sn1;
    if (resisting > 0) t = std::max(t, TeeFinite(Mb / resisting));
    // The plate slenderness limit is written for ksi: a metric Fy goes back
    // to ksi first, so the limit in millimetres is that of the same plate.
    const float FyKsi = StressFactor > 0 ? tee.Fy / StressFactor : tee.Fy;
    t = std::max(t, TeeFinite(L * std::sqrt(std::max(0.0f, FyKsi)) / 418));
    PlateBuckling(k.m, k.H, t, k.M, k.V);
    if (TeeStemThicknessSpecified[k.m] == 0) tee.StemThickness = PlateThickness(t);
}

void TeeStemWeld(const TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    if (TeeStemWeldSpecified[k.m] != 0) return;
    const float perLength = PhiU * 0.6f * 1.414f * k.Fexx;
    const float wr =
        perLength > 0 ? TeeFinite(TeeWeldForcePerLength(k, tee.Length) / perLength) : 0.0f;
    tee.StemWeld = std::max(ConvertInteger(wr, 16), MinimumFilletWeld(k.tp, tee.StemThickness));
}

} // namespace brace
