/*
 * Sizes the column's continuity plates and panel zone doubler plates from the flange forces of one
 * or two beams, and writes both into the global records. The plate material is settled first,
 * because its Fy scales the flange thicknesses; then one joint description is built, and both
 * plate checks read it. Continuity plates are decided before doublers, since the doublers' lengths
 * and their buckling minimum read the stiffener thickness. A term that cannot be computed travels
 * as NaN, and the writing steps test for it and leave the record as it was. With reporting on, the
 * same joint is printed term by term and both sizings run again in the same order.
 */
#include "design/seismic/fema_continuity.h"

#include "design/seismic/fema_report_parts.h"
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "design/stiffeners/panel_zone_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

using fema_report::Blank;
using fema_report::Line;
using fema_report::PositivePower;
using fema_report::Ratio;

/// How the type delivers its flange forces to the column.
enum class FemaColumnKind { Welded, Tee, Stiffened, Unstiffened };

// Any code other than the three named here counts as welded, an empty code and the plated BFP and
// WFP included; ColumnJointOf tells those two apart by the code itself.
FemaColumnKind KindOf(const std::string& code) {
    if (code == "DST") return FemaColumnKind::Tee;
    if (code == "BSEP") return FemaColumnKind::Stiffened;
    if (code == "BUEP") return FemaColumnKind::Unstiffened;
    return FemaColumnKind::Welded;
}

// Depth is the presence mark: a record with d of 0 is a missing beam. The one-sided and two-sided
// branches below rest on this test.
bool HasBeam(const MemberData& beam) {
    return beam.d > 0;
}

/// Whether a beam's moment kind names a connection. The design pass takes
/// an empty kind as none; the report pass counts only "None" as none. A
/// beam that is not there carries none in either pass, so that a joint of
/// one beam reports the plate it was designed with.
bool CarriesMoment(const MemberData& beam, bool reportPass) {
    if (!HasBeam(beam) || beam.MomentKind == "None") return false;
    return reportPass || !beam.MomentKind.empty();
}

/// The root of a ratio, not a number where the ratio is negative or none.
float Root(float ratio) {
    // A NaN ratio fails the comparison too, so it comes out as NaN just as a negative one does.
    return ratio >= 0 ? std::sqrt(ratio) : std::nanf("");
}

/// The joint as the column sees it: which beams frame in, the thicknesses
/// that deliver their flange forces, and the required column thicknesses
/// with the terms the report shows.
struct FemaColumnJoint {
    FemaColumnKind kind = FemaColumnKind::Welded;
    bool right = false;
    bool left = false;
    float tfR = 0, tfL = 0; ///< delivering thicknesses, in the plate's Fy
    float Fy = 0, Ry = 0;   ///< of the welded flange check
    // Copied from RFema and LFema for the beams that are there; a missing side stays at 0.
    float CyR = 0, McR = 0, CyL = 0, McL = 0;
    // NaN in either one means that the check cannot be made; see Checkable.
    float tcfMin = 0, tcwMin = 0;
    // the terms of the checks
    float Ca = 0, C3 = 0, C1 = 0, C = 0, Af = 0, Aw = 0, AlphaM = 0, Ffu = 0, pb = 0;
    // Filled for the two end plate kinds only.
    float tp = 0, dbt = 0;
};

