// The report page: markup of single lines, paging, the part label and the
// activation, drawn on a recording canvas with fixed metrics.
#include "tests/ui/main/report_fixture.h"

#include "records/main_selections.h"

#include <cmath>

namespace {

using platform::Primitive;
using platform::PrimitiveKind;

std::vector<Primitive> TextsOf(const std::vector<Primitive>& drawn) {
    std::vector<Primitive> texts;
    for (const Primitive& p : drawn)
        if (p.kind == PrimitiveKind::Text && !p.text.empty()) texts.push_back(p);
    return texts;
}

class ReportPage : public ReportViewerTest {
  protected:
    std::vector<Primitive> DrawLines(const std::vector<std::string>& lines) {
        WriteReport(lines);
        ShowViewer();
        return TextsOf(Drawn());
    }
};

// 8 pt: a character 80 twips wide, a line 192 high; "WIWI" 320, the "="
// indent "WIWIWIWIWI" 800; exponents are raised 192 / 6 = 32 at 8 / 1.25 =
// 6.4 pt.
TEST_F(ReportPage, HeadingDigitsSizeBoldAndUnderline) {
    struct Case {
        std::string line, text;
        float size;
        bool bold, underline;
    };
    const std::vector<Case> cases = {
        {"1Coped Beam Web Strength:", "Coped Beam Web Strength: ", 10.4f, true, true},
        {"2Beam Side", "Beam Side ", 12.8f, true, true},
        {"3HSS Wall Punching Shear:", "HSS Wall Punching Shear: ", 8, false, true},
        {"4 bolts", "4 bolts ", 8, false, false},
        {"0.5 in. gap", "0.5 in. gap ", 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Primitive> texts = DrawLines({c.line});
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_FLOAT_EQ(texts[0].state.font.size, c.size);
        EXPECT_EQ(texts[0].state.font.bold, c.bold);
        EXPECT_EQ(texts[0].state.font.underline, c.underline);
        // "WIWI" in the line's own font: 4 characters of size x 10 twips.
        EXPECT_FLOAT_EQ(texts[0].x1, 40 * c.size);
        Report().Hide();
    }
}

TEST_F(ReportPage, FailedLinesAreRedOrBoldOnARedPage) {
    std::vector<Primitive> texts = DrawLines({"Rn = 5 << 6 kips (NG)", "Rn = 7 kips (OK)"});
    ASSERT_EQ(texts.size(), 3u); // the "<" splits the failed line in two
    EXPECT_EQ(texts[0].color, 255);
    EXPECT_EQ(texts[1].color, 255);
    EXPECT_FALSE(texts[1].state.font.bold);
    EXPECT_EQ(texts[2].color, 0); // the colour comes back after the line
    Report().Hide();

    Report().CalcPage.SetForeColor(platform::QBColor(12));
    texts = DrawLines({" (NG)"});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, 255);
    EXPECT_TRUE(texts[0].state.font.bold);
}

TEST_F(ReportPage, OverprintsAndExponents) {
    struct Piece {
        std::string text;
        float dx, dy, size;
    };
    struct Case {
        std::string line;
        std::vector<Piece> pieces; // x and y against the line's start
    };
    const std::vector<Case> cases = {
        // " >" from 320; back one "<" width: "_" lands on the ">" at 400.
        {" >_ 1 No Reduction", {{" >", 0, 0, 8}, {"_ 1 No Reduction ", 80, 0, 8}}},
        {"in^2", {{"in", 0, 0, 8}, {"2 ", 160, -32, 6.4f}}},
        {"(C3 / dbt)^0.25 = ",
         {{"(C3 / dbt)", 0, 0, 8}, {"0.25 ", 800, -32, 6.4f}, {" =  ", 800 + 5 * 64, 0, 8}}},
        // With both marks the line splits after the first; the text after
        // an exponent goes on where its number ended (".5" shows "0.5").
        {"a < b >_ c", {{"a <", 0, 0, 8}, {" b >_ c ", 160, 0, 8}}},
        {"x^.5 in", {{"x", 0, 0, 8}, {"0.5 ", 80, -32, 6.4f}, {" in ", 80 + 4 * 64, 0, 8}}},
        // A bracket after "^" raises only the blank.
        {"x^(1 / 3)", {{"x", 0, 0, 8}, {" ", 80, -32, 6.4f}, {"(1 / 3) ", 80 + 64, 0, 8}}},
        // "(Lc" at 32 up, its "2" at 96, ")" at 48.
        {"0.658^(Lc^2)",
         {{"0.658", 0, 0, 8},
          {"(Lc", 400, -32, 6.4f},
          {"2", 400 + 192, -96, 6.4f},
          {")", 400 + 256, -48, 6.4f},
          {" ", 400 + 320, 0, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<Primitive> texts = DrawLines({c.line});
        ASSERT_GE(texts.size(), c.pieces.size());
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            SCOPED_TRACE(c.pieces[i].text);
            EXPECT_EQ(texts[i].text, c.pieces[i].text);
            EXPECT_NEAR(texts[i].x1, 320 + c.pieces[i].dx, 0.01);
            EXPECT_NEAR(texts[i].y1 - texts[0].y1, c.pieces[i].dy, 0.01);
            EXPECT_FLOAT_EQ(texts[i].state.font.size, c.pieces[i].size);
        }
        Report().Hide();
    }
}

TEST_F(ReportPage, IndentsAndAnchors) {
    // "^Fy = 50" anchors "Fy =" (320); "~R = 5" pads "R =" (240) by 80:
    // 320 + 80. The second pair has both marks: the label ends at the first.
    const std::vector<Primitive> texts =
        DrawLines({"^Fy = 50", "~R = 5", "=0.9 x 50", "", "^Fy: x = 1", "~R: 2", "^No colon here",
                   "Last line"});
    ASSERT_EQ(texts.size(), 8u); // the empty line holds the writer's blank
    EXPECT_EQ(texts[0].text, "Fy = 50 ");
    EXPECT_FLOAT_EQ(texts[0].x1, 320);
    EXPECT_EQ(texts[1].text, "R = 5 ");
    EXPECT_FLOAT_EQ(texts[1].x1, 400);
    EXPECT_EQ(texts[2].text, "=0.9 x 50 ");
    EXPECT_FLOAT_EQ(texts[2].x1, 800);
    EXPECT_EQ(texts[5].text, "R: 2 ");
    EXPECT_FLOAT_EQ(texts[5].x1, 400);
    // A "^" line with neither ":" nor "=" is all label and the page goes on.
    EXPECT_EQ(texts[6].text, "No colon here ");
    EXPECT_EQ(texts[7].text, "Last line ");
    // Lines stand 1.25 heights apart: 240 twips.
    EXPECT_FLOAT_EQ(texts[1].y1 - texts[0].y1, 240);
}

TEST_F(ReportPage, ATildeLineWithoutAnchorKeepsItsMarkUnlessItOpensThePage) {
    std::vector<Primitive> texts = DrawLines({"Top", "~R = 5"});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "~R = 5 ");
    Report().Hide();
    texts = DrawLines({"~Fy = 50", "~R = 5"});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Fy = 50 ");
    EXPECT_FLOAT_EQ(texts[1].x1, 400);
}

TEST_F(ReportPage, PagesOfTheReport) {
    // 5,760 twips: L = 30, 24 lines of 240 twips a page.
    WriteNumberedReport(40);
    ShowViewer(5760);
    ReportForm& f = Report();
    EXPECT_EQ(ReportPageLineCount(), 30);
    EXPECT_EQ(f.ReportVScroll.LargeChange(), 28);
    EXPECT_EQ(f.ReportVScroll.Max(), 40);
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 24u);
    EXPECT_EQ(texts.front(), "Line 1 ");
    EXPECT_EQ(texts.back(), "Line 24 ");

    platform::Scroll(f.ReportVScroll, 40);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Line 40 "});
}

// A page font of no height (a size of 0, below 0 or not a number, as a
// stored font or the font dialog may give one) measures lines 0 or NaN
// twips high: the page still holds one line, the first, rather than a count
// that no integer holds. The Fonts command passes over such a size and keeps
// the page's own, taking the rest of the choice.
TEST_F(ReportPage, AFontOfNoHeightGivesAPageOfOneLineAndTheFontsCommandKeepsTheSize) {
    for (const float size : {0.0f, -8.0f, std::nanf("")}) {
        SCOPED_TRACE(size);
        platform::Font font = Report().CalcPage.GetFont();
        font.size = size;
        Report().CalcPage.SetFont(font);
        WriteNumberedReport(5);
        ShowViewer();
        EXPECT_EQ(ReportPageLineCount(), 1);
        EXPECT_EQ(Texts(), std::vector<std::string>{"Line 1 "});
        Report().Hide();
        Report().CalcPage.SetFontSize(8);
    }

    WriteNumberedReport(40);
    ShowViewer();
    for (const float size : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(size);
        platform::Font chosen = Report().CalcPage.GetFont();
        chosen.name = "Courier New";
        chosen.size = size;
        prompts_.AnswerFont(chosen, 0);
        Report_ReportFonts_Click();
        EXPECT_EQ(Report().CalcPage.GetFont().name, "Courier New");
        EXPECT_EQ(Report().CalcPage.GetFont().size, 8);
        EXPECT_EQ(ReportPageLineCount(), 30);
    }
}

TEST_F(ReportPage, AShortReportIsDrawnOnceAndAnEmptyOneNotAtAll) {
    WriteNumberedReport(10);
    ShowViewer();
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts.back(), "Line 10 ");
    Report().Hide();

