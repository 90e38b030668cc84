#include "design/moment/flange_plate_lines.h"

#include "design/moment/flange_plate_rules.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>

namespace {

std::string Phi() {
    return TrimRight(PhiSymbol);
}

} // namespace

float CutTo(float Ff, int decimals) {
    // A value equal to a round number by construction may sit a float's
    // width below it; the cut must not drop a whole last decimal for that.
    const double scale = std::pow(10.0, decimals);
    const double scaled = static_cast<double>(Ff) * scale;
    return static_cast<float>(std::trunc(scaled + 1e-5 * std::fabs(scaled)) / scale);
}

std::string ForceVerdictNoSpace(float R, float Ff) {
    if (Meets(R, Ff)) return "= " + f_(R) + " >_ " + f_(Ff) + ForceUnit + " (OK)";
    return "= " + f_(R) + " << " + f_(Ff) + ForceUnit + " (NG)";
}

std::string AtLeastLengthLine(float value, float limit) {
    const bool ok = Meets(value, limit);
    return "= " + f_(value) + (ok ? " >_ " : " << ") + f_(limit) + " " + LengthUnit +
           (ok ? "  (OK)" : "  (NG)");
}

void ReportBeamWithoutSize() {
    // The force would read 0 and every check pass; the check fails instead.
    if (Beam.d > 0 && Beam.BF > 0) return;
    ReportOut("Beam d = " + f_(Beam.d) + " " + LengthUnit + ", bf = " + f_(Beam.BF) + " " +
              LengthUnit + "  (NG)");
}

void ReportTensionYielding(float Fy, float b, float t, float Ff) {
    ReportOut(Phi() + "Rn = " + FiOmega0_9 + "  *Fy*b*t");
    ReportOut("= " + FiOmega0_9 + "  *" + f_(Fy) + " * " + f_(b) + " * " + f_(t));
    ReportOut(StrengthResultLine(FiOmega0_9N * Fy * b * t, Ff));
}

void ReportTopPlateTension(const PlateData& p, float Ff, const std::string& factorText) {
    ReportOut("");
    ReportOut("1Top Plate Tension Strength:");
    ReportOut("");
    ReportOut("Tension Yielding:");
    ReportOut("");
    ReportTensionYielding(p.Fy, p.Width, p.Thickness, Ff);
    ReportOut("");
    ReportOut("Tension Rupture:");
    ReportOut("");
    ReportOut(Phi() + "Rn = " + FiOmega0_75 + " *0.85*Fu*b*t");
    ReportOut("= " + FiOmega0_75 + factorText + f_(p.Fu) + " * " + f_(p.Width) + " * " +
              f_(p.Thickness));
    ReportOut(StrengthResultLine(FiOmega0_75N * 0.85f * p.Fu * p.Width * p.Thickness, Ff));
}

void ReportPlateWeldSizes(float t, float tf, float wmin, float wmax, float w) {
    const std::string& LU = LengthUnit;
    ReportOut("Plate Thickness = " + f_(t) + " " + LU + "     Beam Flange Thickness = " + f_(tf) +
              " " + LU);
    ReportOut("Minimum Weld Size = " + weldsize_(wmin) + " " + LU +
              "    Maximum Weld Size = " + maxweldsize_(wmax) + " " + LU);
    const bool ok = Meets(w, wmin) && Meets(wmax, w);
    ReportOut("Weld Size = " + weldsize_(w) + " " + LU + (ok ? "  (OK)" : "  (NG)"));
}

float ReportTopPlateWeldStrength(float Lw, float b, float w, float Ff) {
    const float beta = WeldBetaFactor(Lw, w);
    const std::string head = Phi() + "Rn = " + FiOmega0_75 + "* 0.4242 * Fexx * w * max(";
    const std::string numbers =
        "= " + FiOmega0_75 + "* 0.4242 * " + f_(Fexx) + " * " + f_(w) + " * max(2 * ";
    float R = 0;
    if (beta < 1) {
        const float bLw = beta * Lw;
        ReportOut(BetaChar + " = " + f_(beta));
        ReportOut(head + "(2*" + BetaChar + " Lw + b);(1.7*" + BetaChar + " Lw + 1.5*b))");
        ReportOut(numbers + f_(bLw) + " + " + f_(b) + "; 1.7 * " + f_(bLw) + " + 1.5 * " + f_(b) +
                  ")");
        R = TopPlateWeldCapacity(w, bLw, b);
    } else {
        ReportOut(head + "(2*Lw + b);(1.7*Lw + 1.5*b))");
        ReportOut(numbers + f_(Lw) + " + " + f_(b) + "; 1.7 * " + f_(Lw) + " + 1.5 * " + f_(b) +
                  ")");
        R = TopPlateWeldCapacity(w, Lw, b);
    }
    ReportOut(ForceVerdictNoSpace(R, Ff));
    return R;
}