/// Steps 3 to 5: delivering thicknesses, lever arms and the required
/// column thicknesses. Writes dmRight/dmLeft, and Beam and Fema for a joint
/// with one beam.
FemaColumnJoint ColumnJointOf(float Fyp) {
    FemaColumnJoint j;
    // A copy, because Fema itself may be replaced further down for a joint with one beam.
    const std::string code = Fema.TypeCode;
    j.kind = KindOf(code);
    j.right = HasBeam(RBeam);
    j.left = HasBeam(LBeam);
    // Here a flange plate delivers the force, so its thickness is taken unscaled and its Fy and
    // expected yield enter the check. The kind is still Welded, so both codes share that flange
    // formula.
    if (code == "BFP" || code == "WFP") {
        j.tfR = RTopPlate.Thickness;
        j.tfL = LTopPlate.Thickness;
        j.Fy = TopPlate.Fy;
        j.Ry = static_cast<float>(ExpYieldStr(TopPlate.Fy));
        // The arm runs over both flange plates: a 24 in. beam with 0.75 in. plates gives 25.5.
        dmRight = RBeam.d + 2 * RTopPlate.Thickness;
        dmLeft = LBeam.d + 2 * LTopPlate.Thickness;
    } else if (j.kind == FemaColumnKind::Tee) {
        j.tfR = RTopTee.tw;
        j.tfL = LTopTee.tw;
        // Half a stem thickness is added at the top and half at the bottom, which makes this the
        // distance between the stem centers.
        dmRight = RBeam.d + RTopTee.tw;
        dmLeft = LBeam.d + LTopTee.tw;
    } else {
        // Converts the beam flange into an equally strong thickness of the stiffener's steel: a
        // 0.75 in. flange of Fy 50 against plates of Fy 36 counts as 0.75 * 50 / 36 = 1.04 in.
        j.tfR = Ratio(RBeam.tf * RBeam.Fy, Fyp);
        j.tfL = Ratio(LBeam.tf * LBeam.Fy, Fyp);
        if (j.kind == FemaColumnKind::Welded) {
            j.Fy = Beam.Fy;
            // Set from Fema.RyBeam by ContinuityAndDoublerPlates just before this function is
            // called; calling it without that step would use an earlier joint's factor.
            j.Ry = fema350::Ry;
            dmRight = RBeam.d;
            dmLeft = LBeam.d;
        } else {
            // A missing side gets -1, which drops out when DoublerLeastThickness takes the larger
            // arm. PanelZoneOf skips that side, so the -1 does not reach its formula.
            dmRight = j.right ? REndPlate.Length / 2 + (RBeam.d - RBeam.tf) / 2 : -1.0f;
            dmLeft = j.left ? LEndPlate.Length / 2 + (LBeam.d - LBeam.tf) / 2 : -1.0f;
        }
    }
    // With two beams, Beam and Fema keep what they held on entry, and the depth, flange thickness
    // and RyColumn read below come from them.
    if (j.right && j.left) {
        j.CyR = RFema.Cy;
        j.McR = RFema.Mc;
        j.CyL = LFema.Cy;
        j.McL = LFema.Mc;
    } else if (j.right) {
        // The replacement must stand before the constants below, which read Beam.d, Beam.tf and
        // Fema.RyColumn. It outlasts this call: the panel zone and the report read the same two
        // globals.
        Beam = RBeam;
        Fema = RFema;
        j.CyR = RFema.Cy;
        j.McR = RFema.Mc;
    } else if (j.left) {
        Beam = LBeam;
        Fema = LFema;
        j.CyL = LFema.Cy;
        j.McL = LFema.Mc;
    }

    const float Fyc = Column.Fy;
    const float Ryc = Fema.RyColumn;
    const float kc = Column.k_Design;
    const float Mf = fema350::Mf;
    const float d = Beam.d;
    const float tfb = Beam.tf;
    switch (j.kind) {
    case FemaColumnKind::Welded: {
        // The larger flange area governs, not the sum of the two. With BF 10, tf 0.75, and equal
        // Fy and Ry in beam and column, yield is 0.4 * sqrt(1.8 * 7.5) = 1.47 and width is 10 / 6
        // = 1.67, so the width rule decides.
        const float area = max(RBeam.BF * RBeam.tf, LBeam.BF * LBeam.tf);
        const float yield = 0.4f * Root(Ratio(1.8f * area * j.Fy * j.Ry, Fyc * Ryc));
        const float width = max(RBeam.BF, LBeam.BF) / 6;
        // NaN is passed on by hand, because a comparison inside max could drop it and let the
        // width rule pass for a complete check.
        j.tcfMin = std::isnan(yield) ? yield : max(yield, width);
        // This kind has no web check; a requirement of 0 keeps the web from calling for plates.
        j.tcwMin = 0;
        break;
    }
    case FemaColumnKind::Tee: {
        const FlangeTeeData& t = FlangeTee;
        // Without a tee the split tee search found, the record's tee is an
        // earlier design's: no check.
        if (t.TeeIndex < 0) {
            j.tcfMin = j.tcwMin = std::nanf("");
            break;
        }
        j.tcfMin = 1.5f * t.tf;
        // The flange force Mf / (d + tw) is resisted by the column web at Fyc over a length of 6 *
        // kc + 2 * tf + tw.
        j.tcwMin = Ratio(Mf, (d + t.tw) * (6 * kc + 2 * t.tf + t.tw) * Fyc);
        break;
    }
    case FemaColumnKind::Stiffened:
    case FemaColumnKind::Unstiffened: {
        j.tp = EndPlate.Thickness;
        j.dbt = EndPlateBolts.Diameter;
        j.C = tfb + 2 * fema350::pf;
        // The same web check as for the tee, with the force spreading through the end plate's
        // thickness and the lever arm taken between flange centers.
        j.tcwMin = Ratio(Mf, (d - tfb) * (6 * kc + 2 * j.tp + tfb) * Fyc);
        if (j.kind == FemaColumnKind::Unstiffened) {
            // The plate's bolts stand at the gage its design chose.
            j.C1 = EndPlate.g / 2 - Column.k1;
            j.tcfMin = Root(Ratio(Mf * j.C1, 2 * Fyc * j.C * (d - tfb)));
            break;
        }
        // A grade of no published factor cannot be checked.
        const std::string grade = EndPlateBolts.Grade.substr(0, 4);
        // The NaN runs through AlphaM into tcfMin, so Checkable fails for the whole joint.
        j.Ca = grade == "A325" ? 1.45f : grade == "A490" ? 1.48f : std::nanf("");
        // This kind measures from the column's gage, whereas the unstiffened plate above uses the
        // gage of the plate.
        j.C3 = Column.Gage / 2 - j.dbt / 4 - Column.k1;
        j.Af = tfb * Beam.BF;
        j.Aw = Beam.tw * (d - 2 * tfb);
        j.AlphaM = j.Ca * std::cbrt(Ratio(j.Af, j.Aw)) * PositivePower(Ratio(j.C3, j.dbt), 0.25f);
        j.Ffu = Ratio(Mf, d - tfb);
        // The pitch of the plate's bolts, as the plate was designed with it.
        j.pb = EndPlateBolts.SpacingLong;
        j.tcfMin = Root(Ratio(j.AlphaM * j.Ffu * j.C3, 0.9f * Fyc * (3.5f * j.pb + j.C)));
        break;
    }
    }
    return j;
}

/// Whether both required thicknesses are numbers.
bool Checkable(const FemaColumnJoint& j) {
    return !std::isnan(j.tcfMin) && !std::isnan(j.tcwMin);
}

// Either shortfall is enough, and a thickness equal to the requirement passes. Ask Checkable
// first: NaN compares false here and would read as "not required".
bool ContinuityRequired(const FemaColumnJoint& j) {
    return Column.tf < j.tcfMin || Column.tw < j.tcwMin;
}

/// The beams whose flanges load the continuity plates: both when both carry
/// a moment, else the one beam's own; never a beam that is not there,
/// whichever side was designed last.
struct ContinuitySides {
    // When this is set, ContinuityThickness takes the thicker of the two sides and the choice in
    // right has no effect on the size.
    bool both = false;
    bool right = false; ///< of a one-sided joint
};

