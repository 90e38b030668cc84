// The column splice as a new user meets it: the program started, two
// columns chosen in the main window, "Column Splice Details", the types
// frame, its "Details" page and OK, with the real design run behind them.
#include "tests/ui/dialogs/dialogs_from_main_window.h"

#include "design/column_splice_binder.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "ui/dialogs/column_splice_page.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"

#include <functional>
#include <string>

namespace {

using F = ColumnSpliceField;

class ColumnSpliceFromTheMainWindow : public DialogsFromMainWindowTest {
  protected:
    void SetUp() override {
        DialogsFromMainWindowTest::SetUp();
        AttachColumnSplicePage();
    }
    void TearDown() override {
        ColumnSpliceInOutHook = nullptr;
        DialogsFromMainWindowTest::TearDown();
    }
    /// The program started, `upper` over `lower` chosen for a column splice.
    void ChooseColumns(const char* upper, const char* lower) {
        StartProgram(2);
        KestrumWinForm& main = KestrumWin();
        ASSERT_TRUE(ChooseConfiguration(3));
        ASSERT_TRUE(platform::Choose(main.ShapeTable(0), upper));
        ASSERT_TRUE(platform::Choose(main.ShapeTable(1), lower));
        ASSERT_EQ(main.selconoptions(0).Caption(), "Column Splice Details");
    }
    /// "Column Splice Details" with the types frame worked by `script`.
    static void OnTheTypesFrame(std::function<void(ConnectionOptionsForm&)> script) {
        platform::Headless().QueueModal("ConnectionOptions",
                                        [script](platform::Form&) { script(ConnectionOptions()); });
        ASSERT_TRUE(platform::Click(KestrumWin().selconoptions(0)));
        EXPECT_EQ(platform::Headless().Pending("ConnectionOptions"), 0u);
    }
    /// "Details" with the splice page worked by `script`.
    static void OnTheSplicePage(ConnectionOptionsForm& d,
                                std::function<void(AttachmentsForm&)> script) {
        platform::Headless().QueueModal("Attachments",
                                        [script](platform::Form&) { script(Attachments()); });
        ASSERT_TRUE(platform::Click(d.ColDetCommand(2)));
        EXPECT_EQ(platform::Headless().Pending("Attachments"), 0u);
    }
};

// A W14X90 over a W14X145, flange plates bolted to both: the page shows the
// plate lengths as the rows, spacing and edges are typed; its OK stores,
// makes the input whole and checks; the run's upper filler is
// CI(3/8 - 1/8, 8) = 1/4 in.
TEST_F(ColumnSpliceFromTheMainWindow, FlangePlatesBoltedToBothColumns) {
    ChooseColumns("W14X90", "W14X145");
    // Checked as typed: the run keeps the plates.
    DesignMode = "Check";
    OnTheTypesFrame([](ConnectionOptionsForm& d) {
        EXPECT_TRUE(d.ColumnSpliceDetailsFrame.Visible());
        EXPECT_TRUE(d.BasicTypes(0).Value());
        EXPECT_TRUE(d.FlangePlatesBoltedorWelded(0).Value());
        EXPECT_TRUE(d.FlangePlatesBoltedorWelded(2).Value());
        OnTheSplicePage(d, [](AttachmentsForm& a) {
            EXPECT_TRUE(a.ColumnSpliceFrame.Visible());
            EXPECT_FALSE(a.ColumnSpliceProps(F::Bolts).Text().empty());
            for (int16_t box : {F::RowsUpperFlange, F::RowsLowerFlange})
                ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(box), "6"));
            ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(F::Spacing), "3"));
            ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(F::EdgeOnColumn), "1.5"));
            ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(F::EdgeOnPlate), "1.5"));
            EXPECT_EQ(a.ColumnSpliceProps(F::FlangeLengthLower).Text(), "18");
            EXPECT_EQ(a.ColumnSpliceProps(F::FlangeLengthUpper).Text(), "18");
            ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(F::FlangeWidth), "9"));
            ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(F::FlangeThickness), "1"));
            ASSERT_TRUE(platform::Click(a.AttachmentsOK));
        });
    });
    const ColSpliceData& s = ColSplice;
    EXPECT_EQ(s.SpliceType, "Flange Plates");
    EXPECT_EQ(s.BoltRowsUCFl, 6);
    EXPECT_EQ(s.BoltRowsLCFl, 6);
    EXPECT_FLOAT_EQ(s.FlPLTopLength, 18);
    EXPECT_FLOAT_EQ(s.FlPLBotLength, 18);
    EXPECT_FLOAT_EQ(s.FlPLLength, 36);
    EXPECT_FLOAT_EQ(SpliceSettingValue, 0.375f);
    EXPECT_EQ(UpperSpliceBoltText, s.BoltText);
    EXPECT_EQ(LowerSpliceBoltText, s.BoltText);
    EXPECT_FLOAT_EQ(s.FillerThickUCFl, 0.25f);
    EXPECT_EQ(s.FillerThickLCFl, 0);

    // The page cancelled keeps nothing typed into it; the frame cancelled
    // keeps its choices out of the record.
    OnTheTypesFrame([](ConnectionOptionsForm& d) {
        OnTheSplicePage(d, [](AttachmentsForm& a) {
            ASSERT_TRUE(platform::Type(a.ColumnSpliceProps(F::RowsUpperFlange), "8"));
            ASSERT_TRUE(platform::Click(a.AtachmentsCancel));
        });
    });
    EXPECT_EQ(ColSplice.BoltRowsUCFl, 6);
    const ColSpliceData before = ColSplice;
    OnTheTypesFrame([](ConnectionOptionsForm& d) {
        ASSERT_TRUE(platform::Click(d.FlangePlatesBoltedorWelded(1)));
        ASSERT_TRUE(platform::Click(d.BasicTypes(3)));
        ASSERT_TRUE(platform::Click(d.ColDetCommand(1)));
    });
    EXPECT_EQ(ColSplice, before);
}

