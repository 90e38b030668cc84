#include "design/moment/flange_plate_rules.h"

#include "design/moment/column_web_plates.h"

#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/material_globals.h"

#include <cmath>

float FilletStrength(float w) {
    return FiOmega0_75N * 0.4242f * Fexx * w;
}

float TopPlateWeldCapacity(float w, float Lw, float b) {
    return FilletStrength(w) * max(2 * Lw + b, 1.7f * Lw + 1.5f * b);
}

float CompressionCapacity(float width, float t, float Fy, float L) {
    if (!(t > 0)) return 0;
    const float kLr = 0.65f * L * std::sqrt(12.0f) / t;
    return FiOmega0_9N * BucklingStress(kLr, Fy) * width * t;
}

float FlangePlateCompressionThickness(float Ff, float width, float Fy, float L, float tStart) {
    if (!(Ff > 0) || !(width > 0) || !(Fy > 0)) return tStart;
    return CompressionThickness(tStart, 0.65f * L * std::sqrt(12.0f), Fy, width, Ff);
}

float MaximumEdgeWeld(float t) {
    return t <= ceyrekinchn ? t : t - FractionofinchN(1);
}

WeldedPlateSize SizeWeldedTopPlate(const MemberData& beam,
                                   const std::function<float(float b)>& thickness) {
    WeldedPlateSize p;
    float w0 = beam.BF - 2 * beam.tf;
    for (int round = 0; round < kMaxSizingRounds; ++round) {
        p.b = std::floor(8 * w0) / 8;
        p.t = thickness(p.b);
        p.w = Min(MinimumWeld(p.t, beam.tf), MaximumEdgeWeld(p.t));
        w0 = beam.BF - 2 * (p.w + ceyrekinchn);
        if (p.b <= w0) break;
    }
    return p;
}

float TopPlateWeldLength(float Ff, float b, float& w) {
    float Lw = 0;
    for (int round = 0; round < kMaxSizingRounds; ++round) {
        const float Lt = Quotient(Ff, FilletStrength(w));
        const float Lw1 = (Lt - b) / 2;
        // The weld across the plate end carries it all: no longitudinal weld
        // is needed, and a longer weld would not make the end weld shorter.
        if (!(Lw1 > 0)) {
            Lw = 0;
            break;
        }
        Lw = Lw1 >= 1.6667f * b ? Lw1 : (Lt - 1.5f * b) / 1.7f;
        if (Lw1 <= 10 * std::sqrt(w * Lw1)) break;
        w += FractionofinchN(1);
    }
    return max(Lw, 0.0f);
}

WeldedBottomPlate SizeWeldedBottomPlate(const MemberData& beam, float Ff, float Fy, float Fu,
                                        float L, bool edgeRuleByPlate) {
    WeldedBottomPlate p;
    const float bf = beam.BF;
    const float tf = beam.tf;
    const float h16 = FractionofinchN(1);
    const float Ag = Quotient(Ff, FiOmega0_9N * Fy);
    float w0 = bf + 2 * tf;
    for (int round = 0; round < kMaxSizingRounds; ++round) {
        p.b = ConvertInteger(w0, 8);
        const float treq = Quotient(Ag, p.b);
        p.t = PlateThickness(max(treq, FlangePlateCompressionThickness(Ff, p.b, Fy, L, treq)));
        const float edge = edgeRuleByPlate ? p.t : tf;
        const float wmax = edge <= ceyrekinchn ? std::floor(16 * tf) / 16 : tf - h16;
        p.w = Min(MinimumWeld(p.t, tf), wmax);
        // Two welds along the flange edges, each no longer than 100 w.
        for (int weld = 0; weld < kMaxSizingRounds; ++weld) {
            p.Lt = Quotient(Ff, FilletStrength(p.w));
            if (p.Lt / 2 <= 10 * std::sqrt(p.w * p.Lt / 2)) break;
            p.w += h16;
        }
        p.Lt = max(p.Lt, 2 * bf);
        // The shear lag of a plate welded along its edges only: never more
        // than the 0.85 the plate's own rupture check allows.
        const float U = Min(p.Lt >= 4 * bf ? 1.0f : (p.Lt >= 3 * bf ? 0.87f : 0.75f), 0.85f);
        const float tr = Quotient(Ff, FiOmega0_75N * U * Fu * p.b);
        if (p.t < tr) p.t = PlateThickness(tr);
        w0 = bf + 2 * (p.w + ceyrekinchn);
        if (w0 <= p.b) break;
    }
    return p;
}

