// The check of a W brace where claw angles and web splice plates join it to
// its gusset: bearing and block shear of flanges and web, yielding and net
// section rupture with stagger, the reinforcement it needs, and the report
// section "Brace Check".
#include "brace/braceconn/brace_to_gusset.h"

#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/expected_strength.h"
#include "brace/kernel/geometry.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

struct Factors {
    float Rt = 1, Ry = 1;
    std::string RtText, RyText, Star, RtLabel, RyLabel;
};

/// One area: its formula, the numbers put in and its value.
struct Area {
    float value = 0;
    std::string numbers;
};

std::string Count(int n) {
    return N(static_cast<float>(n));
}

/// Steps 2 and 3: bearing of the flanges (four bolt lines under the claw
/// angles) or of the web, with its report block.
bool Bearing(bool flange, const BoltRecord& b, float hole, float t, int lines, float Pt, float Pc,
             float Fu) {
    const float Fbre =
        static_cast<float>(BearingAtEdge(1, b.EdgeLongGusset, hole, b.Diameter, Fu, b.HoleType));
    const float Fbrs =
        static_cast<float>(BearingAtSpacing(1, b.SpacingLong, hole, b.Diameter, b.HoleType, Fu));
    const int n = b.Count;
    // Flange: four lines, so the edge bolts are four; web: one per line.
    const int edgeBolts = flange ? 4 : lines;
    const int spacingBolts = flange ? 4 * n - 4 : n - lines;
    const int allBolts = flange ? 4 * n : n;
    const float Fbe = edgeBolts * t * Fbre;
    const float FbsT = spacingBolts * t * Fbrs;
    const float FbsC = allBolts * t * Fbrs;
    const float demandT = flange ? 2 * Pt : Pt, demandC = flange ? 2 * Pc : Pc;
    if (ReportOn) {
        const std::string part = flange ? "Flange" : "Web";
        const std::string e = flange ? "Fbe" : "Wbe", s = flange ? "Fbs" : "Wbs";
        const std::string total = flange ? "Fbr" : "Wbr";
        Line(StrengthAdjective + " Bearing Strength of " + part + " Using Bolt Edge Distance, " +
             e);
        Line(flange ? "= 4 * tf * Fbre" : "= Nw * tw * Wbre");
        Line("= " + Count(edgeBolts) + " * " + N(t) + " * " + N(Fbre));
        Line("= " + N(Fbe) + ForceUnit);
        const auto spacing = [&](bool tension, float Fbs) {
            Line("");
            Line(tension ? "With Tensile Force:" : "With Compressive Force:");
            Line("");
            Line(StrengthAdjective + " Bearing Strength of " + part + " Using Bolt Spacing, " + s +
                 ":");
            if (tension)
                Line(flange ? "= 4 * (n - 1) * tf * Fbrs" : "= (n - Nw) * tw * Wbrs");
            else
                Line(flange ? "= 4 * n * tf * Fbrs" : "= n * tw * Wbrs");
            const std::string count =
                flange ? (tension ? "4 * (" + Count(n) + " - 1)" : "4 * " + Count(n))
                       : (tension ? "(" + Count(n) + " - " + Count(lines) + ")" : Count(n));
            Line("= " + count + " * " + N(t) + " * " + N(Fbrs));
            Line("= " + N(Fbs) + ForceUnit);
            Line(" ");
            Line("Total " + StrengthAdjective + " Bearing Strength of " + part + ", " + total);
            if (tension) {
                Line("= " + N(Fbe) + " + " + N(Fbs));
                Line(CheckText(Fbe + Fbs, demandT, ForceUnit));
            } else {
                Line(CheckText(Fbs, demandC, ForceUnit));
            }
        };
        spacing(true, FbsT);
        spacing(false, FbsC);
        Line(" ");
    }
    return Meets(Fbe + FbsT, demandT);
}

/// The strength of a block with the expected strength factors, which the
/// pass flags take; the report's strength is BlockShearStrength's.
float ExpectedBlockShear(float Agv, float Anv, float Ant, float Fy, float Fu, const Factors& r) {
    return PhiU * (0.6f * std::min(r.Ry * Fy * Agv, r.Rt * Fu * Anv) + r.Rt * Fu * Ant);
}

