#include "design/seismic/rbs_parts.h"
#include "design/seismic/seismic_factors.h"
#include "design/seismic/seismic_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

void RbsLine(std::string text) {
    OKPrintToFile(text);
}

void RbsBlank() {
    RbsLine("");
}

const char* SideWord(bool right) {
    return right ? "Right" : "Left";
}

/// The number after the first "X" of a section name (76 of W24X76); 0
/// without one.
float RbsBeamWeight(const std::string& name) {
    const std::size_t x = name.find('X');
    if (x == std::string::npos) return 0;
    const float w = std::strtof(name.c_str() + x + 1, nullptr);
    return std::isfinite(w) ? w : 0;
}

void RbsForceLines(const MemberData& beam) {
    RbsLine("Moment: " + f_(Quotient(beam.M, MomentUnitFactor)) + " " + MomentUnitLarge);
    RbsLine("Shear: " + LoadForceText(beam.V));
    RbsLine("Axial Force: " + LoadForceText(beam.p));
}

void RbsHead(bool right, bool left) {
    AddReportHeading("Beam Connection to Column Flange");
    RbsLine("2Beam Connection to Column Flange");
    RbsLine("Column: " + Column.Name + " - " + Column.Material);
    RbsLine("Prequalified Seismic Design Using ANSI/AISC 358-05");
    RbsLine("Connection Type:RBS");
    if (FramingSMF) RbsLine("Moment Frame Type:SMF");
    if (FramingIMF) RbsLine("Moment Frame Type:IMF");
    RbsBlank();
    for (const bool side : {false, true}) {
        if (!(side ? right : left)) continue;
        const MemberData& beam = side ? RBeam : LBeam;
        RbsLine(std::string(side ? "Right" : "Left") + " Side Beam: " + beam.Name + " - " +
                beam.Material);
        RbsForceLines(beam);
    }
    RbsBlank();
}

void RbsColumnLimits() {
    AddReportHeading("Column Limitations:");
    RbsLine("1Column Limitations");
    RbsBlank();
    RbsLine("    Columns Shall be rolled Shapes,");
    RbsLine("    Or Built-up sections Satisfying the requirements ");
    RbsLine("    of Section 2.3 of ANSI/AISC 358-05");
    RbsBlank();
    if (ConnectionTypeCode == 0)
        RbsLine("  Beam Connected to Column Flange (OK)");
    else
        RbsLine("  Beam not Connected to Column Flange (NG)");
    const float limit = 36 * BirInchN;
    const bool ok = Meets(limit, Column.d);
    RbsLine(" Column depth = " + f_(Column.d) + (ok ? "  <_  " : "  >>  ") + f_(limit) +
            LengthUnit + (ok ? "(OK)" : "  (NG)"));
    RbsBlank();

    const float ratio = Quotient(Column.BF / 2, Column.tf);
    const float flangeLimit =
        0.30f * std::sqrt(std::max(0.0f, Quotient(ElasticModulus, Column.Fy)));
    RbsLine("3Column Flange Width/Thickness Ratio:");
    RbsLine("b/tf = " + f_(Column.BF) + " /2/" + f_(Column.tf));
    RbsLine("= " + f_(ratio));
    RbsBlank();
    RbsLine("LimitingRatio = 0.30*(E/Fy)^0.5");
    const bool flangeOk = Meets(flangeLimit, ratio);
    RbsLine("= " + f_(flangeLimit) + (flangeOk ? "  >_  " : "  <<  ") + f_(ratio) +
            (flangeOk ? " (OK)" : " (NG)"));
}

void RbsBeamData(bool right) {
    const MemberData& beam = right ? RBeam : LBeam;
    RbsBlank();
    RbsLine(std::string("3") + SideWord(right) + " Side Beam:");
    RbsLine(" ");
    RbsLine(" " + beam.Name + " - " + beam.Material);
    RbsLine("Clear Length of Beam:" + f_(right ? RClearSpan : LClearSpan) + " " + LengthUnit);
    RbsForceLines(beam);
    RbsLine("Gravity Load: " + f_(right ? RGravityLoad : LGravityLoad) + "  " + ForceUnit);
    RbsBlank();
}

