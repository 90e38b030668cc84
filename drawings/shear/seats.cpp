// The seated connection drawer: the support face of each side, the key
// points, then the outlines, part call-outs and outline dimensions of the
// four seat sets, then the bolts and welds.
#include "drawings/shear/seats.h"

#include "drawings/shear/drawer_frame.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <initializer_list>

namespace {

struct Seat {
    bool right;
    float s;
    SeatBlocks B;
    SeatData& seat;
    const MemberData& beam;
    const std::string& kind;
    const AngleData& seatAngle;
    const AngleData& topAngle;
    const ShapeData& tee;
};

Seat SeatOf(bool right) {
    if (right)
        return {true,       1,         SeatBlocksOf(true), RSeat, RBeam, RSeatKind,
                RSeatAngle, RTopAngle, RSeatStiffenerTee};
    return {false,      -1,        SeatBlocksOf(false), LSeat, LBeam, LSeatKind,
            LSeatAngle, LTopAngle, LSeatStiffenerTee};
}

int E(const Seat& k, int n) {
    return k.B.elevation + n;
}
int S(const Seat& k, int n) {
    return k.B.section + n;
}

void Polygon(std::initializer_list<int> points) {
    const int* first = points.begin();
    const int* prev = first;
    for (const int* p = first + 1; p != points.end(); ++p) {
        LineBetween(*prev, *p);
        prev = p;
    }
    LineBetween(*prev, *first);
}

std::string Name(const std::string& name) {
    return TrimRight(name);
}

/// The top angle's note, the same for every kind.
std::string TopNote(const Seat& k) {
    return k.topAngle.Name + kCallOutBreak +
           (k.right ? "(All Right Side Attachments " : "(All Left Side Attachments ") +
           k.seat.Material + ")";
}

void CallOutAt(const Seat& k, int rightId, int point, const std::string& text, float kneeX,
               float kneeY) {
    PlaceCallOut(static_cast<int16_t>(k.right ? rightId : rightId - 3), PointX[point],
                 PointY[point], text, kneeX, kneeY, 0.2f * k.s);
}

/// A call-out with its knee offset from its anchor (x mirrored on the left).
void CallOutNear(const Seat& k, int rightId, int point, const std::string& text, float dx,
                 float dy) {
    CallOutAt(k, rightId, point, text, PointX[point] + k.s * dx, PointY[point] + dy);
}

void TopNoteAt(const Seat& k, int rightId, int point) {
    const float bf = k.beam.BF;
    CallOutAt(k, rightId, point, TopNote(k), MemberPlanX(k.beam) + k.s * bf,
              MemberPlanY(k.beam) + bf);
}

void Dimension(int16_t id, int from, int to, float offset) {
    DimensionBetween(id, from, to, offset);
}

void TopAnglePlan(int base) {
    LineBetween(base + 1, base + 6, "B");
    LineBetween(base + 2, base + 5);
}

std::string SeatPlateText(const SeatData& s) {
    return "PL" + f_(s.SeatPlateLength) + "X" + f_(s.SeatPlateWidth) + "X" +
           f_(s.SeatPlateThickness) + " " + LengthUnit;
}

void SetA(const Seat& k) {
    const float H = TextUnitHeight, bf = k.beam.BF;
    Polygon({E(k, 1), E(k, 2), E(k, 3), E(k, 4), E(k, 5), E(k, 6)});
    Polygon({E(k, 7), E(k, 8), E(k, 9), E(k, 10), E(k, 11), E(k, 12)});
    LineBetween(S(k, 1), S(k, 6), "B");
    LineBetween(S(k, 3), S(k, 4));
    LineBetween(S(k, 7), S(k, 12), "B");
    LineBetween(S(k, 9), S(k, 10));
    TopAnglePlan(k.B.plan);
    TopNoteAt(k, 7, k.B.plan + 6);
    const bool bolted = k.kind == "Bolted Seat";
    const int anchor = E(k, bolted ? 4 : 2);
    const std::string text =
        Name(k.seatAngle.Name) + "X" + ShortNumberText(k.seat.SeatLength) + " " + LengthUnit;
    // Set A's seat call-out is id 8 (left 5), its top angle note 7 (left 4).
    CallOutAt(k, 8, anchor, text, PointX[anchor] + k.s * 3 * H,
              BeamBottom(k.beam) - (bolted ? 4 : 8) * H);
    Dimension(static_cast<int16_t>(k.right ? 14 : 4), S(k, 2), S(k, 6), k.s * (bf + 4 * H));
}

std::string StiffenerText(const Seat& k, const std::string& between, const std::string& other) {
    const std::string& sk = k.seat.StiffenerKind;
    const std::string ks = ShortNumberText(k.seat.StiffenerLength) + LengthUnit;
    if (sk == "2L") return "2" + Name(k.seat.StiffenerAngleName) + between + ks;
    if (sk == "Tee") return Name(k.tee.Name) + between + ks;
    return other;
}

void TopAngleElevation19(const Seat& k) {
    Polygon({E(k, 14), E(k, 15), E(k, 16), E(k, 17), E(k, 18), E(k, 19)});
    LineBetween(E(k, 14), E(k, 15));
}

void StiffenerDimension(const Seat& k) {
    const float H = TextUnitHeight;
    if (k.right)
        Dimension(17, E(k, 1), E(k, 3), -5 * H);
    else
        Dimension(7, E(k, 3), E(k, 1), -5 * H);
}

void SetB(const Seat& k) {
    const float H = TextUnitHeight;
    LineBetween(E(k, 1), E(k, 6), "B");
    LineBetween(E(k, 2), E(k, 5));
    LineBetween(E(k, 4), E(k, 9), "B");
    TopAngleElevation19(k);
    LineBetween(S(k, 1), S(k, 10), "B");
    LineBetween(S(k, 2), S(k, 9), "B");
    if (k.seat.StiffenerKind == "2L") LineBetween(S(k, 3), S(k, 8));
    LineBetween(S(k, 11), S(k, 14), "B");
    LineBetween(S(k, 31), S(k, 36), "B");
    LineBetween(S(k, 33), S(k, 34));
    TopAnglePlan(k.B.stiffenedPlan);
    const std::string plate = SeatPlateText(k.seat);
    CallOutNear(k, 7, S(k, 14), plate, 3 * H, 3 * H);
    const std::string other = plate + "X" + ShortNumberText(k.seat.StiffenerLength) + LengthUnit;
    CallOutNear(k, 8, E(k, 3), StiffenerText(k, "X", other), 3 * H, -5 * H);
    StiffenerDimension(k);
    TopNoteAt(k, 9, k.B.stiffenedPlan + 6);
}

void SetC(const Seat& k) {
    const float H = TextUnitHeight;
    LineBetween(E(k, 1), E(k, 6), "B");
    LineBetween(E(k, 2), E(k, 5));
    if (PointY[E(k, 12)] < PointY[E(k, 11)]) LineBetween(E(k, 12), E(k, 11), "B");
    Polygon({E(k, 8), E(k, 10), E(k, 11), E(k, 4), E(k, 7), E(k, 9)});
    TopAngleElevation19(k);
    const std::string seat =
        Name(k.seatAngle.Name) + " X" + ShortNumberText(k.seat.SeatLength) + LengthUnit;
    CallOutNear(k, 7, E(k, 7), seat, 3 * H, -3 * H);
    CallOutNear(k, 8, E(k, 3), StiffenerText(k, " X", seat), 3 * H, -5 * H);
    StiffenerDimension(k);
    LineBetween(S(k, 1), S(k, 10), "B");
    LineBetween(S(k, 2), S(k, 9), "B");
    if (PointY[S(k, 15)] < PointY[S(k, 1)]) {
        LineBetween(S(k, 19), S(k, 12), "B");
    } else {
        OKDrawStyle(2);
        LineBetween(S(k, 15), S(k, 16));
        OKDrawStyle(0);
        const bool wider =
            k.right ? PointX[S(k, 17)] < PointX[S(k, 1)] : PointX[S(k, 17)] > PointX[S(k, 1)];
        if (wider) {
            LineBetween(S(k, 17), S(k, 6), "B");
            LineBetween(S(k, 18), S(k, 10), "B");
            OKLine(PointX[S(k, 19)], PointY[S(k, 19)], PointX[S(k, 15)], PointY[S(k, 5)],
                   AttachmentColor, "B");
            LineBetween(S(k, 16), S(k, 20), "B");
        }
    }
    LineBetween(S(k, 11), S(k, 14), "B");
    if (k.seat.StiffenerKind == "2L") LineBetween(S(k, 3), S(k, 8));
    LineBetween(S(k, 31), S(k, 36), "B");
    LineBetween(S(k, 33), S(k, 34));
    TopAnglePlan(k.B.stiffenedPlan);
    CallOutNear(k, 9, k.B.stiffenedPlan + 3, TopNote(k), 3 * H, -3 * H);
}

void SetD(const Seat& k) {
    const float H = TextUnitHeight;
    const SeatData& s = k.seat;
    LineBetween(E(k, 1), E(k, 6), "B");
    LineBetween(E(k, 3), E(k, 4));
    Polygon({E(k, 7), E(k, 8), E(k, 9), E(k, 10), E(k, 11), E(k, 12)});
    if (k.right)
        Dimension(11, E(k, 1), E(k, 2), -5 * H);
    else
        Dimension(1, E(k, 2), E(k, 1), -5 * H);
    const bool plate = s.StiffenerKind == "PL";
    if (plate) {
        CallOutNear(k, 7, E(k, 4), SeatPlateText(s), 3 * H, -5 * H);
        CallOutNear(k, 8, E(k, 2),
                    "PL" + f_(s.StiffenerLength) + "X" + f_(s.StiffenerWidth) + "X" +
                        f_(s.StiffenerThickness) + " " + LengthUnit,
                    3 * H, -7 * H);
        LineBetween(S(k, 5), S(k, 8), "B");
        LineBetween(S(k, 1), S(k, 4), "B");
    } else {
        CallOutNear(k, 7, E(k, 2),
                    Name(k.tee.Name) + " X" + ShortNumberText(s.StiffenerWidth) + LengthUnit, 3 * H,
                    -3 * H);
        Polygon({S(k, 1), S(k, 2), S(k, 4), S(k, 6), S(k, 8), S(k, 7), S(k, 5), S(k, 3)});
    }
    LineBetween(S(k, 9), S(k, 14), "B");
    LineBetween(S(k, 11), S(k, 12));
    Dimension(static_cast<int16_t>(k.right ? 12 : 2), S(k, 2), S(k, 4), k.s * 5 * H);
    TopAnglePlan(k.B.plan);
    TopNoteAt(k, 9, k.B.plan + 6);
}

void Outlines(const Seat& k) {
    const std::string& kind = k.kind;
    if (kind == "Bolted Seat" || kind == "Welded Seat")
        SetA(k);
    else if (kind == "Bolted Stiffened Seat w/PL")
        SetB(k);
    else if (kind == "Bolted Stiffened Seat w/L")
        SetC(k);
    else if (kind == "Welded Stiffened Seat")
        SetD(k);
}

/// The support face of a side's seat and the thickness the support bolts
/// pass through; other configurations keep the last face and give none.
float PlaceOnSupport(const Seat& k) {
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
        Keep(k.seat.DrawLayout1, MemberElevX(Column) + k.s * Column.d / 2);
        return Column.tf;
    case kBeamToColumnWeb:
        Keep(k.seat.DrawLayout1, MemberElevX(Column) + k.s * Column.tw / 2);
        return Column.tw;
    case kBeamToGirder:
        Keep(k.seat.DrawLayout1, MemberElevX(Girder) + k.s * Girder.tw / 2);
        return Girder.tw;
    default:
        return 0;
    }
}

} // namespace

void DrawSeat(int16_t view, const std::string& side) {
    const bool right = DrawsRight(side), left = DrawsLeft(side);
    float ts[2] = {0, 0};
    if (right) ts[0] = PlaceOnSupport(SeatOf(true));
    if (left) ts[1] = PlaceOnSupport(SeatOf(false));
    if (view == 0 || view == 1) seatcoordinates(side);
    const bool drawing = view == 0 || view == 2;
    if (drawing) {
        if (right) Outlines(SeatOf(true));
        if (left) Outlines(SeatOf(false));
    }
    BeginBolts();
    if (drawing) {
        if (right) DrawSeatBoltsAndWelds(true, ts[0]);
        if (left) DrawSeatBoltsAndWelds(false, ts[1]);
    }
    // Transparent again on every view, so that later circles stay hollow.
    EndBolts();
}
