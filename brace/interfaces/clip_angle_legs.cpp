#include "brace/interfaces/clip_angle_legs.h"

#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/eccentric_bolts.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brace {

namespace {

constexpr float kLegDegrees = 180.0f / std::numbers::pi_v<float>;

bool LegValidAngle(int i) {
    return i >= 0 && i <= AngleCount && i <= BraceAngleCapacity;
}

/// The thickness of the part between the two angles: the beam web or the gusset.
float LegSupportedThickness(int m) {
    return m <= 2 ? MemberSection[m].tw : GussetData[m].Thickness;
}

/// The leg on the gusset or beam web: the one that is not outstanding.
float LegGussetLeg(int m, const AngleRecord& a) {
    return ClipAngleOsl[m] == "Long Leg" ? a.ShortLeg : a.LongLeg;
}

float LegPointY(int k) {
    return (k >= 1 && k <= GeomPointLast) ? GeomPointY[k] : 0.0f;
}

/// Edge distance on the gusset beyond the end leg bolt: upper braces (3, 5)
/// from the angle's upper end to the far end of the gusset's column edge,
/// lower braces from that end to the angle's lower end.
float LegGussetEndDistance(int m, float ev) {
    const float gussetEnd = LegPointY(25 + 5 * (m - 3) + 4);
    if (m == 3 || m == 5) return gussetEnd - LegPointY(8 * (m - 1) + 84) + ev;
    return LegPointY(8 * (m - 1) + 81) + ev - gussetEnd;
}

float LegLoadAngleFromVertical(float H, float V) {
    // A load with no vertical part acts across the bolt line.
    if (V == 0) return std::numbers::pi_v<float> / 2;
    return std::atan(std::fabs(H / V));
}

/// Hole of a ply along the bolt line: its own hole when slotted, else the
/// standard clearance db + 1/16.
float LegPlyHole(int16_t slotted, float hole, float db) {
    return (slotted != 0 && hole > 0) ? hole : db + FractionofinchN(1);
}

std::string LegCmp(bool ok, const char* good, const char* bad) {
    return ok ? good : bad;
}

std::string LegVerdict(bool ok) {
    return ok ? " (OK)" : " (NG)";
}

struct LegLegState {
    float Lg = 0, tp = 0, db = 0, s = 0, ev = 0, gage = 0, ex = 0, theta = 0;
    float H = 0, V = 0, R = 0, C = 0, Fv = 0, ehmin = 0, gussetEdge = 0, La = 0;
    int n = 0;
    bool momentNote = false;
};

/// The silent part: gage, rows, length and the leg's tear-out thickness.
float LegSizeLegBolts(int i, int m, LegLegState& st) {
    const AngleRecord& a = AngleTable[i];
    BoltRecord& leg = ConnectionBolts[30 + m];
    BoltRecord& col = ConnectionBolts[m];
    st.Lg = LegGussetLeg(m, a);
    st.tp = LegSupportedThickness(m);
    st.db = leg.Diameter;
    st.s = leg.SpacingLong;
    st.ev = leg.EdgeLongMember;
    st.Fv = leg.ShearStrength;
    st.H = ConnectorForceValue(ConnectorHorizontalForce[m]);
    st.V = ConnectorForceValue(ConnectorVerticalForce[m]);
    st.R = std::sqrt(st.H * st.H + st.V * st.V);
    st.ehmin = leg.MinEdgeRolled + leg.EdgeIncTrans;

    float supportGage = 0;
    const float g1 = ClipAngleGages("Both", i, st.db, st.tp, supportGage);
    if (g1 > 0 && st.ehmin + g1 <= st.Lg) ClipGussetGage[m] = std::max(g1, ClipGussetGage[m]);
    if (st.ehmin + ClipGussetGage[m] > st.Lg || ClipGussetGage[m] == 0)
        ClipGussetGage[m] = st.Lg - st.db;
    st.gage = ClipGussetGage[m];
    if (m >= 3) st.gussetEdge = LegGussetEndDistance(m, st.ev);

    st.ex = st.gage;
    // A gusset's edge moment at the column moves the leg bolts' load off the
    // bolt line; a beam's connection takes none.
    const float M = m >= 3 ? std::fabs(GussetData[m].Mc) : 0.0f;
    if (M > 0 && std::fabs(st.V) > 0) {
        st.ex += M / std::fabs(st.V);
        st.momentNote = true;
    }
    st.theta = LegLoadAngleFromVertical(st.H, st.V);

    // Rows grow until the eccentric group carries R; a bolt without strength
    // never does, so the count stops where the angle outgrows the longest
    // angle the member allows.
    int n = leg.Rows > 0 ? leg.Rows : 2;
    const int nmax = std::max(n, static_cast<int>(MaxBoltRows[m]));
    for (;;) {
        st.C = static_cast<float>(EccentricBoltCoefficient(1, static_cast<int16_t>(n), st.ex,
                                                           st.theta, st.s, leg.SpacingTrans));
        if (Meets(2 * st.C * st.Fv, st.R) || n >= nmax) break;
        ++n;
    }
    if (ClipRowsSpecified[m] != -1) {
        n = std::max(n, static_cast<int>(col.Count));
        leg.Count = static_cast<int16_t>(n);
        col.Count = static_cast<int16_t>(n);
    }
    leg.Rows = static_cast<int16_t>(n);
    st.n = n;
    st.La = static_cast<float>(n - 1) * col.SpacingLong + 2 * col.EdgeLongMember;
    ClipAngles[m].Length = st.La;

    const SinglePlateRecord& holes = SinglePlates[m];
    return AngleLegTearout(st.H / 2, st.V / 2, a.t, st.La, st.ev, st.Lg - st.gage, n, 1,
                           holes.PlateHoleAlong, holes.PlateHoleAcross, ClipAngles[m].Fy,
                           ClipAngles[m].Fu, st.Lg, st.gage);
}

void LegPrintLegBolts(int i, int m, const LegLegState& st) {
    const AngleRecord& a = AngleTable[i];
    const BoltRecord& leg = ConnectionBolts[30 + m];
    const BoltRecord& col = ConnectionBolts[m];
    const SinglePlateRecord& holes = SinglePlates[m];
    const float t = a.t;
    const float angleFu = ClipAngles[m].Fu;
    const float gussetFu = m <= 2 ? member[m].Fu : GussetData[m].Fu;
    const int n = st.n;
    const float nf = static_cast<float>(n);

    AddReportHeading(m >= 3 ? "   Angle-to-Gusset Bolts" : "   Angle-to-Beam Bolts");
    PrintReportLine(m >= 3 ? "1Angle-to-Gusset Bolts:" : "1Angle-to-Beam Bolts:");
    PrintReportLine("");
    PrintReportLine(" (" + f_(static_cast<float>(col.Rows)) + ") " + ClipGussetBolts[m]);
    PrintReportLine("");

    // Spacing: each ply with its own thickness and Fu (the gusset or web,
    // then the angle).
    const float P = Quotient(st.V, nf);
    const float hole1 = LegPlyHole(leg.SlottedPly1, holes.MemberHoleAlong, st.db);
    const float hole2 = LegPlyHole(leg.SlottedPly2, holes.PlateHoleAlong, st.db);
    const float smin =
        static_cast<float>(std::min(RequiredSpacing(st.db, gussetFu, st.tp, P, hole1, leg.HoleType),
                                    RequiredSpacing(st.db, angleFu, t, P, hole2, leg.HoleType)));
    const bool sOk = Meets(st.s, smin);
    PrintReportLine("   Bolt Vertical Spacing = " + f_(st.s) +
                    LegCmp(sOk, " >_ Min. Spacing = ", " << Min. Spacing = ") + f_(smin) +
                    LengthUnit + LegVerdict(sOk));
    PrintReportLine(" ");

    auto leastEdge = [&](float hole, float thick, float Fu) {
        return static_cast<float>(
            std::min(static_cast<double>(leg.MinEdge + (hole - leg.StdHole) / 2),
                     hole / 2 + RequiredClearDistance(P, Fu, thick, leg.HoleType)));
    };
    const float eAngle = leastEdge(hole2, t, angleFu);
    const bool eOk = Meets(st.ev, eAngle);
    PrintReportLine("   Vert. Edge Dist. on Angle = " + f_(st.ev) +
                    LegCmp(eOk, " >_ Min. Edge Dist. = ", " << Min. Edge Dist. = ") + f_(eAngle) +
                    LengthUnit + LegVerdict(eOk));
    PrintReportLine(" ");
    if (m >= 3) {
        const float eGusset = leastEdge(hole1, st.tp, gussetFu);
        const bool ok = Meets(st.gussetEdge, eGusset);
        PrintReportLine("   Vert. Edge Dist. on Gusset = " + f_(st.gussetEdge) +
                        LegCmp(ok, " >_ Min. Edge Dist. = ", " << Min. Edge Dist. = ") +
                        f_(eGusset) + LengthUnit + LegVerdict(ok));
        PrintReportLine(" ");
    }

    const float gmax = st.Lg - st.ehmin;
    float supportGage = 0;
    const float gmin = ClipAngleGages("Both", i, st.db, st.tp, supportGage);
    const bool maxOk = st.gage <= gmax;
    const bool minOk = Meets(st.gage, gmin);
    PrintReportLine("Bolt Gage on Angle = " + f_(st.gage) +
                    LegCmp(maxOk, " <_  Max. gage = ", " >> Max. gage = ") + f_(gmax) + LengthUnit +
                    LegVerdict(maxOk));
    PrintReportLine("Bolt Gage on Angle = " + f_(st.gage) +
                    LegCmp(minOk, " >_  Min. gage = ", " << Min. gage = ") + f_(gmin) + LengthUnit +
                    LegVerdict(minOk));
    PrintReportLine("");

    const float shear = 2 * st.C * st.Fv;
    const bool shearOk = Meets(shear, st.R);
    PrintReportLine("3Bolt Shear Strength: ");
    PrintReportLine(" ");
    PrintReportLine("Eccentricity, ex = " + f_(st.ex) + LengthUnit +
                    (st.momentNote ? " (Includes the effect of Gusset Edge Moment.)" : ""));
    PrintReportLine(f_(nf) + " Bolts with " + f_(st.s) + LengthUnit + " Spacing");
    PrintReportLine("Resultant Load (" + f_(st.R) + ForceUnit + ") Inclined " +
                    f_(st.theta * kLegDegrees) + " Degrees from Vertical");
    PrintReportLine("Inclined Eccentic Load Coefficient, C = " + f_(st.C));
    PrintReportLine("");
    PrintReportLine(PhiSymbolWithoutBlanks() + "Rn = 2*C*Fv = 2*" + f_(st.C) + " * " + f_(st.Fv) +
                    " = " + f_(shear) + LegCmp(shearOk, " >_ ", " << ") + f_(st.R) + ForceUnit +
                    LegVerdict(shearOk));
    PrintReportLine("");
    PrintReportLine("");

    // Bearing on the angle leg. The bearing helpers give the strength per
    // bolt per unit thickness already, so only t multiplies them.
    const std::string phi = PhiSymbolWithoutBlanks();
    PrintReportLine("3Bolt Bearing on Angle Leg:");
    PrintReportLine("");
    PrintReportLine("   Vertical Load:");
    PrintReportLine("");
    const float dv = holes.PlateHoleAlong;
    const float Fbs =
        static_cast<float>(BearingAtSpacing(1, st.s, dv, st.db, leg.HoleType, angleFu));
    const float Fbe =
        static_cast<float>(BearingAtEdge(1, col.EdgeLongMember, dv, st.db, angleFu, leg.HoleType));
    const float ef = std::min(1.0f, Quotient(st.C, nf));
    PrintReportLine("Equiv. Bolt Factor, ef = C/Nb <_ 1 = " + f_(st.C) + " / " + f_(nf) + " = " +
                    f_(ef));
    const float RnV = ef * 1 * (Fbe + Fbs * (nf - 1)) * t;
    PrintReportLine(phi + "Rn = ef * Nh*(Fbe + Fbs * (Nl - 1)) * t");
    PrintReportLine("= " + f_(ef) + " * " + f_(1.0f) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" +
                    f_(nf) + " - 1)) * " + f_(t));
    PrintStrengthVerdict(RnV, st.V / 2);
    PrintReportLine("");
    PrintReportLine("   Horizontal Load:");
    PrintReportLine("");
    const float FbeH = static_cast<float>(
        BearingAtEdge(1, st.Lg - st.gage, holes.PlateHoleAcross, st.db, angleFu, leg.HoleType));
    const float RnH = ef * nf * FbeH * t;
    PrintReportLine(phi + "Rn = ef * Nl * Fbe * t");
    PrintReportLine("= " + f_(ef) + " * " + f_(nf) + " * " + f_(FbeH) + " * " + f_(t));
    PrintStrengthVerdict(RnH, st.H / 2);
    PrintReportLine("");

    ClipAngleTearout(m, st.V, st.H, st.R, ef, "Bearing");
    AngleLegTearout(st.H / 2, st.V / 2, t, st.La, st.ev, st.Lg - st.gage, n, 1, dv,
                    holes.PlateHoleAcross, ClipAngles[m].Fy, angleFu, st.Lg, st.gage);
    ClipAngleTearout(m, st.V, st.H, st.R, ef, "TearOut");
}

} // namespace

