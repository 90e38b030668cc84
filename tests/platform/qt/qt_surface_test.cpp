// The Qt surfaces: a drawing on the screen canvas, and a two-page PDF from
// the printer canvas.
#include "qt_env.h"

#include "platform/qt/qt_canvas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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
