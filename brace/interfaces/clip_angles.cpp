#include "brace/interfaces/clip_angles.h"

#include "brace/interfaces/clip_angle_legs.h"
#include "brace/interfaces/clip_angle_terms.h"
#include "brace/interfaces/prying.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/bolt_tension.h"
#include "brace/kernel/column_flange.h"
#include "brace/kernel/connection_start.h"
#include "brace/kernel/fallback_angle.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/messages.h"
#include "brace/kernel/report.h"
#include "brace/kernel/welds.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/records/units.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace brace {

namespace {

bool ClipPresent(int k) {
    return !member[k].Section.empty();
}

bool ClipTagged(const platform::Variant& v) {
    if (const auto* b = std::get_if<platform::VariantBoolean>(&v.value)) return b->value;
    return ConnectorForceValue(v) != 0;
}

bool ClipEdited(int m) {
    return ClipTagged(DesignEditFlag[m]);
}

bool ClipValidAngle(int i) {
    return i >= 0 && i <= AngleCount && i <= BraceAngleCapacity;
}

/// 1 + ceil((L - 2e) / s), at least 2; 2 without a spacing.
int ClipLeastRows(float L, float e, float s) {
    if (!(s > 0)) return 2;
    return std::max(2, 1 + static_cast<int>(std::ceil((L - 2 * e) / s)));
}

/// 1 + floor((L - 2e) / s); 2 without a spacing.
int ClipMostRows(float L, float e, float s) {
    if (!(s > 0)) return 2;
    const float q = std::floor((L - 2 * e) / s);
    if (!std::isfinite(q)) return 2;
    return 1 + static_cast<int>(std::clamp(q, -1.0f, 1000.0f));
}

/// A brace's own gusset on clip angles on a W column's flange, with no beam
/// beside it: the search checks everything its report does, the flange
/// under the angles too. (On the column web the report's web bending goes
/// unchecked by the search.)
bool ClipOwnBeamlessGusset(int m) {
    return ClipAnglesWithoutBeam(m) && SharedColumnGusset[m] == 0 && SectionType[0] == 0 &&
           ColumnWebInPlane();
}

/// Whether the column flange holds under the angle being tried, at the
/// rows, length and gage it stands at.
bool ClipTriedFlangeHolds(const ClipAngleDesignTerms& d) {
    const float treq =
        ClipAngleFlangeThicknessAt(d.m, ConnectionBolts[d.m].Rows, ClipAngles[d.m].Length, d.OSL);
    return Meets(MemberSection[0].tf, treq);
}

/// Both braces on beam m's side (3, 4 for beam 1; 5, 6 for beam 2).
bool ClipBothSideBraces(int beam) {
    const int first = beam == 1 ? 3 : 5;
    return ClipPresent(first) && ClipPresent(first + 1);
}

/// The limits of the angle length on the column: the beam's depth, the
/// gusset's column side, or a free range for a gusset on the column only.
void ClipLengthLimits(int m, float& Lmin, float& Lmax) {
    if (m <= 2) {
        const SectionRecord& sec = MemberSection[m];
        Lmin = (ContinuousClipAngles != 0 && ClipBothSideBraces(m)) ? sec.T / 2 : sec.d / 2;
        Lmax = sec.T;
    } else if (WeldedToBasePlate[m] != 0) {
        Lmin = GussetData[m].ColumnSide / 2;
        Lmax = GussetData[m].ColumnSide - TwoInchN;
    } else if (SharedColumnGusset[m] != 0 && ClipAnglesWithoutBeam(m)) {
        // The two braces of one gusset each have their angles on their own
        // part of its column edge: kept inside it, the groups never meet.
        Lmin = 6 * LengthFactor;
        Lmax = GussetData[m].ColumnSide - TwoInchN;
    } else {
        Lmin = 6 * LengthFactor;
        Lmax = 100 * LengthFactor;
    }
}

std::string ClipTextOf(const platform::Variant& v) {
    if (const auto* s = std::get_if<std::string>(&v.value)) return *s;
    return {};
}

/// Members on m's side of the column: the beam and its two braces.
std::array<int, 3> ClipSideMembers(int m) {
    const bool right = m == 1 || m == 3 || m == 4;
    return right ? std::array<int, 3>{1, 3, 4} : std::array<int, 3>{2, 5, 6};
}

void ClipCopyAngle(ClipAngleRecord& r, const AngleRecord& a) {
    r.ShortLeg = a.ShortLeg;
    r.LongLeg = a.LongLeg;
    r.TableValue = a.k;
    r.Thickness = a.t;
}

/// The column gage limits of step "gage": returns false for nothing to keep.
void ClipColumnGageLimits(ClipAngleDesignTerms& d) {
    const SectionRecord& col = MemberSection[0];
    d.gageMessage.clear();
    if (d.inPlane) {
        d.gmin = std::max(2 * (col.k1 + d.db), col.tw + 2 * (d.db + HalfInch));
        d.gmax = col.BF - 2 * d.emin;
        if (!(col.Gage >= d.gmin && col.Gage <= d.gmax))
            d.gageMessage = "Check Column Gage: Should be between " + f_(d.gmin) + LengthUnit +
                            " and " + f_(d.gmax) + LengthUnit;
    } else if (ColumnGageInput != 0) {
        d.gmin = d.gmax = ConnectionColumnGage[d.m];
        MemberSection[0].g2 = ConnectionColumnGage[d.m];
    } else {
        d.gmin = 0;
        d.gmax = col.T - 2 * d.emin;
        if (col.g2 > 0) {
            const float limit = d.gmax;
            d.gmin = d.gmax = col.g2;
            if (col.g2 > limit)
                d.gageMessage = "Check Column Gage: Should be less then " + f_(limit) + LengthUnit;
        }
        ConnectionColumnGage[d.m] = col.g2;
    }
}

// The search takes an angle only where the report would call it OK: an
// angle accepted within an overstress allowance was reported "will not work"
// while a heavier angle would have served.
// Block shear counts once the gage places the bolts on the leg.
bool ClipCapacitiesPass(const ClipAngleDesignTerms& d) {
    return Meets(d.net, d.V) && Meets(d.gross, d.V) && (!d.gageKnown || Meets(d.block, d.V)) &&
           Meets(d.bearing, d.V);
}

/// Gage, b and a of the outstanding legs on the column flange; false when the
/// leg cannot hold the bolt with its edge distance.
bool ClipFlangeGeometry(ClipAngleDesignTerms& d) {
    const SectionRecord& col = MemberSection[0];
    float supportGage = 0;
    ClipAngleGages(d.bolted ? "Both" : "Support", d.i, d.db, d.tp, supportGage);
    d.g = UseColumnTableGage != 0 ? col.Gage : supportGage;
    d.gageKnown = true;
    d.b = (d.g - d.tp) / 2 - d.t / 2;
    if (d.OSL < d.emin + (d.g - d.tp) / 2) return false;
    d.a = std::min(d.OSL - d.t / 2 - d.b, (col.BF - d.g) / 2);
    ConnectionColumnGage[d.m] = ConvertInteger(d.g, 4);
    return true;
}

/// Gage, b and a of the outstanding legs on the column web: each bolt stands
/// clear of the angle's fillet and leaves the wrench room beside the other
/// leg.
bool ClipWebGeometry(ClipAngleDesignTerms& d) {
    // Beside a welded leg the socket needs db + 1/2 in. (13 mm) from the
    // leg's face, as beside any plate: that is at least the tightening
    // clearance the bolt tables give for every size. A bolted leg's heads
    // and nuts stand out from that face in the same rows, so the room
    // beside them is the 1 3/4 in. (44 mm) past a bolt's own diameter.
    const float room = d.bolted ? FractionofinchN(28) + d.db : d.db + HalfInch;
    const float gw = std::max(2 * (room + d.t) + d.tp, 2 * (d.K + d.db) + d.tp);
    ConnectionColumnGage[d.m] = ConvertInteger(std::max(d.gmin, gw), 16);
    d.g = ConnectionColumnGage[d.m];
    d.gageKnown = true;
    d.b = (d.g - d.tp) / 2 - d.t / 2;
    d.a = d.OSL - d.t / 2 - d.b;
    if (d.a >= d.emin) {
        d.gageMessage.clear();
        MemberSection[0].g2 = d.g;
        return true;
    }
    d.gageMessage = "Check bolt gage in column web. (NG)";
    return false;
}

void ClipTakeAngle(ClipAngleDesignTerms& d, int i) {
    const AngleRecord& a = AngleTable[i];
    d.i = i;
    d.gageKnown = false;
    d.name = a.Name;
    d.t = a.t;
    d.K = a.k;
    d.OSL = ClipAngleOsl[d.m] == "Long Leg" ? a.LongLeg : a.ShortLeg;
    d.Lg = ClipAngleOsl[d.m] == "Long Leg" ? a.ShortLeg : a.LongLeg;
    d.Fy = ClipAngles[d.m].Fy;
    d.Fu = ClipAngles[d.m].Fu;
}

/// The tension strength of the outstanding legs after prying and the moment.
float ClipOslTension(ClipAngleDesignTerms& d) {
    d.TaPrying = PryingBoltTension(d.m, d.t, d.a, d.b, d.Ta);
    d.Rn = 2 * static_cast<float>(d.n) * d.TaPrying - d.Tm;
    return d.Rn;
}

/// One candidate angle. Returns whether it is accepted; strength sets the
/// pass flag as the strength tests come out.
bool ClipTryAngle(ClipAngleDesignTerms& d, int i, bool& strength) {
    const int m = d.m;
    ClipAngleRecord& rec = ClipAngles[m];
    ClipTakeAngle(d, i);
    if (d.bolted && !d.typed && !ClipAngleBolts(i, m)) return false;
    d.La = rec.Length;
    ClipAngleCapacities(d);
    strength = ClipCapacitiesPass(d);
    const bool free = !(d.fixed || d.typed || d.edited);
    if (!strength && free) return false;
    bool all = strength;
    d.fitsWeb = d.inPlane || d.tp + 2 * d.OSL <= MemberSection[0].T;
    if (!d.fitsWeb && !d.typed) return false;
    if (d.inPlane) {
        if (!ClipFlangeGeometry(d)) return false;
    } else if (!ClipWebGeometry(d) && !d.typed) {
        return false;
    }
    ClipAngleCapacities(d);
    strength = ClipCapacitiesPass(d);
    if (!strength && free) return false;
    all = all && strength;

    if (rec.OslLeg == 0) {
        ClipAngleOsl[m] = "Short Leg";
        rec.OslLeg = AngleTable[i].ShortLeg;
    }
    ClipCopyAngle(rec, AngleTable[i]);
    PrintWeldCoefficient = false;
    const platform::Variant heldEdit = DesignEditFlag[m];
    // Rows a previous pass raised stay: the row sizing takes them as given.
    if (d.raised) DesignEditFlag[m] = platform::Variant{platform::VariantBoolean{true}};
    float length = 0;
    ClipAngleBoltRows(m, length, d.weldLength, d.weldCapacity);
    // Rows handed in above what the forces alone ask (a round after the
    // search raised them) stay too: sized again from the forces, the angle
    // would be checked shorter than its rows, fail at every size, and
    // the rows could not rise past the ones already held.
    if (ConnectionBolts[m].Rows < d.n) {
        ConnectionBolts[m].Rows = static_cast<int16_t>(d.n);
        DesignEditFlag[m] = platform::Variant{platform::VariantBoolean{true}};
        ClipAngleBoltRows(m, length, d.weldLength, d.weldCapacity);
    }
    DesignEditFlag[m] = heldEdit;
    d.n = std::max<int>(d.n, ConnectionBolts[m].Rows);
    d.La = rec.Length;
    ClipAngleCapacities(d);

    all = all && Meets(ClipOslTension(d), d.HT);
    // Under a gusset with no beam beside it the column flange takes the
    // angles' peak bolt tension alone: an angle whose gage bends the flange
    // past its thickness does not serve at these rows, and the angles after
    // it are tried at the same rows.
    if (all && ClipOwnBeamlessGusset(m)) all = ClipTriedFlangeHolds(d);
    if (!d.bolted) {
        d.wmin = MinimumFilletWeld(d.t, d.tp);
        d.wmax = d.t < QuarterInch ? d.t : d.t - FractionofinchN(1);
        const float R = std::sqrt(d.V * d.V + d.Hmax * d.Hmax);
        all = all && d.wmin <= d.wmax && (ClipWeldSpecified[m] != 0 || d.weldCapacity >= R);
    }
    // The pass flag says whether this angle met every strength test.
    strength = all;
    if (d.edited || !(d.fixed || d.typed || all)) return false;

    rec.AngleIndex = static_cast<int16_t>(i);
    rec.OslLeg = d.OSL;
    ClipCopyAngle(rec, AngleTable[i]);
    if (m >= 3) {
        const int low = 8 * (m - 1) + 81, high = 8 * (m - 1) + 84;
        const float y = ConnectionStartY(m);
        if (high <= GeomPointLast) {
            GeomPointY[low] = y;
            GeomPointY[high] = y + rec.Length;
        }
    }
    if (d.bolted)
        ConnectionBolts[30 + m].EdgeTransMember =
            rec.ShortLeg + rec.LongLeg - rec.OslLeg - ClipGussetGage[m];
    return true;
}

void ClipSetRows(ClipAngleDesignTerms& d, int n) {
    d.n = n;
    ConnectionBolts[d.m].Rows = static_cast<int16_t>(n);
    ClipAngles[d.m].Length = static_cast<float>(n - 1) * d.s + 2 * d.e;
}

/// One pass over the search range; true when an angle is accepted.
bool ClipSearchPass(ClipAngleDesignTerms& d, bool& strength) {
    const int m = d.m;
    ClipAngleRecord& rec = ClipAngles[m];
    int first = 1, last = AngleCount;
    if (d.typed || d.edited) {
        first = last = rec.AngleIndex;
    } else if (d.fixed) {
        first = last = FixedConnectorRows;
    } else if (ContinuousClipAngles != 0) {
        for (int k : ClipSideMembers(m))
            first = std::max(first, static_cast<int>(ClipAngles[k].AngleIndex));
    }
    first = std::max(first, 1);
    last = std::min<int>(last, std::min<int>(AngleCount, BraceAngleCapacity));
    for (int i = first; i <= last; ++i) {
        if (d.typed || d.edited) {
            // A typed or edited angle is checked as it is: the record keeps it.
            bool pass = false;
            ClipTryAngle(d, i, pass);
            strength = pass;
            return d.typed;
        }
        if (ClipTryAngle(d, i, strength)) return true;
    }
    return false;
}

/// Puts ReportOn back however the silent part ends, also through an
/// exception from a missing weld table.
struct ClipReportGuard {
    int16_t held = ReportOn;
    ~ClipReportGuard() { ReportOn = held; }
};

} // namespace

