// The gusset's section along its column-side edge at the beam cope, where
// continuous clip angles carry the member's connector forces: normal stress,
// block shear at the clip angle bolts, shear yielding and rupture.
#include "brace/gusset/gusset_checks.h"

#include "brace/gusset/gusset_geometry.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {
namespace cope_section {

/// The connector's end point beside the gusset corner P0, braces 3..6.
constexpr int kConnectorEnd[] = {100, 105, 116, 121};

struct Section {
    float h = 0, t = 0, A = 0, S = 0;
    float H = 0, V = 0, e = 0, M = 0, f = 0;
    float Agt = 0, Agv = 0, Ant = 0, Anv = 0, Rn = 0;
    float N = 0, dh = 0;
};

Section At(int m, float t) {
    Section s;
    const GussetRecord& g = GussetData[m];
    const int k = m - 3;
    const int b = SideBeam(m);
    s.h = g.ColumnSide;
    s.t = t;
    s.A = s.h * t;
    s.S = s.h * s.h * t / 6;
    s.H = LargerOf(ConnectorTension[m], ConnectorCompression[m]);
    s.V = ConnectorForceValue(ConnectorVerticalForce[m]);
    s.e = BeamEndSetback[b] + BeamClipExtension[b];
    s.M = std::fabs(s.V * s.e);
    s.f = LocalQuotient(s.H, s.A) + LocalQuotient(s.M, s.S);
    const ClipAngleRecord& clip = ClipAngles[m];
    const float Lt = clip.ShortLeg + clip.LongLeg - ClipGussetGage[m] - g.ColumnSetback;
    const float yEnd = GeomPointY[kConnectorEnd[k]], yP0 = GeomPointY[25 + 5 * k];
    const float Lv = (m == 3 || m == 5) ? yEnd - yP0 : yP0 - yEnd;
    s.Agt = Lt * t;
    s.Agv = Lv * t;
    s.Ant = s.Agt;
    s.Anv = s.Agv;
    s.N = ConnectionBolts[m + 30].Rows;
    s.dh = SinglePlates[m].MemberHoleAlong;
    if (ClipAnglesBoltedToGusset[m]) {
        s.Ant = s.Agt - 0.5f * s.dh * t;
        s.Anv = s.Agv - (s.N - 0.5f) * s.dh * t;
    }
    const int16_t report = ReportOn;
    ReportOn = 0;
    s.Rn = Finite(BlockShearStrength(s.Agv, s.Anv, s.Agt, s.Ant, g.Fy, g.Fu, 1));
    ReportOn = report;
    return s;
}

void Line(std::string text) {
    PrintReportLine(std::move(text));
}

std::string N(float v) {
    return f_(v);
}

std::string Verdict(float capacity, float demand) {
    if (Meets(capacity, demand)) return " >_ " + N(demand) + ForceUnit + " (OK)";
    return " << " + N(demand) + ForceUnit + " (NG)";
}

void Report(int m, const Section& s) {
    const GussetRecord& g = GussetData[m];
    const float t = s.t;
    const std::string phi = PhiSymbolWithoutBlanks();
    const float limit = PhiY * g.Fy;
    AddReportHeading("   Gusset Stresses at Beam Cope");
    Line("1Gusset Stresses at Beam Cope:");
    Line(" ");
    Line("Normal Stress:");
    Line(" ");
    Line("Area, A = h*t = " + N(s.h) + " * " + N(t) + " = " + N(s.A) + AreaUnit);
    Line("Section Modulus, S = (h^2)*t/6 = (" + N(s.h) + "^2)*" + N(t) + "/6 = " + N(s.S) +
         SectionModulusUnit);
    Line(" ");
    Line("Moment, M = Vc*e = " + N(std::fabs(s.V)) + " * " + N(s.e) + " = " + N(s.M) + MomentUnit);
    Line(" ");
    Line("Stress = H/A+M/S = " + N(s.H) + "/" + N(s.A) + " + " + N(s.M) + "/" + N(s.S));
    // The label names the LRFD factor in both methods; the value beside it is PhiY Fy.
    const bool ok = s.f <= limit;
    Line("          = " + N(s.f) + (ok ? " <_ 0.9Fy = " : " >> 0.9Fy = ") + N(limit) + StressUnit +
         (ok ? " OK" : " NG"));
    Line(" ");
    Line("Shear Stress:");
    Line(" ");
    Line("Agv = " + N(s.Agv) + AreaUnit + ",   Anv = " + N(s.Anv) + AreaUnit +
         ",   Ant = " + N(s.Ant) + AreaUnit);
    Line(" ");
    Line("Block Shear:");
    Line(" ");
    Line(phi + "Rn = " + PhiUText + "*(0.6*min(Fy*Agv,Fu*Anv) + Fu*Ant)");
    Line("= " + PhiUText + "*(0.6*Min(" + N(g.Fy) + "*" + N(s.Agv) + ", " + N(g.Fu) + "*" +
         N(s.Anv) + ") + " + N(g.Fu) + "*" + N(s.Ant) + ")");
    Line("= " + N(s.Rn) + Verdict(s.Rn, s.V));
    Line(" ");
    const float Ag = s.h * t;
    const float Vy = 0.6f * g.Fy * Ag;
    Line("Shear Yielding:");
    Line(" ");
    Line("Ag = h*t = " + N(s.h) + "*" + N(t) + " = " + N(Ag) + AreaUnit);
    Line("Vn = 0.6 * Fy * Ag");
    Line("= 0.6 * " + N(g.Fy) + " * " + N(Ag) + " = " + N(Vy) + " " + ForceUnit);
    Line(" ");
    Line(phi + "Rn = " + PhiVText + "*Vn = " + N(PhiV * Vy) + Verdict(PhiV * Vy, s.V));
    Line(" ");
    const float An = (s.h - s.N * s.dh) * t;
    const float Vr = 0.6f * g.Fu * An;
    Line("Shear Rupture:");
    Line(" ");
    Line("An= (H - N * dh) * t");
    Line("An= (" + N(s.h) + " - " + N(s.N) + " * " + N(s.dh) + ") * " + N(t));
    Line("Vn = 0.6 * Fu * An");
    Line("= 0.6 * " + N(g.Fu) + " * " + N(An) + " = " + N(Vr) + " " + ForceUnit);
    Line(" ");
    Line(phi + "Vn = " + PhiUText + "*Vn = " + N(PhiU * Vr) + Verdict(PhiU * Vr, s.V));
}

} // namespace cope_section
} // namespace

void GussetAtBeamCope(int m, float& t, bool report) {
    using namespace cope_section;
    if (ContinuousClipAngles != -1 || m < 3 || m > 6) return;
    const bool typed = GussetThicknessSpecified[m] != 0;
    if (report && (ReportOn || typed)) t = GussetData[m].Thickness;
    const Section s = At(m, t);
    const float Fy = GussetData[m].Fy;
    if (!ReportOn) {
        // The section grows in proportion to what it lacks.
        const float limit = PhiY * Fy;
        if (limit > 0 && s.f > limit) t = t * s.f / limit;
        if (s.Rn > 0 && s.Rn < s.V) t = t * s.V / s.Rn;
        if (std::isfinite(t)) t = ConvertInteger(t, 16);
        if (!typed) {
            const float step = FractionofinchN(1);
            for (int i = 0; i < kThicknessSearchSteps && PhiV * 0.6f * Fy * s.h * t < s.V; ++i)
                t += step;
        }
    }
    if (ReportOn && report) Report(m, At(m, t));
}

} // namespace brace
