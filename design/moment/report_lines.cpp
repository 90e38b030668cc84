#include "design/moment/report_lines.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"

void WeldSizeLines(float w, float wmin, float wmax) {
    const std::string& LU = LengthUnit;
    const bool minOk = Meets(w, wmin);
    ReportOut("Weld Size = " + weldsize_(w) +
              (minOk ? " >_ Minimum Weld Size = " : " << Minimum Weld Size = ") + weldsize_(wmin) +
              " " + LU + (minOk ? "  (OK)" : "  (NG)"));
    const bool maxOk = Meets(wmax, w);
    ReportOut("Weld Size = " + weldsize_(w) +
              (maxOk ? " <_ Maximum Weld Size = " : " >> Maximum Weld Size = ") +
              maxweldsize_(wmax) + " " + LU + (maxOk ? "  (OK)" : "  (NG)"));
}

void HoleLine(const std::string& head, float first, const std::string& across, float second,
              const std::string& along) {
    ReportOut(head + f_(first) + " " + LengthUnit + across + f_(second) + " " + LengthUnit + along);
}

float NetTensionLines(float Agt, float dh, float t, bool threeHoles) {
    const std::string F1 = Fractionofinch(1);
    const float Ant = Agt - (threeHoles ? 3 : 1) * dh * t;
    if (threeHoles) {
        ReportOut("Ant = Agt - (n-1)*(dh+" + F1 + ")*t");
        ReportOut("= " + f_(Agt) + " - 3 * (" + f_(dh) + ") * " + f_(t));
    } else {
        ReportOut("Ant = Agt - (dh+" + F1 + ")*t");
        ReportOut("= " + f_(Agt) + " - (" + f_(dh) + ") * " + f_(t));
    }
    ReportOut("= " + f_(Ant) + " " + AreaUnit);
    return Ant;
}

ShearPlaneAreas ShearPlaneLines(float nl, float s, float Le, const std::string& LeName, float dhl,
                                float t) {
    ShearPlaneAreas a;
    a.Agv = 2 * ((nl - 1) * s + Le) * t;
    a.Anv = a.Agv - 2 * (nl - 0.5f) * dhl * t;
    ReportOut("");
    ReportOut("Agv = 2 * ((nl - 1) * s + " + LeName + ") * t");
    ReportOut("= 2 * ((" + f_(nl) + " - 1) * " + f_(s) + " + " + f_(Le) + ") * " + f_(t));
    ReportOut("= " + f_(a.Agv) + " " + AreaUnit);
    ReportOut("");
    ReportOut("Anv = Agv - 2 * (nl - 0.5) * (dh + " + Fractionofinch(1) + ") * t");
    ReportOut("=" + f_(a.Agv) + " - 2*(" + f_(nl) + " - 0.5)*(" + f_(dhl) + ")*" + f_(t));
    ReportOut("= " + f_(a.Anv) + " " + AreaUnit);
    return a;
}
