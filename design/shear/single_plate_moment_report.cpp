// The report section of the single plate with a moment: every check
// recomputed from the final plate, bolts and welds, with its verdict.
#include "design/shear/single_plate_moment_parts.h"

#include "design/shear/interface_summary.h"
#include "design/shear/plate_checks.h"
#include "kernel/beam_web.h"
#include "kernel/connecting_elements.h"
#include "kernel/coped_beam.h"
#include "kernel/eccentric_bolts.h"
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

namespace single_plate_moment {

namespace {

/// The factor symbol as the lines below print it, without its blanks.
std::string Phi() {
    return TrimRight(PhiSymbol);
}

/// The verdict of a check whose capacity must reach its demand.
const char* Verdict(bool ok) {
    return ok ? " (OK)" : " (NG)";
}

/// " >_ " or " << " between a capacity and its demand.
const char* Relation(bool ok) {
    return ok ? " >_ " : " << ";
}

/// "= capacity >_ demand" and the unit given, no blank before it.
void ResultLine(float capacity, float demand, const std::string& unit) {
    const bool ok = Meets(capacity, demand);
    ReportOut("= " + f_(capacity) + Relation(ok) + f_(demand) + unit + Verdict(ok));
}

void ReportHead(Call& c) {
    const PlateData& p = WebPlate;
    const std::string& LU = LengthUnit;
    const bool splice = ConnectionTypeCode == kBeamSplice;
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Shear Connection");
    const float bw = splice ? RWebPlate.Width + LWebPlate.Width : p.Width;
    RunEccentricity(c);
    const bool two = WebPlateCount == 2;
    ReportOut("2" + SideBeamLabel + " - " + Beam.Name);
    ReportOut("");
    ReportOut(two ? "1Shear Connection Using Two Plate:" : "1Shear Connection Using One Plate:");
    ReportOut("");
    ReportOut(std::string(two ? "Plates: 2PL " : "Plate: ") + f_(p.Length) + " " + LU + "  X " +
              f_(bw) + " " + LU + "  X " + f_(p.Thickness) + " " + LU);
    ReportOut("Plate Material: " + p.Material);
    ShearPlateBolts.NumberOfBolts = static_cast<int16_t>(p.BoltLines * p.BoltRows);
    ReportOut("Beam Setback: " + f_(Beam.EndOffset) + " " + LU);
    ReportOut("Bolts: (" + f_(ShearPlateBolts.NumberOfBolts) + ") " + p.BoltText);
    ReportOut("Bolt Holes on Beam Web: " + f_(Beam.WebHoleVert) + " " + LU + "  Vert. X " +
              f_(Beam.WebHoleHoriz) + " " + LU + "  Horiz.");
    ReportOut("Bolt Holes on Plate: " + f_(p.HoleLateral) + " " + LU + "  Vert. X " +
              f_(p.HoleLongitudinal) + " " + LU + "  Horiz.");
    if (!splice)
        ReportOut("Weld: " + weldsize_(p.SupportWeld) + " " + ElectrodeName + " " +
                  " Fillet Welds");
    if (ConnectionTypeCode == kBeamToHssColumn) {
        ReportOut("");
        ReportHssFaceYielding(p.Thickness, p.Fy);
        ReportOut("");
    }
}

void ReportMaxThickness() {
    if (WithMoment()) return;
    const PlateData& p = WebPlate;
    const MaxThickness m = PlateMaxThickness(p.Thickness);
    if (m.exemption == 1) {
        ReportOut("Equation [tmax = 6*Mmax/(Fy*d^2)] need not be checked");
        return;
    }
    if (m.exemption == 2) {
        ReportOut("Equation tmax = 6*Mmax/(Fy*d^2) need not be checked");
        return;
    }
    const bool ok = Meets(m.tmax, p.Thickness);
    ReportOut("");
    ReportOut("Mmax = 1.25FvAb*C' = 1.25*" + f_(m.FvAb) + " * " + f_(m.Cp) + " = " + f_(m.Mmax) +
              " " + MomentUnit);
    ReportOut("t_Max = 6*Mmax/(Fy*L^2) = 6*" + f_(m.Mmax) + "/(" + f_(p.Fy) + "*" + f_(p.Length) +
              "^2)");
    ReportOut("= " + f_(m.tmax) + Relation(ok) + f_(p.Thickness) + " " + LengthUnit + Verdict(ok));
}

void ReportLoads(const Call& c) {
    const std::string& FU = ForceUnit;
    ReportOut("");
    ReportOut("1Loading:");
    ReportOut("");
    ReportOut("Vertical Shear, V = " + f_(c.V) + " " + FU);
    ReportOut("Axial Load, H = " + f_(c.P) + " " + FU);
    ReportOut("Resultant, R = (V^2 + H^2)^0.5 ");
    ReportOut("= ((" + f_(c.V) + " )^2 + " + f_(c.P) + "^2)^0.5 ");
    ReportOut("= " + f_(std::sqrt(c.V * c.V + c.P * c.P)) + " " + FU);
    ReportOut("");
    ReportOut("");
}

void ReportSpacingAndEdges(const Call& c) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const float db = b.Diameter;
    const float Ru = Quotient(c.V, b.NumberOfBolts);
    const float FuT = p.Fu * p.Thickness * PlateCount();
    ReportOut("1Check Bolt Spacing and Edge Distance:");
    ReportOut("");
    const float smin = max(MinimumSpacing(db, Ru, Beam.Fu * Beam.tw, Beam.WebHoleVert, b.HoleType),
                           MinimumSpacing(db, Ru, FuT, p.HoleLateral, b.HoleType));
    SpacingLine("Spacing, s = ", b.SpacingLong, smin);
    const float evmin =
        MinimumEdgeDist(db, Ru, FuT, ShearedEdge(db), b.EdgeIncLong, p.HoleLateral, b.HoleType);
    ReportOut("");
    ReportOut("Distance to Horiz. Edge of PL, ev:");
    AtLeastLine(b.EdgeLong, evmin);
    ReportOut("");
    const float ehmin =
        MinimumEdgeDist(db, 0, FuT, ShearedEdge(db), b.C2, p.HoleLongitudinal, b.HoleType);
    ReportOut("");
    ReportOut("Distance to Vert. Edge of PL, eh:");
    AtLeastLine(b.EdgeTrans, ehmin);
    ReportOut("");
    if (p.BoltLines > 1) SpacingLine("Horiz. Spacing = ", b.SpacingTrans, 2.6666666f * db);
}

/// The bolt group's section; returns C.
float ReportBolts(Call& c) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const std::string& LU = LengthUnit;
    AddReportHeading("  Bolt Strength");
    ReportOut("");
    ReportOut("1Bolt Strength:");
    ReportOut("");
    RunEccentricity(c);
    float C = 0;
    EccentricBolt(c.eb, b.SpacingLong, b.SpacingTrans, p.BoltLines, p.BoltRows, C);
    const float Npl = PlateCount();
    ReportOut("3" + StrengthAdjective + " Shear Strength of Bolts:");
    ReportOut("");
    ReportOut("Number of Vertical Bolt Lines = " + f_(p.BoltLines));
    ReportOut("Number of Rows of Bolts = " + f_(p.BoltRows));
    ReportOut("Horizontal Spacing = " + f_(b.SpacingTrans) + " " + LU);
    ReportOut("Vertical Spacing = " + f_(b.SpacingLong) + " " + LU);
    ReportOut("Eccentricity = " + f_(c.eb) + " " + LU);
    ReportOut("C = " + f_(C));
    ReportOut("");
    ReportOut(StrengthWord + " = Npl*C*Fv");
    ReportOut("= " + f_(Npl) + " * " + f_(C) + " * " + f_(b.BoltStrength));
    ReportOut(StrengthResultLine(Npl * C * b.BoltStrength, c.V));
    ReportOut("");
    return C;
}

