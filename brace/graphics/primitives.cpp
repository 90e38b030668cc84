#include "brace/graphics/primitives.h"

#include "brace/graphics/dxf_entities.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/units.h"
#include "brace/windows/kes_brace.h"
#include "graphics/primitives.h"
#include "platform/files/channels.h"
#include "platform/shell/globals_reset.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace brace {

int32_t CurrentPen = 0;
float DxfPenX = 0;
float DxfPenY = 0;
float DrawMinX = 0;
float DrawMaxX = 0;
float DrawMinY = 0;
float DrawMaxY = 0;

namespace {
bool recordingTexts = false;
std::vector<PrintedText> printedTexts;

/// The box of the lines and circles drawn since StartDrawnExtents.
struct DrawnBox {
    bool any = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};
DrawnBox drawn;

void TakeDrawn(float x, float y) {
    if (!drawn.any) {
        drawn = {true, x, x, y, y};
        return;
    }
    drawn.minX = std::min(drawn.minX, x);
    drawn.maxX = std::max(drawn.maxX, x);
    drawn.minY = std::min(drawn.minY, y);
    drawn.maxY = std::max(drawn.maxY, y);
}

bool measuringTexts = false;
std::vector<PrintedText> measuredTexts;
int textOwner = -1;

void RecordText(float x, float y, float w, float h) {
    if (!(w > 0 && h > 0)) return;
    if (measuringTexts)
        measuredTexts.push_back({x, y, x + w, y - h, textOwner});
    else if (recordingTexts)
        printedTexts.push_back({x, y, x + w, y - h, textOwner});
}
} // namespace

void StartDrawnExtents() {
    drawn = {};
}

bool DrawnExtents(float& minX, float& maxX, float& minY, float& maxY) {
    if (!drawn.any) return false;
    minX = drawn.minX;
    maxX = drawn.maxX;
    minY = drawn.minY;
    maxY = drawn.maxY;
    return true;
}

void ResetBraceDrawingGlobals() {
    CurrentPen = 0;
    DxfPenX = DxfPenY = 0;
    DrawMinX = DrawMaxX = DrawMinY = DrawMaxY = 0;
    drawn = {};
    recordingTexts = false;
    printedTexts.clear();
    measuringTexts = false;
    measuredTexts.clear();
    textOwner = -1;
}

void StartRecordingTexts() {
    textOwner = -1;
    printedTexts.clear();
    recordingTexts = true;
}

void StopRecordingTexts() {
    textOwner = -1;
    recordingTexts = false;
}

bool RecordingTexts() {
    return recordingTexts;
}

const std::vector<PrintedText>& PrintedTexts() {
    return printedTexts;
}

void ReserveText(const PrintedText& box) {
    if (measuringTexts)
        measuredTexts.push_back(box);
    else if (recordingTexts)
        printedTexts.push_back(box);
}

void StartMeasuringTexts() {
    textOwner = -1;
    measuredTexts.clear();
    measuringTexts = true;
}

bool MeasuringTexts() {
    return measuringTexts;
}

void SetTextOwner(int owner) {
    textOwner = owner;
}

std::vector<PrintedText> StopMeasuringTexts() {
    measuringTexts = false;
    textOwner = -1;
    std::vector<PrintedText> boxes;
    boxes.swap(measuredTexts);
    return boxes;
}

