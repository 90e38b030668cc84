// The report section of the flange angles: loads and flange force, the
// support side (weld or bolts with the outstanding leg's tension and shear),
// the beam side (weld or bolts with the leg's tension, bearing and block
// shear), the buckling of the angle and the closing note.
#include "design/moment/flange_angles_parts.h"

#include "design/moment/column_web_plates.h"
#include "design/moment/flange_plate_lines.h"
#include "design/moment/report_lines.h"
#include "design/moment/sizing_rules.h"

#include "design/shear/interface_summary.h"
#include "kernel/beam_web.h"
#include "kernel/bolt_tension.h"
#include "kernel/connecting_elements.h"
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

namespace flange_angles {

namespace {

/// A bolt designation as the record keeps it: a tagged text, empty when the
/// page left none.
std::string VariantText(const platform::Variant& v) {
    const std::string* text = std::get_if<std::string>(&v.value);
    return text ? *text : std::string();
}

/// V(C): the capacity C against the flange force F.
void Verdict(float C, float F) {
    ReportOut(StrengthResultLine(C, F));
}

/// Steps D6 and E13: tension yielding of the angle over its length.
void TensionYieldingLines(float F) {
    const FlangeAngleData& A = FlangeAngle;
    const float t = A.Thickness, L = A.Length;
    ReportOut("3Tension yielding of the angle:");
    ReportOut("");
    ReportOut(PhiText() + "Rn = " + FiOmega0_9 + "  *Fy*t*L");
    ReportOut("= " + FiOmega0_9 + "   * " + f_(A.Fy) + " * " + f_(t) + " * " + f_(L));
    Verdict(FiOmega0_9N * A.Fy * t * L, F);
    ReportOut("");
}

// --- A: heading and loads ----------------------------------------------------

void ReportHead(float F) {
    const FlangeAngleData& A = FlangeAngle;
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Moment Connection");
    ReportOut("1" + SideBeamLabel);
    ReportOut("1Moment Connection Using Angles: ");
    ReportOut("");
    // The record holds a name of 16 characters: the line shows all of them.
    std::string name = A.AngleName;
    if (name.size() < 16) name.resize(16, ' ');
    ReportOut("Top and Bottom Angles: " + name);
    // A search without result, or a row the table does not have, leaves an
    // angle that was never checked: the report must not read as a design.
    if (TrimRight(A.AngleName) == kNoAngleName || !HasAngle(A.AngleIndex))
        ReportOut("Did not find an angle! (NG)");
    ReportOut("Angle Material: " + A.Material);
    ReportOut("Support Side: " + A.SupportSide);
    ReportOut("Beam Side: " + A.BeamSide);
    ReportOut("");
    ReportOut("Beam Axial Load, P = " + f_(Beam.p) + " " + ForceUnit);
    ReportOut("Beam Moment, M = " + f_(Quotient(Beam.M, MomentUnitFactor)) + " " + MomentUnitLarge);
    ReportOut("Flange Force, F = P/2 + M/d ");
    ReportOut("= " + f_(std::fabs(Beam.p)) + "/2 + " + f_(std::fabs(Beam.M)) + "/" + f_(Beam.d));
    ReportOut("= " + f_(F) + " " + ForceUnit);
    ReportOut("");
}

// --- B: support side welded ----------------------------------------------------

void ReportWeldedSupport(float F) {
    const FlangeAngleData& A = FlangeAngle;
    const float t = A.Thickness, L = A.Length;
    BeginReportHeading("  Angle Osl Weld");
    ReportOut("1Angle Osl Weld:");
    ReportOut("");
    WeldSizeLines(A.SupportWeld, MinimumWeld(t, Column.tf), MaxFillet(t));
    const float Lw = Min(L, Column.BF);
    ReportOut("");
    ReportOut("Capacity = 0.2121*Fexx*w*L");
    ReportOut("= 0.2121*" + f_(Fexx) + " * " + f_(A.SupportWeld) + "*" + f_(Lw));
    Verdict(SupportWeldStrength(A.SupportWeld, Lw), F);
    AddReportHeading("  Angle Osl Tension Capacity");
    ReportOut("1Angle Osl Tension Capacity:");
    ReportOut("");
    ReportOut("Tension Capacity of Angle Leg:");
    ReportOut("= 0.125 * t^2 * L * Fy / (l - t)");
    ReportOut("= 0.125 * " + f_(t) + "^2 * " + f_(L) + " * " + f_(A.Fy) + " / (" + f_(A.OslLeg) +
              " - " + f_(t) + ")");
    Verdict(WeldedLegTension(t, L, A.Fy, A.OslLeg), F);
}

// --- C: support side bolted ----------------------------------------------------

void ReportBoltedSupport(float F) {
    const FlangeAngleData& A = FlangeAngle;
    BoltData& C = FlangeAngleColumnBolts;
    const float n = C.NumberOfBolts, d = C.Diameter, t = A.Thickness, L = A.Length;
    const float h16 = FractionofinchN(1);
    BeginReportHeading("  Support Side Bolts");
    ReportOut("1Support Side Bolts: " + f_(n) + " Bolts " + VariantText(A.OslBoltText));
    // Two bolts or four are the layouts there are; a count the sizing could
    // not place is a design that does not stand.
    if (A.OslBoltCount != 2 && A.OslBoltCount != 4)
        ReportOut("Too many bolts required on column side! (NG)");
    ReportOut("");
    HoleLine("Bolt Holes on Angle: ", A.OslHoleVertical, "  Vert. X ", A.OslHoleHorizontal,
             "  Horiz.");
    HoleLine("Bolt Holes on Support: ", SupportHoles.HoleVert, "  Vert. X ", SupportHoles.HoleHoriz,
             "  Horiz.");
    ReportOut("");
    ReportOut("Bolt Distance to End, el:");
    ReportOut(AtLeastLengthLine(C.EdgeLong, ShearedEdge(d)));
    ReportOut("");
    ReportOut("Distance to Horizontal Edge, et:");
    ReportOut(AtLeastLengthLine(C.EdgeTrans, RolledEdge(d)));
    if (A.OslLeg - C.EdgeTrans < LeastAngleGage(t, d, A.k))
        ReportOut("Check bolt gage on angle. (NG)");
    BeginReportHeading("  Angle Osl Tension Strength");
    ReportOut("1Angle Osl Tension Strength:");
    ReportOut("");
    const float B = BoltsForTension(C, F, 0, n);
    const float b = A.OslLeg - t / 2 - C.EdgeTrans;
    const float a = Min(C.EdgeTrans, 1.25f * b);
    const float spacing = C.SpacingLong;
    C.SpacingLong = Quotient(L, n);
    C.NumberOfBolts = A.OslBoltCount;
    const float Tb =
        HangerStrength(C, A.OslHoleVertical, A.Fu, t, a, b, B, "OslBoltsOnFlangeAngle");
    C.SpacingLong = spacing;
    const float T = Tb * n;
    ReportOut(" Tension Strength:");
    const bool ok = Meets(T, F);
    ReportOut("= n*" + PhiText() + "Tn = " + f_(n) + " * " + f_(Tb) + " = " + f_(T) +
              (ok ? " >_ " : " << ") + f_(F) + " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
    ReportOut("");
    ReportOut("1Angle Shear Strength:");
    ReportOut("");
    ReportOut("Shear Yielding " + StrengthWord + ": ");
    ReportOut(PhiText() + "Rn = " + FiOmega1 + "   * 0.6 * Fy * L * t");
    ReportOut("= " + FiOmega1 + "   * 0.6 * " + f_(A.Fy) + " * " + f_(L) + " * " + f_(t));
    Verdict(FiOmega1N * 0.6f * A.Fy * L * t, F);
    ReportOut("");
    const float dh = A.OslHoleHorizontal + h16;
    ReportOut("Shear Rupture " + StrengthWord + ": ");
    ReportOut("");
    ReportOut(PhiText() + "Rn = " + FiOmega0_75 + "  * 0.6 * Fu * t * (L - n*(dh+" +
              Fractionofinch(1) + "))");
    ReportOut("= " + FiOmega0_75 + "  * 0.6 * " + f_(A.Fu) + " * " + f_(t) + " * (" + f_(L) +
              " - " + f_(n) + " * (" + f_(dh) + "))");
    Verdict(FiOmega0_75N * 0.6f * A.Fu * t * (L - n * dh), F);
}

// --- D: beam side welded -------------------------------------------------------

void ReportWeldedBeam(float F) {
    FlangeAngleData& A = FlangeAngle;
    const float t = A.Thickness, L = A.Length;
    const float Lw = Min(L, Beam.BF);
    const float wmin = MinimumWeld(t, Beam.tf);
    if (DesignMode == "Design") {
        const float w = ConvertInteger(Quotient(F, Lw * FiOmega0_75N * 0.4242f * Fexx), 16);
        A.BeamWeld = max(w, wmin);
    }
    BeginReportHeading("  Angle Beam Side Weld");
    ReportOut("1Angle Beam Side Weld:");
    ReportOut("");
    WeldSizeLines(A.BeamWeld, wmin, MaxFillet(t));
    ReportOut("");
    ReportOut(StrengthWord + " = " + FiOmega0_75 + " *0.4242" + "*Fexx*w*L");
    ReportOut("= " + FiOmega0_75 + " *0.4242" + "*" + f_(Fexx) + " * " + f_(A.BeamWeld) + "*" +
              f_(Lw));
    Verdict(FiOmega0_75N * 0.4242f * Fexx * A.BeamWeld * Lw, F);
    BeginReportHeading("  Angle Beam Side Leg Tension Capacity");
    ReportOut("1Angle Beam Side Leg Tension:");
    ReportOut("");
    ReportOut("");
    TensionYieldingLines(F);
    ReportOut("3Tension rupture of the angle:");
    ReportOut("");
    ReportOut(PhiText() + "Rn = " + FiOmega0_75 + " *Fu*t*Lw");
    ReportOut("= " + FiOmega0_75 + "  * " + f_(A.Fu) + " * " + f_(t) + " * " + f_(Lw));
    Verdict(FiOmega0_75N * A.Fu * t * Lw, F);
}

// --- E: beam side bolted -------------------------------------------------------

/// Steps E11-E12: the bearing strength of nT lines of nL bolts on a ply.
void BearingOn(float Le, float hole, float Fu, float t, float F, bool blankAfter) {
    const FlangeAngleData& A = FlangeAngle;
    const BoltData& Bb = FlangeAngleBeamBolts;
    const float d = Bb.Diameter, nT = A.BoltLines, nL = A.BoltRows;
    const float Fbe = EdgeBearing(1, Le, hole, d, Fu, Bb.HoleType);
    const float Fbs = SpacingBearing(1, Bb.SpacingTrans, hole, d, Bb.HoleType, Fu);
    ReportOut(" Bearing Strength = nT*(Fbe + Fbs*(nL-1))*t");
    ReportOut("= " + f_(nT) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(nL) + " - 1)) * " +
              f_(t));
    Verdict(t * nT * (Fbe + Fbs * (nL - 1)), F);
    if (blankAfter) ReportOut("");
}

/// Steps E16-E17 (and E19): the shear planes along the bolt lines and the
/// block shear strength with the given net tension area.
void ShearPlanes(float Ant, float F) {
    const FlangeAngleData& A = FlangeAngle;
    const BoltData& Bb = FlangeAngleBeamBolts;
    const float dhl = A.BeamLegHoleLongitudinal + FractionofinchN(1);
    const ShearPlaneAreas v =
        ShearPlaneLines(A.BoltRows, Bb.SpacingTrans, Bb.EdgeTrans, "Le", dhl, A.Thickness);
    float Ubs = 1;
    BlockShearNew(A.Fu, v.Anv, Ubs, Ant, v.Agv, A.Fy, 0, F);
}

void ReportBoltedBeam(float F) {
    const FlangeAngleData& A = FlangeAngle;
    const BoltData& Bb = FlangeAngleBeamBolts;
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const float n = Bb.NumberOfBolts, d = Bb.Diameter, nT = A.BoltLines, nL = A.BoltRows;
    const float t = A.Thickness, L = A.Length;
    // E1-E7.
    BeginReportHeading("  Beam Side Bolts");
    ReportOut("1Beam Side Bolts:");
    ReportOut("");
    ReportOut(f_(n) + " Bolts " + VariantText(A.BeamBoltText));
    HoleLine("Bolt Holes on Angle: ", A.BeamLegHoleTransverse, "  Trans. X ",
             A.BeamLegHoleLongitudinal, "   Long.");
    HoleLine("Bolt Holes on Beam: ", Beam.FlangeHoleTrans, "  Trans. X ", Beam.FlangeHoleLong,
             "  Long.");
    ReportOut("");
    ReportOut("Distance to End, el:");
    ReportOut(AtLeastLengthLine(Bb.EdgeLong, ShearedEdge(d)));
    ReportOut("");
    ReportOut("Distance to Rolled Edge of Angle, et:");
    ReportOut(AtLeastLengthLine(A.BeamLeg - ((nL - 1) * A.RowSpacing + Beam.EndOffset + Beam.ef),
                                RolledEdge(d)));
    if (Beam.EndOffset + Beam.ef < LeastAngleGage(t, d, A.k))
        ReportOut("Check bolt gage on angle. (NG)");
    // E8.
    BeamCheck();
    // E9.
    BeginReportHeading("  Bolt Shear Strength");
    ReportOut("1Bolt Shear Strength:");
    ReportOut("");
    const float C = n * Bb.BoltStrength;
    const bool ok = Meets(C, F);
    ReportOut("= n*Fv = " + f_(n) + " * " + f_(Bb.BoltStrength) + " = " + f_(C) +
              (ok ? " >_ " : " << ") + f_(F) + " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
    // E10-E12.
    BeginReportHeading("  Bolt Bearing");
    ReportOut("1Bolt Bearing:");
    ReportOut("");
    ReportOut("3Bolt Bearing on Angle:");
    ReportOut("");
    BearingOn(Bb.EdgeTrans, A.BeamLegHoleLongitudinal, A.Fu, t, F, true);
    ReportOut("3Bolt Bearing on Beam Flange:");
    ReportOut("");
    BearingOn(Beam.ef, Beam.FlangeHoleLong, Beam.Fu, Beam.tf, F, false);
    // E13-E14.
    BeginReportHeading("  Angle Tension Strength on Beam Side");
    ReportOut("1Angle Tension Strength");
    ReportOut("");
    TensionYieldingLines(F);
    ReportOut("3Tension rupture of the angle:");
    ReportOut("");
    const float dht = A.BeamLegHoleTransverse;
    const float rupture = FiOmega0_75N * A.Fu * t * (L - max(0.15f * L, nT * (dht + h16)));
    ReportOut(PhiText() + "Rn = " + FiOmega0_75 + " *Fu*t*(L-Max(0.15*Ag;n*(dh+" + F1 + ")))");
    ReportOut("= " + FiOmega0_75 + "  * " + f_(A.Fu) + " * " + f_(t) + " * (" + f_(L) +
              " - Max(0.15*" + f_(L) + " ; " + f_(nT) + " * (" + f_(dht) + " + " + F1 + ")))");
    Verdict(rupture, F);
    ReportOut("");
    // E15-E19.
    ReportOut("3Block shear rupture of the angle:");
    ReportOut("");
    ReportOut("Inside Block:");
    ReportOut("");
    const float dh = dht + h16;
    const bool four = A.BoltLines == 4;
    float Agt = four ? (A.g1 + 2 * A.g2) * t : A.g1 * t;
    if (four) {
        ReportOut("Agt = (g1+2*g2)*t");
        ReportOut("= (" + f_(A.g1) + " + 2 * " + f_(A.g2) + ") * " + f_(t));
    } else {
        ReportOut("Agt = g*t = " + f_(A.g1) + " * " + f_(t));
    }
    ReportOut("= " + f_(Agt) + " " + AreaUnit);
    ReportOut("");
    ShearPlanes(NetTensionLines(Agt, dh, t, four), F);
    ReportOut("");
    ReportOut("Outside Blocks:");
    ReportOut("");
    Agt = (L - A.g1) * t;
    if (four) ReportOut("Agt = (L-g1)*t");
    ReportOut("= (" + f_(L) + " - " + f_(A.g1) + ") * " + f_(t));
    ReportOut("= " + f_(Agt) + " " + AreaUnit);
    ReportOut("");
    ShearPlanes(NetTensionLines(Agt, dh, t, four), F);
    ReportOut("");
}

// --- F: buckling and close -------------------------------------------------------

void ReportBuckling(float F, bool beamBolted) {
    const FlangeAngleData& A = FlangeAngle;
    const float t = A.Thickness;
    ReportOut("");
    ReportOut("1Buckling of the Angle:");
    ReportOut("");
    const float Lb = beamBolted ? Beam.ef + Beam.EndOffset : A.BeamLeg;
    const float r = t / std::sqrt(12.0f);
    const float kLr = Quotient(0.65f * Lb, r);
    ReportOut("L = " + f_(Lb) + " " + LengthUnit + " , K = 0.65, r = " + f_(r) + " " + LengthUnit +
              "   KL/r = " + f_(kLr));
    const float Fcr = BucklingStress(kLr, A.Fy);
    ReportOut("");
    const float Ag = t * A.Length;
    const float C = FiOmega0_9N * Fcr * Ag;
    const bool ok = Meets(C, F);
    ReportOut(PhiText() + "cPn = " + FiOmega0_9 + "*Fcr*Ag = " + FiOmega0_9 + "*" + f_(Fcr) + "*" +
              f_(Ag) + " = " + f_(C) + (ok ? " >_ " : " << ") + f_(F) + " " + ForceUnit +
              (ok ? " (OK)" : " (NG)"));
    ReportOut("");
    ReportOut("Note: Kestrum does not check the moment versus");
    ReportOut("rotation behaviour of the connection.  If your");
    ReportOut("particular application requires this check,");
    ReportOut("you must do it outside the program.");
    ReportOut("");
}

} // namespace

void ReportFlangeAngles() {
    const FlangeAngleData& A = FlangeAngle;
    const float F = FlangeForce();
    const bool beamBolted = A.BeamSide == "Bolted";
    ReportHead(F);
    if (A.SupportSide == "Bolted")
        ReportBoltedSupport(F);
    else
        ReportWeldedSupport(F);
    if (beamBolted)
        ReportBoltedBeam(F);
    else
        ReportWeldedBeam(F);
    ReportBuckling(F, beamBolted);
    if (BatchMode && !FemaMode) PrintSummaryForInterface("Flange Angles", "Moment");
}

} // namespace flange_angles
