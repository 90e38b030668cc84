// The butt plate splice: the plate and welds sized in Design mode, and its
// report (size, bearing, flange forces with plate shear and bending, welds).
#include "tests/design/splice/splice_fixture.h"

#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace splice_test;

void ButtNearly(float actual, float expected, const std::string& what = "") {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005f + 1e-6f) << what;
}

bool ButtHasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text + " ") return true;
    return false;
}

bool ButtHasNG(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find("(NG)") != std::string::npos) return true;
    return false;
}

/// The lines from the first that begins with `from` to the end.
std::vector<std::string> ButtFrom(const std::vector<std::string>& lines, const std::string& from) {
    std::vector<std::string> part;
    bool in = false;
    for (const std::string& l : lines) {
        in = in || l.rfind(from, 0) == 0;
        if (in) part.push_back(l);
    }
    return part;
}

class ButtPlateSpliceTest : public SpliceTest {
  protected:
    /// Case 3: case A's columns, W14X90 (A992) over W14X145, on an A36 butt
    /// plate with CJP welds to both, Design mode, C 1200, Ms 0, T 0, V 0.
    void Case3() {
        CaseA();
        DesignMode = "Design";
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Butt Plate";
        s.UCButtWeldType = s.LCButtWeldType = "CJP";
        s.Cmin = 0;
        Column.p = 1200;
        Column.M = 0;
        Column.V = 0;
    }

    /// The butt plate section of a run.
    std::vector<std::string> ButtSection() { return ButtFrom(Run(), "1Butt Plate:"); }
};

// Case 3 (golden butt_plate_case3.txt). Sizing: a W14 pair starts from
// 2 in.; W = 15.5; L = CI(3 + 14.8, 8) = 17.875; the plate shear
// (26.5 - 25.572) x 1200 / 26.5 = 42.0 needs far less than 2 in.; CJP
// welds have no size. Report: FbrTop 0.75 x 1.8 x 36 x 26.5 = 1288, FbrBot
// x 42.7 = 2075; plate shear 2 x 2 x 0.9 x 0.6 x 36 x (15.5 - 0.68) = 1152;
// Ff_cu 1200/26.5 x 0.71 x 14.5 = 466.2, Ff_cl 1200/42.7 x 1.09 x 15.5 =
// 474.8; per width 32.151 and 30.632, which bear on the plate: the CJP
// welds, 0.9 x 36 x 0.71 = 23.004 and 0.9 x 36 x 1.09 = 35.316, carry the
// tension, none (they were held against the compression, and the upper one
// fell short).
TEST_F(ButtPlateSpliceTest, Case3DesignAndReport) {
    Case3();
    const std::string report = ReportOf([] { DesignColumnSplice(); });
    const std::vector<std::string> lines = ButtFrom(LinesOf(report), "1Butt Plate:");
    ExpectGolden("butt_plate_case3.txt", [&] {
        std::string text;
        for (const std::string& l : ButtFrom(LinesOf(report), "1Butt Plate:")) {
            if (l.rfind("1Upper Column Tension", 0) == 0) break;
            text += l + "\r\n";
        }
        return text;
    }());
    const ColSpliceData& s = ColSplice;
    ButtNearly(s.ButtPLThickness, 2);
    ButtNearly(s.ButtPLWidth, 15.5f);
    ButtNearly(s.ButtPLLength, 17.875f);
    EXPECT_EQ(s.UCButtWeldSize, 0);
    EXPECT_EQ(s.LCButtWeldSize, 0);
    for (float v : {s.FlPLThickness, s.WPLThickness, s.FillerThickUCFl, s.FillerWidthUCFl})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(ButtHasLine(lines, "Thickness = 2 >_ 2 in. (OK)"));
    EXPECT_TRUE(ButtHasLine(lines, "Width = 15.5 >_ max(bf_upper; bf_lower) = 15.5 in.  (OK)"));
    EXPECT_TRUE(
        ButtHasLine(lines, "Length = 17.875 >_ max(d_upper; d_lower) + 3 = 17.8 in.  (OK)"));
    EXPECT_TRUE(ButtHasLine(lines, "= 1288 kips"));
    EXPECT_TRUE(ButtHasLine(lines, "= 2075 kips"));
    EXPECT_TRUE(ButtHasLine(lines, "C = 1200 <_ Min(FbrTop; FbrBot) = 1288 kips (OK)"));
    EXPECT_TRUE(ButtHasLine(lines, "= 1200 /  26.5 *  [26.5 -  25.572]"));
    ButtNearly(CapacityAfter(lines, "Plate Shear Capacity"), 1152);
    EXPECT_NE(LineStarting(lines, "= 42.00"), "");
    EXPECT_TRUE(ButtHasLine(lines, "Upper Column, Ff_cu = (P/A)*tf*bf = 466.2 kips"));
    EXPECT_TRUE(ButtHasLine(lines, "Lower Column, Ff_cl = (P/A)*tf*bf = 474.8 kips"));
    EXPECT_NE(LineStarting(lines, "Fw_cu = Ff_cu/bf = 32.151 "), "");
    EXPECT_NE(LineStarting(lines, "Fw_cl = Ff_cl/bf = 30.632 "), "");
    EXPECT_TRUE(ButtHasLine(lines, "Upper Column/Butt Plate Weld: CJP"));
    EXPECT_NE(LineStarting(lines, "= 23.004 >_ 0 "), "");
    EXPECT_NE(LineStarting(lines, "= 35.316 >_ 0 "), "");
    EXPECT_TRUE(
        ButtHasLine(lines, "Fw_cu and Fw_cl pass in bearing on the plate (checked above);"));
    EXPECT_FALSE(ButtHasNG(lines));
    EXPECT_TRUE(Messages().empty());
}

