#include "design/shear/single_plate.h"

#include "design/shear/interface_summary.h"
#include "design/shear/plate_block_shear.h"
#include "design/shear/plate_checks.h"
#include "kernel/beam_web.h"
#include "kernel/connecting_elements.h"
#include "kernel/coped_beam.h"
#include "kernel/eccentric_bolts.h"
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

/// Most bolt rows a single plate takes.
constexpr int kMaxRows = 12;

/// The support's thickness, the part of it left to this plate, and its
/// strengths.
struct Support {
    float ts = 0, teff = 0, Fys = 0, Fus = 0;
};

Support SupportOf() {
    Support s;
    const int16_t code = ConnectionTypeCode;
    if (code == kBeamToColumnFlange || code == kBeamToHssColumn) {
        s = {Column.tf, Column.tf, Column.Fy, Column.Fu};
    } else if (code == kBeamToColumnWeb || code == kBeamToGirder) {
        const MemberData& support = code == kBeamToColumnWeb ? Column : Girder;
        s = {support.tw, support.tw, support.Fy, support.Fu};
        // A web shared with a single plate on the other side goes to each
        // side in proportion to its shear per unit plate length.
        const bool right = SideName != "Left";
        PlateData& own = right ? RWebPlate : LWebPlate;
        if (own.Length == 0) own.Length = 1;
        const MemberData& ownBeam = right ? RBeam : LBeam;
        const MemberData& otherBeam = right ? LBeam : RBeam;
        const PlateData& otherPlate = right ? LWebPlate : RWebPlate;
        const WebPlateOptionsData& otherOptions = right ? LWebPlateOptions : RWebPlateOptions;
        float qThis = std::fabs(ownBeam.V / own.Length);
        float qOther = 0;
        if ((right ? LShearType : RShearType) == "Single Plate") {
            const float Lo = max(1.0f, otherOptions.Extended ? otherOptions.StiffenerClearSpacing
                                                             : otherPlate.Length);
            qOther = std::fabs(otherBeam.V / Lo);
        } else {
            // Angles, a tee or a seat there have no plate length: they take
            // their share by shear, and this side takes the rest of the web.
            qThis = std::fabs(ownBeam.V);
            qOther = std::fabs(otherBeam.V);
        }
        if (qThis + qOther > 0) s.teff = s.ts * qThis / (qThis + qOther);
    }
    return s;
}

/// Eccentricity of the bolt group and the factor on its strength: deep
/// groups in holes other than short slots along the load take the load at
/// (n - 4) in. and 1.25 C.
struct BoltGroupLoad {
    float eb = 0, f = 1;
};

BoltGroupLoad GroupLoadOf(float n) {
    if (n > 9 && ShearPlateBolts.HoleType != "SSLN") return {(n - 4) * BirInchN, 1.25f};
    return {};
}

float GroupCoefficient(const BoltGroupLoad& load, float nl, float n) {
    float C = 0;
    EccentricBolt(load.eb, ShearPlateBolts.SpacingLong, ShearPlateBolts.SpacingTrans,
                  static_cast<int16_t>(nl), static_cast<int16_t>(n), C);
    return C;
}

/// Sheared-edge distance of the bolts, raised for a hole longer than
/// standard across the edge, and never below two diameters.
float VerticalEdgeMinimum(float hole) {
    const float d = ShearPlateBolts.Diameter;
    float K = ShearedEdge(d);
    if (hole > d + FractionofinchN(1)) K += ShearPlateBolts.C2;
    return max(K, 2 * d);
}

/// HSS wall slenderness b/t and its limit.
struct HssWall {
    float bt = 0, limit = 0;
};

HssWall HssWallOf() {
    return {Quotient(Column.BF - 3 * Column.tf, Column.tf),
            1.4f * std::sqrt(Quotient(ElasticModulus, Column.Fy))};
}

void ReportHead() {
    BeginReportHeading(SideBeamLabel + " - " + Beam.Name + " Shear Connection");
    ReportOut("1" + SideBeamLabel);
    ReportOut("1Shear Connection Using One Plate:");
    ReportOut("");
}

