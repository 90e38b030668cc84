#include "design/moment/flange_splice_report.h"

#include "design/moment/flange_plate_lines.h"
#include "design/moment/flange_plate_rules.h"
#include "design/moment/flange_splice_bolted_report.h"
#include "design/moment/flange_splice_sizing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace {

std::string Phi() {
    return TrimRight(PhiSymbol);
}

void ReportFlangeForce(float Ff) {
    const auto side = [](const char* title, const char* name, const MemberData& b) {
        ReportOut(title);
        ReportOut(std::string(name) + " = P/2 + M/d");
        ReportOut("= " + f_(std::fabs(b.p)) + "/2) + " + f_(std::fabs(b.M)) + "/ " + f_(b.d));
        ReportOut("= " + f_(std::fabs(b.p) / 2 + Quotient(std::fabs(b.M), b.d)) + " " + ForceUnit);
    };
    ReportOut("");
    ReportOut("3Flange Force, Ff:");
    ReportOut("");
    side("Right Side:", "RFf", RBeam);
    ReportOut("");
    side("Left Side:", "LFf", LBeam);
    ReportOut("");
    ReportOut("Ff = Max(RFf;LFf) = " + f_(Ff) + " " + ForceUnit);
    ReportOut("");
}

void ReportWeldedTopPlate(float Ff) {
    const PlateData& p = SpliceTopPlate;
    const float b = p.Width;
    const float t = p.Thickness;
    const float tf = Beam.tf;

    ReportOut("");
    AddReportHeading("    Top Plate Tension Strength");
    ReportTopPlateTension(p, Ff, " *0.85");
    ReportOut("");
    ReportOut("1Top Plate  Compressive Strength:");
    ReportOut("");
    ReportSpliceCompression(p, RSpliceTopPlate, LSpliceTopPlate, Ff);

    const float wmax = MaximumEdgeWeld(t);
    const float wmin = Min(MinimumWeld(t, tf), wmax);
    ReportOut("");
    AddReportHeading("    Plate to Beam Weld");
    ReportOut("1Top Plate to Beam Weld:");
    ReportOut("");
    ReportPlateWeldSizes(t, tf, wmin, wmax, p.BeamWeld);

    ReportOut("");
    ReportOut("3Weld  Strength:");
    const float Lw = p.Length - Beam.EndOffset - p.BeamWeld;
    WeldedLength = Lw;
    ReportOut("Welded length of PL, Lw = " + f_(Lw) + " " + LengthUnit);
    ReportTopPlateWeldStrength(Lw, b, p.BeamWeld, Ff);
}