float ReportCompression(float L, float t, float width, float Fy, float Ff, bool cut) {
    const float kLr = Quotient(0.65f * L * std::sqrt(12.0f), t);
    ReportOut("KL/r = k*L/(t/3.464) = " + f_(0.65f) + " * " + f_(L) + "/(" + f_(t) +
              "/3.464) = " + f_(kLr));
    const float Fcr = BucklingStress(kLr, Fy);
    ReportOut("");
    float R = FiOmega0_9N * Fcr * width * t;
    float F = Ff;
    if (cut) {
        R = CutTo(R, 2);
        F = CutTo(Ff, 2);
    }
    const bool ok = Meets(R, F);
    ReportOut(Phi() + "cPn = " + FiOmega0_9 + "*Fcr*Ag = " + FiOmega0_9 + "*" + f_(Fcr) + "*" +
              f_(width) + "*" + f_(t) + " = " + f_(R) + (ok ? " >_ " : " << ") + f_(F) + " " +
              ForceUnit + (ok ? " (OK)" : " (NG)"));
    return R;
}

void ReportBoltsAndHoles(const PlateData& plate, const BoltData& bolts) {
    const std::string& LU = LengthUnit;
    ReportOut("Bolts on Flange: " + f_(bolts.NumberOfBolts) + " Bolts - " + plate.BoltText +
              " in " + f_(plate.BoltLines) + " Lines");
    ReportOut("Bolt Holes on Plate: " + f_(plate.HoleLateral) + " " + LU + "  Lateral X " +
              f_(plate.HoleLongitudinal) + " " + LU + "  Longitudinal");
    ReportOut("Bolt Holes on Flange: " + f_(Beam.FlangeHoleTrans) + " " + LU + "  Lateral X " +
              f_(Beam.FlangeHoleLong) + " " + LU + "  Longitudinal");
}

void ReportMinimumSpacing(const PlateData& plate, BoltData& bolts, float Ru) {
    const float d = bolts.Diameter;
    const float smin = max(
        MinimumSpacing(d, Ru, Beam.Fu * Beam.tf, Beam.FlangeHoleLong, bolts.HoleType),
        MinimumSpacing(d, Ru, plate.Fu * plate.Thickness, plate.HoleLongitudinal, bolts.HoleType));
    bolts.SpacingRequired = smin;
    const float s = bolts.SpacingLong;
    const bool ok = Meets(s, smin);
    ReportOut("Spacing, s = " + f_(s) + (ok ? " >_ Minimum Spacing = " : " << Minimum Spacing = ") +
              f_(smin) + " " + LengthUnit + (ok ? "  (OK)" : "  (NG)"));
}

