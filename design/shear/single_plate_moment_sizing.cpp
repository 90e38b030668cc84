// Sizing of the single plate with a moment: bolt lines and rows, plate
// length, width and thickness, the support weld and, on a column web with a
// moment, the welds at the top and bottom of the extended plate.
#include "design/shear/single_plate_moment_parts.h"

#include "kernel/beam_web.h"
#include "kernel/connecting_elements.h"
#include "kernel/eccentric_bolts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>

namespace single_plate_moment {

namespace {

/// Rows a bolt group is ever given; far beyond any web, it keeps the counts
/// of a web with no spacing within the 16-bit rows of the records.
constexpr float kRowCountCap = 500;

/// Int(x) of a count that must stay representable.
int WholeCount(float x) {
    return static_cast<int>(std::floor(std::fmax(std::fmin(x, kRowCountCap), -kRowCountCap)));
}

/// The bolt group of the current trial and what it gives.
struct Group {
    int nL = 0, nR = 0;
    float C = 0;
};

/// Next trial of the growth loops: one row more, or the first row count of
/// one more line once the rows reach what fits. False when the lines are at
/// their bound (the last trial stays).
bool NextTrial(Group& g, int rowsMin, int rowsMax) {
    if (g.nL == 0 || g.nR >= rowsMax) {
        if (g.nL >= kMaxBoltLines) return false;
        g.nR = rowsMin - 1;
        ++g.nL;
    }
    ++g.nR;
    WebPlate.BoltLines = static_cast<int16_t>(g.nL);
    WebPlate.BoltRows = static_cast<int16_t>(g.nR);
    return true;
}

float GroupCoefficient(const Call& c, const Group& g) {
    const BoltData& b = ShearPlateBolts;
    float C = 0;
    EccentricBolt(c.eb, b.SpacingLong, b.SpacingTrans, static_cast<int16_t>(g.nL),
                  static_cast<int16_t>(g.nR), C);
    return C;
}

/// The beam pulled out of its web by the axial force, for a beam coped at
/// both flanges without a moment connection.
bool TearOutApplies(const Call& c) {
    return !WithMoment() && c.P != 0 && Beam.TopCope && Beam.BotCope;
}

/// Thickness for shear rupture, yielding and block shear of the plate.
struct ShearThickness {
    float tr = 0, ty = 0, tbs = 0;
};

ShearThickness ShearRequirements(const Call& c, const Group& g, float L) {
    const BoltData& b = ShearPlateBolts;
    const PlateData& p = WebPlate;
    const float h16 = FractionofinchN(1);
    const float Npl = PlateCount();
    ShearThickness r;
    r.tr = Quotient(c.V, Npl * (L - g.nR * (p.HoleLateral + h16)) * FiOmega0_75N * 0.6f * p.Fu);
    r.ty = Quotient(c.V, FiOmega1N * 0.6f * p.Fy * L * Npl);
    const float Lnt =
        b.EdgeTrans + (g.nL - 1) * b.SpacingTrans - (g.nL - 0.5f) * (p.HoleLongitudinal + h16);
    const float Lgv = L - b.EdgeLong;
    const float Lnv = Lgv - (g.nR - 0.5f) * (p.HoleLateral + h16);
    float Ubs = g.nL < 2 ? 1.0f : 0.5f;
    r.tbs = Quotient(c.V, BlockShearNew(p.Fu, Lnv, Ubs, Lnt, Lgv, p.Fy, 1, 0));
    return r;
}

/// Plate bearing per unit thickness of the group: nL ef ((nR - 1) Fbs + Fbe).
float BearingPerThickness(const Group& g) {
    const BoltData& b = ShearPlateBolts;
    const PlateData& p = WebPlate;
    const float Fbe = EdgeBearing(1, b.EdgeLong, p.HoleLateral, b.Diameter, p.Fu, b.HoleType);
    const float Fbs = SpacingBearing(1, b.SpacingLong, p.HoleLateral, b.Diameter, b.HoleType, p.Fu);
    const float ef = Min(1.0f, Quotient(g.C, static_cast<float>(g.nL * g.nR)));
    return g.nL * ef * ((g.nR - 1) * Fbs + Fbe);
}

/// The least fillet weld of the support weld group for V.
float WeldForShear(float V, const SupportWeldGroup& group) {
    float C = 0;
    EccentricWeld(0, group.a, C, 0, "C");
    const float C1 = weldtyperatio();
    return ConvertInteger(Quotient(V, group.Lw * 2 * C * C1) / 16, 16);
}

/// The fillet on both sides that develops the plate in shear.
float WeldDevelopingPlate(float t) {
    return ConvertInteger(Quotient(WebPlate.Fu * t, 1.414f * Fexx), 16);
}

/// Whether the plate's flexure with shear carries V a: its shear must leave
/// it some flexural strength, and that strength must reach the moment.
bool FlexureWithShearCarries(float t, float L, float V, float a) {
    const FlexureWithShear f = PlateFlexureWithShear(t, L, V);
    return f.Fcr > 0 && Meets(f.Mn, V * a);
}

/// Raises t until the plate's flexure with shear carries V a: first until
/// its shear leaves any flexural strength at all, then by the ratio of the
/// moments, in plate sizes, within kMaxFlexureRounds.
float ThicknessForFlexureWithShear(float t, float tReq, float L, float V, float a) {
    // A plate without yield stress has no flexural strength at any thickness.
    if (!(WebPlate.Fy > 0)) return t;
    const float Mreq = V * a;
    for (int i = 0; i < kMaxFlexureRounds; ++i) {
        if (FlexureWithShearCarries(t, L, V, a)) break;
        const FlexureWithShear f = PlateFlexureWithShear(t, L, V);
        if (f.term <= 0 || !(f.Mn > 0)) {
            tReq = t + FractionofinchN(1);
        } else {
            tReq = max(Mreq * tReq / f.Mn, t + FractionofinchN(1) / 2);
        }
        t = PlateThickness(ConvertInteger(tReq, 16));
    }
    return t;
}

/// The beam web's net and gross shear with the fewest rows: false when the
/// beam itself cannot carry V.
bool BeamWebCarries(float V, int rowsMin) {
    const float h = Beam.d - Beam.DT - Beam.DB;
    const float dw = Beam.WebHoleVert + FractionofinchN(1);
    const float Rnet = Beam.Fu * 0.6f * FiOmega0_75N * Beam.tw * (h - rowsMin * dw);
    const float Rg = h * Beam.tw * FiOmega1N * 0.6f * Beam.Fy;
    return Meets(Rnet, V) && Meets(Rg, V);
}

/// The thickest standard plate within tmax, stepping through the series
/// (sixteenths in US units, whole millimetres in metric) within
/// kMaxBucklingSteps sizes; 0 when even the thinnest is too thick.
float ThickestSizeWithin(float tmax) {
    const float step = Units == "Metric" ? 1.0f : FractionofinchN(1);
    float best = 0;
    for (int k = 1; k <= kMaxBucklingSteps; ++k) {
        const float size = PlateThickness(k * step);
        if (!Meets(tmax, size)) break;
        best = size;
    }
    return best;
}

/// The general path: column flange, HSS column, girder, beam splice and
/// FEMA-350 plates.
bool SizeGeneral(Call& c, float availableWebDepth) {
    PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    const float s = b.SpacingLong;
    const float ev = b.EdgeLong;
    const float eh = b.EdgeTrans;
    const float Npl = PlateCount();
    const float co = BoltDistanceFromSupport();
    const float V = c.V;
    const int16_t code = ConnectionTypeCode;

    // Rows that fit and rows wanted.
    int rowsMax = WholeCount(Quotient(Beam.Tclear - 2 * ev, s)) + 1;
    const int rowsMin = max(static_cast<int>(-WholeCount(-Quotient(Beam.Tclear, 2 * s))), 2);
    if (rowsMax < 2) {
        DesignMessage("Two bolts won't fit in web.", "");
        rowsMax = 2;
    }

    // A beam web that cannot carry the shear gets no plate.
    if (!BeamWebCarries(V, rowsMin)) {
        DesignMessage("Beam shear is too high!");
        return false;
    }

    // Grow the group until bolts, beam web bearing and tear-out carry
    // the loads, within the bounds on lines and trials.
    Group g{1, rowsMin - 1, 0};
    float Rbolt = 0, Rbw = 0, Rt = 0;
    bool tearOut = false;
    for (int trial = 0; trial < kMaxBoltTrials; ++trial) {
        const bool needMore = !Meets(Rbw, V) || (tearOut && !Meets(Rt, c.P)) || !Meets(Rbolt, V);
        if (trial > 0 && !needMore) break;
        if (!NextTrial(g, rowsMin, rowsMax)) break;
        p.Width = eh + (g.nL - 1) * b.SpacingTrans + co;
        RunEccentricity(c);
        g.C = GroupCoefficient(c, g);
        float web = 0;
        BlockShear("SplWithMoment", web);
        Rbolt = Min(b.BoltStrength * g.C * Npl, web);
        if (TearOutApplies(c)) {
            Rt = BeamWebTearout(g.nR, g.nL, s, b.SpacingTrans, "Beam", "TearOut");
            tearOut = true;
        }
        const float Fbs = SpacingBearing(1, s, Beam.WebHoleVert, b.Diameter, b.HoleType, Beam.Fu);
        const float ef = Min(1.0f, Quotient(g.C, static_cast<float>(g.nL * g.nR)));
        if (Beam.DT > 0) {
            const float Fbe =
                EdgeBearing(1, Beam.Lv, Beam.WebHoleVert, b.Diameter, Beam.Fu, b.HoleType);
            Rbw = Beam.tw * g.nL * ef * ((g.nR - 1) * Fbs + Fbe);
        } else {
            Rbw = Beam.tw * g.nR * g.nL * ef * Fbs;
        }
        // An intermediate moment frame fills the web left below the reduced
        // section's protected zones.
        if (code == kBeamToColumnFlange && SeismicMode && FramingIMF) {
            g.nR =
                RoundToInteger(std::fmin(Quotient(availableWebDepth - 2 * ev, s), kRowCountCap)) +
                1;
            p.BoltRows = static_cast<int16_t>(g.nR);
        }
    }

    // Length.
    const float L = 2 * ev + (g.nR - 1) * s;
    p.Length = L;

    // Thickness for shear and flexure.
    ShearThickness st = ShearRequirements(c, g, L);
    const bool aisc = WebPlateEccentricityAISC != 0;
    const float ZnL = Zn(L, g.nR);
    float lever = co, rupture = FiOmega0_75N * p.Fu * ZnL, yielding = FiOmega0_9N * p.Fy * Sg(L);
    if (code == kBeamSplice) {
        yielding = FiOmega0_9N * p.Fy * Zg(L);
    } else if (code == kBeamToGirder && !aisc && WebPlateOptions.Extended) {
        lever = (Girder.BF - Girder.tw) / 2 + co;
    } else if (code == kBeamToHssColumn || code == kBeamToColumnFlange) {
        // The column flange restrains the plate: half the moment.
        rupture *= 2;
        yielding *= 2;
    }
    float tfr = Quotient(V * lever, Npl * rupture);
    float tfy = Quotient(V * lever, Npl * yielding);
    if (aisc && (code == kBeamToGirder || code == kFema350 || code == kBeamToHssColumn ||
                 code == kBeamToColumnFlange))
        tfr = tfy = 0;
    // A splice plate is at least as thick as the thinner web (its half for
    // two plates); the rupture requirement proper is kept for the maximum
    // thickness below, to which this floor gives way.
    const float ruptureThickness = st.tr;
    if (code == kBeamSplice) {
        const float web = Min(RBeam.tw, LBeam.tw);
        st.tr = max(st.tr, Npl == 2 ? web / 2 : web);
    }

    // The least thickness, then buckling of the free length.
    const float tMin = max(ceyrekinchn, Quotient(L * std::sqrt(std::fmax(p.Fy, 0.0f)),
                                                 2.45f * std::sqrt(ElasticModulus)));
    const float tReq = max(max(max(st.tr, st.ty), max(st.tbs, tMin)), max(tfr, tfy));
    const float tb = BucklingThickness(tReq, BucklingFreeLength(), L, g.nR, V);
    float t = PlateThickness(ConvertInteger(max(max(tb, tfr), tfy), 16));
    p.BoltLines = static_cast<int16_t>(g.nL);
    p.BoltRows = static_cast<int16_t>(g.nR);

    // Bearing on the plate; then the flexure with shear that the report
    // checks, which the plate used to be sized without, so that a designed
    // plate could fail it.
    const float Rb = Npl * t * BearingPerThickness(g);
    if (Rb > 0 && !Meets(Rb, V)) t = PlateThickness(ConvertInteger(V * t / Rb, 16));
    t = ThicknessForFlexureWithShear(t, t, L, V, c.a);

    // The maximum thickness the report checks: a plate too thick for its
    // bolts to yield it before they break steps down to the thickest
    // standard size within tmax, if that size still meets every strength
    // requirement above (strengths grow with the thickness, so no thinner
    // size would). Otherwise the plate stays and its report shows the NG.
    const MaxThickness limit = PlateMaxThickness(t);
    if (limit.checked && !Meets(limit.tmax, t)) {
        const float thinner = ThickestSizeWithin(limit.tmax);
        const float required =
            max(max(max(ruptureThickness, st.ty), max(st.tbs, tMin)), max(tfr, tfy));
        const bool carries = thinner > 0 && thinner < t && Meets(thinner, required) &&
                             Meets(PlateBuckling(thinner, BucklingFreeLength(), L, g.nR).Rn, V) &&
                             Meets(Npl * thinner * BearingPerThickness(g), V) &&
                             FlexureWithShearCarries(thinner, L, V, c.a);
        if (carries) t = thinner;
    }
    p.Thickness = t;

    // Support weld; the splice plates have none.
    if (code == kBeamSplice) return true;
    float w = WeldForShear(V, SupportWeld(c));
    w = max(w, MinimumWeld(c.supportThickness, t));
    w = max(w, WeldDevelopingPlate(t));
    if (FemaMode && Fema.TypeCode == "RBS")
        w = max(ConvertInteger(FiOmega0_75N * t, 16), MinimumWeld(c.supportThickness, t));
    else if (FemaMode && Fema.TypeCode == "WUF-B")
        w = ConvertInteger(
            max(Quotient(p.Fu * t, 1.414f * Fexx), MinimumWeld(c.supportThickness, t)), 16);
    p.SupportWeld = w;
    return true;
}

/// The shear per unit length of each side's plate on a shared column web.
float ShareOfColumnWeb(float thisLength, float rightLength, float leftLength) {
    return Column.tw * Quotient(Quotient(Beam.V, thisLength),
                                Quotient(RBeam.V, rightLength) + Quotient(LBeam.V, leftLength));
}

/// The column-web path: the plate between the column flanges, welded to the
/// web, with or without a moment connection.
void SizeColumnWeb(Call& c) {
    PlateData& p = WebPlate;
    const BoltData& b = ShearPlateBolts;
    WebPlateExtData& ext = WebPlateExt;
    const float s = b.SpacingLong;
    const float ev = b.EdgeLong;
    const float eh = b.EdgeTrans;
    const float Npl = PlateCount();
    const float co = BoltDistanceFromSupport();
    const float V = c.V;
    const bool moment = WithMoment();
    const float inside = ColumnFlangeOutstand();

    // The extension of the working records.
    if (moment) {
        MomentExtension(ext, MomToWeb, MomToWebBotPlate, Beam);
        ext.LengthInBeamWeb = Beam.T;
        (LeftSide() ? LWebPlate : RWebPlate).Length = ext.LengthInBeamWeb;
    } else {
        ext.WidthInsideColumnWeb = inside;
    }
    const int rowsMax = WholeCount(Quotient(Beam.Tclear - 2 * ev, s)) + 1;
    const int rowsMin = WholeCount(Quotient(Beam.Tclear, 2 * s)) + 1;

    // Grow the group until the bolts carry V (and tear-out P).
    Group g{0, rowsMin, 0};
    float Rbolt = 0, Rt = 0;
    bool tearOut = false;
    for (int trial = 0; trial < kMaxBoltTrials; ++trial) {
        const bool needMore = g.nL == 0 || !Meets(Rbolt, V) || (tearOut && !Meets(Rt, c.P));
        if (trial > 0 && !needMore) break;
        if (!NextTrial(g, rowsMin, rowsMax)) break;
        p.Width = inside + co + (g.nL - 1) * b.SpacingTrans + eh;
        RunEccentricity(c);
        g.C = GroupCoefficient(c, g);
        Rbolt = b.BoltStrength * g.C;
        if (TearOutApplies(c)) {
            Rt = BeamWebTearout(g.nR, g.nL, s, b.SpacingTrans, "Beam", "TearOut");
            tearOut = true;
        }
    }

    // Length on the beam web.
    const float L = 2 * ev + (g.nR - 1) * s;
    ext.LengthInBeamWeb = L;
    p.Length = L;

    // Thickness for shear, flexure and the least thickness.
    const ShearThickness st = ShearRequirements(c, g, L);
    const float ea = !moment && WebPlateOptions.Extended ? inside + co : co;
    const float tfr = Quotient(V * ea, Npl * FiOmega0_75N * p.Fu * Zn(L, g.nR));
    const float tfy = Quotient(V * ea, Npl * FiOmega0_9N * p.Fy * Sg(L));
    const float rootFy = std::sqrt(std::fmax(p.Fy, 0.0f));
    float tMin = Quotient(L * rootFy, 2.45f * std::sqrt(ElasticModulus));
    if (!moment) tMin = max(ceyrekinchn, Quotient(L * rootFy, 234 * K_Factor(inside + co, L)));
    float tReq = max(max(max(st.tr, st.ty), max(st.tbs, tMin)), max(tfr, tfy));

    // Buckling of the free length.
    tReq = max(max(BucklingThickness(tReq, BucklingFreeLength(), L, g.nR, V), tfr), tfy);
    float t = PlateThickness(ConvertInteger(tReq, 16));
    p.BoltLines = static_cast<int16_t>(g.nL);
    p.BoltRows = static_cast<int16_t>(g.nR);

    // Bearing on the plate.
    const float tbr = Quotient(V, BearingPerThickness(g));
    if (tbr > tReq) {
        tReq = tbr;
        t = PlateThickness(ConvertInteger(tReq, 16));
    }

    // Flexure with shear, with the resistance factor the report applies.
    t = ThicknessForFlexureWithShear(t, tReq, L, V, c.a);

    // A plate without a moment stays thin enough for its bolts to
    // yield it, unless its bolts and edges make that check unnecessary:
    // the limit the report checks, so that a designed plate meets it. When
    // not even the thinnest size is within it the plate stays, and fails.
    const MaxThickness limit = PlateMaxThickness(t);
    if (limit.checked && !Meets(limit.tmax, t)) {
        const float thinner = ThickestSizeWithin(limit.tmax);
        if (thinner > 0) t = thinner;
    }
    p.Thickness = t;

    // The share of the column web for the weld.
    if (RBeam.V > 0 && LBeam.V > 0) {
        if (moment) {
            const float RL = RWebPlateExt.LengthInColumnWeb;
            const float LL = LWebPlateExt.LengthInColumnWeb;
            c.supportShare = RL > 0 && LL > 0
                                 ? ShareOfColumnWeb(SideName != "Right" ? LL : RL, RL, LL)
                                 : Column.tw;
        } else {
            const float RL = RWebPlate.Length;
            const float LL = LWebPlate.Length;
            c.supportShare = RL > 0 && LL > 0 && RightShearDesigned && LeftShearDesigned
                                 ? ShareOfColumnWeb(SideName != "Right" ? LL : RL, RL, LL)
                                 : Column.tw;
        }
    }

    // The support weld along the column web.
    float w = WeldForShear(V, {ext.LengthInColumnWeb - c.weldDeduction, 0});
    w = max(w, MinimumWeld(c.supportThickness, t));
    ext.WidthOutsideColumnWeb = p.Width - ext.WidthInsideColumnWeb;
    ext.Thickness = t;
    p.SupportWeld = max(w, WeldDevelopingPlate(t));

    // The couple at the top and bottom welds.
    if (moment) FShear = Quotient(V * CoupleEccentricity(), ext.LengthInColumnWeb);

    // The top and bottom welds take FShear along the plate's width
    // between the column flanges, less their own returns.
    const float wmin = MinimumWeld(t, MomentPlateThickness());
    float wt = wmin, wbig = wmin;
    for (int round = 0; round < kMaxTopWeldRounds; ++round) {
        const float previous = wt;
        wt = ConvertInteger(
            Quotient(FShear, 2 * FiOmega0_75N * 0.4242f * Fexx * (inside - 2 * wbig)), 16);
        if (wt > wbig) wbig = wt;
        if (wt == previous) break;
    }
    WebPlateBeamWeld = max(wt, wmin);

    // The stiffeners of the moment connection bound the plate.
    if (moment) {
        WebPlateOptions.StiffenerTopDistance = Beam.MomentKind != "Flange Plates" ? -Beam.tf : 0;
        WebPlateOptions.StiffenerClearSpacing = ext.LengthInColumnWeb;
    }
}

} // namespace

bool SizePlate(Call& c, float availableWebDepth) {
    if (ConnectionTypeCode == kBeamToColumnWeb) {
        SizeColumnWeb(c);
        return true;
    }
    return SizeGeneral(c, availableWebDepth);
}

} // namespace single_plate_moment