float ClipNormalForceWithMoment(float H, float M, float L) {
    if (!(L > 0)) return H;
    return H + 6 * std::fabs(M) / L;
}

std::string NormalForceWithMomentLine(float H, float M, float L) {
    return "Normal Force with Moment = Hc + 6 * Mc / L = " + f_(H) + " + 6 * " + f_(std::fabs(M)) +
           " / " + f_(L) + " = " + f_(ClipNormalForceWithMoment(H, M, L)) + " " + ForceUnit;
}

float ClipGroupMoment(int m) {
    // A gusset's moment at its column edge loads the outermost bolts most,
    // a beam beside it or not: the angles are checked at the peak of the
    // normal force, with the moment of the case whose tension they carry
    // (the gusset record holds the compression case once it is reported).
    if (m < 3 || m > 6) return 0.0f;
    return std::fabs(InterfaceForces[m][kTensionCase].Mc);
}

void ClipAngleCapacities(ClipAngleDesignTerms& d) {
    // The outermost bolts' tension follows the length the rows give.
    if (d.M != 0) d.HT = ClipNormalForceWithMoment(d.Hplain, d.M, d.La);
    const float n = static_cast<float>(d.n);
    const float hole = d.dh + d.sixteenth;
    d.AnvShear = (d.La - n * hole) * d.t;
    d.net = 2 * PhiU * 0.6f * d.Fu * d.AnvShear;
    d.gross = 2 * PhiV * 0.6f * d.Fy * d.La * d.t;
    d.Agv = (d.La - d.e) * d.t;
    d.Anv = d.Agv - (n - 0.5f) * hole * d.t;
    // The tension plane runs from the bolt line to the toe of the leg.
    if (d.gageKnown) d.et = d.OSL - (d.g - d.tp) / 2;
    d.Agt = d.et * d.t;
    d.Ant = d.Agt - 0.5f * (d.dhAcross + d.sixteenth) * d.t;
    const int16_t report = ReportOn, second = SecondReportFlag;
    ReportOn = 0;
    SecondReportFlag = 0;
    d.block = 2 * static_cast<float>(BlockShearStrength(d.Agv, d.Anv, d.Agt, d.Ant, d.Fy, d.Fu, 1));
    ReportOn = report;
    SecondReportFlag = second;
    d.bearing = 2 * (d.Fbe + d.Fbs * (n - 1)) * d.t;
}