namespace {
const bool kBraceDrawingResetRegistered = platform::RegisterGlobalsReset(&ResetBraceDrawingGlobals);

// Beyond this a coordinate is a failed computation, not a drawing: the
// device would overflow converting it to twips.
constexpr float kLargestCoordinate = 1e9f;
// A position assignment that fails is tried once more, then left.
constexpr int kPositionTries = 2;
// A dashed line of a few thousand steps is already longer than any joint.
constexpr long kMostDashSteps = 100000;

bool Usable(float v) {
    return std::isfinite(v) && std::fabs(v) <= kLargestCoordinate;
}

bool IsFullTurn(float angle) {
    return std::fabs(angle - 2 * Pi) < 1e-5f;
}
bool IsFullTurnBack(float angle) {
    return std::fabs(angle + 2 * Pi) < 1e-5f;
}

void LineOn(platform::Surface& s, float x1, float y1, float x2, float y2, int32_t colour,
            const std::string& mode) {
    if (mode == "B") {
        s.Box(x1, y1, x2, y2, colour);
    } else if (mode == "BF") {
        s.SetFillStyle(platform::kFillSolid);
        s.FilledBox(x1, y1, x2, y2, colour);
        s.SetFillStyle(platform::kFillTransparent);
    } else {
        s.Line(x1, y1, x2, y2, colour);
    }
}

/// Step 1 of a line: one solid element on the target.
void SolidLine(OutputTarget target, float x1, float y1, float x2, float y2, int32_t colour,
               const std::string& mode) {
    platform::Surface& area = DrawingSurface();
    const int16_t keptWidth = area.DrawWidth();
    GrDrawWidth(LineWidth);
    switch (target) {
    case OutputTarget::Printer: {
        platform::Surface& p = platform::Printer();
        const int16_t keptPrinterWidth = p.DrawWidth();
        if (p.DrawStyle() != platform::kSolid) p.SetDrawWidth(1);
        LineOn(p, x1, y1, x2, y2, colour, mode);
        p.SetDrawWidth(keptPrinterWidth);
        break;
    }
    case OutputTarget::Screen:
    case OutputTarget::Interface:
        LineOn(area, x1, y1, x2, y2, colour, mode);
        if (target == OutputTarget::Interface)
            ::WriteDrawingRecord({std::string("LINE"), double(x1), double(y1), double(x2),
                                  double(y2), double(colour), mode,
                                  std::string(::DrawingRecordLineStyle(area.DrawStyle()))});
        break;
    case OutputTarget::Dxf:
        WriteDxfLine(x1, y1, x2, y2, colour, mode);
        break;
    case OutputTarget::None:
        break;
    }
    area.SetDrawWidth(keptWidth);
}

/// The steps of a dashed line that its target's window can show.
struct VisibleSteps {
    long first = 0, last = -1;
};

/// The steps k (dash k runs from (x1, y1) + k d to (x1, y1) + (k + 1) d) of
/// 0..n that reach into the window the target shows, a step of slack each
/// side: the view window on the screen, in the drawing records and in DXF,
/// the printed window (the printer's own user scale) on the printer. A line
/// of a joint whose design ran away (a connector tens of thousands of inches
/// long) would otherwise be drawn, recorded and written as a hundred
/// thousand dashes nobody can see; those inside come out as before. Without
/// a window (a view narrower or lower than LengthFactor, which GrScale does
/// not map, or a printer not given a scale) every step is drawn.
VisibleSteps StepsInWindow(OutputTarget target, float x1, float y1, double dx, double dy, long n) {
    VisibleSteps all{0, n};
    double left = ViewLeft, right = ViewRight, top = ViewTop, bottom = ViewBottom;
    if (target == OutputTarget::Printer) {
        const platform::Surface& p = platform::Printer();
        if (p.ScaleMode() != platform::kScaleUser) return all;
        left = p.ScaleLeft();
        top = p.ScaleTop();
        right = left + p.ScaleWidth();
        bottom = top + p.ScaleHeight();
    }
    const double least = LengthFactor > 0 ? LengthFactor : 1;
    if (!(std::fabs(right - left) >= least) || !(std::fabs(top - bottom) >= least) ||
        !std::isfinite(right - left) || !std::isfinite(top - bottom))
        return all;
    // The line's parameter range inside the window, one slab at a time.
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool outside = false;
    auto slab = [&](double from, double step, double a, double b) {
        if (a > b) std::swap(a, b);
        if (step == 0) {
            outside = outside || from < a || from > b;
            return;
        }
        double u1 = (a - from) / step, u2 = (b - from) / step;
        if (u1 > u2) std::swap(u1, u2);
        lo = std::max(lo, u1);
        hi = std::min(hi, u2);
    };
    slab(x1, dx, left, right);
    slab(y1, dy, top, bottom);
    if (outside || !(lo <= hi)) return {0, -1};
    VisibleSteps v;
    v.first = lo <= 0 ? 0 : long(std::min<double>(double(n) + 1, std::floor(lo) - 1));
    v.last = hi >= double(n) ? n : long(std::max(-1.0, std::ceil(hi) + 1));
    v.first = std::max(0L, v.first);
    v.last = std::min(n, v.last);
    return v;
}

/// A styled line as solid dashes along twentieths of it (at most LengthFactor).
void DashedLine(OutputTarget target, float x1, float y1, float x2, float y2, int32_t colour,
                const std::string& mode) {
    float dx = (x2 - x1) / 20, dy = (y2 - y1) / 20;
    const float step = std::hypot(dx, dy);
    if (!(step > 0)) return;
    if (step > LengthFactor && LengthFactor > 0) {
        dx *= LengthFactor / step;
        dy *= LengthFactor / step;
    }
    const float stepLength = std::hypot(dx, dy);
    const double length = std::hypot(double(x2) - x1, double(y2) - y1);
    const long n = std::min(kMostDashSteps, long(std::nearbyint(length / stepLength - 1)));
    const VisibleSteps shown = StepsInWindow(target, x1, y1, dx, dy, n);
    platform::Surface& area = DrawingSurface();
    const int16_t style = area.DrawStyle();
    area.SetDrawStyle(platform::kSolid);
    auto dash = [&](long k) {
        SolidLine(target, x1 + k * dx, y1 + k * dy, x1 + (k + 1) * dx, y1 + (k + 1) * dy, colour,
                  mode);
    };
    // Dashes and filled gaps start where the whole line's pattern has them.
    for (long k = shown.first + shown.first % 2; k <= shown.last; k += 2)
        dash(k);
    if ((style == platform::kDashDot || style == platform::kDashDotDot) && n > 0)
        for (long k = 1 + (std::max(1L, shown.first) + 4) / 6 * 6; k <= shown.last; k += 6)
            dash(k);
    area.SetDrawStyle(style);
}

void GrowExtentsByText(float x, float y, float w, float h) {
    if (w == 0 || h == 0) return;
    DrawMaxX = std::max({DrawMaxX, x, x + w});
    DrawMinX = std::min({DrawMinX, x, x + w});
    DrawMaxY = std::max({DrawMaxY, y, y - h});
    DrawMinY = std::min({DrawMinY, y, y - h});
}

/// Sets a current point: a value the device cannot take is tried once more,
/// then left.
template <class Set> void AssignPosition(float v, Set set) {
    if (!std::isfinite(v)) return;
    for (int attempt = 0; attempt < kPositionTries; ++attempt) {
        try {
            set(v);
            return;
        } catch (...) {
        }
    }
}

/// The current point a printed text leaves, without printing it: the start
/// of the line after it, as the texts printed next from it expect.
void AdvanceAsPrinted(platform::Surface& s, float y, const std::string& text) {
    s.SetCurrentX(s.ScaleLeft());
    s.SetCurrentY(y + s.TextHeight(text));
}

/// The surface of a target that has one (the drawing area for "dxf").
platform::Surface* MeasuringSurface(OutputTarget target) {
    switch (target) {
    case OutputTarget::Printer:
        return &platform::Printer();
    case OutputTarget::None:
        return nullptr;
    default:
        return &DrawingSurface();
    }
}

} // namespace

