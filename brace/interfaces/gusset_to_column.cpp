#include "brace/interfaces/gusset_to_column.h"

#include "brace/interfaces/clip_angles.h"
#include "brace/interfaces/connector_forces.h"
#include "brace/interfaces/end_plate.h"
#include "brace/interfaces/fabricated_tee.h"
#include "brace/interfaces/single_plate.h"
#include "brace/interfaces/single_plate_terms.h"
#include "brace/kernel/bolt_tension.h"
#include "brace/kernel/column_flange.h"
#include "brace/kernel/column_local.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace brace {

namespace {
namespace gusset_column_detail {

enum class WeldCase { Plain, ColumnOnly, SharedLower, SharedUpper };

/// The forces and geometry of a gusset welded directly to the column.
struct DirectWeld {
    WeldCase kind = WeldCase::Plain;
    float H = 0, V = 0, M = 0, L = 0;
    float e = 0, eTop = 0, eBot = 0, ec = 0;
    float tc = 0, w0 = 0, fr = 0, fravg = 0, wreq = 0;
};

float GcRatio(float x, float y) {
    if (y == 0) return 0;
    const float q = x / y;
    return std::isfinite(q) ? q : 0.0f;
}

bool GcPresent(int k) {
    return k >= 0 && k < MemberCount && !member[k].Section.empty();
}

bool GcEdited(int m) {
    const platform::Variant& v = DesignEditFlag[m];
    if (const auto* b = std::get_if<platform::VariantBoolean>(&v.value)) return b->value;
    return ConnectorForceValue(v) != 0;
}

int GcCorner(int m) {
    return 25 + 5 * (m - 3);
}

/// Height at which brace b's axis (through its work point) crosses x.
float GcAxisHeightAt(int b, float x) {
    const double slope = BraceAxisSlope(b);
    return static_cast<float>(member[b].WorkPointY + slope * (x - member[b].WorkPointX));
}

/// The column part the gusset meets: its thickness and the face line's x.
void GcColumnFace(int m, float& tc, float& xc) {
    const SectionRecord& col = MemberSection[0];
    if (ColumnWebInPlane()) {
        tc = col.tf;
        xc = col.d / 2;
    } else if (SectionType[0] == 0) {
        tc = col.tw;
        xc = col.tw / 2;
    } else {
        tc = col.tf;
        xc = col.BF / 2;
    }
    if (m == 5 || m == 6) xc = -xc;
}

float GcWeldStrength() {
    return PhiU * 0.6f * 1.414f * ElectrodeStrength;
}

/// Peak and average force per length of the two fillets and the size they need.
void GcWeldForces(DirectWeld& d) {
    SinglePlateWeldForces(std::fabs(d.H), std::fabs(d.M), std::fabs(d.V), d.L, d.fr, d.fravg);
    d.wreq = GcRatio(std::max(d.fr, 1.25f * d.fravg), GcWeldStrength());
}

/// Steps 6.3 to 6.5, 7 and 8: the case's forces, length and moment.
DirectWeld GcDirectWeldOf(int m, bool sizing) {
    DirectWeld d;
    GussetRecord& g = GussetData[m];
    float xc = 0;
    GcColumnFace(m, d.tc, xc);
    d.w0 = std::max(0.125f, MinimumFilletWeld(g.Thickness, d.tc));
    const bool shared = SharedColumnGusset[m] != 0;
    if (GussetColumnOnly[m] != 0) {
        d.kind = WeldCase::ColumnOnly;
    } else if (shared && (m == 4 || m == 6)) {
        d.kind = WeldCase::SharedLower;
    } else if (shared) {
        d.kind = WeldCase::SharedUpper;
    }
    const int first = GcCorner(m);
    if (d.kind == WeldCase::ColumnOnly) {
        d.H = g.Hc;
        d.V = g.Vc;
        const float middle = (GeomPointY[first] + GeomPointY[first + 4]) / 2;
        d.ec = std::fabs(GcAxisHeightAt(m, GeomPointX[first]) - middle);
        d.L = g.ColumnSide;
        if (sizing) {
            const float R = std::sqrt(g.Hc * g.Hc + g.Vc * g.Vc);
            const float trial = GussetColumnWeldSpecified[m] != 0 ? GussetColumnWeld[m] : d.w0;
            const float Lreq = GcRatio(R, trial * GcWeldStrength());
            const float cosine = std::cos(member[m].Angle * DegToRad);
            const float Lb =
                GcRatio(MemberSection[m].d - 2 * 0.57735f * BraceSetback[m], std::fabs(cosine));
            d.L = std::max(Min(Lreq, Lb), g.ColumnSide);
            ClipAngles[m].Length = 0;
            g.Mc = d.ec * g.Hc;
        }
        d.M = g.Hc * d.ec;
    } else if (d.kind == WeldCase::SharedLower) {
        const int up = m - 1;
        const auto& T = [](int b) -> const InterfaceForcesRecord& {
            return InterfaceForces[b][kTensionCase];
        };
        const auto& C = [](int b) -> const InterfaceForcesRecord& {
            return InterfaceForces[b][kCompressionCase];
        };
        d.H = std::max(C(m).Hc + T(up).Hc, C(up).Hc + T(m).Hc);
        d.V = std::max(C(m).Vc + T(up).Vc, C(up).Vc + T(m).Vc);
        const float yTop = GeomPointY[GcCorner(up) + 4], yBot = GeomPointY[first + 4];
        d.L = std::fabs(yTop - yBot);
        const float middle = (yTop + yBot) / 2;
        const float x = GeomPointX[GcCorner(up)];
        d.eTop = GcAxisHeightAt(up, x) - middle;
        d.eBot = middle - GcAxisHeightAt(m, x);
        d.M = std::max(std::fabs(C(m).Hc * d.eBot - T(up).Hc * d.eTop),
                       std::fabs(T(m).Hc * d.eBot - C(up).Hc * d.eTop));
    } else {
        d.H = g.Hc;
        d.V = g.Vc;
        const float clip = BasePlate.BasePlateCornerClip;
        const bool wholeSide = JointConfiguration == 2 && WeldedToBasePlate[m] == 0;
        d.L = wholeSide ? g.ColumnSide : g.ColumnSide - clip;
        if (WeldedToBasePlate[m] != 0) {
            d.M = g.Mc;
        } else {
            // The weld starts past the corner clip, except at a column base
            // where the gusset already stands the gap clear of the plate and
            // the weld runs along its whole column side from P0.
            const float up = (m == 3 || m == 5) ? 1.0f : -1.0f;
            const float start = wholeSide ? 0.0f : clip;
            const float middle = GeomPointY[first] + up * (start + d.L / 2);
            d.e = std::fabs(GcAxisHeightAt(m, xc) - middle);
            d.M = d.H * d.e;
        }
    }
    GcWeldForces(d);
    return d;
}

/// Step 6: the weld of a gusset welded to the column, sized silently.
void GcSizeDirectWeld(int m) {
    ClipAngleRecord& clip = ClipAngles[m];
    clip.Length = clip.ShortLeg = clip.LongLeg = clip.OslLeg = clip.Thickness = 0;
    clip.AngleIndex = -1;
    WeldedToColumn[m] = -1;
    GussetData[m].ColumnSetback = 0;
    const DirectWeld d = GcDirectWeldOf(m, true);
    const float w = std::max(d.wreq, d.w0);
    if (GussetColumnWeldSpecified[m] == 0 && std::isfinite(w))
        GussetColumnWeld[m] = ConvertInteger(w, 16);
    if (d.kind == WeldCase::SharedLower) GussetColumnWeld[m - 1] = GussetColumnWeld[m];
    clip.AngleIndex = 0;
}

/// The member across the column web from m.
int GcOpposite(int m) {
    if (m == 1 || m == 2) return 3 - m;
    return (m == 3 || m == 4) ? m + 2 : m - 2;
}

void GcSep2() {
    PrintReportLine("  ");
}

/// Step 9: the direct weld's report section.
void GcDirectWeldReport(int m) {
    if (SharedColumnGusset[m] != 0 && (m == 3 || m == 5)) {
        PrintReportLine("  (See lower brace calculation.)");
        PrintReportLine(" ");
        return;
    }
    const DirectWeld d = GcDirectWeldOf(m, false);
    const GussetRecord& g = GussetData[m];
    const SectionRecord& col = MemberSection[0];
    const float Fexx = ElectrodeStrength, tg = g.Thickness;
    const float Fug = g.Fu, Fuc = member[0].Fu;
    PrintReportLine("Weld Size = " + InchFraction(GussetColumnWeld[m]) + LengthUnit);
    GcSep2();
    PrintReportLine("Weld Length on Each Side of Gusset Plate, L = " + f_(d.L) + LengthUnit);
    GcSep2();
    PrintReportLine("Horizontal Force on Welds, H = " + f_(d.H) + " " + ForceUnit);
    GcSep2();
    PrintReportLine("Vertical Force on Welds, V = " + f_(d.V) + " " + ForceUnit);
    GcSep2();
    switch (d.kind) {
    case WeldCase::Plain:
        if (WeldedToBasePlate[m] != 0)
            PrintReportLine("Moment on Welds, M = " + f_(d.M) + MomentUnit);
        else
            PrintReportLine("Moment on Welds, M = H*e = " + f_(d.H) + " * " + f_(d.e) + " = " +
                            f_(d.M) + MomentUnit);
        break;
    case WeldCase::SharedLower:
        PrintReportLine("Moment on Welds, M =| eTop*Htop-eBot*Hbot |");
        PrintReportLine("= | " + f_(d.eTop) + " * " + f_(GussetData[m - 1].Hc) + " - " +
                        f_(d.eBot) + " * " + f_(g.Hc) + " |");
        PrintReportLine("= " + f_(d.M) + MomentUnit);
        break;
    default:
        PrintReportLine("Moment on Welds, M = h*ec = " + f_(g.Hc) + " * " + f_(d.ec) + " = " +
                        f_(d.M) + MomentUnit);
        break;
    }
    GcSep2();
    const std::string numbers = f_(d.H) + "/" + f_(d.L);
    const std::string tail =
        f_(d.M) + "/" + f_(d.L) + "^2)^2+(" + f_(d.V) + "/" + f_(d.L) + ")^2)^0.5";
    PrintReportLine("Max. Force on Welds per Unit Length = f ");
    PrintReportLine("= ((H/L+6M/L^2)^2+(V/L)^2)^0.5");
    PrintReportLine("= ((" + numbers + "+6*" + tail);
    PrintReportLine("= " + f_(d.fr) + ForcePerLengthUnit);
    GcSep2();
    PrintReportLine("Average Force on Welds per Unit Length = fraverage");
    PrintReportLine("= ((H/L+3M/L^2)^2+(V/L)^2)^0.5");
    PrintReportLine("= ((" + numbers + "+3*" + tail);
    PrintReportLine("= " + f_(d.fravg) + ForcePerLengthUnit);
    GcSep2();
    if (ColumnWebInPlane()) {
        // Shown for the user's information; no check is made against it.
        PrintReportLine("Maximum useful weld size = 0.707 * Min(Fug * tg, 2*Fuc*tf) / Fexx");
        PrintReportLine("= 0.707 * Min(" + f_(Fug) + " * " + f_(tg) + ", 2*" + f_(Fuc) + " * " +
                        f_(col.tf) + ")/" + f_(Fexx));
        PrintReportLine("= " + f_(GcRatio(0.707f * Min(Fug * tg, 2 * Fuc * col.tf), Fexx)) +
                        LengthUnit);
    }
    GcSep2();
    const float wmin = MinimumFilletWeld(d.tc, tg);
    PrintReportLine("Use Richard Factor, Rf = 1.25");
    GcSep2();
    if (GussetColumnWeldSpecified[m] != 0) {
        const float w = GussetColumnWeld[m];
        PrintReportLine("Required Weld Size, w = max(fr, Rf*fraverage)/(" + PhiUText +
                        "*0.6*1.41*Fexx) ");
        PrintReportLine("= max(" + f_(d.fr) + ", 1.25 * " + f_(d.fravg) + ")/(" + PhiUText +
                        "*0.6*1.41* " + f_(Fexx) + ") ");
        PrintReportLine("= " + f_(d.wreq) + (d.wreq <= w ? " <_ " : " >> ") + f_(w) + LengthUnit +
                        (d.wreq <= w ? " (OK)" : " (NG)"));
    } else {
        GussetColumnWeld[m] = std::max(wmin, d.wreq);
        PrintReportLine("Required Weld Size, w = max(fr, Rf*fraverage)/(" + PhiUText +
                        "*0.6*1.414*Fexx) ");
        PrintReportLine("= max(" + f_(d.fr) + ", 1.25 * " + f_(d.fravg) + ")/(" + PhiUText +
                        "*0.6*1.414 * " + f_(Fexx) + ")");
        PrintReportLine("= " + f_(d.wreq) + LengthUnit);
    }
    GcSep2();
    PrintReportLine(" ");
    if (std::isfinite(GussetColumnWeld[m]))
        GussetColumnWeld[m] = ConvertInteger(GussetColumnWeld[m], 16);
    const float w = GussetColumnWeld[m];
    PrintReportLine("Try " + InchFraction(w) + LengthUnit + " weld");
    PrintReportLine(" ");
    PrintReportLine(" Minimum Weld size = " + f_(wmin) + (wmin <= w ? " <_ " : " >> ") + f_(w) +
                    LengthUnit + (wmin <= w ? " (OK)" : " (NG)"));
    PrintReportLine("");
    // The web of an out-of-plane W column is shared with a weld on its far side.
    PrintReportLine("Effective sup. thick.:");
    float tse = col.tf;
    const bool webOfW = !ColumnWebInPlane() && SectionType[0] == 0;
    const int o = GcOpposite(m);
    float wOther = 0;
    bool sharedWeb = false;
    if (webOfW && GcPresent(o)) {
        if (ColumnConnectionType[o] == "Direct Welding") {
            wOther = GussetColumnWeld[o];
            sharedWeb = true;
        } else if (ColumnConnectionType[o] == "Single Plate") {
            wOther = SinglePlates[o].WeldSize;
            sharedWeb = true;
        }
        sharedWeb = sharedWeb && w + wOther > 0;
    }
    if (sharedWeb) {
        tse = col.tw * w / (w + wOther);
        PrintReportLine("tse = tw * w / (w + w_otherside)");
        PrintReportLine("= " + f_(col.tw) + " * " + f_(w) + " / (" + f_(w) + "  + " + f_(wOther) +
                        " )");
        PrintReportLine("= " + f_(tse) + LengthUnit);
    } else if (webOfW) {
        tse = col.tw;
        PrintReportLine("tse = tw = " + f_(col.tw) + LengthUnit);
    } else {
        PrintReportLine("tse = tf = " + f_(col.tf) + LengthUnit);
    }
    PrintReportLine("");
    PrintReportLine("Useful weld size:");
    const float wu = GcRatio(Min(PhiU * 0.6f * tg * Fug, 2 * PhiU * 0.6f * tse * Fuc),
                             1.414f * PhiU * 0.6f * Fexx);
    PrintReportLine("wu = Min(" + PhiUText + "*0.6 * tg * Fup, 2 * " + PhiUText +
                    "*0.6 * tse * Fuc) / (2*0.707*" + PhiUText + "*0.6 * Fexx)");
    PrintReportLine("= Min(" + PhiUText + "*0.6 * " + f_(tg) + " * " + f_(Fug) + ", 2 * " +
                    PhiUText + "*0.6 * " + f_(tse) + " * " + f_(Fuc) + ") / (2*0.707*" + PhiUText +
                    "*0.6 * " + f_(Fexx) + ")");
    const bool develops = wu >= d.wreq;
    PrintReportLine("= " + f_(wu) + (develops ? " >_  w_required = " : " <<  w_required = ") +
                    f_(d.wreq) + LengthUnit + (develops ? " (OK)" : " (NG)"));
    PrintReportLine(develops ? "Plate and column develop the required weld capacity. (OK)"
                             : "Plate or column does not develop the requird weld capacity. (NG)");
}

/// The rows of clip angles whose normal force takes the moment M at its peak:
/// the length grows with the rows and lowers the peak, so the least count
/// whose own length asks no more is taken. Silent.
int GcRowsWithMoment(int m, float H, float M, float V, float given) {
    const BoltRecord& bolts = ConnectionBolts[m];
    const float s = bolts.SpacingLong, e = bolts.EdgeLongMember;
    const int16_t report = ReportOn;
    ReportOn = 0;
    int n = static_cast<int>(BoltsForShearAndTension(m, H / 2, V, given));
    // The count asked for is capped by the bolt sizing, so the rows stop
    // rising at the cap at the latest.
    for (int pass = 0; pass < 256 && given == 0; ++pass) {
        const float L = static_cast<float>(n - 1) * s + 2 * e;
        const float peak = ClipNormalForceWithMoment(H, M, L) / 2;
        if (static_cast<int>(BoltsForShearAndTension(m, peak, V, given)) <= n) break;
        ++n;
    }
    ReportOn = report;
    return n;
}

/// The two braces of one gusset on clip angles each have theirs on their
/// own axis: the lower brace's report shows that the two pairs stay apart on
/// the column, the upper pair's lower end above the lower pair's upper end.
void GcSharedAnglesClearance(int m) {
    if (ReportOn == 0 || (m != 4 && m != 6) || SharedColumnGusset[m] == 0) return;
    const int up = m - 1;
    if (!ClipAnglesWithoutBeam(m) || !ClipAnglesWithoutBeam(up)) return;
    const float upperEnd = GeomPointY[8 * (up - 1) + 81];
    const float lowerEnd = GeomPointY[8 * (m - 1) + 84];
    const float clear = upperEnd - lowerEnd;
    const bool apart = clear >= 0;
    PrintReportLine("Clear Distance between Upper and Lower Brace Clip Angles");
    PrintReportLine("= " + f_(upperEnd) + " - " + f_(lowerEnd) + " = " + f_(clear) +
                    (apart ? " >_ 0" : " << 0") + LengthUnit + (apart ? " (OK)" : " (NG)"));
    PrintReportLine(" ");
}

/// Step 10: the clip angles on the column.
void GcClipAngles(int m) {
    const int beam = (m == 3 || m == 4) ? 1 : 2;
    if ((!GcPresent(beam) && !ClipAnglesWithoutBeam(m)) || WeldedToColumn[m] != 0) return;
    ConnectorForces(m);
    float Ft = ConnectorTension[m] / 2;
    const float Fc = ConnectorCompression[m] / 2;
    const float V = std::fabs(ConnectorForceValue(ConnectorVerticalForce[m])) / 2;
    BoltRecord& bolts = ConnectionBolts[m];
    const bool keep = ReportOn != 0 || ClipRowsSpecified[m] != 0 || GcEdited(m);
    const float given = keep ? -static_cast<float>(bolts.Rows) : 0.0f;
    // Without a beam the gusset's moment stays in the angles: the bolts are
    // sized for the tension at the group's outer rows.
    const float M = ClipGroupMoment(m);
    // Rows the final forces asked, where the rounds ran again for them.
    const int floor = given == 0 ? ClipAngleFinalRows[m] : 0;
    int nr = 0;
    if (M != 0) {
        nr = std::max<int>(GcRowsWithMoment(m, ConnectorTension[m], M, V, given), floor);
        const float L = static_cast<float>(nr - 1) * bolts.SpacingLong + 2 * bolts.EdgeLongMember;
        if (ReportOn != 0) {
            PrintReportLine("Moment on Clip Angles, M = " + f_(M) + MomentUnit);
            PrintReportLine(" ");
            PrintReportLine(NormalForceWithMomentLine(ConnectorTension[m], M, L));
            PrintReportLine(" ");
        }
        Ft = ClipNormalForceWithMoment(ConnectorTension[m], M, L) / 2;
    }
    if (ReportOn != 0) {
        PrintReportLine("Vertical Force on Each Clip Angle, V = " + f_(V) + " " + ForceUnit);
        PrintReportLine(" ");
        PrintReportLine("Horizontal Tension on Each Clip Angle, Ft = " + f_(Ft) + " " + ForceUnit);
        PrintReportLine(" ");
        PrintReportLine("Horizontal Compression on Each Clip Angle, Fc = " + f_(Fc) + " " +
                        ForceUnit);
        PrintReportLine("");
    }
    if (ReportOn != 0) ClipAngleColumnBoltShear(m, Ft, V, "= 2*");
    if (M == 0)
        nr = std::max<int>(static_cast<int>(BoltsForShearAndTension(m, Ft, V, given)), floor);
    else if (ReportOn != 0)
        BoltsForShearAndTension(m, Ft, V, given);
    bolts.Rows = static_cast<int16_t>(nr);
    const float Tav = static_cast<float>(BoltsForShearAndTension(m, Ft, V, static_cast<float>(nr)));
    DesignClipAngleConnection(m, nr, Tav);
    // The count the outputs and the drawing give is the rows designed here:
    // the detail editor stored none for a gusset that was welded when it
    // applied its pages.
    if (ClipAnglesWithoutBeam(m)) bolts.Count = bolts.Rows;
    GcSharedAnglesClearance(m);
}

void GcForcesBlock(const std::string& heading, const InterfaceForcesRecord& f) {
    PrintReportLine(std::string(heading));
    PrintReportLine(" ");
    PrintReportLine("Vertical Force on Connection Plate, V = " + f_(f.Vc) + " " + ForceUnit);
    PrintReportLine(" ");
    PrintReportLine("Horizontal Force on Connection Plate, H = " + f_(f.Hc) + " " + ForceUnit);
    PrintReportLine("");
    PrintReportLine("Resultant Force on Connection Plate, R = " +
                    f_(std::sqrt(f.Vc * f.Vc + f.Hc * f.Hc)) + " " + ForceUnit);
    PrintReportLine("");
    PrintReportLine("Moment on Connection Plate, M = " + f_(f.Mc) + MomentUnit);
    PrintReportLine("");
}

} // namespace gusset_column_detail
} // namespace

