// The end plate's report section: its bolts, the plate's limit states, bolt
// tension with prying, the weld to the supported part and, on an HSS column,
// the connection plate and its weld to the face.
#include "brace/interfaces/end_plate.h"

#include "brace/interfaces/clip_angles.h"
#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/prying.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/bolt_tension.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {
namespace end_plate_report_detail {

/// " >_ " demand unit " (OK)" when the capacity reaches the demand, else
/// " << " and " (NG)".
std::string EprCompare(float capacity, float demand) {
    // The sign and the verdict come from the same test, so they can't disagree. A capacity equal
    // to the demand passes, and a capacity that is not a number fails the test and reads (NG).
    return (capacity >= demand ? " >_ " : " << ") + f_(demand) + ForceUnit +
           (capacity >= demand ? " (OK)" : " (NG)");
}

std::string EprName(int m) {
    // Members count from 1 and the list from 0, so member 3 takes entry 2.
    return AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1));
}

/// The verdict of a limit state that has no strength at all: `why` names
/// the section that is not there.
std::string EprNoStrength(const std::string& why) {
    return ": no strength, " + why + " (NG)";
}

/// Bearing, shear yielding, shear rupture and block shear of a plate of
/// thickness t with the end plate's length, holes and material.
void EprPlateLimitStates(const EndPlateTerms& k, float t, const std::string& lengthLabel) {
    // Runs for the end plate and, on an HSS column, again for the connection plate. Length, holes,
    // edge distances and Fy, Fu come from the same two records both times; only t and the length
    // label differ, so a change here alters both plates' reports.
    const EndPlateRecord& plate = EndPlates[k.m];
    const BoltRecord& bolts = ConnectionBolts[k.m];
    const std::string phi = PhiSymbolWithoutBlanks();
    // h16 is the printed form of the hole allowance and `hole` below is its value. Both are asked
    // for with the same count 1, so change them together or the printed formula no longer matches
    // the figure.
    const std::string h16 = WeldSizeText(1);
    const float hole = FractionofinchN(1);
    const float n = bolts.Rows, L = plate.Length, ev = bolts.EdgeLongMember;
    const float eh = bolts.EdgeTransMember, s = bolts.SpacingLong;
    // Bearing.
    const float Fbe = static_cast<float>(
        BearingAtEdge(1, ev, plate.HoleAlong, bolts.Diameter, plate.Fu, bolts.HoleType));
    const float Fbs = static_cast<float>(
        BearingAtSpacing(1, s, plate.HoleAlong, bolts.Diameter, bolts.HoleType, plate.Fu));
    // A bolt whose hole reaches the plate's edge or the next hole bears on
    // nothing: a negative clear distance is no strength, not a deduction.
    const bool noClear = ev - plate.HoleAlong / 2 < 0 || (n > 1 && s - plate.HoleAlong < 0);
    // Two bolt lines, each with one bolt bearing toward the plate's edge and n - 1 toward the next
    // hole. With Fbe = 40, Fbs = 60, n = 4 and t = 0.5 this is 2 * (40 + 180) * 0.5 = 220.
    const float Rb = 2 * (Fbe + Fbs * (n - 1)) * t;
    PrintReportLine("");
    PrintReportLine("Bearing Capacity = 2 * (Fbe + Fbs * (n - 1)) * t");
    PrintReportLine("= 2 * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(n) + " - 1)) * " + f_(t));
    // Rb is printed in both cases, but without clear distance the verdict is fixed at (NG), since
    // the other bolts could still bring the sum above the shear.
    if (noClear)
        PrintReportLine("= " + f_(Rb) + EprNoStrength("Lc < 0"));
    else
        PrintReportLine("= " + f_(Rb) + EprCompare(Rb, std::fabs(k.V)));
    PrintReportLine(" ");
    PrintReportLine(lengthLabel + " = Lp = " + f_(L) + LengthUnit);
    PrintReportLine("");
    // Shear yielding.
    const float Ag = 2 * L * t;
    // Ag counts two vertical planes, one along each bolt line, because the shear leaves the
    // supported part toward both sides. The rupture and block shear areas below double for the
    // same reason.
    const float yielding = PhiV * Ag * 0.6f * plate.Fy;
    PrintReportLine("3Shear Yielding of Plate:");
    PrintReportLine(" ");
    PrintReportLine("Ag = 2*Lp * t = 2*" + f_(L) + " * " + f_(t) + " = " + f_(Ag) + AreaUnit);
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = " + PhiVText + " * Ag * 0.6 * Fy");
    PrintReportLine("= " + PhiVText + " * " + f_(Ag) + " * 0.6 * " + f_(plate.Fy));
    PrintReportLine("= " + f_(yielding) + EprCompare(yielding, k.V));
    PrintReportLine(" ");
    // Shear rupture.
    const float Anv = 2 * (L - n * (plate.HoleAlong + hole)) * t;
    // Each plane loses all n holes over the full length. For L = 12, n = 4, holes of 0.8125 +
    // 0.0625 and t = 0.5, Anv = 2 * (12 - 3.5) * 0.5 = 8.5.
    const float rupture = PhiU * Anv * 0.6f * plate.Fu;
    PrintReportLine("3Shear Rupture:");
    PrintReportLine(" ");
    PrintReportLine("Anv = 2*(Lp - n*(dh+" + h16 + "))*t");
    PrintReportLine("= 2*(" + f_(L) + " - " + f_(n) + " *(" + f_(plate.HoleAlong) + " + " + h16 +
                    ")) * " + f_(t));
    PrintReportLine("= " + f_(Anv) + AreaUnit);
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = " + PhiUText + " * Anv * 0.6 * Fu");
    PrintReportLine("= " + PhiUText + " * " + f_(Anv) + " * 0.6 * " + f_(plate.Fu));
    PrintReportLine("= " + f_(rupture) + EprCompare(rupture, k.V));
    PrintReportLine(" ");
    // Block shear rupture.
    PrintReportLine("3Block Shear Rupture:");
    PrintReportLine(" ");
    // The block's shear path runs from one end of the plate to the centre of the farthest bolt, so
    // the edge distance comes off once per plane.
    const float Agv = 2 * (L - ev) * t;
    PrintReportLine("Agv = 2*(Lp - el)*t");
    PrintReportLine("= 2*(" + f_(L) + " - " + f_(ev) + ") * " + f_(t));
    PrintReportLine("= " + f_(Agv) + AreaUnit);
    PrintReportLine(" ");
    // The path stops at the centre of the last hole, so it cuts only half of that one: n - 0.5
    // holes per plane. Continuing the example with ev = 1.5, Agv = 10.5 and Anv = 10.5 - 2 * 3.5 *
    // 0.875 * 0.5 = 7.44.
    const float Anvb = Agv - 2 * (n - 0.5f) * (plate.HoleAlong + hole) * t;
    PrintReportLine("Anv = Agv - 2*(N - 0.5)*(dh + " + h16 + ")*t");
    PrintReportLine("= " + f_(Agv) + " - 2*(" + f_(n) + " - 0.5)*(" + f_(plate.HoleAlong) + " + " +
                    h16 + ")*" + f_(t));
    PrintReportLine("= " + f_(Anvb) + AreaUnit);
    PrintReportLine(" ");
    const float Agt = 2 * eh * t;
    PrintReportLine("Agt = 2*et * t =  2*" + f_(eh) + " * " + f_(t) + " = " + f_(Agt) + AreaUnit);
    PrintReportLine(" ");
    // Each of the two tension strips, eh wide, loses half a hole, which makes one whole hole in
    // all. This plane crosses the plate, hence HoleAcross where the shear planes use HoleAlong.
    const float Ant = Agt - (plate.HoleAcross + hole) * t;
    PrintReportLine("Ant = Agt - 2*0.5*(dh + " + h16 + ")*t");
    PrintReportLine("= " + f_(Agt) + " - 2*0.5*(" + f_(plate.HoleAcross) + " + " + h16 + ")*" +
                    f_(t));
    PrintReportLine("= " + f_(Ant) + AreaUnit);
    PrintReportLine(" ");
    const float block =
        static_cast<float>(BlockShearStrength(Agv, Anvb, Agt, Ant, plate.Fy, plate.Fu, 1));
    // Holes that cut through the tension or shear plane leave no block.
    if (!(Agt > 0) || Ant < 0 || Anvb < 0)
        PrintReportLine("= " + f_(block) + EprNoStrength("Ant or Anv < 0"));
    else
        PrintReportLine("= " + f_(block) + EprCompare(block, k.V));
    PrintReportLine(" ");
}