OutputTarget CurrentOutputTarget() {
    if (OutputDevice.empty() || OutputDevice == "Ekran") return OutputTarget::Screen;
    if (OutputDevice == "Interface") return OutputTarget::Interface;
    if (OutputDevice == "hardcopy") return OutputTarget::Printer;
    if (OutputDevice == "dxf") return OutputTarget::Dxf;
    return OutputTarget::None;
}

platform::Surface& DrawingSurface() {
    return KesBrace().Resim;
}

void GrLine(float x1, float y1, float x2, float y2, int32_t colour, const std::string& mode) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::None || measuringTexts) return;
    if (!Usable(x1) || !Usable(y1) || !Usable(x2) || !Usable(y2)) return;
    TakeDrawn(x1, y1);
    TakeDrawn(x2, y2);
    try {
        if (DrawingSurface().DrawStyle() == platform::kSolid)
            SolidLine(target, x1, y1, x2, y2, colour, mode);
        else
            DashedLine(target, x1, y1, x2, y2, colour, mode);
    } catch (...) {
        // A line the device refuses is left out; the drawing goes on.
    }
}

void GrCircle(float x, float y, float r, int32_t colour, float start, float end) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::None || measuringTexts) return;
    if (!Usable(x) || !Usable(y) || !Usable(r) || !std::isfinite(start) || !std::isfinite(end))
        return;
    TakeDrawn(x - r, y - r);
    TakeDrawn(x + r, y + r);
    try {
        GrDrawWidth(LineWidth);
        bool filled = true;
        if (IsFullTurnBack(end)) {
            end = 2 * Pi;
            filled = false;
        }
        platform::Surface* device =
            target == OutputTarget::Printer ? &platform::Printer() : &DrawingSurface();
        if (start == 0 && IsFullTurn(end)) {
            GrFillColor(colour);
            GrFillStyle(filled ? platform::kFillSolid : platform::kFillTransparent);
            if (target == OutputTarget::Dxf)
                WriteDxfCurve(x, y, r, colour, 0, 2 * Pi, 0);
            else
                device->Circle(x, y, r, colour);
            if (target == OutputTarget::Interface)
                ::WriteDrawingRecord({std::string("CIRCLE"), double(x), double(y), double(r),
                                      double(colour), 0.0, double(2 * Pi)});
            GrFillStyle(platform::kFillTransparent);
        } else if (target == OutputTarget::Dxf) {
            WriteDxfCurve(x, y, r, colour, start, end, 0);
        } else {
            device->Circle(x, y, r, colour, start, end);
            if (target == OutputTarget::Interface)
                ::WriteDrawingRecord({std::string("CIRCLE"), double(x), double(y), double(r),
                                      double(colour), double(start), double(end)});
        }
    } catch (...) {
        // A circle the device refuses is left out; the drawing goes on.
    }
}

