#include "design/seismic/seismic_end_plate.h"

#include "design/seismic/beam_web_weld.h"
#include "design/seismic/end_plate_limits.h"
#include "design/seismic/end_plate_side.h"
#include "design/seismic/end_plate_yield_lines.h"
#include "design/seismic/seismic_factors.h"
#include "design/seismic/seismic_globals.h"
#include "design/seismic/seismic_outside_calls.h"
#include "design/stiffeners/continuity_plates.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "model/draw_hook.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/connection_options.h"
#include "windows/kestrum_win.h"

#include <cmath>
#include <string>

namespace {

/// A side pass repeats while the hinge of a stiffened plate moves with the
/// thickness, and the flexure loop while the trial thickness grows; both
/// settle in two or three rounds, so these bounds only stop data that never
/// settles from hanging the program.
constexpr int kSidePassRounds = 20;
constexpr int kThicknessRounds = 20;
/// Sixteenth steps of the plate shear and stiffener loops: 400 of them are
/// 25 in., far past any plate the limits admit.
constexpr int kSixteenthSteps = 400;

bool EndPlateBeamPresent(const MemberData& beam) {
    return !beam.Name.empty() && beam.Name != "None";
}

ExtendedEndPlateKind ChosenEndPlateKind() {
    if (PQ358EightES) return ExtendedEndPlateKind::EightES;
    if (PQ358FourES) return ExtendedEndPlateKind::FourES;
    return ExtendedEndPlateKind::FourE;
}

const char* EndPlateKindText(ExtendedEndPlateKind kind) {
    switch (kind) {
    case ExtendedEndPlateKind::FourE:
        return "FourE";
    case ExtendedEndPlateKind::FourES:
        return "FourES";
    case ExtendedEndPlateKind::EightES:
        return "EightES";
    }
    return "FourE";
}

/// x held within the prequalified bounds of `parameter` for the kind.
float ClampToPrequalified(ExtendedEndPlateKind kind, const char* parameter, float x) {
    float maximum = 0, minimum = 0;
    EndPlatePrequalifiedLimitations(EndPlateKindText(kind), parameter, maximum, minimum);
    if (x > maximum) x = maximum;
    if (x < minimum) x = minimum;
    return x;
}

/// 2 2/3 bolt diameters, up to the next quarter of the length unit.
float EightBoltPitch(ExtendedEndPlateKind kind, float db) {
    return ClampToPrequalified(kind, "Pb", std::ceil(32 * db / 3) / 4);
}

/// Up to the next quarter of the length unit.
float UpToQuarter(float x) {
    return std::ceil(4 * x) / 4;
}

bool PositiveNumber(float x) {
    return std::isfinite(x) && x > 0;
}

/// The numbers a pass divides by or loops on: a side without them is left
/// as its records hold it and reported as not designed.
bool EndPlateSideUsable(const SeismicEndPlateSide& side) {
    const MemberData& b = side.beam;
    const MemberData& c = Column;
    return PositiveNumber(b.d) && PositiveNumber(b.d - b.tf) && PositiveNumber(b.tf) &&
           PositiveNumber(b.BF) && PositiveNumber(b.tw) && PositiveNumber(b.Fy) &&
           PositiveNumber(b.Zx) && PositiveNumber(side.plate.Fy) && PositiveNumber(side.plate.Fu) &&
           PositiveNumber(side.bolts.Diameter) && std::isfinite(side.clearSpan) &&
           std::isfinite(side.gravityLoad) && std::isfinite(side.gravityDistance) &&
           PositiveNumber(c.d) && PositiveNumber(c.BF) && PositiveNumber(c.tf) &&
           PositiveNumber(c.tw) && PositiveNumber(c.T) && PositiveNumber(c.Fy) &&
           PositiveNumber(c.Gage);
}

/// The probable moment at the beam's plastic hinge, Cpr Ry Fyb Zx, with Cpr
/// = (Fyb + Fub) / (2 Fyb) and no cap on it.
float ProbableHingeMoment(const MemberData& beam) {
    const float Ry = RyRtFactor(beam.Material, "Ry");
    const float Cpr = (beam.Fy + beam.Fu) / (2 * beam.Fy);
    return Cpr * Ry * beam.Fy * beam.Zx;
}

/// What a side's pass leaves for the column stiffeners and the report.
struct EndPlateSideResult {
    bool designed = false;
    float Ffu = 0; ///< flange force at the column face
    float Fsu = 0; ///< force the continuity plates carry (negative: none needed)
    float pf = 0;
    float pb = 0;
    float g = 0;
    float ts = 0; ///< stiffener thickness before rounding
};

/// One pass over a side: geometry, forces, plate and stiffener thicknesses,
/// and the column's continuity plate force. False when the data give no
/// numbers to size with.
bool SizeEndPlateSide(const SeismicEndPlateSide& side, ExtendedEndPlateKind kind,
                      EndPlateSideResult& out) {
    MemberData& beam = side.beam;
    EndPlateData& plate = side.plate;
    const bool stiffened = kind != ExtendedEndPlateKind::FourE;
    const bool eight = kind == ExtendedEndPlateKind::EightES;
    const float d = beam.d, tbf = beam.tf, bbf = beam.BF, tw = beam.tw;
    const float Fyb = beam.Fy;
    const float Fyp = plate.Fy, Fup = plate.Fu;
    const float db = side.bolts.Diameter;
    const float L = side.clearSpan;
    const float E = ElasticModulus;

    float pf = ClampToPrequalified(kind, "Pf", TwoInchN);
    float pb = eight ? EightBoltPitch(kind, db) : 0;

    // Hinge location: the stiffened plates put it past the stiffener's toe.
    // The stiffener reaches the plate's edge over the outer bolt rows, which
    // an eight-bolt plate sets at its pitch pb, not at the bolts' spacing.
    if (stiffened) {
        side.hst = side.bolts.EdgeLong + pf + pb;
        side.lst = UpToQuarter((side.hst - BirInchN) / 0.57735f + BirInchN);
        side.sh = plate.Thickness + side.lst;
    } else {
        // An unstiffened plate has no stiffener: nothing of a stiffened
        // plate designed before reaches its checks or its drawing.
        side.hst = 0;
        side.lst = 0;
        side.sh = Min(d / 2, 3 * bbf);
    }

    // Forces at the hinge and the column face.
    side.vgr = side.gravityLoad;
    const float P = side.gravityLoad, x = side.gravityDistance;
    if (!(L > 2 * side.sh) || !(L > 0)) return false;
    const float Vg = P * max(L - x, x) / L;
    const float Mpr = ProbableHingeMoment(beam);
    side.vu = Vg + 2 * Mpr / (L - 2 * side.sh);
    side.mf = Mpr + side.vu * side.sh;

    const float bp = ClampToPrequalified(kind, "bp", bbf + BirInchN);
    plate.Width = bp;
    const float g = ClampToPrequalified(kind, "g", Column.Gage);
    if (eight) pb = EightBoltPitch(kind, db);

    const EndPlateRowDistances h = EndPlateRows(kind, d, tbf, pf, pb);
    const float s = 0.5f * std::sqrt(bp * g);
    if (pf > s) pf = s;
    const float de = side.bolts.EdgeLong;
    const float Yp = EndPlateYieldLine(kind, h, bp, g, pf, s, de, pb);
    if (!PositiveNumber(Yp)) return false;

    // Flexure: the stiffened plates move the hinge with each trial.
    float t = 0.75f;
    float tp = t;
    for (int round = 0; round < kThicknessRounds; ++round) {
        if (stiffened) side.sh = t + side.lst;
        side.mf = Mpr + side.vu * side.sh;
        const float tpReq = std::sqrt(1.11f * side.mf / (FiOmega0_9N * Fyp * Yp));
        tp = PlateThickness(max(tpReq, t));
        if (!(tpReq > t)) break;
        t = tp;
    }

    // The bolts the report settles on: the least diameter for the face
    // moment, raised to an eighth. The plate is sized for their holes.
    const float Fnt = EndPlateBoltFnt(side.bolts.Grade);
    const float dbReq = EndPlateRequiredBoltDiameter(kind, h, side.mf, Fnt, FiOmega0_75N);
    SetEndPlateBoltDiameter(side.bolts, EndPlateBoltDiameter(dbReq, db));

    const float Ffu = side.mf / (d - tbf);
    // Shear yielding and rupture of the extended part: the unstiffened
    // plate's extension carries half the flange force; a stiffened one hands
    // it to its stiffener.
    if (!stiffened) {
        tp = EndPlateShearYieldingThickness(tp, FiOmega1N, Fyp, bp, Ffu, FractionofinchN(1),
                                            kSixteenthSteps);
        tp = EndPlateShearRuptureThickness(tp, FiOmega0_75N, Fup, bp, side.bolts.Diameter,
                                           0.125f * BirInchN, Ffu, FractionofinchN(1),
                                           kSixteenthSteps);
    }
    plate.Thickness = tp;

    // Stiffener: the 4E plate has none of its own, so its height is 0.
    float ts = tw * Fyb / Fyp;
    const float slender = 0.56f * std::sqrt(E / Fyp);
    for (int i = 0; i < kSixteenthSteps && side.hst / ts > slender; ++i)
        ts = ts + FractionofinchN(1);
    side.ts = PlateThickness(ts);

    plate.Length = 2 * (de + (eight ? pb : 0) + pf) + d;

    // Column side, unstiffened flange.
    const EndPlateColumn column{Column.d, Column.tf, Column.tw,     Column.k_Design,
                                Column.T, Column.Fy, ElasticModulus};
    const float sc = 0.5f * std::sqrt(Column.BF * g);
    const float c = 2 * pf + tbf;
    const float Yc = ColumnFlangeYieldLine(kind, h, Column.BF, g, sc, c, pb);
    const EndPlateColumnStrengths strengths =
        EndPlateColumnSide(column, Yc, d, tbf, tp, BeamNearTopOfColumn != 0, side.topDistance,
                           FiOmega0_9N, FiOmega1N, FiOmega0_75N);

    out.Ffu = Ffu;
    out.Fsu = Ffu - strengths.Least();
    out.pf = pf;
    out.pb = pb;
    out.g = g;
    out.ts = ts;
    out.designed = std::isfinite(out.Fsu) && std::isfinite(side.mf) && std::isfinite(side.vu) &&
                   std::isfinite(tp);
    return out.designed;
}

/// The side's pass, repeated while the thickness it starts from moves.
EndPlateSideResult DesignEndPlateSide(const SeismicEndPlateSide& side, ExtendedEndPlateKind kind) {
    EndPlateSideResult result;
    PrintPrequalification = false;
    if (!EndPlateSideUsable(side)) return result;
    // Work on copies: a pass that fails leaves the records as they were.
    const EndPlateData plateBefore = side.plate;
    const float shBefore = side.sh, vuBefore = side.vu, mfBefore = side.mf;
    const float hstBefore = side.hst, lstBefore = side.lst, tsBefore = side.ts;
    const float vgrBefore = side.vgr;
    const BoltData boltsBefore = side.bolts;
    for (int round = 0; round < kSidePassRounds; ++round) {
        const float before = side.plate.Thickness;
        const float dbBefore = side.bolts.Diameter;
        if (!SizeEndPlateSide(side, kind, result)) {
            side.bolts = boltsBefore;
            side.plate = plateBefore;
            side.sh = shBefore;
            side.vu = vuBefore;
            side.mf = mfBefore;
            side.hst = hstBefore;
            side.lst = lstBefore;
            side.ts = tsBefore;
            side.vgr = vgrBefore;
            result = EndPlateSideResult{};
            return result;
        }
        // An eight-bolt pitch follows the diameter, so a new one takes
        // another pass.
        if (side.plate.Thickness == before && side.bolts.Diameter == dbBefore) break;
    }
    return result;
}

/// The side's results into its records, the connection options and the
/// member panel.
void StoreEndPlateSide(const SeismicEndPlateSide& side, ExtendedEndPlateKind kind,
                       const EndPlateSideResult& r) {
    ConnectionTypeCode = 0;
    ConnectionOptions().MomentOptions(3).SetValue(true);
    MomentCode = 3;
    side.momentType = "End Plate";
    if (side.right) RightSideActive = -1;
    SeismicMomentEndPlateInOut(0);
    EndPlateData& plate = side.plate;
    side.beam.EndOffset = plate.Thickness;
    plate.pf = r.pf;
    plate.sv = kind == ExtendedEndPlateKind::EightES ? r.pb : 0;
    plate.TensionBolts = kind == ExtendedEndPlateKind::EightES ? 8 : 4;
    plate.StiffenerLength = side.lst;
    plate.StiffenerThickness = r.ts;
    plate.g = r.g;
    plate.BoltText = EndPlateSideBoltText(side);
    side.beam.M = side.mf;
    side.beam.V = side.vu;
    KestrumWin().MemProp(side.shearBox).SetText(f_(side.beam.V / ForceFactor, 5, 1));
    KestrumWin().MemProp(side.momentBox).SetText(f_(side.beam.M / MomentUnitFactor, 5, 1));
}

/// The continuity plates for the flange forces of both sides (a side not
/// designed counts 0), and the force each side leaves them for the column
/// design that follows. False when the plate steel or the column gives
/// nothing to divide by.
bool SizeEndPlateColumnStiffeners(const EndPlateSideResult& r, const EndPlateSideResult& l) {
    EndPlateColumnSideDemand& demand = EndPlateContinuityDemand;
    demand.right = r.designed;
    demand.left = l.designed;
    demand.FsuRight = r.designed ? r.Fsu : 0;
    demand.FsuLeft = l.designed ? l.Fsu : 0;
    const float b = (Column.BF - 2 * Column.k1) / 2;
    const float Fy = EndPlate.Fy;
    if (!PositiveNumber(b * Fy)) return false;
    const float Fsu = (r.designed ? r.Fsu : 0) + (l.designed ? l.Fsu : 0);
    const float Ffu = (r.designed ? r.Ffu : 0) + (l.designed ? l.Ffu : 0);
    // The plates yield under the force the flange does not carry: the
    // resistance factor divides the force, it does not reduce it.
    const float yielding = Fsu / (FiOmega0_9N * Fy * b);
    const float flange = FiOmega0_75N * Ffu / (Fy * b);
    ColumnStiffeners.Width = b;
    ColumnStiffeners.Thickness = max(yielding, flange) / 2;
    ColumnStiffeners.Length = Column.d - 2 * Column.tf;
    return true;
}

void EndPlateLine(std::string text) {
    OKPrintToFile(text);
}

void EndPlateBeamLoadLines(const MemberData& beam) {
    EndPlateLine("Moment: " + f_(beam.M / MomentUnitFactor) + " " + MomentUnitLarge);
    EndPlateLine("Shear: " + LoadForceText(beam.V));
    EndPlateLine("Axial Force: " + LoadForceText(beam.p));
}

void EndPlateReportHead(ExtendedEndPlateKind kind, bool right, bool left) {
    AddReportHeading("Beam Connection to Column Flange:");
    EndPlateLine("");
    EndPlateLine("");
    EndPlateLine("2Beam Connection to Column Flange");
    EndPlateLine("Prequalified Seismic Design Using ANSI/AISC 358-05");
    EndPlateLine("Column: " + Column.Name + " - " + Column.Material);
    if (left) {
        EndPlateLine("Left Side Beam: " + LBeam.Name + " - " + LBeam.Material);
        EndPlateBeamLoadLines(LBeam);
    }
    if (right) {
        EndPlateLine("Right Side Beam: " + RBeam.Name + " - " + RBeam.Material);
        EndPlateBeamLoadLines(RBeam);
    }
    switch (kind) {
    case ExtendedEndPlateKind::EightES:
        EndPlateLine("Connection Type:8-Bolt_Stiffened End PLate");
        break;
    case ExtendedEndPlateKind::FourES:
        EndPlateLine("Connection Type:4-Bolt_Stiffened End PLate");
        break;
    case ExtendedEndPlateKind::FourE:
        EndPlateLine("Connection Type:4-Bolt_Unstiffened End PLate");
        break;
    }
    if (FramingSMF) EndPlateLine("Moment Frame Type:SMF");
    if (FramingIMF) EndPlateLine("Moment Frame Type:IMF");
    EndPlateLine("");

    AddReportHeading("Column Limitations:");
    EndPlateLine("1Column Limitations");
    EndPlateLine("");
    EndPlateLine("");
    if (ConnectionTypeCode == 0)
        EndPlateLine("  End Plate Connected to Column Flange (OK)");
    else
        EndPlateLine("  End Plate not Connected to Column Flange (NG)");
    EndPlateLine("");

    const float dmax = max(left ? LBeam.d : 0.0f, right ? RBeam.d : 0.0f);
    const float dc = Column.d;
    EndPlateLine("Maximum Beam depth = max(Lbeam_d, Rbeam_d)=  " + f_(dmax) + "  " + LengthUnit);
    if (dc <= dmax)
        EndPlateLine(" Column depth = " + f_(dc) + "  <_  " + f_(dmax) + LengthUnit + "  (OK)");
    else
        EndPlateLine(" Column depth = " + f_(dc) + "  >>  " + f_(dmax) + LengthUnit + "  (NG)");

    EndPlateLine("");
    EndPlateLine("3Column Flange Width/Thickness Ratio:");
    EndPlateLine("b/tf = " + f_(Column.BF) + " /2/" + f_(Column.tf));
    const float ratio = Column.tf != 0 ? Column.BF / 2 / Column.tf : 0;
    EndPlateLine("= " + f_(ratio));
    EndPlateLine("");
    EndPlateLine("LimitingRatio = 0.30*(E/Fy)^0.5");
    const float limit = Column.Fy > 0 ? 0.3f * std::sqrt(ElasticModulus / Column.Fy) : 0;
    if (limit >= ratio)
        EndPlateLine("= " + f_(limit) + "  >_  " + f_(ratio) + " (OK)");
    else
        EndPlateLine("= " + f_(limit) + "  <<  " + f_(ratio) + " (NG)");

    const auto beamBlock = [](const char* heading, const MemberData& beam, float span,
                              float gravity) {
        EndPlateLine("");
        EndPlateLine(heading);
        EndPlateLine(" ");
        EndPlateLine(" " + beam.Name + " - " + beam.Material);
        EndPlateLine("Clear Length of Beam:" + f_(span) + " " + LengthUnit);
        EndPlateBeamLoadLines(beam);
        EndPlateLine("Gravity Load: " + f_(gravity) + "  " + ForceUnit);
    };
    if (right) beamBlock("3Right Side Beam:", RBeam, RClearSpan, RVgr);
    EndPlateLine("");
    if (left) beamBlock("3Left Side Beam:", LBeam, LClearSpan, LVgr);
}

/// The strong-column check of the joint from the sides' hinge forces.
void ColumnBeamMomentRatioBlock(bool right, bool left) {
    EndPlateLine("");
    AddReportHeading(" Column-Beam Moment Ratio");
    EndPlateLine("");
    EndPlateLine("3Column-Beam Moment Ratio");
    EndPlateLine("");
    const float Zc = Column.Zx, Fyc = Column.Fy, Puc = Column.p, Agc = Column.A;
    const bool asd = Spec == "ASD";
    const float Fy = asd ? Fyc / 1.5f : Fyc;
    const float axial = Agc != 0 ? Puc / Agc : 0;
    const float sumMpc = 2 * Zc * (Fy - axial);
    EndPlateLine(asd ? "Sum_Mpc = 2 * Zc * (Fyc/1.5 - Puc / Agc)"
                     : "Sum_Mpc = 2 * Zc * (Fyc - Puc / Agc)");
    EndPlateLine("= 2 * " + f_(Zc) + " * (" + f_(Fy) + " - " + f_(Puc) + "/" + f_(Agc) + ")");
    EndPlateLine("= " + f_(sumMpc) + " " + MomentUnit);

    const float dc2 = Column.d / 2;
    // Each beam gives its hinge moment and the moment of its hinge shear
    // about the column's centreline; the face moment Mf already holds Vu sh,
    // which Mv counts.
    const float rVu = right ? RVu : 0, rSh = right ? RSh : 0;
    const float lVu = left ? LVu : 0, lSh = left ? LSh : 0;
    const float rMpr = right ? ProbableHingeMoment(RBeam) : 0;
    const float lMpr = left ? ProbableHingeMoment(LBeam) : 0;
    const float rMv = rVu * (rSh + dc2);
    const float lMv = lVu * (lSh + dc2);
    EndPlateLine("R_Mv = R_Vu * (R_sh + dc / 2)");
    EndPlateLine(" = " + f_(rVu) + " * (" + f_(rSh) + " + " + f_(dc2) + " )");
    EndPlateLine("= " + f_(rMv) + MomentUnit);
    EndPlateLine("L_Mv = L_Vu * (L_sh+ dc / 2)");
    EndPlateLine(" = " + f_(lVu) + " * (" + f_(lSh) + " + " + f_(dc2) + " )");
    EndPlateLine("= " + f_(lMv) + MomentUnit);

    const float sumMpb = rMpr + lMpr + rMv + lMv;
    EndPlateLine("Sum_Mpb = R_Mpr + L_Mpr + R_Mv + L_Mv");
    EndPlateLine("= " + f_(rMpr) + " + " + f_(lMpr) + " + " + f_(rMv) + " + " + f_(lMv));
    EndPlateLine("= " + f_(sumMpb) + MomentUnit);
    EndPlateLine("Sum_Mpc / Sum_Mpb = " + f_(sumMpc) + "/" + f_(sumMpb));
    // A ratio without a beam moment has no value to print.
    const float ratio = sumMpb > 0 ? sumMpc / sumMpb : 0;
    if (!(sumMpb > 0))
        EndPlateLine("= no ratio: the beams give no moment (NG)");
    else if (ratio > 1)
        EndPlateLine("= " + f_(ratio) + " > 1.0 (OK)");
    else
        EndPlateLine("= " + f_(ratio) + " << 1.0 (NG)");
    EndPlateLine("");
}

} // namespace

