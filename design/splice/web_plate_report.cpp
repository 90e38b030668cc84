// The web splice section of the column splice report: the plates of
// "Flange And Web Plates", or the channels a directly welded splice leaves in
// place, welded or bolted to the lower and the upper column web.
#include "design/splice/splice_work.h"
#include "design/splice/weld_group.h"
#include "kernel/eccentric_bolts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

/// What the lower and the upper column's sections read and write, and the
/// few texts in which they differ.
struct WebReportSide {
    bool upper;
    const MemberData& column;
    const BoltData& bolts;
    const std::string& boltedWelded;
    float fillerThick;
    float weldSize, vertWeldLength;
    float fillerWeldSize, fillerWeldLength, fillerWidth;
    int16_t boltRows;
    float fillerBoltRows;
    float gage, spacing;
    float holeVertPL, holeVertC, holeHorizPL, holeHorizC;
    float vertEdgePLW, horizEdgePL, vertEdgeColumn;
    float plateLength; ///< the element's length on this column
    const char* heading;
    const char* boltsTitle;
};

WebReportSide LowerReportSide(const ColSpliceData& s) {
    return {false,
            BColumn,
            LowerSpliceBolts,
            s.LowerBoltedWelded,
            s.FillerThickLCW,
            s.WeldSizeLCW,
            s.VertWeldLengthLCW,
            s.FillerWeldSizeLCW,
            s.FillerWeldLengthLCW,
            s.FillerWidthLCW,
            s.BoltRowsLCW,
            s.FillerBoltRowsLCW,
            s.GageLCW,
            s.SpacingLCW,
            s.HoleVertLPL,
            s.HoleVertLC,
            s.HoleHorizLPL,
            s.HoleHorizLC,
            s.VertEdgeBotPLW,
            s.HorizEdgeWPLLC,
            s.VertEdgeLC,
            s.WPLBotLength,
            "Connection to Lower Column Web",
            "Bolts on Lower Column Web"};
}

WebReportSide UpperReportSide(const ColSpliceData& s) {
    return {true,
            TColumn,
            UpperSpliceBolts,
            s.UpperBoltedWelded,
            s.FillerThickUCW,
            s.WeldSizeUCW,
            s.VertWeldLengthUCW,
            s.FillerWeldSizeUCW,
            s.FillerWeldLengthUCW,
            s.FillerWidthUCW,
            s.BoltRowsUCW,
            s.FillerBoltRowsUCW,
            s.GageUCW,
            s.SpacingUCW,
            s.HoleVertUPL,
            s.HoleVertUC,
            s.HoleHorizUPL,
            s.HoleHorizUC,
            s.VertEdgeTopPLW,
            s.HorizEdgeWPLUC,
            s.VertEdgeUC,
            s.WPLTopLength,
            "Connection to Upper Column Web",
            "Bolts on Upper Column Web"};
}

/// The elements and forces of the section.
struct WebReportLoads {
    bool channels = false;
    std::string element, elements; ///< "Plate", "Plates" or "Channel", "Channels"
    float n = 0, d = 0, t = 0;
    float H = 0, Pv = 0, Fr = 0;
};

std::string WebPhi() {
    return TrimRight(PhiSymbol);
}

std::string WebLU() {
    return " " + LengthUnit;
}

/// label minimum <_ size: a weld at least the least size the parts ask.
void WebWeldMinimumLine(const std::string& passLabel, const std::string& failLabel, float wmin,
                        float w) {
    const bool ok = wmin <= w;
    ReportOut((ok ? passLabel : failLabel) + weldsize_(wmin) + (ok ? " <_ " : " >> ") +
              weldsize_(w) + WebLU() + (ok ? "  (OK)" : "  (NG)"));
}

/// label actual >_ required: a spacing or an edge distance at least the
/// least one.
void WebGeometryLine(const std::string& label, float actual, float required) {
    const bool ok = actual >= required;
    ReportOut(label + f_(actual) + (ok ? " >_ " : " << ") + f_(required) + WebLU() +
              (ok ? "  (OK)" : "  (NG)"));
}