void GrPrint(const std::string& text) {
    const OutputTarget target = CurrentOutputTarget();
    switch (target) {
    case OutputTarget::None:
        return;
    case OutputTarget::Dxf:
        RecordText(DxfPenX, DxfPenY, GrTextWidth(text), GrTextHeight(text));
        if (!measuringTexts) WriteDxfText(DxfPenX, DxfPenY, text);
        return;
    case OutputTarget::Printer: {
        platform::Surface& p = platform::Printer();
        const float w = p.TextWidth(text), h = std::fabs(p.TextHeight(text));
        const float x = p.CurrentX(), y = p.CurrentY();
        if (x < ViewLeft || x + w > ViewRight || y > ViewTop || y - h < ViewBottom) return;
        if (measuringTexts) {
            RecordText(x, y, w, h);
            AdvanceAsPrinted(p, y, text);
            return;
        }
        p.Print(text);
        GrowExtentsByText(x, y, w, h);
        RecordText(x, y, w, h);
        return;
    }
    default: {
        platform::Surface& area = DrawingSurface();
        const float w = area.TextWidth(text), h = std::fabs(area.TextHeight(text));
        const float x = area.CurrentX(), y = area.CurrentY();
        if (measuringTexts) {
            RecordText(x, y, w, h);
            AdvanceAsPrinted(area, y, text);
            return;
        }
        if (target == OutputTarget::Interface)
            ::WriteDrawingRecord({std::string("TEXT"), double(x), double(y), text, area.FontName(),
                                  double(area.FontSize())});
        area.Print(text);
        GrowExtentsByText(x, y, w, h);
        RecordText(x, y, w, h);
        return;
    }
    }
}

