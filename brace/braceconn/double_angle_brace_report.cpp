// The report section of a double angle brace: the bolted connection in
// double shear with its spacing, edge, bearing and block shear checks on both
// angles, or the heel and toe welds of each angle with what the gusset and
// the pair develop; then yielding, rupture with shear lag and the
// reinforcement notes.
#include "brace/braceconn/angle_brace_parts.h"
#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "records/main_selections.h"

#include <string>

namespace brace {

namespace {
namespace double_report {

/// The bolted summary with its compression line's caption: the short
/// summary and the full section have long spelt it differently, and report
/// readers match on both.
void BoltedSummary(const AngleBraceDesign& w, const std::string& compression) {
    const int m = w.m;
    Line("2" + BraceName(m) + " to Gusset Connection");
    Line(" ");
    Line("   Brace Member: " + Trimmed(member[m].Section) + " - " + member[m].Material);
    Line("   Brace Force (Tension): " + N(w.T) + " " + ForceUnit);
    Line(compression + N(w.C) + " " + ForceUnit);
    Line("   Bolts: (" + BoltCountText(BraceBolts[m].Count) + ")" + BraceBoltText[m]);
}

void WeldLines(int m) {
    const BraceWeldRecord& weld = BraceWelds[m];
    Line("   Brace to Gusset Weld Size = " + InchFraction(weld.WeldSize) + LengthUnit);
    Line("   Brace to Gusset Weld Length Along Heel of Each Angle = " + N(weld.WeldLength) +
         LengthUnit);
    Line("   Brace to Gusset Weld Length Along Toe of Each Angle = " + N(weld.ToeWeldLength) +
         LengthUnit);
    Line(" ");
}

void WeldedSummary(const AngleBraceDesign& w, const std::string& between) {
    Line("2" + BraceName(w.m) + " to Gusset Connection");
    Line(" ");
    Line("   Brace Force (Tension)" + between + N(w.T) + " " + ForceUnit);
    Line("   Brace Force (Compression)" + between + N(w.C) + " " + ForceUnit);
    Line(" ");
    WeldLines(w.m);
}

void Bearing(const AngleBraceDesign& w) {
    const int m = w.m;
    const float t = w.legs.t;
    const int n = BraceBolts[m].Count;
    const std::string& SA = StrengthAdjective;
    Line("3Bolt Bearing on Brace:");
    Line(" ");
    const AngleBearing v = AngleBearingLines(w);
    const float Fbre = v.Fbre, Fbre1 = v.Fbre1, Fbrs = v.Fbrs;
    const int nl = v.lines;
    const bool staggered = v.staggered;
    float Rend = 0;
    if (staggered) {
        Rend = (Fbre + Fbre1) * 2 * t;
        Line(SA + " Bearing Strength of end bolts = (Fbre+Fbre1)*2*t");
        Line("      = (" + N(Fbre) + " + " + N(Fbre1) + ") * 2 * " + N(t));
    } else {
        Rend = nl * Fbre * 2 * t;
        Line(SA + (nl == 2 ? " Bearing Strength of end bolts = 2*Fbre*2*t"
                           : " Bearing Strength of the end bolt = Fbre*2*t"));
        Line(std::string(nl == 2 ? "      = 2 * " : "      = ") + N(Fbre) + " * 2 * " + N(t));
    }
    Line("      = " + N(Rend) + " " + ForceUnit);
    const float Rrest = (n - nl) * Fbrs * 2 * t;
    Line(" ");
    Line(SA + " Bearing Strength of remaining bolts = (N-Ne)*Fbrs*2*t");
    Line("= (" + BoltCountText(n) + " - " + BoltCountText(nl) + ") * " + N(Fbrs) + " * 2 * " +
         N(t));
    Line("= " + N(Rrest) + " " + ForceUnit);
    Line("");
    Line("Total " + SA + " Bearing Strength:");
    Line(" ");
    Line("With Tensile Force: ");
    Line(" ");
    Line(AnglePhi() + "Rn = " + N(Rend) + " + " + N(Rrest) + " =  " +
         AngleAgainst(Rend + Rrest, w.T));
    Line(" ");
    Line("With Compressive Force: ");
    Line(" ");
    const float Rall = n * Fbrs * 2 * t;
    Line(AnglePhi() + "Rn = N*Fbrs*2*t = " + BoltCountText(n) + " * " + N(Fbrs) + " * 2 * " + N(t));
    Line("= " + AngleAgainst(Rall, w.C));
    Line(" ");
    // Each bolt in double shear through both angles and the gusset.
    const LappedBoltPlies plies = LappedPlies(m);
    BoltByBoltLines(plies.brace, plies.tb, plies.gusset, GussetData[m].Thickness, plies.shear,
                    plies.Vb, w.T, w.C);
}

/// A formula, its numbers and its area.
void AreaLines(const std::string& formula, const std::string& values, float area) {
    Line(formula);
    Line("= " + values);
    Line("= " + N(area) + AreaUnit);
}

void BlockShear(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float d = w.legs.d, t = w.legs.t, s = b.SpacingLong, el = b.EdgeLongMember;
    const float et = b.EdgeTransMember, dhT = h.WebHoleAcross, dhL = h.WebHoleAlong;
    const float g = AngleLegGage(0, d), g1 = AngleLegGage(1, d), g2 = AngleLegGage(2, d);
    const std::string wst = WeldSizeText(1), T2 = " * 2 * " + N(t);
    const int n = b.Count;
    const AngleBlock k = AngleBlockAreas(w, 2 * t);
    const std::string nh = BoltCountText(k.inLine);
    const std::string across = "(" + N(dhT) + " + " + wst + ")";
    const std::string along = "(" + N(dhL) + " + " + wst + ")";
    Line("3Block Shear Rupture of the Brace:");
    Line(" ");
    if (AngleLinesOf(m) == 1) {
        Line("Bolt Gage on angle, g = " + N(g) + LengthUnit);
        Line(" ");
        Line("Agt = et*2*t = " + N(et) + " * 2 * " + N(t) + " = " + N(k.Agt) + AreaUnit);
        Line(" ");
        AreaLines("Ant = Agt - 0.5*(dh+" + wst + ")*2*t", N(k.Agt) + " - 0.5 * " + across + T2,
                  k.Ant);
        Line(" ");
        AreaLines("Agv = (el + (Nl - 1)*sl)*2*t",
                  "(" + N(el) + " + (" + BoltCountText(n) + " - 1) * " + N(s) + ")" + T2, k.Agv);
        Line(" ");
        AreaLines("Anv = Agv - (Nl - 0.5)*(dh + " + wst + ") * 2 * t",
                  N(k.Agv) + " - (" + BoltCountText(n) + " - 0.5) * " + along + T2, k.Anv);
    } else {
        const bool staggered = BraceBoltsStaggered[m] != 0, odd = n % 2 != 0;
        AngleGageLine(g1, g2);
        Line(" ");
        const std::string agt = "(" + N(et) + " + " + N(g2) + ")" + T2;
        if (staggered) {
            AreaLines("Agt =(eat + g2)*2*t", agt, k.Agt);
            Line("");
            AreaLines("Ant1 = Agt - 0.5*(dh + " + wst + ")*2*t",
                      N(k.Agt) + " - 0.5 * " + across + T2, k.Ant1);
            Line(" ");
            AreaLines(
                "Ant2 = Agt - 0.5*(dh+" + wst + ")*2*t + ((sl/2)^2 /(4*g2) - (dh+" + wst + "))*2*t",
                N(k.Ant1) + " + ((" + N(s) + "/2)^2 /(4*" + N(g2) + ") - " + across + ")" + T2,
                k.Ant2);
            Line(" ");
            Line("Ant = Min(Ant1,Ant2) = " + N(k.Ant) + AreaUnit);
            Line("");
            if (odd) {
                AreaLines("Agv = (el + (N1 - 1)*sl)*2*t",
                          "(" + N(el) + " + (" + nh + " - 1) * " + N(s) + ")" + T2, k.Agv);
                Line(" ");
                AreaLines("Anv = Agv - (Nl - 0.5) * (dh + " + wst + ")*2*t",
                          N(k.Agv) + " - (" + nh + " - 0.5) * " + along + T2, k.Anv);
            } else {
                AreaLines("Agv = (el + s/2 + (Nl - 1)*s)*2*t",
                          "(" + N(el) + " + " + N(s) + "/2 + (" + nh + " - 1) * " + N(s) + ")" + T2,
                          k.Agv);
                Line(" ");
                AreaLines("Anv = Agv - (N1 - 0.5)*(dh + " + wst + ")*2*t",
                          N(k.Agv) + " - (" + nh + " - 0.5) * " + along + T2, k.Anv);
            }
        } else if (odd) {
            AreaLines("Agt = (et + g2) * 2 * t", agt, k.Agt);
            Line(" ");
            AreaLines("Ant1 = Agt - 0.5*(dh + " + wst + ")*2*t",
                      N(k.Agt) + " - 0.5 * " + across + T2, k.Ant1);
            Line(" ");
            AreaLines("Ant2 = Agt + (sl^2 /(4*g2) - 1.5*(dh + " + wst + "))*2*t",
                      N(k.Agt) + " + (" + N(s) + "^2 /(4*" + N(g2) + ") - 1.5 * " + across + ")" +
                          T2,
                      k.Ant2);
            Line(" ");
            Line("Ant = Min(Ant1,Ant2) = " + N(k.Ant) + AreaUnit);
            Line(" ");
            AreaLines("Agv = (el + (Nl - 1) * sl)*2*t",
                      "(" + N(el) + " + (" + nh + " - 1) * " + N(s) + ")" + T2, k.Agv);
            Line(" ");
            AreaLines("Anv = Agv - (Nl - 0.5)*(dh + " + wst + ")*2*t",
                      N(k.Agv) + " - (" + nh + " - 0.5) * " + along + T2, k.Anv);
        } else {
            AreaLines("Agt = (et + g2)*2*t", agt, k.Agt);
            Line("");
            AreaLines("Ant = Agt - 1.5*(dh + " + wst + ")*2*t",
                      N(k.Agt) + " - 1.5 * " + across + T2, k.Ant);
            Line("");
            AreaLines("Agv = (el + (Nl - 1)*sl)*2*t",
                      "(" + N(el) + " + (" + nh + " - 1) * " + N(s) + ")" + T2, k.Agv);
            Line(" ");
            AreaLines("Anv = Agv - (N1 - 0.5)*(dh + " + wst + ")*2*t",
                      N(k.Agv) + " - (" + nh + " - 0.5) * " + along + T2, k.Anv);
        }
    }
    Line(" ");
    const float Rbs = static_cast<float>(
        BlockShearStrength(k.Agv, k.Anv, k.Agt, k.Ant, member[m].Fy, member[m].Fu, 1));
    Line("= " + AngleAgainst(Rbs, w.T));
    Line(" ");
}

void Yielding(const AngleBraceDesign& w) {
    Line("3Tension Yielding:");
    Line("");
    if (TensionIsBraceExpectedYield()) {
        ExpectedYieldLines(w.Ry, w.RyText, member[w.m].Fy, w.A);
        Line("");
        return;
    }
    Line(AnglePhi() + "Rn = " + PhiYText + "*" + w.RyLabel + w.Star + "Fy*Ag = " + PhiYText + "*" +
         w.RyText + w.Star + N(member[w.m].Fy) + "*" + N(w.A));
    AngleTensionResult(w.tension.yielding, w.T);
    Line("");
}

void ShearLag(const AngleBraceDesign& w) {
    Line("Shear Lag Factor,U = 1-x/L = 1 - " + N(w.legs.xbar) + "/" + N(w.L) + " = " + N(w.U));
    Line(" ");
}

void Rupture(const AngleBraceDesign& w, const std::string& area, float An) {
    Line(AnglePhi() + "Rn = " + PhiUText + "*" + w.RtLabel + w.Star + "Fu * U*" + area);
    Line("= " + PhiUText + "*" + w.RtText + w.Star + N(member[w.m].Fu) + " *" + N(w.U) + "*" +
         N(An));
    AngleTensionResult(w.tension.rupture, w.T, !w.tension.ruptureDefined);
    Line("");
}

void BoltedRupture(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const float t = w.legs.t, s = b.SpacingLong;
    const float g2 = AngleLegGage(2, w.legs.d);
    const float g1 = w.T > 0 ? AngleLegGage(1, w.legs.d) : w.line;
    const std::string wst = WeldSizeText(1), T2 = " * 2 * " + N(t);
    const std::string across = "(" + N(BraceSideHoles[m].WebHoleAcross) + " + " + wst + ")";
    const NetArea& net = w.net;
    Line("3Tension Rupture:");
    Line("");
    if (AngleLinesOf(m) == 1) {
        Line("An = Ag - (dh+" + wst + ")*2*t");
        Line("= " + N(w.A) + " - " + across + T2 + " = " + N(net.An) + AreaUnit);
    } else if (BraceBoltsStaggered[m] || b.Count % 2 != 0) {
        const bool staggered = BraceBoltsStaggered[m] != 0;
        AngleGageLine(g1, g2);
        Line("");
        Line("An1 = Ag - (dh+" + wst + ")*2*t");
        if (staggered) {
            Line("= " + N(w.A) + " - " + across + T2);
            Line("= " + N(net.An1) + AreaUnit);
        } else {
            Line("= " + N(w.A) + " - " + across + T2 + " = " + N(net.An1) + AreaUnit);
        }
        Line(" ");
        const std::string run = staggered ? "(s/2)^2" : "s^2";
        const std::string runValue = staggered ? "(" + N(s) + "/2)^2" : N(s) + "^2";
        AreaLines("An2 = Ag + (-2*(dh+" + wst + ") + " + run + "/(4*g2))*2*t",
                  N(w.A) + " + (-2 * " + across + " + " + runValue + " /(4*" + N(g2) + "))" + T2,
                  net.An2);
        Line(" ");
        Line("An = Min(An1,An2) = " + N(net.An) + AreaUnit);
    } else {
        Line("An = Ag - 2*(dh+" + wst + ")*2*t");
        Line("= " + N(w.A) + " - 2 * " + across + T2 + " = " + N(net.An) + AreaUnit);
    }
    Line(" ");
    ShearLag(w);
    Rupture(w, "An", net.An);
}

void BoltedSection(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const std::string name = BraceName(m);
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    BoltedSummary(w, "   Brace Force (Compression: ");
    AngleBoltHoleLines(m);
    AngleBoltSpacingChecks(w, 2 * w.legs.t);
    Line("1Bolt " + StrengthAdjective + " Shear Strength:");
    Line(" ");
    Line(AnglePhi() + "Rn = 2*N*Fv = 2*" + BoltCountText(b.Count) + " * " + N(b.ShearStrength) +
         " = " + AngleAgainst(2 * b.Count * b.ShearStrength, w.P));
    Line(" ");
    Line("");
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    Bearing(w);
    if (w.T > 0) BlockShear(w);
    Yielding(w);
    BoltedRupture(w);
}

/// Heel or toe welds of both angles.
float WeldStrengthLines(const std::string& caption, float size, float length) {
    const float Fexx = ElectrodeStrength, beta = WeldLengthBeta(length, size);
    const float R = 2 * beta * PhiU * 0.6f * Fexx * 0.707f * size * length;
    Line(caption + BetaChar + "*2*" + PhiUText + "*0.6*Fexx*0.707*w*L");
    Line("= " + N(beta) + "*2*" + PhiUText + "*0.6*" + N(Fexx) + "*0.707*" + N(size) + "*" +
         N(length));
    Line("= " + N(R) + " " + ForceUnit);
    Line("");
    return R;
}

void WeldedSection(const AngleBraceDesign& w) {
    const int m = w.m;
    const BraceWeldRecord& weld = BraceWelds[m];
    const GussetRecord& g = GussetData[m];
    const std::string name = BraceName(m);
    const float t = w.legs.t, Lh = weld.WeldLength, Lt = weld.ToeWeldLength;
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    WeldedSummary(w, " = ");
    AngleWeldSizeLines(w, "");
    const float Rheel = WeldStrengthLines("Heel Weld Strength = ", weld.WeldSize, Lh);
    const float Rtoe = WeldStrengthLines("Toe Weld Strength = ", weld.SecondWeldSize, Lt);
    Line("Total Weld Strength = " + AngleAgainst(Rheel + Rtoe, w.P));
    Line("");
    Line("Maximum Weld Force Gusset Can Develop:");
    Line("= " + PhiUText + " * 0.6*Fu*t*L");
    Line("= " + PhiUText + " * 0.6*" + N(g.Fu) + " * " + N(g.Thickness) + " * (" + N(Lh) + " + " +
         N(Lt) + ")");
    Line("= " + AngleAgainst(PhiU * 0.6f * g.Fu * g.Thickness * (Lh + Lt), w.P));
    Line("");
    Line("Maximum Weld Force Brace Can Develop:");
    Line("= " + PhiUText + " * 0.6*Fu*t*2*L");
    Line("= " + PhiUText + " * 0.6*" + N(member[m].Fu) + " * " + N(t) + " *2*(" + N(Lh) + " + " +
         N(Lt) + ")");
    Line("= " + AngleAgainst(PhiU * 0.6f * member[m].Fu * t * 2 * (Lh + Lt), w.P));
    Line("");
    Line("");
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    Yielding(w);
    Line("3Tension Rupture:");
    Line("");
    ShearLag(w);
    Rupture(w, "Ag", w.A);
}

} // namespace double_report
} // namespace

void WriteDoubleAngleBraceReport(const AngleBraceDesign& w) {
    using namespace double_report;
    if (SecondReportFlag) {
        if (w.bolted) {
            BoltedSummary(w, "   Brace Force (Compresssion): ");
            Line(" ");
        } else {
            WeldedSummary(w, "= ");
        }
    }
    if (!ReportOn) return;
    if (w.bolted)
        BoltedSection(w);
    else
        WeldedSection(w);
    AngleReinforcementLines(w);
}

} // namespace brace