/// "= wu << w = size" or " >_ ": the smaller of the useful and the actual
/// size is the weld that counts.
float WebUsefulWeld(float wu, float w, const std::string& what) {
    const bool smaller = wu < w;
    ReportOut("= " + f_(wu) + (smaller ? " << " : " >_ ") + what + f_(w) + WebLU());
    return smaller ? wu : w;
}

void WebWeldGroupCheck(float kL, float L, float w, const WebReportLoads& loads, const char* shape) {
    WeldLengthForShear(1, kL, L, w, Quotient(loads.H, loads.n), Quotient(loads.Pv, loads.n),
                       TwoInchN, shape);
}

/// The welds of the elements (and fillers) on one column web, then the shear
/// of the elements.
void WebWeldedLines(const WebReportSide& side, const WebReportLoads& loads) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float tf = side.fillerThick;
    const float t = loads.t;
    const float Fup = s.Fu;
    const float Wmin0 = MinimumWeld(c.tw, t);
    const float Wmin1 = MinimumWeld(tf, t);
    const float Wmin2 = MinimumWeld(c.tw, tf);
    const std::string Fexx707 = ") / (0.707 * " + f_(Fexx) + ")";
    const float twShare = Quotient(c.tw, loads.n);
    const float Fexx707Value = 0.707f * Fexx;
    ReportOut("");
    AddReportHeading("    Welds");
    ReportOut("3Welds:");
    ReportOut("");
    if (tf > 0 && tf < ceyrekinchn) {
        // The filler is not developed; the weld passes through it.
        ReportOut(loads.element + "/Web Weld (with fillers):" + weldsize_(side.weldSize) + WebLU());
        ReportOut("");
        ReportOut(side.upper ? std::string("Useful Weld Size on Splice Channel & Filler:")
                             : "Useful Weld Size on Splice " + loads.element + " Filler:");
        const float wu = Quotient(Min(Fup * t, c.Fu * twShare), Fexx707Value);
        ReportOut("wu = Min(Fup * t; Fuc * tw') / (0.707 * Fexx)");
        ReportOut("= Min(" + f_(Fup) + " * " + f_(t) + "; " + f_(c.Fu) + " * " + f_(twShare) +
                  Fexx707);
        const float w = WebUsefulWeld(wu, side.weldSize - tf, "w - t_fill = ");
        WebWeldGroupCheck(side.vertWeldLength, loads.d, w, loads, "C");
    } else if (tf >= ceyrekinchn) {
        // The element is welded to the filler, the filler to the web.
        ReportOut(loads.element + "/Filler Weld:" + weldsize_(side.weldSize) + WebLU());
        ReportOut("");
        WebWeldMinimumLine("Min. Weld Size = ", "Min. Weld Size = ", Wmin1, side.weldSize);
        ReportOut("");
        ReportOut(side.upper ? std::string("Useful Weld Size:")
                             : "Useful Weld Size on Splice " + loads.element + "/Filler:");
        const float wu = Quotient(Fup * Min(t, tf), Fexx707Value);
        ReportOut("wu = Fu * Min(t; t_fill) / (0.707 * Fexx)");
        ReportOut("= " + f_(Fup) + " * Min(" + f_(t) + "; " + f_(tf) + Fexx707);
        const float w = WebUsefulWeld(wu, side.weldSize, "w = ");
        WebWeldGroupCheck(side.vertWeldLength, loads.d, w, loads, "C");
        ReportOut("");
        ReportOut("Filler/Web Weld:" + weldsize_(side.fillerWeldSize) + WebLU());
        ReportOut("");
        ReportOut("");
        WebWeldMinimumLine("Min. Weld Size (Filler/Web) = ", "Minimum Weld Size (Filler/Web) = ",
                           Wmin2, side.fillerWeldSize);
        ReportOut("Useful Weld Size on Filler/Web:");
        const float wuFiller = Quotient(Min(Fup * tf, c.Fu * twShare), Fexx707Value);
        ReportOut("wu = Min(Fup * t_fill; Fuc * tw) / (0.707 * Fexx)");
        ReportOut("= Min(" + f_(Fup) + " * " + f_(tf) + "; " + f_(c.Fu) + " * " + f_(twShare) +
                  Fexx707);
        const float wFiller = WebUsefulWeld(wuFiller, side.fillerWeldSize, "w = ");
        WebWeldGroupCheck(side.fillerWeldLength, side.fillerWidth, wFiller, loads, "II");
    } else {
        ReportOut(loads.element + "/Web Weld:" + weldsize_(side.weldSize) + WebLU());
        ReportOut("");
        WebWeldMinimumLine("Minimum Weld Size = ", "Minimum Weld Size = ", Wmin0, side.weldSize);
        ReportOut("");
        ReportOut("Useful Weld Size on Splice " + loads.element + ":");
        const float wu = Quotient(Min(Fup * t, c.Fu * twShare), Fexx707Value);
        ReportOut(side.upper ? "wu = Min(Fup * t; Fuc * tw') / (0.707* Fexx)"
                             : "wu = Min(Fup * t; Fuc * tw') / (0.707 * Fexx)");
        ReportOut("= Min(" + f_(Fup) + " * " + f_(t) + "; " + f_(c.Fu) + " * " + f_(twShare) +
                  Fexx707);
        const float w = WebUsefulWeld(wu, side.weldSize, "w = ");
        WebWeldGroupCheck(side.vertWeldLength, loads.d, w, loads, "C");
        ReportOut("");
    }

    // The shear of the elements: each of the n elements takes its share.
    AddReportHeading("    " + loads.element + " Shear");
    ReportOut(loads.element + " Shear:");
    ReportOut("");
    const float Rn = FiOmega0_9N * 0.6f * s.Fy * loads.n * loads.d * t;
    ReportOut(WebPhi() + "Rn = 2 * d * t * " + FiOmega0_9 + " *0.6 * Fy");
    ReportOut("= 2 * " + f_(loads.d) + " * " + f_(t) + " * " + FiOmega0_9 + " *0.6 * " + f_(s.Fy));
    ReportOut(StrengthResultLine(Rn, loads.H));
    ReportOut("");
}