void AreaLines(const std::string& caption, const std::string& formula, const Area& a) {
    Line(caption);
    Line(formula);
    Line("= " + a.numbers);
    Line("= " + N(a.value) + AreaUnit);
}

/// Step 4: block shear of the flanges.
bool FlangeBlockShear(int m, const Factors& f) {
    const SectionRecord& s = MemberSection[m];
    const BoltRecord& b = ConnectionBolts[WBraceGroup(m) + 3];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float h16 = FractionofinchN(1), tg = GussetData[m].Thickness;
    const float ga = (FlangeGage[m] - tg) / 2;
    const float dhl = h.FlangeHoleAlong + h16, dht = h.FlangeHoleAcross + h16;
    const int n = b.Count;
    const float s1 = b.SpacingLong, e = b.EdgeLongGusset, tf = s.tf;
    Area Agv{4 * (s1 * (n - 1) + e) * tf,
             "4 * (" + N(s1) + " * (" + Count(n) + " - 1) + " + N(e) + ") * " + N(tf)};
    Area Anv{4 * (s1 * (n - 1) + e - (n - 0.5f) * dhl) * tf, ""};
    Anv.numbers = N(Agv.value) + " - 4 * (" + Count(n) + " - 0.5) * (" + N(h.FlangeHoleAlong) +
                  " + " + WeldSizeText(1) + ") * " + N(tf);
    const float clear = s.BF - (tg + 2 * ga);
    Area Agt{2 * clear * tf,
             "2 * (" + N(s.BF) + " - (" + N(tg) + " + 2 * " + N(ga) + ")) * " + N(tf)};
    Area Ant{2 * (clear - dht) * tf, N(Agt.value) + " - 2 * (" + N(h.FlangeHoleAcross) + "+" +
                                         WeldSizeText(1) + ") * " + N(tf)};
    const float Pft = MemberForces[m].FlangeTension;
    const bool ok =
        Meets(ExpectedBlockShear(Agv.value, Anv.value, Ant.value, member[m].Fy, member[m].Fu, f),
              2 * Pft);
    if (ReportOn) {
        const std::string h16Text = WeldSizeText(1);
        Line("1Block Shear Strength of the Flange");
        Line("Bolt Gage on Angle = " + N(ga) + LengthUnit);
        Line("Bolt Hole Size (Longitudinal) = " + N(h.FlangeHoleAlong) + LengthUnit);
        Line("Bolt Hole Size (Transverse) = " + N(h.FlangeHoleAcross) + LengthUnit);
        AreaLines("Gross Area with Shear Resistance:", "Agv = 4 * (s * (n - 1) + e) * tf", Agv);
        AreaLines("Net Area with Shear Resistance:",
                  "Anv = Agv - 4 * (n - 0.5) * (dh + " + h16Text + ") * tf", Anv);
        AreaLines("Gross Area with Tension Resistance:", "Agt = 2 * (bf - (tg + 2 * ga)) * tf",
                  Agt);
        AreaLines("Net Area with Tension Resistance:", "Ant = Agt - 2 * (dh+" + h16Text + ") * tf",
                  Ant);
        const float R = static_cast<float>(BlockShearStrength(
            Agv.value, Anv.value, Agt.value, Ant.value, member[m].Fy, member[m].Fu, 1));
        const bool reportOk = Meets(R, 2 * Pft);
        Line("= " + N(R) + (reportOk ? " >_ 2*Pf = " : " << 2*Pf = ") + N(2 * Pft) + ForceUnit +
             (reportOk ? " (OK)" : " (NG)"));
        if (!(Ant.value > 0)) Line("   Bolts are outside brace flange (NG)");
        Line(" ");
    }
    return ok;
}