ContinuitySides ContinuitySidesOf(const FemaColumnJoint& j, bool reportPass) {
    ContinuitySides s;
    const bool right = CarriesMoment(RBeam, reportPass);
    const bool left = CarriesMoment(LBeam, reportPass);
    s.both = right && left;
    // A right beam that carries a moment wins. If neither side carries one, the right beam is
    // taken where it exists, else the left.
    s.right = right || (!left && j.right);
    return s;
}

/// The continuity plate thickness for the stiffener width the record holds.
float ContinuityThickness(const FemaColumnJoint& j, float Fyp, bool reportPass) {
    // The least thickness for the plate's slenderness, so the width must already be in the record.
    // A width of 6 with Fyp 36 and a modulus of 29000 gives 6 * 1.79 * sqrt(36 / 29000) = 0.38.
    const float S =
        fema_report::Kept(ColumnStiffeners.Width * 1.79f * std::sqrt(Ratio(Fyp, ElasticModulus)));
    const ContinuitySides sides = ContinuitySidesOf(j, reportPass);
    const float tf = sides.right ? j.tfR : j.tfL;
    // Beams on both sides call for the full thicker flange, a single one for half of its own. With
    // tfR 0.8, tfL 0.6 and S 0.38, a two-sided joint gets 0.8 and the right beam alone 0.4.
    return sides.both ? max(max(j.tfR, j.tfL), S) : max(tf / 2, S);
}

// Material, Fy and Fu stay in the record. The zero thickness matters later: the doubler lengths
// subtract it, so without continuity plates nothing is taken off.
void ClearContinuityPlates() {
    StiffenerData& st = ColumnStiffeners;
    st.Thickness = 0;
    st.Width = 0;
    st.Length = 0;
    st.TensionRequired = 0;
    st.CompressionRequired = 0;
}

/// Step 6: the stiffener record; a check that cannot be made keeps it.
void WriteContinuityPlates(const FemaColumnJoint& j, float Fyp, bool reportPass) {
    StiffenerData& st = ColumnStiffeners;
    if (!Checkable(j)) return;
    if (ContinuityRequired(j)) {
        // The plate's width bounds its thickness: it is this joint's before
        // the thickness is taken, not the width the joint before left.
        st.Width = (Column.BF - Column.tw) / 2;
        st.Length = Column.d - 2 * Column.tf;
        st.Thickness = PlateThickness(ContinuityThickness(j, Fyp, reportPass));
        // -1 stands for yes. Both flags are set together, whichever of the flange and web checks
        // failed, and the tee and stiffened plate reports test them for nonzero.
        st.TensionRequired = -1;
        st.CompressionRequired = -1;
    } else {
        ClearContinuityPlates();
    }
}

/// The panel zone thickness one beam with lever arm dm asks for.
float PanelZoneThickness(float Cy, float Mc, float dm, float tf) {
    const float H = Fema.H;
    // The moment Cy * Mc becomes a flange force over the arm dm - tf, lowered by the column shear
    // through (H - dm) / H, and is divided by the shear yield strength per unit of thickness. With
    // H of 156 and dm of 24 that factor is 0.85.
    return Ratio(Cy * Mc * (H - dm),
                 H * 0.9f * 0.6f * Column.Fy * Fema.RyColumn * Column.d * (dm - tf));
}

// A missing side adds 0 to the total, while NaN on one side makes the total NaN, which
// WriteDoublers tests.
struct PanelZone {
    float right = 0, left = 0, total = 0;
};

PanelZone PanelZoneOf(const FemaColumnJoint& j) {
    PanelZone pz;
    if (j.right) pz.right = PanelZoneThickness(j.CyR, j.McR, dmRight, RBeam.tf);
    if (j.left) pz.left = PanelZoneThickness(j.CyL, j.McL, dmLeft, LBeam.tf);
    pz.total = pz.right + pz.left;
    return pz;
}

// Two plates share what the web lacks, scaled by the steels. For tpz 1.25 and a web of 0.5, each
// plate needs 0.375 when the Fy values match, and 0.75 * 50 / 72 = 0.52 with a column of 50 and
// plates of 36.
float DoublerThicknessRequired(float tpz) {
    return Ratio((tpz - Column.tw) * Column.Fy, 2 * DoublerPlate.Fy);
}

/// The largest fillet weld along an edge of a plate t thick.
float DoublerEdgeFillet(float t) {
    // A thin plate may be welded to its full thickness, a thicker one to 1/16 in. less: 0.5 in.
    // allows a fillet of 0.4375.
    return t < ceyrekinchn ? t : t - FractionofinchN(1);
}

// The fillet is sized to match the plate's own shear yield per unit of length, not the actual
// panel zone shear, so it grows with the chosen thickness.
float DoublerWeld(float t) {
    return ConvertInteger(
        Ratio(FiOmega0_9N * 0.6f * t * DoublerPlate.Fy, FiOmega0_75N * 0.707f * 0.6f * Fexx), 16);
}

/// What each doubler plate needs whatever its share of the panel zone
/// shear: its fillet welds to the column flanges must land beyond the
/// column's fillet (k - tf - re), and the plate must reach shear yield
/// before it buckles; in a special frame also the panel zone's (dz + wz) /
/// 90, the plates not being plug welded to the web.
struct DoublerLeast {
    float clip = 0, re = 0, fillet = 0;
    bool special = false;
    float dm = 0, ts = 0, buckling = 0;
    float governing() const { return std::max(fillet, buckling); }
};

