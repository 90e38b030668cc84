// The flange tee and column web pages as a new user meets them: the program
// started, a moment connection typed into the main window, then the right
// side's connection options, "More Details" and the page.
#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "graphics/draw.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "platform/files/channels.h"
#include "records/connection_globals.h"
#include "ui/main/redraw_install.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

class FlangePagesFromTheMainWindow : public DialogsFromMainWindowTest {
  protected:
    /// The program started; a W18X50 with 49.6 kips and 150 kip-ft into a
    /// W14X90 on `configuration`, designed with Enter.
    void TypeAJoint(const char* configuration) {
        TypeJoint(configuration, "W14X90", "W18X50", "49.6", "150");
    }
    /// "More Details" of the moment carrier, with its page worked by `script`.
    static void OnTheMomentPage(ConnectionOptionsForm& d,
                                std::function<void(AttachmentsForm&)> script) {
        OnDetailsPage(d, 4, std::move(script));
    }
};

// Tees on a W14X90 flange: "8" shows its lay-out and the spacing box; OK
// stores the page; a welded stem then adds the bottom tee; the options' OK
// designs the tees.
TEST_F(FlangePagesFromTheMainWindow, TeesOnAColumnFlange) {
    TypeAJoint("Beam To Column Flange");
    OpenRightSide([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.MomentOptions(4)));
        OnTheMomentPage(d, [](AttachmentsForm& a) {
            EXPECT_TRUE(a.FlangeTee.Visible());
            EXPECT_FALSE(a.TeeProp(FlangeTeeField::BottomLengthAtFlange).Visible())
                << "one tee for a bolted stem";
            ASSERT_TRUE(platform::Click(a.TeeBoltOptions(1)));
            const std::string& picture = a.TeeBoltLayout(0).Picture();
            EXPECT_NE(picture.find("Tee8.bmp"), std::string::npos);
            EXPECT_TRUE(a.TeeProp(FlangeTeeField::FlangeRowSpacing).Enabled());
            EXPECT_FALSE(a.TeeProp(FlangeTeeField::FlangeGage1).Enabled());
            EXPECT_FALSE(a.TeeProp(FlangeTeeField::FlangeBolts).Text().empty())
                << "the flange bolts got a bolt";
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        EXPECT_EQ(RTopTee.FlangeBoltCount, 8);
        EXPECT_EQ(RBotTee, RTopTee);
        ASSERT_TRUE(platform::Click(d.BeamCon(1)));
        OnTheMomentPage(d, [](AttachmentsForm& a) {
            EXPECT_TRUE(a.TopandBottom(1).Visible());
            EXPECT_TRUE(a.TeeProp(FlangeTeeField::BottomLengthAtFlange).Visible());
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    EXPECT_EQ(RMomentCode, 4);
    EXPECT_EQ(RTopTee.StemConnection, "Welded");
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(ConnectionDesigned, -1);
}

// Flange plates to a column web: pick a pictured configuration, let the
// program design it, then in Check mode an L one spacing longer adds a row
// of bolts; Cancel on the page changes nothing.
TEST_F(FlangePagesFromTheMainWindow, PlatesToAColumnWebAddARowInCheckMode) {
    TypeAJoint("Beam To Column Web");
    OpenRightSide([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.MomentOptions(2)));
        OnTheMomentPage(d, [](AttachmentsForm& a) {
            EXPECT_TRUE(a.MomContoWeb.Visible());
            EXPECT_FALSE(a.MomentToWeb(0).Picture().empty());
            ASSERT_TRUE(platform::Click(a.MomContoWebOptions(1)));
            EXPECT_FALSE(a.MomtoWebProp(ColumnWebField::Bolts).Text().empty())
                << "the plates got a bolt";
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        EXPECT_EQ(RMomToWeb.Configuration, 1);
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    ASSERT_EQ(ConnectionDesigned, -1);
    const int16_t rows = RMomToWebTopPlate.BoltRows;
    const float s = RMomToWebBolts.SpacingLong;
    ASSERT_GE(rows, 2);
    ASSERT_GT(s, 0);
    ASSERT_TRUE(platform::Click(KestrumWin().DesignOrCheck(0)));
    ASSERT_EQ(DesignMode, "Check");

    const MomentToWebData before = RMomToWebTopPlate;
    OpenRightSide([](ConnectionOptionsForm& d) {
        OnTheMomentPage(d, [](AttachmentsForm& a) {
            ASSERT_TRUE(platform::Type(a.MomtoWebProp(ColumnWebField::TopLength), "99"));
            ASSERT_TRUE(platform::Click(a.AtachmentsCancel));
        });
        ASSERT_TRUE(platform::Click(d.CancelCmd));
    });
    EXPECT_EQ(RMomToWebTopPlate, before);

    OpenRightSide([s, before](ConnectionOptionsForm& d) {
        OnTheMomentPage(d, [s](AttachmentsForm& a) {
            ASSERT_TRUE(a.MomtoWebProp(ColumnWebField::TopLength).Enabled());
            const float L = TextToSingle(a.MomtoWebProp(ColumnWebField::TopLength).Text());
            ASSERT_TRUE(
                platform::Type(a.MomtoWebProp(ColumnWebField::TopLength), PlainNumberText(L + s)));
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
        EXPECT_EQ(RMomToWebTopPlate.BoltRows, before.BoltRows + 1);
        ASSERT_TRUE(platform::Click(d.CancelCmd));
    });
    EXPECT_EQ(ended_, 0);
}

// The tees of a new joint, W18X50 with 40 kips and 150 kip-ft on a W14X90
// flange, drawn as the program draws them: the options' OK designs before the
// shear connection has been drawn where it sits, and that design must not
// tell the user that no tee fits when Calculate and the report then find one.
// The report gives one verdict, its bolt formula multiplies out to its
// strength: 0.75 x 90 x 0.875^2 x pi / 4 = 40.589.
class TeesDrawnFromTheMainWindow : public FlangePagesFromTheMainWindow {
  protected:
    void SetUp() override {
        FlangePagesFromTheMainWindow::SetUp();
        InstallRedrawAndDrawers();
    }
    void TearDown() override {
        ResetDrawers();
        FlangePagesFromTheMainWindow::TearDown();
    }
};

TEST_F(TeesDrawnFromTheMainWindow, TeesFoundAreNotFirstReportedMissing) {
    TypeJoint("Beam To Column Flange", "W14X90", "W18X50", "40", "150");
    OpenRightSide([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.MomentOptions(4)));
        ASSERT_TRUE(platform::Click(d.ConTypeOK));
    });
    ASSERT_TRUE(platform::Click(KestrumWin().DesignConnection));
    ASSERT_EQ(RMomentCode, 4);
    EXPECT_GE(RTopTee.TeeIndex, 1);
    EXPECT_FALSE(RTopTee.Name.empty());
    platform::Headless().QueueModal("Report",
                                    [](platform::Form&) { platform::Click(Report().CloseReport); });
    ASSERT_TRUE(platform::Click(KestrumWin().DesignReport));
    const std::vector<std::string> lines = platform::ReadTextLines(ReportFilePath());
    for (const std::string& m : Messages())
        EXPECT_EQ(m.find("Cannot find a suitable Tee section!"), std::string::npos) << m;
    const auto tee =
        std::find(lines.begin(), lines.end(), "Tee on Top Flange: " + RTopTee.Name + " ");
    EXPECT_NE(tee, lines.end());
    const auto rn = std::find(lines.begin(), lines.end(), "= 0.75 * 90 * 0.875^2 * 3.1416/4 ");
    ASSERT_NE(rn, lines.end());
    EXPECT_EQ(*std::next(rn), "= 40.589 >_ 24.259 kips (OK) ");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("(NG)"), std::string::npos) << line;
}

} // namespace
