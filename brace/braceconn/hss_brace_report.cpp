// The report of an HSS brace's connection to its gusset: the weld lines both
// HSS designs print, the brace check at the slots with its reinforcement
// block, and the section of the slotted design.
#include "brace/braceconn/hss_brace_parts.h"

#include "brace/braceconn/brace_net_section.h"

#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "records/main_selections.h"

#include <string>

namespace brace {

namespace {
namespace hss_report {

std::string Phi() {
    return Trimmed(PhiSymbol);
}

/// "(Brace Reinforcement Required.)" follows a failing tension check.
void TensionResult(float capacity, float T) {
    Line(CheckText(capacity, T, ForceUnit));
    if (!Meets(capacity, T)) Line("(Brace Reinforcement Required.)");
}

void ShearLagLines(const HSSBraceCheck& b, const SectionRecord& s, bool xAcrossBf) {
    if (b.round) {
        Line("x = D / Pi = " + N(b.D) + " / " + N(Pi) + " = " + N(b.x) + LengthUnit);
        return;
    }
    // The two designs print their own captions over the same formula.
    const float B = xAcrossBf ? s.BF : s.d, H = xAcrossBf ? s.d : s.BF;
    Line(xAcrossBf ? "x = (B^2 + 2*B*H)/(4*(B + H))" : "x = ((B)^2 + 2*B)/(4*(B))");
    Line("= (" + N(B) + "^2 + 2* " + N(B) + " * " + N(H) + ")/(4*(" + N(B) + " + " + N(H) + "))");
    Line("= " + N(b.x) + LengthUnit);
}

} // namespace hss_report
} // namespace

void ReportHSSWeld(int m, const std::string& joint, const std::string& tensionLabel,
                   const HSSWeld& w, float Pmax) {
    const std::string name = BraceName(m), S = hss_report::Phi();
    const MemberForcesRecord& forces = MemberForces[m];
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    Line("2" + name + " to Gusset Connection");
    Line(" ");
    Line(tensionLabel + N(forces.Tension) + " " + ForceUnit);
    Line("   Brace Force (Compression)= " + N(forces.Compression) + " " + ForceUnit);
    Line(" ");
    Line(joint + " Weld Size = " + InchFraction(w.w) + LengthUnit);
    if (w.weff < w.w) Line(" (Use " + N(w.weff) + LengthUnit + " for capacity calculation)");
    Line(joint + " Weld Length = 4 X " + N(w.Lw) + LengthUnit);
    Line(" ");
    const bool sizeOk = Meets(w.w, w.wmin);
    Line("Weld Size = " + InchFraction(w.w) +
         (sizeOk ? " >_ Minimum Weld Size = " : " << Minimum Weld Size = ") + InchFraction(w.wmin) +
         LengthUnit + (sizeOk ? " (OK)" : " (NG)"));
    Line("");
    Line("Weld " + StrengthWord + ":");
    Line(S + "Rn = " + BetaChar + "*4*" + PhiUText + "*0.6*Fexx*0.707*w*L");
    Line("= " + N(w.beta) + "*4*" + PhiUText + "*0.6*" + N(ElectrodeStrength) + "*0.707*" +
         N(w.weff) + "*" + N(w.Lw));
    Line(CheckText(w.Rw, Pmax, ForceUnit));
}

void ReportHSSBraceCheck(int m, const HSSBraceCheck& b, const HSSSlotCase& c, float Lw,
                         const HSSFactors& f) {
    const std::string name = BraceName(m), S = hss_report::Phi();
    const float T = MemberForces[m].Tension;
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    Line("3Tension Yielding of the Brace:");
    Line(" ");
    if (TensionIsBraceExpectedYield()) {
        ExpectedYieldLines(f.Ry, f.RyText, b.Fy, b.Ag);
    } else {
        Line(S + "Rn = " + PhiYText + " *" + f.RyLabel + f.Star + "Fy * Ag");
        Line("= " + PhiYText + " * " + f.RyText + f.Star + N(b.Fy) + " * " + N(b.Ag));
        hss_report::TensionResult(b.Ryld, T);
    }
    Line("");
    Line("Tension Rupture of the Brace:");
    Line("");
    Line("An = Ag - 2*(" + std::string(c.plyName) + "+" + WeldSizeText(1) + " )*Tb");
    Line("= " + N(b.Ag) + " - 2*(" + N(c.slotPly) + " + " + WeldSizeText(1) + " )* " + N(b.t));
    Line("= " + N(b.An) + AreaUnit);
    Line("");
    hss_report::ShearLagLines(b, MemberSection[m], c.xAcrossBf);
    Line("");
    Line("U = 1 - (x/L)");
    Line("= 1 - (" + N(b.x) + " / " + N(Lw) + ")");
    Line("= " + N(b.U));
    Line("");
    // The report shows U as the formula gives it, also where the sizing
    // held it to 0.9.
    const float Ae = b.U * b.An;
    Line("Ae = U*An = " + N(b.U) + " * " + N(b.An) + " = " + N(Ae) + AreaUnit);
    Line(S + "Rn = " + PhiUText + " *" + f.RtLabel + f.Star + "Fu * Ae");
    Line("= " + PhiUText + " * " + f.RtText + f.Star + N(b.Fu) + " * " + N(Ae));
    hss_report::TensionResult(PhiU * f.Rt * b.Fu * Ae, T);
    Line("");
    if (b.dY > 0) Line("Force in excess of Yield Strength = " + N(b.dY) + ForceUnit);
    if (b.dR > 0) Line("Force in excess of Rupture Strength = " + N(b.dR) + ForceUnit);
    if (b.a > 0) {
        Line("Required Reinforcement Area Using " + WebPlateData[m].Material + " Steel");
        Line("= " + N(b.a) + AreaUnit);
        Line("3Use 2PL Each with:");
        Line("Thickness = " + N(b.tr) + LengthUnit);
        Line("Width = " + N(b.Wr) + LengthUnit);
        Line("Length = " + N(b.length) + LengthUnit);
        Line("(Plate length centered at end of slot)");
        Line("Weld:Flare-Bevel Groove, 2 places Each Plate full length");
        Line("Effective throat = " + N(b.E) + LengthUnit);
    }
    Line("");
}

void WriteSlottedHSSReport(int m, const HSSWeld& w, const HSSBraceCheck& b, const HSSSlotCase& c,
                           const HSSFactors& f) {
    const std::string S = hss_report::Phi();
    const float Pmax = MemberForces[m].GoverningForce;
    ReportHSSWeld(m, "Brace to Gusset", "   Brace Force (Tension) = ", w, Pmax);
    Line("");
    // What the slotted walls can pass to the welds.
    const float Rb = 4 * PhiU * 0.6f * b.Fu * b.t * w.Lw;
    Line("Maximum Weld Force Brace Can Develop:");
    Line(S + "Rn = 4*" + PhiUText + " * 0.6*Fu*t*L");
    Line("= 4*" + PhiUText + " * 0.6*" + N(b.Fu) + " * " + N(b.t) + " * " + N(w.Lw));
    Line(CheckText(Rb, Pmax, ForceUnit));
    Line("");
    ReportHSSBraceCheck(m, b, c, w.Lw, f);
}

} // namespace brace