/// Bolt tension with prying on a plate of thickness t, against `demand`.
void EprTension(const EndPlateTerms& k, float t, float a, float b, float B, float demand) {
    const std::string phi = PhiSymbolWithoutBlanks();
    const float n = ConnectionBolts[k.m].Rows;
    // Ta is the tension one bolt can carry once prying on this thickness is counted. All three
    // branches multiply it by the 2 * n bolts and differ only in how a moment enters: not at all
    // for beams, on the demand side when Mt is set, otherwise on the strength side through Tm.
    const float Ta = PryingBoltTension(k.m, t, a, b, B);
    if (k.beam) {
        const float Rn = 2 * n * Ta;
        PrintReportLine(" ");
        PrintReportLine("3" + StrengthAdjective + " Tension Strength:");
        PrintReportLine(" ");
        PrintReportLine(phi + "Rn = n * Ta");
        PrintReportLine("= " + f_(2 * n) + " * " + f_(Ta));
        PrintReportLine("= " + f_(Rn) + EprCompare(Rn, demand));
    } else if (k.Mt != 0) {
        // The moment is in the bolts' tension at its peak, which the plate's
        // bolts meet with their prying strength.
        const float L = EndPlates[k.m].Length;
        // The peak is built from Ht, while `demand` may be the larger H when the connection plate
        // is checked, so the greater of the two governs. With Ht = 40, Mt = 60 and L = 12 the peak
        // is 40 + 6 * 60 / 12 = 70.
        const float peak = std::max(demand, ClipNormalForceWithMoment(k.Ht, k.Mt, L));
        const float Rn = 2 * n * Ta;
        PrintReportLine(NormalForceWithMomentLine(k.Ht, k.Mt, L));
        PrintReportLine(" ");
        PrintReportLine("3" + StrengthAdjective + " Tension Strength:");
        PrintReportLine(" ");
        PrintReportLine(phi + "Rn = 2 * n * Ta");
        PrintReportLine("= 2 * " + f_(n) + " * " + f_(Ta));
        PrintReportLine("= " + f_(Rn) + EprCompare(Rn, peak));
    } else {
        // Without a moment in the tension case, the compression case's is
        // taken off the bolts' strength.
        const float Rn = 2 * n * Ta - k.Tm;
        PrintReportLine("Reduction in Tension Strength due to Moment = Tm");
        PrintReportLine("= " + f_(k.Tm) + ForceUnit);
        PrintReportLine(" ");
        PrintReportLine("3" + StrengthAdjective + " Tension Strength:");
        PrintReportLine(" ");
        PrintReportLine(phi + "Rn = 2 * n * Ta - Tm");
        PrintReportLine("= 2 * " + f_(n) + " * " + f_(Ta) + " - " + f_(k.Tm));
        PrintReportLine("= " + f_(Rn) + EprCompare(Rn, demand));
    }
    PrintReportLine(" ");
}

