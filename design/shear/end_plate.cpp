#include "design/shear/end_plate.h"

#include "design/shear/interface_summary.h"
#include "design/shear/plate_block_shear.h"
#include "design/stiffeners/local_stress.h"
#include "kernel/bolt_tension.h"
#include "kernel/connecting_elements.h"
#include "kernel/coped_beam.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace {

/// Sizing rounds that add a bolt row at the most: far more rows than any
/// beam web holds, so the bound only stops a record that cannot converge.
constexpr int kMaxRowRounds = 200;
/// Thickness steps of the prying check at the most (1/16 in. or 2 mm each).
constexpr int kMaxTensionSteps = 20;

bool IsColumnFlange(int16_t code) {
    // The FEMA-350 joints are beams framing into a column flange.
    return code == kBeamToColumnFlange || code == kBeamToHssColumn || code == kFema350;
}

bool HasBeam(const MemberData& beam) {
    return !beam.Name.empty() && beam.Name != "None";
}

/// The support-side bolts of one side that pass through a support web, or 0
/// when that side's connection does not bolt through it.
float BoltsThroughWeb(bool right) {
    if (!HasBeam(right ? RBeam : LBeam)) return 0;
    const std::string& kind = right ? RShearType : LShearType;
    if (kind == "End Plate")
        return (right ? RShearEndPlateBolts : LShearEndPlateBolts).NumberOfBolts;
    if (kind == "Clip Angles" && (right ? RClipAngle : LClipAngle).SupportSide == "Bolted")
        return (right ? RClipOslBolts : LClipOslBolts).NumberOfBolts;
    return 0;
}

/// Whole number of a count held in a 16-bit field, never below 0.
int16_t CountOf(float n) {
    if (!(n > 0)) return 0;
    return n >= 32767 ? int16_t{32767} : static_cast<int16_t>(n);
}

/// The support the plate's bolts bear on.
struct Support {
    float t = 0, Fy = 0, Fu = 0;
};

Support SupportOf() {
    Support s;
    if (ConnectionTypeCode == kBeamSplice) {
        // A beam splice bears on the other beam's end plate, or on this beam's
        // web while that plate has not been sized yet.
        const PlateData& other = SideName == "Left" ? RShearEndPlate : LShearEndPlate;
        s = {other.Thickness, other.Fy, other.Fu};
        if (s.t == 0) s = {Beam.tw, ShearEndPlate.Fy, ShearEndPlate.Fu};
        return s;
    }
    float tSupport = 0;
    EffectiveSupThickness(s.t, tSupport, s.Fy, s.Fu);
    return s;
}

struct GageLimits {
    float gmin = 0, gmax = 0;
};

/// The gage the bolts may take: the column's on a column flange, else from
/// tightening room about the beam web up to what fits between the column web
/// fillets (no upper limit on a girder or splice plate).
GageLimits GageLimitsOf() {
    const float d = ShearEndPlateBolts.Diameter;
    GageLimits g;
    if (IsColumnFlange(ConnectionTypeCode)) {
        g.gmin = g.gmax = Column.Gage;
    } else {
        g.gmin = Beam.tw + 2 * (d + YarimInchN);
        // 100 in. stands for "no limit"; in metric units that is 2500 mm,
        // not a 100 mm limit.
        g.gmax = ConnectionTypeCode == kBeamToColumnWeb
                     ? Column.T - 2 * ShearEndPlateBolts.EdgeTrans
                     : 100 * BirInchN;
    }
    g.gmin = ConvertInteger(g.gmin, 4);
    g.gmax = ConvertInteger(g.gmax, 4);
    return g;
}

/// The gage limits with their message; `clamp` moves the gage inside them.
GageLimits ApplyGageLimits(bool clamp, bool message) {
    const GageLimits g = GageLimitsOf();
    float& gage = ShearEndPlate.InnerGage;
    if (g.gmin > g.gmax) {
        if (message)
            DesignMessage(
                "Minimum bolt gage for tightening is greater then maximum gage for fitting.");
    } else if (clamp) {
        if (gage < g.gmin)
            gage = g.gmin;
        else if (gage > g.gmax)
            gage = g.gmax;
    }
    return g;
}

