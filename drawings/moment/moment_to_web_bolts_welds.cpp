// The bolts of bolted flange plates at a column web, with their call-out
// and dimensions, and the weld symbols of the plates to the column flanges
// and web, to the beam flanges, and of the stiffeners beyond the web.
#include "drawings/moment/flange_plate_parts.h"
#include "drawings/moment/moment_to_web_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <algorithm>

namespace {

// More bolts a line than any plate has: a damaged count draws no more.
constexpr int kMaxBoltsPerLine = 100;

/// A bolt seen from the side between levels ya (flange) and yb (plate):
/// its centre line reaching h beyond both, then the filled shank.
void ShankBolt(float x, float ya, float yb, float r, float h) {
    const float lo = std::min(ya, yb), hi = std::max(ya, yb);
    OKLine(x, lo - h, x, hi + h, BoltWeldColor);
    OKLine(x - r, ya, x + r, yb, BoltWeldColor, "BF");
}

void Bolts(const WebSide& s) {
    const MomentToWebData& T = s.top;
    const MemberData& b = s.beam;
    const float d = b.d, tf = b.tf, tT = T.Thickness, sp = T.s, h = sp / 2;
    const float r = s.bolts.Diameter / 2, u = TextUnitHeight, sg = s.sign, g = T.g, g1 = T.g1;
    const int n = std::clamp<int>(T.BoltRows, 0, kMaxBoltsPerLine);
    const bool four = T.BoltLines == 4;
    const float ey = MemberElevY(b);
    // Both plates take the top plate's bolt layout, the bolt length too.
    const float yA = ey + d / 2 - tf, yB = ey + d / 2 + tT, yC = ey - d / 2 + tf,
                yD = ey - d / 2 - tT;
    const float py = MemberPlanY(b), sx = MemberSectionX(b);
    const float y1 = py - g / 2, y2 = py + g / 2;
    const float planY[4] = {y1, y2, y1 - g1, y2 + g1};
    const float x0 = MemberElevX(b) + sg * b.ef;
    const bool bolts = r > 0;
    for (int i = 1; i <= n && bolts; ++i) {
        const float x = x0 + sg * (i - 1) * sp;
        ShankBolt(x, yA, yB, r, h);
        ShankBolt(x, yC, yD, r, h);
        for (int j = 0; j < (four ? 4 : 2); ++j)
            BoltFace(x, planY[j], 2 * r, h);
    }
    if (n <= 0) return;
    const int k = s.k;
    SetKeyPoint(860 + k, x0, y2);
    SetKeyPoint(861 + k, x0 + sg * (n - 1) * sp, y2);
    SetKeyPoint(862 + k, X(861 + k) + sg * T.el, y2);
    SetKeyPoint(863 + k, x0 - sg * b.ef, y2);
    const std::string text =
        ShortNumberText(s.bolts.NumberOfBolts) + " Bolts" + kCallOutBreak + T.BoltText + " (Typ.)";
    PlaceCallOut(static_cast<int16_t>(s.right ? 18 : 13), X(860 + k), y2, text,
                 MemberPlanX(b) + sg * 6 * u, py + b.BF + 3 * u, 0.2f * sg);
    const float bf = b.BF;
    if (s.right) {
        DimensionBetween(31, 860, 861, bf + 3 * u, SpacingPrefixOf3(n, sp));
        DimensionBetween(32, 861, 862, bf + 2 * u);
        DimensionBetween(33, 863, 860, bf + 4 * u);
    } else {
        DimensionBetween(21, 961, 960, bf + 3 * u, SpacingPrefixOf3(n, sp));
        DimensionBetween(22, 962, 961, bf + 2 * u);
        DimensionBetween(23, 960, 963, bf + 4 * u);
    }
    // The section view, looking along the beam.
    const float u1 = sx - g / 2, u2 = sx + g / 2;
    const float sections[4] = {u1, u2, u1 - g1, u2 + g1};
    for (int j = 0; j < (four ? 4 : 2) && bolts; ++j) {
        ShankBolt(sections[j], yA, yB, r, h);
        ShankBolt(sections[j], yC, yD, r, h);
    }
    const float c = Column.DrawLength / 2;
    SetKeyPoint(864 + k, u1, yB);
    SetKeyPoint(865 + k, u2, yB);
    DimensionBetween(static_cast<int16_t>(s.right ? 35 : 25), 864 + k, 865 + k, c + u);
    if (!four) return;
    SetKeyPoint(866 + k, u1 - g1, yB);
    SetKeyPoint(867 + k, u2 + g1, yB);
    DimensionBetween(static_cast<int16_t>(s.right ? 36 : 26), 866 + k, 864 + k, c + 3 * u);
    DimensionBetween(static_cast<int16_t>(s.right ? 37 : 27), 865 + k, 867 + k, c + 2 * u);
}

/// A complete-joint-penetration weld carries no size; a fillet both sides does.
WeldFlags JointWeld(bool cjp, float size, float& out) {
    out = cjp ? 0 : size;
    return cjp ? WeldFlags{-1, 0, -1, 0, 0, 0} : WeldFlags{-1, -1, 0, 0, 0, 0};
}

/// A field fillet on the arrow side whose tail starts with its length.
void FieldFilletWithLength(int16_t id, float x1, float y1, float x2, float y2, float reference,
                           float size, const std::string& text) {
    WeldTailHasLength = -1;
    PlateWeld(id, x1, y1, x2, y2, reference, size, {-1, 0, 0, 0, 0, -1}, text);
    // Only this symbol's tail is a length; a later "3 Faces" must not read as one.
    WeldTailHasLength = 0;
}

void Welds(const WebSide& s) {
    const MomentToWebData &T = s.top, &B = s.bot;
    const MemberData& b = s.beam;
    const float u = TextUnitHeight, sg = s.sign, d = b.d, bf = b.BF;
    const float D = Column.d, Tw = Column.tw, Bf = Column.BF, Tf = Column.tf;
    const float cx = MemberPlanX(Column), cy = MemberPlanY(Column), ex = MemberElevX(Column);
    const float ey = MemberElevY(b), py = MemberPlanY(b), Xe = T.TotalLength;
    const auto id = [&](int right, int left) {
        return static_cast<int16_t>(s.right ? right : left);
    };
    float size = 0;
    {
        const WeldFlags f = JointWeld(s.w1Cjp, T.w1, size);
        const float x1 = cx + sg * Bf / 4, y1 = cy + D / 2 - Tf;
        PlateWeld(id(31, 21), x1, y1, x1 + sg * (D + 2 * u), y1 - (D + 4 * u), sg * d, size, f,
                  std::string("Top and Bottom PL") + kCallOutBreak + "Both Flanges");
    }
    const float yTop = ey + d / 2 + b.tpTop;
    if (!FlangesOnly(s.config)) {
        const WeldFlags f = JointWeld(s.w2Cjp, T.w2, size);
        const float x1 = ex + sg * Tw / 2;
        PlateWeld(id(32, 22), x1, yTop, x1 + sg * (Bf + 2 * u), yTop + Bf + 3 * u, sg * Bf, size, f,
                  std::string("Top and") + kCallOutBreak + "Bottom PL");
    }
    if (s.plates && s.config >= 3) {
        const float x1 = ex + sg * (Bf / 2 + Xe);
        PlateWeld(id(33, 23), x1, py, x1 + sg * (bf + u), py - (bf + u), sg * Bf, T.w3,
                  {-1, 0, 0, 0, 0, -1}, "");
        const float x4 = cx + sg * (Bf / 2 + Xe / 2), y4 = py + T.b / 2;
        FieldFilletWithLength(id(34, 24), x4, y4, X(870 + s.k) + sg * 2 * u, y4 + Bf + 3 * u,
                              sg * Bf, T.w3, f_(T.StraightLength, 2, 3) + "Both Sides of PL");
        const float x5 = MemberElevX(b) + sg * Xe / 2, y5 = ey - d / 2;
        FieldFilletWithLength(id(35, 25), x5, y5, x5 + sg * b.DrawLength / 3, y5 + d / 2, sg * d,
                              B.w3, f_(B.StraightLength, 2, 3) + "NS and FS");
    }
    if (!s.plates) {
        const float x1 = MemberElevX(b);
        PlateWeld(id(36, 26), x1, py, x1 + sg * (bf + u), py + bf + u, sg * d, 0,
                  {-1, 0, -1, -1, 0, -1}, "TYP.");
    }
    if (!FarStiffenersDrawn(s)) return;
    {
        const WeldFlags f = JointWeld(s.w1Cjp, T.w1, size);
        const float x1 = cx - sg * Bf / 4, y1 = cy - D / 2 + Tf;
        const float x2 = x1 - sg * D / 5, y2 = y1 + D / 5;
        const float start[2] = {x2 - sg * D / 2, y2 - D / 2};
        PlateWeld(id(37, 27), x1, y1, x2, y2, -sg * d, size, f,
                  s.right ? "Typ." : "Top and Bottom Stiffeners, Both Flanges", start);
    }
    {
        const WeldFlags f = JointWeld(s.w2Cjp, T.w2, size);
        const float x1 = ex - sg * Tw / 2;
        PlateWeld(id(38, 28), x1, yTop, x1 - sg * Bf, yTop + Bf, -sg * Bf, size, f,
                  s.right ? "Typ." : "Top and Bottom Stiffeners");
    }
}

} // namespace

void DrawMomToWebBoltsAndWelds(const WebSide& s) {
    BeginBolts();
    if (s.plates && s.config <= 2) Bolts(s);
    EndBolts();
    Welds(s);
}
