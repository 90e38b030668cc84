// The shear end plate of a side: placed by its position (or on the other
// side's end bolts), drawn edge-on, face-on and from above with two lines of
// bolts, the plate-to-web weld, call-outs and bolt dimensions.
#include "drawings/shear/shear_end_plate.h"

#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

namespace {

struct EndPlateSide {
    bool right;
    float sign;
    PlateData& p;
    BoltData& q;
    MemberData& beam;
    float tob;
};

EndPlateSide EndPlateSideOf(bool right) {
    return right
               ? EndPlateSide{true, 1, RShearEndPlate, RShearEndPlateBolts, RBeam, RTobToFirstBolt}
               : EndPlateSide{false,          -1, LShearEndPlate, LShearEndPlateBolts, LBeam,
                              LTobToFirstBolt};
}

// The level for "Match": the other plate where its own position puts it,
// shifted so that the end bolts of the two plates meet.
std::optional<float> MatchLevel(const EndPlateSide& s) {
    const EndPlateSide o = EndPlateSideOf(!s.right);
    const std::string& p = o.p.BoltPosition;
    const std::optional<float> other = ShearEndPlateOwnLevel(o.right, p);
    if (!other) return std::nullopt;
    const float e = s.q.EdgeLong, eo = o.q.EdgeLong;
    const float L = s.p.Length / 2, Lo = o.p.Length / 2;
    if (p == "Bottom") return *other - Lo + eo - e + L;
    return *other + Lo - eo + e - L;
}

float FitMatch(const EndPlateSide& s, float level) {
    const MemberData& b = s.beam;
    const float half = s.p.Length / 2, step = s.q.SpacingLong;
    const std::string& other = EndPlateSideOf(!s.right).p.BoltPosition;
    if (ConnectionTypeCode == kBeamToGirder) {
        return FitAtGirder(level, half, step, BeamTop(b) - TopClearance(b),
                           BeamBottom(b) + BottomClearance(b), false, other);
    }
    if (ConnectionTypeCode != kBeamToColumnWeb) return level;
    const float topLimit = BeamTop(b) - b.k_Detailing, bottomLimit = BeamBottom(b) + b.k_Detailing;
    return FitAtColumnWeb(level, half, step, topLimit, bottomLimit, other);
}

void PlaceEndPlate(bool right) {
    const EndPlateSide s = EndPlateSideOf(right);
    const SupportFace face = SupportFaceOf(right);
    DrawingPoints pts = PointsOf(s.p);
    Keep(pts.ElevX, face.elevX);
    Keep(pts.SectionX, face.sectionX);
    Keep(pts.PlanX, face.planX);
    Keep(pts.PlanY, face.planY);
    if (s.p.BoltPosition == "Match") {
        if (ConnectionTypeCode == kBeamToColumnWeb || ConnectionTypeCode == kBeamToGirder ||
            ConnectionTypeCode == kBeamSplice) {
            const std::optional<float> level = MatchLevel(s);
            if (level) Keep(pts.ElevY, *level);
            if (level || ConnectionTypeCode == kBeamToGirder)
                Keep(pts.ElevY, FitMatch(s, pts.ElevY));
        }
    } else if (const std::optional<float> level = ShearEndPlateOwnLevel(right, s.p.BoltPosition)) {
        Keep(pts.ElevY, *level);
    }
    if (ConnectionTypeCode == kBeamSplice && !right) Keep(pts.ElevY, RShearEndPlate.DrawY1);
    pts.SectionY = pts.ElevY;
}

struct Drawn {
    bool right;
    float sign;
    int points; // 0 right, 12 left for the outlines
    int bolts;  // 0 right, 52 left for the bolt points
    PlateData& p;
    BoltData& q;
    MemberData& beam;
    float tob;
    bool annotated; // the left plate at a splice of two end plates has no bolt notes
};

Drawn DrawnOf(bool right) {
    const EndPlateSide s = EndPlateSideOf(right);
    const bool annotated =
        right || !(ConnectionTypeCode == kBeamSplice && RShearType == "End Plate");
    return {right, s.sign, right ? 0 : 12, right ? 0 : 52, s.p, s.q, s.beam, s.tob, annotated};
}

int16_t Id(const Drawn& k, int rightId, int leftId) {
    return static_cast<int16_t>(k.right ? rightId : leftId);
}

void KeyPoints(const Drawn& k) {
    const PlateData& p = k.p;
    const float L = p.Length / 2, W = p.Width / 2, t = p.Thickness;
    const auto store = [&](int first, float x0, float y0, const float(&x)[4], const float(&y)[4]) {
        InitializeXlYl();
        for (int i = 0; i < 4; ++i) {
            Xl[1 + i] = x[i];
            Yl[1 + i] = y[i];
        }
        StoreOutline(first + k.points, 4, x0, y0, k.right);
    };
    store(451, p.DrawX1, p.DrawY1, {0, t, 0, t}, {-L, -L, L, L});
    store(455, p.DrawX2, p.DrawY2, {-W, W, -W, W}, {-L, -L, L, L});
    store(459, p.DrawX3, p.DrawY3, {0, t, 0, t}, {-W, -W, W, W});
}

void Outlines(const Drawn& k) {
    const int n = k.points;
    LineBetween(451 + n, 454 + n, "B");
    LineBetween(455 + n, 458 + n, "B");
    LineBetween(459 + n, 462 + n, "B");
    const PlateData& p = k.p;
    const MemberData& B = k.beam;
    const float u = TextUnitHeight;
    const std::string text = "PL" + ShortNumberText(p.Length) + LengthUnit + "X" +
                             ShortNumberText(p.Width) + LengthUnit + "X" +
                             ShortNumberText(p.Thickness) + LengthUnit + " - " + p.Material;
    PlaceCallOut(Id(k, 7, 4), PointX[456 + n], PointY[456 + n], text,
                 MemberSectionX(B) + k.sign * (B.BF + 2 * u), MemberSectionY(B) - B.d / 2 - 2 * u,
                 0.2f * k.sign);
    if (k.right) {
        SetKeyPoint(406, PointX[456], PointY[456]);
        SetKeyPoint(408, PointX[458], PointY[458]);
        DimensionBetween(11, 406, 408, B.BF);
    } else if (k.annotated) {
        DimensionBetween(1, 468, 470, -B.BF);
    }
    WeldPoints w;
    w.x[0] = p.DrawX1 + k.sign * p.Thickness;
    w.y[0] = p.DrawY1;
    w.x[1] = w.x[2] = w.x[0] + k.sign * B.d;
    w.y[1] = w.y[2] = w.y[0] - B.d;
    w.x[3] = w.x[2] + k.sign * B.d;
    w.y[3] = w.y[2];
    DrawWeldSymbol(Id(k, 11, 1), w, p.BeamWeld, true, true);
}

void Bolts(const Drawn& k) {
    const PlateData& p = k.p;
    const MemberData& B = k.beam;
    const int n = p.BoltRows, m = k.bolts;
    const float s = k.q.SpacingLong, D = k.q.Diameter, G = p.InnerGage / 2, arm = s / 2;
    const float x0 = p.DrawX1, x1 = x0 - k.sign * SupportFaceOf(k.right).thickness;
    const float x2 = x0 + k.sign * p.Thickness, sx = MemberSectionX(B);
    const float first = p.DrawY1 - p.Length / 2 + k.q.EdgeLong;
    BeginBolts();
    for (int i = 1; i <= n; ++i) {
        const float y = first + static_cast<float>(i - 1) * s;
        SideBolt(x1, x2, y, D, arm);
        BoltFace(sx + G, y, D, arm);
        BoltFace(sx - G, y, D, arm);
    }
    for (const float y : {MemberPlanY(B) - G, MemberPlanY(B) + G})
        SideBolt(x1, x2, y, D, arm);
    const float last = first + static_cast<float>(n - 1) * s;
    SetKeyPoint(425 + m, x0, first);
    SetKeyPoint(426 + m, x0, last);
    SetKeyPoint(429 + m, sx + G, first);
    SetKeyPoint(430 + m, sx - G, first);
    SetKeyPoint(434 + m, x0, last);
    SetKeyPoint(433 + m, x0, last + k.tob);
    if (!k.annotated) return;
    DimensionBetween(Id(k, 12, 2), 425 + m, 426 + m, k.sign * B.d, SpacingPrefix(n, s));
    DimensionBetween(Id(k, 13, 3), 430 + m, 429 + m, -B.d);
    DimensionBetween(Id(k, 14, 4), 434 + m, 433 + m, k.sign * 1.5f * B.d);
    const std::string text = f_(2 * n) + " Bolts" + kCallOutBreak + p.BoltText;
    PlaceCallOut(Id(k, 8, 5), PointX[425 + m], PointY[425 + m], text,
                 MemberElevX(B) + k.sign * B.DrawLength / 3,
                 MemberElevY(B) - B.d / 2 - 5 * TextUnitHeight, 0.2f * k.sign);
}

} // namespace

