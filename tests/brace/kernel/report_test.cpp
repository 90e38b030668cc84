// The brace report writer: its markup, the file it writes, the positions and
// failure lines it records, and what it does without an open report file.
#include "brace/kernel/report.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "tests/kernel/report_golden.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kestrum_test::ReadBytes;

/// 1-based byte positions at which each CRLF-ended line of `bytes` begins.
std::vector<int32_t> LineStarts(const std::string& bytes) {
    std::vector<int32_t> starts;
    for (std::size_t pos = 0; pos < bytes.size();) {
        starts.push_back(static_cast<int32_t>(pos + 1));
        const std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) break;
        pos = end + 2;
    }
    return starts;
}

class BraceReportWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetAllGlobals();
        platform::CloseAll();
        previous_ = platform::InstallPrompts(&prompts_);
        Units = "US";
        brace::OpenReportFile();
    }
    void TearDown() override {
        platform::CloseAll();
        platform::InstallPrompts(previous_);
        std::filesystem::remove(brace::ReportFilePath());
        platform::ResetAllGlobals();
    }

    /// Writes each line and returns them as written.
    static std::vector<std::string> Write(const std::vector<std::string>& lines) {
        std::vector<std::string> written;
        for (std::string text : lines) {
            brace::PrintReportLine(text);
            written.push_back(text);
        }
        return written;
    }
    static std::string FileBytes() {
        platform::Close(brace::kReportChannel);
        return ReadBytes(brace::ReportFilePath());
    }

    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
};

// The lines of the markup, the same in both unit systems, as golden files.
const std::vector<std::string> kMarkupLines = {
    "x ^ 2",
    "x  ^  2",
    "4*(E/Fy) ^ 0.5 = 24.08",
    "Max(1.5, 2.5, 3)",
    "Max(a)",
    "Max(a) * 2, 3",
    "= Max(Pft,Pfc)/(2*Fv)",
    "Min(1, 2) + Max(3, 4), 5",
    ".5 in.",
    "L = 12.5",
    "t = 6. mm",
    "Use 3/4 in.",
    "123.5x10^3",
    "450.x10^3",
    "",
    " ",
    "Rn = 0.9 >_ 0.75 kips (OK)",
};

TEST_F(BraceReportWriter, MarkupOfUsLines) {
    const std::vector<std::string> written = Write(kMarkupLines);
    EXPECT_EQ(written[0], "x^2");
    EXPECT_EQ(written[1], "x^2");
    EXPECT_EQ(written[3], "Max(1.5; 2.5, 3)");
    EXPECT_EQ(written[4], "Max(a)");
    EXPECT_EQ(written[5], "Max(a) * 2; 3");
    EXPECT_EQ(written[6], "= Max(Pft;Pfc)/(2*Fv)");
    EXPECT_EQ(written[8], ".5 in.");
    EXPECT_EQ(written[14], "");
    EXPECT_EQ(written[15], " ");
    kestrum_test::ExpectGolden("brace_markup_us.txt", FileBytes());
}

TEST_F(BraceReportWriter, MarkupOfMetricLines) {
    Units = "Metric";
    const std::vector<std::string> written = Write(kMarkupLines);
    EXPECT_EQ(written[3], "Max(1,5; 2,5, 3)");
    EXPECT_EQ(written[8], "0,5 in.");
    EXPECT_EQ(written[9], "L = 12,5");
    EXPECT_EQ(written[10], "t = 6,0 mm");
    EXPECT_EQ(written[11], "Use 3/4 in.");
    EXPECT_EQ(written[12], "123,5x10^3");
    EXPECT_EQ(written[13], "450,0x10^3");
    kestrum_test::ExpectGolden("brace_markup_metric.txt", FileBytes());
}

TEST_F(BraceReportWriter, PositionsAreTheFileByteOffsets) {
    Units = "Metric";
    Write(kMarkupLines);
    const std::vector<int32_t> starts = LineStarts(FileBytes());
    ASSERT_EQ(brace::ReportLineCount, static_cast<int16_t>(kMarkupLines.size()));
    ASSERT_EQ(starts.size(), kMarkupLines.size());
    for (std::size_t n = 1; n <= starts.size(); ++n)
        EXPECT_EQ(brace::ReportLinePos[n], starts[n - 1]) << "line " << n;
}

TEST_F(BraceReportWriter, LongReportsKeepEveryPositionWithoutMessages) {
    for (int n = 1; n <= 5200; ++n)
        brace::PrintReportLine("line " + std::to_string(n));
    EXPECT_EQ(brace::ReportLineCount, 5200);
    EXPECT_TRUE(prompts_.Shown().empty());
    const std::vector<int32_t> starts = LineStarts(FileBytes());
    ASSERT_EQ(starts.size(), 5200u);
    EXPECT_EQ(brace::ReportLinePos[5000], starts[4999]);
    EXPECT_EQ(brace::ReportLinePos[5001], starts[5000]);
    EXPECT_EQ(brace::ReportLinePos[5200], starts[5199]);
}

