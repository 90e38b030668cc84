#include "graphics/member_outline.h"

#include "graphics/drawing_helpers.h"
#include "graphics/primitives.h"

#include <cmath>

namespace member_outline {

float BreakRadius(float w) {
    return w / (2 * std::sin(kBreakAngle));
}

float BreakRise(float r) {
    return r * (1 - std::cos(kBreakAngle));
}

void StoreBlock(int base, int n, float x0, float y0, float sign) {
    for (int i = 1; i <= n; ++i)
        SetKeyPoint(base + i, x0 + sign * Xl[i], y0 + Yl[i]);
}

void Segment(float x1, float y1, float x2, float y2, int32_t colour, bool dotted) {
    if (dotted) OKDrawStyle(2);
    OKLine(x1, y1, x2, y2, colour);
    if (dotted) OKDrawStyle(0);
}

void PointLine(int a, int b, int32_t colour, bool dotted) {
    Segment(PointX[a], PointY[a], PointX[b], PointY[b], colour, dotted);
}

void Arc(float x, float y, float r, int32_t colour, float start, float end) {
    OKCircle(x, y, r, colour, start, end);
}

} // namespace member_outline
