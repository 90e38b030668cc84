// The connection of the flange splice plates to one column in the report:
// bolted (spacing, edges, bolt shear, bearing, block shear) or welded (the
// minimum sizes and strength of the plate and filler welds), then the plate
// in tension and, after the lower column, its buckling.
#include "design/splice/splice_work.h"

#include "design/splice/flange_plate_side.h"
#include "design/splice/splice_plate_checks.h"
#include "design/splice/splice_tables.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <string>

namespace {

std::string FlangeConnectionPhi() {
    return TrimRight(PhiSymbol);
}

/// A length or edge distance against its least value, two blanks before the
/// verdict.
std::string FlangeGeometryLine(const std::string& label, float value, float minimum) {
    const bool ok = Meets(value, minimum);
    return label + f_(value) + (ok ? " >_ " : " << ") + f_(minimum) + " " + LengthUnit +
           (ok ? "  (OK)" : "  (NG)");
}

/// A result line with a word before the demand: " >_ Fsplice = " and the like.
std::string FlangeLabelledResult(float capacity, float demand, const std::string& label) {
    const bool ok = Meets(capacity, demand);
    return "= " + f_(capacity) + (ok ? " >_ " : " << ") + label + f_(demand) + " " + ForceUnit +
           (ok ? " (OK)" : " (NG)");
}

/// A least weld size against the weld made, both as weld sizes.
std::string FlangeMinimumWeldLine(const std::string& label, float minimum, float size) {
    const bool ok = minimum <= size;
    return label + weldsize_(minimum) + (ok ? " <_ " : " >> ") + weldsize_(size) + " " +
           LengthUnit + (ok ? "  (OK)" : "  (NG)");
}

// ---- Bolted side ----

void BoltedFlangeDefaults(FlangePlateSide& side) {
    const float d = ColSpliceBolts.Diameter;
    if (side.plateEdge == 0) side.plateEdge = max(ShearedEdge(d), StdEdgeDistance);
    if (side.columnEdge == 0) side.columnEdge = max(ShearedEdge(d), StdEdgeDistance);
    if (side.spacing == 0) side.spacing = max(2.66f * d, StdSpacing);
}

void BoltedFlangeGeometry(const FlangePlateSide& side, float Fsplice) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float d = ColSpliceBolts.Diameter;
    const std::string& holeType = side.bolts.HoleType;
    const float allowance = ColSpliceBolts.EdgeIncTrans;
    const float P = Quotient(Fsplice, 2.0f * side.rows);
    const float t = s.FlPLThickness;

    ReportOut("Bolt Spacing:");
    const float smin = MinimumSpacing(d, P, Min(t * s.Fu, c.tf * c.Fu),
                                      max(side.holeVertPL, side.holeVertC), holeType);
    ReportOut(FlangeGeometryLine("s = ", side.spacing, smin));
    ReportOut("");

    ReportOut("Bolt Vertical Edge Dist. on Plate:");
    const float Emin =
        MinimumEdgeDist(d, P, t * s.Fu, ShearedEdge(d), 0.0f, side.holeVertPL, holeType);
    ReportOut(FlangeGeometryLine("E = ", side.plateEdge, Emin));
    ReportOut("");

    ReportOut("Bolt Vertical Edge Dist. on Column:");
    const float cemin =
        MinimumEdgeDist(d, P, c.tf * c.Fu, ShearedEdge(d), 0.0f, side.holeVertC, holeType);
    ReportOut(FlangeGeometryLine("ce = ", side.columnEdge, cemin));
    ReportOut("");

    ReportOut("Bolt Horiz. Edge Dist. on Plate:");
    ReportOut(
        FlangeGeometryLine("Eh = ", (s.FlPLWidth - side.gage) / 2, ShearedEdge(d) + allowance));
    ReportOut("");

    ReportOut("Bolt Horiz. Edge Dist. on Column:");
    ReportOut(FlangeGeometryLine("Eh = ", (c.BF - side.gage) / 2, RolledEdge(d) + allowance));
    ReportOut("");
}

