// What a beam drawing says in words and symbols: the beam call-out, the
// CJP weld symbols and backing bars of welded flanges, the reduced beam
// section cut with its dimensions and radius, and the general weld note.
#include "graphics/member_outline.h"

#include "graphics/callouts.h"
#include "graphics/dimensions.h"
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
#include "records/material_globals.h"

#include <cmath>
#include <string>

namespace member_outline {
namespace {

MemberData& BeamOf(bool right) {
    return right ? RBeam : LBeam;
}

int Base(bool right) {
    return right ? 100 : 200;
}

float X(bool right, int p) {
    return PointX[Base(right) + p];
}
float Y(bool right, int p) {
    return PointY[Base(right) + p];
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

void SetWeldPoints(int16_t id, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                   float y4) {
    WeldSymBaseX[1][id] = x1, WeldSymBaseY[1][id] = y1;
    WeldSymBaseX[2][id] = x2, WeldSymBaseY[2][id] = y2;
    WeldSymBaseX[3][id] = x3, WeldSymBaseY[3][id] = y3;
    WeldSymBaseX[4][id] = x4, WeldSymBaseY[4][id] = y4;
}

struct RbsCutSize {
    float a = 0, b = 0, c = 0;
};

RbsCutSize CutOf(bool right) {
    const MemberData& b = BeamOf(right);
    const FemaData& fema = right ? RFema : LFema;
    if (FemaMode != 0 && fema.TypeCode == "RBS")
        return {ConvertInteger(0.625f * b.BF, 8), ConvertInteger(0.75f * b.d, 8),
                fema.FlangeReduction};
    return right ? RbsCutSize{RRbsA, RRbsB, RRbsC} : RbsCutSize{LRbsA, LRbsB, LRbsC};
}

} // namespace

void BeamCallout(bool right) {
    const MemberData& b = BeamOf(right);
    std::string text = TrimRight(b.Name) + " - " + b.Material;
    if (SeismicMode == 0) text += "\rEnd Offset = " + f_(b.EndOffset) + " " + LengthUnit;
    const std::string top =
        "Top Cope: " + f_(b.LT) + LengthUnit + "  X " + f_(b.DT) + " " + LengthUnit;
    const std::string bottom =
        "Bottom Cope: " + f_(b.LB) + LengthUnit + "  X " + f_(b.DB) + " " + LengthUnit;
    if (b.LT > 0) text += "\r" + top;
    if (b.LB > 0) text += "\r" + bottom;
    if (ConnectionTypeCode == kBeamToColumnWeb && b.M == 0 && b.BF > Column.d - 2 * Column.tf)
        text += "\rBlock Beam Flange";
    const float s = right ? 1.0f : -1.0f, u = BirInchN;
    CalloutID = right ? -3 : -2;
    if (ConnectionTypeCode == kBeamToGirder)
        CallOuts(X(right, 8), Y(right, 8), text, X(right, 8) + s * 10 * u, Y(right, 8) + 10 * u,
                 0.2f * s);
    else
        CallOuts(X(right, 2), Y(right, 2), text, X(right, 2) + s * 5 * u, Y(right, 2) - 5 * u,
                 0.2f * s);
}

void BeamFlangeWelds(bool right) {
    const MemberData& b = BeamOf(right);
    const std::string& moment = right ? RMomentType : LMomentType;
    const float s = right ? 1.0f : -1.0f, d = b.d, tf = b.tf, off = b.EndOffset;
    const float ox = b.Layout1, oy = b.Layout2;
    if (moment == "Direct Welding" && ConnectionTypeCode != kBeamToColumnWeb) {
        const int16_t id = right ? 31 : 21;
        const float x1 = ox, y1 = oy + d / 2;
        SetWeldPoints(id, x1, y1, x1 + s * d, y1 + 2 * d, x1 + s * d, y1 + 2 * d, x1 + s * 2 * d,
                      y1 + 2 * d);
        weldsymbol(id, 0, -1, 0, -1, -1, 0, -1, "Top & Bot. Flanges");
        for (int p : {1, 5})
            OKLine(X(right, p) - s * off, Y(right, p), X(right, p) + s * tf / 2,
                   Y(right, p) - tf / 2, BoltWeldColor, "B");
        if (FemaMode != 0) {
            const int16_t under = right ? 32 : 22, removal = right ? 33 : 23;
            const float px = ox - s * off, py = Y(right, 5) - tf / 2;
            SetWeldPoints(under, px, py, px + s * d / 4, py - d / 4, px + s * d, py + 1.25f * d,
                          px + s * 2 * d, py + 1.25f * d);
            weldsymbol(under, FractionofinchN(5), -1, 0, 0, 0, 0, -1, "Weld under Backing");
            const float qy = Y(right, 5) - d + tf;
            SetWeldPoints(removal, px, qy, px + s * d, qy - 1.2f * d, px + s * d, qy - 1.2f * d,
                          px + s * 2 * d, qy - 1.2f * d);
            weldsymbol(removal, FractionofinchN(5), -1, 0, 0, 0, 0, -1,
                       "Weld CJP, Remove Backing, \rBackgouge, and Weld Fillet");
        }
    }
    if (ConnectionTypeCode == kBeamToGirder && b.BotAccessHole != 0) {
        const int16_t id = right ? 31 : 21;
        const float x1 = ox, y1 = oy - d / 2 + tf;
        const float x2 = ox + s * 0.25f * b.DrawLength, y2 = oy + d / 2 + 4 * TextUnitHeight;
        SetWeldPoints(id, x1, y1, x2, y2, x2, y2, x2 + s * d, y2);
        weldsymbol(id, 0, -1, 0, -1, -1, 0, -1, right ? "" : "TYP");
        OKLine(X(right, 1) - s * off, Y(right, 1), X(right, 1) - s * off + s * tf,
               Y(right, 1) - tf / 2, BoltWeldColor, "B");
    }
}

bool RbsCutApplies(bool right) {
    const std::string& moment = right ? RMomentType : LMomentType;
    const FemaData& fema = right ? RFema : LFema;
    if (ConnectionTypeCode == kBeamToGirder) return false;
    if (ConnectionTypeCode == kBeamToColumnWeb && moment == "Flange Plates") return false;
    if (ConnectionTypeCode == kBeamToHssColumn && (moment == "Tee" || moment == "Flange Plates"))
        return false;
    const bool fromFema = FemaMode != 0 && fema.TypeCode == "RBS";
    const bool from358 = (right ? RRbsC : LRbsC) > 0 && SeismicMode != 0 && PQ358RBS != 0;
    // A cut without depth has no radius: the flanges are drawn whole.
    return (fromFema || from358) && CutOf(right).c > 0;
}

void RbsCut(bool right) {
    const MemberData& beam = BeamOf(right);
    const RbsCutSize cut = CutOf(right);
    const float a = cut.a, b = cut.b, c = cut.c, s = right ? 1.0f : -1.0f;
    const float bf = beam.BF, px = beam.Layout5, py = beam.Layout6, L = beam.DrawLength;
    const float R = (4 * c * c + b * b) / (8 * c);
    const float xf = px - s * beam.EndOffset, xc = xf + s * (a + b / 2);
    const float u = std::atan2(b / 2, R - c), pi = kPi;
    const int32_t col = MemberColor;
    const auto P = [right](int p, bool x) { return x ? X(right, 60 + p) : Y(right, 60 + p); };
    // Upper flange edge, with the centre mark, the leader and the radius.
    const float yc = py + bf / 2 - c + R;
    OKLine(P(7, true), P(7, false), xf + s * a, P(8, false), col);
    OKLine(xf + s * (a + b), P(7, false), P(8, true), P(8, false), col);
    Arc(xc, yc, R, col, 1.5f * pi - u, 1.5f * pi + u);
    OKLine(xc - 2, yc, xc + 2, yc, DimensionColor);
    OKLine(xc, yc + 2, xc, yc - 2, DimensionColor);
    Arrow(xc, yc - R, xc, yc - 4, xc, yc - 4);
    const std::string text = "Radius = " + f_(R) + " " + LengthUnit;
    OKCurrentX(right ? xc + 1 : xc - OKTextWidth(text) - 1);
    OKCurrentY(yc + (R - c) / 2);
    OKPrint(text);
    // Lower flange edge.
    const float yl = py - bf / 2 + c - R;
    OKLine(P(1, true), P(1, false), xf + s * a, P(2, false), col);
    OKLine(xf + s * (a + b), P(1, false), P(2, true), P(2, false), col);
    Arc(xc, yl, R, col, 0.5f * pi - u, 0.5f * pi + u);
    // Its dimensions.
    const float edge = py - bf / 2;
    SetKeyPoint(821, xf, edge);
    SetKeyPoint(822, xf + s * a, edge);
    SetKeyPoint(827, xf + s * a, edge);
    SetKeyPoint(828, xf + s * (a + b), edge);
    const int depthPoint = right ? 845 : 847;
    SetKeyPoint(depthPoint, px + s * L, edge);
    SetKeyPoint(depthPoint + 1, px + s * L, edge + c);
    const auto dimension = [](int16_t id, int from, int to, float offset) {
        DimOffset[id] = offset;
        Uzaklik(id, PointX[from], PointY[from], PointX[to], PointY[to], "");
    };
    if (right) {
        dimension(31, 821, 822, -bf);
        dimension(32, 827, 828, -bf / 2);
        dimension(39, 845, 846, bf);
    } else {
        dimension(31, 822, 821, -bf);
        dimension(32, 828, 827, -bf / 2);
        dimension(29, 847, 848, -bf);
    }
}

void WeldNote(bool right) {
    const bool rightPresent = HasSection(RBeam);
    if (!right && rightPresent) return; // the right beam's drawer placed it
    const MemberData* support = Column.d != 0                      ? &Column
                                : Girder.d != 0                    ? &Girder
                                : (right ? LBeam.d : RBeam.d) != 0 ? &BeamOf(right)
                                                                   : nullptr;
    if (support == nullptr) return;
    const float y = support->Layout6 + support->d;
    CalloutID = 0;
    CallOuts(0, y, "Note:\rAll Welds " + ElectrodeName, -0.001f, y - 0.001f, -0.001f);
}

} // namespace member_outline