DoublerLeast DoublerLeastThickness() {
    DoublerLeast m;
    // The fillet detail uses k_Detailing, while the clear web depth for buckling further down uses
    // k_Design; the two are not interchangeable.
    m.clip = Column.k_Detailing - Column.tf;
    m.re = FilletDetailRe(m.clip);
    m.fillet = m.clip - m.re;
    m.special = Framing == "SMF";
    m.dm = std::max(dmRight, dmLeft);
    // Read from the live record, so the continuity plates have to be written before this runs.
    m.ts = ColumnStiffeners.Thickness;
    m.buckling = WebBucklingThickness(Column.d - 2 * Column.k_Design, DoublerPlate.Fy, m.special,
                                      m.dm, m.ts, Column.d, Column.tf);
    return m;
}

/// Number, thickness, width and weld of the two doubler plates.
void WriteDoublerPlates(float tpz) {
    DoublerPlateData& dp = DoublerPlate;
    // The strength share and the detailing minimum compete here, so a small shortfall of the web
    // can still end in a plate set by weld clearance or buckling.
    const float t = PlateThickness(
        std::max(DoublerThicknessRequired(tpz), DoublerLeastThickness().governing()));
    dp.PlateCount = 2;
    dp.Thickness = t;
    dp.Thickness2 = t;
    dp.Width = Column.d - 2 * Column.tf;
    dp.FlangeWeld = DoublerWeld(t);
}

/// Step 8's lengths and offsets of the doubler ends.
void PlaceFemaDoublers(const FemaColumnJoint& j) {
    DoublerPlateData& dp = DoublerPlate;
    const float ts = ColumnStiffeners.Thickness;
    // The doubler fits between the inner faces of the continuity plates, which line up with the
    // outer faces of the beam's flange plates. The offset is the level of its lower end: d 24, no
    // flange plates, ts 0.5 and TopLevel 0 give a length of 23 from -23.5 up to -0.5.
    const auto own = [ts](const MemberData& b, float& length, float& offset) {
        length = b.d + b.tpTop + b.tpBot - 2 * ts;
        offset = b.TopLevel - b.d - b.tpBot + ts;
    };
    if (j.right && j.left) {
        own(RBeam, dp.LengthRight, DoublerOffsetRight);
        own(LBeam, dp.LengthLeft, DoublerOffsetLeft);
        return;
    }
    // With one beam both doublers get the same size and place, and the continuity plates are
    // centered on the flange plates. For d 24, flange plates of 0.75, ts 0.5 and TopLevel 0, the
    // length is 24.25 and the offset -24.125.
    const MemberData& b = j.right ? RBeam : LBeam;
    const float length = b.d + (b.tpTop + b.tpBot) / 2 - ts;
    const float offset = b.TopLevel - b.d - (b.tpBot - ts) / 2;
    dp.LengthRight = dp.LengthLeft = length;
    DoublerOffsetRight = DoublerOffsetLeft = offset;
}

void ClearDoublerPlates() {
    DoublerPlateData& dp = DoublerPlate;
    dp.PlateCount = 0;
    dp.Thickness = 0;
    dp.Thickness2 = 0;
    dp.Width = 0;
    dp.LengthRight = 0;
    dp.LengthLeft = 0;
    DoublerOffsetRight = 0;
    DoublerOffsetLeft = 0;
}

/// Step 8: a thickness that cannot be computed keeps the record.
void WriteDoublers(const FemaColumnJoint& j, const PanelZone& pz) {
    if (std::isnan(pz.total)) return;
    // NaN has already left, so this means the web alone is thick enough; an exact match needs no
    // doubler.
    if (!(Column.tw < pz.total)) {
        ClearDoublerPlates();
    } else if (!std::isnan(DoublerThicknessRequired(pz.total))) {
        WriteDoublerPlates(pz.total);
        PlaceFemaDoublers(j);
    }
}

// --- The report section

std::string Demand(float required, float actual, const char* above, const char* below) {
    // Equal thicknesses count as enough, in step with ContinuityRequired.
    const bool short_ = actual < required;
    return " = " + f_(required) + (short_ ? above : below) + f_(actual) + LengthUnit;
}

void WeldedFlangeLines(const FemaColumnJoint& j) {
    const float tcf = Column.tf;
    Line("3Minimum required column flange thickness:");
    Blank();
    Line("Tfc_min = max(0.4 * (1.8 * max(Bf_R * tf_R, Bf_L * tf_L)* Fy * Ry / (Fyc * Ryc))^0.5; "
         "max(Bf_R, Bf_L) / 6)");
    Line(" = max(0.4 * (1.8 * max(" + f_(RBeam.BF) + " * " + f_(RBeam.tf) + ", " + f_(LBeam.BF) +
         " * " + f_(LBeam.tf) + ")* " + f_(j.Fy) + " * " + f_(j.Ry) + " / (" + f_(Column.Fy) +
         " * " + f_(Fema.RyColumn) + "))^0.5; max(" + f_(RBeam.BF) + ", " + f_(LBeam.BF) +
         ") / 6)");
    const bool required = tcf < j.tcfMin;
    Line(Demand(j.tcfMin, tcf, " >> tfc = ", " <_ tfc = "));
    Line(required ? "Continuity plates are required." : "Continuity plates are not required.");
    Blank();
}

// The caller supplies the formula twice, once in symbols and once with its numbers. The result
// itself comes from the joint, so a change to a web formula in ColumnJointOf has to be repeated in
// both texts.
void WebLines(const std::string& formula, const std::string& numbers, const FemaColumnJoint& j) {
    Line("3Minimum required column web thickness:");
    Blank();
    Line(formula);
    Line(numbers);
    const bool required = Column.tw < j.tcwMin;
    Line(Demand(j.tcwMin, Column.tw, " >> ", " <_ ") +
         (required ? " Continuity plates are required to resist compression."
                   : " Continuity plates are not required to resist compression."));
    Blank();
}

