// The column splice page for each splice type and the "Column Splice Types"
// frame under the Qt host, offscreen, as a person sees them, each saved as
// a PNG file beside the test program.
#include "column_splice_fixture.h"

#include "platform/qt/qt_snapshot.h"
#include "records/main_window_globals.h"
#include "tests/platform/qt/window_fit.h"
#include "ui/dialogs/connection_options.h"

#include <filesystem>
#include <string>

namespace {

using namespace dialog_test;

class QtColumnSpliceTest : public ColumnSpliceFixture {
  protected:
    static void Save(platform::Form& form, const std::string& name) {
        const std::string path = (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(form, path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << name;
        kestrum_test::ExpectWindowFits(form, name.c_str());
    }
};

TEST_F(QtColumnSpliceTest, SplicePagesAndTypesFrameAsShown) {
    struct Page {
        const char* type;
        const char* upper;
        const char* lower;
        const char* file;
    };
    for (const Page& p :
         {Page{"Flange Plates", "Bolted", "Bolted", "column_splice_flange_plates.png"},
          Page{"Flange And Web Plates", "Bolted", "Welded",
               "column_splice_flange_and_web_plates.png"},
          Page{"Directly Welded", "Welded", "Welded", "column_splice_directly_welded.png"},
          Page{"Butt Plate", "Welded", "Welded", "column_splice_butt_plate.png"}}) {
        BeginSplice(kW14X90, kW14X145);
        ThreeChannels();
        ColSplice.BoltRowsUCFl = ColSplice.BoltRowsLCFl = 6;
        ColSplice.FlPLWidth = 9;
        ColSplice.FlPLThickness = 1;
        ColSplice.FlPLTopLength = ColSplice.FlPLBotLength = 18;
        ColSplice.WeldSizeUCFl = ColSplice.WeldSizeLCFl = 0.3125f;
        Opened(p.type, p.upper, p.lower);
        ShowPage();
        Save(Attachments(), p.file);
        Attachments().Hide();
    }
    BeginSplice(kW14X90, kW14X145);
    ConnectionOptionsForm& d = ConnectionOptions();
    ConnectionOptionsPending = -1;
    d.Show();
    ConnectionOptions_Form_Activate();
    d.BasicTypes(2).SetValue(true);
    Save(d, "column_splice_types.png");
    d.Hide();
}

} // namespace
