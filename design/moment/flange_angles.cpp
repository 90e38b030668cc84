#include "design/moment/flange_angles.h"

#include "design/moment/flange_angles_parts.h"
#include "design/moment/sizing_rules.h"
#include "kernel/bolt_tension.h"
#include "kernel/connecting_elements.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "records/moment_records.h"

#include <cmath>

namespace flange_angles {

float FlangeForce() {
    return std::fabs(Beam.p) / 2 + Quotient(std::fabs(Beam.M), Beam.d);
}

bool HasAngle(int idx) {
    return idx >= 1 && idx <= nAngles && idx <= AngleCapacity;
}

float WeldedLegTension(float t, float L, float Fy, float leg) {
    return leg > t ? 0.125f * t * t * L * Fy / (leg - t) : 0.0f;
}

float SupportWeldStrength(float w, float Lw) {
    return 0.2121f * Fexx * w * Lw;
}

float LeastAngleGage(float t, float d, float k) {
    return max(t + d + YarimInchN, d + k);
}

} // namespace flange_angles

namespace {

using namespace flange_angles;

/// A whole count of bolt rows within the 16-bit record.
int16_t WholeRows(float rows) {
    return static_cast<int16_t>(std::ceil(Min(rows, 1000.0f)));
}

/// The requirements the angle search checks each row against.
struct Requirements {
    float F = 0;
    float Ay = 0, Au = 0;
    float tmin = 0;
    float beamLeg = 0;
    float B = 0;
    bool beamBolted = true, supportBolted = true;
};

/// What Design mode sizes before the table search: bolts, gages, the
/// length, end distances, the least thickness and the beam leg the angles
/// need.
Requirements SizeAngles() {
    FlangeAngleData& A = FlangeAngle;
    BoltData& Bb = FlangeAngleBeamBolts;
    BoltData& Cb = FlangeAngleColumnBolts;
    Requirements r;
    r.F = FlangeForce();
    r.beamBolted = A.BeamSide == "Bolted";
    r.supportBolted = A.SupportSide == "Bolted";
    const float F = r.F;
    const float h16 = FractionofinchN(1);
    const float db = Bb.Diameter, dc = Cb.Diameter;
    // End distances at least the sheared minimum.
    if (Bb.EdgeLong < ShearedEdge(db)) Bb.EdgeLong = ShearedEdge(db);
    if (Cb.EdgeLong < ShearedEdge(dc)) Cb.EdgeLong = ShearedEdge(dc);

    float Lb = 0, g1max = 0;
    if (r.beamBolted) {
        // Beam-side bolt rows, the gages across the beam flange, the length
        // they need.
        A.BoltRows = WholeRows(Needed(F, Bb.BoltStrength * A.BoltLines));
        Bb.NumberOfBolts = static_cast<int16_t>(A.BoltRows * A.BoltLines);
        const float g1min = max(Beam.tw + 2 * (db + YarimInchN), 2 * (Beam.k1 + db));
        g1max = Beam.BF - 2 * ShearedEdge(db);
        if (A.g1 < g1min) A.g1 = g1min;
        if (A.g1 > g1max) A.g1 = g1max;
        const float g2 = (g1max - A.g1) / 2;
        A.g2 = g2 >= 2.67f * db ? g2 : 0.0f;
        Lb = A.BoltLines == 4 ? A.g1 + 2 * (A.g2 + Bb.EdgeLong) : A.g1 + 2 * Bb.EdgeLong;
    } else {
        // A welded beam leg is as long as the flange is wide.
        Lb = Beam.BF;
    }
    r.Ay = Needed(F, FiOmega0_9N * A.Fy);
    r.Au = Needed(F, FiOmega0_75N * A.Fu);
    const float Avy = Needed(F, FiOmega1N * 0.6f * A.Fy);
    const float Avu = Needed(F, FiOmega0_75N * 0.6f * A.Fu);

    float Ls = 0;
    if (r.supportBolted) {
        // Column-side bolts, 2 or 4, and the length they need.
        float n = BoltsForTension(Cb, F, 0, 0);
        if (A.SupportGage == 0) A.SupportGage = Column.Gage;
        if (n > 4 || (n > 2 && A.SupportGage2 == 0))
            DesignMessage("Too many bolts required on column side!");
        else
            n = (n > 2 || A.OslBoltCount == 4) ? 4.0f : 2.0f;
        A.OslBoltCount = static_cast<int16_t>(n);
        r.B = BoltsForTension(Cb, F, 0, A.OslBoltCount);
        const float e = Cb.EdgeLong;
        Ls = A.OslBoltCount == 2 ? A.SupportGage + 2 * e : A.SupportGage + 2 * (A.SupportGage2 + e);
    } else {
        // A welded column leg is as long as the column flange is wide.
        Ls = Column.BF;
    }
    // The longer of the two.
    A.Length = max(Lb, Ls);
    const float L = A.Length;

    // Block shear of the beam-side leg, with the length this run gives the
    // angles: the length held before the run is 0 on a new joint.
    float tbs = 0;
    if (r.beamBolted) {
        const bool four = A.BoltLines == 4;
        const float dht = A.BeamLegHoleTransverse + h16;
        const float Agv = 2 * ((A.BoltRows - 1) * Bb.SpacingTrans + Bb.EdgeTrans);
        const float Anv = Agv - 2 * (A.BoltRows - 0.5f) * (A.BeamLegHoleLongitudinal + h16);
        const float holes = four ? 3 * dht : dht;
        const float inside = (four ? A.g1 + 2 * A.g2 : A.g1) - holes;
        const float outside = (L - A.g1) - holes;
        float Ubs = 1;
        const float Ri = BlockShearNew(A.Fu, Anv, Ubs, inside, Agv, A.Fy, 1, 0);
        const float Ro = BlockShearNew(A.Fu, Anv, Ubs, outside, Agv, A.Fy, 1, 0);
        tbs = Needed(F, Min(Ri, Ro));
    }
    // The edges the length leaves beside the bolts.
    if (r.supportBolted) {
        Cb.EdgeLong = A.OslBoltCount == 2 ? (L - A.SupportGage) / 2
                                          : (L - A.SupportGage - 2 * A.SupportGage2) / 2;
        Bb.EdgeLong = A.BoltLines == 2 ? (L - A.g1) / 2 : (L - A.g1 - 2 * A.g2) / 2;
    }
    float t1 = 0;
    if (r.beamBolted) {
        // The beam leg's thickness for yielding, rupture and bearing, and the
        // edge distances and leg length the bolts need.
        const float ty = Needed(max(r.Ay, Avy), L);
        const float tu =
            Needed(r.Au, L - max(0.15f * L, A.BoltLines * (A.BeamLegHoleTransverse + h16)));
        const float hole = A.BeamLegHoleLongitudinal;
        const float Fbe = EdgeBearing(0, Bb.EdgeTrans, hole, db, A.Fu, Bb.HoleType);
        const float Fbs = SpacingBearing(0, Bb.SpacingTrans, hole, db, Bb.HoleType, A.Fu);
        const float tb = Needed(F, A.BoltLines * (Fbe + (A.BoltRows - 1) * Fbs));
        t1 = ConvertInteger(max(max(tb, ty), tu), 16);
        const float perBolt = Quotient(F, float(Bb.NumberOfBolts));
        const float eb = MinimumEdgeDist(db, perBolt, Beam.Fu * Beam.tf, ShearedEdge(db), 0,
                                         Beam.FlangeHoleLong, Bb.HoleType);
        if (Beam.ef < eb) Beam.ef = eb;
        const float FuT = A.Fu * A.Thickness != 0 ? A.Fu * A.Thickness : ceyrekinchn;
        const float ea = MinimumEdgeDist(db, perBolt, FuT, RolledEdge(db), 0, hole, Bb.HoleType);
        r.beamLeg =
            Beam.EndOffset + Beam.ef + (A.BoltRows - 1) * A.RowSpacing + max(ea, Bb.EdgeTrans);
    } else {
        // The weld to the beam, and the thickness it needs.
        const float w =
            ConvertInteger(Needed(F, Min(L, Beam.BF) * FiOmega0_75N * 0.4242f * Fexx), 16);
        A.BeamWeld = w;
        t1 = w >= ceyrekinchn ? w + h16 : w;
        // The least leg that takes a weld, 4 in. (100 mm).
        r.beamLeg = 4 * BirInchN;
    }
    A.BeamLeg = r.beamLeg;
    // Shear rupture of the column leg; the least thickness of all.
    const float tv = Needed(Avu, L - A.OslBoltCount * (A.OslHoleHorizontal + h16));
    r.tmin = max(max(tbs, t1), tv);
    return r;
}

/// How far the beam bolts must move from the beam end for the gage on the
/// beam leg of an angle of the table row to leave them room: 0 when the
/// distance they stand at does.
float BeamGageShortfall(const AngleData& row) {
    const float gage = Beam.EndOffset + Beam.ef;
    const float least = LeastAngleGage(row.t, FlangeAngleBeamBolts.Diameter, row.k);
    return gage < least ? least - gage : 0.0f;
}

/// Whether the bolts of both legs of the table row's angle have the room the
/// report asks of their gages: on the column leg its standard gage, on the
/// beam leg the bolts moved out as far as the leg is long enough for.
bool GagesFit(const Requirements& r, const AngleData& row) {
    if (r.supportBolted) {
        // The gage as the report finds it: the leg less the edge it leaves.
        const float edge =
            row.ShortLeg - AngleStandardGage(AngleGage::SingleLine, row.ShortLeg, Units);
        const float g = row.ShortLeg - edge;
        if (g < LeastAngleGage(row.t, FlangeAngleColumnBolts.Diameter, row.k)) return false;
    }
    return !r.beamBolted || Meets(row.LongLeg, r.beamLeg + BeamGageShortfall(row));
}

/// Whether the angle of a table row serves: its areas, the column leg's
/// tension with prying or as welded, shear, the welds and the bolt gages.
bool AngleServes(const Requirements& r, const AngleData& row) {
    FlangeAngleData& A = FlangeAngle;
    BoltData& Cb = FlangeAngleColumnBolts;
    const float L = A.Length, F = r.F, t = row.t;
    const float h16 = FractionofinchN(1);
    // Gross and net areas, and the least thickness.
    const float Ag = t * L;
    const float An = r.beamBolted ? t * (L - A.BoltLines * (A.BeamLegHoleTransverse + h16))
                                  : t * Min(L, Beam.BF);
    if (!Meets(Ag, r.Ay) || !Meets(An, r.Au) || !Meets(t, r.tmin)) return false;
    float T = 0, Vy = 0, Vu = 0;
    if (r.supportBolted) {
        // A bolted column leg bends under its bolts with prying.
        const float g = AngleStandardGage(AngleGage::SingleLine, row.ShortLeg, Units);
        Cb.EdgeTrans = row.ShortLeg - g;
        const float b = g - t / 2;
        A.OslLeg = row.ShortLeg;
        A.BeamLeg = row.LongLeg;
        A.k = row.k;
        A.Thickness = t;
        // The tributary width of each bolt for the prying model, then the
        // bolts' own spacing back.
        const float spacing = Cb.SpacingLong;
        Cb.SpacingLong = Quotient(L, float(A.OslBoltCount));
        Cb.NumberOfBolts = A.OslBoltCount;
        T = A.OslBoltCount * HangerStrength(Cb, A.OslHoleVertical, A.Fu, t, Cb.EdgeTrans, b, r.B,
                                            "OslBoltsOnFlangeAngle");
        Cb.SpacingLong = spacing;
        Vy = FiOmega1N * 0.6f * A.Fy * L * t;
        Vu = FiOmega0_75N * 0.6f * A.Fu * t * (L - A.OslBoltCount * (A.OslHoleHorizontal + h16));
    } else {
        // A welded column leg, with the leg tension the report checks.
        T = WeldedLegTension(t, L, A.Fy, row.ShortLeg);
        Vy = FiOmega1N * 0.6f * A.Fy * t * L;
        Vu = FiOmega0_75N * 0.6f * A.Fu * t * L;
    }
    // Tension and shear against the flange force.
    if (!Meets(T, F) || !Meets(Min(Vy, Vu), F)) return false;
    if (!r.beamBolted) {
        // The weld to the beam, at least the minimum, at most the leg's fillet.
        const float wmin = MinimumWeld(t, Beam.tf);
        A.BeamWeld = Min(max(A.BeamWeld, wmin), MaxFillet(t));
        if (!Meets(FiOmega0_75N * 0.4242f * Fexx * A.BeamWeld * L, F)) return false;
    }
    // A bolted column leg has no weld to size.
    if (r.supportBolted) return GagesFit(r, row);
    // The weld to the column, with the weld strength the report checks.
    const float Lw = Min(Column.BF, L);
    const float w = Needed(F, SupportWeldStrength(1, Lw));
    const float wmin = MinimumWeld(t, Column.tf);
    A.SupportWeld = ConvertInteger(Min(max(w, wmin), MaxFillet(t)), 16);
    return Meets(SupportWeldStrength(A.SupportWeld, Lw), F) && GagesFit(r, row);
}

/// The angle row's section into the record, and the beam bolts' distance to
/// the toe of the beam-side leg.
void TakeAngle(int16_t i) {
    FlangeAngleData& A = FlangeAngle;
    const AngleData& row = Angles[i];
    A.AngleIndex = i;
    A.AngleName = row.Name;
    A.OslLeg = row.ShortLeg;
    A.BeamLeg = row.LongLeg;
    A.k = row.k;
    A.Thickness = row.t;
}

void BeamBoltsToToe() {
    const FlangeAngleData& A = FlangeAngle;
    FlangeAngleBeamBolts.EdgeTrans =
        A.BeamLeg - (Beam.EndOffset + Beam.ef + (A.BoltRows - 1) * A.RowSpacing);
}

/// The first angle of the table that serves, or the fall-back.
void SearchAngles(const Requirements& r) {
    FlangeAngleData& A = FlangeAngle;
    A.AngleIndex = -1;
    for (int16_t i = 1; i <= nAngles && i <= AngleCapacity; ++i) {
        if (!Meets(Angles[i].LongLeg, r.beamLeg)) continue;
        if (!AngleServes(r, Angles[i])) continue;
        if (r.beamBolted) Beam.ef += BeamGageShortfall(Angles[i]);
        TakeAngle(i);
        BeamBoltsToToe();
        return;
    }
    DesignMessage("Did not find an angle!");
    if (nAngles >= 1) {
        TakeAngle(1);
    } else {
        // No table to fall back on: the record keeps its section.
        A.AngleIndex = 0;
    }
    A.AngleName = kNoAngleName;
}

} // namespace

void DesignFlangeAngles() {
    {
        SilentReport silent;
        if (DesignMode == "Design") {
            SearchAngles(SizeAngles());
        } else if (HasAngle(FlangeAngle.AngleIndex)) {
            TakeAngle(FlangeAngle.AngleIndex);
            BeamBoltsToToe();
        }
    }
    if (ReportOn) ReportFlangeAngles();
}
