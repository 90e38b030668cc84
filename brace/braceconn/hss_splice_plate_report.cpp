// The report of an HSS brace joined by a splice plate: the welds, the brace
// check, and the plate's bolts, bearing, yielding, rupture, block shear and
// buckling.
#include "brace/braceconn/hss_brace_parts.h"

#include "brace/braceconn/hss_brace.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/connectors.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <string>
#include <variant>

namespace brace {

namespace {
namespace splice_report {

std::string Count(int n) {
    return std::to_string(n);
}

std::string BoltText(const platform::Variant& bolts) {
    if (const auto* text = std::get_if<std::string>(&bolts.value)) return *text;
    return "";
}

/// A formula, its numbers and its area, then an empty line.
void AreaLines(const std::string& formula, const std::string& numbers, float area) {
    Line(formula);
    Line("= " + numbers);
    Line("= " + N(area) + AreaUnit);
    Line("");
}

void Bearing(const SplicePlateDesign& p, const std::string& S) {
    Line("3" + StrengthAdjective + " Bearing Strength of Plate:");
    Line(" ");
    const float Fbre = static_cast<float>(BearingAtEdge(1, p.el, p.hl, p.db, p.Fup, p.holeType));
    const float Fbs = static_cast<float>(BearingAtSpacing(1, p.s, p.hl, p.db, p.holeType, p.Fup));
    Line("With Tensile Force:");
    Line("");
    Line(S + "Rn = (Fbre * Nw + Fbrs * (n - Nw))*tp");
    Line("= (" + N(Fbre) + " * " + Count(p.Nw) + " + " + N(Fbs) + " * (" + Count(p.N) + " - " +
         Count(p.Nw) + "))*" + N(p.ts));
    Line(CheckText(p.ts * (p.Nw * Fbre + (p.N - p.Nw) * Fbs), p.T, ForceUnit));
    Line("");
    Line("With Compressive Force:");
    Line("");
    Line(S + "Rn = Fbrs * N * tp");
    Line("= " + N(Fbs) + " * " + Count(p.N) + " * " + N(p.ts));
    Line(CheckText(Fbs * p.N * p.ts, p.C, ForceUnit));
}

void YieldingAndRupture(const SplicePlateDesign& p, const std::string& S) {
    const float h16 = FractionofinchN(1), ts = p.ts;
    const std::string h16Text = WeldSizeText(1);
    Line(" ");
    Line("3Tension Yielding of Plate:");
    Line(" ");
    const float Agp = p.W * ts;
    Line("Ag = Wp * t = " + N(p.W) + " * " + N(ts) + " = " + N(Agp) + AreaUnit);
    Line(" ");
    Line(S + "Rn = " + PhiYText + "*Fy*Ag");
    Line("= " + PhiYText + "* " + N(p.Fyp) + " * " + N(Agp));
    Line(CheckText(PhiY * p.Fyp * Agp, p.T, ForceUnit));
    Line(" ");
    Line("3Tension Rupture of Plate:");
    Line(" ");
    // The holes of the wider of the two plies across the brace.
    const float dh = std::max(p.ht, p.ht2);
    const float Anp = Agp - p.Nw * (dh + h16) * ts;
    Line("An = Ag - Nw*(dh+" + h16Text + ")*tp");
    Line("= " + N(Agp) + " - " + Count(p.Nw) + " * (" + N(dh) + " + " + h16Text + ") * " + N(ts));
    Line("= " + N(Anp) + AreaUnit);
    Line("");
    const float Aep = std::min(0.85f * Agp, Anp);
    Line("Ae = Min(0.85 * Ag, An) = " + N(Aep) + AreaUnit);
    Line("");
    Line(S + "Rn = " + PhiUText + "*Fu*Ae");
    Line("= " + PhiUText + "*" + N(p.Fup) + " * " + N(Aep));
    Line(CheckText(PhiU * p.Fup * Aep, p.T, ForceUnit));
}

void BlockShear(const SplicePlateDesign& p) {
    const float h16 = FractionofinchN(1), ts = p.ts;
    const std::string h16Text = WeldSizeText(1);
    const std::string nl = Count(p.Nl), nw = Count(p.Nw);
    Line(" ");
    Line("3Block Shear Rupture of Plate:");
    Line(" ");
    const float Agv = 2 * ((p.Nl - 1) * p.s + p.el) * ts;
    AreaLines("Agv = 2*((Nl - 1)*s + el)*tp",
              "2*((" + nl + " - 1)*" + N(p.s) + " + " + N(p.el) + ")*" + N(ts), Agv);
    const float Anv = Agv - 2 * (p.Nl - 0.5f) * (p.hl + h16) * ts;
    AreaLines("Anv = Agv - 2*(Nl - 0.5)*(dh + " + h16Text + ")*tp",
              N(Agv) + " - 2*(" + nl + " - 0.5)*(" + N(p.hl) + " + " + h16Text + ")*" + N(ts), Anv);
    float Agt = (p.Nw - 1) * p.st * ts;
    AreaLines("Agt = (Nw - 1)*st*tp (Inside Block)",
              "(" + nw + " - 1) * " + N(p.st) + " * " + N(ts), Agt);
    const float holes = (p.Nw - 1) * (p.ht + h16) * ts;
    float Ant = Agt - holes;
    AreaLines("Ant = Agt - (Nw - 1)*(dh + " + h16Text + ")*tp (Inside Block)",
              N(Agt) + " - (" + nw + " - 1) * (" + N(p.ht) + " + " + h16Text + ") * " + N(ts), Ant);
    if (p.Nw % 2 == 0) {
        const float Agto = (p.W - p.st) * ts, Anto = Agto - holes;
        AreaLines("Agto = (W - st)*tp (Outside Blocks)",
                  "(" + N(p.W) + " - " + N(p.st) + ") * " + N(ts), Agto);
        AreaLines("Anto = Agto - (Nw - 1)*(dh + " + h16Text + ")*tp (Outside Blocks)",
                  N(Agto) + " - (" + nw + " - 1) * (" + N(p.ht) + " + " + h16Text + ") * " + N(ts),
                  Anto);
        Agt = std::min(Agt, Agto);
        Ant = std::min(Ant, Anto);
        Line("Agt = Min(Agt, Agto)= " + N(Agt) + AreaUnit);
        Line("Ant = Min(Ant, Anto)= " + N(Ant) + AreaUnit);
        Line("");
    }
    const float Rbs = static_cast<float>(BlockShearStrength(Agv, Anv, Agt, Ant, p.Fyp, p.Fup, 1));
    Line(CheckText(Rbs, p.T, ForceUnit));
    Line("");
}

} // namespace splice_report
} // namespace

void WriteSplicePlateReport(int m, const SplicePlateDesign& p, const HSSFactors& f) {
    const std::string S = Trimmed(PhiSymbol);
    ReportHSSWeld(m, "Brace to Splice PL.", "   Brace Force (Tension)= ", p.weld, p.Pmax);
    Line("");
    ReportHSSBraceCheck(m, p.check, p.slot, p.weld.Lw, f);

    const WebPlateRecord& plate = WebPlateData[m];
    AddReportHeading("   Splice Plate");
    Line("1Splice plate: PL" + FeetInches(p.ts) + " X " + FeetInches(p.W) + " X " +
         FeetInches(plate.Length));
    if (p.widestTried > 0)
        Line("No splice plate up to " + FeetInches(p.widestTried) +
             " wide keeps the brace's net section (NG)");
    Line("");
    Line("Bolts: (" + splice_report::Count(p.N) + ") " + splice_report::BoltText(plate.Bolts));
    Line("");
    Line("Number of Bolts Required:");
    const bool enough = p.nreq <= static_cast<float>(p.N);
    Line("N_req = Fx/Fv = " + N(p.Pmax) + "/ " + N(p.Fv) + " = " + N(p.nreq) +
         (enough ? " <_ " : " >> ") + N(static_cast<float>(p.N)) + (enough ? " (OK)" : " (NG)"));
    Line("");
    splice_report::Bearing(p, S);
    splice_report::YieldingAndRupture(p, S);
    splice_report::BlockShear(p);
    float result = 0, t = p.ts;
    SplicePlateBuckling(m, result, t);
}

} // namespace brace
