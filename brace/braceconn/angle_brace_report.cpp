// The report section of a single angle brace: the bolted connection with its
// spacing, edge, shear, bearing and block shear checks, or the heel and toe
// welds with what the gusset and the leg develop; then yielding, rupture
// with shear lag and the reinforcement notes. The pieces both angle
// families print alike live here too.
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
#include "kernel/number_text.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {
namespace angle_report {

const std::string kInch = "\"";

/// "<caption>value >_ <what>least unit (OK)", or " << " and " (NG)".
void MinimumLine(const std::string& caption, float value, const std::string& what, float least) {
    const bool ok = Meets(value, least);
    Line(caption + N(value) + (ok ? " >_ " : " << ") + what + N(least) + LengthUnit +
         (ok ? " (OK)" : " (NG)"));
}

void ShortBoltedBlock(const AngleBraceDesign& w) {
    const int m = w.m;
    Line("2" + BraceName(m) + " to Gusset Connection");
    Line(" ");
    Line("   Brace Member: " + Trimmed(member[m].Section) + " - " + member[m].Material);
    Line("   Brace Force (Tension): " + N(w.T) + " " + ForceUnit);
    Line("   Brace Force (Compression): " + N(w.C) + " " + ForceUnit);
    Line("   Bolts: (" + BoltCountText(BraceBolts[m].Count) + ")" + BraceBoltText[m]);
}

void Bearing(const AngleBraceDesign& w) {
    const int m = w.m;
    const float t = w.legs.t;
    const int n = BraceBolts[m].Count;
    Line("1Bolt Bearing on Brace:");
    Line(" ");
    const AngleBearing v = AngleBearingLines(w);
    const float Fbre = v.Fbre, Fbre1 = v.Fbre1, Fbrs = v.Fbrs;
    const int nl = v.lines;
    const bool staggered = v.staggered;
    float Re = 0;
    if (staggered) {
        Re = t * (Fbre + Fbre1);
        Line("Bearing Strength of end bolts = (Fbre+Fbre1)*t");
        Line("= (" + N(Fbre) + " + " + N(Fbre1) + ") * " + N(t));
    } else if (nl == 2) {
        Re = 2 * Fbre * t;
        Line("Bearing Strength of end bolts = 2*Fbre*t");
        Line("= 2 * " + N(Fbre) + " * " + N(t));
    } else {
        Re = Fbre * t;
        Line("Bearing Strength of end bolt = Fbre*t");
        Line("= " + N(Fbre) + " * " + N(t));
    }
    Line("= " + N(Re) + " " + ForceUnit);
    const float Rr = (n - nl) * Fbrs * t;
    Line(" ");
    Line("With Tensile Force: ");
    Line(" ");
    Line("Bearing Strength of remaining bolts = (N-Ne)*Fbrs*t");
    Line("= (" + BoltCountText(n) + " - " + BoltCountText(nl) + ") * " + N(Fbrs) + " * " + N(t));
    Line("= " + N(Rr) + " " + ForceUnit);
    Line("");
    Line("Total " + StrengthAdjective + " Bearing Strength:");
    Line(AnglePhi() + "Rn = " + N(Re) + " + " + N(Rr) + " =  " + AngleAgainst(Re + Rr, w.T));
    const float Rc = n * Fbrs * t;
    Line(" ");
    Line("With Compressive Force: ");
    Line(" ");
    Line("Total " + StrengthAdjective + " Bearing Strength = N*Fbrs*t");
    Line(AnglePhi() + "Rn = (" + BoltCountText(n) + " * " + N(Fbrs) + " * " + N(t));
    Line("= " + AngleAgainst(Rc, w.C));
    Line(" ");
    const LappedBoltPlies plies = LappedPlies(m);
    BoltByBoltLines(plies.brace, plies.tb, plies.gusset, GussetData[m].Thickness, plies.shear,
                    plies.Vb, w.T, w.C);
}

void BlockShear(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float d = w.legs.d, t = w.legs.t, s = b.SpacingLong, el = b.EdgeLongMember;
    const float et = b.EdgeTransMember, dhT = h.WebHoleAcross, dhL = h.WebHoleAlong;
    const float g = AngleLegGage(0, d), g1 = AngleLegGage(1, d), g2 = AngleLegGage(2, d);
    const std::string wst = WeldSizeText(1);
    const int n = b.Count;
    const AngleBlock k = AngleBlockAreas(w, t);
    const std::string nl = BoltCountText(k.inLine);
    Line("1Block Shear Rupture of Brace:");
    Line(" ");
    if (AngleLinesOf(m) == 1) {
        Line("Bolt Gage on angle, g = " + N(g) + LengthUnit);
        Line(" ");
        Line("Agt = et*t = " + N(et) + " * " + N(t) + " = " + N(k.Agt) + AreaUnit);
        Line(" ");
        Line("Ant = Agt - 0.5*(dh+" + wst + ")*t");
        Line("= " + N(k.Agt) + " - 0.5 *(" + N(dhT) + " + " + wst + ")* " + N(t));
        Line("= " + N(k.Ant) + AreaUnit);
        Line(" ");
        Line("Agv = (el + (Nl - 1)*sl)*t");
        Line("= (" + N(el) + " + (" + BoltCountText(n) + " - 1) * " + N(s) + ") * " + N(t));
        Line("= " + N(k.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - (Nl - 0.5)*(dh + " + wst + ") * t");
        Line("= " + N(k.Agv) + " - (" + BoltCountText(n) + " - 0.5) * (" + N(dhL) + " + " + wst +
             ") * " + N(t));
    } else if (BraceBoltsStaggered[m]) {
        AngleGageLine(g1, g2);
        Line(" ");
        Line("Agt =(eat + g2)*t");
        Line("= (" + N(et) + " + " + N(g2) + ") * " + N(t));
        Line("= " + N(k.Agt) + AreaUnit);
        Line("");
        Line("Ant1 = Agt - 0.5*(dh + " + wst + ")*t");
        Line("= " + N(k.Agt) + " - 0.5*(" + N(dhT) + " + " + wst + ")* " + N(t));
        Line("= " + N(k.Ant1) + AreaUnit);
        Line(" ");
        Line("Ant2 = Agt - 0.5*(dh+" + wst + ")*t + ((sl/2)^2 /(4*g2) - (dh+" + wst + "))*t");
        Line("= " + N(k.Agt) + " - 0.5*(" + N(dhT) + " + " + wst + ")* " + N(t) + " +((" + N(s) +
             "/2)^2 /(4*" + N(g2) + ") - (" + N(dhT) + "+" + wst + "))*" + N(t));
        Line("= " + N(k.Ant2) + AreaUnit);
        Line(" ");
        Line("Ant = Min(Ant1,Ant2) = " + N(k.Ant) + AreaUnit);
        Line("");
        if (n % 2 != 0) {
            Line("Agv = (el + (N1 - 1)*sl)*t");
            Line("= (" + N(el) + " + (" + nl + " - 1)*" + N(s) + "*" + N(t));
            Line("= " + N(k.Agv) + AreaUnit);
            Line(" ");
            Line("Anv = Agv - (Nl - 0.5) * (dh + " + wst + ")*t");
            Line("= " + N(k.Agv) + " - (" + nl + " - 0.5)*(" + N(dhL) + " + " + wst + ")* " + N(t));
        } else {
            Line("Agv = (el + s/2 + (Nl - 1)*s)*t");
            Line("= (" + N(el) + " + " + N(s) + "/2 + (" + nl + " - 1)*" + N(s) + ")*" + N(t));
            Line("= " + N(k.Agv) + AreaUnit);
            Line(" ");
            Line("Anv = Agv - (N1 - 0.5)*(dh + " + wst + ")*t");
            Line("= " + N(k.Agv) + " - (" + nl + " - 0.5)*(" + N(dhL) + " + " + wst + ")*" + N(t));
        }
    } else if (n % 2 != 0) {
        AngleGageLine(g1, g2);
        Line(" ");
        Line("Agt = (et + g2) * t");
        Line("= (" + N(et) + " + " + N(g2) + ") * " + N(t));
        Line("= " + N(k.Agt) + AreaUnit);
        Line(" ");
        Line("Ant1 = Agt - 0.5*(dh + " + wst + ")*t");
        Line("= " + N(k.Agt) + " - 0.5*(" + N(dhT) + " + " + wst + ")*" + N(t));
        Line("= " + N(k.Ant1) + AreaUnit);
        Line(" ");
        Line("Ant2 = Agt + (sl^2 /(4*g2) - 1.5*(dh + " + wst + "))*t");
        Line("= " + N(k.Agt) + " + (" + N(s) + "^2 /(4*" + N(g2) + ") - 1.5*(" + N(dhT) + " + " +
             wst + "))*" + N(t));
        Line("= " + N(k.Ant2) + AreaUnit);
        Line(" ");
        Line("Ant = Min(Ant1,Ant2) = " + N(k.Ant) + AreaUnit);
        Line(" ");
        Line("Agv = (el + (Nl - 1) * sl)*t");
        Line("= (" + N(el) + " + (" + nl + " - 1)*" + N(s) + ")*" + N(t));
        Line("= " + N(k.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - (Nl - 0.5)*(dh + " + wst + ")*t");
        Line("= " + N(k.Agv) + " - (" + nl + " - 0.5)*(" + N(dhL) + " + " + wst + ")*" + N(t));
    } else {
        AngleGageLine(g1, g2);
        Line(" ");
        Line("Agt = (et + g2)*t");
        Line("= (" + N(et) + " + " + N(g2) + ")*" + N(t));
        Line("= " + N(k.Agt) + AreaUnit);
        Line("");
        Line("Ant = Agt - 1.5*(dh + " + wst + ")*t");
        Line("= " + N(k.Agt) + " - 1.5 * (" + N(dhT) + " + " + wst + ")*" + N(t));
        Line("= " + N(k.Ant) + AreaUnit);
        Line("");
        Line("Agv = (el + (Nl - 1)*sl)*t");
        Line("= (" + N(el) + " + (" + nl + " - 1) * " + N(s) + ") * " + N(t));
        Line("= " + N(k.Agv) + AreaUnit);
        Line(" ");
        Line("Anv = Agv - (N1 - 0.5)*(dh + " + wst + ")*t");
        Line("Anv = Agv - (" + nl + " - 0.5)*(" + N(dhL) + " + " + wst + ")*" + N(t));
    }
    Line("= " + N(k.Anv) + AreaUnit);
    Line(" ");
    const float Rbs = static_cast<float>(
        BlockShearStrength(k.Agv, k.Anv, k.Agt, k.Ant, member[m].Fy, member[m].Fu, 1));
    Line("= " + AngleAgainst(Rbs, w.T));
    Line(" ");
}

/// Tension yielding; `spaced` writes the welded section's " * " between terms.
void Yielding(const AngleBraceDesign& w, bool spaced) {
    const std::string x = spaced ? " * " : "*";
    Line("3Tension Yielding:");
    Line("");
    if (TensionIsBraceExpectedYield()) {
        ExpectedYieldLines(w.Ry, w.RyText, member[w.m].Fy, w.A);
        Line("");
        return;
    }
    Line(AnglePhi() + "Rn = " + PhiYText + "*" + w.RyLabel + w.Star +
         (spaced ? "Fy * Ag = " : "Fy*Ag = ") + PhiYText + x + w.RyText + w.Star +
         N(member[w.m].Fy) + x + N(w.A));
    AngleTensionResult(w.tension.yielding, w.T);
    Line("");
}

void ShearLag(const AngleBraceDesign& w) {
    Line("Shear Lag Factor,U = 1-x/L = 1 - " + N(w.legs.xbar) + "/" + N(w.L) + " = " + N(w.U));
}

void BoltedRupture(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const float t = w.legs.t, s = b.SpacingLong, dhT = BraceSideHoles[m].WebHoleAcross;
    const float g2 = AngleLegGage(2, w.legs.d);
    const float g1 = w.T > 0 ? AngleLegGage(1, w.legs.d) : w.line;
    const std::string wst = WeldSizeText(1);
    const NetArea& net = w.net;
    Line("3Tension Rupture:");
    Line("");
    if (AngleLinesOf(m) == 1) {
        Line("An = Ag - (dh+" + wst + ")*t");
        Line("= " + N(w.A) + " - (" + N(dhT) + " + " + wst + ") *" + N(t) + " = " + N(net.An) +
             AreaUnit);
    } else if (BraceBoltsStaggered[m]) {
        AngleGageLine(g1, g2);
        Line("");
        Line("An1 = Ag - (dh+" + wst + ")*t");
        Line("= " + N(w.A) + " - (" + N(dhT) + " + " + wst + ") * " + N(t));
        Line("= " + N(net.An1) + AreaUnit);
        Line(" ");
        Line("An2 = Ag + (-2*(dh+" + wst + ") + (s/2)^2/(4*g2))*t");
        Line("= " + N(w.A) + " + (-2 * (" + N(dhT) + " + " + wst + ") + (" + N(s) + "/2)^2 /(4*" +
             N(g2) + "))*" + N(t));
        Line("= " + N(net.An2) + AreaUnit);
        Line(" ");
        Line("An = Min(An1,An2) = " + N(net.An) + AreaUnit);
    } else if (b.Count % 2 == 0) {
        Line("An = Ag - 2*(dh+" + wst + ")*t");
        Line("= " + N(w.A) + " - 2*(" + N(dhT) + " + " + wst + ") * " + N(t) + " = " + N(net.An) +
             AreaUnit);
    } else {
        AngleGageLine(g1, g2);
        Line("");
        Line("An1 = Ag - (dh+" + wst + ")*t");
        Line("= " + N(w.A) + " - (" + N(dhT) + " + " + wst + ") * " + N(t) + " = " + N(net.An1) +
             AreaUnit);
        Line(" ");
        Line("An2 = Ag + (-2*(dh+" + wst + ") + s^2/(4*g2))*t");
        Line("= " + N(w.A) + " + (-2 * (" + N(dhT) + " + " + wst + ") + " + N(s) + "^2 /(4*" +
             N(g2) + "))*" + N(t));
        Line("= " + N(net.An2) + AreaUnit);
        Line(" ");
        Line("An = Min(An1,An2) = " + N(net.An) + AreaUnit);
    }
    Line(" ");
    ShearLag(w);
    Line(" ");
    Line(AnglePhi() + "Rn = " + PhiUText + "*" + w.RtLabel + w.Star + "Fu * U*An");
    Line("= " + PhiUText + "*" + w.RtText + w.Star + N(member[m].Fu) + " *" + N(w.U) + " *" +
         N(net.An));
    AngleTensionResult(w.tension.rupture, w.T, !w.tension.ruptureDefined);
    Line("");
}

void BoltedSection(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const std::string name = BraceName(m);
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    ShortBoltedBlock(w);
    AngleBoltHoleLines(m);
    AngleBoltSpacingChecks(w, w.legs.t);
    Line("1Bolt " + StrengthAdjective + " Shear Strength:");
    Line(" ");
    Line(AnglePhi() + "Rn = N*Fv = " + BoltCountText(b.Count) + " * " + N(b.ShearStrength) + " = " +
         AngleAgainst(b.Count * b.ShearStrength, w.P));
    Line(" ");
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    Bearing(w);
    if (w.T > 0) BlockShear(w);
    Line("");
    Yielding(w, false);
    BoltedRupture(w);
}

void ShortWeldedBlock(const AngleBraceDesign& w) {
    const BraceWeldRecord& weld = BraceWelds[w.m];
    Line("2" + BraceName(w.m) + " to Gusset Connection");
    Line(" ");
    Line("   Brace Force = " + N(w.P) + " " + ForceUnit);
    Line(" ");
    Line("   Brace to Gusset Weld Size = " + InchFraction(weld.WeldSize) + LengthUnit);
    Line("   Brace to Gusset Weld Length Along Heel of Angle = " + N(weld.WeldLength) + LengthUnit);
    Line("   Brace to Gusset Weld Length Along Toe of Angle = " + N(weld.ToeWeldLength) +
         LengthUnit);
    Line(" ");
}

/// One weld's strength: "Heel Weld:" or "Toe Weld:" with its three lines.
float WeldLines(const std::string& caption, float beta, float size, float length) {
    const float Fexx = ElectrodeStrength;
    const float R = beta * PhiU * 0.6f * Fexx * 0.707f * size * length;
    Line(caption);
    Line(AnglePhi() + "Rn = " + BetaChar + " * " + PhiUText + "*0.6*Fexx*0.707*w*L");
    Line("= " + N(beta) + "*" + PhiUText + "*0.6*" + N(Fexx) + "*0.707*" + N(size) + "*" +
         N(length));
    Line("= " + N(R) + " " + ForceUnit);
    Line("");
    return R;
}

/// What a ply of yield stress Fy and thickness t develops in shear along
/// both welds.
void DevelopLines(const std::string& caption, float Fy, float t, const BraceWeldRecord& weld,
                  float P) {
    const float R = PhiV * 0.6f * Fy * t * (weld.WeldLength + weld.ToeWeldLength);
    Line(caption);
    Line("= " + PhiVText + " * 0.6*Fy*t*L");
    Line("= " + PhiVText + " * 0.6*" + N(Fy) + " * " + N(t) + " * (" + N(weld.WeldLength) + " + " +
         N(weld.ToeWeldLength) + ")");
    Line("= " + AngleAgainst(R, P));
}

void WeldedSection(const AngleBraceDesign& w) {
    const int m = w.m;
    const BraceWeldRecord& weld = BraceWelds[m];
    const GussetRecord& g = GussetData[m];
    const std::string name = BraceName(m);
    const float t = w.legs.t;
    AddReportHeading(name);
    AddReportHeading("   Brace to Gusset Connection");
    ShortWeldedBlock(w);
    AngleWeldSizeLines(w, "    ");
    const float Rh = WeldLines("Heel Weld:", WeldLengthBeta(weld.WeldLength, weld.WeldSize),
                               weld.WeldSize, weld.WeldLength);
    const float Rt = WeldLines("Toe Weld:", WeldLengthBeta(weld.ToeWeldLength, weld.WeldSize),
                               weld.SecondWeldSize, weld.ToeWeldLength);
    Line("Total Weld " + StrengthWord + ":");
    Line("");
    Line(AnglePhi() + "Rn = " + AngleAgainst(Rh + Rt, w.P));
    Line("");
    DevelopLines("Maximum Weld Force Gusset Can Develop:", g.Fy, g.Thickness, weld, w.P);
    Line("");
    DevelopLines("Maximum Weld Force Brace Can Develop:", member[m].Fy, t, weld, w.P);
    Line("");
    Line("");
    AddReportHeading("   Brace Check");
    Line("2Check " + name);
    Line(" ");
    Yielding(w, true);
    Line("3Tension Rupture:");
    Line("");
    ShearLag(w);
    Line(" ");
    Line(AnglePhi() + "Rn = " + PhiUText + "*" + w.RtLabel + w.Star + "Fu * U*Ag");
    Line("= " + PhiUText + "*" + w.RtText + w.Star + N(member[m].Fu) + " *" + N(w.U) + "*" +
         N(w.A));
    AngleTensionResult(w.tension.rupture, w.T, !w.tension.ruptureDefined);
    Line("");
}

} // namespace angle_report
} // namespace

std::string AnglePhi() {
    return Trimmed(PhiSymbol);
}

std::string BoltCountText(int n) {
    return N(static_cast<float>(n));
}

std::string AngleAgainst(float capacity, float demand) {
    const bool ok = Meets(capacity, demand);
    return N(capacity) + (ok ? " >_ " : " << ") + N(demand) + ForceUnit + (ok ? " (OK)" : " (NG)");
}

int AngleLinesOf(int m) {
    return BraceBoltLines[m] == 2 ? 2 : 1;
}

void AngleGageLine(float g1, float g2) {
    Line("Bolt Gage on angle, g1 = " + N(g1) + LengthUnit + ", " + "g2 = " + N(g2) + LengthUnit);
}

AngleBearing AngleBearingLines(const AngleBraceDesign& w) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float Fu = member[m].Fu, s = b.SpacingLong;
    AngleBearing v;
    v.lines = AngleLinesOf(m);
    v.staggered = v.lines == 2 && BraceBoltsStaggered[m] != 0;
    v.Fbre = static_cast<float>(
        BearingAtEdge(1, b.EdgeLongMember, h.WebHoleAlong, b.Diameter, Fu, b.HoleType));
    if (v.staggered) {
        Line(" For the second bolt line:");
        v.Fbre1 = static_cast<float>(
            BearingAtEdge(2, b.EdgeLongMember + s / 2, h.WebHoleAlong, b.Diameter, Fu, b.HoleType));
    }
    v.Fbrs = static_cast<float>(BearingAtSpacing(1, s, h.WebHoleAlong, b.Diameter, b.HoleType, Fu));
    return v;
}

void AngleWeldSizeLines(const AngleBraceDesign& w, const std::string& indent) {
    const BraceWeldRecord& weld = BraceWelds[w.m];
    const float t = w.legs.t;
    // The edge limit alone: the sizing also held the size to what the
    // gusset and the leg develop.
    float wmin = MinimumFilletWeld(t, GussetData[w.m].Thickness);
    const float we = t < QuarterInch ? t : t - ::FractionofinchN(1);
    if (wmin > we) wmin = we;
    const std::string size = InchFraction(weld.WeldSize);
    const bool bigEnough = Meets(weld.WeldSize, wmin);
    Line(indent + "Weld Size = " + size +
         (bigEnough ? " >_ Minimum Weld Size = " : " << Minimum Weld Size = ") +
         InchFraction(wmin) + LengthUnit + (bigEnough ? " (OK)" : " (NG)"));
    Line("");
    const bool smallEnough = Meets(we, weld.WeldSize);
    Line(indent + "Weld Size = " + size +
         (smallEnough ? " <_ Maximum Weld Size = " : " >> Maximum Weld Size = ") +
         InchFraction(we) + LengthUnit + (smallEnough ? " (OK)" : " (NG)"));
    Line("");
}

void AngleBoltHoleLines(int m) {
    using angle_report::kInch;
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const GussetRecord& g = GussetData[m];
    Line("   Bolt Holes on Brace:" + N(h.WebHoleAcross) + kInch + " Transv. X " +
         N(h.WebHoleAlong) + kInch + " Longit.");
    Line("   Bolt Holes on Gusset:" + N(g.BraceHoleAcross) + kInch + " Transv. X " +
         N(g.BraceHoleAlong) + kInch + " Longit.");
    Line(" ");
}

void AngleBoltSpacingChecks(const AngleBraceDesign& w, float tb) {
    using angle_report::MinimumLine;
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const GussetRecord& g = GussetData[m];
    const float h16 = ::FractionofinchN(1), db = b.Diameter, s = b.SpacingLong;
    const float Fu = member[m].Fu, tg = g.Thickness;
    const float hL = h.WebHoleAlong, hT = h.WebHoleAcross;
    const float hLg = g.BraceHoleAlong, hTg = g.BraceHoleAcross;
    // Spacing under the governing force of one bolt, in the weaker ply.
    const float Pb = Quotient(w.P, b.Count);
    const float sb = static_cast<float>(
        RequiredSpacing(db, Fu, tb, Pb, b.SlottedPly2 == 1 ? hL : db + h16, b.HoleType));
    const float sg = static_cast<float>(
        RequiredSpacing(db, g.Fu, tg, Pb, b.SlottedPly1 == 1 ? hLg : db + h16, b.HoleType));
    MinimumLine("   Longitudinal Bolt Spacing = ", s, "Min. Spacing = ", std::min(sb, sg));
    Line(" ");
    // End distances: the tabulated minimum of each ply. The tear-out of the
    // end bolt is in the bolt-by-bolt group strength, at its own lower
    // strength; asking the end bolt alone to carry the average bolt force
    // would fail plates that carry the force.
    const float eb = b.MinEdge + b.EdgeIncLong;
    MinimumLine("   Longitudinal Edge Distance on Brace = ", b.EdgeLongMember,
                "Min. Edge Dist. = ", eb);
    Line(" ");
    const float eg = b.MinEdge + g.BraceEdgeIncrement;
    MinimumLine("   Longitudinal Edge Distance on Gusset = ", b.EdgeLongGusset,
                "Min. Edge Dist. = ", eg);
    Line(" ");
    if (BraceBoltLines[m] == 2) {
        MinimumLine("   Transverse Bolt Spacing = ", AngleLegGage(2, w.legs.d), "Min. Spacing = ",
                    TwoLineMinimumGage(db, s, BraceBoltsStaggered[m] != 0, hL, hT, hLg, hTg));
    }
    Line(" ");
    MinimumLine("   Transverse Edge Distance = ", b.EdgeTransMember,
                "Min. Edge Dist. = ", b.MinEdgeRolled + b.EdgeIncTrans);
    Line(" ");
}

void AngleTensionResult(float capacity, float T, bool undefined) {
    const bool ok = !undefined && Meets(capacity, T);
    Line("= " + N(capacity) + (ok ? " >_ " : " << ") + N(T) + ForceUnit + (ok ? " (OK)" : " (NG)"));
    if (!ok) Line("(Brace Reinforcement Required.)");
}

void AngleReinforcementLines(const AngleBraceDesign& w) {
    const TensionChecks& c = w.tension;
    if (c.excessYield > 0)
        Line("Force in excess of Yield Strength = " + N(c.excessYield) + ForceUnit);
    if (c.excessRupture > 0)
        Line("Force in excess of Rupture Strength = " + N(c.excessRupture) + ForceUnit);
    Line(" ");
    if (BraceReinforcementArea[w.m] > 0) {
        Line("Required Reinforcement Area Using " + GussetData[w.m].Material + " Steel:");
        Line("A_gross = " + N(BraceReinforcementArea[w.m]) + AreaUnit);
        Line("");
        Line("Use cover plates to provide the required area.");
        Line("The length of plates must be sufficient");
        Line("to develop the excess force for yielding and rupture");
        Line("with welds or bolts considering gross and effective net areas.");
    }
    Line("");
}

AngleBlock AngleBlockAreas(const AngleBraceDesign& w, float tb) {
    const int m = w.m;
    const BoltRecord& b = BraceBolts[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float h16 = ::FractionofinchN(1);
    const float dt = h.WebHoleAcross + h16, dl = h.WebHoleAlong + h16;
    const float s = b.SpacingLong, el = b.EdgeLongMember, et = b.EdgeTransMember;
    const float g2 = AngleLegGage(2, w.legs.d);
    const int n = b.Count;
    AngleBlock k;
    if (BraceBoltLines[m] != 2) {
        k.inLine = n;
        k.Agt = et * tb;
        k.Ant = k.Ant1 = (et - dt / 2) * tb;
        k.Agv = (el + (n - 1) * s) * tb;
        k.Anv = k.Agv - (n - 0.5f) * dl * tb;
        return k;
    }
    const bool odd = n % 2 != 0;
    k.inLine = odd ? (n + 1) / 2 : n / 2;
    k.Agt = (g2 + et) * tb;
    k.Ant1 = k.Agt - 0.5f * dt * tb;
    if (BraceBoltsStaggered[m]) {
        k.Ant2 = k.Ant1 + (Quotient((s / 2) * (s / 2), 4 * g2) - dt) * tb;
        k.Ant = std::min(k.Ant1, k.Ant2);
        k.Agv = (el + (odd ? 0 : s / 2) + (k.inLine - 1) * s) * tb;
    } else if (odd) {
        k.Ant2 = k.Agt + (Quotient(s * s, 4 * g2) - 1.5f * dt) * tb;
        k.Ant = std::min(k.Ant1, k.Ant2);
        k.Agv = (el + (k.inLine - 1) * s) * tb;
    } else {
        k.Ant = k.Ant1 = k.Agt - 1.5f * dt * tb;
        k.Agv = (el + (k.inLine - 1) * s) * tb;
    }
    k.Anv = k.Agv - (k.inLine - 0.5f) * dl * tb;
    return k;
}

void WriteAngleBraceReport(const AngleBraceDesign& w) {
    using namespace angle_report;
    if (w.bolted) {
        if (SecondReportFlag) {
            ShortBoltedBlock(w);
            Line(" ");
        }
        if (ReportOn) BoltedSection(w);
    } else {
        if (SecondReportFlag) ShortWeldedBlock(w);
        if (ReportOn) WeldedSection(w);
    }
    if (ReportOn) AngleReinforcementLines(w);
}

} // namespace brace
