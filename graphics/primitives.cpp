#include "graphics/primitives.h"

#include "graphics/dxf_entities.h"
#include "graphics/graphics_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "windows/kestrum_win.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

namespace {

constexpr float kFullCircle = 6.283185f;

bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

bool OnScreen(DrawingTarget t) {
    return t == DrawingTarget::Screen || t == DrawingTarget::Interface;
}

/// The device whose settings and measures the target uses: the printer, or
/// the drawing area for the screen targets and "dxf"; null for none.
platform::Surface* DeviceOf(DrawingTarget t) {
    switch (t) {
    case DrawingTarget::Printer:
        return &platform::Printer();
    case DrawingTarget::Screen:
    case DrawingTarget::Interface:
    case DrawingTarget::Dxf:
        return &DrawingArea();
    case DrawingTarget::None:
        break;
    }
    return nullptr;
}

/// Line, box or filled box on one device; a filled box is drawn with fill
/// style 0 and the device's own fill style put back afterwards.
void LineOn(platform::Surface& s, float x1, float y1, float x2, float y2, int32_t colour,
            const std::string& mode) {
    if (mode == "B") {
        s.Box(x1, y1, x2, y2, colour);
    } else if (mode == "BF") {
        const int16_t kept = s.FillStyle();
        s.SetFillStyle(platform::kFillSolid);
        s.FilledBox(x1, y1, x2, y2, colour);
        s.SetFillStyle(kept);
    } else {
        s.Line(x1, y1, x2, y2, colour);
    }
}

/// Angles the mirrored drawers pass below 0 (or above 2 pi) brought into
/// 0..2 pi, so that no device takes them for its radius-line convention.
float IntoFullTurn(float angle) {
    constexpr float turn = 6.2831853f;
    if (angle >= 0 && angle <= turn) return angle;
    angle = std::fmod(angle, turn);
    return angle < 0 ? angle + turn : angle;
}

std::vector<std::string> CutAtCarriageReturns(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void PrintLines(const std::vector<std::string>& lines, DrawingTarget target) {
    if (target == DrawingTarget::Printer) {
        platform::PrinterSurface& printer = platform::Printer();
        const float x0 = printer.CurrentX(), y0 = printer.CurrentY();
        const float h = std::fabs(printer.TextHeight(lines.front()));
        if (!Finite({x0, y0, h})) return;
        printer.SetFontSize(5);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const float y = y0 - static_cast<float>(k) * h;
            printer.SetCurrentX(x0);
            printer.SetCurrentY(y);
            const bool inside = x0 >= PaperX1 && x0 + printer.TextWidth(lines[k]) <= PaperX2 &&
                                y <= PaperY1 && y - h >= PaperY2;
            if (ReportOn || inside) printer.Print(lines[k]);
        }
        return;
    }
    platform::PictureBox& area = DrawingArea();
    const float x0 = area.CurrentX(), y0 = area.CurrentY();
    if (target == DrawingTarget::Dxf) {
        const float h = std::fabs(area.TextHeight("A"));
        if (!Finite({x0, y0, h})) return;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            float x = x0;
            DxfText(x, y0 - static_cast<float>(k) * h, lines[k], 0);
        }
        return;
    }
    const float h = std::fabs(area.TextHeight(lines.front()));
    if (!Finite({x0, y0, h})) return;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string line = lines[k];
        const float y = y0 - static_cast<float>(k) * h;
        area.SetCurrentX(x0);
        area.SetCurrentY(y);
        GrowExtents(x0, y);
        GrowExtents(x0 + area.TextWidth(line), y - std::fabs(area.TextHeight(line)));
        if (target == DrawingTarget::Interface) {
            std::replace(line.begin(), line.end(), '"', ' ');
            WriteDrawingRecord({std::string("TEXT"), double(x0), double(y), line, area.FontName(),
                                double(area.FontSize())});
        }
        area.Print(line);
    }
}

} // namespace

const char* DrawingRecordLineStyle(int16_t style) {
    switch (style) {
    case platform::kDash:
        return "DASH";
    case platform::kDot:
        return "DOT";
    case platform::kDashDot:
        return "DASH-DOT";
    case platform::kDashDotDot:
        return "DASH-DOT-DOT";
    default:
        return "SOLID";
    }
}

