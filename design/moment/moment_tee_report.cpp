// The report section of the moment tees: the flange force, the tee flange on
// a W column flange (bolts, pullout, prying) or an HSS face (flare welds,
// flange bending), the stem and its weld or bolts, the beam's reduced
// section, bearing, block shear, the compression of the stem and the HSS
// side walls.
#include "design/moment/moment_tee_sizing.h"

#include "design/moment/column_web_plates.h"
#include "design/moment/flange_plate_lines.h"
#include "design/moment/flange_plate_rules.h"
#include "design/moment/hss_wall_checks.h"
#include "design/moment/report_lines.h"
#include "design/seismic/fema_report.h"
#include "design/shear/interface_summary.h"
#include "kernel/beam_web.h"
#include "kernel/bolt_globals.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace moment_tee {

namespace {

void ForceLine(float capacity, float demand) {
    ReportOut(StrengthResultLine(capacity, demand));
}

bool HasTee(int16_t index) {
    return index >= 1 && index <= nTees && index <= TeeCapacity;
}

/// The method's factor on the flare bevel welds, whose 0.8 x 0.6 Fexx holds
/// the 0.75 of LRFD: written in front of the formula where it is not 1.
float FlareFactor() {
    return FiOmega0_75N / 0.75f;
}

std::string FlareFactorText() {
    return std::fabs(FlareFactor() - 1) < 1e-6f ? "" : FiOmega0_75 + "/0.75 * ";
}

/// Check mode: the tee of the table row the user chose, for both flanges.
void PrepareCheck() {
    FlangeTeeData& T = FlangeTee;
    if (HasTee(T.TeeIndex)) {
        const ShapeData& row = Tees[T.TeeIndex];
        T.tf = row.tf;
        T.bf = row.BF;
        T.k_Design = row.k_Design;
        T.k_Detailing = row.k_Detailing;
        T.k1 = row.k1;
        T.T = row.T;
        T.tw = row.tw;
        T.d = row.d;
    }
    TopTee = T;
    BotTee = T;
    BoltData& S = TeeStemBolts;
    S.EdgeLong = T.d - Beam.EndOffset - Beam.ef - (T.StemBoltRows - 1) * T.StemRowSpacing;
    S.EdgeTrans = (T.LengthAtStemEnd - T.StemGage - 2 * T.StemGage1) / 2;
}

// --- W column flange: bolts, pullout and prying ------------------------------

void ReportFlangeBolts(float Ff, const Sizing& s) {
    FlangeTeeData& T = TopTee;
    const BoltData& F = TeeFlangeBolts;
    const float df = F.Diameter;
    const std::string& LU = LengthUnit;
    AddReportHeading("  Tee Flange Bolts");
    ReportOut("1Tee Flange Bolts:");
    ReportOut("");
    ReportOut(f_(float(T.FlangeBoltCount)) + " Bolts " + T.FlangeBoltText);
    HoleLine("Bolt Holes on Tee: ", T.FlangeHoleVertical, "  Vert. X ", T.FlangeHoleHorizontal,
             "  Horiz.");
    HoleLine("Bolt Holes on Column: ", SupportHoles.HoleVert, "  Vert. X ", SupportHoles.HoleHoriz,
             "  Horiz.");
    ReportOut("");
    ReportOut("Distance to End, el:");
    ReportOut(AtLeastLengthLine(F.EdgeLong, ShearedEdge(df)));
    ReportOut("");
    ReportOut("Distance to Horizontal Edge, et:");
    ReportOut(AtLeastLengthLine(F.EdgeTrans, s.cut ? ShearedEdge(df) : RolledEdge(df)));
    // The beam flange at the bolt holes.
    ReportOut("");
    BeamCheck();
    AddReportHeading("  Tee Flange Pullout");
    ReportOut("");
    ReportOut("1Tee Flange Pullout:");
    ReportOut("");
    T.FlangeBoltCount = static_cast<int16_t>(NormalisedFlangeBolts(T.FlangeBoltCount));
    const float Neff = EffectiveFlangeBolts(T.FlangeBoltCount);
    const float Tb = Ff / Neff;
    ReportOut("Effective Number of Bolts = " + f_(Neff));
    ReportOut("Flange Force per Effective Bolt = Ff/Neff = " + f_(Ff) + "/" + f_(Neff) + " = " +
              f_(Tb) + " " + ForceUnit);
    ReportOut("");
    ReportOut(StrengthWord + " of One Bolt, rn = " + PhiText() + "Ft*Ab");
    std::string fnt;
    if (F.Grade == "A325")
        fnt = BoltFntA325Text;
    else if (F.Grade == "A490")
        fnt = BoltFntA490Text;
    else if (TrimRight(F.Grade).empty())
        fnt = f_(FlangeBoltFnt());
    // A grade without a tensile stress of its own keeps the sizing's value.
    const float rn = fnt.empty() ? s.rn : FlangeBoltStrength();
    // The factor is in rn, so it is in the formula: without it the line
    // would multiply out to 1/0.75 of the strength it gives.
    if (!fnt.empty())
        ReportOut("= " + FiOmega0_75 + " * " + fnt + " * " + f_(df) + "^2 * " + f_(3.1415926f) +
                  "/4");
    ForceLine(rn, Tb);
    // The tee flange in bending with prying.
    ReportOut("");
    ReportOut("1Check Flange Thickness of Tee:");
    ReportOut("");
    const float b = T.b, t = T.tw;
    const float bp = b - df / 2;
    float a = (T.bf - t) / 2 - b;
    ReportOut("b = " + f_(b) + " " + LU);
    ReportOut("b'= b-d/2 = " + f_(b) + " - " + f_(df) + "/2 = " + f_(bp) + " " + LU);
    ReportOut("a = (bf - tw) / 2 - b");
    ReportOut("= (" + f_(T.bf) + " - " + f_(t) + ")/2 - " + f_(b));
    if (a > 1.25f * b) {
        ReportOut("= " + f_(a) + " >> 1.25*b,  use a = 1.25*" + f_(b) + " = " + f_(1.25f * b) +
                  " " + LU);
        a = 1.25f * b;
    } else {
        ReportOut("= " + f_(a) + " <_ 1.25*b = 1.25*" + f_(b) + " = " + f_(1.25f * b) + " " + LU +
                  "  (OK)");
    }
    const float dp = T.FlangeHoleHorizontal;
    const float ap = a + df / 2;
    const bool sixteen = T.FlangeBoltCount == 16;
    const float L = T.LengthAtFlange;
    const float p = sixteen ? L / 4 : L / 2;
    const Prying pr = FlangePrying(Tb, bp, ap, p, dp, rn, T.Fy);
    ReportOut("d'= " + f_(dp) + " " + LU);
    ReportOut("a'= a + d/2 = " + f_(a) + " + " + f_(df) + "/2 = " + f_(ap) + " " + LU);
    // Each bolt's tributary length is the tee's length along the column
    // face, shared by the bolts of a line.
    ReportOut((sixteen ? "p = Ltee/4 = " : "p = Ltee/2 = ") + f_(L) +
              (sixteen ? " / 4 = " : " / 2 = ") + f_(p) + " " + LU);
    ReportOut("ro = b'/a' = " + f_(bp) + " / " + f_(ap) + " = " + f_(pr.rho));
    ReportOut("");
    ReportOut("Beta = (B/T - 1)/ro = (" + f_(rn) + " / " + f_(Tb) + " - 1) / " + f_(pr.rho) +
              " = " + f_(pr.beta));
    ReportOut("Delta = 1 - d'/p = 1 - " + f_(dp) + "/" + f_(p) + " = " + f_(pr.delta));
    if (pr.beta >= 1) {
        ReportOut("Beta >_ 1,  Alfa'= 1");
    } else {
        ReportOut("Beta << 1");
        ReportOut("Alfa'= Min(1,(Beta/(1-Beta))/Delta)");
        ReportOut("= Min(1,(" + f_(pr.beta) + "/(1 - " + f_(pr.beta) + "))/" + f_(pr.delta) +
                  ") = " + f_(pr.alpha));
    }
    ReportOut("");
    ReportOut("Required flange thickness, treq");
    ReportOut("= (4/" + FiOmega0_9 + " *T*b'/(p*Fy*(1+Delta*Alfa')))^0.5");
    ReportOut("= (4/" + FiOmega0_9 + " * " + f_(Tb) + " * " + f_(bp) + " / (" + f_(p) + " * " +
              f_(T.Fy) + " * (1 + " + f_(pr.delta) + " * " + f_(pr.alpha) + ")))^0.5");
    if (!pr.valid)
        ReportOut("= no thickness: check the bolt gage and holes. (NG)");
    else if (Meets(T.tf, pr.treq))
        ReportOut("= " + f_(pr.treq) + " <_ " + f_(T.tf) + " " + LU + "  (OK)");
    else
        ReportOut("= " + f_(pr.treq) + " >> " + f_(T.tf) + " " + LU + "  (NG)");
    ReportOut("");
}

// --- HSS face: flare bevel welds and flange bending ----------------------------

void ReportHssFlange(float Ff) {
    const FlangeTeeData& T = TopTee;
    AddReportHeading("  Tee Flange to HSS Welds");
    ReportOut("1Tee Flange to HSS Welds (Flare Bevel):");
    ReportOut("");
    const float throat = 0.625f * Column.tf;
    const float Rw = 0.96f * Fexx * throat * FlangeTee.bf * FlareFactor();
    const std::string factor = FlareFactorText();
    ReportOut(PhiText() + "Rn = " + factor + "2 * 0.8 * 0.6 * Fexx * (5 / 8 * t) * bf");
    ReportOut("= " + factor + "2 * 0.8 * 0.6 * " + f_(Fexx) + " * (" + f_(throat) + ") * " +
              f_(FlangeTee.bf));
    ForceLine(Rw, Ff);
    ReportOut("");
    AddReportHeading("  Tee Flange Bending");
    ReportOut("1Tee Flange Bending:");
    ReportOut("");
    const float tf = T.tf, L = T.LengthAtFlange;
    const float Rb = FiOmega0_9N * 6.25f * tf * tf * T.Fy * Min(Quotient(L, 20 * tf), 1.0f);
    ReportOut(PhiText() + "Rn = 2 * 0.5 * " + FiOmega0_9 +
              "   * 6.25 * tf^2 * Fy *Min[L/(20*tf),1]");
    ReportOut("= " + FiOmega0_9 + "   * 6.25 * " + f_(tf) + "^2 * " + f_(T.Fy) + " * Min[" + f_(L) +
              "/(20*" + f_(tf) + "),1]");
    ForceLine(Rb, Ff);
    ReportOut("");
}

// --- The stem -------------------------------------------------------------------

/// Steps W1-W9; returns the unbraced length of the stem in compression.
float ReportWeldedStem(float Ff) {
    const FlangeTeeData& T = TopTee;
    const std::string& LU = LengthUnit;
    const float t = T.tw;
    const float w = T.StemWeld;
    const float wmin = MinimumWeld(t, Beam.tf);
    const float wmax = MaxFillet(t);
    const float taper = std::fabs(T.LengthAtFlange - T.LengthAtStemEnd);
    const float Lw = 2 * T.d + T.LengthAtStemEnd - max(2 * Beam.EndOffset, 1.732f * taper);
    const float Rw = Lw * FiOmega0_75N * 0.4242f * Fexx * w;
    ReportOut("");
    AddReportHeading(" Tee Stem to Beam Weld");
    ReportOut("1Tee Stem to Beam Weld (Top and Bottom):");
    ReportOut("");
    WeldSizeLines(w, wmin, wmax);
    ReportOut("");
    ReportOut("Strength = " + FiOmega0_75 + " *0.4242" + "*Fexx*w*L");
    ReportOut("= " + FiOmega0_75 + " *0.4242" + "*" + f_(Fexx) + " * " + f_(w) + "*" + f_(Lw));
    ForceLine(Rw, Ff);
    ReportOut("");
    ReportOut("");
    // W6-W8, with the working record's values.
    const FlangeTeeData& W = FlangeTee;
    const float b = W.LengthAtStemEnd;
    AddReportHeading("  Tee Stem Tension " + StrengthWord);
    ReportOut("1Tee Stem Tension " + StrengthWord + ":");
    ReportOut("");
    ReportOut("Tension Yielding:");
    ReportOut("");
    ReportTensionYielding(W.Fy, b, W.tw, Ff);
    ReportOut("");
    ReportOut("Tension Rupture:");
    ReportOut("");
    ReportOut(PhiText() + "Rn = " + FiOmega0_75 + " *0.85*Fu*b*t");
    ReportOut("= " + FiOmega0_75 + "  * " + f_(W.Fu) + " * " + f_(b) + " * " + f_(W.tw));
    ForceLine(FiOmega0_75N * 0.85f * W.Fu * b * W.tw, Ff);
    ReportOut("");
    // W9.
    ReportOut("1" + StrengthAdjective + " Compressive Strength of Tee Stem:");
    ReportOut("");
    const float L = max(Beam.EndOffset, 1.732f * taper / 2) - T.tf;
    ReportOut("Unbraced Length, L = " + f_(L) + " " + LU + " ,  Effective Length Factor, K = 0.65");
    ReportOut("");
    return L;
}

/// The stem bolts and their shear.
void ReportStemBolts(float Ff) {
    const FlangeTeeData& T = TopTee;
    BoltData& S = TeeStemBolts;
    const float ds = S.Diameter;
    AddReportHeading("  Bolts on Tee Stem");
    ReportOut("");
    ReportOut("1Bolts on Tee Stem:");
    ReportOut("");
    S.NumberOfBolts = static_cast<int16_t>(T.StemBoltRows * T.StemBoltLines);
    const float n = S.NumberOfBolts;
    ReportOut(f_(n) + " Bolts " + T.StemBoltText);
    HoleLine("Bolt Holes on Tee: ", T.StemHoleLateral, "  Trans. X ", T.StemHoleLongitudinal,
             "   Long.");
    HoleLine("Bolt Holes on Beam: ", Beam.FlangeHoleTrans, "  Trans. X ", Beam.FlangeHoleLong,
             "  Long.");
    ReportOut("");
    ReportOut("Distance to End, el:");
    ReportOut(AtLeastLengthLine(S.EdgeLong, ShearedEdge(ds)));
    ReportOut("");
    ReportOut("Distance to End, et:");
    ReportOut(AtLeastLengthLine(S.EdgeTrans, ShearedEdge(ds)));
    ReportOut("");
    ReportOut(" Shear Strength = n*Fv");
    const float R = n * S.BoltStrength;
    const bool ok = Meets(R, Ff);
    ReportOut("= " + f_(n) + " * " + f_(S.BoltStrength) + " = " + f_(R) + (ok ? " >_ " : " << ") +
              f_(Ff) + " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
    ReportOut("");
}

/// The beam's flange with the stem bolt holes in bending.
void ReportReducedSection() {
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    AddReportHeading("  Beam Reduced Section");
    ReportOut("1Beam Reduced Section:");
    ReportOut("");
    ReportOut("Beam Flange Effective Area:");
    ReportOut("");
    const float tf = Beam.tf, bf = Beam.BF, Nt = TopTee.StemBoltLines;
    const float dh = Beam.FlangeHoleTrans;
    const float Ag = tf * bf;
    const float An = tf * (bf - Nt * (dh + h16));
    ReportOut("Ag = tf*bf = " + f_(tf) + "*" + f_(bf) + " = " + f_(Ag) + " " + AreaUnit);
    ReportOut("An = tf*(bf-Nt*(dh+" + F1 + ")) = " + f_(tf) + " *(" + f_(bf) + " -(" + f_(Nt) +
              " * (" + f_(dh) + " + " + F1 + ")) = " + f_(An) + " " + AreaUnit);
    float Ae = Quotient(FiOmega0_75N * Beam.Fu * An, FiOmega0_9N * Beam.Fy);
    ReportOut("Ae =0.75*Fu*An/(" + FiOmega0_9 + "  *Fy) <_ Ag");
    ReportOut("= " + FiOmega0_75 + "  * " + f_(Beam.Fu) + " * " + f_(An) + " / (" + FiOmega0_9 +
              "   * " + f_(Beam.Fy) + ")");
    if (Ae >= Ag) {
        ReportOut("= " + f_(Ae) + " >_ " + f_(Ag) + ";  Ae = " + f_(Ag) + " " + AreaUnit);
        Ae = Ag;
    } else {
        ReportOut("= " + f_(Ae) + " " + AreaUnit);
    }
    ReportOut("");
    ReportOut("Effective Plastic Section Modulus, Ze:");
    ReportOut("");
    ReportOut("= Z-2*(Ag-Ae)*d/2");
    const float Ze = Beam.Zx - 2 * (Ag - Ae) * Beam.d / 2;
    ReportOut("= " + f_(Beam.Zx) + " - 2*(" + f_(Ag) + " - " + f_(Ae) + ")* " + f_(Beam.d) + "/2");
    ReportOut("= " + f_(Ze) + " " + SectionModulusUnit);
    const float Mp = Ze * Beam.Fy;
    ReportOut("");
    ReportOut("Plastic Moment, Mp = Ze*Fy = " + f_(Ze) + "*" + f_(Beam.Fy) + " = " + f_(Mp) + " " +
              MomentUnit);
    // A moment of either sign bends the reduced flange; its size is the demand.
    const float factor = MomentUnitFactor != 0 ? MomentUnitFactor : 1;
    const float demand = std::fabs(Beam.M);
    const float design = FiOmega0_9N * Mp;
    const bool ok = Meets(design, demand);
    const std::string s = ok && Units != "Metric" ? "  *Mp= " : "  *Mp = ";
    ReportOut(PhiText() + "Mn = " + FiOmega0_9 + s + f_(design / factor) + (ok ? " >_ " : " << ") +
              f_(demand / factor) + MomentUnitLarge + (ok ? " (OK)" : " (NG)"));
    if (Beam.p != 0) {
        ReportOut("(The effect of the beam axial force is not");
        ReportOut("included in the Beam Bending Strength check.");
        ReportOut("The user must check this condition outside the program.)");
    }
}

/// The two lines of a bearing capacity and its verdict.
void BearingLines(float nT, float nL, float Fbe, float Fbs, float t, float Ff) {
    ReportOut("Bearing Capacity = nT*(Fbe + Fbs*(nL-1))*t");
    ReportOut("= " + f_(nT) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(nL) + " - 1)) * " +
              f_(t));
    ForceLine(t * nT * (Fbe + Fbs * (nL - 1)), Ff);
}

/// Bearing of the stem bolts on the stem and on the beam flange.
void ReportBearing(float Ff) {
    const FlangeTeeData& T = TopTee;
    const BoltData& S = TeeStemBolts;
    const float ds = S.Diameter, nT = T.StemBoltLines, nL = T.StemBoltRows;
    const float hole = T.StemHoleLongitudinal;
    AddReportHeading("  Bolt Bearing");
    ReportOut("");
    ReportOut("1Bolt Bearing on Tee Stem:");
    ReportOut("");
    float Fbe = EdgeBearing(1, S.EdgeLong, hole, ds, T.Fu, S.HoleType);
    float Fbs = SpacingBearing(1, S.SpacingLong, hole, ds, S.HoleType, T.Fu);
    BearingLines(nT, nL, Fbe, Fbs, T.tw, Ff);
    ReportOut("");
    ReportOut("Bolt Bearing on Beam Flange:");
    Fbe = EdgeBearing(1, Beam.ef, Beam.FlangeHoleLong, ds, Beam.Fu, S.HoleType);
    Fbs = SpacingBearing(1, S.SpacingLong, Beam.FlangeHoleLong, ds, S.HoleType, Beam.Fu);
    ReportOut("");
    BearingLines(nT, nL, Fbe, Fbs, Beam.tf, Ff);
}

/// Local web yielding and the tension of the stem.
void ReportStemTension(float Ff) {
    const FlangeTeeData& T = TopTee;
    const float t = T.tw, k = T.k_Design, L = T.LengthAtFlange;
    ReportOut("");
    AddReportHeading("  Local Web Yielding of Tee");
    ReportOut("1Local Web Yielding of Tee:");
    ReportOut(PhiText() + "Rn = 2*1.0 * Min[(2.5 * k + 2.5 * t), L/2] * tw*Fy");
    ReportOut("= 2*1.0 * Min[(2.5 * " + f_(k) + " + 2.5 * " + f_(Column.tf) + "), " + f_(L) +
              "/2] * " + f_(t) + " * " + f_(T.Fy));
    ForceLine(2 * 1.0f * Min(2.5f * k + 2.5f * Column.tf, L / 2) * t * T.Fy, Ff);
    ReportOut("");
    ReportOut("");
    AddReportHeading("  " + std::string(" Tension Strength of Tee Stem"));
    ReportOut("1" + StrengthAdjective + " Tension Strength of Tee Stem:");
    ReportOut("");
    const float b = T.LengthAtStemEnd;
    ReportOut("Tension Yielding:");
    ReportOut("");
    ReportTensionYielding(T.Fy, b, t, Ff);
    const std::string F1 = Fractionofinch(1);
    const float Nt = T.StemBoltLines, dh = T.StemHoleLateral;
    const float net = NetWidth(b, Nt, dh);
    ReportOut("");
    ReportOut("Tension Rupture:");
    ReportOut("");
    ReportOut(PhiText() + "Rn = " + FiOmega0_75 + " *Fu*(b-Max(0.15*b;Nt*(dh+" + F1 + ")))*t");
    ReportOut("= " + FiOmega0_75 + "  * " + f_(T.Fu) + " * (" + f_(b) + " - Max(0.15*" + f_(b) +
              " ; " + f_(Nt) + " *(" + f_(dh) + " + " + F1 + ")))* " + f_(t));
    ForceLine(FiOmega0_75N * T.Fu * t * net, Ff);
}

/// The shear planes of a block and BlockShearNew's own lines and verdict
/// (with the factor 1 in FEMA-350 mode).
void ShearPlanesAndVerdict(float nl, float s, float Le, const std::string& LeName, float t,
                           float Ant, float Fu, float Fy, float Ff) {
    const float dhl = TopTee.StemHoleLongitudinal + FractionofinchN(1);
    const ShearPlaneAreas v = ShearPlaneLines(nl, s, Le, LeName, dhl, t);
    const float keptFactor = FiOmega0_75N;
    const std::string keptText = FiOmega0_75;
    if (FemaMode) {
        FiOmega0_75N = 1;
        FiOmega0_75 = "1";
    }
    float Ubs = 1;
    BlockShearNew(Fu, v.Anv, Ubs, Ant, v.Agv, Fy, 0, Ff);
    FiOmega0_75N = keptFactor;
    FiOmega0_75 = keptText;
}

/// Block shear of the stem and of the beam flange at the stem bolts.
void ReportBlockShear(float Ff) {
    const FlangeTeeData& T = TopTee;
    const BoltData& S = TeeStemBolts;
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const float g = T.StemGage, g1 = T.StemGage1, t = T.tw;
    const float dh = T.StemHoleLateral + h16;
    const float nl = T.StemBoltRows, s = S.SpacingLong;
    ReportOut("");
    ReportOut("3Block shear rupture of the Stem:");
    ReportOut("");
    const bool four = T.StemBoltLines == 4;
    float Agt = 0;
    if (four) {
        const float inner = Min(g, 2 * S.EdgeTrans);
        Agt = (inner + 2 * g1) * t;
        ReportOut("Agt = (Min(g1,2*e)+2*g2)*t");
        ReportOut("= (" + f_(inner) + " + 2 * " + f_(g1) + ") * " + f_(t));
    } else {
        const float inner = Min(g, T.LengthAtStemEnd - g);
        Agt = inner * t;
        ReportOut("Agt = Min(g,2*e)*t = " + f_(inner) + " * " + f_(t));
    }
    ReportOut("= " + f_(Agt) + " " + AreaUnit);
    ReportOut("");
    const float Ant = NetTensionLines(Agt, dh, t, four);
    ShearPlanesAndVerdict(nl, s, S.EdgeLong, "Le", t, Ant, T.Fu, T.Fy, Ff);

    ReportOut("");
    ReportOut("3Block shear rupture of the Beam Flange:");
    ReportOut("");
    const float bf = Beam.BF, tf = Beam.tf, nt = T.StemBoltLines;
    const float Agtb = (bf - g) * tf;
    ReportOut("Agt = (bf-g)*t = (" + f_(bf) + " - " + f_(g) + ")* " + f_(tf));
    ReportOut("= " + f_(Agtb) + " " + AreaUnit);
    ReportOut("");
    const float Antb = Agtb - (nt - 1) * dh * tf;
    ReportOut("Ant = Agt - (nt-1)*(dh+" + F1 + ")*t");
    ReportOut("= " + f_(Agtb) + " - (" + f_(nt) + " - 1)*(" + f_(dh) + ") * " + f_(tf));
    ReportOut("= " + f_(Antb) + " " + AreaUnit);
    ShearPlanesAndVerdict(nl, s, Beam.ef, "ef", tf, Antb, Beam.Fu, Beam.Fy, Ff);
}

} // namespace

void ReportMomentTee(const Sizing& s) {
    const bool check = DesignMode == "Check" && !FemaMode;
    if (check) PrepareCheck();
    const FlangeTeeData& T = TopTee;
    // Heading.
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    ReportOut("1" + SideBeamLabel);
    if (s.tooManyBolts) {
        // The sizing stopped short of a tee: the section says so and counts.
        ReportOut("1Moment Connection Using Tee Stubs:");
        ReportOut("");
        ReportOut("Bolts on Tee flange are too small. (NG)");
        return;
    }
    // A FEMA-350 tee reports its own checks, then bearing and block shear.
    if (FemaMode) {
        const float Ff = Quotient(std::fabs(Beam.M), Beam.d + T.tf);
        PrintFema();
        // No tee of the table carries the flange force: there is no tee to
        // bear on or to tear out, only the one a design before left.
        if (T.TeeIndex < 0) return;
        ReportBearing(Ff);
        ReportBlockShear(Ff);
        return;
    }
    // The flange force at the mean stem thickness.
    const float tm = (TopTee.tw + BotTee.tw) / 2;
    const float Ff = std::fabs(Beam.p) / 2 + Quotient(std::fabs(Beam.M), Beam.d + tm);
    const bool hss = ConnectionTypeCode == kBeamToHssColumn;
    const bool bolted = T.StemConnection == "Bolted";
    ReportOut("1Moment Connection Using Tee Stubs:");
    ReportOut("");
    ReportOut("Tee on Top Flange: " + TopTee.Name);
    ReportOut("Tee on Bottom Flange: " + BotTee.Name);
    // A search that found nothing, or a row that is not in the table, leaves
    // the values of some other tee: the report must not read as a design.
    if (!HasTee(T.TeeIndex)) ReportOut("Cannot find a suitable Tee section! (NG)");
    ReportOut("Tee Material: " + T.Material);
    if (!hss) ReportOut("Tee Flange: Bolted");
    ReportOut("Tee Stem: " + T.StemConnection);
    ReportOut("");
    ReportOut("Beam Axial Load, P = " + f_(Beam.p) + " " + ForceUnit);
    ReportOut("Beam Moment, M = " + f_(Quotient(Beam.M, MomentUnitFactor)) + " " + MomentUnitLarge);
    ReportOut("Flange Force, Ff = P/2 + M/(d+t)");
    ReportOut("= " + f_(std::fabs(Beam.p)) + "/2 + " + f_(std::fabs(Beam.M)) + "/(" + f_(Beam.d) +
              " + " + f_(tm) + ")");
    ReportOut("= " + f_(Ff) + " " + ForceUnit);
    ReportOut("");

    if (hss)
        ReportHssFlange(Ff);
    else
        ReportFlangeBolts(Ff, s);

    float L = 0, bc = 0;
    if (!bolted) {
        L = ReportWeldedStem(Ff);
        bc = FlangeTee.LengthAtStemEnd;
    } else {
        ReportStemBolts(Ff);
        ReportReducedSection();
        ReportBearing(Ff);
        ReportStemTension(Ff);
        ReportBlockShear(Ff);
        ReportOut("");
        ReportOut("1Bottom Tee Stem " + std::string(" Compressive Strength:"));
        ReportOut("");
        const FlangeTeeData& W = FlangeTee;
        L = Beam.EndOffset + Beam.ef - W.tf;
        ReportOut("Unbraced Length, L = c + ef - tf = " + f_(Beam.EndOffset) + " + " + f_(Beam.ef) +
                  " - " + f_(W.tf) + " = " + f_(L) + " " + LengthUnit);
        ReportOut("Effective Length Factor, K = 0.65");
        ReportOut("");
        bc = W.LengthAtFlange;
    }
    // The stem in compression, with the working record's stem.
    ReportCompression(L, FlangeTee.tw, bc, FlangeTee.Fy, Ff, false);
    ReportOut("");

    if (hss) {
        AddReportHeading("  HSS Local Stress Check");
        ReportOut("1HSS Local Stress Check");
        ReportOut("");
        HSS_Side_Wall_Cripling(Ff, 2 * T.k_Design);
        HSS_Side_Wall_Yielding(Ff, 0, T.tw, T.tf, T.bf);
        HSS_Side_Wall_Buckling(Ff);
    }
    // The batch run's summary line.
    if (BatchMode && !FemaMode) PrintSummaryForInterface("FLANGE TEES", "Moment");
}

} // namespace moment_tee