float ClipAngleColumnBoltStrength(int m, float Ft) {
    const BoltRecord& bolts = ConnectionBolts[m];
    const float n = bolts.Rows, Fv = bolts.ShearStrength;
    const bool bearing = bolts.ConnectionType.substr(0, 2) != "SC" ||
                         (bolts.HoleType == "STD " && SeismicDesign != 0 && RGreaterThan3 != 0);
    if (bearing) return 2 * n * Fv;
    // Under ASD the tension on a slip-critical joint counts 1.5 times.
    const float factor = Spec == "ASD" ? 1.5f : 1.0f;
    const float left = 1.13f * bolts.Pretension * n;
    return 2 * n * Fv * (1 - (left != 0 ? factor * Ft / left : 0.0f));
}

void ClipAngleColumnBoltShear(int m, float Ft, float V, const std::string& numbersLead) {
    if (ReportOn == 0) return;
    const BoltRecord& bolts = ConnectionBolts[m];
    const std::string phi = PhiSymbolWithoutBlanks();
    const float n = bolts.Rows, Fv = bolts.ShearStrength;
    const auto* text = std::get_if<std::string>(&ClipAngles[m].ColumnBolts.value);
    PrintReportLine("1Angle-to-Column Bolts:");
    PrintReportLine("");
    PrintReportLine(" (" + f_(n) + ") " + (text != nullptr ? *text : std::string()) + " Bolts");
    PrintReportLine("");
    PrintReportLine("3" + StrengthAdjective + " Shear Strength of Bolts:");
    const float Rn = ClipAngleColumnBoltStrength(m, Ft);
    const std::string verdict =
        (Rn >= 2 * V ? " >_ " : " << ") + f_(2 * V) + ForceUnit + (Rn >= 2 * V ? " (OK)" : " (NG)");
    const bool bearing = bolts.ConnectionType.substr(0, 2) != "SC" ||
                         (bolts.HoleType == "STD " && SeismicDesign != 0 && RGreaterThan3 != 0);
    if (bearing) {
        PrintReportLine("= 2*n*(" + phi + "rn) = 2 * " + f_(n) + " * " + f_(Fv) + " = " + f_(Rn) +
                        verdict);
    } else {
        const bool asd = Spec == "ASD";
        PrintReportLine("= 2*n*(" + phi +
                        (asd ? "rn)*(1-1.5*Ta/(1.13*Tm*n))" : "rn)*(1-Tu/(1.13*Tm*n))"));
        PrintReportLine(numbersLead + f_(n) + " * " + f_(Fv) + " *  (1 - " + (asd ? "1.5*" : "") +
                        f_(Ft) + " / (1.13 * " + f_(bolts.Pretension) + " * " + f_(n) + "))");
        PrintReportLine("= " + f_(Rn) + verdict);
    }
    PrintReportLine("");
}