void ClipAngleBoltRows(int m, float& length, float& weldLength, float& weldCapacity) {
    if (m < 1 || m > 6 || member[m].Section.empty()) return;
    BoltRecord& col = ConnectionBolts[m];
    const float s = col.SpacingLong, e = col.EdgeLongMember;
    float Lmin = 0, Lmax = 0;
    ClipLengthLimits(m, Lmin, Lmax);
    MinBoltRows[m] = static_cast<float>(ClipLeastRows(Lmin, e, s));
    MaxBoltRows[m] = static_cast<float>(ClipMostRows(Lmax, e, s));

    const bool typedRows = ClipRowsSpecified[m] != 0 || ClipEdited(m);
    const float given = typedRows ? -static_cast<float>(col.Rows) : 0.0f;
    const float V = ConnectorForceValue(ConnectorVerticalForce[m]);
    int n = static_cast<int>(BoltsForShearAndTension(m, ConnectorTension[m] / 2, V / 2, given));
    // The bolt sizing leaves its own least rows, half the gusset's column
    // edge; a brace's own gusset with no beam beside it takes the angles'
    // length limits above, the ones its report prints. Held to half the
    // edge, the search raised the rows at the first angle it tried, and the
    // angles after it were checked at more rows than any check asked. (A
    // gusset two braces share moves its moment with where their angles
    // stand: its rows stay as they were.)
    if (ClipOwnBeamlessGusset(m)) MinBoltRows[m] = static_cast<float>(ClipLeastRows(Lmin, e, s));
    if (!typedRows) n = std::max(n, static_cast<int>(MinBoltRows[m]));
    n = std::max(n, 1);
    col.Rows = static_cast<int16_t>(n);

    const bool bolted = ClipAnglesBoltedToGusset[m] != 0;
    BoltRecord& leg = ConnectionBolts[30 + m];
    if (bolted) {
        n = std::max<int>(n, leg.Rows);
        col.Rows = leg.Rows = static_cast<int16_t>(n);
    }
    length = static_cast<float>(n - 1) * s + 2 * e;
    ClipAngles[m].Length = length;
    if (bolted) {
        if (leg.Diameter == 0 || ClipGussetBolts[m].empty()) {
            leg = col;
            ClipGussetBolts[m] = ClipTextOf(ClipAngles[m].ColumnBolts);
            GussetClipBoltDefault = col;
        }
        ClipWeldSize[m] = 0;
        return;
    }
    const float Hmax = std::max(ConnectorTension[m], ConnectorCompression[m]);
    ClipAngleWelds(m, Hmax, V, weldLength, Lmax, weldCapacity);
}

