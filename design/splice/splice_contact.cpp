#include "design/splice/splice_contact.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <cmath>

namespace {

/// The strip of web the column with the smaller clear depth adds to the
/// contact: its web, up to `depth` (its depth, with fillers or without), in
/// the other column's web thickness.
void AddContactWebStrip(const SpliceWork& w, float depth, float twOther, float& A, float& I) {
    if (depth <= w.hcmax) {
        const float h = depth - w.hcmin;
        A += h * twOther;
        I += twOther / 6 * std::pow(h / 2, 3.0f) +
             2 * twOther * h * std::pow((depth + w.hcmin) / 4, 2.0f);
    } else {
        const float h = w.hcmax - w.hcmin;
        A += h * twOther;
        I += twOther / 6 * std::pow(h / 2, 3.0f) +
             twOther * h * std::pow((w.hcmin + w.hcmax) / 4, 2.0f);
    }
}

/// I / (depth / 2), 0 for a depth of nothing.
float ContactModulus(float I, float depth) {
    return depth > 0 && std::isfinite(I) ? I / (depth / 2) : 0;
}

/// The bearing stress 1.8 Fy with the method's factor.
float BearingStress(float Fy) {
    return FiOmega0_75N * 1.8f * Fy;
}

/// Whether a surface can carry the load cases: every property a positive
/// number.
bool SurfaceUsable(const SpliceWork& w) {
    for (float v : {w.dmax, w.Ac, w.Sc, w.Acf, w.Scf})
        if (!(v > 0) || !std::isfinite(v)) return false;
    return true;
}

std::string Force(float v) {
    return f_(v) + " " + ForceUnit;
}
std::string Stress(float v) {
    return f_(v) + " " + StressUnit;
}

} // namespace

void SpliceContactSurface(SpliceWork& w) {
    const MemberData& U = TColumn;
    const MemberData& L = BColumn;
    const ColSpliceData& s = ColSplice;
    w.dmin = Min(U.d, L.d);
    w.dmax = max(U.d, L.d);
    const float hcU = U.d - 2 * U.tf;
    const float hcL = L.d - 2 * L.tf;
    w.hcmin = Min(hcU, hcL);
    w.hcmax = max(hcU, hcL);
    w.bfm = Min(U.BF, L.BF);
    w.twm = Min(U.tw, L.tw);
    w.tc = max((w.dmin - w.hcmax) / 2, 0.0f);
    w.dF = Min(L.d + 2 * s.FillerThickLCFl, U.d + 2 * s.FillerThickUCFl);
    w.tcf = max((w.dF - w.hcmax) / 2 - w.tc, 0.0f);
    w.AU = 2 * U.tf * U.BF + U.tw * hcU;
    w.AL = 2 * L.tf * L.BF + L.tw * hcL;

    // The flange and web of the column with the smaller clear depth bear on
    // the other; the flanges by the overlap tc.
    const float flangeArm = (w.hcmax + w.dmin) / 4;
    float A = w.hcmin * w.twm + 2 * w.bfm * w.tc;
    float I = w.twm * std::pow(w.hcmin, 3.0f) / 12 + 2 * w.bfm * std::pow(w.tc, 3.0f) / 12 +
              2 * w.bfm * w.tc * flangeArm * flangeArm;
    const bool upperInside = hcU == w.hcmin;
    const MemberData& inside = upperInside ? U : L;
    const float twOther = upperInside ? L.tw : U.tw;
    const float insideFiller = upperInside ? s.FillerThickUCFl : s.FillerThickLCFl;
    float Af = A;
    float If = I;
    AddContactWebStrip(w, inside.d, twOther, A, I);
    w.Ac = A;
    w.Sc = ContactModulus(I, w.dmin);

    // The fillers widen the bearing flange by tcf over the widths the record
    // holds when the run starts; the flange sizing sets them afterwards, so a
    // second run may read other widths than the first.
    const float wf = max(s.FillerWidthUCFl, s.FillerWidthLCFl);
    const float fillerArm = (w.hcmax + w.dF) / 4 - w.tc;
    Af += 2 * wf * w.tcf;
    If += 2 * wf * std::pow(w.tcf, 3.0f) / 12 + 2 * wf * w.tcf * fillerArm * fillerArm;
    AddContactWebStrip(w, inside.d + 2 * insideFiller, twOther, Af, If);
    w.Acf = Af;
    w.Scf = ContactModulus(If, w.dF);

    w.Fbr = BearingStress(Min(U.Fy, L.Fy));
    w.FbrFiller = BearingStress(Min(s.Fy, L.Fy));
    w.Fbrc = w.Ac * w.Fbr;
    w.Fbrf = w.Fbrc + (w.Acf - w.Ac) * w.FbrFiller;
    const float smaller = Min(w.AU, w.AL);
    w.FullBearing = std::isfinite(w.Ac) && std::isfinite(smaller) &&
                    std::floor(100 * w.Ac) / 100 >= std::floor(100 * smaller) / 100;
}