int ClipAngleRowsTheirForcesAsk(int m) {
    using namespace gusset_column_detail;
    const BoltRecord& bolts = ConnectionBolts[m];
    const int rows = bolts.Rows;
    if (m < 3 || m > 6 || ColumnConnectionType[m] != "Clip Angles" || WeldedToColumn[m] != 0 ||
        ClipAngles[m].Position == 4)
        return rows;
    const int16_t report = ReportOn;
    ReportOn = 0;
    ConnectorForces(m);
    const float V = std::fabs(ConnectorForceValue(ConnectorVerticalForce[m])) / 2;
    int n = std::max(rows, GcRowsWithMoment(m, ConnectorTension[m], ClipGroupMoment(m), V, 0));
    if (SectionType[0] == 0 && ColumnWebInPlane()) {
        // The flange is checked at the rows and length tried, the angle and
        // gage as they stand.
        const float s = bolts.SpacingLong, e = bolts.EdgeLongMember;
        const int most = static_cast<int>(MaxBoltRows[m]);
        for (; n < most; ++n) {
            const float length = static_cast<float>(n - 1) * s + 2 * e;
            const float treq = ClipAngleFlangeThicknessAt(m, n, length, ClipAngles[m].OslLeg);
            if (Meets(MemberSection[0].tf, treq)) break;
        }
    }
    ReportOn = report;
    return n;
}