    WriteReport({});
    ShowViewer();
    EXPECT_TRUE(TextsOf(Drawn()).empty());
}

TEST_F(ReportPage, ActivationCountsOnePastTheLastLineOncePerShow) {
    WriteNumberedReport(10);
    ShowViewer();
    EXPECT_EQ(ReportLineCount, 11);
    // Our forms activate a window again when one above it closes.
    Report_Form_Activate();
    EXPECT_EQ(ReportLineCount, 11);
    Report().Hide();
    ShowViewer();
    EXPECT_EQ(ReportLineCount, 12);
}

TEST_F(ReportPage, PartLabel) {
    struct Case {
        int16_t type;
        float rShear, lMoment;
        int16_t top;
        std::string part;
    };
    // Start lines are compared strictly; 10000 never counts.
    const std::vector<Case> cases = {
        {kBeamToColumnFlange, 10000, 10000, 1, ""},
        {kBeamToColumnFlange, 5, 10000, 5, ""},
        {kBeamToColumnFlange, 5, 10000, 6, "R-Beam Shear"},
        {kBeamToColumnFlange, 3, 3, 5, "L-Beam Moment"},
        {kBeamToGirder, 3, 3, 5, "R-Beam Shear"},
    };
    for (const Case& c : cases) {
        ConnectionTypeCode = c.type;
        RBeamShearLine = c.rShear;
        LBeamMomentLine = c.lMoment;
        EXPECT_EQ(ReportPartAt(c.top), c.part) << c.type << " " << c.top;
    }
    RBeamShearLine = 5;
    RBeamMomentLine = 2;
    EXPECT_EQ(ReportPartAt(3), "R-Beam Moment");

    // The label follows the page.
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeamMomentLine = 10000;
    LBeamMomentLine = 10000;
    WriteNumberedReport(40);
    ShowViewer();
    EXPECT_EQ(Report().whereami.Caption(), "");
    platform::Scroll(Report().ReportVScroll, 6);
    EXPECT_EQ(Report().whereami.Caption(), "R-Beam Shear");
}

TEST_F(ReportPage, AnUnreadableReportFileIsSaidAndThePageStaysEmpty) {
    WriteNumberedReport(5);
    platform::KillIfExists(ReportFilePath());
    ShowViewer();
    ASSERT_FALSE(prompts_.Messages().empty());
    EXPECT_NE(prompts_.Messages().back().find(ReportFilePath()), std::string::npos);
    EXPECT_TRUE(TextsOf(Drawn()).empty());
    EXPECT_TRUE(platform::Click(Report().CloseReport));
    EXPECT_FALSE(Report().Shown());
}

} // namespace

#ifdef KESTRUM_WITH_QT
#include "platform/qt/form_image.h"

#include <filesystem>

namespace {

TEST_F(ReportPage, ThePageRendersWithQtOffscreen) {
    WriteReport({"1Coped Beam Web Strength:", "Rn = 5 << 6 kips (NG)", "Ag = 2.5 in^2",
                 "0.658^(Lc^2) = 0.8"});
    NGCount = 0; // the warning box would wait for a person
    const std::string path = std::string(KESTRUM_TEST_BINARY_DIR) + "/report_viewer.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::qt::SaveFormImage(Report(), path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_FALSE(Report().Shown());
}

} // namespace
#endif
