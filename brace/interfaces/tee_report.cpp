// The fabricated tee's report section: the flange plate and its welds to the
// column, then the stem with its bolts, tear-out, bending, buckling and weld.
#include "brace/interfaces/fabricated_tee_terms.h"

#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/eccentric_bolts.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

const std::string kTeeInch = "\"";

std::string TeeText(float x) {
    return f_(x);
}

std::string TeeText(int x) {
    return f_(static_cast<float>(x));
}

float TeeRatio(float a, float b) {
    return b != 0 ? TeeFinite(a / b) : 0.0f;
}

/// A capacity of 0 never holds, not even against no demand.
bool TeeHolds(float capacity, float demand) {
    return capacity > 0 && Meets(capacity, demand);
}

std::string TeeOk(bool holds) {
    return holds ? " (OK)" : " (NG)";
}

/// "= " capacity " >_ " or " << " demand unit and the verdict.
void PrintTeeVerdict(float capacity, float demand, const std::string& unit) {
    const bool holds = TeeHolds(capacity, demand);
    PrintReportLine("= " + TeeText(capacity) + (holds ? " >_ " : " << ") + TeeText(demand) + unit +
                    TeeOk(holds));
}

std::string TeePhi() {
    return PhiSymbolWithoutBlanks();
}

struct TeeStemValues {
    float L, t, tf, s, eh2, dv, dh, Sv, Sh, d, Fy, Fu;
    float Nv, Nh;
};

TeeStemValues TeeStemOf(const TeeTerms& k) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = TeeBolts[k.m];
    return {tee.Length,
            tee.StemThickness,
            tee.FlangeThickness,
            TeeSetback(k),
            tee.Eh2,
            tee.StemHoleAlong,
            tee.StemHoleAcross,
            bolts.SpacingLong,
            bolts.SpacingTrans,
            bolts.Diameter,
            tee.Fy,
            tee.Fu,
            static_cast<float>(tee.Nv),
            static_cast<float>(tee.Nh)};
}

void PrintTeeNarrowWeld(const TeeTerms& k, float L, float fmax, float& Rn) {
    const float Ef = FabricatedTees[k.m].FlangeWeld;
    const std::string ef = InchFraction(Ef);
    PrintReportLine("Fillet Weld Size = " + ef + LengthUnit);
    const bool minHolds = Meets(Ef, k.wmin);
    PrintReportLine("Min Weld Size = " + InchFraction(k.wmin) + (minHolds ? " <_ " : " >> ") + ef +
                    LengthUnit + TeeOk(minHolds));
    const bool maxHolds = Meets(k.wmax, Ef);
    PrintReportLine("Max Weld Size = " + InchFraction(k.wmax) + (maxHolds ? " >_ " : " << ") + ef +
                    LengthUnit + TeeOk(maxHolds));
    PrintReportLine("");
    PrintReportLine("Max. Weld Force, fmax,");
    PrintReportLine("= ((H/L + 6*M/L^2)^2+(V/L)^2)^0.5");
    PrintReportLine("= ((" + TeeText(k.H) + " / " + TeeText(L) + " + 6 * " + TeeText(k.M) + " / " +
                    TeeText(L) + " ^ 2) ^ 2 + (" + TeeText(k.V) + " / " + TeeText(L) +
                    ") ^ 2) ^ 0.5");
    PrintReportLine("= " + TeeText(fmax) + ForcePerLengthUnit);
    PrintReportLine("");
    Rn = 2 * PhiU * 0.6f * 0.707f * Ef * k.Fexx;
    PrintReportLine(TeePhi() + "Rn = 2*" + PhiUText + "*0.6*0.707*w*Fexx");
    PrintReportLine("= 2 * " + PhiUText + "*0.6*0.707 * " + TeeText(Ef) + " * " + TeeText(k.Fexx));
}

