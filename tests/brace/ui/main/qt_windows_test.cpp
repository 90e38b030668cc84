// The brace main window with the default joint, its section frame and the
// start-up options dialog under the Qt host, offscreen, as a person sees
// them, saved as PNG files beside the test program.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/records/members.h"
#include "brace/ui/main/commands.h"
#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/sections.h"
#include "brace/ui/main/sketch.h"
#include "brace/ui/main/steel_shapes.h"
#include "platform/forms/screen.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_snapshot.h"
#include "tests/platform/qt/qt_env.h"
#include "windows/excel_import.h"
#include "windows/utilities.h"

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
    // The window fills the screen below its menu bar and lays itself out
    // again.
    f.SetInsideSize(platform::ScreenWidth(), platform::ScreenHeight() - 450);
    KesBrace_Form_Resize();
    KesBrace_File_Click();
    EXPECT_EQ(f.Element.Caption(), "Column");
    std::string path = OutputPath("brace_main_window.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(f, path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    // A click on the upper right brace, which has no section yet, opens the
    // frame for it.
    RepickMember(3, 50);
    EXPECT_EQ(f.Element.Caption(), "Upper Right Brace");
    EXPECT_EQ(f.SectionsFrame.Caption(), "Upper Right Brace");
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
    // As a first start shows it: nothing chosen, so OK waits.
    for (int16_t i = 0; i < 4; ++i) {
        d.SelectModule(i).SetValue(false);
        d.ShapeSelection(i).SetValue(platform::kUnchecked);
    }
    EXPECT_FALSE(d.GenerateShapes(1).Enabled());
    const std::string path = OutputPath("brace_startup_options.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(d, path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    d.Hide();
}

TEST_F(BraceQtWindows, DefaultsPreferencesAndDesignedConnectionsFrames) {
    LoadTables();
    KesBraceForm& f = KesBrace();
    f.Show();
    f.DesignedConnections(0).Clear();
    f.DesignedConnections(1).Clear();
    for (const char* id : {"B1", "B2", "B3"}) {
        f.DesignedConnections(0).AddItem(id);
        f.DesignedConnections(1).AddItem(id[1] == '2' ? "NG" : "OK");
    }
    struct Shot {
        platform::Frame* frame;
        const char* file;
    };
    for (const Shot& shot :
         {Shot{&f.OptionsFrame, "brace_defaults_frame.png"},
          Shot{&f.Preferences, "brace_preferences_frame.png"},
          Shot{&f.ListOfDesignedConnections, "brace_designed_connections.png"}}) {
        shot.frame->SetVisible(true);
        shot.frame->ZOrder(0);
        const std::string path = OutputPath(shot.file);
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(f, path)) << shot.file;
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << shot.file;
        shot.frame->SetVisible(false);
    }
    f.Hide();
}

TEST_F(BraceQtWindows, SteelShapesAndImportFromExcelShowEveryCaptionWhole) {
    LoadTables();
    UtilitiesForm& shapes = Utilities();
    shapes.ConvertOldShapes.SetVisible(true);
    shapes.Show();
    shapes.ShapeTable.SetListIndex(0);
    EXPECT_FALSE(shapes.ShapeProps(0).Text().empty());
    ExcelImportForm& import = ExcelImport();
    import.Show();
    struct Shot {
        platform::Form* form;
        const char* file;
    };
    for (const Shot& shot :
         {Shot{&shapes, "brace_steel_shapes.png"}, Shot{&import, "brace_import_from_excel.png"}}) {
        const std::string path = OutputPath(shot.file);
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(*shot.form, path)) << shot.file;
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << shot.file;
        for (const auto& clipped : platform::qt::ClippedCaptions(*shot.form))
            ADD_FAILURE() << shot.file << ": " << clipped.control << " \"" << clipped.caption
                          << "\" needs " << clipped.needed << " px, has " << clipped.room;
        shot.form->Hide();
    }
}

TEST_F(BraceQtWindows, CopyPutsTheShownDrawingOnTheClipboard) {
    KesBraceForm& f = KesBrace();
    f.Show();
    f.Resim.Line(0, 0, 100, 100);
    KesBrace_EditCopy_Click();
    EXPECT_FALSE(Said("could not be copied"));
    f.Hide();
}

} // namespace
