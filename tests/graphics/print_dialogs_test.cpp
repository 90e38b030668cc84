// The Print dialog (margins shown and read back, what to print, fonts,
// orientation, Cancel before and during a job, refused margins, an error in
// the job) and the Drawing Scale dialog's texts.
#include "graphics/print_dialogs.h"
#include "tests/graphics/graphics_fixture.h"

#include "model/fatal_error.h"
#include "platform/forms/driver.h"

#include <stdexcept>

namespace graphics_test {
namespace {

class PrintDialogsTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        if (!saved_) {
            savedJob_ = PrintJobAction;
            savedSave_ = RecoverySaveAction;
            saved_ = true;
        }
        jobs_ = 0;
        PrintJobAction = [this] { ++jobs_; };
    }
    void TearDown() override {
        PrintJobAction = savedJob_;
        RecoverySaveAction = savedSave_;
        GraphicsTest::TearDown();
    }
    static PrintSetupForm& Dialog() { return PrintSetup(); }
    int jobs_ = 0;
    bool saved_ = false;
    std::function<void()> savedJob_, savedSave_;
};

TEST_F(PrintDialogsTest, LoadShowsTheMarginsWithTheirDefaults) {
    struct Case {
        const char* units;
        float top;
        const char* topShown;
        const char* others;
        const char* unit;
    };
    const Case cases[] = {{"US", 0, ".5", ".5", "in."},
                          {"US", 0.75f, ".75", ".5", "in."},
                          {"Metric", 0, "20", "20", "mm"}};
    for (const Case& c : cases) {
        Reset();
        Units = c.units;
        Conversions();
        PrintMargins = {c.top, 0, 0, 0};
        PrintHeaderText = "Job 7\r\nLevel 2";
        Dialog().Show();
        EXPECT_EQ(Dialog().MarginValues(0).Text(), c.topShown) << c.units;
        EXPECT_EQ(Dialog().MarginValues(3).Text(), c.others) << c.units;
        EXPECT_EQ(Dialog().Margins(8).Caption(), c.unit) << c.units;
        EXPECT_EQ(Dialog().Header.Text(), PrintHeaderText);
        EXPECT_EQ(Dialog().PrintWhat(0).Value(), -1) << "\"All\" chosen";
        EXPECT_EQ(Dialog().PrintFontDialog.font, Paper().GetFont());
        Dialog().Unload();
    }
}

TEST_F(PrintDialogsTest, OkReadsTheDialogRunsTheJobLockedAndUnloads) {
    struct Case {
        int16_t option;
        int16_t report, drawing;
    };
    for (const Case c : {Case{0, -1, -1}, Case{1, -1, 0}, Case{2, 0, -1}}) {
        Reset();
        SetUp();
        Dialog().Show();
        ASSERT_TRUE(platform::Click(Dialog().PrintWhat(c.option)));
        ASSERT_TRUE(platform::Type(Dialog().MarginValues(2), "0.75"));
        ASSERT_TRUE(platform::Type(Dialog().Header, "Job 7"));
        ASSERT_TRUE(platform::Click(Dialog().printbw));
        platform::Open(9, Path("open.txt"), platform::OpenMode::Output);
        OutputTarget = "hardcopy";
        ReportOn = -1;
        ReportLineCount = 40;
        PrintJobAction = [&] {
            ++jobs_;
            EXPECT_EQ(PrintReport, c.report);
            EXPECT_EQ(PrintDrawing, c.drawing);
            EXPECT_EQ(PrintBlackWhite, -1);
            EXPECT_EQ(PrintMargins[2], 0.75f);
            EXPECT_EQ(PrintHeaderText, "Job 7");
            EXPECT_EQ(ReportLineCount, 0);
            EXPECT_FALSE(Dialog().PrintCommandOK.Enabled());
            EXPECT_FALSE(Dialog().MarginValues(0).Enabled());
            EXPECT_TRUE(Dialog().PrintCount.Visible() && Dialog().PrintCount.Enabled());
            EXPECT_TRUE(Dialog().PrintCommandCancel.Enabled());
        };
        ASSERT_TRUE(platform::Click(Dialog().PrintCommandOK));
        EXPECT_EQ(jobs_, 1);
        EXPECT_FALSE(Dialog().Loaded());
        EXPECT_FALSE(platform::IsOpen(9)) << "every file closed";
        EXPECT_EQ(OutputTarget, "Ekran");
        EXPECT_EQ(ReportOn, 0);
        EXPECT_EQ(PrintDrawing, 0);
    }
}

TEST_F(PrintDialogsTest, FontAndPrinterChoicesReachThePrinter) {
    Dialog().Show();
    platform::Font chosen;
    chosen.name = "Courier New";
    chosen.size = 11;
    prompts_.AnswerFont(chosen, 0x000080);
    ASSERT_TRUE(platform::Click(Dialog().PrinterFonts));
    EXPECT_NE(Paper().FontName(), "Courier New") << "the choice waits for OK";
    platform::PrinterChoice landscape;
    landscape.orientation = 2;
    prompts_.AnswerPrinter(landscape);
    ASSERT_TRUE(platform::Click(Dialog().PrinterOptions));
    EXPECT_EQ(PrintOrientation, 2);
    ASSERT_TRUE(platform::Click(Dialog().PrintCommandOK));
    EXPECT_EQ(Paper().FontName(), "Courier New");
    EXPECT_EQ(Paper().FontSize(), 11);
    EXPECT_EQ(Paper().ForeColor(), 0x000080);
    EXPECT_EQ(Paper().Orientation(), 2);
}

