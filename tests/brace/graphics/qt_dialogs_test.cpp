// The brace program's Print and Drawing Scale dialogs under the Qt host,
// offscreen, as a person sees them, saved as PNG files beside the test program.
#include "brace/graphics/print_job.h"

#include "brace/graphics/view_scale.h"
#include "brace/kernel/globals.h"
#include "brace/records/file_rows.h"
#include "brace/records/units.h"
#include "brace_graphics_fixture.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_snapshot.h"
#include "tests/platform/qt/qt_env.h"
#include "windows/print_setup.h"
#include "windows/scale_form.h"

#include <filesystem>

namespace brace_graphics_test {
namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new kestrum_test::QtEnvironment("test_brace_graphics_qt"));

std::string OutputPath(const char* name) {
    return (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
}

using BraceQtDialogs = BraceGraphicsTest;

TEST_F(BraceQtDialogs, PrintDialogAsShown) {
    brace::AttachBracePrintSetup();
    brace::LengthFactor = 1;
    brace::LengthUnit = " in.";
    brace::MarginLeft = 0.75f;
    brace::PageHeaderText = "Job 7 - Level 2 bracing";
    PrintSetupForm& f = PrintSetup();
    f.Show();
    EXPECT_EQ(f.MarginValues(0).Text(), "1 in.");
    EXPECT_TRUE(f.PrintWhat(3).Visible());
    EXPECT_FALSE(f.PrintWhat(3).Enabled());
    EXPECT_FALSE(f.printbw.Visible());
    const std::string path = OutputPath("brace_print_dialog.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(f, path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    f.Unload();
}

TEST_F(BraceQtDialogs, DrawingScaleDialogInBothUnits) {
    brace::AttachBraceScaleForm();
    for (const char* units : {"US", "Metric"}) {
        ::Units = units;
        ScaleFormForm& f = ScaleForm();
        f.Show();
        brace::BraceScaleForm_Form_Activate();
        const bool metric = ::Units == "Metric";
        f.DrawingScale(metric ? 1 : 0).SetText(metric ? "50" : "1/2");
        const std::string path =
            OutputPath(metric ? "brace_scale_dialog_metric.png" : "brace_scale_dialog_us.png");
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(f, path)) << units;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << units;
        EXPECT_EQ(f.Frame1(1).Visible(), metric) << units;
        f.Unload();
    }
}

} // namespace
} // namespace brace_graphics_test
