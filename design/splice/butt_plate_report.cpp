// The report of a butt plate splice: the plate's size, the bearing of each
// column on it, the flange forces of the load cases with the plate's shear
// and bending, and the welds of each column to the plate.
#include "design/splice/splice_kind_rules.h"
#include "design/splice/splice_tables.h"
#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <cmath>
#include <string>

namespace {

std::string ButtPhi() {
    return TrimRight(PhiSymbol);
}

std::string ButtForce(float v) {
    return f_(v) + " " + ForceUnit;
}

/// "= capacity >_ demand unit (OK)", or " << " and " (NG)".
std::string ButtVerdict(float capacity, float demand, const std::string& unit) {
    const bool ok = Meets(capacity, demand);
    return "= " + f_(capacity) + (ok ? " >_ " : " << ") + f_(demand) + " " + unit +
           (ok ? " (OK)" : " (NG)");
}

std::string ButtSizeVerdict(bool ok) {
    return ok ? "  (OK)" : "  (NG)";
}

/// What every block of the report reads of the plate and the columns.
struct ButtPlateView {
    const MemberData& U;
    const MemberData& L;
    float t, W, length, Fy;
    float offset; ///< |d_lc - d_uc|
};

/// The running maxima of the flange forces.
struct ButtFlangeForces {
    float cu = 0, cl = 0, tu = 0, tl = 0;
    /// Every compression checked in bearing bears on the plate.
    bool bears = true;
};

void ButtPlateSize(const ButtPlateView& p) {
    const std::string& LU = LengthUnit;
    const bool ok = p.t >= ButtPlateMinimumThickness();
    if (ButtPlateW8OnW10())
        ReportOut("Thickness = " + f_(p.t) + (ok ? " >_ " : " <<  ") + StdEdgeDistanceText + " " +
                  LU + (ok ? " (OK)" : " (NG)"));
    else
        ReportOut("Thickness = " + f_(p.t) + (ok ? " >_ " : " << ") + TwoInch + " " + LU +
                  (ok ? " (OK)" : " (NG)"));
    const float bf = max(p.U.BF, p.L.BF);
    const bool wide = p.W >= bf;
    ReportOut("Width = " + f_(p.W) +
              (wide ? " >_ max(bf_upper; bf_lower) = " : " << max(bf_upper; bf_lower) = ") +
              f_(bf) + " " + LU + ButtSizeVerdict(wide));
    const float length = max(p.U.d, p.L.d) + StdSpacing;
    const bool longEnough = p.length >= length;
    ReportOut(
        "Length = " + f_(p.length) +
        (longEnough ? " >_ max(d_upper; d_lower) + 3 = " : " << max(d_upper; d_lower) + 3 = ") +
        f_(length) + " " + LU + ButtSizeVerdict(longEnough));
}

float ButtColumnBearing(const MemberData& c, float FyPlate, const char* title, const char* name,
                        const char* suffix) {
    const float Fbr = FiOmega0_75N * 1.8f * Min(c.Fy, FyPlate) * c.A;
    ReportOut("");
    ReportOut(title);
    ReportOut(std::string(name) + " = " + FiOmega0_75 + "*1.8 * Min(Fy_" + suffix +
              "; Fy_pl) * A_" + suffix);
    ReportOut("= " + FiOmega0_75 + "*1.8 * Min(" + f_(c.Fy) + "; " + f_(FyPlate) + ") * " +
              f_(c.A));
    ReportOut("= " + ButtForce(Fbr));
    return Fbr;
}

/// Plate shear across the width against V.
void ButtPlateShear(const ButtPlateView& p, float V) {
    ReportOut(ButtPhi() + "Rn = tpl * " + FiOmega0_9 + " *0.6 * Fy * Wpl");
    ReportOut("= " + f_(p.t) + " * " + FiOmega0_9 + " *0.6 * " + f_(p.Fy) + " * " + f_(p.W));
    ReportOut(StrengthResultLine(p.t * FiOmega0_9N * 0.6f * p.Fy * p.W, V));
}

/// Plate bending over the offset of the flanges: elastic (t^2/6 with 0.75)
/// or plastic (t^2/4 with 0.9).
void ButtPlateBending(const ButtPlateView& p, float V, bool plastic) {
    const float moment = V * p.offset / 2;
    ReportOut("Moment = V * |d_uc - d_lc| / 2 = " + f_(V) + " * " + f_(p.offset) +
              " / 2= " + f_(moment) + " " + MomentUnit);
    const std::string& phi = plastic ? FiOmega0_9 : FiOmega0_75;
    const float phiN = plastic ? FiOmega0_9N : FiOmega0_75N;
    const char* modulus = plastic ? "4" : "6";
    ReportOut("Mom. Capacity = " + phi + "* Fy * t^2 * Wpl / " + modulus);
    ReportOut("= " + phi + "* " + f_(p.Fy) + " * " + f_(p.t) + "^2 * " + f_(p.W) + " / " + modulus);
    const float capacity = phiN * p.Fy * p.t * p.t * p.W / (plastic ? 4 : 6);
    ReportOut(ButtVerdict(capacity, moment, MomentUnit));
}

void ButtShearAndBending(const ButtPlateView& p, float V, const std::string& shearLine,
                         bool plastic) {
    ReportOut("Plate Shear:");
    ReportOut(shearLine);
    ButtPlateShear(p, V);
    ReportOut("");
    ReportOut("Plate Bending:");
    ButtPlateBending(p, V, plastic);
    ReportOut("");
}

/// Whether the flange's end bears the compression Ffc on the plate.
bool ButtFlangeEndBearing(const MemberData& c, float FyPlate, bool upper, float Ffc) {
    const char* sfx = upper ? "uc" : "lc";
    ReportOut(upper ? "Upper Col. Flange End Bearing:" : "Lower Col. Flange End Bearing:");
    ReportOut(ButtPhi() + "Rn = " + FiOmega0_75 + "*1.8 * Min(Fy_" + sfx + "; Fy_pl) * (tf_" + sfx +
              " * bf_" + sfx + ")");
    ReportOut("= " + FiOmega0_75 + "*1.8 * Min(" + f_(c.Fy) + "; " + f_(FyPlate) + ") * (" +
              f_(c.tf) + " * " + f_(c.BF) + ")");
    const float Rn = FiOmega0_75N * 1.8f * Min(c.Fy, FyPlate) * c.tf * c.BF;
    ReportOut(StrengthResultLine(Rn, Ffc));
    ReportOut("");
    return Meets(Rn, Ffc);
}

void ButtAxialCompression(const ButtPlateView& p, float C, float Ac, float FbrTop, float FbrBot,
                          ButtFlangeForces& f) {
    const float Fbr = Min(FbrTop, FbrBot);
    const bool bears = C <= Fbr;
    f.bears = f.bears && bears;
    ReportOut("C = " + f_(C) +
              (bears ? " <_ Min(FbrTop; FbrBot) = " : " >> Min(FbrTop; FbrBot) = ") + f_(Fbr) +
              " " + ForceUnit + (bears ? " (OK)" : " (NG)"));
    const float Amin = Min(p.U.A, p.L.A);
    if (Amin - Ac > 0) {
        ReportOut("");
        ReportOut("Force Transfered Through Plate Shear:");
        ReportOut("(Assume this is proportional to the partial");
        ReportOut("area of the smaller column not directly");
        ReportOut("resting opposite the bigger column.)");
        ReportOut("");
        const float V = Quotient(C, Amin) * (Amin - Ac);
        ReportOut("V = C / Min(A_uc; A_lc) * [Min(A_uc; A_lc) - Ac]");
        ReportOut("= " + f_(C) + " /  " + f_(Amin) + " *  [" + f_(Amin) + " -  " + f_(Ac) + "]");
        ReportOut("= " + ButtForce(V));
        ReportOut("");
        const float tw = max(p.U.tw, p.L.tw);
        ReportOut("Plate Shear Capacity = 2*tpl * (" + FiOmega0_9 +
                  " *0.6 * Fy * (Wpl - Max[tw_uc; tw_lc] ))");
        ReportOut("= 2*" + f_(p.t) + " * (" + FiOmega0_9 + " *0.6 * " + f_(p.Fy) + " * (" +
                  f_(p.W) + " - " + f_(tw) + "))");
        ReportOut(StrengthResultLine(2 * p.t * (FiOmega0_9N * 0.6f * p.Fy * (p.W - tw)), V));
    }
    f.cu = max(f.cu, Quotient(C, p.U.A) * p.U.tf * p.U.BF);
    f.cl = max(f.cl, Quotient(C, p.L.A) * p.L.tf * p.L.BF);
    ReportOut("");
    ReportOut("Flange Compressive Forces:");
    ReportOut("Upper Column, Ff_cu = (P/A)*tf*bf = " +
              ButtForce(Quotient(C, p.U.A) * p.U.tf * p.U.BF));
    ReportOut("Lower Column, Ff_cl = (P/A)*tf*bf = " +
              ButtForce(Quotient(C, p.L.A) * p.L.tf * p.L.BF));
}

void ButtAxialTension(const ButtPlateView& p, float T, ButtFlangeForces& f) {
    const float V = T / 2;
    ButtShearAndBending(p, V, "V = T/2 = " + ButtForce(V), false);
    ReportOut("Flange Tensile Forces:");
    ReportOut("Upper Column, Ff_tu = T/2 = " + ButtForce(V));
    ReportOut("Lower Column, Ff_tl = T/2 = " + ButtForce(V));
    f.tu = max(f.tu, V);
    f.tl = max(f.tl, V);
}

void ButtMomentAndTension(const ButtPlateView& p, float Ms, float T, float Cmin,
                          ButtFlangeForces& f) {
    const float axial = T > 0 ? T : -Cmin;
    const std::string axialText = f_(axial) + " / 2 + " + f_(Ms) + " / ";
    const float tu = axial / 2 + Quotient(Ms, p.U.d);
    const float tl = axial / 2 + Quotient(Ms, p.L.d);
    ReportOut(T > 0 ? "Upper Col. Flange Force, Ff_tu = T / 2 +  Ms / d_uc"
                    : "Upper Col. Flange Force, Ff_tu = -Cmin / 2 +  Ms / d_uc");
    ReportOut("= " + axialText + f_(p.U.d) + " = " + ButtForce(tu));
    ReportOut(T > 0 ? "Lower Col. Flange Force, Ff_tl = T / 2 + Ms / d_lc"
                    : "Lower Col. Flange Force, Ff_tl = -Cmin / 2 + Ms / d_lc");
    ReportOut("= " + axialText + f_(p.L.d) + " = " + ButtForce(tl));
    // Under the least compression the forces may come out negative: the
    // maxima then stay where they were.
    f.tu = max(f.tu, tu);
    f.tl = max(f.tl, tl);
    ReportOut("");
    const float V = Min(tu, tl);
    ButtShearAndBending(p, V, "V = Min(Ffu;Ffl) = " + f_(V), true);

    ReportOut("Compression Side:");
    const float cu = max(Quotient(Ms, p.U.d) - T / 2, 0.0f);
    const float cl = max(Quotient(Ms, p.L.d) - T / 2, 0.0f);
    ReportOut("Upper Col. Flange Force, Ff_cu = Max[( Ms / d_uc - T / 2); 0]");
    ReportOut("= Max[(" + f_(Ms) + " / " + f_(p.U.d) + " - " + f_(T) +
              " / 2); 0] = " + ButtForce(cu));
    ReportOut("Lower Col. Flange Force, Ff_cl = Max[( Ms / d_lc - T / 2); 0]");
    ReportOut("= Max[(" + f_(Ms) + " / " + f_(p.L.d) + " - " + f_(T) +
              " / 2); 0] = " + ButtForce(cl));
    ReportOut("");
    f.cu = max(f.cu, cu);
    f.cl = max(f.cl, cl);
    if (cu > 0) f.bears = ButtFlangeEndBearing(p.U, p.Fy, true, cu) && f.bears;
    if (cl > 0) f.bears = ButtFlangeEndBearing(p.L, p.Fy, false, cl) && f.bears;
}

void ButtMomentAndCompression(const ButtPlateView& p, float Ms, float C, ButtFlangeForces& f) {
    const auto share = [&](const MemberData& c) { return Quotient(C, c.A) * (c.tf * c.BF); };
    const auto numbers = [&](const MemberData& c) {
        return f_(C) + " / " + f_(c.A) + " * (" + f_(c.tf) + " * " + f_(c.BF) + ") + " + f_(Ms) +
               " / " + f_(c.d);
    };
    const float cu = share(p.U) + Quotient(Ms, p.U.d);
    const float cl = share(p.L) + Quotient(Ms, p.L.d);
    ReportOut("Upper Col. Flange Comp. Force, Ff_cu = C / A_uc * (tf_uc * bf_uc) +  Ms / d_uc");
    ReportOut("= " + numbers(p.U));
    ReportOut("= " + ButtForce(cu));
    ReportOut("Lower Col. Flange Comp. Force, Ff_cl = C / A_lc * (tf_lc * bf_lc) + Ms / d_lc");
    ReportOut("= " + numbers(p.L));
    ReportOut("= " + ButtForce(cl));
    ReportOut("");
    f.cu = max(f.cu, cu);
    f.cl = max(f.cl, cl);
    const float V = Min(cu, cl);
    ButtShearAndBending(p, V, "V = Min(Ffu;Ffl) = " + f_(V), true);
    f.bears = ButtFlangeEndBearing(p.U, p.Fy, true, cu) && f.bears;
    f.bears = ButtFlangeEndBearing(p.L, p.Fy, false, cl) && f.bears;

    const float tu = max(Quotient(Ms, p.U.d) - share(p.U), 0.0f);
    const float tl = max(Quotient(Ms, p.L.d) - share(p.L), 0.0f);
    ReportOut("Upper Col. Flange Ten. Force, Ff_tu = -C / A_uc * (tf_uc * bf_uc) + Ms / d_uc >_ 0");
    ReportOut("= -" + numbers(p.U));
    ReportOut("= " + ButtForce(tu));
    ReportOut("Lower Col. Flange Ten. Force, Ff_tl = -C / A_lc * (tf_lc * bf_lc) + Ms / d_lc >_ 0");
    ReportOut("= -" + numbers(p.L));
    ReportOut("= " + ButtForce(tl));
    f.tu = max(f.tu, tu);
    f.tl = max(f.tl, tl);
}

/// The weld forces per unit flange width of one column. The compression
/// bears on the plate and is shown only: the welds carry the tension.
struct ButtWeldForces {
    float t = 0, c = 0;
};

ButtWeldForces ButtWeldForcesOf(const MemberData& c, float Fft, float Ffc,
                                const std::string& kind) {
    const ColSpliceData& s = ColSplice;
    ButtWeldForces w;
    float Ft = Fft;
    if (s.UseSeismic != 0) {
        if (s.SMFraming != 0) Ft = max(Ft, SmfSpliceFlangeForce);
        // A PJP weld takes twice the tension before the seismic minimum.
        Ft = kind != "PJP" ? max(Ft, SeismicSpliceForce) : max(2 * Ft, SeismicSpliceForce);
    }
    w.t = Quotient(Ft, c.BF);
    w.c = Quotient(Ffc, c.BF);
    return w;
}

/// Whether the column's flange itself carries the flange tension per unit
/// width Fwt: where it cannot, no weld, of any kind or size, and no plate
/// passes it on, whatever the weld's own verdict. True when the flange
/// yields, with the line that says it.
bool ButtFlangeYieldsFirst(const MemberData& c, float Fwt, const std::string& sfx) {
    const float flange = FiOmega0_9N * c.tf * c.Fy;
    if (!(Fwt > 0) || Meets(flange, Fwt)) return false;
    ReportOut("No weld or plate carries it: the flange itself yields at");
    ReportOut("tf * " + FiOmega0_9 + " * Fy_" + sfx + " = " + f_(c.tf) + " * " + FiOmega0_9 +
              " * " + f_(c.Fy) + " = " + f_(flange) + " << " + f_(Fwt) + " " + ForcePerLengthUnit +
              " (NG)");
    return true;
}

void ButtWeld(const MemberData& c, float tpl, float FyPlate, bool upper, const std::string& kind,
              float w, const ButtWeldForces& Fw) {
    const std::string& LU = LengthUnit;
    const std::string& FL = ForcePerLengthUnit;
    const std::string sfx = upper ? "uc" : "lc";
    const std::string column = upper ? "Upper Column/Butt Plate " : "Lower Column/Butt Plate ";
    const float FyMin = Min(FyPlate, c.Fy);
    const std::string Fys = f_(FyPlate) + "; " + f_(c.Fy) + ")";
    if (!upper) ReportOut("");
    if (kind == "Fillet") {
        ReportOut(column + "Fillet Weld: " + weldsize_(w) + " " + LU);
        const float m = MinimumWeld(tpl, c.tf);
        ReportOut("Minimum Weld Size = " + f_(m) + (m <= w ? " <_ " : " >> ") + f_(w) + " " + LU +
                  ButtSizeVerdict(m <= w));
        const float largest = ButtLargestFillet(c.tf);
        ReportOut("Maximum Weld Size = " + f_(largest) + (largest >= w ? " >_ " : " << ") + f_(w) +
                  " " + LU + ButtSizeVerdict(largest >= w));
        ReportOut("Weld Capacity = " + FiOmega0_75 + " *0.4242" + "* w * Fexx = " + FiOmega0_75 +
                  " *0.4242" + " * " + f_(w) + " * " + f_(Fexx));
        if (ButtFilletBaseMetalGoverns(c))
            ReportOut("Flange Shear Rupture at the Weld = " + FiOmega0_75 + " *0.6 * Fu_" + sfx +
                      " * w = " + FiOmega0_75 + " *0.6 * " + f_(c.Fu) + " * " + f_(w));
        const float strength = ButtFilletStress(c) * w;
        ReportOut(ButtVerdict(strength, Fw.t, FL));
        // The largest fillet the flange's end takes is the sizing's last size.
        const float most = ButtFilletStress(c) * largest;
        if (!ButtFlangeYieldsFirst(c, Fw.t, sfx) && !Meets(strength, Fw.t) && largest > 0 &&
            !Meets(most, Fw.t))
            ReportOut("No fillet size carries it: the largest, " + f_(largest) + " " +
                      TrimRight(LU) + ", gives " + f_(most) + " " + FL + " (NG)");
        return;
    }
    if (kind == "PJP") {
        ReportOut(column + "PJP Weld: " + weldsize_(w) + " " + LU);
        const float m = MinimumPJPSize(tpl, c.tf);
        ReportOut("Minimum Weld Size = " + f_(m) + (m <= w ? " <_ " : " >> ") + f_(w) + " " + LU +
                  ButtSizeVerdict(m <= w));
        const float largest = c.tf - FractionofinchN(2);
        ReportOut("Maximum Weld Size = " + f_(largest) + (largest >= w ? " >_ " : " << ") + f_(w) +
                  " " + LU + ButtSizeVerdict(largest >= w));
        const std::string k = PJPTensionFactorText();
        if (Fw.t > 0) {
            ReportOut("Weld Capacity = w * Min[(" + k + (upper ? "*Fexx); " : "* Fexx); ") +
                      FiOmega0_9 + " *Min(Fy_pl; Fy_" + sfx + ")]");
            ReportOut("= " + f_(w) + " * Min[(" + k + "* " + f_(Fexx) + "); " + FiOmega0_9 +
                      " *Min(" + Fys + "]");
            const float strength = w * Min(PJPTensionStress(), FiOmega0_9N * FyMin);
            ReportOut(ButtVerdict(strength, Fw.t, FL));
            // The largest PJP the flange takes is the sizing's last size.
            const float most = largest * Min(PJPTensionStress(), FiOmega0_9N * FyMin);
            if (!ButtFlangeYieldsFirst(c, Fw.t, sfx) && !Meets(strength, Fw.t) && largest > 0 &&
                !Meets(most, Fw.t))
                ReportOut("No PJP size carries it: the largest, " + f_(largest) + " " +
                          TrimRight(LU) + ", gives " + f_(most) + " " + FL + " (NG)");
        }
        return;
    }
    ReportOut(column + "Weld: CJP");
    ReportOut(ButtPhi() + "Rn = tf * " + FiOmega0_9 + "  * Min(Fy_pl; Fy_" + sfx + ")");
    ReportOut("= " + f_(c.tf) + " * " + FiOmega0_9 + "  * Min(" + Fys);
    ReportOut(ButtVerdict(FiOmega0_9N * c.tf * FyMin, Fw.t, FL));
    ButtFlangeYieldsFirst(c, Fw.t, sfx);
}

} // namespace