void WriteDrawingRecord(const std::vector<platform::WriteItem>& items) {
    if (platform::IsOpen(kDrawingRecordChannel)) platform::Ch(kDrawingRecordChannel).Write(items);
}

DrawingTarget CurrentTarget() {
    // Asked by every primitive of every drawing: the words differ in length,
    // so one comparison tells each.
    const std::string_view target = OutputTarget;
    switch (target.size()) {
    case 0:
        return DrawingTarget::Screen;
    case 5:
        return target == "Ekran" ? DrawingTarget::Screen : DrawingTarget::None;
    case 9:
        return target == "Interface" ? DrawingTarget::Interface : DrawingTarget::None;
    case 8:
        return target == "hardcopy" ? DrawingTarget::Printer : DrawingTarget::None;
    case 3:
        return target == "dxf" ? DrawingTarget::Dxf : DrawingTarget::None;
    default:
        return DrawingTarget::None;
    }
}

platform::PictureBox& DrawingArea() {
    return KestrumWin().resim;
}

void GrowExtents(float x, float y) {
    DrawMaxX = std::max(DrawMaxX, x);
    DrawMinX = std::min(DrawMinX, x);
    DrawMaxY = std::max(DrawMaxY, y);
    DrawMinY = std::min(DrawMinY, y);
}

void OKLine(float x1, float y1, float x2, float y2, int32_t colour, const std::string& mode) {
    if (!Finite({x1, y1, x2, y2})) return;
    try {
        OKDrawWidth(LineWidth);
        GrowExtents(x1, y1);
        GrowExtents(x2, y2);
        const DrawingTarget target = CurrentTarget();
        if (target == DrawingTarget::Printer) {
            LineOn(platform::Printer(), x1, y1, x2, y2, PrintBlackWhite ? 0 : colour, mode);
        } else if (OnScreen(target)) {
            platform::PictureBox& area = DrawingArea();
            LineOn(area, x1, y1, x2, y2, colour, mode);
            if (target == DrawingTarget::Interface)
                WriteDrawingRecord({std::string("LINE"), double(x1), double(y1), double(x2),
                                    double(y2), double(colour), mode,
                                    std::string(DrawingRecordLineStyle(area.DrawStyle()))});
        } else if (target == DrawingTarget::Dxf) {
            DXFLINE(x1, y1, x2, y2, colour, mode, DrawingArea().DrawStyle() > 0 ? -1 : 0);
        }
    } catch (const std::exception&) {
        // A device that fails keeps what it drew; the drawing goes on.
    }
}

void ArcBeginEnd(float& start, float& end, float angle) {
    start += angle;
    end += angle;
    if (start > 6.283185f) start -= 6.2831852f;
    if (end > 6.283185f) end -= 6.2831852f;
}

void OKCircle(float x, float y, float r, int32_t colour, float& start, float& end) {
    if (!Finite({x, y, r, start, end})) return;
    try {
        if (ArcsFollowBeamSkew) ArcBeginEnd(start, end, RBeamSkew.SkewAngle);
        const bool full = start == 0 && end == kFullCircle;
        if (!full) {
            start = IntoFullTurn(start);
            end = IntoFullTurn(end);
        }
        OKDrawWidth(LineWidth);
        const DrawingTarget target = CurrentTarget();
        const auto drawOn = [&](platform::Surface& s, int32_t c) {
            if (full)
                s.Circle(x, y, r, c);
            else
                s.Circle(x, y, r, c, start, end);
        };
        if (target == DrawingTarget::Printer) {
            drawOn(platform::Printer(), PrintBlackWhite ? 0 : colour);
        } else if (OnScreen(target)) {
            drawOn(DrawingArea(), colour);
            if (target == DrawingTarget::Interface)
                WriteDrawingRecord({std::string("CIRCLE"), double(x), double(y), double(r),
                                    double(colour), double(start), double(end)});
        } else if (target == DrawingTarget::Dxf) {
            DXFCIRCLE(x, y, r, colour, start, end);
        }
    } catch (const std::exception&) {
        // As OKLine: what was drawn stays.
    }
}

void OKCircle(float x, float y, float r, int32_t colour, const float& start, const float& end) {
    float s = start, e = end;
    OKCircle(x, y, r, colour, s, e);
}

