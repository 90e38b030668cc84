// The report section of the flange plates to a column web: the plates, the
// beam side (welded or bolted) limit state by limit state, and the plates'
// welds and the column flanges at the column.
#include "design/moment/flange_plates_to_web_forces.h"

#include "design/moment/column_web_plates.h"
#include "design/shear/interface_summary.h"
#include "kernel/beam_web.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// V2: the strength verdict with two blanks before the force unit.
std::string WeldResultLine(float capacity, float demand) {
    const bool ok = Meets(capacity, demand);
    return "= " + f_(capacity) + (ok ? " >_ " : " << ") + f_(demand) + "  " + ForceUnit +
           (ok ? " (OK)" : " (NG)");
}

/// "= actual >_ required in.  (OK)", or " << " and "  (NG)".
std::string DistanceLine(float actual, float required) {
    const bool ok = Meets(actual, required);
    return "= " + f_(actual) + (ok ? " >_ " : " << ") + f_(required) + " " + LengthUnit +
           (ok ? "  (OK)" : "  (NG)");
}

/// The compression check's strength line: PHI "cPn = " ... against Ff.
void CompressionLine(float Fcr, float bc, float t, float Ff) {
    const float Pc = FiOmega0_9N * Fcr * bc * t;
    const bool ok = Meets(Pc, Ff);
    OKPrintToFile(PhiText() + "cPn = " + FiOmega0_9 + "*Fcr*Ag = " + FiOmega0_9 + "*" + f_(Fcr) +
                  "*" + f_(bc) + "*" + f_(t) + " = " + f_(Pc) + (ok ? " >_ " : " << ") + f_(Ff) +
                  " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
}

/// The slenderness line of a strip of unbraced length L and thickness t,
/// K = 1.2, and its critical stress (BucklingStress writes its lines).
float BucklingLines(float L, float t, float Fy) {
    const float kLr = Quotient(1.2f * L * std::sqrt(12.0f), t);
    OKPrintToFile("KL/r = k*L/(t/3.464) = " + f_(1.2f) + " * " + f_(L) + "/(" + f_(t) +
                  "/3.464) = " + f_(kLr));
    return BucklingStress(kLr, Fy);
}

/// The plate-to-beam weld's size lines: thickness, the allowed range and the
/// size with its verdict.
void WeldSizeLines(float t, float wmin, float wmax, float w3) {
    const std::string& LU = LengthUnit;
    OKPrintToFile("Plate Thickness = " + f_(t) + " " + LU +
                  "     Beam Flange Thickness = " + f_(Beam.tf) + " " + LU);
    OKPrintToFile("Minimum Weld Size = " + weldsize_(wmin) + " " + LU +
                  "    Maximum Weld Size = " + maxweldsize_(wmax) + " " + LU);
    const bool ok = Meets(w3, wmin) && Meets(wmax, w3);
    OKPrintToFile("Weld Size = " + weldsize_(w3) + " " + LU + (ok ? "  (OK)" : "  (NG)"));
    OKPrintToFile("");
}

/// Plates welded to the beam flanges: tension and compression of the
/// plates, then their welds to the flange.
void ReportWeldedPlates(const WebPlateForces& f) {
    const MomentToWebData& Top = MomToWebTopPlate;
    const MomentToWebData& Bot = MomToWebBotPlate;
    // Top plate tension.
    BeginReportHeading("  Top Plate Tension Strength");
    OKPrintToFile("");
    OKPrintToFile("1Top Plate Tension Strength:");
    OKPrintToFile("");
    OKPrintToFile("Tension Yielding:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_9 + "  *Fy*b*t");
    OKPrintToFile("= " + FiOmega0_9 + "  *" + f_(Top.Fy) + " * " + f_(Top.b) + " * " +
                  f_(Top.Thickness));
    OKPrintToFile(StrengthResultLine(FiOmega0_9N * Top.b * Top.Thickness * Top.Fy, f.Ff));
    OKPrintToFile("");
    OKPrintToFile("");
    OKPrintToFile("Tension Rupture:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " *0.85*b*t*Fu");
    OKPrintToFile("= " + FiOmega0_75 + " *0.85*" + f_(Top.b) + " * " + f_(Top.Thickness) + "*" +
                  f_(Top.Fu));
    OKPrintToFile(StrengthResultLine(FiOmega0_75N * 0.85f * Top.b * Top.Thickness * Top.Fu, f.Ff));
    OKPrintToFile("");
    // Bottom plate compression over its tapered length.
    OKPrintToFile("1Bottom Plate  Compressive Strength:");
    OKPrintToFile("");
    OKPrintToFile("Unbraced Length, L = a = " + f_(Bot.a) + " " + LengthUnit);
    OKPrintToFile("Effective Length Factor, K = 1.2");
    OKPrintToFile("");
    const float Fcr = BucklingLines(Bot.a, Bot.Thickness, Bot.Fy);
    OKPrintToFile("");
    const float bc = Bot.b + Bot.StraightLength * Quotient(f.wc - Bot.b, Bot.TotalLength);
    CompressionLine(Fcr, bc, Bot.Thickness, f.Ff);
    // Bottom plate tension, with the shear lag of its welded length.
    OKPrintToFile("");
    OKPrintToFile("");
    OKPrintToFile("Bottom Plate  Tension Strength:");
    OKPrintToFile("");
    OKPrintToFile("On Gross Area = b*t*" + FiOmega0_9 + "  *Fy");
    OKPrintToFile("= " + f_(Bot.b) + " * " + f_(Bot.Thickness) + " * " + FiOmega0_9 + "   * " +
                  f_(Bot.Fy));
    OKPrintToFile(StrengthResultLine(Bot.b * Bot.Thickness * FiOmega0_9N * Bot.Fy, f.Ff));
    float U = 0;
    if (Bot.StraightLength >= 1.5f * Beam.BF)
        U = 0.85f;
    else if (Bot.StraightLength >= Beam.BF)
        U = 0.75f;
    OKPrintToFile("");
    OKPrintToFile("");
    OKPrintToFile("Tension Rupture:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " *u*b*t*Fu");
    OKPrintToFile("= " + FiOmega0_75 + " *" + f_(U) + " * " + f_(Bot.b) + " * " +
                  f_(Bot.Thickness) + "*" + f_(Bot.Fu));
    const float rupture = FiOmega0_75N * U * Bot.b * Bot.Thickness * Bot.Fu;
    OKPrintToFile(StrengthResultLine(rupture, f.Ff));
    if (!Meets(rupture, f.Ff) && U == 0)
        OKPrintToFile("(U=0 when welded length of plate is << plate width.)");
    // The plates' welds to the beam flange.
    AddReportHeading("  Plate to Beam Flange Weld");
    float wmin = MinimumWeld(Top.Thickness, Beam.tf);
    OKPrintToFile("");
    OKPrintToFile("1Top Plate-to-Beam Flange Weld:");
    OKPrintToFile("");
    WeldSizeLines(Top.Thickness, wmin, MaximumWeldOn(Top.Thickness, wmin), Top.w3);
    // One transverse weld across the plate end and two longitudinal ones,
    // reduced for their length.
    const float L = Top.TotalLength - Top.a;
    const float beta = WeldBetaFactor(L, Top.w3);
    const float Le = beta * L;
    if (beta < 1) {
        OKPrintToFile(BetaChar + " = " + f_(beta));
        OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " *0.4242" + " * Fexx * w * max(2 * " +
                      BetaChar + " * Lw + b); 1.7 * " + BetaChar + " * Lw +1.5*b)");
    } else {
        OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " *0.4242" +
                      " * Fexx * w *max(2 * Lw + b); 1.7 * Lw +1.5*b)");
    }
    OKPrintToFile("= " + FiOmega0_75 + " *0.4242" + " * " + f_(Fexx) + " * " + f_(Top.w3) +
                  " * Max((2 * " + f_(Le) + " + " + f_(Top.b) + "); (1.7 * " + f_(Le) + " + 1.5*" +
                  f_(Top.b) + "))");
    const float top =
        FiOmega0_75N * 0.4242f * Fexx * Top.w3 * max(2 * Le + Top.b, 1.7f * Le + 1.5f * Top.b);
    OKPrintToFile(WeldResultLine(top, f.Ff));
    // The bottom plate's welds run along the beam flange's edges.
    wmin = MinimumWeld(Bot.Thickness, Beam.tf);
    OKPrintToFile("");
    OKPrintToFile("3Bottom Plate-to-Beam Flange Weld:");
    OKPrintToFile("");
    WeldSizeLines(Bot.Thickness, wmin, MaximumWeldOn(Beam.tf, wmin), Bot.w3);
    const float Lb = Bot.TotalLength - Bot.a;
    const float betaB = WeldBetaFactor(Lb, Bot.w3);
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " * " + BetaChar + " *0.4242" +
                  " * Fexx * w * 2 * L ");
    OKPrintToFile("= " + FiOmega0_75 + " * " + f_(betaB) + " *0.4242" + " * " + f_(Fexx) + " * " +
                  f_(Bot.w3) + " * 2 * " + f_(Lb) + ")");
    OKPrintToFile(WeldResultLine(FiOmega0_75N * betaB * 0.4242f * Fexx * Bot.w3 * 2 * Lb, f.Ff));
}

/// One of the four edge distance checks of the bolted plates.
void EdgeCheck(const std::string& title, float actual, float required) {
    OKPrintToFile("");
    OKPrintToFile(std::string(title));
    OKPrintToFile(DistanceLine(actual, required));
}

/// The bearing lines of one ply (the plate or the beam flange).
void BearingLines(const std::string& title, float edge, float hole, float Fu, float t, float Ff) {
    const BoltData& bolts = MomToWebBolts;
    const MomentToWebData& Top = MomToWebTopPlate;
    OKPrintToFile("");
    OKPrintToFile(std::string(title));
    OKPrintToFile("");
    const float d = bolts.Diameter;
    const float Fbe = EdgeBearing(1, edge, hole, d, Fu, bolts.HoleType);
    const float Fbs = SpacingBearing(1, bolts.SpacingLong, hole, d, bolts.HoleType, Fu);
    OKPrintToFile(" Bearing Strength = Nt *(Fbe + Fbs * (Nl - 1))*t");
    OKPrintToFile("= " + f_(Top.BoltLines) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" +
                  f_(Top.BoltRows) + " - 1)) * " + f_(t));
    OKPrintToFile(StrengthResultLine(Top.BoltLines * (Fbe + (Top.BoltRows - 1) * Fbs) * t, Ff));
}

/// The lines of an area: "= " value and the area unit.
void AreaLine(float A) {
    OKPrintToFile("= " + f_(A) + " " + AreaUnit);
}

/// Plates bolted to the beam flanges: bolts, the beam's flexure with its
/// holes, spacing and edges, shear and bearing, tension, block shear of the
/// plate and of the flange, and compression.
void ReportBoltedPlates(const WebPlateForces& f) {
    MomentToWebData& Top = MomToWebTopPlate;
    MomentToWebData& Bot = MomToWebBotPlate;
    BoltData& bolts = MomToWebBolts;
    const std::string& LU = LengthUnit;
    const std::string F1 = Fractionofinch(1);
    const float step = FractionofinchN(1);
    const float d = bolts.Diameter;
    const float s = bolts.SpacingLong;
    const float el = bolts.EdgeLong;
    const float ef = bolts.MemberEdgeTrans;
    const float t = Top.Thickness;
    const float h = Top.HoleLateral + step;
    const float hl = Top.HoleLongitudinal + step;
    const float rows = Top.BoltRows;
    const float lines = Top.BoltLines;
    // Bolts, and the beam with its flange holes.
    const int16_t count = static_cast<int16_t>(std::clamp(
        static_cast<int>(Top.BoltRows) * static_cast<int>(Top.BoltLines), -32768, 32767));
    bolts.NumberOfBolts = count;
    const float n = count;
    OKPrintToFile("Bolts on Flange: " + f_(n) + " Bolts - " + Top.BoltText + " in " +
                  f_(Top.BoltLines) + " Lines");
    OKPrintToFile("Bolt Holes on Plate: " + f_(Top.HoleLateral) + " " + LU + "  Lateral X " +
                  f_(Top.HoleLongitudinal) + " " + LU + "  Longitudinal");
    OKPrintToFile("Bolt Holes on Flange: " + f_(Beam.FlangeHoleTrans) + " " + LU + "  Lateral X " +
                  f_(Beam.FlangeHoleLong) + " " + LU + "  Longitudinal");
    OKPrintToFile("");
    BeamCheck();
    // Spacing and edge distances.
    AddReportHeading("  Bolt Spacing and Edge Distance");
    OKPrintToFile("");
    OKPrintToFile("1Bolt Spacing and Edge Distance:");
    const float perBolt = Quotient(f.Ff, n);
    const float smin =
        max(MinimumSpacing(d, perBolt, Beam.Fu * Beam.tf, Beam.FlangeHoleLong, bolts.HoleType),
            MinimumSpacing(d, perBolt, Top.Fu * t, Top.HoleLongitudinal, bolts.HoleType));
    bolts.SpacingRequired = smin;
    OKPrintToFile("");
    const bool spaced = Meets(s, smin);
    OKPrintToFile("Spacing, s = " + f_(s) +
                  (spaced ? " >_ Minimum Spacing = " : " << Minimum Spacing = ") + f_(smin) + " " +
                  LU + (spaced ? "  (OK)" : "  (NG)"));
    EdgeCheck("Edge Distance on Plate Parallel to Beam Axis, el:", el,
              MinimumEdgeDist(d, perBolt, Top.Fu * t, ShearedEdge(d), 0, Top.HoleLongitudinal,
                              bolts.HoleType));
    EdgeCheck("Edge Distance on Plate Transverse to Beam, et:", bolts.EdgeTrans, ShearedEdge(d));
    EdgeCheck("Edge Distance on Beam Parallel to Beam Axis, el:", ef,
              MinimumEdgeDist(d, perBolt, Beam.Fu * Beam.tf, ShearedEdge(d), 0, Beam.FlangeHoleLong,
                              bolts.HoleType));
    EdgeCheck("Edge Distance on Beam Transverse to Beam, et:", (Beam.BF - (Top.g + 2 * Top.g1)) / 2,
              RolledEdge(d));
    OKPrintToFile("");
    // Bolt shear and bearing.
    AddReportHeading("  Bolt Shear and Bearing");
    OKPrintToFile("1Bolt Shear and Bearing:");
    OKPrintToFile("");
    OKPrintToFile(" Shear Strength of Bolts = n*Fv");
    const float rv = bolts.BoltStrength;
    const bool sheared = Meets(n * rv, f.Ff);
    OKPrintToFile("= " + f_(n) + " *  " + f_(rv) + " =  " + f_(n * rv) +
                  (sheared ? " >_ " : " << ") + f_(f.Ff) + " " + ForceUnit +
                  (sheared ? " (OK)" : " (NG)"));
    BearingLines("3Bolt Bearing on Plate:", el, Top.HoleLongitudinal, Top.Fu, t, f.Ff);
    BearingLines("3Bolt Bearing on Flange:", Beam.ef, Beam.FlangeHoleLong, Beam.Fu, Beam.tf, f.Ff);
    // Plate tension at the first bolt row.
    AddReportHeading("  Plate Tension");
    const float endDistance = Beam.ef + Beam.EndOffset;
    Bot.StraightLength = (rows - 1) * s + el + endDistance;
    const float ab = f.wc + endDistance * Quotient(Top.b - f.wc, Bot.StraightLength);
    OKPrintToFile("");
    OKPrintToFile("1Plate Tension " + StrengthWord + ":");
    OKPrintToFile("");
    OKPrintToFile("3Tension Yielding:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_9 + "  *Fy*b*t");
    OKPrintToFile("= " + FiOmega0_9 + "  *" + f_(Top.Fy) + " * " + f_(ab) + " * " + f_(t));
    OKPrintToFile(StrengthResultLine(FiOmega0_9N * Top.Fy * ab * t, f.Ff));
    OKPrintToFile("");
    OKPrintToFile("3Tension Rupture:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + " *Fu*(b-Max(0.15*b);Nt*(dh+" + F1 + ")))*t");
    OKPrintToFile("= " + FiOmega0_75 + "  * " + f_(Top.Fu) + " * (" + f_(ab) + " - Max(0.15*" +
                  f_(ab) + " ; " + f_(Top.BoltLines) + " *(" + f_(Top.HoleLateral) + " + " + F1 +
                  ")))* " + f_(t));
    OKPrintToFile(
        StrengthResultLine(FiOmega0_75N * Top.Fu * t * (ab - max(0.15f * ab, lines * h)), f.Ff));
    // Block shear of the plate.
    OKPrintToFile("");
    OKPrintToFile("3Block shear rupture of the Plate:");
    OKPrintToFile("");
    const float g = Top.g;
    float Agt = 0;
    float Ant = 0;
    if (Top.BoltLines == 4) {
        Agt = Min(g + 2 * Top.g1, ab - g) * t;
        Ant = Agt - 3 * h * t;
        OKPrintToFile("Agt = Min[(g+2*g1), (b-g)]*t");
        OKPrintToFile("= Min[(" + f_(g) + " + 2*" + f_(Top.g1) + "), (" + f_(ab) + " - " + f_(g) +
                      ")]*" + f_(t));
        AreaLine(Agt);
        OKPrintToFile("");
        OKPrintToFile("Ant = Agt - (n-1)*(dh+" + F1 + ")*t");
        OKPrintToFile("= " + f_(Agt) + " - 3 * (" + f_(h) + ") * " + f_(t));
    } else {
        Agt = Min(g, ab - g) * t;
        Ant = Agt - h * t;
        OKPrintToFile("Agt = Min(g,2*b-g)*t");
        OKPrintToFile("= Min[" + f_(g) + ", (" + f_(ab) + " - " + f_(g) + ")] * " + f_(t));
        AreaLine(Agt);
        OKPrintToFile("");
        OKPrintToFile("Ant = Agt - (dh+" + F1 + ")*t");
        OKPrintToFile("= " + f_(Agt) + " - (" + f_(h) + ") * " + f_(t));
    }
    AreaLine(Ant);
    OKPrintToFile("");
    const float Agv = 2 * ((rows - 1) * s + el) * t;
    const float Anv = Agv - 2 * (rows - 0.5f) * hl * t;
    OKPrintToFile("Agv = 2 * ((nl - 1) * s + Le) * t");
    OKPrintToFile("= 2 * ((" + f_(rows) + " - 1) * " + f_(s) + " + " + f_(el) + ") * " + f_(t));
    AreaLine(Agv);
    OKPrintToFile("");
    OKPrintToFile("Anv = Agv - 2 * (nl - 0.5) * (dh + " + F1 + ") * t");
    OKPrintToFile("=" + f_(Agv) + " - 2*(" + f_(rows) + " - 0.5)*(" + f_(hl) + ")*" + f_(t));
    AreaLine(Anv);
    float ubs = 1;
    BlockShearNew(Top.Fu, Anv, ubs, Ant, Agv, Top.Fy, 0, f.Ff);
    // Block shear of the beam flange, through the beam's own holes.
    const float hb = Beam.FlangeHoleTrans + step;
    const float hlb = Beam.FlangeHoleLong + step;
    const float tf = Beam.tf;
    OKPrintToFile("");
    OKPrintToFile("3Block shear rupture of the Beam Flange:");
    OKPrintToFile("");
    const float AgtB = (Beam.BF - g) * tf;
    const float AntB = AgtB - (lines - 1) * hb * tf;
    const float AgvB = 2 * ((rows - 1) * s + Beam.ef) * tf;
    const float AnvB = AgvB - 2 * (rows - 0.5f) * hlb * tf;
    OKPrintToFile("Agt = (bf-g)*t = (" + f_(Beam.BF) + " - " + f_(g) + ")* " + f_(tf));
    AreaLine(AgtB);
    OKPrintToFile("");
    OKPrintToFile("Ant = Agt - (nt-1)*(dh+" + F1 + ")*t");
    OKPrintToFile("= " + f_(AgtB) + " - (" + f_(Top.BoltLines) + " - 1)*(" + f_(hb) + ") * " +
                  f_(tf));
    AreaLine(AntB);
    OKPrintToFile("");
    OKPrintToFile("Agv = 2 * ((nl - 1) * s + ef) * t");
    OKPrintToFile("= 2 * ((" + f_(rows) + " - 1) * " + f_(s) + " + " + f_(Beam.ef) + ") * " +
                  f_(tf));
    AreaLine(AgvB);
    OKPrintToFile("");
    OKPrintToFile("Anv = Agv - 2 * (nl - 0.5) * (dh + " + F1 + ") * t");
    OKPrintToFile("=" + f_(AgvB) + " - 2*(" + f_(rows) + " - 0.5)*(" + f_(hlb) + ")*" + f_(tf));
    AreaLine(AnvB);
    ubs = 1;
    BlockShearNew(Beam.Fu, AnvB, ubs, AntB, AgvB, Beam.Fy, 0, f.Ff);
    // Compression over the setback and the end distance.
    OKPrintToFile("1  Plate  Compressive Strength:");
    OKPrintToFile("");
    const float Lc = Beam.EndOffset + Beam.ef;
    OKPrintToFile("Unbraced Length, L = c + ef = " + f_(Beam.EndOffset) + " + " + f_(Beam.ef) +
                  " = " + f_(Lc) + " " + LU);
    OKPrintToFile("Effective Length Factor, K = 1.2");
    OKPrintToFile("");
    const float Fcr = BucklingLines(Lc, Bot.Thickness, Bot.Fy);
    OKPrintToFile("");
    const float bc = Bot.b + (Bot.TotalLength - Lc) * Quotient(f.wc - Bot.b, Bot.TotalLength);
    CompressionLine(Fcr, bc, Bot.Thickness, f.Ff);
    OKPrintToFile("");
}

/// The plates at the column: shear along the flange welds, the welds to
/// the flanges, the column flanges beside them, the weld to the web.
void ReportColumnSide(const WebPlateForces& f) {
    const MomentToWebData& Top = MomToWebTopPlate;
    const MomentToWebData& Bot = MomToWebBotPlate;
    const std::string& FU = ForceUnit;
    const float tpmin = Min(Top.Thickness, Bot.Thickness);
    const float tpmax = max(Top.Thickness, Bot.Thickness);
    const bool cjpFlange = MomToWebW1CJP != 0;
    const float Lw1 = cjpFlange ? f.Ls : f.Ls - 2 * Top.w1;
    // Plate shear along the flange welds.
    AddReportHeading("  Plate Shear Strength at Column Flange Weld");
    OKPrintToFile("");
    OKPrintToFile("1Plate Shear Strength at Column Flange Weld: ");
    OKPrintToFile("");
    OKPrintToFile("Force at each half-flange:");
    OKPrintToFile("");
    const std::string divisor = f.Q > 0 ? "4" : "2";
    OKPrintToFile("Fs = (Ff + F_Shear)/" + divisor + " = (" + f_(f.Ff) + " + " + f_(FShear) + ")/" +
                  divisor + " = " + f_(f.Fs) + " " + FU);
    OKPrintToFile("");
    OKPrintToFile("(F_Shear = " + f_(FShear) + " " + FU + " is from shear plate.)");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = " + FiOmega1 + "  *0.6*Fy*tp*Ls");
    if (cjpFlange)
        OKPrintToFile("= " + FiOmega1 + "  *0.6 * " + f_(MomToWeb.Fy) + " * " + f_(tpmin) + "  * " +
                      f_(f.Ls));
    else
        OKPrintToFile("= " + FiOmega1 + "  *0.6 * " + f_(MomToWeb.Fy) + " * " + f_(tpmin) +
                      "  * (" + f_(f.Ls) + " - 2 * " + f_(Top.w1) + ")");
    OKPrintToFile(StrengthResultLine(FiOmega1N * 0.6f * MomToWeb.Fy * tpmin * Lw1, f.Fs));
    OKPrintToFile("");
    // The welds to the column flanges.
    AddReportHeading("  Plate to Support Weld");
    OKPrintToFile("1 Plate-to-Support Weld:");
    OKPrintToFile("");
    OKPrintToFile("3Weld to column flange:");
    OKPrintToFile("(See above for the weld force.)");
    OKPrintToFile("");
    if (cjpFlange) {
        OKPrintToFile("Plate to flange weld is CJP");
    } else {
        OKPrintToFile("Minimum fillet weld size:");
        OKPrintToFile("");
        OKPrintToFile(MinimumWeldLine(MinimumWeld(tpmax, Column.tf), Top.w1));
    }
    OKPrintToFile("");
    OKPrintToFile("Weld Strength at Each Half-Flange:");
    OKPrintToFile("");
    float weld = 0;
    if (cjpFlange) {
        weld = FiOmega0_75N * 0.6f * tpmin * Lw1 * Top.Fu;
        OKPrintToFile(PhiText() + "Rn = " + FiOmega0_75 + "* 0.6 * tp * L *Fu");
        OKPrintToFile(PhiText() + "Rn =" + FiOmega0_75 + " * 0.6 * " + f_(tpmin) + " * " + f_(Lw1) +
                      " * " + f_(Top.Fu));
    } else {
        weld = FilletPairLine(Top.w1, Lw1);
    }
    OKPrintToFile(StrengthResultLine(weld, f.Fs));
    // The column flanges beside the welds: one shear plane at the column top.
    ColumnFlangeShearAtWelds(f.Ls, f.Fs, true);
    // The weld to the column web, where the plate has one.
    const int16_t c = Top.Configuration;
    if (c != 0 && c != 1 && c != 3 && c != 4) return;
    OKPrintToFile("");
    OKPrintToFile("3Weld to column web:");
    OKPrintToFile("");
    const bool cjpWeb = MomToWebW2CJP != 0;
    if (cjpWeb)
        OKPrintToFile("Plate to web weld is CJP");
    else
        OKPrintToFile(MinimumWeldLine(MinimumWeld(tpmax, Column.tw), Top.w2));
    if (!(f.Q > 0)) return;
    const float web =
        cjpWeb ? WebYieldLine(FiOmega0_9N, FiOmega0_9, Min(Column.Fy, MomToWeb.Fy), tpmin, f.Q)
               : FilletPairLine(Top.w2, f.Q);
    OKPrintToFile(StrengthResultLine(web, 2 * f.Fs));
}

/// In Check mode the plate's length governs a bolted plate: the rows are
/// what fits, and the end edge distance takes the remainder.
void FitBoltRowsToPlate() {
    MomentToWebData& Top = MomToWebTopPlate;
    BoltData& bolts = MomToWebBolts;
    const float s = bolts.SpacingLong;
    const float fits =
        std::floor(Quotient(Top.TotalLength - bolts.EdgeLong - Beam.ef - Beam.EndOffset, s));
    // A plate too short for one row gets none; a spacing of 0 fits one.
    Top.BoltRows = static_cast<int16_t>(std::clamp(fits + 1, 0.0f, 32767.0f));
    const float el = Top.TotalLength - Beam.ef - Beam.EndOffset - (Top.BoltRows - 1) * s;
    bolts.EdgeLong = el;
    Top.el = el;
}

} // namespace

void ReportFlangePlatesToWeb(const WebPlateForces& forces) {
    const MomentToWebData& Top = MomToWebTopPlate;
    const MomentToWebData& Bot = MomToWebBotPlate;
    const std::string& LU = LengthUnit;
    // The header.
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    OKPrintToFile("2" + SideBeamLabel + " - " + Beam.Name + " - " + Beam.Material);
    OKPrintToFile("");
    OKPrintToFile("1Moment Connection Using Flange Plate: ");
    OKPrintToFile("");
    OKPrintToFile("Flange Force, Ff:");
    OKPrintToFile("= P/2 + M/d");
    OKPrintToFile("= " + f_(std::fabs(Beam.p)) + "/2 + " + f_(std::fabs(Beam.M)) + "/ " +
                  f_(Beam.d));
    OKPrintToFile("= " + f_(forces.Ff) + " " + ForceUnit);
    OKPrintToFile("");
    // Each plate: its end width, its width inside the column, its length
    // from the column web face and its thickness.
    const float inside = (Column.BF - Column.tw) / 2;
    OKPrintToFile("Top Plate: " + f_(Top.b) + " " + LU + "  to " + f_(forces.wc) + " " + LU +
                  "  X " + f_(Top.TotalLength + inside) + " " + LU + "  X " + f_(Top.Thickness) +
                  " " + LU);
    OKPrintToFile("Bottom Plate: " + f_(Bot.b) + " " + LU + "  to " + f_(forces.wc) + " " + LU +
                  "  X " + f_(Bot.TotalLength + inside) + " " + LU + "  X " + f_(Bot.Thickness) +
                  " " + LU);
    OKPrintToFile("Plate Material: " + Top.Material);
    OKPrintToFile("");
    if (BoltedWebPlates()) {
        if (DesignMode == "Check") FitBoltRowsToPlate();
        ReportBoltedPlates(forces);
    } else {
        ReportWeldedPlates(forces);
    }
    ReportColumnSide(forces);
    if (BatchMode) PrintSummaryForInterface("FLANGE PLATES_INTO_COLUMN_WEB", "Moment");
}