void RbsBeamRequirements(bool right) {
    const MemberData& m = right ? RBeam : LBeam;
    const float L = right ? RClearSpan : LClearSpan;
    RbsBlank();
    AddReportHeading(std::string("   ") + SideWord(right) + " Side Beam Requirements");
    RbsLine(std::string("1") + SideWord(right) + " Side Beam Requirements:");
    RbsBlank();
    const float depthLimit = 37.3f * BirInchN;
    RbsLine("Beam Depth = " + f_(m.d) + " << " + f_(depthLimit) + " " + LengthUnit +
            (Meets(depthLimit, m.d) ? " (OK)" : " (NG)"));
    const float w = RbsBeamWeight(m.Name);
    const float weightLimit = 300 * (Units == "Metric" ? 1.49f : 1.0f);
    const bool light = Meets(weightLimit, w);
    RbsLine("Beam Weight = " + f_(w) + (light ? " << " : " >> ") + f_(weightLimit) + " " +
            (light ? " (OK)" : " (NG)"));
    const float Ld = Quotient(L, m.d);
    const float least = FramingSMF ? 7.0f : 5.0f;
    const std::string leastText = FramingSMF ? "7" : "5";
    RbsLine("Beam Span to depth Ratio, L/d = " + f_(L) + " / " + f_(m.d) + " = " + f_(Ld) +
            (Meets(Ld, least) && Ld > 0 ? " >_  " + leastText + " (OK)"
                                        : " <<  " + leastText + " (NG)"));
    const float tfLimit = 1.75f * BirInchN;
    const bool thin = Meets(tfLimit, m.tf);
    RbsLine("Beam Flange thickness = " + f_(m.tf) + (thin ? " <_ " : " >> ") + f_(tfLimit) + " " +
            LengthUnit + (thin ? "  (OK)" : "  (NG)"));
    const float root = std::sqrt(std::max(0.0f, Quotient(ElasticModulus, m.Fy)));
    const std::string E = PlainNumberText(ElasticModulus);
    const float btLimit = 0.38f * root;
    RbsLine("Limiting b/t = 0.38 * (E/Fy)^0.5 = 0.38 * (" + E + "/" + f_(m.Fy) +
            ")^0.5 = " + f_(btLimit));
    const float bt = Quotient(m.BF, 2 * m.tf);
    const bool btOk = Meets(btLimit, bt);
    RbsLine("Beam Flange b/t = " + f_(m.BF / 2) + "/" + f_(m.tf) + " = " + f_(bt) +
            (btOk ? " <_ " : " >> ") + f_(btLimit) + (btOk ? " (OK)" : " (NG)"));
    const float htLimit = 3.76f * root;
    RbsLine("Limiting h/tw = 3.76 * (E/Fy)^0.5 = 3.76 * (" + E + "/" + f_(m.Fy) +
            ")^0.5 = " + f_(htLimit));
    const float ht = Quotient(m.T, m.tw);
    const bool htOk = Meets(htLimit, ht);
    RbsLine("Beam Web h/t = " + f_(m.T) + "/" + f_(m.tw) + " = " + f_(ht) +
            (htOk ? " <_ " : " >> ") + f_(htLimit) + (htOk ? " (OK)" : " (NG)"));
    RbsBlank();
}

/// One cut dimension within its range, or the line that says it is not.
void RbsCutLine(const std::string& name, float value, float low, float high,
                const std::string& lowText, const std::string& highText,
                const std::string& rangeText) {
    if (Meets(value, low) && Meets(high, value))
        RbsLine(lowText + " = " + f_(low) + " <_  " + name + " = " + f_(value) + " <_  " +
                highText + " = " + f_(high) + " " + LengthUnit + " (OK)");
    else
        RbsLine("Distance " + name + " = " + f_(value) + " is not within the range, " + rangeText +
                "  (NG)");
}

/// The strength line of a shear check against Vu.
void RbsShearResult(float strength, float Vu) {
    const bool ok = Meets(strength, Vu);
    RbsLine("= " + f_(strength) + (ok ? "  >_  " : "  <<  ") + f_(Vu) + " " + ForceUnit +
            (ok ? " (OK)" : " (NG)"));
}

