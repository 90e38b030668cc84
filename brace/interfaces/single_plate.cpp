#include "brace/interfaces/single_plate.h"

#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/single_plate_terms.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/connection_start.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace brace {

float SinglePlateRatio(float x, float y) {
    if (y == 0) return 0;
    const float q = x / y;
    return std::isfinite(q) ? q : 0.0f;
}

float& SinglePlateSetback(int m) {
    return m <= 2 ? BeamEndSetback[m] : GussetData[m].ColumnSetback;
}

SinglePlateTerms SinglePlateTermsOf(int m, float Ht, float Hc, float V, float M) {
    SinglePlateTerms k;
    k.Ht = Ht;
    k.Hc = Hc;
    k.V = V;
    k.M = M;
    k.H = std::max(Ht, Hc);
    k.Rt = std::sqrt(V * V + Ht * Ht);
    k.R = std::max(k.Rt, std::sqrt(V * V + Hc * Hc));
    // With neither V nor Ht the tension case carries nothing: A = B = 0
    // leaves every tension-case strength compared with a demand of 0.
    k.A = LoadAngleRatio(Ht, k.Rt);
    k.B = LoadAngleRatio(V, k.Rt);
    const auto* side = std::get_if<std::string>(&member[0].WebOrientation.value);
    const bool outOfPlane = side != nullptr && *side == "Out of Plane";
    k.ts = (outOfPlane && SectionType[0] == 0) ? MemberSection[0].tw : MemberSection[0].tf;
    k.tp = m <= 2 ? MemberSection[m].tw : GussetData[m].Thickness;
    k.s = SinglePlateSetback(m);
    k.a = k.s + SinglePlates[m].MemberEdgeDistance;
    return k;
}

float SinglePlateNetInertia(float L, float Nv, float dv, float Lv, float sv) {
    const float y = L / 2 - Lv;
    return (L * L * L - Nv * dv * dv * dv) / 12 -
           Nv * dv * (y * y - (Nv - 1) * sv * y + (Nv - 1) * (2 * Nv - 1) * sv * sv / 6);
}

void SinglePlateWeldForces(float H, float M, float V, float L, float& fr, float& fravg) {
    const float h = SinglePlateRatio(H, L), v = SinglePlateRatio(V, L);
    const float peak = h + SinglePlateRatio(6 * M, L * L);
    const float mean = h + SinglePlateRatio(3 * M, L * L);
    fr = std::sqrt(peak * peak + v * v);
    fravg = std::sqrt(mean * mean + v * v);
}

float SinglePlateMinimumThickness(float L, float Fy) {
    // The 418 holds for Fy in ksi; a metric Fy is brought to ksi first, or
    // metric plates would come out about 2.6 times too thick.
    const float ksi = SinglePlateRatio(Fy, StressFactor);
    return L * std::sqrt(std::max(0.0f, ksi)) / 418.0f;
}

float SinglePlateBendingThickness(float Mw, float Mb, float H, float Ln, float S, float Fy) {
    // The lap term 6 Mw / Ln is a force, not a force per length like the
    // others; it holds for a 1 in. reference thickness. In millimetres that
    // reference is 25.4 mm, or the term would make metric plates far thicker.
    const float inch = ::Units == "Metric" ? 25.4f : 1.0f;
    const float lap = SinglePlateRatio(6 * Mw, Ln * inch);
    return SinglePlateRatio(lap + SinglePlateRatio(Mb, S) + SinglePlateRatio(H, Ln), PhiY * Fy);
}

float SinglePlateYielding(float A, float B, float Ag, float Fy, bool print) {
    if (!(A == 0 && B > 0)) return FullSectionYielding(A, B, Ag, Fy, print);
    const float strength = 0.6f * PhiV * Ag * Fy;
    if (print && ReportOn != 0)
        PrintReportLine(PhiSymbolWithoutBlanks() + "Rn = " + PhiVText +
                        " * 0.6*Ag*Fy = " + PhiVText + " * 0.6 * " + f_(Ag) + " * " + f_(Fy));
    return std::isfinite(strength) ? strength : 0.0f;
}

