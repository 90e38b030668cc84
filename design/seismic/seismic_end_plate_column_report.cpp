#include "design/seismic/seismic_end_plate_report_parts.h"

#include "design/seismic/beam_web_weld.h"
#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"

#include <cmath>
#include <string>

namespace {

void ColumnPut(std::string text) {
    EndPlateReportLine(std::move(text));
}

std::string CN(float x) {
    return EndPlateReportNumber(x);
}

std::string ColumnUnusable(float x) {
    return std::isfinite(x) ? "" : " (NG)";
}

float ColumnOver(float a, float b) {
    if (b == 0) return std::nanf("");
    return a / b;
}

/// Yc of the flange and its lines. A stiffened column (tst not 0) has its
/// continuity plate centred on the beam flange: each row lies pf from the
/// flange face, so (tbf - tst) / 2 farther from the plate's face.
float ColumnFlangeYield(const SeismicEndPlateSide& side, const EndPlateReportWork& w) {
    const float bcf = Column.BF, g = w.g, s = w.s, pb = w.pb;
    const float pfi = w.pfi, pfo = w.pfo, tbf = side.beam.tf;
    const EndPlateRowDistances& h = w.h;
    const bool eight = w.kind == ExtendedEndPlateKind::EightES;
    const float tst = WebPlateStiffener.StiffenerThickness;
    float Yc = 0;
    if (tst == 0) {
        const float c = pfi + pfo + tbf;
        ColumnPut(std::string(side.right ? "c = pfi + Pfo + RBeam.tf = "
                                         : "c = pfi + Pfo + LBeam.tf = ") +
                  CN(pfi) + " + " + CN(pfo) + " + " + CN(tbf) + " = " + CN(c) + " " + LengthUnit);
        Yc = ColumnFlangeYieldLine(w.kind, h, bcf, g, s, c, pb);
        if (eight) {
            ColumnPut("yc = bcf/2 * (h1/s + h4/s) + 2/g * (h1 * (Pb + c/2 + s) + h2 * (Pb/2 + "
                      "c/4) + h3 * (Pb/2 + c/2) + h4 * s) + g/2");
            ColumnPut("= " + CN(bcf) + "/2 * (" + CN(h.h1) + "/" + CN(s) + " + " + CN(h.h4) + "/" +
                      CN(s) + ") + 2/" + CN(g) + " * (" + CN(h.h1) + " * (" + CN(pb) + " + " +
                      CN(c) + "/2 + " + CN(s) + ") + " + CN(h.h2) + " * (" + CN(pb) + "/2 + " +
                      CN(c) + "/4) + " + CN(h.h3) + " * (" + CN(pb) + "/2 + " + CN(c) + "/2) + " +
                      CN(h.h4) + " * " + CN(s) + ") + " + CN(g) + "/2");
        } else {
            ColumnPut("yc = bcf/2 * (h1/s + h0/s) + 2/g * (h1 * (s + 3 * c/4) + h0 * (s + c/4) + "
                      "c^2 /2) + g/2");
            ColumnPut("=  " + CN(bcf) + "/2 * (" + CN(h.h1) + "/" + CN(s) + " + " + CN(h.h0) + "/" +
                      CN(s) + ") + 2/" + CN(g) + " * (" + CN(h.h1) + " * (" + CN(s) + " + 3 * " +
                      CN(c) + "/4) + " + CN(h.h0) + " * (" + CN(s) + " + " + CN(c) + "/4) + " +
                      CN(c) + "^2 /2) + " + CN(g) + "/2");
        }
    } else {
        const float c = pfi + pfo + tst;
        const float psi = pfi + (tbf - tst) / 2, pso = pfo + (tbf - tst) / 2;
        if (eight) {
            Yc = bcf / 2 * (h.h1 / s + h.h2 / pso + h.h3 / psi + h.h4 / s) +
                 2 / g *
                     (h.h1 * (s + pb / 4) + h.h2 * (pso + 3 * pb / 4) + h.h3 * (psi + pb / 4) +
                      h.h4 * (s + 3 * pb / 4) + pb * pb) +
                 g;
            ColumnPut("yc = bcf/2 * ((h1/s) + h2/pso + h3/psi + h4/s) + 2/g * (h1 * (s + Pb/4) + "
                      "h2 * (pso + 3 * Pb/4) + h3 * (psi + Pb/4) + h4 * (s + 3 * Pb/4) + Pb^2) "
                      "+ g");
            ColumnPut("= " + CN(bcf) + "/2 * ((" + CN(h.h1) + "/" + CN(s) + ") + " + CN(h.h2) +
                      "/" + CN(pso) + " + " + CN(h.h3) + "/" + CN(psi) + " + " + CN(h.h4) + "/" +
                      CN(s) + ") + 2/" + CN(g) + " * (" + CN(h.h1) + " * (" + CN(s) + " + " +
                      CN(pb) + "/4) + " + CN(h.h2) + " * (" + CN(pso) + " + 3 * " + CN(pb) +
                      "/4) + " + CN(h.h3) + " * (" + CN(psi) + " + " + CN(pb) + "/4) + " +
                      CN(h.h4) + " * (" + CN(s) + " + 3 * " + CN(pb) + "/4) + " + CN(pb) +
                      "^2) + " + CN(g));
        } else {
            ColumnPut("c = pfi + Pfo + Col_Stiff_t = " + CN(pfi) + " + " + CN(pfo) + " + " +
                      CN(tst) + " = " + CN(c) + " " + LengthUnit);
            Yc = bcf / 2 * (h.h1 * (1 / s + 1 / psi) + h.h0 * (1 / s + 1 / pso)) +
                 2 / g * (h.h1 * (s + psi) + h.h0 * (s + pso));
            ColumnPut("yc = bcf/2 * (h1 *(1/s + 1/psi) + h0 * (1/s + 1/pso)) + 2/g * (h1 * (s + "
                      "psi) + h0 * (s + pso))");
            ColumnPut("= " + CN(bcf) + "/2 * (" + CN(h.h1) + " *(1/" + CN(s) + " + 1/" + CN(psi) +
                      ") + " + CN(h.h0) + " * (1/" + CN(s) + " + 1/" + CN(pso) + ")) + 2/" + CN(g) +
                      " * (" + CN(h.h1) + " * (" + CN(s) + " + " + CN(psi) + ") + " + CN(h.h0) +
                      " * (" + CN(s) + " + " + CN(pso) + "))");
        }
    }
    ColumnPut("= " + CN(Yc) + " " + LengthUnit + ColumnUnusable(Yc));
    return Yc;
}

/// The side's results into its records, the connection and the member panel.
void StoreReportResults(const SeismicEndPlateSide& side, const EndPlateReportWork& w) {
    ConnectionTypeCode = 0;
    ConnectionOptions().MomentOptions(3).SetValue(true);
    MomentCode = 3;
    side.momentType = "End Plate";
    SeismicMomentEndPlateInOut(0);
    SeismicMomentEndPlateInOut(1);
    EndPlateData& plate = side.plate;
    const bool eight = w.kind == ExtendedEndPlateKind::EightES;
    side.beam.EndOffset = plate.Thickness;
    plate.pf = w.pfo;
    plate.TensionBolts = eight ? 8 : 4;
    plate.sv = eight ? w.pb : 0;
    plate.StiffenerLength = side.lst;
    plate.StiffenerThickness = side.ts;
    plate.g = w.g;
    plate.BoltText = EndPlateSideBoltText(side);
    side.beam.M = side.mf;
    side.beam.V = side.vu;
    KestrumWin().MemProp(side.shearBox).SetText(f_(side.beam.V / ForceFactor));
    KestrumWin().MemProp(side.momentBox).SetText(f_(side.beam.M / MomentUnitFactor));
    side.active = -1;
    BeamWebToColumnWeld();
    PrintPrequalification = false;
}

} // namespace

