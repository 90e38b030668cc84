#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kMinimumDevice = 1.0f;

size_t CountCodePoints(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Splits at "\r\n", "\n" or "\r"; an empty text is one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

int32_t QBColor(int16_t index) {
    static const int32_t table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return index >= 0 && index < 16 ? table[index] : 0;
}

// Canvas ---------------------------------------------------------------------

float FixedTextWidthTwips(std::string_view line, const Font& font) {
    return static_cast<float>(CountCodePoints(line)) * font.size * 10.0f;
}

float FixedLineHeightTwips(const Font& font) {
    return font.size * 24.0f;
}

float Canvas::TextWidthTwips(std::string_view line, const Font& font) const {
    return FixedTextWidthTwips(line, font);
}

float Canvas::LineHeightTwips(const Font& font) const {
    return FixedLineHeightTwips(font);
}

void RecordingCanvas::Draw(const Primitive& primitive) {
    primitives_.push_back(primitive);
}
void RecordingCanvas::Clear(int32_t) {
    primitives_.clear();
}
void RecordingCanvas::NewPage() {
    ++page_;
}

void RecordingCanvas::EndDoc() {
    ++documents_;
    page_ = 1;
}

void RecordingCanvas::KillDoc() {
    ++killed_;
    page_ = 1;
    primitives_.clear();
}

PageMetrics RecordingCanvas::Paper() const {
    PageMetrics page;
    if (orientation_ == 2) {
        std::swap(page.paperWidth, page.paperHeight);
        std::swap(page.printableWidth, page.printableHeight);
    }
    return page;
}

void RecordingCanvas::Reset() {
    primitives_.clear();
    page_ = 1;
    documents_ = 0;
    killed_ = 0;
}

// Surface --------------------------------------------------------------------

Surface::Surface(float deviceWidthTwips, float deviceHeightTwips)
    : canvas_(std::make_unique<RecordingCanvas>()),
      deviceWidth_(std::max(kMinimumDevice, deviceWidthTwips)),
      deviceHeight_(std::max(kMinimumDevice, deviceHeightTwips)), scaleWidth_(deviceWidth_),
      scaleHeight_(deviceHeight_) {}

Surface::~Surface() = default;

void Surface::SetCanvas(std::unique_ptr<Canvas> canvas) {
    canvas_ = canvas ? std::move(canvas) : std::make_unique<RecordingCanvas>();
    canvas_->Resize(deviceWidth_, deviceHeight_);
    if (scaleMode_ != kScaleUser) ApplyScaleMode();
}

void Surface::Scale(float x1, float y1, float x2, float y2) {
    if (x1 == x2 || y1 == y2) return;
    scaleMode_ = kScaleUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Surface::ScaleReset() {
    scaleMode_ = kScaleTwips;
    ApplyScaleMode();
}

void Surface::SetScaleLeft(float v) {
    scaleMode_ = kScaleUser;
    scaleLeft_ = v;
}

void Surface::SetScaleTop(float v) {
    scaleMode_ = kScaleUser;
    scaleTop_ = v;
}

void Surface::SetScaleWidth(float v) {
    if (v == 0) return;
    scaleMode_ = kScaleUser;
    scaleWidth_ = v;
}

void Surface::SetScaleHeight(float v) {
    if (v == 0) return;
    scaleMode_ = kScaleUser;
    scaleHeight_ = v;
}

void Surface::SetScaleMode(int16_t mode) {
    if (mode < kScaleUser || mode > kScaleCentimeters) return;
    scaleMode_ = mode;
    if (mode != kScaleUser) ApplyScaleMode();
}

float Surface::UnitTwips(int16_t mode, bool horizontal) const {
    switch (mode) {
    case kScaleUser:
        return horizontal ? deviceWidth_ / scaleWidth_ : deviceHeight_ / scaleHeight_;
    case kScalePoints:
        return 20.0f;
    case kScalePixels:
        return canvas_->TwipsPerPixel();
    case 4:
        return horizontal ? 120.0f : 240.0f; // characters
    case kScaleInches:
        return 1440.0f;
    case kScaleMillimeters:
        return 1440.0f / 25.4f;
    case kScaleCentimeters:
        return 1440.0f / 2.54f;
    default:
        return 1.0f;
    }
}

void Surface::ApplyScaleMode() {
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = deviceWidth_ / UnitTwips(scaleMode_, true);
    scaleHeight_ = deviceHeight_ / UnitTwips(scaleMode_, false);
}

float Surface::ScaleX(float width, int16_t fromMode, int16_t toMode) const {
    return width * UnitTwips(fromMode, true) / UnitTwips(toMode, true);
}

float Surface::ScaleY(float height, int16_t fromMode, int16_t toMode) const {
    return height * UnitTwips(fromMode, false) / UnitTwips(toMode, false);
}

void Surface::SetDeviceSize(float widthTwips, float heightTwips) {
    deviceWidth_ = std::max(kMinimumDevice, widthTwips);
    deviceHeight_ = std::max(kMinimumDevice, heightTwips);
    canvas_->Resize(deviceWidth_, deviceHeight_);
    if (scaleMode_ != kScaleUser) ApplyScaleMode();
}

void Surface::SetBackColor(int32_t c) {
    backColor_ = c;
    canvas_->Clear(c);
}

void Surface::SetDrawWidth(int16_t w) {
    state_.drawWidth = std::max<int16_t>(1, w);
}

void Surface::SetFontSize(float s) {
    if (s > 0) state_.font.size = s;
}

float Surface::ToDeviceX(float x) const {
    return (x - scaleLeft_) * deviceWidth_ / scaleWidth_;
}
float Surface::ToDeviceY(float y) const {
    return (y - scaleTop_) * deviceHeight_ / scaleHeight_;
}
float Surface::FromDeviceX(float t) const {
    return scaleLeft_ + t * scaleWidth_ / deviceWidth_;
}
float Surface::FromDeviceY(float t) const {
    return scaleTop_ + t * scaleHeight_ / deviceHeight_;
}

Primitive Surface::Make(PrimitiveKind kind, int32_t color) const {
    Primitive p;
    p.kind = kind;
    p.state = state_;
    p.color = color == kForeColor ? state_.foreColor : color;
    p.page = currentPage_;
    return p;
}

void Surface::Emit(Primitive& p) {
    p.dx1 = ToDeviceX(p.x1);
    p.dy1 = ToDeviceY(p.y1);
    p.dx2 = ToDeviceX(p.x2);
    p.dy2 = ToDeviceY(p.y2);
    if (p.kind == PrimitiveKind::Circle) {
        // The radius is measured along the horizontal scale, as the toolkit does.
        const float r = std::fabs(p.radius * deviceWidth_ / scaleWidth_);
        const float aspect = std::fabs(p.aspect);
        if (aspect <= 1.0f) {
            p.dRadiusX = r;
            p.dRadiusY = r * aspect;
        } else {
            p.dRadiusY = r;
            p.dRadiusX = r / aspect;
        }
    }
    canvas_->Draw(p);
}

void Surface::Span(PrimitiveKind kind, float x1, float y1, float x2, float y2, int32_t color) {
    Primitive p = Make(kind, color);
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    Emit(p);
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Line(float x1, float y1, float x2, float y2, int32_t color) {
    Span(PrimitiveKind::Line, x1, y1, x2, y2, color);
}

void Surface::LineTo(float x2, float y2, int32_t color) {
    Line(currentX_, currentY_, x2, y2, color);
}

void Surface::Box(float x1, float y1, float x2, float y2, int32_t color) {
    Span(PrimitiveKind::Box, x1, y1, x2, y2, color);
}

void Surface::FilledBox(float x1, float y1, float x2, float y2, int32_t color) {
    Span(PrimitiveKind::FilledBox, x1, y1, x2, y2, color);
}

void Surface::Circle(float x, float y, float radius, int32_t color, std::optional<float> start,
                     std::optional<float> end, float aspect) {
    Primitive p = Make(PrimitiveKind::Circle, color);
    p.x1 = p.x2 = x;
    p.y1 = p.y2 = y;
    p.radius = radius;
    p.start = start;
    p.end = end;
    p.aspect = aspect == 0 ? 1.0f : aspect;
    Emit(p);
    currentX_ = x;
    currentY_ = y;
}

void Surface::PSet(float x, float y, int32_t color) {
    Primitive p = Make(PrimitiveKind::Point, color);
    p.x1 = p.x2 = x;
    p.y1 = p.y2 = y;
    Emit(p);
    currentX_ = x;
    currentY_ = y;
}

void Surface::Print(std::string_view text, bool newline) {
    const auto lines = SplitLines(text);
    const float lineStep = canvas_->LineHeightTwips(state_.font) * scaleHeight_ / deviceHeight_;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty()) {
            Primitive p = Make(PrimitiveKind::Text, kForeColor);
            p.x1 = p.x2 = currentX_;
            p.y1 = p.y2 = currentY_;
            p.text = std::string(lines[i]);
            Emit(p);
        }
        if (i + 1 < lines.size() || newline) {
            currentX_ = scaleLeft_;
            currentY_ += lineStep;
        } else {
            currentX_ += TextWidth(lines[i]);
        }
    }
}

void Surface::Cls() {
    canvas_->Clear(backColor_);
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::Refresh() {
    canvas_->Refresh();
}

float Surface::TextWidth(std::string_view text) const {
    float widest = 0;
    for (auto line : SplitLines(text))
        widest = std::max(widest, canvas_->TextWidthTwips(line, state_.font));
    return widest * scaleWidth_ / deviceWidth_;
}

float Surface::TextHeight(std::string_view text) const {
    const auto count = static_cast<float>(SplitLines(text).size());
    return count * canvas_->LineHeightTwips(state_.font) * scaleHeight_ / deviceHeight_;
}

void Surface::ResetState() {
    state_ = DrawState{};
    backColor_ = 0xFFFFFF;
    scaleMode_ = kScaleTwips;
    ApplyScaleMode();
    currentX_ = 0;
    currentY_ = 0;
}

// Printer --------------------------------------------------------------------

PrinterSurface::PrinterSurface() : Surface(11520, 15120) {
    UsePageOfCanvas();
}

void PrinterSurface::NewPage() {
    GetCanvas().NewPage();
    ++currentPage_;
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::EndDoc() {
    GetCanvas().EndDoc();
    currentPage_ = 1;
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::KillDoc() {
    GetCanvas().KillDoc();
    currentPage_ = 1;
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::UsePageOfCanvas() {
    const PageMetrics page = GetCanvas().Paper();
    SetDeviceSize(page.printableWidth, page.printableHeight);
}

void PrinterSurface::SetOrientation(int16_t o) {
    orientation_ = o == 2 ? 2 : 1;
    GetCanvas().SetOrientation(orientation_);
    UsePageOfCanvas();
}

PrinterSurface& Printer() {
    static PrinterSurface printer;
    return printer;
}

} // namespace platform