void ReportBeamWeb(const Call& c) {
    const PlateData& p = WebPlate;
    float web = 0;
    BlockShear("SplWithMoment", web);
    if (!WithMoment() && c.P != 0) {
        const float Rt = BeamWebTearout(p.BoltRows, p.BoltLines, ShearPlateBolts.SpacingLong,
                                        ShearPlateBolts.SpacingTrans, "Beam", "BlockShear");
        ReportOut(StrengthResultLine(Rt, std::fabs(c.P)));
    }
    ReportOut("");
    if (Beam.TopCope || Beam.BotCope) CopedBeam();
}

void ReportPlateShear(const Call& c) {
    const PlateData& p = WebPlate;
    const float L = p.Length;
    const float t = p.Thickness;
    const float Npl = PlateCount();
    const float h16 = FractionofinchN(1);
    const std::string& FU = ForceUnit;

    AddReportHeading("  " + StrengthAdjective + " Shear Strength of the Plate");
    ReportOut("1" + StrengthAdjective + " Shear Strength of the Plate:");
    ReportOut("");
    const float Vn = Npl * GrossShearStrength(L, t, p.Fy, L * t, BoltDistanceFromSupport());
    if (WebPlateCount == 2) ReportOut("For two plates:");
    ReportOut(Phi() + "Vn = " + f_(Vn) + Relation(Meets(Vn, c.V)) + f_(c.V) + FU +
              Verdict(Meets(Vn, c.V)));
    ReportOut("");

    ReportOut("3" + StrengthAdjective + " Shear Rupture Strength:");
    ReportOut("");
    const float hole = p.HoleLateral + h16;
    const float An = (L - p.BoltRows * hole) * t;
    ReportOut("Net Area, An = (L - nL* (dh+" + Fractionofinch(1) + "))*t ");
    ReportOut("= (" + f_(L) + " - " + f_(p.BoltRows) + " * " + f_(hole) + ") * " + f_(t) + " = " +
              f_(An) + " " + AreaUnit);
    ReportOut("");
    const float Rr = p.Fu * 0.6f * FiOmega0_75N * Npl * An;
    ReportOut("Shear Rupture Strength = Npl*An*" + FiOmega0_75 + " *0.6*Fu = " + f_(Npl) + " * " +
              f_(An) + " * " + FiOmega0_75 + " *0.6 * " + f_(p.Fu));
    ResultLine(Rr, c.V, FU);
    ReportOut("");
}