/// The bolts of one vertical line: the prying check counts per line.
BoltData BoltsPerLine() {
    BoltData perLine = ShearEndPlateBolts;
    perLine.NumberOfBolts = ShearEndPlate.BoltRows;
    return perLine;
}

/// Tensile strength per bolt of the plate in prying, at thickness t.
float PryingStrength(float H, float V, float t) {
    const PlateData& p = ShearEndPlate;
    const BoltData& b = ShearEndPlateBolts;
    const float B = BoltsForTension(b, H, V, b.NumberOfBolts);
    const float a = b.EdgeTrans;
    const float arm = (p.Width - Beam.tw) / 2 - b.EdgeTrans;
    return HangerStrength(BoltsPerLine(), p.HoleLateral, p.Fu, t, a, arm, B,
                          "BoltsForShearEndPlate");
}

/// Sizes the plate and its bolts and welds (Design mode, report off).
void SizeEndPlate(float H, float V, float halfDepth, float availableDepth, const Support& sup) {
    PlateData& p = ShearEndPlate;
    BoltData& b = ShearEndPlateBolts;
    const float lines = p.BoltLines;
    const float s = b.SpacingLong;
    const float d = b.Diameter;
    const float h16 = FractionofinchN(1);
    const float dv = p.HoleLateral;
    const float dh = p.HoleLongitudinal;
    const float R = std::sqrt(V * V + H * H);
    p.Thickness = 0;

    // Gage, width, bolts that fit and bolts required.
    ApplyGageLimits(true, true);
    p.Width = 2 * b.EdgeTrans + p.InnerGage + (p.BoltLines == 4 ? 2 * p.OuterGage : 0);
    const float nFit =
        lines * max(2.0f, 1 + std::floor(Quotient(availableDepth - 2 * b.EdgeLong, s)));
    const float nHalf = lines * max(2.0f, 1 + std::floor(Quotient(halfDepth - 2 * b.EdgeLong, s)));
    const float nReq = BoltsForTension(b, H, V, 0);
    b.NumberOfBolts = CountOf(lines * std::ceil(Quotient(max(nHalf, nReq), lines)));

    // Bearing on the support.
    const float FbsS = SpacingBearing(1, s, SupportHoles.HoleVert, d, b.HoleType, sup.Fu);
    const float nBear = lines * std::ceil(Quotient(V, lines * sup.t * FbsS));
    float n = max(static_cast<float>(b.NumberOfBolts), nBear);
    if (n > nFit) {
        n = nFit;
        DesignMessage("Too many bolts!");
    }

    // Thickness for the bolts' tension with prying.
    p.BoltRows = CountOf(std::ceil(Quotient(n, lines)));
    b.NumberOfBolts = CountOf(n);
    float tT = h16;
    for (int step = 0; step < kMaxTensionSteps; ++step) {
        tT += h16;
        const float Ta = PryingStrength(H, V, tT);
        if (!(tT < FractionofinchN(10) && n * Ta < H)) break;
    }

    // Required areas and bearing per unit thickness.
    const float Agreq = Quotient(V, 2 * 0.6f * p.Fy * FiOmega1N);
    const float Anreq = Quotient(V, 2 * 0.6f * p.Fu * FiOmega0_75N);
    const float Fbe = EdgeBearing(1, b.EdgeLong, dv, d, p.Fu, b.HoleType);
    const float Fbs = SpacingBearing(1, s, dv, d, b.HoleType, p.Fu);

    // Thickness, rows and weld, again while a row was added.
    float treq = 0;
    bool added = false;
    int round = 0;
    do {
        const float rows = p.BoltRows;
        const float tBear = Quotient(V, lines * (Fbe + (rows - 1) * Fbs));
        p.Length = (rows - 1) * s + 2 * b.EdgeLong;
        const float L = p.Length;
        const float tGross = Quotient(Agreq, L);
        const float tNet = Quotient(Anreq, L - rows * (dv + h16));
        float Ubs = 1;
        const float BS = BlockShearNew(p.Fu, L - b.EdgeLong - (rows - 0.5f) * (dv + h16), Ubs,
                                       b.EdgeTrans - (dh + h16) / 2, L - b.EdgeLong, p.Fy, 1, 0);
        const float tBS = Quotient(V, 2 * BS);
        treq = max(tT, max(max(tGross, tNet), max(max(tBS, tBear), ceyrekinchn)));
        added = rows * lines < nFit && treq > FractionofinchN(6);
        if (added) ++p.BoltRows;
        p.Thickness = ConvertInteger(treq, 16);
        Beam.EndOffset = p.Thickness;

        // The least weld of ten sizes that carries the resultant. When none
        // does, the web's useful weld is what limits it, and only a longer
        // plate helps: another row, while one fits.
        const float wmin = MinimumWeld(p.Thickness, Beam.tw);
        const float Lw = Min(L, Beam.Tclear);
        const float useful = Min(Quotient(Beam.Fu * Beam.tw, 1.414f * Fexx),
                                 Quotient(p.Fu * p.Thickness, 0.707f * Fexx));
        float w = 0;
        bool carried = false;
        for (int i = 1; i <= 10 && !carried; ++i) {
            w = Units == "US" ? i / 16.0f : static_cast<float>(i);
            const float capacity =
                Fexx * 0.6f * 0.707f * FiOmega0_75N * Min(w, useful) * 2 * (Lw - 2 * w);
            carried = capacity >= R;
        }
        if (!carried && !added && rows * lines < nFit) {
            added = true;
            ++p.BoltRows;
        }
        b.NumberOfBolts = CountOf(static_cast<float>(p.BoltRows) * lines);
        const float tWeld = Quotient(Fexx * w, 1.414f * p.Fu);
        if (tWeld > p.Thickness) {
            p.Thickness = ConvertInteger(tWeld, 16);
            Beam.EndOffset = p.Thickness;
        }
        p.BeamWeld = max(w, wmin);
    } while (added && ++round < kMaxRowRounds);

    if (treq > FractionofinchN(10))
        DesignMessage("Plate thickness exceeds " + Fractionofinch(10) + " " + LengthUnit + "!");
}