void BoltedFlangeShear(const FlangePlateSide& side, float Fsplice, float fillerForce) {
    AddReportHeading("    Bolt Shear");
    ReportOut("3Bolt Shear:");
    ReportOut("");
    const float F = Fsplice + fillerForce;
    const float N = side.rows;
    const float Nf = side.fillerRows;
    const float Fv = side.bolts.BoltStrength;
    const float tFill = side.fillerThick;
    const std::string phi = FlangeConnectionPhi();
    float Rn = 2 * (N + Nf) * Fv;
    if (ColSpliceBolts.ConnectionType == "SC" || tFill <= ceyrekinchn) {
        ReportOut(phi + "Rn = 2 * N*Fv = 2 * " + f_(N + Nf) + " * " + f_(Fv));
    } else if (tFill <= 0.75f * BirInchN) {
        // Bearing bolts through a filler that is not developed lose strength.
        if (Units == "US") {
            Rn *= 1 - 0.4f * (tFill - 0.25f);
            ReportOut(phi + (side.upper
                                 ? "Rn = 2 * N*Fv*(1 - 0.4*(t - " + ceyrekinch + "))"
                                 : std::string("Rn = 2 * N*Fv*(1 - 0.4*(t - ceyrekinchn))")));
            ReportOut("= 2 * " + f_(N + Nf) + " * " + f_(Fv) + "*(1 - 0.4*(" + f_(tFill) + " - " +
                      ceyrekinch + "))");
        } else {
            Rn *= 1 - 0.0154f * (tFill - 6);
        }
    } else {
        ReportOut(phi + "Rn = 2*(Ns + Nf)*Fv = 2*(" + f_(N) + " + " + f_(Nf) + ") * " + f_(Fv));
    }
    ReportOut(StrengthResultLine(Rn, F));
}

void BoltedFlangeRowsCheck(const FlangePlateSide& side, bool threeRows) {
    if (threeRows && side.rows < 3) ReportOut("Number of Bolt Rows << 3 (NG)");
    if (!threeRows && side.rows < 2) ReportOut("Number of Bolt Rows << 2 (NG)");
}

/// Bearing of the column flange and the plate, end distance and spacing.
void BoltedFlangeTensionBearing(const FlangePlateSide& side, float FSpliceT) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float d = ColSpliceBolts.Diameter;
    const std::string& holeType = side.bolts.HoleType;
    const float N = side.rows;
    const std::string phi = FlangeConnectionPhi();
    AddReportHeading("    Bolt Bearing Under Tensile Force");
    ReportOut("");
    ReportOut("3Bolt Bearing Under Tensile Force:");
    ReportOut("");
    struct Ply {
        const char* title;
        float edge, hole, Fu, t;
        const char* thickness;
    };
    const Ply plies[] = {
        {"Column Flange:", side.columnEdge, side.holeVertC, c.Fu, c.tf, "tf"},
        {"Splice Plate:", side.plateEdge, side.holeVertPL, s.Fu, s.FlPLThickness, "t"},
    };
    bool first = true;
    for (const Ply& p : plies) {
        if (!first) {
            ReportOut("");
            ReportOut(p.title);
            ReportOut("");
        } else {
            ReportOut(p.title);
            ReportOut("");
        }
        first = false;
        const float Fbre = EdgeBearing(1, p.edge, p.hole, d, p.Fu, holeType);
        const float Fbrs = SpacingBearing(1, side.spacing, p.hole, d, holeType, p.Fu);
        const float Rn = 2 * (Fbre + (N - 1) * Fbrs) * p.t;
        ReportOut(phi + "Rn = 2 * (Fbre + (N - 1) * Fbrs) * " + p.thickness);
        ReportOut("= 2 * (" + f_(Fbre) + " + (" + f_(N) + " - 1) * " + f_(Fbrs) + ") * " + f_(p.t));
        ReportOut(StrengthResultLine(Rn, FSpliceT));
    }
    ReportOut("");
    ReportOut("");
}