void ReportWeldedBottomPlate(float Ff) {
    const PlateData& p = SpliceBotPlate;
    const std::string& LU = LengthUnit;
    const float b = p.Width;
    const float t = p.Thickness;
    const float w = p.BeamWeld;
    const float tf = Beam.tf;
    const float bf = Beam.BF;
    const float c = Beam.EndOffset;

    const float wmin = MinimumWeld(t, tf);
    const float wmax = tf <= ceyrekinchn ? tf : tf - FractionofinchN(1);
    ReportOut("");
    AddReportHeading("    Bottom Plate to Beam Weld");
    ReportOut("");
    ReportOut("3Bottom Plate-to-Flange Weld:");
    ReportOut("");
    ReportOut("Plate Thickness = " + f_(t) + " " + LU + "     Beam Flange Thickness = " + f_(tf) +
              " " + LU);
    ReportOut("");
    ReportOut("Minimum Weld Size = " + weldsize_(wmin) + " " + LU);
    ReportOut("Maximum Weld Size = " + maxweldsize_(wmax) + " " + LU);
    ReportOut("");
    const bool sizeOk = Meets(w, wmin) && Meets(wmax, w);
    ReportOut("Weld Size = " + weldsize_(w) + " " + LU + (sizeOk ? "  (OK)" : "  (NG)"));

    const float Lw = p.Length - c - w;
    WeldedLength = Lw;
    ReportOut("Welded length of PL, Lw = Lp-c-w");
    ReportOut("= " + f_(p.Length) + " - " + f_(c) + " - " + f_(w) + " = " + f_(Lw) + " " + LU);
    ReportOut("");
    const float beta = WeldBetaFactor(Lw, w);
    ReportOut(BetaChar + " = " + f_(beta));
    if (beta < 1) {
        ReportOut(Phi() + "Rn = " + FiOmega0_75 + " * " + BetaChar +
                  "* 0.4242 * Fexx * w * 2* Lw ");
        ReportOut("= " + FiOmega0_75 + " * " + f_(beta) + "* 0.4242 * " + f_(Fexx) + " * " + f_(w) +
                  " * 2 * " + f_(Lw));
    } else {
        ReportOut(Phi() + "Rn = " + FiOmega0_75 + "* 0.4242 * Fexx * w * 2* Lw ");
        ReportOut("= " + FiOmega0_75 + "* 0.4242 * " + f_(Fexx) + " * " + f_(w) + " * 2 * " +
                  f_(Lw));
    }
    ReportOut(ForceVerdictNoSpace(2 * Min(beta, 1.0f) * FilletStrength(w) * Lw, Ff));

    ReportOut("");
    ReportOut("Plate Width on " + SideBeamLabel);
    const bool wide = Meets(b, bf + 2 * w);
    ReportOut("= " + f_(b) + (wide ? " >_ bf + 2*w = " : " << bf + 2*w = ") + f_(bf) + " + 2*" +
              f_(w) + " = " + f_(bf + 2 * w) + " " + LU + (wide ? "  (OK)" : "  (NG)"));

    ReportOut("");
    AddReportHeading("    Bottom Plate Tension Strength");
    ReportOut("");
    ReportOut("Bottom Plate Tension Strength:");
    ReportOut("");
    ReportOut("Tension Yielding:");
    ReportOut("");
    ReportTensionYielding(p.Fy, b, t, Ff);
    ReportOut("");
    ReportOut("Tension Rupture:");
    const float Lr = Quotient(p.Length - c, bf);
    const float U = Lr >= 1.5f ? 0.85f : (Lr >= 1 ? 0.75f : 0.0f);
    if (U > 0) {
        ReportOut("");
        ReportOut(Phi() + "Rn = " + FiOmega0_75 + " *U*Fu*b*t");
        ReportOut("= " + FiOmega0_75 + " *" + f_(U) + " * " + f_(p.Fu) + " * " + f_(b) + " * " +
                  f_(t));
        ReportOut(StrengthResultLine(FiOmega0_75N * U * p.Fu * b * t, Ff));
    } else {
        ReportOut("Welded length of the plate << Beam flange width (NG)");
    }
    ReportOut("");
    ReportOut("1Bottom Plate  Compressive Strength:");
    ReportOut("");
    ReportSpliceCompression(p, RSpliceBotPlate, LSpliceBotPlate, Ff);
}

void ReportTopPlateSection(float Ff) {
    const PlateData& p = SpliceTopPlate;
    const std::string& LU = LengthUnit;
    const float Lp =
        RSpliceTopPlate.Length + LSpliceTopPlate.Length + (SpliceOverGirder() ? Girder.BF : 0);
    AddReportHeading("  Top Flange Connection");
    ReportOut("1Top Flange Connection:");
    ReportOut("");
    ReportOut("Top Plate: " + f_(Lp) + " " + LU + "  X " + f_(p.Width) + " " + LU + "  X " +
              f_(p.Thickness) + " " + LU);
    ReportOut("Plate Material: " + p.Material);
    ReportOut("");
    if (p.BoltedOrWelded == "Bolted")
        ReportBoltedSplicePlate(true, Ff);
    else
        ReportWeldedTopPlate(Ff);
}

