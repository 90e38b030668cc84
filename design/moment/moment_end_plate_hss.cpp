// The moment end plate on an HSS column: the end plate bolts to a
// connection plate flare-bevel welded to the column face. Sizing of the
// shear bolt rows, both plates and the beam welds.
#include "design/moment/moment_end_plate_parts.h"

#include "design/moment/column_web_plates.h"
#include "kernel/bolt_globals.h"
#include "kernel/bolt_tension.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

/// "###.#": one decimal, no zero before the point.
std::string OneDecimal(float x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(x));
    std::string s = text;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

/// The flare bevel welds' shear strength over the effective length Le.
float FlareShearStrength(const EndPlateHssGeometry& g) {
    return g.Le * 2 * FiOmega0_75N * 0.6f * Fexx * 0.625f * g.t;
}

/// Most thickness trials of one row count: far beyond any plate a hanger
/// needs, so a plate that never reaches the force ends its trials.
constexpr int kThicknessTrials = 200;

} // namespace

EndPlateHssGeometry EndPlateHssGeometryOf(float Ff) {
    const EndPlateData& E = EndPlate;
    const float db = EndPlateBolts.Diameter;
    EndPlateHssGeometry g;
    g.Bf = Column.HSSWideFace ? Column.d : Column.BF;
    g.t = Column.tf;
    // Two flare bevel welds in tension: 0.8 in LRFD, 1 / 1.88 in ASD.
    const bool asd = Spec == "ASD";
    g.tensionFactor = asd ? 1 / 1.88f : 0.8f;
    g.tensionFactorText = asd ? "(1/1.88)" : "0.8";
    const float tension = 2 * g.tensionFactor * 0.6f * Fexx * 0.625f * g.t;
    g.Let = ConvertInteger(max(StdSpacing, Quotient(Ff, tension)), 2);
    g.Le = Min(Beam.d / 2 - Beam.tf, Beam.d - 1.5f * Beam.tf - E.sv / 2 - 2 * db);
    g.Lev = Quotient(std::fabs(Beam.V), 2 * FiOmega0_75N * 0.6f * Fexx * 0.625f * g.t);
    g.a = (E.Width - E.g) / 2;
    g.b = g.t + (E.g - g.Bf) / 2;
    return g;
}

void SetEndPlateHssLayout() {
    EndPlateData& E = EndPlate;
    const BoltData& bolts = EndPlateBolts;
    EndPlateBolts.NumberOfBolts = 0;
    E.TensionBolts = 4;
    const float Bf = Column.HSSWideFace ? Column.d : Column.BF;
    if (E.g == 0) E.g = Bf + 2 * (bolts.Diameter + YarimInchN);
    E.Width = ConvertInteger(max(Beam.BF + BirInchN, E.g + 2 * bolts.EdgeTrans), 16);
}

void WarnEndPlateHssShearWeld(const EndPlateHssGeometry& g, bool& warned) {
    if (warned || Meets(g.Le, g.Lev)) return;
    warned = true;
    DesignMessage("Beam end reaction is too high!\rFlare bevel welds cannot develop more than " +
                      OneDecimal(FlareShearStrength(g)) + " " + ForceUnit,
                  "");
}

