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
    const bool hss = ConnectionTypeCode == -1;
    const std::string plateWord = hss ? "End Plate: " : "Plate: ";
    ReportLine(plateWord + f_(E.Width) + " " + LU + "  X " + f_(E.Length) + " " + LU + "  X " +
               f_(E.Thickness) + " " + LU);
    if (hss)
        ReportLine("Connection Plate: " + f_(E.Width) + " " + LU + "  X " + f_(E.Length) + " " +
                   LU + "  X " + f_(EndPlateConnPlateThickness) + " " + LU);
    ReportLine("Plate Material: " + E.Material);
    ReportLine("Bolts: (" + f_(2 * E.TensionBolts) + ") " + E.BoltText +
               " Top and Bottom Flange, Total");
    ReportLine((hss ? "Bolt Holes on Conn. Plate: " : "Bolt Holes on Support: ") +
               f_(SupportHoles.HoleVert) + " " + LU + "  Vert. X " + f_(SupportHoles.HoleHoriz) +
               " " + LU + "  Horiz.");
    ReportLine((hss ? "Bolt Holes on End Plate: " : "Bolt Holes on Plate: ") + f_(E.HoleVertical) +
               " " + LU + "  Vert. X " + f_(E.HoleHorizontal) + " " + LU + "  Horiz.");
    if (E.ShearBolts > 0)
        ReportLine("Bolts: (" + f_(E.ShearBolts) + ") " + E.BoltText +
                   " Additional Bolts for End Shear");
    ReportLine("Weld: " + ElectrodeName);
    ReportLine("");
}

void PlateAndWeldsSummary() {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const float wide = Beam.BF + BirInchN;
    if (wide > E.Width) {
        ReportLine("End plate width should be " + BirInch + " " + LU +
                   " greater than beam flange width.");
        ReportLine("");
    }
    if (E.Width > wide) {
        ReportLine("Effective width of end plate = " + f_(wide) + " " + LU);
        ReportLine("");
    }
    if (EndPlateWeldType != "F")
        ReportLine("Beam Flange Weld: Full Pen. with " + weldsize_(E.FlangeWeld) + " " + LU +
                   "  Reinforcement");
    else
        ReportLine("Beam Flange Weld: " + weldsize_(E.FlangeWeld) + " " + LU);
    ReportLine("Beam Web Weld: " + weldsize_(E.WebWeld) + " " + LU);
    if (E.WebWeldNearFlange > E.WebWeld)
        ReportLine("Beam Web Weld Near Tension Flange: " + weldsize_(E.WebWeldNearFlange) + " " +
                   LU + "  X " + f_(E.WebWeldNearFlangeLength) + " " + LU);
    else
        ReportLine("Beam Web Weld Develops Tension Strength of Beam Web.");
}

void EdgeLine(const std::string& text, float e, float emin) {
    const bool ok = Meets(e, emin);
    ReportLine(EndPlateVerdict(ok, text + f_(e), " >_ ", " << ", f_(emin), " (OK)", " (NG)"));
    if (!ok) ReportLine("(Edge distance may be OK if plate edge is gas cut or saw cut. Check!)");
}

