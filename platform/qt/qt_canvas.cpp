#include "platform/qt/qt_canvas.h"

#include "platform/prompts/prompts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainterPath>
#include <QScreen>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::qt {

namespace {

Qt::PenStyle PenStyleOf(int16_t drawStyle, int16_t drawWidth) {
    // Broken lines exist only one pixel wide; wider ones draw solid.
    if (drawStyle == kInvisible) return Qt::NoPen;
    if (drawWidth > 1) return Qt::SolidLine;
    switch (drawStyle) {
    case kDash:
        return Qt::DashLine;
    case kDot:
        return Qt::DotLine;
    case kDashDot:
        return Qt::DashDotLine;
    case kDashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

QBrush FillOf(const DrawState& s) {
    switch (s.fillStyle) {
    case kFillSolid:
        return QBrush(ToQColor(s.fillColor));
    case 2:
        return QBrush(ToQColor(s.fillColor), Qt::HorPattern);
    case 3:
        return QBrush(ToQColor(s.fillColor), Qt::VerPattern);
    case 4:
        return QBrush(ToQColor(s.fillColor), Qt::FDiagPattern);
    case 5:
        return QBrush(ToQColor(s.fillColor), Qt::BDiagPattern);
    case 6:
        return QBrush(ToQColor(s.fillColor), Qt::CrossPattern);
    case 7:
        return QBrush(ToQColor(s.fillColor), Qt::DiagCrossPattern);
    default:
        return Qt::NoBrush;
    }
}

int SixteenthsOfDegree(double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

void PaintCircle(QPainter& g, const Primitive& p, double k) {
    const QPointF centre(p.dx1 * k, p.dy1 * k);
    const QRectF rect(centre.x() - p.dRadiusX * k, centre.y() - p.dRadiusY * k, 2 * p.dRadiusX * k,
                      2 * p.dRadiusY * k);
    if (!p.start && !p.end) {
        g.setBrush(FillOf(p.state));
        g.drawEllipse(rect);
        return;
    }
    // A negative angle also draws the radius to that end of the arc.
    double start = p.start.value_or(0.0f), end = p.end.value_or(2 * std::numbers::pi);
    const bool lineAtStart = start < 0 || std::signbit(start);
    const bool lineAtEnd = end < 0 || std::signbit(end);
    start = std::fabs(start);
    end = std::fabs(end);
    double span = end - start;
    if (span <= 0) span += 2 * std::numbers::pi;
    const double startDegrees = start * 180.0 / std::numbers::pi;
    const double spanDegrees = span * 180.0 / std::numbers::pi;
    if (lineAtStart && lineAtEnd) {
        g.setBrush(FillOf(p.state));
        g.drawPie(rect, SixteenthsOfDegree(start), SixteenthsOfDegree(span));
        return;
    }
    QPainterPath path;
    if (lineAtStart) {
        path.moveTo(centre);
        path.arcTo(rect, startDegrees, spanDegrees);
    } else {
        path.arcMoveTo(rect, startDegrees);
        path.arcTo(rect, startDegrees, spanDegrees);
    }
    if (lineAtEnd) path.lineTo(centre);
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
}

} // namespace

namespace {

// The forms are laid out in twips for the toolkit's 8-point dialog font, in
// which the 52 letters of the alphabet run 26 times the font's pixel size.
constexpr const char* kDesignFamily = "MS Sans Serif";
constexpr double kDesignAlphabetPerPixel = 26.0;
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// The host's stand-in for the design font: a family the host has, and the
/// factor on the pixel size that makes its texts no wider than the design
/// font's, so that every caption keeps the room it was laid out in.
struct HostFace {
    QString family;
    int stretch = QFont::Unstretched;
    double scale = 1.0;
};

double ScreenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

const HostFace& DesignFaceOnHost() {
    static const HostFace face = [] {
        // Sans faces nearest the design font first; the system's own last.
        const std::vector<std::pair<QString, int>> candidates = {
            {"Microsoft Sans Serif", QFont::Unstretched},
            {"Liberation Sans", QFont::Unstretched},
            {"Arimo", QFont::Unstretched},
            {"Arial", QFont::Unstretched},
            {"Nimbus Sans", QFont::Unstretched},
            {"DejaVu Sans", QFont::Condensed},
            {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), QFont::Unstretched}};
        const QStringList families = QFontDatabase::families();
        HostFace best;
        best.scale = 0;
        for (const auto& [family, stretch] : candidates) {
            if (!families.contains(family, Qt::CaseInsensitive)) continue;
            QFont probe(family);
            probe.setStretch(stretch);
            probe.setPixelSize(100);
            const double alphabet = QFontMetricsF(probe).horizontalAdvance(kAlphabet);
            if (alphabet <= 0) continue;
            // A face wider than the design font is shrunk to its width; a
            // narrower one is not blown up past a tenth.
            const double scale = std::min(1.1, kDesignAlphabetPerPixel * 100.0 / alphabet);
            if (scale > best.scale + 0.01) best = {family, stretch, scale};
        }
        if (best.scale <= 0) return HostFace{QString(), QFont::Unstretched, 1.0};
        // Small sizes do not scale evenly (hinting rounds the advances):
        // shrink on at the design size until its texts are no wider.
        const double designPixels = Font{}.size * (1440.0 / kTwipsPerPixel) / 72.0;
        for (int step = 0; step < 40; ++step) {
            QFont trial(best.family);
            trial.setStretch(best.stretch);
            trial.setPointSizeF(designPixels * best.scale * 72.0 / ScreenDotsPerInch());
            if (QFontMetricsF(trial).horizontalAdvance(kAlphabet) <=
                kDesignAlphabetPerPixel * designPixels)
                break;
            best.scale *= 0.99;
        }
        return best;
    }();
    return face;
}

} // namespace

QFont ToQFont(const Font& font, double dotsPerInch) {
    const bool design =
        QString::fromStdString(font.name).compare(kDesignFamily, Qt::CaseInsensitive) == 0;
    const HostFace* face = design ? &DesignFaceOnHost() : nullptr;
    QFont f(face && !face->family.isEmpty() ? face->family : QString::fromStdString(font.name));
    f.setStyleHint(QFont::SansSerif);
    const double pixels = font.size * dotsPerInch / 72.0 * (face ? face->scale : 1.0);
    if (face && dotsPerInch == 1440.0 / kTwipsPerPixel) {
        // A fraction of a pixel matters at this size: set through points in
        // the screen's own resolution, which come out as these pixels.
        f.setStretch(face->stretch);
        f.setPointSizeF(pixels * 72.0 / ScreenDotsPerInch());
    } else {
        if (face) f.setStretch(face->stretch);
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    }
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

QColor ToQColor(int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int32_t FromQColor(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

void PaintPrimitive(QPainter& g, const Primitive& p, double k, double dotsPerInch,
                    Qt::PenCapStyle caps) {
    g.save();
    QColor color = ToQColor(p.color);
    switch (p.state.drawMode) {
    case kXorPen:
        g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case kInvert:
        g.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case kBlackness:
        color = Qt::black;
        break;
    case kWhiteness:
        color = Qt::white;
        break;
    default:
        break;
    }
    QPen pen(color);
    pen.setWidthF(std::max<int16_t>(1, p.state.drawWidth));
    pen.setStyle(PenStyleOf(p.state.drawStyle, p.state.drawWidth));
    pen.setCapStyle(caps);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    const QPointF a(p.dx1 * k, p.dy1 * k), b(p.dx2 * k, p.dy2 * k);
    switch (p.kind) {
    case PrimitiveKind::Line:
        g.drawLine(a, b);
        break;
    case PrimitiveKind::Box:
        g.setBrush(FillOf(p.state));
        g.drawRect(QRectF(a, b).normalized());
        break;
    case PrimitiveKind::FilledBox:
        g.setBrush(QBrush(color));
        g.drawRect(QRectF(a, b).normalized());
        break;
    case PrimitiveKind::Circle:
        PaintCircle(g, p, k);
        break;
    case PrimitiveKind::Point:
        g.drawPoint(a);
        break;
    case PrimitiveKind::Text: {
        const QFont font = ToQFont(p.state.font, dotsPerInch);
        g.setFont(font);
        const QFontMetricsF metrics(font, g.device());
        g.drawText(QPointF(a.x(), a.y() + metrics.ascent()), QString::fromStdString(p.text));
        break;
    }
    }
    g.restore();
}

// Screen ---------------------------------------------------------------------

ScreenCanvas::ScreenCanvas(float widthTwips, float heightTwips) {
    Resize(widthTwips, heightTwips);
}

namespace {
/// Primitives kept before they are painted all the same: a drawing that is
/// never cleared nor shown keeps no more than these.
constexpr std::size_t kMostPending = 4096;
} // namespace

void ScreenCanvas::Changed() {
    if (changeTold_ || !onChanged) return;
    changeTold_ = true;
    onChanged();
}

void ScreenCanvas::Paint() const {
    if (clearPending_) {
        image_.fill(ToQColor(backColor_));
        clearPending_ = false;
    }
    // The widget asks again on the next change.
    changeTold_ = false;
    if (pending_.empty()) return;
    const auto paint = [this] {
        QPainter g(&image_);
        // The screen's wide lines end square: the raster engine strokes a
        // round-capped wide line as a curved outline, several times the
        // cost of its square-capped line, for a difference of a pixel's
        // corner at each end of lines two or three pixels wide. The printed
        // page keeps its round ends.
        for (const Primitive& primitive : pending_)
            PaintPrimitive(g, primitive, 1.0 / kTwipsPerPixel, 1440.0 / kTwipsPerPixel,
                           Qt::SquareCap);
        g.end();
    };
    // Painted by one thread of Qt's pool while this one waits: from any
    // other thread the raster engine hands each fill of more than a few
    // dozen lines of pixels, a long line's included, to the pool's threads
    // and waits for them, which costs more than the fill.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool && !pool->contains(QThread::currentThread())) {
        QSemaphore painted;
        pool->start([&] {
            paint();
            painted.release();
        });
        painted.acquire();
    } else {
        paint();
    }
    pending_.clear();
}

const QImage& ScreenCanvas::Image() const {
    Paint();
    return image_;
}

const std::vector<ScreenCanvas::TextBox>& ScreenCanvas::TextBoxes() const {
    for (std::size_t i = boxes_.size(); i < textsAt_.size(); ++i) {
        const TextAt& at = textsAt_[i];
        boxes_.push_back({at.left, at.top,
                          at.left + TextWidthTwips(texts_[i], at.font) / kTwipsPerPixel,
                          at.top + LineHeightTwips(at.font) / kTwipsPerPixel});
    }
    return boxes_;
}

void ScreenCanvas::Draw(const Primitive& primitive) {
    if (image_.isNull()) return;
    if (primitive.kind == PrimitiveKind::Text) {
        texts_.push_back(primitive.text);
        textsAt_.push_back(
            {primitive.dx1 / kTwipsPerPixel, primitive.dy1 / kTwipsPerPixel, primitive.state.font});
    }
    pending_.push_back(primitive);
    if (pending_.size() >= kMostPending) Paint();
    Changed();
}

void ScreenCanvas::Clear(int32_t backColor) {
    backColor_ = backColor;
    pending_.clear();
    clearPending_ = true;
    texts_.clear();
    textsAt_.clear();
    boxes_.clear();
    Changed();
}

namespace {

/// A text measured in a font on the screen of a resolution (a line's height
/// is measured without a text).
struct MeasuredText {
    std::string text;
    Font font;
    double dotsPerInch = 0;
    bool operator==(const MeasuredText&) const = default;
};

struct MeasuredTextHash {
    std::size_t operator()(const MeasuredText& m) const {
        std::size_t h = std::hash<std::string>()(m.text);
        const auto mix = [&h](std::size_t v) {
            h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        };
        mix(std::hash<std::string>()(m.font.name));
        mix(std::hash<float>()(m.font.size));
        mix(static_cast<std::size_t>(m.font.bold) | static_cast<std::size_t>(m.font.italic) << 1 |
            static_cast<std::size_t>(m.font.underline) << 2 |
            static_cast<std::size_t>(m.font.strikethrough) << 3);
        mix(std::hash<double>()(m.dotsPerInch));
        return h;
    }
};

/// Enough for every text of a drawing and of a report page many times over;
/// emptied when full, so that a session of many joints keeps no more.
constexpr std::size_t kMostMeasuredTexts = 20000;

} // namespace

float ScreenTextWidthTwips(std::string_view line, const Font& font) {
    // Drawing and report after drawing and report measure the same texts in
    // the same few fonts (dimensions, callouts, headings), and shaping a text
    // costs more than all the rest of placing it. A width depends on nothing
    // but the text, the font and the screen's resolution.
    static std::unordered_map<MeasuredText, float, MeasuredTextHash> widths;
    MeasuredText key{std::string(line), font, ScreenDotsPerInch()};
    if (auto known = widths.find(key); known != widths.end()) return known->second;
    const QFontMetricsF metrics(ToQFont(font, 1440.0 / kTwipsPerPixel));
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const auto width = static_cast<float>(metrics.horizontalAdvance(text) * kTwipsPerPixel);
    if (widths.size() >= kMostMeasuredTexts) widths.clear();
    widths.emplace(std::move(key), width);
    return width;
}

float ScreenLineHeightTwips(const Font& font) {
    // Asked for every text drawn, of a handful of fonts.
    static std::unordered_map<MeasuredText, float, MeasuredTextHash> heights;
    MeasuredText key{std::string(), font, ScreenDotsPerInch()};
    if (auto known = heights.find(key); known != heights.end()) return known->second;
    const QFontMetricsF metrics(ToQFont(font, 1440.0 / kTwipsPerPixel));
    const auto height = static_cast<float>(metrics.height() * kTwipsPerPixel);
    if (heights.size() >= kMostMeasuredTexts) heights.clear();
    heights.emplace(std::move(key), height);
    return height;
}

float ScreenCanvas::TextWidthTwips(std::string_view line, const Font& font) const {
    return ScreenTextWidthTwips(line, font);
}

float ScreenCanvas::LineHeightTwips(const Font& font) const {
    return ScreenLineHeightTwips(font);
}

void ScreenCanvas::Refresh() {
    changeTold_ = true;
    if (onChanged) onChanged();
}

void ScreenCanvas::Resize(float widthTwips, float heightTwips) {
    const int w = std::max(1, static_cast<int>(std::ceil(widthTwips / kTwipsPerPixel)));
    const int h = std::max(1, static_cast<int>(std::ceil(heightTwips / kTwipsPerPixel)));
    if (!image_.isNull() && image_.width() == w && image_.height() == h) return;
    if (!image_.isNull()) Paint();
    QImage next(w, h, QImage::Format_RGB32);
    next.fill(ToQColor(backColor_));
    if (!image_.isNull()) {
        QPainter g(&next);
        g.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    Changed();
}

// Printer --------------------------------------------------------------------

PrinterCanvas::PrinterCanvas(const PrinterTarget& target)
    : printer_(QPrinter::HighResolution), pdfPath_(target.pdfPath),
      tellWhere_(target.tellWhere && target.printerName.empty()) {
    if (target.printerName.empty()) {
        // The printout of the user folder is a file of its own: a link left
        // under its name goes, never written through.
        std::error_code ignored;
        if (target.tellWhere && std::filesystem::is_symlink(target.pdfPath, ignored))
            std::filesystem::remove(target.pdfPath, ignored);
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(target.pdfPath));
        printer_.setPageSize(QPageSize(QPageSize::Letter));
    } else {
        printer_.setPrinterName(QString::fromStdString(target.printerName));
    }
    printer_.setCopyCount(std::max<int16_t>(1, target.copies));
    SetOrientation(target.orientation);
}

PrinterCanvas::~PrinterCanvas() {
    tellWhere_ = false; // no message while the program closes
    EndDoc();
}

bool PrinterCanvas::Begin() {
    if (painter_.isActive()) return true;
    if (!painter_.begin(&printer_)) return false;
    pagesInDocument_ = 1;
    return true;
}

void PrinterCanvas::Draw(const Primitive& primitive) {
    if (!Begin()) return;
    const double dpi = printer_.resolution();
    PaintPrimitive(painter_, primitive, dpi / 1440.0, dpi, Qt::RoundCap);
}

float PrinterCanvas::TextWidthTwips(std::string_view line, const Font& font) const {
    const double dpi = printer_.resolution();
    auto* device = const_cast<QPrinter*>(&printer_);
    const QFontMetricsF metrics(ToQFont(font, dpi), device);
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return static_cast<float>(metrics.horizontalAdvance(text) * 1440.0 / dpi);
}

float PrinterCanvas::LineHeightTwips(const Font& font) const {
    const double dpi = printer_.resolution();
    auto* device = const_cast<QPrinter*>(&printer_);
    const QFontMetricsF metrics(ToQFont(font, dpi), device);
    return static_cast<float>(metrics.height() * 1440.0 / dpi);
}

float PrinterCanvas::TwipsPerPixel() const {
    return static_cast<float>(1440.0 / std::max(1, printer_.resolution()));
}

void PrinterCanvas::NewPage() {
    if (!Begin()) return;
    if (printer_.newPage()) ++pagesInDocument_;
}

void PrinterCanvas::EndDoc() {
    if (!painter_.isActive()) return;
    painter_.end();
    pagesPrinted_ += pagesInDocument_;
    pagesInDocument_ = 0;
    if (tellWhere_) MsgBox("The printout was saved as " + pdfPath_ + ".", kInformation, "Print");
}

void PrinterCanvas::KillDoc() {
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
    pagesInDocument_ = 0;
    // An abandoned PDF is not a document anyone should find.
    if (printer_.outputFormat() == QPrinter::PdfFormat && !pdfPath_.empty())
        QFile::remove(QString::fromStdString(pdfPath_));
}

PageMetrics PrinterCanvas::Paper() const {
    const QPageLayout layout = printer_.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    PageMetrics page;
    page.paperWidth = static_cast<float>(full.width() * 20);
    page.paperHeight = static_cast<float>(full.height() * 20);
    page.printableLeft = static_cast<float>(paint.left() * 20);
    page.printableTop = static_cast<float>(paint.top() * 20);
    page.printableWidth = static_cast<float>(paint.width() * 20);
    page.printableHeight = static_cast<float>(paint.height() * 20);
    return page;
}

void PrinterCanvas::SetOrientation(int16_t orientation) {
    if (painter_.isActive()) return; // the paper of a running document stays
    printer_.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void UsePrinter(const PrinterTarget& target) {
    PrinterSurface& printer = Printer();
    printer.SetCanvas(std::make_unique<PrinterCanvas>(target));
    printer.SetOrientation(target.orientation);
    printer.SetCopies(target.copies);
    printer.SetDeviceName(target.printerName.empty() ? "PDF" : target.printerName);
    printer.UsePageOfCanvas();
}

} // namespace platform::qt