/// The eccentric bolt group of `rows` rows under the section's forces, its
/// coefficient lines and the inclined load; returns C' and sets N.
float WebBoltCoefficientLines(const WebReportSide& side, const WebReportLoads& loads, float e,
                              int16_t rows, bool fillerBolts, float& N) {
    float C = 0;
    EccentricBolt(e, side.gage, side.spacing, rows, 2, C);
    N = 2.0f * rows;
    ReportOut("Eccentricity = " + f_(e) + WebLU());
    ReportOut("Bolt Grid: 2 X " + f_(static_cast<float>(rows)));
    ReportOut("Spacing: " + f_(side.gage) + " X " + f_(side.spacing) + WebLU());
    ReportOut("Bolt Capacity Coefficient, C = " + f_(C));
    if (!(loads.Pv > 0)) return C;
    // The inclined load: between the plain coefficient and the bolt count.
    const float sine = Quotient(loads.Pv, loads.Fr);
    const float cosine = Quotient(loads.H, loads.Fr);
    const float A = Quotient(N, C);
    const float Ca = max(Quotient(A * C, sine + A * cosine), C);
    const float angle = std::atan2(loads.Pv, loads.H) * 180 / 3.1415926f;
    const std::string theta = "\u00D8";
    ReportOut("Adjustment for Inclined Load:");
    ReportOut(theta + " = " + f_(angle) + " Degrees");
    ReportOut("Cmax = " + f_(N) + (side.upper || fillerBolts ? ";  A = " : "; A = ") + f_(A));
    ReportOut(std::string(side.upper && fillerBolts ? "Ca = Max(C, [" : "Ca = Max(C; [") +
              "A * C / (Sin(" + theta + ") + A * Cos(" + theta + "))])");
    ReportOut("= Max(" + f_(C) + "; [" + f_(A) + " * " + f_(C) + " / (" + f_(sine) + " + " + f_(A) +
              " * " + f_(cosine) + ")])");
    ReportOut("= " + f_(Ca));
    ReportOut("");
    return Ca;
}

void WebBoltShearLine(float Cp, float Fv, bool inclined, float demand) {
    ReportOut(WebPhi() + (inclined ? "Rn = Ca*Fv = " : "Rn = C*Fv = ") + f_(Cp) + " * " + f_(Fv));
    ReportOut(StrengthResultLine(Fv * Cp, demand));
    ReportOut("");
}