/// Sizes the plate, its bolts and weld (Design mode, report off).
void SizeSinglePlate(float V, float Tclear, const Support& sup) {
    PlateData& p = WebPlate;
    BoltData& b = ShearPlateBolts;
    const float d = b.Diameter;
    const float s = b.SpacingLong;
    const float Lev = b.EdgeLong;
    const float h16 = FractionofinchN(1);
    const float dv = p.HoleLateral;
    const float dh = p.HoleLongitudinal;
    const float Fyp = p.Fy;
    const float Fup = p.Fu;

    // Edge distances to the plate's vertical edge and to the beam end.
    const float Leh = max(b.EdgeTrans, VerticalEdgeMinimum(dh));
    Beam.Lh = max(Beam.Lh, VerticalEdgeMinimum(Beam.WebHoleHoriz));

    // Rows that fit and rows wanted.
    const int nmax = static_cast<int>(
        Min(std::floor(Quotient(Tclear - 2 * Lev, s)) + 1, static_cast<float>(kMaxRows)));
    int nmin = static_cast<int>(std::floor(Quotient(Tclear / 2, s))) + 1;
    if (!BeamLaterallySupported && nmin <= nmax - 1) ++nmin;
    nmin = max(nmin, 2);
    nmin = Min(nmin, kMaxRows);

    // The conventional distance from the weld line to the bolt line.
    float a = Beam.EndOffset + Beam.Lh;
    if (a > FractionofinchN(56) && !BeamSkew.Skewed) {
        Beam.EndOffset = YarimInchN;
        Beam.Lh = StdSpacing;
        a = FractionofinchN(56);
    }

    // Bolt rows: add while neither the bolts nor the beam web carry V.
    const float nl = 1;
    int n = nmin;
    BoltGroupLoad load;
    float C = 0;
    for (;;) {
        p.BoltRows = static_cast<int16_t>(n);
        load = GroupLoadOf(n);
        C = GroupCoefficient(load, nl, n);
        const float Rbg = load.f * C * b.BoltStrength;
        float Rweb = 0;
        BlockShear("SplWoMoment", Rweb);
        const float capacity = Min(Rbg, Rweb);
        if (n < nmax && Rweb > 0 && capacity < V) {
            ++n;
            continue;
        }
        if (capacity < V && n >= nmax)
            DesignMessage("Required number of bolts is more than maxium that can fit in beam web.");
        break;
    }

    // Plate length.
    const float L = Min(2 * Lev + (n - 1) * s, Tclear);
    WebPlateOptions.StiffenerClearSpacing = L;

    // Thickness for rupture, yielding, block shear, flexure and buckling.
    const float tRupture = Quotient(V, FiOmega0_75N * 0.6f * Fup * (L - n * (dv + h16)));
    const float tYield = Quotient(V, FiOmega1N * 0.6f * Fyp * L);
    float Ubs = 1;
    const float blockPerThickness = BlockShearNew(Fup, (L - Lev) - (n - 0.5f) * (dv + h16), Ubs,
                                                  Leh - (dh + h16) / 2, L - Lev, Fyp, 1, 0);
    const float tBlock = Quotient(V, blockPerThickness);
    const float y = L / 2 - Lev;
    const float Inet = (L * L * L - n * dv * dv * dv) / 12 -
                       n * dv * (y * y - (n - 1) * s * y + (n - 1) * (2 * n - 1) * s * s / 6);
    const float Snet = Quotient(2 * Inet, L);
    const float tNetFlexure = Quotient(load.eb * V, FiOmega0_9N * Fyp * Snet);
    const float tGrossFlexure = Quotient((load.eb + a) * V, FiOmega0_9N * Fyp * L * L / 6);
    const float tBuckling = LateralPlateBuckling(a, L, Fyp);
    float t = ConvertInteger(
        max(max(max(tRupture, tYield), max(tBlock, tNetFlexure)), max(tGrossFlexure, tBuckling)),
        16);

    // The plate must stay thin enough to yield before its bolts break.
    float tmax = d / 2 + h16;
    if (ConnectionTypeCode == kBeamToHssColumn)
        tmax = Min(tmax, Quotient(Column.Fu * Column.tf, Fyp));
    if (t > tmax) t = tmax;

    // Bearing on the plate.
    const float Fbe = EdgeBearing(1, Lev, dv, d, Fup, b.HoleType);
    const float Fbs = SpacingBearing(1, s, dv, d, b.HoleType, Fup);
    const float ef = Min(1.0f, Quotient(C, n * nl));
    const float Rb = t * (Fbe + (n - 1) * Fbs) * ef;
    if (Rb < V && Rb > 0) {
        t = ConvertInteger(V * t / Rb, 16);
        if (t > tmax) t = tmax;
    }

    // Support weld: at least 5/8 of the plate, to develop it.
    float Cw = 0;
    EccentricWeld(0, 0, Cw, 0, "C");
    const float C1 = weldtyperatio();
    float w = ConvertInteger(max(0.625f * t, Quotient(V, L * 2 * Cw * C1) / 16), 16);
    w = max(w, MinimumWeld(t, sup.ts));

    b.NumberOfBolts = static_cast<int16_t>(nl * n);
    b.EdgeTrans = Leh;
    p.BoltRows = static_cast<int16_t>(n);
    p.BoltLines = static_cast<int16_t>(nl);
    p.Length = L;
    p.Thickness = t;
    p.SupportWeld = w;
}

