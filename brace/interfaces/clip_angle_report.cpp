#include "brace/interfaces/clip_angle_legs.h"
#include "brace/interfaces/clip_angle_terms.h"
#include "brace/interfaces/clip_angles.h"
#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/prying.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {

/// ForceUnit " >_ " demand ForceUnit " (OK)", or " << " and " (NG)".
std::string CrVerdictText(float capacity, float demand, bool& failed) {
    const bool ok = Meets(capacity, demand);
    if (!ok) failed = true;
    return ForceUnit + (ok ? " >_ " : " << ") + f_(demand) + ForceUnit + (ok ? " (OK)" : " (NG)");
}

/// "= " capacity " >_ " demand ForceUnit " (OK)" (or " << ", " (NG)").
void CrResultLine(float capacity, float demand, bool& failed) {
    const bool ok = Meets(capacity, demand);
    if (!ok) failed = true;
    PrintReportLine("= " + f_(capacity) + (ok ? " >_ " : " << ") + f_(demand) + ForceUnit +
                    (ok ? " (OK)" : " (NG)"));
}

void CrLengthLines(const ClipAngleDesignTerms& d, bool& failed) {
    const bool minOk = d.La >= d.Lmin;
    const bool maxOk = d.La <= d.Lmax;
    if (!minOk || !maxOk) failed = true;
    PrintReportLine("Minimum Length of Clip Angle = " + f_(d.Lmin) + (minOk ? " <_ " : " >> ") +
                    f_(d.La) + " " + LengthUnit + (minOk ? " (OK)" : " (NG)"));
    PrintReportLine(" ");
    PrintReportLine("Maximum Length of Clip Angle = " + f_(d.Lmax) + (maxOk ? " >_ " : " << ") +
                    f_(d.La) + " " + LengthUnit + (maxOk ? " (OK)" : " (NG)"));
    PrintReportLine(" ");
}

void CrBearingLines(const ClipAngleDesignTerms& d, const std::string& holeType, bool& failed) {
    const float n = static_cast<float>(d.n);
    PrintReportLine("3Bolt Bearing on Angle OSL");
    PrintReportLine("");
    BearingAtEdge(1, d.e, d.dh, d.db, d.Fu, holeType);
    BearingAtSpacing(1, d.s, d.dh, d.db, holeType, d.Fu);
    PrintReportLine("");
    PrintReportLine("Bearing Capacity = BrCap ");
    PrintReportLine("= 2 * (Fbe + Fbs * (n - 1)) * t");
    PrintReportLine("= 2 * (" + f_(d.Fbe) + " + " + f_(d.Fbs) + " * (" + f_(n) + " - 1)) * " +
                    f_(d.t));
    PrintReportLine("= " + f_(d.bearing) + CrVerdictText(d.bearing, d.V, failed));
    PrintReportLine(" ");
}

void CrShearLines(const ClipAngleDesignTerms& d, bool& failed) {
    const float n = static_cast<float>(d.n);
    const std::string phi = PhiSymbolWithoutBlanks();
    const float Ag = d.La * d.t;
    PrintReportLine("3Shear Yielding of Angles:");
    PrintReportLine(" ");
    PrintReportLine("Clip Angle Length = La ");
    PrintReportLine("= (n-1)*s + 2*e");
    PrintReportLine("= (" + f_(n) + " - 1) * " + f_(d.s) + " +2 * " + f_(d.e));
    PrintReportLine("= " + f_(d.La) + LengthUnit);
    PrintReportLine(" ");
    PrintReportLine("Ag = La * t = " + f_(d.La) + " * " + f_(d.t) + " = " + f_(Ag) + AreaUnit);
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = " + PhiVText + " * 2 * Ag * 0.6 * Fy");
    PrintReportLine("= " + PhiVText + " * 2 * " + f_(Ag) + " * 0.6 * " + f_(d.Fy));
    CrResultLine(d.gross, d.V, failed);
    PrintReportLine(" ");

    const std::string sixteenth = WeldSizeText(1);
    PrintReportLine("3Shear Rupture of Angles:");
    PrintReportLine(" ");
    PrintReportLine("Anv = (La - n*(dh+" + f_(d.sixteenth) + "))*t");
    PrintReportLine("= (" + f_(d.La) + " - " + f_(n) + " *(" + f_(d.dh) + " + " + sixteenth +
                    ")) * " + f_(d.t));
    PrintReportLine("= " + f_(d.AnvShear) + AreaUnit);
    PrintReportLine(" ");
    PrintReportLine(phi + "Rn = " + PhiUText + " * 2 * Anv * 0.6 * Fu");
    PrintReportLine("= " + PhiUText + " * 2 * " + f_(d.AnvShear) + " * 0.6 * " + f_(d.Fu));
    CrResultLine(d.net, d.V, failed);
    PrintReportLine(" ");

    PrintReportLine("3Block Shear Rupture of Each Angle:");
    PrintReportLine(" ");
    PrintReportLine("Agv = (La - el)*t");
    PrintReportLine("= (" + f_(d.La) + " - " + f_(d.e) + ") * " + f_(d.t));
    PrintReportLine("= " + f_(d.Agv) + AreaUnit);
    PrintReportLine(" ");
    PrintReportLine("Anv = Agv - (N - 0.5)*(dh + " + sixteenth + ")*t");
    PrintReportLine("= " + f_(d.Agv) + " - (" + f_(n) + " - 0.5)*(" + f_(d.dh) + " + " + sixteenth +
                    ")*" + f_(d.t));
    PrintReportLine("= " + f_(d.Anv));
    PrintReportLine(" ");
    PrintReportLine("Agt = et * t =  " + f_(d.et) + " * " + f_(d.t) + " = " + f_(d.Agt) + AreaUnit);
    PrintReportLine(" ");
    PrintReportLine("Ant = Agt - 0.5*(dh + " + sixteenth + ")*t");
    PrintReportLine("= " + f_(d.Agt) + " - 0.5*(" + f_(d.dhAcross) + " + " + sixteenth + ")*" +
                    f_(d.t));
    PrintReportLine("= " + f_(d.Ant));
    PrintReportLine(" ");
    const float one =
        static_cast<float>(BlockShearStrength(d.Agv, d.Anv, d.Agt, d.Ant, d.Fy, d.Fu, 1));
    CrResultLine(one, d.V / 2, failed);
    PrintReportLine(" ");
}

