// The key points of every part of a seated connection: seat angle or plate,
// stiffener and top angle, in the elevation, the section view and the plan
// view of the top angle, mirrored about the support face on the left.
#include "drawings/shear/drawer_frame.h"
#include "drawings/shear/seats.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "records/globals.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

using Slots = std::initializer_list<std::pair<float, float>>;

/// Fills the scratch from slot 1 (a pair {0, 0} stands for an empty slot
/// only where the tables leave it so) and stores slots 1..count.
void Store(int base, int count, float x0, float y0, bool right, Slots slots) {
    InitializeXlYl();
    int i = 1;
    for (const auto& [u, v] : slots) {
        if (i > count) break;
        Xl[static_cast<size_t>(i)] = u;
        Yl[static_cast<size_t>(i)] = v;
        ++i;
    }
    StoreOutline(base + 1, count, x0, y0, right);
}

/// Sets slot n (1-based) of the scratch.
void Slot(int n, float u, float v) {
    Xl[static_cast<size_t>(n)] = u;
    Yl[static_cast<size_t>(n)] = v;
}

/// The sizes a side's seat is drawn from: the beam, the seat angle, the top
/// angle, the angles or tee of a stiffener, the seat plate and the stiffener
/// as the seat record keeps it.
struct SeatParts {
    float beamDepth;
    float seatThickness;
    float topAngleThickness;
    float stiffenerAngleThickness, stiffenerAngleLongLeg;
    float teeDepth, teeWebThickness, teeFlangeWidth, teeFlangeThickness;
    float seatLength, seatOutstandingLeg, seatSupportLeg;
    float topAngleLength, topAngleBeamLeg, topAngleSupportLeg;
    float plateLength, plateWidth, plateThickness;
    float stiffenerLength, stiffenerWidth, stiffenerThickness;
    float stiffenerFlangeWidth, stiffenerFlangeThickness;
    /// "PL", "Tee" or "2L".
    std::string stiffenerKind;
};

SeatParts SeatPartsOf(bool right) {
    const SeatData& s = right ? RSeat : LSeat;
    const MemberData& beam = right ? RBeam : LBeam;
    const AngleData& seat = right ? RSeatAngle : LSeatAngle;
    const AngleData& top = right ? RTopAngle : LTopAngle;
    const AngleData& stiff = right ? RSeatStiffenerAngle : LSeatStiffenerAngle;
    const ShapeData& tee = right ? RSeatStiffenerTee : LSeatStiffenerTee;
    return {.beamDepth = beam.d,
            .seatThickness = seat.t,
            .topAngleThickness = top.t,
            .stiffenerAngleThickness = stiff.t,
            .stiffenerAngleLongLeg = stiff.LongLeg,
            .teeDepth = tee.d,
            .teeWebThickness = tee.tw,
            .teeFlangeWidth = tee.BF,
            .teeFlangeThickness = tee.tf,
            .seatLength = s.SeatLength,
            .seatOutstandingLeg = s.SeatOutstandingLeg,
            .seatSupportLeg = s.SeatSupportLeg,
            .topAngleLength = s.TopAngleLength,
            .topAngleBeamLeg = s.TopAngleBeamLeg,
            .topAngleSupportLeg = s.TopAngleSupportLeg,
            .plateLength = s.SeatPlateLength,
            .plateWidth = s.SeatPlateWidth,
            .plateThickness = s.SeatPlateThickness,
            .stiffenerLength = s.StiffenerLength,
            .stiffenerWidth = s.StiffenerWidth,
            .stiffenerThickness = s.StiffenerThickness,
            .stiffenerFlangeWidth = s.StiffenerFlangeWidth,
            .stiffenerFlangeThickness = s.StiffenerFlangeThickness,
            .stiffenerKind = s.StiffenerKind};
}

// The right seat's key points start at block 1050 and the left seat's, its
// mirror, at 1150; the blocks of the views start 20 apart: the elevation, the
// section, the plan of a plain seat's top angle, that of a stiffened seat's.
constexpr int kRightSeatBlocks = 1050;
constexpr int kLeftSeatBlocks = 1150;
constexpr int kSeatBlockSize = 20;

