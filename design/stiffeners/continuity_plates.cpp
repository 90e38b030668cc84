#include "design/stiffeners/continuity_plates.h"

#include "design/stiffeners/column_limit_states.h"
#include "design/stiffeners/panel_zone_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>
#include <string>

EndPlateColumnSideDemand EndPlateContinuityDemand;

namespace {

bool HasMomentKind(const MemberData& beam) {
    return beam.MomentKind != "None" && !beam.MomentKind.empty();
}

bool BothMoment() {
    return HasMomentKind(RBeam) && HasMomentKind(LBeam);
}

void ResetEndPlateContinuityDemand() {
    EndPlateContinuityDemand = EndPlateColumnSideDemand{};
}
const bool kEndPlateContinuityDemandResetRegistered =
    platform::RegisterGlobalsReset(&ResetEndPlateContinuityDemand);
const bool kContinuityPlatesSnapshotRegistered =
    platform::RegisterSnapshotState(EndPlateContinuityDemand);

/// The force the AISC 358 end plate column side leaves the plates at one
/// side of the joint; 0 outside such a joint or for a side it did not
/// design.
float EndPlateSideFsu(bool left) {
    const bool endPlate = PQ358FourE != 0 || PQ358FourES != 0 || PQ358EightES != 0;
    if (SeismicMode == 0 || PQ358RBS != 0 || !endPlate) return 0;
    const EndPlateColumnSideDemand& d = EndPlateContinuityDemand;
    if (left) return d.left ? max(d.FsuLeft, 0.0f) : 0.0f;
    return d.right ? max(d.FsuRight, 0.0f) : 0.0f;
}

/// The tension and the compression stiffener force of one side by the
/// column's own limit states, never below 0.
void OwnSideForces(const ColumnSideLimits& s, float puf, float& tension, float& compression) {
    tension = max(max(puf - s.FlBending, puf - s.WebYielding), 0.0f);
    float c = max(puf - s.WebCrippling, puf - s.WebYielding);
    if (BothMoment()) c = max(c, puf - s.WebBuckling);
    compression = max(c, 0.0f);
}

/// The side's stiffener forces: those of the column's own limit states, and
/// at least the force the end plate column side leaves, whose web yielding
/// and crippling bear on the beam flange alone (the column's own take the
/// plate and its welds as well).
void SideForces(const ColumnSideLimits& s, float puf, float& tension, float& compression,
                bool left) {
    OwnSideForces(s, puf, tension, compression);
    const float fsu = EndPlateSideFsu(left);
    tension = max(tension, fsu);
    compression = max(compression, fsu);
}

float TFrc() {
    return max(LTFrc, RTFrc);
}
float CFrc() {
    return max(LCFrc, RCFrc);
}

/// The shear the full-length stiffeners carry across the panel: one beam's
/// tension flange pulls while the other's compression flange pushes on the
/// same stiffener, so the sum pairs the sides crosswise. Sized with the
/// same-flange sums (both tension, both compression) a plate could fail its
/// own report's check.
float CrossedPairSum() {
    return max(LTFrc + RCFrc, LCFrc + RTFrc);
}

void SetFlags() {
    const bool high = SeismicLoading == "High";
    ColumnStiffeners.TensionRequired = high || TFrc() > 0 ? -1 : 0;
    ColumnStiffeners.CompressionRequired = high || CFrc() > 0 ? -1 : 0;
}

float DoublerPlateCount() {
    return DoublerPlate.PlateCount;
}

/// The widest stiffener beside the extended doubler plates, or beside the
/// web when the doublers stop short of the stiffeners.
float DoublerWidthLimit(float w) {
    if (UseExtendedDoublerPlate == 0) return w;
    const float half = (Column.BF - Column.tw) / 2;
    const float n = DoublerPlateCount();
    return n == 1 || n == 2 ? Min(w, half - DoublerPlate.Thickness) : Min(w, half);
}

/// The width the stiffener is given: out to the flange's edge from the web
/// or from the face of the doublers, as its welds are sized. A width
/// rounded up past it would size the plate for area it does not have.
float WidthToTheFlangeEdge() {
    return (Column.BF - Column.tw - 2 * DoublerPlate.Thickness) / 2;
}

/// Whether the stiffeners are at least as thick as the thicker beam flange
/// (tm) rather than half of it: under high seismic loading, and in a
/// special moment frame's AISC 358 end plate joint with beams on both
/// sides of the column (a beam alone keeps half its flange).
bool FullFlangeMinimum() {
    if (SeismicLoading == "High") return true;
    const bool endPlate = PQ358FourE != 0 || PQ358FourES != 0 || PQ358EightES != 0;
    if (SeismicMode == 0 || FemaMode != 0 || PQ358RBS != 0 || !endPlate) return false;
    return RGreaterThan3 != 0 && FramingSMF != 0 && RBeam.Name != "None" && LBeam.Name != "None" &&
           BothMoment();
}

float Clip() {
    return Column.k_Detailing - Column.tf;
}

float FullLength() {
    return std::floor(16 * (Column.d - 2 * Column.tf)) / 16;
}

float PlateSlenderness(float width) {
    return width * std::sqrt(max(Quotient(ColumnStiffeners.Fy, ElasticModulus), 0.0f)) / 0.56f;
}

/// One pass (tension or compression): writes Width and Length, returns the
/// thickness it needs.
float SizePass(bool compression, float P, float areaPart, float tm) {
    StiffenerData& s = ColumnStiffeners;
    const float half = (Column.BF - Column.tw) / 2;
    float W = DoublerWidthLimit(half);
    if (SeismicMode != 0 && s.Thickness > 0) {
        // Without extended doublers the tension pass has no doubler limit
        // of its own; it takes the compression pass's width beside the
        // plates rather than one wider than the doublers leave.
        const float beside =
            (Column.BF - Column.tw - DoublerPlateCount() * DoublerPlate.Thickness) / 2;
        if (compression || UseExtendedDoublerPlate == 0) W = beside;
    }
    s.Width = Min(ConvertInteger(W, 4), WidthToTheFlangeEdge());

    const float d = Column.d, tf = Column.tf, clip = Clip();
    const bool partial = s.LengthKind == "H";
    float shear = 0, clips = 0;
    if (!partial) {
        s.Length = FullLength();
        shear = CrossedPairSum();
        clips = 2 * clip;
    } else {
        const float minLength = Quotient(P, FiOmega0_9N * 0.6f * Column.tw * Column.Fy) + clip;
        if (minLength <= d / 2 - tf)
            s.Length = ConvertInteger(d / 2 - tf, 4);
        else if (minLength < d - 2 * Column.k_Detailing)
            s.Length = ConvertInteger(minLength + clip, 8);
        else
            s.Length = FullLength();
        shear = P;
        clips = clip;
    }
    const float tShear =
        max(Quotient(shear, 2 * FiOmega0_9N * 0.6f * s.Fy * (s.Length - clips)), 0.0f);
    const float tArea = max(Quotient(areaPart, 2 * (s.Width - clip)), 0.0f);
    const float tMin = max(FullFlangeMinimum() ? tm : tm / 2, PlateSlenderness(s.Width));
    return max(max(tShear, tArea), tMin);
}

void SizeStiffeners(const ColumnSideLimits& r, const ColumnSideLimits& l) {
    StiffenerData& s = ColumnStiffeners;
    const float AstT = Quotient(TFrc(), FiOmega0_9N * s.Fy);
    const float AstC = Quotient(CFrc(), FiOmega0_9N * s.Fy);
    const float tm = max(r.TensionElementThickness, l.TensionElementThickness);
    const float tmC = max(r.CompressionElementThickness, l.CompressionElementThickness);
    float t = 0;
    if (s.TensionRequired != 0) t = SizePass(false, TFrc(), AstT, tm);
    if (s.CompressionRequired != 0) t = max(t, SizePass(true, CFrc(), AstC, tmC));
    s.Thickness = t > 0 ? ConvertInteger(t, 16) : 0.0f;
}

void DesignPhase() {
    const ColumnSideLimits r = RightColumnLimits();
    const ColumnSideLimits l = LeftColumnLimits();
    SideForces(l, PufLeft, LTFrc, LCFrc, true);
    SideForces(r, PufRight, RTFrc, RCFrc, false);
    SetFlags();
    SizeStiffeners(r, l);
}

// ---- Report ----------------------------------------------------------------

std::string Phi() {
    return TrimRight(PhiSymbol);
}

std::string Ct(float ct) {
    return ct == 1.0f ? "1.0" : "0.5";
}

/// The column side's seismic minimum for the reduced beam section path. It
/// only raises the plate: a thicker plate already sized or typed is kept.
void SeismicMinimumThickness() {
    ReportOut("3Minimum Thickness of Stiffener plates");
    const bool right = RBeam.Name != "None", left = LBeam.Name != "None";
    float minimum = 0;
    if (right && left) {
        minimum = max(RBeam.tf, LBeam.tf);
        ReportOut("Minimum t_ps = max(RBeam_tf, LBeam_tf)= max( " + f_(RBeam.tf) + ",  " +
                  f_(LBeam.tf) + " )");
        ReportOut(" = " + f_(minimum) + " " + LengthUnit);
    } else if (right) {
        minimum = RBeam.tf / 2;
        ReportOut("Minimum t_ps =  RBeam_tf / 2 = " + f_(minimum) + "  " + LengthUnit);
    } else if (left) {
        minimum = LBeam.tf / 2;
        ReportOut("Minimum t_ps =  LBeam_tf / 2 = " + f_(minimum) + "  " + LengthUnit);
    }
    if (right || left) ColumnStiffeners.Thickness = max(ColumnStiffeners.Thickness, minimum);
    ReportOut("  See Below for Required thickness of Stiffeners");
}

void ReportFlangeBending(const ColumnSideLimits& s, bool left) {
    const std::string LU = LengthUnit;
    const float k1 = Column.k1;
    if (s.kind == "Angles") {
        ReportOut("Pe = g/ 2 - d / 4 - k1");
        ReportOut("= " + f_(s.g) + " / 2 - " + f_(s.db) + " / 4 - " + f_(k1) + " = " + f_(s.Pe) +
                  " " + LU);
        ReportOut(s.fourAcross ? "bs = 2.5 * (g / 2 - k1) + d + 2 * g1"
                               : "bs = 2.5 * (g / 2 - k1) + d");
        ReportOut("= 2.5 * (" + f_(s.g) + " / 2 - " + f_(k1) + ") + " + f_(s.db) +
                  (s.fourAcross ? " + 2 * " + f_(s.g1) : ""));
        ReportOut("= " + f_(s.bs) + " " + LU);
        if (!s.gageNG) {
            ReportOut("am = 1.36 * (Pe / d)^0.25");
            ReportOut("= 1.36 * (" + f_(s.Pe) + " / " + f_(s.db) + ")^0.25 = " + f_(s.am));
        }
    } else if (s.kind == "Tee") {
        ReportOut("Pe = g / 2 - d / 4 - k1");
        ReportOut("= " + f_(s.g) + " / 2 - " + f_(s.db) + " / 4 - " + f_(k1) +
                  (left ? " = " + f_(s.Pe) + " " + LU : ""));
        ReportOut("= " + f_(s.Pe) + " " + LU);
        if (s.eightBolts) {
            ReportOut("bs = 2 * pf + tf + 3.5 * pb");
            ReportOut("= 2 * " + f_(s.pf) + " + " + f_(s.tb) + " + 3.5 * " + f_(s.pb));
        } else {
            ReportOut("bs = 2.5 * (2 * pf + tf)");
            ReportOut("= 2.5 * (2 * " + f_(s.pf) + " + " + f_(s.tb) + ")");
        }
        ReportOut("= " + f_(s.bs) + " " + LU);
        if (!s.gageNG) {
            const std::string c = s.eightBolts ? "1.13" : "1.36";
            ReportOut("am = " + c + " * (Pe / d)^0.25");
            ReportOut("= " + c + " * (" + f_(s.Pe) + " / " + f_(s.db) + ")^0.25");
            ReportOut("= " + f_(s.am));
        }
    } else {
        ReportOut("Pe = g/2 - db/4 - k1 = " + f_(s.g) + "/2 - " + f_(s.db) + "/4 - " + f_(k1) +
                  " = " + f_(s.Pe) + " " + LU);
        if (s.eightBolts)
            ReportOut("bs = 2*pf + tf + 3.5*pb = 2* " + f_(s.pf) + " + " + f_(s.tb) + " + 3.5*" +
                      f_(s.pb) + " = " + f_(s.bs) + " " + LU);
        else
            ReportOut("bs = 2.5*(2*pf + tf) = 2.5*(2*" + f_(s.pf) + " + " + f_(s.tb) +
                      ") = " + f_(s.bs) + " " + LU);
        if (!s.gageNG) {
            const std::string c = s.eightBolts ? "1.13" : "1.36";
            ReportOut("am = " + c + "*(Pe/db)^0.25 = " + c + "*(" + f_(s.Pe) + "/" + f_(s.db) +
                      ")^0.25 = " + f_(s.am));
        }
    }
    ReportOut("");
    if (s.gageNG) {
        ReportOut("Check bolt gage. (NG)");
    } else {
        ReportOut(Phi() + "Rn = " + FiOmega0_9 + " *(bs/(am*Pe))*(tf^2)*Fyc*ct");
        ReportOut("= " + FiOmega0_9 + " *(" + f_(s.bs) + "/(" + f_(s.am) + "*" + f_(s.Pe) + "))*(" +
                  f_(Column.tf) + "^2)*" + f_(Column.Fy) + "*" + Ct(s.ctBending));
    }
    if (s.kind != "End Plate") ReportOut("");
}

void ReportWebYielding(const ColumnSideLimits& s, const FlangeTeeData& tee) {
    const std::string ct = Ct(s.ctYielding), k = f_(Column.k_Design);
    const std::string tw = f_(Column.tw), Fy = f_(Column.Fy);
    const std::string t = f_(s.yieldT), w = f_(s.yieldW);
    std::string form, numbers;
    if (s.kind == "Angles") {
        form = "* (ct * 5 * k + t) * twc * Fy";
        numbers = "* (" + ct + " * 5 * " + k + " + " + t + ") * " + tw + " * " + Fy;
    } else if (s.kind == "Tee") {
        form = "* (ct * (6 * k + 2 * tf) + tw) * twc * Fy";
        numbers = "* (" + ct + " * (6 * " + k + " + 2 * " + f_(tee.tf) + ") + " + f_(tee.tw) +
                  ") * " + tw + " * " + Fy;
    } else if (s.kind == "End Plate") {
        form = "*(ct*(6*k + 2*tp) + tf + 2*w)*tw*Fy";
        numbers = "*(" + ct + "*(6*" + k + " + 2*" + f_(s.tpEnd) + ") + " + t + " + 2*" + w + ")*" +
                  tw + "*" + Fy;
    } else if (s.kind == "Flange Plates") {
        form = "*(ct*5*k + t + 2*w)*tw*Fy";
        numbers = "*(" + ct + "*5*" + k + " + " + t + " + 2*" + w + ")*" + tw + "*" + Fy;
    } else {
        form = "*(ct*5*k + t)*tw*Fy";
        numbers = "*(" + ct + "*5*" + k + " + " + t + ")*" + tw + "*" + Fy;
    }
    ReportOut("= " + FiOmega1 + form);
    ReportOut("= " + FiOmega1 + numbers);
    ReportOut("= " + f_(s.WebYielding) + " " + ForceUnit);
    ReportOut("");
    ReportOut("");
}

void ReportBearingLength(const ColumnSideLimits& s, const FlangeTeeData& tee, bool left) {
    const std::string LU = LengthUnit;
    if (s.kind == "Angles") {
        const std::string numbers =
            f_(s.N - s.yieldT) + " + " + f_(s.yieldT) + " = " + f_(s.N) + " " + LU;
        if (left) {
            ReportOut("N = k + t = " + numbers);
        } else {
            ReportOut("N = k + t");
            ReportOut("= " + numbers);
        }
    } else if (s.kind == "Tee") {
        ReportOut("N = tw + 2 * f + 2 * tf");
        ReportOut("= " + f_(tee.tw) + " + 2 * " + f_(s.f) + " + 2 * " + f_(tee.tf) + " = " +
                  f_(s.N) + " " + LU);
    } else if (s.kind == "End Plate") {
        ReportOut("N = tf+2*w+2*tp = " + f_(s.yieldT) + " + 2 * " + f_(s.yieldW) + " + 2*" +
                  f_(s.tpEnd) + " = " + f_(s.N) + " " + LU);
    } else if (s.kind == "Flange Plates") {
        ReportOut("N = t+2*w = " + f_(s.tBottom) + " + 2 * " + f_(s.wBottom) + " = " + f_(s.N) +
                  " " + LU);
    } else {
        ReportOut("N = tf = " + f_(s.N) + " " + LU);
    }
}

void ReportSide(const ColumnSideLimits& s, const FlangeTeeData& tee, bool left) {
    const std::string FU = ForceUnit;
    ReportOut("");
    ReportOut(left ? "3Left Side Beam" : "3Right Side Beam");
    ReportOut("");
    ReportOut("Local Flange Bending Strength," + Phi() + "Rn");
    ReportOut("");
    if (s.bolted) {
        ReportFlangeBending(s, left);
    } else {
        ReportOut("= " + FiOmega0_9 + " *6.25*(tf^2)*Fy*ct");
        ReportOut("= " + FiOmega0_9 + " *6.25*(" + f_(Column.tf) + "^2)*" + f_(Column.Fy) + "*" +
                  Ct(s.ctBending));
    }
    ReportOut("= " + f_(s.FlBending) + " " + FU);
    ReportOut("");
    if (left) ReportOut("");
    ReportOut("Local Web Yielding Strength," + Phi() + "Rn");
    if (left) ReportOut("");
    ReportWebYielding(s, tee);

    const std::string tw = f_(Column.tw), tf = f_(Column.tf), d = f_(Column.d);
    ReportOut("Column Web Crippling:");
    ReportOut("");
    ReportBearingLength(s, tee, left);
    ReportOut("");
    ReportOut("Ct = " + Ct(s.ctCrippling));
    const bool threeN = s.ctCrippling == 1.0f || Quotient(s.N, Column.d) <= 0.2f;
    if (threeN)
        ReportOut("Nd = 3*N/d = 3 * " + f_(s.N) + "/" + d + " = " + f_(s.Nd));
    else
        ReportOut("Nd = 4*N/d - 0.2 = 4 * " + f_(s.N) + "/" + d + " - 0.2 = " + f_(s.Nd));
    ReportOut("");
    ReportOut(Phi() + "Rn = " + FiOmega0_75 + "*0.8*ct*(tw^2)*[1+Nd*(tw/tf)^1.5]*(E*Fy*tf/tw)^0.5");
    ReportOut("= " + FiOmega0_75 + "*0.8*" + Ct(s.ctCrippling) + "*(" + tw + "^2)*[1+" + f_(s.Nd) +
              "*(" + tw + "/" + tf + ")^1.5]*(" + f_(ElasticModulus) + " * " + f_(Column.Fy) + "*" +
              tf + "/" + tw + ")^0.5");
    // A web that cannot carry the force by these forms is marked, not skipped.
    const std::string ng = s.webNG ? " (NG)" : "";
    ReportOut("= " + f_(s.WebCrippling) + " " + FU + (Column.tw <= 0 ? ng : ""));
    ReportOut("");
    if (BothMoment()) {
        ReportOut("Compression Buckling of the Web:");
        ReportOut("");
        ReportOut(Phi() + "Rn = " + FiOmega0_9 + " *24*ct * tw^3 * (E*Fy)^0.5 /(d - 2*k)");
        ReportOut("= " + FiOmega0_9 + "  * 24 * " + Ct(s.ctBuckling) + " * " + tw + "^3 * (" +
                  f_(ElasticModulus) + " * " + f_(Column.Fy) + ")^0.5 / (" + d + " - 2 * " +
                  f_(Column.k_Design) + ")");
        ReportOut("= " + f_(s.WebBuckling) + " " + FU + ng);
        ReportOut("");
    }
}

/// The geometry and thickness check ending: demand first.
std::string Within(float required, float have, bool defined = true) {
    const bool ok = defined && Meets(have, required);
    return f_(required) + (ok ? " <_ " : " >> ") + f_(have) + LengthUnit +
           (ok ? "  (OK)" : "  (NG)");
}

void ReportForces(const ColumnSideLimits& r, const ColumnSideLimits& l) {
    const std::string FU = ForceUnit, p = Phi();
    const bool right = RBeam.Name != "None", left = LBeam.Name != "None";
    if (left) SideForces(l, PufLeft, LTFrc, LCFrc, true);
    if (right) SideForces(r, PufRight, RTFrc, RCFrc, false);
    // The column's own forces are printed with their limit states; a side
    // whose end plate column side leaves the plates more says so after them.
    float ownLT = 0, ownLC = 0, ownRT = 0, ownRC = 0;
    OwnSideForces(l, PufLeft, ownLT, ownLC);
    OwnSideForces(r, PufRight, ownRT, ownRC);
    const auto raised = [&](const std::string& name, float own, float frc, bool isLeft) {
        if (!(frc > own)) return;
        ReportOut(name + " = Max(" + f_(own) + "; End Plate Column Side Fsu = " +
                  f_(EndPlateSideFsu(isLeft)) + ") = " + f_(frc) + " " + FU);
    };
    ReportOut("Tension Flange Stiffener Force, TFrc:");
    auto tension = [&](const ColumnSideLimits& s, float puf, float own, float frc, const char* side,
                       const char* L) {
        ReportOut("");
        ReportOut(std::string(side) + " Side:");
        ReportOut("");
        ReportOut(std::string(L) + "TFrc = Max(" + L + "Puf - " + L + p + "Rn_FlBending; " + L +
                  "Puf - " + L + p + "Rn_WebYielding) >_ 0");
        ReportOut("= max(" + f_(puf) + " - " + f_(s.FlBending) + "; " + f_(puf) + " - " +
                  f_(s.WebYielding) + ") = " + f_(own) + " " + FU);
        raised(std::string(L) + "TFrc", own, frc, *L == 'L');
        ReportOut("");
    };
    if (left) tension(l, PufLeft, ownLT, LTFrc, "Left", "L");
    if (right) tension(r, PufRight, ownRT, RTFrc, "Right", "R");
    ReportOut("Compression Flange Stiffener Force, CFrc:");
    ReportOut("");
    ReportOut("");
    auto compression = [&](const ColumnSideLimits& s, float puf, float own, float frc,
                           const std::string& L) {
        const std::string head = L + "CFrc = Max[(" + L + "Puf-" + L + p + "Rn_WebCrippling); (" +
                                 L + "Puf-" + L + p + "Rn_WebYielding)";
        const std::string numbers = "= max[(" + f_(puf) + " - " + f_(s.WebCrippling) + "); (" +
                                    f_(puf) + " - " + f_(s.WebYielding) + ")";
        if (BothMoment()) {
            ReportOut(head + "; (" + L + "Puf-" + L + p + "Rn_WebBuckling)] >_ 0");
            ReportOut(numbers + "; (" + f_(puf) + " - " + f_(s.WebBuckling) + ")] = " + f_(own) +
                      " " + FU);
        } else {
            ReportOut(head + "] >_ 0");
            ReportOut(numbers + "] = " + f_(own) + " " + FU);
        }
        raised(L + "CFrc", own, frc, L == "L");
        ReportOut("");
    };
    if (left) {
        ReportOut("");
        ReportOut("Left Side:");
        ReportOut("");
        compression(l, PufLeft, ownLC, LCFrc, "L");
    }
    if (right) {
        ReportOut("");
        ReportOut("");
        ReportOut("Right Side:");
        ReportOut("");
        compression(r, PufRight, ownRC, RCFrc, "R");
    }
    ReportOut("TFrc = Max(LTFrc, RTFrc) = Max(" + f_(LTFrc) + "; " + f_(RTFrc) +
              ") = " + f_(TFrc()) + " " + FU);
    ReportOut("CFrc = Max(LCFrc, RCFrc) = Max(" + f_(LCFrc) + ";" + f_(RCFrc) +
              ") = " + f_(CFrc()) + " " + FU);
    ReportOut("");
}

/// The development length of the partial-length stiffeners by the number of
/// doubler plates; false where a doubler of no thickness or strength leaves
/// it undefined.
bool ReportMinLength(float& minLength) {
    const std::string LU = LengthUnit, k = f_(Column.k_Detailing), tf = f_(Column.tf);
    const float P = max(TFrc(), CFrc()), clip = Clip();
    const float n = DoublerPlateCount(), tdp = DoublerPlate.Thickness, Fydp = DoublerPlate.Fy;
    const std::string forces = f_(TFrc()) + "; " + f_(CFrc());
    const float web = Quotient(P, FiOmega0_9N * 0.6f * Column.tw * Column.Fy) + clip;
    const bool webDefined = Column.tw > 0 && Column.Fy > 0;
    if (n == 2) {
        ReportOut("Minimum Length to Develop Stiffener Force in Doubler Plates:");
        ReportOut("MinLength = Max(TFrc;CFrc)/(2*" + FiOmega0_9 + " *0.6*tp*Fy) + (k - tf)");
        ReportOut("= Max(" + forces + ") / (2*" + FiOmega0_9 + " *0.6*" + f_(tdp) + " * " +
                  f_(Fydp) + ") + (" + k + " - " + tf + ")");
        minLength = Quotient(P, 2 * FiOmega0_9N * 0.6f * tdp * Fydp) + clip;
        return tdp > 0 && Fydp > 0;
    }
    if (n == 1 && UseExtendedDoublerPlate != 0) {
        ReportOut("Minimum Length to Develop Stiffener Force in Column Web:");
        ReportOut("MinLengthC = Max(TFrc; CFrc)/(2*" + FiOmega0_9 + " *0.6*tw*Fy) + (k - tf)");
        ReportOut("= Max(" + f_(TFrc()) + ";" + f_(CFrc()) + ") / (2*" + FiOmega0_9 + " *0.6*" +
                  f_(Column.tw) + " * " + f_(Column.Fy) + ") + (" + k + " - " + tf + ")");
        const float c = Quotient(P, 2 * FiOmega0_9N * 0.6f * Column.tw * Column.Fy) + clip;
        ReportOut("= " + f_(c) + " " + LU);
        ReportOut("Minimum Length to Develop Stiffener Force in Doubler Plate:");
        ReportOut("");
        ReportOut("MinLengthP = Max(TFrc;CFrc)/(2*" + FiOmega0_9 + " *0.6*tp*Fy) + (k - tf)");
        ReportOut("= Max(" + forces + ") / (2*" + FiOmega0_9 + " *0.6*" + f_(tdp) + " * " +
                  f_(Fydp) + ") + (" + k + " - " + tf + ")");
        const float pl = Quotient(P, 2 * FiOmega0_9N * 0.6f * tdp * Fydp) + clip;
        ReportOut("= " + f_(pl) + " " + LU);
        ReportOut("Length = Max(lngthC,lngthP) = Max(" + f_(c) + "; " + f_(pl) + ")");
        minLength = max(c, pl);
        return webDefined && tdp > 0 && Fydp > 0;
    }
    ReportOut("Minimum Length to Develop Stiffener Force in Column Web:");
    ReportOut(
        std::string(n == 1 ? "MinLength = Max(TFrc;CFrc)/(" : "MinLength = Max(TFrc; CFrc)/(") +
        FiOmega0_9 + " *0.6*tw*Fy) + (k - tf)");
    ReportOut("= Max(" + forces + ") / (" + FiOmega0_9 + " *0.6*" + f_(Column.tw) + " * " +
              f_(Column.Fy) + ") + (" + k + " - " + tf + ")");
    minLength = web;
    return webDefined;
}

void ReportStiffenerChecks(const ColumnSideLimits& r, const ColumnSideLimits& l) {
    StiffenerData& s = ColumnStiffeners;
    const std::string LU = LengthUnit;
    const float Fy = s.Fy, clip = Clip();
    const float AstT = Quotient(TFrc(), FiOmega0_9N * Fy);
    const float AstC = Quotient(CFrc(), FiOmega0_9N * Fy);
    ReportOut("Required stiffener area for strength:");
    ReportOut("Tension and/or compresion:");
    ReportOut("Ast = max(TFrc;CFrc) / (" + FiOmega0_9 + "  * Fy)");
    ReportOut("= max(" + f_(TFrc()) + "; " + f_(CFrc()) + ") / (" + FiOmega0_9 + "  * " + f_(Fy) +
              ")");
    ReportOut("=max(" + f_(AstT) + "; " + f_(AstC) + ") " + AreaUnit);

    // The width is cut to what the extended doublers leave; a typed width is
    // checked as typed, a designed one is already on the quarter.
    s.Width = DoublerWidthLimit(s.Width);
    if (DesignMode == "Design") s.Width = Min(ConvertInteger(s.Width, 4), WidthToTheFlangeEdge());
    const bool high = SeismicLoading == "High";
    float minimum = high ? (Column.BF - Column.tw) / 2 : max(r.MinimumWidth, l.MinimumWidth);
    // Beside two extended doublers the stiffener loses the outer plate's
    // thickness from the minimum; measured from the width itself the check
    // could never fail.
    if (UseExtendedDoublerPlate != 0 && DoublerPlate.Thickness2 > 0)
        minimum -= DoublerPlate.Thickness;
    // A width the doublers or the column leave below nothing is no stiffener:
    // it reads 0 and fails, whatever the minimum worked out to.
    const bool noWidth = !(s.Width > 0);
    const bool wideEnough = !noWidth && Meets(s.Width, minimum);
    ReportOut("Stiffener Width, bs = " + (noWidth ? std::string("0") : f_(s.Width)) +
              (wideEnough ? " >_ Minimum Width = " : " << Minimum Width = ") +
              f_(std::fmax(0.0f, minimum)) + LU + (wideEnough ? "  (OK)" : "  (NG)"));
    ReportOut("");
    ReportOut("Stiffener Length:");

    float treq = 0;
    bool defined = true;
    const std::string fy = f_(Fy);
    if (s.LengthKind != "H") {
        s.Length = FullLength();
        ReportOut("L = d-2*tf = " + f_(Column.d) + " - 2 * " + f_(Column.tf) + " = " +
                  f_(s.Length) + " " + LU);
        ReportOut("(Using Full Length Stiffeners)");
        ReportOut("");
        ReportOut("Stiffener thickness required for shear:    ");
        ReportOut("= Max([LTFrc + RCFrc];[LCFrc + RTFrc])/(" + FiOmega0_9 +
                  " *0.6*Fy*(L - 2*clip)*2)");
        ReportOut("= Max([" + f_(LTFrc) + "+" + f_(RCFrc) + "]; [" + f_(LCFrc) + "+" + f_(RTFrc) +
                  "])/(" + FiOmega0_9 + " *0.6* " + fy + " * (" + f_(s.Length) + " - " +
                  f_(2 * clip) + ") * 2)");
        defined = Fy > 0 && s.Length - 2 * clip > 0;
        treq = Quotient(CrossedPairSum(), 2 * FiOmega0_9N * 0.6f * Fy * (s.Length - 2 * clip));
    } else {
        ReportOut("(Using Partial Length Stiffeners)");
        ReportOut("");
        float minLength = 0;
        const bool lengthDefined = ReportMinLength(minLength);
        ReportOut("= " + Within(minLength, s.Length, lengthDefined));
        ReportOut("");
        const float half = Column.d / 2 - Column.tf;
        const bool longEnough = Meets(s.Length, half);
        ReportOut("Min. Length = dc/2 - tf = " + f_(Column.d / 2) + " - " + f_(Column.tf) +
                  (longEnough ? " <_ " : " >> ") + f_(s.Length) + LU +
                  (longEnough ? "  (OK)" : "  (NG)"));
        ReportOut("");
        ReportOut("Stiffener thickness required for shear:");
        ReportOut("= Max(TFrc;CFrc)/(" + FiOmega0_9 + " *0.6*Fy*(L - clip)*2)");
        ReportOut("= Max(" + f_(TFrc()) + ";" + f_(CFrc()) + ") / (" + FiOmega0_9 + "  * 0.6 * " +
                  fy + " * (" + f_(s.Length) + " - " + f_(clip) + ") * 2)");
        defined = Fy > 0 && s.Length - clip > 0;
        treq = Quotient(max(TFrc(), CFrc()), 2 * FiOmega0_9N * 0.6f * Fy * (s.Length - clip));
    }
    ReportOut("= " + Within(treq, s.Thickness, defined));

    ReportOut("");
    ReportOut("Stiffener thickness required for minimum area:");
    ReportOut("= Ast/(2*(bs-clip))");
    const float Ast = max(AstT, AstC);
    // A stiffener of no width reads 0 wide here as on its width line; one
    // that does not reach past the clip has no area, so no thickness is
    // enough: the check fails instead of dividing by a negative reach.
    const float bs = std::fmax(0.0f, s.Width);
    const bool reaches = bs - clip > 0;
    const float tA = reaches ? Quotient(Ast, 2 * (bs - clip)) : 0.0f;
    ReportOut("= " + f_(Ast) + "/(2*(" + f_(bs) + " - " + f_(clip) +
              ")) = " + Within(tA, s.Thickness, Fy > 0 && reaches));
    ReportOut("");

    const float tm = max(r.TensionElementThickness, l.TensionElementThickness);
    const float slender = PlateSlenderness(bs);
    const std::string tail = f_(bs) + " * (" + fy + " / " + f_(ElasticModulus) + ")^0.5 / 0.56)";
    float tmin = 0;
    if (FullFlangeMinimum()) {
        ReportOut("Minimum Thickness = Max(tm; bs*(Fy/E)^0.5/0.56)");
        ReportOut("= Max(" + f_(tm) + "; " + tail);
        tmin = max(tm, slender);
    } else {
        ReportOut("Minimum Thickness = Max(tm/2; bs*(Fy/E)^0.5/0.56)");
        ReportOut("= Max(" + f_(tm) + "/2; " + tail);
        tmin = max(tm / 2, slender);
    }
    ReportOut("= " + Within(tmin, s.Thickness));
}

void ReportPhase() {
    BeginReportHeading("Column Stiffeners");
    ReportOut("1Column Stiffeners");
    ReportOut("");
    if (SeismicMode != 0 && PQ358RBS != 0) SeismicMinimumThickness();

    const ColumnSideLimits r = RightColumnLimits();
    const ColumnSideLimits l = LeftColumnLimits();
    if (r.takesPart && RBeam.Name != "None") ReportSide(r, RTopTee, false);
    if (l.takesPart) ReportSide(l, LTopTee, true);

    ReportForces(r, l);
    SetFlags();
    const StiffenerData& s = ColumnStiffeners;
    if (s.TensionRequired != 0) {
        ReportOut("TFrc >> 0 or High Seismic Loading");
        ReportOut("Stiffeners required opposite tension flange");
    } else {
        ReportOut("Stiffeners not required opposite tension flange");
    }
    if (s.CompressionRequired != 0) {
        ReportOut("CFrc >> 0 or High Seismic Loading");
        ReportOut("Stiffeners required opposite compression flange");
    } else {
        ReportOut("Stiffeners not required opposite compression flange");
    }
    ReportOut("");
    if (s.TensionRequired == 0 && s.CompressionRequired == 0) return;
    ReportStiffenerChecks(r, l);
}

} // namespace

void Stiffeners() {
    // A stiffener material left without strength takes the column page's.
    DefaultColumnPlateMaterials();
    if (DesignMode == "Design") DesignPhase();
    if (ReportOn != 0) ReportPhase();
}
