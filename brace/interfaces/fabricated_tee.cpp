#include "brace/interfaces/fabricated_tee.h"

#include "brace/interfaces/fabricated_tee_terms.h"
#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/connection_start.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {

/// Passes of the weld length: R(L) settles within a few when M > 0, so the
/// bound only stops a length that never settles.
constexpr int kTeeWeldLengthPasses = 100;
constexpr float kTeeWeldSettled = 1e-5f;

/// Steps 1 to 4: start length, flange width, default weld and the weld length.
void SizeTeeFlangeWeld(TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = ConnectionBolts[k.m];
    if (tee.Length == 0) tee.Length = bolts.SpacingLong + 2 * tee.Ev1;

    if (TeeFlangeWidthSpecified[k.m] != 0) {
        k.narrow = tee.FlangeWidth < k.Bc;
        TeeWiderThanColumnFace[k.m] = tee.FlangeWidth > k.Bc ? -1 : 0;
    } else {
        tee.FlangeWidth = std::floor(4 * k.Bc) / 4;
        k.narrow = false;
        TeeWiderThanColumnFace[k.m] = 0;
    }
    TeeFlangeNarrow[k.m] = k.narrow ? -1 : 0;

    if (TeeFlangeWeldSpecified[k.m] == 0)
        tee.FlangeWeld = ConvertInteger(k.narrow ? 0.625f * k.tcf / 0.707f : 0.625f * k.tcf, 16);

    // A fillet's throat is 0.707 of its leg; a flare bevel's is Ef itself.
    const float strength = (k.narrow ? 0.6f * PhiU * 0.707f : 0.6f * PhiU) * k.Fexx;
    float R = TeeWeldResultant(k, tee.Length);
    for (int pass = 0; pass < kTeeWeldLengthPasses; ++pass) {
        const float perLength = strength * 2 * tee.FlangeWeld;
        k.Lw = perLength > 0 ? TeeFinite(R / perLength) : 0.0f;
        if (tee.Length < k.Lw) tee.Length = k.Lw;
        const float before = R;
        R = TeeWeldResultant(k, tee.Length);
        if (std::fabs(R - before) <= kTeeWeldSettled * std::fabs(before)) break;
    }
    k.Rweld = R;
}

/// Step 5: flange thickness from bending across the face and from shear.
void SizeTeeFlangeThickness(const TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const float L = tee.Length;
    const float b = std::min(k.Bc, tee.FlangeWidth);
    const float moment = L > 0 ? 3 * k.M / L : 0.0f;
    const float bending = PhiY * tee.Fy * L;
    const float shear = 2 * PhiV * 0.6f * tee.Fy * L;
    const float tfb =
        bending > 0 ? TeeFinite(std::sqrt(std::max(0.0f, b * (k.H + moment) / bending))) : 0.0f;
    const float tfv = shear > 0 ? TeeFinite(TeeWeldResultant(k, L) / shear) : 0.0f;
    if (TeeFlangeThicknessSpecified[k.m] == 0)
        tee.FlangeThickness = PlateThickness(std::max(tfb, std::max(QuarterInch, tfv)));
}

/// Step 6: the gusset or beam is kept clear of the flange and the stem weld.
void RaiseTeeSetback(const TeeTerms& k) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const float o = tee.FlangeThickness + std::ceil(4 * tee.StemWeld) / 4;
    float& setback = k.beam ? BeamEndSetback[k.m] : GussetData[k.m].ColumnSetback;
    if (setback < o) setback = o;
}