/// "Bolt ... = x << Minimum = y unit  (NG)" and an empty line.
void BelowMinimumLine(const std::string& what, float value, float minimum) {
    ReportOut(what + f_(value) + " << Minimum = " + f_(minimum) + " " + LengthUnit + "  (NG)");
    ReportOut("");
}

void ReportHeadAndGeometry(const Support& sup, bool gageMessage) {
    const PlateData& p = ShearEndPlate;
    const BoltData& b = ShearEndPlateBolts;
    const std::string& LU = LengthUnit;
    const float d = b.Diameter;

    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Shear Connection");
    ReportOut("1" + SideBeamLabel);
    ReportOut("1Shear Connection Using End Plate: ");
    ReportOut("");
    ReportOut("Plate: " + f_(p.Width) + " " + LU + "  X " + f_(p.Length) + " " + LU + "  X " +
              f_(p.Thickness) + " " + LU);
    ReportOut("Plate Material: " + p.Material);
    ReportOut("Bolts: (" + f_(b.NumberOfBolts) + ") " + p.BoltText);
    ReportOut("Bolt Holes on Support: " + f_(SupportHoles.HoleVert) + " " + LU + "  Vert. X " +
              f_(SupportHoles.HoleHoriz) + " " + LU + "  Horiz.");
    ReportOut("Bolt Holes on Plate: " + f_(p.HoleLateral) + " " + LU + "  Vert. X " +
              f_(p.HoleLongitudinal) + " " + LU + "  Horiz.");
    ReportOut("Weld: " + weldsize_(p.BeamWeld) + " " + ElectrodeName + " " + " Fillet Welds");
    if (ConnectionTypeCode != kBeamSplice)
        ReportOut("Effective Thickness of Support Material: " + f_(sup.t) + " " + LU);
    ReportOut("");
    if (p.Thickness > FractionofinchN(6)) {
        ReportOut("WARNING: Plate thickness exceeds " + Fractionofinch(6) + LU + "!");
        ReportOut("");
    }
    if (ConnectionTypeCode == kBeamToColumnWeb && Column.T < p.Width) {
        ReportOut("Plate width >> Column T-dist. = " + f_(Column.T) + " " + LU + "  (NG)");
        ReportOut("");
    }

    // A checked plate keeps the gage it was given, so that a gage below the
    // minimum shows as a failure instead of being moved out of sight.
    const GageLimits g = ApplyGageLimits(DesignMode == "Design", gageMessage);
    if (p.InnerGage < g.gmin) {
        ReportOut("Bolt Gage = " + f_(p.InnerGage) + " << Minimum Gage = " + f_(g.gmin) + " " + LU +
                  "  (NG)");
        ReportOut("");
    }

    const float Fut = p.Fu * p.Thickness;
    const float Lhmin =
        MinimumEdgeDist(d, 0, Fut, ShearedEdge(d), b.EdgeIncTrans, p.HoleLongitudinal, b.HoleType);
    if (b.EdgeTrans < Lhmin) BelowMinimumLine("Bolt Edge Dist.(Horiz.) = ", b.EdgeTrans, Lhmin);
    const float Ru = Quotient(Beam.V, b.NumberOfBolts);
    const float Lvmin =
        MinimumEdgeDist(d, Ru, Fut, ShearedEdge(d), b.EdgeIncLong, p.HoleLateral, b.HoleType);
    if (b.EdgeLong < Lvmin) BelowMinimumLine("Bolt Edge Dist.(Vert.) = ", b.EdgeLong, Lvmin);
    const float smin = max(MinimumSpacing(d, Ru, sup.t * sup.Fu, SupportHoles.HoleVert, b.HoleType),
                           MinimumSpacing(d, Ru, Fut, p.HoleLateral, b.HoleType));
    if (b.SpacingLong < smin) BelowMinimumLine("Bolt Spacing = ", b.SpacingLong, smin);
}