void PrintTeeFlareBevelWeld(const TeeTerms& k, float L, float fmax, float& Rn) {
    const float Ef = FabricatedTees[k.m].FlangeWeld;
    PrintReportLine("Flange to Column Weld: (Effective throat = " + InchFraction(Ef) + kTeeInch +
                    ") Flare-Bevel");
    PrintReportLine("");
    PrintReportLine("Max. Weld Force = ((6*M/L^2 + H/L)^2 + (V/L)^2)^0.5");
    PrintReportLine("= ((6*" + TeeText(k.M) + "/" + TeeText(L) + "^2 + " + TeeText(k.H) + "/" +
                    TeeText(L) + ")^2 + (" + TeeText(k.V) + "/" + TeeText(L) + ")^2)^0.5");
    PrintReportLine("= " + TeeText(fmax) + ForcePerLengthUnit);
    PrintReportLine("");
    Rn = PhiU * 0.6f * k.Fexx * 2 * Ef;
    PrintReportLine("Weld Strength = (" + PhiUText + "*0.6*Fexx)*(2*Ef_Throat)");
    PrintReportLine("= (" + PhiUText + "*0.6*" + TeeText(k.Fexx) + ") * (2*" + TeeText(Ef) + ")");
}

} // namespace

void PrintTeeFlangeReport(const TeeTerms& k) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const float L = tee.Length;
    const float tf = tee.FlangeThickness;
    AddReportHeading("   Fabricated Tee");
    PrintReportLine("1Design Fabricated Tee");
    PrintReportLine("  ");
    AddReportHeading("    Flange Plate");
    PrintReportLine("3Flange Plate:");
    PrintReportLine("   Length = " + TeeText(L) + LengthUnit);
    PrintReportLine("   Width = " + TeeText(tee.FlangeWidth) + LengthUnit);
    PrintReportLine("   Thickness = " + TeeText(tf) + LengthUnit);
    PrintReportLine("");

    const float fmax = TeeWeldForcePerLength(k, L);
    PrintReportLine("3Flange to Column Weld:");
    PrintReportLine("");
    float Rn = 0;
    if (k.narrow)
        PrintTeeNarrowWeld(k, L, fmax, Rn);
    else
        PrintTeeFlareBevelWeld(k, L, fmax, Rn);
    PrintTeeVerdict(Rn, fmax, ForcePerLengthUnit);
    PrintReportLine("");

    const float b = std::min(k.Bc, tee.FlangeWidth);
    PrintReportLine("Bending of Flange Plate:");
    PrintReportLine("");
    const float bending = TeeRatio(PhiY * tf * tf * tee.Fy * L, b) - TeeRatio(3 * k.M, L);
    PrintReportLine(TeePhi() + "Rn = " + PhiYText + "*tf^2 * Fy * L / B - 3*M/L");
    PrintReportLine("= " + PhiYText + "*" + TeeText(tf) + "^2 * " + TeeText(tee.Fy) + " * " +
                    TeeText(L) + " / " + TeeText(b) + " - 3 * " + TeeText(k.M) + " / " +
                    TeeText(L));
    PrintTeeVerdict(bending, k.H, ForceUnit);
    PrintReportLine("");

    PrintReportLine("Shearing of Flange Plate:");
    PrintReportLine("");
    PrintReportLine("Resultant Force,Rm");
    const float Rm = TeeWeldResultant(k, L);
    PrintReportLine("= (H+3*M/L)^2 + V*V)^0.5");
    PrintReportLine("= (" + TeeText(k.H) + " + 3 * " + TeeText(k.M) + "/" + TeeText(L) +
                    ") ^ 2 + " + TeeText(k.V) + " * " + TeeText(k.V) + ") ^ 0.5");
    PrintReportLine("= " + TeeText(Rm) + " " + ForceUnit);
    PrintReportLine("");
    const float shear = 2 * PhiV * 0.6f * tf * tee.Fy * L;
    PrintReportLine(TeePhi() + "Rn = 2 * " + PhiVText + " * 0.6 * tf * Fy * L");
    PrintReportLine("= 2 * " + PhiVText + " * 0.6 * " + TeeText(tf) + " * " + TeeText(tee.Fy) +
                    " * " + TeeText(L));
    PrintTeeVerdict(shear, Rm, ForceUnit);
    PrintReportLine("");
}