std::string TensionVerdict(const FemaColumnJoint& j, const char* below) {
    const bool required = Column.tf < j.tcfMin;
    return Demand(j.tcfMin, Column.tf, " >> tfc = ", below) +
           (required ? " Continuity plates are required to resist tension."
                     : " Continuity plates are not required to resist tension.");
}

void EndPlateWebLines(const FemaColumnJoint& j) {
    WebLines("twc_min = Mf / ((db - tfb) * (6 * k + 2 * tp + tfb) * Fy)",
             " = " + f_(fema350::Mf) + " / ((" + f_(Beam.d) + " - " + f_(Beam.tf) + ") * (6 * " +
                 f_(Column.k_Design) + " + 2 * " + f_(j.tp) + " + " + f_(Beam.tf) + ") * " +
                 f_(Column.Fy) + ")",
             j);
}

void TeeLines(const FemaColumnJoint& j) {
    const FlangeTeeData& t = FlangeTee;
    Line("3Minimum required column flange thickness:");
    Blank();
    Line("Tfc_min =  1.5 * tf_tee=  1.5 * " + f_(t.tf));
    Line(TensionVerdict(j, " <_  tfc = "));
    Blank();
    WebLines("twc_min = Mf / ((db + tw_tee) * (6 * k + 2 * tf_tee + tw_tee) * Fy)",
             " = " + f_(fema350::Mf) + " / ((" + f_(Beam.d) + " + " + f_(t.tw) + ") * (6 * " +
                 f_(Column.k_Design) + " + 2 * " + f_(t.tf) + " + " + f_(t.tw) + ") * " +
                 f_(Column.Fy) + ")",
             j);
    // The flag was set by the design pass, which runs before the report, so this line appears only
    // where continuity plates were called for.
    if (ColumnStiffeners.TensionRequired) {
        const bool thicker = t.tf > Column.tf;
        Line("Column flange thickness = " + f_(Column.tf) +
             (thicker ? " << tf_tee = " : " >_ tf_tee = ") + f_(t.tf) +
             (thicker ? "  (NG)" : "  (OK)"));
    }
}

void StiffenedLines(const FemaColumnJoint& j) {
    const float d = Beam.d;
    const float tfb = Beam.tf;
    const float g = Column.Gage;
    Line("3Minimum required column flange thickness:");
    Blank();
    Line("Ca = " + f_(j.Ca));
    Blank();
    Line("C3 = g / 2 - dbt / 4 - k1 = " + f_(g) + " / 2 - " + f_(j.dbt) + " / 4 - " +
         f_(Column.k1) + " = " + f_(j.C3));
    Blank();
    Line("C = tfb + 2 * pf = " + f_(tfb) + " + 2 * " + f_(fema350::pf) + " = " + f_(j.C));
    Blank();
    Line("Af = tfb * bfb = " + f_(tfb) + " * " + f_(Beam.BF) + " = " + f_(j.Af));
    Blank();
    Line("Aw = twb * (d - 2 *tfb)= " + f_(Beam.tw) + " * (" + f_(d) + " - 2 * " + f_(tfb) +
         ") = " + f_(j.Aw));
    Blank();
    Line("AlphaM = Ca * (Af / Aw)^(1 / 3) * (C3 / dbt)^0.25 = " + f_(j.Ca) + " * (" + f_(j.Af) +
         " / " + f_(j.Aw) + ")^(1 / 3) * (" + f_(j.C3) + " / " + f_(j.dbt) +
         ")^0.25 = " + f_(j.AlphaM));
    Blank();
    Line("Ffu = Mf / (d - tfb) = " + f_(fema350::Mf) + " / (" + f_(d) + " - " + f_(tfb) +
         ") = " + f_(j.Ffu) + ForceUnit);
    Blank();
    Line("tfc_min = (AlphaM * Ffu * C3 / (0.9 * Column.Fy * (3.5 * pb + C)))^0.5");
    Line(" = (" + f_(j.AlphaM) + " * " + f_(j.Ffu) + " * " + f_(j.C3) + " / (0.9 * " +
         f_(Column.Fy) + " * (3.5 * " + f_(j.pb) + " + " + f_(j.C) + "))) ^0.5");
    Line(TensionVerdict(j, " <_  tfc = "));
    Blank();
    EndPlateWebLines(j);
    if (ColumnStiffeners.TensionRequired) {
        // An equal thickness is marked NG here, whereas the tee's comparison passes it.
        const bool thin = j.tp >= Column.tf;
        Line("Column flange thickness = " + f_(Column.tf) +
             (thin ? " <_ End plate thickness = " : " >> End plate thickness = ") + f_(j.tp) +
             (thin ? "   (NG)" : "   (OK)"));
    }
}

