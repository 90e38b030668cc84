// The moment plates at a column web: key points of the three views, the
// plate and stiffener outlines, their call-outs and dimensions; then the
// bolts and weld symbols.
#include "drawings/moment/moment_to_web.h"

#include "drawings/moment/moment_to_web_parts.h"
#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>
#include <initializer_list>

namespace {

/// The configuration as the designers leave it: they reset one outside its
/// kind's range to the first of the range.
int16_t ConfigurationOf(int16_t c, bool plates) {
    if (plates) return c >= 0 && c <= 5 ? c : 0;
    return c >= 6 && c <= 10 ? c : 6;
}

WebSide WebSideOf(bool right) {
    const std::string& kind = right ? RMomentType : LMomentType;
    const MomentToWebData& top = right ? RMomToWebTopPlate : LMomToWebTopPlate;
    const bool plates = kind == "Flange Plates";
    return {right,
            right ? 1.0f : -1.0f,
            right ? 0 : 100,
            right ? RBeam : LBeam,
            right ? LBeam : RBeam,
            top,
            right ? RMomToWebBotPlate : LMomToWebBotPlate,
            right ? RMomToWebBolts : LMomToWebBolts,
            plates,
            ConfigurationOf(top.Configuration, plates),
            (right ? RMomToWebW1CJP : LMomToWebW1CJP) != 0,
            (right ? RMomToWebW2CJP : LMomToWebW2CJP) != 0};
}

bool AllFinite(std::initializer_list<float> values) {
    for (const float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool Drawable(const WebSide& s) {
    const std::string& kind = s.right ? RMomentType : LMomentType;
    if (kind != "Flange Plates" && kind != "Direct Welding") return false;
    if (s.beam.M == 0) return false;
    // A value that is no number would spread into every point and table.
    const MomentToWebData &T = s.top, &B = s.bot;
    const MemberData &b = s.beam, &c = Column;
    return AllFinite({b.d, b.tf, b.BF, b.tpTop, b.ef, b.DrawLength, s.bolts.Diameter}) &&
           AllFinite({b.Layout1, b.Layout2, b.Layout3, b.Layout4, b.Layout5, b.Layout6}) &&
           AllFinite({c.d, c.tw, c.BF, c.tf, c.k1, c.k_Detailing, c.DrawLength}) &&
           AllFinite({c.Layout1, c.Layout5, c.Layout6}) &&
           AllFinite({T.Thickness, B.Thickness, T.ExtensionThickness, B.ExtensionThickness}) &&
           AllFinite({T.StiffenerThickness, B.StiffenerThickness, T.a, B.a, T.TotalLength}) &&
           AllFinite({T.StraightLength, B.StraightLength, T.b, B.b, T.g, T.g1, T.et, T.el}) &&
           AllFinite({T.s, T.w1, T.w2, T.w3, B.w3});
}

void Put(const WebSide& s, int n, float x0, float y0, float x, float y) {
    StoreLocalPoint(n + s.k, x0, y0, x, y, s.right);
}
int P(const WebSide& s, int n) {
    return n + s.k;
}

// --- Key points
void KeyPoints(const WebSide& s) {
    const MomentToWebData &T = s.top, &B = s.bot;
    const float d = s.beam.d, tf = s.beam.tf, bf = s.beam.BF;
    const float D = Column.d, Tw = Column.tw, Bf = Column.BF, Tf = Column.tf, K1 = Column.k1,
                Kdet = Column.k_Detailing;
    const int16_t c = s.config;
    const float tT = T.Thickness, tB = B.Thickness, eT = T.ExtensionThickness,
                eB = B.ExtensionThickness, sT = T.StiffenerThickness, sB = B.StiffenerThickness;
    const float aT = T.a, aB = B.a, LT = T.StraightLength, LB = B.StraightLength,
                Xe = T.TotalLength;
    InitializeXlYl();
    // Elevation.
    const float x1 = FlangesOnly(c) ? K1 : Tw / 2;
    float xT = Bf / 2 + aT, xB = xT;
    if (s.plates && c <= 2) {
        xT = xB = Bf / 2 + Xe;
    } else if (s.plates) {
        xT = Bf / 2 + aT + LT;
        xB = Bf / 2 + aB + LB;
    }
    const float ex = MemberElevX(Column), ey = MemberElevY(s.beam);
    if (s.plates) {
        const float y9 = d / 2 + (tT - sT) / 2, y11 = -d / 2 - (tB - sB) / 2;
        const float pts[12][2] = {{x1, d / 2},          {xT, d / 2},       {xT, d / 2 + tT},
                                  {Tw / 2, d / 2 + tT}, {x1, -d / 2 - tB}, {xB, -d / 2 - tB},
                                  {xB, -d / 2},         {x1, -d / 2},      {-Bf / 2, y9},
                                  {-Tw / 2, y9 + sT},   {-Bf / 2, y11},    {-Tw / 2, y11 - sB}};
        for (int i = 0; i < 12; ++i)
            Put(s, 801 + i, ex, ey, pts[i][0], pts[i][1]);
    } else {
        const float yt = d / 2 - tf, y5 = -d / 2 + tf / 2 - eB / 2;
        const float y9 = yt + (eT - sT) / 2, y11 = -d / 2 + tf / 2 - sB / 2;
        const float pts[12][2] = {{x1, yt},           {xT, yt},       {xT, yt + eT},
                                  {Tw / 2, yt + eT},  {x1, y5},       {xB, y5},
                                  {xB, y5 + eB},      {x1, -d / 2},   {-Bf / 2, y9},
                                  {-Tw / 2, y9 + sT}, {-Bf / 2, y11}, {-Tw / 2, y11 + sB}};
        for (int i = 0; i < 12; ++i)
            Put(s, 801 + i, ex, ey, pts[i][0], pts[i][1]);
    }
    // Section: plates on the flanges, or extension plates across the clear
    // distance between the column flanges.
    const float sx = MemberSectionX(s.beam), sy = MemberSectionY(s.beam);
    if (s.plates) {
        const float w = c >= 3 ? B.b : T.b;
        const float pts[8][2] = {{-T.b / 2, d / 2},     {-T.b / 2, d / 2},
                                 {T.b / 2, d / 2 + tT}, {T.b / 2, d / 2 + tT},
                                 {-w / 2, -d / 2 - tB}, {-w / 2, -d / 2 - tB},
                                 {w / 2, -d / 2},       {w / 2, -d / 2}};
        for (int i = 0; i < 8; ++i)
            Put(s, 821 + i, sx, sy, pts[i][0], pts[i][1]);
    } else {
        const float h = D / 2 - Tf, yt = d / 2 - tf, y5 = -d / 2 + tf / 2 - eB / 2;
        const float pts[8][2] = {{-h, yt}, {0, yt}, {h, yt + eT}, {0, yt + eT},
                                 {-h, y5}, {0, y5}, {h, y5 + eB}, {0, y5 + eB}};
        for (int i = 0; i < 8; ++i)
            Put(s, 821 + i, sx, sy, pts[i][0], pts[i][1]);
    }
    // Plan: the column depth along y, its flange width along x.
    const float px = MemberPlanX(Column), py = MemberPlanY(Column);
    const float web[6][2] = {{K1, -D / 2 + Tf}, {Tw / 2, -D / 2 + Kdet}, {Tw / 2, D / 2 - Kdet},
                             {K1, D / 2 - Tf},  {Bf / 2, D / 2 - Tf},    {Bf / 2, -D / 2 + Tf}};
    const int near[6] = {841, 842, 843, 844, 845, 848};
    for (int i = 0; i < 6; ++i) {
        Put(s, near[i], px, py, web[i][0], web[i][1]);
        Put(s, near[i] + 10 + (i == 5 ? -2 : 0), px, py, -web[i][0], web[i][1]);
    }
    float xe = Bf / 2 + aT, ye = T.b / 2;
    if (s.plates && c <= 2) {
        xe = Bf / 2 + Xe;
        ye = T.g / 2 + T.g1 + T.et;
    } else if (!s.plates) {
        ye = c <= 8 ? bf / 2 : D / 2 - Tf;
    }
    Put(s, 846, px, py, xe, ye);
    Put(s, 847, px, py, xe, -ye);
    if (s.plates && c >= 3) {
        const float xt = Bf / 2 + aT + LT, xb = Bf / 2 + aB + LB;
        Put(s, 857, px, py, xt, T.b / 2);
        Put(s, 858, px, py, xt, -T.b / 2);
        Put(s, 870, px, py, xb, B.b / 2);
        Put(s, 871, px, py, xb, -B.b / 2);
        Put(s, 872, px, py, xb, bf / 2);
        Put(s, 873, px, py, xb, -bf / 2);
        Put(s, 874, px, py, xe, D / 2 - Tf);
        Put(s, 875, px, py, xt, D / 2 - Tf);
        Put(s, 876, px, py, xb, D / 2 - Tf);
    }
    Put(s, 877, px, py, xe, D / 2 - Tf);
    Put(s, 878, px, py, Tw / 2, D / 2 - Tf);
}

// --- Outlines
void SideLine(const WebSide& s, int a, int b, const std::string& mode = "") {
    LineBetween(P(s, a), P(s, b), mode);
}
void SideLines(const WebSide& s, std::initializer_list<std::pair<int, int>> lines) {
    for (const auto& [a, b] : lines)
        SideLine(s, a, b);
}

void Outlines(const WebSide& s) {
    const MomentToWebData& B = s.bot;
    const int16_t c = s.config;
    SideLine(s, 801, 803, "B");
    SideLine(s, 805, 807, "B");
    SideLine(s, 821, 823, "B");
    SideLine(s, 825, 827, "B");
    SideLines(s, {{844, 845}, {845, 846}, {847, 848}, {848, 841}});
    if (s.plates && c >= 3) {
        SideLines(s, {{846, 857}, {857, 858}, {858, 847}});
        // The bottom plate, wider than the clear distance between the
        // column flanges, reaches its full width at the end of its taper.
        const float py = MemberPlanY(s.beam);
        if (B.b > Column.d - 2 * Column.tf) {
            const float x = X(P(s, 845)) + s.sign * B.a;
            OKLine(X(P(s, 845)), Y(P(s, 845)), x, py + B.b / 2, AttachmentColor);
            OKLine(x, py + B.b / 2, X(P(s, 870)), Y(P(s, 870)), AttachmentColor);
            OKLine(X(P(s, 848)), Y(P(s, 848)), x, py - B.b / 2, AttachmentColor);
            OKLine(x, py - B.b / 2, X(P(s, 871)), Y(P(s, 871)), AttachmentColor);
        } else {
            SideLines(s, {{845, 870}, {848, 871}});
        }
        SideLines(s, {{870, 872}, {871, 873}});
        OKDrawStyle(2);
        SideLine(s, 872, 873);
        OKDrawStyle(0);
    } else {
        SideLine(s, 846, 847);
    }
    if (FlangesOnly(c))
        SideLine(s, 841, 844);
    else
        SideLines(s, {{841, 842}, {842, 843}, {843, 844}});
    if (FarStiffenersDrawn(s)) {
        SideLines(s, {{851, 852}, {852, 853}, {853, 854}, {854, 855}, {855, 856}, {856, 851}});
        SideLine(s, 809, 810, "B");
        SideLine(s, 811, 812, "B");
    }
}

// --- Call-outs
void CallOuts(const WebSide& s) {
    const MomentToWebData &T = s.top, &B = s.bot;
    const float u = TextUnitHeight, sg = s.sign, dir = 0.2f * sg;
    const auto id = [&](int right, int left) {
        return static_cast<int16_t>(s.right ? right : left);
    };
    if (s.plates && s.config >= 3) {
        const int n857 = P(s, 857), n870 = P(s, 870);
        PlaceCallOut(id(16, 11), X(n857), Y(n857), ftin_(T.Thickness) + " Top PL - " + T.Material,
                     X(n870) + sg * 2 * u, MemberPlanY(s.beam) + s.beam.BF / 2 + 3 * u, dir);
        PlaceCallOut(id(17, 12), X(n870), Y(n870), ftin_(B.Thickness) + " Bottom PL",
                     X(n870) + sg * 2 * u, Y(P(s, 872)) + 1.9f * u, dir);
    } else {
        std::string text;
        if (s.plates && T.Thickness != B.Thickness)
            text = ftin_(T.Thickness) + " Top PL - " + T.Material + kCallOutBreak +
                   ftin_(B.Thickness) + " Bot. PL - " + T.Material;
        else if (s.plates)
            text = ftin_(T.Thickness) + " PL (Top and Bottom) - " + T.Material;
        else if (T.ExtensionThickness != B.ExtensionThickness)
            text = ftin_(T.ExtensionThickness) + " Top PL  - " + T.Material + kCallOutBreak +
                   ftin_(B.ExtensionThickness) + " Bot. PL  - " + B.Material;
        else
            text = ftin_(T.ExtensionThickness) + " PL (Top and Bottom) - " + T.Material;
        const int n = P(s, 847);
        PlaceCallOut(id(16, 11), X(n), Y(n), text, X(n) + sg * 2 * u, Y(n) - 2 * u, dir);
    }
    if (!FarStiffenersDrawn(s)) return;
    const std::string text =
        T.StiffenerThickness != B.StiffenerThickness
            ? ftin_(T.StiffenerThickness) + " PL (Top) - " + T.Material + kCallOutBreak +
                  ftin_(B.StiffenerThickness) + " PL (Bottom) - " + B.Material
            : ftin_(T.StiffenerThickness) + " PL (Top and Bottom) - " + T.Material;
    // Beyond the web the text runs back toward the column.
    const int n = P(s, 855);
    PlaceCallOut(id(19, 14), X(n), Y(n), text, X(n) - sg * 2 * u, Y(n) + 2 * u, -dir);
}

// --- Plate dimensions
void Dimensions(const WebSide& s) {
    const float u = TextUnitHeight, L = s.sign * s.beam.DrawLength;
    // The left lengths along the beam run from the mirrored end, so that
    // each reads the same way round as its right counterpart; the widths
    // across it keep their order.
    const auto dim = [&](int right, int left, int from, int to, float offset, bool along) {
        const bool swap = along && !s.right;
        DimensionBetween(static_cast<int16_t>(s.right ? right : left), P(s, swap ? to : from),
                         P(s, swap ? from : to), offset);
    };
    if (s.plates && s.config >= 3) {
        dim(34, 24, 858, 857, L, false);
        dim(35, 25, 845, 874, 2 * u, true);
        dim(36, 26, 874, 875, 4 * u, true);
        dim(37, 27, 845, 876, 6 * u, true);
        dim(38, 28, 871, 870, L, false);
        return;
    }
    dim(34, 24, 847, 846, L, false);
    dim(39, 29, 878, 877, s.beam.BF, true);
}

void DrawSide(int16_t view, bool right) {
    const WebSide s = WebSideOf(right);
    if (!Drawable(s)) return;
    if (view == 0 || view == 1) KeyPoints(s);
    if (view != 0 && view != 2) return;
    Outlines(s);
    CallOuts(s);
    Dimensions(s);
    DrawMomToWebBoltsAndWelds(s);
}

} // namespace

bool FarStiffenersDrawn(const WebSide& s) {
    const int16_t c = s.config;
    if (c != 1 && c != 4 && c != 7 && c != 10) return false;
    return s.other.Name == "None" || s.other.Name.empty() || s.other.M == 0;
}

void DrawMomToWebMoment(int16_t view, const std::string& side) {
    if (ConnectionTypeCode != kBeamToColumnWeb) return;
    // A right beam without a moment skips only its own side of "Both".
    if (DrawsRight(side)) DrawSide(view, true);
    if (DrawsLeft(side)) DrawSide(view, false);
}
