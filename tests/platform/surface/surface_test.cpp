// The recording surface: primitives in user and device coordinates, the
// current point after each primitive and after Print, scales, and printer pages.
#include "platform/surface/surface.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const RecordingCanvas& Recorded(const Surface& s) {
    return static_cast<const RecordingCanvas&>(s.GetCanvas());
}

TEST(Surface, UserScaleWithYUpMapsToTheDevice) {
    Surface s(2000, 1000);
    s.Scale(0, 10, 100, 0); // x 0..100 left to right, y 0..10 bottom to top
    EXPECT_EQ(s.ScaleHeight(), -10);
    s.Line(0, 0, 100, 10, RGB(255, 0, 0));
    const Primitive& p = Recorded(s).Primitives().at(0);
    EXPECT_EQ(p.kind, PrimitiveKind::Line);
    EXPECT_EQ(p.x2, 100);
    EXPECT_EQ(p.dx1, 0);
    EXPECT_EQ(p.dy1, 1000); // bottom of the device
    EXPECT_EQ(p.dx2, 2000);
    EXPECT_EQ(p.dy2, 0);
    EXPECT_EQ(p.color, 0x0000FF);
    EXPECT_EQ(s.CurrentX(), 100);
    EXPECT_EQ(s.CurrentY(), 10);
    EXPECT_EQ(s.ToDeviceY(5), 500);
    EXPECT_EQ(s.FromDeviceX(1000), 50);
}

TEST(Surface, PrimitivesCarryTheDeviceStateAndMoveTheCurrentPoint) {
    Surface s(1440, 1440);
    s.SetScaleMode(kScaleInches);
    EXPECT_EQ(s.ScaleWidth(), 1);
    s.SetDrawStyle(kDot);
    s.SetDrawWidth(0); // refused below 1
    s.SetDrawMode(kXorPen);
    s.SetFillStyle(kFillSolid);
    s.SetFillColor(QBColor(14));
    s.Box(0.1f, 0.1f, 0.5f, 0.6f);
    EXPECT_EQ(s.CurrentX(), 0.5f);
    s.FilledBox(0, 0, 0.2f, 0.2f, QBColor(4));
    s.Circle(0.5f, 0.5f, 0.25f, kForeColor, 0.0f, 1.5708f, 0.5f);
    EXPECT_EQ(s.CurrentX(), 0.5f);
    s.PSet(0.9f, 0.8f);
    const auto& list = Recorded(s).Primitives();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].state.drawStyle, kDot);
    EXPECT_EQ(list[0].state.drawWidth, 1);
    EXPECT_EQ(list[0].state.drawMode, kXorPen);
    EXPECT_EQ(list[0].state.fillColor, 0x00FFFF);
    EXPECT_EQ(list[1].kind, PrimitiveKind::FilledBox);
    EXPECT_EQ(list[1].color, 0x000080);
    EXPECT_EQ(list[2].dRadiusX, 360);
    EXPECT_EQ(list[2].dRadiusY, 180);
    ASSERT_TRUE(list[2].end.has_value());
    EXPECT_FLOAT_EQ(*list[2].end, 1.5708f);
    EXPECT_FLOAT_EQ(s.CurrentY(), 0.8f);
}

TEST(Surface, PrintAdvancesAsTheToolkitDoes) {
    Surface s(4000, 4000);
    s.SetFontSize(10); // fixed metrics: 100 twips a character, 240 a line
    EXPECT_EQ(s.TextWidth("abc"), 300);
    EXPECT_EQ(s.TextHeight("abc"), 240);
    EXPECT_EQ(s.TextHeight("a\r\nb"), 480);
    EXPECT_EQ(s.TextWidth("ab\ncdef"), 400);
    s.SetCurrentX(500);
    s.SetCurrentY(100);
    s.Print("W8X10", false); // stays on the line
    EXPECT_EQ(s.CurrentX(), 1000);
    EXPECT_EQ(s.CurrentY(), 100);
    s.Print(" OK"); // then to the next line
    EXPECT_EQ(s.CurrentX(), 0);
    EXPECT_EQ(s.CurrentY(), 340);
    s.Print("one\r\ntwo", false);
    EXPECT_EQ(s.CurrentX(), 300);
    EXPECT_EQ(s.CurrentY(), 580);
    const auto& list = Recorded(s).Primitives();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].text, " OK");
    EXPECT_EQ(list[1].x1, 1000);
    EXPECT_EQ(list[3].text, "two");
    EXPECT_EQ(list[3].y1, 580);
}

TEST(Surface, TextExtentsFollowTheScaleAndItsSign) {
    Surface s(2400, 2400);
    s.SetFontSize(10);
    s.Scale(0, 10, 10, 0); // 240 twips a unit, y up
    EXPECT_EQ(s.TextWidth("ab"), 200.0f / 240.0f);
    EXPECT_EQ(s.TextHeight("5"), -1); // the caller takes the absolute value
    s.SetCurrentY(5);
    s.Print("x");
    EXPECT_EQ(s.CurrentY(), 4); // one line down the device
}

TEST(Surface, ZeroScalesAreRefusedAndClsResets) {
    Surface s(1000, 1000);
    s.Scale(0, 0, 0, 10);
    s.SetScaleWidth(0);
    EXPECT_EQ(s.ScaleWidth(), 1000);
    s.Line(0, 0, 10, 10);
    s.Cls();
    EXPECT_TRUE(Recorded(s).Primitives().empty());
    EXPECT_EQ(s.CurrentX(), 0);
    s.SetDeviceSize(2000, 500); // a twips scale follows the device
    EXPECT_EQ(s.ScaleWidth(), 2000);
    s.Scale(0, 0, 1, 1);
    s.SetDeviceSize(100, 100); // a user scale stays
    EXPECT_EQ(s.ScaleWidth(), 1);
}

TEST(PrinterSurface, PagesAndDocuments) {
    PrinterSurface printer;
    EXPECT_EQ(printer.Width(), 12240);
    EXPECT_EQ(printer.ScaleWidth(), 11520);
    printer.SetOrientation(2);
    EXPECT_EQ(printer.ScaleWidth(), 15120);
    printer.SetScaleMode(kScaleInches);
    printer.Line(0, 0, 1, 1);
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    printer.Print("page two");
    const auto& canvas = Recorded(printer);
    EXPECT_EQ(canvas.Primitives().back().page, 2);
    printer.EndDoc();
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_EQ(canvas.DocumentsEnded(), 1);
    printer.Line(0, 0, 1, 1);
    printer.KillDoc();
    EXPECT_EQ(canvas.DocumentsKilled(), 1);
    EXPECT_TRUE(canvas.Primitives().empty());
}

} // namespace