namespace {

void PrintTeeStemHead(const TeeTerms& k, const TeeStemValues& p) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = TeeBolts[k.m];
    AddReportHeading("    Stem Plate");
    PrintReportLine("3Stem Plate:");
    PrintReportLine("   Length = " + TeeText(p.L) + LengthUnit);
    PrintReportLine("   Width = " + TeeText(tee.Depth - p.tf) + LengthUnit);
    PrintReportLine("   Thickness = " + TeeText(p.t) + LengthUnit);
    PrintReportLine("   Bolts: (" + TeeText(bolts.Rows) + ")" + tee.Bolts);
    PrintReportLine("   Bolt Holes on Stem Plate:" + TeeText(p.dh) + kTeeInch + " Horiz. X " +
                    TeeText(p.dv) + kTeeInch + " Vert.");
    PrintReportLine("   Bolt Holes on Gusset:" + TeeText(tee.MemberHoleAcross) + kTeeInch +
                    " Horiz. X " + TeeText(tee.MemberHoleAlong) + kTeeInch + " Vert.");
    PrintReportLine(" ");
    if (bolts.ConnectionType != "SC" && bolts.HoleType != "STD ") {
        PrintReportLine("3For this type of bolted construction, slotted holes");
        PrintReportLine("3are permitted  normal to the direction of the load.  Here,");
        PrintReportLine("3the load direction may be neither horizontal nor vertical");
        PrintReportLine("3and it is likely to change during the loading histoy.");
        PrintReportLine("3You need to make a judgment regarding this issue,");
        PrintReportLine("3and consider using standard holes or slip critical bolts.");
        PrintReportLine(" ");
    }
}

void PrintTeeSpacingAndEdges(const TeeTerms& k, const TeeStemValues& p) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const BoltRecord& bolts = TeeBolts[k.m];
    const GussetRecord& gusset = GussetData[k.m];
    const float delta = FractionofinchN(1);
    AddReportHeading("      Bolts");
    const float P = TeeRatio(k.V, static_cast<float>(bolts.Rows));
    const float hole1 = bolts.SlottedPly2 == 1 ? p.dv : p.d + delta;
    const float hole2 = bolts.SlottedPly1 == 1 ? tee.MemberHoleAlong : p.d + delta;
    const float s1 = static_cast<float>(RequiredSpacing(p.d, p.Fu, p.t, P, hole1, bolts.HoleType));
    const float s2 =
        static_cast<float>(RequiredSpacing(p.d, gusset.Fu, k.tp, P, hole2, bolts.HoleType));
    const float smin = std::min(s1, s2);
    const bool spaced = Meets(p.Sv, smin);
    PrintReportLine("   Bolt Vertical Spacing = " + TeeText(p.Sv) +
                    (spaced ? " >_ Min. Spacing = " : " << Min. Spacing = ") + TeeText(smin) +
                    LengthUnit + TeeOk(spaced));
    PrintReportLine(" ");

    const float rows = static_cast<float>(bolts.Rows);
    const float e1 =
        std::max(bolts.MinEdge, TeeRatio(2 * k.V, rows * p.Fu * p.t)) + p.dv - bolts.StdHole;
    const bool edge1 = Meets(bolts.EdgeLongMember, e1);
    PrintReportLine("   Vert. Edge Dist. on S. Plate = " + TeeText(bolts.EdgeLongMember) +
                    (edge1 ? " >_ Min. Edge Dist. = " : " << Min. Edge Dist. = ") + TeeText(e1) +
                    LengthUnit + TeeOk(edge1));
    PrintReportLine(" ");
    if (k.beam) return;
    const float e2 = std::max(bolts.MinEdge, TeeRatio(2 * k.V, rows * gusset.Fu * k.tp)) +
                     tee.MemberHoleAlong - bolts.StdHole;
    const float g = gusset.ColumnSide - tee.Ev2 - static_cast<float>(bolts.Count - 1) * p.Sv;
    const bool edge2 = Meets(g, e2);
    PrintReportLine("   Vert. Edge Dist. on Gusset = " + TeeText(g) +
                    (edge2 ? " >_ Min. Edge Dist. = " : " << Min. Edge Dist. = ") + TeeText(e2) +
                    LengthUnit + TeeOk(edge2));
    PrintReportLine(" ");
}