void ReportPlateBlockShear(const Call& c) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const float L = p.Length;
    const float tN = p.Thickness * PlateCount();
    const float nL = p.BoltLines;
    const float nR = p.BoltRows;
    const float q = FractionofinchN(4);
    const float h16 = FractionofinchN(1);
    const std::string F1 = Fractionofinch(1);
    const std::string& AU = AreaUnit;

    ReportOut("3Block Shear Strength of the Plate:");
    ReportOut("");
    const float Agt = (b.EdgeTrans - q + (nL - 1) * b.SpacingTrans) * tN;
    ReportOut("Gross Area with Tension Resistance, Agt");
    ReportOut("= (et + (Nh - 1) * sh) * t");
    ReportOut("= (" + f_(b.EdgeTrans - q) + " + (" + f_(nL) + " - 1) * " + f_(b.SpacingTrans) +
              ") * " + f_(tN));
    ReportOut("= " + f_(Agt) + " " + AU);
    ReportOut("");
    const float Ant = Agt - (nL - 0.5f) * (p.HoleLongitudinal + h16) * tN;
    ReportOut("Net Area with Tension Resistance, Ant");
    ReportOut("= Agt - (Nh - 0.5) * (dh + " + F1 + ") * t");
    ReportOut("= " + f_(Agt) + " - (" + f_(nL) + " - 0.5) * (" + f_(p.HoleLongitudinal) + " + " +
              F1 + ") * " + f_(tN));
    ReportOut("= " + f_(Ant) + " " + AU);
    ReportOut("");
    const float Agv = (L - b.EdgeLong) * tN;
    ReportOut("Gross Area with Shear Resistance, Agv");
    ReportOut("= (L-el)*t = (" + f_(L) + " - " + f_(b.EdgeLong) + ") * " + f_(tN) + " = " +
              f_(Agv) + " " + AU);
    ReportOut("");
    const float Anv = Agv - (nR - 0.5f) * (p.HoleLateral + h16) * tN;
    ReportOut("Net Area with Shear Resistance, Anv");
    ReportOut("= Agv - (Nv - 0.5) * (dv + " + F1 + ")* t");
    ReportOut("= " + f_(Agv) + " - (" + f_(nR) + " - 0.5) * (" + f_(p.HoleLateral) + " + " + F1 +
              ")* " + f_(tN));
    ReportOut("= " + f_(Anv) + " " + AU);
    float Ubs = nL < 2 ? 1.0f : 0.5f;
    BlockShearNew(p.Fu, Anv, Ubs, Ant, Agv, p.Fy, 0, c.V);
    ReportOut("");
}

