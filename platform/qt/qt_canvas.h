// Surfaces painted by Qt: a picture box's backing image shown on screen, and
// the printer (a real printer, or a PDF file when none is chosen).
#pragma once

#include "platform/surface/surface.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::qt {

/// Screen twips per pixel: the program lays out at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;

/// The font a Font means on a device of `dotsPerInch`.
QFont ToQFont(const Font& font, double dotsPerInch);
/// Text extents on the screen, in twips.
float ScreenTextWidthTwips(std::string_view line, const Font& font);
float ScreenLineHeightTwips(const Font& font);
/// 0x00BBGGRR -> QColor.
QColor ToQColor(int32_t color);
/// QColor -> 0x00BBGGRR.
int32_t FromQColor(const QColor& color);

/// Paints one primitive; `pixelsPerTwip` converts the device twips. Wide
/// lines end in `caps`.
void PaintPrimitive(QPainter& painter, const Primitive& p, double pixelsPerTwip, double dotsPerInch,
                    Qt::PenCapStyle caps);

/// A picture box's canvas: a backing image the widget shows. The primitives
/// drawn are kept and painted into the image when it is asked for (the
/// widget's paint event, a grab, a copy), so that drawings nobody sees, each
/// cleared by the next, cost no pixels; the widget is asked to repaint once
/// after the image was last painted.
class ScreenCanvas : public Canvas {
  public:
    ScreenCanvas(float widthTwips, float heightTwips);
    void Draw(const Primitive& primitive) override;
    void Clear(int32_t backColor) override;
    float TextWidthTwips(std::string_view line, const Font& font) const override;
    float LineHeightTwips(const Font& font) const override;
    float TwipsPerPixel() const override { return static_cast<float>(kTwipsPerPixel); }
    void Refresh() override;
    void Resize(float widthTwips, float heightTwips) override;

    /// The image with everything drawn so far painted into it.
    const QImage& Image() const;
    /// The texts printed since the image was last cleared, in order.
    const std::vector<std::string>& Texts() const { return texts_; }
    /// The box each of those texts covers, in pixels from the image's top
    /// left: the width its font gives it and one line high.
    struct TextBox {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    const std::vector<TextBox>& TextBoxes() const;
    /// Called on the first change after the image was last painted (and on
    /// every Refresh), so that the widget repaints.
    std::function<void()> onChanged;

  private:
    void Changed();
    void Paint() const;
    mutable QImage image_;
    /// Drawn and not painted yet, in order; the image is filled with the
    /// back colour first when `clearPending_`.
    mutable std::vector<Primitive> pending_;
    mutable bool clearPending_ = false;
    mutable bool changeTold_ = false;
    std::vector<std::string> texts_;
    /// Where each text was printed and in which font; its box is measured
    /// when asked for.
    struct TextAt {
        double left = 0, top = 0;
        Font font;
    };
    std::vector<TextAt> textsAt_;
    mutable std::vector<TextBox> boxes_;
    int32_t backColor_ = 0xFFFFFF;
};

/// Where the printer's pages go.
struct PrinterTarget {
    std::string printerName; // empty: PDF
    std::string pdfPath;
    int16_t copies = 1;
    int16_t orientation = 1;
    /// A PDF nobody named (there is no printer, or the print dialog was
    /// left without a file name): each document ended says where it went.
    bool tellWhere = false;
};

/// The printer's canvas: pages painted through a QPrinter.
class PrinterCanvas : public Canvas {
  public:
    explicit PrinterCanvas(const PrinterTarget& target);
    ~PrinterCanvas() override;
    void Draw(const Primitive& primitive) override;
    void Clear(int32_t) override {}
    float TextWidthTwips(std::string_view line, const Font& font) const override;
    float LineHeightTwips(const Font& font) const override;
    float TwipsPerPixel() const override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    PageMetrics Paper() const override;
    void SetOrientation(int16_t orientation) override;

    /// Pages finished in the documents ended so far (for checks).
    int PagesPrinted() const { return pagesPrinted_; }
    QPrinter& Device() { return printer_; }

  private:
    bool Begin();
    QPrinter printer_;
    QPainter painter_;
    std::string pdfPath_;
    bool tellWhere_ = false;
    int pagesInDocument_ = 0;
    int pagesPrinted_ = 0;
};

/// Installs a printer canvas for the target into the program's printer.
void UsePrinter(const PrinterTarget& target);

} // namespace platform::qt