/// The report lines of the plate's shape, bolts, holes, weld and loads.
void ReportPlateAndLoads(float V, float n, float nl) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const std::string& LU = LengthUnit;
    const std::string& FU = ForceUnit;
    const float d = b.Diameter;
    const float t = p.Thickness;
    const float tmax = d / 2 + FractionofinchN(1);

    ReportOut("Plate: " + f_(p.Length) + " " + LU + "  X " + f_(p.Width) + " " + LU + "  X " +
              f_(t) + " " + LU);
    ReportOut("Max. Thickness = d / 2 + " + Fractionofinch(1));
    ReportOut("= " + f_(tmax) + (tmax >= t ? " >_ " : " << ") + f_(t) + "  " + LU +
              (tmax >= t ? " (OK)" : " (NG)"));
    ReportOut("Plate Material: " + p.Material);
    if (p.Length > Beam.Tclear)
        ReportOut("(Plate Length is greater than beam web clear space. (NG))");
    ShearPlateBolts.NumberOfBolts = static_cast<int16_t>(nl * n);
    ReportOut("Beam Setback: " + f_(Beam.EndOffset) + " " + LU);
    ReportOut("Bolts: (" + f_(b.NumberOfBolts) + ") " + p.BoltText);
    ReportOut("Bolt Holes on Beam Web: " + f_(Beam.WebHoleVert) + " " + LU + "  Vert. X " +
              f_(Beam.WebHoleHoriz) + " " + LU + "  Horiz.");
    ReportOut("Bolt Holes on Plate: " + f_(p.HoleLateral) + " " + LU + "  Vert. X " +
              f_(p.HoleLongitudinal) + " " + LU + "  Horiz.");
    ReportOut("Weld: " + weldsize_(p.SupportWeld) + " " + LU + " " + ElectrodeName + " " +
              " Fillet Weld, both sides of PL.");
    ReportOut("");
    ReportOut("");
    ReportOut("1Loading:");
    ReportOut("Vertical Shear, V = " + f_(V) + " " + FU);
    ReportOut("Axial Load, H = " + f_(0) + " " + FU);
    ReportOut("Resultant, Ru = (V^2 + H^2)^0.5 = ((" + f_(V) + " )^2 + " + f_(0) +
              "^2)^0.5 = " + f_(V) + " " + FU);
    ReportOut("");
}

void ReportSpacingAndEdges(float V) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const std::string& LU = LengthUnit;
    const float d = b.Diameter;
    const float s = b.SpacingLong;
    const float Fut = p.Fu * p.Thickness;

    ReportOut("1Check Bolt Spacing and Edge Distance:");
    ReportOut("");
    const float Ru = Quotient(V, b.NumberOfBolts);
    const float smin = max(MinimumSpacing(d, Ru, Beam.Fu * Beam.tw, Beam.WebHoleVert, b.HoleType),
                           MinimumSpacing(d, Ru, Fut, p.HoleLateral, b.HoleType));
    SpacingLine("Spacing, s = ", s, smin);

    const float Les =
        MinimumEdgeDist(d, Ru, Fut, ShearedEdge(d), b.EdgeIncLong, p.HoleLateral, b.HoleType);
    const float Ler =
        MinimumEdgeDist(d, Ru, Fut, RolledEdge(d), b.EdgeIncLong, p.HoleLateral, b.HoleType);
    ReportOut("");
    ReportOut("Distance to Horiz. Edge of PL, ev:");
    ReportOut("(If Sheared Edge)");
    AtLeastLine(b.EdgeLong, Les);
    ReportOut("(If Rolled or Gas Cut Edge)");
    AtLeastLine(b.EdgeLong, Ler);
    ReportOut("");

    const auto edgeLines = [&](float hole, const char* minimumTitle, const char* distanceTitle,
                               float distance) {
        float K = ShearedEdge(d);
        if (hole > d + FractionofinchN(1)) K += b.C2;
        const float F = max(K, 2 * d);
        ReportOut(minimumTitle);
        ReportOut("= Max(2*db, " + PlainNumberText(K) + ")= " + f_(F) + " " + LU);
        ReportOut(distanceTitle);
        AtLeastLine(distance, F);
        ReportOut("");
    };
    edgeLines(p.HoleLongitudinal, "Minimum Distance to Vert. Edge of PL:",
              "Distance to Vert. Edge of PL, eh:", b.EdgeTrans);
    edgeLines(Beam.WebHoleHoriz,
              "Minimum Distance to End of Beam:", "Distance to End of Beam, Lh:", Beam.Lh);
}