void ButtPlateCapacity(const SpliceWork& sizing) {
    if (ReportOn == 0) return;
    const ColSpliceData& s = ColSplice;
    const ButtPlateView p{TColumn,
                          BColumn,
                          s.ButtPLThickness,
                          s.ButtPLWidth,
                          s.ButtPLLength,
                          s.Fy,
                          std::fabs(BColumn.d - TColumn.d)};
    const float C = Column.p;
    const float Ms = Column.M;
    const float T = s.Tension;

    // Size.
    AddReportHeading("Butt Plate");
    ReportOut("1Butt Plate:");
    ReportOut("");
    ButtPlateSize(p);

    // Bearing of each column on the plate.
    const float FbrTop =
        ButtColumnBearing(p.U, p.Fy, "Upper Column Bearing, FbrTop:", "FbrTop", "uc");
    const float FbrBot =
        ButtColumnBearing(p.L, p.Fy, "Lower Column Bearing, FbrBot:", "FbrBot", "lc");

    // The flange forces of the load cases, each on its own.
    AddReportHeading("  Flange Forces");
    ReportOut("1Flange Forces:");
    ReportOut("");
    ButtFlangeForces f;
    const auto caseHeading = [](const char* heading) {
        ReportOut("");
        ReportOut(heading);
        ReportOut("");
    };
    if (Ms == 0 && C > 0) {
        caseHeading("3Axial Compression:");
        ButtAxialCompression(p, C, sizing.Ac, FbrTop, FbrBot, f);
    }
    if (Ms == 0 && T > 0) {
        caseHeading("3Axial Tension:");
        ButtAxialTension(p, T, f);
    }
    if (Ms > 0 && T >= 0) {
        caseHeading("3Combined Moment & Tension");
        ButtMomentAndTension(p, Ms, T, s.Cmin, f);
    }
    if (Ms > 0 && C >= 0) {
        caseHeading("3Combined Moment & Compression");
        ButtMomentAndCompression(p, Ms, C, f);
    }

    // The weld forces per unit flange width.
    const ButtWeldForces wu = ButtWeldForcesOf(p.U, f.tu, f.cu, s.UCButtWeldType);
    const ButtWeldForces wl = ButtWeldForcesOf(p.L, f.tl, f.cl, s.LCButtWeldType);
    const std::string ending = s.UseSeismic != 0 ? ", increased per seismic provisions." : ")";
    const std::string& FL = ForcePerLengthUnit;
    ReportOut("");
    ReportOut("3Maximum Weld Forces (as applicable):");
    ReportOut("For PJP Groove Welds,");
    ReportOut("Fw_cu = Ff_cu/bf = " + f_(wu.c) + " " + FL + " (Up. Col.-Compression)");
    ReportOut("Fw_tu = Ff_tu/bf = " + f_(wu.t) + " " + FL + " (Up. Col.-Tension" + ending);
    ReportOut("Fw_cl = Ff_cl/bf = " + f_(wl.c) + " " + FL + " (Lower Col.-Compression)");
    ReportOut("Fw_tl = Ff_tl/bf = " + f_(wl.t) + " " + FL + " (Lower Col.-Tension" + ending);
    ReportOut("");
    ReportOut("For CJP Groove and Fillet Welds,");
    ReportOut("Fw_u = " + f_(wu.t) + " " + FL + " (Upper Column, tension)");
    ReportOut("Fw_l = " + f_(wl.t) + " " + FL + " (Lower Column, tension)");
    // Where the columns bear on the plate the compression passes in bearing,
    // checked above, and the welds hold the parts in place. Where a bearing
    // check fails, the welds were never sized for the compression either:
    // one compression is not split between bearing and welds.
    if ((wu.c > 0 || wl.c > 0) && f.bears) {
        ReportOut("Fw_cu and Fw_cl pass in bearing on the plate (checked above);");
        ReportOut("welds of a bearing joint need not carry compression.");
    } else if (wu.c > 0 || wl.c > 0) {
        ReportOut("Fw_cu and Fw_cl do not pass in bearing on the plate (NG above);");
        ReportOut("the welds are not sized for compression.");
    }
    ReportOut("");

    // The welds of each column to the plate.
    AddReportHeading("   Welds");
    ReportOut("1Welds:");
    ReportOut("");
    ButtWeld(p.U, p.t, p.Fy, true, s.UCButtWeldType, s.UCButtWeldSize, wu);
    ButtWeld(p.L, p.t, p.Fy, false, s.LCButtWeldType, s.LCButtWeldSize, wl);
}
