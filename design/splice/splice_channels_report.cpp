// The web channels of a directly welded splice that stay in place: their
// welds or bolts to each column web, bearing and block shear, and tension.
#include "design/splice/splice_channels.h"

#include "design/splice/splice_tables.h"
#include "design/splice/splice_work.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <string>

namespace {

/// What one column's side of the channels reads, upper or lower.
struct ChannelSide {
    bool upper;
    bool bolted;
    SpliceWebConnection code;
    const MemberData& column;
    const BoltData& bolts;
    int N;      ///< bolt rows
    float Nf;   ///< filler bolt rows
    float g, s; ///< gage, vertical spacing
    float ce;   ///< vertical edge distance on the column
    float E;    ///< vertical edge distance on the channel
    float e;    ///< the same for block shear
    float colVert, colHoriz;
    float chVert, chHoriz;
    float w, Lx, Ly;
    float tFill, wf, Lb;
};

ChannelSide UpperChannelSide() {
    const ColSpliceData& s = ColSplice;
    return {true,
            s.UpperBoltedWelded == "Bolted",
            SpliceWebConnection::Upper,
            TColumn,
            UpperSpliceBolts,
            s.BoltRowsUCW,
            s.FillerBoltRowsUCW,
            s.GageUCW,
            s.SpacingUCW,
            s.VertEdgeUC,
            s.VertEdgeTopPLW,
            s.VertEdgeTopPLFl,
            s.HoleVertUC,
            s.HoleHorizUC,
            s.HoleVertUPL,
            s.HoleHorizUPL,
            s.WeldSizeUCW,
            s.HorizWeldHalfLengthUCW,
            s.VertWeldLengthUCW,
            s.FillerThickUCW,
            s.FillerWeldSizeUCW,
            s.FillerWeldLengthUCW};
}

ChannelSide LowerChannelSide() {
    const ColSpliceData& s = ColSplice;
    return {false,
            s.LowerBoltedWelded == "Bolted",
            SpliceWebConnection::Lower,
            BColumn,
            LowerSpliceBolts,
            s.BoltRowsLCW,
            s.FillerBoltRowsLCW,
            s.GageLCW,
            s.SpacingLCW,
            s.VertEdgeLC,
            s.VertEdgeBotPLW,
            s.VertEdgeBotPLFl,
            s.HoleVertLC,
            s.HoleHorizLC,
            s.HoleVertLPL,
            s.HoleHorizLPL,
            s.WeldSizeLCW,
            s.HorizWeldHalfLengthLCW,
            s.VertWeldLengthLCW,
            s.FillerThickLCW,
            s.FillerWeldSizeLCW,
            s.FillerWeldLengthLCW};
}

/// The channel of the record, or an empty shape when the index is outside
/// the table.
const ShapeData& SpliceChannelShape() {
    static const ShapeData none;
    const int index = ColSplice.ChannelIndex;
    if (index < 1 || index >= static_cast<int>(Channel.size())) return none;
    return Channel[index];
}

/// The forces and channel values all checks of one run share.
struct ChannelLoads {
    float Fwt, Fwc, F;
    int n;    ///< number of channels
    float Fw; ///< force per channel
    float t;  ///< web of one channel
    float A;  ///< area of one channel
};

std::string ChannelPhi() {
    return TrimRight(PhiSymbol);
}

std::string ChannelSizeVerdict(bool ok) {
    return ok ? "  (OK)" : "  (NG)";
}

/// A weld verdict that names the force per channel.
std::string ChannelWeldVerdict(float Rn, float Fw) {
    const bool ok = Meets(Rn, Fw);
    return "= " + f_(Rn) + (ok ? " >_ Fw = " : " << Fw = ") + f_(Fw) + " " + ForceUnit +
           (ok ? " (OK)" : " (NG)");
}

float ChannelFilletStrength(float length, float size) {
    return length * size * FiOmega0_75N * 0.4242f * Fexx;
}

/// "Rn = length * size ..." as formula and number lines and the strength.
/// `closing` follows the size in both lines: the thin filler's formula has
/// always carried one bracket more than it opens.
float ChannelFilletLines(const std::string& lengthFormula, const std::string& sizeWord,
                         const std::string& lengthNumbers, float length, float size,
                         const std::string& closing = "") {
    ReportOut("");
    ReportOut(ChannelPhi() + "Rn = " + lengthFormula + " * " + sizeWord + closing + " * " +
              FiOmega0_75 + " *0.4242" + " * Fexx");
    ReportOut("= " + lengthNumbers + " * " + f_(size) + closing + " * " + FiOmega0_75 + " *0.4242" +
              " * " + f_(Fexx));
    return ChannelFilletStrength(length, size);
}

/// The useful size wu against the weld's size w: the smaller one is the
/// size the strength takes.
float ChannelUsefulSize(float wu, float w, const std::string& wText) {
    const std::string& LU = LengthUnit;
    if (wu < w) {
        ReportOut("= " + f_(wu) + " << " + wText + " = " + f_(w) + " " + LU);
        return wu;
    }
    ReportOut("= " + f_(wu) + " >_ " + wText + " = " + f_(w) + " " + LU);
    return w;
}

void ChannelWelds(const ChannelSide& side, const ChannelLoads& c) {
    const std::string& LU = LengthUnit;
    const float Fup = ColSplice.Fu;
    const float Fuc = side.column.Fu;
    const float twShare = c.n >= 1 ? side.column.tw / c.n : side.column.tw;
    const float t = c.t;
    const float length = 2 * (side.Ly + side.Lx);
    const std::string lengthNumbers = "2 * (" + f_(side.Ly) + " + " + f_(side.Lx) + ")";
    const std::string fexx = ") / (0.707 * " + f_(Fexx) + ")";
    ReportOut("");
    AddReportHeading("    Welds");
    ReportOut("3Welds:");
    ReportOut("");
    if (side.tFill >= ceyrekinchn) {
        // Channel to filler, then filler to web.
        const float m1 = MinimumWeld(side.tFill, t);
        const bool ok1 = m1 <= side.w;
        ReportOut("");
        ReportOut(std::string(ok1 ? "Min. Weld Size (Channel/Filler) = "
                                  : "Minimum Weld Size(Channel/Filler) = ") +
                  weldsize_(m1) + (ok1 ? " <_ " : " >> ") + weldsize_(side.w) + " " + LU +
                  ChannelSizeVerdict(ok1));
        ReportOut("");
        ReportOut("Useful Weld Size on Splice Channel/Filler:");
        const float wu1 = Quotient(Fup * Min(t, side.tFill), 0.707f * Fexx);
        ReportOut(side.upper ? "wu = Fu * Min(t; t_fill) / (0.707* Fexx)"
                             : "wu = Fu * Min(t; t_fill) / (0.707 * Fexx)");
        ReportOut("= " + f_(Fup) + " * Min(" + f_(t) + "; " + f_(side.tFill) + fexx);
        const float size1 = ChannelUsefulSize(wu1, side.w, "w");
        const float Rn1 = ChannelFilletLines("2 * (Ly + Lx)", wu1 < side.w ? "wu" : "w",
                                             lengthNumbers, length, size1);
        ReportOut(StrengthResultLine(Rn1, c.Fw));

        const float m2 = MinimumWeld(side.column.tw, side.tFill);
        const bool ok2 = m2 <= side.wf;
        ReportOut("");
        ReportOut(std::string(ok2 ? "Min. Weld Size (Filler/Web) = "
                                  : "Minimum Weld Size (Filler/Web) = ") +
                  weldsize_(m2) + (ok2 ? " <_ " : " >> ") + weldsize_(side.wf) + " " + LU +
                  ChannelSizeVerdict(ok2));
        ReportOut("");
        ReportOut("Useful Weld Size on Filler/Web:");
        const float wu2 = Quotient(Min(Fup * side.tFill, Fuc * twShare), 0.707f * Fexx);
        ReportOut("wu = Min(Fup * t_fill; Fuc * tw) / (0.707 * Fexx)");
        ReportOut("= Min(" + f_(Fup) + " * " + f_(side.tFill) + "; " + f_(Fuc) + " * " +
                  f_(twShare) + fexx);
        const float size2 = ChannelUsefulSize(wu2, side.wf, "w");
        const float Rn2 = ChannelFilletLines("2 * Lb", wu2 < side.wf ? "wu" : "w",
                                             "2 * " + f_(side.Lb), 2 * side.Lb, size2);
        ReportOut(ChannelWeldVerdict(Rn2, c.Fw));
        return;
    }
    const float wu = Quotient(Min(Fup * t, Fuc * twShare), 0.707f * Fexx);
    const std::string wuNumbers =
        "= Min(" + f_(Fup) + " * " + f_(t) + "; " + f_(Fuc) + " * " + f_(twShare) + fexx;
    if (side.tFill > 0) {
        // One weld reaches through the thin filler: its size less the filler.
        const float effective = side.w - side.tFill;
        ReportOut("");
        ReportOut("Useful Weld Size on Splice Channel & Filler:");
        ReportOut("wu = Min(Fup * t; Fuc * tw') / (0.707 * Fexx)");
        ReportOut(wuNumbers);
        const float size = ChannelUsefulSize(wu, effective, "w - t_fill");
        const float Rn =
            wu < effective ? ChannelFilletLines("2 * (Ly + Lx)", "wu", lengthNumbers, length, size)
                           : ChannelFilletLines("2 * (Ly + Lx)", "(w-t_fill)", lengthNumbers,
                                                length, size, ")");
        ReportOut(ChannelWeldVerdict(Rn, c.Fw));
        return;
    }
    // Straight to the web.
    const float m = MinimumWeld(side.column.tw, t);
    const bool ok = m <= side.w;
    ReportOut("Minimum Weld Size = " + weldsize_(m) + (ok ? " <_ " : " >> ") + weldsize_(side.w) +
              " " + LU + ChannelSizeVerdict(ok));
    ReportOut("");
    ReportOut("Useful Weld Size on Splice Channel:");
    ReportOut(side.upper ? "wu = Min(Fup * t; Fuc * tw') / (0.707 * Fexx)"
                         : "wu = Min(Fup * t; Fuc * tw') / (0.707* Fexx)");
    ReportOut(wuNumbers);
    const float size = ChannelUsefulSize(wu, side.w, "w");
    const float Rn =
        ChannelFilletLines("2 * (Ly + Lx)", wu < side.w ? "wu" : "w", lengthNumbers, length, size);
    ReportOut(ChannelWeldVerdict(Rn, c.Fw));
}

void ChannelBolts(const ChannelSide& side, const ChannelLoads& c) {
    const ColSpliceData& s = ColSplice;
    const std::string& LU = LengthUnit;
    const float d = ColSpliceBolts.Diameter;
    const std::string& hole = side.bolts.HoleType;
    const float Fup = s.Fu;
    const float Fuc = side.column.Fu;
    const float perBolt = Quotient(c.F, 2.0f * side.N);
    const float chPly = Fup * c.n * c.t;
    const float colPly = side.column.tw * Fuc;

    ReportOut("Bolt Spacing:");
    const float smin =
        MinimumSpacing(d, perBolt, Min(chPly, colPly), max(side.chVert, side.colVert), hole);
    ReportOut("s = " + f_(side.s) + (side.s >= smin ? " >_ " : " << ") + f_(smin) + " " + LU +
              ChannelSizeVerdict(side.s >= smin));
    ReportOut("");
    ReportOut("Bolt Vertical Edge Dist. on Channel:");
    const float eCh = MinimumEdgeDist(d, perBolt, chPly, ShearedEdge(d), 0, side.chVert, hole);
    ReportOut("E = " + f_(side.E) + (side.E >= eCh ? " >_ " : " << ") + f_(eCh) + " " + LU +
              ChannelSizeVerdict(side.E >= eCh));
    ReportOut("");
    ReportOut("Bolt Vertical Edge Dist. on Column:");
    const float eCol = MinimumEdgeDist(d, perBolt, colPly, ShearedEdge(d), 0, side.colVert, hole);
    ReportOut("ce = " + f_(side.ce) + (side.ce >= eCol ? " >_ " : " << ") + f_(eCol) + " " + LU +
              ChannelSizeVerdict(side.ce >= eCol));
    ReportOut("");

    AddReportHeading("    Bolt Shear");
    ReportOut("3Bolt Shear:");
    ReportOut("");
    const float Fv = side.bolts.BoltStrength;
    const float rows = side.N + side.Nf;
    float factor = 1;
    if (ColSpliceBolts.ConnectionType == "SC" || side.tFill <= ceyrekinchn) {
        ReportOut(ChannelPhi() + "Rn = 2 * N*Fv = 2 * " + f_(rows) + " * " + f_(Fv * c.n));
    } else if (side.tFill <= 0.75f * BirInchN) {
        // A filler between a quarter and three quarters of an inch that no
        // bolts develop lowers the bolt strength.
        if (Units == "US") {
            factor = 1 - 0.4f * (side.tFill - ceyrekinchn);
            ReportOut(ChannelPhi() + "Rn = 2 * N*Fv*(1 - 0.4*(t - " + ceyrekinch + "))");
            ReportOut("= 2 * " + f_(rows) + " * " + f_(Fv * c.n) + "*(1 - 0.4*(" + f_(side.tFill) +
                      " - " + ceyrekinch + "))");
        } else {
            factor = 1 - 0.0154f * (side.tFill - 6);
        }
    } else {
        ReportOut(ChannelPhi() + "Rn = 2*(Ns + Nf)*Fv = 2*(" + f_(side.N) + " + " + f_(side.Nf) +
                  ") * " + f_(Fv * c.n));
    }
    ReportOut(StrengthResultLine(2 * rows * Fv * c.n * factor, c.F));
}

/// The four lengths of a block of two bolt lines, with their lines.
SpliceBlockShearPath ChannelBlockPath(const ChannelSide& side, float edge, float vert,
                                      float horiz) {
    const std::string& LU = LengthUnit;
    const float h16 = FractionofinchN(1);
    const std::string h16Text = Fractionofinch(1);
    SpliceBlockShearPath p;
    p.Lgt = side.g;
    p.Lnt = side.g - (horiz + h16);
    p.Lgv = 2 * (edge + (side.N - 1) * side.s);
    p.Lnv = p.Lgv - 2 * (side.N - 0.5f) * (vert + h16);
    ReportOut("Lgt = g = " + f_(side.g) + " " + LU);
    ReportOut("Lnt = Lgt - (dh + " + h16Text + ") = " + f_(side.g) + " - (" + f_(horiz) + " + " +
              h16Text + ") = " + f_(p.Lnt) + " " + LU);
    ReportOut("Lgv = 2*(e + (N - 1)*s) = 2*(" + f_(edge) + " + (" + f_(side.N) + " - 1) * " +
              f_(side.s) + ") = " + f_(p.Lgv) + " " + LU);
    ReportOut("Lnv = Lgv - 2 * (N - 0.5) * (dh + " + h16Text + ") = " + f_(p.Lgv) + " - 2 * (" +
              f_(side.N) + " - 0.5) * (" + f_(vert) + " + " + h16Text + ") = " + f_(p.Lnv) + " " +
              LU);
    return p;
}

void ChannelBearingAndBlockShear(const ChannelSide& side, const ChannelLoads& c) {
    const ColSpliceData& s = ColSplice;
    const float d = ColSpliceBolts.Diameter;
    const std::string& hole = side.bolts.HoleType;
    const float Fup = s.Fu;
    const float Fuc = side.column.Fu;
    const float tw = side.column.tw;
    const std::string N = f_(side.N);

    ReportOut("");
    AddReportHeading("    Bolt Bearing Under Tensile Force");
    ReportOut("3Bolt Bearing Under Tensile Force:");
    ReportOut("");
    ReportOut("Column Web:");
    ReportOut("");
    float Fbre = EdgeBearing(1, side.ce, side.colVert, d, Fuc, hole);
    float Fbrs = SpacingBearing(1, side.s, side.colVert, d, hole, Fuc);
    ReportOut(ChannelPhi() + "Rn = 2 * (Fbre + (N - 1) * Fbrs) * tw");
    ReportOut("= 2 * (" + f_(Fbre) + " + (" + N + " - 1) * " + f_(Fbrs) + ") * " + f_(tw));
    ReportOut(StrengthResultLine(2 * (Fbre + (side.N - 1) * Fbrs) * tw, c.Fwt));
    ReportOut("");
    ReportOut("Splice Channel:");
    ReportOut("");
    Fbre = EdgeBearing(1, side.E, side.chVert, d, Fup, hole);
    Fbrs = SpacingBearing(1, side.s, side.chVert, d, hole, Fup);
    ReportOut(ChannelPhi() + (side.upper ? "Rn =  2 * (Fbre + (N - 1) * Fbrs) * Nc*t"
                                         : "Rn =  2 * (Fbre + (N - 1) * Fbrs) * t"));
    ReportOut("= 2 * (" + f_(Fbre) + " + (" + N + " - 1) * " + f_(Fbrs) + ") * " + f_(c.n) + "*" +
              f_(c.t));
    ReportOut(StrengthResultLine(2 * (Fbre + (side.N - 1) * Fbrs) * c.n * c.t, c.Fwt));
    ReportOut("");

    ReportOut("");
    AddReportHeading("    Bolt Bearing Under Compressive Force");
    ReportOut("3Bolt Bearing Under Compressive Force:");
    ReportOut("");
    ReportOut("Column Web:");
    ReportOut("");
    Fbrs = SpacingBearing(1, side.s, side.colVert, d, hole, Fuc);
    ReportOut(ChannelPhi() + "Rn = 2 * N* Fbrs * tw");
    ReportOut("= 2 * " + N + " * " + f_(Fbrs) + " * " + f_(tw));
    ReportOut(StrengthResultLine(2 * side.N * Fbrs * tw, c.Fwc));
    ReportOut("");
    ReportOut("Splice Channel:");
    ReportOut("");
    Fbrs = SpacingBearing(1, side.s, side.chVert, d, hole, Fup);
    ReportOut(ChannelPhi() + "Rn =  2 * N * Fbrs * Nc * t");
    ReportOut("= 2 * " + N + " * " + f_(Fbrs) + " * " + f_(c.n) + " * " + f_(c.t));
    ReportOut(StrengthResultLine(2 * side.N * Fbrs * c.n * c.t, c.Fwc));
    ReportOut("");

    ReportOut("");
    AddReportHeading("    Block  Shear");
    ReportOut("3Block  Shear:");
    ReportOut("");
    ReportOut("Column Web:");
    ReportOut("");
    // The column web's verdict comes with its strength lines, under a force.
    const SpliceBlockShearPath web = ChannelBlockPath(side, side.ce, side.colVert, side.colHoriz);
    ColumnSpliceBlockShear(web, tw, side.column.Fy, Fuc, c.Fwt);
    ReportOut("");
    ReportOut("Splice Channel:");
    ReportOut("");
    // A splice without flange plates has no flange plate end distance: the
    // channel's block tears out over its own end distance.
    const float channelEdge = side.e > 0 ? side.e : side.E;
    const SpliceBlockShearPath channel =
        ChannelBlockPath(side, channelEdge, side.chVert, side.chHoriz);
    // One channel's strength first, then all of them against the force.
    const float Rn = ColumnSpliceBlockShear(channel, c.t, s.Fy, Fup, 0);
    ReportOut("= " + f_(Rn) + " " + ForceUnit);
    ReportOut("(" + std::to_string(c.n) + "Channel(s)):");
    ReportOut(StrengthResultLine(c.n * Rn, c.Fwt));
    if (side.upper) ReportOut("");
}

void ChannelTension(const ChannelSide& side, const ChannelLoads& c) {
    const ColSpliceData& s = ColSplice;
    const float Ag = c.n * c.A;
    ReportOut("");
    AddReportHeading("    Splice Channel Tension");
    ReportOut("3Splice Channel Tension:");
    ReportOut("");
    ReportOut("On Gross Area:");
    ReportOut("");
    ReportOut(ChannelPhi() + "Rn = " + FiOmega0_9 + "  * Fy * Ag = " + FiOmega0_9 + "  * " +
              f_(s.Fy) + " * " + f_(Ag));
    ReportOut(StrengthResultLine(FiOmega0_9N * s.Fy * Ag, c.Fwt));
    if (side.bolted) return;
    const float U = 0.85f;
    ReportOut("");
    ReportOut("On Effective Net Area:");
    ReportOut("");
    ReportOut(ChannelPhi() + "Rn = " + FiOmega0_75 + "* Fu * U * Ag");
    ReportOut("= " + FiOmega0_75 + "* " + f_(s.Fu) + " * " + f_(U) + " * " + f_(Ag));
    ReportOut(StrengthResultLine(FiOmega0_75N * s.Fu * U * Ag, c.Fwt));
}

void ChannelSideSections(const ChannelSide& side, const ChannelLoads& c) {
    const bool shear = ColSplice.DesignShear > 0;
    if (shear) WebPlateCapacity(side.code, c.F);
    if (!side.bolted) {
        if (!shear) ChannelWelds(side, c);
    } else {
        if (!shear) ChannelBolts(side, c);
        ChannelBearingAndBlockShear(side, c);
    }
    ChannelTension(side, c);
}

} // namespace

void SpliceChannelCapacity(float Fwt, float Fwc, float F) {
    if (ReportOn == 0) return;
    const ColSpliceData& s = ColSplice;
    const ShapeData& channel = SpliceChannelShape();
    ChannelLoads c{Fwt, Fwc, F, max(0, static_cast<int>(s.nNumChannels)), F, channel.tw, channel.A};
    // A record without a channel count shares nothing: the whole force stays
    // on the one channel the welds are checked for, and the count is NG.
    if (c.n >= 1) c.Fw = F / c.n;

    AddReportHeading("    Web Splice");
    ReportOut("1Web Splice:");
    ReportOut("");
    ReportOut((s.nNumChannels == 2 ? "Splice Channels: 2 " : "Splice Channel: 1 ") + channel.Name +
              " - " + s.Material);
    ReportOut("(Left in place to participate in load transfer)");
    if (c.n < 1) ReportOut("Number of Channels = " + f_(c.n) + " << 1  (NG)");
    ReportOut("");
    ChannelSideSections(UpperChannelSide(), c);
    ReportOut("");
    ChannelSideSections(LowerChannelSide(), c);
}