/// Step 5: block shear of the web.
bool WebBlockShear(int m, const Factors& f) {
    const SectionRecord& s = MemberSection[m];
    const int k1 = WBraceGroup(m) + 1;
    const BoltRecord& b = ConnectionBolts[k1];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const float h16 = FractionofinchN(1);
    const float dhl = h.WebHoleAlong + h16, dht = h.WebHoleAcross + h16;
    const int nl = b.Rows, Nw = RowBoltCount[1][k1];
    const float sl = b.SpacingLong, st = b.SpacingTrans, e = b.EdgeLongGusset, tw = s.tw;
    const std::string h16Text = WeldSizeText(1);
    Area Agv{2 * (sl * (nl - 1) + e) * tw,
             "2 * (" + N(sl) + " * (" + Count(nl) + " - 1) + " + N(e) + ") * " + N(tw)};
    Area Anv{2 * (sl * (nl - 1) + e - (nl - 0.5f) * dhl) * tw,
             N(Agv.value) + " - 2 * (" + Count(nl) + " - 0.5) * (" + N(h.WebHoleAlong) + " + " +
                 h16Text + ") * " + N(tw)};
    Area Agt{st * (Nw - 1) * tw, N(st) + " * (" + Count(Nw) + " - 1) * " + N(tw)};
    Area Ant{(st - dht) * (Nw - 1) * tw, N(Agt.value) + " - (" + N(h.WebHoleAcross) + " + " +
                                             h16Text + ") * (" + Count(Nw) + " - 1) * " + N(tw)};
    const float Pwt = MemberForces[m].WebTension;
    const bool ok = Meets(
        ExpectedBlockShear(Agv.value, Anv.value, Ant.value, member[m].Fy, member[m].Fu, f), Pwt);
    if (ReportOn && Nw > 1) {
        Line("1Block Shear Strength of the Web");
        Line("Bolt Hole Size (Longitudinal) = " + N(h.WebHoleAlong) + LengthUnit);
        Line("Bolt Hole Size (Transverse) = " + N(h.WebHoleAcross) + LengthUnit);
        AreaLines("Gross Area with Shear Resistance:", "Agv = 2 * (sl * (nl - 1) + e) * tw", Agv);
        AreaLines("Net Area with Shear Resistance:",
                  "Anv = Agv - 2 * (nl - 0.5) * (dh + " + h16Text + ") * tw", Anv);
        AreaLines("Gross Area with Tension Resistance:", "Agt = st * (Nw - 1) * tw", Agt);
        AreaLines("Net Area with Tension Resistance:",
                  "Ant = Agt - (dh + " + h16Text + ") * (Nw - 1) * tw", Ant);
        const float R = static_cast<float>(BlockShearStrength(
            Agv.value, Anv.value, Agt.value, Ant.value, member[m].Fy, member[m].Fu, 1));
        const bool reportOk = Meets(R, Pwt);
        Line("= " + N(R) + (reportOk ? " >_ Pw = " : " << Pw = ") + N(Pwt) + ForceUnit +
             (reportOk ? " (OK)" : " (NG)"));
        Line(" ");
    }
    return ok;
}

/// Step 6: the net section's design rupture strength and its area.
struct NetSection {
    float Pn = 0, An = 0, U = 1;
};

