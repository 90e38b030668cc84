// The two web splice plates of a W brace: the bolt pattern, the plate width
// and lengths, the thickness from bearing, yielding, rupture and block shear,
// and the report section "Splice Plates".
#include "brace/braceconn/brace_to_gusset.h"

#include "brace/braceconn/w_brace_parts.h"
#include "brace/kernel/bearing.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brace {

namespace {

/// Step 2: lines and rows of both web groups; returns the lines N.
int LayOutBolts(int m) {
    const int k = WBraceGroup(m);
    WebPlateRecord& p = WebPlateData[m];
    int nFit = WebLinesThatFit(m, kWBraceMaxBolts);
    if (nFit < 2) {
        nFit = 1;
        p.Lines = 1;
    }
    const int n = ConnectionBolts[k].Count;
    int lines = 1;
    if (p.Lines != 0) {
        lines = std::clamp<int>(p.Lines, 1, kWBraceMaxBolts);
    } else {
        for (lines = 2; lines < nFit && lines * lines < n; ++lines) {
        }
        lines = std::min(lines, std::max(nFit, 1));
    }
    // Rows are held to what the bolt position records keep.
    const int perLine =
        std::min<int>(CeilCount(static_cast<float>(n) / lines), kWBraceMaxBolts / lines);
    for (int row = 1; row <= kWBraceMaxBolts; ++row) {
        RowBoltCount[row][k] = static_cast<int16_t>(row <= perLine ? lines : 0);
        RowBoltCount[row][k + 1] = RowBoltCount[row][k];
    }
    for (int g : {k, k + 1}) {
        ConnectionBolts[g].Count = static_cast<int16_t>(perLine * lines);
        ConnectionBolts[g].Rows = static_cast<int16_t>(perLine);
    }
    ConnectionBolts[k + 1].Lines = ConnectionBolts[k].Lines;
    return lines;
}

/// Step 3: width and lengths.
void SetGeometry(int m) {
    const int k = WBraceGroup(m);
    const BoltRecord& g = ConnectionBolts[k];
    const BoltRecord& b = ConnectionBolts[k + 1];
    WebPlateRecord& p = WebPlateData[m];
    p.GussetLength = (g.Rows - 1) * g.SpacingLong + g.EdgeLongMember + g.EdgeLongGusset;
    p.BraceLength = (b.Rows - 1) * b.SpacingLong + b.EdgeLongMember + b.EdgeLongGusset;
    if (!SplicePlateWidthSpecified[m])
        p.Width = (RowBoltCount[1][k] - 1) * g.SpacingTrans + 2 * g.EdgeTransMember;
    p.LongitudinalEdgeDistance = g.EdgeLongMember;
    p.Length = p.GussetLength + GussetData[m].BraceGap + p.BraceLength;
}

/// The areas of one group's block, per unit thickness of one plate.
struct PlateBlock {
    float Agv = 0, Anv = 0, Agt = 0, Ant = 0, Agto = 0, Anto = 0;
    bool outside = false; ///< an even number of lines: the outside blocks count too
};

PlateBlock BlockAreas(const BoltRecord& b, int lines, float width, float holeAlong,
                      float holeAcross) {
    const float h16 = FractionofinchN(1);
    PlateBlock a;
    a.Agv = 2 * ((b.Rows - 1) * b.SpacingLong + b.EdgeLongMember);
    a.Anv = a.Agv - 2 * (b.Rows - 0.5f) * (holeAlong + h16);
    a.Agt = (lines - 1) * b.SpacingTrans;
    a.Ant = a.Agt - (lines - 1) * (holeAcross + h16);
    a.outside = lines % 2 == 0;
    a.Agto = width - b.SpacingTrans;
    a.Anto = a.Agto - (lines - 1) * (holeAcross + h16);
    return a;
}

/// Everything the thickness follows from (step 4).
struct PlateDemand {
    int lines = 1, n = 0;
    float dhAlong = 0, dhAcross = 0, Fbre = 0, Fbrs = 0;
    float tBear = 0, tYield = 0, tRupture = 0, tBsBrace = 0, tBsGusset = 0, tReq = 0;
};

/// Block shear of one group for the sizing: the tension area is the edge
/// strips W - (N - 1) sT, or W - sT for an even N.
float SizingBlockShear(const BoltRecord& b, int lines, float width, float holeAlong,
                       float holeAcross, float Fy, float Fu) {
    const float h16 = FractionofinchN(1);
    const PlateBlock a = BlockAreas(b, lines, width, holeAlong, holeAcross);
    const float holes = (lines - 1) * (holeAcross + h16);
    float Ant = width - a.Agt - holes;
    if (a.outside) Ant = std::min(Ant, width - b.SpacingTrans - holes);
    return 0.6f * std::min(Fy * a.Agv, Fu * a.Anv) + Fu * Ant;
}

PlateDemand PlateDemandOf(int m) {
    const int k = WBraceGroup(m);
    const BoltRecord& g = ConnectionBolts[k];
    const WebPlateRecord& p = WebPlateData[m];
    const MemberForcesRecord& f = MemberForces[m];
    const float h16 = FractionofinchN(1);
    PlateDemand d;
    d.lines = std::max<int>(RowBoltCount[1][k], 1);
    d.n = g.Count;
    d.dhAlong = std::max(p.WebSideHoleAlong, p.GussetSideHoleAlong);
    d.dhAcross = std::max(p.WebSideHoleAcross, p.GussetSideHoleAcross);
    d.Fbre = static_cast<float>(
        BearingAtEdge(0, g.EdgeLongMember, d.dhAlong, g.Diameter, p.Fu, g.HoleType));
    d.Fbrs = static_cast<float>(
        BearingAtSpacing(0, g.SpacingLong, d.dhAlong, g.Diameter, g.HoleType, p.Fu));
    // The whole brace compression, as the bearing term has always taken it
    // (conservative).
    d.tBear = std::max({Needed(f.WebTension, 2 * (d.lines * d.Fbre + (d.n - d.lines) * d.Fbrs)),
                        Needed(f.Compression, 2.0f * d.n * d.Fbrs), QuarterInch});
    d.tYield = Needed(member[m].WebForce, 2 * PhiY * p.Fy * p.Width);
    d.tRupture =
        Needed(f.WebTension,
               2 * PhiU * p.Fu * std::min(p.Width - d.lines * (d.dhAcross + h16), 0.85f * p.Width));
    const BoltRecord& b = ConnectionBolts[k + 1];
    const int braceLines = std::max<int>(RowBoltCount[1][k + 1], 1);
    d.tBsBrace =
        Needed(f.WebTension, 2 * PhiU *
                                 SizingBlockShear(b, braceLines, p.Width, p.WebSideHoleAlong,
                                                  p.WebSideHoleAcross, p.Fy, p.Fu));
    d.tBsGusset =
        Needed(f.WebTension, 2 * PhiU *
                                 SizingBlockShear(g, d.lines, p.Width, p.GussetSideHoleAlong,
                                                  p.GussetSideHoleAcross, p.Fy, p.Fu));
    d.tReq = std::max({d.tBear, d.tBsBrace, d.tBsGusset, d.tYield, d.tRupture});
    return d;
}

// ---------------------------------------------------------------------------
// Step 5: the report.

std::string GeometryCheck(float needed, float limit) {
    const bool ok = !(needed > limit + 1e-4f * std::max(1.0f, std::fabs(limit)));
    return "= " + N(needed) + (ok ? " <_ " : " >> ") + N(limit) + LengthUnit +
           (ok ? " (OK)" : " (NG)");
}

struct BlockReport {
    PlateBlock a;
    float Agt = 0, Ant = 0, R = 0;
};

BlockReport PlateBlockShear(const BoltRecord& b, int lines, float width, float t, float holeAlong,
                            float holeAcross, float Fy, float Fu) {
    BlockReport r;
    r.a = BlockAreas(b, lines, width, holeAlong, holeAcross);
    r.Agt = r.a.Agt;
    r.Ant = r.a.Ant;
    if (r.a.outside) {
        r.Agt = std::min(r.Agt, r.a.Agto);
        r.Ant = std::min(r.Ant, r.a.Anto);
    }
    r.R = 2 * PhiU * (0.6f * std::min(Fy * r.a.Agv * t, Fu * r.a.Anv * t) + Fu * r.Ant * t);
    return r;
}

void ReportPlateBlockShear(int m, float t) {
    const int k = WBraceGroup(m);
    const WebPlateRecord& p = WebPlateData[m];
    const BlockReport brace =
        PlateBlockShear(ConnectionBolts[k + 1], RowBoltCount[1][k + 1], p.Width, t,
                        p.WebSideHoleAlong, p.WebSideHoleAcross, p.Fy, p.Fu);
    const BlockReport gusset =
        PlateBlockShear(ConnectionBolts[k], RowBoltCount[1][k], p.Width, t, p.GussetSideHoleAlong,
                        p.GussetSideHoleAcross, p.Fy, p.Fu);
    const bool braceSide = brace.R <= gusset.R;
    const BlockReport& r = braceSide ? brace : gusset;
    const BoltRecord& b = ConnectionBolts[braceSide ? k + 1 : k];
    const float holeAlong = braceSide ? p.WebSideHoleAlong : p.GussetSideHoleAlong;
    const float holeAcross = braceSide ? p.WebSideHoleAcross : p.GussetSideHoleAcross;
    const int lines = RowBoltCount[1][braceSide ? k + 1 : k];
    const std::string h16 = WeldSizeText(1);
    const std::string nl = N(static_cast<float>(b.Rows)), nw = N(static_cast<float>(lines));
    Line("3Block Shear Rupture of Plates:");
    Line(" ");
    Line("Agv = 2*((Nl - 1)*s + el)*tp");
    Line("= 2*((" + nl + " - 1)*" + N(b.SpacingLong) + " + " + N(b.EdgeLongMember) + ")*" + N(t));
    Line("= " + N(r.a.Agv * t) + AreaUnit);
    Line("Anv = Agv - 2*(Nl - 0.5)*(dh + " + h16 + ")*tp");
    Line("= " + N(r.a.Agv * t) + " - 2*(" + nl + " - 0.5)*(" + N(holeAlong) + " + " + h16 + ")*" +
         N(t));
    Line("= " + N(r.a.Anv * t) + AreaUnit);
    Line("Agt = (Nw - 1)*st*tp (Inside Block)");
    Line("= (" + nw + " - 1)*" + N(b.SpacingTrans) + "*" + N(t));
    Line("= " + N(r.a.Agt * t) + AreaUnit);
    Line("Ant = Agt - (Nw - 1)*(dh + " + h16 + ")*tp (Inside Block)");
    Line("= " + N(r.a.Agt * t) + " - (" + nw + " - 1)*(" + N(holeAcross) + " + " + h16 + ")*" +
         N(t));
    Line("= " + N(r.a.Ant * t) + AreaUnit);
    if (r.a.outside) {
        Line("Agto = (W - st)*tp (Outside Blocks)");
        Line("= (" + N(p.Width) + " - " + N(b.SpacingTrans) + ")*" + N(t));
        Line("= " + N(r.a.Agto * t) + AreaUnit);
        Line("Anto = Agto - (Nw - 1)*(dh + " + h16 + ")*tp (Outside Blocks)");
        Line("= " + N(r.a.Agto * t) + " - (" + nw + " - 1)*(" + N(holeAcross) + " + " + h16 + ")*" +
             N(t));
        Line("= " + N(r.a.Anto * t) + AreaUnit);
        Line("Agt = Min(Agt, Agto)= " + N(r.Agt * t) + AreaUnit);
        Line("Ant = Min(Ant, Anto)= " + N(r.Ant * t) + AreaUnit);
    }
    const float R = static_cast<float>(
        BlockShearStrength(r.a.Agv * t, r.a.Anv * t, r.Agt * t, r.Ant * t, p.Fy, p.Fu, 1));
    Line(CheckText(R, MemberForces[m].WebTension / 2, ForceUnit));
    Line("");
}

void ReportSplicePlates(int m, const PlateDemand& d) {
    const int k = WBraceGroup(m);
    const BoltRecord& g = ConnectionBolts[k];
    const BoltRecord& b = ConnectionBolts[k + 1];
    const WebPlateRecord& p = WebPlateData[m];
    const MemberForcesRecord& f = MemberForces[m];
    const float t = p.Thickness, W = p.Width;
    const std::string h16 = WeldSizeText(1);
    const float gap = GussetData[m].BraceGap;

    Line("");
    Line("1Splice plates: 2PL" + FeetInches(t) + " X " + FeetInches(W) + " X " +
         FeetInches(p.Length));
    Line("");
    Line("3Check Plate Length:");
    Line("");
    Line("L = 2 * ((Nbwl - 1) * sl + ep) + eg + ebr + g");
    Line("= 2 * ((" + N(static_cast<float>(g.Rows)) + " - 1) * " + N(g.SpacingLong) + " + " +
         N(g.EdgeLongMember) + ") + " + N(g.EdgeLongGusset) + " + " + N(b.EdgeLongGusset) + " + " +
         N(gap));
    const float Lneeded = 2 * ((g.Rows - 1) * g.SpacingLong + g.EdgeLongMember) + g.EdgeLongGusset +
                          b.EdgeLongGusset + gap;
    Line(GeometryCheck(Lneeded, p.Length));

    Line(" ");
    Line("3Check Plate Width:");
    Line(" ");
    const int Nw = RowBoltCount[1][k];
    Line("Wp = (Nw - 1) * s + 2 * e = (" + N(static_cast<float>(Nw)) + " - 1) * " +
         N(g.SpacingTrans) + " + 2 * " + N(g.EdgeTransMember));
    Line(GeometryCheck((Nw - 1) * g.SpacingTrans + 2 * g.EdgeTransMember, W));
    Line(" ");
    const float T = MemberSection[m].T;
    const bool fits = !(W > T);
    Line("Plate Width = " + N(W) + (fits ? " <_ Brace T-dist. = " : " >> Brace T-dist. = ") + N(T) +
         LengthUnit + (fits ? " (OK)" : " (NG)"));

    Line(" ");
    Line("3" + StrengthAdjective + " Bearing Strength of Plates:");
    Line(" ");
    BearingAtEdge(1, g.EdgeLongMember, d.dhAlong, g.Diameter, p.Fu, g.HoleType);
    BearingAtSpacing(1, g.SpacingLong, d.dhAlong, g.Diameter, g.HoleType, p.Fu);
    const std::string nw = N(static_cast<float>(d.lines)), n = N(static_cast<float>(d.n));
    Line("");
    Line("With Tensile Force:");
    Line("");
    Line(PhiSymbol + "Rn = 2*(Fbre * Nw + Fbrs * (n - Nw))*tp");
    Line("= 2*(" + N(d.Fbre) + " * " + nw + " + " + N(d.Fbrs) + " * (" + n + " - " + nw + "))*" +
         N(t));
    Line(CheckText(2 * (d.Fbre * d.lines + d.Fbrs * (d.n - d.lines)) * t, f.WebTension, ForceUnit));
    Line("");
    Line("With Compressive Force:");
    Line("");
    Line(PhiSymbol + "Rn = 2*Fbrs*n*tp");
    Line("= 2*" + N(d.Fbrs) + "*" + n + "*" + N(t));
    Line(CheckText(2 * d.Fbrs * d.n * t, f.WebCompression, ForceUnit));

    const float Ag = W * t;
    Line(" ");
    Line("3Tension Yielding of Plates:");
    Line(" ");
    Line("Ag = Wp * t = " + N(W) + " * " + N(t) + " = " + N(Ag) + AreaUnit);
    Line(" ");
    Line(PhiSymbol + "Rn = " + PhiYText + "*2*Fy*Ag");
    Line("= " + PhiYText + "*2*" + N(p.Fy) + "*" + N(Ag));
    Line(CheckText(2 * PhiY * p.Fy * Ag, f.WebTension, ForceUnit));

    const float h16Length = FractionofinchN(1);
    const float An = Ag - d.lines * (d.dhAcross + h16Length) * t;
    const float Ae = std::min(0.85f * Ag, An);
    Line(" ");
    Line("3Tension Rupture of Plates:");
    Line(" ");
    Line("An = Ag - Nw*(dh+" + h16 + ")*tp");
    Line("= " + N(Ag) + " - " + nw + "*(" + N(d.dhAcross) + "+" + h16 + ")*" + N(t) + " = " +
         N(An) + AreaUnit);
    Line("");
    Line("Ae = Min(0.85 * Ag, An) = " + N(Ae) + AreaUnit);
    Line("");
    Line(PhiSymbol + "Rn = " + PhiUText + "*2*Fu*Ae");
    Line("= " + PhiUText + "*2*" + N(p.Fu) + "*" + N(Ae));
    Line(CheckText(2 * PhiU * p.Fu * Ae, f.WebTension, ForceUnit));
    Line(" ");

    if (RowBoltCount[1][k + 1] > 1) ReportPlateBlockShear(m, t);
}

} // namespace

void DesignWebSplicePlates(int m) {
    if (!IsBrace(m) || WebPlatesOn[m] != -1) return;
    const int16_t reportOn = ReportOn;
    // Step 1: report head.
    if (ReportOn) {
        AddReportHeading("   Splice Plates");
        Line("1   Design " + BraceName(m) + " Splice Plates");
        Line(" ");
    }
    ReportOn = 0;
    // Steps 2 to 4, silently.
    LayOutBolts(m);
    if (!EditedInDesignMode(m)) SetGeometry(m);
    const PlateDemand d = PlateDemandOf(m);
    // A plate no thickness can make work (no width, no strength) keeps its
    // thickness; its checks then read NG.
    if (!EditedInDesignMode(m) && !SplicePlateThicknessSpecified[m] && d.tReq < kUnmet)
        WebPlateData[m].Thickness = ConvertInteger(d.tReq, 16);
    ReportOn = reportOn;
    if (ReportOn) ReportSplicePlates(m, d);
}

} // namespace brace
