#include "graphics/dimensions.h"

#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPhi = 0.26179934f; // 15 degrees
// Pi to seven places, one float step below member_outline::kPi: the dimension
// angles keep the value they were always computed with.
constexpr float kPiSevenPlaces = 3.1415926f;

/// The length as the dimension shows it: the report formatter's rounding,
/// read back (whole millimetres in metric units). Past 10000 units the
/// formatter writes an exponent form, so the length is taken whole.
float ShownLength(float L) {
    const float a = L < 10000 ? TextToSingle(f_(L)) : std::round(L);
    return Units == "Metric" ? std::round(a) : a;
}

/// The DXF text angle of a measurement, turned so that it never reads
/// upside down.
float UprightAngle(float dx, float dy) {
    float A = dx == 0 ? 90.0f : dy == 0 ? 0.0f : std::atan(dy / dx) * 180.0f / kPiSevenPlaces;
    const bool upright =
        (A >= -360 && A <= -269) || (A >= -89 && A <= 91) || (A >= 271 && A <= 360);
    if (!upright) A += A < 0 ? 180.0f : -180.0f;
    return A;
}

struct Layout {
    float p1x, p1y, p2x, p2y; // ends of piece 1 (from end 1) and piece 2 (from end 2)
    float textX, textTop;
    bool drawn = true; // false for an oblique line, whose arrows are not laid out
};

Layout LayOut(float X1, float Y1, float X2, float Y2, float w, float h, bool negativeId) {
    Layout l{};
    const float midX = (X1 + X2) / 2, midY = (Y1 + Y2) / 2;
    if (Y1 == Y2) {
        const float span = std::fabs(X2 - X1);
        const bool textOutside = 1.1f * w > span - 2 * h;
        const float reach = textOutside ? 0.55f * w : 0.0f;
        const float leftEnd = midX - reach, rightEnd = midX + reach;
        l.p1x = X1 <= X2 ? leftEnd : rightEnd;
        l.p2x = X1 <= X2 ? rightEnd : leftEnd;
        l.p1y = l.p2y = Y1;
        l.textX = midX - w / 2;
        l.textTop = Y1 + (textOutside ? 0.5f * h : h);
    } else if (X1 == X2) {
        const float m = std::fabs(Y1 - Y2);
        const float lower = std::min(Y1, Y2), upper = std::max(Y1, Y2);
        l.p1x = l.p2x = X1;
        if (m > 3.2f * h) {
            l.p1y = midY - 0.6f * h;
            l.p2y = midY + 0.6f * h;
        } else {
            l.p1y = lower - h;
            l.p2y = upper + h;
        }
        if (m > 1.1f * h) {
            l.textX = X1 - w / 2;
            l.textTop = midY + 0.5f * h;
        } else {
            l.textX = X1 >= 0 ? X1 : X1 - w;
            l.textTop = negativeId ? lower - h : upper + h + h;
        }
    } else {
        l.p1x = l.p2x = midX;
        l.p1y = l.p2y = midY;
        l.textX = midX - w / 2;
        l.textTop = midY + h;
        l.drawn = false;
    }
    return l;
}

/// The two barbs of the arrow at end (X, Y) whose line piece runs to (px, py).
void Barb(float X, float Y, float px, float py, float b, float g, bool vertical) {
    if (vertical)
        OKLine(X, Y, X + g * std::cos(b), Y + SignOf(py - Y) * g * std::fabs(std::sin(b)),
               DimensionColor);
    else
        OKLine(X, Y, X + SignOf(px - X) * g * std::fabs(std::cos(b)), Y + g * std::sin(b),
               DimensionColor);
}

} // namespace

void Uzaklik(int16_t& id, float x1, float y1, float x2, float y2, const std::string& label) {
    const bool negativeId = id < 0;
    if (negativeId) id = static_cast<int16_t>(-id);
    if (id >= kAnnotationIdCount) return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const float h = OKTextHeight("5"), g = 0.75f * h;
    // Offset; the length shown.
    const float off = DimOffset[id] + DimDrag[id];
    const float dx = x2 - x1, dy = y2 - y1;
    const float a = ShownLength(std::hypot(dx, dy));
    if (a == 0 || !std::isfinite(a) || !std::isfinite(off)) return;
    // Direction.
    const float theta = dx == 0  ? SignOf(dy) * 1.5707963f
                        : dx < 0 ? std::atan(dy / dx) + kPiSevenPlaces
                                 : std::atan(dy / dx);
    // Ends of the dimension line.
    float X1, Y1, X2, Y2;
    if (dx != 0 && dy != 0) {
        X1 = x1 - dy / a * off;
        Y1 = y1 + dx / a * off;
        X2 = x2 - dy / a * off;
        Y2 = y2 + dx / a * off;
    } else {
        const float ox = std::fabs(dy / a) * off, oy = std::fabs(dx / a) * off;
        X1 = x1 + ox;
        Y1 = y1 + oy;
        X2 = x2 + ox;
        Y2 = y2 + oy;
    }
    // Line, text and arrows, unless the line is being dragged.
    if (!DraggingDimension) {
        std::string text = label + ftin_(a);
        const float w = OKTextWidth(text);
        const Layout l = LayOut(X1, Y1, X2, Y2, w, h, negativeId);
        OKCurrentX(l.textX);
        OKCurrentY(l.textTop);
        DxfTextJustification = 1;
        DxfTextCentred = -1;
        DxfTextAngle = UprightAngle(dx, dy);
        OKPrint(text);
        DxfTextCentred = 0;
        DxfTextAngle = 0;
        OKLine(X1, Y1, l.p1x, l.p1y, DimensionColor);
        OKLine(X2, Y2, l.p2x, l.p2y, DimensionColor);
        if (l.drawn) {
            const bool vertical = X1 == X2;
            Barb(X1, Y1, l.p1x, l.p1y, theta - kPhi, g, vertical);
            Barb(X2, Y2, l.p2x, l.p2y, theta + kPhi, g, vertical);
            Barb(X1, Y1, l.p1x, l.p1y, theta + kPhi, g, vertical);
            Barb(X2, Y2, l.p2x, l.p2y, theta - kPhi, g, vertical);
        }
    }
    // Extension lines, a gap from the points and as far past the line.
    const float c = DraggingDimension ? 0.0f : g * std::fabs(std::cos(theta));
    const float e = DraggingDimension ? 0.0f : g * std::fabs(std::sin(theta));
    const float ends[2][4] = {{x1, y1, X1, Y1}, {x2, y2, X2, Y2}};
    for (const auto& end : ends) {
        const float sx = SignOf(end[2] - end[0]), sy = SignOf(end[3] - end[1]);
        OKLine(end[0] + sx * e, end[1] + sy * c, end[2] + sx * e, end[3] + sy * c, DimensionColor);
    }
    // Kept for dragging, and counted in the drawing's extents.
    DimX1[id] = X1;
    DimY1[id] = Y1;
    DimX2[id] = X2;
    DimY2[id] = Y2;
    GrowExtents(x1, y1);
    GrowExtents(x2, y2);
}

void Uzaklik(const int16_t& id, float x1, float y1, float x2, float y2, const std::string& label) {
    int16_t copy = id;
    Uzaklik(copy, x1, y1, x2, y2, label);
}
