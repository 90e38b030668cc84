// The connection dialogs under the Qt host, offscreen, as a person sees them:
// the connection options, the metric bolt selection and a girder's beam page,
// each saved as a PNG file beside the test program, each holding its
// captions and lying on the screen.
#include "dialog_fixture.h"

#include "kernel/design_sides.h"
#include "model/data_file_names.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_snapshot.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_window_globals.h"
#include "tests/platform/qt/qt_env.h"
#include "tests/platform/qt/window_fit.h"
#include "ui/dialogs/attachments.h"
#include "ui/dialogs/beam_page.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/bolt_selection.h"
#include "ui/dialogs/connection_options.h"
#include "ui/dialogs/shear_page_set.h"
#include "windows/attachments.h"
#include "windows/bolt_selection.h"
#include "windows/connection_options.h"
#include "windows/more_attachments.h"

#include <filesystem>

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new kestrum_test::QtEnvironment("test_ui_dialogs_qt"));

std::string OutputPath(const char* name) {
    return (std::filesystem::path(KESTRUM_TEST_BINARY_DIR) / name).string();
}

class QtDialogsTest : public dialog_test::DialogTest {};

void Save(platform::Form& form, const char* name) {
    const std::string path = OutputPath(name);
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveWindowPng(form, path)) << name;
    EXPECT_GT(std::filesystem::file_size(path), 2000u) << name;
    kestrum_test::ExpectWindowFits(form, name);
}

TEST_F(QtDialogsTest, DialogsAsShown) {
    Start("LRFD", "US");
    AttachConnectionOptions();
    AttachAttachments();
    AttachBeamPage();
    RightSideActive = -1;
    RBeam.M = 100;
    RMomentCode = 2;
    ConnectionOptionsPending = -1;
    ConnectionOptions().Show();
    EXPECT_NE(ConnectionOptions().MomentOptions(2).Value(), 0);
    Save(ConnectionOptions(), "connection_options.png");
    ConnectionOptions().Hide();

    ConnectionTypeCode = kBeamToGirder;
    RBeam.TopElevation = 120.5f;
    AttachmentsForm& a = Attachments();
    LayOutPage(a, a.BeamDataFrame, BeamPageOpen);
    BeamDataInOut(0);
    a.Show();
    Save(a, "beam_page_girder.png");
    a.Hide();

    Start("LRFD", "Metric");
    AttachBoltSelection();
    MetricBoltFile = PathOf("bolts.txt");
    WriteFile("bolts.txt", "\"X1\",800\r\n\"Add Bolt\"\r\n");
    BoltSelection().Unload();
    BoltSelection().Load();
    BoltSelection().Show();
    EXPECT_EQ(BoltSelection().Label4.Caption(), "Bolt Size (mm)");
    Save(BoltSelection(), "bolt_selection_metric.png");
    BoltSelection().Hide();
}

// The five shear pages, each filled from a right side with a bolt of its own.
TEST_F(QtDialogsTest, ShearPagesAsShown) {
    Start("LRFD", "US");
    AttachBoltSelection();
    AttachConnectionOptions();
    AttachAttachments();
    AttachShearPages();
    MetricBoltFile = PathOf("bolts.txt");
    BoltSelection().Unload();
    BoltSelection().Load();
    RightSideActive = -1;
    struct Page {
        int16_t shearCode;
        const char* png;
    };
    for (const Page p : {Page{0, "clip_angle_page.png"}, Page{1, "seat_page.png"},
                         Page{2, "shear_end_plate_page.png"}, Page{3, "single_plate_page.png"},
                         Page{4, "web_tee_page.png"}}) {
        ShearCode = p.shearCode;
        AttachmentsForm& a = Attachments();
        MoreAttachmentsForm& m = MoreAttachments();
        platform::Frame* frames[] = {&a.ClipAngleFrame, &a.Seated, &a.EndPlateShear,
                                     &a.WebPlateFrame, &m.WebTeeFrame};
        for (platform::Frame* f : frames)
            f->SetVisible(false);
        a.BeamDataFrame.SetVisible(false);
        platform::Form& form = p.shearCode == 4 ? static_cast<platform::Form&>(m) : a;
        LayOutPage(form, *frames[p.shearCode], ShearPageOpen);
        ShearBinder(0);
        // Left where a larger screen's window manager once put it, at the
        // bottom right, the end plate page still opens whole on this one.
        if (p.shearCode == 2) form.Move(992 * 15.0f, 598 * 15.0f, form.Width(), form.Height());
        form.Show();
        Save(form, p.png);
        form.Hide();
    }
}

} // namespace
