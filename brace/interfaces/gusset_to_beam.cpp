#include "brace/interfaces/gusset_to_beam.h"

#include "brace/interfaces/gusset_to_beam_terms.h"
#include "brace/kernel/beam_local.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/welds.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"

#include <cmath>

namespace brace {

namespace {

/// Half the column's dimension along the base plate: the depth in plane,
/// else the web (W) or the width (HSS).
float HalfColumnDimension() {
    const SectionRecord& c = MemberSection[0];
    const bool inPlane = ColumnWebInPlane();
    if (SectionType[0] == 0) return inPlane ? c.d / 2 : c.tw / 2;
    if (SectionType[0] == 4) return inPlane ? c.d / 2 : c.BF / 2;
    return 0;
}

/// The weld length on each side of brace m's gusset; at a column base also
/// sets the plate length on the brace's side unless the user gave it.
float KCaseWeldLength(int m, int beam) {
    GussetRecord& g = GussetData[m];
    if (JointConfiguration != 2) {
        const float s = BeamCopeLength[beam] + BeamEndSetback[beam];
        const float u = g.ColumnSetback > s ? 0.0f : s - g.ColumnSetback;
        return g.BeamSide - u;
    }
    const float c = HalfColumnDimension();
    const float u = BasePlate.BasePlateCornerClip + g.ColumnSetback;
    float& lp = m <= 4 ? BasePlate.LengthRight : BasePlate.LengthLeft;
    if (BasePlateLengthSpecified != -1)
        lp = BasePlate.BasePlateExtension + c + g.BeamSide + g.ColumnSetback;
    return Min(g.BeamSide + g.ColumnSetback, lp - c) - u;
}

/// Weld force per unit length of a line of length l under v, h and a moment
/// spread with factor k (6 at the peak, 3 on average).
float LineForce(float v, float h, float moment, float l, float k) {
    return static_cast<float>(
        std::sqrt(std::pow(v / l + k * moment / (l * l), 2.0) + std::pow(h / l, 2.0)));
}

/// The average force per unit length along a line of length l under v, h
/// and a moment: half the sum of the resultants at its two ends, where the
/// moment's share 6 M / l^2 subtracts from v / l at one end and adds at the
/// other (with no v, the peak itself).
float EndsAverageLineForce(float v, float h, float moment, float l) {
    const double fa = v / l, fb = 6.0 * moment / (l * l), fv = h / l;
    return static_cast<float>(0.5 * (std::sqrt((fa - fb) * (fa - fb) + fv * fv) +
                                     std::sqrt((fa + fb) * (fa + fb) + fv * fv)));
}

void DesignKCase(int m, float& t, float hb, float vb, float& wmax, bool report, float& wreq) {
    GussetRecord& g = GussetData[m];
    // Step 1: a gusset that meets the column only has no weld here.
    if (WeldedToBasePlate[m] != -1) {
        g.BeamWeld = 0;
        return;
    }
    if (report) t = g.Thickness;
    const int beam = 1 + static_cast<int>(m / 4.5);
    GussetBeamWeldTerms k;
    k.Hb = hb;
    k.Vb = vb;
    k.M = std::fabs(g.Mb);
    k.L = KCaseWeldLength(m, beam);
    k.t = t;
    k.Fu = g.Fu;
    k.Fexx = ElectrodeStrength;
    // A gusset no longer than the cope zone leaves nothing to weld: report it
    // instead of dividing by the length.
    if (!(k.L > 0) || !(k.Fexx > 0)) {
        wmax = wreq = 0;
        if (report) ReportGussetToBeamWeld(m, k);
        return;
    }
    k.fpeak = LineForce(vb, hb, k.M, k.L, 6);
    k.favg = LineForce(vb, hb, k.M, k.L, 3);
    const float rf = 1.25f;
    k.wmax = 0.7072f * g.Fu * t / k.Fexx;
    k.wmin = MinimumFilletWeld(MemberSection[beam].tf, t);
    k.wreq = Quotient(max(rf * k.favg, k.fpeak),
                      static_cast<float>(PhiU * 0.6 * std::sqrt(2.0) * k.Fexx));
    k.wd = k.wreq < k.wmin ? k.wmin : k.wreq;
    if (GussetBeamWeldSpecified[m] != -1) g.BeamWeld = ConvertInteger(k.wd, 16);
    wmax = k.wmax;
    wreq = k.wreq;
    if (report) ReportGussetToBeamWeld(m, k);
}

/// Where brace b's centre line crosses the horizontal weld line through
/// (x0, y0); a brace parallel to it crosses at `otherwise`.
float CrossingX(int b, float x0, float y0, float otherwise) {
    double x = otherwise, y = y0;
    IntersectLines(0, x0, y0, BraceAxisSlope(b), member[b].WorkPointX, member[b].WorkPointY, x, y);
    return static_cast<float>(x);
}

void DesignVCase(int m, float& t, float& wmax, bool report, float& wreq) {
    const float fexx = ElectrodeStrength;
    wmax = Quotient(0.7072f * GussetData[m].Fu * t, fexx);
    if (m != 5 && m != 6) return;
    const int r = m - 2;
    const InterfaceForcesRecord& tm = InterfaceForces[m][kTensionCase];
    const InterfaceForcesRecord& cm = InterfaceForces[m][kCompressionCase];
    const InterfaceForcesRecord& tr = InterfaceForces[r][kTensionCase];
    const InterfaceForcesRecord& cr = InterfaceForces[r][kCompressionCase];
    SharedGussetWeldTerms v;
    v.Fexx = fexx;
    v.H = max(cm.Hb + tr.Hb, cr.Hb + tm.Hb);
    v.V = max(std::fabs(cm.Vb - tr.Vb), std::fabs(cr.Vb - tm.Vb));
    // Step 5: the weld line of the upper (k 0) or lower (k 5) gusset.
    const int k = m == 5 ? 0 : 5;
    const float x0 = GeomPointX[25 + k], y0 = GeomPointY[25 + k];
    const float xmid = (GeomPointX[26 + k] + GeomPointX[36 + k]) / 2;
    v.L = GeomPointX[26 + k] - GeomPointX[36 + k];
    if (!(v.L > 0) || !(fexx > 0)) {
        if (report) ReportSharedGussetWeld(m, v, wreq);
        wmax = wreq = 0;
        return;
    }
    v.eL = xmid - CrossingX(m, x0, y0, xmid);
    v.eR = CrossingX(r, x0, y0, xmid) - xmid;
    // Step 7: one brace in tension, the other in compression, both ways.
    const float ma = std::fabs(cr.Vb * v.eR + tm.Vb * v.eL);
    const float mb = std::fabs(cm.Vb * v.eL + tr.Vb * v.eR);
    v.M = max(ma, mb);
    if (ma > mb) {
        GussetData[m].Vb = tm.Vb;
        GussetData[r].Vb = cr.Vb;
    } else {
        GussetData[r].Vb = tr.Vb;
        GussetData[m].Vb = cm.Vb;
    }
    v.f = LineForce(v.V, v.H, v.M, v.L, 6);
    v.fav = EndsAverageLineForce(v.V, v.H, v.M, v.L);
    const float strength = static_cast<float>(PhiU * 0.6 * 1.414 * fexx);
    wreq = Quotient(max(max(0.0f, 1.25f * v.fav), v.f), strength);
    const float tf = MemberSection[1].tf;
    wmax = Quotient(PhiV * 0.6f * Min(GussetData[m].Fy * t, 2 * tf * member[1].Fy), strength);
    v.wmin = MinimumFilletWeld(t, tf);
    if (wreq < v.wmin) wreq = v.wmin;
    if (GussetBeamWeldSpecified[m] != -1) GussetData[m].BeamWeld = ConvertInteger(wreq, 16);
    GussetData[r].BeamWeld = GussetData[m].BeamWeld;
    if (!report) return;
    wmax = ReportSharedGussetWeld(m, v, wreq);
    CheckBeamLocalStresses(m);
}

} // namespace

void DesignGussettoBeam(int& m, float& t, float& Hb, float& Vb, float& wmax, bool& print,
                        float& wreq) {
    if (m < 3 || m > 6) return;
    const bool report = print && ReportOn;
    if (JointConfiguration == 1)
        DesignVCase(m, t, wmax, report, wreq);
    else
        DesignKCase(m, t, Hb, Vb, wmax, report, wreq);
}

} // namespace brace
