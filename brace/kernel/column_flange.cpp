#include "brace/kernel/column_flange.h"

#include "brace/kernel/bearing.h"
#include "brace/kernel/bolt_tension.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <cmath>
#include <string>

namespace brace {

namespace {

/// The member across the column from m: beams 1-2, braces 3-5 and 4-6; 0
/// when that slot holds no member.
int OppositeMember(int m) {
    int o = 0;
    switch (m) {
    case 1:
        o = 2;
        break;
    case 2:
        o = 1;
        break;
    case 3:
        o = 5;
        break;
    case 5:
        o = 3;
        break;
    case 4:
        o = 6;
        break;
    case 6:
        o = 4;
        break;
    default:
        return 0;
    }
    return IsEmptySlot(o) ? 0 : o;
}

/// Force per bolt of member i's support group, taken as two bolt lines of n rows.
float ForcePerBolt(int i) {
    return std::fabs(LocalQuotient(ConnectorForceValue(ConnectorVerticalForce[i]),
                                   2.0f * ConnectionBolts[i].Rows));
}

bool IsClipAnglesOrEndPlate(const std::string& type) {
    return type == "Clip Angles" || type == "End Plate";
}

/// Beta, Alpha' and the flange thickness the bolt tension T needs against
/// the tensile strength B per bolt, with the prying model's b', ro, p and
/// delta.
struct FlangeBending {
    float Beta = 0, Alpha = 1, treq = 0;
};

FlangeBending FlangeBendingOf(float Fy, float T, float B, float bp, float ro, float p,
                              float delta) {
    FlangeBending f;
    f.Beta = LocalQuotient(LocalQuotient(B, T) - 1, ro);
    if (f.Beta < 1) f.Alpha = Min(1.0f, LocalQuotient(f.Beta, delta * (1 - f.Beta)));
    f.treq =
        std::sqrt(LocalQuotient(LocalQuotient(4, PhiY) * T * bp, p * Fy * (1 + delta * f.Alpha)));
    return f;
}

/// Steps 9-13 of flange bending: Beta, Alpha', the thickness the bolt
/// tension needs and its verdict against the flange.
void FlangeBendingThickness(const std::string& type, float n, float tf, float Fy, float T, float B,
                            float bp, float ro, float p, float delta) {
    const FlangeBending f = FlangeBendingOf(Fy, T, B, bp, ro, p, delta);
    // 9.
    PrintReportLine("Beta = (B/T - 1)/ro = (" + f_(B) + " / " + f_(T) + " - 1) / " + f_(ro) +
                    " = " + f_(f.Beta));
    // 10.
    if (f.Beta >= 1)
        PrintReportLine("Alpha' = 1");
    else
        PrintReportLine("Alpha' = Min(1,Beta/(delta*(1-Beta)) = " + f_(f.Alpha));
    // 11., 12. The resistance factor divides: 4/0.9 in LRFD.
    const float treq = f.treq;
    PrintReportLine("  ");
    PrintReportLine("Required Flange Thickness for Bending, treq'd =");
    PrintReportLine("= (4/" + PhiYText + "*T*b'/(p*Fy*(1+delta*Alpha')))^0.5");
    PrintReportLine("= (4/" + PhiYText + "*" + f_(T) + " * " + f_(bp) + "/(" + f_(p) + "*" +
                    f_(Fy) + "*(1+" + f_(delta) + "*" + f_(f.Alpha) + ")))^0.5");
    // 13.
    if (Meets(tf, treq)) {
        PrintReportLine("= " + f_(treq) + " <_ " + f_(tf) + LengthUnit + " (OK)");
    } else {
        PrintReportLine("= " + f_(treq) + " >> " + f_(tf) + LengthUnit + " (NG)");
        if (IsClipAnglesOrEndPlate(type)) {
            // A thickness that is no number gives no row count to suggest.
            const float nreq = std::ceil(LocalQuotient(n * treq, tf));
            if (std::isfinite(nreq)) {
                PrintReportLine("Increasing the number of bolt rows to " + f_(nreq));
                PrintReportLine("or decreasing the bolt gage on column might help.");
            } else {
                PrintReportLine("Decreasing the bolt gage on column might help.");
            }
        }
    }
}

/// The prying model of member m's bolts on the column flange.
struct FlangeLevers {
    float b = 0, a = 0, bp = 0, ap = 0, ro = 0, p = 0, delta = 0;
    bool noLever = false; ///< the bolt line at or past the edge: no lever arm
};

FlangeLevers FlangeLeversOf(int m) {
    const std::string& type = ColumnConnectionType[m];
    const SectionRecord& column = MemberSection[0];
    const float tp = IsBeam(m) ? MemberSection[m].tw : GussetData[m].Thickness;
    const float d = ConnectionBolts[m].Diameter;
    FlangeLevers l;
    // The clip angles were designed and placed at the gage they stored; the
    // flange carries the same bolts, so it bends about the same gage (the
    // table's when none was stored).
    const float g = type == "Clip Angles" && ConnectionColumnGage[m] > 0 ? ConnectionColumnGage[m]
                                                                         : column.Gage;
    l.b = (g - column.tw) / 2;
    if (type == "Clip Angles")
        l.a = Min(1.25f * l.b, Min((column.BF - g) / 2, (2 * ClipAngles[m].OslLeg + tp - g) / 2));
    else if (type == "End Plate")
        l.a = Min(1.25f * l.b, Min((column.BF - g) / 2, (EndPlates[m].Width - g) / 2));
    l.bp = l.b - d / 2;
    l.ap = l.a + d / 2;
    // A bolt line at or past the edge of the angle leg, plate or flange
    // leaves no lever arm: the prying model has nothing to stand on.
    l.noLever = IsClipAnglesOrEndPlate(type) && !(l.a > 0);
    l.ro = l.noLever ? 0.0f : LocalQuotient(l.bp, l.ap);
    l.p = ConnectionBolts[m].SpacingLong;
    l.delta = 1 - LocalQuotient(SupportPlyHoles[m].HoleAlong, l.p);
    return l;
}

/// The length of the clip angles or end plate whose bolts carry gusset m's
/// moment at their peak; 0 for any other connection.
float PeakLength(int m) {
    if (m < 3) return 0.0f;
    if (ColumnConnectionType[m] == "Clip Angles") return ClipAngles[m].Length;
    if (ColumnConnectionType[m] == "End Plate") return EndPlates[m].Length;
    return 0.0f;
}

/// Clip angles and end plates that carry a gusset's moment put on the flange
/// the tension they are checked for, the peak of its linear spread over
/// their length.
bool FlangeTakesPeak(int m, float M) {
    return M != 0 && PeakLength(m) > 0;
}

/// The gusset moment member m puts on the flange: on clip angles or an end
/// plate, that of the case whose tension they carry, as they are checked
/// for it.
float FlangeMoment(int m) {
    if (IsBeam(m)) return 0.0f;
    if (PeakLength(m) > 0) return std::fabs(InterfaceForces[m][kTensionCase].Mc);
    return std::fabs(GussetData[m].Mc);
}

/// The length over which the bolts' tension spreads the moment M.
float FlangeMomentLength(int m, float M) {
    if (FlangeTakesPeak(m, M)) return PeakLength(m);
    return (ConnectionBolts[m].Rows + 1) * ConnectionBolts[m].SpacingLong;
}

/// H', the tension on one line of the flange's bolts: (H + 6 M / L) / 2
/// under clip angles with a moment, L their length, else (H + 3 M / L) / 2.
float FlangeBoltTension(int m) {
    const float M = FlangeMoment(m);
    const float L = FlangeMomentLength(m, M);
    const float k = FlangeTakesPeak(m, M) ? 6.0f : 3.0f;
    return (ConnectorTension[m] + LocalQuotient(k * M, L)) / 2;
}

} // namespace

float ColumnFlangeThicknessForBending(int m) {
    if (m < 1 || m > 6) return 0;
    const float Hp = FlangeBoltTension(m);
    const FlangeLevers l = FlangeLeversOf(m);
    if (Hp == 0 || l.noLever) return 0;
    const float n = ConnectionBolts[m].Rows;
    const float V = ConnectorForceValue(ConnectorVerticalForce[m]);
    const int16_t keptReport = ReportOn;
    ReportOn = 0;
    const float B = static_cast<float>(BoltsForShearAndTension(m, Hp, V / 2, n));
    ReportOn = keptReport;
    const float treq =
        FlangeBendingOf(member[0].Fy, LocalQuotient(Hp, n), B, l.bp, l.ro, l.p, l.delta).treq;
    return std::isfinite(treq) ? treq : 0.0f;
}

float ClipAngleFlangeThicknessAt(int m, int rows, float length, float oslLeg) {
    if (m < 1 || m > 6) return 0;
    BoltRecord& bolts = ConnectionBolts[m];
    ClipAngleRecord& clip = ClipAngles[m];
    const int16_t heldRows = bolts.Rows;
    const float heldLength = clip.Length, heldLeg = clip.OslLeg;
    bolts.Rows = static_cast<int16_t>(rows);
    clip.Length = length;
    clip.OslLeg = oslLeg;
    const float treq = ColumnFlangeThicknessForBending(m);
    bolts.Rows = heldRows;
    clip.Length = heldLength;
    clip.OslLeg = heldLeg;
    return treq;
}

void ColumnBoltBearing(int m) {
    if (m < 1 || m > 6) return;
    // 1. Clip angles with no connection to the column bear on nothing.
    if (ClipAngles[m].Position == 4) return;
    // 2. The member across the column.
    const int o = OppositeMember(m);
    const bool report = ReportOn != 0;
    if (report) {
        PrintReportLine("3Bolt Bearing on Column:");
        PrintReportLine("  ");
    }
    // 4. This side's force per bolt.
    const float V1 = ForcePerBolt(m);
    // 5. Bearing per unit thickness at the bolt spacing, with the column's Fu.
    const BoltRecord& bolts = ConnectionBolts[m];
    const float Fbs =
        static_cast<float>(BearingAtSpacing(1, bolts.SpacingLong, SupportPlyHoles[m].HoleAlong,
                                            bolts.Diameter, bolts.HoleType, member[0].Fu));
    // 6. On the web the opposite side's bolts share the holes.
    const SectionRecord& column = MemberSection[0];
    float tc = column.tf;
    float V = V1;
    if (!ColumnWebInPlane()) {
        tc = column.tw;
        if (o > 0) V = V1 + ForcePerBolt(o);
    }
    // 7. The bearing strength of the holes.
    const float Rn = Fbs * tc;
    const bool passes = Meets(Rn, V);
    if (!report) return;
    std::string force = "Vertical force per bolt = " + f_(V1);
    if (o > 0) force += " + " + f_(std::fabs(V - V1)) + " = " + f_(std::fabs(V));
    PrintReportLine(force + " " + ForceUnit);
    PrintReportLine("  ");
    PrintReportLine(StrengthAdjective + " Bearing Strength = Fbs*tc = " + f_(Fbs) + " * " + f_(tc));
    PrintReportLine("= " + f_(Rn) + " " + ForceUnit + (passes ? " >_ " : " << ") + f_(V) +
                    ForceUnit + (passes ? " (OK)" : " (NG)"));
    PrintReportLine("  ");
}

void ColumnFlangeBendingAndShear(int m) {
    if (m < 1 || m > 6) return;
    const float M = FlangeMoment(m);
    const float H = ConnectorTension[m];
    const float V = ConnectorForceValue(ConnectorVerticalForce[m]);
    const BoltRecord& bolts = ConnectionBolts[m];
    const float n = bolts.Rows;
    const float dh = SupportPlyHoles[m].HoleAlong;
    const std::string& type = ColumnConnectionType[m];
    const float Fy = member[0].Fy;
    const float Fu = member[0].Fu;
    const float tf = MemberSection[0].tf;
    // 1. The tension on the flange's bolts.
    const float L = FlangeMomentLength(m, M);
    const float Hp = FlangeBoltTension(m);
    // 2. Nothing pulls on the flange.
    if (ReportOn == 0 || Hp == 0) return;
    // 3.
    PrintReportLine("3Column Flange Bending:");
    PrintReportLine("  ");
    const std::string k = FlangeTakesPeak(m, M) ? "6" : "3";
    PrintReportLine("Force, H' = (H+" + k + "*M/L)/2 = (" + f_(H) + " + " + k + "*" + f_(M) + "/" +
                    f_(L) + ")/2 = " + f_(Hp) + " " + ForceUnit);
    // 4. Tensile strength per bolt under half the shear.
    const float B = static_cast<float>(BoltsForShearAndTension(m, Hp, V / 2, n));
    // 5.
    const float T = LocalQuotient(Hp, n);
    PrintReportLine("Force per Bolt, T = H'/n = " + f_(T) + ForceUnit + "/Bolt");
    // 6. The prying model's geometry.
    const FlangeLevers l = FlangeLeversOf(m);
    const float p = l.p;
    // 7., 8.
    std::string levers = "b = " + f_(l.b) + LengthUnit + ",  a = " + f_(l.a) + LengthUnit +
                         ",  b' = " + f_(l.bp) + LengthUnit + ",  a' = " + f_(l.ap) + LengthUnit;
    if (!l.noLever) levers += ",  ro = " + f_(l.ro);
    PrintReportLine(levers);
    PrintReportLine("p = " + f_(p) + ", d' = " + f_(dh) + ",  delta = (1-d'/p) = " + f_(l.delta));
    if (l.noLever) {
        PrintReportLine("Edge distance beyond the bolt line, a = " + f_(l.a) + " <= 0" +
                        LengthUnit + " (NG)");
        PrintReportLine("Decreasing the bolt gage on column might help.");
    } else {
        FlangeBendingThickness(type, n, tf, Fy, T, B, l.bp, l.ro, p, l.delta);
    }
    // 14.
    PrintReportLine("  ");
    // 15. Flange shear under the bolt tension.
    PrintReportLine("3Column Flange Shear:");
    PrintReportLine("  ");
    PrintReportLine("Required Flange Thickness for Shear = thShear");
    const float Ry = PhiV * 0.6f * p * Fy;
    const float Rr = PhiU * 0.6f * (p - (dh + FractionofinchN(1))) * Fu;
    const float thShear = LocalQuotient(T, Min(Ry, Rr));
    const std::string sixteenth = WeldSizeText(1);
    PrintReportLine("= T / Min[(" + PhiVText + " * 0.6 * p * Fy),(" + PhiUText +
                    "*0.6*(p - (d' + " + sixteenth + "))*Fu)]");
    PrintReportLine("= " + f_(T) + " /Min[(" + PhiVText + " * 0.6 * " + f_(p) + " * " + f_(Fy) +
                    "),(" + PhiUText + "*0.6*(" + f_(p) + " - (" + f_(dh) + " + " + sixteenth +
                    "))*" + f_(Fu) + ")]");
    const bool shearPasses = Meets(tf, thShear);
    PrintReportLine("= " + f_(thShear) + (shearPasses ? " <_ " : " >> ") + f_(tf) + LengthUnit +
                    (shearPasses ? " (OK)" : " (NG)"));
    // 16.
    PrintReportLine("  ");
}

} // namespace brace