void ReportBolts(float H, float V) {
    const PlateData& p = ShearEndPlate;
    const BoltData& b = ShearEndPlateBolts;
    const std::string& FU = ForceUnit;
    const float R = std::sqrt(V * V + H * H);

    ReportOut("");
    ReportOut("1Loading:");
    ReportOut("Vertical Shear, V = " + f_(V) + " " + FU);
    ReportOut("Axial Load, H = " + f_(H) + " " + FU);
    ReportOut("Resultant, R = (V^2 + H^2)^0.5 = ((" + f_(V) + " )^2 + " + f_(H) +
              "^2)^0.5 = " + f_(R) + " " + FU);

    BeginReportHeading("  Bolt Capacity");
    ReportOut("1Bolt Capacity:");
    ReportOut("");
    ReportOut(" Shear Strength of Bolts:");
    const float Rn = b.NumberOfBolts * b.BoltStrength;
    const std::string head = TrimRight(PhiSymbol) + "Rn = n*Fv = " + f_(b.NumberOfBolts) + " * " +
                             f_(b.BoltStrength) + " = " + f_(Rn);
    ReportOut(head + (Rn >= V ? " >_ " : " << ") + f_(V) + " " + FU +
              (Rn >= V ? " (OK)" : " (NG)"));

    if (H != 0) {
        ReportOut("");
        ReportOut(" Tension Strength:");
        ReportOut("");
        const float Ta = PryingStrength(H, V, p.Thickness);
        const float n = b.NumberOfBolts;
        ReportOut(PhiSymbol + "Rn = n*Ta = " + f_(n) + " * " + f_(Ta) + " = " + f_(n * Ta) +
                  (n * Ta >= H ? " >_ " : " << ") + f_(H) + " " + FU +
                  (n * Ta >= H ? " (OK)" : " (NG)"));
    }
}