void OKArc(float x, float y, float r, int32_t colour, float start, float end) {
    if (!Finite({x, y, r, start, end})) return;
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Printer)
        platform::Printer().Circle(x, y, r, PrintBlackWhite ? 0 : colour, start, end);
    else if (OnScreen(target))
        DrawingArea().Circle(x, y, r, colour, start, end);
}

void OKLineS(float x, float y, int32_t colour) {
    if (!Finite({x, y})) return;
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Printer)
        platform::Printer().LineTo(x, y, PrintBlackWhite ? 0 : colour);
    else if (OnScreen(target))
        DrawingArea().LineTo(x, y, colour);
}

void OKPrint(std::string& text) {
    DxfTextWidth = OKTextWidth(text);
    std::vector<std::string> lines = CutAtCarriageReturns(text);
    text = lines.back();
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::None) return;
    try {
        PrintLines(lines, target);
    } catch (const std::exception&) {
        // As OKLine: the lines printed so far stay.
    }
}

void OKPrint(const std::string& text) {
    std::string copy = text;
    OKPrint(copy);
}

float OKTextWidth(const std::string& text) {
    platform::Surface* device = DeviceOf(CurrentTarget());
    return device ? device->TextWidth(text) : 0.0f;
}

float OKTextHeight(const std::string& text) {
    platform::Surface* device = DeviceOf(CurrentTarget());
    return device ? std::fabs(device->TextHeight(text)) : 0.0f;
}

float OKFontSize() {
    platform::Surface* device = DeviceOf(CurrentTarget());
    return device ? device->FontSize() : 0.0f;
}

void OKSetFontSize(float& size) {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Printer) {
        platform::PrinterSurface& printer = platform::Printer();
        if (size < 8) {
            const std::string name = printer.FontName();
            printer.SetFontSize(size);
            printer.SetFontName(name);
        }
        printer.SetFontSize(size);
    } else if (target != DrawingTarget::None) {
        size = std::clamp(size, 2.0f, 10.0f);
        platform::PictureBox& area = DrawingArea();
        if (size < 8) {
            const std::string name = area.FontName();
            area.SetFontSize(size);
            area.SetFontName(name);
        }
        area.SetFontSize(size);
    }
}

void OKSetFontSize(const float& size) {
    float s = size;
    OKSetFontSize(s);
}

void OKDrawStyle(int16_t style) {
    if (platform::Surface* device = DeviceOf(CurrentTarget())) device->SetDrawStyle(style);
}

void OKDrawWidth(float width) {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Dxf) return;
    platform::Surface* device = DeviceOf(target);
    if (!device) return;
    const float pen = std::isfinite(width) ? std::clamp(std::round(width), 1.0f, 32767.0f) : 1.0f;
    device->SetDrawWidth(device->DrawStyle() <= 0 ? static_cast<int16_t>(pen) : int16_t{1});
}

void OKFillStyle(int16_t style) {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Dxf) return;
    if (platform::Surface* device = DeviceOf(target)) device->SetFillStyle(style);
}

int16_t OKGetFillStyle() {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Dxf) return 0;
    platform::Surface* device = DeviceOf(target);
    return device ? device->FillStyle() : int16_t{0};
}

void OKFillColor(int32_t colour) {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Printer)
        platform::Printer().SetFillColor(0);
    else if (OnScreen(target))
        DrawingArea().SetFillColor(colour);
}

void OKSetForeColor(int32_t colour) {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Printer)
        platform::Printer().SetForeColor(0);
    else if (OnScreen(target))
        DrawingArea().SetForeColor(colour);
}

void OKDrawMode(int16_t mode) {
    const DrawingTarget target = CurrentTarget();
    if (target == DrawingTarget::Printer)
        platform::Printer().SetDrawMode(platform::kCopyPen);
    else if (OnScreen(target))
        DrawingArea().SetDrawMode(mode);
}

void OKCurrentX(float x) {
    if (!std::isfinite(x)) return;
    if (platform::Surface* device = DeviceOf(CurrentTarget())) device->SetCurrentX(x);
}

void OKCurrentY(float y) {
    if (!std::isfinite(y)) return;
    if (platform::Surface* device = DeviceOf(CurrentTarget())) device->SetCurrentY(y);
}

int32_t OKColor(int16_t index) {
    switch (CurrentTarget()) {
    case DrawingTarget::Screen:
    case DrawingTarget::Interface:
        return platform::QBColor(index);
    case DrawingTarget::Dxf:
        return index;
    default:
        return 0;
    }
}
