#include "design/moment/flange_plates_bolted_report.h"

#include "design/moment/flange_plate_lines.h"
#include "design/moment/flange_plate_rules.h"
#include "design/moment/flange_plates_joint.h"
#include "design/seismic/fema_report.h"
#include "design/seismic/fema_types.h"
#include "kernel/beam_web.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"

#include <string>
#include <vector>

namespace {

/// FEMA-350 block shear takes the factor 1: FiOmega0_75N and its printed
/// form are 1 while this lives, and back as they were on every way out.
class UnitBlockShearFactor {
  public:
    UnitBlockShearFactor() : number_(FiOmega0_75N), text_(FiOmega0_75) {
        FiOmega0_75N = 1;
        FiOmega0_75 = "1";
    }
    ~UnitBlockShearFactor() {
        FiOmega0_75N = number_;
        FiOmega0_75 = text_;
    }
    UnitBlockShearFactor(const UnitBlockShearFactor&) = delete;
    UnitBlockShearFactor& operator=(const UnitBlockShearFactor&) = delete;

  private:
    float number_;
    std::string text_;
};

/// The plate's width at the column: the HSS plate's U, or b.
float ColumnWidth(bool fema) {
    if (!fema && OnHssColumn()) return 2 * TopPlateWs + HssAcross();
    return TopPlate.Width;
}

/// The transverse edge of the plate's block shear from its outer line across
/// the plate width U, on a column flange as on an HSS.
float BlockShearEdgeOfWidth(float U) {
    const PlateData& p = TopPlate;
    return p.BoltLines == 4 ? (U - p.InnerGage - 2 * p.OuterGage) / 2 : (U - p.InnerGage) / 2;
}

void ReportBoltChecks(float Ff) {
    const PlateData& p = TopPlate;
    BoltData& bolts = TopPlateBolts;
    const float d = bolts.Diameter;
    const float n = bolts.NumberOfBolts;
    const float Ru = Quotient(Ff, n);
    const float FuT = p.Fu * p.Thickness;
    const float FuTf = Beam.Fu * Beam.tf;
    const float g = p.InnerGage;
    const float g2 = p.OuterGage;
    const bool four = p.BoltLines == 4;

    AddReportHeading("  Ceck Bolts");
    ReportOut("1Check Bolts");
    ReportOut("");
    ReportMinimumSpacing(p, bolts, Ru);
    ReportOut("");
    ReportOut("Edge Distance on Plate Parallel to Beam Axis, el:");
    ReportOut(
        AtLeastLengthLine(bolts.EdgeLong, MinimumEdgeDist(d, Ru, FuT, ShearedEdge(d), 0,
                                                          p.HoleLongitudinal, bolts.HoleType)));
    ReportOut("");
    ReportOut("Edge Distance on Plate Transverse to Beam, et:");
    ReportOut(
        AtLeastLengthLine(four ? (p.Width - g - 2 * g2) / 2 : (p.Width - g) / 2, ShearedEdge(d)));
    ReportOut("");
    ReportOut("Edge Distance on Beam Parallel to Beam Axis, el:");
    ReportOut(AtLeastLengthLine(Beam.ef, MinimumEdgeDist(d, Ru, FuTf, ShearedEdge(d), 0,
                                                         Beam.FlangeHoleLong, bolts.HoleType)));
    ReportOut("");
    ReportOut("Edge Distance Transverse to Beam, et:");
    ReportOut(
        AtLeastLengthLine(four ? (Beam.BF - g - 2 * g2) / 2 : (Beam.BF - g) / 2, RolledEdge(d)));
    ReportOut("");
    const float Rs = n * bolts.BoltStrength;
    const bool ok = Meets(Rs, Ff);
    ReportOut(" Shear Strength of Bolts = " + TrimRight(PhiSymbol) + "n*Fv = " + f_(n) + " *  " +
              f_(bolts.BoltStrength) + " =  " + f_(Rs) + (ok ? " >_ " : " << ") + f_(Ff) + " " +
              ForceUnit + (ok ? " (OK)" : " (NG)"));
}

void ReportBearing(float Ff) {
    const PlateData& p = TopPlate;
    const BoltData& bolts = TopPlateBolts;
    const float d = bolts.Diameter;
    const float nT = p.BoltLines;
    const float nl = p.BoltRows;
    const float s = bolts.SpacingLong;

    ReportOut("");
    ReportOut("Bolt Bearing on Plate:");
    float Fbe = EdgeBearing(1, bolts.EdgeLong, p.HoleLongitudinal, d, p.Fu, bolts.HoleType);
    float Fbs = SpacingBearing(1, s, p.HoleLongitudinal, d, bolts.HoleType, p.Fu);
    ReportOut(StrengthWord + " = Nt *(Fbe + Fbs * (Nl - 1))*t");
    ReportOut("= " + f_(nT) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(nl) + " - 1)) * " +
              f_(p.Thickness));
    ReportOut(StrengthResultLine(p.Thickness * nT * (Fbe + Fbs * (nl - 1)), Ff));

    ReportOut("");
    ReportOut("Bolt Bearing on Flange:");
    Fbe = EdgeBearing(1, Beam.ef, Beam.FlangeHoleLong, d, Beam.Fu, bolts.HoleType);
    Fbs = SpacingBearing(1, s, Beam.FlangeHoleLong, d, bolts.HoleType, Beam.Fu);
    ReportOut(StrengthWord + " = Nt *(Fbe + Fbs * (Nl - 1))*t");
    ReportOut("=" + f_(nT) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(nl) + " - 1)) * " +
              f_(Beam.tf));
    ReportOut(StrengthResultLine(Beam.tf * nT * (Fbe + Fbs * (nl - 1)), Ff));
}

void ReportPlateTension(float Ff) {
    const PlateData& p = TopPlate;
    const std::string& LU = LengthUnit;
    const std::string F1 = Fractionofinch(1);
    const float b = p.Width;
    const float nT = p.BoltLines;
    const bool nearTop = NearColumnTop();
    float W = b;
    float bg = b;
    if (OnHssColumn()) {
        const float U = ColumnWidth(false);
        const float L = p.Length;
        const float Ws = TopPlateWs;
        W = L == Ws ? U : Min(U, b + (U - b) * Quotient(L - Beam.EndOffset - Beam.ef, L - Ws));
        bg = nearTop ? W : Min(2 * Ws, W);
    } else {
        TopPlateWs = b / 2;
    }

    ReportOut("");
    AddReportHeading("  Plate Tension " + StrengthWord);
    ReportOut("1Plate Tension " + StrengthWord + ":");
    ReportOut("");
    ReportOut("Tension Yielding:");
    ReportOut("");
    ReportTensionYielding(p.Fy, bg, p.Thickness, Ff);
    ReportOut("");
    ReportOut("3Tension Rupture:");
    ReportOut("");
    ReportOut("Effective Net Width:");
    ReportOut("");
    ReportOut(std::string(nearTop ? "bn=" : "bn1=") + " b - max(0.15 * b; nT* (dh + " + F1 + "))");
    const float bn1 = NetWidth(W, nT, p.HoleLateral);
    ReportOut("= " + f_(W) + " - max(0.15 * " + f_(W) + "; " + f_(nT) + " * (" + f_(p.HoleLateral) +
              " + " + F1 + ")) = " + f_(bn1) + " " + LU);
    float bn = bn1;
    if (!nearTop) {
        const float bn2 = 1.7f * TopPlateWs;
        bn = Min(bn1, bn2);
        ReportOut("bn2 = 2 * 0.85 * Ws = 2 * 0.85 * " + f_(TopPlateWs) + " = " + f_(bn2) + " " +
                  LU);
        ReportOut("");
        ReportOut("bn = Min(bn1,bn2) =  Min(" + f_(bn1) + ";" + f_(bn2) + ") = " + f_(bn) + " " +
                  LU);
        ReportOut("");
    }
    ReportOut(TrimRight(PhiSymbol) + "Rn = " + FiOmega0_75 + " *Fu*bn*t");
    ReportOut("= " + FiOmega0_75 + "  * " + f_(p.Fu) + " * " + f_(bn) + " * " + f_(p.Thickness));
    ReportOut(StrengthResultLine(FiOmega0_75N * p.Fu * bn * p.Thickness, Ff));
}

void ReportBlockShear(float Ff, bool fema) {
    ReportOut("");
    ReportOut("3Block shear rupture of the Plate:");
    ReportOut("");
    ReportPlateBlockShear(TopPlate, TopPlateBolts, BlockShearEdgeOfWidth(ColumnWidth(fema)), Ff,
                          true);
    ReportOut("");
    ReportOut("");
    ReportOut("3Block shear rupture of the Beam Flange:");
    ReportOut("");
    ReportFlangeBlockShear(TopPlate, TopPlateBolts, Ff, true);
}

void ReportBottomCompression(float Ff) {
    const PlateData& bot = BotPlate;
    const float c = Beam.EndOffset;
    const float L = c + Beam.ef;
    ReportOut("");
    ReportOut("1Bottom Plate  Compressive Strength:");
    ReportOut("");
    ReportOut("Unbraced Length, L = c + ef = " + f_(c) + " + " + f_(Beam.ef) + " = " + f_(L) + " " +
              LengthUnit);
    ReportOut("Effective Length Factor, K = 0.65");
    ReportOut("");
    const float A = OnHssColumn() ? 2 * BotPlateWs : bot.Width;
    ReportCompression(L, bot.Thickness, A, bot.Fy, Ff, false);
}

} // namespace

void ReportBoltedFlangePlates(float Ff) {
    PlateData& p = TopPlate;
    TopPlateBolts.NumberOfBolts = static_cast<int16_t>(p.BoltRows * p.BoltLines);
    ReportOut("");
    ReportBoltsAndHoles(p, TopPlateBolts);
    ReportOut("");
    BeamCheck();
    ReportBoltChecks(Ff);
    ReportBearing(Ff);
    ReportPlateTension(Ff);
    ReportBlockShear(Ff, false);
    ReportBottomCompression(Ff);
}

void ReportFemaFlangePlates(float Ff) {
    PrintFema();
    if (TopPlate.BoltedOrWelded != "Bolted") return;
    ReportBearing(Ff);
    const UnitBlockShearFactor unit;
    ReportBlockShear(Ff, true);
    const std::vector<std::string> note = FemaPlateBlockShearNote();
    if (!note.empty()) ReportOut("");
    for (const std::string& line : note)
        ReportOut(line);
}