float ClipAngleGages(const std::string& which, int i, float db, float tp, float& supportGage) {
    supportGage = 0;
    if (!LegValidAngle(i)) return 0;
    const float k = AngleTable[i].k;
    const float t = AngleTable[i].t;
    if (which == "Support") {
        supportGage = 2 * (db + k) + tp;
        return 0;
    }
    if (which == "Beam") return db + k;
    if (which != "Both") return 0;
    // The clearance the wrench needs beside the other leg's bolt (1 1/4 in. or
    // 31 mm), two bolt diameters and the angle thickness.
    const float clearance = QuarterInch + LengthFactor + 2 * db + t;
    supportGage = std::max(2 * clearance, 2 * (db + k)) + tp;
    return std::min(clearance, db + k);
}

bool ClipAngleBolts(int i, int m) {
    if (!LegValidAngle(i) || m < 1 || m > 6) return false;
    const int16_t reporting = ReportOn;
    LegLegState st;
    float treq = 0;
    {
        // The silent part stays silent also where the gage does not fit the leg.
        struct Restore {
            int16_t held;
            ~Restore() { ReportOn = held; }
        } restore{reporting};
        ReportOn = 0;
        treq = LegSizeLegBolts(i, m, st);
    }
    if (reporting == 0) return !(treq > AngleTable[i].t);
    LegPrintLegBolts(i, m, st);
    return true;
}

