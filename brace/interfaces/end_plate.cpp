#include "brace/interfaces/end_plate.h"

#include "brace/interfaces/clip_angles.h"
#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/prying.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/bolt_holes.h"
#include "brace/kernel/bolt_tension.h"
#include "brace/kernel/column_flange.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace end_plate_detail {

/// Passes of any one sizing loop. Each loop grows a thickness by sixteenths
/// or a count by one towards a bound, so a sound input settles long before.
constexpr int kEndPlatePasses = 2000;
/// Bolt rows a plate may be given at most, whatever the length allows.
constexpr float kEndPlateMostRows = 200;

float EpRatio(float x, float y) {
    if (y == 0) return 0;
    const float q = x / y;
    return std::isfinite(q) ? q : 0.0f;
}

bool EpPresent(int m) {
    return !member[m].Section.empty();
}

/// Rows of pitch s that fit a length: Int(length / s) + 1, 0 without a pitch.
/// A length of whole pitches counts whole although its float falls a hair short.
float EpRowsIn(float length, float s) {
    if (!(s > 0)) return 0;
    return std::clamp(std::floor(length / s + 1e-4f) + 1, 0.0f, kEndPlateMostRows);
}

float EpBoltTension(int m, float H, float V, int n) {
    return static_cast<float>(BoltsForShearAndTension(m, H / 2, V / 2, static_cast<float>(n)));
}

/// The least edge distance of the plate's bolts: the bolt record's minimum,
/// else the tabulated one at sheared edges, with the increment of oversized
/// and slotted holes along the plate.
float EpMinimumEdge(const BoltRecord& bolts, bool along) {
    const float minimum = bolts.MinEdge > 0 ? bolts.MinEdge : MinimumEdgeDistance(bolts);
    return along ? minimum + EdgeDistanceIncrement(bolts) : minimum;
}

/// The tension the plate's bolts meet: a gusset's moment adds its peak
/// over the plate's length to the tension case's force.
float EpDemand(const EndPlateTerms& k) {
    if (k.beam || k.Mt == 0) return k.H;
    return std::max(k.H, ClipNormalForceWithMoment(k.Ht, k.Mt, EndPlates[k.m].Length));
}

void EpSetRows(int m, int n) {
    ConnectionBolts[m].Rows = static_cast<int16_t>(n);
    EndPlates[m].Rows = static_cast<int16_t>(n);
}

/// The prying lever arms on the end plate itself (the bolt line to its free
/// edge, a, and to the face of the supported part, b).
void EpPlateLevers(const EndPlateTerms& k, float& a, float& b) {
    const SectionRecord& col = MemberSection[0];
    const float width = EndPlates[k.m].Width;
    if (k.hss) {
        a = (width - k.wf) / 2 - k.c;
        b = (k.wf + 2 * k.c - k.ts) / 2;
    } else {
        a = (Min(width, col.BF) - col.Gage) / 2;
        b = (col.Gage - k.ts) / 2;
    }
}

/// Step 16: the plates of one column side come out alike. The connection
/// types of the other members are not looked at.
void EpEvenSide(int m) {
    const int beam = (m == 1 || m == 3 || m == 4) ? 1 : 2;
    const int up = beam + 2, low = beam + 3;
    const bool hasBeam = EpPresent(beam), hasUp = EpPresent(up), hasLow = EpPresent(low);
    auto largest = [&](auto value) {
        if (hasBeam && hasUp && hasLow) return std::max({value(beam), value(up), value(low)});
        if (hasBeam && hasUp) return std::max(value(beam), value(up));
        if (hasBeam && hasLow) return std::max(value(beam), value(low));
        if (hasUp && hasLow) return std::max(value(up), value(low));
        return value(m);
    };
    const float t = largest([](int i) { return EndPlates[i].Thickness; });
    const float tcp = largest([](int i) { return ConnectionPlateThickness[i]; });
    if (EndPlateThicknessSpecified[m] == 0) EndPlates[m].Thickness = t;
    if (ConnectionPlateThicknessSpecified[m] == 0) ConnectionPlateThickness[m] = tcp;
}