int16_t BoltRowsFor(float Ff, int16_t lines, float strength, int16_t rows) {
    if (!(lines > 0) || !(strength > 0)) return max(rows, static_cast<int16_t>(1));
    const float n = std::ceil(Ff / (lines * strength));
    if (!(n >= 1)) return 1;
    return static_cast<int16_t>(Min(n, static_cast<float>(kMaxSizingRounds)));
}

GageLimits FlangeGageLimits(const MemberData& beam, float d) {
    return {FlangeLeastGage(beam.tw, beam.k1, d), beam.BF - 2 * RolledEdge(d)};
}

void ClampInnerGage(PlateData& plate, const GageLimits& limits) {
    plate.InnerGage = max(Min(plate.InnerGage, limits.gmax), limits.gmin);
}

void FitOuterLines(PlateData& plate, BoltData& bolts, float room, float Ff) {
    const float lim = 2.67f * bolts.Diameter;
    if (room >= lim) {
        if (plate.OuterGage > room) plate.OuterGage = room;
        if (plate.OuterGage <= lim) plate.OuterGage = Min(room, ConvertInteger(lim, 4));
        return;
    }
    // No room for outer lines: two lines, with the rows two lines need (the
    // rows found for four would leave the bolts short by half).
    plate.OuterGage = 0;
    plate.BoltLines = 2;
    plate.BoltRows = BoltRowsFor(Ff, 2, bolts.BoltStrength, plate.BoltRows);
    bolts.NumberOfBolts = static_cast<int16_t>(plate.BoltRows * plate.BoltLines);
}

float NetWidth(float b, float nT, float dh) {
    return b - max(0.15f * b, nT * (dh + FractionofinchN(1)));
}

BlockShearLengths PlateBlockShearLengths(const PlateData& plate, const BoltData& bolts, float e) {
    const float h16 = FractionofinchN(1);
    const float g = plate.InnerGage;
    const float nl = plate.BoltRows;
    BlockShearLengths a;
    if (plate.BoltLines == 4) {
        a.Agt = Min(g, 2 * e) + 2 * plate.OuterGage;
        a.Ant = a.Agt - 3 * (plate.HoleLateral + h16);
    } else {
        a.Agt = Min(g, 2 * e);
        a.Ant = a.Agt - (plate.HoleLateral + h16);
    }
    a.Agv = 2 * ((nl - 1) * bolts.SpacingLong + bolts.EdgeLong);
    a.Anv = a.Agv - 2 * (nl - 0.5f) * (plate.HoleLongitudinal + h16);
    return a;
}

float BlockShearThickness(float Ff, const PlateData& plate, const BoltData& bolts, float e) {
    const BlockShearLengths a = PlateBlockShearLengths(plate, bolts, e);
    float Ubs = 1;
    return Quotient(Ff, BlockShearNew(plate.Fu, a.Anv, Ubs, a.Ant, a.Agv, plate.Fy, 1, 0));
}

float BearingThickness(float Ff, const PlateData& plate, const BoltData& bolts) {
    const float d = bolts.Diameter;
    const float dhl = plate.HoleLongitudinal;
    const float Fbe = EdgeBearing(1, bolts.EdgeLong, dhl, d, plate.Fu, bolts.HoleType);
    const float Fbs = SpacingBearing(1, bolts.SpacingLong, dhl, d, bolts.HoleType, plate.Fu);
    return Quotient(Ff, plate.BoltLines * (Fbe + Fbs * (plate.BoltRows - 1)));
}

float FlangeEndBoltDistance(float Ff, const MemberData& beam, const BoltData& bolts) {
    const float d = bolts.Diameter;
    const float FuT = beam.Fu * beam.tf;
    const float needed = MinimumEdgeDist(d, Quotient(Ff, bolts.NumberOfBolts), FuT, ShearedEdge(d),
                                         0, beam.FlangeHoleLong, bolts.HoleType);
    return max(needed, beam.ef);
}