void SpliceContactSurfaceLines(const SpliceWork& w) {
    if (ReportOn == 0) return;
    const float FyColumns = Min(TColumn.Fy, BColumn.Fy);
    const float FyFiller = Min(ColSplice.Fy, BColumn.Fy);
    AddReportHeading("Contact Surface");
    ReportOut("1ContactSurface:");
    ReportOut("");
    ReportOut("(Fillets Neglected)");
    ReportOut("Area w/o Fillers, Ac = " + f_(w.Ac) + " " + AreaUnit);
    ReportOut("Section Modulus, Sc = " + f_(w.Sc) + " " + SectionModulusUnit);
    ReportOut("Area with Fillers, Acf = " + f_(w.Acf) + " " + AreaUnit);
    ReportOut("Section Modulus, Scf = " + f_(w.Scf) + " " + SectionModulusUnit);
    ReportOut("");
    ReportOut("Bearing Strength at Contact Surface:");
    ReportOut("W/o Fillers, Fbrc = " + FiOmega0_75 + "*1.8*Fy*Ac =  " + FiOmega0_75 + "*1.8 * " +
              f_(FyColumns) + " * " + f_(w.Ac) + " = " + Force(w.Fbrc));
    ReportOut("With Fillers, Fbrf = Fbrc +  " + FiOmega0_75 + "*1.8 * Fy' * (Acf - Ac)");
    ReportOut("=  " + f_(w.Fbrc) + " + " + FiOmega0_75 + "*1.8 * " + f_(FyFiller) + " * (" +
              f_(w.Acf) + " - " + f_(w.Ac) + ") =  " + Force(w.Fbrf));
    ReportOut("");
}