void ReportFlexureWithShear(const Call& c) {
    const PlateData& p = WebPlate;
    const float L = p.Length;
    const float t = p.Thickness;
    const std::string& SU = StressUnit;
    const std::string& MU = MomentUnit;
    ReportOut("3Check Flexure with Shear:");
    ReportOut("");
    ReportOut("Required Strength, M_Req");
    ReportOut("= V*e = " + f_(c.V) + " * " + f_(c.a) + " = " + f_(c.V * c.a) + " " + MU);
    const FlexureWithShear f = PlateFlexureWithShear(t, L, c.V);
    ReportOut("fv = V/(tp*L)= " + f_(c.V) + "/(" + f_(t) + " * " + f_(L) + ")= " + f_(f.fv) + " " +
              SU);
    ReportOut("");
    // The factored form the strength is computed in: the factor on Fy
    // inside the root.
    const std::string phiFy = "(" + FiOmega0_9 + " * ";
    if (f.Fcr > 0) {
        ReportOut(Phi() + "Fcr = (" + phiFy + "Fy)^2 - 3*fv^2)^0.5 = (" + phiFy + f_(p.Fy) +
                  ")^2 - 3*" + f_(f.fv) + "^2)^0.5 = " + f_(f.Fcr) + " " + SU);
        ReportOut(Phi() + "Mn = " + Phi() + "Fcr * Z = " + f_(f.Fcr) + " * " + f_(f.Z));
    } else {
        ReportOut(phiFy + "Fy)^2 - 3 * fv^2 = " + phiFy + f_(p.Fy) + ")^2 - 3*" + f_(f.fv) +
                  "^2 = " + f_(f.term) + " " + SU);
        ReportOut(Phi() + "Fcr = 0 " + SU);
    }
    ResultLine(f.Mn, c.V * c.a, " " + MU);
    ReportOut("");
}

void ReportPlateBending(const Call& c) {
    const PlateData& p = WebPlate;
    AddReportHeading("  Shear Strength Based on Bending of Plate");
    ReportOut("3" + StrengthAdjective + " Shear Strength Based on Bending of the Plate:");
    if (ConnectionTypeCode == kBeamSplice) {
        ReportOut("(Assume inflection point at midpoint ");
        ReportOut("between beams)");
    }
    if (!(c.a > 0)) {
        ReportOut("");
        ReportOut("Plate bending neglected.");
        ReportOut("");
        return;
    }
    ReportOut("");
    ReportOut("3Flexural Rupture:");
    ReportOut("");
    const float Znet = PlateCount() * p.Thickness * Zn(p.Length, p.BoltRows);
    ReportOut("Net Section Modulus, Znet = " + f_(Znet) + SectionModulusUnit +
              ",  Eccentricity, e = " + f_(c.a) + " " + LengthUnit);
    ReportOut("");
    const float Rf = Quotient(FiOmega0_75N * p.Fu * Znet, c.a);
    ReportOut(StrengthAdjective + " Shear Strength = " + Phi() + " * Znet*Fu/e = " + FiOmega0_75 +
              " *" + f_(Znet) + " * " + f_(p.Fu) + "/" + f_(c.a));
    const bool ok = Meets(Rf, c.V);
    ReportOut("= " + f_(Rf) + Relation(ok) + f_(c.V) + " " + ForceUnit +
              (ok ? "  (OK)" : "  (NG)"));
}