/// The calculations of one side; returns its forces for the moment ratio.
RbsForces RbsCalcs(bool right) {
    const RbsBeamSide side = RbsSideOf(right);
    const MemberData& m = *side.beam;
    const float a = *side.a, b = *side.b, c = *side.c;
    const RbsForces f = RbsForcesOf(side, a, b, c);
    const std::string R = right ? "R_" : "L_";
    RbsBlank();
    AddReportHeading(std::string("   ") + SideWord(right) + " Side Beam RBS Calcs.");
    RbsLine(std::string("1") + SideWord(right) + " Side Beam RBS Calcs:");
    RbsBlank();

    RbsLine("3Flange Cutout Parameters:");
    RbsCutLine("a", a, 0.5f * m.BF, 0.75f * m.BF, "0.5 * Bf", "0.75 * Bf", "0.5Bf ~ 0.75Bf");
    RbsCutLine("b", b, 0.65f * m.d, 0.85f * m.d, "0.65 * d", "0.85 * d", "0.65d ~ 0.85d");
    RbsCutLine("c", c, 0.1f * m.BF, 0.25f * m.BF, "0.1 * Bf", "0.25 * Bf", "0.1Bf ~ 0.25Bf");
    RbsBlank();

    RbsLine("3RBS Plastic Section Modulus:");
    RbsLine("Ze = z - 2 * c * tf * (d - tf)");
    RbsLine("= " + f_(m.Zx) + " - 2 * " + f_(c) + " * " + f_(m.tf) + " * (" + f_(m.d) + " - " +
            f_(m.tf) + ")");
    RbsLine("= " + f_(f.Ze) + " " + SectionModulusUnit);
    RbsBlank();

    RbsLine("3Probable Max. Moment at RBS center:");
    RbsLine("Ry = " + f_(f.Ry));
    RbsLine("Cpr = (Fy + Fu) / (2 * Fy)=(" + f_(m.Fy) + " + " + f_(m.Fu) + ") / (2 * " + f_(m.Fy) +
            ")" + " = " + f_(f.Cpr));
    RbsBlank();
    RbsLine("Mpr = Cpr * Ry * Fy * Ze");
    RbsLine("= " + f_(f.Cpr) + " * " + f_(f.Ry) + " * " + f_(m.Fy) + " * " + f_(f.Ze) + " = " +
            f_(f.Mpr) + " " + MomentUnit);
    RbsBlank();

    const float L = side.span;
    const float Lph = L - 2 * (a + b / 2);
    RbsLine("3Shear Force at RBS center:");
    RbsLine("Length Between plastic hinges,Lph");
    RbsLine("= (BeamLength - 2 * (a + b / 2))= (" + f_(L) + " - 2 * (" + f_(a) + " + " + f_(b) +
            "/2))");
    RbsLine("= " + f_(Lph) + " " + LengthUnit);
    if (!f.valid) RbsLine("Lph = " + f_(Lph) + " <_  0 " + LengthUnit + " (NG)");
    RbsLine(std::string(right ? "sh = (R_a + R_b / 2) = " : "sh = (L_a + L_b / 2) = ") + f_(f.Sh) +
            " " + LengthUnit);
    RbsLine(std::string(right ? "a1 = R_Vg_Dist - sh = " : "a1 = L_Vg_Dist - sh = ") + f_(f.a1) +
            " " + LengthUnit);
    RbsLine("b1 = Lph - a1 = " + f_(f.b1) + " " + LengthUnit);
    RbsLine(R + "VRBS= max((Pg * b1 + 2 * " + R + "Mpr) / Lph, (Pg * a1 - 2 * " + R +
            "Mpr) /Lph )");
    const float P = side.gravityLoad;
    RbsLine("= max((" + f_(P) + " * " + f_(f.b1) + " + 2 * " + f_(f.Mpr) + ") / " + f_(f.Lph) +
            ", (" + f_(P) + " * " + f_(f.a1) + " - 2 * " + f_(f.Mpr) + ") / " + f_(f.Lph) + ")");
    RbsLine("= " + f_(f.VRBS) + " " + ForceUnit);
    RbsBlank();

    *side.Mf = f.Mf;
    RbsLine("3Probable Max. Moment at Column Face:");
    RbsBlank();
    RbsLine(right ? "Mf = Mpr + VRBS * (a + b / 2)" : "Mf = Mpr + L_VRBS * (a + b / 2)");
    RbsLine("= " + f_(f.Mpr) + " + " + f_(f.VRBS) + " * (" + f_(a) + " + " + f_(b / 2) +
            ")= " + f_(f.Mf) + (right ? ")  " : " )") + MomentUnit);
    RbsBlank();

    const float Mpe = f.Ry * m.Fy * m.Zx;
    RbsLine("3Expected Plastic Moment of Beam:");
    RbsBlank();
    RbsLine("Mpe = Zb * Ry * Fy = " + f_(m.Zx) + " * " + f_(f.Ry) + " * " + f_(m.Fy) + " = " +
            f_(Mpe) + " " + MomentUnit);
    RbsBlank();
    const bool within = f.valid && Meets(FiOmega1N * Mpe, f.Mf);
    RbsLine("Mf = " + f_(f.Mf) + (within ? "  <_ " : "  >> ") + FiOmega1 + " * " + f_(Mpe) + " " +
            MomentUnit + (within ? " (OK)" : " (NG)"));
    RbsBlank();

    *side.Vu = f.Vu;
    RbsLine("3Required Shear Strength of Beam & Web Connection:");
    RbsBlank();
    RbsLine("Vu = 2 * Mpr / (L - 2 * (a + b / 2)) + Vgr");
    RbsLine("= 2 * " + f_(f.Mpr) + " / (" + f_(L) + " - 2 * (" + f_(a) + " + " + f_(b / 2) +
            ")) + " + f_(f.Vgr) + " = " + f_(f.Vu) + " " + ForceUnit);
    RbsBlank();

    RbsLine("3Available Shear Strength of Beam:");
    RbsShearResult(BeamShearStrength(m.Fy, m.T, m.tw, m.d), f.Vu);
    RbsBlank();
    RbsLine("3Available Shear Strength of Web at column Face:");
    const float hole = std::min(std::max(1.5f * m.tw, BirInchN), TwoInchN);
    const float hw = m.d - 2 * (m.tf + hole);
    RbsShearResult(BeamShearStrength(m.Fy, hw, m.tw, hw), f.Vu);
    return f;
}