/// Step 12: a narrow flange's fillet welds on the column face.
void SizeTeeNarrowFlangeWeld(TeeTerms& k) {
    FabricatedTeeRecord& tee = FabricatedTees[k.m];
    k.wmin = MinimumFilletWeld(tee.FlangeThickness, k.tcf);
    k.wmax = tee.FlangeThickness < QuarterInch ? tee.FlangeThickness
                                               : tee.FlangeThickness - FractionofinchN(1);
    if (!k.narrow || TeeFlangeWeldSpecified[k.m] != 0) return;
    const float perLength = PhiU * 0.6f * 1.414f * k.Fexx * tee.Length;
    const float wr = perLength > 0 ? TeeFinite(k.Rweld / perLength) : 0.0f;
    tee.FlangeWeld = std::max(ConvertInteger(wr, 16), k.wmin);
}

TeeTerms TeeTermsOf(int m, float H1, float H2, float V, float M) {
    TeeTerms k;
    k.m = m;
    k.beam = m <= 2;
    k.H = std::max(H1, H2);
    k.V = V;
    k.M = M;
    k.R0 = TeeFinite(std::sqrt(k.H * k.H + V * V));
    k.A = LoadAngleRatio(std::fabs(k.H), k.R0);
    k.B = LoadAngleRatio(std::fabs(V), k.R0);
    k.theta = BoltGroupLoadAngle(k.H, V);
    const SectionRecord& column = MemberSection[0];
    k.Bc = ColumnWebInPlane() ? column.BF : column.d;
    k.tcf = column.tf;
    k.tp = k.beam ? MemberSection[m].tw : GussetData[m].Thickness;
    k.Fexx = ElectrodeStrength;
    return k;
}

} // namespace

float TeeSetback(const TeeTerms& k) {
    return k.beam ? BeamEndSetback[k.m] : GussetData[k.m].ColumnSetback;
}

float TeeWeldResultant(const TeeTerms& k, float L) {
    const float h = k.H + (L > 0 ? 3 * k.M / L : 0.0f);
    return TeeFinite(std::sqrt(h * h + k.V * k.V));
}

float TeeWeldForcePerLength(const TeeTerms& k, float L) {
    if (!(L > 0)) return 0;
    const float h = k.H / L + 6 * k.M / (L * L);
    const float v = k.V / L;
    return TeeFinite(std::sqrt(h * h + v * v));
}

void DesignFabricatedTee(int m, float H1, float H2, float V, float M) {
    if (m < 1 || m > 6) return;
    TeeTerms k = TeeTermsOf(m, H1, H2, V, M);
    FabricatedTeeRecord& tee = FabricatedTees[m];

    SizeTeeFlangeWeld(k);
    SizeTeeFlangeThickness(k);
    RaiseTeeSetback(k);

    // 7. The stem is sized silently whatever the pass; the report switch
    // comes back even if a step throws.
    WeldedToColumn[m] = 0;
    struct KeptReport {
        int16_t value = ReportOn;
        ~KeptReport() { ReportOn = value; }
    } kept;
    ReportOn = 0;
    TeeBolts[m] = ConnectionBolts[m];

    TeeBoltRowLimits(k);
    TeeBoltPattern(k);

    // 11. Depth and final length: the bolt rows may need less than before.
    const BoltRecord& bolts = TeeBolts[m];
    tee.Depth =
        TeeSetback(k) + tee.Eh2 + static_cast<float>(tee.Nh - 1) * bolts.SpacingTrans + tee.Eh1;
    tee.Length = std::max(k.Lw, static_cast<float>(tee.Nv - 1) * bolts.SpacingLong + 2 * tee.Ev1);

    SizeTeeNarrowFlangeWeld(k);

    // 13. Where the tee lies on the column, for the drawing.
    const int j = 81 + 8 * (m - 1);
    GeomPointY[j] = ConnectionStartY(m);
    GeomPointY[j + 3] = GeomPointY[j] + tee.Length;

    const float t = TeeStemStrengthThickness(k);
    TeeBoltsBack(k);
    TeeStemBendingAndBuckling(k, t);
    TeeStemWeld(k);

    ReportOn = kept.value;
    if (ReportOn == 0) return;
    PrintTeeFlangeReport(k);
    PrintTeeStemReport(k);
}

} // namespace brace