/// The four lengths' lines of one bolted part and its block shear.
void BoltedFlangeBlockShearPart(const FlangePlateSide& side, bool plate, float FSpliceT) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float h = FractionofinchN(1);
    const std::string hText = Fractionofinch(1);
    const float N = side.rows;
    const float g = side.gage;
    SpliceBlockShearPath path;
    float hHole, vHole, edge;
    if (plate) {
        path.Lgt = Min(g, s.FlPLWidth - g);
        ReportOut("Lgt = Min(g ; W - g) = Min(" + f_(g) + ";" + f_(s.FlPLWidth) + " - " + f_(g) +
                  ") = " + f_(path.Lgt) + " " + LengthUnit);
        hHole = side.holeHorizPL;
        vHole = side.holeVertPL;
        edge = side.plateEdge;
    } else {
        path.Lgt = c.BF - g;
        ReportOut("Lgt = bf - g = " + f_(c.BF) + " - " + f_(g) + " = " + f_(path.Lgt) + " " +
                  LengthUnit);
        hHole = side.holeHorizC;
        vHole = side.holeVertC;
        edge = side.columnEdge;
    }
    path.Lnt = path.Lgt - (hHole + h);
    path.Lgv = 2 * (edge + (N - 1) * side.spacing);
    path.Lnv = path.Lgv - 2 * (N - 0.5f) * (vHole + h);
    ReportOut("Lnt = Lgt - (dh + " + hText + ") = " + f_(path.Lgt) + " - (" + f_(hHole) + " + " +
              hText + ") = " + f_(path.Lnt) + " " + LengthUnit);
    ReportOut("Lgv = 2 * (e + (N - 1) * s) = 2*(" + f_(edge) + " + (" + f_(N) + " - 1) * " +
              f_(side.spacing) + ") = " + f_(path.Lgv) + " " + LengthUnit);
    ReportOut("Lnv = Lgv - 2*(N-0.5)* (dh + " + hText + ") = " + f_(path.Lgv) + " - 2 * (" + f_(N) +
              " - 0.5) * (" + f_(vHole) + " + " + hText + ") = " + f_(path.Lnv) + " " + LengthUnit);
    if (plate)
        ColumnSpliceBlockShear(path, s.FlPLThickness, s.Fy, s.Fu, FSpliceT);
    else
        ColumnSpliceBlockShear(path, c.tf, c.Fy, c.Fu, FSpliceT);
}

void BoltedFlangeBlockShear(const FlangePlateSide& side, float FSpliceT) {
    AddReportHeading("    Block  Shear");
    ReportOut("3Block  Shear:");
    ReportOut("");
    ReportOut("Column Flange:");
    ReportOut("");
    BoltedFlangeBlockShearPart(side, false, FSpliceT);
    ReportOut("");
    ReportOut("Splice Plate:");
    ReportOut("");
    BoltedFlangeBlockShearPart(side, true, FSpliceT);
}

/// Every bolt bears on its spacing in compression: no end term.
void BoltedFlangeCompressionBearing(const FlangePlateSide& side, float FSpliceC) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float d = ColSpliceBolts.Diameter;
    const std::string& holeType = side.bolts.HoleType;
    const float N = side.rows;
    const std::string phi = FlangeConnectionPhi();
    AddReportHeading("    Bolt Bearing Under Compressive Force");
    ReportOut("");
    ReportOut("3Bolt Bearing Under Compressive Force:");
    ReportOut("");
    ReportOut("Column Flange:");
    ReportOut("");
    const float Fbrs = SpacingBearing(1, side.spacing, side.holeVertC, d, holeType, c.Fu);
    ReportOut(phi + "Rn = 2 * N * Fbrs * tf");
    ReportOut("= 2 * " + f_(N) + " * " + f_(Fbrs) + " * " + f_(c.tf));
    ReportOut(StrengthResultLine(2 * N * Fbrs * c.tf, FSpliceC));
    ReportOut("");
    ReportOut("Splice Plate:");
    ReportOut("");
    const float t = s.FlPLThickness;
    const float FbrsPL = SpacingBearing(1, side.spacing, side.holeVertPL, d, holeType, s.Fu);
    ReportOut(phi + "Rn = 2 * N * Fbrs * t");
    ReportOut("= 2 * " + f_(N) + " * " + f_(FbrsPL) + " * " + f_(t));
    ReportOut(StrengthResultLine(2 * N * FbrsPL * t, FSpliceC));
    ReportOut("");
    if (side.upper) ReportOut("See Conn. to Lower Col. for Buckling Check.");
}

