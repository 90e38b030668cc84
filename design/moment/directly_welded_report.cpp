// The report section of the directly welded flanges: the extension plates
// and their welds on a column web, or the groove weld of the beam flange
// with the checks of an HSS face.
#include "design/moment/directly_welded_forces.h"

#include "design/moment/column_web_plates.h"
#include "design/seismic/fema_report.h"
#include "design/seismic/seismic_factors.h"
#include "design/shear/interface_summary.h"
#include "kernel/connecting_elements.h"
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

#include <cmath>
#include <string>

namespace {

/// The extension plates' section: the plates, their checks and their welds
/// to the column flanges and web.
void ReportExtensionPlates(const DirectWeldForces& f) {
    const MomentToWebData& C = MomToWeb;
    MomentToWebData& Top = MomToWebTopPlate;
    MomentToWebData& Bot = MomToWebBotPlate;
    const float t = Min(Top.ExtensionThickness, Bot.ExtensionThickness);
    const float tMax = max(Top.ExtensionThickness, Bot.ExtensionThickness);
    const std::string& LU = LengthUnit;
    const std::string& FU = ForceUnit;

    // The plates.
    OKPrintToFile("");
    if (Top.ExtensionThickness == Bot.ExtensionThickness) {
        OKPrintToFile("3   " + f_(t) + " " + LU + "  Flange Extension Plate - " + C.Material);
    } else {
        OKPrintToFile(" " + f_(Top.ExtensionThickness) + " " + LU +
                      "  Top Flange Extension Plate - " + C.Material);
        OKPrintToFile("3   " + f_(Bot.ExtensionThickness) + " " + LU +
                      "  Bottom Flange Extension Plate - " + C.Material);
    }
    // The flange force.
    OKPrintToFile("");
    OKPrintToFile("Flange Force, Ff:");
    OKPrintToFile("= P/2 + M/(d-tf)");
    OKPrintToFile("= " + f_(std::fabs(Beam.p)) + (Units == "Metric" ? "/2 + * " : "/2 + ") +
                  f_(std::fabs(Beam.M)) + "/ (" + f_(Beam.d) + " - " + f_(Beam.tf) + ")");
    OKPrintToFile("= " + f_(f.Ff) + " " + FU);
    // The beam flange's groove weld to the plate.
    BeginReportHeading("  Flange Extension Plate");
    OKPrintToFile("1Check Flange Extension Plate");
    OKPrintToFile("");
    OKPrintToFile("3Beam Flange-to-Plate Weld:");
    OKPrintToFile("Weld Strength = ");
    OKPrintToFile("Weld Strength = " + FiOmega0_9 + " *Fy*bf*tf");
    OKPrintToFile("= " + FiOmega0_9 + " * " + f_(Beam.Fy) + " * " + f_(Beam.BF) + " * " +
                  f_(Beam.tf));
    OKPrintToFile(StrengthResultLine(FiOmega0_9N * Beam.Fy * Beam.BF * Beam.tf, f.Ff));
    // Tension over the beam flange width.
    OKPrintToFile("");
    OKPrintToFile("Extension PL Tension Strength (yielding) = " + FiOmega0_9 + "  *Fy*bf*tp");
    OKPrintToFile("= " + FiOmega0_9 + "  * " + f_(C.Fy) + " * " + f_(Beam.BF) + " * " + f_(t));
    OKPrintToFile(StrengthResultLine(FiOmega0_9N * C.Fy * Beam.BF * t, f.Ff));
    OKPrintToFile("");
    OKPrintToFile("Extension PL Tension Strength (fracture) = " + FiOmega0_75 + " *Fu*bf*tp");
    OKPrintToFile("= " + FiOmega0_75 + " * " + f_(C.Fu) + " * " + f_(Beam.BF) + " * " + f_(t));
    OKPrintToFile(StrengthResultLine(FiOmega0_75N * C.Fu * Beam.BF * t, f.Ff));
    // The force at each half-flange.
    OKPrintToFile("");
    OKPrintToFile("3Plate Shear Strength at Column Flange Weld: ");
    OKPrintToFile("");
    OKPrintToFile("Force at each half-flange, Fs:");
    OKPrintToFile("");
    const std::string divisor = f.fourWelds ? "4" : "2";
    OKPrintToFile("Fs = (Ff + F_Shear)/" + divisor + " = (" + f_(f.Ff) + " + " + f_(FShear) + ")/" +
                  divisor + " = " + f_(f.Fs) + " " + FU);
    if (f.fourWelds) OKPrintToFile("");
    OKPrintToFile("");
    OKPrintToFile("(F_Shear = " + f_(FShear) + " " + FU + " is from shear plate.)");
    OKPrintToFile("");
    // Plate shear along the flange welds.
    OKPrintToFile(PhiText() + "Rn = " + FiOmega1 + "  *0.6*Fy*tp*Ls");
    const bool cjpFlange = MomToWebW1CJP != 0;
    float shear = 0;
    if (cjpFlange) {
        shear = FiOmega1N * 0.6f * C.Fy * t * f.Ls;
        OKPrintToFile("= " + FiOmega1 + "  *0.6 * " + f_(C.Fy) + " * " + f_(t) + "  * " + f_(f.Ls));
    } else {
        shear = FiOmega1N * 0.6f * C.Fy * t * (f.Ls - 2 * Top.w1);
        OKPrintToFile("= " + FiOmega1 + "  *0.6 * " + f_(C.Fy) + " * " + f_(t) + "  * (" +
                      f_(f.Ls) + " - 2 * " + f_(Top.w1) + ")");
    }
    OKPrintToFile(StrengthResultLine(shear, f.Fs));
    // Width-to-thickness. A plate that does not reach out or has no
    // thickness fails rather than reading as stocky.
    const float limit = PlateSlendernessLimit(C.Fy);
    const float ratio = Quotient(f.Lprime, t);
    const bool compact = f.Lprime > 0 && t > 0 && limit > 0 && Meets(limit, ratio);
    OKPrintToFile("");
    OKPrintToFile("Width/Thickness = " + f_(f.Lprime) + "/" + f_(t));
    OKPrintToFile("= " + f_(ratio) +
                  (compact ? " <_ 0.56 * (E / Fy)^0.5 = " : " >> 0.56 * (E / Fy)^0.5 = ") +
                  f_(limit) + (compact ? " (OK)" : " (NG)"));
    // Buckling over the extension beyond the flange tips.
    const float L = Bot.a;
    const float b = Min(Beam.BF, Column.d - 2 * Column.tf);
    OKPrintToFile("");
    OKPrintToFile("3Flange Extension PL Buckling:");
    OKPrintToFile("");
    OKPrintToFile("Unbraced Length, L = " + f_(L) + " " + LU +
                  " , Effective Length Factor, K = 1.2");
    OKPrintToFile("");
    const float kLr = Quotient(1.2f * std::sqrt(12.0f) * L, t);
    OKPrintToFile("KL/r = k*L/(t/3.464) = " + f_(1.2f) + " * " + f_(L) + "/(" + f_(t) +
                  "/3.464) = " + f_(kLr));
    const float Fcr = BucklingStress(kLr, C.Fy);
    OKPrintToFile("");
    const float Pc = FiOmega0_9N * Fcr * b * t;
    const bool holds = Meets(Pc, f.Ff);
    OKPrintToFile(PhiText() + "cPn = " + FiOmega0_9 + "*Fcr*Ag = " + FiOmega0_9 + "*" + f_(Fcr) +
                  "*" + f_(b) + "*" + f_(t) + " = " + f_(Pc) + (holds ? " >_ " : " << ") +
                  f_(f.Ff) + " " + FU + (holds ? " (OK)" : " (NG)"));
    OKPrintToFile("");
    // The stiffener opposite takes the plate's thickness.
    Top.StiffenerThickness = Top.ExtensionThickness;
    Bot.StiffenerThickness = Bot.ExtensionThickness;
    const float wminFlange = MinimumWeld(tMax, Column.tf);
    const float wminWeb = MinimumWeld(tMax, Column.tw);
    // The welds to the column flanges.
    BeginReportHeading("  Extension Plate to Support Weld");
    OKPrintToFile("1Extension Plate to Support Weld:");
    OKPrintToFile("");
    const float Lf = cjpFlange ? f.Ls : f.Ls - 2 * Top.w1;
    OKPrintToFile("");
    OKPrintToFile("3Weld to column flange:");
    OKPrintToFile("(See above for the weld force.)");
    OKPrintToFile("");
    if (cjpFlange) {
        OKPrintToFile("Plate to flange weld is CJP");
    } else {
        OKPrintToFile("Minimum fillet weld size:");
        OKPrintToFile("");
        OKPrintToFile(MinimumWeldLine(wminFlange, Top.w1));
    }
    // The weld's own strength at each half-flange.
    OKPrintToFile("");
    OKPrintToFile("Weld Strength at Each Half-Flange:");
    OKPrintToFile("");
    float weld = 0;
    if (cjpFlange) {
        const std::string k = CJPWeldCoefficientText();
        weld = CJPWeldStrength(t, Lf);
        OKPrintToFile(PhiText() + "Rn = " + k + "*Fexx*tp*Lw = " + k + " * " + f_(Fexx) + " * " +
                      f_(t) + " * " + f_(Lf));
    } else {
        weld = FilletPairLine(Top.w1, Lf);
    }
    OKPrintToFile(StrengthResultLine(weld, f.Fs));
    // The column flanges beside the weld, one shear plane at the top
    // of the column.
    ColumnFlangeShearAtWelds(f.Ls, f.Fs, false);
    // The weld to the column web, where the plate has one.
    const int16_t config = C.Configuration;
    if (config != 6 && config != 7 && config != 9 && config != 10) return;
    OKPrintToFile("");
    OKPrintToFile("3Weld to column web:");
    OKPrintToFile("");
    const bool cjpWeb = MomToWebW2CJP != 0;
    if (cjpWeb)
        OKPrintToFile("Plate to web weld is CJP");
    else
        OKPrintToFile(MinimumWeldLine(wminWeb, Top.w2));
    if (!f.fourWelds) return;
    const float web = cjpWeb ? WebYieldLine(FiOmega1N, FiOmega1, Min(C.Fy, Column.Fy), t, f.Lw)
                             : FilletPairLine(Top.w2, f.Lw);
    OKPrintToFile(StrengthResultLine(web, 2 * f.Fs));
}

/// Chord stress factor of the HSS face under the column's axial load: 1 for
/// none or tension; 0 for a column without area or yield stress, which
/// then carries nothing.
float ChordStressFactor() {
    if (Column.p <= 0) {
        OKPrintToFile("Column P is zero or Tensile (Negative), Qf = 1");
        return 1;
    }
    const float fa = Quotient(Column.p, Column.A);
    OKPrintToFile("Fa = P / A = " + f_(Column.p) + " / " + f_(Column.A) + " = " + f_(fa) + " " +
                  StressUnit);
    OKPrintToFile("");
    float Qf = 0;
    if (Column.A > 0 && Column.Fy > 0) {
        const float ratio = fa / Column.Fy;
        Qf = 1 - 0.3f * ratio * (1 + ratio);
    }
    OKPrintToFile("Qf = 1-0.3*fa/Fy * (1 + fa/Fy)");
    OKPrintToFile("= 1 - 0.3 * " + f_(fa) + " / " + f_(Column.Fy) + " * (1 + " + f_(fa) + " / " +
                  f_(Column.Fy) + ")");
    OKPrintToFile("= " + f_(Qf));
    return Qf;
}

/// The HSS face under the beam flange's point load: local yielding against
/// the flange's own limit, then the yield lines where they apply.
void ReportHssFace(float Ff) {
    const std::string& LU = LengthUnit;
    const std::string& FU = ForceUnit;
    OKPrintToFile(StrengthWord + " Based on Effective Flange Width:");
    OKPrintToFile("");
    const float Qf = ChordStressFactor();
    OKPrintToFile("");
    const float b1 = Beam.BF;
    const float b0 = Column.HSSWideFace ? Column.d : Column.BF;
    OKPrintToFile("b1 = bf = " + f_(b1) + " " + LU + "     bo = HSS width = " + f_(b0) + " " + LU);
    OKPrintToFile("");
    const float Cb = FiOmega0_9N * Beam.Fy * Beam.tf * Beam.BF;
    OKPrintToFile("Limiting Strength = " + FiOmega0_9 + "  *Fyb*tf*b1");
    OKPrintToFile("= " + FiOmega0_9 + "   *" + f_(Beam.Fy) + "*" + f_(Beam.tf) + "*" + f_(Beam.BF) +
                  " = " + f_(Cb) + " " + FU);
    const float t = Column.tf;
    const float R1 = Qf * FiOmega0_95N * 10 * Column.Fy * t * t * Quotient(b1, b0);
    OKPrintToFile(PhiText() + "Rn = " + PhiSymbol + " * 10 * Fy * t^2 * (b1/b0)*Qf");
    OKPrintToFile("= " + FiOmega0_95 + " * 10 * " + f_(Column.Fy) + " * " + f_(t) + "^2 * (" +
                  f_(b1) + " / " + f_(b0) + ") * " + f_(Qf));
    OKPrintToFile("= " + f_(R1) + " " + FU);
    const float R = Min(R1, Cb);
    const bool holds = Meets(R, Ff);
    OKPrintToFile(PhiText() + "Rn = " + f_(R) + (holds ? " >_ " : " << ") + f_(Ff) + " " + FU +
                  (holds ? " (OK)" : " (NG)"));
    OKPrintToFile("");
    // The yield line equations hold only for a flange narrower than the face
    // and wider than 0.95 of the face less three walls.
    AddReportHeading("  Yielding of HSS Face");
    OKPrintToFile("3Local Yielding of HSS Face:");
    OKPrintToFile("");
    OKPrintToFile("3Check if yield line equations are valid:");
    OKPrintToFile("");
    const float B = b0 - 3 * t;
    const bool wideEnough = 0.95f * B < b1;
    OKPrintToFile("0.95 * B << b1:  0.95*" + f_(B) + " = " + f_(0.95f * B) +
                  (wideEnough ? " < " + f_(b1) + "   " + LU + " (OK)"
                              : " >_ " + f_(b1) + "   " + LU + " (NG)"));
    const bool narrowEnough = b1 < b0;
    OKPrintToFile("b1 << b0 :  " + f_(b1) +
                  (narrowEnough ? " < " + f_(b0) + "   " + LU + " (OK)"
                                : " >_  " + f_(b0) + "   " + LU + " (NG)"));
    if (wideEnough && narrowEnough) {
        OKPrintToFile("");
        const float Ry = Qf * FiOmega0_9N * Column.Fy * t * t *
                         (2 * Beam.tf / (b0 - b1) + 3 / std::sqrt(1 - b1 / b0));
        OKPrintToFile(PhiText() + "Rn = " + FiOmega0_9 +
                      "  *Fy*t^2 *(2*tf /(b0 - b1) + 3/(1 - b1 / b0)^0.5)*Qf");
        OKPrintToFile("= " + FiOmega0_9 + "   * " + f_(Column.Fy) + " * " + f_(t) + "^2 * (2 * " +
                      f_(Beam.tf) + " /(" + f_(b0) + " - " + f_(b1) + ") + 3 / (1 - " + f_(b1) +
                      " / " + f_(b0) + ")^0.5)*" + f_(Qf));
        OKPrintToFile(StrengthResultLine(Ry, Ff));
    } else {
        OKPrintToFile("3Yield line equations not valid.");
    }
    OKPrintToFile("");
}

/// Whether the beam is a reduced beam section of a high seismic frame, whose
/// moment is the probable maximum moment at the column face.
bool ReducedBeamSectionAtTheFace() {
    return SeismicMode != 0 && RGreaterThan3 != 0 && PQ358RBS != 0 &&
           ConnectionTypeCode == kBeamToColumnFlange && Beam.Zx > 0;
}

/// The groove welds of a reduced beam section. Its moment Mf at the face is
/// carried by the whole section, flanges and CJP welded web, so a flange
/// carries its plastic share bf tf (d - tf) / Zx of Mf / (d - tf). The
/// weld, a demand critical CJP matching the flange, is as strong as the
/// flange's expected yield Ry Fy b t, taken with the factor of the face
/// moment's check Mf <= Mpe; the full flange, as the cut starts clear of
/// the face. So the weld holds exactly when that check holds.
void ReportReducedBeamSectionWelds() {
    const float share = Beam.BF * Beam.tf / Beam.Zx;
    const float Ff = std::fabs(Beam.p) / 2 + std::fabs(Beam.M) * share;
    OKPrintToFile("Flange Force at Column Face, Ff:");
    OKPrintToFile("= P/2 + Mf*bf*tf/Zx");
    OKPrintToFile("= " + f_(std::fabs(Beam.p)) + "/2 + " + f_(std::fabs(Beam.M)) + " * " +
                  f_(Beam.BF) + " * " + f_(Beam.tf) + " / " + f_(Beam.Zx));
    OKPrintToFile("= " + f_(Ff) + " " + ForceUnit);
    OKPrintToFile("");
    const float Ry = RyRtFactor(Beam.Material, "Ry");
    const float Fy = Min(Beam.Fy, Column.Fy);
    const float b = Min(Column.BF, Beam.BF);
    OKPrintToFile("Full Penetration Weld " + StrengthWord + " = " + FiOmega1 + " *Ry*Fy*b*t");
    OKPrintToFile("= " + FiOmega1 + " * " + f_(Ry) + " * " + f_(Fy) + " * " + f_(b) + " * " +
                  f_(Beam.tf));
    OKPrintToFile(StrengthResultLine(FiOmega1N * Ry * Fy * b * Beam.tf, Ff));
    OKPrintToFile("");
}

/// The beam flanges' groove welds to a column flange or an HSS face.
void ReportGrooveWelds(const DirectWeldForces& f) {
    AddReportHeading("  Weld Strength");
    OKPrintToFile("1Weld Strength");
    if (ReducedBeamSectionAtTheFace()) {
        ReportReducedBeamSectionWelds();
        return;
    }
    OKPrintToFile("Flange Force, Ff:");
    OKPrintToFile("= P/2 + M/(d-tf)");
    OKPrintToFile("= " + f_(std::fabs(Beam.p)) + "/2) + " + f_(std::fabs(Beam.M)) + "/ (" +
                  f_(Beam.d) + " - " + f_(Beam.tf) + ")");
    OKPrintToFile("= " + f_(f.Ff) + " " + ForceUnit);
    OKPrintToFile("");
    const float Fy = Min(Beam.Fy, Column.Fy);
    const float b = Min(Column.BF, Beam.BF);
    OKPrintToFile("Full Penetration Weld " + StrengthWord + " = " + FiOmega0_9 + "  *Fy*b*t");
    OKPrintToFile("= " + FiOmega0_9 + "   * " + f_(Fy) + " * " + f_(b) + " * " + f_(Beam.tf));
    OKPrintToFile(StrengthResultLine(FiOmega0_9N * Fy * b * Beam.tf, f.Ff));
    OKPrintToFile("");
    if (ConnectionTypeCode == kBeamToHssColumn) ReportHssFace(f.Ff);
}

} // namespace

void ReportDirectlyWelded(const DirectWeldForces& forces) {
    // The section's heading.
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    OKPrintToFile("1" + SideBeamLabel + " - " + Beam.Name);
    if (FemaMode) {
        PrintFema();
        return;
    }
    OKPrintToFile("1Moment Connection With Directly Welded Flanges:");
    OKPrintToFile("");
    if (ConnectionTypeCode == kBeamToColumnWeb)
        ReportExtensionPlates(forces);
    else
        ReportGrooveWelds(forces);
    // The batch run's XML elements.
    if (BatchMode) PrintSummaryForInterface("DIRECT WELDING", "Moment");
}
