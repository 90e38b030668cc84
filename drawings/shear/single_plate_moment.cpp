// The stepped single plate of a beam with a moment at a column web: the
// part between the column flanges and the part on the beam web meet at a
// step with rounded corners; drawn in elevation, section and plan.
#include "drawings/shear/single_plate_moment.h"

#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>

namespace {

struct MomentPlateSide {
    bool right;
    float s;
    int n; // 0 right, 50 left
    MemberData& beam;
    const std::string& moment;
    const MomentToWebData& bottom;
    PlateData& plate;
    WebPlateExtData& ext;
    const BoltData& q;
    float edgeWeld;
};

MomentPlateSide MomentPlateSideOf(bool right) {
    if (right)
        return {true,
                1,
                0,
                RBeam,
                RMomentType,
                RMomToWebBotPlate,
                RWebPlate,
                RWebPlateExt,
                RShearPlateBolts,
                RWebPlateBeamWeld};
    return {false,
            -1,
            50,
            LBeam,
            LMomentType,
            LMomToWebBotPlate,
            LWebPlate,
            LWebPlateExt,
            LShearPlateBolts,
            LWebPlateBeamWeld};
}

int P(const MomentPlateSide& k, int n) {
    return n + k.n;
}

/// The radius of the re-entrant corners at the step.
float CornerRadius(const MomentPlateSide& k) {
    const MemberData& b = k.beam;
    if (k.moment == "Direct Welding") {
        const float eB = k.bottom.ExtensionThickness;
        return max(Min(b.k_Detailing - b.tf, b.k_Detailing - (b.tf + eB) / 2), ceyrekinchn);
    }
    if (k.moment == "Flange Plates") return b.k_Detailing - b.tf;
    return 0;
}

void Place(const MomentPlateSide& k) {
    const MemberData& b = k.beam;
    WebPlateExtData& e = k.ext;
    const float tw = b.tw, t = e.Thickness;
    Keep(e.DrawPoint1X, MemberElevX(Column) + k.s * Column.tw / 2);
    if (k.moment == "Direct Welding")
        Keep(e.DrawPoint1Y, MemberElevY(b) + b.d / 2 - b.tf - e.LengthInColumnWeb / 2);
    else
        Keep(e.DrawPoint1Y, MemberElevY(b));
    Keep(e.DrawPoint2X, MemberSectionX(b) - k.s * (tw / 2 + t));
    Keep(e.DrawPoint2Y, e.DrawPoint1Y);
    Keep(e.DrawPoint3X, e.DrawPoint1X);
    Keep(e.DrawPoint3Y, MemberPlanY(b) - tw / 2 - t);
}

void KeyPoints(const MomentPlateSide& k) {
    const WebPlateExtData& e = k.ext;
    const MemberData& b = k.beam;
    const float hb = e.LengthInBeamWeb / 2, hc = e.LengthInColumnWeb / 2;
    const float wi = e.WidthInsideColumnWeb, wo = e.WidthOutsideColumnWeb, t = e.Thickness;
    const float rc = CornerRadius(k);
    const auto at = [&](int n, float x0, float y0, float u, float v) {
        StoreLocalPoint(P(k, n), x0, y0, u, v, k.right);
    };
    const float ex = e.DrawPoint1X, ey = e.DrawPoint1Y;
    at(501, ex, ey, 0, -hc);
    at(502, ex, ey, wi, -hc);
    at(503, ex, ey, wi, -hb - rc);
    at(504, ex, ey, wi + rc, -hb);
    at(505, ex, ey, wi + wo, -hb);
    at(506, ex, ey, wi + wo, hb);
    at(507, ex, ey, wi + rc, hb);
    at(508, ex, ey, wi, hb + rc);
    at(509, ex, ey, wi, hc);
    at(510, ex, ey, 0, hc);
    at(511, ex, ey, wi + rc, -hb - rc);
    at(512, ex, ey, wi + rc, hb + rc);
    at(513, ex, ey, wi + wo, -hc);
    const float sx = e.DrawPoint2X, sy = e.DrawPoint2Y, fd = b.d / 2 - b.tf;
    const float sv[12] = {-hc, -hc, -fd, -fd, -hb, -hb, hb, hb, fd, fd, hc, hc};
    for (int i = 0; i < 12; ++i)
        at(521 + i, sx, sy, i % 2 ? t : 0, sv[i]);
    const float px = e.DrawPoint3X, py = e.DrawPoint3Y;
    const float pu[3] = {0, wi, wi + wo};
    for (int i = 0; i < 3; ++i) {
        at(541 + i, px, py, pu[i], 0);
        at(544 + i, px, py, pu[i], t);
    }
}

void SideLine(const MomentPlateSide& k, int a, int b) {
    LineBetween(P(k, a), P(k, b));
}
void Box(const MomentPlateSide& k, int a, int b) {
    LineBetween(P(k, a), P(k, b), "B");
}

void Outline(const MomentPlateSide& k) {
    for (const auto& [a, b] : {std::pair{501, 502},
                               {502, 503},
                               {504, 505},
                               {505, 506},
                               {506, 507},
                               {508, 509},
                               {509, 510},
                               {510, 501}})
        SideLine(k, a, b);
    // The radius is an x distance: its size, whichever side the plate is on.
    const float lower = std::fabs(X(P(k, 511)) - X(P(k, 502)));
    const float upper = std::fabs(X(P(k, 512)) - X(P(k, 508)));
    if (lower > 0) {
        if (k.right)
            OKCircle(X(P(k, 511)), Y(P(k, 511)), lower, AttachmentColor, kQuarterCircle,
                     kHalfCircle);
        else
            OKCircle(X(P(k, 511)), Y(P(k, 511)), lower, AttachmentColor, 0.0f, kQuarterCircle);
    }
    if (upper > 0) {
        if (k.right)
            OKCircle(X(P(k, 512)), Y(P(k, 512)), upper, AttachmentColor, kHalfCircle,
                     kThreeQuarterCircle);
        else
            OKCircle(X(P(k, 512)), Y(P(k, 512)), upper, AttachmentColor, kThreeQuarterCircle,
                     kFullCircle);
    }
    Box(k, 525, 528);
    if (!(Y(P(k, 529)) > Y(P(k, 532)))) {
        Box(k, 527, 530);
        Box(k, 523, 526);
        OKDrawStyle(2);
        for (const auto& [a, b] :
             {std::pair{529, 531}, {531, 532}, {532, 530}, {523, 521}, {521, 522}, {522, 524}})
            SideLine(k, a, b);
        OKDrawStyle(0);
    } else {
        Box(k, 527, 532);
        Box(k, 521, 526);
    }
    OKDrawStyle(2);
    Box(k, 541, 546);
    SideLine(k, 542, 545);
    OKDrawStyle(0);
}

int16_t Id(const MomentPlateSide& k, int rightId) {
    return static_cast<int16_t>(k.right ? rightId : rightId - 10);
}

void Annotations(const MomentPlateSide& k) {
    const MemberData& b = k.beam;
    const float s = k.s, u = TextUnitHeight, d = b.d;
    PlaceCallOut(static_cast<int16_t>(k.right ? 7 : 4), X(P(k, 505)), Y(P(k, 505)),
                 ftin_(k.ext.Thickness) + " PL - " + k.plate.Material, X(P(k, 505)) + s * 3 * u,
                 MemberElevY(b) - d / 2 - 3 * u, 0.2f * s);
    const float low = -Column.DrawLength / 2;
    DimensionBetween(Id(k, 11), P(k, 505), P(k, 506), s * b.BF);
    DimensionBetween(Id(k, 12), P(k, k.right ? 501 : 502), P(k, k.right ? 502 : 501), low - 6 * u);
    DimensionBetween(Id(k, 13), P(k, k.right ? 502 : 513), P(k, k.right ? 513 : 502), low - 4 * u);
    const auto weld = [&](int16_t id, float x1, float y1, float x2, float y2, float x3, float y3,
                          float size, float field, const std::string& tail) {
        WeldPoints w;
        w.x = {x1, x2, x3, x3 + s * d};
        w.y = {y1, y2, y3, y3};
        StoreWeldPoints(id, w);
        WeldSymbolID = id;
        weldsymbol(id, size, -1, -1, 0, 0, 0, field, tail);
    };
    const WebPlateExtData& e = k.ext;
    {
        const float x1 = e.DrawPoint1X, y1 = e.DrawPoint1Y;
        const float x2 = x1 + s * (d + 3 * u), y2 = MemberElevY(Column) + low - 3 * u;
        weld(Id(k, 11), x1, y1, x2, y2, x2, y2, k.plate.SupportWeld, 0, "");
    }
    {
        const float x1 = e.DrawPoint1X + s * e.WidthInsideColumnWeb / 2;
        const float y1 = e.DrawPoint1Y + e.LengthInColumnWeb / 2;
        const float q = Column.BF / 4;
        const float x3 = MemberElevX(b) + s * 3 * u, y3 = MemberElevY(b) + d / 2 + 3 * u;
        weld(Id(k, 12), x1, y1, x1 + s * q, y1 - q, x3, y3, k.edgeWeld, 0, "Typ.");
    }
    if (k.plate.BoltedOrWelded != "Bolted") {
        const float x1 = X(P(k, 505)), y1 = (Y(P(k, 505)) + Y(P(k, 506))) / 2;
        weld(Id(k, 13), x1, y1, x1 + s * d, y1 - d, x1 + s * d, y1 - d, k.plate.BeamWeld, -1,
             "Three Sides");
    }
}

void Bolts(const MomentPlateSide& k) {
    const MemberData& b = k.beam;
    const BoltData& q = k.q;
    const PlateData& p = k.plate;
    const float s = k.s, D = q.Diameter, r = D / 2, c = 4 * r, u = TextUnitHeight;
    const float x0 = MemberElevX(b) + s * b.Lh, y0 = Y(P(k, 504)) + q.EdgeLong;
    const int lines = p.BoltLines, rows = p.BoltRows;
    const float grip = p.Thickness + b.tw;
    const auto xi = [&](int i) { return x0 + s * static_cast<float>(i - 1) * q.SpacingTrans; };
    const auto yj = [&](float first, int j) {
        return first + static_cast<float>(j - 1) * q.SpacingLong;
    };
    BeginBolts();
    for (int i = 1; i <= lines; ++i) {
        for (int j = 1; j <= rows; ++j)
            BoltFace(xi(i), yj(y0, j), D, c);
        if (!(D > 0)) continue;
        const float p0 = Y(P(k, 541)), p1 = p0 + grip, m = (p0 + p1) / 2;
        OKLine(xi(i) - r, p0, xi(i) + r, p1, BoltWeldColor, "BF");
        OKLine(xi(i), m - c, xi(i), m + c, BoltWeldColor);
    }
    const float yn = yj(y0, rows < 1 ? 1 : rows), last = xi(lines < 1 ? 1 : lines);
    if (lines > 1) {
        SetKeyPoint(P(k, 535), x0, yn);
        SetKeyPoint(P(k, 536), last, yn);
    }
    SetKeyPoint(P(k, 537), last, yn);
    SetKeyPoint(P(k, 538), last + s * q.EdgeTrans, yn);
    const float cl = Column.DrawLength / 2 - MemberElevY(Column);
    if (lines > 1)
        DimensionBetween(Id(k, 15), P(k, k.right ? 535 : 536), P(k, k.right ? 536 : 535),
                         cl + 2 * u, SpacingPrefixOf3(lines, q.SpacingTrans));
    DimensionBetween(Id(k, 16), P(k, k.right ? 537 : 538), P(k, k.right ? 538 : 537), cl + u);
    const float s0 = X(P(k, 525)), s1 = s0 + s * grip, sm = (s0 + s1) / 2,
                q0 = Y(P(k, 525)) + q.EdgeLong;
    for (int j = 1; j <= rows && D > 0; ++j) {
        OKLine(s0, yj(q0, j) - r, s1, yj(q0, j) + r, BoltWeldColor, "BF");
        OKLine(sm - c, yj(q0, j), sm + c, yj(q0, j), BoltWeldColor);
    }
    SetKeyPoint(P(k, 525), s1, q0);
    SetKeyPoint(P(k, 526), s1, yj(q0, rows < 1 ? 1 : rows));
    DimensionBetween(Id(k, 14), P(k, 525), P(k, 526), s * (Column.BF + u),
                     SpacingPrefixOf3(rows, q.SpacingLong));
    PlaceCallOut(static_cast<int16_t>(k.right ? 8 : 5), X(P(k, 525)), Y(P(k, 525)),
                 CountText(q.NumberOfBolts) + " Bolts" + kCallOutBreak + p.BoltText,
                 MemberSectionX(b) + s * 2 * b.BF, MemberSectionY(b) - b.d / 2 - 3 * u, 0.2f * s);
}

} // namespace

void DrawMomToWebShear(int16_t view, const std::string& side) {
    if (side != "Right" && side != "Left") return;
    const MomentPlateSide k = MomentPlateSideOf(side == "Right");
    if (view == 0 || view == 1) {
        Place(k);
        KeyPoints(k);
    }
    if (view == 0 || view == 2) {
        Outline(k);
        Annotations(k);
        if (k.plate.BoltedOrWelded == "Bolted") Bolts(k);
        EndBolts();
    }
}
