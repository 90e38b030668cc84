// The report sections of the FEMA-350 end plate types, whose hinge lies
// behind the end plate. The unstiffened plate is sized again as it is
// reported and its sizes go back into the records; the stiffened plate is
// checked as it stands.
#include "design/seismic/fema_report_parts.h"
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fema_report {

namespace {

constexpr float kEndPlatePi = 3.1415926f;

/// Steps common to both plates: the moments and shears with the hinge `sh`
/// behind the plate; returns the face shear Vf.
float EndPlateStatics(bool stiffened) {
    using namespace fema350;
    const float dc = Column.d;
    const float db = Beam.d;
    const float tp = EndPlate.Thickness;
    AddReportHeading("   FEMA 350 Design Calculations");
    Line("1FEMA 350 Design Calculations:");
    Blank();
    FCpr();
    Ze = Beam.Zx;
    Sb = Beam.Sx;
    Line("Ze = Zb = " + f_(Ze) + SectionModulusUnit);
    FMpr();
    Wg = Fema.Wg;
    Pg = Fema.Pg;
    if (stiffened) {
        const float Ls = EndPlate.StiffenerLength;
        sh = dc / 2 + tp + Ls;
        Line("Sh = dc/2 + tp + L_stiff = " + f_(dc) + "/2 + " + f_(tp) + " + " + f_(Ls) + " = " +
             f_(sh) + LengthUnit);
    } else {
        sh = dc / 2 + db / 3 + tp;
        Line("Sh = dc/2 + db/3 + tp = " + f_(dc) + "/2 + " + f_(db) + "/ 3 + " + f_(tp) + " = " +
             f_(sh) + LengthUnit);
    }
    const float shf = FarHinge();
    Line("Shf = " + f_(shf) + LengthUnit);
    L1 = L - sh - shf;
    Line("L' = L - sh - shf = " + f_(L) + " - " + f_(sh) + " - " + f_(shf) + " = " + f_(L1) +
         LengthUnit);
    Lp_h = FemaLoadToHinge(sh - dc / 2);
    fVp();
    Lpl = sh - dc / 2;
    fMf();
    fMc();
    if (stiffened) {
        fVg();
        FCy();
    } else {
        FCy();
        fVg();
    }
    const float Vf = FaceShear();
    Blank();
    if (stiffened) Blank();
    return Vf;
}

/// The bolt line lever arms d0 and d1 with their lines; d1 less pb for the
/// stiffened plate's second row.
void LeverArmLines(float pf, float pb, bool stiffened, float& d0, float& d1) {
    const float db = Beam.d;
    const float tf = Beam.tf;
    d0 = db + pf - tf / 2;
    Line("d0 = d +pf - tf/2 = " + f_(db) + " + " + f_(pf) + " - " + f_(tf) + " / 2  " + LengthUnit);
    d1 = db - 1.5f * tf - pf - (stiffened ? pb : 0.0f);
    Line("d1 = d - 1.5 * tf - pf = " + f_(db) + " - 1.5 * " + f_(tf) + " - " + f_(pf) +
         (stiffened ? " - " + f_(pb) : std::string()) + LengthUnit);
    Blank();
}

/// The beam web to plate weld: the shear, the minimum for the parts and the
/// weld that develops the web; the largest, rounded up, is the plate's.
void WebWeldLines(float Vf, float tp) {
    const float db = Beam.d;
    const float k = Beam.k_Detailing;
    const float tw = Beam.tw;
    AddReportHeading("   Beam Web Weld");
    Line("1Beam Web to Plate Weld:");
    Blank();
    const float wreq = Ratio(Vf, 2 * (db - 2 * k) * 0.707f * 0.6f * Fexx);
    Line("Web_weld = Vf / (2 * (db - 2 * k) * 0.707 * 0.6 * Fexx)");
    Line(" = " + f_(Vf) + "/ (2 * (" + f_(db) + " - 2 * " + f_(k) + ") * 0.707 * 0.6 * " +
         f_(Fexx) + " = " + f_(wreq) + LengthUnit);
    Blank();
    const float wmin = MinimumWeld(tw, tp);
    Line("Minimum Weld = " + f_(wmin) + LengthUnit);
    const float wmax = Ratio(Beam.Fu * tw, 1.414f * Fexx);
    Blank();
    Line("wmax_beamweb = Fu * tw / (2 * 0.707 * Fexx)");
    Line("  = " + f_(Beam.Fu) + " * " + f_(tw) + " / (2 * 0.707 * " + f_(Fexx));
    Line(" = " + f_(wmax) + LengthUnit);
    const float weld = ConvertInteger(std::max({Kept(wreq), Kept(wmin), Kept(wmax)}), 16);
    // No size at all (no web, no electrode) keeps the weld the design left.
    if (weld > 0) EndPlate.WebWeld = weld;
    Blank();
    Line(" Use " + f_(weld) + LengthUnit + "  double-fillet or CJP weld.");
    Blank();
}

/// The bolt gage on the column and the beam, what bounds it, and (NG) with
/// the reason where no gage fits; the gage taken.
float GageLines(float d, float bp) {
    const FemaEndPlateGage r = FemaUnstiffenedEndPlateGage(d, bp);
    const std::string half = f_(YarimInchN);
    const auto least = [&](const char* member, const MemberData& m, float value) {
        Line(std::string(member) + ": max(tw + 2 * (d + " + half + "); 2 * (k1 + d)) = max(" +
             f_(m.tw) + " + 2 * (" + f_(d) + " + " + half + "); 2 * (" + f_(m.k1) + " + " + f_(d) +
             ")) = " + f_(value) + LengthUnit);
    };
    Line("3Bolt Gage:");
    Blank();
    Line("Most the beam flange holds = bf - 2 * e = " + f_(Beam.BF) + " - 2 * " + f_(r.flangeEdge) +
         " = " + f_(r.flangeMost) + LengthUnit);
    Line("Most the end plate holds = bp - 2 * e = " + f_(bp) + " - 2 * " + f_(r.plateEdge) + " = " +
         f_(r.plateMost) + LengthUnit);
    Line("Column workable gage = " + f_(r.workable) + LengthUnit);
    Line("Least gage to tighten the bolts beside the web:");
    least("Column", Column, r.columnLeast);
    least("Beam", Beam, r.beamLeast);
    Line("Least bolt spacing = 3 * d = " + f_(r.spacingLeast) + LengthUnit);
    if (r.fits) {
        Line("Bolt Gage on Column and Beam, g = " + f_(r.g) + LengthUnit + " >_ " + f_(r.least) +
             LengthUnit + " (OK)");
    } else {
        Line("Bolt Gage on Column and Beam, g = " + f_(r.g) + LengthUnit + " << " + f_(r.least) +
             LengthUnit + " (NG)");
        Line("No gage keeps the bolts' edge distances and leaves room to tighten them (NG)");
    }
    return r.g;
}

} // namespace

void UnstiffenedEndPlateSection() {
    using namespace fema350;
    const float Vf = EndPlateStatics(false);
    const float db = Beam.d;
    const float tf = Beam.tf;
    const float Fyp = EndPlate.Fy;
    BoltData& bolts = EndPlateBolts;

    AddReportHeading("   End Plate");
    Line("1End Plate");
    Blank();
    pf = EndPlate.pf;
    Line("pf = " + f_(pf) + LengthUnit);
    float d0 = 0;
    float d1 = 0;
    LeverArmLines(pf, 0, false, d0, d1);

    Line("3Bolt Area Required for Tension:");
    Blank();
    const float Fnt = FemaBoltedFnt(bolts.Grade);
    float Atension = 0;
    // A grade without a tension strength sizes the bolts from shear alone.
    if (Fnt > 0) {
        const float a = Ratio(Mf, 2 * Fnt * (d0 + d1));
        const std::string fnt = FemaBoltedFntText(bolts.Grade);
        Line("A_bolt = Mf / (2 * " + fnt + " * (d0 + d1)) = " + f_(Mf) + " / (2 * " + fnt + " * (" +
             f_(d0) + " + " + f_(d1) + ")) = " + f_(a) + AreaUnit);
        Atension = Kept(a);
    }
    Blank();
    Line("3Bolt Area Required for Shear:");
    Blank();
    const float Fv = bolts.BoltStrength;
    const float Ashear = Ratio(Vf, 3 * Fv);
    Line("A_bolt_shear = Vf/ (3*Fv) = " + f_(Vf) + " / (3*" + f_(Fv) + ") = " + f_(Ashear) +
         AreaUnit);
    const float Ab = std::max(Atension, Kept(Ashear));
    Line("Ab = max(A_bolt; A_bolt_shear) = " + f_(Ab) + AreaUnit);
    Blank();

    Line("3Bolt Diameter:");
    Blank();
    const float d = std::sqrt(4 * Ab / kEndPlatePi);
    const float dUse = ConvertInteger(d, 8);
    // The printed 0.4 stands for the 4 of the formula.
    Line("d_bolt = (4*Ab/3.1416)^0.5 = (0.4* " + f_(Ab) + "/3.1416)^0.5 = " + f_(d) + LengthUnit +
         "    Use  " + f_(dUse) + " " + LengthUnit);
    if (dUse > StdEdgeDistance)
        Line("Bolt diameter exceeds " + StdEdgeDistanceText + " " + LengthUnit +
             " try   BSEP connection.  (NG)");
    // Bolts that could not be sized keep the diameter the design chose.
    if (dUse > 0) {
        bolts.Diameter = dUse;
        EndPlate.BoltText = FemaBoltedBoltText(dUse, EndPlate.BoltText);
    }
    Blank();
    const float bp = ConvertInteger(Beam.BF + BirInchN, 4);
    Line("End Plate Width, bp = " + f_(bp) + LengthUnit);
    Blank();
    const float g = GageLines(bolts.Diameter, bp);
    Blank();
    Line("3End Plate Thickness:");
    Blank();
    const float s = 0.5f * std::sqrt(bp * g);
    Line("s = (bp*g)^0.5 / 2 = " + f_(s) + LengthUnit);
    const float pt = tf + pf;
    Line("pt = Beam.tf + pf  = " + f_(tf) + " + " + f_(pf) + " = " + f_(pt) + LengthUnit);
    Blank();
    Line("Required for bending:");
    Blank();
    const float Y = (db - pt) * (bp / 2 * (Ratio(1, pf) + Ratio(1, s)) + (pf + s) * Ratio(2, g)) +
                    bp / 2 * (Ratio(db, pf) + 0.5f);
    const float ratio = Ratio(Mf, 0.8f * Fyp * Y);
    const float tpM = ratio >= 0 ? std::sqrt(ratio) : std::nanf("");
    Line("tpM = (Mf / (0.8*Fyp*((db - pt)*(bp/2 *(1/pf + 1/s)+(pf+s)*2/g)+bp/2 *(db/pf + "
         "1/2))))^0.5");
    Line(" = (" + f_(Mf) + " / (0.8 * " + f_(Fyp) + " * ((" + f_(db) + " - " + f_(pt) + ") * (" +
         f_(bp) + " / 2 * (1 / " + f_(pf) + " + 1 / " + f_(s) + ") + (" + f_(pf) + " + " + f_(s) +
         ") * 2 / " + f_(g) + ") + " + f_(bp) + " / 2 * (" + f_(db) + " / " + f_(pf) +
         " + 1 / 2)))) ^0.5");
    Line("= " + f_(tpM) + LengthUnit);
    Blank();
    Line("Required for Shear:");
    Blank();
    const float tpS = Ratio(Mf, 1.1f * Fyp * bp * (db - tf));
    Line("tpS = Mf / (1.1 * Fyp * bp * (db - tf))");
    Line(" = " + f_(Mf) + " / (1.1 * " + f_(Fyp) + " * " + f_(bp) + " * (" + f_(db) + " - " +
         f_(tf) + "))");
    Line("= " + f_(tpS) + LengthUnit);
    Blank();
    // A thickness that could not be computed keeps the design's plate.
    const float needed = std::max(Kept(tpM), Kept(tpS));
    const float tp = needed > 0 ? PlateThickness(needed) : EndPlate.Thickness;
    EndPlate.Thickness = tp;
    Line("Use " + ftin_(tp) + LengthUnit + " Plate");
    Blank();
    EndPlate.Width = bp;
    EndPlate.Length = ConvertInteger(db + 2 * (bolts.EdgeLong + pf), 4);
    EndPlate.pf = pf;
    EndPlate.TensionBolts = 4;
    EndPlate.g = g;
    EndPlateWeldType = "FP";
    Beam.EndOffset = tp;

    WebWeldLines(Vf, tp);
}

void StiffenedEndPlateSection() {
    using namespace fema350;
    const float Vf = EndPlateStatics(true);
    const float db = Beam.d;
    const float tf = Beam.tf;
    const float g = Column.Gage;
    const float tp = EndPlate.Thickness;
    const BoltData& bolts = EndPlateBolts;

    AddReportHeading("   End Plate");
    Line("2End Plate");
    Blank();
    Line("3Plate Dimensions:");
    Blank();
    Line("    Thickness = " + f_(tp) + LengthUnit);
    Line("    Width = " + f_(EndPlate.Width) + LengthUnit);
    Line("    Length = " + f_(EndPlate.Length) + LengthUnit);
    Blank();
    Line("3Bolts:  (16) " + EndPlate.BoltText);
    Blank();
    pf = TwoInchN;
    Line("pf = " + f_(pf) + LengthUnit);
    const float pb = bolts.SpacingLong;
    Line("pb = " + f_(pb) + LengthUnit);
    float d0 = 0;
    float d1 = 0;
    LeverArmLines(pf, pb, true, d0, d1);

    AddReportHeading("   Bolt Tension");
    Line("1Bolt Tension");
    Blank();
    Line("3Flange Force:");
    Blank();
    const float Ffu = Ratio(Mf, db - tf);
    Line("Ffu = Mf / (d - tf) = " + f_(Mf) + " / (" + f_(db) + " - " + f_(tf) + ") = " + f_(Ffu) +
         ForceUnit);
    Blank();

    // The regression takes the values in the current units with the
    // constants of those units, and the beam web as the design does; the
    // printed formula keeps the published inch-kip constants.
    const FemaRegression k = FemaStiffenedEndPlateRegression();
    Line("3Minimum Bolt Tensile Strength Required:");
    Blank();
    const float dbt = bolts.Diameter;
    const float ts = Beam.tw;
    const float bpPlate = EndPlate.Width;
    const float Tb = bolts.Tb;
    const float TubMin = Ratio(k.TubMin * PositivePower(pf, 0.591f) * PositivePower(Ffu, 2.583f),
                               PositivePower(tp, 0.895f) * PositivePower(dbt, 1.909f) *
                                   PositivePower(ts, 0.327f) * PositivePower(bpPlate, 0.965f)) +
                         Tb;
    Line("Tub_min = 0.00002305 * pf^0.591 * Ffu^2.583 / (tp^0.895 * dbt^1.909 * ts^0.327 * "
         "bp^0.965) + Tb");
    Line(" = 0.00002305 * " + f_(pf) + "^0.591 * " + f_(Ffu) + "^2.583 / (" + f_(tp) + "^0.895 * " +
         f_(dbt) + "^1.909 * " + f_(ts) + "^0.327 * " + f_(bpPlate) + "^0.965) + " + f_(Tb));
    Line(" = " + f_(TubMin) + ForceUnit);
    Blank();
    const float Abolt = kEndPlatePi * dbt * dbt / 4;
    Line("Bolt Area, A_bolt = pi * dbt ^ 2 / 4 = " + f_(kEndPlatePi) + " * " + f_(dbt) +
         " ^ 2 / 4 = " + f_(Abolt) + AreaUnit);
    Blank();
    const float Fnt = FemaBoltedFnt(bolts.Grade);
    float Tub = 0;
    if (Fnt > 0) {
        Tub = Fnt * Abolt;
        const bool ok = Tub >= TubMin;
        const std::string fnt = FemaBoltedFntText(bolts.Grade);
        Line("Tub = " + fnt + "*A_bolt = " + fnt + " * " + f_(Abolt) + " = " + f_(Tub) +
             (ok ? " >_ " : " << ") + f_(TubMin) + " " + ForceUnit + (ok ? " (OK)" : " (NG)"));
    }
    Blank();
    Line("3Max. Moment Bolts Can Develop:");
    Blank();
    const float MfMax = 3.4f * Tub * (d0 + d1);
    const bool develops = MfMax > Mf;
    Line("Mf_Max = 3.4 * Tub * (d0 + d1) = 3.4 * " + f_(Tub) + " * (" + f_(d0) + " + " + f_(d1) +
         ") = " + f_(MfMax) + (develops ? "  >> " : "  <_ ") + f_(Mf) + " " + MomentUnit +
         (develops ? "  (OK)" : "  (NG)"));
    Blank();
    Line("3Required Bolt Area for Shear Resistance:");
    Blank();
    const float Areq = Ratio(Vf, 6 * bolts.BoltStrength);
    const bool enough = Areq <= Abolt;
    Line("A_bolt_Shear = Vf / (6 * Fv)");
    Line(" = " + f_(Vf) + " / (6 * " + f_(bolts.BoltStrength) + ") = " + f_(Areq) +
         (enough ? "  <_ " : "  >> ") + f_(Abolt) + " " + AreaUnit + (enough ? " (OK)" : " (NG)"));
    Blank();

    Line("Bolt Gage on Column, g = " + f_(g) + LengthUnit);
    const float bp = Beam.BF + BirInchN;
    Blank();
    AddReportHeading("   End Plate Thisckness");
    Line("2End Plate Thickness");
    Blank();
    const float tpMin1 = Ratio(
        k.tpMin1 * PositivePower(pf, 0.9f) * PositivePower(g, 0.6f) * PositivePower(Ffu, 0.9f),
        PositivePower(dbt, 0.9f) * PositivePower(ts, 0.1f) * PositivePower(bp, 0.7f));
    const bool thick1 = tpMin1 <= tp;
    Line("tpMin1 =0.00609 * pf^0.9 * g^0.6 * Ffu^0.9 / (dbt^0.9 * ts^0.1 * bp^0.7)");
    Line(" =0.00609 * " + f_(pf) + "^0.9 * " + f_(g) + "^0.6 * " + f_(Ffu) + "^0.9 / (" + f_(dbt) +
         "^0.9 * " + f_(ts) + "^0.1 * " + f_(bp) + "^0.7)");
    Line(" = " + f_(tpMin1) + (thick1 ? " <_ " : " >> ") + f_(tp) + LengthUnit +
         (thick1 ? "   (OK)" : "   (NG)"));
    const float tpMin2 =
        Ratio(k.tpMin2 * PositivePower(pf, 0.25f) * PositivePower(g, 0.15f) * Ffu,
              PositivePower(dbt, 0.7f) * PositivePower(ts, 0.15f) * PositivePower(bp, 0.3f));
    const bool thick2 = tpMin2 <= tp;
    Line("tpMin2 = 0.00413 * pf^0.25 * g^0.15 * Ffu / (dbt^0.7 * ts^0.15 * bp^0.3)");
    Line(" = 0.00413 * " + f_(pf) + "^0.25 * " + f_(g) + "^0.15 * " + f_(Ffu) + " / (" + f_(dbt) +
         "^0.7 * " + f_(ts) + "^0.15 * " + f_(bp) + "^0.3) 'eq 3-35");
    Line(" = " + f_(tpMin2) + (thick2 ? " <_ " : " >> ") + f_(tp) + LengthUnit +
         (thick2 ? "   (OK)" : "   (NG)"));

    // The stiffened plate's web weld is sized and kept as the unstiffened
    // plate's is, so that the drawing shows what the report checked.
    WebWeldLines(Vf, tp);
}

} // namespace fema_report
