// The Qt host of the drawing tests, offscreen, and the snapshot every drawing
// test takes: the drawing area shown over a window of the joint, drawn, saved
// as a PNG beside the test program for a person to look at, and its pixels
// counted by colour.
#pragma once

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_snapshot.h"
#include "tests/drawings/shear/drawing_fixture.h"
#include "tests/platform/qt/qt_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace drawing_test {

inline const auto* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new kestrum_test::QtEnvironment("test_drawings_qt"));

/// A drawing fixture that can also take snapshots under the Qt host.
template <class Fixture> class QtDrawingTest : public Fixture {
  protected:
    /// Draws on a 900 x 600 pixel area showing the window, saves the PNG
    /// and returns the count of pixels per colour.
    std::map<int32_t, int> Snapshot(const char* name, float x1, float y1, float x2, float y2,
                                    const std::function<void()>& draw) {
        this->Area().Move(0, 0, 13500, 9000);
        KestrumWin().Show();
        ViewX1 = x1;
        ViewY1 = y1;
        ViewX2 = x2;
        ViewY2 = y2;
        grscreen();
        draw();
        const std::string path = (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
        std::filesystem::remove(path);
        EXPECT_TRUE(platform::qt::SavePicturePng(this->Area(), path));
        int width = 0;
        std::map<int32_t, int> count;
        for (int32_t p : platform::qt::PicturePixels(this->Area(), width))
            ++count[p];
        KestrumWin().Unload();
        return count;
    }
};

} // namespace drawing_test