// The top angle has six points in each view; in the elevation and the
// section they follow the seat's own points, from a slot each kind keeps.
constexpr int kTopAnglePoints = 6;
constexpr int kAfterSeatAngle = 7;           // a seat angle's six points
constexpr int kAfterWeldedElevation = 7;     // a welded stiffened seat's six
constexpr int kAfterWeldedSection = 9;       // and its eight across
constexpr int kAfterStiffenedElevation = 14; // a bolted stiffened seat's twelve
constexpr int kAfterStiffenedSection = 31;   // and its twenty across
// A welded stiffened seat's plan block keeps twelve slots: six beyond the top
// angle's stay empty.
constexpr int kWeldedSeatPlanSlots = 12;

/// Where a side's seat goes: its key point blocks and the origins of the
/// elevation, the section and the plan of the top angle.
struct SeatOrigins {
    SeatBlocks blocks;
    bool right;
    float elevationX, elevationY, sectionX, sectionY, planX, planY;
};

/// The top angle in the elevation from slot `first`.
void TopAngleElevation(int first, const SeatParts& p) {
    const float h = p.beamDepth / 2;
    const float t = p.topAngleThickness;
    Slot(first, 0, h);
    Slot(first + 1, p.topAngleBeamLeg, h);
    Slot(first + 2, p.topAngleBeamLeg, h + t);
    Slot(first + 3, t, h + t);
    Slot(first + 4, t, h + p.topAngleSupportLeg);
    Slot(first + 5, 0, h + p.topAngleSupportLeg);
}

/// The top angle across the section from slot `first`.
void TopAngleSection(int first, const SeatParts& p) {
    const float h = p.beamDepth / 2, l = p.topAngleLength / 2;
    Slot(first, -l, h);
    Slot(first + 1, l, h);
    Slot(first + 2, -l, h + p.topAngleThickness);
    Slot(first + 3, l, h + p.topAngleThickness);
    Slot(first + 4, -l, h + p.topAngleSupportLeg);
    Slot(first + 5, l, h + p.topAngleSupportLeg);
}

void TopAnglePlan(const SeatParts& p) {
    const float l = p.topAngleLength / 2;
    Slot(1, 0, -l);
    Slot(2, p.topAngleThickness, -l);
    Slot(3, p.topAngleBeamLeg, -l);
    Slot(4, 0, l);
    Slot(5, p.topAngleThickness, l);
    Slot(6, p.topAngleBeamLeg, l);
}

/// Five stiffener points across the section at level v from slot `first`.
void StiffenerRow(int first, float v, const SeatParts& p) {
    const float us[5] = {-p.stiffenerFlangeWidth / 2, -p.stiffenerThickness / 2, 0,
                         p.stiffenerThickness / 2, p.stiffenerFlangeWidth / 2};
    for (int i = 0; i < 5; ++i)
        Slot(first + i, us[i], v);
}

/// A bolted stiffener across the section under a seat angle or plate of
/// `length`: from a clear scratch, its rows at levels `bottom` and `top`,
/// then the seat's corners at `top` and at the beam, slots 1..14.
void BoltedStiffenerSection(float bottom, float top, float length, const SeatParts& p) {
    const float h = p.beamDepth / 2, l = length / 2;
    InitializeXlYl();
    StiffenerRow(1, bottom, p);
    StiffenerRow(6, top, p);
    Slot(11, -l, top);
    Slot(12, l, top);
    Slot(13, -l, -h);
    Slot(14, l, -h);
}

/// Adds the top angle to the elevation from slot `first`, after the seat's
/// own points, and stores them all.
void StoreElevation(const SeatOrigins& o, const SeatParts& p, int first) {
    TopAngleElevation(first, p);
    StoreOutline(o.blocks.elevation + 1, first + kTopAnglePoints - 1, o.elevationX, o.elevationY,
                 o.right);
}