// Fillet welds in case 3: the compression bears on the plate, so the welds
// take the least size of the thinner part, 1/4 for the 0.71 flange and 5/16
// for the 1.09 one (for the compression they were 32.151 / 22.27 = 1.4437 ->
// 1 1/2 and 30.632 / 22.27 -> 1 7/16); the designed report has no NG.
TEST_F(ButtPlateSpliceTest, FilletWeldsGiveAPassingDesign) {
    Case3();
    ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = "Fillet";
    const std::vector<std::string> lines = ButtSection();
    ButtNearly(ColSplice.UCButtWeldSize, 0.25f);
    ButtNearly(ColSplice.LCButtWeldSize, 0.3125f);
    EXPECT_FALSE(ButtHasNG(lines));
    EXPECT_NE(LineStarting(lines, "Upper Column/Butt Plate Fillet Weld:"), "");
}

// Too much compression: one warning box in Design mode, the NG in the
// report, and no box at all in a batch run.
TEST_F(ButtPlateSpliceTest, BearingWarningOnceAndNeverInABatch) {
    Case3();
    Column.p = 1300;
    const std::vector<std::string> lines = ButtSection();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Bearing strength is insufficient!");
    EXPECT_TRUE(ButtHasLine(lines, "C = 1300 >> Min(FbrTop; FbrBot) = 1288 kips (NG)"));
    Case3();
    Column.p = 1300;
    BatchMode = 1;
    Run();
    EXPECT_EQ(Messages().size(), 1u);
}

