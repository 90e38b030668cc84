// The Qt surfaces: a drawing on the screen canvas, and a two-page PDF from
// the printer canvas.
#include "qt_env.h"

#include "platform/qt/qt_canvas.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::qt;

namespace {

QString OutputPath(const char* name) {
    return QDir(KESTRUM_TEST_BINARY_DIR).filePath(name);
}

TEST(QtSurface, DrawsIntoTheBackingImage) {
    Surface s(3000, 1500); // 200 x 100 pixels
    auto canvas = std::make_unique<ScreenCanvas>(3000, 1500);
    ScreenCanvas* screen = canvas.get();
    int changes = 0;
    screen->onChanged = [&] { ++changes; };
    s.SetCanvas(std::move(canvas));
    s.Cls();
    s.Scale(0, 10, 20, 0); // y up
    s.FilledBox(0, 0, 5, 5, RGB(255, 0, 0));
    s.SetDrawWidth(3);
    s.SetDrawMode(kXorPen);
    s.Line(10, 0, 10, 10, RGB(0, 0, 255));
    EXPECT_EQ(screen->Image().pixelColor(100, 50), QColor(255, 255, 0)); // white XOR blue
    s.Line(10, 0, 10, 10, RGB(0, 0, 255)); // a rubber band drawn twice vanishes
    s.SetDrawMode(kCopyPen);
    s.SetDrawWidth(1);
    s.Circle(15, 5, 2, RGB(0, 128, 0));
    s.SetCurrentX(11);
    s.SetCurrentY(9);
    s.SetFontSize(12);
    s.Print("W14X90");
    EXPECT_GT(s.TextWidth("W14X90"), 0);
    EXPECT_LT(s.TextHeight("5"), 0); // the y-up scale gives it a sign
    const QImage& image = screen->Image();
    EXPECT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixelColor(20, 80), QColor(255, 0, 0));       // inside the filled box
    EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 255, 255));  // XOR undid the line
    EXPECT_EQ(image.pixelColor(150 + 20, 50), QColor(0, 128, 0)); // right of the circle
    // The widget is asked to repaint once for all that changed since the
    // image was last painted: the clear, then the line after the first look.
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(image.save(OutputPath("surface.png")));
}

// A text's width and a line's height are those of their own font, however
// often and in whatever order texts and fonts are measured: a measure kept
// from one must never answer for a font that differs in any one property.
TEST(QtSurface, TextMeasuresAreTheirOwnFonts) {
    Font plain;
    plain.name = "DejaVu Sans";
    plain.size = 10;
    std::vector<Font> fonts(6, plain);
    fonts[1].name = "DejaVu Serif";
    fonts[2].size = 14;
    fonts[3].bold = true;
    fonts[4].italic = true;
    fonts[5].underline = fonts[5].strikethrough = true;
    const auto direct = [](const std::string& text, const Font& font) {
        const QFontMetricsF metrics(ToQFont(font, 1440.0 / kTwipsPerPixel));
        return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text)) *
                                  kTwipsPerPixel);
    };
    for (int round = 0; round < 2; ++round)
        for (const Font& font : fonts) {
            const QFontMetricsF metrics(ToQFont(font, 1440.0 / kTwipsPerPixel));
            EXPECT_FLOAT_EQ(ScreenLineHeightTwips(font),
                            static_cast<float>(metrics.height() * kTwipsPerPixel))
                << font.name << " " << font.size << " round " << round;
        }
    for (int round = 0; round < 2; ++round)
        for (const std::string text : {"W 14x22", "1/2\"", "Support Side", ""})
            for (const Font& font : fonts)
                EXPECT_FLOAT_EQ(ScreenTextWidthTwips(text, font), direct(text, font))
                    << "\"" << text << "\" in " << font.name << " " << font.size << " bold "
                    << font.bold << " italic " << font.italic << " round " << round;
    EXPECT_LT(ScreenTextWidthTwips("W 14x22", fonts[0]), ScreenTextWidthTwips("W 14x22", fonts[2]));
}

TEST(QtSurface, PrinterWritesATwoPagePdf) {
    const QString path = OutputPath("two_pages.pdf");
    QFile::remove(path);
    UsePrinter({"", path.toStdString(), 1, 1});
    PrinterSurface& printer = Printer();
    EXPECT_NEAR(printer.Width(), 12240, 1); // Letter
    printer.SetScaleMode(kScaleInches);
    printer.SetFontSize(10);
    printer.SetCurrentX(1);
    printer.SetCurrentY(1);
    printer.Print("Page one");
    printer.Box(1, 2, 7, 4);
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    printer.SetCurrentX(1);
    printer.SetCurrentY(1);
    printer.Print("Page two");
    printer.Circle(4, 5, 1);
    printer.EndDoc();
    auto* canvas = dynamic_cast<PrinterCanvas*>(&printer.GetCanvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->PagesPrinted(), 2);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    const auto pages = QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]"));
    EXPECT_EQ(pages, 2);

    // An abandoned document leaves no file behind.
    const QString killed = OutputPath("killed.pdf");
    UsePrinter({"", killed.toStdString(), 1, 1});
    Printer().Line(0, 0, 1000, 1000);
    Printer().KillDoc();
    EXPECT_FALSE(QFile::exists(killed));
    Printer().SetCanvas(nullptr);
}

} // namespace