/// The bolt group section; returns C.
float ReportBoltStrength(float V, float n, float nl) {
    const BoltData& b = ShearPlateBolts;
    const std::string& LU = LengthUnit;
    const std::string a56 = Fractionofinch(56);

    AddReportHeading("  Bolt Strength");
    ReportOut("1Bolt Strength:");
    ReportOut("");
    const float a = Beam.EndOffset + Beam.Lh;
    if (a <= FractionofinchN(56)) {
        ReportOut("Distance from Weld Line to Bolt Line, a = " + f_(a) + " <_ " + a56 + " " + LU +
                  " (OK)");
    } else {
        ReportOut("Distance from Weld Line to Bolt Line, a = " + f_(a) + " >> " + a56 + " " + LU +
                  " (NG)");
        ReportOut("(Design procedure used is not valid for a > " + a56 + " " + LU + " )");
        ReportOut("");
    }
    ReportOut("Load Eccentricity for Bolts, eb:");
    const BoltGroupLoad load = GroupLoadOf(n);
    if (n > 9 && b.HoleType != "SSLN")
        ReportOut("eb = (N-4)*" + BirInch + " = " + f_(load.eb) + " " + LU +
                  " (Multiply C by 1.25)");
    else if (n > 9)
        ReportOut("Bolt Hole = " + b.HoleType + " .... eb = 0");
    else
        ReportOut("Bolt Rows = " + f_(n) + " <_ 9 .... eb = 0");

    const float C = GroupCoefficient(load, nl, n);
    ReportOut("");
    ReportOut("Bolt Group Strength Coefficient for Eccentric Load:");
    if (nl <= 1) {
        ReportOut("Number of Bolts = " + f_(n) + ",   Spacing = " + f_(b.SpacingLong) + " " + LU +
                  " ,  C = " + f_(C));
    } else {
        ReportOut("Number of Bolt Rows = " + f_(n) + ",   Spacing = " + f_(b.SpacingLong) + " " +
                  LU);
        ReportOut("Number of Vert. Bolt Lines = " + f_(nl) + ",   Spacing = " + f_(b.SpacingTrans) +
                  " " + LU);
        ReportOut("C = " + f_(C));
    }
    const float Rbg = load.f * C * b.BoltStrength;
    ReportOut("Bolt Group " + StrengthWord +
              (load.f == 1.25f ? " = 1.25*C*Fv = 1.25*" : " = C*Fv = ") + f_(C) + " * " +
              f_(b.BoltStrength) + " = " + f_(Rbg) + (Rbg >= V ? " >_ " : " << ") + f_(V) + " " +
              ForceUnit + (Rbg >= V ? " (OK)" : " (NG)"));
    ReportOut("");
    return C;
}

