// The report section of a WT brace lapping its gusset: the bolted or welded
// connection with the checks the sizing does not make (spacings, edges, the
// brace's own block shear), then yielding, rupture and the reinforcement.
#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/braceconn/wt_brace_parts.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {
namespace wt_report {

const std::string kInch = "\"";

std::string Phi() {
    return Trimmed(PhiSymbol);
}

std::string Count(int n) {
    return N(static_cast<float>(n));
}

/// A dimension against its least value: "<caption>value >_ <what>least unit (OK)".
void MinimumLine(const std::string& caption, float value, const std::string& what, float least) {
    const bool ok = Meets(value, least);
    Line(caption + N(value) + (ok ? " >_ " : " << ") + what + N(least) + LengthUnit +
         (ok ? " (OK)" : " (NG)"));
}

/// The strength line of a tension check. A rupture strength without a
/// defined shear lag factor reads NG whatever the demand.
void TensionResult(float capacity, float T, bool undefined = false) {
    const bool ok = !undefined && Meets(capacity, T);
    Line("= " + N(capacity) + (ok ? " >_ " : " << ") + N(T) + ForceUnit + (ok ? " (OK)" : " (NG)"));
    if (!ok) Line("(Brace Reinforcement Required.)");
}

/// "Rn = N*Fv" and the like: a formula's result against its demand on the
/// formula's own line.
std::string Against(float capacity, float demand) {
    const bool ok = Meets(capacity, demand);
    return N(capacity) + (ok ? " >_ " : " << ") + N(demand) + ForceUnit + (ok ? " (OK)" : " (NG)");
}

void YieldingLines(const WTBraceDesign& w) {
    const SectionRecord& s = MemberSection[w.m];
    Line("3Tension Yielding:");
    Line("");
    if (TensionIsBraceExpectedYield()) {
        ExpectedYieldLines(w.Ry, w.RyText, member[w.m].Fy, s.A);
        Line("");
        return;
    }
    Line(Phi() + "Rn = " + PhiYText + "*" + w.RyLabel + w.Star + "Fy*Ag = " + PhiYText + "*" +
         w.RyText + w.Star + N(member[w.m].Fy) + "*" + N(s.A));
    TensionResult(w.tension.yielding, w.T);
    Line("");
}

void ShearLagLine(const WTBraceDesign& w) {
    Line("Shear Lag Factor,U = 1-x/L = 1 - " + N(w.xbar) + "/" + N(w.section.L) + " = " +
         N(w.section.U));
    Line(" ");
}

void RuptureResult(const WTBraceDesign& w, const std::string& area) {
    Line(Phi() + "Rn = " + PhiUText + "*" + w.RtLabel + w.Star + "Fu * U*" + area);
    const float An = area == "Ag" ? MemberSection[w.m].A : w.section.net.An;
    Line("= " + PhiUText + "*" + w.RtText + w.Star + N(member[w.m].Fu) + " * " + N(w.section.U) +
         "*" + N(An));
    TensionResult(w.tension.rupture, w.T, !w.tension.ruptureDefined);
    Line("");
}

void SpacingAndEdges(const WTBraceDesign& w) {
    const int m = w.m;
    const SectionRecord& sec = MemberSection[m];
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const GussetRecord& g = GussetData[m];
    const float h16 = ::FractionofinchN(1), db = b.Diameter, s = b.SpacingLong;
    const float Fu = member[m].Fu, tf = sec.tf, tg = g.Thickness;
    const float hL = h.WebHoleAlong, hT = h.WebHoleAcross;
    const float hLg = g.BraceHoleAlong, hTg = g.BraceHoleAcross;
    // Spacing: the demand of one bolt is G over the bolts of a side.
    const float P = Quotient(w.G, b.Count);
    const float sb = static_cast<float>(
        RequiredSpacing(db, Fu, tf, P, b.SlottedPly2 == 1 ? hL : db + h16, b.HoleType));
    const float sg = static_cast<float>(
        RequiredSpacing(db, g.Fu, tg, P, b.SlottedPly1 == 1 ? hLg : db + h16, b.HoleType));
    MinimumLine("   Longitudinal Bolt Spacing = ", s, "Min. Spacing = ", std::min(sb, sg));
    Line(" ");
    // End distances: the tabulated minimum of each ply; the end bolt's
    // tear-out is in the bolt-by-bolt group strength.
    const float eb = b.MinEdge + b.EdgeIncLong;
    MinimumLine("   Longitudinal Edge Distance on Brace = ", b.EdgeLongMember,
                "Min. Edge Dist. = ", eb);
    Line(" ");
    const float eg = b.MinEdge + g.BraceEdgeIncrement;
    MinimumLine("   Longitudinal Edge Distance on Gusset = ", b.EdgeLongGusset,
                "Min. Edge Dist. = ", eg);
    Line(" ");
    if (BraceBoltLines[m] == 2) {
        const float g2 = WTSecondLineSpacing(m);
        const float gmin = TwoLineMinimumGage(db, s, BraceBoltsStaggered[m] != 0, hL, hT, hLg, hTg);
        MinimumLine("   Transverse Bolt Spacing = ", g2, "Min. Spacing = ", gmin);
        Line(" ");
    }
    MinimumLine("   Transverse Edge Distance on Brace = ", b.EdgeTransMember,
                "Min. Edge Dist. = ", b.MinEdgeRolled + b.EdgeIncTrans);
    Line(" ");
}

void BoltShear(const WTBraceDesign& w) {
    const BoltRecord& b = BraceBolts[w.m];
    const int bolts = 2 * b.Count;
    Line("1   Bolt Shear Strength:");
    Line(" ");
    Line(Phi() + "Rn = N*Fv = " + Count(bolts) + " * " + N(b.ShearStrength) + " = " +
         Against(bolts * b.ShearStrength, w.G));
    Line(" ");
}

void Bearing(const WTBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const float tf = MemberSection[m].tf, Fu = member[m].Fu, hL = BraceSideHoles[m].WebHoleAlong;
    const int bolts = 2 * b.Count, nl = BraceBoltLines[m];
    const bool staggered = nl == 2 && BraceBoltsStaggered[m] != 0;
    Line("1   Bolt Bearing on Brace:");
    Line(" ");
    const float Fbre =
        static_cast<float>(BearingAtEdge(1, b.EdgeLongMember, hL, b.Diameter, Fu, b.HoleType));
    float Fbre1 = 0;
    if (staggered) {
        Line("For the second bolt line:");
        Fbre1 = static_cast<float>(
            BearingAtEdge(1, b.EdgeLongMember + b.SpacingLong / 2, hL, b.Diameter, Fu, b.HoleType));
    }
    const float Fbs =
        static_cast<float>(BearingAtSpacing(1, b.SpacingLong, hL, b.Diameter, b.HoleType, Fu));
    float Re = 0;
    if (staggered) {
        Re = 2 * (Fbre + Fbre1) * tf;
        Line(StrengthAdjective + " Bearing Strength of end bolts = (Fbre+Fbre1)*t");
        Line("= 2*(" + N(Fbre) + " + " + N(Fbre1) + ") * " + N(tf));
    } else {
        Re = 2 * nl * Fbre * tf;
        Line(StrengthAdjective +
             " Bearing Strength of end bolts = " + (nl == 2 ? "4*Fbre*t" : "2*Fbre*t"));
        Line((nl == 2 ? "= 4 * " : "= 2*") + N(Fbre) + " * " + N(tf));
    }
    Line("= " + N(Re) + " " + ForceUnit);
    Line(" ");
    const float Rr = (bolts - 2 * nl) * Fbs * tf;
    Line(StrengthAdjective + " Bearing Strength of remaining bolts = (N-Ne)*Fbrs*t");
    Line("= (" + Count(bolts) + " - " + Count(2 * nl) + ") * " + N(Fbs) + " * " + N(tf));
    Line("= " + N(Rr) + " " + ForceUnit);
    Line("");
    Line("Total " + StrengthAdjective + " Bearing Strength:");
    Line("");
    Line("With Tensile Force:");
    Line("");
    Line(Phi() + "Rn = " + N(Re) + " + " + N(Rr) + " =  " + Against(Re + Rr, w.T));
    Line("");
    Line("With Compressive Force:");
    Line("");
    Line(Phi() + "Rn = N*Fbrs*tf = " + Count(bolts) + " * " + N(Fbs) + " * " + N(tf));
    Line(CheckText(bolts * Fbs * tf, w.C, ForceUnit));
    Line(" ");
    const LappedBoltPlies plies = LappedPlies(m);
    BoltByBoltLines(plies.brace, plies.tb, plies.gusset, GussetData[m].Thickness, plies.shear,
                    plies.Vb, w.T, w.C);
}

/// The block shear areas of the brace end, with the lines that show them.
struct BlockAreas {
    float Agv = 0, Anv = 0, Agt = 0, Ant = 0;
};

BlockAreas OneLineBlock(const WTBraceDesign& w, const std::string& WST) {
    const int m = w.m;
    const SectionRecord& sec = MemberSection[m];
    const BoltRecord& b = BraceBolts[m];
    const float tf = sec.tf, et = b.EdgeTransMember, Le = b.EdgeLongMember, s = b.SpacingLong;
    const float hT = BraceSideHoles[m].WebHoleAcross, hL = BraceSideHoles[m].WebHoleAlong;
    const float h16 = ::FractionofinchN(1);
    const int rows = b.Count;
    BlockAreas a;
    const float outer = 2 * (et - (hT + h16) / 2) * tf;
    const float stemAgt = sec.A - 2 * et * tf;
    const float stem = stemAgt - (hT + h16) * tf;
    Line("Bolt Gage on Brace, g = " + N(FlangeGage[m]) + LengthUnit);
    Line(" ");
    if (outer <= stem) {
        a.Agt = 2 * et * tf;
        a.Ant = outer;
        Line("Agt = 2*et*t = 2*" + N(et) + " * " + N(tf) + " = " + N(a.Agt) + AreaUnit);
    } else {
        a.Agt = stemAgt;
        a.Ant = stem;
        Line("");
        Line(" (Rupture through stem controls.)");
        Line("");
        Line("Agt = A - 2*et*t = " + N(sec.A) + " - 2*" + N(et) + " * " + N(tf) + " = " + N(a.Agt) +
             AreaUnit);
    }
    Line(" ");
    Line("Ant = Agt - (dh+" + WST + ")*t");
    Line("= " + N(a.Agt) + " - (" + N(hT) + " + " + WST + ")* " + N(tf));
    Line("= " + N(a.Ant) + AreaUnit);
    Line(" ");
    const float run = Le + (rows - 1) * s;
    a.Agv = 2 * run * tf;
    a.Anv = 2 * (run - (rows - 0.5f) * (hL + h16)) * tf;
    Line("Agv = 2*(el + (Nl - 1)*sl)*t");
    Line("= 2*(" + N(Le) + " + (" + Count(rows) + " - 1) * " + N(s) + ") * " + N(tf));
    Line("= " + N(a.Agv) + AreaUnit);
    Line(" ");
    Line("Anv = Agv - 2*(Nl - 0.5)*(dh + " + WST + ") * t");
    Line("= " + N(a.Agv) + " - 2*(" + Count(rows) + " - 0.5) * (" + N(hL) + " + " + WST + ") * " +
         N(tf));
    return a;
}

BlockAreas TwoLineBlock(const WTBraceDesign& w, const std::string& WST) {
    const int m = w.m;
    const SectionRecord& sec = MemberSection[m];
    const BoltRecord& b = BraceBolts[m];
    const float tf = sec.tf, et = b.EdgeTransMember, Le = b.EdgeLongMember, s = b.SpacingLong;
    const float hT = BraceSideHoles[m].WebHoleAcross, hL = BraceSideHoles[m].WebHoleAlong;
    const float h16 = ::FractionofinchN(1), dT = hT + h16, dL = hL + h16;
    const int rows = b.Count;
    const bool even = rows % 2 == 0, staggered = BraceBoltsStaggered[m] != 0;
    const float k = even ? rows / 2.0f : (rows + 1) / 2.0f;
    // The report measures the two lines without the sizing's 1.75 in. floor.
    const float g2 = WTSecondLineSpacing(m);
    const std::string gt = N(et), g2t = N(g2), tft = N(tf), st = N(s), Let = N(Le);
    BlockAreas a;
    a.Agt = 2 * (et + g2) * tf;
    Line("Bolt Gage on Brace, (g2 - g1 - g2) = " + g2t + " - " + N(FlangeGage[m]) + " - " + g2t +
         LengthUnit);
    if (!staggered && even) {
        a.Ant = a.Agt - 3 * dT * tf;
        a.Agv = 2 * (Le + (k - 1) * s) * tf;
        a.Anv = a.Agv - 2 * (k - 0.5f) * dL * tf;
        Line("Agt = 2*(et + g2)*t");
        Line("= 2*(" + gt + " + " + g2t + ")*" + tft);
        Line("= " + N(a.Agt) + AreaUnit);
        Line("");
        Line("Ant = Agt - 3*(dh + " + WST + ")*t");
        Line("= " + N(a.Agt) + " - 3 * (" + N(hT) + " + " + WST + ")*" + tft);
        Line("= " + N(a.Ant) + AreaUnit);
        Line("");
        Line("Agv = 2*(el + (Nl - 1)*sl)*t");
        Line("= 2*(" + Let + " + (" + N(k) + " - 1) * " + st + ") * " + tft);
        Line("= " + N(a.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - 2*(N1 - 0.5)*(dh + " + WST + ")*t");
        Line("Anv = Agv - 2*(" + N(k) + " - 0.5)*(" + N(hL) + " + " + WST + ")*" + tft);
        return a;
    }
    const float Ant1 = a.Agt - dT * tf;
    if (!staggered) {
        const float Ant2 = a.Agt + 2 * (Quotient(s * s, 4 * g2) - 1.5f * dT) * tf;
        a.Ant = std::min(Ant1, Ant2);
        a.Agv = 2 * (Le + (k - 1) * s) * tf;
        a.Anv = a.Agv - 2 * (k - 0.5f) * dL * tf;
        Line("Agt = 2*(et + g2) * t");
        Line("= 2*(" + gt + " + " + g2t + ") * " + tft);
        Line("= " + N(a.Agt) + AreaUnit);
        Line(" ");
        Line("Ant1 = Agt - (dh + " + WST + ")*t");
        Line("= " + N(a.Agt) + " - (" + N(hT) + " + " + WST + ")*" + tft);
        Line("= " + N(Ant1) + AreaUnit);
        Line(" ");
        Line("Ant2 = Agt + 2*(sl^2 /(4*g2) - 1.5*(dh + " + WST + "))*t");
        Line("= " + N(a.Agt) + " + 2*(" + st + "^2 /(4*" + g2t + ") - 1.5*(" + N(hT) + " + " + WST +
             "))*" + tft);
        Line("= " + N(Ant2) + AreaUnit);
        Line(" ");
        Line("Ant = Min(Ant1,Ant2) = " + N(a.Ant) + AreaUnit);
        Line(" ");
        Line("Agv = 2*(el + (Nl - 1) * sl)*t");
        Line("= 2*(" + Let + " + (" + N(k) + " - 1)*" + st + ")*" + tft);
        Line("= " + N(a.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - 2*(Nl - 0.5)*(dh + " + WST + ")*t");
        Line("= " + N(a.Agv) + " - 2*(" + N(k) + " - 0.5)*(" + N(hL) + " + " + WST + ")*" + tft);
        return a;
    }
    const float Ant2 = a.Agt - 3 * dT * tf + 2 * Quotient((s / 2) * (s / 2), 4 * g2) * tf;
    a.Ant = std::min(Ant1, Ant2);
    Line("Agt = 2*(eat + g2)*t");
    Line("= 2*(" + gt + " + " + g2t + ") * " + tft);
    Line("= " + N(a.Agt) + AreaUnit);
    Line("");
    Line("Ant1 = Agt - (dh + " + WST + ")*t");
    Line("= " + N(a.Agt) + " - (" + N(hT) + " + " + WST + ")* " + tft);
    Line("= " + N(Ant1) + AreaUnit);
    Line(" ");
    Line("Ant2 = Agt - 3*(dh+" + WST + ")*t + 2*((sl/2)^2 /(4*g2))*t");
    Line("= " + N(a.Agt) + " - 3*(" + N(hT) + " + " + WST + ")* " + tft + " + 2*((" + st +
         "/2)^2 /(4*" + g2t + "))" + tft);
    Line("= " + N(Ant2) + AreaUnit);
    Line(" ");
    Line("Ant = Min(Ant1,Ant2) = " + N(a.Ant) + AreaUnit);
    Line("");
    if (even) {
        a.Agv = 2 * (Le + s / 2 + (k - 1) * s) * tf;
        a.Anv = a.Agv - 2 * (k - 0.5f) * dL * tf;
        Line("Agv = 2*(el + s/2 + (Nl - 1)*s)*t");
        Line("= 2*(" + Let + " + " + st + "/2 + (" + N(k) + " - 1)*" + st + ")*" + tft);
        Line("= " + N(a.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - 2*(N1 - 0.5)*(dh + " + WST + ")*t");
        Line("= " + N(a.Agv) + " - 2*(" + N(k) + " - 0.5)*(" + N(hL) + " + " + WST + ")*" + tft);
    } else {
        a.Agv = 2 * (Le + (k - 1) * s) * tf;
        a.Anv = a.Agv - 2 * (k - 0.5f) * dL * tf;
        Line("Agv = 2*(el + (N1 - 1)*sl)*t");
        Line("= 2*(" + Let + " + (" + N(k) + " - 1)*" + st + "*" + tft);
        Line("= " + N(a.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - 2*(Nl - 0.5) * (dh + " + WST + ")*t");
        Line("= " + N(a.Agv) + " - 2*(" + N(k) + " - 0.5)*(" + N(hL) + " + " + WST + ")* " + tft);
    }
    return a;
}

void BraceBlockShear(const WTBraceDesign& w) {
    const std::string WST = WeldSizeText(1);
    Line(" ");
    Line("1   Block Shear of Brace:");
    Line(" ");
    const BlockAreas a = BraceBoltLines[w.m] == 1 ? OneLineBlock(w, WST) : TwoLineBlock(w, WST);
    Line("= " + N(a.Anv) + AreaUnit);
    Line(" ");
    const float R = static_cast<float>(
        BlockShearStrength(a.Agv, a.Anv, a.Agt, a.Ant, member[w.m].Fy, member[w.m].Fu, 1.0f));
    Line(CheckText(R, w.T, ForceUnit));
    Line(" ");
}

void NetAreaLines(const WTBraceDesign& w) {
    const int m = w.m;
    const SectionRecord& sec = MemberSection[m];
    const BoltRecord& b = BraceBolts[m];
    const std::string WST = WeldSizeText(1);
    const std::string A = N(sec.A), hT = N(BraceSideHoles[m].WebHoleAcross), tf = N(sec.tf);
    const std::string g2 = N(w.g2);
    const NetArea& net = w.section.net;
    const bool staggered = BraceBoltsStaggered[m] != 0, even = b.Count % 2 == 0;
    std::string prefix;
    if (BraceBoltLines[m] == 1) {
        Line("An = Ag - 2*(dh+" + WST + ")*t");
        prefix = "= " + A + " - 2*(" + hT + " + " + WST + ") *" + tf + " = ";
    } else if (staggered) {
        Line("     Bolt Gage on Brace, (g2 - g1 - g2) = " + g2 + " - " + N(FlangeGage[m]) + " - " +
             g2 + LengthUnit);
        Line("");
        Line("An1 = Ag - 2*(dh+" + WST + ")*t");
        Line("= " + A + " - 2*(" + hT + " + " + WST + ") * " + tf);
        Line("= " + N(net.An1) + AreaUnit);
        Line(" ");
        Line("An2 = Ag + 2*(-2*(dh+" + WST + ") + (s/2)^2/(4*g2))*t");
        Line("= " + A + " + 2*(-2 * (" + hT + " + " + WST + ") + (" + N(b.SpacingLong) +
             "/2)^2 /(4*" + g2 + "))*" + tf);
        Line("= " + N(net.An2) + AreaUnit);
        Line(" ");
        prefix = "An = Min(An1,An2) = ";
    } else if (even) {
        Line("An = Ag - 4*(dh+" + WST + ")*t");
        prefix = "= " + A + " - 4*(" + hT + " + " + WST + ") * " + tf + " = ";
    } else {
        Line("Bolt Gage on Brace, (g2 - g1 - g2) = " + g2 + " - " + N(FlangeGage[m]) + " - " + g2 +
             LengthUnit);
        Line("");
        Line("An1 = Ag - 2*(dh+" + WST + ")*t");
        Line("= " + A + " - 2*(" + hT + " + " + WST + ") * " + tf + " = " + N(net.An1) + AreaUnit);
        Line(" ");
        Line("An2 = Ag + 2*(-2*(dh+" + WST + ") + s^2/(4*g2))*t");
        Line("= " + A + " + 2*(-2 * (" + hT + " + " + WST + ") + " + N(b.SpacingLong) + "^2 /(4*" +
             g2 + "))*" + tf);
        Line("= " + N(net.An2) + AreaUnit);
        Line(" ");
        prefix = "An = Min(An1,An2) = ";
    }
    Line(prefix + N(net.An) + AreaUnit);
    Line(" ");
}

void BoltedConnection(const WTBraceDesign& w) {
    const int m = w.m;
    const std::string name = BraceName(m);
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const GussetRecord& g = GussetData[m];
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    Line("2" + name + " to Gusset Connection");
    Line(" ");
    Line("   Brace Member: " + Trimmed(member[m].Section) + " - " + member[m].Material);
    Line("   Brace Force (Tension): " + N(w.T) + " " + ForceUnit);
    Line("   Brace Force (Compression): " + N(w.C) + " " + ForceUnit);
    Line("   Bolts: (" + Count(2 * BraceBolts[m].Count) + ")" + BraceBoltText[m]);
    Line("   Bolt Holes on Brace:" + N(h.WebHoleAcross) + kInch + " Transv. X " +
         N(h.WebHoleAlong) + kInch + " Longit.");
    Line("   Bolt Holes on Gusset:" + N(g.BraceHoleAcross) + kInch + " Transv. X " +
         N(g.BraceHoleAlong) + kInch + " Longit.");
    Line(" ");
    SpacingAndEdges(w);
    BoltShear(w);
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    Bearing(w);
    if (w.T > 0) BraceBlockShear(w);
    YieldingLines(w);
    Line("3Tension Rupture:");
    Line("");
    NetAreaLines(w);
    ShearLagLine(w);
    RuptureResult(w, "An");
}

void WeldedConnection(const WTBraceDesign& w) {
    const int m = w.m;
    const std::string name = BraceName(m);
    const SectionRecord& sec = MemberSection[m];
    const BraceWeldRecord& weld = BraceWelds[m];
    const float tf = sec.tf, Fexx = ElectrodeStrength, size = weld.WeldSize;
    const float weff = Min(size, Quotient(1.414f * tf * member[m].Fu, Fexx));
    const float Lw = weld.WeldLength;
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    Line("2" + name + " to Gusset Connection");
    Line(" ");
    Line("   Brace Force (Tension) = " + N(w.T) + " " + ForceUnit);
    Line("   Brace Force (Compression) = " + N(w.C) + " " + ForceUnit);
    Line(" ");
    Line("Brace to Gusset Weld Size = " + InchFraction(size) + LengthUnit);
    if (weff < size) Line(" (Use " + N(weff) + LengthUnit + " for capacity calculation)");
    Line("Brace to Gusset Weld Length = 2 X " + N(Lw) + LengthUnit);
    Line(" ");
    // The report checks the plain minimum, without the cap of a thin flange.
    const float wmin = MinimumFilletWeld(tf, GussetData[m].Thickness);
    const bool sizeOk = Meets(size, wmin);
    Line("Weld Size = " + InchFraction(size) +
         (sizeOk ? " >_ Minimum Weld Size = " : " << Minimum Weld Size = ") + InchFraction(wmin) +
         LengthUnit + (sizeOk ? " (OK)" : " (NG)"));
    Line("");
    WeldBeta = WeldLengthBeta(Lw, size);
    const float Rw = WeldBeta * 2 * PhiU * 0.6f * Fexx * 0.707f * weff * Lw;
    Line(StrengthAdjective + " Weld Strength:");
    Line("");
    Line(Phi() + "Rn = " + BetaChar + "*2*" + PhiUText + "*0.6*Fexx*0.707*w*L");
    Line("= " + N(WeldBeta) + "*2*" + PhiUText + "*0.6*" + N(Fexx) + "*0.707*" + N(weff) + "*" +
         N(Lw));
    Line(CheckText(Rw, w.G, ForceUnit));
    Line("");
    const float Rf = 2 * PhiV * 0.6f * member[m].Fy * tf * Lw;
    Line("Maximum Weld Force Brace Can Develop:");
    Line("= 2*" + PhiVText + " * 0.6*Fy*t*L");
    Line("= 2*" + PhiVText + " * 0.6*" + N(member[m].Fy) + " * " + N(tf) + " * " + N(Lw));
    Line(CheckText(Rf, w.G, ForceUnit));
    Line("");
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    YieldingLines(w);
    ShearLagLine(w);
    Line("3Tension Rupture:");
    Line("");
    RuptureResult(w, "Ag");
}

void Summary(const WTBraceDesign& w) {
    const int m = w.m;
    if (w.tension.excessYield > 0)
        Line("Force in excess of Yield Strength = " + N(w.tension.excessYield) + ForceUnit);
    if (w.tension.excessRupture > 0)
        Line("Force in excess of Rupture Strength = " + N(w.tension.excessRupture) + ForceUnit);
    Line(" ");
    if (BraceReinforcementArea[m] > 0) {
        Line("Required Reinforcement Area Using " + GussetData[m].Material + " Steel:");
        Line("A_gross = " + N(BraceReinforcementArea[m]) + AreaUnit);
        Line("");
        Line("Use cover plates on web and/or flange");
        Line("to provide the required area.");
        Line("The length of plates must be sufficient");
        Line("to develop the excess force for yielding and rupture");
        Line("with welds or bolts considering gross and effective net areas.");
    }
    Line("");
}

} // namespace wt_report
} // namespace

void WriteWTBraceReport(const WTBraceDesign& w) {
    using namespace wt_report;
    if (w.bolted)
        BoltedConnection(w);
    else if (w.welded)
        WeldedConnection(w);
    Summary(w);
}

} // namespace brace