void SeismicEndPlate() {
    PrintPrequalification = false;
    EndPlateContinuityDemand = EndPlateColumnSideDemand{};
    if (!FramingSMF && !FramingIMF) return;
    const ExtendedEndPlateKind kind = ChosenEndPlateKind();
    const bool right = EndPlateBeamPresent(RBeam);
    const bool left = EndPlateBeamPresent(LBeam);
    if (ReportOn) EndPlateReportHead(kind, right, left);

    const SeismicEndPlateSide rightSide = RightEndPlateSide();
    const SeismicEndPlateSide leftSide = LeftEndPlateSide();
    EndPlateSideResult r, l;
    bool stiffenersSized = true;
    if (right) {
        r = DesignEndPlateSide(rightSide, kind);
        if (r.designed) StoreEndPlateSide(rightSide, kind, r);
    }
    // The plates are sized once the sides are: a right beam alone asks its
    // column side as much as a left one.
    if (left) {
        l = DesignEndPlateSide(leftSide, kind);
        stiffenersSized = SizeEndPlateColumnStiffeners(r, l);
        if (l.designed) StoreEndPlateSide(leftSide, kind, l);
    } else if (right) {
        stiffenersSized = SizeEndPlateColumnStiffeners(r, l);
    }

    if (ReportOn) {
        bool ratioPrinted = false;
        const auto reportSide = [&](bool isRight, const EndPlateSideResult& result) {
            RightSideActive = isRight ? -1 : 0;
            LeftSideActive = isRight ? 0 : -1;
            if (result.designed) {
                BeamWebToColumnWeld();
                PrintPrequalification = true;
                if (isRight)
                    SeismicEndPlateReport_Right();
                else
                    SeismicEndPlateReport_Left();
            } else {
                EndPlateLine("");
                EndPlateLine(std::string(isRight ? "Right" : "Left") +
                             " Side End Plate: no design for the beam, span, plate and bolt "
                             "data given (NG)");
            }
            if (!ratioPrinted) {
                ratioPrinted = true;
                EndPlateLine("");
                ColumnBeamMomentRatioBlock(right && r.designed, left && l.designed);
            }
        };
        if (right) reportSide(true, r);
        if (left) reportSide(false, l);
        if (!stiffenersSized) {
            EndPlateLine("");
            EndPlateLine("Column stiffeners: no plate steel or column width to size them (NG)");
        }
    }

    Draw();
    if (left) BeamWebToColumnWeld();
    if (right) BeamWebToColumnWeld();
}
