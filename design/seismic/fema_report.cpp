#include "design/seismic/fema_report.h"

#include "design/seismic/fema_report_parts.h"
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/design_side_state.h"
#include "records/globals.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace fema_report {

float H = 0;
float Ryc = 0;

void Line(std::string text) {
    // A quantity that could not be computed (a span without room, a section
    // without depth) fails its line even where the line carries no verdict.
    if (HoldsNoNumberText(text) && text.find("(OK)") == std::string::npos &&
        text.find("(NG)") == std::string::npos)
        text += "  (NG)";
    OKPrintToFile(text);
}

void Blank() {
    Line("");
}

float Ratio(float numerator, float denominator) {
    if (denominator == 0) return std::numeric_limits<float>::quiet_NaN();
    const float q = numerator / denominator;
    return std::isfinite(q) ? q : std::numeric_limits<float>::quiet_NaN();
}

float Kept(float value) {
    return std::isfinite(value) ? value : 0;
}

float PositivePower(float x, float p) {
    return x > 0 ? std::pow(x, p) : std::numeric_limits<float>::quiet_NaN();
}

float MomentDivisor() {
    return Units == "US" ? 12.0f : 1000000.0f;
}

float FarHinge() {
    return Fema.Shf == -100 ? fema350::sh : Fema.Shf;
}

namespace {

std::string Moments(float m) {
    return f_(m) + " " + MomentUnit + " (" + f_(m / MomentDivisor()) + " " + MomentUnitLarge + ")";
}

} // namespace

float FCpr() {
    fema350::Cpr = Kept(Ratio(Beam.Fy + Beam.Fu, 2 * Beam.Fy));
    Line("Cpr = (Fyb + Fub) / (2 * Fyb) = (" + f_(Beam.Fy) + " + " + f_(Beam.Fu) + ") / (2 * " +
         f_(Beam.Fy) + ") = " + f_(Ratio(Beam.Fy + Beam.Fu, 2 * Beam.Fy)));
    Blank();
    return fema350::Cpr;
}

float FMpr() {
    using namespace fema350;
    Mpr = Cpr * Ry * Ze * Beam.Fy;
    Line("Mpr = Cpr * Ry * Ze * Fyb = " + f_(Cpr) + " * " + f_(Ry) + " * " + f_(Ze) + " * " +
         f_(Beam.Fy));
    Line(" = " + Moments(Mpr));
    Blank();
    return Mpr;
}

float FCy() {
    using namespace fema350;
    const float cy = Ratio(Sb, Cpr * Ze);
    Cy = Kept(cy);
    Line("Cy = Sb / (Cpr * Ze) = " + f_(Sb) + " / (" + f_(Cpr) + " * " + f_(Ze) + ") = " + f_(cy));
    Blank();
    return Cy;
}

float fVp() {
    using namespace fema350;
    const float vp = Ratio(2 * Mpr + Pg * (L1 - Lp_h) + Wg * L1 * L1 / 2, L1);
    Vp = Kept(vp);
    Line("Vp = (2 * Mpr + Pg * (L1-Lp_h) + Wg * L1^2 / 2) / L1 'fig. 3-3");
    Line(" (Lp_h= Distance from Pg to Plastic Hinge)");
    Line("= (2 * " + f_(Mpr) + " + " + f_(Pg) + " * (" + f_(L1) + " - " + f_(Lp_h) + ") + " +
         f_(Wg) + " * " + f_(L1) + "^2 / 2) / " + f_(L1) + " = " + f_(vp) + " " + ForceUnit);
    Blank();
    return Vp;
}

float fMc() {
    using namespace fema350;
    const float mc = Mpr + Vp * sh;
    Line("Mc = Mpr + Vp * sh = " + f_(Mpr) + " + " + f_(Vp) + " * " + f_(sh));
    Line(" = " + Moments(mc));
    Blank();
    return mc;
}

float fMf() {
    using namespace fema350;
    Mf = Mpr + Vp * Lpl;
    Line("Mf = Mpr + Vp * Lpl = " + f_(Mpr) + " + " + f_(Vp) + " * " + f_(Lpl));
    Line(" = " + f_(Mf) + " " + MomentUnit + "(" + f_(Mf / MomentDivisor()) + " " +
         MomentUnitLarge + ")");
    Blank();
    return Mf;
}