void SpliceDesignForces(SpliceWork& w) {
    const float C = Column.p;
    const float Ms = Column.M;
    const float T = ColSplice.Tension;
    const float Cmin = ColSplice.Cmin;
    float fillerC = 0, spliceC = 0, spliceT = 0;
    const bool report = ReportOn != 0;
    if (report) AddReportHeading("Design Forces");
    ReportOut("1Design Forces");
    ReportOut("");

    if (SurfaceUsable(w)) {
        const float fillerArea = (w.Acf - w.Ac) / 2; // of one filler

        if (Ms == 0 && C > 0) {
            ReportOut("3Concentric Compression:");
            ReportOut("");
            float ffc = 0, fsc = 0;
            if (C <= w.Fbrc) {
                ReportOut("Axial force, C = " + f_(C) + " <_ Fbrc = " + f_(w.Fbrc));
                ReportOut("FfillerC = 0");
                ReportOut("FSpliceC = 0");
            } else if (C <= w.Fbrf) {
                ffc = C / w.Acf * (w.Acf - w.Ac) / 2;
                ReportOut("Axial force, C = " + f_(C) + " >> Fbrc = " + f_(w.Fbrc));
                ReportOut("C <_ Fbrf = " + f_(w.Fbrf));
                ReportOut("FfillerC = C / Acf * (Acf - Ac) / 2");
                ReportOut("= " + f_(C) + " / " + f_(w.Acf) + " * (" + f_(w.Acf) + " - " + f_(w.Ac) +
                          ") / 2");
                ReportOut("= " + Force(ffc) + " (each filler)");
                ReportOut("FSpliceC = 0");
            } else {
                ffc = (w.Fbrf - w.Fbrc) / 2;
                fsc = (C - w.Fbrf) / 2;
                ReportOut("Axial force, C = " + f_(C) + " >> Fbrf = " + f_(w.Fbrf));
                ReportOut("FfillerC = (Fbrf - Fbrc) / 2 = (" + f_(w.Fbrf) + " - " + f_(w.Fbrc) +
                          ") / 2");
                ReportOut("=" + Force(ffc) + " (each filler)");
                ReportOut("FSpliceC = (C - Fbrf) / 2 = (" + f_(C) + " - " + f_(w.Fbrf) + ") / 2");
                ReportOut("=" + Force(fsc) + " (each plate)");
            }
            ReportOut("");
            fillerC = max(fillerC, ffc);
            spliceC = max(spliceC, fsc);
        }

        if (Ms == 0 && T > 0) {
            ReportOut("3Concentric Tension:");
            ReportOut("");
            const float fst = T / 2;
            ReportOut("FFillerT = 0");
            ReportOut("FSpliceT = T / 2 = " + f_(T) + ") / 2 = " + Force(fst) + " (each plate)");
            spliceT = max(spliceT, fst);
        }

        if (Ms > 0 && T >= 0) {
            ReportOut("3Tension plus Moment:");
            ReportOut("");
            ReportOut("FFillerT = 0");
            // Without tension the least compression that comes with the moment
            // relieves the plates; the result may be negative and then counts
            // for nothing.
            const float first = T > 0 ? T : -Cmin;
            const float fst = first / 2 + Ms / w.dmax;
            ReportOut(std::string(T > 0 ? "FSpliceT = T / 2 + Ms / d = "
                                        : "FSpliceT = -Cmin / 2 + Ms / d = ") +
                      f_(first) + " / 2 + " + f_(Ms) + " / " + f_(w.dmax) + "  = " + f_(fst) +
                      " ' " + ForceUnit + " (each plate)");
            ReportOut("");
            spliceT = max(spliceT, fst);
        }

        if (Ms > 0 && C >= 0) {
            ReportOut("3Compression plus Moment:");
            ReportOut("");
            ReportOut("3Compression Side");
            ReportOut("");
            float ffc = 0, fsc = 0;
            const float fa = C / w.Ac;
            const float fb = Ms / w.Sc;
            ReportOut("fa = C/Ac = " + f_(C) + " / " + f_(w.Ac) + " = " + Stress(fa));
            ReportOut("fb = Ms/Scf = " + f_(Ms) + " / " + f_(w.Sc) + " = " + Stress(fb));
            if (fa <= w.Fbr) {
                ReportOut("fa <_ FbrAllw = " + FiOmega0_75 + "*1.8*Fy = " + Stress(w.Fbr));
                if (fa + fb <= w.Fbr) {
                    ReportOut("fa+fb <_ " + FiOmega0_75 + "*1.8*Fy = " + Stress(w.Fbr));
                    ReportOut("FfillerC = 0");
                    ReportOut("FSpliceC = 0");
                } else {
                    ReportOut("fa+fb >> FbrAllw = " + FiOmega0_75 + "*1.8*Fy = " + Stress(w.Fbr));
                    const float Pex = (fa + fb - w.Fbr) * w.Sc / w.dmax;
                    ReportOut("Excess Force, Pex:");
                    ReportOut("= (fa + fb - FbrAllw) * Scf / Dmax");
                    ReportOut("= (" + f_(fa) + " + " + f_(fb) + " - " + f_(w.Fbr) + ") * " +
                              f_(w.Sc) + " / " + f_(w.dmax));
                    ReportOut("= " + Force(Pex));
                    if (w.Acf - w.Ac > 0) {
                        const float faFiller = Pex / fillerArea;
                        ReportOut("Fa_Filler = Pex / ((Acf - Ac) / 2)  = " + f_(Pex) + " / ((" +
                                  f_(w.Acf) + " - " + f_(w.Ac) + ") / 2) = " + Stress(faFiller));
                        if (faFiller <= w.FbrFiller) {
                            ffc = Pex;
                            ReportOut("fa <_ FbrAllwf = " + Stress(w.FbrFiller));
                            ReportOut("FfillerC = Pex = " + Force(Pex));
                            ReportOut("FSpliceC = 0");
                        } else {
                            ffc = w.FbrFiller * fillerArea;
                            fsc = Pex - ffc;
                            ReportOut("fa >> FbrAllwf = " + Stress(w.FbrFiller));
                            ReportOut("FfillerC = FbrAllwf * (Acf - Ac) / 2 = " + f_(w.FbrFiller) +
                                      " * (" + f_(w.Acf) + " - " + f_(w.Ac) +
                                      ") / 2 = " + Force(ffc));
                            ReportOut("FSpliceC = Pex - FFillerC = " + f_(Pex) + " - " + f_(ffc) +
                                      " = " + Force(fsc));
                        }
                    } else {
                        fsc = Pex;
                        ReportOut("FSpliceC = Pex = " + Force(Pex));
                    }
                }
            } else {
                ReportOut("fa >> FbrAllw = " + FiOmega0_75 + "*1.8*Fy = " + Stress(w.Fbr));
                ReportOut("Compute stresses using section including fillers");
                const float faf = C / w.Acf;
                const float fbf = Ms / w.Scf;
                ReportOut("fa = C/Acf = " + f_(C) + " / " + f_(w.Acf) + " = " + Stress(faf));
                ReportOut("fb = Ms/Scf = " + f_(Ms) + " / " + f_(w.Scf) + " = " + Stress(fbf));
                if (faf + fbf > w.FbrFiller) {
                    ReportOut("fa+fb >> FbrAllwf = " + FiOmega0_75 +
                              "*1.8*Fy = " + Stress(w.FbrFiller));
                    const float Pex = (faf + fbf - w.FbrFiller) * w.Scf / w.dmax;
                    ReportOut("Excess Force, Pex:");
                    ReportOut("= (fa + fb - FbrAllwf) * Scf / Dmax");
                    ReportOut("= (" + f_(faf) + " + " + f_(fbf) + " - " + f_(w.FbrFiller) + ") * " +
                              f_(w.Scf) + " / " + f_(w.dmax));
                    ReportOut("= " + Force(Pex));
                    ffc = w.FbrFiller * fillerArea;
                    fsc = Pex;
                    ReportOut("FFillerC = FbrAllwf * (Acf - Ac) / 2 = " + f_(w.FbrFiller) + " * (" +
                              f_(w.Acf) + " - " + f_(w.Ac) + ") / 2 = " + Force(ffc));
                    ReportOut("FSpliceC = Pex = " + Force(Pex));
                } else {
                    ReportOut("fa+fb <_  FbrAllwf = " + FiOmega0_75 +
                              "*1.8*Fy = " + Stress(w.FbrFiller));
                    ffc = (faf + fbf) * fillerArea;
                    ReportOut("FfillerC = (fa + fb) * (Acf - Ac) / 2 = (" + f_(faf) + "+" +
                              f_(fbf) + ") * (" + f_(w.Acf) + " - " + f_(w.Ac) +
                              ") / 2 = " + Force(ffc));
                    ReportOut("FSpliceC = 0");
                }
            }
            fillerC = max(fillerC, ffc);
            spliceC = max(spliceC, fsc);
            ReportOut("");

            // The far side: a quarter of the compression is taken as absent, so
            // that the moment may lift the column off its bearing.
            ReportOut("3Tension Side");
            ReportOut("");
            const auto tensionSide = [&](const char* title, const char* formula, float A, float S) {
                ReportOut(title);
                const float ft = 0.75f * C / A - Ms / S;
                ReportOut(formula);
                ReportOut("= 0.75 * " + f_(C) + " / " + f_(A) + " - " + f_(Ms) + " / " + f_(S));
                ReportOut("= " + Stress(ft));
                if (ft >= 0) {
                    ReportOut("FFillerT = 0; FSpliceT = 0");
                } else {
                    const float fst = (Ms - (0.75f * C / A) * S) / w.dmax;
                    ReportOut("FFillerT = 0");
                    ReportOut("FSpliceT = (Ms - (0.75 * C / Ac) * Sc) / d");
                    ReportOut("= (" + f_(Ms) + " - (0.75 * " + f_(C) + " / " + f_(A) + ") * " +
                              f_(S) + ") / " + f_(w.dmax));
                    ReportOut("= " + Force(fst));
                    spliceT = max(spliceT, fst);
                }
            };
            tensionSide("Without Fillers:", "fa = 0.75 * C / Ac -  Ms / S_Contact", w.Ac, w.Sc);
            ReportOut("");
            tensionSide("With Fillers:", "fa = 0.75 * C / Ac - Ms / S_Contact", w.Acf, w.Scf);
        }
    }

    if (ColSplice.UseSeismic != 0 && ColSplice.SMFraming != 0)
        spliceT = max(spliceT, SmfSpliceFlangeForce);
    w.FfillerC = fillerC;
    w.FSpliceC = spliceC;
    w.FSpliceT = spliceT;
    w.FillerForce = max(fillerC, 0.0f); // the fillers take no tension
    w.SpliceForce = max(spliceC, spliceT);
    w.LowerFillerForce = ColSplice.FillerThickLCFl != 0 ? w.FillerForce : 0;
    w.UpperFillerForce = ColSplice.FillerThickUCFl != 0 ? w.FillerForce : 0;

    ReportOut("");
    ReportOut("Maximum Tensile forces:");
    ReportOut("Filler:" + Force(0));
    ReportOut("Splice Plate:" + Force(spliceT));
    ReportOut("Maximum Compressive forces:");
    ReportOut("Filler:" + Force(fillerC));
    ReportOut("Splice Plate:" + Force(spliceC));
    ReportOut("");
}