namespace {

float PlateUpToQuarter(float x) {
    return std::ceil(x / 0.25f - 1e-4f) * 0.25f;
}

float PlateTransferForce(int m) {
    return m == 1 ? std::max(TransferTensionRight, TransferCompressionRight)
                  : std::max(TransferTensionLeft, TransferCompressionLeft);
}

/// The transfer force acts at the beam's mid-depth, off the middle of the group.
float PlateTransferMoment(int m, int16_t nv) {
    const SinglePlateRecord& p = SinglePlates[m];
    const float d = MemberSection[m].d;
    const float sv = SinglePlateBolts[m].SpacingLong;
    return std::fabs((d / 2 - p.TopDistance - (nv - 1) * sv / 2) * PlateTransferForce(m));
}

int16_t PlateWholeUp(float x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<int16_t>(std::clamp(std::ceil(x - 1e-4f), -32000.0f, 32000.0f));
}

int16_t PlateWholeDown(float x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<int16_t>(std::clamp(std::floor(x + 1e-4f), -32000.0f, 32000.0f));
}

/// t scaled so that a strength proportional to it reaches the demand.
void PlateScaleUp(float& t, float strength, float demand) {
    if (strength > 0 && strength < demand) t = t * demand / strength;
}

/// The smaller block shear strength of the two patterns under Rt; the
/// vertical section of the second pattern deducts Nv - 1 holes.
float PlateBlockShear(int m, float t, const SinglePlateTerms& k, float Nv, float Nh) {
    const SinglePlateRecord& p = SinglePlates[m];
    const float hole = FractionofinchN(1);
    const float L = p.Length, W = p.Width, Lv = p.HorizontalEdgeDistance;
    const float Lh = p.MemberEdgeDistance;
    const float dv = p.PlateHoleAlong + hole, dh = p.PlateHoleAcross + hole;
    const float across = W - k.s - Lh;
    const float horiz = across - (Nh - 0.5f) * dh;
    const float one =
        AdjustedSectionStress(1, k.Rt, k.A, k.B, p.Fu, t * (L - Lv - (Nv - 0.5f) * dv), t * horiz,
                              p.Fy, t * (L - Lv), t * across);
    const float two =
        AdjustedSectionStress(2, k.Rt, k.A, k.B, p.Fu, t * (L - 2 * Lv - (Nv - 1) * dv),
                              2 * t * horiz, p.Fy, t * (L - 2 * Lv), 2 * t * across);
    return std::min(one, two);
}

} // namespace