std::optional<float> ShearEndPlateOwnLevel(bool right, const std::string& position) {
    if (!PlacingConfiguration()) return std::nullopt;
    const EndPlateSide s = EndPlateSideOf(right);
    const MemberData& b = s.beam;
    const float half = s.p.Length / 2, e = s.q.EdgeLong;
    const bool girder = ConnectionTypeCode == kBeamToGirder;
    // A plate with no position yet, a new joint's, stands at the top, as its
    // page shows it: without a level it would stay where the record's last
    // drawing left it, or with its middle at the drawing's origin.
    if (position == "Top" || position.empty())
        return (girder ? BeamTop(b) - max(TopClearance(b), s.tob - e) : BeamTop(b) - s.tob + e) -
               half;
    if (position == "Center")
        return girder ? BeamTop(b) - TopClearance(b) - b.Tclear / 2 : MemberElevY(b);
    if (position == "Bottom")
        return (girder ? BeamBottom(b) + BottomClearance(b) : BeamBottom(b) + b.k_Detailing) + half;
    return std::nullopt;
}

void PlaceShearEndPlates() {
    if (!PlacingConfiguration()) return;
    if (ConnectionTypeCode == kBeamSplice) {
        const float longer = max(RShearEndPlate.Length, LShearEndPlate.Length);
        RShearEndPlate.Length = LShearEndPlate.Length = longer;
    }
    PlaceEndPlate(true);
    PlaceEndPlate(false);
}

void DrawShearEndPlate(int16_t view, const std::string& side) {
    PlaceShearEndPlates();
    for (const bool right : {true, false}) {
        if (right ? !DrawsRight(side) : !DrawsLeft(side)) continue;
        const Drawn k = DrawnOf(right);
        if (view == 0 || view == 1) KeyPoints(k);
        if (view == 0 || view == 2) {
            Outlines(k);
            if (k.p.BoltRows >= 1) Bolts(k);
        }
    }
    EndBolts();
}