float fMyf() {
    using namespace fema350;
    const float myf = Cy * Mf;
    Line("Myf = Cy * Mf = " + f_(Cy) + " * " + f_(Mf) + " = " + Moments(myf));
    Blank();
    return myf;
}

float fVg() {
    using namespace fema350;
    const float dc = Column.d;
    const float clear = L - dc;
    const float vg = Wg * clear / 2 + Ratio(Pg * (clear - Fema.Lp), clear);
    Vg = Kept(vg);
    Line("Vg = Wg * (L - dc) / 2 + Pg * (L - dc - Lp) / (L - dc)");
    Line("(Lp = Distance from Pg to col. face.)");
    Line("= " + f_(Wg) + " * (" + f_(L) + " - " + f_(dc) + ") / 2 + " + f_(Pg) + " * (" + f_(L) +
         " - " + f_(dc) + " - " + f_(Fema.Lp) + ") / (" + f_(L) + " - " + f_(dc) + ") = " + f_(vg) +
         " " + ForceUnit);
    Blank();
    return Vg;
}

float fVweb() {
    using namespace fema350;
    const float dc = Column.d;
    const float vweb = Ratio(2 * Mf, L - dc) + Vg;
    Line("Vweb = 2 * Mf / (L - dc) + Vg = 2 * " + f_(Mf) + " / (" + f_(L) + " - " + f_(dc) +
         ") + " + f_(Vg) + " = " + f_(vweb) + " " + ForceUnit);
    Blank();
    return Kept(vweb);
}

float FaceShear() {
    using namespace fema350;
    const float dc = Column.d;
    const float vf = Vg + Ratio(2 * Mf, L - dc);
    Line("Vf = 2 * Mf / (L - dc) + Vg = 2 * " + f_(Mf) + " / (" + f_(L) + " - " + f_(dc) + ") + " +
         f_(Vg) + " = " + f_(vf) + ForceUnit);
    return Kept(vf);
}