void ReportPlateShear(float V) {
    const PlateData& p = ShearEndPlate;
    const BoltData& b = ShearEndPlateBolts;
    const std::string& AU = AreaUnit;
    const std::string t16 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const float L = p.Length;
    const float t = p.Thickness;
    const float n = p.BoltRows;
    const float dv = p.HoleLateral;
    const float dh = p.HoleLongitudinal;
    const float Lh = b.EdgeTrans;
    const float Lv = b.EdgeLong;

    BeginReportHeading("  End Plate  Shear Strength");
    ReportOut("1End Plate Shear Capacity:");
    ReportOut("");
    const float Ag = L * t;
    ReportOut("Gross Area, Ag = L*t = " + f_(L) + "*" + f_(t) + " = " + f_(Ag) + " " + AU);
    ReportOut(StrengthWord + " = 2*Ag*" + FiOmega1 + "  *0.6*Fy ");
    ReportOut("= 2 * " + f_(Ag) + " * " + FiOmega1 + "  *0.6 * " + f_(p.Fy));
    ReportOut(StrengthResultLine(2 * Ag * 0.6f * p.Fy * FiOmega1N, V));
    ReportOut("");
    const float An = (L - n * (dv + h16)) * t;
    ReportOut("Net Area, An = (L-n*(dh+" + t16 + "))*t = (" + f_(L) + " - " + f_(n) + " * " +
              f_(dv) + "+" + t16 + ") * " + f_(t) + " = " + f_(An) + " " + AU);
    ReportOut(StrengthWord + " = 2*An*" + FiOmega0_75 + " *0.6*Fu ");
    ReportOut("= 2 * " + f_(An) + " * " + FiOmega0_75 + " *0.6 * " + f_(p.Fu));
    ReportOut(StrengthResultLine(2 * An * 0.6f * p.Fu * FiOmega0_75N, V));
    ReportOut("");

    ReportOut("Block Shear " + StrengthWord + ":");
    ReportOut("");
    const PlateBlockAreas a = ReportPlateBlockAreas(L, t, n, dv, dh, Lv, Lh);
    // Each half of the plate, beside the web, carries half the shear.
    float Ubs = 1;
    BlockShearNew(p.Fu, a.Anv, Ubs, a.Ant, a.Agv, p.Fy, 0, V / 2);
}

void ReportBearing(float V, const Support& sup) {
    const PlateData& p = ShearEndPlate;
    const BoltData& b = ShearEndPlateBolts;
    const float d = b.Diameter;
    const float s = b.SpacingLong;
    const float lines = p.BoltLines;
    const float n = p.BoltRows;
    const float t = p.Thickness;

    BeginReportHeading("  Bolt Bearing on End Plate");
    ReportOut("1Bolt Bearing on End Plate:");
    ReportOut("");
    const float Fbe = EdgeBearing(1, b.EdgeLong, p.HoleLateral, d, p.Fu, b.HoleType);
    const float Fbs = SpacingBearing(1, s, p.HoleLateral, d, b.HoleType, p.Fu);
    ReportOut(" Bearing Strength = nT * (Fbe + Fbs * (n - 1)) * t");
    ReportOut("= " + f_(lines) + " * (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(n) + " - 1)) * " +
              f_(t));
    ReportOut(StrengthResultLine(lines * (Fbe + (n - 1) * Fbs) * t, V));

    if (ConnectionTypeCode == kBeamSplice) return;
    BeginReportHeading("  Bolt Bearing on Support");
    ReportOut("1Bolt Bearing on Support:");
    ReportOut("");
    const float FbsS = SpacingBearing(1, s, SupportHoles.HoleVert, d, b.HoleType, sup.Fu);
    ReportOut(" Bearing Strength = nT * (Fbs * n) * t");
    ReportOut("= " + f_(lines) + " * (" + f_(FbsS) + " * " + f_(n) + ") * " + f_(sup.t));
    ReportOut(StrengthResultLine(lines * n * FbsS * sup.t, V));
}