void ReportBuckling(const Call& c) {
    const PlateData& p = WebPlate;
    const std::string& LU = LengthUnit;
    const float t = p.Thickness;
    const float h0 = p.Length;
    const float cb = BucklingFreeLength();
    ReportOut("");
    ReportOut("3Check Plate Buckling:");
    ReportOut("");
    ReportOut("c = " + f_(cb) + " " + LU);
    ReportOut("h0 = " + f_(h0) + " " + LU);
    ReportOut("");
    const Buckling k = PlateBuckling(t, cb, h0, p.BoltRows);
    ReportOut("Lambda = h0*Fy^0.5/(10*t*(475+280*(h0/cp)^2)^0.5)");
    ReportOut("= " + f_(h0) + "*" + f_(p.Fy) + "^0.5/(10*" + f_(t) + "*(475+280*(" + f_(h0) + "/" +
              f_(cb) + ")^2)^0.5)");
    ReportOut("= " + f_(k.lambda));
    if (k.lambda <= 0.7f)
        ReportOut("Q = 1");
    else if (k.lambda <= 1.41f)
        ReportOut("Q = 1.34 - 0.486*Lambda = 1.34 - 0.486*" + f_(k.lambda) + " = " + f_(k.Q));
    else
        ReportOut("Q = 1.3/(Lambda^2) = 1.3/(" + f_(k.lambda) + "^2) = " + f_(k.Q));
    ReportOut(Phi() + "Fcr = " + FiOmega0_9 + "  *Fy*Q = " + FiOmega0_9 + "   * " + f_(p.Fy) +
              " * " + f_(k.Q) + " = " + f_(k.phiFcr) + " " + StressUnit);
    ReportOut("");
    ReportOut(Phi() + "Rn = " + Phi() + "Fcr * Snet/c = " + f_(k.phiFcr) + " * " + f_(k.Sn) + "/" +
              f_(cb));
    ReportOut(StrengthResultLine(k.Rn, c.V / PlateCount()));
    ReportOut("");
}

/// Bearing on the plate and on the beam web.
void ReportBearing(const Call& c, float C) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const float db = b.Diameter;
    const float s = b.SpacingLong;
    const float nL = p.BoltLines;
    const float nR = p.BoltRows;
    const float Npl = PlateCount();
    const std::string& SW = StrengthWord;

    AddReportHeading("  Bolt Bearing on Plate");
    ReportOut("1Bolt Bearing on Plate:");
    ReportOut("");
    float Fbe = EdgeBearing(1, b.EdgeLong, p.HoleLateral, db, p.Fu, b.HoleType);
    float Fbs = SpacingBearing(1, s, p.HoleLateral, db, b.HoleType, p.Fu);
    const float ef = Min(1.0f, Quotient(C, nL * nR));
    const float Rb = Npl * p.Thickness * nL * ef * ((nR - 1) * Fbs + Fbe);
    ReportOut(SW + " = nL * (Fbe + Fbs * (nR - 1)) * t * Npl * ef");
    ReportOut("= " + f_(nL) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(nR) + " - 1)) * " +
              f_(p.Thickness) + " * " + f_(Npl) + " * " + f_(ef));
    const bool ok = Meets(Rb, c.V);
    ReportOut("=  " + f_(Rb) + Relation(ok) + f_(c.V) + " " + ForceUnit + Verdict(ok));
    ReportOut("");

    AddReportHeading("  Bolt Bearing on Beam Web");
    ReportOut("1Bolt Bearing on Beam Web:");
    ReportOut("");
    Fbs = SpacingBearing(1, s, Beam.WebHoleVert, db, b.HoleType, Beam.Fu);
    float Rbw = 0;
    if (Beam.DT > 0) {
        Fbe = EdgeBearing(1, Beam.Lv, Beam.WebHoleVert, db, Beam.Fu, b.HoleType);
        Rbw = Beam.tw * nL * ef * ((nR - 1) * Fbs + Fbe);
        ReportOut(SW + " = nL * (Fbe + Fbs * (nR - 1)) * t * ef");
        ReportOut("= " + f_(nL) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(nR) +
                  " - 1)) * " + f_(Beam.tw) + " * " + f_(ef));
    } else {
        Rbw = Beam.tw * nR * nL * ef * Fbs;
        ReportOut(SW + " = nL * Fbs * nR * t * ef");
        ReportOut("= " + f_(nL) + " * " + f_(Fbs) + " * " + f_(nR) + " * " + f_(Beam.tw) + " * " +
                  f_(ef));
    }
    ReportOut(StrengthResultLine(Rbw, c.V));
    ReportOut("");
}