bool SizeEndPlateOnHss(float Ff, bool& warned) {
    EndPlateData& E = EndPlate;
    BoltData& bolts = EndPlateBolts;
    const float db = bolts.Diameter;
    const float V = std::fabs(Beam.V);
    SetEndPlateHssLayout();
    const EndPlateHssGeometry g = EndPlateHssGeometryOf(Ff);
    if (E.sv < g.Let)
        DesignMessage("'Effective weld length = Tension bolts vertical spacing'  is too small", "");
    E.Length = Beam.d - Beam.tf + E.sv + 2 * bolts.EdgeLong;
    WarnEndPlateHssShearWeld(g, warned);
    const float t0 = max(FractionofinchN(3), Quotient(V, 2 * FiOmega1N * 0.6f * E.Length * E.Fy));

    // Shear bolt rows.
    const float rows = E.sv > 0 ? std::floor((Beam.d - 2 * (Beam.tf + E.pf)) / E.sv) - 1 : -1;
    const int kmax = static_cast<int>(Min(rows, 4000.0f));
    bool found = false;
    float trial = 0;
    float Tn = 0;
    float previousTn = -1;
    for (int k = 0; k <= kmax && !found; ++k) {
        const float Vm = V * 8 / (8 + 2 * k) / 2;
        const float rt = BoltsForTension(bolts, Ff / 2, Vm / 2, 2);
        if (rt == 0) continue;
        const float Ln = E.Length - (4 + k) * (E.HoleVertical + FractionofinchN(1));
        const float tr = Ln > 0 ? Quotient(V, 2 * FiOmega0_75N * 0.6f * E.Fu * Ln) : 0.0f;
        const float t = ConvertInteger(max(t0, tr), 16);
        trial = PlateThickness(t);
        for (int i = 0; i < kThicknessTrials; ++i) {
            if (i > 0) trial = PlateThickness(trial + FractionofinchN(1));
            Tn =
                HangerStrength(bolts, E.HoleVertical, E.Fu, trial, g.a, g.b, rt, "ConnectionPlate");
            const bool stop = Meets(4 * Tn, Ff) || Tn == previousTn;
            previousTn = Tn;
            if (stop) break;
        }
        if (Meets(4 * Tn, Ff) || k == kmax) {
            E.ShearBolts = static_cast<int16_t>(2 * k);
            found = true;
        }
    }
    if (!found) {
        DesignMessage("Shear force is too high!", "");
        return false;
    }
    EndPlateConnPlateThickness = trial;

    // The end plate bends about the tip of the beam flange.
    const float q = PryingForce;
    const float MuTip = (E.g - Beam.BF) / 2 * Ff / 2 - 2 * q * g.a;
    const float tTip =
        std::sqrt(max(Quotient(4 * MuTip, FiOmega0_9N * E.Fy * (2 * g.a + Beam.tf)), 0.0f));
    E.Thickness = PlateThickness(max(EndPlateConnPlateThickness, tTip));

    // The flange weld carries half the flange force over bf / 2 + tf; a
    // weld that cannot (no electrode) stops at 2 in. (50 mm).
    float w = MinimumWeld(Beam.tf, E.Thickness);
    const float wLimit = 2 * BirInchN;
    while (w < wLimit && !Meets(Beam.BF / 2 + Beam.tf,
                                Quotient(Ff / 2, FiOmega0_75N * 0.6f * 2 * Fexx * 0.707f * w)))
        w += FractionofinchN(1);
    E.FlangeWeld = w;

    const float wv = g.Le > 0 ? Quotient(V, 2 * g.Le * FiOmega0_75N * 0.4242f * Fexx) : 0.0f;
    E.WebWeld = ConvertInteger(max(wv, MinimumWeld(E.Thickness, Beam.tw)), 16);
    E.WebWeldNearFlangeLength = ConvertInteger(2 * db + E.pf, 2);
    E.WebWeldNearFlange =
        max(ConvertInteger(EndPlateWebTensionWeld(), 16), MinimumWeld(E.Thickness, Beam.tw));
    Beam.EndOffset = E.Thickness + EndPlateConnPlateThickness;
    return true;
}

namespace {

/// Shear yielding and rupture of a plate of thickness t over the plate
/// length; `tText` names t in the rupture formula.
void PlateShearLines(float t, const std::string& tText) {
    const EndPlateData& E = EndPlate;
    const float V = std::fabs(Beam.V);
    const std::string s16 = Fractionofinch(1);
    OKPrintToFile("");
    OKPrintToFile("3Shear Yielding of Plate:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = 2 * " + FiOmega1 + "  *0.6 * L * t * Fy");
    OKPrintToFile("= 2 * " + FiOmega1 + "  *0.6 * " + f_(E.Length) + " * " + f_(t) + " * " +
                  f_(E.Fy));
    OKPrintToFile(StrengthResultLine(2 * FiOmega1N * 0.6f * E.Length * t * E.Fy, V));
    OKPrintToFile("");
    OKPrintToFile("3Shear Rupture of Plate:");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = (2 * " + FiOmega0_75 +
                  " *0.6 * Fu * (L - (4 + Ns / 2) * (dh+ " + s16 + "))) * " + tText);
    OKPrintToFile("= (2 * " + FiOmega0_75 + " *0.6 * " + f_(E.Fu) + " * (" + f_(E.Length) +
                  " - (4 + " + f_(E.ShearBolts) + " / 2) * (" + f_(E.HoleVertical) + " + " + s16 +
                  "))) * " + f_(t));
    const float Ln = E.Length - (4 + E.ShearBolts / 2.0f) * (E.HoleVertical + FractionofinchN(1));
    OKPrintToFile(StrengthResultLine(2 * FiOmega0_75N * 0.6f * E.Fu * Ln * t, V));
}

} // namespace