void GrCurrentX(float x) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Dxf)
        AssignPosition(x, [](float v) { DxfPenX = v; });
    else if (platform::Surface* s = MeasuringSurface(target))
        AssignPosition(x, [s](float v) { s->SetCurrentX(v); });
}

void GrCurrentY(float y) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Dxf)
        AssignPosition(y, [](float v) { DxfPenY = v; });
    else if (platform::Surface* s = MeasuringSurface(target))
        AssignPosition(y, [s](float v) { s->SetCurrentY(v); });
}

float GrGetCurrentY() {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Dxf) return DxfPenY;
    platform::Surface* s = MeasuringSurface(target);
    return s ? s->CurrentY() : 0;
}

float GrTextWidth(const std::string& text) {
    const OutputTarget target = CurrentOutputTarget();
    platform::Surface* s = MeasuringSurface(target);
    if (!s) return 0;
    const float w = s->TextWidth(text);
    return target == OutputTarget::Dxf ? 2 * w : w;
}

float GrTextHeight(const std::string& text) {
    platform::Surface* s = MeasuringSurface(CurrentOutputTarget());
    return s ? std::fabs(s->TextHeight(text)) : 0;
}

float GrFontSize() {
    platform::Surface* s = MeasuringSurface(CurrentOutputTarget());
    return s ? s->FontSize() : 0;
}

void GrSetFontSize(float size) {
    const OutputTarget target = CurrentOutputTarget();
    if (!(size > 0) || !std::isfinite(size)) return;
    if (target == OutputTarget::Printer) {
        platform::Surface& p = platform::Printer();
        if (size < 8) {
            // Naming the face again makes the printer pick one that has the small size.
            const std::string name = p.FontName();
            p.SetFontSize(size);
            p.SetFontName(name);
        }
        p.SetFontSize(size);
    } else if (platform::Surface* s = MeasuringSurface(target)) {
        s->SetFontSize(size);
    }
    // The font dialog opens at the size in use.
    KesBrace().DialogFont.size = size;
}

void GrDrawStyle(int16_t style) {
    const OutputTarget target = CurrentOutputTarget();
    if (platform::Surface* s = MeasuringSurface(target)) s->SetDrawStyle(style);
}

void GrDrawWidth(float width) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Dxf || target == OutputTarget::None) return;
    platform::Surface& s = *MeasuringSurface(target);
    const float w = std::clamp(std::isfinite(width) ? width : 1.0f, 1.0f, 32767.0f);
    s.SetDrawWidth(s.DrawStyle() == platform::kSolid ? int16_t(std::lround(w)) : 1);
}

void GrDrawMode(int16_t mode) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Printer)
        platform::Printer().SetDrawMode(platform::kCopyPen);
    else if (target == OutputTarget::Screen || target == OutputTarget::Interface)
        DrawingSurface().SetDrawMode(mode);
}

void GrFillStyle(int16_t style) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Printer)
        platform::Printer().SetFillStyle(style);
    else if (target == OutputTarget::Screen || target == OutputTarget::Interface)
        DrawingSurface().SetFillStyle(style);
}

void GrFillColor(int32_t colour) {
    const OutputTarget target = CurrentOutputTarget();
    if (target == OutputTarget::Printer)
        platform::Printer().SetFillColor(platform::QBColor(0));
    else if (target == OutputTarget::Screen || target == OutputTarget::Interface)
        DrawingSurface().SetFillColor(colour);
}

int32_t GrColor(int16_t n) {
    switch (CurrentOutputTarget()) {
    case OutputTarget::Printer:
        return platform::QBColor(0);
    case OutputTarget::Dxf:
        return n;
    case OutputTarget::None:
        return 0;
    default:
        return platform::QBColor(n);
    }
}

} // namespace brace