void ReportSupportWeld(const Call& c) {
    const PlateData& p = WebPlate;
    const std::string& LU = LengthUnit;
    const float t = p.Thickness;
    const float w = p.SupportWeld;

    AddReportHeading("  Weld Strength");
    ReportOut("1Weld Strength:");
    ReportOut("");
    const float wmin = MinimumWeld(c.supportThickness, t);
    const bool minOk = Meets(w, wmin);
    ReportOut("Weld Size, w = " + weldsize_(w) +
              (minOk ? " >_ Minimum Weld, " : " << Minimum Weld, ") + weldsize_(wmin) + " " + LU +
              Verdict(minOk));
    const SupportWeldGroup group = SupportWeld(c);
    PrintWeldCoefficient = -1;
    float Cw = 0;
    EccentricWeld(0, group.a, Cw, 0, "C");
    const float C1 = weldtyperatio();

    const float wsup = Quotient(c.supportFu * c.supportShare, 0.707f * Fexx);
    ReportOut("Maximum useful weld size for support thickness:");
    ReportOut("= Fu*t_eff/(0.707*Fexx) ");
    ReportOut("= " + f_(c.supportFu) + " * " + f_(c.supportShare) + " / (0.707 * " + f_(Fexx) +
              ")");
    ReportOut("= " + f_(wsup) + " " + LU);
    ReportOut("");
    const float wpl = Quotient(p.Fu * t, 1.414f * Fexx);
    ReportOut("Maximum useful weld size for plate thickness:");
    ReportOut("= Fu*tp/(2*0.707*Fexx) ");
    ReportOut("= " + f_(p.Fu) + " * " + f_(t) + " / (2*0.707 * " + f_(Fexx) + ")");
    ReportOut("= " + f_(wpl) + " " + LU);
    ReportOut("");
    const float wuse = Min(wpl, wsup);
    if (w > wuse) {
        ReportOut(" " + f_(wuse) + " << " + f_(w) + " " + LU);
        ReportOut("(use " + f_(wuse) + " " + LU + "  for strength calculation.)");
    } else {
        ReportOut(" " + f_(wuse) + " >_ " + f_(w) + " " + LU + "  (OK)");
    }
    ReportOut("");
    if (!WithMoment() && !FemaMode) {
        const bool ok = Meets(w, wpl);
        ReportOut("Weld size req. to develop " + StrengthAdjective + " shear strength of plate:");
        ReportOut("w_Req = Fu*t /(2*0.707*Fexx) ");
        ReportOut("= " + f_(p.Fu) + " * " + f_(t) + " / (2*0.707 * " + f_(Fexx) + ")");
        ReportOut("= " + f_(wpl) + (ok ? " <_ " : " >> ") + f_(w) + " " + LU +
                  (ok ? "  (OK)" : "  (NG)"));
        ReportOut("");
    }
    const float D = 16 * Min(wuse, w);
    const float Rw = 2 * Cw * C1 * D * group.Lw;
    ReportOut(Phi() + "Rn = 2*C*C1*D*L = 2*" + f_(Cw) + " * " + f_(C1) + " * " + f_(D) + " * " +
              f_(group.Lw));
    ReportOut(StrengthResultLine(Rw, c.V));
    if (!FemaMode || (Fema.TypeCode != "RBS" && Fema.TypeCode != "WUF-B")) return;
    ReportOut("");
    ReportOut("3FEMA-350 Requirement:");
    ReportOut("");
    // These lines used to read OK whichever way the comparison went.
    if (Fema.TypeCode == "RBS") {
        const bool ok = Meets(w, 0.75f * t);
        ReportOut("Weld Size = " + f_(w) + (ok ? " >_  0.75*tpl = " : " <<  0.75*tpl = ") +
                  f_(0.75f * t) + " " + LU + (ok ? "  (OK)" : "  (NG)"));
    } else {
        const bool ok = Meets(w, wpl);
        ReportOut("Weld to develop full shear strength of plate:");
        ReportOut("w_req = Fu * t / (2 * 0.707 * Fexx)");
        ReportOut(" = " + f_(p.Fu) + " * " + f_(t) + " / (2 * 0.707 * " + f_(Fexx) + ")");
        ReportOut(" = " + f_(wpl) + (ok ? " <_ " : " >> ") + f_(w) + " " + LU +
                  (ok ? "  (OK)" : "  (NG)"));
    }
    ReportOut("");
}

