// The second half of the clip angle report: the beam-side welds or bolts
// with the beam web under shear and axial load, the shear and block shear of
// the angles, the bending of a single bolted outstanding leg, and the notes
// and summary that end the section.
#include "design/shear/clip_angle_parts.h"

#include "design/stiffeners/local_stress.h"
#include "kernel/beam_web.h"
#include "kernel/connecting_elements.h"
#include "kernel/coped_beam.h"
#include "kernel/eccentric_bolts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace clip_angles {

namespace {

float TotalResultant() {
    const float n = ClipAngle.NumberOfAngles;
    const float Vt = n * ClipAngle.ShearPerAngle;
    const float Ht = n * ClipAngle.AxialPerAngle;
    return std::sqrt(Vt * Vt + Ht * Ht);
}

void WeldedBeamSide() {
    ClipAngleData& c = ClipAngle;
    const std::string& LU = LengthUnit;
    const float t = c.Thickness;
    const float H = c.AxialPerAngle;

    BeginReportHeading("  Beam Side Weld");
    ReportOut("1Beam Side Weld: " + weldsize_(c.BeamWeld) + " " + ElectrodeName);
    ReportOut("");
    ReportOut("Angle Thickness = " + f_(t) + " " + LU);
    ReportOut("Beam Web Thickness = " + f_(Beam.tw) + " " + LU);
    ReportOut("");
    WeldSizeLines(c.BeamWeld, t, Beam.tw);
    float cap = 0;
    ClipWelds(Beam, c, cap, 0);
    ReportOut("");
    ReportOut("Weld Capacity = " + f_(cap) + Verdict(cap, TotalResultant(), ForceUnit));
    ReportOut("");

    if (H != 0) {
        // One angle's leg against one angle's axial load.
        AddReportHeading("  Check Angle Leg for Tension");
        ReportOut("1Check Angle Leg for Tension");
        ReportOut("");
        const float Tn = FiOmega0_9N * c.Fy * c.Length * t;
        ReportOut(StrengthWord + " = " + FiOmega0_9 + "  Fy*L*t = " + FiOmega0_9 + "   * " +
                  f_(c.Fy) + " * " + f_(c.Length) + " * " + f_(t) + " = " + f_(Tn) +
                  Verdict(Tn, H, ForceUnit));
        ReportOut("");
    }

    AddReportHeading("   Shear Strength of Beam Web");
    ReportOut("1" + StrengthAdjective + " Shear Strength of Beam Web");
    ReportOut("");
    float Vbw = 0;
    BlockShearForWelded(Vbw, "ClipAngle");
    ReportOut(StrengthResultLine(Vbw, Beam.V));
    ReportOut("");
    if (Beam.TopCope || Beam.BotCope) CopedBeam();
}

void WebBoltShear(float Rt) {
    const ClipAngleData& c = ClipAngle;
    const BoltData& w = ClipWebBolts;
    const bool two = c.NumberOfAngles == 2;
    const float n = w.NumberOfBolts;
    const float rn = w.BoltStrength;
    const float e = Beam.EndOffset + Beam.Lh;
    AddReportHeading("   Shear Strength of Bolts");
    ReportOut("");
    ReportOut("1" + StrengthAdjective + " Shear Strength of Bolts:");
    if (e >= StdSpacing) {
        float C = 0;
        EccentricBolt(e, w.SpacingLong, 0, 1, static_cast<int16_t>(n), C);
        ReportOut("Load Eccentricity = " + f_(e) + " " + LengthUnit);
        ReportOut("Number of Bolts = " + f_(n));
        ReportOut("Bolt Spacing = " + f_(w.SpacingLong) + " " + LengthUnit);
        ReportOut("C = " + f_(C));
        const float strength = c.NumberOfAngles * C * rn;
        ReportOut(std::string(two ? "= 2*c*(" : "= c*(") + Phi() + (two ? "rn) = 2*" : "rn) = ") +
                  f_(C) + " * " + f_(rn) + " = " + f_(strength) + Verdict(strength, Rt, ForceUnit));
    } else {
        const float strength = c.NumberOfAngles * n * rn;
        ReportOut(std::string(two ? "= 2*N*(" : "= N*(") + Phi() + (two ? "rn) = 2*" : "rn) = ") +
                  f_(n) + " * " + f_(rn) + " = " + f_(strength) + Verdict(strength, Rt, ForceUnit));
    }
}

void BoltedBeamSide() {
    ClipAngleData& c = ClipAngle;
    BoltData& w = ClipWebBolts;
    const BoltData& o = ClipOslBolts;
    const std::string& LU = LengthUnit;
    const std::string& hole = w.HoleType;
    const float n = w.NumberOfBolts;
    const float dW = w.Diameter;
    const float t = c.Thickness;
    const float tw = Beam.tw;
    const float nA = c.NumberOfAngles;
    const float V = c.ShearPerAngle;
    const float H = c.AxialPerAngle;
    const float Vt = nA * V;
    const float Ht = nA * H;
    const VerticalEdges edges = VerticalEdgesOf();

    BeginReportHeading("  Beam Side Bolts");
    ReportOut("1Beam Side Bolts: " + f_(n) + " Bolts - " + TextOf(c.WebBoltText));

    // Spacing and edge distances.
    const float perBolt = Quotient(V, n);
    const float sMin = max(MinimumSpacing(dW, perBolt, Beam.Fu * tw / nA, Beam.WebHoleVert, hole),
                           MinimumSpacing(dW, perBolt, t * c.Fu, c.BeamLegHoleVertical, hole));
    w.SpacingRequired = sMin;
    const bool spaced = Meets(w.SpacingLong, sMin);
    ReportOut("Spacing, s = " + f_(w.SpacingLong) +
              (spaced ? " >_ Minimum Spacing = " : " << Minimum Spacing = ") + f_(sMin) + " " + LU +
              (spaced ? "  (OK)" : "  (NG)"));
    const float evMin = MinimumEdgeDist(dW, perBolt, t * c.Fu, ShearedEdgeforAngle(dW), 0,
                                        c.BeamLegHoleVertical, hole);
    VerticalEdgeLines(edges.webTop, edges.webBottom, evMin);
    const float ehMin = MinimumEdgeDist(dW, Quotient(H, n), t * c.Fu, RolledEdge(dW), 0,
                                        c.BeamLegHoleHorizontal, hole);
    ReportOut("");
    ReportOut("Distance to Vertical Edge, eh:");
    DimensionLine("= ", w.EdgeTrans, ehMin);

    // Gage on the beam-side leg.
    const float gW = c.BeamLeg - w.EdgeTrans;
    const float gReq = Staggered() ? StaggeredBoltGage(max(dW, o.Diameter),
                                                       max(w.SpacingLong, o.SpacingLong) / 2, t)
                                   : c.k + dW;
    ReportOut("");
    ReportOut("Gage on Angle Leg in Beam Web:");
    DimensionLine("= ", gW, gReq);
    if (!Meets(gW, gReq)) {
        ReportOut("Verify with the fabricator. This may be acceptable.");
        ReportOut("(The gage is the sum of Lh of the beam and the beam setback.");
        ReportOut("You can change these values in the 'Beam data window')");
    }

    // The web bolts carry the resultant; the support bolts the shear.
    WebBoltShear(TotalResultant());

    // Bearing on the angles and on the beam web.
    AddReportHeading("  Bolt Bearing Check");
    ReportOut("");
    ReportOut("1Bolt Bearing on Angles:");
    ReportOut("");
    const float Fbe =
        EdgeBearing(1, Min(edges.webTop, edges.webBottom), c.BeamLegHoleVertical, dW, c.Fu, hole);
    const float Fbs = SpacingBearing(1, w.SpacingLong, c.BeamLegHoleVertical, dW, hole, c.Fu);
    AngleBearingLines(Fbe, Fbs, n, Vt);
    ReportOut("");

    ReportOut("1Bolt Bearing on Beam Web:");
    ReportOut("");
    const float FbsB = SpacingBearing(1, w.SpacingLong, Beam.WebHoleVert, dW, hole, Beam.Fu);
    float Rw = 0;
    if (Beam.TopCope) {
        // Below a top cope the first bolt bears towards the cope line.
        const float FbeB = EdgeBearing(1, Beam.Lv, Beam.WebHoleVert, dW, Beam.Fu, hole);
        Rw = tw * ((n - 1) * FbsB + FbeB);
        ReportOut("Bearing Capacity = (Fbe + Fbs*(n-1))*t");
        ReportOut("= (" + f_(FbeB) + " + " + f_(FbsB) + " * (" + f_(n) + " - 1)) * " + f_(tw));
    } else {
        Rw = tw * n * FbsB;
        ReportOut(" Bearing Strength = Fbs * n * t");
        ReportOut("= " + f_(FbsB) + " * " + f_(n) + " * " + f_(tw));
    }
    ReportOut(StrengthResultLine(Rw, Vt));

    if (Ht != 0) {
        BeginReportHeading("  Bolt Bearing Under Beam Axial Load");
        ReportOut("1Bolt Bearing Under Beam Axial Load:");
        ReportOut("On Angles:");
        const float Fa = EdgeBearing(1, w.EdgeTrans, c.BeamLegHoleHorizontal, dW, c.Fu, hole);
        const float Ra = t * n * nA * Fa;
        ReportOut(nA == 2 ? " Bearing Strength = 2*Fbe*n*t" : " Bearing Strength = Fbe*n*t");
        ReportOut(std::string(nA == 2 ? "= 2*" : "= ") + f_(Fa) + " * " + f_(n) + " * " + f_(t));
        ReportOut(StrengthResultLine(Ra, Ht));
        ReportOut("On Beam Web:");
        const float Fw = EdgeBearing(1, Beam.Lh, Beam.WebHoleHoriz, dW, Beam.Fu, hole);
        const float Rwa = tw * n * Fw;
        ReportOut(" Bearing Strength = Fbe*n*t");
        ReportOut("= " + f_(Fw) + " * " + f_(n) + " * " + f_(tw));
        ReportOut(StrengthResultLine(Rwa, Ht));
    }

    float Vbs = 0;
    BlockShear("ClipAngle", Vbs);
    ReportOut("");

    if (Ht != 0) {
        AddReportHeading("  Beam Web Tear out Under Axial Load");
        ReportOut("1Beam Web Tear out Under Axial Load:");
        ReportOut("");
        BeamWebTearout(n, 1, w.SpacingLong, 0, "Beam", "TearOut");
        ReportOut("");
        BeamWebTearout(n, 1, w.SpacingLong, 0, "Beam", "BlockShear");
    }
    if (Beam.TopCope || Beam.BotCope) CopedBeam();
    if (Ht == 0) return;

    BeginReportHeading("  Angle Tear out Under Beam Axial Load:");
    ReportOut("1Angle Tear out Under Beam Axial Load:");
    ReportOut("");
    const float Rt1 = BeamWebTearout(n, 1, w.SpacingLong, 0, "Angle", "TearOut");
    float Rto = Rt1;
    if (nA == 2) {
        ReportOut("");
        ReportOut("For two angles, " + Phi() + "Rn = 2*" + f_(Rt1));
        Rto = 2 * Rt1;
    }
    ReportOut(StrengthResultLine(Rto, Ht));
    const float Rb1 = BeamWebTearout(n, 1, w.SpacingLong, 0, "Angle", "BlockShear");
    float Rbk = Rb1;
    if (nA == 2) {
        ReportOut("For two angles, " + Phi() + "Rn = 2*" + f_(Rb1));
        Rbk = 2 * Rb1;
    }
    ReportOut(StrengthResultLine(Rbk, Ht));
}

void AngleShear() {
    const ClipAngleData& c = ClipAngle;
    const std::string& AU = AreaUnit;
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const bool two = c.NumberOfAngles == 2;
    const float L = c.Length;
    const float t = c.Thickness;
    const float nO = ClipOslBolts.NumberOfBolts;
    const float nW = ClipWebBolts.NumberOfBolts;
    const float Vt = c.NumberOfAngles * c.ShearPerAngle;
    const bool oslBolted = SupportSideBolted();
    const bool webBolted = BeamSideBolted();

    BeginReportHeading("   Shear Strength of Angle(s)");
    ReportOut("1" + StrengthAdjective + " Shear Strength of Angle(s):");
    const float Ag = L * t;
    ReportOut("");
    ReportOut("3Shear Yielding " + StrengthWord + ":");
    ReportOut("");
    ReportOut("Gross Area, Ag = L*t = " + f_(L) + " * " + f_(t) + " = " + f_(Ag) + " " + AU);
    ReportOut("");
    const float Rny = c.NumberOfAngles * FiOmega1N * 0.6f * Ag * c.Fy;
    ReportOut(Phi() + (two ? "Rn = 2*" : "Rn = ") + FiOmega1 +
              (two ? "  *0.6*Ag*Fy = 2 * " : "  *0.6*Ag*Fy = ") + FiOmega1 + "  *0.6 * " + f_(Ag) +
              " * " + f_(c.Fy) + " = " + f_(Rny) + Verdict(Rny, Vt, ForceUnit));

    float An = 0;
    if (oslBolted || webBolted) {
        ReportOut("");
        ReportOut("3Shear Rupture " + StrengthWord + ":");
        // Holes that take the whole length leave no net area to carry.
        const float An1 = std::fmax(0.0f, t * (L - nO * (c.OslHoleVertical + h16)));
        const float An2 = std::fmax(0.0f, t * (L - nW * (c.BeamLegHoleVertical + h16)));
        const std::string oslNumbers = f_(nO) + " * (" + f_(c.OslHoleVertical) + "+" + F1;
        const std::string webNumbers = f_(nW) + " * (" + f_(c.BeamLegHoleVertical) + "+" + F1;
        ReportOut("");
        if (oslBolted && webBolted) {
            An = Min(An1, An2);
            ReportOut("Net Area on Osl, An1:");
            ReportOut("= (L-n*(dh+" + F1 + "))*t = (" + f_(L) + " - " + oslNumbers + "))* " +
                      f_(t) + " = " + NetSizeText(An1, AU));
            ReportOut("");
            ReportOut("Net Area on Beam Side Leg, An2:");
            ReportOut("= (L-n*dh)*t = (" + f_(L) + " - " + webNumbers + "))* " + f_(t) + " = " +
                      NetSizeText(An2, AU));
            ReportOut("");
            ReportOut("An = Min(An1,An2)= " + NetSizeText(An, AU));
        } else if (oslBolted) {
            An = An1;
            ReportOut("Net Area on Osl, An:");
            ReportOut("= (L-n*(dh+" + F1 + "))*t = (" + f_(L) + " - " + f_(nO) + " (* " +
                      f_(c.OslHoleVertical) + "+" + F1 + "))* " + f_(t) + " = " +
                      NetSizeText(An, AU));
            ReportOut("");
            ReportOut("An = " + NetSizeText(An, AU));
        } else {
            An = An2;
            ReportOut("Net Area on Beam Side Leg, An:");
            ReportOut("= (L-n*(dh+" + F1 + "))*t = (" + f_(L) + " - " + webNumbers + "))* " +
                      f_(t) + " = " + NetSizeText(An, AU));
            ReportOut("");
            ReportOut("An = " + NetSizeText(An, AU));
        }
    }
    ReportOut("");
    if (!oslBolted && !webBolted) return;
    const float Rnr = c.NumberOfAngles * FiOmega0_75N * 0.6f * An * c.Fu;
    ReportOut(Phi() + (two ? "Rn = 2*" : "Rn = ") + FiOmega0_75 +
              (two ? " *0.6*An*Fu = 2* " : " *0.6*An*Fu = ") + FiOmega0_75 + " *0.6 * " + f_(An) +
              " * " + f_(c.Fu) + " = " + f_(Rnr) + Verdict(Rnr, Vt, ForceUnit));
}

/// The block of one angle's bolted leg: the four lengths and their lines.
struct BlockLengths {
    float Lgt = 0, Lnt = 0, Lgv = 0, Lnv = 0;
};

BlockLengths BlockShearLengths(const char* title, const BoltData& b, float holeAcross,
                               float holeAlong) {
    const std::string& LU = LengthUnit;
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const float n = b.NumberOfBolts;
    // A length the edges or holes use up is none: 0, and NG where printed.
    BlockLengths l;
    l.Lgt = std::fmax(0.0f, b.EdgeTrans);
    l.Lnt = std::fmax(0.0f, l.Lgt - (holeAcross + h16) / 2);
    l.Lgv = std::fmax(0.0f, (n - 1) * b.SpacingLong + b.EdgeLong);
    l.Lnv = std::fmax(0.0f, l.Lgv - (n - 0.5f) * (holeAlong + h16));
    ReportOut("");
    ReportOut(title);
    ReportOut("");
    ReportOut("Gross Length with Tension resistance, Lgt = Lh = " + NetSizeText(l.Lgt, LU));
    ReportOut("");
    ReportOut("Net Length with Tension resistance, Lnt");
    ReportOut("= Lgt - (dh+" + F1 + ")/2 = " + f_(l.Lgt) + " - " + f_(holeAcross + h16) +
              " / 2 = " + NetSizeText(l.Lnt, LU));
    ReportOut("");
    ReportOut("Gross Length with Shear resistance, Lgv");
    ReportOut("= (n - 1)*s + Lv");
    ReportOut("= (" + f_(n) + " - 1) * " + f_(b.SpacingLong) + " + " + f_(b.EdgeLong) + " = " +
              NetSizeText(l.Lgv, LU));
    ReportOut("");
    ReportOut("Net Length with Shear resistance, Lnv");
    ReportOut("= Lgv - (n - 0.5)*(dv+" + F1 + ")");
    ReportOut("= " + f_(l.Lgv) + " - (" + f_(n) + " - 0.5)*" + f_(holeAlong + h16) + ")");
    ReportOut("= " + NetSizeText(l.Lnv, LU));
    ReportOut("");
    return l;
}

void AngleBlockShear() {
    const ClipAngleData& c = ClipAngle;
    const float V = c.ShearPerAngle;
    const float t = c.Thickness;
    if (BeamSideBolted()) {
        const BlockLengths l =
            BlockShearLengths("3Block Shear Strength of Beamside Leg of One Angle:", ClipWebBolts,
                              c.BeamLegHoleHorizontal, c.BeamLegHoleVertical);
        float Ubs = 1;
        BlockShearNew(c.Fu, l.Lnv, Ubs, l.Lnt, l.Lgv, c.Fy, t, V);
        ReportOut("");
    }
    if (!SupportSideBolted()) return;
    const BlockLengths l =
        BlockShearLengths("3Block Shear Strength of Supportside Leg of One Angle:", ClipOslBolts,
                          c.OslHoleHorizontal, c.OslHoleVertical);
    const float Ubs = 1;
    const float Rbs =
        FiOmega0_75N * (0.6f * Min(c.Fu * l.Lnv, c.Fy * l.Lgv) + Ubs * c.Fu * l.Lnt) * t;
    ReportOut(Phi() + "Rn = " + FiOmega0_75 + " *(0.6* Min[Fu * Lnv ; Fy*Lgv] + Fu*Lnt)*t");
    ReportOut("= " + FiOmega0_75 + " *(0.6* Min(" + f_(c.Fu) + " * " + f_(l.Lnv) + " ; " +
              f_(c.Fy) + " * " + f_(l.Lgv) + ") + " + f_(Ubs) + " * " + f_(c.Fu) + " * " +
              f_(l.Lnt) + ") * " + f_(t));
    ReportOut(StrengthResultLine(Rbs, V));
    ReportOut("");
}

/// A single angle's bolted outstanding leg bends about the bolt line under
/// one angle's shear at half the support gage.
void OslBending() {
    const ClipAngleData& c = ClipAngle;
    const BoltData& o = ClipOslBolts;
    const std::string& MU = MomentUnit;
    const std::string& SU = SectionModulusUnit;
    const std::string F1 = Fractionofinch(1);
    const float t = c.Thickness;
    const float L = c.Length;
    const float V = c.ShearPerAngle;
    const int n = o.NumberOfBolts;
    const bool even = n % 2 == 0;
    const float e = c.SupportGage / 2;
    const float Mu = V * e;
    const float Zx = t * L * L / 4;
    const float Znet =
        t * NetPlasticModulus(L, static_cast<float>(n), o.SpacingLong, c.OslHoleVertical);
    const float q = even ? n / 2.0f : static_cast<float>(n) * n - 1;

    AddReportHeading("  Bending of Angle Supportside Leg");
    ReportOut("1Bending of Angle Supportside Leg:");
    ReportOut("");
    ReportOut("Bending Moment, Mu = Ru*e = " + f_(V) + " * " + f_(e) + " = " + f_(Mu) + " " + MU);
    ReportOut("");
    ReportOut("Gross Section Modulus, Zx = (t*L^2)/4");
    ReportOut("= " + f_(t) + "*" + f_(L) + "^2 /4 = " + f_(Zx) + " " + SU);
    ReportOut("");
    const std::string hole = "(" + f_(c.OslHoleVertical) + " + " + F1 + ")";
    if (even) {
        ReportOut("Net Section Modulus, Znet = Zx - (Nb/2)^ 2 * s * (dh +" + F1 + ") *t");
        ReportOut("= " + f_(Zx) + " - " + f_(q) + " ^ 2 * " + f_(o.SpacingLong) + " * " + hole +
                  " * " + f_(t));
    } else {
        // The hole on the bending axis takes its own two halves off as well.
        ReportOut("Net Section Modulus, Znet = Zx - ((Nb^2 -1) /4 * s + (dh +" + F1 +
                  ") /4) * (dh +" + F1 + ") *t");
        ReportOut("= " + f_(Zx) + " - (" + f_(q) + " /4 * " + f_(o.SpacingLong) + " + " + hole +
                  " /4) * " + hole + " * " + f_(t));
    }
    ReportOut("= " + f_(Znet) + SU);
    ReportOut("");

    const float My = FiOmega0_9N * c.Fy * Zx;
    ReportOut("Flexural Yielding Strength:");
    ReportOut(Phi() + "Mn = " + FiOmega0_9 + "  *Fy*Zx = " + FiOmega0_9 + "   * " + f_(c.Fy) +
              " * " + f_(Zx));
    ReportOut("= " + f_(My) + Verdict(My, Mu, MU));
    ReportOut("");
    const float Mr = FiOmega0_75N * c.Fu * Znet;
    ReportOut("Flexural Rupture Strength:");
    ReportOut(Phi() + "Mn = " + FiOmega0_75 + " *Fu*Znet = " + FiOmega0_75 + "  * " + f_(c.Fu) +
              " * " + f_(Znet));
    ReportOut("= " + f_(Mr) + Verdict(Mr, Mu, MU));
    ReportOut("");
}

} // namespace

void ReportBeamSide() {
    if (BeamSideBolted())
        BoltedBeamSide();
    else
        WeldedBeamSide();
    AngleShear();
    AngleBlockShear();
    if (ClipAngle.NumberOfAngles == 1 && SupportSideBolted()) OslBending();
    if (ClipAngle.AxialPerAngle != 0) ColumnLocalStress();
}

} // namespace clip_angles