void WebColumnBearingLines(const WebReportSide& side, float Cp, float N, float Fbs, float demand) {
    const float tw = side.column.tw;
    const float Rn = Quotient(Cp, N) * tw * N * Fbs;
    ReportOut(WebPhi() + "Rn = N * Fbs * tw * (C/N) = " + f_(N) + " * " + f_(Fbs) + " * " + f_(tw) +
              " * (" + f_(Cp) + "/" + f_(N) + ")");
    ReportOut(StrengthResultLine(Rn, demand));
    ReportOut("");
}

/// The elements bolted to one column web: spacing and edges, bolt shear,
/// bearing on the web and on the elements, the elements' shear and the bolts
/// that develop a thick filler.
void WebBoltedLines(const WebReportSide& side, const WebReportLoads& loads) {
    ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float tf = side.fillerThick;
    const float t = loads.t;
    const float Fup = s.Fu;
    const float db = ColSpliceBolts.Diameter;
    const bool slipCritical = ColSpliceBolts.ConnectionType == "SC";
    const std::string& holeType = side.bolts.HoleType;
    const float width = side.gage + 2 * side.horizEdgePL;
    if (!side.upper) s.WPLWidth = width;
    AddReportHeading(std::string("   ") + side.boltsTitle);
    ReportOut(std::string("1") + side.boltsTitle);
    ReportOut("");
    const float FuT = Min(Fup * 2 * t, c.Fu * c.tw);
    const float shearPerBolt = Quotient(loads.H, 2.0f * side.boltRows);

    ReportOut("Bolt Vertical Spacing:");
    const float smin = MinimumSpacing(db, 0, FuT, max(side.holeVertPL, side.holeVertC), holeType);
    WebGeometryLine("s = ", side.spacing, smin);
    ReportOut("");
    ReportOut("Bolt Horizontal  Spacing:");
    const float gmin =
        MinimumSpacing(db, shearPerBolt, FuT, max(side.holeHorizC, side.holeHorizPL), holeType);
    WebGeometryLine("g = ", side.gage, gmin);
    ReportOut("");
    ReportOut("Bolt Vertical Edge Dist. on " + loads.elements + ":");
    const float Evmin =
        MinimumEdgeDist(db, 0, Fup * 2 * t, ShearedEdge(db), 0, side.holeVertPL, holeType);
    WebGeometryLine("Ev = ", side.vertEdgePLW, Evmin);
    ReportOut("");
    if (!loads.channels) {
        ReportOut("Bolt Horizontal Edge Dist. on " + loads.elements + ":");
        const float Ehmin = MinimumEdgeDist(db, shearPerBolt, Fup * 2 * t, ShearedEdge(db), 0,
                                            side.holeHorizPL, holeType);
        WebGeometryLine("Eh = ", side.horizEdgePL, Ehmin);
        ReportOut("");
    }
    ReportOut("Bolt Vertical Edge Dist. on Column:");
    const float Evcmin = MinimumEdgeDist(db, 0, 1.0f, ShearedEdge(db), 0, side.holeVertC, holeType);
    WebGeometryLine("Evc = ", side.vertEdgeColumn, Evcmin);
    ReportOut("");
    if (side.upper) {
        ReportOut("");
        s.WPLWidth = width;
    }

    // Bolt shear, reduced for a filler of 1/4 to 3/4 in. under bearing-type
    // bolts.
    AddReportHeading("   Bolt Shear");
    ReportOut("3Bolt Shear Capacity (Splice):");
    ReportOut("");
    float r = 1;
    if (!slipCritical && tf > ceyrekinchn && tf <= 0.75f * BirInchN) {
        ReportOut("Strength Reduction for Bolts:");
        ReportOut("");
        if (Units == "US") {
            r = 1 - 0.4f * (tf - 0.25f);
            if (side.upper) {
                ReportOut("Reduction Factor, r = 1- 0.4 * (t_fil - " + ceyrekinch + ")");
                ReportOut("= 1- 0.4 * (" + f_(tf) + " - " + ceyrekinch + ") = " + f_(r));
            } else {
                ReportOut("Reduction Factor, r = 1- 0.4 * (t_fil - 0.25 )");
                ReportOut("= 1- 0.4 * (" + f_(tf) + " - 0.25 ) = " + f_(r));
            }
        } else {
            r = 1 - 0.0154f * (tf - 6);
            ReportOut("Reduction Factor, r = 1- 0.0154 * (t_fil - 6 )");
            ReportOut("= 1- 0.0154 * (" + f_(tf) + " - 6 ) = " + f_(r));
        }
        ReportOut("");
    }
    const float Fv = r * loads.n * side.bolts.BoltStrength;
    const bool inclined = loads.Pv > 0;
    const float e = side.vertEdgeColumn + (side.boltRows - 1) * side.spacing / 2;
    float N = 0;
    const float Cp = WebBoltCoefficientLines(side, loads, e, side.boltRows, false, N);
    WebBoltShearLine(Cp, Fv, inclined, loads.Fr);

    // Bearing on the column web, then on the elements.
    AddReportHeading("   Bolt Bearing");
    ReportOut("Bolt Bearing on Column Web:");
    ReportOut("");
    const float FbsColumn = SpacingBearing(1, side.gage, side.holeHorizC, db, holeType, c.Fu);
    WebColumnBearingLines(side, Cp, N, FbsColumn, loads.Fr);

    AddReportHeading("   Splice " + loads.elements);
    ReportOut("3Splice " + loads.elements + ":");
    ReportOut("");
    ReportOut("Bolt Bearing on " + loads.elements + ":");
    ReportOut("");
    const float Fbs = SpacingBearing(1, side.gage, side.holeHorizPL, db, holeType, Fup);
    const float Fbe = EdgeBearing(1, side.horizEdgePL, side.holeHorizPL, db, Fup, holeType);
    const float bearing = Quotient(Cp, N) * t * (Fbe + Fbs) * side.boltRows * loads.n;
    ReportOut(WebPhi() + (side.upper ? "Rn = 2 * Nr *(Fbe +  Fbs) * t * (C/N)"
                                     : "Rn = 2 * Nr * (Fbe +  Fbs) * t * (C/N)"));
    ReportOut("= 2 *" + f_(static_cast<float>(side.boltRows)) + " *(" + f_(Fbe) + " + " + f_(Fbs) +
              ") * " + f_(t) + " * (" + f_(Cp) + "/" + f_(N) + ")");
    ReportOut(StrengthResultLine(bearing, loads.Fr));
    ReportOut("");

    // The elements' shear on the gross and the net area, all n of them.
    AddReportHeading(side.upper ? "    " + loads.element + " Shear"
                                : "     " + loads.element + " Shear:");
    ReportOut("Shear On Gross Area:");
    ReportOut("");
    const float gross = FiOmega0_9N * 0.6f * s.Fy * loads.n * loads.d * t;
    ReportOut(WebPhi() + "Rn = 2 * d * t * " + FiOmega0_9 + " *0.6 * Fy");
    ReportOut("= 2 * " + f_(loads.d) + " * " + f_(t) + " * " + FiOmega0_9 + " *0.6 * " + f_(s.Fy));
    ReportOut(StrengthResultLine(gross, loads.H));
    ReportOut("");
    ReportOut("Shear On Net Area:");
    ReportOut("");
    const float net = FiOmega0_75N * 0.6f * Fup * loads.n *
                      (loads.d - 2 * (side.holeHorizPL + FractionofinchN(1))) * t;
    ReportOut(WebPhi() + "Rn = 2 * (d - 2 * (dh + " + Fractionofinch(1) + ")) * t * " +
              FiOmega0_75 + "*0.6 * Fu");
    ReportOut("= 2 * (" + f_(loads.d) + " - 2 * (" + f_(side.holeHorizPL) + " + " +
              Fractionofinch(1) + ")) * " + f_(t) + " * " + FiOmega0_75 + "*0.6 * " + f_(Fup));
    ReportOut(StrengthResultLine(net, loads.H));
    ReportOut("");

    if (slipCritical || !(tf > 0.75f * BirInchN)) return;
    // A filler above 3/4 in. is developed by bolts of its own beyond the
    // element.
    AddReportHeading("   Aditional Bolts on Fillers");
    ReportOut("3Aditional Bolts on Fillers:");
    ReportOut("");
    const float Ffill = Quotient(loads.Fr * 2 * tf, c.tw + 2 * tf);
    ReportOut("Develop Fillers for Fr*2*t_fill/(tw+2*t_fill) = " + f_(Ffill) + " " + ForceUnit);
    ReportOut("");
    const auto rows = static_cast<int16_t>(std::lround(side.fillerBoltRows));
    const float eFiller = side.plateLength + side.vertEdgeColumn + (rows - 1) * side.spacing / 2;
    float Nf = 0;
    const float Cf = WebBoltCoefficientLines(side, loads, eFiller, rows, true, Nf);
    WebBoltShearLine(Cf, Fv, inclined, Ffill);
    ReportOut("Bolt Bearing on Fillers:");
    ReportOut("");
    const float FbsFiller = SpacingBearing(1, side.gage, side.holeHorizPL, db, holeType, Fup);
    const float FbeFiller = EdgeBearing(1, side.horizEdgePL, side.holeHorizPL, db, Fup, holeType);
    const float onFillers = Quotient(Cf, Nf) * tf * (FbeFiller + FbsFiller) * rows * loads.n;
    ReportOut(WebPhi() + (side.upper ? "Rn = 2 * Nr * (Fbe + Fbs) * t * (C/N)"
                                     : "Rn = 2 *Nr* (Fbe + Fbs) * t * (C/N)"));
    ReportOut("= 2 *" + f_(static_cast<float>(rows)) + " *(" + f_(FbeFiller) + " + " +
              f_(FbsFiller) + ") * " + f_(tf) + " * (" + f_(Cf) + "/" + f_(Nf) + ")");
    ReportOut(StrengthResultLine(onFillers, Ffill));
    ReportOut("");
    ReportOut("Bolt Bearing on Column Web:");
    ReportOut("");
    const float FbsWeb = SpacingBearing(1, side.gage, side.holeHorizC, db, holeType, c.Fu);
    WebColumnBearingLines(side, Cf, Nf, FbsWeb, Ffill);
}