void DesignSinglePlate(int m, float Ht, float Hc, float V, float& M) {
    if (m < 1 || m > 6) return;
    // 1. Sizing writes no report lines.
    WeldedToColumn[m] = 0;
    const int16_t keptReport = ReportOn;
    ReportOn = 0;
    SinglePlateBolts[m] = ConnectionBolts[m];
    SinglePlateRecord& p = SinglePlates[m];
    BoltRecord& bolts = SinglePlateBolts[m];
    const bool beam = m <= 2;
    const float sv = bolts.SpacingLong, sh = bolts.SpacingTrans;
    const float Lv = p.HorizontalEdgeDistance;
    const float rowEdge = bolts.EdgeLongMember;
    // 2. Forces and thicknesses.
    SinglePlateTerms k = SinglePlateTermsOf(m, Ht, Hc, V, M);
    int16_t nmax = 0, nmin = 0;
    if (beam) {
        // 3. A beam's first bolt and the transfer force moment.
        const float d = MemberSection[m].d;
        if (SinglePlateBoltsCentered[m] != 0)
            p.TopDistance = (d - (p.Rows - 1) * sv) / 2;
        else
            p.TopDistance =
                std::max(PlateUpToQuarter(MemberSection[m].k_Detailing + Lv), p.TopDistance);
        if (p.Rows != 0) M = PlateTransferMoment(m, p.Rows);
        const float T = MemberSection[m].T;
        nmax = static_cast<int16_t>(PlateWholeDown(SinglePlateRatio(T - 2 * rowEdge, sv)) + 1);
        nmin = PlateWholeUp(SinglePlateRatio(T, 2 * sv));
    } else {
        // 4. A gusset's rows fit its column edge.
        const float G = GussetData[m].ColumnSide;
        nmax = static_cast<int16_t>(
            PlateWholeDown(SinglePlateRatio(G - p.TopDistance - rowEdge, sv)) + 1);
        nmin = PlateWholeUp(SinglePlateRatio(G, 2 * sv));
    }
    if (nmin < 2) nmin = 2;
    k.M = M;
    // 5. Bolt pattern.
    BoltLineSearchInput in;
    in.nmin = nmin;
    in.nmax = nmax;
    in.rowsTyped = SinglePlateRowsSpecified[m] != 0;
    in.linesTyped = SinglePlateLinesSpecified[m] != 0;
    in.rowsFixed = FixedConnectorRows > 0;
    in.gusset = !beam;
    in.typedRows = p.Rows;
    in.typedLines = p.Lines;
    in.firstLine = k.a;
    in.sv = sv;
    in.sh = sh;
    in.H = k.H;
    in.V = V;
    in.M = M;
    in.R = k.R;
    in.Fv = bolts.ShearStrength;
    if (beam) {
        const bool centred = SinglePlateBoltsCentered[m] != 0;
        in.momentForRows = [m, centred, sv](int16_t nv) {
            if (centred) SinglePlates[m].TopDistance = (MemberSection[m].d - (nv - 1) * sv) / 2;
            return PlateTransferMoment(m, nv);
        };
    }
    const BoltLineSearchResult group = SearchBoltLines(in);
    if (beam) M = PlateTransferMoment(m, group.rows);
    k.M = M;
    p.Lines = group.lines;
    p.Rows = group.rows;
    const float Nh = group.lines, Nv = group.rows;
    // 6. Bolt counts.
    bolts.Count = static_cast<int16_t>(group.lines * group.rows);
    bolts.Rows = group.rows;
    // 7. Plate size.
    p.Width = k.a + (Nh - 1) * sh + p.VerticalEdgeDistance;
    p.Length = (Nv - 1) * sv + 2 * Lv;
    const float L = p.Length;
    // 8. Where the plate lies on the column.
    const int j = 81 + 8 * (m - 1);
    GeomPointY[j] = ConnectionStartY(m);
    GeomPointY[j + 3] = GeomPointY[j] + L;
    // 9. Start thickness.
    float t = p.Thickness != 0 ? p.Thickness : QuarterInch;
    const float hole = FractionofinchN(1);
    const float dv = p.PlateHoleAlong, dh = p.PlateHoleAcross;
    // 10. Full net and gross sections under the tension-case resultant.
    const float Rr = FullSectionRupture(k.A, k.B, t * (L - Nv * (dv + hole)), p.Fu, false);
    const float Ry = SinglePlateYielding(k.A, k.B, t * L, p.Fy, false);
    PlateScaleUp(t, std::min(Rr, Ry), k.Rt);
    // 11. Block shear.
    PlateScaleUp(t, PlateBlockShear(m, t, k, Nv, Nh), k.Rt);
    // 12. Bolt bearing on the plate.
    const float ef = std::min(1.0f, SinglePlateRatio(group.C, Nh * Nv));
    const float d = bolts.Diameter;
    {
        const float Fbs = static_cast<float>(BearingAtSpacing(0, sv, dv, d, bolts.HoleType, p.Fu));
        const float Fbe = static_cast<float>(BearingAtEdge(0, Lv, dv, d, p.Fu, bolts.HoleType));
        PlateScaleUp(t, t * ((Nv - 1) * Fbs + Fbe) * Nh * ef, V);
    }
    {
        const float Fbs = static_cast<float>(BearingAtSpacing(0, sh, dh, d, bolts.HoleType, p.Fu));
        const float Fbe = static_cast<float>(
            BearingAtEdge(0, p.VerticalEdgeDistance, dh, d, p.Fu, bolts.HoleType));
        PlateScaleUp(t, t * ((Nh - 1) * Fbs + Fbe) * Nv * ef, Ht);
        PlateScaleUp(t, t * Nh * Fbs * Nv * ef, Hc);
    }
    // 13. The driver records the rows of each iteration.
    ConnectionBolts[m] = bolts;
    ConnectionBolts[m].Rows = group.rows;
    // 14. Bending at the bolt line, with the stored thickness in the lap.
    {
        const float I = SinglePlateNetInertia(L, Nv, dv, Lv, sv);
        const float S = SinglePlateRatio(2 * I, L);
        const float Ln = L - Nv * (dv + hole);
        const float e = (p.Thickness + k.tp) / 2;
        const float Mw = k.H * e / 2;
        const float Mb = k.a * V + M;
        t = std::max(t, SinglePlateBendingThickness(Mw, Mb, k.H, Ln, S, p.Fy));
        t = std::max(t, SinglePlateMinimumThickness(L, p.Fy));
    }
    // 15. Buckling under the compression case.
    const float Vb = beam ? V : InterfaceForces[m][kCompressionCase].Vc;
    PlateBuckling(m, Hc, t, M, std::fabs(Vb));
    // 16. Thickness.
    if (SinglePlateThicknessSpecified[m] == 0) p.Thickness = PlateThickness(t);
    // 17. Plate-to-column weld; a larger weld pushes the member off the column.
    if (SinglePlateWeldSpecified[m] == 0) {
        float fr = 0, fravg = 0;
        SinglePlateWeldForces(k.H, M, V, L, fr, fravg);
        const float D =
            SinglePlateRatio(std::max(fr, 1.25f * fravg), 0.6f * 1.414f * PhiU * ElectrodeStrength);
        p.WeldSize = std::max(ConvertInteger(D, 16), MinimumFilletWeld(k.ts, p.Thickness));
        float& setback = SinglePlateSetback(m);
        setback = std::max(setback, PlateUpToQuarter(p.WeldSize));
    }
    // 18. The report of the final sizes.
    ReportOn = keptReport;
    if (ReportOn != 0) SinglePlateReport(m, Ht, Hc, V, M);
}

} // namespace brace