void CheckBolts(float Ff) {
    const EndPlateData& E = EndPlate;
    const BoltData& bolts = EndPlateBolts;
    const std::string& FU = ForceUnit;
    const int n = E.TensionBolts;
    const float V = std::fabs(Beam.V);
    BeginReportHeading("  Check Bolts");
    ReportLine("1Check Bolts:");
    const int Ntotal = 2 * n + E.ShearBolts;
    const float Vt = Quotient(n * V, static_cast<float>(Ntotal));
    ReportLine("");
    const float emin = ShearedEdge(bolts.Diameter);
    EdgeLine("Bolt dist. to horiz. edge of plate = ", bolts.EdgeLong, emin);
    EdgeLine("Bolt dist. to vert. edge of plate = ", (E.Width - E.g) / 2, emin);
    ReportLine("");
    ReportLine("Shear Force Carried by Tension Bolts for Moment, V: ");
    ReportLine("= (Vtotal/Ntotal)*Nmoment = (" + f_(V) + " / " + f_(Ntotal) + ") * " + f_(n));
    ReportLine("= " + f_(Vt) + " " + FU);
    ReportLine("");
    if (bolts.Grade != "A325" && n > 4) {
        ReportLine("Four tension bolts are not adequate, and only");
        ReportLine("A325 Bolts are allowed with 8 tension bolt design.  (NG)");
        return;
    }
    ReportLine("");
    const float C0 = n == 4 ? 1.0f : 0.75f;
    // BoltsForTension writes its lines here.
    const EndPlateBoltChecks c = CheckEndPlateBolts(n, E.ShearBolts, C0, Ff, false);
    const std::string phiRn = f_(bolts.BoltStrength);
    ReportLine(" Tension Strength = Nmoment * C0 * " + PhiSymbol + "rn = " + f_(n) + " * " +
               f_(C0) + " * " + f_(c.rt));
    ReportLine(StrengthResultLine(c.Tcap, Ff));
    ReportLine("");
    if (bolts.ConnectionType == "SC") {
        ReportLine(" Shear Strength = Ntotal * Fv = " + f_(Ntotal) + " * " + phiRn + " = " +
                   f_(c.Vcap) + (Meets(c.Vcap, V) ? " >_ " : " << ") + f_(V) + " " + FU +
                   (Meets(c.Vcap, V) ? " (OK)" : " (NG)"));
        return;
    }
    if (c.carriesShear) {
        ReportLine("End Reaction Strength of Tension Bolts, Rt:");
        ReportLine("");
        ReportLine(
            "Nominal Strength, Fv = Min [(a - Min [TensionLimit, Ff / (Ab*Nmoment)])/b, Fv0]");
        ReportLine("= Min [(" + f_(c.a) + " - Min [" + f_(c.Fnt) + ", " + f_(Ff) + " / (" +
                   f_(c.Ab) + " * " + f_(n) + ")]) / " + f_(c.b) + ", " + phiRn + " / (" +
                   FiOmega0_75 + " * " + f_(c.Ab) + ")]");
        ReportLine("= " + f_(c.Fv) + " " + StressUnit);
        ReportLine("");
        ReportLine("Rt = " + FiOmega0_75 + "  * Ab * Nmoment * Fv");
        ReportLine("= " + FiOmega0_75 + "  * " + f_(c.Ab) + " * " + f_(n) + " * " + f_(c.Fv));
        ReportLine("= " + f_(c.Rt) + " " + FU);
    } else {
        ReportLine("End Reaction Resisted by Tension Bolts, Rt = 0");
    }
    ReportLine("");
    ReportLine(" Shear Strength = (Ntotal-Nmoment)*Fv + Rt");
    ReportLine("= (" + f_(Ntotal) + " - " + f_(n) + ") * " + phiRn + " + " + f_(c.Rt));
    ReportLine(StrengthResultLine(c.Vcap, V));
}