void ReportEndPlateOnHss(bool& warned) {
    EndPlateData& E = EndPlate;
    const BoltData& bolts = EndPlateBolts;
    const std::string& LU = LengthUnit;
    const std::string& FU = ForceUnit;
    const float db = bolts.Diameter;
    const float V = std::fabs(Beam.V);
    const float Ff = EndPlateFlangeForce();
    EndPlateFlangeForceLines(Ff, Units == "Metric" ? "/ (" : " / (");
    SetEndPlateHssLayout();
    const EndPlateHssGeometry g = EndPlateHssGeometryOf(Ff);
    const float tc = EndPlateConnPlateThickness;

    BeginReportHeading("  Connection Plate");
    OKPrintToFile("1Connection Plate");
    OKPrintToFile("");
    E.Length = Beam.d - Beam.tf + E.sv + 2 * bolts.EdgeLong;
    // Bolts in shear.
    AddReportHeading("     Bolt Shear");
    OKPrintToFile("3Bolt Shear:");
    OKPrintToFile("");
    const int N = E.ShearBolts + 8;
    OKPrintToFile(PhiText() + "Rn = N_total * " + PhiSymbol + "rn = " + f_(N) + " * " +
                  f_(bolts.BoltStrength));
    OKPrintToFile(StrengthResultLine(N * bolts.BoltStrength, V));
    OKPrintToFile("");
    // The flare bevel welds in shear.
    AddReportHeading("     Plate-to Column Welds");
    WarnEndPlateHssShearWeld(g, warned);
    OKPrintToFile("3Shear Strength of Plate-to-Column Weld:");
    OKPrintToFile("");
    OKPrintToFile("Effective Length of Weld:");
    OKPrintToFile("");
    OKPrintToFile("Le = Min[d/2 - tf, d - 1.5*tf - sv/ 2 - 2*d]");
    OKPrintToFile("= Min[" + f_(Beam.d) + "/2 - " + f_(Beam.tf) + ", " + f_(Beam.d) + " - 1.5*" +
                  f_(Beam.tf) + " - " + f_(E.sv) + "/2 - 2*" + f_(db) + "]");
    OKPrintToFile("= " + f_(g.Le) + " " + LU);
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = 2 * " + FiOmega0_75 + " *0.6 * Fexx * (5/8) * t * Le");
    OKPrintToFile("= 2 * " + FiOmega0_75 + " *0.6 * " + f_(Fexx) + " * (5/8) * " + f_(g.t) + " * " +
                  f_(g.Le));
    OKPrintToFile(StrengthResultLine(2 * FiOmega0_75N * 0.6f * Fexx * 0.625f * g.t * g.Le, V));
    // ... and in tension over the bolt pitch.
    OKPrintToFile("");
    OKPrintToFile("3Tensile Strength of Plate-to-Column Weld:");
    OKPrintToFile("");
    OKPrintToFile("Effective Length of Weld, Le = Tension bolt pitch, sv = " + f_(E.sv) + " " + LU);
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = 2 * " + g.tensionFactorText + " * 0.6 * Fexx * (5/8) * t * Le");
    OKPrintToFile("= 2 * " + g.tensionFactorText + " * 0.6 * " + f_(Fexx) + " * (5/8) * " +
                  f_(g.t) + " * " + f_(E.sv));
    OKPrintToFile(StrengthResultLine(2 * g.tensionFactor * 0.6f * Fexx * 0.625f * g.t * E.sv, Ff));
    // The connection plate as a hanger.
    BeginReportHeading("     Plate Bending & Bolt Tension");
    OKPrintToFile("3Plate Bending with Prying Action:");
    OKPrintToFile("");
    const float Vm = V * (1 - E.ShearBolts / (E.ShearBolts + 8.0f)) / 2;
    const float rt = BoltsForTension(bolts, Ff / 2, Vm / 2, 2);
    const float Tn =
        HangerStrength(bolts, E.HoleVertical, E.Fu, tc, g.a, g.b, rt, "ConnectionPlate");
    const float q = PryingForce;
    OKPrintToFile("Total " + StrengthWord + ":");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = 4*" + PhiSymbol + "Tn = " + f_(4 * Tn) +
                  (Meets(4 * Tn, Ff) ? " >_ " : " << ") + f_(Ff) + " " + FU +
                  (Meets(4 * Tn, Ff) ? " (OK)" : " (NG)"));
    AddReportHeading("     Plate Shear");
    PlateShearLines(tc, "t");
    // The end plate.
    BeginReportHeading("  End Plate");
    OKPrintToFile("1End Plate");
    AddReportHeading("     Plate Bending");
    OKPrintToFile("");
    OKPrintToFile(
        EndPlateVerdict(tc > 0 && Meets(E.Thickness, tc), "End PL Thickness = " + f_(E.Thickness),
                        " >_ Conn. PL Thickness = ", " << Conn. PL Thickness = ", f_(tc) + " " + LU,
                        "  (OK)", "  (NG)"));
    OKPrintToFile("");
    OKPrintToFile("");
    OKPrintToFile("Bending of Plate at Beam Flange Tip:");
    const float MuTip = (E.g - Beam.BF) / 2 * Ff / 2 - 2 * q * g.a;
    OKPrintToFile("");
    OKPrintToFile("Mu_tip = (g - bf)/2 * Ff/2 - 2 * qu * a");
    OKPrintToFile("= (" + f_(E.g) + " - " + f_(Beam.BF) + ") / 2 * " + f_(Ff) + " / 2 - 2 * " +
                  f_(q) + " * " + f_(g.a));
    OKPrintToFile("= " + f_(MuTip) + " " + MomentUnit);
    OKPrintToFile("");
    const float phiMn = FiOmega0_9N * E.Fy * (2 * g.a + Beam.tf) * E.Thickness * E.Thickness / 4;
    OKPrintToFile(PhiText() + "Mn = " + FiOmega0_9 + "   * Fy * (2 * a + tf) * tp^2 / 4");
    OKPrintToFile("= " + FiOmega0_9 + "   * " + f_(E.Fy) + " * (2 * " + f_(g.a) + " + " +
                  f_(Beam.tf) + ") * " + f_(E.Thickness) + "^2 / 4");
    OKPrintToFile(EndPlateVerdict(Meets(phiMn, MuTip), "= " + f_(phiMn), " >_ ", " << ",
                                  f_(MuTip) + " " + MomentUnit, " (OK)", " (NG)"));
    AddReportHeading("     Plate Shear");
    PlateShearLines(E.Thickness, "tp");
    // The beam's welds to the end plate.
    AddReportHeading("     Beam-to-End Plate Welds");
    OKPrintToFile("");
    OKPrintToFile("Flange Weld:");
    const float wFlange = MinimumWeld(E.Thickness, Beam.tf);
    OKPrintToFile(EndPlateVerdict(Meets(E.FlangeWeld, wFlange), "Minimum Weld = " + f_(wFlange),
                                  " <_ ", " >> ", f_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile("");
    OKPrintToFile("Minimum Length of Flange Resisting the Tip Force:");
    const float yieldDen = FiOmega0_9N * Beam.Fy * Beam.tf;
    const float Lf = Quotient(Ff / 2, yieldDen);
    OKPrintToFile("Lf = (Ff / 2) / (" + FiOmega0_9 + "   * Fy * tf)");
    OKPrintToFile("= (" + f_(Ff) + " / 2) / (" + FiOmega0_9 + "   * " + f_(Beam.Fy) + " * " +
                  f_(Beam.tf) + ")");
    OKPrintToFile(EndPlateVerdict(yieldDen > 0 && Meets(Beam.BF / 2, Lf), "= " + f_(Lf),
                                  " <_ bf/2 = ", " >> bf/2 = ", f_(Beam.BF / 2) + " " + LU,
                                  "  (OK)", "  (NG)"));
    OKPrintToFile("");
    OKPrintToFile("Minimum Flange Weld Length to Resist the Tip Force:");
    const float weldDen = FiOmega0_75N * 0.6f * 2 * Fexx * 0.707f * E.FlangeWeld;
    const float Lw = Quotient(Ff / 2, weldDen);
    OKPrintToFile("Lf = (Ff / 2) / (" + FiOmega0_75 + "  * 0.6 *2* Fexx * 0.707 * w)");
    OKPrintToFile("= (" + f_(Ff) + " / 2) / (" + FiOmega0_75 + "  * 0.6 *2* " + f_(Fexx) +
                  " * 0.707 * " + f_(E.FlangeWeld) + ")");
    OKPrintToFile(EndPlateVerdict(weldDen > 0 && Meets(Beam.BF / 2 + Beam.tf, Lw), "= " + f_(Lw),
                                  " <_ bf/2 + tf = ", " >> bf/2 + tf = ",
                                  f_(Beam.BF / 2 + Beam.tf) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile("");
    OKPrintToFile("3Web Weld for Shear:");
    const float wWeb = MinimumWeld(E.Thickness, Beam.tw);
    OKPrintToFile(EndPlateVerdict(Meets(E.WebWeld, wWeb), "Minimum Weld = " + f_(wWeb), " <_ ",
                                  " >> ", f_(E.WebWeld) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile("");
    OKPrintToFile("Effective Length, Le = " + f_(g.Le) + " " + LU);
    OKPrintToFile("(See Above for Calculation.)");
    OKPrintToFile("");
    OKPrintToFile(PhiText() + "Rn = 2 * " + FiOmega0_75 + " *0.4242" + " * Fexx * w * Le");
    OKPrintToFile("= 2 * " + FiOmega0_75 + " *0.4242" + " * " + f_(Fexx) + " * " + f_(E.WebWeld) +
                  " * " + f_(g.Le));
    OKPrintToFile(StrengthResultLine(2 * FiOmega0_75N * 0.4242f * Fexx * E.WebWeld * g.Le, V));
    OKPrintToFile("");
    EndPlateWebTensionLines(4);
    Beam.EndOffset = E.Thickness + EndPlateConnPlateThickness;
}