void DesignClipAngleConnection(int m, int& n, float Ta) {
    if (m < 1 || m > 6) return;
    ClipAngleRecord& rec = ClipAngles[m];
    BoltRecord& col = ConnectionBolts[m];
    col.Rows = static_cast<int16_t>(n);
    if (rec.Position == 4) return;

    ClipAngleDesignTerms d;
    d.m = m;
    d.n = n;
    d.Ta = Ta;
    d.typed = ClipAngleSizeSpecified[m] != 0;
    d.edited = ClipEdited(m);
    d.fixed = FixedConnectorRows > 0;
    if (!(d.fixed || d.typed || d.edited)) rec.AngleIndex = -1;

    if (ReportOn != 0) {
        AddReportHeading("   Clip Angles");
        PrintReportLine("2Design " +
                        AnglesAndPlates().ComponentList.List(static_cast<int16_t>(m - 1)) +
                        " Clip Angles");
        PrintReportLine("  ");
    }
    d.s = col.SpacingLong;
    d.e = col.EdgeLongMember;
    d.et = col.EdgeTransMember;
    d.db = col.Diameter;
    d.dh = rec.HoleAlong;
    d.dhAcross = rec.HoleAcross;
    d.sixteenth = FractionofinchN(1);
    d.V = std::fabs(ConnectorForceValue(ConnectorVerticalForce[m]));
    d.HT = ConnectorTension[m];
    d.HC = ConnectorCompression[m];
    d.Hmax = std::max(d.HT, d.HC);
    d.tp = m <= 2 ? MemberSection[m].tw : GussetData[m].Thickness;
    d.inPlane = ColumnWebInPlane();
    d.bolted = ClipAnglesBoltedToGusset[m] != 0;
    if (!d.edited) rec.Length = static_cast<float>(n - 1) * d.s + 2 * d.e;

    if (m <= 2) {
        d.Lmin = MemberSection[m].d / 2;
        d.Lmax = FilletClearance(m) + MemberSection[m].T;
        d.Tm = 0;
    } else {
        ClipLengthLimits(m, d.Lmin, d.Lmax);
        if (WeldedToBasePlate[m] != 0) d.Lmin = d.s + 2 * d.e;
        const int least = ClipLeastRows(d.Lmin, d.e, d.s);
        if (least > n) {
            n = least;
            ClipSetRows(d, n);
            if (d.edited) rec.Length = static_cast<float>(n - 1) * d.s + 2 * d.e;
        }
        // A moment taken into the normal force at its peak reduces nothing
        // more.
        d.M = ClipGroupMoment(m);
        d.Hplain = d.HT;
        d.Tm = d.M != 0 ? 0.0f : MomentTensionOnBolts(GussetData[m].Mc, d.n, d.s);
    }
    d.nmax = ClipMostRows(d.Lmax, d.e, d.s);

    std::optional<ClipReportGuard> silent(std::in_place);
    ReportOn = 0;
    d.emin = static_cast<float>(RolledEdgeDistance(d.db));
    ClipColumnGageLimits(d);
    d.Fbe = static_cast<float>(BearingAtEdge(0, d.e, d.dh, d.db, rec.Fu, col.HoleType));
    d.Fbs = static_cast<float>(BearingAtSpacing(0, d.s, d.dh, d.db, col.HoleType, rec.Fu));

    const bool rowsTyped = ClipRowsSpecified[m] != 0;
    bool strength = false;
    // Each pass either accepts an angle or raises the rows by one; the row
    // limit bounds the passes.
    for (int pass = 0; pass <= std::max(d.nmax, d.n) + 1; ++pass) {
        const bool accepted = ClipSearchPass(d, strength);
        (void)accepted;
        if (strength || rowsTyped || d.edited || d.n >= d.nmax) break;
        ClipSetRows(d, d.n + 1);
        d.raised = true;
        if (m >= 3 && d.M == 0) d.Tm = MomentTensionOnBolts(GussetData[m].Mc, d.n, d.s);
    }
    n = d.n;
    silent.reset();

    d.found = ClipValidAngle(rec.AngleIndex) && rec.AngleIndex >= 1;
    if (!d.found) {
        rec.AngleIndex = -1;
        MessageCode = 7;
        const AngleRecord& a0 = FallbackAngle();
        ClipCopyAngle(rec, a0);
        rec.OslLeg = ClipAngleOsl[m] == "Long Leg" ? a0.LongLeg : a0.ShortLeg;
    }
    if (ReportOn == 0 && SecondReportFlag == 0) return;
    ClipTakeAngle(d, d.found ? rec.AngleIndex : FallbackAngleRow());
    d.La = rec.Length;
    PrintClipAngleReport(d);
}

} // namespace brace