void UnstiffenedLines(const FemaColumnJoint& j) {
    const float d = Beam.d;
    const float tfb = Beam.tf;
    const float g = EndPlate.g;
    const float bf = Column.BF;
    const float k1 = Column.k1;
    const float Mf = fema350::Mf;
    Line("3Minimum required column flange thickness:");
    Blank();
    Line("C1 = g/2 - k1= " + f_(g) + "/2 - " + f_(k1) + " = " + f_(j.C1));
    Line("C = tf + 2*pf  = " + f_(tfb) + " + 2*" + f_(fema350::pf) + " = " + f_(j.C));
    Line("tfc_min = (Mf * C1 / (2 * Fy * C * (d - tf)))^0.5");
    Line(" = (" + f_(Mf) + " * " + f_(j.C1) + " / (2 * " + f_(Column.Fy) + " * " + f_(j.C) +
         " * (" + f_(d) + " - " + f_(tfb) + "))) ^0.5 'eq 3-23");
    // If the bare flange is too thin, a second limit is worked out for a flange with continuity
    // plates in place. It is only printed: no record changes, and a failure asks for another
    // column.
    if (Column.tf < j.tcfMin) {
        Line(" = " + f_(j.tcfMin) + " >> " + f_(Column.tf) + LengthUnit);
        Blank();
        const float C1 = j.C1;
        const float C = j.C;
        const float C2 = (bf - g) / 2;
        Line("C2 = (bf - g) / 2 = (" + f_(bf) + " - " + f_(g) + ") / 2 = " + f_(C2));
        // With C1 1.25, C2 4.25, bf 14 and k1 1.5 this is sqrt(5.3125 * 22 / 6.75) = 4.16.
        const float s = Root(Ratio(C1 * C2 * (2 * bf - 4 * k1), C2 + 2 * C1));
        Line("s = (C1 * C2 * (2 * bf - 4 * k1) / (C2 + 2 * C1)) ^0.5");
        Line(" = (" + f_(C1) + " * " + f_(C2) + " * (2 * " + f_(bf) + " - 4 * " + f_(k1) + ") / (" +
             f_(C2) + " + 2 * " + f_(C1) + ")) ^0.5 = " + f_(s));
        const float Yc =
            (C / 2 + s) * (Ratio(1, C2) + Ratio(2, C1)) + (C2 + C1) * (Ratio(4, C) + Ratio(2, s));
        Line("Yc = (C / 2 + s) * (1 / C2 + 2 / C1) + (C2 + C1) * (4 / C + 2 / s)");
        Line(" = (" + f_(C) + " / 2 + " + f_(s) + ") * (1 / " + f_(C2) + " + 2 / " + f_(C1) +
             ") + (" + f_(C2) + " + " + f_(C1) + ") * (4 / " + f_(C) + " + 2 / " + f_(s) +
             ") = " + f_(Yc));
        const float limit = Root(Ratio(Mf, 2 * (d - tfb) * (0.8f * Column.Fy * Yc)));
        Line("tfc_Limit = (Mf / (2 * (db - tfb) * (0.8 * Fyc * Yc))) ^0.5");
        Line(" = (" + f_(Mf) + " / (2 * (" + f_(d) + " - " + f_(tfb) + ") * (0.8 * " +
             f_(Column.Fy) + " * " + f_(Yc) + "))) ^0.5");
        // A limit that came out as NaN fails this test and is reported as NG.
        if (limit <= Column.tf) {
            Line(" = " + f_(limit) + " <_ " + f_(Column.tf) + LengthUnit + "  (OK)");
        } else {
            Line(" = " + f_(limit) + " >> " + f_(Column.tf) + LengthUnit + "  (NG)");
            Line("Use a column with a thicker flange.");
        }
    } else {
        Line(" = " + f_(j.tcfMin) + " <_ " + f_(Column.tf) + LengthUnit +
             " Continuity plates are not required to resist tension.");
    }
    Blank();
    EndPlateWebLines(j);
}

void ContinuityThicknessLines(const FemaColumnJoint& j, float Fyp) {
    StiffenerData& st = ColumnStiffeners;
    Blank();
    Line("3Continuity Plate Thickness:");
    Blank();
    Line("tf_R and tf_L are tf values adjusted by the");
    Line("ratio of Fy of element delivering the flange");
    Line("force to the Fy of stiffener plate.");
    Blank();
    const ContinuitySides sides = ContinuitySidesOf(j, true);
    const bool right = sides.right;
    const float W = st.Width;
    // The closing parenthesis at the end belongs to the "max(" that each of the two lines below
    // opens.
    const std::string slender =
        f_(W) + " * 1.79 * (" + f_(Fyp) + " / " + f_(ElasticModulus) + ")^0.5)";
    if (sides.both) {
        Line("Tcp = max(max(tf_R; tf_L); W * 1.79 * (Fyp / E)^0.5)");
        Line(" = max(max(" + f_(j.tfR) + "; " + f_(j.tfL) + "); " + slender);
    } else {
        Line(right ? "Tcp = max(tf_R/2; W * 1.79 * (Fyp / E)^0.5)"
                   : "Tcp = max(tf_L/2; W * 1.79 * (Fyp / E)^0.5)");
        Line(" = max(" + f_(right ? j.tfR : j.tfL) + " / 2; " + slender);
    }
    const float Tcp = ContinuityThickness(j, Fyp, true);
    Line(" = " + f_(Tcp) + LengthUnit);
    // Sized again under the report's reading of an empty moment kind, so that the record holds the
    // plate being printed. It must come before the lines below, which read thickness, width and
    // length from the record.
    WriteContinuityPlates(j, Fyp, true);
    Blank();
    Line("3Use Four " + st.Material + " Plates:");
    Blank();
    Line("  Thickness = " + f_(st.Thickness) + LengthUnit);
    Line("  Width (each) = (bfc - twc) / 2 = (" + f_(Column.BF) + " - " + f_(Column.tw) +
         ") / 2 = " + f_(st.Width) + LengthUnit);
    Line("  Length = (dc- 2*tfc) = (" + f_(Column.d) + " - 2 * " + f_(Column.tf) +
         ") = " + f_(st.Length) + LengthUnit);
}

