#include "drawings/moment/moment_drawer_parts.h"

#include "graphics/dimensions.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <cmath>
#include <cstdio>

void DrawFlaggedWeldSymbol(int16_t id, const WeldPoints& points, float size,
                           const SymbolFlags& flags, const std::string& tail) {
    if (id < 0 || id >= kAnnotationIds) return;
    StoreWeldPoints(id, points);
    WeldSymbolID = id;
    weldsymbol(id, size, flags.arrow, flags.other, flags.groove, flags.backing, flags.allAround,
               flags.field, tail);
}

WeldPoints KneeWeldPoints(float x1, float y1, float x2, float y2, float reference) {
    WeldPoints w;
    w.x = {x1, x2, x2, x2 + reference};
    w.y = {y1, y2, y2, y2};
    return w;
}

void NegatedDimensionBetween(int16_t id, int from, int to, float offset, const std::string& label) {
    if (id <= 0 || id >= kAnnotationIds || from < 1 || from > kKeyPointCount || to < 1 ||
        to > kKeyPointCount)
        return;
    DimensionID = id;
    DimFromPoint[id] = static_cast<int16_t>(from);
    DimToPoint[id] = static_cast<int16_t>(to);
    if (std::isfinite(offset)) DimOffset[id] = offset;
    const int16_t negated = static_cast<int16_t>(-id);
    Uzaklik(negated, PointX[from], PointY[from], PointX[to], PointY[to], label);
}

void HorizontalBolt(float x1, float x2, float y, float diameter, float beyond) {
    if (!(diameter > 0)) return;
    const float r = diameter / 2, out = x2 >= x1 ? beyond : -beyond;
    OKLine(x1, y - r, x2, y + r, BoltWeldColor, "BF");
    OKLine(x1 - out, y, x2 + out, y, BoltWeldColor);
}

void VerticalBolt(float x, float y1, float y2, float diameter, float beyond) {
    if (!(diameter > 0)) return;
    const float r = diameter / 2, out = y2 >= y1 ? beyond : -beyond;
    OKLine(x, y1 - out, x, y2 + out, BoltWeldColor);
    OKLine(x - r, y1, x + r, y2, BoltWeldColor, "BF");
}

std::string ThicknessText(float t, int decimals) {
    if (!std::isfinite(t)) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(t));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (text == "-0." || text == "-.") text = "0.";
    return " " + text;
}

int DrawnCount(float count, int limit) {
    if (!(count >= 1)) return 0;
    return count > static_cast<float>(limit) ? limit : static_cast<int>(count);
}

FlangeTeeSide FlangeTeeSideOf(bool right) {
    MemberData& beam = right ? RBeam : LBeam;
    const float m = SideSign(right);
    float ts = 0;
    switch (ConnectionTypeCode) {
    case kBeamToColumnFlange:
    case kBeamToHssColumn:
    case kFema350:
        ts = Column.tf;
        break;
    case kBeamToColumnWeb:
        ts = Column.tw;
        break;
    case kBeamToGirder:
        ts = Girder.tw;
        break;
    default:
        break;
    }
    return {right,
            m,
            beam,
            right ? RTopTee : LTopTee,
            right ? RBotTee : LBotTee,
            right ? RTeeFlangeBolts : LTeeFlangeBolts,
            right ? RTeeStemBolts : LTeeStemBolts,
            MemberElevX(beam) - m * beam.EndOffset,
            ts};
}