// The welds of a bearing joint hold the parts in place only where the
// compression bears: where a bearing check fails, the report says the
// compression does not pass in bearing and that the welds are not sized for
// it, never that it passes. C 1300 >> FbrTop 0.75 x 1.8 x 36 x 26.5 = 1288;
// 100 k-ft on C 1200 puts 466.2 + 1200 / 14 = 551.9 kips on the upper
// flange end, which bears 0.75 x 1.8 x 36 x 0.71 x 14.5 = 500.3.
TEST_F(ButtPlateSpliceTest, CompressionPassesInBearingOnlyWhereItBears) {
    struct Case {
        float C, Ms;
        bool bears;
        const char* bearingLine;
    };
    const Case cases[] = {
        {1200, 0, true, "C = 1200 <_ Min(FbrTop; FbrBot) = 1288 kips (OK)"},
        {1300, 0, false, "C = 1300 >> Min(FbrTop; FbrBot) = 1288 kips (NG)"},
        {1200, 1200, false, "= 500.3 << 551.9 kips (NG)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.C) + " " + std::to_string(c.Ms));
        Case3();
        Column.p = c.C;
        Column.M = c.Ms;
        BatchMode = 1;
        const std::vector<std::string> lines = ButtSection();
        EXPECT_TRUE(ButtHasLine(lines, c.bearingLine));
        EXPECT_EQ(
            ButtHasLine(lines, "Fw_cu and Fw_cl pass in bearing on the plate (checked above);"),
            c.bears);
        EXPECT_EQ(ButtHasLine(lines, "welds of a bearing joint need not carry compression."),
                  c.bears);
        EXPECT_EQ(
            ButtHasLine(lines, "Fw_cu and Fw_cl do not pass in bearing on the plate (NG above);"),
            !c.bears);
        EXPECT_EQ(ButtHasLine(lines, "the welds are not sized for compression."), !c.bears);
    }
}

// The least thickness: 1.5 in. for a W8 on a W10 (either way round, the
// group limits included: W10X112 is 11.4 in. deep with 32.9 in.^2), 2 in.
// for any other pair. The sizing starts from the same rule, so two W8X31
// no longer start at 1.5 in. and fail their own report.
TEST_F(ButtPlateSpliceTest, LeastThicknessByTheSizeGroups) {
    struct Case {
        const char* upper;
        const char* lower;
        float t;
        const char* line;
    };
    const Case cases[] = {
        {"W8X31", "W10X49", 1.5f, "Thickness = 1.5 >_ 1.5 in. (OK)"},
        {"W10X49", "W8X31", 1.5f, "Thickness = 1.5 >_ 1.5 in. (OK)"},
        {"W8X31", "W10X112", 1.5f, "Thickness = 1.5 >_ 1.5 in. (OK)"},
        {"W8X31", "W8X31", 2, "Thickness = 2 >_ 2 in. (OK)"},
        {"W10X49", "W12X65", 2, "Thickness = 2 >_ 2 in. (OK)"},
    };
    for (const Case& c : cases) {
        Case3();
        Section(TColumn, c.upper, "A992", 50, 65);
        Section(BColumn, c.lower, "A992", 50, 65);
        Column.p = 100;
        const std::vector<std::string> lines = ButtSection();
        ButtNearly(ColSplice.ButtPLThickness, c.t, c.upper);
        EXPECT_TRUE(ButtHasLine(lines, c.line)) << c.upper << " " << c.lower;
    }
    // A thinner plate in Check mode.
    Case3();
    DesignMode = "Check";
    Section(TColumn, "W8X31", "A992", 50, 65);
    Section(BColumn, "W10X49", "A992", 50, 65);
    ColSplice.ButtPLThickness = 1.25f;
    EXPECT_TRUE(ButtHasLine(ButtSection(), "Thickness = 1.25 <<  1.5 in. (NG)"));
}

// Tension only, W14X90 over W14X176 (offset 1.2 in.), T 1000: the report
// bends the plate elastically, V (T/2 = 500) x 1.2 / 2 = 300 against
// 0.75 Fy t^2 W / 6, which 2 in. gives only 283.5; the sizing takes the
// same check: t = CI(2 x sqrt(300/283.5), 8) = 2 1/8, 320. A least
// compression does not lessen the tension the report takes, so the lower
// fillet is sized for 500 / 15.7 / 22.27 = 1.430 -> 1 7/16, held to the 1
// 3/16 its 1.31 in. flange's end takes (not 300 / 15.7 / 22.27 -> 7/8 from
// 1000 - 400). The joint cannot pass with fillets: the W14X90's flange
// itself carries 0.9 x 50 x 0.71 x 14.5 = 463.3 << 500 kips, and the
// largest fillets, 5/8 and 1 3/16, give 13.919 and 26.446 kips/in. (The
// fillets were 1 9/16 and 1 7/16, larger than the flanges' ends take, and
// the report said OK although the upper flange cannot carry its 500.)
TEST_F(ButtPlateSpliceTest, TensionSizesWhatTheReportChecks) {
    const std::vector<std::string> ng = {
        "= 13.919 << 34.483  kips/in. (NG) ",
        "tf * 0.9 * Fy_uc = 0.71 * 0.9 * 50 = 31.95 << 34.483  kips/in. (NG) ",
        "= 26.446 << 31.847  kips/in. (NG) ",
        "No fillet size carries it: the largest, 1.1875 in., gives 26.446  kips/in. (NG) "};
    const auto ngLines = [](const std::vector<std::string>& lines) {
        std::vector<std::string> found;
        for (const std::string& l : lines)
            if (l.find("(NG)") != std::string::npos) found.push_back(l);
        return found;
    };
    Case3();
    Section(BColumn, "W14X176", "A992", 50, 65);
    Column.p = 0;
    ColSplice.Tension = 1000;
    ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = "Fillet";
    std::vector<std::string> lines = ButtSection();
    ButtNearly(ColSplice.ButtPLThickness, 2.125f);
    EXPECT_TRUE(ButtHasLine(lines, "= 320 >_ 300. k-in. (OK)"));
    EXPECT_EQ(ngLines(lines), ng);
    Case3();
    Section(BColumn, "W14X176", "A992", 50, 65);
    Column.p = 0;
    ColSplice.Tension = 1000;
    ColSplice.Cmin = 400;
    ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = "Fillet";
    lines = ButtSection();
    ButtNearly(ColSplice.UCButtWeldSize, 0.625f);
    ButtNearly(ColSplice.LCButtWeldSize, 1.1875f);
    EXPECT_TRUE(ButtHasLine(lines, "Upper Column, Ff_tu = T/2 = 500 kips"));
    EXPECT_EQ(ngLines(lines), ng);
}

// The load cases: a moment runs both combined cases. Ms 2400 k-in., C 400,
// T 0, Cmin 100: Ff_tu = -50 + 2400/14 = 121.4, Ff_tl = -50 + 2400/14.8 =
// 112.2; Ff_cu = 400/26.5 x 0.71 x 14.5 + 171.4 = 326.8. PJP welds 1/2:
// least MinimumPJPSize(2, 0.71) = 1/4, largest 0.71 - 1/8 = 0.585;
// tension 0.5 x Min(33.6, 32.4) = 16.2.
TEST_F(ButtPlateSpliceTest, MomentRunsBothCombinedCases) {
    Case3();
    DesignMode = "Check";
    ColSplice.ButtPLThickness = 2;
    ColSplice.ButtPLWidth = 15.5f;
    ColSplice.ButtPLLength = 17.875f;
    ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = "PJP";
    ColSplice.UCButtWeldSize = ColSplice.LCButtWeldSize = 0.5f;
    ColSplice.Cmin = 100;
    Column.p = 400;
    Column.M = 2400;
    const std::vector<std::string> lines = ButtSection();
    EXPECT_NE(LineStarting(lines, "3Combined Moment & Tension"), "");
    EXPECT_NE(LineStarting(lines, "3Combined Moment & Compression"), "");
    EXPECT_EQ(LineStarting(lines, "3Axial Compression:"), "");
    EXPECT_TRUE(ButtHasLine(lines, "= (-100) / 2 + 2400 / 14 = 121.4 kips"));
    EXPECT_TRUE(ButtHasLine(lines, "= (-100) / 2 + 2400 / 14.8 = 112.2 kips"));
    EXPECT_TRUE(ButtHasLine(lines, "= 326.8 kips"));
    EXPECT_TRUE(ButtHasLine(lines, "Minimum Weld Size = 0.25 <_ 0.5 in.  (OK)"));
    EXPECT_TRUE(ButtHasLine(lines, "Maximum Weld Size = 0.585 >_ 0.5 in.  (OK)"));
    EXPECT_NE(LineStarting(lines, "Weld Capacity = w * Min[(0.8*0.6*Fexx); "), "");
    ButtNearly(CapacityAfter(lines, "Weld Capacity = w * Min["), 16.2f);
}

// Seismic PJP welds take twice the flange tension before the seismic force
// (283.1), CJP ones the tension itself: T 400 gives Ff_t 200, so the PJP
// upper weld sees 400 / 14.5 = 27.586 and the CJP lower one 283.1 / 15.5 =
// 18.265. In ASD the PJP tension coefficient is 0.32, printed.
TEST_F(ButtPlateSpliceTest, SeismicWeldForcesByWeldKind) {
    Case3();
    DesignMode = "Check";
    ColSplice.ButtPLThickness = 2;
    ColSplice.ButtPLWidth = 15.5f;
    ColSplice.ButtPLLength = 17.875f;
    ColSplice.UCButtWeldType = "PJP";
    ColSplice.UCButtWeldSize = 0.5f;
    ColSplice.UseSeismic = -1;
    Column.p = 0;
    ColSplice.Tension = 400;
    std::vector<std::string> lines = ButtSection();
    EXPECT_NE(LineStarting(lines, "Fw_tu = Ff_tu/bf = 27.586 "), "");
    EXPECT_NE(LineStarting(lines, "Fw_tl = Ff_tl/bf = 18.265 "), "");
    EXPECT_NE(LineStarting(lines, "Fw_tu").find(", increased per seismic provisions."),
              std::string::npos);
    // ASD: 0.5 x Min(0.32 x 70, 0.6 x 36) = 10.8.
    Restart("ASD", "US");
    Case3();
    DesignMode = "Check";
    ColSplice.ButtPLThickness = 2;
    ColSplice.ButtPLWidth = 15.5f;
    ColSplice.ButtPLLength = 17.875f;
    ColSplice.UCButtWeldType = "PJP";
    ColSplice.UCButtWeldSize = 0.5f;
    Column.p = 0;
    ColSplice.Tension = 400;
    lines = ButtSection();
    EXPECT_NE(LineStarting(lines, "Weld Capacity = w * Min[(0.32*Fexx); "), "");
}

// A PJP weld the flange cannot hold: the box, and the weld cut to the flange
// less 1/8 (0.71 - 0.125 = 0.585); none in a batch run. T 600 alone puts 300
// on each flange: CI(300 / 14.5 / Min(33.6, 32.4), 16) = 11/16 > 0.585.
TEST_F(ButtPlateSpliceTest, PJPCappedAtTheFlangeLessAnEighth) {
    const auto tension = [] {
        Column.p = 0;
        ColSplice.Tension = 600;
    };
    Case3();
    tension();
    ColSplice.UCButtWeldType = "PJP";
    Run();
    ButtNearly(ColSplice.UCButtWeldSize, 0.585f);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Required PJP weld size exceeds maximum!");
    Case3();
    tension();
    ColSplice.UCButtWeldType = "PJP";
    BatchMode = 1;
    Run();
    ButtNearly(ColSplice.UCButtWeldSize, 0.585f);
    EXPECT_EQ(Messages().size(), 1u);
}

// Incomplete records: no plate Fy, no plate, no flange width or area, no
// electrode, in both modes: nothing not finite stored or printed.
TEST_F(ButtPlateSpliceTest, BadInputNeitherBreaksNorPasses) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"plate Fy 0", [] { ColSplice.Fy = 0; }},
        {"thickness 0", [] { ColSplice.ButtPLThickness = 0; }},
        {"bf 0", [] { TColumn.BF = 0; }},
        {"A 0", [] { BColumn.A = 0; }},
        {"d 0", [] { TColumn.d = 0; }},
        {"Fexx 0", [] { Fexx = 0; }},
    };
    for (const char* mode : {"Design", "Check"}) {
        for (const char* weld : {"Fillet", "PJP", "CJP"}) {
            for (const Case& c : cases) {
                Case3();
                DesignMode = mode;
                ColSplice.UCButtWeldType = ColSplice.LCButtWeldType = weld;
                Column.M = 1200;
                ColSplice.Tension = 100;
                c.spoil();
                const std::string report = ReportOf([] { DesignColumnSplice(); });
                const std::string what = std::string(c.what) + " " + mode + " " + weld;
                EXPECT_FALSE(HasNonFiniteNumber(report)) << what;
                const ColSpliceData& s = ColSplice;
                for (float v : {s.ButtPLThickness, s.ButtPLWidth, s.ButtPLLength, s.UCButtWeldSize,
                                s.LCButtWeldSize})
                    EXPECT_TRUE(std::isfinite(v)) << what;
                if (std::string(c.what) == "plate Fy 0" || std::string(c.what) == "Fexx 0") {
                    EXPECT_TRUE(ButtHasNG(ButtFrom(LinesOf(report), "1Butt Plate:"))) << what;
                }
            }
        }
    }
}

} // namespace
