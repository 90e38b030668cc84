// The flange angle drawer: the angle records' drawing points, the outlines
// of the top and bottom angles in three views, and the bolts and welds of
// their beam and column legs.
#include "drawings/moment/flange_angles.h"

#include "drawings/moment/moment_drawer_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <tuple>
#include <utility>

namespace {

struct AngleSide {
    bool right;
    float m; ///< +1 right, -1 left
    int k;   ///< 0 right, 50 left: key point offset
    FlangeAngleData& angle;
    BoltData& beamBolts;
    BoltData& columnBolts;
    MemberData& beam;
};

AngleSide AngleSideOf(bool right) {
    return {right,
            SideSign(right),
            right ? 0 : 50,
            right ? RFlangeAngle : LFlangeAngle,
            right ? RFlangeAngleBeamBolts : LFlangeAngleBeamBolts,
            right ? RFlangeAngleColumnBolts : LFlangeAngleColumnBolts,
            right ? RBeam : LBeam};
}

int P(const AngleSide& s, int right) {
    return right + s.k;
}

// --- Drawing points: the column face, whatever the support
void WriteDrawingPoints(const AngleSide& s) {
    FlangeAngleData& a = s.angle;
    Keep(a.DrawRef1, MemberElevX(Column) + s.m * Column.d / 2);
    Keep(a.DrawRef2, MemberElevY(s.beam));
    Keep(a.DrawRef3, s.right ? MemberSectionX(Column) : MemberLeftSectionX(Column));
    Keep(a.DrawRef4, MemberElevY(s.beam));
    Keep(a.DrawRef5, a.DrawRef1);
    Keep(a.DrawRef6, MemberPlanY(s.beam));
}

// --- Outline key points
void KeyPoints(const AngleSide& s) {
    const FlangeAngleData& a = s.angle;
    const float top = BeamTop(s.beam), bot = BeamBottom(s.beam);
    const float t = a.Thickness, Lc = a.OslLeg, Lb = a.BeamLeg, W = a.Length;
    const float x0 = a.DrawRef1, sx = a.DrawRef3, px = a.DrawRef5, py = a.DrawRef6;
    const auto put = [&](int n, float x, float u, float y) {
        SetKeyPoint(P(s, n), x + s.m * u, y);
    };
    for (const auto& [n, outer, inner, face] :
         {std::tuple{601, bot - Lc, bot - t, bot}, std::tuple{607, top + Lc, top + t, top}}) {
        put(n, x0, 0, outer);
        put(n + 1, x0, t, outer);
        put(n + 2, x0, t, inner);
        put(n + 3, x0, Lb, inner);
        put(n + 4, x0, Lb, face);
        put(n + 5, x0, 0, face);
    }
    for (const auto& [n, outer, inner, face] :
         {std::tuple{621, bot - Lc, bot - t, bot}, std::tuple{627, top + Lc, top + t, top}}) {
        put(n, sx, -W / 2, outer);
        put(n + 1, sx, W / 2, outer);
        put(n + 2, sx, -W / 2, inner);
        put(n + 3, sx, W / 2, inner);
        put(n + 4, sx, -W / 2, face);
        put(n + 5, sx, W / 2, face);
    }
    put(641, px, 0, py - W / 2);
    put(642, px, t, py - W / 2);
    put(643, px, Lb, py - W / 2);
    put(644, px, 0, py + W / 2);
    put(645, px, t, py + W / 2);
    put(646, px, Lb, py + W / 2);
}

// --- Outlines, the angle call-out and the leg dimension
void Outlines(const AngleSide& s) {
    const FlangeAngleData& a = s.angle;
    for (const int first : {601, 607}) {
        for (int n = first; n < first + 5; ++n)
            LineBetween(P(s, n), P(s, n + 1));
        LineBetween(P(s, first + 5), P(s, first));
    }
    const std::string text = TrimRight(a.AngleName) + " X " + ShortNumberText(a.Length) +
                             LengthUnit + kCallOutBreak + "(Typ.)" + " - " + a.Material;
    const int tip = P(s, 610);
    const float d = s.beam.d;
    PlaceCallOut(s.right ? 16 : 11, X(tip), Y(tip), text, X(tip) + s.m * d / 2, Y(tip) + d / 2,
                 0.2f * s.m);
    LineBetween(P(s, 621), P(s, 626), "B");
    LineBetween(P(s, 623), P(s, 624));
    LineBetween(P(s, 627), P(s, 632), "B");
    LineBetween(P(s, 629), P(s, 630));
    LineBetween(P(s, 641), P(s, 646), "B");
    LineBetween(P(s, 642), P(s, 645));
    if (s.right)
        DimensionBetween(31, 641, 643, -s.beam.BF);
    else
        DimensionBetween(21, 693, 691, -s.beam.BF);
}

// --- The beam legs
void BeamWeld(const AngleSide& s) {
    const FlangeAngleData& a = s.angle;
    const float bf = s.beam.BF, h = TextUnitHeight;
    const float x1 = a.DrawRef1 + s.m * a.BeamLeg, y1 = MemberPlanY(s.beam);
    DrawWeldSymbol(s.right ? 31 : 21,
                   KneeWeldPoints(x1, y1, x1 + s.m * 1.5f * bf, y1 - bf - h, s.m * bf), a.BeamWeld,
                   true, false, "TYP.");
}

void BeamBolts(const AngleSide& s) {
    const FlangeAngleData& a = s.angle;
    const MemberData& b = s.beam;
    const BoltData& bolts = s.beamBolts;
    const float dia = bolts.Diameter, c = bolts.SpacingLong / 2, h = TextUnitHeight;
    const float m = s.m, top = BeamTop(b), bot = BeamBottom(b), t = a.Thickness;
    const float yt1 = top - b.tf, yt2 = top + t, yb1 = bot + b.tf, yb2 = bot - t;
    const float xb1 = MemberElevX(b) + m * bolts.MemberEdgeTrans, sl = a.RowSpacing;
    const int rows = DrawnCount(a.BoltRows);
    const bool four = a.BoltLines == 4;
    const float py = MemberPlanY(b), sx = a.DrawRef3, gb = a.g1, ob = a.g2;
    const float lines[4] = {-gb / 2, gb / 2, -gb / 2 - ob, gb / 2 + ob};
    const int lineCount = four ? 4 : 2;
    for (int i = 1; i <= rows; ++i) {
        const float x = xb1 + m * static_cast<float>(i - 1) * sl;
        VerticalBolt(x, yt1, yt2, dia, c);
        VerticalBolt(x, yb2, yb1, dia, c);
        for (int l = 0; l < lineCount; ++l)
            BoltFace(x, py + lines[l], dia, c);
    }
    if (rows > 0) {
        for (int l = 0; l < lineCount; ++l) {
            VerticalBolt(sx + m * lines[l], yt1, yt2, dia, c);
            VerticalBolt(sx + m * lines[l], yb2, yb1, dia, c);
        }
    }
    const float x0 = a.DrawRef1, xc2 = x0 + m * t;
    SetKeyPoint(P(s, 701), xb1, yt1);
    SetKeyPoint(P(s, 702), xb1 + m * static_cast<float>(a.BoltRows - 1) * sl, yt1);
    SetKeyPoint(P(s, 711), x0, yt1);
    SetKeyPoint(P(s, 707), xc2, py + lines[0]);
    SetKeyPoint(P(s, 708), xc2, py + lines[1]);
    SetKeyPoint(P(s, 709), xc2, py + lines[2]);
    SetKeyPoint(P(s, 710), xc2, py + lines[3]);
    const float level = MemberElevY(Column) + Column.DrawLength / 2;
    const auto pair = [&](int a1, int b1) {
        return s.right ? std::pair{a1, b1} : std::pair{b1, a1};
    };
    const auto id = [&](int right, int left) {
        return static_cast<int16_t>(s.right ? right : left);
    };
    {
        const auto [from, to] = pair(701, 702);
        DimensionBetween(id(32, 22), P(s, from), P(s, to), level + h,
                         SpacingPrefixOf3(a.BoltRows, sl));
    }
    if (s.right)
        DimensionBetween(33, 711, 701, level + 2 * h);
    else
        DimensionBetween(23, 751, 761, level + 2 * h);
    DimensionBetween(id(37, 29), P(s, 707), P(s, 708), m * 1.1f * b.DrawLength);
    if (four) {
        DimensionBetween(id(38, 24), P(s, 709), P(s, 707), m * 1.5f * b.DrawLength);
        DimensionBetween(id(39, 25), P(s, 708), P(s, 710), m * 0.7f * b.DrawLength);
    }
    const std::string text = ShortNumberText(static_cast<float>(a.BoltRows * a.BoltLines)) +
                             " Bolts" + kCallOutBreak + VariantText(a.BeamBoltText) + " (Typ.)";
    PlaceCallOut(s.right ? 17 : 12, xb1, py + lines[0], text, MemberPlanX(b) + m * 4 * h,
                 py + b.BF + 3 * h, 0.2f * m);
}

// --- The column legs
void ColumnBolts(const AngleSide& s) {
    const FlangeAngleData& a = s.angle;
    const MemberData& b = s.beam;
    const BoltData& bolts = s.columnBolts;
    const float dia = bolts.Diameter, c = bolts.SpacingLong / 2, h = TextUnitHeight, m = s.m;
    const float x0 = a.DrawRef1, xc1 = x0 - m * Column.tf, xc2 = x0 + m * a.Thickness;
    const float yct = BeamTop(b) + a.OslLeg - bolts.EdgeTrans;
    const float ycb = BeamBottom(b) - a.OslLeg + bolts.EdgeTrans;
    const bool four = a.OslBoltCount == 4;
    const float py = MemberPlanY(b), sx = a.DrawRef3, gc = a.SupportGage, oc = a.SupportGage2;
    const float lines[4] = {-gc / 2, gc / 2, -gc / 2 - oc, gc / 2 + oc};
    const int lineCount = four ? 4 : 2;
    if (a.OslBoltCount >= 1) {
        for (const float y : {yct, ycb}) {
            HorizontalBolt(xc1, xc2, y, dia, c);
            for (int l = 0; l < lineCount; ++l)
                BoltFace(sx + m * lines[l], y, dia, c);
        }
        for (int l = 0; l < lineCount; ++l)
            HorizontalBolt(xc1, xc2, py + lines[l], dia, c);
    }
    SetKeyPoint(P(s, 703), sx + m * lines[0], yct);
    SetKeyPoint(P(s, 704), sx + m * lines[1], yct);
    SetKeyPoint(P(s, 705), sx + m * lines[2], yct);
    SetKeyPoint(P(s, 706), sx + m * lines[3], yct);
    SetKeyPoint(P(s, 712), X(P(s, 704)), Y(P(s, 631)));
    const float level = MemberElevY(Column) + Column.DrawLength / 2;
    if (s.right) {
        DimensionBetween(34, 703, 704, level + 2 * h);
        if (four) {
            DimensionBetween(35, 705, 703, level + 3 * h);
            DimensionBetween(36, 704, 706, level + h);
        }
    } else {
        DimensionBetween(26, 754, 753, level + 2 * h);
        if (four) {
            DimensionBetween(27, 753, 755, level + 3 * h);
            DimensionBetween(28, 756, 754, level + h);
        }
    }
    const std::string text = ShortNumberText(static_cast<float>(a.OslBoltCount)) + " Bolts" +
                             kCallOutBreak + VariantText(a.OslBoltText) + " (Typ.)";
    PlaceCallOut(s.right ? 18 : 13, xc2, py + lines[0], text, MemberPlanX(b) + m * 3 * h,
                 py + b.BF + 6 * h, 0.2f * m);
    if (s.right)
        DimensionBetween(40, 712, 704, 0.7f * b.BF);
    else
        DimensionBetween(30, 762, 754, -0.7f * b.BF);
}

void ColumnWeld(const AngleSide& s) {
    const FlangeAngleData& a = s.angle;
    const float h = TextUnitHeight, x1 = a.DrawRef1, y1 = BeamTop(s.beam) + a.OslLeg;
    DrawWeldSymbol(s.right ? 32 : 22,
                   KneeWeldPoints(x1, y1, x1 + s.m * 4 * h,
                                  MemberElevY(Column) + Column.DrawLength / 2 + 3 * h,
                                  s.m * s.beam.BF),
                   a.SupportWeld, true, false, "TYP.");
}

void BoltsAndWelds(const AngleSide& s) {
    if (s.angle.BeamSide == "Bolted")
        BeamBolts(s);
    else
        BeamWeld(s);
    if (s.angle.SupportSide == "Bolted")
        ColumnBolts(s);
    else if (s.angle.SupportSide == "Welded")
        ColumnWeld(s);
}

} // namespace

void DrawFlangeAngles(int16_t view, const std::string& side) {
    // None of these tails carries a length, whatever a drawer before left set.
    WeldTailHasLength = 0;
    WriteDrawingPoints(AngleSideOf(true));
    WriteDrawingPoints(AngleSideOf(false));
    for (const bool right : {true, false}) {
        if (right ? !DrawsRight(side) : !DrawsLeft(side)) continue;
        const AngleSide s = AngleSideOf(right);
        if (view == 0 || view == 1) KeyPoints(s);
        if (view == 0 || view == 2) Outlines(s);
        BeginBolts();
        BoltsAndWelds(s);
        EndBolts();
    }
}