void FourBoltLines(float Ff, float bp) {
    const EndPlateData& E = EndPlate;
    const FourBoltPlate p = FourBoltPlateOf(Ff, bp);
    const float db = EndPlateBolts.Diameter;
    ReportLine("Beam Flange Area, Af = tf * bf = " + f_(Beam.tf) + " * " + f_(Beam.BF) + " = " +
               f_(p.Af) + AreaUnit);
    ReportLine("Beam Web Area, Aw = (d-2*tf) * tw = " + f_(Beam.d) + " - 2 * " + f_(Beam.tf) +
               ") * " + f_(Beam.tw) + " = " + f_(p.Aw) + AreaUnit);
    if (!EndPlateGradeOf().astm)
        ReportLine("(Fbu, Fbt of the bolt grade: A325 values times Fu / " +
                   std::string(Units == "Metric" ? "830" : "120") + ")");
    ReportLine("Ca = 1.2*(1.29*(Favg/Fbu)^0.4 * (Fbt/Fb)^0.5)");
    ReportLine("= 1.2*(1.29*(" + f_(p.Favg) + "/" + f_(p.Fbu) + ")^0.4 * (" + f_(p.Fbt) + "/" +
               f_(p.Fb) + ")^0.5)");
    ReportLine("= " + f_(p.Ca));
    ReportLine("Pe = Pf - db/4 - wt");
    ReportLine("= " + f_(E.pf) + " - " + f_(db) + "/4 - " + f_(p.wt));
    ReportLine("= " + f_(p.Pe) + " " + LengthUnit);
    ReportLine("Alfa = Ca * ((bf/bp) * (Pe/d)^0.5)^0.5*(Af/Aw)^0.333");
    ReportLine("= " + f_(p.Ca) + " * ((" + f_(Beam.BF) + " / " + f_(bp) + ") * (" + f_(p.Pe) +
               " / " + f_(db) + ")^0.5)^0.5 * (" + f_(p.Af) + " / " + f_(p.Aw) + ")^0.333");
    ReportLine("= " + f_(p.alpha));
    ReportLine("");
    ReportLine("Effective Plate Moment, Me:");
    ReportLine("= Alfa * Ff * Pe / 4 ");
    ReportLine("= " + f_(p.alpha) + " * " + f_(Ff) + " * " + f_(p.Pe) + " / 4 ");
    ReportLine("= " + f_(p.Me) + MomentUnit);
    ReportLine("");
    ReportLine("Required Plate Thickness for Bending:");
    ReportLine("tb = (4*Me/(bp * " + FiOmega0_9 + "   * Fy))^0.5 ");
    ReportLine("= (4 * " + f_(p.Me) + " / (" + f_(bp) + " * " + FiOmega0_9 + "   * " + f_(E.Fy) +
               "))^0.5");
    // A bolt inside the weld leaves no lever arm: no bending strength.
    const bool ok = p.Pe > 0 && Meets(E.Thickness, p.tb);
    ReportLine(EndPlateVerdict(ok, "= " + f_(p.tb), " <_ ", " >> ",
                               f_(E.Thickness) + " " + LengthUnit, "  (OK)", "  (NG)"));
    ReportLine("");
}

void EightBoltLines(float Ff, float bp, int sets) {
    const EndPlateData& E = EndPlate;
    const float db = EndPlateBolts.Diameter;
    const std::string& LU = LengthUnit;
    ReportLine(EndPlateVerdict(Meets(TwoAndHalfInchN, E.pf), "Pf = " + f_(E.pf), " <_ ", " >> ",
                               TwoAndHalfInch + " " + LU, " (OK)", " (NG)"));
    const float spacing = 8.0f / 3.0f * db;
    ReportLine(EndPlateVerdict(
        Meets(E.sv, spacing), "Vertical Bolt Spacing = " + f_(E.sv), "   >_  ", "   <<  ",
        f_(8.0f / 3.0f) + " * " + f_(db) + " = " + f_(spacing) + " " + LU, "  (OK)", "  (NG)"));
    ReportLine(EndPlateVerdict(Meets(E.g, FiveAndHalfInchN), "Bolt Gage = " + f_(E.g), " >_ ",
                               " << ", FiveAndHalfInch + " " + LU, " (OK)", " (NG)"));
    ReportLine(EndPlateVerdict(Meets(SevenAndHalfInchN, E.g), "Bolt Gage = " + f_(E.g), " <_ ",
                               " >> ", SevenAndHalfInch + " " + LU, " (OK)", " (NG)"));
    const EightBoltPlate p = EightBoltPlateOf(Ff, bp, sets);
    // Two sets share the flange force among twelve bolts and carry twice
    // the moment of one set's bolt.
    const std::string share = sets == 1 ? "6" : "12";
    ReportLine("Bolt Tension, ru = Ff/" + share + " = " + f_(Ff) + " /" + share + " = " + f_(p.ru) +
               " " + ForceUnit);
    ReportLine("Peff = pf*(g^2 + pf^2)^0.5/(4.17 * " + BirInch + ")");
    ReportLine("= " + f_(E.pf) + " * (" + f_(E.g) + "^2 + " + f_(E.pf) + "^2)^0.5/" +
               f_(4.17f * BirInchN));
    ReportLine("= " + f_(p.Peff) + " " + LU);
    ReportLine("");
    if (sets == 1) {
        ReportLine("Plate Moment, Meu = ru*Peff ");
        ReportLine("= " + f_(p.ru) + " * " + f_(p.Peff) + " = " + f_(p.Meu) + " " + MomentUnit);
    } else {
        ReportLine("Plate Moment, Meu = 2*ru*Peff ");
        ReportLine("= 2 * " + f_(p.ru) + " * " + f_(p.Peff) + " = " + f_(p.Meu) + " " + MomentUnit);
    }
    ReportLine("");
    ReportLine("Required Plate Thickness for Bending");
    ReportLine("tb = (4*Ma/(" + FiOmega0_9 + "  *Fy*bp))^0.5");
    ReportLine("= (4 * " + f_(p.Meu) + "/(" + FiOmega0_9 + "   * " + f_(E.Fy) + " * " + f_(bp) +
               "))^0.5 ");
    ReportLine(EndPlateVerdict(Meets(E.Thickness, p.tb) && E.Fy > 0 && bp > 0, "= " + f_(p.tb),
                               " <_ ", " >> ", f_(E.Thickness) + " " + LU, "  (OK)", "  (NG)"));
}