void ReportPlateBlockShear(const PlateData& plate, const BoltData& bolts, float e, float Ff,
                           bool blankBeforeStrength) {
    const std::string& AU = AreaUnit;
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const float t = plate.Thickness;
    const float g = plate.InnerGage;
    const float g2 = plate.OuterGage;
    const float nl = plate.BoltRows;
    const float s = bolts.SpacingLong;
    const float Le = bolts.EdgeLong;
    const float dh = plate.HoleLateral + h16;
    const float dhl = plate.HoleLongitudinal + h16;
    const float width = Min(g, 2 * e);
    float Agt = 0, Ant = 0;
    if (plate.BoltLines == 4) {
        Agt = (width + 2 * g2) * t;
        Ant = Agt - 3 * dh * t;
        ReportOut("Agt = (Min(g1,2*e)+2*g2)*t");
        ReportOut("= (" + f_(width) + " + 2 * " + f_(g2) + ") * " + f_(t));
        ReportOut("= " + f_(Agt) + " " + AU);
        ReportOut("");
        ReportOut("Ant = Agt - (n-1)*(dh+" + F1 + ")*t");
        ReportOut("= " + f_(Agt) + " - 3 * (" + f_(dh) + ") * " + f_(t));
    } else {
        Agt = width * t;
        Ant = Agt - dh * t;
        ReportOut("Agt = Min(g,2*e)*t = " + f_(width) + " * " + f_(t));
        ReportOut("= " + f_(Agt) + " " + AU);
        ReportOut("");
        ReportOut("Ant = Agt - (dh+" + F1 + ")*t");
        ReportOut("= " + f_(Agt) + " - (" + f_(dh) + ") * " + f_(t));
    }
    ReportOut("= " + f_(Ant) + " " + AU);
    const float Agv = 2 * ((nl - 1) * s + Le) * t;
    const float Anv = Agv - 2 * (nl - 0.5f) * dhl * t;
    ReportOut("");
    ReportOut("Agv = 2 * ((nl - 1) * s + Le) * t");
    ReportOut("= 2 * ((" + f_(nl) + " - 1) * " + f_(s) + " + " + f_(Le) + ") * " + f_(t));
    ReportOut("= " + f_(Agv) + " " + AU);
    ReportOut("");
    ReportOut("Anv = Agv - 2 * (nl - 0.5) * (dh + " + F1 + ") * t");
    ReportOut("=" + f_(Agv) + " - 2*(" + f_(nl) + " - 0.5)*(" + f_(dhl) + ")*" + f_(t));
    ReportOut("= " + f_(Anv) + " " + AU);
    if (blankBeforeStrength) ReportOut("");
    float Ubs = 1;
    BlockShearNew(plate.Fu, Anv, Ubs, Ant, Agv, plate.Fy, 0, Ff);
}

void ReportFlangeBlockShear(const PlateData& plate, const BoltData& bolts, float Ff,
                            bool trailingBlank) {
    const std::string& AU = AreaUnit;
    const std::string F1 = Fractionofinch(1);
    const std::string end = trailingBlank ? " " : "";
    const float h16 = FractionofinchN(1);
    const float tf = Beam.tf;
    const float g = plate.InnerGage;
    const float nT = plate.BoltLines;
    const float nl = plate.BoltRows;
    const float s = bolts.SpacingLong;
    const float ef = Beam.ef;
    // The flange's planes run through holes the size of the plate's.
    const float dh = plate.HoleLateral + h16;
    const float dhl = plate.HoleLongitudinal + h16;
    const float Agt = (Beam.BF - g) * tf;
    const float Ant = Agt - (nT - 1) * dh * tf;
    const float Agv = 2 * ((nl - 1) * s + ef) * tf;
    const float Anv = Agv - 2 * (nl - 0.5f) * dhl * tf;
    ReportOut("Agt = (bf-g)*t = (" + f_(Beam.BF) + " - " + f_(g) + ")* " + f_(tf) + end);
    ReportOut("= " + f_(Agt) + " " + AU);
    ReportOut("");
    ReportOut("Ant = Agt - (nt-1)*(dh+" + F1 + ")*t");
    ReportOut("= " + f_(Agt) + " - (" + f_(nT) + " - 1)*(" + f_(dh) + ") * " + f_(tf) + end);
    ReportOut("= " + f_(Ant) + " " + AU);
    ReportOut("");
    ReportOut("Agv = 2 * ((nl - 1) * s + ef) * t");
    ReportOut("= 2 * ((" + f_(nl) + " - 1) * " + f_(s) + " + " + f_(ef) + ") * " + f_(tf) + end);
    ReportOut("= " + f_(Agv) + " " + AU);
    ReportOut("");
    ReportOut("Anv = Agv - 2 * (nl - 0.5) * (dh + " + F1 + ") * t");
    ReportOut("=" + f_(Agv) + " - 2*(" + f_(nl) + " - 0.5)*(" + f_(dhl) + ")*" + f_(tf) + end);
    ReportOut("= " + f_(Anv) + " " + AU);
    float Ubs = 1;
    BlockShearNew(Beam.Fu, Anv, Ubs, Ant, Agv, Beam.Fy, 0, Ff);
}