/// The resultant lines and the weld group coefficient C and C1 for Lw.
float EprWeldGroup(const EndPlateTerms& k, float Lw, float& C, float& C1) {
    // Returns R, the demand its callers compare with the weld strength, and hands back C and C1
    // for that strength. R uses H, the larger of the tension and compression cases, not Ht.
    const float R = std::sqrt(k.H * k.H + k.V * k.V);
    PrintReportLine("");
    PrintReportLine("Resultant Force:");
    PrintReportLine("Ru = (H^2 + V^2)^0.5 = (" + f_(k.H) + " ^ 2 + " + f_(k.V) +
                    " ^ 2) ^ 0.5 = " + f_(R) + " " + ForceUnit);
    // This shared flag must be set before the angle and coefficient calls and cleared after them.
    // It goes back to 0, not to its earlier value, so a return added in between would leave it set
    // for later weld checks.
    LShapedWeldGroup = -1;
    const float theta = BoltGroupLoadAngle(k.H, k.V);
    float a = 0;
    // The eccentricity M / H as a fraction of the weld length: M = 60, H = 40 and Lw = 12 give 1.5
    // / 12 = 0.125. Without H the quotient has no value and 3.0 takes its place; a zero length
    // gives 0 instead of a division by zero.
    if (k.M != 0) a = k.H == 0 ? 3.0f : (Lw != 0 ? k.M / k.H / Lw : 0.0f);
    C = 0;
    EccentricWeldCoefficient(0, a, C, theta);
    LShapedWeldGroup = 0;
    C1 = ElectrodeRatio();
    return R;
}

