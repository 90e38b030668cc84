// The brace main window with the default joint, its section frame and the
// start-up options dialog under the Qt host, offscreen, as a person sees
// them, saved as PNG files beside the test program.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/records/members.h"
#include "brace/ui/main/sections.h"
#include "brace/ui/main/sketch.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_snapshot.h"
#include "tests/platform/qt/qt_env.h"

#include <filesystem>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new kestrum_test::QtEnvironment("test_brace_ui_main_qt"));

std::string OutputPath(const char* name) {
    return (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
}

using BraceQtWindows = BraceWindowTest;

TEST_F(BraceQtWindows, MainWindowWithTheDefaultJointAndItsSectionFrame) {
    LoadTables();
    DefaultJointPending = -1;
    KesBraceForm& f = KesBrace();
    f.Show();
    KesBrace_File_Click();
    EXPECT_EQ(f.Element.Caption(), "Column");
    std::string path = OutputPath("brace_main_window.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(f, path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    CurrentMember = 3;
    KesBrace_Section_Click();
    EXPECT_TRUE(f.SectionsFrame.Visible());
    path = OutputPath("brace_section_frame.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(f, path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    f.Hide();
}

TEST_F(BraceQtWindows, StartUpOptionsWithTheBraceCaptions) {
    SpecAndUSorMetricForm& d = SpecAndUSorMetric();
    d.Show();
    EXPECT_EQ(d.SelectModule(0).Caption(), "Run Kestrum Brace-ASD (US System of Units)");
    const std::string path = OutputPath("brace_startup_options.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(d, path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    d.Hide();
}

} // namespace