void DesignGussettoColumn(int m) {
    using namespace gusset_column_detail;
    if (m < 3 || m > 6) return;
    // 1. Nothing for V braces at a beam or without a connection type.
    if (JointConfiguration == 1 || ColumnConnectionType[m].empty()) return;
    // 2. No connection to the column.
    if (ClipAngles[m].Position == 4) {
        ClipAngles[m].AngleIndex = -1;
        return;
    }
    // 3. Without a beam the gusset is welded to the column, unless it was
    // put on clip angles.
    if (JointConfiguration == 0 && (SharedColumnGusset[m] != 0 || GussetColumnOnly[m] != 0) &&
        !ClipAnglesWithoutBeam(m)) {
        ColumnConnectionType[m] = "Direct Welding";
        WeldedToColumn[m] = -1;
        if (SharedColumnGusset[m] != 0) {
            const int partner = (m == 3 || m == 5) ? m + 1 : m - 1;
            ColumnConnectionType[partner] = "Direct Welding";
            WeldedToColumn[partner] = -1;
        }
    }
    // 4. Heading.
    if (ReportOn != 0) {
        AddReportHeading("   Gusset to Column Connection");
        const bool shared = SharedColumnGusset[m] != 0;
        if (shared && m == 4)
            PrintReportLine("2Right Hand Side Gusset to Column Connection");
        else if (shared && m == 6)
            PrintReportLine("2Left Hand Side Gusset to Column Connection");
        else
            PrintReportLine("2" +
                            AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1)) +
                            " Gusset to Column Connection");
        PrintReportLine(" ");
    }
    // 5. The connector of the chosen type.
    const std::string type = ColumnConnectionType[m];
    const InterfaceForcesRecord& T = InterfaceForces[m][kTensionCase];
    const InterfaceForcesRecord& C = InterfaceForces[m][kCompressionCase];
    GussetRecord& g = GussetData[m];
    if (type == "End Plate") {
        ConnectorForces(m);
        DesignEndPlate(m, std::fabs(T.Hc), std::fabs(C.Hc), std::fabs(g.Vc), std::fabs(g.Mc));
    } else if (type == "Fabricated Tee") {
        if (ReportOn != 0) {
            PrintReportLine("Vertical Force on Tee, V = " + f_(g.Vc) + " " + ForceUnit);
            PrintReportLine(" ");
            PrintReportLine("Horizontal Force on Tee, T = " + f_(g.Hc) + " " + ForceUnit);
            PrintReportLine("");
            PrintReportLine("Moment on Tee, M = " + f_(g.Mc) + MomentUnit);
            PrintReportLine("");
        }
        DesignFabricatedTee(m, std::fabs(T.Hc), std::fabs(C.Hc), std::fabs(g.Vc), std::fabs(g.Mc));
    } else if (type == "Single Plate") {
        if (ReportOn != 0) {
            GcForcesBlock("3With Tensile Brace Force:", T);
            GcForcesBlock("3With Compressive Brace Force:", C);
        }
        float M = std::fabs(std::max(T.Mc, C.Mc));
        DesignSinglePlate(m, std::fabs(T.Hc), std::fabs(C.Hc), std::fabs(std::max(T.Vc, C.Vc)), M);
    } else if (type == "Direct Welding") {
        const int16_t keptReport = ReportOn;
        ReportOn = 0;
        GcSizeDirectWeld(m);
        ReportOn = keptReport;
        if (ReportOn != 0) GcDirectWeldReport(m);
    } else if (type == "Clip Angles") {
        GcClipAngles(m);
    }
    // 11. The column's local checks.
    CheckColumnLocalStresses(m);
}

} // namespace brace