/// The bolts to the column or the connection plate, and their shear.
void EprBolts(const EndPlateTerms& k) {
    const BoltRecord& bolts = ConnectionBolts[k.m];
    const std::string phi = PhiSymbolWithoutBlanks();
    const float n = bolts.Rows, Fv = bolts.ShearStrength;
    PrintReportLine(k.hss ? "1End PL-to-Connection PL Bolts:" : "1End Plate-to-Column Bolts:");
    PrintReportLine("");
    PrintReportLine(" (" + f_(2 * n) + ") " + EndPlates[k.m].Bolts + " Bolts");
    PrintReportLine("");
    PrintReportLine("3" + StrengthAdjective + " Shear Strength of Bolts:");
    // Bolts count as bearing type unless their type begins with "SC"; even those do when the holes
    // are standard and both seismic flags are -1. The blank in "STD " is part of the stored text
    // the comparison needs.
    const bool bearing = bolts.ConnectionType.substr(0, 2) != "SC" ||
                         (bolts.HoleType == "STD " && SeismicDesign == -1 && RGreaterThan3 == -1);
    if (bearing) {
        const float Rn = 2 * n * Fv;
        // Beams print the bolt total and braces print 2 * n written out; Rn is the same either
        // way.
        const std::string lead =
            k.beam ? "= n*(" + phi + "rn) = " + f_(2 * n) : "= 2*n*(" + phi + "rn) = 2 * " + f_(n);
        PrintReportLine(lead + " * " + f_(Fv) + " = " + f_(Rn) + EprCompare(Rn, k.V));
    } else {
        // Under ASD the tension on a slip-critical joint counts 1.5 times.
        const bool asd = Spec == "ASD";
        const float factor = asd ? 1.5f : 1.0f;
        const float Tb = bolts.Pretension;
        // Tension on the joint relieves the clamping that slip resistance depends on. With Tb = 28
        // and n = 4, left = 1.13 * 28 * 8 = 253; H = 50 leaves a factor of 0.80, or 0.70 with
        // ASD's 1.5. The factor is not held at zero, so an H beyond that limit gives a negative
        // Rn, which reads (NG).
        const float left = 1.13f * Tb * 2 * n;
        const float Rn = 2 * n * Fv * (1 - (left != 0 ? factor * k.H / left : 0.0f));
        PrintReportLine("= n*(" + phi +
                        (asd ? "rn)*(1-1.5*Ta/(1.13*Tm*n))" : "rn)*(1-Tu/(1.13*Tm*n))"));
        PrintReportLine("= " + f_(2 * n) + " * " + f_(Fv) + " *  (1 - " + (asd ? "1.5*" : "") +
                        f_(k.H) + " / (1.13 * " + f_(Tb) + " * " + f_(2 * n) + "))");
        PrintReportLine("= " + f_(Rn) + EprCompare(Rn, k.V));
    }
}

} // namespace end_plate_report_detail
} // namespace