float PrintTeeBoltShear(const TeeTerms& k, const TeeStemValues& p) {
    const BoltRecord& bolts = TeeBolts[k.m];
    PrintReportLine("3Bolt Shear Capacity: ");
    PrintReportLine(" ");
    const int16_t Nh = FabricatedTees[k.m].Nh;
    const int16_t Nv = FabricatedTees[k.m].Nv;
    const float ex = BoltGroupEccentricity(Nh, p.s + p.eh2, p.Sh, k.M, k.V);
    const bool moment = k.M > 0 && k.V > 0;
    const float C =
        TeeFinite(static_cast<float>(EccentricBoltCoefficient(Nh, Nv, ex, k.theta, p.Sv, p.Sh)));
    const float F = C * bolts.ShearStrength;
    PrintReportLine("Eccentricity, ex = " + TeeText(ex) + LengthUnit +
                    (moment ? " (Includes the effect of Gusset Edge Moment.)" : ""));
    PrintReportLine("Vertically: " + TeeText(Nv) + " Bolts with " + TeeText(p.Sv) + LengthUnit +
                    " Spacing");
    PrintReportLine("Horizontally: " + TeeText(Nh) + " Bolts with " + TeeText(p.Sh) + LengthUnit +
                    " Spacing");
    PrintReportLine("Resultant Load (" + TeeText(k.R0) + ForceUnit + ") Inclined " +
                    TeeText(TeeRatio(k.theta, DegToRad)) + " Degrees from Vertical");
    PrintReportLine("Inclined Eccentic Load Coefficient, C = " + TeeText(C));
    PrintReportLine("");
    const bool holds = TeeHolds(F, k.R0);
    PrintReportLine(TeePhi() + "Rn = C*Fv = " + TeeText(C) + " * " + TeeText(bolts.ShearStrength) +
                    " = " + TeeText(F) + (holds ? " >_ " : " << ") + TeeText(k.R0) + ForceUnit +
                    TeeOk(holds));
    PrintReportLine("");
    PrintReportLine("");
    return C;
}

/// The stem's bearing under V and H. The bearing helpers give the strength
/// per bolt per unit thickness, so the group strength is their sum times t
/// alone: a bolt diameter on top would scale it by d (a quarter low at 3/4
/// in., twenty times high at 20 mm).
float PrintTeeStemBearing(const TeeTerms& k, const TeeStemValues& p, float C) {
    const BoltRecord& bolts = TeeBolts[k.m];
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    PrintReportLine("3Bolt Bearing");
    PrintReportLine("");
    PrintReportLine("   Vertical Load:");
    PrintReportLine("");
    float Fbs = static_cast<float>(BearingAtSpacing(1, p.Sv, p.dv, p.d, bolts.HoleType, p.Fu));
    float Fbe = static_cast<float>(BearingAtEdge(1, tee.Ev1, p.dv, p.d, p.Fu, bolts.HoleType));
    const float Nb = p.Nh * p.Nv;
    const float ef = Nb > 0 ? std::min(1.0f, C / Nb) : 0.0f;
    PrintReportLine("Equiv. Bolt Factor, ef = C/Nb <_ 1 = " + TeeText(C) + " / " + TeeText(Nb) +
                    " = " + TeeText(ef));
    const float Rv = ef * p.Nh * (Fbe + Fbs * (p.Nv - 1)) * p.t;
    PrintReportLine(TeePhi() + "Rn  = ef * Nh*(Fbe + Fbs * (Nl - 1)) * t");
    PrintReportLine("= " + TeeText(ef) + " * " + TeeText(p.Nh) + " * (" + TeeText(Fbe) + " + " +
                    TeeText(Fbs) + " * (" + TeeText(p.Nv) + " - 1)) * " + TeeText(p.t));
    PrintTeeVerdict(Rv, k.V, ForceUnit);
    PrintReportLine("");

    PrintReportLine("   Horizontal Load:");
    PrintReportLine("");
    Fbs = static_cast<float>(BearingAtSpacing(1, p.Sh, p.dh, p.d, bolts.HoleType, p.Fu));
    Fbe = static_cast<float>(BearingAtEdge(1, tee.Eh1, p.dh, p.d, p.Fu, bolts.HoleType));
    const float Rh = ef * p.Nv * (Fbe + Fbs * (p.Nh - 1)) * p.t;
    PrintReportLine(TeePhi() + "Rn  = ef * Nl * (Fbe + Fbs * (Nh - 1)) * t");
    PrintReportLine("= " + TeeText(ef) + " * " + TeeText(p.Nv) + " * (" + TeeText(Fbe) + " + " +
                    TeeText(Fbs) + " * (" + TeeText(p.Nh) + " - 1)) * " + TeeText(p.t));
    PrintTeeVerdict(Rh, k.H, ForceUnit);
    PrintReportLine("");
    TeeStemTearout(k.m, k.V, k.H, k.R0, ef, "Bearing");
    return ef;
}