void PanelZoneSideLines(bool right, const FemaColumnJoint& j, float tpz, bool both) {
    const float Cy = right ? j.CyR : j.CyL;
    const float Mc = right ? j.McR : j.McL;
    const float dm = right ? dmRight : dmLeft;
    const float tf = right ? RBeam.tf : LBeam.tf;
    const float H = Fema.H;
    Line(right ? "3Panel zone thick.req'd. for right side conn.:"
               : "3Panel zone thick.req'd. for left side conn.:");
    Blank();
    Line("tpz = Cy * Mc * (H - db) / (H * 0.9 * 0.6 * Fyc * Ryc * dc * (db - tf))");
    Line(" = " + f_(Cy) + " * " + f_(Mc) + " * (" + f_(H) + " - " + f_(dm) + ") / (" + f_(H) +
         " * 0.9 * 0.6 * " + f_(Column.Fy) + " * " + f_(Fema.RyColumn) + " * " + f_(Column.d) +
         " * (" + f_(dm) + " - " + f_(tf) + ")) ' eq.3-7");
    // For a single beam the result is left out here, because DoublerLines prints the total, which
    // is then the same number, right after.
    if (both) {
        Line(" = " + f_(tpz) + LengthUnit);
        Blank();
    }
}

/// A fillet too large for the plate's edge: the plate is welded to the
/// column flanges with CJP groove welds, which must carry the plate's shear
/// yield strength on their throat, the plate's thickness.
void GrooveWeldLines(float w) {
    const DoublerPlateData& dp = DoublerPlate;
    const float tp = dp.Thickness;
    const std::string perLength = ForceUnit + "/" + LengthUnit;
    Blank();
    Line("Maximum fillet weld size along the plate edge = tp - " + f_(FractionofinchN(1)) + " = " +
         f_(DoublerEdgeFillet(tp)) + " << " + f_(w) + LengthUnit);
    Line("Use CJP groove welds:");
    const float strength = CJPWeldStrength(tp, 1);
    // The plate's shear yield per unit of length, the same demand that the fillet size was derived
    // from.
    const float needed = FiOmega0_9N * 0.6f * tp * dp.Fy;
    Line("FiRn = " + CJPWeldCoefficientText() + " * Fexx * tp = " + CJPWeldCoefficientText() +
         " * " + f_(Fexx) + " * " + f_(tp));
    const std::string demand = FiOmega0_9 + " * 0.6 * tp * Fy = " + FiOmega0_9 + " * 0.6 * " +
                               f_(tp) + " * " + f_(dp.Fy) + " = " + f_(needed) + " " + perLength;
    if (strength >= needed) {
        Line(" = " + f_(strength) + " >_ " + demand + " (OK)");
    } else {
        Line(" = " + f_(strength) + " << " + demand + " (NG)");
        Line("The groove weld's electrode is weaker than the plate (NG)");
    }
}

void DoublerLines(const FemaColumnJoint& j) {
    DoublerPlateData& dp = DoublerPlate;
    Blank();
    AddReportHeading("   Doubler Plate");
    Line("1Doubler Plate");
    Blank();
    const PanelZone pz = PanelZoneOf(j);
    const bool both = j.right && j.left;
    if (j.right) PanelZoneSideLines(true, j, pz.right, both);
    if (j.left) PanelZoneSideLines(false, j, pz.left, both);
    if (both) Line("3Left and Right side required thicknesses combined:");
    const float tcw = Column.tw;
    // NaN also enters this branch, since it fails the comparison; the test inside then leaves the
    // doubler record as it was.
    if (!(tcw < pz.total)) {
        if (!std::isnan(pz.total)) ClearDoublerPlates();
        Line(" = " + f_(pz.total) + " <_ twc = " + f_(tcw) + LengthUnit +
             "   Doubler plate not required.");
        return;
    }
    Line(" = " + f_(pz.total) + " >> twc = " + f_(tcw) + LengthUnit + "   Doubler plate required.");
    Blank();
    Line("Plate Thickness:");
    Blank();
    const float Fyc = Column.Fy;
    const float Fyp = dp.Fy;
    // This is the strength share alone. The thickness finally used also covers the two minimums
    // printed next and is read from the record after WriteDoublerPlates.
    const float t = DoublerThicknessRequired(pz.total);
    if (Fyc == Fyp) {
        Line("tPL = (tpz - Column.tw) / 2");
        Line(" = (" + f_(pz.total) + " - " + f_(tcw) + ") / 2");
    } else {
        Line("tPL = (tpz - tw) * Fy_c / (2 * Fy_p)");
        Line(" = (" + f_(pz.total) + " - " + f_(tcw) + ") * " + f_(Fyc) + " / (2 * " + f_(Fyp) +
             ")");
    }
    Line(" = " + f_(t) + LengthUnit);
    Blank();
    const DoublerLeast least = DoublerLeastThickness();
    Line("Required for fillet weld detail = k - tf - re");
    Line(" = " + f_(Column.k_Detailing) + " - " + f_(Column.tf) + " - " + f_(least.re) + " = " +
         f_(least.fillet) + LengthUnit);
    Blank();
    // Starts inside a parenthesis that the printing lines below open, since one of them puts
    // "max[" in front of it.
    const std::string root = f_(Column.d) + " - 2 * " + f_(Column.k_Design) + ") * (" + f_(Fyp) +
                             ")^0.5 / (2.24 * (" + f_(ElasticModulus) + ")^0.5)";
    if (least.special) {
        Line("Required for shear buckling = max[(dc - 2 * k) * (Fy)^0.5 / (2.24 * E^0.5); "
             "(dm - ts + dc - 2 * tfc) / 90]");
        Line(" = max[(" + root + "; (" + f_(least.dm) + " - " + f_(least.ts) + " + " +
             f_(Column.d) + " - 2 * " + f_(Column.tf) + ") / 90]");
    } else {
        Line("Required for shear buckling = (dc - 2 * k) * (Fy)^0.5 / (2.24 * E^0.5)");
        Line(" = (" + root);
    }
    Line(" = " + f_(least.buckling) + LengthUnit);
    Blank();
    // Rewrites thickness, width and weld before they are printed below. The lengths are not
    // touched here; they are those PlaceFemaDoublers stored in the design pass.
    if (!std::isnan(t)) WriteDoublerPlates(pz.total);
    Line("3Use Two " + dp.Material + " Plates:");
    Line("  Thickness = " + f_(dp.Thickness) + LengthUnit);
    Line("  Width = dc - 2*tfc = " + f_(Column.d) + " - 2 * " + f_(Column.tf) + " = " +
         f_(dp.Width) + LengthUnit);
    Line("  Length = " + f_(dp.LengthRight) +
         (dp.LengthLeft != dp.LengthRight ? " ~ " + f_(dp.LengthLeft) : std::string()) +
         LengthUnit);
    Blank();
    Line("3Doubler Plate Welds:");
    Blank();
    Line("Required fillet weld size:");
    Blank();
    Line("w_req.= " + FiOmega0_9 + " * 0.6 * tp * Fy / (" + FiOmega0_75 + " * 0.707 * 0.6 * Fexx)");
    Line(" = " + FiOmega0_9 + " * 0.6 * " + f_(dp.Thickness) + " * " + f_(Fyp) + " / (" +
         FiOmega0_75 + " * 0.707 * 0.6 * " + f_(Fexx) + ")");
    const float w =
        Ratio(FiOmega0_9N * 0.6f * dp.Thickness * Fyp, FiOmega0_75N * 0.707f * 0.6f * Fexx);
    Line("= " + f_(w) + LengthUnit);
    // Too large a fillet for the plate's edge switches the report to groove welds;
    // DoublerWeldIsGroove answers the same question from the stored weld size.
    if (w > DoublerEdgeFillet(dp.Thickness)) GrooveWeldLines(w);
    Blank();
    Blank();
}