void EndPlateReport(const EndPlateTerms& k) {
    using namespace end_plate_report_detail;
    // The range test has to come before the records are indexed with k.m. Index 0 of MemberSection
    // is the column, which has no end plate of its own.
    if (ReportOn == 0 || k.m < 1 || k.m > 6) return;
    const EndPlateRecord& plate = EndPlates[k.m];
    const BoltRecord& bolts = ConnectionBolts[k.m];
    const SectionRecord& col = MemberSection[0];
    const std::string phi = PhiSymbolWithoutBlanks();
    const float t = plate.Thickness, n = bolts.Rows;
    // 1. Bolts.
    EprBolts(k);
    float B = k.B;
    // Braces bring B from their sizing; a beam's is worked out here. n is the rows of one bolt
    // line, so each line is given half of H and half of V.
    if (k.beam) B = static_cast<float>(BoltsForShearAndTension(k.m, k.H / 2, k.V / 2, n));
    PrintReportLine("");
    AddReportHeading("   End Plate");
    PrintReportLine("2Design " + EprName(k.m) + " End Plate");
    PrintReportLine("  ");
    // 2 to 5. The plate's limit states.
    PrintReportLine("");
    PrintReportLine("3Bolt Bearing On Plate:");
    PrintReportLine("");
    EprPlateLimitStates(k, t, "End Plate Length");
    // 6. Bolt tension with prying.
    float a = 0, b = 0;
    if (k.hss) {
        b = (k.wf + 2 * k.c - k.ts) / 2;
        a = (plate.Width - k.wf - 2 * k.c) / 2;
    } else {
        b = (col.Gage - k.ts) / 2;
        a = (plate.Width - col.Gage) / 2;
        // Where the column flange backs the plate, a can't reach past the flange's own edge. A
        // gage of 5.5 with BF = 8 caps it at 1.25 even if the plate is wider.
        if (k.inPlane) a = Min(a, (col.BF - col.Gage) / 2);
    }
    EprTension(k, t, a, b, B, k.Ht);
    // 7. The weld of the plate to the beam web or gusset.
    PrintWeldCoefficient = true;
    const float T = MemberSection[k.m].T;
    float Lw = plate.Length;
    if (k.beam) {
        AddReportHeading("   End Plate to Beam Weld");
        PrintReportLine("1End Plate to Beam Weld:");
        // The weld lies on the beam's web, so it is no longer than the section's T even when the
        // plate is. On a gusset the full plate length stays.
        Lw = Min(plate.Length, T);
    } else {
        AddReportHeading("   End PL. to Gusset PL. Weld");
        PrintReportLine("1End PL. to Gusset PL. Weld:");
    }
    PrintReportLine("");
    const float w = plate.WeldSize;
    const float wmin = MinimumFilletWeld(k.ts, t);
    PrintReportLine("Weld  Size = " + InchFraction(w) + (w >= wmin ? " >_  Min. Weld = " : " << ") +
                    InchFraction(wmin) + LengthUnit + (w >= wmin ? " (OK)" : " (NG)"));
    const float Fus = k.beam ? member[k.m].Fu : GussetData[k.m].Fu;
    const float Fexx = ElectrodeStrength;
    const float under = PhiU * 0.6f * 1.414f * Fexx;
    // The leg size at which two fillets (1.414 = 2 * 0.707) are as strong as the thinner path of
    // base metal; more leg adds no strength. With Fu = 58 for both parts, ts = t = 0.5 and Fexx =
    // 70, Min(29, 58) / 98.98 = 0.293, so a 5/16 weld counts as 0.293.
    const float wmax = under != 0 ? PhiU * 0.6f * Min(Fus * k.ts, 2 * plate.Fu * t) / under : 0.0f;
    PrintReportLine("Useful Weld Size = " + PhiUText + "*0.6*Min(Fu_g*t_g, 2*Fu_ep*t_ep)/(" +
                    PhiUText + "*0.6*1.414*Fexx)");
    PrintReportLine("= " + PhiUText + "*0.6*Min(" + f_(Fus) + "*" + f_(k.ts) + ", 2*" +
                    f_(plate.Fu) + "*" + f_(t) + ") / (" + PhiUText + "*0.6*1.414*" + f_(Fexx) +
                    ")");
    float weff = w;
    if (wmax >= w) {
        PrintReportLine("= " + f_(wmax) + " >_ " + f_(w) + LengthUnit + " (OK)");
    } else {
        // An oversized weld is no failure, so no verdict is printed here; it only lowers weff, and
        // the comparison of Rw with R decides.
        PrintReportLine("= " + f_(wmax) + " << " + f_(w) + LengthUnit);
        PrintReportLine("Use " + f_(wmax) + LengthUnit + " for strength calculation.");
        weff = wmax;
    }
    float C = 0, C1 = 0;
    const float R = EprWeldGroup(k, Lw, C, C1);
    // Two weld lines times 16 sixteenths to the inch, as C is per sixteenth of leg. C1 = 1, C =
    // 2.5, Lw = 12 and weff = 0.25 give 240.
    const float Rw = 32 * C1 * C * Lw * weff;
    PrintReportLine("");
    PrintReportLine("Weld " + StrengthWord + ":");
    PrintReportLine(phi + "Rn = 2*16*C1*C*L*w");
    PrintReportLine("= 2*16* " + f_(C1) + " * " + f_(C) + " * " + f_(Lw) + " * " + f_(weff));
    PrintReportLine("= " + f_(Rw) + EprCompare(Rw, R));
    PrintReportLine(" ");
    // On a W column the end plate bolts straight to the column, so the report ends here.
    if (!k.hss) return;

    // 8. The connection plate on the HSS face and its weld.
    const float tcp = ConnectionPlateThickness[k.m];
    AddReportHeading("   Connection Plate");
    PrintReportLine("2Design " + EprName(k.m) + " Conn. Plate");
    PrintReportLine("  ");
    PrintReportLine("");
    PrintReportLine("3Bolt Bearing On Plate:");
    PrintReportLine("");
    EprPlateLimitStates(k, tcp, "Connection Plate Length");
    // This plate bends between the HSS face's side, where its weld is, and the bolt line, so b is
    // c alone, while a is the same edge distance as for the end plate. The demand is H here, where
    // the end plate was checked for Ht.
    EprTension(k, tcp, (plate.Width - k.wf - 2 * k.c) / 2, k.c, B, k.H);
    PrintWeldCoefficient = true;
    AddReportHeading("   Conn. PL to HSS Weld");
    PrintReportLine("1Conn. Plate to HSS Weld:");
    PrintReportLine("");
    const float Lp = plate.Length;
    // C and C1 are worked out anew for the full plate length. A beam's first weld may have been
    // cut to T, which changes the eccentricity ratio, so the earlier values can't be reused.
    const float Rp = EprWeldGroup(k, Lp, C, C1);
    // The weld to the HSS wall is taken as 5/8 of the wall thickness.
    const float Rn = 32 * C1 * C * Lp * 0.625f * col.tf;
    PrintReportLine("");
    PrintReportLine("Weld " + StrengthWord + ":");
    PrintReportLine(phi + "Rn = 2*16*C1*C*L*(5/8)*t");
    PrintReportLine("= 2*16* " + f_(C1) + " * " + f_(C) + " * " + f_(Lp) + " *(5/8)*" + f_(col.tf));
    PrintReportLine("= " + f_(Rn) + EprCompare(Rn, Rp));
    PrintReportLine("*================================*");
    PrintReportLine(" ");
}

} // namespace brace