void PrintTeeRuptureAndYielding(const TeeTerms& k, const TeeStemValues& p) {
    const std::string sixteenth = WeldSizeText(1);
    const float delta = FractionofinchN(1);
    AddReportHeading("      Plate Shear and Normal Stresses");
    PrintReportLine("1Combined Tension and Shear");
    PrintReportLine("");
    PrintInteractionReference();
    PrintLoadAngle(k.H, k.V, k.A, k.B, " degrees");
    PrintReportLine("");

    PrintReportLine("3Rupture:");
    PrintReportLine("");
    const float An = (p.L - p.Nv * (p.dv + delta)) * p.t;
    PrintReportLine("Net Area, An = (L - Nl * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + TeeText(p.L) + " - " + TeeText(p.Nv) + " * (" + TeeText(p.dv) + " + " +
                    sixteenth + ")) * " + TeeText(p.t));
    PrintReportLine("= " + TeeText(An) + AreaUnit);
    PrintReportLine("");
    PrintTeeVerdict(FullSectionRupture(k.A, k.B, An, p.Fu, true), k.R0, ForceUnit);
    PrintReportLine("");

    PrintReportLine("3Yielding:");
    PrintReportLine("");
    const float Ag = p.L * p.t;
    PrintReportLine("Ag= L*t = " + TeeText(p.L) + " * " + TeeText(p.t) + " = " + TeeText(Ag) +
                    AreaUnit);
    PrintReportLine("");
    float Ry = 0;
    if (k.A == 0 && k.B > 0) {
        // Pure shear yields the stem at PhiV, as the design sized it.
        Ry = PhiV * 0.6f * Ag * p.Fy;
        PrintReportLine(TeePhi() + "Rn = " + PhiVText + " * 0.6*Ag*Fy = " + PhiVText + " * 0.6 * " +
                        TeeText(Ag) + " * " + TeeText(p.Fy));
    } else {
        Ry = FullSectionYielding(k.A, k.B, Ag, p.Fy, true);
    }
    PrintTeeVerdict(Ry, k.R0, ForceUnit);
    PrintReportLine("");
}

void PrintTeeBlockShear(const TeeTerms& k, const TeeStemValues& p, float ef) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const std::string sixteenth = WeldSizeText(1);
    const float delta = FractionofinchN(1);
    const std::string dvText = TeeText(p.dv) + " + " + sixteenth + ")) * " + TeeText(p.t);
    const std::string dhText = TeeText(p.dh) + " + " + sixteenth + ")) * " + TeeText(p.t);
    const std::string across = TeeText(tee.Depth) + " - " + TeeText(p.s) + " - " + TeeText(p.eh2) +
                               " - (" + TeeText(p.Nh) + " - 0.5) * (" + dhText;
    const float clear = (tee.Depth - p.s - p.eh2 - (p.Nh - 0.5f) * (p.dh + delta)) * p.t;
    const float grossAcross = (tee.Depth - p.s - p.eh2) * p.t;
    const float holes = (p.Nv - 0.5f) * (p.dv + delta);
    PrintReportLine("3Block Shear:");
    PrintReportLine("");
    PrintReportLine("Vertical (An1,Ft1) and Horizontal (An2,Ft2) Sections:");
    PrintReportLine("");
    PrintReportLine("Pattern 1:");
    PrintReportLine("");
    const float An1 = (p.L - tee.Ev1 - holes) * p.t;
    PrintReportLine("An1 = (L - Lv - (Nl - 0.5) * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + TeeText(p.L) + " - " + TeeText(tee.Ev1) + " - (" + TeeText(p.Nv) +
                    " - 0.5) * (" + dvText);
    PrintReportLine("= " + TeeText(An1) + AreaUnit);
    PrintReportLine("An2 = (W - c - Lh - (Nh - 0.5) * (dh + " + sixteenth + ")) * t");
    PrintReportLine("= (" + across);
    PrintReportLine("= " + TeeText(clear) + AreaUnit);
    PrintReportLine("");
    AdjustedSectionStress(1, k.R0, k.A, k.B, p.Fu, An1, clear, p.Fy, (p.L - tee.Ev1) * p.t,
                          grossAcross);
    PrintReportLine("");
    PrintReportLine("Pattern 2:");
    PrintReportLine("");
    const float An1b = (p.L - 2 * tee.Ev1 - holes) * p.t;
    PrintReportLine("An1 = (L - 2*Lv - (Nl - 0.5) * (dv + " + sixteenth + ")) * t");
    PrintReportLine("= (" + TeeText(p.L) + " - 2*" + TeeText(tee.Ev1) + " - (" + TeeText(p.Nv) +
                    " - 0.5) * (" + dvText);
    PrintReportLine("= " + TeeText(An1b) + AreaUnit);
    PrintReportLine("An2 = 2*(W - c - Lh - (Nh - 0.5) * (dh + " + sixteenth + ")) * t");
    PrintReportLine("= 2*(*" + across);
    PrintReportLine("= " + TeeText(2 * clear) + AreaUnit);
    AdjustedSectionStress(2, k.R0, k.A, k.B, p.Fu, An1b, 2 * clear, p.Fy, (p.L - 2 * tee.Ev1) * p.t,
                          2 * grossAcross);
    TeeStemTearout(k.m, k.V, k.H, k.R0, ef, "TearOut");
    PrintReportLine("");
}

void PrintTeeStemBending(const TeeTerms& k, const TeeStemValues& p) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    AddReportHeading("      Stem Plate Bending");
    PrintReportLine("3Stem Plate Bending:");
    const float In = TeeStemInertiaPerThickness(p.L, tee.Nv, p.dv, tee.Ev1, p.Sv) * p.t;
    const float Sn = TeeRatio(2 * In, p.L);
    const float An = (p.L - p.Nv * (p.dv + FractionofinchN(1))) * p.t;
    PrintReportLine("");
    PrintReportLine("Net Area, An = " + TeeText(An) + AreaUnit);
    PrintReportLine("Net Section Modulus, Sn = " + TeeText(Sn) + SectionModulusUnit);
    const float Mo = k.M + k.V * (p.s + p.eh2);
    const float e = (p.t + k.tp) / 2;
    const float M1 = k.H * e / 2;
    const float fb = TeeRatio(k.H, An) + TeeRatio(Mo, Sn) + TeeRatio(6 * M1, p.t * An);
    const float Fb = PhiY * p.Fy;
    PrintReportLine("Stress = H/An + (Mo + V * (c + Lh))/Sn+ 6*M1/(t*An)");
    PrintReportLine("= " + TeeText(k.H) + "/" + TeeText(An) + " + (" + TeeText(k.M) + " + " +
                    TeeText(k.V) + " * (" + TeeText(p.s) + " + " + TeeText(p.eh2) + "))/" +
                    TeeText(Sn) + "+ 6*" + TeeText(M1) + "/(" + TeeText(p.t) + "*" + TeeText(An) +
                    ")");
    const bool holds = Fb > 0 && Meets(Fb, fb);
    PrintReportLine("= " + TeeText(fb) + (holds ? " <_ " : " >> ") + PhiYText +
                    "*Fy = " + TeeText(Fb) + StressUnit + (holds ? " OK" : " NG"));
    PrintReportLine("");
}