/// Adds the top angle to the section from slot `first` and stores it; then
/// stores the top angle's plan, `planCount` points in `planBlock` (the plain
/// or the stiffened seat's).
void StoreSectionAndPlan(const SeatOrigins& o, const SeatParts& p, int first, int planBlock,
                         int planCount) {
    TopAngleSection(first, p);
    StoreOutline(o.blocks.section + 1, first + kTopAnglePoints - 1, o.sectionX, o.sectionY,
                 o.right);
    InitializeXlYl();
    TopAnglePlan(p);
    StoreOutline(planBlock + 1, planCount, o.planX, o.planY, o.right);
}

/// A seat angle, bolted or welded to the support, under the beam.
void StoreSeatAngle(const SeatOrigins& o, const SeatParts& p) {
    const float h = p.beamDepth / 2, t = p.seatThickness;
    const float heel = -h - p.seatSupportLeg;
    InitializeXlYl();
    Slot(1, 0, heel);
    Slot(2, t, heel);
    Slot(3, t, -h - t);
    Slot(4, p.seatOutstandingLeg, -h - t);
    Slot(5, p.seatOutstandingLeg, -h);
    Slot(6, 0, -h);
    StoreElevation(o, p, kAfterSeatAngle);
    const float l = p.seatLength / 2;
    Store(o.blocks.section, 6, o.sectionX, o.sectionY, o.right,
          {{-l, heel}, {l, heel}, {-l, -h - t}, {l, -h - t}, {-l, -h}, {l, -h}});
    StoreSectionAndPlan(o, p, kAfterSeatAngle, o.blocks.plan, kTopAnglePoints);
}

/// A seat plate on a bolted stiffener.
void StorePlateOnBoltedStiffener(const SeatOrigins& o, const SeatParts& p) {
    const float h = p.beamDepth / 2;
    const float vsb = -h - p.plateThickness - p.stiffenerLength, vp = -h - p.plateThickness;
    InitializeXlYl();
    Slot(1, 0, vsb);
    Slot(2, p.stiffenerFlangeThickness, vsb);
    Slot(3, p.stiffenerWidth, vsb);
    Slot(4, 0, vp);
    Slot(5, p.stiffenerFlangeThickness, vp);
    Slot(6, p.stiffenerWidth, vp);
    Slot(7, p.plateWidth, vp);
    Slot(8, 0, -h);
    Slot(9, p.plateWidth, -h);
    StoreElevation(o, p, kAfterStiffenedElevation);
    BoltedStiffenerSection(vsb, vp, p.plateLength, p);
    StoreSectionAndPlan(o, p, kAfterStiffenedSection, o.blocks.stiffenedPlan, kTopAnglePoints);
}

/// A seat angle on a bolted stiffener of two angles or a tee; a stiffener of
/// neither kind has its outstanding points on the support face.
void StoreAngleOnBoltedStiffener(const SeatOrigins& o, const SeatParts& p) {
    const float h = p.beamDepth / 2, t = p.seatThickness;
    const bool angles = p.stiffenerKind == "2L";
    const bool known = angles || p.stiffenerKind == "Tee";
    const float e = angles ? p.stiffenerAngleThickness : p.teeFlangeThickness;
    const float W = angles ? p.stiffenerAngleLongLeg : p.teeDepth;
    const float ue = known ? t + e : 0, uw = known ? t + W : 0;
    const float vs = -h - t - p.stiffenerLength, vu = -h - t;
    const float heel = -h - p.seatSupportLeg;
    InitializeXlYl();
    Slot(1, t, vs);
    Slot(2, ue, vs);
    Slot(3, uw, vs);
    Slot(4, t, vu);
    Slot(5, ue, vu);
    Slot(6, uw, vu);
    Slot(7, p.seatOutstandingLeg, vu);
    Slot(8, 0, -h);
    Slot(9, p.seatOutstandingLeg, -h);
    Slot(10, 0, heel);
    Slot(11, t, heel);
    Slot(12, 0, vs);
    StoreElevation(o, p, kAfterStiffenedElevation);
    BoltedStiffenerSection(vs, vu, p.seatLength, p);
    const float l = p.seatLength / 2;
    Slot(15, -p.stiffenerFlangeWidth / 2, heel);
    Slot(16, p.stiffenerFlangeWidth / 2, heel);
    Slot(17, -l, vs);
    Slot(18, l, vs);
    Slot(19, -l, heel);
    Slot(20, l, heel);
    StoreSectionAndPlan(o, p, kAfterStiffenedSection, o.blocks.stiffenedPlan, kTopAnglePoints);
}