void ReportPlateShear(float V, float n) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const std::string F1 = Fractionofinch(1);
    const float h16 = FractionofinchN(1);
    const float L = p.Length;
    const float t = p.Thickness;
    const float dv = p.HoleLateral;
    const float dh = p.HoleLongitudinal;
    const float Leh = b.EdgeTrans;
    const float Lev = b.EdgeLong;

    BeginReportHeading("  Plate  Shear Strength");
    ReportOut("1" + StrengthAdjective + " Shear Strength of the Plate:");
    ReportOut("");

    ReportOut("Shear Rupture " + StrengthWord + ":");
    ReportOut("");
    ReportOut(PhiSymbol + "Rn = " + FiOmega0_75 + "  * 0.6 * Fu * (L - n * (dh+" + F1 + ")) * t");
    ReportOut("= " + FiOmega0_75 + " *0.6 * " + f_(p.Fu) + " * (" + f_(L) + " - " + f_(n) + " * " +
              f_(dv + h16) + ") * " + f_(t));
    ReportOut(StrengthResultLine(FiOmega0_75N * 0.6f * p.Fu * (L - n * (dv + h16)) * t, V));
    ReportOut("");

    ReportOut("Shear Yielding " + StrengthWord + ":");
    ReportOut("");
    ReportOut(PhiSymbol + "Rn = (" + FiOmega1 + "   * 0.6 * Fy * L) *t");
    ReportOut("= (" + FiOmega1 + "  *0.6 * " + f_(p.Fy) + " * " + f_(L) + ") * " + f_(t));
    ReportOut(StrengthResultLine(FiOmega1N * 0.6f * p.Fy * L * t, V));
    ReportOut("");

    ReportOut("Block Shear Rupture " + StrengthWord + ":");
    ReportOut("");
    const PlateBlockAreas a = ReportPlateBlockAreas(L, t, n, dv, dh, Lev, Leh);
    float Ubs = 1;
    BlockShearNew(p.Fu, a.Anv, Ubs, a.Ant, a.Agv, p.Fy, 0, V);
}

void ReportBearing(float V, float n, float nl, float C) {
    const PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const float d = b.Diameter;
    const float s = b.SpacingLong;
    const float t = p.Thickness;
    const std::string& SW = StrengthWord;

    BeginReportHeading("  Bolt Bearing on Plate");
    ReportOut("1Bolt Bearing on Plate:");
    ReportOut("");
    float Fbe = EdgeBearing(1, b.EdgeLong, p.HoleLateral, d, p.Fu, b.HoleType);
    float Fbs = SpacingBearing(1, s, p.HoleLateral, d, b.HoleType, p.Fu);
    float ef = Min(1.0f, Quotient(C, n * nl));
    float Rb = t * (Fbe + (n - 1) * Fbs) * nl * ef;
    ReportOut("");
    if (nl <= 1) {
        ReportOut("Bearing " + SW + " = (Fbe + Fbs * (n - 1)) * t * ef");
        ReportOut("= (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(n) + " - 1)) * " + f_(t) + " * " +
                  f_(ef));
    } else {
        ReportOut("Bearing " + SW + " = (Fbe + Fbs * (n - 1))* nl * t * ef");
        ReportOut("= (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(n) + " - 1)) * " + f_(nl) +
                  " * " + f_(t) + " * " + f_(ef));
    }
    ReportOut(StrengthResultLine(Rb, V));

    ReportOut("");
    ReportOut("1Bolt Bearing on Beam Web:");
    ReportOut("");
    Fbs = SpacingBearing(1, s, Beam.WebHoleVert, d, b.HoleType, Beam.Fu);
    if (Beam.TopCope) {
        Fbe = EdgeBearing(1, Beam.Lv, Beam.WebHoleVert, d, Beam.Fu, b.HoleType);
        ef = Min(1.0f, Quotient(C, n));
        Rb = Beam.tw * (Fbe + (n - 1) * Fbs) * ef;
        ReportOut("Bearing " + SW + " = (Fbe + Fbs*(n-1))*t*ef");
        ReportOut("= (" + f_(Fbe) + " + " + f_(Fbs) + " * (" + f_(n) + " - 1)) * " + f_(Beam.tw) +
                  " * " + f_(ef));
    } else {
        ef = Min(1.0f, Quotient(C, n * nl));
        Rb = Beam.tw * n * nl * Fbs * ef;
        if (nl <= 1) {
            ReportOut("Bearing " + SW + " = Fbs * n * t * ef");
            ReportOut("= " + f_(Fbs) + " * " + f_(n) + " * " + f_(Beam.tw) + " * " + f_(ef));
        } else {
            ReportOut("Bearing " + SW + " = Fbs * n1 * n * t * ef");
            ReportOut("= " + f_(Fbs) + " * " + f_(nl) + " * " + f_(n) + " * " + f_(Beam.tw) +
                      " * " + f_(ef));
        }
    }
    ReportOut(StrengthResultLine(Rb, V));
    ReportOut("");
}