// Both seismic flags: the frame offers no butt plate and opens as flange and
// web plates; OK designs with complete penetration welds only.
TEST_F(ColumnSpliceFromTheMainWindow, SeismicMomentFramesHaveNoButtPlate) {
    ChooseColumns("W14X90", "W14X145");
    KestrumWinForm& main = KestrumWin();
    ASSERT_TRUE(platform::Click(main.UseSeismicForColSplice(0)));
    ASSERT_TRUE(platform::Click(main.UseSeismicForColSplice(1)));
    ASSERT_EQ(ColSplice.SMFraming, -1);
    OnTheTypesFrame([](ConnectionOptionsForm& d) {
        EXPECT_FALSE(d.BasicTypes(1).Enabled());
        EXPECT_TRUE(d.BasicTypes(3).Value());
        EXPECT_FALSE(platform::Click(d.BasicTypes(1)));
        ASSERT_TRUE(platform::Click(d.ColDetCommand(0)));
    });
    EXPECT_EQ(ColSplice.SpliceType, "Flange And Web Plates");
    EXPECT_EQ(ColSplice.DWFlangeWeldType, "CJP");
    EXPECT_EQ(ColSplice.UCButtWeldType, "CJP");
    EXPECT_FALSE(Attachments().FlangeWeldOption(2).Enabled());
}

// A directly welded splice stored as a file would hold it still meets the
// run's full bearing test: the W14X90 over a W12X65 is refused there and
// becomes a butt plate; a W14X82 over a W12X336 is designed as stored.
TEST_F(ColumnSpliceFromTheMainWindow, AStoredDirectlyWeldedSpliceMeetsTheRunsTest) {
    struct Case {
        const char* upper;
        const char* lower;
        const char* designedAs;
    };
    for (const Case& c :
         {Case{"W14X90", "W12X65", "Butt Plate"}, Case{"W14X82", "W12X336", "Directly Welded"}}) {
        ChooseColumns(c.upper, c.lower);
        ColSplice.SpliceType = "Directly Welded";
        ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = "Welded";
        prompts_.Clear();
        design();
        design();
        EXPECT_EQ(ColSplice.SpliceType, c.designedAs) << c.upper << " over " << c.lower;
        // The page's fill before each run refuses the type without a word.
        for (const platform::PromptRecord& shown : prompts_.Shown())
            EXPECT_EQ(shown.prompt.find("nominal depth"), std::string::npos) << shown.prompt;
    }
}

} // namespace
