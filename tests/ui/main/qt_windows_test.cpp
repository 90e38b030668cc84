// The program's own windows under the Qt host, offscreen, as a new user
// first meets them in each unit system: the start-up dialog, the main window
// with a joint typed in (a metric section name in its member box), and the
// print and DXF set-up dialogs. Each holds every caption of its visible
// controls in the host's font and lies on the screen; the connection
// dialogs and their pages are checked alike where they are rendered.
#include "tests/ui/main/main_window_fixture.h"

#ifdef KESTRUM_WITH_QT
#include "platform/qt/qt_session.h"
#include "tests/platform/qt/window_fit.h"
#include "windows/dxf_colors_and_layers.h"

namespace {

struct FirstJoint {
    int16_t module; // of the start-up dialog: 2 LRFD US, 1 ASD metric
    const char* column;
    const char* beam;
};

class QtWindowsFit : public MainWindowTest, public ::testing::WithParamInterface<FirstJoint> {};

TEST_P(QtWindowsFit, EveryWindowHoldsItsCaptionsOnTheScreen) {
    const FirstJoint joint = GetParam();
    {
        platform::qt::Session qt;
        platform::InstallPrompts(&prompts_);
        // The start-up dialog is checked and answered inside its own loop.
        qt.Post([joint] {
            SpecAndUSorMetricForm& d = SpecAndUSorMetric();
            kestrum_test::ExpectWindowFits(d, "start-up dialog");
            platform::Click(d.SelectModule(joint.module));
            const int16_t shapes = joint.module == 1 ? 1 : 0;
            if (d.ShapeSelection(shapes).Value() == 0) platform::Click(d.ShapeSelection(shapes));
            platform::Click(d.GenerateShapes(1));
        });
        KestrumWinForm& main = KestrumWin();
        main.Load();
        main.Show();
        qt.ProcessEvents();
        ASSERT_GT(nIShapes, 0) << "the tables loaded through the dialog";
        ASSERT_TRUE(platform::Choose(main.ConnectionType, "Beam To Column Flange"));
        ASSERT_TRUE(qt.TypeKeys(main.ShapeTable(0), joint.column));
        ASSERT_TRUE(qt.TypeKeys(main.ShapeTable(2), joint.beam));
        EXPECT_EQ(main.ShapeTable(0).Text(), joint.column);
        kestrum_test::ExpectWindowFits(main, "main window");
        for (platform::Form* dialog :
             std::vector<platform::Form*>{&PrintSetup(), &DxfColorsandLayers()}) {
            dialog->Show();
            qt.ProcessEvents();
            kestrum_test::ExpectWindowFits(*dialog, dialog->Name());
            dialog->Hide();
        }
        main.Hide();
        platform::InstallPrompts(nullptr);
    }
    platform::InstallPrompts(&prompts_);
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, QtWindowsFit,
                         ::testing::Values(FirstJoint{2, "W14X90", "W18X50"},
                                           FirstJoint{1, "W360X134", "W460X74"}));

} // namespace
#endif
