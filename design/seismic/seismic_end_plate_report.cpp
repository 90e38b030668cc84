/*
 * Writes the end plate design report for one beam side and, while printing, stores sizes and
 * forces back into that side's records. Both entry points run the same chain of sections over a
 * side object and a local work struct, in which each section leaves values for the ones after it.
 * Hinge geometry gives the column face moment, the moment gives the bolt diameter and flange
 * force, and these feed the plate, shear and bearing checks. The sections therefore depend on
 * their order. They also share global state such as the current bolt and the report switch. A
 * value that cannot be computed travels as NaN, prints as zero and is usually marked (NG).
 */
#include "design/seismic/seismic_end_plate.h"
#include "design/seismic/seismic_end_plate_report_parts.h"

#include "design/seismic/end_plate_limits.h"
#include "design/seismic/seismic_factors.h"
#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

void EndPlateReportLine(std::string text) {
    OKPrintToFile(text);
}

std::string EndPlateReportNumber(float x) {
    // NaN and infinity print as a plain zero, which looks like a real result. Lines that may show
    // one add the mark from Unusable, which has to be given the raw value and not this text.
    return f_(std::isfinite(x) ? x : 0.0f);
}

namespace {

using Line = std::string;

void Put(Line text) {
    EndPlateReportLine(std::move(text));
}

std::string N(float x) {
    return EndPlateReportNumber(x);
}

/// " (NG)" for a value the data gave nothing to compute with.
std::string Unusable(float x) {
    return std::isfinite(x) ? "" : " (NG)";
}

/// A quotient, not finite where the divisor is 0.
float Over(float a, float b) {
    // NaN makes every ordered comparison false, so a check written as "ratio >= least" falls to
    // its (NG) branch when the divisor is zero, with no separate test.
    if (b == 0) return std::nanf("");
    return a / b;
}

/// A stiffener loop bound: 400 sixteenths are 25 in.
constexpr int kReportSixteenthSteps = 400;

std::string SideWord(const SeismicEndPlateSide& side) {
    return side.right ? "Right" : "Left";
}

/// The kind text of the dialog's choice; empty with none chosen.
std::string ReportKindText() {
    if (PQ358FourES) return "FourES";
    if (PQ358FourE) return "FourE";
    if (PQ358EightES) return "EightES";
    return "";
}

ExtendedEndPlateKind ReportKind() {
    // The order of the tests matches ReportKindText, so text and enum agree when a kind is chosen.
    // With none chosen they differ on purpose of use: the text is empty and stops the lookups,
    // while the formulas still run as FourE.
    if (PQ358FourES) return ExtendedEndPlateKind::FourES;
    if (PQ358FourE) return ExtendedEndPlateKind::FourE;
    if (PQ358EightES) return ExtendedEndPlateKind::EightES;
    return ExtendedEndPlateKind::FourE;
}

/// The prequalified bounds of `parameter`; with no kind chosen the last
/// bounds stay. A silent lookup prints no prequalification check.
void LookUpLimits(EndPlateReportWork& w, const char* parameter, bool silent) {
    const std::string kind = ReportKindText();
    if (kind.empty()) return;
    // The switch is saved and put back rather than set to 1, so a report that was already off
    // stays off after a silent lookup.
    const int16_t reportWas = ReportOn;
    if (silent) ReportOn = 0;
    EndPlatePrequalifiedLimitations(kind, parameter, w.maximum, w.minimum);
    ReportOn = reportWas;
}

float Clamp(const EndPlateReportWork& w, float x) {
    // The bounds are those of the most recent LookUpLimits call, whatever its parameter was, so a
    // lookup for the value being clamped must come directly before. The minimum is applied last
    // and wins if the two bounds cross.
    if (x > w.maximum) x = w.maximum;
    if (x < w.minimum) x = w.minimum;
    return x;
}

float UpToQuarterOf(float x) {
    // Rounds up to the next quarter and leaves exact quarters alone: 2.3 gives 9.2, then 10, then
    // 2.5.
    return std::ceil(4 * x) / 4;
}

float ReportEightBoltPitch(EndPlateReportWork& w, float db, bool silent) {
    // The pitch is 8/3 of the bolt diameter, rounded up to a quarter and then held within the "Pb"
    // bounds. A diameter of 0.875 gives 2.333, which becomes 2.5 before the clamp.
    LookUpLimits(w, "Pb", silent);
    return Clamp(w, UpToQuarterOf(8 * db / 3));
}

/// A level-3 heading; the left report leaves out the empty line after it.
void Heading3(const SeismicEndPlateSide& side, const std::string& text) {
    Put(text);
    if (side.right) Put("");
}

// --- Beam limits ------------------------------------------------------------

void BeamLimitations(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    // Besides printing the beam checks, this sets the starting pfi, pfo and pb that the hinge and
    // bolt sections build on, so it has to run first.
    const MemberData& beam = side.beam;
    Put("");
    AddReportHeading(SideWord(side) + " Side Beam Limitations");
    Put("");
    Put("1" + SideWord(side) + " Side Beam Limitations:");
    Put("");
    // These two lookups are made for the check they print; the bounds they leave in w are not read
    // in this function.
    LookUpLimits(w, "d", false);
    LookUpLimits(w, "tbf", false);

    Put("");
    Heading3(side, "3Beam Span-to-Depth Ratio:");
    const float L = side.clearSpan, d = beam.d;
    // The span check is printed for special and intermediate moment frames; other frames get the
    // heading alone. If both flags are set, the special frame limit of 7 is used. A span of 240
    // with a depth of 24 gives 10 and passes either limit.
    if (FramingSMF || FramingIMF) {
        const std::string limit = FramingSMF ? "7" : "5";
        const float least = FramingSMF ? 7.0f : 5.0f;
        const float ratio = Over(L, d);
        Put("L/d = " + N(L) + "/" + N(d));
        Put("= " + N(ratio) +
            (ratio >= least ? " >_  " + limit + " (OK)" : " <<  " + limit + " (NG)"));
    }

    const float E = ElasticModulus, Fy = beam.Fy;
    Put("");
    Heading3(side, "3Beam Flange Slenderness:");
    // With E = 29000 and Fy = 50 the root is 24.08 and the limit 9.15. A flange 10 wide and 0.75
    // thick has b/t = 5 / 0.75 = 6.67 and passes. A zero Fy makes the limit NaN, and the check
    // then reads (NG).
    const float flangeLimit = 0.38f * std::sqrt(Over(E, Fy));
    Put("Limiting b/t = 0.38 * (E/Fy)^0.5 = 0.38 * (" + N(E) + "/" + N(Fy) +
        ")^0.5 = " + N(flangeLimit));
    const float flange = Over(beam.BF / 2, beam.tf);
    Put("Beam Flange b/t = " + N(beam.BF / 2) + "/" + N(beam.tf) + " = " + N(flange) +
        (flange <= flangeLimit ? " <_ " + N(flangeLimit) + " (OK)"
                               : " >> " + N(flangeLimit) + " (NG)"));

    Put("");
    Heading3(side, "3Beam Web Slenderness:");
    // The same root as for the flange: E = 29000 and Fy = 50 give a limit of about 90.6. The web
    // height compared with it is the beam's T, not its full depth d.
    const float webLimit = 3.76f * std::sqrt(Over(E, Fy));
    Put("Limiting h/tw = 3.76 * (E/Fy)^0.5 = 3.76 * (" + N(E) + "/" + N(Fy) +
        ")^0.5 = " + N(webLimit));
    const float web = Over(beam.T, beam.tw);
    Put("Beam Web h/t = " + N(beam.T) + "/" + N(beam.tw) + " = " + N(web) +
        (web <= webLimit ? " <_ " + N(webLimit) + " (OK)" : " >> " + N(webLimit) + " (NG)"));
    Put("");

    // Silent here because PrequalificationBlock looks up "Pf" again and prints its check there.
    LookUpLimits(w, "Pf", true);
    float pf = TwoInchN;
    if (w.kind == ExtendedEndPlateKind::EightES) pf = Clamp(w, pf);
    // Both distances start equal. Later code relies on this: the row distances are computed from
    // pfo alone, and the plate section tests pfo before reducing both.
    w.pfi = w.pfo = pf;
    w.pb = 0;
    if (w.kind == ExtendedEndPlateKind::EightES)
        w.pb = ReportEightBoltPitch(w, side.bolts.Diameter, false);
    // The side is passed as const, yet its bolt, plate and result members still take writes, so
    // this changes the stored bolt data. The four-bolt kinds store a pitch of 0.
    side.bolts.SpacingLong = w.pb;
}

// --- Hinge and forces ---------------------------------------------------------

void HingeAndForces(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    // Locates the plastic hinge, then carries the hinge moment to the column face. The results
    // kept on the side (sh, vu, mf and the stiffener sizes) are what the later sections read.
    MemberData& beam = side.beam;
    Put("");
    AddReportHeading(SideWord(side) + " Side Beam End Plate Design");
    Put("");
    Put("1" + SideWord(side) + " Side Beam End Plate Design:");
    Put("");

    const float d = beam.d, bf = beam.BF;
    w.de = side.bolts.EdgeLong;
    switch (w.kind) {
    case ExtendedEndPlateKind::FourE:
        Heading3(side, "3Distance from column face to Plastic Hinge,Sh:");
        side.hst = 0;
        side.lst = 0;
        // Without a stiffener the hinge lies at the smaller of half the depth and three flange
        // widths: d = 24 and bf = 9 give min(12, 27) = 12.
        side.sh = Min(d / 2, 3 * bf);
        Put("");
        Put("sh = Min(d / 2, 3 * BF)= Min(" + N(d) + "/2,3*" + N(bf) + ")= " + N(side.sh) + " " +
            LengthUnit);
        Put("");
        break;
    case ExtendedEndPlateKind::FourES:
    case ExtendedEndPlateKind::EightES: {
        float hst = 0;
        if (w.kind == ExtendedEndPlateKind::FourES) {
            Put("");
            Heading3(side, "3End Plate Stiffener Dimensions, Hst and Lst:");
            hst = w.pfo + w.de;
            Put("Hst = pfo + e = " + N(w.pfo) + " + " + N(w.de) + " = " + N(hst) + " " +
                LengthUnit);
        } else {
            Heading3(side, "3End Plate Stiffener Dimensions, Hst and Lst:");
            // The eight-bolt plate has a second bolt row outside the flange, so its stiffener is
            // taller by one pitch than that of the four-bolt plate.
            hst = w.pfo + w.pb + w.de;
            Put("Hst = pfo + pb + e = " + N(w.pfo) + " + " + N(w.pb) + " + " + N(w.de) + " = " +
                N(hst) + " " + LengthUnit);
        }
        side.hst = hst;
        Put("");
        // 0.57735 is the tangent of 30 degrees, the slope of the stiffener. With BirInchN = 1 a
        // height of 5 gives 4 / 0.57735 + 1 = 7.93, rounded up to 8. The printed line shows the
        // rounded length without mentioning the rounding.
        side.lst = UpToQuarterOf((hst - BirInchN) / 0.57735f + BirInchN);
        Put("Lst = (Hst- " + BirInch + ") / 0.57735 +" + BirInch + " = " + N(hst - BirInchN) +
            " / 0.57735 + " + BirInch + " = " + N(side.lst) + " " + LengthUnit);
        if (side.right) {
            Put("");
            Put("3Distance from column face to Plastic Hinge,Sh:");
            Put("");
        }
        const float tp = side.plate.Thickness;
        // The hinge of a stiffened connection forms at the stiffener's end, so its distance is the
        // plate thickness plus the stiffener length.
        side.sh = tp + side.lst;
        Put("sh = tp + Lst = " + N(tp) + " + " + N(side.lst) + " = " + N(side.sh) + " " +
            LengthUnit);
        break;
    }
    }

    Put("");
    Heading3(side, "3Resultant Gravity Load:");
    const float Vgr = side.gravityLoad;
    side.vgr = Vgr;
    const float L = side.clearSpan, a1 = side.gravityDistance, b1 = L - a1;
    Put("Vgr = " + N(Vgr) + " " + ForceUnit);
    Put("3Distance from Column Face to Vgr, a1");
    Put("a1 = " + N(a1) + " " + LengthUnit);
    Put("3Distance from Far_End_Column Face to Vgr, b1");
    Put("b1 = " + N(b1) + " " + LengthUnit);
    Put("");

    // The load produces two end reactions and the larger is used for the beam end, whichever face
    // the load is nearer to. Vgr = 40 at a1 = 100 on a span of 300 gives 26.67 and 13.33, so Vg is
    // 26.67.
    const float Vg = max(Over(Vgr * b1, L), Over(Vgr * a1, L));
    Heading3(side, "3Beam Gravity End_Force");
    Put("Vg = max((Vgr * b1) / L, (Vgr * a1) / L)");
    Put("= max((" + N(Vgr) + " * " + N(b1) + ") /" + N(L) + " , (" + N(Vgr) + " * " + N(a1) +
        ") /" + N(L) + ")");
    Put("= " + N(Vg) + " " + ForceUnit + Unusable(Vg));
    Put("");

    const float Fy = beam.Fy, Fu = beam.Fu;
    const float Ry = RyRtFactor(beam.Material, "Ry");
    // Averages yield and tensile strength over the yield strength: Fy = 50 and Fu = 65 give 115 /
    // 100 = 1.15.
    const float Cpr = Over(Fy + Fu, 2 * Fy);
    Put("Cpr = (Fy + Fu) / (2 * Fy)");
    Put("= (" + N(Fy) + " + " + N(Fu) + ") / (2 * " + N(Fy) + ")");
    Put("= " + N(Cpr) + Unusable(Cpr));
    Put("");

    const float Mpe = Cpr * Ry * Fy * beam.Zx;
    Heading3(side, "3Probable maximum Moment at hinge:");
    Put("Mpe = Cpr * Ry * Fy * Z");
    Put("= " + N(Cpr) + " * " + N(Ry) + " * " + N(Fy) + " * " + N(beam.Zx));
    Put("= " + N(Mpe) + " " + MomentUnit + Unusable(Mpe));
    Put("");

    // A span not longer than the two hinges gives no hinge shear.
    const float arm = L - 2 * side.sh;
    // Twice the hinge moment over the distance between hinges, plus gravity. Mpe = 12650, L = 300,
    // sh = 12 and Vg = 26.67 give 25300 / 276 + 26.67 = 118.33.
    const float Vu = arm > 0 ? 2 * Mpe / arm + Vg : std::nanf("");
    // The stored shear becomes 0 when it cannot be computed, so later checks get a finite number.
    // The local Vu stays NaN, which is what puts (NG) on the printed line.
    side.vu = std::isfinite(Vu) ? Vu : 0;
    Heading3(side, "Shear Force at Beam end:");
    Put("Vu = 2 * Mpe / (L - 2 * sh) + Vg");
    Put("= 2 * " + N(Mpe) + "/ (" + N(L) + " - 2 * " + N(side.sh) + ") + " + N(Vg));
    Put("= " + N(Vu) + " " + ForceUnit + Unusable(Vu));
    Put("");

    // Uses the stored shear and not the local one, so a span too short for two hinges leaves Mf
    // equal to Mpe. With the numbers above, 12650 + 118.33 * 12 is about 14070.
    const float Mf = Mpe + side.vu * side.sh;
    side.mf = std::isfinite(Mf) ? Mf : 0;
    Heading3(side, "3Moment at column face, Mf:");
    Put("Mf = Mpe + Vu * sh");
    Put("= " + N(Mpe) + " + " + N(side.vu) + " * " + N(side.sh));
    Put("= " + N(Mf) + " " + MomentUnit + Unusable(Mf));
    Put("");

    // Plate width, gage and pitch, as the design took them.
    w.bp = beam.BF + BirInchN;
    // The raw width is stored before the lookup and the clamped width after it, so the plate
    // record ends up with the same value as w.bp.
    side.plate.Width = w.bp;
    LookUpLimits(w, "bp", true);
    w.bp = Clamp(w, w.bp);
    side.plate.Width = w.bp;
    LookUpLimits(w, "g", true);
    w.g = Clamp(w, Column.Gage);
    // Silent because BeamLimitations has already printed the check for this pitch.
    if (w.kind == ExtendedEndPlateKind::EightES)
        w.pb = ReportEightBoltPitch(w, side.bolts.Diameter, true);
    side.bolts.SpacingLong = w.pb;
}

// --- Bolt diameter ------------------------------------------------------------

void BoltDiameter(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    const MemberData& beam = side.beam;
    // Reduces a longer metric grade text to the bare grade name, and must come before the Fnt
    // lookup below, which goes by the grade. A text containing neither name is kept as it is.
    if (side.right && Units == "Metric") {
        if (CurrentBolt.Grade.find("A325") != std::string::npos)
            CurrentBolt.Grade = "A325";
        else if (CurrentBolt.Grade.find("A490") != std::string::npos)
            CurrentBolt.Grade = "A490";
        REndPlateBolts.Grade = CurrentBolt.Grade;
    }
    w.Fnt = EndPlateBoltFnt(side.bolts.Grade);
    Put("");
    Heading3(side, "3Required Bolt Diameter, db_req:");
    Put("Fnt = " + N(w.Fnt) + " " + StressUnit);

    const float d = beam.d, tf = beam.tf;
    const std::string phi = N(FiOmega0_75N);
    // The printed equations repeat what is computed here, so a change to EndPlateRows needs the
    // same change in the texts. For a four-bolt plate with d = 24, tf = 0.75 and pf = 2, h0 is
    // 25.625 and h1 is 20.875.
    w.h = EndPlateRows(w.kind, d, tf, w.pfo, w.pb);
    if (w.kind == ExtendedEndPlateKind::EightES) {
        const EndPlateRowDistances& h = w.h;
        Put("h1 = " + N(d) + " - " + N(tf) + " / 2 + " + N(w.pfo) + " + " + N(w.pb) + " = " +
            N(h.h1) + " " + LengthUnit);
        Put("h2 = " + N(h.h1) + " - " + N(w.pb) + " = " + N(h.h2) + " " + LengthUnit);
        Put("h3 = " + N(h.h2) + " - " + N(w.pfo) + " - " + N(tf) + " - " + N(w.pfi) + " = " +
            N(h.h3) + " " + LengthUnit);
        Put("h4 = " + N(h.h3) + " - " + N(w.pb) + " = " + N(h.h4) + " " + LengthUnit);
        Put("db_req = (2 * Mf / (pi * " + FiOmega0_75 + " * Fnt * (h1 + h2 + h3 + h4))) ^ 0.5");
        Put("= (2 * " + N(side.mf) + " / (" + N(3.1415926f) + " * " + FiOmega0_75 + " * " +
            N(w.Fnt) + " * (" + N(h.h1) + " + " + N(h.h2) + " + " + N(h.h3) + " + " + N(h.h4) +
            "))) ^ 0.5");
    } else {
        const EndPlateRowDistances& h = w.h;
        Put("h0= " + N(d) + " - " + N(tf) + " / 2 + " + N(w.pfo) + " = " + N(h.h0) + " " +
            LengthUnit);
        Put("h1= " + N(h.h0) + " - " + N(tf) + " - " + N(w.pfi) + " - " + N(w.pfo) + " = " +
            N(h.h1) + " " + LengthUnit);
        Put("db_req = (2 * Mf / (pi * " + FiOmega0_75 + " * Fnt * (h0 + h1))) ^ 0.5");
        Put("=(2 * " + N(side.mf) + " / (" + N(3.1415926f) + " * " + phi + " * " + N(w.Fnt) +
            " * (" + N(h.h0) + " + " + N(h.h1) + "))) ^ 0.5");
    }
    // The design sized the plate for this same diameter.
    const float dbReq = EndPlateRequiredBoltDiameter(w.kind, w.h, side.mf, w.Fnt, FiOmega0_75N);
    w.db = EndPlateBoltDiameter(dbReq, side.bolts.Diameter);
    // An unusable requirement skips SetEndPlateBoltDiameter, so the diameter in the bolt record is
    // not replaced by a meaningless one.
    if (!std::isfinite(dbReq) || dbReq <= 0) {
        // No tensile stress for the grade (or no lever arm): the bolts stay.
        Put("= " + N(dbReq) + " " + LengthUnit + " (NG)");
    } else {
        Put("= " + N(dbReq) + " " + LengthUnit);
        Put("Use " + N(w.db) + " " + LengthUnit + "Bolts");
        SetEndPlateBoltDiameter(side.bolts, w.db);
    }
    Put("");
    // The copy comes after the new diameter is set, so the in/out calls below start from the left
    // side's updated bolts.
    if (!side.right) CurrentBolt = LEndPlateBolts;
    BoltComponent = "MomentEndPlate";
    SeismicMomentEndPlateInOut(0);
    SeismicMomentEndPlateInOut(1);
    // Read again because the diameter and the in/out calls may have changed the edge distance
    // since HingeAndForces took it for the stiffener height. The yield line below uses this newer
    // value.
    w.de = side.bolts.EdgeLong;
}

// --- End plate ----------------------------------------------------------------

void EndPlateThickness(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    // Needs the row distances and bolt diameter from BoltDiameter and the moment from
    // HingeAndForces. It leaves s and Ffu in the work struct, and may reduce pfi and pfo, which
    // the bearing check reads afterwards.
    const MemberData& beam = side.beam;
    const EndPlateData& plate = side.plate;
    const float tp = plate.Thickness, Fyp = plate.Fy, Fup = plate.Fu;
    const float bp = w.bp, g = w.g;
    Put("");
    Put("3End Plate Thickness:");
    Put("");
    Put("");
    // Half the geometric mean of width and gage: bp = 10 and g = 5.5 give 0.5 * 7.416 = 3.71.
    w.s = 0.5f * std::sqrt(bp * g);
    const float s = w.s;
    Put("s = 0.5 * (bp * g) ^ 0.5");
    Put("= 0.5 * (" + N(bp) + " * " + N(g) + ") ^ 0.5 = " + N(s) + " " + LengthUnit);
    Put("");
    // A bolt distance beyond s has no further effect on the yield line, so both distances are cut
    // back to s before yp is computed.
    if (w.pfo > s) {
        w.pfi = w.pfo = s;
        Put("pfi = " + N(s) + " " + LengthUnit);
        Put("pfo = " + N(s) + " " + LengthUnit);
    }
    Put("");

    const EndPlateRowDistances& h = w.h;
    const float pfi = w.pfi, pfo = w.pfo, de = w.de, pb = w.pb;
    // The design's own yield line, so that report and design agree.
    const float yp = EndPlateYieldLine(w.kind, h, bp, g, pfi, s, de, pb);
    // The number yp is already fixed; this switch writes out the formula behind it. The cases and
    // the comparison of de with s must mirror EndPlateYieldLine, or the text will not lead to the
    // printed result.
    switch (w.kind) {
    case ExtendedEndPlateKind::FourE:
        Put("yp= Bp / 2 * (h1 * (1 / pfi + 1 / s) + h0 * (1 / Pfo) - 0.5) + 2 / g * (h1 * (pfi "
            "+ s))");
        Put("= " + N(bp) + " / 2 * (" + N(h.h1) + " * (1 / " + N(pfi) + " + 1 / " + N(s) + ") + " +
            N(h.h0) + " * (1 / " + N(pfo) + ") - 0.5) + 2 / " + N(g) + " * (" + N(h.h1) + " * (" +
            N(pfi) + " + " + N(s) + "))");
        break;
    case ExtendedEndPlateKind::FourES:
        // An edge distance up to s takes the term 1 / (2 * s) and enters the gage term as de.
        // Beyond s the outer row takes 1 / s, and s replaces de.
        if (de <= s) {
            Put("yp = " + N(bp) + " / 2 * (" + N(h.h1) + " * (1 / " + N(pfi) + " + 1 / " + N(s) +
                ") + " + N(h.h0) + " * (1 / " + N(pfo) + " + 1 / (2 * " + N(s) + ")) + 2 / " +
                N(g) + " * (" + N(h.h1) + " * (" + N(pfi) + " + " + N(s) + ") + " + N(h.h0) +
                " * (" + N(de) + " + " + N(pfo) + "))");
        } else {
            Put("yp = " + N(bp) + " / 2 * (" + N(h.h1) + " * (1 / " + N(pfi) + " + 1 / " + N(s) +
                ") + " + N(h.h0) + " * (1 / " + N(pfo) + " + 1 / " + N(s) + ")) + 2 / " + N(g) +
                " * (" + N(h.h1) + " * (" + N(pfi) + " + " + N(s) + ") + " + N(h.h0) + " * (" +
                N(s) + " + " + N(pfo) + "))");
        }
        break;
    case ExtendedEndPlateKind::EightES: {
        Put("");
        // Past s the edge row's yield line forms at s, in the bolt-line term
        // too, as the design sizes it.
        const float edge = de <= s ? de : s;
        const std::string second = "+ 2 / g * (h1 * (de + pb / 4) + h2 * (Pfo + 3 * pb / 4) + "
                                   "h3 * (pfi + pb / 4) + h4 * (s + 3 * pb / 4) + pb ^ 2) + g";
        if (de <= s) {
            Put("yp = Bp / 2 * (h1 * (1 / (2 * de)) + h2 * (1 / Pfo) + h3 * (1 / pfi) + h4 / s)");
            Put(second);
            Put("yp = " + N(bp) + " / 2 * (" + N(h.h1) + " * (1 / (2 * " + N(de) + ")) + " +
                N(h.h2) + " * (1 / " + N(pfo) + ") + " + N(h.h3) + " * (1 / " + N(pfi) + ") + " +
                N(h.h4) + " / " + N(s) + ") _");
        } else {
            Put("yp = Bp / 2 * (h1 * (1 / s) + h2 * (1 / Pfo) + h3 * (1 / pfi) + h4 / s)");
            Put(second);
            Put("yp = " + N(bp) + " / 2 * (" + N(h.h1) + " * (1 / " + N(s) + ") + " + N(h.h2) +
                " * (1 / " + N(pfo) + ") + " + N(h.h3) + " * (1 / " + N(pfi) + ") + " + N(h.h4) +
                " / " + N(s) + ")");
        }
        Put("+ 2 / " + N(g) + " * (" + N(h.h1) + " * (" + N(edge) + " + " + N(pb) + " / 4) + " +
            N(h.h2) + " * (" + N(pfo) + " + 3 * " + N(pb) + " / 4) + " + N(h.h3) + " * (" + N(pfi) +
            " + " + N(pb) + " / 4) + " + N(h.h4) + " * (" + N(s) + " + 3 * " + N(pb) + " / 4) + " +
            N(pb) + " ^ 2) + " + N(g));
        break;
    }
    }
    Put("= " + N(yp) + " " + LengthUnit + Unusable(yp));

    // With Mf = 14070, a factor of 0.9, Fyp = 50 and yp = 200 this is the root of 15618 / 9000,
    // about 1.32. The result is printed as a minimum; the stored plate thickness is not changed by
    // it.
    const float tpReq = std::sqrt(Over(1.11f * side.mf, FiOmega0_9N * Fyp * yp));
    Put("");
    Put(side.right ? "tp_Req = (1.11 * Mf / (" + FiOmega0_9 + "* Fy * yp)) ^ 0.5"
                   : "tp_Req = (1.11 * L_Mf / (" + FiOmega0_9 + "* Fy * yp)) ^ 0.5");
    Put("= (1.11 * " + N(side.mf) + " / (" + FiOmega0_9 + " * " + N(Fyp) + " * " + N(yp) +
        ")) ^ 0.5");
    Put("= " + N(tpReq) + " " + LengthUnit + " (Minimum)" + Unusable(tpReq));

    // The moment acts as a force couple between the flange centres: 14070 / (24 - 0.75) is about
    // 605.
    w.Ffu = Over(side.mf, beam.d - beam.tf);
    Put("");
    Heading3(side, "3Factored Beam Flange Force, Ffu:");
    Put("Ffu = Mf / (d - tbf)");
    Put("= " + N(side.mf) + " / (" + N(beam.d) + " - " + N(beam.tf) + ") = " + N(w.Ffu) + " " +
        ForceUnit + Unusable(w.Ffu));
    // Cleared after its line is printed, so the (NG) mark still appears while the shear checks and
    // the column report receive a finite force.
    if (!std::isfinite(w.Ffu)) w.Ffu = 0;

    // The two shear checks that follow apply to the unstiffened plate, so the stiffened kinds
    // finish here.
    if (w.kind != ExtendedEndPlateKind::FourE) return;
    const float half = w.Ffu / 2;
    Put("");
    Heading3(side, side.right ? "3End Plate Shear Yielding (Out of Plane):"
                              : "3End Plate Shear Yielding:");
    // Gross shear area against half the flange force. With a factor of 1, Fyp = 50, bp = 10 and tp
    // = 1.25 the strength is 375, enough for half of 605.
    const float yielding = FiOmega1N * 0.6f * Fyp * bp * tp;
    Put("FiRn = " + FiOmega1 + " * 0.6 * Fy * bp * tp");
    Put("= " + FiOmega1 + " * 0.6 * " + N(Fyp) + " * " + N(bp) + " * " + N(tp));
    // A failing shear line ends (NG) so that the viewer and a batch run see it.
    if (yielding < half) {
        Put("= " + N(yielding) + " << " + N(w.Ffu) + " / 2 = " + N(half) + " " + ForceUnit);
        Put("Plate Yield Strength not satisfied, Increase thickness (NG)");
    } else {
        Put("= " + N(yielding) + " >_ " + N(w.Ffu) + " / 2 = " + N(half) + ForceUnit + " (OK)");
    }

    Put("");
    Heading3(side, "3End Plate Shear Rupture (Out of Plane):");
    // Deducts two holes, each an eighth of an inch wider than the bolt: bp = 10, db = 1.25 and tp
    // = 1.25 give (10 - 2.75) * 1.25 = 9.06. The printed allowance comes from FractionofinchN(2),
    // so the two must stay equal.
    const float An = (bp - 2 * (w.db + 0.125f * BirInchN)) * tp;
    const std::string hole = N(FractionofinchN(2));
    Put("An = (bp - 2 * (db + " + hole + ")) * tp");
    Put("= (" + N(bp) + " - 2 * (" + N(w.db) + " + " + hole + ")) * " + N(tp) + "= " + N(An) + " " +
        AreaUnit);
    const float rupture = FiOmega0_75N * 0.6f * Fup * An;
    Put("FiRn= " + FiOmega0_75 + " * 0.6 * Fu  * An");
    Put("= " + FiOmega0_75 + " * 0.6 * " + N(Fup) + " * " + N(An));
    if (rupture < half) {
        Put("= " + N(rupture) + " << " + N(w.Ffu) + " / 2 = " + N(half) + " " + ForceUnit);
        Put("Plate Rupture Strength not satisfied (NG)");
    } else {
        Put("= " + N(rupture) + " >_ " + N(w.Ffu) + " / 2 = " + N(half) + " " + ForceUnit +
            " (OK)");
    }
}

void Stiffener(const SeismicEndPlateSide& side) {
    // Finds a stiffener thickness in two steps: enough strength to match the beam web, then enough
    // to satisfy the slenderness limit. For FourE the height is 0, so a positive strength minimum
    // passes the second step unchanged.
    const MemberData& beam = side.beam;
    const float Fyp = side.plate.Fy, Fup = side.plate.Fu;
    Put("");
    Heading3(side, side.right ? "3End Plate Stiffener Minimum Thickness:"
                              : "3End PlateStiffener Thickness:");
    const float tsMin = Over(beam.tw * beam.Fy, Fyp);
    Put("ts_min = tbw * Fyb / Fys");
    Put("= " + N(beam.tw) + " * " + N(beam.Fy) + " / " + N(Fyp));
    Put("= " + N(tsMin) + " " + LengthUnit + Unusable(tsMin));
    Put("");

    Heading3(side, "3stiffener width/thickness ratio:");
    const float E = ElasticModulus;
    const float limit = 0.56f * std::sqrt(Over(E, Fyp));
    const float hst = side.hst;
    float ts = std::isfinite(tsMin) ? tsMin : 0;
    // Adds a sixteenth of an inch until the ratio fits. With a limit of 13.49 and hst = 9, a start
    // of 0.5 gives 18, 16, 14.4 and then 13.09 at 0.6875. The negated comparison also keeps going
    // on NaN, as for 0 / 0, and the step count ends the loop if the limit itself is NaN.
    for (int i = 0; i < kReportSixteenthSteps && !(hst / ts <= limit); ++i)
        ts = ts + FractionofinchN(1);
    side.ts = PlateThickness(ts);
    Put("ts = " + N(ts) + "  >_  " + N(tsMin) + " " + LengthUnit + " (OK)");
    Put("Limiting width/Thickness ratio:");
    Put("=0.56 * (" + N(E) + "/" + N(Fyp) + ") ^ 0.5 = " + N(limit));
    // The ratio is that of the thickness found, before it is rounded to a
    // plate, and the line shows that thickness.
    const float ratio = Over(hst, ts);
    Put("hst/ts = " + N(hst) + "/" + N(ts) + " = " + N(ratio) + "  <_  " + N(limit) + " (OK)");
    Put("");

    if (side.right) {
        Put("3End Plate Stiffener Welds:");
        Put("");
    } else {
        Put("");
        Put("");
        Put("3End Plate Stiffener Welds:");
    }
    const float weldLimit = 0.375f * BirInchN;
    // Tests the rounded plate thickness, not the one found by the loop. Exactly three eighths of
    // an inch still takes fillet welds.
    if (side.ts > weldLimit) {
        Put("Stiffener thicknes, ts = " + N(side.ts) + (side.right ? "  >>  " : " > ") +
            N(weldLimit) + " " + LengthUnit);
        Put("Use CJP Groove welds");
    } else {
        Put("Stiffener thicknes, ts = " + N(side.ts) + " <_ " + N(weldLimit) + " " + LengthUnit);
        Put("Use fillet welds");
        Put("Beam Flange to Stiffener Weld:");
        const float flange = Over(Fup * side.ts, 1.414f * Fexx);
        Put("w_Req = Fu * ts / (1.414 * Fexx)");
        Put("= " + N(Fup) + " * " + N(side.ts) + " /(1.414 * " + N(Fexx) + ")");
        Put("= " + N(flange) + " " + LengthUnit + Unusable(flange));
        Put("End Plate to Stiffener Weld:");
        // The smaller divisor makes this weld larger than the flange weld: ts = 0.375, Fup = 65
        // and Fexx = 70 give about 0.274 here and 0.246 there.
        const float plate = Over(Fup * side.ts, 1.273f * Fexx);
        Put(side.right ? "w_Req = Fu * ts / (1.273 * Fexx)" : "w_Req = Fu * L_ts / (1.273 * Fexx)");
        Put("= " + N(Fup) + " * " + N(side.ts) + " /(1.273 * " + N(Fexx) + ")");
        Put("= " + N(plate) + " " + LengthUnit + Unusable(plate));
    }
}

void BoltShearAndBearing(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    const bool eight = w.kind == ExtendedEndPlateKind::EightES;
    const int NB = eight ? 8 : 4;
    // Bolts in each of the inner and outer groups, half of NB; the bearing strength adds the two
    // groups.
    const int ni = eight ? 4 : 2;
    const float Vu = side.vu;
    if (side.right) {
        Put("");
        Put(" ");
        Put("3Bolt Shear Rupture Strength:");
        Put("");
    } else {
        Put(" ");
        Put(" ");
        Put("3Bolt Shear Rupture Strength:");
    }
    // The side's bolts carry the strength of the diameter the report chose.
    const float one = side.bolts.BoltStrength;
    // The shear line is printed for these two specifications; the bearing checks below run
    // whatever Spec holds.
    if (Spec == "ASD" || Spec == "LRFD") {
        const float shear = NB * one;
        Put("= NB * Fv = " + N(static_cast<float>(NB)) + " * " + N(one));
        Put("= " + N(shear) + (shear >= Vu ? " >_ " : " << ") + N(Vu) + " " + ForceUnit +
            (shear >= Vu ? " (OK)" : " (NG)"));
    }

    Put("");
    Heading3(side, "3Bolt Bearing:");
    const float db = side.bolts.Diameter;
    float Lc = 0;
    // The clear distance runs between hole edges. Eight-bolt plates measure it along the pitch,
    // four-bolt plates across the flange: 2 + 0.75 + 2 - (1.25 + 0.0625) = 3.4375. The pf values
    // are those left by the plate section, possibly reduced to s.
    if (eight) {
        Lc = w.pb - (db + FractionofinchN(1));
        Put("Lc = pb - (db + " + Fractionofinch(1) + ")");
        Put("= " + N(w.pb) + " - (" + N(db) + " + " + Fractionofinch(1) + ")= " + N(Lc) + " " +
            LengthUnit);
    } else {
        Lc = w.pfi + side.beam.tf + w.pfo - (db + FractionofinchN(1));
        Put("Lc = pfi + tf + Pfo - (db + " + Fractionofinch(1) + ")");
        Put("= " + N(w.pfi) + " + " + N(side.beam.tf) + " + " + N(w.pfo) + " - (" + N(db) + " + " +
            Fractionofinch(1) + ") = " + N(Lc) + " " + LengthUnit);
    }
    const std::string phi = FiOmega0_75;
    const auto bearing = [&](float t, float Fu) {
        // The second term governs once Lc exceeds twice the bolt diameter. Lc = 3.4375, db = 1.25,
        // t = 1.25 and Fu = 65 give min(335.2, 243.75), and two groups of two bolts at 0.75 then
        // carry 731.25.
        const float rn = Min(1.2f * Lc * t * Fu, 2.4f * db * t * Fu);
        // Inner and outer bolts share one value, so the loop prints the same numbers under both
        // names.
        for (const char* name : {"Rni", "Rno"}) {
            Put(std::string(name) + " = Min(1.2 * Lc * t * Fu, 2.4 * db * t * Fu)");
            Put("= Min(1.2 * " + N(Lc) + " * " + N(t) + " * " + N(Fu) + " , 2.4 * " + N(db) +
                " * " + N(t) + " * " + N(Fu) + ")");
            Put("= " + N(rn) + " " + ForceUnit);
        }
        const float strength = FiOmega0_75N * ni * rn + FiOmega0_75N * ni * rn;
        const std::string n = N(static_cast<float>(ni));
        Put("= " + phi + " * Ni * Rni + " + phi + " * No * Rno");
        Put("FiRn = " + phi + " * " + n + " * " + N(rn) + " + " + phi + " * " + n + " * " + N(rn));
        Put("= " + N(strength) + (strength >= Vu ? " >_ " : " << ") + N(Vu) + ForceUnit +
            (strength >= Vu ? " (OK)" : " (NG)"));
    };
    Put("Bearing On End Plate:");
    bearing(side.plate.Thickness, side.plate.Fu);
    Put("Bearing On Column Flange");
    // The same bolts also bear on the column flange, so the check is repeated with the column's
    // thickness and strength; either part may be the weaker one.
    bearing(Column.tf, Column.Fu);
}

void BeamWelds(const SeismicEndPlateSide& side) {
    Put("");
    Put(side.right ? "3Beam-to-End Plate Welds" : "3Beam-to-End Plate Welds:");
    if (side.right) Put("");
    Put("Beam Flange to End Plate Weld is CJP");
    // Fixed text with no calculation behind it; a unit system other than these two gets no fillet
    // size line.
    if (Units == "US") Put("with 5/16 inch fillet weld on inside face of flange.");
    if (Units == "Metric") Put("with 8 mm fillet weld on inside face of flange.");
    Put("");
    Put("Beam Web-to-End Plate Weld:");
    Put("Use CJP Weld.");
}

void PrequalificationBlock(const SeismicEndPlateSide& side, EndPlateReportWork& w) {
    // Repeats the lookups aloud so that their checks appear together near the end. Width, gage and
    // pitch are clamped again and stored, which gives the column report values that match the bolt
    // diameter chosen meanwhile.
    LookUpLimits(w, "tp", false);
    LookUpLimits(w, "bp", false);
    w.bp = Clamp(w, w.bp);
    side.plate.Width = w.bp;
    LookUpLimits(w, "g", false);
    w.g = Clamp(w, Column.Gage);
    LookUpLimits(w, "Pf", false);
    if (w.kind == ExtendedEndPlateKind::EightES)
        w.pb = ReportEightBoltPitch(w, side.bolts.Diameter, false);
    side.bolts.SpacingLong = w.pb;
}

void EndPlateReport(const SeismicEndPlateSide& side) {
    // A side without a beam returns before any output or any change to shared state.
    if (side.beam.Name == "None") return;
    PrintPrequalification = true;
    side.active = -1;
    // A fresh work struct per side keeps one side's bounds and distances out of the other's
    // report.
    EndPlateReportWork w;
    w.kind = ReportKind();
    BeamLimitations(side, w);
    HingeAndForces(side, w);
    BoltDiameter(side, w);
    EndPlateThickness(side, w);
    Stiffener(side);
    BoltShearAndBearing(side, w);
    BeamWelds(side);
    PrequalificationBlock(side, w);
    // Comes last because it takes the finished work values, including the flange force and the
    // final width, gage and pitch.
    EndPlateColumnReport(side, w);
}

} // namespace

void SeismicEndPlateReport_Right() {
    EndPlateReport(RightEndPlateSide());
}

void SeismicEndPlateReport_Left() {
    EndPlateReport(LeftEndPlateSide());
}