void EndPlateColumnReport(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    const std::string word = side.right ? "Right" : "Left";
    AddReportHeading("Column Side Design for " + word + " Side Beam");
    ColumnPut("");
    ColumnPut("1Column Side Design for " + word + " Side Beam:");
    ColumnPut("");
    ColumnPut("3Column Flange Flexural Yielding");
    ColumnPut("");

    const float bcf = Column.BF, tcf = Column.tf, tcw = Column.tw, dc = Column.d;
    const float kc = Column.k_Design, Fyc = Column.Fy, hc = Column.T;
    const float d = side.beam.d, tbf = side.beam.tf, tp = side.plate.Thickness;
    const float E = ElasticModulus, Ffu = w.Ffu;
    ColumnPut("bcf = " + CN(bcf) + " " + LengthUnit);
    w.s = 0.5f * std::sqrt(bcf * w.g);
    ColumnPut("s = 0.5 * (bcf * g) ^ 0.5 = 0.5 * (" + CN(bcf) + " * " + CN(w.g) +
              ") ^ 0.5 = " + CN(w.s) + " " + LengthUnit);
    const float Yc = ColumnFlangeYield(side, w);

    const float tcfReq = std::sqrt(ColumnOver(1.11f * side.mf, FiOmega0_9N * Fyc * Yc));
    ColumnPut("");
    ColumnPut("3Required Column tf");
    ColumnPut("");
    ColumnPut("tcf_req = (1.11 * Mf / (" + FiOmega0_9 + " * Fy * yc)) ^ 0.5");
    ColumnPut("= (1.11 * " + CN(side.mf) + " / (" + FiOmega0_9 + " * " + CN(Fyc) + " * " + CN(Yc) +
              ")) ^ 0.5");
    if (tcfReq <= tcf) {
        ColumnPut("= " + CN(tcfReq) + (side.right ? " <_ Column tf = " : " <_  tcf = ") + CN(tcf) +
                  " " + LengthUnit + " (OK)");
        ColumnPut("Stiffeners are not required for Col. Flange Flextural Yielding.");
    } else {
        ColumnPut("= " + CN(tcfReq) + (side.right ? " >> Column tf = " : " >>  tcf = ") + CN(tcf) +
                  " " + LengthUnit + ColumnUnusable(tcfReq));
        ColumnPut("Stiffeners are required for Col. Flange Flextural Yielding.");
    }

    const bool eight = w.kind == ExtendedEndPlateKind::EightES;
    side.plate.Length = d + 2 * (w.pfo + (eight ? w.pb : 0) + w.de);

    // The column strengths of the design, so that both give the same force.
    const EndPlateColumn column{dc, tcf, tcw, kc, hc, Fyc, E};
    const EndPlateColumnStrengths r =
        EndPlateColumnSide(column, Yc, d, tbf, tp, BeamNearTopOfColumn != 0, side.topDistance,
                           FiOmega0_9N, FiOmega1N, FiOmega0_75N);
    const float Mcf = FiOmega0_9N * Fyc * Yc * tcf * tcf;
    const float R1 = ColumnOver(Mcf, d - tbf);
    ColumnPut("");
    ColumnPut("3Required Stiffener Force:");
    ColumnPut("");
    ColumnPut("Column Flange Flexural Design Strength:");
    ColumnPut("FidMcf = " + FiOmega0_9 + " * Fy * Yc * Column.tf^2");
    ColumnPut("= " + FiOmega0_9 + " * " + CN(Fyc) + " * " + CN(Yc) + " * " + CN(tcf) +
              "^2 = " + CN(Mcf) + " " + MomentUnit + ColumnUnusable(Mcf));
    ColumnPut("Column Flange Design Force,FidRn");
    ColumnPut("FidRn = FidMcf / (d - tf)= " + CN(Mcf) + " / (" + CN(d) + " - " + CN(tbf) +
              ") = " + CN(R1) + " " + ForceUnit + ColumnUnusable(R1));

    ColumnPut("");
    ColumnPut("3Column Web Local Yielding Strength:");
    ColumnPut("");
    const float Ct = BeamNearTopOfColumn ? 0.5f : 1.0f;
    ColumnPut("Ct = " + CN(Ct));
    const float Rn = Ct * (6 * kc + tbf + 2 * tp) * Fyc * tcw;
    ColumnPut("Rn = ct * (6 * kc + tbf + 2 * tp) * Fyc * tcw");
    ColumnPut("= ct * (6 * " + CN(kc) + " + " + CN(tbf) + " + 2 * " + CN(tp) + ") * " + CN(Fyc) +
              " * " + CN(tcw));
    ColumnPut("= " + CN(Rn) + " " + ForceUnit);
    const float R2 = r.R2;
    ColumnPut("FidRn = " + FiOmega1 + " * Rn = " + FiOmega1 + " * " + CN(Rn) + " = " + CN(R2) +
              " " + ForceUnit);
    ColumnPut(" " + CN(R2) + (R2 >= Ffu ? " >_  " : " << ") + CN(Ffu) + " " + ForceUnit);
    ColumnPut(R2 >= Ffu ? " ContinuityPlates Not Required" : "ContinuityPlates are Required.");
    ColumnPut("for Column Web Yielding");

    ColumnPut("");
    ColumnPut("Column Web Buckling");
    ColumnPut("");
    const bool far = EndPlateFarFromColumnTop(BeamNearTopOfColumn != 0, side.topDistance, dc);
    const std::string k = far ? "24" : "12";
    const float R3 = r.R3;
    ColumnPut("FiRn = " + FiOmega0_75 + " * (" + k + " * tcw ^ 3 * (E * Fyc) ^ 0.5) / h");
    ColumnPut("= " + FiOmega0_75 + " * (" + k + " * " + CN(tcw) + " ^ 3 * (E * " + CN(Fyc) +
              ") ^ 0.5) / " + CN(hc));
    ColumnPut("= " + CN(R3) + " " + ForceUnit + ColumnUnusable(R3));
    ColumnPut(" " + CN(R3) + (R3 >= Ffu ? " >_  " : " <<  ") + CN(Ffu) + " " + ForceUnit);
    ColumnPut(R3 >= Ffu ? "ContinuityPlates Not Required" : "ContinuityPlates Required");
    ColumnPut("for Column Web Buckling.");

    ColumnPut("");
    ColumnPut("Column Web Crippling");
    ColumnPut("");
    const float N = tbf;
    const float R4 = r.R4;
    if (far) {
        ColumnPut("FiRn = " + FiOmega0_75 +
                  " * 0.8 * tcw^2 * (1 + 3 * (N/dc) * (tcw/tcf)^1.5) * (E * Fyc * tcf/tcw)^0.5");
        ColumnPut("= " + FiOmega0_75 + " * 0.8 * " + CN(tcw) + "^2 * (1 + 3 * (" + CN(N) + "/" +
                  CN(dc) + ") * (" + CN(tcw) + "/" + CN(tcf) + ")^1.5) * (E * " + CN(Fyc) + " * " +
                  CN(tcf) + "/" + CN(tcw) + ")^0.5");
    } else if (N / dc < 0.2f) {
        ColumnPut("FiRn = " + FiOmega0_75 +
                  " * 0.4 * tcw^2 * (1 + 3 * (N/dc) * (tcw/tcf)^1.5) * (E * Fyc * tcf/tcw)^0.5");
        ColumnPut("= " + FiOmega0_75 + " * 0.4 * " + CN(tcw) + "^2 * (1 + 3 * (" + CN(N) + "/" +
                  CN(dc) + ") * (" + CN(tcw) + "/" + CN(tcf) + ")^1.5) * (E * " + CN(Fyc) + " * " +
                  CN(tcf) + "/" + CN(tcw) + ")^0.5");
    } else {
        ColumnPut("FiRn = " + FiOmega0_75 +
                  " * 0.4 * tcw^2 * (1 +(4*N/dc-0.2) * (tcw/tcf)^1.5) * (E * Fyc * tcf/tcw)^0.5");
        ColumnPut("= " + FiOmega0_75 + " * 0.4 * " + CN(tcw) + "^2 * (1 +(4*" + CN(N) + "/" +
                  CN(dc) + "-0.2) * (" + CN(tcw) + "/" + CN(tcf) + ")^1.5) * (E * " + CN(Fyc) +
                  " * " + CN(tcf) + "/" + CN(tcw) + ")^0.5");
    }
    // A shortfall here is what the continuity plates below are sized for, as
    // for web yielding and buckling: the comparison carries no verdict.
    ColumnPut("= " + CN(R4) + (R4 >= Ffu ? "  >_  " : "  <<  ") + CN(Ffu) + "  " + ForceUnit +
              ColumnUnusable(R4));
    ColumnPut("");
    ColumnPut(R4 >= Ffu ? "Continuity Plates Not Required" : "ContinuityPlates Required");
    ColumnPut(" for column web crippling");

    ColumnPut("");
    ColumnPut("3Stiffener Required Strength");
    ColumnPut("");
    const float m = Min(Min(R1, R2), Min(R3, R4));
    const float Fsu = Ffu - m;
    ColumnPut("Fsu = Ffu-Min(" + CN(R1) + ", " + CN(R2) + ", " + CN(R3) + ", " + CN(R4) + ")");
    ColumnPut("= " + CN(Ffu) + "- " + CN(m) + " = " + CN(Fsu) + " " + ForceUnit +
              ColumnUnusable(Fsu));

    StoreReportResults(side, w);
}
