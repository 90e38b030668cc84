#include "design/splice/splice_plate_checks.h"

#include "kernel/connecting_elements.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"

#include <cmath>

namespace {

std::string SplicePlatePhi() {
    return TrimRight(PhiSymbol);
}

} // namespace

float SplicePlateShearLag(float Ly, float W) {
    const float twoW = 2 * W;
    const float oneAndHalfW = 1.5f * W;
    if (Ly >= twoW) return 1;
    if (Ly >= oneAndHalfW) return 0.87f;
    return 0.75f;
}

float SplicePlateNetArea(float W, float hole, float t) {
    return (W - 2 * (hole + FractionofinchN(1))) * t;
}

float SplicePlateEffectiveArea(float W, float hole, float t) {
    return Min(SplicePlateNetArea(W, hole, t), 0.85f * W * t);
}

float SplicePlateSlenderness(float L, float t) {
    return Quotient(std::sqrt(12.0f) * 0.65f * L, t);
}

float SplicePlateUnbracedLength() {
    float L = 0;
    for (SpliceSide which : {SpliceSide::Upper, SpliceSide::Lower}) {
        const FlangePlateSide side = FlangePlateSideOf(which);
        L += side.Bolted() ? side.columnEdge : side.plateLength - side.vertWeld;
    }
    return L;
}

void SplicePlateTensionReport(const FlangePlateSide& side, float FSpliceT) {
    const ColSpliceData& s = ColSplice;
    const float W = s.FlPLWidth;
    const float t = s.FlPLThickness;
    AddReportHeading("    Splice Plate Tension");
    ReportOut("");
    ReportOut("3Splice Plate Tension:");
    ReportOut("");
    ReportOut("On Gross Area:");
    ReportOut("");
    const float Py = FiOmega0_9N * s.Fy * W * t;
    ReportOut(SplicePlatePhi() + "Rn = " + FiOmega0_9 + "  * Fy * Ag = " + FiOmega0_9 + "  * " +
              f_(s.Fy) + " * " + f_(W * t));
    ReportOut(StrengthResultLine(Py, FSpliceT));
    if (side.Bolted()) {
        const std::string h = Fractionofinch(1);
        const float An = SplicePlateNetArea(W, side.holeHorizPL, t);
        const float Ae = SplicePlateEffectiveArea(W, side.holeHorizPL, t);
        ReportOut("");
        ReportOut(side.upper ? "On Net Area of Splice Plate:" : "On Net Area:");
        ReportOut("");
        ReportOut("An = (W - 2 * (dh + " + h + ")) * t");
        ReportOut("= (" + f_(W) + " - 2 * (" + f_(side.holeHorizPL) + " + " + h + ")) * " + f_(t));
        ReportOut("= " + f_(An) + " " + AreaUnit);
        ReportOut("");
        ReportOut("Ae = Min(An; 0.85*Ag) = " + f_(Ae) + " " + AreaUnit);
        ReportOut("");
        ReportOut(SplicePlatePhi() + "Rn = " + FiOmega0_75 + "* Fu * Ae = " + FiOmega0_75 + " * " +
                  f_(s.Fu) + " * " + f_(Ae));
        ReportOut(StrengthResultLine(FiOmega0_75N * s.Fu * Ae, FSpliceT));
        return;
    }
    const float U = SplicePlateShearLag(side.vertWeld, W);
    ReportOut("");
    ReportOut("On Effective Net Area:");
    ReportOut("");
    ReportOut(SplicePlatePhi() + "Rn = " + FiOmega0_75 + "* Fu * u * W * t");
    ReportOut("= " + FiOmega0_75 + "* " + f_(s.Fu) + " * " + f_(U) + " * " + f_(W) + " * " + f_(t));
    ReportOut(StrengthResultLine(FiOmega0_75N * s.Fu * U * W * t, FSpliceT));
}

void SplicePlateBucklingReport(float FSpliceC) {
    const ColSpliceData& s = ColSplice;
    const float W = s.FlPLWidth;
    const float t = s.FlPLThickness;
    AddReportHeading("    Splice Plate Buckling");
    ReportOut("");
    ReportOut("3Splice Plate Buckling:");
    ReportOut("");
    const float L = SplicePlateUnbracedLength();
    const float kLr = SplicePlateSlenderness(L, t);
    ReportOut("Unbraced Length, L = " + f_(L) + " " + LengthUnit);
    ReportOut("Effective Length Factor, K = 0.65");
    ReportOut("");
    ReportOut("KL/r = k*L/(t/3.464) = " + f_(0.65f) + " * " + f_(L) + "/(" + f_(t) +
              "/3.464) = " + f_(kLr));
    const float Fcr = BucklingStress(kLr, s.Fy);
    ReportOut("");
    const float Pn = FiOmega0_9N * Fcr * W * t;
    const bool ok = Meets(Pn, FSpliceC);
    ReportOut(SplicePlatePhi() + "cPn = " + FiOmega0_9 + "*Fcr*Ag = " + FiOmega0_9 + "*" + f_(Fcr) +
              "*" + f_(W) + "*" + f_(t) + " = " + f_(Pn) + (ok ? " >_ " : " << ") + f_(FSpliceC) +
              " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
    ReportOut("");
    ReportOut("");
}
