// The graphics core under the Qt host, offscreen: the Print dialog as a
// person sees it, and a sheet of annotations drawn on the drawing area,
// both saved as PNG files beside the test program.
#include "tests/graphics/graphics_fixture.h"

#include "graphics/callouts.h"
#include "graphics/dimensions.h"
#include "graphics/drawing_helpers.h"
#include "graphics/view_setup.h"
#include "graphics/weld_symbols.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_snapshot.h"
#include "tests/platform/qt/qt_env.h"

#include <filesystem>
#include <map>

namespace graphics_test {
namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new kestrum_test::QtEnvironment("test_graphics_qt"));

std::string OutputPath(const char* name) {
    return (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
}

using QtSheetsTest = GraphicsTest;

TEST_F(QtSheetsTest, PrintDialogAsShown) {
    PrintMargins = {0, 0, 0.75f, 0};
    PrintHeaderText = "Job 7 - Level 2 framing";
    PrintSetup().Show();
    EXPECT_EQ(PrintSetup().MarginValues(2).Text(), ".75");
    const std::string path = OutputPath("print_dialog.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(PrintSetup(), path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    PrintSetup().Unload();
}

TEST_F(QtSheetsTest, DrawingScaleDialogShowsTheBoxOfTheUnits) {
    ScaleForm().Show();
    ScaleForm().DrawingScale(0).SetText("1/2");
    const std::string path = OutputPath("scale_dialog.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(ScaleForm(), path));
    EXPECT_TRUE(ScaleForm().Frame1(0).Visible());
    EXPECT_FALSE(ScaleForm().Frame1(1).Visible());
    ScaleForm().Unload();
}

TEST_F(QtSheetsTest, AnnotationSheetOnTheDrawingArea) {
    Area().Move(0, 0, 9000, 6000); // 600 x 400 pixels
    KestrumWin().Show();
    ViewX1 = 0;
    ViewY1 = 40;
    ViewX2 = 60;
    ViewY2 = 0;
    grscreen();
    // A beam end with a plate, two bolts and their annotations.
    OKLine(5, 10, 40, 10, MemberColor);
    OKLine(5, 28, 40, 28, MemberColor);
    OKLine(12, 12, 17, 26, AttachmentColor, "B");
    for (float y : {16.0f, 22.0f})
        OKCircle(14.5f, y, 0.6f, BoltWeldColor, 0.0f, 6.283185f);
    ShopBolt(30, 19, 36, 19, BoltWeldColor, 0.75f);
    CalloutID = -5;
    CallOuts(17, 24, "PL 3/8 X 14 - A36", 26, 34, 1);
    CalloutID = 0;
    CallOuts(5, 6, "All Welds E70XX", 5, 4, 1);
    DimOffset[4] = -4;
    Uzaklik(4, 12, 12, 17, 12, "");
    DimOffset[6] = -3;
    Uzaklik(6, 12, 16, 12, 22, "");
    for (int k = 1; k <= 4; ++k) {
        const float xs[] = {0, 17, 22, 22, 26}, ys[] = {0, 14, 8, 8, 8};
        WeldSymBaseX[k][12] = xs[k];
        WeldSymBaseY[k][12] = ys[k];
    }
    weldsymbol(12, 0.25f, -1, -1, 0, 0, 0, -1, "TYP");

    const std::string path = OutputPath("annotation_sheet.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SavePicturePng(Area(), path));
    int width = 0;
    const std::vector<int32_t> pixels = platform::qt::PicturePixels(Area(), width);
    ASSERT_EQ(width, 600);
    std::map<int32_t, int> count;
    for (int32_t p : pixels)
        ++count[p];
    EXPECT_GT(count[MemberColor], 400) << "the beam's flanges";
    EXPECT_GT(count[AttachmentColor], 100) << "the plate";
    EXPECT_GT(count[BoltWeldColor], 100) << "bolts and the weld symbol";
    EXPECT_GT(count[DimensionColor], 100) << "leaders and dimension lines";
    EXPECT_GT(count[0x000000], 50) << "the texts";
    KestrumWin().Unload();
}

} // namespace
} // namespace graphics_test
