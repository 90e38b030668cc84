// The key points of every part of a seated connection: seat angle or plate,
// stiffener and top angle, in the elevation, the section view and the plan
// view of the top angle, mirrored about the support face on the left.
#include "drawings/shear/drawer_frame.h"
#include "drawings/shear/seats.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "records/globals.h"

#include <initializer_list>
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

struct Inputs {
    float d, t, tT, tA, LA, dT, twT, bfT, tfT;
    float Ls, a, b, LT, aT, bT, Lp, Wp, tp, Ks, Ws, ts, Wf, ef;
    std::string sk;
};

Inputs InputsOf(bool right) {
    const SeatData& s = right ? RSeat : LSeat;
    const MemberData& beam = right ? RBeam : LBeam;
    const AngleData& seat = right ? RSeatAngle : LSeatAngle;
    const AngleData& top = right ? RTopAngle : LTopAngle;
    const AngleData& stiff = right ? RSeatStiffenerAngle : LSeatStiffenerAngle;
    const ShapeData& tee = right ? RSeatStiffenerTee : LSeatStiffenerTee;
    return {beam.d,           seat.t,
            top.t,            stiff.t,
            stiff.LongLeg,    tee.d,
            tee.tw,           tee.BF,
            tee.tf,           s.SeatLength,
            s.SeatOutstandingLeg, s.SeatSupportLeg,
            s.TopAngleLength, s.TopAngleBeamLeg,
            s.TopAngleSupportLeg, s.SeatPlateLength,
            s.SeatPlateWidth, s.SeatPlateThickness,
            s.StiffenerLength, s.StiffenerWidth,
            s.StiffenerThickness, s.StiffenerFlangeWidth,
            s.StiffenerFlangeThickness, s.StiffenerKind};
}

/// The top angle in the elevation from slot `first`.
void TopAngleElevation(int first, const Inputs& k) {
    const float h = k.d / 2;
    Slot(first, 0, h);
    Slot(first + 1, k.aT, h);
    Slot(first + 2, k.aT, h + k.tT);
    Slot(first + 3, k.tT, h + k.tT);
    Slot(first + 4, k.tT, h + k.bT);
    Slot(first + 5, 0, h + k.bT);
}

/// The top angle across the section from slot `first`.
void TopAngleSection(int first, const Inputs& k) {
    const float h = k.d / 2, l = k.LT / 2;
    Slot(first, -l, h);
    Slot(first + 1, l, h);
    Slot(first + 2, -l, h + k.tT);
    Slot(first + 3, l, h + k.tT);
    Slot(first + 4, -l, h + k.bT);
    Slot(first + 5, l, h + k.bT);
}

void TopAnglePlan(const Inputs& k) {
    const float l = k.LT / 2;
    Slot(1, 0, -l);
    Slot(2, k.tT, -l);
    Slot(3, k.aT, -l);
    Slot(4, 0, l);
    Slot(5, k.tT, l);
    Slot(6, k.aT, l);
}