void PrintTeeStemWeld(const TeeTerms& k, const TeeStemValues& p) {
    const FabricatedTeeRecord& tee = FabricatedTees[k.m];
    const float W = tee.StemWeld;
    AddReportHeading("      Stem to Flange Weld");
    PrintReportLine("1Stem to Flange Weld:");
    PrintReportLine("");
    const float fmax = TeeWeldForcePerLength(k, p.L);
    const float perSize = PhiU * 0.6f * 1.414f * k.Fexx;
    const float wr = TeeRatio(fmax, perSize);
    const float wmin = MinimumFilletWeld(k.tp, p.t);
    const bool sized = Meets(W, wmin);
    PrintReportLine("Weld Size = " + TeeText(W) +
                    (sized ? " >_ Min. Weld Size = " : " << Min. Weld Size = ") + TeeText(wmin) +
                    LengthUnit + TeeOk(sized));
    PrintReportLine("");
    PrintReportLine("Weld Stresses:");
    PrintReportLine("");
    PrintReportLine("f_max = [((H / L) + 6*Mo/L^2)^2 + (V/L)^2]^0.5");
    PrintReportLine("= [((" + TeeText(k.H) + " / " + TeeText(p.L) + ") + 6*" + TeeText(k.M) + "/" +
                    TeeText(p.L) + "^2)^2 + (" + TeeText(k.V) + "/" + TeeText(p.L) + ")^2]^0.5");
    PrintReportLine("= " + TeeText(fmax) + ForcePerLengthUnit);
    PrintReportLine("");
    PrintReportLine("Required Weld Size = f_max / (" + PhiUText + "*0.6*1.414 * Fexx)");
    PrintReportLine("= " + TeeText(fmax) + "/ (" + PhiUText + "*0.6*1.414 * " + TeeText(k.Fexx) +
                    ")");
    // A weld without strength needs an unbounded size: it never holds.
    const bool strong = perSize > 0 && W > 0 && Meets(W, wr);
    PrintReportLine("= " + TeeText(wr) + (strong ? " <_ " : " >> ") + InchFraction(W) + LengthUnit +
                    TeeOk(strong));
    const float wdev =
        TeeRatio(std::min(2 * PhiU * 0.6f * p.tf * p.Fu, PhiU * 0.6f * p.t * p.Fu), perSize);
    if (perSize > 0 && Meets(wdev, wr))
        PrintReportLine("Stem and Flange Plate develop the weld capacity. (OK)");
    else
        PrintReportLine("Stem or Flange Plate does not develop the weld capacity. (NG)");
}

} // namespace

void PrintTeeStemReport(const TeeTerms& k) {
    const TeeStemValues p = TeeStemOf(k);
    PrintTeeStemHead(k, p);
    PrintTeeSpacingAndEdges(k, p);
    const float C = PrintTeeBoltShear(k, p);
    const float ef = PrintTeeStemBearing(k, p, C);
    PrintTeeRuptureAndYielding(k, p);
    PrintTeeBlockShear(k, p, ef);
    PrintTeeStemBending(k, p);
    AddReportHeading("      Tee Stem Buckling");
    PrintReportLine("1Tee Stem Buckling:");
    float t = p.t;
    PlateBuckling(k.m, k.H, t, k.M, k.V);
    PrintReportLine("");
    PrintTeeStemWeld(k, p);
}

} // namespace brace