void CrTensionLines(ClipAngleDesignTerms& d, bool& failed) {
    PrintReportLine("1Angle OSL Tension Strength:");
    PrintReportLine("");
    if (d.gageMessage.empty()) {
        PrintReportLine("Gage, g = " + f_(d.g) + LengthUnit + " (OK)");
    } else {
        failed = true;
        PrintReportLine("Gage, g = " + f_(d.g) + LengthUnit + " (NG)");
        PrintReportLine(d.gageMessage);
    }
    PrintReportLine(" ");
    PrintReportLine("Bolt Distance to Back of the Angle Minus Half Thickness = b");
    PrintReportLine("= (g-th)/2 - t/2");
    PrintReportLine("= (" + f_(d.g) + " - " + f_(d.tp) + ")/2 - " + f_(d.t / 2));
    PrintReportLine("= " + f_(d.b) + LengthUnit);
    PrintReportLine(" ");
    PrintReportLine("Bolt Distance to Edge = e ");
    PrintReportLine("= osl - t/2 - b");
    PrintReportLine("= " + f_(d.OSL) + " - " + f_(d.t) + "/2 - " + f_(d.b));
    PrintReportLine("= " + f_(d.a) + LengthUnit);
    PrintReportLine(" ");
    d.TaPrying = PryingBoltTension(d.m, d.t, d.a, d.b, d.Ta);
    d.Rn = 2 * static_cast<float>(d.n) * d.TaPrying - d.Tm;
    if (d.M != 0) {
        // The moment is in the normal force at its peak, which the bolts of
        // both angles meet with their prying strength.
        PrintReportLine(NormalForceWithMomentLine(d.Hplain, d.M, d.La));
        PrintReportLine(" ");
        PrintReportLine("3" + StrengthAdjective + " Tension Strength:");
        PrintReportLine(" ");
        PrintReportLine(PhiSymbolWithoutBlanks() + "Rn = 2 * n * Ta");
        PrintReportLine("= 2 * " + f_(static_cast<float>(d.n)) + " * " + f_(d.TaPrying));
        CrResultLine(d.Rn, d.HT, failed);
        PrintReportLine(" ");
        return;
    }
    PrintReportLine("Reduction in Tension Strength due to Moment = Tm");
    PrintReportLine("= " + f_(d.Tm) + ForceUnit);
    PrintReportLine(" ");
    PrintReportLine("3" + StrengthAdjective + " Tension Strength:");
    PrintReportLine(" ");
    PrintReportLine(PhiSymbolWithoutBlanks() + "Rn = 2 * n * Ta - Tm");
    PrintReportLine("= 2 * " + f_(static_cast<float>(d.n)) + " * " + f_(d.TaPrying) + " - " +
                    f_(d.Tm));
    CrResultLine(d.Rn, d.HT, failed);
    PrintReportLine(" ");
}