/// Five stiffener points across the section at level v from slot `first`.
void StiffenerRow(int first, float v, const Inputs& k) {
    const float us[5] = {-k.Wf / 2, -k.ts / 2, 0, k.ts / 2, k.Wf / 2};
    for (int i = 0; i < 5; ++i)
        Slot(first + i, us[i], v);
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
    const SeatBlocks B = SeatBlocksOf(right);
    const float ex = s.DrawLayout1, ey = s.DrawLayout2, sx = s.DrawLayout3, sy = s.DrawLayout4;
    const float px = s.DrawLayout5, py = s.DrawLayout6;
    const Inputs k = InputsOf(right);
    const float h = k.d / 2;
    const auto store = [&](int base, int count, float x0, float y0) {
        StoreOutline(base + 1, count, x0, y0, right);
    };
    if (kind == "Bolted Seat" || kind == "Welded Seat") {
        InitializeXlYl();
        Slot(1, 0, -h - k.b);
        Slot(2, k.t, -h - k.b);
        Slot(3, k.t, -h - k.t);
        Slot(4, k.a, -h - k.t);
        Slot(5, k.a, -h);
        Slot(6, 0, -h);
        TopAngleElevation(7, k);
        store(B.elevation, 12, ex, ey);
        const float l = k.Ls / 2;
        Store(B.section, 6, sx, sy, right,
              {{-l, -h - k.b}, {l, -h - k.b}, {-l, -h - k.t}, {l, -h - k.t}, {-l, -h}, {l, -h}});
        TopAngleSection(7, k);
        store(B.section, 12, sx, sy);
        InitializeXlYl();
        TopAnglePlan(k);
        store(B.plan, 6, px, py);
    } else if (kind == "Bolted Stiffened Seat w/PL") {
        const float vsb = -h - k.tp - k.Ks, vp = -h - k.tp;
        InitializeXlYl();
        Slot(1, 0, vsb);
        Slot(2, k.ef, vsb);
        Slot(3, k.Ws, vsb);
        Slot(4, 0, vp);
        Slot(5, k.ef, vp);
        Slot(6, k.Ws, vp);
        Slot(7, k.Wp, vp);
        Slot(8, 0, -h);
        Slot(9, k.Wp, -h);
        TopAngleElevation(14, k);
        store(B.elevation, 19, ex, ey);
        InitializeXlYl();
        StiffenerRow(1, vsb, k);
        StiffenerRow(6, vp, k);
        const float l = k.Lp / 2;
        Slot(11, -l, vp);
        Slot(12, l, vp);
        Slot(13, -l, -h);
        Slot(14, l, -h);
        TopAngleSection(31, k);
        store(B.section, 36, sx, sy);
        InitializeXlYl();
        TopAnglePlan(k);
        store(B.stiffenedPlan, 6, px, py);
    } else if (kind == "Bolted Stiffened Seat w/L") {
        const bool known = k.sk == "2L" || k.sk == "Tee";
        const float e = k.sk == "2L" ? k.tA : k.tfT, W = k.sk == "2L" ? k.LA : k.dT;
        const float ue = known ? k.t + e : 0, uw = known ? k.t + W : 0;
        const float vs = -h - k.t - k.Ks, vu = -h - k.t;
        InitializeXlYl();
        Slot(1, k.t, vs);
        Slot(2, ue, vs);
        Slot(3, uw, vs);
        Slot(4, k.t, vu);
        Slot(5, ue, vu);
        Slot(6, uw, vu);
        Slot(7, k.a, vu);
        Slot(8, 0, -h);
        Slot(9, k.a, -h);
        Slot(10, 0, -h - k.b);
        Slot(11, k.t, -h - k.b);
        Slot(12, 0, vs);
        TopAngleElevation(14, k);
        store(B.elevation, 19, ex, ey);
        InitializeXlYl();
        StiffenerRow(1, vs, k);
        StiffenerRow(6, vu, k);
        const float l = k.Ls / 2;
        Slot(11, -l, vu);
        Slot(12, l, vu);
        Slot(13, -l, -h);
        Slot(14, l, -h);
        Slot(15, -k.Wf / 2, -h - k.b);
        Slot(16, k.Wf / 2, -h - k.b);
        Slot(17, -l, vs);
        Slot(18, l, vs);
        Slot(19, -l, -h - k.b);
        Slot(20, l, -h - k.b);
        TopAngleSection(31, k);
        store(B.section, 36, sx, sy);
        InitializeXlYl();
        TopAnglePlan(k);
        store(B.stiffenedPlan, 6, px, py);
    } else if (kind == "Welded Stiffened Seat") {
        float vsb = 0, wx = 0, vt = 0, web = 0, flange = 0;
        if (k.sk == "PL") {
            vsb = -h - k.tp - k.Ks;
            wx = k.Wp;
            vt = -h - k.tp;
            web = k.ts;
            flange = k.Lp;
        } else if (k.sk == "Tee") {
            vsb = -h - k.dT;
            wx = k.Ws;
            vt = -h - k.tfT;
            web = k.twT;
            flange = k.bfT;
        }
        InitializeXlYl();
        Slot(1, 0, vsb);
        Slot(2, wx, vsb);
        Slot(3, 0, vt);
        Slot(4, wx, vt);
        Slot(5, 0, -h);
        Slot(6, wx, -h);
        TopAngleElevation(7, k);
        store(B.elevation, 12, ex, ey);
        InitializeXlYl();
        Slot(1, -web / 2, vsb);
        Slot(2, web / 2, vsb);
        Slot(3, -web / 2, vt);
        Slot(4, web / 2, vt);
        Slot(5, -flange / 2, vt);
        Slot(6, flange / 2, vt);
        Slot(7, -flange / 2, -h);
        Slot(8, flange / 2, -h);
        TopAngleSection(9, k);
        store(B.section, 14, sx, sy);
        InitializeXlYl();
        TopAnglePlan(k);
        store(B.plan, 12, px, py);
    }
}

} // namespace

SeatBlocks SeatBlocksOf(bool right) {
    return right ? SeatBlocks{1050, 1070, 1090, 1110} : SeatBlocks{1150, 1170, 1190, 1210};
}

void seatcoordinates(const std::string& side) {
    if (DrawsRight(side)) StoreSeatPoints(true);
    if (DrawsLeft(side)) StoreSeatPoints(false);
}
