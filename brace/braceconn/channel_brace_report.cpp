// The report section of a channel or double-channel brace: the bolted or
// welded connection to the gusset, then the brace's tension checks and the
// reinforcement it lacks. Report-only checks (spacing, edges, bolt shear and
// bearing of a typed count, the welds) are worked out here.
#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/channel_brace_parts.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <string>

namespace brace {

namespace {
namespace channel_report {

const std::string kInch = "\"";

std::string Count(int n) {
    return N(static_cast<float>(n));
}

/// " >_ " or " << " by whether capacity reaches demand.
std::string Relation(float capacity, float demand) {
    return Meets(capacity, demand) ? " >_ " : " << ";
}

std::string Verdict(float capacity, float demand) {
    return Meets(capacity, demand) ? " (OK)" : " (NG)";
}

/// "= capacity >_ demand unit (OK)" as the strength lines end.
std::string Result(float capacity, float demand) {
    return "= " + N(capacity) + Relation(capacity, demand) + N(demand) + ForceUnit +
           Verdict(capacity, demand);
}

/// A dimension against its minimum: "<caption>value >_ <what> = min unit (OK)".
void MinimumLine(const std::string& caption, float value, const std::string& what, float least) {
    const bool ok = Meets(value, least);
    Line(caption + N(value) + (ok ? " >_ " : " << ") + what + " = " + N(least) + LengthUnit +
         (ok ? " (OK)" : " (NG)"));
}

std::string Phi() {
    return Trimmed(PhiSymbol);
}

void YieldingLines(const ChannelBraceDesign& c) {
    const int m = c.m;
    AddReportHeading("   Brace Check");
    Line("2Check " + BraceName(m));
    Line(" ");
    Line("3Tension Yielding of the Brace:");
    Line(" ");
    if (TensionIsBraceExpectedYield()) {
        ExpectedYieldLines(c.Ry, c.RyText, member[m].Fy, c.n * MemberSection[m].A);
        return;
    }
    Line(Phi() + "Rn = " + PhiYText + "*" + c.RyLabel + c.Star + "Fy*Ag = " + PhiYText + " * " +
         c.RyText + c.Star + N(member[m].Fy) + " * " + N(c.n * MemberSection[m].A));
    Line(Result(c.yielding, c.T));
    if (!Meets(c.yielding, c.T)) Line("(Brace Reinforcement Required.)");
}

void ShearLagLine(const ChannelBraceDesign& c) {
    Line("Shear Lag Factor,U = 1-x/L = 1 - " + N(c.xbar) + "/" + N(c.L) + " = " + N(c.U));
}

void RuptureResult(const ChannelBraceDesign& c) {
    Line(Result(c.rupture, c.T));
    if (!Meets(c.rupture, c.T)) Line("(Brace Reinforcement Required.)");
}

void ReinforcementLines(const ChannelBraceDesign& c) {
    if (c.excessYield > 0)
        Line("Force in excess of Yield Strength = " + N(c.excessYield) + ForceUnit);
    if (c.excessRupture > 0)
        Line("Force in excess of Rupture Strength = " + N(c.excessRupture) + ForceUnit);
    Line(" ");
    if (c.area > 0) {
        Line("Required Reinforcement Area Using " + GussetData[c.m].Material + " Steel:");
        Line("A_gross = " + N(c.area) + AreaUnit);
        Line("");
        Line("Use cover plates to provide the required area.");
        Line("The length of plates must be sufficient");
        Line("to develop the excess force for yielding and rupture");
        Line("with welds or bolts considering gross and effective net areas.");
    }
    Line("");
}

void BlockShearLines(const ChannelBraceDesign& c) {
    const int m = c.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float h16 = ::FractionofinchN(1);
    const std::string h16Text = WeldSizeText(1);
    const int nl = c.lines > 0 ? c.bolts / c.lines : 0;
    const float Agt = (c.lines - 1) * b.SpacingTrans * c.tb;
    const float Ant = Agt - (c.lines - 1) * (h.WebHoleAcross + h16) * c.tb;
    const float Agv = 2 * ((nl - 1) * b.SpacingLong + b.EdgeLongMember) * c.tb;
    const float Anv = Agv - 2 * (nl - 0.5f) * c.tb * (h.WebHoleAlong + h16);
    Line(" ");
    Line("3Block Shear of Brace:");
    Line(" ");
    Line("Gross Area with Tension Resistance, Agt:");
    Line("= (Nt - 1) * st * t");
    Line("= (" + Count(c.lines) + " - 1) * " + N(b.SpacingTrans) + " * " + N(c.tb));
    Line("= " + N(Agt) + AreaUnit);
    Line("Net Area with Tension Resistance, Ant:");
    Line("= Agt - (Nt - 1) * (dh + " + h16Text + ") * t");
    Line("= " + N(Agt) + " - (" + Count(c.lines) + " - 1) * (" + N(h.WebHoleAcross) + " + " +
         h16Text + ") * " + N(c.tb));
    Line("= " + N(Ant) + AreaUnit);
    Line("Gross Area with Shear Resistance, Agv:");
    Line("= 2 * ((nl - 1) * sl + el)*t");
    Line("= 2 * ((" + Count(nl) + " - 1) * " + N(b.SpacingLong) + " + " + N(b.EdgeLongMember) +
         ") * " + N(c.tb));
    Line("= " + N(Agv) + AreaUnit);
    Line("Net Area with Shear Resistance, Anv:");
    Line("= Agv - 2 * (nl - 0.5) * t * (dh + " + h16Text + ")");
    Line("= " + N(Agv) + " - 2 * (" + Count(nl) + " - 0.5) * " + N(c.tb) + " * (" +
         N(h.WebHoleAlong) + " + " + h16Text + ")");
    Line("= " + N(Anv) + AreaUnit);
    const float R =
        static_cast<float>(BlockShearStrength(Agv, Anv, Agt, Ant, member[m].Fy, member[m].Fu, 1));
    Line("       = " + N(R) + Relation(R, c.T) + N(c.T) + ForceUnit + Verdict(R, c.T));
    Line(" ");
}

void BoltedReport(const ChannelBraceDesign& c) {
    const int m = c.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const GussetRecord& g = GussetData[m];
    const float h16 = ::FractionofinchN(1);
    const float db = b.Diameter, tg = g.Thickness;
    const float Fu = member[m].Fu;
    const int nb = c.bolts;
    const float perBolt = Quotient(c.Pmax, static_cast<float>(nb));
    // Each ply needs its own spacing and the line shows the smaller need, as
    // the other bolted brace ends do; each ply's bearing is checked on its
    // own (the gusset's in the gusset bolt bearing).
    const float braceHole = b.SlottedPly2 ? h.WebHoleAlong : db + h16;
    const float gussetHole = b.SlottedPly1 ? g.BraceHoleAlong : db + h16;
    const float minSpacing = static_cast<float>(
        std::min(RequiredSpacing(db, Fu, c.tb, perBolt, braceHole, b.HoleType),
                 RequiredSpacing(db, g.Fu, tg, perBolt, gussetHole, b.HoleType)));
    // The end distances need the tabulated minimum of each ply; the end
    // bolt's tear-out is in the bolt-by-bolt group strength.
    const float minEdgeBrace = b.MinEdge + b.EdgeIncLong;
    const float minEdgeGusset = b.MinEdge + g.BraceEdgeIncrement;
    const float minTransverse =
        std::max({2.66666667f * db, h.WebHoleAcross + db, g.BraceHoleAcross + db});

    Line("2" + BraceName(m) + " to Gusset Connection");
    Line(" ");
    Line("   Brace Member: " + member[m].Section + " - " + member[m].Material);
    Line("   Brace Force (Tension): " + N(c.T) + " " + ForceUnit);
    Line("   Brace Force (Compression: " + N(c.C) + " " + ForceUnit);
    Line("   Bolts: (" + Count(nb) + ")" + BraceBoltText[m]);
    Line("   Bolt Holes on Brace:" + N(h.WebHoleAcross) + kInch + " Transv. X " +
         N(h.WebHoleAlong) + kInch + " Longit.");
    Line("   Bolt Holes on Gusset:" + N(g.BraceHoleAcross) + kInch + " Transv. X " +
         N(g.BraceHoleAlong) + kInch + " Longit.");
    Line(" ");
    MinimumLine("   Longitudinal Bolt Spacing = ", b.SpacingLong, "Min. Spacing", minSpacing);
    Line(" ");
    MinimumLine("   Longitudinal Edge Distance on Brace = ", b.EdgeLongMember, "Min. Edge Dist.",
                minEdgeBrace);
    Line(" ");
    MinimumLine("   Longitudinal Edge Distance on Gusset = ", b.EdgeLongGusset, "Min. Edge Dist.",
                minEdgeGusset);
    Line(" ");
    MinimumLine("   Transverse Bolt Spacing = ", b.SpacingTrans, "Min. Spacing", minTransverse);
    Line(" ");

    const float shear = nb * b.ShearStrength * c.n;
    Line("1   " + StrengthAdjective + " Shear Strength of Bolts:");
    Line(" ");
    Line(PhiSymbol + "Rn = N*Fv = " + Count(nb) + " * " + N(c.n * b.ShearStrength) + " = " +
         N(shear) + Relation(shear, c.Pmax) + N(c.Pmax) + ForceUnit + Verdict(shear, c.Pmax));
    Line(" ");

    Line("1   Bolt Bearing on Brace:");
    Line(" ");
    BearingAtEdge(1, b.EdgeLongMember, h.WebHoleAlong, db, Fu, b.HoleType);
    BearingAtSpacing(1, b.SpacingLong, h.WebHoleAlong, db, b.HoleType, Fu);
    const float Rend = c.lines * c.Fbre * c.tb;
    const float Rrest = (nb - c.lines) * c.Fbs * c.tb;
    const float Rall = nb * c.Fbs * c.tb;
    Line("");
    Line("With Tensile Force:");
    Line("");
    Line("   Bearing Capacity of end bolts = Ne*Fbre*t");
    Line("= " + Count(c.lines) + " * " + N(c.Fbre) + " * " + N(c.tb));
    Line("= " + N(Rend) + " " + ForceUnit);
    Line(" ");
    Line("   Bearing Capacity of remaining bolts = (N-Ne)*Fbrs*t");
    Line("= (" + Count(nb) + " - " + Count(c.lines) + ") * " + N(c.Fbs) + " * " + N(c.tb));
    Line("= " + N(Rrest) + " " + ForceUnit);
    Line("");
    Line("   Total Bearing Capacity:");
    Line("= " + N(Rend) + " + " + N(Rrest) + " =  " + N(Rend + Rrest) +
         Relation(Rend + Rrest, c.T) + N(c.T) + ForceUnit + Verdict(Rend + Rrest, c.T));
    Line("");
    Line("With Compressive Force:");
    Line("");
    Line("   Total Bearing Capacity = N*Fbrs*t");
    Line("= " + Count(nb) + " * " + N(c.Fbs) + " * " + N(c.tb));
    Line("= " + N(Rall) + Relation(Rall, c.C) + N(c.C) + ForceUnit + Verdict(Rall, c.C));
    Line("");
    const LappedBoltPlies plies = LappedPlies(c.m);
    BoltByBoltLines(plies.brace, plies.tb, plies.gusset, GussetData[c.m].Thickness, plies.shear,
                    plies.Vb, c.T, c.C);
    Line("");

    YieldingLines(c);
    Line("");
    Line("3Tension Rupture of the Brace:");
    Line("");
    const std::string h16Text = WeldSizeText(1);
    Line("Net Area, An = A - Nt*(dh+" + h16Text + ")*t");
    Line("= " + N(c.n * MemberSection[m].A) + " - " + Count(c.lines) + " *(" + N(h.WebHoleAcross) +
         " + " + h16Text + ") * " + N(c.tb) + " = " + N(c.An) + AreaUnit);
    Line(" ");
    ShearLagLine(c);
    Line(" ");
    Line(Phi() + "Rn = " + PhiUText + "*" + c.RtLabel + c.Star + "Fu*U*An = " + PhiUText + " * " +
         c.RtText + c.Star + N(Fu) + " * " + N(c.U) + " * " + N(c.An));
    RuptureResult(c);
    Line("");
    ReinforcementLines(c);
    if (c.T > 0) BlockShearLines(c);
}

void WeldedReport(const ChannelBraceDesign& c) {
    const int m = c.m;
    const float Fexx = ElectrodeStrength, Fy = member[m].Fy;
    const float nLw = c.n * c.Lw, ntw = c.n * MemberSection[m].tw;
    const float beta = c.w > 0 ? WeldLengthBeta(c.Lw, c.w) : 0.0f;
    const float Rw = beta * 2 * PhiU * 0.6f * Fexx * 0.707f * c.weff * c.Lw * c.n;
    const float Rb = 2 * PhiV * 0.6f * Fy * ntw * c.Lw;
    Line("2" + BraceName(m) + " to Gusset Connection");
    Line(" ");
    Line("   Brace Force = " + N(c.Pmax) + " " + ForceUnit);
    Line(" ");
    Line("   Brace to Gusset Weld Size = " + InchFraction(c.w) + LengthUnit);
    if (c.weff < c.w) Line("   (Use " + N(c.weff) + LengthUnit + " for capacity calculation)");
    Line("   Brace to Gusset Weld Length = 2 X " + N(nLw) + LengthUnit);
    Line(" ");
    const bool sizeOk = Meets(c.w, c.wmin);
    Line("    Weld Size = " + InchFraction(c.w) +
         (sizeOk ? " >_ Minimum Weld Size = " : " << Minimum Weld Size = ") + InchFraction(c.wmin) +
         LengthUnit + (sizeOk ? " (OK)" : " (NG)"));
    Line("");
    Line("Weld Capacity = 2*" + PhiUText + "*0.6*Fexx*0.707*w*L");
    Line("= 2*" + PhiUText + "*0.6*" + N(Fexx) + "*0.707*" + N(c.weff) + "*" + N(nLw));
    Line(Result(Rw, c.Pmax));
    Line("");
    Line("Maximum Weld Force Brace Can Develop:");
    Line("= 2*" + PhiVText + " * 0.6*Fy*t*L");
    Line("= 2*" + PhiVText + " * 0.6*" + N(Fy) + " * " + N(ntw) + " * " + N(c.Lw));
    Line(Result(Rb, c.Pmax));
    Line("");
    YieldingLines(c);
    Line("");
    Line("3Tension Rupture of the Brace:");
    ShearLagLine(c);
    Line("");
    Line(Phi() + "Rn = " + PhiUText + "*" + c.RtLabel + c.Star + "Fu * U*A = " + PhiUText + " * " +
         c.RtText + c.Star + N(member[m].Fu) + " * " + N(c.U) + "*" + N(c.n * MemberSection[m].A));
    RuptureResult(c);
    Line("");
    ReinforcementLines(c);
}

} // namespace channel_report
} // namespace

void WriteChannelBraceReport(const ChannelBraceDesign& c) {
    using namespace channel_report;
    AddReportHeading(BraceName(c.m));
    AddReportHeading("   Brace to Gusset Connection");
    if (c.bolted)
        BoltedReport(c);
    else
        WeldedReport(c);
}

} // namespace brace
