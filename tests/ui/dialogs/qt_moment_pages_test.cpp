// The column stiffener, flange plate and moment end plate pages under the Qt
// host, offscreen, as a person sees them, each saved as a PNG file beside
// the test program.
#include "page_fixture.h"

#include "platform/qt/qt_snapshot.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "tests/platform/qt/window_fit.h"
#include "ui/dialogs/binders.h"
#include "windows/connection_options.h"

#include <filesystem>

namespace {

class QtMomentPagesTest : public dialog_test::PageTest {
  protected:
    static void Save(platform::Form& form, const char* name) {
        const std::string path = (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(form, path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << name;
        kestrum_test::ExpectWindowFits(form, name);
    }
};

TEST_F(QtMomentPagesTest, MomentPagesAsShown) {
    Begin("US", "Check");
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam.Name = "W18X50";
    RBeam.BF = 7.5f;
    RBeam.Gage = 3.5f;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    Beam = RBeam;
    Column.BF = 14.6f;
    Column.Gage = 5.5f;
    CurrentBolt.Diameter = 0.875f;

    MoreAttachmentsForm& m = MoreAttachments();
    DoublerPlate.PlateCount = 1;
    DoublerPlate.Thickness = 0.375f;
    BeamNearTopOfColumn = -1;
    RTopOfColumnDistance = 6;
    // The options dialog hides every page before it lays one out.
    m.WebTeeFrame.SetVisible(false);
    LayOutPage(m, m.DblPlateandStiffeners, StiffenerPageOpen);
    ColumnInOut(0);
    m.Show();
    Save(m, "column_stiffener_page.png");
    m.Hide();

    AttachmentsForm& a = Attachments();
    ConnectionOptions().BeamCon(0).SetValue(true);
    RTopPlate.BoltRows = 4;
    RTopPlate.Thickness = RBotPlate.Thickness = 0.75f;
    RTopPlate.Width = 7;
    LayOutPage(a, a.FlangePlates, MomentPageOpen);
    FlangePlateInOut(0);
    a.Show();
    Save(a, "flange_plate_page.png");
    a.Hide();

    // An HSS column: the diaphragm plate's sketch and dimensions.
    ConnectionTypeCode = kBeamToHssColumn;
    Column.BF = 10;
    Column.tf = 0.5f;
    RTopPlateWs = 2;
    RTopPlateLw = 4;
    FlangePlateInOut(0);
    a.Show();
    Save(a, "flange_plate_page_hss.png");
    a.Hide();
    a.FlangePlates.SetVisible(false);
    ConnectionTypeCode = kBeamToColumnFlange;

    REndPlate.Width = 7.5f;
    REndPlate.Thickness = 1;
    REndPlate.TensionBolts = 4;
    LayOutPage(a, a.EndPlateMoment, MomentPageOpen);
    MomentEndPlateInOut(0);
    a.Show();
    Save(a, "moment_end_plate_page.png");
    a.Hide();
}

} // namespace