void ReportTopAndBottomWelds(const Call& c) {
    const std::string& LU = LengthUnit;
    const float ec = CoupleEccentricity();
    const float H = WebPlateExt.LengthInColumnWeb;
    ReportOut("");
    ReportOut("3Shear PL to Mom. Conn. Plate Weld:");
    ReportOut("");
    ReportOut("Vertical forces at support weld and bolt group are assumed");
    ReportOut("concentric.  The couple generated by these forces will");
    ReportOut("be resisted by horizontal forces at top and bottom welds.");
    ReportOut("");
    FShear = Quotient(c.V * ec, H);
    ReportOut("Eccentricity, ec = " + f_(ec) + " " + LU);
    ReportOut("");
    ReportOut("Fh = V*ec/H = " + f_(c.V) + " * " + f_(ec) + " / " + f_(H) + " = " + f_(FShear) +
              " " + ForceUnit);
    ReportOut("");
    const float w = WebPlateBeamWeld;
    const float wmin = MinimumWeld(WebPlate.Thickness, MomentPlateThickness());
    const bool ok = Meets(w, wmin);
    ReportOut("Weld Size = " + f_(w) + Relation(ok) + f_(wmin) + " " + LU +
              (ok ? "  minimum (OK)" : "  minimum (NG)"));
    const float Lw = ColumnFlangeOutstand() - 2 * w;
    const float Rw = 2 * FiOmega0_75N * 0.4242f * Fexx * w * Lw;
    ReportOut("Weld Capacity = 2*" + FiOmega0_75 + " *0.4242" + "*Fexx*w*L");
    ReportOut("= 2*" + FiOmega0_75 + " *0.4242" + "* " + f_(Fexx) + " * " + f_(w) + " * " + f_(Lw));
    ReportOut(StrengthResultLine(Rw, FShear));
}

} // namespace

void ReportPlate(Call& c) {
    ReportHead(c);
    ReportMaxThickness();
    ReportOut("");
    ReportLoads(c);
    ReportSpacingAndEdges(c);
    const float C = ReportBolts(c);
    ReportBeamWeb(c);
    ReportPlateShear(c);
    ReportPlateBlockShear(c);
    ReportFlexureWithShear(c);
    ReportPlateBending(c);
    ReportBuckling(c);
    ReportBearing(c, C);
    if (ConnectionTypeCode != kBeamSplice) ReportSupportWeld(c);
    if (ConnectionTypeCode == kBeamToColumnWeb && WithMoment()) ReportTopAndBottomWelds(c);
    if (BatchMode) PrintSummaryForInterface("Single Plate", "Shear");
}

void ReportShearTooHigh() {
    // The plate was not designed: the report says so and counts it, where it
    // used to stay silent and a batch run read the joint as OK.
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Shear Connection");
    ReportOut("2" + SideBeamLabel + " - " + Beam.Name);
    ReportOut("");
    ReportOut("Beam shear is too high! (NG)");
}

} // namespace single_plate_moment