NetSection NetTension(int m, const Factors& f) {
    const SectionRecord& s = MemberSection[m];
    const int k1 = WBraceGroup(m) + 1, k3 = WBraceGroup(m) + 3;
    const BoltRecord& web = ConnectionBolts[k1];
    const BoltRecord& flange = ConnectionBolts[k3];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const MemberForcesRecord& forces = MemberForces[m];
    const float h16 = FractionofinchN(1);
    const int Nw = RowBoltCount[1][k1];
    const float flangeHoles = 4 * (h.FlangeHoleAcross + h16) * s.tf;
    const float webHoles = Nw * (h.WebHoleAcross + h16) * s.tw;
    const float unit = PhiU * f.Rt * member[m].Fu;
    const std::string h16Text = WeldSizeText(1);
    const std::string fuTerms = PhiUText + "*" + f.RtText + f.Star + N(member[m].Fu);
    NetSection net;

    if (ClawAnglesOn[m] && WebPlatesOn[m]) {
        const float ga = (FlangeGage[m] - GussetData[m].Thickness) / 2;
        const float sPrime = (ClawAngleData[m].BraceLength - flange.EdgeLongMember) -
                             (WebPlateData[m].BraceLength - web.EdgeLongMember);
        const float gPrime = (s.d - WebPlateData[m].Width) / 2 + web.EdgeTransMember + ga;
        const bool flangeFirst = sPrime > 0;
        const float An1 = s.A - (flangeFirst ? flangeHoles : webHoles);
        const float An2 = An1 - (flangeFirst ? webHoles : flangeHoles);
        // The bolts ahead of the farther group carry their share past the
        // first net section; a group without bolts or spacing carries none.
        float Tca = 0;
        const BoltRecord& ahead = flangeFirst ? flange : web;
        const float share = flangeFirst ? Quotient(2 * forces.FlangeTension, flange.Count)
                                        : Quotient(forces.WebTension, web.Rows);
        if (ahead.SpacingLong > 0) Tca = share * CeilCount(std::fabs(sPrime) / ahead.SpacingLong);
        // The stagger term needs a gage; without one the staggered path has
        // no strength.
        const bool staggerKnown = gPrime > 0 || sPrime == 0;
        const float An3 = An2 + (gPrime > 0 ? sPrime * sPrime / 2 / gPrime : 0.0f);
        const float TCap1 = unit * An1, TCap2 = unit * An2 + Tca;
        const float TCap3 = staggerKnown ? unit * An3 : 0.0f;
        net.Pn = TCap1 < TCap2 ? TCap1 : TCap2;
        net.An = TCap1 < TCap2 ? An1 : An2;
        if (TCap3 < net.Pn) {
            net.Pn = TCap3;
            net.An = An3;
        }
        if (ReportOn) {
            const std::string flangeLine = " * (dh+" + h16Text + " ) * tf";
            const std::string webLine = " * (dh+" + h16Text + " ) * tw";
            const std::string first = flangeFirst ? "4" + flangeLine : "Nw" + webLine;
            const std::string second = flangeFirst ? "Nw" + webLine : "4" + flangeLine;
            Line("Net Area = An1 = A - " + first + " = " + N(An1) + AreaUnit);
            Line("Net Area = An2 = An1 - " + second + " = " + N(An2) + AreaUnit);
            Line("An3 = An2 + s * s / 2 / g = " + N(An2) + " + " + N(sPrime) + " * " + N(sPrime) +
                 " / 2 / " + N(gPrime) + " = " + N(An3) + AreaUnit);
            const std::string rt = f.RtLabel + f.Star;
            Line("TCap1 = An1*" + PhiUText + "*" + rt + "Fu = " + N(An1) + "*" + fuTerms + " = " +
                 N(TCap1) + ForceUnit);
            Line("TCap2 = An2*" + PhiUText + "*" + rt + "Fu+Tca = " + N(An2) + "*" + fuTerms + "+" +
                 N(Tca) + " = " + N(TCap2) + ForceUnit);
            Line("TCap3 = An3*" + PhiUText + "*" + rt + "Fu = " + N(An3) + "*" + fuTerms + " = " +
                 N(TCap3) + ForceUnit);
            Line(" ");
            Line(PhiSymbol + "Pn = " + N(net.Pn) + ForceUnit);
        }
        return net;
    }

    float xBar = 0, L = 0;
    if (ClawAnglesOn[m]) {
        xBar = static_cast<float>(CentroidDistance(s.BF, s.tf, s.d / 2, s.tw, s.A / 2));
        L = ClawAngleData[m].BraceLength - ClawAngleData[m].EdgeDistance - flange.EdgeLongMember;
        net.An = s.A - flangeHoles;
    } else {
        xBar = Quotient((s.BF / 2) * (s.BF / 2) * s.tf +
                            (s.tw / 2) * (s.tw / 2) * (s.d - 2 * s.tf) / 2,
                        s.A / 2);
        L = WebPlateData[m].BraceLength - WebPlateData[m].LongitudinalEdgeDistance -
            web.EdgeLongMember;
        net.An = s.A - webHoles;
    }
    // Without a connection length there is no shear lag factor: no strength.
    net.U = L > 0 ? 1 - xBar / L : 0.0f;
    net.Pn = net.U * net.An * unit;
    if (ReportOn) {
        Line("Shear Lag Factor,U = 1-x/L = 1 - " + N(xBar) + "/" + N(L) + " = " + N(net.U));
        if (ClawAnglesOn[m])
            Line("Net Area = An = A - 4 * (dh+" + h16Text + " ) * tf = " + N(s.A) + " - 4 * (" +
                 N(h.FlangeHoleAcross) + "+" + h16Text + " ) * " + N(s.tf) + " = " + N(net.An) +
                 AreaUnit);
        else
            Line("Anet = A - nw * (dh+ " + h16Text + ") * tw = " + N(s.A) + " - " + Count(Nw) +
                 " * (" + N(h.WebHoleAcross) + "+ " + h16Text + ") * " + N(s.tw) + " = " +
                 N(net.An) + AreaUnit);
        Line(PhiSymbol + "Pn = U * " + (ClawAnglesOn[m] ? "An" : "Anet") + " * " + PhiUText + " *" +
             f.RtLabel + f.Star + "Fu");
        Line("= " + N(net.U) + " * " + N(net.An) + " * " + PhiUText + " *" + f.RtText + f.Star +
             N(member[m].Fu));
    }
    return net;
}