/// Step 18: the fillet welds of the plate to the beam web or gusset.
void EpSizeWeld(const EndPlateTerms& k) {
    EndPlateRecord& plate = EndPlates[k.m];
    BoltRecord& bolts = ConnectionBolts[k.m];
    const float s = bolts.SpacingLong, ev = bolts.EdgeLongMember;
    const float T = MemberSection[k.m].T;
    const float Fus = k.beam ? member[k.m].Fu : GussetData[k.m].Fu;
    float Lw = k.beam ? Min(plate.Length, T) : plate.Length;
    const float wmax = EpRatio(PhiU * 0.6f * Min(Fus * k.ts, 2 * plate.Fu * plate.Thickness),
                               PhiU * 0.6f * 1.414f * ElectrodeStrength);
    // No load, no weld needed; a load with no vertical part acts across the weld.
    const float R = std::sqrt(k.H * k.H + k.V * k.V);
    const float theta = BoltGroupLoadAngle(k.H, k.V);
    float wreq = 0;
    for (int pass = 0; pass < kEndPlatePasses; ++pass) {
        LShapedWeldGroup = -1;
        const float a = k.M == 0 ? 0.0f : (k.H == 0 ? 3.0f : EpRatio(EpRatio(k.M, k.H), Lw));
        float C = 0;
        EccentricWeldCoefficient(0, a, C, theta);
        const float C1 = ElectrodeRatio();
        wreq = EpRatio(R, 32 * C1 * C * Lw);
        const bool grows = k.beam ? Lw + s <= T : true;
        // A useful size of 0 (no supported part), no pitch or a weld group
        // without strength cannot be met by more length; the report shows it.
        if (!(wreq > wmax) || !grows || !(wmax > 0) || !(s > 0)) break;
        Lw += s;
    }
    LShapedWeldGroup = 0;
    plate.Length = Lw;
    if (EndPlateRowsSpecified[k.m] == 0 && s > 0)
        EpSetRows(k.m, static_cast<int>(std::max(2.0f, EpRowsIn(Lw - 2 * ev, s))));
    bolts.EdgeLongMember = (plate.Length - (bolts.Rows - 1) * s) / 2;
    if (EndPlateWeldSpecified[k.m] == 0) {
        const float w = std::max(wreq, MinimumFilletWeld(k.ts, plate.Thickness));
        if (std::isfinite(w)) plate.WeldSize = ConvertInteger(w, 16);
    }
}

} // namespace end_plate_detail
} // namespace