void PanelZoneReport(const FemaColumnJoint& j, float Fyp) {
    Blank();
    AddReportHeading("Column Pannel Zone");
    Line("2Column Panel Zone");
    Blank();
    AddReportHeading("   Continuity Plates");
    Line("1Continuity Plates");
    Blank();
    switch (j.kind) {
    case FemaColumnKind::Welded:
        WeldedFlangeLines(j);
        break;
    case FemaColumnKind::Tee:
        TeeLines(j);
        break;
    case FemaColumnKind::Stiffened:
        StiffenedLines(j);
        break;
    case FemaColumnKind::Unstiffened:
        UnstiffenedLines(j);
        break;
    }
    // A check that cannot be made has shown its missing numbers (NG) and
    // keeps the record.
    if (Checkable(j) && ContinuityRequired(j))
        ContinuityThicknessLines(j, Fyp);
    else
        WriteContinuityPlates(j, Fyp, true);
    // Comes after the continuity plates because the buckling minimum reads their thickness from
    // the record just rewritten.
    DoublerLines(j);
}

/// Step 2: the FEMA plate material into both records; a material that is
/// empty or has no strength takes the column page's default.
void TakeFemaPlateMaterial() {
    const std::string& material = Fema.PlateMaterial;
    // A blank material leaves both records with the material they had, and the default step at the
    // end still runs.
    if (!TrimRight(material).empty()) {
        // A negative index turns into a huge unsigned number, fails both bounds checks and yields
        // strengths of 0, which the default step then replaces.
        const auto at = static_cast<std::size_t>(GetMaterialListIndex(material));
        const float Fy = at < MaterialFy.size() ? MaterialFy[at] : 0.0f;
        const float Fu = at < MaterialFu.size() ? MaterialFu[at] : 0.0f;
        ColumnStiffeners.Material = material;
        ColumnStiffeners.Fy = Fy;
        ColumnStiffeners.Fu = Fu;
        DoublerPlate.Material = material;
        DoublerPlate.Fy = Fy;
        DoublerPlate.Fu = Fu;
    }
    DefaultColumnPlateMaterials();
}

} // namespace

// Meaningful once WriteDoublerPlates has stored weld and thickness. A fillet exactly at the edge
// limit remains a fillet.
bool DoublerWeldIsGroove() {
    return DoublerPlate.FlangeWeld > DoublerEdgeFillet(DoublerPlate.Thickness);
}

void ContinuityAndDoublerPlates() {
    // The panel zone formula divides by the story height; without one, nothing is computed and the
    // records stay untouched.
    if (Fema.H == 0) return;
    // Where no beam's type is designed in its framing there are no beam
    // forces: the column gets no plates, and the report no panel zone.
    if (!(HasBeam(RBeam) && FemaTypeDesignsIn(RFema.TypeCode, RFema.Framing)) &&
        !(HasBeam(LBeam) && FemaTypeDesignsIn(LFema.TypeCode, LFema.Framing))) {
        // Unlike a check that cannot be computed, this case empties the records, so an earlier
        // joint's plates do not linger.
        ClearContinuityPlates();
        ClearDoublerPlates();
        return;
    }
    fema350::Ry = Fema.RyBeam;
    TakeFemaPlateMaterial();
    // Taken after the material step, since that step may have just changed it.
    const float Fyp = ColumnStiffeners.Fy;
    const FemaColumnJoint joint = ColumnJointOf(Fyp);
    // This order is needed: WriteDoublers reads the stiffener thickness written here for both its
    // minimum and its lengths.
    WriteContinuityPlates(joint, Fyp, false);
    WriteDoublers(joint, PanelZoneOf(joint));
    // More than printing: the report sizes the plates again and may write the records a second
    // time.
    if (ReportOn) PanelZoneReport(joint, Fyp);
}