/// Step 7: the area the brace lacks for yielding and for rupture, in the
/// gusset's steel; 0 where a strength of the brace or the gusset is missing
/// (its checks read NG and the excess force carries the whole shortfall).
float ShortArea(float T, float unitStrength, float have, float ratio) {
    if (!(unitStrength > 0)) return 0;
    return std::max(0.0f, T / unitStrength - have) * ratio;
}

struct Reinforcement {
    float Ay = 0, Ar = 0, Areq = 0, excess = 0;
};

Reinforcement Needs(int m, float Py, const NetSection& net, const Factors& f) {
    const float T = MemberForces[m].Tension, A = MemberSection[m].A;
    const GussetRecord& g = GussetData[m];
    Reinforcement r;
    // Yielding under the brace's own expected strength is no shortfall.
    const bool yieldCounts = !TensionIsBraceExpectedYield();
    if (yieldCounts)
        r.Ay = ShortArea(T, PhiY * f.Ry * member[m].Fy, A, Quotient(f.Ry * member[m].Fy, g.Fy));
    r.Ar = ShortArea(T, PhiU * f.Rt * member[m].Fu * net.U, net.An,
                     Quotient(f.Rt * member[m].Fu, g.Fu));
    r.Areq = std::max(r.Ay, r.Ar);
    r.excess = std::max({0.0f, yieldCounts ? T - Py : 0.0f, T - net.Pn});
    return r;
}

void WriteReinforcement(int m, const Reinforcement& r) {
    const SectionRecord& s = MemberSection[m];
    BraceReinforcementWidth[m] = s.d - s.k_Detailing - StdEdgeDistance;
    BraceReinforcementArea[m] = r.Areq;
    BraceExcessForce[m] = r.excess;
    float length = 0;
    if (ClawAnglesOn[m]) length = std::max(length, ClawAngleData[m].BraceLength);
    if (WebPlatesOn[m]) length = std::max(length, WebPlateData[m].BraceLength);
    BraceReinforcementLength[m] = length;
}

/// A strength as the report prints it, read back; a value the report writes
/// with a power of ten keeps its full value, which reading back would lose.
float AsPrinted(float v) {
    const std::string text = N(v);
    if (text.find("x10^") != std::string::npos || !std::isfinite(v)) return v;
    return static_cast<float>(ParseNumber(text));
}

void ReportStrength(int m, float Py, const Factors& f) {
    const float T = MemberForces[m].Tension;
    Line("1" + StrengthAdjective + " Tension Strength");
    Line("3Tension Yielding:");
    if (TensionIsBraceExpectedYield()) {
        ExpectedYieldLines(f.Ry, f.RyText, member[m].Fy, MemberSection[m].A);
        Line(" ");
        return;
    }
    Line(PhiSymbol + "Pn = " + PhiYText + "*" + f.RyLabel + f.Star + "Fy*Ag = " + PhiYText + "*" +
         f.RyText + f.Star + N(member[m].Fy) + "*" + N(MemberSection[m].A));
    Line(CheckText(Py, T, ForceUnit));
    if (!Meets(Py, T)) Line("(Brace Reinforcement Required.)");
    Line(" ");
}

