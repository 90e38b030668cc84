// The flange angle, flange tee and column web pages under the Qt host,
// offscreen, as a person sees them, each saved as a PNG file beside the test
// program.
#include "flange_pages_fixture.h"
#include "tests/records/section_sizes.h"

#include "platform/qt/qt_snapshot.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "records/main_window_globals.h"
#include "tests/platform/qt/window_fit.h"
#include "ui/dialogs/binders.h"
#include "windows/connection_options.h"

#include <filesystem>

namespace {

using kestrum_test::ISection;

class QtFlangePagesTest : public dialog_test::FlangePagesTest {
  protected:
    void Save(platform::Form& form, const char* name) {
        const std::string path = (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::qt::SaveWindowPng(form, path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << name;
        kestrum_test::ExpectWindowFits(form, name);
    }
};

TEST_F(QtFlangePagesTest, PagesAsShown) {
    Begin("US", "Check");
    AttachmentsForm& a = Attachments();
    RBeam = Beam = ISection({.d = 18, .bf = 7.5f, .tf = 0.57f, .tw = 0.355f, .gage = 3.5f});
    RBeam.ef = Beam.ef = 1.5f;
    Column = ISection({.d = 14, .bf = 14.5f, .tf = 0.71f, .tw = 0.44f, .gage = 5.5f});
    ConnectionTypeCode = kBeamToColumnFlange;

    // Flange angles bolted on both legs, four bolts on the column.
    a.FlangeAngleList.Clear();
    a.FlangeAngleList.AddItem("L8X4X3/4        ");
    nAngles = 1;
    Angles[1].LongLeg = 8;
    RFlangeAngle.AngleIndex = 1;
    RFlangeAngle.OslBoltCount = 4;
    RFlangeAngle.BoltRows = 2;
    RFlangeAngleBeamBolts = RFlangeAngleColumnBolts = Bolt(0.875f);
    ConnectionOptions().ColumnCon(0).SetValue(true);
    ConnectionOptions().BeamCon(0).SetValue(true);
    LayOutPage(a, a.FlangeAngles, MomentPageOpen);
    FlangeAngleInOut(0);
    a.Show();
    Save(a, "flange_angle_page.png");
    a.Hide();
    a.FlangeAngles.SetVisible(false);

    // Tees with eight bolts through the flange and a bolted stem.
    for (platform::ComboBox* list : a.TeeList.Elements()) {
        list->Clear();
        list->AddItem("WT9X35.5");
    }
    FlangeTee.StemConnection = "Bolted";
    ConnectionOptions_BeamCon_Click(0);
    RTopTee.TeeIndex = 1;
    RTopTee.FlangeBoltCount = 8;
    RBotTee = RTopTee;
    RTeeFlangeBolts = RTeeStemBolts = Bolt(0.875f);
    LayOutPage(a, a.FlangeTee, MomentPageOpen);
    MomentTeeInOut(0);
    EXPECT_FALSE(a.TeeBoltLayout(0).Picture().empty());
    a.Show();
    Save(a, "flange_tee_page.png");
    a.Hide();
    a.FlangeTee.SetVisible(false);

    // Flange plates bolted to the beam on a column web, metric.
    Begin("Metric", "Check");
    ConnectionTypeCode = kBeamToColumnWeb;
    RBeam = Beam = ISection({.d = 457, .bf = 190, .tf = 14.5f, .tw = 9, .gage = 90});
    MomentCode = RMomentCode = 2;
    RMomToWebBolts = Bolt(22);
    a.MomentToWeb(0).SetVisible(true);
    a.MomentToWeb(1).SetVisible(false);
    a.MomContoWebOptions(1).SetValue(true);
    LayOutPage(a, a.MomContoWeb, MomentPageOpen);
    MomConToWebInOut(0);
    EXPECT_FALSE(a.MomentToWeb(0).Picture().empty());
    a.Show();
    Save(a, "column_web_page_metric.png");
    a.Hide();
}

} // namespace