void ReportWeld(float R) {
    const PlateData& p = ShearEndPlate;
    const std::string& LU = LengthUnit;
    const float w = p.BeamWeld;

    BeginReportHeading("  Beam Web to Plate Weld");
    ReportOut("1Beam Web to Plate Weld:");
    ReportOut("");
    const float wmin = MinimumWeld(Beam.tw, p.Thickness);
    if (w >= wmin)
        ReportOut("Weld Size = " + weldsize_(w) + " >_ Minimum Weld Size = " + weldsize_(wmin) +
                  " " + LU + "  (OK)");
    else
        ReportOut("Weld Size = " + weldsize_(w) + " << Minimum Weld Size = " + weldsize_(wmin) +
                  " " + LU + "  (NG)");
    ReportOut("");
    const float Lw = Min(p.Length, Beam.Tclear);
    ReportOut("Weld Length, L = " + f_(Lw) + " " + LU);
    const float u = Quotient(Beam.Fu * Beam.tw, 1.414f * Fexx);
    ReportOut("usefulweldsize = Fu * tw / (1.414 * Fexx)");
    ReportOut("= " + f_(Beam.Fu) + " * " + f_(Beam.tw) + " / (1.414 * " + f_(Fexx) + ")");
    ReportOut("= " + f_(u) + " " + LU);
    const float rf = Quotient(u, w);
    float Rw = 2 * (Lw - 2 * w) * w * FiOmega0_75N * 0.4242f * Fexx;
    const std::string values = "= 2 * (" + f_(Lw) + " - 2 * " + f_(w) + ") * " + f_(w) + " * " +
                               FiOmega0_75 + " *0.4242" + " * " + f_(Fexx);
    if (rf >= 1) {
        ReportOut("Weld " + StrengthWord + " = 2*(L-2*w)*w*" + FiOmega0_75 + " *0.4242" + "*Fexx ");
        ReportOut(values);
    } else {
        ReportOut("Reduce weld Strength by " + f_(rf) + " for beam tw");
        ReportOut("Weld " + StrengthWord + " = 2*(L-2*w)*w*" + FiOmega0_75 + " *0.4242" +
                  "*Fexx*rf");
        ReportOut(values + " * " + f_(rf));
        Rw *= rf;
    }
    ReportOut(StrengthResultLine(Rw, R));
}

} // namespace

void EffectiveSupThickness(float& tEff, float& tSupport, float& FySupport, float& FuSupport) {
    const int16_t code = ConnectionTypeCode;
    if (IsColumnFlange(code)) {
        tEff = Column.tf;
        tSupport = Column.tf;
        FySupport = Column.Fy;
        FuSupport = Column.Fu;
        return;
    }
    if (code != kBeamToColumnWeb && code != kBeamToGirder) return;
    const MemberData& support = code == kBeamToColumnWeb ? Column : Girder;
    CurrentFy = support.Fy;
    CurrentFu = support.Fu;
    FySupport = CurrentFy;
    FuSupport = CurrentFu;
    const float tw = support.tw;
    tSupport = tw;
    tEff = tw;

    // The web is shared when the bolts of both sides pass through it.
    const float nR = BoltsThroughWeb(true);
    const float nL = BoltsThroughWeb(false);
    if (nR <= 0 || nL <= 0) return;
    const float a = Min(nL, nR);
    const float VR = std::fabs(RBeam.V);
    const float VL = std::fabs(LBeam.V);
    const bool right = SideName != "Left";
    const float nThis = right ? nR : nL;
    const float nOther = right ? nL : nR;
    const float VOther = right ? VL : VR;
    const float perBolt = VL / nL + VR / nR;
    // Neither side carrying shear leaves the whole web to this side.
    if (perBolt > 0) tEff = tw * (1 - (VOther / nOther) * (a / nThis) / perBolt);
}

void DesignShearEndPlate(float& H, float& V, float& MinLength, float& MaxLength) {
    const Support sup = SupportOf();
    const bool designing = DesignMode == "Design";
    {
        SilentReport silent;
        if (designing) SizeEndPlate(H, V, MinLength, MaxLength, sup);
    }
    if (!ReportOn) return;

    ReportHeadAndGeometry(sup, !designing);
    ReportBolts(H, V);
    ReportPlateShear(V);
    ReportBearing(V, sup);
    Beam.EndOffset = ShearEndPlate.Thickness;
    ReportWeld(std::sqrt(V * V + H * H));
    if (Beam.TopCope || Beam.BotCope) CopedBeam();
    ReportOut("");
    ColumnLocalStress();
    if (BatchMode) PrintSummaryForInterface("End Plate", "Shear");
}