void ReportReinforcement(int m, const Reinforcement& r, float Py, float Pn) {
    const float T = MemberForces[m].Tension;
    if (T - Py > 0 && !TensionIsBraceExpectedYield())
        Line("Force in excess of Yield Strength = " + N(T - Py) + ForceUnit);
    if (T - Pn > 0) Line("Force in excess of Rupture Strength = " + N(T - Pn) + ForceUnit);
    if (r.Areq > 0) {
        Line("Required Reinforcement Area Using " + GussetData[m].Material + " Steel:");
        Line("A_gross = " + N(r.Areq) + AreaUnit);
        Line("");
        Line("Use cover plates on web and/or flanges");
        Line("to provide the required area.");
        Line("The length of plates must be sufficient");
        Line("to develop the excess force for yielding and rupture");
        Line("with welds or bolts considering gross and effective net areas.");
    }
}

} // namespace

void WBraceCheck(int m, bool& clawBearing, bool& webBearing, bool& clawBlockShear,
                 bool& webBlockShear, bool& netTension) {
    // Step 1: entry.
    if (!IsBrace(m)) return;
    Factors f;
    SeismicRyRt(static_cast<int16_t>(m), f.Rt, f.Ry, f.RtText, f.RyText, f.Star, f.RtLabel,
                f.RyLabel);
    if (GussetData[m].BraceGap < 0 || SectionType[m] == 4) return;
    if (ReportOn) {
        AddReportHeading("   Brace Check");
        Line("2Check " + BraceName(m));
        Line(" ");
    }
    const SectionRecord& s = MemberSection[m];
    const MemberForcesRecord& forces = MemberForces[m];
    const BraceSideHoleRecord& h = BraceSideHoles[m];
    const int k1 = WBraceGroup(m) + 1, k3 = WBraceGroup(m) + 3;

    // Steps 2 and 3: bearing.
    if (ClawAnglesOn[m])
        clawBearing = Bearing(true, ConnectionBolts[k3], h.FlangeHoleAlong, s.tf, 4,
                              forces.FlangeTension, forces.FlangeCompression, member[m].Fu);
    if (WebPlatesOn[m])
        webBearing = Bearing(false, ConnectionBolts[k1], h.WebHoleAlong, s.tw, RowBoltCount[1][k1],
                             forces.WebTension, forces.WebCompression, member[m].Fu);
    // Steps 4 and 5: block shear.
    if (ClawAnglesOn[m]) clawBlockShear = FlangeBlockShear(m, f);
    if (WebPlatesOn[m]) webBlockShear = WebBlockShear(m, f);

    // Steps 6 and 7: yielding, net section and reinforcement.
    const float Py = PhiY * f.Ry * member[m].Fy * s.A;
    if (ReportOn) ReportStrength(m, Py, f);
    if (ReportOn) Line("3Tension Rupture");
    const NetSection net = NetTension(m, f);
    netTension = Meets(net.Pn, forces.Tension);
    if (ReportOn) {
        Line(CheckText(net.Pn, forces.Tension, ForceUnit));
        if (!netTension) Line("(Brace Reinforcement Required.)");
        Line(" ");
    }
    const Reinforcement r = Needs(m, Py, net, f);
    if (r.Areq > 0) {
        const float width = s.d - s.k_Detailing - StdEdgeDistance;
        if (width > 0) {
            BraceReinforcementThickness[m] = PlateThickness(r.Areq / width);
            const float leg = Quotient(std::min(member[m].Fu * s.tf / 2,
                                                GussetData[m].Fu * BraceReinforcementThickness[m]),
                                       0.707f * ElectrodeStrength);
            BraceReinforcementThroat[m] = ConvertInteger(leg, 16);
        }
    }
    WriteReinforcement(m, r);

    // Step 8: the reinforcement block, from the strengths as printed.
    if (ReportOn) {
        const float PyPrinted = AsPrinted(Py);
        NetSection printed = net;
        printed.Pn = AsPrinted(net.Pn);
        const Reinforcement rp = Needs(m, PyPrinted, printed, f);
        WriteReinforcement(m, rp);
        ReportReinforcement(m, rp, PyPrinted, printed.Pn);
    }
}

} // namespace brace