TEST_F(BraceReportWriter, CapitalNGAnywhereMarksAFailureLine) {
    Write({"Rn = 5 >_ 3 kips (OK)", "BRACING", "ng in lower case", "Rn = 2 << 3 kips (NG)",
           "Fy = 50 ksi NG"});
    EXPECT_EQ(brace::NGCount, 3);
    EXPECT_EQ(brace::NGLine[1], 2);
    EXPECT_EQ(brace::NGLine[2], 4);
    EXPECT_EQ(brace::NGLine[3], 5);
}

TEST_F(BraceReportWriter, FailureLinesPastTheTableAreCounted) {
    for (int n = 1; n <= 101; ++n)
        brace::PrintReportLine("check " + std::to_string(n) + " (NG)");
    brace::PrintReportLine("check (OK)");
    EXPECT_EQ(brace::NGCount, 101);
    EXPECT_EQ(brace::NGLine[100], 100);
    EXPECT_EQ(brace::ReportLineCount, 102);
}

TEST_F(BraceReportWriter, NonFiniteValuesFailTheirLine) {
    std::string text = "Rn = " + brace::f_(std::nanf("")) + " >_ 3 kips (OK)";
    brace::PrintReportLine(text);
    EXPECT_EQ(text, "Rn = NaN >_ 3 kips (NG)");
    Units = "Metric";
    text = "Rn = " + brace::f_(HUGE_VALF) + " >_ 3.5 N (OK)";
    brace::PrintReportLine(text);
    EXPECT_EQ(text, "Rn = Infinity >_ 3,5 N (NG)");
    EXPECT_EQ(brace::NGCount, 2);
}

TEST_F(BraceReportWriter, ClosedReportFileShowsTheErrorForEveryLine) {
    platform::Close(brace::kReportChannel);
    brace::PrintReportLine("first");
    brace::PrintReportLine("second (NG)");
    ASSERT_EQ(prompts_.Messages().size(), 2u);
    EXPECT_EQ(prompts_.Messages()[0], "Error# 52 - Bad file name or number");
    EXPECT_EQ(prompts_.Messages()[1], "Error# 52 - Bad file name or number");
    EXPECT_EQ(brace::ReportLineCount, 2);
    EXPECT_EQ(brace::NGCount, 1);
    EXPECT_EQ(ReadBytes(brace::ReportFilePath()), "");
}

TEST_F(BraceReportWriter, HeadingsAreRecordedAtTheLastLine) {
    Report().HeadingList.Clear();
    Write({"", "1BASIC DESIGN DATA"});
    brace::AddReportHeading("   Basic Design Data");
    Write({"a", "b"});
    brace::AddReportHeading("   Beam Local Stresses");
    EXPECT_EQ(brace::HeadingCount, 2);
    EXPECT_EQ(brace::HeadingLine[1], 2);
    EXPECT_EQ(brace::HeadingLine[2], 4);
    ASSERT_EQ(Report().HeadingList.ListCount(), 2);
    EXPECT_EQ(Report().HeadingList.List(1), "   Beam Local Stresses");
}

TEST_F(BraceReportWriter, TheReportFileIsScratchInTheBraceFolder) {
    const std::string path = brace::ReportFilePath();
    EXPECT_EQ(path.substr(path.size() - 14), "/brace/scratch");
}

TEST_F(BraceReportWriter, AHeldRunKeepsTheFilesBytesInMemoryUntilTheRelease) {
    const std::vector<std::string> lines = {"Gusset t = 0.5 in. (OK)", "Ø 3/4 in. bolts",
                                            "Weld << 3 in. (NG)"};
    Write(lines);
    platform::Close(brace::kReportChannel);
    const std::string fileBytes = ReadBytes(brace::ReportFilePath());
    const std::vector<int32_t> filePositions = brace::ReportLinePos;
    std::filesystem::remove(brace::ReportFilePath());

    brace::HoldBraceReportText();
    EXPECT_TRUE(brace::BraceReportTextHeld());
    // Two runs: the second's text replaces the first's.
    brace::OpenReportFile();
    Write({"an earlier connection"});
    brace::OpenReportFile();
    Write(lines);
    EXPECT_FALSE(platform::IsOpen(brace::kReportChannel));
    EXPECT_FALSE(std::filesystem::exists(brace::ReportFilePath()));
    EXPECT_EQ(brace::HeldBraceReportBytes(), fileBytes);
    EXPECT_EQ(brace::ReportLinePos, filePositions);
    EXPECT_EQ(brace::NGCount, 2);
    EXPECT_TRUE(brace::ReleaseBraceReportText());
    EXPECT_FALSE(brace::BraceReportTextHeld());
    EXPECT_EQ(ReadBytes(brace::ReportFilePath()), fileBytes);
    // A hold without a run leaves the file as it is.
    brace::HoldBraceReportText();
    EXPECT_TRUE(brace::ReleaseBraceReportText());
    EXPECT_EQ(ReadBytes(brace::ReportFilePath()), fileBytes);
}

} // namespace