void ReportWeld(float V, const Support& sup) {
    const PlateData& p = WebPlate;
    const std::string& LU = LengthUnit;
    const std::string& SW = StrengthWord;
    const float w = p.SupportWeld;
    const float t = p.Thickness;

    AddReportHeading("  Weld " + SW);
    ReportOut("1Weld " + SW + ":");
    ReportOut("");
    const float wmin = MinimumWeld(sup.ts, t);
    ReportOut("Minimum Weld Size = " + f_(wmin) + (wmin <= w ? " <_ " : " >> ") + f_(w) + " " + LU +
              (wmin <= w ? "  (OK)" : "  (NG)"));
    ReportOut("");
    const float wmax = Quotient(sup.Fus * sup.teff, 0.707f * Fexx);
    ReportOut("Maximum useful weld size for support thickness:");
    ReportOut("= Fu*t_eff/(0.707*Fexx)");
    ReportOut("= " + f_(sup.Fus) + " * " + f_(sup.teff) + " / (0.707 * " + f_(Fexx) + ")");
    if (w > wmax) {
        ReportOut("= " + f_(wmax) + " << " + f_(w) + " " + LU);
        ReportOut("(use " + f_(wmax) + " " + LU + "  for capacity calculation.)");
    } else {
        ReportOut("= " + f_(wmax) + " >_ " + f_(w) + " " + LU + "  (OK)");
    }
    ReportOut("");
    const float L = p.Length;
    const float wUsed = Min(wmax, w);
    ReportOut("Weld " + SW + " = 2*" + FiOmega0_75 + "*0.707*0.6*Fexx*L * w");
    ReportOut("= 2*" + FiOmega0_75 + " * 0.707 * 0.6 * " + f_(Fexx) + "*" + f_(L) + " * " +
              f_(wUsed));
    ReportOut(StrengthResultLine(2 * FiOmega0_75N * 0.707f * 0.6f * Fexx * L * wUsed, V));
}

void ReportSinglePlate(float V, const Support& sup) {
    PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const float n = p.BoltRows;
    const float nl = p.BoltLines;

    // The report shows the plate's whole length, also where a silent run
    // held it to the web's clear depth, so that the length check can fail.
    p.Length = b.SpacingLong * (n - 1) + 2 * b.EdgeLong;
    WebPlateOptions.StiffenerClearSpacing = p.Length;
    ReportHead();
    if (ConnectionTypeCode == kBeamToHssColumn) {
        const HssWall wall = HssWallOf();
        ReportOut("HSS b/t = " + f_(wall.bt) + " <_ 1.4*(E/Fy)^0.5 = " + f_(wall.limit) + "  (OK)");
        ReportOut("");
        ReportHssFaceYielding(p.Thickness, p.Fy);
        ReportOut("");
    }
    ReportPlateAndLoads(V, n, nl);
    ReportSpacingAndEdges(V);
    const float C = ReportBoltStrength(V, n, nl);
    float Rweb = 0;
    BlockShear("SplWoMoment", Rweb);
    if (Beam.TopCope || Beam.BotCope) CopedBeam();
    ReportPlateShear(V, n);
    ReportBearing(V, n, nl, C);
    ReportWeld(V, sup);
}

} // namespace

void DesignSinglePlatewoMoment(float& P, float& V, float& Tclear, float& spare) {
    const Support sup = SupportOf();
    {
        SilentReport silent;
        if (ConnectionTypeCode == kBeamToHssColumn) {
            const HssWall wall = HssWallOf();
            if (wall.bt > wall.limit) {
                DesignMessage(
                    "HSS b/t exceeds 1.4*(E/Fy)^0.5.  Single Plate connection is not suitable.");
                // The report says why nothing was designed, and counts it as
                // a failure, where it used to stay silent.
                if (silent.Saved()) {
                    ReportOn = silent.Saved();
                    ReportHead();
                    ReportOut("HSS b/t = " + f_(wall.bt) +
                              " >> 1.4*(E/Fy)^0.5 = " + f_(wall.limit) + "  (NG)");
                }
                return;
            }
        }
        if (DesignMode == "Design") SizeSinglePlate(V, Tclear, sup);
        WebPlate.Width = Beam.EndOffset + Beam.Lh + ShearPlateBolts.EdgeTrans;
        if (Beam.TopCope || Beam.BotCope) CopedBeam();
    }
    if (!ReportOn) return;
    ReportSinglePlate(V, sup);
    if (BatchMode) PrintSummaryForInterface("Single Plate", "Shear");
}
