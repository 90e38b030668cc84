// The bolts and welds of a seat: the support bolts with their call-out and
// dimensions, the bolts through the seat and the beam's bottom flange and
// through the top angle, the erection bolts and weld symbols of welded seats.
#include "drawings/shear/drawer_frame.h"
#include "drawings/shear/seats.h"
#include "graphics/dimensions.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>
#include <vector>

namespace {

/// The erection bolt rule's inch values; in metric units the same lengths
/// in whole millimetres (2.625 in. is 67 mm, 3.5 in. 89 mm).
float Inches(float inches) {
    // Rounding applies only in metric units: 0.75 in. becomes 19 mm and 1.5 in. becomes 38 mm.
    if (Units == "Metric") return std::round(inches * 25.4f);
    return inches;
}

// Everything one side's drawing needs, so that the drawing functions are written once for both
// sides. The members are references to the global records, so writes through rec or bolts reach
// those records; seat and rec name the same record, one for reading only.
struct SeatSide {
    bool right;
    // +1 on the right and -1 on the left; it multiplies offsets measured out from the support.
    float s;
    SeatBlocks B;
    const SeatData& seat;
    SeatData& rec;
    const MemberData& beam;
    const std::string& kind;
    const AngleData& seatAngle;
    const AngleData& topAngle;
    BoltData& bolts;
    // How far the support bolts reach behind the support face.
    float ts;
};

// The values are matched to the fields of SeatSide by position, so a field added or moved there
// must be added or moved in both lists.
SeatSide SeatSideOf(bool right, float ts) {
    if (right)
        return {true,      1,          SeatBlocksOf(true), RSeat,      RSeat, RBeam,
                RSeatKind, RSeatAngle, RTopAngle,          RSeatBolts, ts};
    return {false,     -1,         SeatBlocksOf(false), LSeat,      LSeat, LBeam,
            LSeatKind, LSeatAngle, LTopAngle,           LSeatBolts, ts};
}

// Point n of the side's elevation block. These points are read here but not stored, so the seat's
// outline has to be stored before the bolts and welds are drawn.
int E(const SeatSide& k, int n) {
    return k.B.elevation + n;
}
int S(const SeatSide& k, int n) {
    return k.B.section + n;
}
/// A bolt key point by its right-side number.
int K(const SeatSide& k, int right) {
    // Left numbers are the right ones plus 10, so 1251 becomes 1261, except that 1063 goes to
    // 1163.
    if (k.right) return right;
    return right == 1063 ? 1163 : right + 10;
}

// The box is 2r wide between y1 and y2, and c1 and c2 are the ends of the centre line, which may
// reach past the box. A radius that is not positive draws neither.
void VerticalBolt(float x, float y1, float y2, float r, float c1, float c2) {
    if (!(r > 0)) return;
    OKLine(x - r, y1, x + r, y2, BoltWeldColor, "BF");
    OKLine(x, c1, x, c2, BoltWeldColor);
}

/// A vertical side bolt with a centre line of length 2h centred on the grip.
void VerticalBoltCentred(float x, float y1, float y2, float r, float h) {
    const float ym = (y1 + y2) / 2;
    VerticalBolt(x, y1, y2, r, ym - h, ym + h);
}

// The knee and the start of the reference line are the same point, so the leader meets the line
// directly. The fourth point lies one beam depth further out at the same height and only gives the
// direction.
WeldPoints Points(const SeatSide& k, float x1, float y1, float x2, float y2) {
    const float d = k.beam.d;
    WeldPoints w;
    w.x = {x1, x2, x2, x2 + k.s * d};
    w.y = {y1, y2, y2, y2};
    return w;
}

// Differs from DrawWeldSymbol in passing the field flag, which that helper leaves at 0; the arrow
// side is switched on for every symbol drawn through here.
void Weld(int16_t id, const WeldPoints& w, float size, bool other, bool field,
          const std::string& tail) {
    StoreWeldPoints(id, w);
    WeldSymbolID = id;
    weldsymbol(id, size, -1, other ? -1 : 0, 0, 0, 0, field ? -1 : 0, tail);
}

// Left annotation ids are 10 lower than the right ones, so 13 becomes 3, whereas left key points
// are numbered higher.
int16_t WeldId(const SeatSide& k, int rightId) {
    return static_cast<int16_t>(k.right ? rightId : rightId - 10);
}

/// A dimension drawn with its id negated (a short vertical one writes its
/// text below the lower end); the tables stay keyed by the id.
void NegatedDimension(int16_t id, int from, int to, float offset) {
    if (id < 0 || id >= kAnnotationIds) return;
    DimensionID = id;
    DimFromPoint[id] = static_cast<int16_t>(from);
    DimToPoint[id] = static_cast<int16_t>(to);
    if (std::isfinite(offset)) DimOffset[id] = offset;
    const int16_t negated = static_cast<int16_t>(-id);
    Uzaklik(negated, PointX[from], PointY[from], PointX[to], PointY[to], "");
}

void RightOrLeftDimension(const SeatSide& k, int rightId, int rightFrom, int rightTo,
                          float offset) {
    // The left side swaps the ends because its points are mirrored: the bolt lies left of the
    // support face there, so both sides are dimensioned from left to right. The points must
    // already be the side's own; only the id is converted here.
    if (k.right)
        DimensionBetween(static_cast<int16_t>(rightId), rightFrom, rightTo, offset);
    else
        DimensionBetween(static_cast<int16_t>(rightId - 10), rightTo, rightFrom, offset);
}

const std::string kWeldsMayBe = std::string("Welds may be") + kCallOutBreak + "replaced by bolts.";

// Draws the stiffener and seat weld symbols, the erection bolts in elevation and section, and the
// two top angle welds. The layout values are read from the record, so they must be set beforehand.
void WeldedStiffened(const SeatSide& k) {
    const SeatData& st = k.seat;
    const MemberData& b = k.beam;
    const float s = k.s, d = b.d, H = TextUnitHeight, bf = b.BF;
    const float ex = st.DrawLayout1, ey = st.DrawLayout2, sx = st.DrawLayout3, sy = st.DrawLayout4;
    const float px = st.DrawLayout5;
    const float Ks = st.StiffenerLength, tp = st.SeatPlateThickness, Wp = st.SeatPlateWidth;
    // The tail asks for a fifth of the stiffener length on each side: a length of 10 gives 2.
    const std::string tw = f_(0.2f * Ks) + LengthUnit + " Min." + kCallOutBreak + "each side";
    {
        // The arrow touches the stiffener's face halfway down its length. The knee is set from the
        // column's drawn length, two text heights beyond its half, instead of from the seat.
        const float x1 = sx + s * st.StiffenerThickness / 2, y1 = sy - d / 2 - Ks / 2;
        const float yc = MemberSectionY(Column), lc = Column.DrawLength;
        Weld(WeldId(k, 11), Points(k, x1, y1, x1 + s * 1.5f * bf, yc - lc / 2 - 2 * H),
             st.SupportWeld, false, false, tw);
    }
    if (st.StiffenerKind == "PL") {
        const float x1 = ex + s * Wp / 2, y1 = ey - d / 2 - tp;
        Weld(WeldId(k, 13), Points(k, x1, y1, x1 + s * (d / 2 + 2 * H), y1 - d - 2 * H),
             st.SupportWeld, true, false, tw);
    }
    // Erection bolts through the seat plate and the bottom flange, from the
    // side's own seat bolts.
    const float D = max(Inches(0.75f), k.bolts.Diameter), r = D / 2;
    // Bolt distance from the support: half the seat width but at least 2.625 in., so a width of 5
    // gives 2.625 and 8 gives 4. At a column web, widths over 6 in. take fixed distances instead:
    // 3 in. below a width of 7, and from there 3.5 in., or 3 in. for the two named columns. A
    // width of 8 then gives 3.5.
    float c = max(Inches(2.625f), Wp / 2);
    if (ConnectionTypeCode == kBeamToColumnWeb && Wp > Inches(6)) {
        if (Wp < Inches(7))
            c = Inches(3);
        else
            c = Column.Name == "W14X43" || Column.Name == "W360X64" ? Inches(3) : Inches(3.5f);
    }
    // The grip runs from the underside of the seat plate to the top of the beam's bottom flange;
    // the centre line shows 1.5 in. beyond each end.
    const float y1 = ey - d / 2 - tp, y2 = ey - d / 2 + b.tf, ext = Inches(1.5f);
    VerticalBolt(ex + s * c, y1, y2, r, y1 - ext, y2 + ext);
    for (const float x : {sx - b.Gage / 2, sx + b.Gage / 2})
        VerticalBolt(x, y1, y2, r, y1 - ext, y2 + ext);
    // Marks the bolt distance on the level of the elevation's third point, so that the dimension
    // below is horizontal.
    SetKeyPoint(K(k, 1063), PointX[E(k, 3)] + s * c, PointY[E(k, 3)]);
    if (k.right)
        NegatedDimension(18, E(k, 3), 1063, d + 2 * H);
    else
        NegatedDimension(8, 1163, E(k, 3), d + 2 * H);
    const float tx = ex, ty = ey + d / 2 + k.seat.TopAngleSupportLeg;
    const int16_t id = WeldId(k, 14);
    Weld(id, Points(k, tx, ty, tx + s * 4 * H, ty + 4 * H), st.TopAngleSupportWeld, false, false,
         kWeldsMayBe);
    // The weld to the beam keeps the knee and reference line of the first.
    WeldSymBaseX[1][id] = px + s * st.TopAngleBeamLeg;
    // Only the arrow's row changes, and only after the first symbol is drawn, since both symbols
    // share this id and its table entries.
    WeldSymBaseY[1][id] = ey + d / 2;
    WeldSymbolID = id;
    weldsymbol(id, st.TopAngleBeamWeld, -1, 0, 0, 0, 0, -1, "");
}

// Draws the seat weld, the erection bolts with their dimension, and the top angle's two weld
// symbols. It has no stiffener or seat plate, so thickness and bolt distance come from the seat
// angle.
void WeldedSeat(const SeatSide& k) {
    const SeatData& st = k.seat;
    const MemberData& b = k.beam;
    const float s = k.s, d = b.d, H = TextUnitHeight, bf = b.BF;
    const float ex = st.DrawLayout1, ey = st.DrawLayout2, sx = st.DrawLayout3;
    const float t = k.seatAngle.t;
    {
        // This arrow is in the section view and points at the seat's edge on the side away from s,
        // at half the height of the support leg. The tail gives a return of twice the weld size:
        // 0.25 gives 0.5.
        const float x1 = sx - s * st.SeatLength / 2, y1 = ey - d / 2 - st.SeatSupportLeg / 2;
        WeldPoints w = Points(k, x1, y1, x1 - s * d, y1 - 5 * H);
        // Points sets the direction towards s, but this symbol leads the other way, so its
        // direction point is moved to the far side of the knee.
        w.x[3] = w.x[2] - s * d;
        Weld(WeldId(k, 11), w, st.SupportWeld, true, false,
             std::string("Return weld") + kCallOutBreak + f_(2 * st.SupportWeld) + LengthUnit +
                 "  on top");
    }
    // The erection bolt is at least 0.75 in. thick; a larger seat bolt diameter takes precedence.
    const float D = max(Inches(0.75f), k.bolts.Diameter), r = D / 2;
    const float x = ex + s * k.seatAngle.BeamBoltDistance;
    const float y1 = ey - d / 2 - t, y2 = ey - d / 2 + b.tf, ext = Inches(1.5f);
    // Both points lie on the flange's upper face, so the dimension between them is horizontal,
    // from the support face to the bolt.
    SetKeyPoint(K(k, 1030), ex, y2);
    SetKeyPoint(K(k, 1031), x, y2);
    RightOrLeftDimension(k, 19, K(k, 1030), K(k, 1031), d / 2);
    VerticalBolt(x, y1, y2, r, y1 - ext, y2 + ext);
    for (const float bx : {sx - b.Gage / 2, sx + b.Gage / 2})
        VerticalBolt(bx, y1, y2, r, y1 - ext, y2 + ext);
    const float tx = ex, ty = ey + d / 2 + st.TopAngleSupportLeg;
    Weld(WeldId(k, 13), Points(k, tx, ty, tx + s * d, ty + 3.5f * H), st.TopAngleSupportWeld, false,
         false, kWeldsMayBe);
    const float ax = ex + s * st.TopAngleBeamLeg, ay = ey + d / 2;
    const WeldPoints w = k.right ? Points(k, ax, ay, ax + bf + H, ay - bf - H)
                                 : Points(k, ax, ay, ax - d - H, ay - d - H);
    // Reuses the id of the symbol above, so all four stored points are replaced; that one has to
    // be drawn first. The field flag is set for this weld alone.
    Weld(WeldId(k, 13), w, st.TopAngleBeamWeld, false, true, "");
}

/// The bolt positions across the section: an odd count about the centre at
/// the outer spacing, an even one from half the gage out.
std::vector<float> RowPositions(int n, float sx, float sg, float so) {
    // Positions come out in ascending x, and the gage dimensions between neighbouring key points
    // rely on that. A count of 0 gives an empty list.
    std::vector<float> xs;
    // Three lines at an outer spacing of 3 lie at sx - 3, sx and sx + 3; the support gage is not
    // used for an odd count.
    if (n % 2) {
        const int half = (n - 1) / 2;
        for (int k = -half; k <= half; ++k)
            xs.push_back(sx + static_cast<float>(k) * so);
        return xs;
    }
    // The left half runs from the outermost bolt inwards to keep the order. Four lines with a gage
    // of 5.5 and an outer spacing of 3 lie 5.75 and 2.75 left of sx, then 2.75 and 5.75 right of
    // it.
    for (int k = n / 2 - 1; k >= 0; --k)
        xs.push_back(sx - (sg / 2 + static_cast<float>(k) * so));
    for (int k = 0; k < n / 2; ++k)
        xs.push_back(sx + sg / 2 + static_cast<float>(k) * so);
    return xs;
}

// Draws the bolts of the three bolted kinds in elevation, section and plan. The kind decides only
// the thicknesses, the level of the top row and the seat bolt's distance; everything after that is
// common, apart from the stiffener weld at the end.
void Bolted(const SeatSide& k) {
    SeatData& st = k.rec;
    const MemberData& b = k.beam;
    const BoltData& q = k.bolts;
    const std::string& kind = k.kind;
    const float s = k.s, d = b.d, H = TextUnitHeight, bf = b.BF, g = b.Gage;
    const float ex = st.DrawLayout1, ey = st.DrawLayout2, sx = st.DrawLayout3, sy = st.DrawLayout4;
    const float px = st.DrawLayout5, py = st.DrawLayout6;
    const float r = q.Diameter / 2, h = q.SpacingLong / 2, ev = q.EdgeLong;
    const int n = st.BoltLines, m = st.BoltRows;
    const float sv = st.RowSpacing, sg = st.SupportGage, so = st.OuterGage;
    const float t = k.seatAngle.t, tT = k.topAngle.t, ef = st.StiffenerFlangeThickness;
    const float tp = st.SeatPlateThickness, Ks = st.StiffenerLength, Ts = k.ts, tf = b.tf;
    const bool plain = kind == "Bolted Seat", withPlate = kind == "Bolted Stiffened Seat w/PL";
    // Thickness in front of the support face that the support bolts pass through: the seat angle,
    // the stiffener's flange, or both. With 0.75 and 0.5 the three kinds give 0.75, 0.5 and 1.25.
    const float reach = plain ? t : withPlate ? ef : t + ef;
    const float xa = ex - s * Ts, xb = ex + s * reach, xm = (xa + xb) / 2;
    const float rows = static_cast<float>(m - 1);
    float y0 = ey - d / 2 - k.seatAngle.SupportBoltDistance;
    // A stiffened seat sets its rows from the stiffener's lower end. With ey 0, d 20, plate 1,
    // stiffener 12, edge 2 and three rows at 3, the lower end is at -23, the lowest row at -21 and
    // the top row, y0, at -15.
    if (withPlate) y0 = ey - d / 2 - tp - Ks + ev + sv * rows;
    if (kind == "Bolted Stiffened Seat w/L") y0 = ey - d / 2 - t - Ks + ev + sv * rows;
    // Row 1 is the top row and higher numbers go down.
    const auto rowY = [&](int i) { return y0 - static_cast<float>(i - 1) * sv; };
    // On the left xa is the larger of the two, so the ends are put in ascending order for each
    // bolt.
    for (int i = 1; i <= m; ++i)
        SideBolt(xa < xb ? xa : xb, xa < xb ? xb : xa, rowY(i), q.Diameter, h);
    const float low = y0 - sv * rows;
    // The middle of the lowest bolt, where the call-out's leader starts.
    SetKeyPoint(K(k, 1251), xm, low);
    // Written back to the side's bolt record, and before the call-out, which prints it: 2 lines of
    // 4 rows give 8.
    k.bolts.NumberOfBolts = static_cast<int16_t>(n * m);
    // The left call-out takes an id of its own: 11 is a left moment call-out.
    PlaceCallOut(static_cast<int16_t>(k.right ? 10 : 23), PointX[K(k, 1251)], PointY[K(k, 1251)],
                 CountText(k.bolts.NumberOfBolts) + " Bolts" + kCallOutBreak + st.BoltDescription,
                 PointX[K(k, 1251)] + s * 4 * H, PointY[K(k, 1251)] - 8 * H, 0.2f * s);
    // A plain seat uses the angle's own bolt distance. The stiffened kinds centre the bolt between
    // the beam's end and the seat's outer edge: width 7 and end offset 0.5 give 3.75. The seat
    // thickness changes only for the plate kind.
    float c = k.seatAngle.BeamBoltDistance, seatT = t;
    if (withPlate) {
        c = (st.SeatPlateWidth + b.EndOffset) / 2;
        seatT = tp;
    } else if (!plain) {
        c = (st.SeatOutstandingLeg + b.EndOffset) / 2;
    }
    {
        const float x = ex + s * c, y1 = ey - d / 2 - seatT, y2 = ey - d / 2 + tf;
        SetKeyPoint(K(k, 1030), ex, y2);
        SetKeyPoint(K(k, 1031), x, y2);
        RightOrLeftDimension(k, 19, K(k, 1030), K(k, 1031), d / 2);
        VerticalBoltCentred(x, y1, y2, r, h);
    }
    // The first level is the higher one here; the centre line still falls on the grip's middle
    // because that is an average.
    VerticalBoltCentred(ex + s * k.topAngle.BeamBoltDistance, ey + d / 2 + tT, ey + d / 2 - tf, r,
                        h);
    {
        const float x1 = ex - s * Ts, x2 = ex + s * tT;
        SideBolt(x1 < x2 ? x1 : x2, x1 < x2 ? x2 : x1, ey + d / 2 + k.topAngle.SupportBoltDistance,
                 q.Diameter, h);
    }
    const std::vector<float> xs = RowPositions(n > 0 ? n : 0, sx, sg, so);
    // Key points are stored for at most four lines, 1252 to 1255, because 1256 and 1257 hold the
    // row levels; with more lines none are stored and no gage is dimensioned.
    for (size_t i = 0; i < xs.size() && i < 4 && n <= 4; ++i)
        SetKeyPoint(K(k, 1252 + static_cast<int>(i)), xs[i], low);
    const float lc = Column.DrawLength / 2;
    // Unlike RightOrLeftDimension this keeps the order of the ends on the left, since the row
    // positions are not mirrored and ascend on both sides.
    const auto gage = [&](int rightId, int from, float offset) {
        DimensionBetween(static_cast<int16_t>(k.right ? rightId : rightId - 10), K(k, from),
                         K(k, from + 1), offset);
    };
    if (n == 2) gage(11, 1252, -lc - 2 * H - PointY[K(k, 1252)]);
    if (n == 3) {
        gage(11, 1252, -lc - 5 * H);
        gage(12, 1253, -lc - 4 * H);
    }
    // The three offsets differ by one text height each, so neighbouring gages do not share a
    // level.
    if (n == 4) {
        gage(11, 1252, -lc - 4 * H);
        gage(12, 1253, -lc - 5 * H);
        gage(13, 1254, -lc - 6 * H);
    }
    for (int i = 1; i <= m; ++i)
        for (const float x : xs)
            BoltFace(x, rowY(i), q.Diameter, h);
    // The lowest and top row levels, set on the x of the section's second point so that the
    // dimensions run vertically.
    SetKeyPoint(K(k, 1257), PointX[S(k, 2)], y0);
    SetKeyPoint(K(k, 1256), PointX[S(k, 2)], low);
    // Runs from the section's second point down to the lowest row, and is left out for a single
    // row.
    if (m > 1) NegatedDimension(k.right ? 15 : 5, S(k, 2), K(k, 1256), s * (bf + 2 * H));
    DimensionBetween(static_cast<int16_t>(k.right ? 16 : 6), K(k, 1256), K(k, 1257), s * (bf + H));
    for (const float x : {sx - g / 2, sx + g / 2}) {
        VerticalBoltCentred(x, sy + d / 2 + tT, sy + d / 2 - tf, r, h);
        VerticalBoltCentred(x, sy - d / 2 - seatT, sy - d / 2 + tf, r, h);
    }
    // The top angle has one pair of support bolts at the support gage, whatever the number of bolt
    // lines in the seat.
    for (const float x : {sx - sg / 2, sx + sg / 2})
        BoltFace(x, sy + d / 2 + k.topAngle.SupportBoltDistance, q.Diameter, h);
    for (const float y : {py - g / 2, py + g / 2}) {
        const float x1 = px - s * Ts, x2 = px + s * tT;
        // In plan the centre line must pass both ends of the grip by h, while SideBolt measures
        // its line from the middle, so the bolt is drawn directly and needs its own check of the
        // radius.
        if (r > 0) {
            OKLine(x1, y - r, x2, y + r, BoltWeldColor, "BF");
            OKLine(px - s * (Ts + h), y, px + s * (tT + h), y, BoltWeldColor);
        }
        BoltFace(px + s * k.topAngle.BeamBoltDistance, y, q.Diameter, h);
    }
    // Only the plate kind has this weld; its size is worked out from the plate and stiffener
    // thicknesses, not read from the seat record.
    if (withPlate) {
        const float x1 = ex + s * st.StiffenerWidth / 2, y1 = ey - d / 2 - tp;
        Weld(WeldId(k, 11), Points(k, x1, y1, x1 + s * 2 * H, y1 - 2 * H),
             MinimumWeld(tp, st.StiffenerThickness), true, false, "");
    }
}

} // namespace

// Draws one side per call. The kind must match one of the five texts exactly, and any other text
// draws nothing; ts matters only to the bolted kinds.
void DrawSeatBoltsAndWelds(bool right, float ts) {
    const SeatSide k = SeatSideOf(right, ts);
    const std::string& kind = k.kind;
    if (kind == "Welded Stiffened Seat")
        WeldedStiffened(k);
    else if (kind == "Welded Seat")
        WeldedSeat(k);
    else if (kind == "Bolted Seat" || kind == "Bolted Stiffened Seat w/PL" ||
             kind == "Bolted Stiffened Seat w/L")
        Bolted(k);
}