void BoltedFlangeConnection(FlangePlateSide& side, const SpliceWork& forces, bool threeRows) {
    BoltedFlangeDefaults(side);
    const float Fsplice = forces.SpliceForce;
    BoltedFlangeGeometry(side, Fsplice);
    BoltedFlangeShear(side, Fsplice,
                      side.upper ? forces.UpperFillerForce : forces.LowerFillerForce);
    if (!side.upper) BoltedFlangeRowsCheck(side, threeRows);
    if (forces.FSpliceT > 0) {
        BoltedFlangeTensionBearing(side, forces.FSpliceT);
        BoltedFlangeBlockShear(side, forces.FSpliceT);
        SplicePlateTensionReport(side, forces.FSpliceT);
    }
    if (forces.FSpliceC > 0) BoltedFlangeCompressionBearing(side, forces.FSpliceC);
}

// ---- Welded side ----

/// 2 x length x size x phi x 0.6 x 0.707 Fexx.
float FlangeWeldStrength(float length, float size) {
    return 2 * length * size * FiOmega0_75N * 0.4242f * Fexx;
}

std::string FlangeWeldTail() {
    return FiOmega0_75 + " *0.4242" + " * Fexx";
}
std::string FlangeWeldTailNumbers() {
    return FiOmega0_75 + " *0.4242" + " * " + f_(Fexx);
}

/// The weld's strength lines over both side welds and the end weld, Ly and
/// Lx, of the size named in `sizeText` (formula) and printed in `sizeNumbers`.
float FlangePlateWeldLines(const FlangePlateSide& side, float size, const std::string& sizeText,
                           const std::string& sizeNumbers) {
    ReportOut(FlangeConnectionPhi() + "Rn = 2 * (Ly + Lx) * " + sizeText + " * " +
              FlangeWeldTail());
    ReportOut("= 2 * (" + f_(side.vertWeld) + " + " + f_(side.horizWeldHalf) + ") * " +
              sizeNumbers + " * " + FlangeWeldTailNumbers());
    return FlangeWeldStrength(side.vertWeld + side.horizWeldHalf, size);
}

/// The largest useful weld size: shear per unit length over 0.707 Fexx.
float FlangeUsefulWeld(float shearPerLength) {
    return Quotient(shearPerLength, 0.707f * Fexx);
}

/// The long-weld factor of a weld line of length L and size w: 1.2 - 0.002
/// L / w up to 1; a line longer than 300 sizes counts only 180 of them.
float FillerLongWeldFactor(float L, float w) {
    if (w > 0 && L > 300 * w) return 180 * w / L;
    return WeldBetaFactor(L, w);
}

/// The filler's two side welds of length Lb and size wf to the flange, of
/// which `size` (named `sizeText`) is useful, against Fc: the strength the
/// sizing gave them, long-weld factor included. A weld that no length makes
/// strong enough says so, and so does one that no size on the filler
/// tFill, whose useful size is `useful`, makes strong enough.
void FillerFlangeWeldLines(float Lb, float wf, float size, const std::string& sizeText, float Fc,
                           float tFill, float useful) {
    const float beta = FillerLongWeldFactor(Lb, wf);
    const bool reduced = beta < 1;
    if (reduced) ReportOut(BetaChar + " = " + f_(beta));
    ReportOut(FlangeConnectionPhi() + "Rn = 2 * Lb * " + (reduced ? BetaChar + " * " : "") +
              sizeText + " * " + FlangeWeldTail());
    ReportOut("= 2 * " + f_(Lb) + " * " + (reduced ? f_(beta) + " * " : "") + f_(size) + " * " +
              FlangeWeldTailNumbers());
    const float Rn = beta * FlangeWeldStrength(Lb, size);
    ReportOut(FlangeLabelledResult(Rn, Fc, "Fsplice + Ffiller = "));
    // The strongest any length of it gets: 180 sizes a line.
    if (!Meets(Rn, Fc) && !Meets(FlangeWeldStrength(180 * wf, size), Fc))
        ReportOut("No length of this weld carries the force: past 300 w a line counts 180 w.");
    // The largest fillet along the filler's edge is the filler less 1/16 in.
    // (the sizing's last size): when its longest useful weld falls short, no
    // filler weld the design may choose carries the splice plate's force.
    const float sixteenth = FractionofinchN(1);
    const float largest = tFill - sixteenth;
    if (largest > 0 && wf <= largest &&
        !Meets(FlangeWeldStrength(180 * largest, Min(largest, useful)), Fc)) {
        ReportOut("No size carries it either: a fillet on the filler is at most");
        ReportOut("t_fill - " + f_(sixteenth) + " = " + f_(largest) + " " + TrimRight(LengthUnit) +
                  " and develops at most " +
                  f_(FlangeWeldStrength(180 * largest, Min(largest, useful))) + " " + ForceUnit +
                  " (NG)");
    }
}