void WebConnectionLines(const WebReportSide& side, const WebReportLoads& loads) {
    AddReportHeading(std::string("   ") + side.heading);
    ReportOut(std::string("1") + side.heading);
    ReportOut("");
    if (side.boltedWelded != "Bolted")
        WebWeldedLines(side, loads);
    else
        WebBoltedLines(side, loads);
}

} // namespace

void WebPlateCapacity(SpliceWebConnection which, float Pv) {
    const ColSpliceData& s = ColSplice;
    WebReportLoads loads;
    loads.channels = s.SpliceType == "Directly Welded";
    loads.H = s.DesignShear;
    if (!loads.channels) {
        loads.element = "Plate";
        loads.elements = "Plates";
        loads.n = 2;
        loads.d = s.WPLWidth;
        loads.t = s.WPLThickness;
        loads.Fr = s.DesignShear;
    } else {
        loads.element = "Channel";
        loads.elements = "Channels";
        loads.n = s.nNumChannels;
        const int index = s.ChannelIndex;
        if (index >= 1 && index <= nChannels) {
            loads.d = Channel[index].d;
            loads.t = Channel[index].tw;
        }
        loads.Pv = Pv;
        loads.Fr = std::sqrt(loads.H * loads.H + Pv * Pv);
    }

    if (!loads.channels) {
        AddReportHeading("Web Splice");
        ReportOut("1Web Splice:");
        ReportOut("");
        ReportOut("Vertical Force = " + f_(loads.Pv) + " " + ForceUnit);
        ReportOut("Horizontal Force = " + f_(loads.H) + " " + ForceUnit);
        ReportOut("Resultant Force, Fr = " + f_(loads.Fr) + " " + ForceUnit);
        ReportOut("");
        const std::string plates = "Web Plates: 2PL " + f_(s.WPLLength) + "X" + f_(s.WPLWidth) +
                                   "X" + f_(s.WPLThickness) + WebLU() + "  - " + s.Material;
        if (loads.Fr == 0) {
            ReportOut("Use Nominal Splice.");
            ReportOut(plates);
            ReportOut("");
            return;
        }
        ReportOut(plates);
        ReportOut("");
    }
    if (which != SpliceWebConnection::Upper) WebConnectionLines(LowerReportSide(s), loads);
    if (which != SpliceWebConnection::Lower) WebConnectionLines(UpperReportSide(s), loads);
}