void ClipAngleWelds(int m, float H, float V, float& L, float Lmax, float& capacity) {
    (void)Lmax;
    capacity = 0;
    if (m < 1 || m > 6) return;
    const bool beam = m <= 2;
    const float tp = LegSupportedThickness(m);
    const float Fu = beam ? member[m].Fu : GussetData[m].Fu;
    const float gap = beam ? BeamEndSetback[m] : GussetData[m].ColumnSetback;
    const ClipAngleRecord& angle = ClipAngles[m];
    L = angle.Length;
    const float t = angle.Thickness;
    const float Fexx = ElectrodeStrength;

    const float wu = Quotient(0.7072f * Fu * tp, Fexx);
    const float wmax = t < QuarterInch ? t : t - FractionofinchN(1);
    const float wmin = MinimumFilletWeld(t, tp);
    const float wh = ClipAngleOsl[m] == "Short Leg" ? angle.LongLeg : angle.ShortLeg;

    auto present = [](int k) { return !member[k].Section.empty(); };
    const int first = m == 1 ? 3 : 5; // the braces on beam m's side
    const int sideBeam = (m == 3 || m == 4) ? 1 : 2;
    std::string N = "1";
    if (ContinuousClipAngles != 0) {
        if (beam) {
            const int braces = (present(first) ? 1 : 0) + (present(first + 1) ? 1 : 0);
            N = braces == 2 ? "0" : braces == 1 ? "2" : "1";
        } else {
            N = "2";
        }
    }
    float k = 0, a = 0;
    if (N == "0") {
        a = Quotient(wh, L);
    } else {
        const float Nn = N == "1" ? 1.0f : 2.0f;
        k = Quotient(wh - gap, L);
        a = Quotient(wh, L) - Quotient(k * k, Nn + 2 * k);
    }
    const float Mc = beam ? 0.0f : GussetData[m].Mc;
    const float Vc = beam ? 0.0f : GussetData[m].Vc;
    if (!beam && Mc != 0) a += std::fabs(Vc != 0 ? Quotient(Mc, Vc * L) : Quotient(Mc, L));
    const float theta = LegLoadAngleFromVertical(H, V);
    k = std::min(k, 2.0f);
    a = std::min(a, 3.0f);
    bool lShaped = false;
    if (ContinuousClipAngles != 0)
        lShaped = beam ? (present(first) || present(first + 1)) : present(sideBeam);
    LShapedWeldGroup = lShaped ? -1 : 0;

    const bool print = ReportOn != 0;
    if (print) {
        AddReportHeading("      Weld Size");
        PrintReportLine("1Weld Size Required for Inclined Eccentric Load:");
        PrintReportLine(" ");
        PrintReportLine("Maximum useful weld size = 0.7072 * Fu * t / Fexx");
        PrintReportLine("= 0.7072 * " + f_(Fu) + " * " + f_(tp) + "/" + f_(Fexx));
        PrintReportLine("= " + f_(wu) + LengthUnit);
        PrintReportLine(" ");
        if (k == 0) {
            PrintReportLine("  k = 0");
        } else {
            PrintReportLine("k=(wh-gap)/L ");
            PrintReportLine("= (" + f_(wh) + " - " + f_(gap) + ")/" + f_(L));
            PrintReportLine("= " + f_(k));
            PrintReportLine(" ");
        }
        if (!beam && Mc != 0) {
            PrintReportLine("a=wh/L-k^2/(" + N + "+2k) + Mc/(Vc*L)");
            PrintReportLine("= " + f_(wh) + "/" + f_(L) + " - " + f_(k) + "^2/(" + N + "+2*" +
                            f_(k) + ") + " + f_(Mc) + "/(" + f_(Vc) + "*" + f_(L) + ")");
        } else if (N != "0") {
            PrintReportLine("a=wh/L-k^2/(" + N + "+2k)");
            PrintReportLine("= " + f_(wh) + "/" + f_(L) + " - " + f_(k) + "^2/(" + N + "+2*" +
                            f_(k) + ")");
        } else {
            PrintReportLine("a = wh/L = " + f_(wh) + "/" + f_(L));
        }
        PrintReportLine("= " + f_(a));
        PrintReportLine(" ");
        PrintReportLine(std::string(1, static_cast<char>(216)) + "=Arctan(H/V) ");
        PrintReportLine("= Arctan(" + f_(std::fabs(H)) + "/" + f_(std::fabs(V)) + ") ");
        PrintReportLine("= " + f_(theta * kLegDegrees) + " Degrees");
        PrintReportLine(" ");
    }

    // The lookup clears PrintWeldCoefficient; the summary asks for it.
    const bool summary = PrintWeldCoefficient && SecondReportFlag != 0;
    float C = 0;
    EccentricWeldCoefficient(k, a, C, theta);
    const float R = std::sqrt(H * H + V * V) / 2;
    const float C1 = ElectrodeRatio();
    float w = 0;
    if (ClipWeldSpecified[m] != 0) {
        w = ClipWeldSize[m];
    } else {
        w = Quotient(R, 16 * C1 * L * C);
        if (w < wmin) w = wmin;
        if (w > wmax) w = wmax;
    }
    w = ConvertInteger(w, 16);
    ClipWeldSize[m] = w;
    const float weff = w > wu ? wu : w;
    capacity = 2 * weff * 16 * C1 * L * C;
    const float half = capacity / 2;
    const bool fits = R <= half;
    auto resultLine = [&](const std::string& head) {
        std::string line = head + f_(R) + ForceUnit;
        if (fits)
            line += " <_ " + f_(half) + ForceUnit + " (OK)";
        else
            line += " >> " + f_(half) + ForceUnit +
                    (R <= CapacityAllowanceValue() * half ? " NG (Close)" : " (NG)");
        PrintReportLine(line);
    };

    if (print) {
        PrintReportLine(" ");
        PrintReportLine("Try w=" + InchFraction(w) + LengthUnit + " weld");
        PrintReportLine(" ");
        const bool maxOk = w <= wmax;
        PrintReportLine("Maximum weld size for angle thickness = " + f_(wmax) +
                        LegCmp(maxOk, " >_ ", " << ") + f_(w) + LengthUnit + LegVerdict(maxOk));
        PrintReportLine(" ");
        const bool minOk = wmin <= w;
        PrintReportLine("Minimum weld size = " + f_(wmin) + LegCmp(minOk, " <_ ", " >> ") + f_(w) +
                        LengthUnit + LegVerdict(minOk));
        if (weff == wu && w > wu) {
            PrintReportLine(" ");
            PrintReportLine("  (Use w = " + f_(wu) + LengthUnit + " for capacity calculation)");
        }
        PrintReportLine(" ");
        PrintReportLine("Weld " + StrengthWord + " = C*L*C1*16w ");
        PrintReportLine("= " + f_(C) + "*" + f_(L) + "*" + f_(C1) + "*16*" + f_(weff));
        PrintReportLine("= " + f_(half) + " " + ForceUnit);
        PrintReportLine(" ");
        PrintReportLine("Resultant Load, R = 0.5*(H^2 + V^2)^0.5 ");
        PrintReportLine("= 0.5*((" + f_(std::fabs(H)) + ")^2 + (" + f_(std::fabs(V)) + ")^2)^0.5 ");
        resultLine("= ");
        PrintReportLine(" ");
    }
    if (summary) {
        PrintReportLine("       Weld Capacity:");
        resultLine("         Resultant Force = ");
    }
}

float CapacityAllowanceValue() {
    const float tol = ConnectorForceValue(CapacityAllowance);
    // A connection file without the allowance row asks for no allowance.
    return tol > 0 ? tol : 1.0f;
}

} // namespace brace