/// A welded stiffened seat: a plate on a plate stiffener, or a tee; any
/// other stiffener kind leaves the stiffener's sizes at 0.
void StoreWeldedStiffenedSeat(const SeatOrigins& o, const SeatParts& p) {
    const float h = p.beamDepth / 2;
    float vsb = 0, wx = 0, vt = 0, web = 0, flange = 0;
    if (p.stiffenerKind == "PL") {
        vsb = -h - p.plateThickness - p.stiffenerLength;
        wx = p.plateWidth;
        vt = -h - p.plateThickness;
        web = p.stiffenerThickness;
        flange = p.plateLength;
    } else if (p.stiffenerKind == "Tee") {
        vsb = -h - p.teeDepth;
        wx = p.stiffenerWidth;
        vt = -h - p.teeFlangeThickness;
        web = p.teeWebThickness;
        flange = p.teeFlangeWidth;
    }
    InitializeXlYl();
    Slot(1, 0, vsb);
    Slot(2, wx, vsb);
    Slot(3, 0, vt);
    Slot(4, wx, vt);
    Slot(5, 0, -h);
    Slot(6, wx, -h);
    StoreElevation(o, p, kAfterWeldedElevation);
    InitializeXlYl();
    Slot(1, -web / 2, vsb);
    Slot(2, web / 2, vsb);
    Slot(3, -web / 2, vt);
    Slot(4, web / 2, vt);
    Slot(5, -flange / 2, vt);
    Slot(6, flange / 2, vt);
    Slot(7, -flange / 2, -h);
    Slot(8, flange / 2, -h);
    StoreSectionAndPlan(o, p, kAfterWeldedSection, o.blocks.plan, kWeldedSeatPlanSlots);
}

void StoreSeatPoints(bool right) {
    SeatData& s = right ? RSeat : LSeat;
    const MemberData& beam = right ? RBeam : LBeam;
    const std::string& kind = right ? RSeatKind : LSeatKind;
    Keep(s.DrawLayout2, MemberElevY(beam));
    Keep(s.DrawLayout3, MemberSectionX(beam));
    Keep(s.DrawLayout4, MemberSectionY(beam));
    Keep(s.DrawLayout5, s.DrawLayout1);
    Keep(s.DrawLayout6, MemberPlanY(beam));
    const SeatOrigins o{.blocks = SeatBlocksOf(right),
                        .right = right,
                        .elevationX = s.DrawLayout1,
                        .elevationY = s.DrawLayout2,
                        .sectionX = s.DrawLayout3,
                        .sectionY = s.DrawLayout4,
                        .planX = s.DrawLayout5,
                        .planY = s.DrawLayout6};
    const SeatParts p = SeatPartsOf(right);
    if (kind == "Bolted Seat" || kind == "Welded Seat")
        StoreSeatAngle(o, p);
    else if (kind == "Bolted Stiffened Seat w/PL")
        StorePlateOnBoltedStiffener(o, p);
    else if (kind == "Bolted Stiffened Seat w/L")
        StoreAngleOnBoltedStiffener(o, p);
    else if (kind == "Welded Stiffened Seat")
        StoreWeldedStiffenedSeat(o, p);
}

} // namespace

SeatBlocks SeatBlocksOf(bool right) {
    const int first = right ? kRightSeatBlocks : kLeftSeatBlocks;
    return {first, first + kSeatBlockSize, first + 2 * kSeatBlockSize, first + 3 * kSeatBlockSize};
}

void seatcoordinates(const std::string& side) {
    if (DrawsRight(side)) StoreSeatPoints(true);
    if (DrawsLeft(side)) StoreSeatPoints(false);
}