TEST_F(PrintDialogsTest, CancelBeforeAJobClosesDuringOneStopsIt) {
    Dialog().Show();
    ASSERT_TRUE(platform::Click(Dialog().PrintCommandCancel));
    EXPECT_EQ(PrintCancel, -1);
    EXPECT_FALSE(Dialog().Loaded());
    EXPECT_EQ(jobs_, 0);

    Dialog().Show();
    bool loadedAfterCancel = false;
    PrintJobAction = [&] {
        EXPECT_EQ(PrintCancel, 0);
        ASSERT_TRUE(platform::Click(Dialog().PrintCommandCancel));
        EXPECT_EQ(PrintCancel, -1) << "the job sees the flag at its next test";
        loadedAfterCancel = Dialog().Loaded();
    };
    ASSERT_TRUE(platform::Click(Dialog().PrintCommandOK));
    EXPECT_TRUE(loadedAfterCancel) << "the dialog waits for the job to end";
    EXPECT_FALSE(Dialog().Loaded());
}

TEST_F(PrintDialogsTest, MarginsThatCannotBePrintedWithAreRefusedByName) {
    struct Case {
        const char* units;
        const char* top;
        const char* bottom;
        const char* left;
        const char* message;
    };
    const Case cases[] = {
        {"US", "-0.5", ".5", ".5", "The Top margin must be a length of 0 or more."},
        {"US", ".5", ".5", "-1", "The Left margin must be a length of 0 or more."},
        {"US", "6", "5", ".5", "The Top and Bottom margins leave no room on the page."},
        {"US", ".5", ".5", "8.5", "The Left and Right margins leave no room on the page."},
        {"Metric", "150", "150", "20", "The Top and Bottom margins leave no room on the page."},
        // What is no number is no margin: not read as 0 (the default), nor
        // as the number it starts with, nor with a decimal comma.
        {"US", "abc", ".5", ".5", "The Top margin must be a length of 0 or more."},
        {"US", ".5", ".5", "1in", "The Left margin must be a length of 0 or more."},
        {"Metric", "20", "2,5", "20", "The Bottom margin must be a length of 0 or more."},
    };
    for (const Case& c : cases) {
        Reset();
        SetUp();
        Units = c.units;
        Conversions();
        Dialog().Show();
        ASSERT_TRUE(platform::Type(Dialog().MarginValues(0), c.top));
        ASSERT_TRUE(platform::Type(Dialog().MarginValues(1), c.bottom));
        ASSERT_TRUE(platform::Type(Dialog().MarginValues(2), c.left));
        ASSERT_TRUE(platform::Click(Dialog().PrintCommandOK));
        EXPECT_EQ(prompts_.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(jobs_, 0);
        EXPECT_TRUE(Dialog().Loaded() && Dialog().PrintCommandOK.Enabled()) << "still open";
        Dialog().Unload();
    }
}

TEST_F(PrintDialogsTest, AnErrorInTheJobSavesTheConnectionAndShowsTheBox) {
    SessionNumber = "456";
    RecoverySaveAction = [] {};
    PrintJobAction = [] { throw std::runtime_error("Printer out of paper"); };
    Dialog().Show();
    platform::Open(9, Path("open.txt"), platform::OpenMode::Output);
    ASSERT_TRUE(platform::Click(Dialog().PrintCommandOK));
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].title, "KestrumWin - Error");
    EXPECT_EQ(prompts_.Shown()[0].prompt.rfind("An error occurred in the Print module. The "
                                               "program will now close itself. \nDescription: "
                                               "Printer out of paper",
                                               0),
              0u);
    EXPECT_NE(prompts_.Shown()[0].prompt.find("Source: PrintFile"), std::string::npos);
    EXPECT_FALSE(Dialog().Loaded());
    EXPECT_FALSE(platform::IsOpen(9));
}

TEST_F(PrintDialogsTest, ScaleTextsTakenOrRefused) {
    struct Case {
        const char* units;
        const char* typed;
        bool closes;
        float scale; // DrawingScale or DrawingScaleMetric after OK
        const char* caption;
    };
    const Case cases[] = {
        {"US", "3", true, 3, "3\" = 1'"},
        {"US", " 1/2 ", true, 0.5f, "1/2\" = 1'"},
        {"US", "1 1/2", true, 1.5f, "1 1/2\" = 1'"},
        {"US", "abc", true, 0, "kept"}, // no number: the suggested scale stays
        {"US", "", false, 0, "kept"},
        {"US", "2/", false, 0, "kept"},
        {"US", "/2", false, 0, "kept"},
        {"US", "1/ 2", false, 0, "kept"},
        {"US", "1/0", false, 0, "kept"}, // would make a page window of nothing
        {"US", "1 1/0", false, 0, "kept"},
        {"Metric", "50", true, 50, "1/50"},
        {"Metric", "0", false, 0, "kept"},
        {"Metric", "", false, 0, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " \"" + c.typed + "\"");
        Reset();
        SetUp();
        Units = c.units;
        DrawingScale = DrawingScaleMetric = 9;
        DrawingScaleCaption = "kept";
        ScaleForm().Show();
        const int16_t box = Units == "Metric" ? 1 : 0;
        EXPECT_TRUE(ScaleForm().Frame1(box).Visible());
        EXPECT_FALSE(ScaleForm().Frame1(1 - box).Visible());
        ScaleForm().DrawingScale(box).SetText(c.typed);
        ASSERT_TRUE(platform::Click(ScaleForm().ScaleOK));
        EXPECT_EQ(ScaleForm().Shown(), !c.closes);
        EXPECT_FLOAT_EQ(box == 0 ? DrawingScale : DrawingScaleMetric, c.scale);
        EXPECT_EQ(DrawingScaleCaption, c.caption);
        EXPECT_EQ(prompts_.Messages().size(), c.closes ? 0u : 1u) << "a refusal says why";
    }
}

} // namespace
} // namespace graphics_test
