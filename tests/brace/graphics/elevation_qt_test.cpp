// The two whole joints drawn on the main window's drawing area under the Qt
// host, offscreen, saved as PNG files beside the test program.
#include "brace/graphics/redesign.h"
#include "brace/records/output_device.h"
#include "brace/windows/kes_brace.h"
#include "brace_graphics_fixture.h"
#include "elevation_joints.h"
#include "platform/qt/qt_snapshot.h"

#include <filesystem>
#include <set>

namespace brace_graphics_test {
namespace {

using ElevationPictures = BraceGraphicsTest;

TEST_F(ElevationPictures, TwoJointsOnTheDrawingArea) {
    struct Case {
        const char* file;
        void (*joint)();
    };
    const Case cases[] = {{"brace_elevation_four_w_braces.png", &elevation_joints::FourWBraceJoint},
                          {"brace_elevation_column_base.png", &elevation_joints::ColumnBaseJoint}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Reset();
        brace::InstallBraceGraphics();
        ::Units = "US";
        platform::PictureBox& area = brace::KesBrace().Resim;
        // A fresh window, so that the drawing area gets its screen canvas.
        brace::KesBrace().Unload();
        area.Move(0, 0, 13500, 9000); // 900 x 600 pixels
        brace::KesBrace().Show();
        c.joint();
        brace::MemberColor = platform::QBColor(0);
        brace::AttachmentColor = platform::QBColor(1);
        brace::BoltColor = brace::WeldColor = platform::QBColor(4);
        brace::DimensionColor = brace::CalloutColor = platform::QBColor(2);
        brace::OutputDevice = "Ekran";
        brace::RedrawFlag = true;
        brace::RedesignFlag = false;
        brace::RedesignAndDraw();
        const std::string path = (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / c.file).string();
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SavePicturePng(area, path));
        int width = 0;
        const std::vector<int32_t> pixels = platform::qt::PicturePixels(area, width);
        std::set<int32_t> colours(pixels.begin(), pixels.end());
        long inked = 0;
        for (const int32_t p : pixels)
            if (p != pixels.front()) ++inked;
        EXPECT_GT(inked, 2000) << "lines and texts drawn";
        EXPECT_GE(colours.size(), 4u) << "members, plates, bolts and notes in their colours";
        brace::KesBrace().Unload();
    }
}

} // namespace
} // namespace brace_graphics_test