void PlateThicknessLines(float Ff) {
    const EndPlateData& E = EndPlate;
    const float bp = EndPlateEffectiveWidth();
    BeginReportHeading("  Plate Thickness");
    ReportLine("1Plate Thickness:");
    ReportLine("");
    if (E.TensionBolts == 4) FourBoltLines(Ff, bp);
    if (E.TensionBolts == 8) EightBoltLines(Ff, bp, 1);
    if (E.TensionBolts == 16) EightBoltLines(Ff, bp, 2);
    ReportLine("Required Plate Thickness for Shear:");
    const float ts = EndPlateShearThickness(Ff, bp);
    ReportLine("ts = Ff/(2*" + FiOmega1 + "  *0.6*bp*Fy)");
    ReportLine("= " + f_(Ff) + " / (2*" + FiOmega1 + "  *0.6*" + f_(bp) + " * " + f_(E.Fy) + ")");
    ReportLine(EndPlateVerdict(Meets(E.Thickness, ts) && E.Fy > 0 && bp > 0, "= " + f_(ts), " <_ ",
                               " >> ", f_(E.Thickness) + " " + LengthUnit, "  (OK)", "  (NG)"));
}

void FlangeWeldLines(float Ff) {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    BeginReportHeading("  Beam Flange to Plate Weld");
    ReportLine("1Beam Flange to Plate Weld: ");
    ReportLine("");
    const float den = FiOmega0_75N * 0.4242f * Fexx * (2 * (Beam.BF + Beam.tf) - Beam.tw);
    const float wreq = Quotient(Ff, den);
    const auto requiredLines = [&] {
        ReportLine("Required Fillet Weld Size = Ff/(" + FiOmega0_75 + " *0.4242" +
                   "*Fexx*(2*(bf + tf)-tw))");
        ReportLine("= " + f_(Ff) + " / (" + FiOmega0_75 + " *0.4242" + " * " + f_(Fexx) +
                   " * (2 * (" + f_(Beam.BF) + " + " + f_(Beam.tf) + ") - " + f_(Beam.tw) + ")) ");
    };
    if (EndPlateWeldType != "F") {
        requiredLines();
        if (wreq > YarimInchN)
            ReportLine("= " + f_(wreq) + "  >  " + YarimInch + " " + LU +
                       "  Use CJP weld with reinforcement.");
        ReportLine("");
        ReportLine("CJP Weld w/Reinforcement");
        const float wr = Min(FractionofinchN(6), 0.25f * Beam.tf);
        ReportLine(EndPlateVerdict(Meets(E.FlangeWeld, wr),
                                   "Minimum Reinforcement Size = " + weldsize_(wr), " <_ ", " >> ",
                                   weldsize_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
        ReportLine("");
        const float Fym = Min(E.Fy, Beam.Fy);
        const float b = Min(Beam.BF, E.Width);
        const float phiRn = FiOmega0_9N * Fym * b * Beam.tf;
        ReportLine("CJP Weld Strength = " + FiOmega0_9 + "  *Fy*b*t");
        ReportLine("= " + FiOmega0_9 + "   * " + f_(Fym) + " * " + f_(b) + " * " + f_(Beam.tf));
        if (Meets(phiRn, Ff)) {
            ReportLine("= " + f_(phiRn) + " >_ " + f_(Ff) + " " + ForceUnit + " (OK)");
        } else {
            ReportLine("= " + f_(phiRn) + " << " + f_(Ff) + " " + ForceUnit);
            ReportLine("CJP weld is assumed to develop beam moment strength.  (OK)");
        }
        return;
    }
    const float wmin = MinimumWeld(E.Thickness, Beam.tf);
    ReportLine(EndPlateVerdict(Meets(E.FlangeWeld, wmin),
                               "Minimum Fillet Weld Size = " + weldsize_(wmin), " <_ ", " >> ",
                               weldsize_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
    ReportLine("");
    requiredLines();
    ReportLine(EndPlateVerdict(den > 0 && Meets(E.FlangeWeld, wreq), "= " + f_(wreq), " <_ ",
                               " >> ", f_(E.FlangeWeld) + " " + LU, "  (OK)", "  (NG)"));
}

void WebWeldLines() {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const int n = E.TensionBolts;
    const float db = EndPlateBolts.Diameter;
    const float V = std::fabs(Beam.V);
    BeginReportHeading("  Beam Web to Plate Weld");
    ReportLine("1Beam Web to Plate Weld: ");
    const float wmin = MinimumWeld(E.Thickness, Beam.tw);
    ReportLine("");
    ReportLine(EndPlateVerdict(Meets(E.WebWeld, wmin),
                               "Minimum Fillet Weld Size = " + weldsize_(wmin), " <_ ", " >> ",
                               weldsize_(E.WebWeld) + " " + LU, "  (OK)", "  (NG)"));
    ReportLine("");
    ReportLine("Required Weld Size for End Shear:");
    const float L = EndPlateWebWeldLength(n);
    ReportLine("");
    ReportLine("Effective Length of Weld, L");
    const std::string values = "= Min((" + f_(Beam.d) + "/2 - " + f_(Beam.tf) + ");( " +
                               f_(Beam.d) + " - 2 * " + f_(Beam.tf) + " - 2*" + f_(db) + " - " +
                               f_(E.pf);
    if (n == 4) {
        ReportLine("= Min((d/2 - tf); (d - 2*tf - 2*db - pf))");
        ReportLine(values + "))");
    } else {
        ReportLine("= Min((d/2 - tf); (d - 2*tf - 2*db - pf - sv))");
        ReportLine(values + " - " + f_(E.sv) + "))");
    }
    ReportLine("= " + f_(L) + " " + LU);
    ReportLine("");
    const float den = 2 * L * FiOmega0_75N * 0.4242f * Fexx;
    const float wv = Quotient(V, den);
    ReportLine("Weld Size = V/(2*L*" + FiOmega0_75 + " *0.4242" + "*Fexx)");
    ReportLine("= " + f_(V) + " / (2 * " + f_(L) + " * " + FiOmega0_75 + " *0.4242" + " * " +
               f_(Fexx) + ")");
    // Without a weld length nothing carries the shear, whatever the size.
    ReportLine(EndPlateVerdict(den > 0 && Meets(E.WebWeld, wv), "= " + f_(wv), " <_ ", " >> ",
                               f_(E.WebWeld) + " " + LU, "  (OK)", "  (NG)"));
    ReportLine("");
    EndPlateWebTensionLines(n);
    if (n > 4) {
        EndPlateData& W = EndPlate;
        W.StiffenerThickness = ConvertInteger(Beam.tw, 8);
        W.Length = Beam.d + 2 * (W.pf + W.sv + EndPlateBolts.EdgeLong);
        ReportLine("");
        ReportLine("Stiffeners required between beam flanges and end plate.");
        ReportLine("Stiffener Material: " + W.Material);
        ReportLine("Stiffener Thickness = " + f_(W.StiffenerThickness) + " " + LU);
        ReportLine("Stiffener Length = " + f_(W.StiffenerLength) + " X " +
                   f_(2 * W.StiffenerLength) + " " + LU);
        ReportLine("Stiffener Weld = CJP double-bevel groove");
        const float ws = ConvertInteger(Quotient(W.Fu * W.StiffenerThickness, 1.41f * Fexx), 16);
        ReportLine("or " + weldsize_(ws) + " " + LU + " Double fillet welds.");
    }
}

} // namespace

void EndPlateWebTensionLines(int n) {
    const EndPlateData& E = EndPlate;
    const std::string& LU = LengthUnit;
    const float db = EndPlateBolts.Diameter;
    ReportLine("Required Weld Size to Develop Web Tensile Strength:");
    const float wt = EndPlateWebTensionWeld();
    ReportLine("= " + FiOmega0_9 + "  *Fy*tw/(2*" + FiOmega0_75 + " *0.4242" + "*Fexx)");
    ReportLine("= " + FiOmega0_9 + "   * " + f_(Beam.Fy) + " * " + f_(Beam.tw) + " / (2*" +
               FiOmega0_75 + " *0.4242" + " * " + f_(Fexx) + ") ");
    ReportLine(EndPlateVerdict(Fexx > 0 && Meets(E.WebWeldNearFlange, wt), "= " + f_(wt), " <_ ",
                               " >> ", f_(E.WebWeldNearFlange) + " " + LU, "  (OK)", "  (NG)"));
    if (E.WebWeldNearFlange > E.WebWeld) {
        ReportLine("Required length of this weld:");
        if (n == 4) {
            const float Lt = E.pf + 2 * db;
            ReportLine(EndPlateVerdict(
                Meets(E.WebWeldNearFlangeLength, Lt),
                "= Pf + 2*db = " + f_(E.pf) + " + 2 * " + f_(db) + " = " + f_(Lt), " <_ ", " >> ",
                f_(E.WebWeldNearFlangeLength) + " " + LU, "  (OK)", "  (NG)"));
        } else {
            const float Lt = E.pf + E.sv / 2 + 2 * db;
            ReportLine(EndPlateVerdict(Meets(E.WebWeldNearFlangeLength, Lt),
                                       "= Pf+2*db+sv/2 = " + f_(E.pf) + " + 2 * " + f_(db) + " + " +
                                           f_(E.sv) + "/2 = " + f_(Lt),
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
    ReportLine("");
    if (Beam.p == 0) {
        ReportLine("Flange Force, Ff = M/(d-tf)");
        ReportLine("= " + f_(std::fabs(Beam.M)) + " / (" + f_(Beam.d) + " - " + f_(Beam.tf) +
                   ") = " + f_(Ff) + " " + ForceUnit);
    } else {
        ReportLine("Flange Force, Ff = M/(d-tf)+P/2");
        ReportLine("= " + f_(std::fabs(Beam.M)) + beforeDepth + f_(Beam.d) + " - " + f_(Beam.tf) +
                   ")+ " + f_(std::fabs(Beam.p)) + "/2 = " + f_(Ff) + " " + ForceUnit);
    }
}

void ReportMomentEndPlate(bool failedHss, bool& warned) {
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    ReportLine("2" + SideBeamLabel);
    if (FemaMode) {
        PrintFema();
        return;
    }
    ReportLine("1Moment Connection Using End Plate:");
    ReportLine("");
    if (failedHss) {
        // No row count of shear bolts works: the connection is not designed.
        ReportLine("Shear force is too high!  (NG)");
        return;
    }
    Head();
    if (ConnectionTypeCode == -1) {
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