void RbsMomentRatio(const RbsForces& r, const RbsForces& l, bool right, bool left) {
    RbsBlank();
    RbsBlank();
    AddReportHeading(" Column-Beam Moment Ratio");
    RbsBlank();
    RbsLine("3Column-Beam Moment Ratio:");
    RbsBlank();
    const float Zc = Column.Zx, Fyc = Column.Fy, Puc = Column.p, Agc = Column.A;
    const bool asd = Spec == "ASD";
    const float Fyeff = asd ? Fyc / 1.5f : Fyc;
    const float sumMpc = 2 * Zc * (Fyeff - Quotient(Puc, Agc));
    RbsLine(asd ? "Sum_Mpc = 2 * Zc * (Fyc/1.5 - Puc / Agc)"
                : "Sum_Mpc = 2 * Zc * (Fyc - Puc / Agc)");
    RbsLine("= 2 * " + f_(Zc) + " * (" + f_(Fyeff) + " - " + f_(Puc) + "/" + f_(Agc) + ")");
    RbsLine("= " + f_(sumMpc) + " " + MomentUnit);
    const float dc = Column.d;
    float Mv[2] = {0, 0};
    for (const bool side : {true, false}) {
        const RbsForces& f = side ? r : l;
        const bool present = side ? right : left;
        const float a = present ? (side ? RRbsA : LRbsA) : 0;
        const float b = present ? (side ? RRbsB : LRbsB) : 0;
        const float mv = present ? f.VRBS * (a + b / 2 + dc / 2) : 0;
        Mv[side ? 0 : 1] = mv;
        const std::string S = side ? "R_" : "L_";
        RbsLine(S + "Mv = " + S + "VRBS * (a + b / 2 + dc / 2)");
        RbsLine(" = " + f_(present ? f.VRBS : 0.0f) + " * (" + f_(a) + " + " + f_(b) + " / 2 + " +
                f_(present ? dc : 0.0f) + "/ 2)");
        RbsLine("= " + f_(mv) + " " + MomentUnit);
    }
    const float rMpr = right ? r.Mpr : 0, lMpr = left ? l.Mpr : 0;
    const float sumMpb = rMpr + lMpr + Mv[0] + Mv[1];
    RbsLine("Sum_Mpb = R_Mpr + L_Mpr + R_Mv + L_Mv");
    RbsLine("= " + f_(rMpr) + " + " + f_(lMpr) + " + " + f_(Mv[0]) + " + " + f_(Mv[1]));
    RbsLine("= " + f_(sumMpb) + " " + MomentUnit);
    const float ratio = Quotient(sumMpc, sumMpb);
    RbsLine("Sum_Mpc / Sum_Mpb = " + f_(sumMpc) + "/" + f_(sumMpb));
    // A ratio without a beam moment has no value to print.
    if (!(sumMpb > 0))
        RbsLine("= no ratio: the beams give no moment (NG)");
    else
        RbsLine("= " + f_(ratio) + (ratio > 1.0f ? " > 1.0 (OK)" : " << 1.0 (NG)"));
}

} // namespace

void RbsReport() {
    const bool right = RbsBeamPresent(RBeam);
    const bool left = RbsBeamPresent(LBeam);
    RbsHead(right, left);
    RbsColumnLimits();
    if (right) RbsBeamData(true);
    if (left) RbsBeamData(false);
    if (right) {
        RightSideActive = -1;
        RbsBeamRequirements(true);
    }
    if (left && LeftSideActive) RbsBeamRequirements(false);
    RbsForces r, l;
    if (right && RightSideActive) r = RbsCalcs(true);
    if (left && LeftSideActive) l = RbsCalcs(false);
    if (FramingSMF || FramingIMF) RbsMomentRatio(r, l, right, left);
    RbsBlank();
}
