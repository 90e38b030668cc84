#include "brace/interfaces/prying.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace brace {

namespace {

struct PryPryingConnector {
    float dh = 0;
    float Fu = 0;
    float length = 0;
    std::string name;
};

bool PryConnectorFor(int member, PryPryingConnector& c) {
    if (member < 0 || member >= MemberCount) return false;
    const std::string& kind = ColumnConnectionType[member];
    if (kind == "Clip Angles") {
        const ClipAngleRecord& r = ClipAngles[member];
        c = {r.HoleAlong, r.Fu, r.Length, "clip angles"};
        return true;
    }
    if (kind == "End Plate") {
        const EndPlateRecord& r = EndPlates[member];
        c = {r.HoleAlong, r.Fu, r.Length, "end plate"};
        return true;
    }
    return false;
}

void PryPrintPrying(const PryPryingConnector& c, float t, float a, float a1, float b1, float p,
                    float B, float tc, float delta, float ro, float alpha, float Ta) {
    PrintReportLine(" ");
    PrintReportLine("3Allowable tensile load on " + c.name);
    PrintReportLine("3per tributary area for each bolt:");
    PrintReportLine(" ");
    PrintReportLine("dh = " + f_(c.dh) + LengthUnit + "    b' = " + f_(b1) + LengthUnit);
    PrintReportLine("a = Min(e,1.25*b)= " + f_(a) + LengthUnit + "   a' = " + f_(a1) + LengthUnit +
                    "     p = " + f_(p) + LengthUnit);
    PrintReportLine(" ");
    PrintReportLine("tc = (4/" + PhiYText + " * B * b' / (p * Fu))^0.5 ");
    PrintReportLine("= (4/" + PhiYText + " * " + f_(B) + " * " + f_(b1) + "/(" + f_(p) + " * " +
                    f_(c.Fu) + "))^0.5 ");
    PrintReportLine("= " + f_(tc) + LengthUnit);
    PrintReportLine(" ");
    PrintReportLine("delta = 1 - dh/p ");
    PrintReportLine("= 1 - " + f_(c.dh) + "/" + f_(p));
    PrintReportLine("= " + f_(delta));
    PrintReportLine(" ");
    PrintReportLine("ro = b'/a' ");
    PrintReportLine("= " + f_(b1) + "/" + f_(a1));
    PrintReportLine("= " + f_(ro));
    PrintReportLine(" ");
    PrintReportLine("Alpha' = ((tc / t) ^ 2 - 1) / (delta * (1 + ro))");
    PrintReportLine("= ((" + f_(tc) + "/" + f_(t) + ")^2 - 1) / (" + f_(delta) + " * (1 + " +
                    f_(ro) + ")) ");
    PrintReportLine("= " + f_(alpha));
    PrintReportLine(" ");
    if (alpha > 1) {
        PrintReportLine("Ta = B * (t / tc)^2 * (1 + delta)");
        PrintReportLine("= " + f_(B) + " * (" + f_(t) + " / " + f_(tc) + ")^2*(1 + " + f_(delta) +
                        ") ");
        PrintReportLine("= " + f_(Ta) + " " + ForceUnit);
    } else if (alpha < 0) {
        PrintReportLine("Ta = B = " + f_(B) + " " + ForceUnit);
    } else {
        PrintReportLine("Ta = B * (t / tc)^2 * (1 + delta * Alpha')");
        PrintReportLine("= " + f_(B) + " * (" + f_(t) + " / " + f_(tc) + ")^2*(1 + " + f_(delta) +
                        " * " + f_(alpha) + ") ");
        PrintReportLine("= " + f_(Ta) + " " + ForceUnit);
    }
    PrintReportLine(" ");
}

} // namespace

float PryingBoltTension(int member, float t, float& a, float b, float B) {
    PryPryingConnector c;
    if (!PryConnectorFor(member, c)) return 0;
    const int rows = ConnectionBolts[member].Rows;
    const float d = ConnectionBolts[member].Diameter;
    if (rows <= 0 || !(c.length > 0) || !(t > 0) || !(c.Fu > 0) || !(PhiY > 0)) return 0;
    const float p = c.length / static_cast<float>(rows);

    if (a > 1.25f * b) a = 1.25f * b;
    const float b1 = b - d / 2;
    const float a1 = a + d / 2;
    const float underRoot = (4 / PhiY) * B * b1 / (p * c.Fu);
    if (underRoot < 0) {
        // The bolt sits inside half a diameter of the stiff face: the gage on
        // the column is too small for this connector.
        if (ReportOn != 0) {
            PrintReportLine(c.name + " was not designed.");
            PrintReportLine("Check bolt gage on column.");
        }
        return 0;
    }
    const float tc = std::sqrt(underRoot);
    const float delta = 1 - c.dh / p;
    // With a' or delta at 0 the reduction has no meaning; the caller sees a
    // bolt without tension strength and reports its own check as failing.
    if (!(tc > 0) || !(a1 > 0) || delta == 0) return 0;
    const float ro = b1 / a1;
    const float alpha = ((tc / t) * (tc / t) - 1) / (delta * (1 + ro));
    if (!std::isfinite(alpha)) return 0;
    const float ratio = (t / tc) * (t / tc);
    float Ta = 0;
    if (alpha > 1) {
        Ta = B * ratio * (1 + delta);
    } else if (alpha < 0) {
        Ta = B;
    } else {
        Ta = B * ratio * (1 + delta * alpha);
    }
    if (ReportOn != 0) PryPrintPrying(c, t, a, a1, b1, p, B, tc, delta, ro, alpha, Ta);
    return Ta;
}

float MomentTensionOnBolts(float Mc, int rows, float pitch) {
    if (rows < 2 || !(pitch > 0)) return 0;
    // Row offsets from the middle of the group, in pitches, over the rows of
    // the tension half: the linear distribution |Mc| d_i / (s S2) per row.
    // Dividing by the pitch once gives a force; the moment is shared by the
    // two angles (or plates) of the connection.
    float S1 = 0, S2 = 0;
    for (int i = 1; i <= rows / 2; ++i) {
        const float di = static_cast<float>(rows - 1) / 2 - static_cast<float>(i - 1);
        S1 += di;
        S2 += di * di;
    }
    if (!(S2 > 0)) return 0;
    return std::fabs(Mc) * S1 / (2 * pitch * S2);
}

} // namespace brace