void ReportBottomPlateSection(float Ff) {
    const PlateData& p = SpliceBotPlate;
    const std::string& LU = LengthUnit;
    const float Lp = RSpliceBotPlate.Length + LSpliceBotPlate.Length;
    AddReportHeading("  Bottom Flange Connection");
    ReportOut("1Bottom Flange Connection:");
    ReportOut("");
    ReportOut("Bottom Plate: " + f_(Lp) + " " + LU + "  X " + f_(p.Width) + " " + LU + "  X " +
              f_(p.Thickness) + " " + LU);
    ReportOut("");
    if (p.BoltedOrWelded == "Bolted")
        ReportBoltedSplicePlate(false, Ff);
    else
        ReportWeldedBottomPlate(Ff);
}

/// The weld of the beam's top (`top`) or bottom flange to the girder, into
/// `plate`'s SupportWeld; returns the closing text.
std::string ReportFlangeToGirderWeld(PlateData& plate, bool top, float Ff) {
    const std::string& LU = LengthUnit;
    const float bf = Beam.BF;
    const float tf = Beam.tf;
    const float strength = FilletStrength(1) * bf * 2;

    ReportOut("");
    AddReportHeading(top ? "    Top Flange to Girder Weld" : "    Bottom Flange to Girder Weld");
    ReportOut(top ? "1Top Flange to Girder Weld:" : "1Bottom Flange to Girder Weld:");
    const float wreq = Quotient(Ff, strength);
    plate.SupportWeld = ConvertInteger(wreq, 16);
    ReportOut("");
    ReportOut("Required Fillet Weld Size ");
    ReportOut("= Ff/(" + FiOmega0_75 + " *0.4242*Fexx*b*2)");
    ReportOut("= " + f_(Ff) + "/(" + FiOmega0_75 + " *0.4242 * " + f_(Fexx) + " * " + f_(bf) +
              " * 2) ");
    // Without an electrode no weld carries Ff, though the quotient reads 0.
    const bool noWeld = !(strength > 0) && Ff > 0;
    ReportOut("= " + f_(wreq) + " " + LU + (noWeld ? "  (NG)" : ""));
    const float Pcjp = 0.6f * Beam.Fy * bf * tf;
    if (wreq <= FractionofinchN(5)) {
        ReportOut("Use " + weldsize_(plate.SupportWeld) + " " + LU + "  Fillet Weld ");
        return "on Both Sides of Flange.";
    }
    if (Meets(Pcjp, Ff)) return "Use Full Penetration Weld.";
    const float wr = ConvertInteger(max(Quotient(Ff - Pcjp, strength), tf / 2), 16);
    plate.SupportWeld = wr;
    ReportOut("Use Full Penetration Weld with " + weldsize_(wr) + " " + LU);
    return "Reinforcement on Both Sides of Flange";
}

/// One beam's section; false when an unsupported layout ends the report.
bool ReportBeam(bool right, float Ff) {
    LoadSpliceSide(right);
    SideBeamLabel = right ? "Right Side Beam" : "Left Side Beam";
    (right ? RBeamMomentLine : LBeamMomentLine) = ReportLineCount;

    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    ReportOut("1" + SideBeamLabel);
    ReportOut("1Moment Connection Using Flange Plate: ");
    const std::string unsupported = UnsupportedSpliceLayout();
    if (!unsupported.empty()) {
        DesignMessage(unsupported);
        // The joint is not designed: the report counts it, also in batch,
        // where no box shows.
        ReportOut(unsupported + " (NG)");
        return false;
    }
    ReportFlangeForce(Ff);
    ReportBeamWithoutSize();

    const bool girder = SpliceOverGirder();
    if (!girder || (RBeam.TopCope && LBeam.TopCope)) {
        ReportTopPlateSection(Ff);
        ReportOut("");
    } else {
        ReportOut(ReportFlangeToGirderWeld(SpliceTopPlate, true, Ff));
    }
    if (!girder)
        ReportBottomPlateSection(Ff);
    else
        ReportOut(ReportFlangeToGirderWeld(SpliceBotPlate, false, Ff));
    return true;
}

} // namespace

void ReportFlangeSplicePlates() {
    const float Ff = SpliceFlangeForce();
    if (ReportBeam(true, Ff)) ReportBeam(false, Ff);
}