/// The plate weld passes over a filler that is not developed.
void WeldedFlangeThinFiller(const FlangePlateSide& side, float Fw, float Fc) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float t = s.FlPLThickness;
    const float w = side.weldSize;
    const float tFill = side.fillerThick;
    ReportOut(FlangeMinimumWeldLine("Minimum Weld Size = ", MinimumWeld(c.tf, t), w));

    ReportOut("");
    ReportOut("Useful Weld Size on Splice Plate:");
    const float wu = FlangeUsefulWeld(Min(s.Fu * t, c.Fu * c.tf));
    ReportOut("wu = Min(Fup * t; Fuc * tf) / (0.707 * Fexx)");
    ReportOut("= Min(" + f_(s.Fu) + " * " + f_(t) + "; " + f_(c.Fu) + " * " + f_(c.tf) +
              ") / (0.707 * " + f_(Fexx) + ")");
    const float net = w - tFill;
    float Rn;
    if (wu < net) {
        ReportOut("= " + f_(wu) + " << w - t_fill = " + f_(net) + " " + LengthUnit);
        ReportOut("");
        Rn = FlangePlateWeldLines(side, wu, "wu", f_(wu));
    } else {
        ReportOut("= " + f_(wu) + " >_ w - t_fill = " + f_(net) + " " + LengthUnit);
        ReportOut("");
        Rn = FlangePlateWeldLines(side, net, "(w - t_fill)", "(" + f_(w) + " - " + f_(tFill) + ")");
    }
    ReportOut(FlangeLabelledResult(Rn, Fw, "Fsplice = "));

    ReportOut("");
    ReportOut("Useful Weld Size on Splice Plate & Filler:");
    const float wu2 = FlangeUsefulWeld(Min(s.Fu * (t + tFill), c.Fu * c.tf));
    ReportOut("wu = Min(Fup * (t+t_fill); Fuc * tf) / (0.707 * Fexx)");
    ReportOut("= Min(" + f_(s.Fu) + " * (" + f_(t) + "+" + f_(tFill) + "); " + f_(c.Fu) + " * " +
              f_(c.tf) + ") / (0.707 * " + f_(Fexx) + ")");
    if (wu2 < w) {
        ReportOut("= " + f_(wu2) + " << w = " + f_(w) + " " + LengthUnit);
        ReportOut("");
        Rn = FlangePlateWeldLines(side, wu2, "wu", f_(wu2));
    } else {
        ReportOut("= " + f_(wu2) + " >_ w = " + f_(w) + " " + LengthUnit);
        ReportOut("");
        Rn = FlangePlateWeldLines(side, w, "w)", f_(w) + ")");
    }
    ReportOut(FlangeLabelledResult(Rn, Fc, "Fsplice + Ffiller = "));
}