/// The geometry of the outstanding legs for the report, as the search found it.
void CrReportGeometry(ClipAngleDesignTerms& d) {
    const SectionRecord& col = MemberSection[0];
    if (d.inPlane) {
        float supportGage = 0;
        ClipAngleGages(d.bolted ? "Both" : "Support", d.i, d.db, d.tp, supportGage);
        d.g = UseColumnTableGage != 0 ? col.Gage : supportGage;
        d.b = (d.g - d.tp) / 2 - d.t / 2;
        d.a = std::min(d.OSL - d.t / 2 - d.b, (col.BF - d.g) / 2);
    } else {
        d.g = ConnectionColumnGage[d.m];
        d.b = (d.g - d.tp) / 2 - d.t / 2;
        d.a = d.OSL - d.t / 2 - d.b;
    }
    d.gageKnown = true;
}

void CrSummaryLines(const ClipAngleDesignTerms& d, bool failed) {
    const std::string name = TrimRight(d.name);
    bool ignored = false;
    PrintReportLine(failed ? "3Selected ClipAngles, 2" + name + " will not work:"
                           : "3ClipAngles: Use 2" + name);
    PrintReportLine("       Bolt Bearing:");
    PrintReportLine("        = " + f_(d.bearing) + CrVerdictText(d.bearing, d.V, ignored));
    PrintReportLine("       Gross Shear Capacity:");
    PrintReportLine("        = " + f_(d.gross) + CrVerdictText(d.gross, d.V, ignored));
    PrintReportLine("       Net Shear Capacity:");
    PrintReportLine("        = " + f_(d.net) + CrVerdictText(d.net, d.V, ignored));
    PrintReportLine("       Tension Capacity:");
    PrintReportLine("        = " + f_(d.Rn) + CrVerdictText(d.Rn, d.HT, ignored));
    if (!d.bolted) {
        PrintWeldCoefficient = true;
        float L = 0, capacity = 0;
        const int16_t report = ReportOn;
        ReportOn = 0;
        ClipAngleWelds(d.m, d.Hmax, ConnectorForceValue(ConnectorVerticalForce[d.m]), L, 0,
                       capacity);
        ReportOn = report;
    }
    PrintReportLine("  ");
    if (!d.found) PrintReportLine("1***Clip Angles Not Designed. (NG)***");
}

} // namespace

void PrintClipAngleReport(ClipAngleDesignTerms& d) {
    const int m = d.m;
    const std::string holeType = ConnectionBolts[m].HoleType;
    // Without an angle found the angle shown is still checked with its own
    // numbers: a capacity printed as 0 beside the operands of a real product
    // would be no result of them. The lines that follow say it was not designed.
    CrReportGeometry(d);
    ClipAngleCapacities(d);
    bool failed = !d.found;

    if (ReportOn != 0) {
        CrLengthLines(d, failed);
        PrintReportLine("3Try 2" + d.name);
        PrintReportLine(" ");
        if (!d.inPlane && d.tp + 2 * d.OSL > MemberSection[0].T) {
            failed = true;
            PrintReportLine("Angles will not fit in the column web. (NG)");
            PrintReportLine(" ");
        }
        CrBearingLines(d, holeType, failed);
        CrShearLines(d, failed);
        CrTensionLines(d, failed);
        if (d.bolted) {
            ClipWeldSize[m] = 0;
            ClipAngleBolts(d.found ? ClipAngles[m].AngleIndex : 0, m);
        } else {
            PrintWeldCoefficient = true;
            float L = 0, capacity = 0;
            const float Vs = ConnectorForceValue(ConnectorVerticalForce[m]);
            ClipAngleWelds(m, d.Hmax, Vs, L, d.Lmax, capacity);
            // The tear-out of the gusset along its angles takes the forces
            // the whole length carries, not the outer rows' peak.
            const float HT = d.M != 0 ? d.Hplain : d.HT;
            GussetTearout(m, d.V, HT, d.HC, std::sqrt(d.V * d.V + d.Hmax * d.Hmax));
        }
        PrintReportLine("*================================*");
        PrintReportLine(" ");
        if (failed) {
            PrintReportLine("1Selected clip angles, 2" + TrimRight(d.name) + " will not work.");
            PrintReportLine("1Scan the above for NG!");
        } else {
            PrintReportLine("3Use 2" + TrimRight(d.name));
        }
        PrintReportLine(" ");
        if (!d.found) PrintReportLine("1***Clip Angles Not Designed. (NG)***");
    } else {
        // The summary alone still needs the tension strength.
        float a = d.a;
        const int16_t report = ReportOn;
        ReportOn = 0;
        d.TaPrying = PryingBoltTension(m, d.t, a, d.b, d.Ta);
        ReportOn = report;
        d.Rn = 2 * static_cast<float>(d.n) * d.TaPrying - d.Tm;
    }
    if (SecondReportFlag != 0) CrSummaryLines(d, failed);
}

} // namespace brace
