#include "brace/graphics/elevation.h"

#include "brace/graphics/dimensions.h"
#include "brace/graphics/primitives.h"
#include "brace/records/annotations.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/members.h"
#include "platform/shell/globals_reset.h"
#include "platform/surface/surface.h"

#include <cmath>

namespace brace {

int16_t PickedCalloutIndex = -1;
int16_t WeldSymbolDragging = 0;
bool DragActive = false;
int16_t GussetCornerGrabbed = 0;
int16_t CalloutDragging = 0;

namespace {
void ResetElevationState() {
    PickedCalloutIndex = -1;
    WeldSymbolDragging = 0;
    DragActive = false;
    GussetCornerGrabbed = CalloutDragging = 0;
}
const bool kElevationResetRegistered = platform::RegisterGlobalsReset(&ResetElevationState);
} // namespace

namespace elevation {

namespace {
constexpr float kBreakTheta = 0.3f;
constexpr float kTwoPi = 6.28318531f;

float Wrapped(float a) {
    float r = std::fmod(a, kTwoPi);
    if (r < 0) r += kTwoPi;
    return r;
}
} // namespace

BreakLine BreakAcross(float w) {
    BreakLine b;
    b.R = w / (2 * std::sin(kBreakTheta));
    b.s = 2 * b.R * (1 - std::cos(kBreakTheta));
    return b;
}

void BreakArc(float cx, float cy, float R, float A) {
    if (!(R > 0)) return;
    GrCircle(cx, cy, R, CurrentPen, Wrapped(A - 0.05f), Wrapped(A + 0.32f));
}

float Px(int n) {
    return n >= 1 && n <= GeomPointLast ? GeomPointX[n] : 0;
}
float Py(int n) {
    return n >= 1 && n <= GeomPointLast ? GeomPointY[n] : 0;
}

void Seg(int a, int b) {
    GrLine(Px(a), Py(a), Px(b), Py(b), CurrentPen);
}
void Seg(float x1, float y1, float x2, float y2) {
    GrLine(x1, y1, x2, y2, CurrentPen);
}

void Solid() {
    GrDrawStyle(platform::kSolid);
    GrDrawWidth(3);
}
void Hidden() {
    GrDrawStyle(2);
    GrDrawWidth(1);
}

bool Framed() {
    const OutputTarget t = CurrentOutputTarget();
    return t == OutputTarget::Screen || t == OutputTarget::Interface || t == OutputTarget::Printer;
}

Inside InsideTheView() {
    const float w = 2 * GrTextWidth("W"), h = 2 * GrTextHeight("5");
    return {ViewLeft + w, ViewTop - h, ViewRight - w, ViewBottom + h};
}

namespace {
/// How far, in steps, a block is looked for a clear place.
constexpr int kClearSteps = 40;

bool Overlap(const PrintedText& a, const PrintedText& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
} // namespace

ClearMove ClearPlace(const PrintedText& block, float h, float away, int owner) {
    ClearMove move;
    if (!RecordingTexts() || !(h > 0)) return move;
    const bool framed = Framed();
    const Inside in = InsideTheView();
    if (framed) {
        if (block.right > in.right) move.dx = in.right - block.right;
        if (block.left + move.dx < in.left) move.dx = in.left - block.left;
        if (block.top > in.top) move.dy = in.top - block.top;
        if (block.bottom + move.dy < in.bottom) move.dy = in.bottom - block.bottom;
    }
    const auto clear = [&](float down) {
        const PrintedText box{block.left + move.dx, block.top + move.dy + down,
                              block.right + move.dx, block.bottom + move.dy + down};
        if (framed && (box.top > in.top || box.bottom < in.bottom)) return false;
        for (const PrintedText& t : PrintedTexts())
            if ((owner < 0 || t.owner != owner) && Overlap(box, t)) return false;
        return true;
    };
    const float step = away >= 0 ? h : -h;
    if (clear(0)) return move;
    for (int k = 1; k <= kClearSteps; ++k)
        for (const float dir : {step, -step})
            if (clear(dir * float(k))) {
                move.dy += dir * float(k);
                return move;
            }
    return move;
}

bool AnyMember() {
    for (int m = 0; m < MemberCount; ++m)
        if (!member[m].Section.empty()) return true;
    return false;
}

std::string GeneralWeldNoteText() {
    return "All Welds Are " + ElectrodeName;
}

bool Present(int m) {
    return m >= 0 && m < MemberCount && !IsEmptySlot(m);
}

bool Shown(int m) {
    switch (m) {
    case 1:
        return ShowLowerRight || ShowUpperRight;
    case 2:
        return ShowUpperLeft || ShowLowerLeft;
    case 3:
        return ShowUpperRight;
    case 4:
        return ShowLowerRight;
    case 5:
        return ShowUpperLeft;
    case 6:
        return ShowLowerLeft;
    default:
        return true;
    }
}

float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

void PlaceDimension(int n, float offset, int ref1, int ref2, float x1, float y1, float x2, float y2,
                    Measure how, const std::string& prefix) {
    if (n < 1 || n > DimensionLast) return;
    DimensionEntry& e = DimensionTable[n];
    e.Offset = offset;
    e.FromPoint = int16_t(ref1);
    e.ToPoint = int16_t(ref2);
    float length = std::hypot(x2 - x1, y2 - y1);
    if (how == Measure::Horizontal) length = std::fabs(x2 - x1);
    if (how == Measure::Vertical) length = std::fabs(y2 - y1);
    e.Distance.value = length;
    DimensionHorizontal = how == Measure::Horizontal ? int16_t(-1) : int16_t(0);
    DimensionVertical = how == Measure::Vertical ? int16_t(-1) : int16_t(0);
    GrUzaklik(n, x1, y1, x2, y2, prefix);
    DimensionHorizontal = DimensionVertical = 0;
}

void PointDimension(int n, float offset, int a, int b, Measure how) {
    PlaceDimension(n, offset, a, b, Px(a), Py(a), Px(b), Py(b), how);
}

} // namespace elevation

void SetBraceEndTips() {
    for (int m = 3; m <= 6; ++m) {
        if (SectionType[m] == 0) continue;
        // In a V joint the corner facing the column is the one facing the
        // other brace; on a column side it is the beam-side corner.
        if (JointConfiguration == 1) {
            BraceEndTipX[m] = BraceEndColumnSideX[m];
            BraceEndTipY[m] = BraceEndColumnSideY[m];
        } else {
            BraceEndTipX[m] = BraceEndBeamSideX[m];
            BraceEndTipY[m] = BraceEndBeamSideY[m];
        }
    }
}

} // namespace brace