/// The plate welded to a developed filler, the filler to the flange.
void WeldedFlangeThickFiller(const FlangePlateSide& side, float Fw, float Fc) {
    const ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float t = s.FlPLThickness;
    const float w = side.weldSize;
    const float tFill = side.fillerThick;
    const float wf = side.fillerWeldSize;

    const float wmin2 = MinimumWeld(tFill, t);
    ReportOut("");
    ReportOut(FlangeMinimumWeldLine(wmin2 <= w ? "Min. Weld Size (Plate/Filler) = "
                                               : "Minimum Weld Size(Plate/Filler) = ",
                                    wmin2, w));
    ReportOut("");
    ReportOut("Useful Weld Size on Splice Plate/Filler:");
    const float wu = FlangeUsefulWeld(s.Fu * Min(t, tFill));
    ReportOut("wu = Fu * Min(t; t_fill) / (0.707 * Fexx)");
    ReportOut("= " + f_(s.Fu) + " * Min(" + f_(t) + "; " + f_(tFill) + ") / (0.707 * " + f_(Fexx) +
              ")");
    float Rn;
    if (wu < w) {
        ReportOut("= " + f_(wu) + " << w = " + f_(w) + " " + LengthUnit);
        ReportOut("");
        Rn = FlangePlateWeldLines(side, wu, "wu", f_(wu));
    } else {
        ReportOut("= " + f_(wu) + " >_ w = " + f_(w) + " " + LengthUnit);
        ReportOut("");
        Rn = FlangePlateWeldLines(side, w, "w", f_(w));
    }
    ReportOut(StrengthResultLine(Rn, Fw));

    const float wmin3 = MinimumWeld(c.tf, tFill);
    ReportOut("");
    ReportOut(FlangeMinimumWeldLine(wmin3 <= wf ? "Min. Weld Size (Filler/Flange) = "
                                                : "Minimum Weld Size (Filler/Flange) = ",
                                    wmin3, wf));
    ReportOut("");
    ReportOut("Useful Weld Size on Filler/Flange:");
    const float wu2 = FlangeUsefulWeld(Min(s.Fu * tFill, c.Fu * c.tf));
    const std::string sep = side.upper ? ", " : "; ";
    ReportOut("wu = Min(Fup * t_fill" + sep + "Fuc * tf) / (0.707 * Fexx)");
    ReportOut("= Min(" + f_(s.Fu) + " * " + f_(tFill) + sep + f_(c.Fu) + " * " + f_(c.tf) +
              ") / (0.707 * " + f_(Fexx) + ")");
    const bool useful = wu2 < wf;
    ReportOut("= " + f_(wu2) + (useful ? " << w = " : " >_ w = ") + f_(wf) + " " + LengthUnit);
    ReportOut("");
    FillerFlangeWeldLines(side.fillerWeldLength, wf, useful ? wu2 : wf, useful ? "wu" : "w", Fc,
                          tFill, wu2);
}

void WeldedFlangeConnection(const FlangePlateSide& side, const SpliceWork& forces) {
    // Seismic plates with tension are welded for the flange's expected force.
    const float Fw = forces.FSpliceT > 0 && ColSplice.UseSeismic != 0
                         ? max(forces.FSpliceT, SeismicSpliceForce)
                         : forces.SpliceForce;
    const float Fc = max(forces.FfillerC + forces.FSpliceC, Fw);
    ReportOut("");
    AddReportHeading("    Welds");
    ReportOut("3Welds:");
    ReportOut("");
    if (side.fillerThick < ceyrekinchn)
        WeldedFlangeThinFiller(side, Fw, Fc);
    else
        WeldedFlangeThickFiller(side, Fw, Fc);
    if (forces.FSpliceT > 0) SplicePlateTensionReport(side, forces.FSpliceT);
    if (side.upper && forces.FSpliceC > 0) ReportOut("See Conn. to Lower Col. for Buckling Check.");
}

} // namespace

void FlangeConnectionChecks(bool upper, const SpliceWork& forces, bool threeRows) {
    FlangePlateSide side = FlangePlateSideOf(upper ? SpliceSide::Upper : SpliceSide::Lower);
    const std::string title =
        upper ? "Connection to Upper Column Flanges" : "Connection to Lower Column Flanges";
    AddReportHeading(title);
    ReportOut("1" + title + ":");
    ReportOut("");
    if (side.Bolted())
        BoltedFlangeConnection(side, forces, threeRows);
    else
        WeldedFlangeConnection(side, forces);
    if (upper) return;
    if (forces.FSpliceC > 0)
        SplicePlateBucklingReport(forces.FSpliceC);
    else
        ReportOut("");
}
