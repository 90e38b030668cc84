// The report section of the moment end plate: its head for every
// configuration, the bolt, plate and weld checks on a column flange, and
// the batch run's XML summary.
#include "design/moment/column_web_plates.h"
#include "design/moment/moment_end_plate_parts.h"
#include "design/seismic/fema_report.h"
#include "design/shear/interface_summary.h"
#include "kernel/bolt_tension.h"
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

namespace {

void Head() {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const bool hss = ConnectionTypeCode == kBeamToHssColumn;
    const std::string plateWord = hss ? "End Plate: " : "Plate: ";
    OKPrintToFile(plateWord + f_(E.Width) + " " + LU + "  X " + f_(E.Length) + " " + LU + "  X " +
                  f_(E.Thickness) + " " + LU);
    if (hss)
        OKPrintToFile("Connection Plate: " + f_(E.Width) + " " + LU + "  X " + f_(E.Length) + " " +
                      LU + "  X " + f_(EndPlateConnPlateThickness) + " " + LU);
    OKPrintToFile("Plate Material: " + E.Material);
    OKPrintToFile("Bolts: (" + f_(2 * E.TensionBolts) + ") " + E.BoltText +
                  " Top and Bottom Flange, Total");
    OKPrintToFile((hss ? "Bolt Holes on Conn. Plate: " : "Bolt Holes on Support: ") +
                  f_(SupportHoles.HoleVert) + " " + LU + "  Vert. X " + f_(SupportHoles.HoleHoriz) +
                  " " + LU + "  Horiz.");
    OKPrintToFile((hss ? "Bolt Holes on End Plate: " : "Bolt Holes on Plate: ") +
                  f_(E.HoleVertical) + " " + LU + "  Vert. X " + f_(E.HoleHorizontal) + " " + LU +
                  "  Horiz.");
    if (E.ShearBolts > 0)
        OKPrintToFile("Bolts: (" + f_(E.ShearBolts) + ") " + E.BoltText +
                      " Additional Bolts for End Shear");
    OKPrintToFile("Weld: " + ElectrodeName);
    OKPrintToFile("");
}

void PlateAndWeldsSummary() {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const float wide = Beam.BF + BirInchN;
    if (wide > E.Width) {
        OKPrintToFile("End plate width should be " + BirInch + " " + LU +
                      " greater than beam flange width.");
        OKPrintToFile("");
    }
    if (E.Width > wide) {
        OKPrintToFile("Effective width of end plate = " + f_(wide) + " " + LU);
        OKPrintToFile("");
    }
    if (EndPlateWeldType != "F")
        OKPrintToFile("Beam Flange Weld: Full Pen. with " + weldsize_(E.FlangeWeld) + " " + LU +
                      "  Reinforcement");
    else
        OKPrintToFile("Beam Flange Weld: " + weldsize_(E.FlangeWeld) + " " + LU);
    OKPrintToFile("Beam Web Weld: " + weldsize_(E.WebWeld) + " " + LU);
    if (E.WebWeldNearFlange > E.WebWeld)
        OKPrintToFile("Beam Web Weld Near Tension Flange: " + weldsize_(E.WebWeldNearFlange) + " " +
                      LU + "  X " + f_(E.WebWeldNearFlangeLength) + " " + LU);
    else
        OKPrintToFile("Beam Web Weld Develops Tension Strength of Beam Web.");
}

void EdgeLine(const std::string& text, float e, float emin) {
    const bool ok = Meets(e, emin);
    OKPrintToFile(EndPlateVerdict(ok, text + f_(e), " >_ ", " << ", f_(emin), " (OK)", " (NG)"));
    if (!ok) OKPrintToFile("(Edge distance may be OK if plate edge is gas cut or saw cut. Check!)");
}

void CheckBolts(float Ff) {
    const EndPlateData& E = EndPlate;
    const BoltData& bolts = EndPlateBolts;
    const std::string& FU = ForceUnit;
    const int n = E.TensionBolts;
    const float V = std::fabs(Beam.V);
    BeginReportHeading("  Check Bolts");
    OKPrintToFile("1Check Bolts:");
    const int Ntotal = 2 * n + E.ShearBolts;
    const float Vt = Quotient(n * V, static_cast<float>(Ntotal));
    OKPrintToFile("");
    const float emin = ShearedEdge(bolts.Diameter);
    EdgeLine("Bolt dist. to horiz. edge of plate = ", bolts.EdgeLong, emin);
    EdgeLine("Bolt dist. to vert. edge of plate = ", (E.Width - E.g) / 2, emin);
    OKPrintToFile("");
    OKPrintToFile("Shear Force Carried by Tension Bolts for Moment, V: ");
    OKPrintToFile("= (Vtotal/Ntotal)*Nmoment = (" + f_(V) + " / " + f_(Ntotal) + ") * " + f_(n));
    OKPrintToFile("= " + f_(Vt) + " " + FU);
    OKPrintToFile("");
    if (bolts.Grade != "A325" && n > 4) {
        OKPrintToFile("Four tension bolts are not adequate, and only");
        OKPrintToFile("A325 Bolts are allowed with 8 tension bolt design.  (NG)");
        return;
    }
    OKPrintToFile("");
    const float C0 = n == 4 ? 1.0f : 0.75f;
    // BoltsForTension writes its lines here.
    const EndPlateBoltChecks c = CheckEndPlateBolts(n, E.ShearBolts, C0, Ff, false);
    const std::string phiRn = f_(bolts.BoltStrength);
    OKPrintToFile(" Tension Strength = Nmoment * C0 * " + PhiSymbol + "rn = " + f_(n) + " * " +
                  f_(C0) + " * " + f_(c.rt));
    OKPrintToFile(StrengthResultLine(c.Tcap, Ff));
    OKPrintToFile("");
    if (bolts.ConnectionType == "SC") {
        OKPrintToFile(" Shear Strength = Ntotal * Fv = " + f_(Ntotal) + " * " + phiRn + " = " +
                      f_(c.Vcap) + (Meets(c.Vcap, V) ? " >_ " : " << ") + f_(V) + " " + FU +
                      (Meets(c.Vcap, V) ? " (OK)" : " (NG)"));
        return;
    }
    if (c.carriesShear) {
        OKPrintToFile("End Reaction Strength of Tension Bolts, Rt:");
        OKPrintToFile("");
        OKPrintToFile(
            "Nominal Strength, Fv = Min [(a - Min [TensionLimit, Ff / (Ab*Nmoment)])/b, Fv0]");
        OKPrintToFile("= Min [(" + f_(c.a) + " - Min [" + f_(c.Fnt) + ", " + f_(Ff) + " / (" +
                      f_(c.Ab) + " * " + f_(n) + ")]) / " + f_(c.b) + ", " + phiRn + " / (" +
                      FiOmega0_75 + " * " + f_(c.Ab) + ")]");
        OKPrintToFile("= " + f_(c.Fv) + " " + StressUnit);
        OKPrintToFile("");
        OKPrintToFile("Rt = " + FiOmega0_75 + "  * Ab * Nmoment * Fv");
        OKPrintToFile("= " + FiOmega0_75 + "  * " + f_(c.Ab) + " * " + f_(n) + " * " + f_(c.Fv));
        OKPrintToFile("= " + f_(c.Rt) + " " + FU);
    } else {
        OKPrintToFile("End Reaction Resisted by Tension Bolts, Rt = 0");
    }
    OKPrintToFile("");
    OKPrintToFile(" Shear Strength = (Ntotal-Nmoment)*Fv + Rt");
    OKPrintToFile("= (" + f_(Ntotal) + " - " + f_(n) + ") * " + phiRn + " + " + f_(c.Rt));
    OKPrintToFile(StrengthResultLine(c.Vcap, V));
}

void FourBoltLines(float Ff, float bp) {
    const EndPlateData& E = EndPlate;
    const FourBoltPlate p = FourBoltPlateOf(Ff, bp);
    const float db = EndPlateBolts.Diameter;
    OKPrintToFile("Beam Flange Area, Af = tf * bf = " + f_(Beam.tf) + " * " + f_(Beam.BF) + " = " +
                  f_(p.Af) + AreaUnit);
    OKPrintToFile("Beam Web Area, Aw = (d-2*tf) * tw = " + f_(Beam.d) + " - 2 * " + f_(Beam.tf) +
                  ") * " + f_(Beam.tw) + " = " + f_(p.Aw) + AreaUnit);
    if (!EndPlateGradeOf().astm)
        OKPrintToFile("(Fbu, Fbt of the bolt grade: A325 values times Fu / " +
                      std::string(Units == "Metric" ? "830" : "120") + ")");
    OKPrintToFile("Ca = 1.2*(1.29*(Favg/Fbu)^0.4 * (Fbt/Fb)^0.5)");
    OKPrintToFile("= 1.2*(1.29*(" + f_(p.Favg) + "/" + f_(p.Fbu) + ")^0.4 * (" + f_(p.Fbt) + "/" +
                  f_(p.Fb) + ")^0.5)");
    OKPrintToFile("= " + f_(p.Ca));
    OKPrintToFile("Pe = Pf - db/4 - wt");
    OKPrintToFile("= " + f_(E.pf) + " - " + f_(db) + "/4 - " + f_(p.wt));
    OKPrintToFile("= " + f_(p.Pe) + " " + LengthUnit);
    OKPrintToFile("Alfa = Ca * ((bf/bp) * (Pe/d)^0.5)^0.5*(Af/Aw)^0.333");
    OKPrintToFile("= " + f_(p.Ca) + " * ((" + f_(Beam.BF) + " / " + f_(bp) + ") * (" + f_(p.Pe) +
                  " / " + f_(db) + ")^0.5)^0.5 * (" + f_(p.Af) + " / " + f_(p.Aw) + ")^0.333");
    OKPrintToFile("= " + f_(p.alpha));
    OKPrintToFile("");
    OKPrintToFile("Effective Plate Moment, Me:");
    OKPrintToFile("= Alfa * Ff * Pe / 4 ");
    OKPrintToFile("= " + f_(p.alpha) + " * " + f_(Ff) + " * " + f_(p.Pe) + " / 4 ");
    OKPrintToFile("= " + f_(p.Me) + MomentUnit);
    OKPrintToFile("");
    OKPrintToFile("Required Plate Thickness for Bending:");
    OKPrintToFile("tb = (4*Me/(bp * " + FiOmega0_9 + "   * Fy))^0.5 ");
    OKPrintToFile("= (4 * " + f_(p.Me) + " / (" + f_(bp) + " * " + FiOmega0_9 + "   * " + f_(E.Fy) +
                  "))^0.5");
    // A bolt inside the weld leaves no lever arm: no bending strength.
    const bool ok = p.Pe > 0 && Meets(E.Thickness, p.tb);
    OKPrintToFile(EndPlateVerdict(ok, "= " + f_(p.tb), " <_ ", " >> ",
                                  f_(E.Thickness) + " " + LengthUnit, "  (OK)", "  (NG)"));
    OKPrintToFile("");
}

void EightBoltLines(float Ff, float bp, int sets) {
    const EndPlateData& E = EndPlate;
    const float db = EndPlateBolts.Diameter;
    const std::string& LU = LengthUnit;
    OKPrintToFile(EndPlateVerdict(Meets(TwoAndHalfInchN, E.pf), "Pf = " + f_(E.pf), " <_ ", " >> ",
                                  TwoAndHalfInch + " " + LU, " (OK)", " (NG)"));
    const float spacing = 8.0f / 3.0f * db;
    OKPrintToFile(EndPlateVerdict(
        Meets(E.sv, spacing), "Vertical Bolt Spacing = " + f_(E.sv), "   >_  ", "   <<  ",
        f_(8.0f / 3.0f) + " * " + f_(db) + " = " + f_(spacing) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile(EndPlateVerdict(Meets(E.g, FiveAndHalfInchN), "Bolt Gage = " + f_(E.g), " >_ ",
                                  " << ", FiveAndHalfInch + " " + LU, " (OK)", " (NG)"));
    OKPrintToFile(EndPlateVerdict(Meets(SevenAndHalfInchN, E.g), "Bolt Gage = " + f_(E.g), " <_ ",
                                  " >> ", SevenAndHalfInch + " " + LU, " (OK)", " (NG)"));
    const EightBoltPlate p = EightBoltPlateOf(Ff, bp, sets);
    // Two sets share the flange force among twelve bolts and carry twice
    // the moment of one set's bolt.
    const std::string share = sets == 1 ? "6" : "12";
    OKPrintToFile("Bolt Tension, ru = Ff/" + share + " = " + f_(Ff) + " /" + share + " = " +
                  f_(p.ru) + " " + ForceUnit);
    OKPrintToFile("Peff = pf*(g^2 + pf^2)^0.5/(4.17 * " + BirInch + ")");
    OKPrintToFile("= " + f_(E.pf) + " * (" + f_(E.g) + "^2 + " + f_(E.pf) + "^2)^0.5/" +
                  f_(4.17f * BirInchN));
    OKPrintToFile("= " + f_(p.Peff) + " " + LU);
    OKPrintToFile("");
    if (sets == 1) {
        OKPrintToFile("Plate Moment, Meu = ru*Peff ");
        OKPrintToFile("= " + f_(p.ru) + " * " + f_(p.Peff) + " = " + f_(p.Meu) + " " + MomentUnit);
    } else {
        OKPrintToFile("Plate Moment, Meu = 2*ru*Peff ");
        OKPrintToFile("= 2 * " + f_(p.ru) + " * " + f_(p.Peff) + " = " + f_(p.Meu) + " " +
                      MomentUnit);
    }
    OKPrintToFile("");
    OKPrintToFile("Required Plate Thickness for Bending");
    OKPrintToFile("tb = (4*Ma/(" + FiOmega0_9 + "  *Fy*bp))^0.5");
    OKPrintToFile("= (4 * " + f_(p.Meu) + "/(" + FiOmega0_9 + "   * " + f_(E.Fy) + " * " + f_(bp) +
                  "))^0.5 ");
    OKPrintToFile(EndPlateVerdict(Meets(E.Thickness, p.tb) && E.Fy > 0 && bp > 0, "= " + f_(p.tb),
                                  " <_ ", " >> ", f_(E.Thickness) + " " + LU, "  (OK)", "  (NG)"));
}

void PlateThicknessLines(float Ff) {
    const EndPlateData& E = EndPlate;
    const float bp = EndPlateEffectiveWidth();
    BeginReportHeading("  Plate Thickness");
    OKPrintToFile("1Plate Thickness:");
    OKPrintToFile("");
    if (E.TensionBolts == 4) FourBoltLines(Ff, bp);
    if (E.TensionBolts == 8) EightBoltLines(Ff, bp, 1);
    if (E.TensionBolts == 16) EightBoltLines(Ff, bp, 2);
    OKPrintToFile("Required Plate Thickness for Shear:");
    const float ts = EndPlateShearThickness(Ff, bp);
    OKPrintToFile("ts = Ff/(2*" + FiOmega1 + "  *0.6*bp*Fy)");
    OKPrintToFile("= " + f_(Ff) + " / (2*" + FiOmega1 + "  *0.6*" + f_(bp) + " * " + f_(E.Fy) +
                  ")");
    OKPrintToFile(EndPlateVerdict(Meets(E.Thickness, ts) && E.Fy > 0 && bp > 0, "= " + f_(ts),
                                  " <_ ", " >> ", f_(E.Thickness) + " " + LengthUnit, "  (OK)",
                                  "  (NG)"));
}

void FlangeWeldLines(float Ff) {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    BeginReportHeading("  Beam Flange to Plate Weld");
    OKPrintToFile("1Beam Flange to Plate Weld: ");
    OKPrintToFile("");
    const float den = FiOmega0_75N * 0.4242f * Fexx * (2 * (Beam.BF + Beam.tf) - Beam.tw);
    const float wreq = Quotient(Ff, den);
    const auto requiredLines = [&] {
        OKPrintToFile("Required Fillet Weld Size = Ff/(" + FiOmega0_75 + " *0.4242" +
                      "*Fexx*(2*(bf + tf)-tw))");
        OKPrintToFile("= " + f_(Ff) + " / (" + FiOmega0_75 + " *0.4242" + " * " + f_(Fexx) +
                      " * (2 * (" + f_(Beam.BF) + " + " + f_(Beam.tf) + ") - " + f_(Beam.tw) +
                      ")) ");
    };
    if (EndPlateWeldType != "F") {
        requiredLines();
        if (wreq > YarimInchN)
            OKPrintToFile("= " + f_(wreq) + "  >  " + YarimInch + " " + LU +
                          "  Use CJP weld with reinforcement.");
        OKPrintToFile("");
        OKPrintToFile("CJP Weld w/Reinforcement");
        const float wr = Min(FractionofinchN(6), 0.25f * Beam.tf);
        OKPrintToFile(EndPlateVerdict(
            Meets(E.FlangeWeld, wr), "Minimum Reinforcement Size = " + weldsize_(wr), " <_ ",
            " >> ", weldsize_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
        OKPrintToFile("");
        const float Fym = Min(E.Fy, Beam.Fy);
        const float b = Min(Beam.BF, E.Width);
        const float phiRn = FiOmega0_9N * Fym * b * Beam.tf;
        OKPrintToFile("CJP Weld Strength = " + FiOmega0_9 + "  *Fy*b*t");
        OKPrintToFile("= " + FiOmega0_9 + "   * " + f_(Fym) + " * " + f_(b) + " * " + f_(Beam.tf));
        if (Meets(phiRn, Ff)) {
            OKPrintToFile("= " + f_(phiRn) + " >_ " + f_(Ff) + " " + ForceUnit + " (OK)");
        } else {
            OKPrintToFile("= " + f_(phiRn) + " << " + f_(Ff) + " " + ForceUnit);
            OKPrintToFile("CJP weld is assumed to develop beam moment strength.  (OK)");
        }
        return;
    }
    const float wmin = MinimumWeld(E.Thickness, Beam.tf);
    OKPrintToFile(EndPlateVerdict(Meets(E.FlangeWeld, wmin),
                                  "Minimum Fillet Weld Size = " + weldsize_(wmin), " <_ ", " >> ",
                                  weldsize_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile("");
    requiredLines();
    OKPrintToFile(EndPlateVerdict(den > 0 && Meets(E.FlangeWeld, wreq), "= " + f_(wreq), " <_ ",
                                  " >> ", f_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
}

void WebWeldLines() {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const int n = E.TensionBolts;
    const float db = EndPlateBolts.Diameter;
    const float V = std::fabs(Beam.V);
    BeginReportHeading("  Beam Web to Plate Weld");
    OKPrintToFile("1Beam Web to Plate Weld: ");
    const float wmin = MinimumWeld(E.Thickness, Beam.tw);
    OKPrintToFile("");
    OKPrintToFile(EndPlateVerdict(Meets(E.WebWeld, wmin),
                                  "Minimum Fillet Weld Size = " + weldsize_(wmin), " <_ ", " >> ",
                                  weldsize_(E.WebWeld) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile("");
    OKPrintToFile("Required Weld Size for End Shear:");
    const float L = EndPlateWebWeldLength(n);
    OKPrintToFile("");
    OKPrintToFile("Effective Length of Weld, L");
    const std::string values = "= Min((" + f_(Beam.d) + "/2 - " + f_(Beam.tf) + ");( " +
                               f_(Beam.d) + " - 2 * " + f_(Beam.tf) + " - 2*" + f_(db) + " - " +
                               f_(E.pf);
    if (n == 4) {
        OKPrintToFile("= Min((d/2 - tf); (d - 2*tf - 2*db - pf))");
        OKPrintToFile(values + "))");
    } else {
        OKPrintToFile("= Min((d/2 - tf); (d - 2*tf - 2*db - pf - sv))");
        OKPrintToFile(values + " - " + f_(E.sv) + "))");
    }
    OKPrintToFile("= " + f_(L) + " " + LU);
    OKPrintToFile("");
    const float den = 2 * L * FiOmega0_75N * 0.4242f * Fexx;
    const float wv = Quotient(V, den);
    OKPrintToFile("Weld Size = V/(2*L*" + FiOmega0_75 + " *0.4242" + "*Fexx)");
    OKPrintToFile("= " + f_(V) + " / (2 * " + f_(L) + " * " + FiOmega0_75 + " *0.4242" + " * " +
                  f_(Fexx) + ")");
    // Without a weld length nothing carries the shear, whatever the size.
    OKPrintToFile(EndPlateVerdict(den > 0 && Meets(E.WebWeld, wv), "= " + f_(wv), " <_ ", " >> ",
                                  f_(E.WebWeld) + " " + LU, "  (OK)", "  (NG)"));
    OKPrintToFile("");
    EndPlateWebTensionLines(n);
    if (n > 4) {
        EndPlateData& W = EndPlate;
        W.StiffenerThickness = ConvertInteger(Beam.tw, 8);
        W.Length = Beam.d + 2 * (W.pf + W.sv + EndPlateBolts.EdgeLong);
        OKPrintToFile("");
        OKPrintToFile("Stiffeners required between beam flanges and end plate.");
        OKPrintToFile("Stiffener Material: " + W.Material);
        OKPrintToFile("Stiffener Thickness = " + f_(W.StiffenerThickness) + " " + LU);
        OKPrintToFile("Stiffener Length = " + f_(W.StiffenerLength) + " X " +
                      f_(2 * W.StiffenerLength) + " " + LU);
        OKPrintToFile("Stiffener Weld = CJP double-bevel groove");
        const float ws = ConvertInteger(Quotient(W.Fu * W.StiffenerThickness, 1.41f * Fexx), 16);
        OKPrintToFile("or " + weldsize_(ws) + " " + LU + " Double fillet welds.");
    }
}

} // namespace

void EndPlateWebTensionLines(int n) {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const float db = EndPlateBolts.Diameter;
    OKPrintToFile("Required Weld Size to Develop Web Tensile Strength:");
    const float wt = EndPlateWebTensionWeld();
    OKPrintToFile("= " + FiOmega0_9 + "  *Fy*tw/(2*" + FiOmega0_75 + " *0.4242" + "*Fexx)");
    OKPrintToFile("= " + FiOmega0_9 + "   * " + f_(Beam.Fy) + " * " + f_(Beam.tw) + " / (2*" +
                  FiOmega0_75 + " *0.4242" + " * " + f_(Fexx) + ") ");
    OKPrintToFile(EndPlateVerdict(Fexx > 0 && Meets(E.WebWeldNearFlange, wt), "= " + f_(wt), " <_ ",
                                  " >> ", f_(E.WebWeldNearFlange) + " " + LU, "  (OK)", "  (NG)"));
    if (E.WebWeldNearFlange > E.WebWeld) {
        OKPrintToFile("Required length of this weld:");
        if (n == 4) {
            const float Lt = E.pf + 2 * db;
            OKPrintToFile(EndPlateVerdict(
                Meets(E.WebWeldNearFlangeLength, Lt),
                "= Pf + 2*db = " + f_(E.pf) + " + 2 * " + f_(db) + " = " + f_(Lt), " <_ ", " >> ",
                f_(E.WebWeldNearFlangeLength) + " " + LU, "  (OK)", "  (NG)"));
        } else {
            const float Lt = E.pf + E.sv / 2 + 2 * db;
            OKPrintToFile(EndPlateVerdict(Meets(E.WebWeldNearFlangeLength, Lt),
                                          "= Pf+2*db+sv/2 = " + f_(E.pf) + " + 2 * " + f_(db) +
                                              " + " + f_(E.sv) + "/2 = " + f_(Lt),
                                          " <_ ", " >> ", f_(E.WebWeldNearFlangeLength) + " " + LU,
                                          "  (OK)", "  (NG)"));
        }
    }
}

std::string EndPlateVerdict(bool ok, const std::string& left, const char* okWord,
                            const char* ngWord, const std::string& right, const char* okEnd,
                            const char* ngEnd) {
    return left + (ok ? okWord : ngWord) + right + (ok ? okEnd : ngEnd);
}

void EndPlateFlangeForceLines(float Ff, const std::string& beforeDepth) {
    OKPrintToFile("");
    if (Beam.p == 0) {
        OKPrintToFile("Flange Force, Ff = M/(d-tf)");
        OKPrintToFile("= " + f_(std::fabs(Beam.M)) + " / (" + f_(Beam.d) + " - " + f_(Beam.tf) +
                      ") = " + f_(Ff) + " " + ForceUnit);
    } else {
        OKPrintToFile("Flange Force, Ff = M/(d-tf)+P/2");
        OKPrintToFile("= " + f_(std::fabs(Beam.M)) + beforeDepth + f_(Beam.d) + " - " +
                      f_(Beam.tf) + ")+ " + f_(std::fabs(Beam.p)) + "/2 = " + f_(Ff) + " " +
                      ForceUnit);
    }
}

void ReportMomentEndPlate(bool failedHss, bool& warned) {
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    OKPrintToFile("2" + SideBeamLabel);
    if (FemaMode) {
        PrintFema();
        return;
    }
    OKPrintToFile("1Moment Connection Using End Plate:");
    OKPrintToFile("");
    if (failedHss) {
        // No row count of shear bolts works: the connection is not designed.
        OKPrintToFile("Shear force is too high!  (NG)");
        return;
    }
    Head();
    if (ConnectionTypeCode == kBeamToHssColumn) {
        ReportEndPlateOnHss(warned);
    } else {
        PlateAndWeldsSummary();
        const float Ff = EndPlateFlangeForce();
        EndPlateFlangeForceLines(Ff, Units == "Metric" ? " / (" : "/ (");
        CheckBolts(Ff);
        PlateThicknessLines(Ff);
        FlangeWeldLines(Ff);
        WebWeldLines();
    }
    if (BatchMode) PrintSummaryForInterface("End Plate", "Moment");
}
