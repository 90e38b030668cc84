// The single plate's section of the calculation report: every check redone
// with the final sizes, with its formula, its numbers and its verdict.
#include "brace/interfaces/single_plate.h"

#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/single_plate_terms.h"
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
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>

namespace brace {

namespace {

std::string PlateVs(bool ok) {
    return ok ? " >_ " : " << ";
}

std::string PlateOk(bool ok) {
    return ok ? " (OK)" : " (NG)";
}

void PlateHeading(const std::string& title) {
    AddReportHeading(title);
}

float PlateForceNumber(const platform::Variant& v) {
    if (const auto* f = std::get_if<float>(&v.value)) return *f;
    if (const auto* d = std::get_if<double>(&v.value)) return static_cast<float>(*d);
    if (const auto* i = std::get_if<int16_t>(&v.value)) return *i;
    if (const auto* l = std::get_if<int32_t>(&v.value)) return static_cast<float>(*l);
    return 0;
}

bool PlateMemberPresent(int o) {
    const std::string& s = member[o].Section;
    return !s.empty() && s != "None";
}

void PrintPlateAndHoles(int m, const SinglePlateRecord& p, const BoltRecord& b) {
    PlateHeading("   Single Plate");
    PrintReportLine("1Design Single Plate");
    PrintReportLine("  ");
    PrintReportLine("Plate Length = " + f_(p.Length) + LengthUnit);
    PrintReportLine("Plate Width = " + f_(p.Width) + LengthUnit);
    PrintReportLine("Plate Thickness = " + f_(p.Thickness) + LengthUnit);
    PrintReportLine(" Bolts: (" + f_(b.Count) + ")" + p.Bolts);
    PrintReportLine(" Bolt Holes on S. Plate:" + f_(p.PlateHoleAcross) + "\" Horiz. X " +
                    f_(p.PlateHoleAlong) + "\" Vert.");
    PrintReportLine(" Bolt Holes on Gusset:" + f_(p.MemberHoleAcross) + "\" Horiz. X " +
                    f_(p.MemberHoleAlong) + "\" Vert.");
    PrintReportLine(" ");
    (void)m;
    if (b.ConnectionType != "SC" && b.HoleType != "STD ") {
        PrintReportLine("3For this type of bolted construction, slotted holes");
        PrintReportLine("3are permitted  normal to the direction of the load.  Here,");
        PrintReportLine("3the load direction may be neither horizontal nor vertical");
        PrintReportLine("3and it is likely to change during the loading histoy.");
        PrintReportLine("3You need to make a judgment regarding this issue,");
        PrintReportLine("3and consider using standard holes or slip critical bolts.");
        PrintReportLine(" ");
    }
}

void PrintPlateSpacingAndEdges(int m, const SinglePlateTerms& k, const SinglePlateRecord& p,
                               const BoltRecord& b) {
    PlateHeading("   Bolts");
    const float d = b.Diameter, t = p.Thickness;
    const float P = SinglePlateRatio(k.V, static_cast<float>(b.Count));
    const float Fum = m <= 2 ? member[m].Fu : GussetData[m].Fu;
    const float op = b.SlottedPly2 == 1 ? p.PlateHoleAlong : d + FractionofinchN(1);
    const float og = b.SlottedPly1 == 1 ? p.MemberHoleAlong : d + FractionofinchN(1);
    const float smin =
        static_cast<float>(std::min(RequiredSpacing(d, p.Fu, t, P, op, b.HoleType),
                                    RequiredSpacing(d, Fum, k.tp, P, og, b.HoleType)));
    const float sv = b.SpacingLong;
    const bool spacingOk = sv >= smin;
    PrintReportLine("   Bolt Vertical Spacing = " + f_(sv) +
                    (spacingOk ? " >_ Min. Spacing = " : " << Min. Spacing = ") + f_(smin) +
                    LengthUnit + PlateOk(spacingOk));
    PrintReportLine(" ");
    const float dv = p.PlateHoleAlong;
    const float Lc = static_cast<float>(RequiredClearDistance(P, t, p.Fu, b.HoleType));
    const float emin = std::max(b.MinEdge + (dv - b.StdHole) / 2, dv / 2 + Lc);
    const float e = b.EdgeLongMember;
    PrintReportLine("   Vert. Edge Dist. on S. Plate = " + f_(e) +
                    (e >= emin ? " >_ Min. Edge Dist. = " : " << Min. Edge Dist. = ") + f_(emin) +
                    LengthUnit + PlateOk(e >= emin));
    PrintReportLine(" ");
    if (m >= 3) {
        const float hv = p.MemberHoleAlong;
        const float Lcg =
            static_cast<float>(RequiredClearDistance(P, k.tp, GussetData[m].Fu, b.HoleType));
        const float eming = std::max(b.MinEdge + (hv - b.StdHole) / 2, hv / 2 + Lcg);
        const float eg = GussetData[m].ColumnSide - p.TopDistance - (b.Rows - 1) * sv;
        PrintReportLine("   Vert. Edge Dist. on Gusset = " + f_(eg) +
                        (eg >= eming ? " >_ Min. Edge Dist. = " : " << Min. Edge Dist. = ") +
                        f_(eming) + LengthUnit + PlateOk(eg >= eming));
        PrintReportLine(" ");
    }
}

/// The bolt shear section; returns C.
float PrintPlateBoltShear(int m, const SinglePlateTerms& k, const SinglePlateRecord& p,
                          const BoltRecord& b) {
    PrintReportLine("3Bolt Shear Strength: ");
    PrintReportLine(" ");
    const float ex = BoltGroupEccentricity(p.Lines, k.a, b.SpacingTrans, k.M, k.V);
    std::string note;
    if (k.V > 0 && k.M > 0)
        note = m <= 2 ? " (Includes the effect of Transfer Force Ecc.)"
                      : " (Includes the effect of Gusset Edge Moment.)";
    const float theta = BoltGroupLoadAngle(k.H, k.V);
    const float C = static_cast<float>(
        EccentricBoltCoefficient(p.Lines, p.Rows, ex, theta, b.SpacingLong, b.SpacingTrans));
    const float Rb = C * b.ShearStrength;
    PrintReportLine("Eccentricity, ex = " + f_(ex) + LengthUnit + note);
    PrintReportLine("Vertically: " + f_(p.Rows) + " Bolts with " + f_(b.SpacingLong) + LengthUnit +
                    " Spacing");
    PrintReportLine("Horizontally: " + f_(p.Lines) + " Bolts with " + f_(b.SpacingTrans) +
                    LengthUnit + " Spacing");
    PrintReportLine("Resultant Load (" + f_(k.R) + ForceUnit + ") Inclined " +
                    f_(SinglePlateRatio(theta, DegToRad)) + " Degrees from Vertical");
    PrintReportLine("Inclined Eccentic Load Coefficient, C = " + f_(C));
    PrintReportLine("");
    const bool ok = Meets(Rb, k.R);
    PrintReportLine(PhiSymbolWithoutBlanks() + "Rn = C*Fv = " + f_(C) + " * " +
                    f_(b.ShearStrength) + " = " + f_(Rb) + PlateVs(ok) + f_(k.R) + ForceUnit +
                    PlateOk(ok));
    PrintReportLine("");
    PrintReportLine("");
    return C;
}

/// The bearing sections; returns ef.
float PrintPlateBearing(int m, const SinglePlateTerms& k, const SinglePlateRecord& p,
                        const BoltRecord& b, float C) {
    const std::string phi = PhiSymbolWithoutBlanks();
    const float t = p.Thickness, d = b.Diameter, Fu = p.Fu;
    const float Nh = p.Lines, Nv = p.Rows;
    PrintReportLine("3Bolt Bearing");
    PrintReportLine("");
    PrintReportLine("   Vertical Load:");
    PrintReportLine("");
    float Fbs =
        static_cast<float>(BearingAtSpacing(1, b.SpacingLong, p.PlateHoleAlong, d, b.HoleType, Fu));
    float Fbe = static_cast<float>(
        BearingAtEdge(1, p.HorizontalEdgeDistance, p.PlateHoleAlong, d, Fu, b.HoleType));
    const float ef = std::min(1.0f, SinglePlateRatio(C, Nh * Nv));
    PrintReportLine("Equiv. Bolt Factor, ef = C/Nb <_ 1 = " + f_(C) + " / " + f_(Nh * Nv) + " = " +
                    f_(ef));
    PrintReportLine(phi + "Rn = ef * Nh*(Fbe + Fbs * (Nl - 1)) * t");
    PrintReportLine("= " + f_(ef) + " * " + f_(Nh) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" +
                    f_(Nv) + "-1))*" + f_(t));
    const float Rv = t * ((Nv - 1) * Fbs + Fbe) * Nh * ef;
    PrintReportLine("= " + f_(Rv) + PlateVs(Meets(Rv, k.V)) + f_(k.V) + ForceUnit +
                    PlateOk(Meets(Rv, k.V)));
    PrintReportLine("");
    PrintReportLine("3Horizontal Load:");
    PrintReportLine("");
    Fbs = static_cast<float>(
        BearingAtSpacing(1, b.SpacingTrans, p.PlateHoleAcross, d, b.HoleType, Fu));
    Fbe = static_cast<float>(
        BearingAtEdge(1, p.VerticalEdgeDistance, p.PlateHoleAcross, d, Fu, b.HoleType));
    PrintReportLine("");
    PrintReportLine("3 With Compressive Force:");
    PrintReportLine(phi + "Rn = ef * Nl * Fbs * Nh  * t");
    PrintReportLine("= " + f_(ef) + " * " + f_(Nv) + " * " + f_(Fbs) + " * " + f_(Nh) + " * " +
                    f_(t));
    const float Rc = t * Nh * Fbs * Nv * ef;
    PrintReportLine("= " + f_(Rc) + PlateVs(Meets(Rc, k.Hc)) + f_(k.Hc) + ForceUnit +
                    PlateOk(Meets(Rc, k.Hc)));
    PrintReportLine("");
    PrintReportLine("3 With Tensile Force:");
    PrintReportLine(phi + "Rn = ef * Nl * (Fbe + Fbs * (Nh - 1)) * t");
    PrintReportLine("= " + f_(ef) + " * " + f_(Nv) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" +
                    f_(Nh) + " - 1)) * " + f_(t));
    const float Rt = t * ((Nh - 1) * Fbs + Fbe) * Nv * ef;
    PrintReportLine("= " + f_(Rt) + PlateVs(Meets(Rt, k.Ht)) + f_(k.Ht) + ForceUnit +
                    PlateOk(Meets(Rt, k.Ht)));
    PrintReportLine("");
    SinglePlateTearout(m, k.V, k.Hc, k.Ht, k.Rt, ef, "Bearing");
    return ef;
}

void PrintPlateTensionAndShear(const SinglePlateTerms& k, const SinglePlateRecord& p) {
    const std::string h = WeldSizeText(1);
    const float t = p.Thickness, L = p.Length, Nv = p.Rows, dv = p.PlateHoleAlong;
    PlateHeading("   Plate Shear and Normal Stresses");
    PrintReportLine("1Single Plate Combined Tension and Shear");
    PrintReportLine("");
    PrintInteractionReference();
    PrintLoadAngle(k.Ht, k.V, k.A, k.B, " Degrees");
    PrintReportLine("");
    PrintReportLine("3Rupture:");
    PrintReportLine("");
    const float An = t * (L - Nv * (dv + FractionofinchN(1)));
    PrintReportLine("Net Area, An = (L - Nl * (dv + " + h + ")) * t");
    PrintReportLine("= (" + f_(L) + " - " + f_(Nv) + " * (" + f_(dv) + " + " + h + ")) * " + f_(t));
    PrintReportLine("= " + f_(An) + AreaUnit);
    PrintReportLine("");
    PrintStrengthVerdict(FullSectionRupture(k.A, k.B, An, p.Fu, true), k.Rt);
    PrintReportLine("");
    PrintReportLine("3Yielding:");
    PrintReportLine("");
    const float Ag = L * t;
    PrintReportLine("Ag= L*t = " + f_(L) + " * " + f_(t) + " = " + f_(Ag) + AreaUnit);
    PrintReportLine("");
    PrintStrengthVerdict(SinglePlateYielding(k.A, k.B, Ag, p.Fy, true), k.Rt);
    PrintReportLine("");
}

void PrintPlateBlockShear(int m, const SinglePlateTerms& k, const SinglePlateRecord& p, float ef) {
    const std::string h = WeldSizeText(1);
    const float hole = FractionofinchN(1);
    const float t = p.Thickness, L = p.Length, W = p.Width, Lv = p.HorizontalEdgeDistance;
    const float Lh = p.MemberEdgeDistance, Nv = p.Rows, Nh = p.Lines;
    const float dv = p.PlateHoleAlong, dh = p.PlateHoleAcross;
    PrintReportLine("3Block Shear:");
    PrintReportLine("");
    PrintReportLine("Vertical (An1,Ft1) and Horizontal (An2,Ft2) Sections:");
    PrintReportLine("");
    const std::string horizNumbers = f_(W) + " - " + f_(k.s) + " - " + f_(Lh) + " - (" + f_(Nh) +
                                     " - 0.5) * (" + f_(dh) + " + " + h + ")) * " + f_(t);
    const float horiz = t * (W - k.s - Lh - (Nh - 0.5f) * (dh + hole));
    const float grossHoriz = t * (W - k.s - Lh);
    PrintReportLine("Pattern 1:");
    PrintReportLine("");
    float An1 = t * (L - Lv - (Nv - 0.5f) * (dv + hole));
    PrintReportLine("An1 = (L - Lv - (Nl - 0.5) * (dv + " + h + ")) * t");
    PrintReportLine("= (" + f_(L) + " - " + f_(Lv) + " - (" + f_(Nv) + " - 0.5) * (" + f_(dv) +
                    " + " + h + ")) * " + f_(t));
    PrintReportLine("= " + f_(An1) + AreaUnit);
    PrintReportLine("An2 = (W - c - Lh - (Nh - 0.5) * (dh + " + h + ")) * t");
    PrintReportLine("= (" + horizNumbers);
    PrintReportLine("= " + f_(horiz) + AreaUnit);
    PrintReportLine("");
    AdjustedSectionStress(1, k.Rt, k.A, k.B, p.Fu, An1, horiz, p.Fy, t * (L - Lv), grossHoriz);
    PrintReportLine("");
    PrintReportLine("Pattern 2:");
    PrintReportLine("");
    // The report deducts half a hole more here than the sizing does: the
    // printed check errs on the safe side.
    An1 = t * (L - 2 * Lv - (Nv - 0.5f) * (dv + hole));
    PrintReportLine("An1 = (L - 2*Lv - (Nl - 0.5) * (dv + " + h + ")) * t");
    PrintReportLine("= (" + f_(L) + " - 2*" + f_(Lv) + " - (" + f_(Nv) + " - 0.5) * (" + f_(dv) +
                    " + " + h + ")) * " + f_(t));
    PrintReportLine("= " + f_(An1) + AreaUnit);
    PrintReportLine("An2 = 2*(W - c - Lh - (Nh - 0.5) * (dh + " + h + ")) * t");
    PrintReportLine("= 2*(*" + horizNumbers);
    PrintReportLine("= " + f_(2 * horiz) + AreaUnit);
    AdjustedSectionStress(2, k.Rt, k.A, k.B, p.Fu, An1, 2 * horiz, p.Fy, t * (L - 2 * Lv),
                          2 * grossHoriz);
    SinglePlateTearout(m, k.V, k.Hc, k.Ht, k.Rt, ef, "TearOut");
    PrintReportLine("");
}

void PrintPlateBending(int m, const SinglePlateTerms& k, const SinglePlateRecord& p,
                       const BoltRecord& b) {
    PlateHeading("   Plate Bending");
    PrintReportLine("3Plate Bending:");
    const float t = p.Thickness, L = p.Length, Nv = p.Rows, dv = p.PlateHoleAlong;
    const float I = SinglePlateNetInertia(L, Nv, dv, p.HorizontalEdgeDistance, b.SpacingLong);
    const float Sn = SinglePlateRatio(2 * t * I, L);
    const float An = t * (L - Nv * (dv + FractionofinchN(1)));
    PrintReportLine("");
    PrintReportLine("Net Area, An = " + f_(An) + AreaUnit);
    PrintReportLine("Net Section Modulus, Sn = " + f_(Sn) + SectionModulusUnit);
    const float e = (t + k.tp) / 2;
    PrintReportLine(std::string(m <= 2 ? "e = (tp+tw)/2 = (" : "e = (tp+tg)/2 = (") + f_(t) +
                    " + " + f_(k.tp) + ") / 2 = " + f_(e) + LengthUnit);
    const float Lh = p.MemberEdgeDistance;
    const float f = SinglePlateRatio(k.H, An) + SinglePlateRatio(k.M + k.V * (k.s + Lh), Sn) +
                    SinglePlateRatio(6 * (k.H * e / 2), t * An);
    PrintReportLine("Stress = H/An + (Mo + V * (c + Lh))/Sn + 6*(H*e/2)/(t*An)");
    PrintReportLine("= " + f_(k.H) + "/" + f_(An) + " + (" + f_(k.M) + " + " + f_(k.V) + " * (" +
                    f_(k.s) + " + " + f_(Lh) + "))/" + f_(Sn) + "+ 6*(" + f_(k.H) + " * " + f_(e) +
                    "/2)/(" + f_(t) + "*" + f_(An) + ")");
    // A plate without net section has no strength: its stress reads NG.
    const bool ok = An > 0 && Sn > 0 && f <= PhiY * p.Fy;
    PrintReportLine("= " + f_(f) + (ok ? " <_ " : " >> ") + PhiYText + "*Fy = " + f_(PhiY * p.Fy) +
                    StressUnit + (ok ? " OK" : " NG"));
    PrintReportLine("");
}

void PrintPlateWeld(int m, const SinglePlateTerms& k, const SinglePlateRecord& p) {
    PlateHeading("   Plate to Column Weld");
    PrintReportLine("1Plate to Column Weld:");
    PrintReportLine("");
    const float w = p.WeldSize, L = p.Length, t = p.Thickness, Fexx = ElectrodeStrength;
    float fr = 0, fravg = 0;
    SinglePlateWeldForces(k.H, k.M, k.V, L, fr, fravg);
    const float unit = Fexx * PhiU * 0.6f * 1.414f;
    const float wreq = SinglePlateRatio(std::max(fr, 1.25f * fravg), unit);
    const float wmin = MinimumFilletWeld(k.ts, t);
    PrintReportLine("Weld Size = " + f_(w) +
                    (w >= wmin ? " >_ Min. Weld Size = " : " << Min. Weld Size = ") + f_(wmin) +
                    LengthUnit + PlateOk(w >= wmin));
    PrintReportLine("");
    PrintReportLine("Weld Stresses:");
    PrintReportLine("");
    for (int peak = 1; peak >= 0; --peak) {
        const std::string n = peak ? "6" : "3";
        PrintReportLine(std::string(peak ? "fr" : "fraverage") + " = [((H / L) + " + n +
                        "*Mo/L^2)^2 + (V/L)^2]^0.5");
        PrintReportLine("= [((" + f_(k.H) + " / " + f_(L) + ") + " + n + "*" + f_(k.M) + "/" +
                        f_(L) + "^2)^2 + (" + f_(k.V) + "/" + f_(L) + ")^2]^0.5");
        PrintReportLine("= " + f_(peak ? fr : fravg) + ForcePerLengthUnit);
        PrintReportLine("");
    }
    PrintReportLine("Required Weld Size = Max(fr, 1.25 * fraverage) / (" + PhiUText +
                    "*0.6*1.414 * Fexx)");
    PrintReportLine("= Max(" + f_(fr) + ", 1.25 * " + f_(fravg) + ") / (" + PhiUText +
                    "*0.6*1.414 * " + f_(Fexx) + ")");
    const bool reqOk = unit > 0 && wreq <= w;
    PrintReportLine("= " + f_(wreq) + (reqOk ? " <_ " : " >> ") + InchFraction(w) + LengthUnit +
                    PlateOk(reqOk));
    const float Fuc = member[0].Fu;
    const float wu =
        SinglePlateRatio(std::min(PhiU * 0.6f * t * p.Fu, 2 * PhiU * 0.6f * k.ts * Fuc),
                         PhiU * 0.6f * 1.414f * Fexx);
    PrintReportLine("3Useful weld size:");
    PrintReportLine("= Min(" + PhiUText + "*0.6 * tp * Fup, 2 * " + PhiUText +
                    "*0.6 * tc * Fuc) / (" + PhiUText + "*0.6*1.414 * Fexx)");
    PrintReportLine("= Min(" + PhiUText + "*0.6 * " + f_(t) + " * " + f_(p.Fu) + ", 2 * " +
                    PhiUText + "*0.6 * " + f_(k.ts) + " * " + f_(Fuc) + ") / (" + PhiUText +
                    "*0.6*1.414 * " + f_(Fexx) + ")");
    const bool usefulOk = unit > 0 && Meets(wu, wreq);
    PrintReportLine("= " + f_(wu) + PlateVs(usefulOk) + f_(wreq) + LengthUnit + PlateOk(usefulOk));
    (void)m;
}

/// The column web that welds of both sides share.
void PrintPlateSharedWeb(int m, const SinglePlateTerms& k, const SinglePlateRecord& p) {
    const auto* side = std::get_if<std::string>(&member[0].WebOrientation.value);
    if (SectionType[0] != 0 || side == nullptr || *side != "Out of Plane") return;
    const std::array<int, 3> other =
        (m == 1 || m == 3 || m == 4) ? std::array<int, 3>{2, 5, 6} : std::array<int, 3>{1, 3, 4};
    for (int o : other) {
        if (PlateMemberPresent(o) && ColumnConnectionType[o] == "Direct Welding") {
            PrintReportLine(" (Check the effect of the member connected to the");
            PrintReportLine("other side of the column web, if there is one.)");
            break;
        }
    }
    const int o = m == 1 ? 2 : m == 2 ? 1 : m <= 4 ? m + 2 : m - 2;
    if (!PlateMemberPresent(o) || ColumnConnectionType[o] != "Single Plate") return;
    const float Lo = SinglePlates[o].Length;
    float Mo = 0, Ho = 0, Vo = 0;
    if (o <= 2) {
        Ho = std::fabs(PlateForceNumber(ConnectorHorizontalForce[o]));
        Vo = std::fabs(PlateForceNumber(ConnectorVerticalForce[o]));
    } else {
        Mo = GussetData[o].Mc;
        Ho = std::fabs(GussetData[o].Hc);
        Vo = std::fabs(GussetData[o].Vc);
    }
    const float Fexx = ElectrodeStrength, Fuc = member[0].Fu;
    const float unit = Fexx * PhiU * 0.6f * 1.414f;
    float fr = 0, fravg = 0;
    SinglePlateWeldForces(Ho, Mo, Vo, Lo, fr, fravg);
    const float wOther = SinglePlateRatio(std::max(fr, 1.25f * fravg), unit);
    SinglePlateWeldForces(k.H, k.M, k.V, p.Length, fr, fravg);
    const float wreq = SinglePlateRatio(std::max(fr, 1.25f * fravg), unit);
    PrintReportLine("");
    PrintReportLine("Weld size required on other side of web = " + f_(wOther) + LengthUnit);
    const float wmax = SinglePlateRatio(2 * PhiU * 0.6f * k.ts * Fuc, unit);
    PrintReportLine("3Max. weld column web can develop:");
    PrintReportLine("= 2 * " + PhiUText + "*0.6 * tw * Fu / (" + PhiUText + "*0.6*1.414 * Fexx)");
    PrintReportLine("= 2 * " + PhiUText + "*0.6 * " + f_(k.ts) + " * " + f_(Fuc) + " / (" +
                    PhiUText + "*0.6*1.414 * " + f_(Fexx) + ")");
    const bool ok = unit > 0 && wmax >= wreq + wOther;
    PrintReportLine("= " + f_(wmax) + (ok ? " >_ (w+w_Other Side) = " : " << (w+w_Other Side) = ") +
                    f_(wreq + wOther) + LengthUnit + PlateOk(ok));
}

} // namespace

void SinglePlateReport(int m, float Ht, float Hc, float V, float M) {
    if (m < 1 || m > 6 || ReportOn == 0) return;
    const SinglePlateTerms k = SinglePlateTermsOf(m, Ht, Hc, V, M);
    const SinglePlateRecord& p = SinglePlates[m];
    const BoltRecord& b = SinglePlateBolts[m];
    PrintPlateAndHoles(m, p, b);
    PrintPlateSpacingAndEdges(m, k, p, b);
    const float C = PrintPlateBoltShear(m, k, p, b);
    const float ef = PrintPlateBearing(m, k, p, b, C);
    PrintPlateTensionAndShear(k, p);
    PrintPlateBlockShear(m, k, p, ef);
    PrintPlateBending(m, k, p, b);
    PlateHeading("   Plate Buckling");
    PrintReportLine("1Plate Buckling:");
    float t = p.Thickness;
    const float Vb = m <= 2 ? V : InterfaceForces[m][kCompressionCase].Vc;
    PlateBuckling(m, Hc, t, M, std::fabs(Vb));
    PrintReportLine("");
    PrintPlateWeld(m, k, p);
    PrintPlateSharedWeb(m, k, p);
}

} // namespace brace
