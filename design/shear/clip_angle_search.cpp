// The angle search of the clip angle design: the table in order, the first
// angle that passes every check, with the length, the support weld and the
// bolt distances adjusted on the way.
#include "design/shear/clip_angle_parts.h"

#include "kernel/bolt_tension.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"

#include <cmath>
#include <limits>

namespace clip_angles {

float NetPlasticModulus(float L, float n, float s, float hole) {
    const float dh = hole + FractionofinchN(1);
    if (static_cast<int>(n) % 2 == 0) return L * L / 4 - s * dh * (n / 2) * (n / 2);
    return L * L / 4 - s * dh * (n * n - 1) / 4 - dh * dh / 4;
}

namespace {

constexpr float kNoThickness = std::numeric_limits<float>::infinity();

/// One row of the angle table as the connection would use it.
struct Candidate {
    const AngleData& row;
    float osl, bl, t;
};

/// x inches as a length of the metric angle table, which holds the inch
/// sizes converted exactly (a 3 in. leg is 76.2 mm, 3/8 in. is 9.53 mm), where
/// the rounded metric constants (75 mm, 10 mm, 13 mm) would miss them.
float TableInches(float x) {
    return Units == "Metric" ? 25.4f * x : x;
}

/// A single angle may weld its outstanding leg only when it is 3 in. wide.
bool ThreeInchLeg(float osl) {
    if (Units == "Metric") return std::fabs(osl - TableInches(3)) < 0.5f;
    return osl == StdSpacing;
}

/// Thickness that block shear of a bolted leg needs: the shear over the
/// strength per unit thickness (a leg without that strength takes none).
float BlockShearThickness(float V, float Lh, float holeAcross, float holeAlong, const BoltData& b) {
    const float h16 = FractionofinchN(1);
    const float Lnt = Lh - (holeAcross + h16) / 2;
    const float Lgv = (b.NumberOfBolts - 1) * b.SpacingLong + b.EdgeLong;
    const float Lnv = Lgv - (b.NumberOfBolts - 0.5f) * (holeAlong + h16);
    float Ubs = 1;
    const float perThickness = BlockShearNew(ClipAngle.Fu, Lnv, Ubs, Lnt, Lgv, ClipAngle.Fy, 1, 0);
    return perThickness > 0 ? V / perThickness : kNoThickness;
}

void RecordLegs(const Candidate& a) {
    ClipAngle.OslLeg = a.osl;
    ClipAngle.BeamLeg = a.bl;
}

void RecordRow(const Candidate& a) {
    ClipAngle.ShortLeg = a.row.ShortLeg;
    ClipAngle.LongLeg = a.row.LongLeg;
    ClipAngle.k = a.row.k;
    ClipAngle.Thickness = a.t;
}

/// A welded outstanding leg: its bending under the axial load, its weld
/// size and the length its weld needs. Returns the bending capacity, or a
/// negative value when the candidate fails.
float TryWeldedOsl(const Candidate& a, float MaxLength, const Sizing& s) {
    ClipAngleData& c = ClipAngle;
    const float q = ceyrekinchn;
    RecordLegs(a);
    RecordRow(a);

    // Bending of the leg about its k line under the axial load; too weak a
    // leg is lengthened to what it needs, up to the longest angle.
    const auto bending = [&] {
        return Quotient(FiOmega0_9N * c.Fy * c.Length * a.t * a.t, 4 * (a.osl - a.row.k));
    };
    float Tcap = bending();
    if (Tcap < s.H) {
        const float needed = Tcap > 0 ? std::ceil(s.H * c.Length / Tcap) : MaxLength + 1;
        c.Length = needed > MaxLength ? MaxLength : needed;
        Tcap = bending();
    }

    // Weld size.
    const float R = static_cast<float>(s.R);
    const float wMin = MinimumWeld(a.t, s.sup.ts);
    const float C1 = weldtyperatio();
    const bool single = c.NumberOfAngles == 1;
    float ws = 0;
    if (single) {
        const float C = SingleOslWeldCoefficient(a.osl, c.Length, s.H, s.V);
        const float sixteenths = Quotient(R, c.Length * C * C1);
        // Metric welds come in whole millimetres.
        const float size =
            Units == "Metric" ? ConvertInteger(sixteenths / 16, 16) : std::ceil(sixteenths) / 16;
        ws = max(wMin, size);
    } else {
        ws = max(wMin, OslWeld(R));
    }
    if (ws > LargestEdgeWeld(a.t)) return -1;
    c.SupportWeld = ws;

    // The weld, reduced for the support's thickness, lengthened a quarter
    // inch at a time until it carries R, short of the longest angle.
    const auto strength = [&] {
        const float Rt = Min(SupportWeldReduction(ws, s.sup), 1.0f);
        if (single)
            return SingleOslWeldCoefficient(a.osl, c.Length, s.H, s.V) * C1 * 16 * ws * c.Length *
                   Rt;
        return OslWeld(0) * Rt;
    };
    while (!Meets(strength(), R)) {
        if (!(MaxLength - q > c.Length)) return -1;
        c.Length += q;
    }
    return Tcap;
}

/// A bolted outstanding leg: its gage, prying geometry, the beam-side gage
/// and, for a single angle, its bending about the bolt line. Returns the
/// tension capacity of the OSL bolts, or a negative value when it fails.
float TryBoltedOsl(const Candidate& a, const Sizing& s) {
    ClipAngleData& c = ClipAngle;
    BoltData& o = ClipOslBolts;
    const BoltData& w = ClipWebBolts;
    const float tw = Beam.tw;
    const float dO = o.Diameter;

    const float g = s.gMin == s.gMax ? s.gMin : 2 * (AngleGageMinimum(dO, s.gageMode) + a.t) + tw;
    if (g > tw + 2 * (a.osl - RolledEdge(dO))) return -1;

    // Prying: the bolt line to the leg's face and to its toe; on a column
    // flange the toe distance is no more than the flange leaves.
    const float b = (g - tw) / 2 - a.t / 2;
    float ap = a.osl - (g - tw) / 2;
    o.EdgeTrans = ap;
    if (ConnectionTypeCode == kBeamToColumnFlange) ap = Min(ap, (Column.BF - g) / 2);
    RecordLegs(a);

    if (BeamSideBolted()) {
        const float largest = a.bl - s.eMin;
        const float smallest =
            Staggered()
                ? StaggeredBoltGage(max(w.Diameter, dO), max(w.SpacingLong, o.SpacingLong) / 2, a.t)
                : a.row.k + w.Diameter;
        if (Beam.EndOffset + Beam.Lh < smallest) Beam.Lh = smallest - Beam.EndOffset;
        if (largest < smallest) return -1;
    }

    if (c.NumberOfAngles == 1) {
        // The single leg bends about its bolt line under the beam's shear.
        const float Mu = Beam.V * g / 2;
        const float L = c.Length;
        const float n = o.NumberOfBolts;
        const float zx = L * L / 4;
        const float znet = NetPlasticModulus(L, n, o.SpacingLong, c.OslHoleVertical);
        const float tYield = Quotient(Mu, FiOmega0_9N * c.Fy * zx);
        const float tRupture = znet > 0 ? Quotient(Mu, FiOmega0_75N * c.Fu * znet) : kNoThickness;
        if (!Meets(a.t, max(tYield, tRupture))) return -1;
    }
    RecordRow(a);
    return o.NumberOfBolts *
           HangerStrength(o, c.OslHoleVertical, c.Fu, a.t, ap, b, s.B, "OslBoltsOnClipAngles");
}

/// The beam web's shear strength along the welded beam-side legs.
float WebStrengthAtWelds() {
    const ClipAngleData& c = ClipAngle;
    const float dNet = Beam.d - Beam.DT - Beam.DB;
    if (!Beam.TopCope) {
        const float h = (Beam.d - Beam.tf) - max(Beam.DB, Beam.tf);
        return GrossShearStrength(h, Beam.tw, Beam.Fy, dNet * Beam.tw, 500);
    }
    // From the cope line down to the top of the angles, as last drawn.
    const float L = c.Length;
    const float hK = Beam.Layout2 + Beam.d / 2 - Beam.DT - (c.DrawRef2 + L / 2);
    const float leg = c.LongLeg + c.ShortLeg - c.OslLeg - Beam.EndOffset;
    float Ubs = 1;
    const float Vbs = BlockShearNew(Beam.Fu, hK + L, Ubs, leg, hK + L, Beam.Fy, Beam.tw, 0);
    if (!Beam.BotCope) return Vbs;
    return Min(Vbs, FiOmega0_75N * 0.6f * Beam.Fu * Beam.tw * dNet);
}

/// Welded beam-side legs: the welds and the beam web, lengthened a quarter
/// inch at a time up to the longest angle.
bool WeldedBeamSideHolds(float MaxLength, const Sizing& s) {
    ClipAngleData& c = ClipAngle;
    const float n = c.NumberOfAngles;
    const float R = static_cast<float>(s.R);
    for (;;) {
        float cap = 0;
        ClipWelds(Beam, c, cap, 0);
        if (Meets(WebStrengthAtWelds(), R * n) && Meets(cap / n, R)) return true;
        if (!(MaxLength - ceyrekinchn >= c.Length)) return false;
        c.Length += ceyrekinchn;
    }
}

/// Every check of one table row; the record keeps what trying it changed.
bool Passes(int16_t index, float MaxLength, const Sizing& s) {
    ClipAngleData& c = ClipAngle;
    const BoltData& w = ClipWebBolts;
    const BoltData& o = ClipOslBolts;
    const AngleData& row = Angles[index];
    const bool shortOut = c.OutstandingLeg == "Short Leg";
    const Candidate a{row, shortOut ? row.ShortLeg : row.LongLeg,
                      shortOut ? row.LongLeg : row.ShortLeg, row.t};
    const bool webBolted = BeamSideBolted();
    const bool oslBolted = SupportSideBolted();
    const bool single = c.NumberOfAngles == 1;
    const float h16 = FractionofinchN(1);
    const float tw = Beam.tw;

    // An HSS face cannot weld an OSL whose toe ends on its rounded corner.
    if (ConnectionTypeCode == kBeamToHssColumn && s.lo < a.osl && a.osl < s.hi) return false;
    // A single angle with bolts: thick enough for its bolts.
    if (single && (webBolted || oslBolted)) {
        float d = 0;
        if (webBolted) d = max(d, w.Diameter);
        if (oslBolted) d = max(d, o.Diameter);
        const float tMin = d <= FractionofinchN(14) ? TableInches(0.375f) : TableInches(0.5f);
        if (a.t < tMin) return false;
    }
    if (single && !oslBolted && !ThreeInchLeg(a.osl)) return false;
    if (!single && a.osl < FourInchN && c.Length >= 4.5f * FourInchN) return false;

    // The beam-side leg.
    float Anb = 0;
    if (webBolted) {
        if (a.bl < ThreeAndHalfInchN || a.bl < s.eMin + Beam.EndOffset + Beam.Lh) return false;
        Anb = a.t * (c.Length - w.NumberOfBolts * (c.BeamLegHoleVertical + h16));
    } else {
        if (a.bl < (oslBolted ? ThreeAndHalfInchN : StdSpacing)) return false;
        if (MinimumWeld(a.t, tw) > LargestEdgeWeld(a.t)) return false;
        Anb = a.t * c.Length;
    }

    // Block shear of the bolted legs.
    float tBlock = 0;
    if (oslBolted) {
        const float Lh = max(RolledEdge(o.Diameter), a.osl - (c.SupportGage - tw) / 2);
        tBlock = BlockShearThickness(s.V, Lh, c.OslHoleHorizontal, c.OslHoleVertical, o);
    }
    if (webBolted) {
        const float Lh = a.bl - (Beam.EndOffset + Beam.Lh);
        tBlock = max(tBlock, BlockShearThickness(s.V, Lh, c.BeamLegHoleHorizontal,
                                                 c.BeamLegHoleVertical, w));
    }
    if (!Meets(a.t, tBlock)) return false;

    // The outstanding leg's net area or its weld.
    float Ano = 0;
    if (oslBolted) {
        Ano = a.t * (c.Length - o.NumberOfBolts * (c.OslHoleVertical + h16));
    } else {
        if (MinimumWeld(a.t, s.sup.ts) > LargestEdgeWeld(a.t)) return false;
        Ano = a.t * c.Length;
    }
    if (!Meets(a.t * c.Length, s.AgRequired) || !Meets(Min(Ano, Anb), s.AnRequired) ||
        !Meets(a.t, s.tBearing))
        return false;

    // The outstanding leg under the axial load; its bending capacity of a
    // welded leg is the one before its weld lengthened it.
    const float Tcap = oslBolted ? TryBoltedOsl(a, s) : TryWeldedOsl(a, MaxLength, s);
    if (Tcap < 0 || !Meets(Tcap, s.H)) return false;

    return webBolted || WeldedBeamSideHolds(MaxLength, s);
}

} // namespace

bool SearchAngle(float MaxLength, const Sizing& s) {
    for (int16_t i = 1; i <= nAngles; ++i) {
        if (Passes(i, MaxLength, s)) {
            ClipAngle.AngleIndex = i;
            return true;
        }
    }
    return false;
}

} // namespace clip_angles