namespace {

/// The designation before the first "X" of a section name (W14 of
/// W14X132); empty without one.
std::string FemaPrefix(const std::string& name) {
    const std::size_t x = name.find('X');
    return x == std::string::npos ? std::string() : name.substr(0, x);
}

/// Whether `name` is one of the blank-separated names of `list`, whole: a
/// W36 column must not pass a list that holds W360.
bool FemaListHolds(std::string_view list, std::string_view name) {
    if (name.empty()) return false;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(' ', start);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

/// Whether the column's depth is among those qualified: every depth with
/// "ALL"; a name with an "X" by its whole designation; a name without one
/// (nothing to tell its depth by) passes any list that names a depth.
bool FemaColumnDepthQualified(const std::string& list, const std::string& name) {
    if (list == "ALL") return true;
    if (name.find('X') == std::string::npos) return !list.empty();
    return FemaListHolds(list, FemaPrefix(name));
}

std::string Qualified(bool ok) {
    return ok ? " is Qualified.  (OK)" : " is not Qualified.  (NG)";
}

/// Length in feet or metres.
float FemaLongLength(float length) {
    return Units == "US" ? length / 12 : length / 1000;
}

std::string FemaLongUnit() {
    return Units == "US" ? " ft" : " m";
}

/// The head; false where the type designed nothing in its framing.
bool PrintFema1() {
    if (SideName == "Left") {
        Fema = LFema;
        Beam = LBeam;
    } else if (SideName == "Right") {
        Fema = RFema;
        Beam = RBeam;
    }
    Line("2Connection to Column Flange Using FEMA-350");
    Blank();
    Line("3FEMA-350 Connection Type:" + Fema.TypeCode + " - " + Fema.Description);
    Blank();
    // A type is qualified in the framings it is designed in: the double split
    // tee has its own special frame limits, the welded bolted web has none.
    const bool framingOk = (Fema.Framing == "OMF" || Fema.Framing == "SMF") &&
                           FemaTypeDesignsIn(Fema.TypeCode, Fema.Framing);
    Line("Framing Type, " + Fema.Framing + Qualified(framingOk));
    Blank();
    // A type the framing does not qualify was not designed: it has no limits
    // to hold the members to and no loads it took, so nothing follows.
    if (!FemaTypeDesignsIn(Fema.TypeCode, Fema.Framing)) return false;
    AddReportHeading("   Beam and Column Requirements");
    Line("1Beam and Column Requirements:");
    Blank();
    Line("3Column: " + Column.Name + " - " + Column.Material);
    Blank();
    Line("Column Depth" + Qualified(FemaColumnDepthQualified(Fema.ColumnSections, Column.Name)));
    Blank();
    Line("Column Material" +
         Qualified(Fema.ColumnMaterials.find(Column.Material) != std::string::npos));
    Blank();
    Line(std::string(SideName == "Left" ? "3Left Side Beam: " : "3Right Side Beam: ") + Beam.Name +
         " - " + Beam.Material);
    Blank();
    Line("Beam Span Length CL-to-CL of Columns, L = " + f_(FemaLongLength(Fema.L)) +
         FemaLongUnit());
    Line("Average of Story Heights Above and Below the Joint, H = " + f_(FemaLongLength(Fema.H)) +
         FemaLongUnit());
    Blank();
    const std::size_t x = Beam.Name.find('X');
    const float nominal = x == std::string::npos
                              ? Beam.d
                              : TextToSingle(std::string_view(Beam.Name).substr(1, x - 1));
    Line("Beam Depth" + Qualified(nominal <= MaximumDepth()));
    Blank();
    Line("Beam Material" + Qualified(Fema.BeamMaterials.find(Beam.Material) != std::string::npos));
    Blank();
    const bool thin = Fema.MaxFlangeThickness >= Beam.tf;
    Line("Beam Flange Thickness = " + f_(Beam.tf) +
         (thin ? " <_ Max. thickness = " : " >> Max. thickness = ") + f_(Fema.MaxFlangeThickness) +
         LengthUnit + (thin ? "   Qualified.  (OK)" : "   not Qualified.  (NG)"));
    Blank();
    // A beam of no depth has no ratio: NaN compares false and fails the line.
    Line("Beam Span/Depth Ratio" + Qualified(Ratio(Fema.L, Beam.d) >= Fema.MinSpanDepthRatio));
    Blank();
    fema350::Ry = Fema.RyBeam;
    Line("3Expected Yield strength Ratio:");
    Line("Ry = " + f_(fema350::Ry) + "      Ryc = " + f_(Fema.RyColumn));
    Blank();
    AddReportHeading("   Gravity Loads on Beam");
    Line("1Factored Gravity Loads on Beam:");
    Blank();
    if (Units == "US") {
        Line("Uniform Load, Wg = " + f_(12 * Fema.Wg) + " k/ft");
        Line("Distance from load P to Col. Face, Lp = " + f_(Fema.Lp / 12) + " ft");
    } else {
        Line("Uniform Load, Wg = " + f_(Fema.Wg) + " kN/m");
        Line("Distance from load P to Col. Face, Lp = " + f_(Fema.Lp / 1000) + " m");
        Line("Resultant of Concentrated Loads, P = " + f_(Fema.Pg / 1000) + " kN");
    }
    Blank();
    return true;
}

} // namespace

} // namespace fema_report

float MaximumDepth() {
    const std::string& text = Fema.MaxBeamDepth;
    if (Units == "US") return text.empty() ? 0 : TextToSingle(std::string_view(text).substr(1));
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || blank + 2 > text.size()) return 0;
    return TextToSingle(std::string_view(text).substr(blank + 2));
}

void PrintFema() {
    using namespace fema_report;
    if (ReportOn != -1) return;
    if (!PrintFema1()) return;
    fema350::L = Fema.L;
    H = Fema.H;
    fema350::Ry = Fema.RyBeam;
    Ryc = Fema.RyColumn;
    if (Fema.TypeCode == "WUF-B")
        WeldedBoltedWebSection();
    else if (Fema.TypeCode == "WUF-W")
        WeldedWebSection();
    else if (Fema.TypeCode == "FF")
        FreeFlangeSection();
    else if (Fema.TypeCode == "RBS")
        ReducedBeamSection();
    else if (Fema.TypeCode == "WFP")
        WeldedFlangePlateSection();
    else if (Fema.TypeCode == "BFP")
        BoltedFlangePlateSection();
    else if (Fema.TypeCode == "BUEP")
        UnstiffenedEndPlateSection();
    else if (Fema.TypeCode == "BSEP")
        StiffenedEndPlateSection();
    else if (Fema.TypeCode == "DST")
        SplitTeeSection();
}