void DesignEndPlate(int m, float Ht, float Hc, float V, float M) {
    using namespace end_plate_detail;
    // 1. Nothing without a section, nor for a gusset welded to the column.
    if (m < 1 || m > 6 || !EpPresent(m) || WeldedToColumn[m] == -1) return;
    EndPlateRecord& plate = EndPlates[m];
    BoltRecord& bolts = ConnectionBolts[m];
    const SectionRecord& col = MemberSection[0];
    EndPlateTerms k;
    k.m = m;
    k.Ht = Ht;
    k.H = std::max(Ht, Hc);
    k.V = V;
    k.M = M;
    k.beam = m <= 2;
    if (!k.beam) k.Mt = std::fabs(InterfaceForces[m][kTensionCase].Mc);
    k.hss = SectionType[0] == 4;
    k.inPlane = ColumnWebInPlane();
    const float h16 = FractionofinchN(1), t38 = FractionofinchN(6);
    const bool rowsTyped = EndPlateRowsSpecified[m] != 0;
    float& setback = k.beam ? BeamEndSetback[m] : GussetData[m].ColumnSetback;

    // 2. The starting setback; a new plate starts at 3/8 in.
    if (plate.Thickness != 0) {
        setback = plate.Thickness + ConnectionPlateThickness[m];
    } else {
        setback = HalfInch;
        plate.Thickness = t38;
    }
    // 3. The supported part and the row bound of a beam's flat web.
    // An edge distance the record does not hold (a joint replayed or read
    // before its bolts were chosen) is the least one the bolts allow; with
    // 0 the bolts would sit on the plate's edges.
    if (!(bolts.EdgeTransMember > 0)) bolts.EdgeTransMember = EpMinimumEdge(bolts, false);
    if (!(bolts.EdgeLongMember > 0)) bolts.EdgeLongMember = EpMinimumEdge(bolts, true);
    const float s = bolts.SpacingLong;
    float eh = bolts.EdgeTransMember;
    const float T = MemberSection[m].T;
    float R1 = 0;
    if (k.beam) {
        k.ts = MemberSection[m].tw;
        R1 = s > 0 ? std::clamp(1 + std::ceil((T - 2 * eh) / s - 1e-4f), 0.0f, kEndPlateMostRows)
                   : 0;
    } else {
        k.ts = GussetData[m].Thickness;
    }
    // 4. The clearance of the bolt lines beside an HSS face.
    k.wf = k.hss ? (k.inPlane ? col.BF : col.d) : 0.0f;
    if (k.hss) {
        if (EndPlateGageSpecified[m] == 0)
            HSSBoltClearance[m] = std::max(2 * LengthFactor, bolts.Diameter + HalfInch);
        k.c = HSSBoltClearance[m];
    }
    // 5. Plate width.
    if (k.hss) {
        plate.Width = k.wf + 2 * eh + 2 * k.c;
    } else if (k.inPlane) {
        plate.Width = col.Gage + 2 * eh;
    } else {
        plate.Width = Min(col.g2 + 2 * eh, col.T);
        eh = (plate.Width - col.g2) / 2;
        bolts.EdgeTransMember = eh;
        plate.HorizontalEdgeDistance = eh;
    }

    // 6. Bolt rows, sized silently; never fewer than two.
    const int16_t keptReport = ReportOn;
    ReportOn = 0;
    const float nfix = rowsTyped ? -static_cast<float>(bolts.Rows) : 0.0f;
    int n = static_cast<int>(std::max(2.0, BoltsForShearAndTension(m, k.H / 2, V / 2, nfix)));
    // Rows added lengthen the plate and lower the moment's peak: the least
    // count whose own length asks no more.
    for (int pass = 0; pass < kEndPlatePasses && !rowsTyped && k.Mt != 0 && s > 0; ++pass) {
        const float L = static_cast<float>(n - 1) * s + 2 * bolts.EdgeLongMember;
        const float peak = std::max(k.H, ClipNormalForceWithMoment(k.Ht, k.Mt, L));
        if (static_cast<int>(BoltsForShearAndTension(m, peak / 2, V / 2, 0)) <= n) break;
        ++n;
    }
    if (!rowsTyped || bolts.Rows < 2) EpSetRows(m, n);
    // 7. The first trial. Prying reads the tributary length Length / Rows,
    // so the length follows the rows from here on; a new plate has none yet.
    float t = t38;
    n = bolts.Rows;
    float B = EpBoltTension(m, k.H, V, n);
    const float ev = bolts.EdgeLongMember;
    plate.Length = (n - 1) * s + 2 * ev;
    // 8. Prying geometry.
    float a = 0, b = 0;
    EpPlateLevers(k, a, b);
    // 9. First prying loop: sixteenths up to 1 in. (25 mm), then a beam's rows.
    for (int pass = 0; pass < kEndPlatePasses; ++pass) {
        float aUsed = a;
        const float P = 2 * PryingBoltTension(m, t, aUsed, b, B) * n;
        if (!(P < EpDemand(k))) break;
        if (t < LengthFactor) {
            t += h16;
        } else if (n < R1 && !rowsTyped) {
            ++n;
            EpSetRows(m, n);
            plate.Length = (n - 1) * s + 2 * ev;
            B = EpBoltTension(m, k.H, V, n);
        } else {
            break;
        }
    }
    // 10. The rows and length the first loop found.
    const float t1 = t;
    if (!rowsTyped) EpSetRows(m, n);
    plate.Length = (bolts.Rows - 1) * s + 2 * ev;

    // 11. The moment's share of the bolt tension and the second row bound.
    float La = T;
    if (!k.beam) {
        La = WeldedToBasePlate[m] != 0
                 ? GussetData[m].ColumnSide + 2 * LengthFactor - plate.TopDistance + ev
                 : 100 * LengthFactor;
        // A moment in the bolts' peak tension reduces their strength no more.
        k.Tm = k.Mt != 0 ? 0.0f : MomentTensionOnBolts(GussetData[m].Mc, bolts.Rows, s);
    }
    const float R2 = EpRowsIn(La - 2 * ev, s);

    // 12. The plate's own limit states, per unit thickness.
    const float d = bolts.Diameter, L = plate.Length;
    const float nf = static_cast<float>(bolts.Rows);
    const float Fbe =
        static_cast<float>(BearingAtEdge(0, ev, plate.HoleAlong, d, plate.Fu, bolts.HoleType));
    const float Fbs =
        static_cast<float>(BearingAtSpacing(0, s, plate.HoleAlong, d, bolts.HoleType, plate.Fu));
    const float tBearing = EpRatio(V, 2 * (Fbe + Fbs * (nf - 1)));
    const float tYield = EpRatio(V, PhiV * 0.6f * plate.Fy * 2 * L);
    const float tRupture =
        EpRatio(V, PhiU * 0.6f * plate.Fu * 2 * (L - nf * (plate.HoleAlong + h16)));
    const float Agv = 2 * (L - ev);
    const float Anv = Agv - 2 * (nf - 0.5f) * (plate.HoleAlong + h16);
    const float Ant = 2 * eh - (plate.HoleAcross + h16);
    const float tBlock =
        EpRatio(V, PhiU * (0.6f * Min(plate.Fy * Agv, plate.Fu * Anv) + plate.Fu * Ant));
    t = std::max({t1, tBearing, tYield, tRupture, tBlock});
    if (EndPlateThicknessSpecified[m] == 0) plate.Thickness = t;

    // 13. The connection plate on an HSS face.
    if (k.hss) {
        const float ac = (plate.Width - k.wf) / 2 - k.c;
        for (int pass = 0; pass < kEndPlatePasses; ++pass) {
            float aUsed = ac;
            const float P = 2 * PryingBoltTension(m, t, aUsed, k.c, B) * bolts.Rows;
            if (P < EpDemand(k)) t += h16;
            if (!(P < EpDemand(k) && t < LengthFactor)) break;
        }
        if (ConnectionPlateThicknessSpecified[m] == 0)
            ConnectionPlateThickness[m] = std::max(PlateThickness(t), t38);
    }

    // 14. Second prying loop, on the end plate: past 1 in. (25 mm) a row
    // is added before the plate grows thicker, but only while the bolts
    // still fall short; a plate that already carries H keeps its rows.
    EpPlateLevers(k, a, b);
    B = EpBoltTension(m, k.H, V, bolts.Rows);
    const float t0 = t;
    for (int pass = 0; pass < kEndPlatePasses; ++pass) {
        float aUsed = a;
        const float Ta = PryingBoltTension(m, t, aUsed, b, B);
        const float P = 2 * Ta * bolts.Rows;
        const float demand = EpDemand(k);
        const bool addRow = P < demand && t > LengthFactor && bolts.Rows < R2 && !rowsTyped;
        if (!((P < demand && P > 0) || addRow)) break;
        if (addRow) {
            EpSetRows(m, bolts.Rows + 1);
            t = t0;
            plate.Length += s;
            B = EpBoltTension(m, k.H, V, bolts.Rows);
        } else {
            if (B <= Ta) break;
            t += h16;
        }
    }
    // 14b. A W column's flange in plane bends under the bolts' tension with
    // prying: while it is too thin for them, the plate takes another row
    // where it has room, unless the rows were typed. The rows an earlier
    // round took for it stay: the longer plate moves the forces that let
    // fewer rows pass, so dropping them would undo the round before.
    if (SectionType[0] == 0 && k.inPlane && WeldedToColumn[m] == 0 && !rowsTyped) {
        const int16_t rows = bolts.Rows;
        for (int pass = 0; pass < kEndPlatePasses && bolts.Rows < R2; ++pass) {
            if (bolts.Rows >= EndPlateFlangeRows[m] &&
                Meets(col.tf, ColumnFlangeThicknessForBending(m)))
                break;
            EpSetRows(m, bolts.Rows + 1);
            plate.Length += s;
        }
        if (bolts.Rows > rows) EndPlateFlangeRows[m] = bolts.Rows;
        B = EpBoltTension(m, k.H, V, bolts.Rows);
        if (!k.beam && k.Mt == 0) k.Tm = MomentTensionOnBolts(GussetData[m].Mc, bolts.Rows, s);
    }
    k.B = B;
    // 15. The final thickness.
    if (EndPlateThicknessSpecified[m] == 0) plate.Thickness = std::max(PlateThickness(t), t38);
    // 16. The side's plates alike; 17. the setback of the supported part.
    EpEvenSide(m);
    setback = plate.Thickness + ConnectionPlateThickness[m];
    // 18. The weld.
    EpSizeWeld(k);
    // 19. The report from the final sizes.
    ReportOn = keptReport;
    if (ReportOn != 0) EndPlateReport(k);
}

} // namespace brace
