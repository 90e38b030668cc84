// The column splice run: fillers, surface and forces in both modes, the
// report switch, the report's sections by kind and the batch elements.
#include "design/splice/column_splice.h"
#include "tests/design/splice/splice_fixture.h"

#include "design/shear/interface_summary.h"
#include "kernel/globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace design_test;

class ColumnSpliceTest : public splice_test::SpliceTest {
  protected:
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        SpliceTest::TearDown();
    }

    /// Where each marker line first stands in the lines, -1 when it does not.
    static std::vector<int> Positions(const std::vector<std::string>& lines,
                                      const std::vector<std::string>& markers) {
        std::vector<int> at;
        for (const std::string& m : markers) {
            const auto it = std::find_if(lines.begin(), lines.end(),
                                         [&](const std::string& l) { return l.rfind(m, 0) == 0; });
            at.push_back(it == lines.end() ? -1 : static_cast<int>(it - lines.begin()));
        }
        return at;
    }
};

// The whole Check mode report of case A: the upper filler CI(3/8 - 1/8, 8)
// = 1/4 (x = 14.75 - 14.0), the surface (Ac 25.572, Acf 29.822, Fbrc 1726,
// Fbrf 1933), the forces (FSpliceT 6000/14.8 - 200 = 205.4; Pex 359.6 puts
// 48.6 x 2.125 = 103.3 on the filler and 256.4 on each plate), the column
// checks at Ms 500 k-ft and the moments of inertia 1001, 1717 and
// 9 ((14.8 + 2)^3 - 14.8^3) / 12 = 1125. The flange connections as typed
// (no gages, no filler rows): the upper bolt shear 2 x 6 x 21.648 = 259.8
// falls short of 256.4 + 103.3 (NG), the lower one passes; bearing 812.5
// (upper) and 1247 (lower), block shear over the whole flange width (gage
// 0), 924.2 and 1472, the plates' 491 with Lnt = -1; plate tension 291.6
// and 304.5; the plate over 1.5 + 1.5 in.: KL/r 6.755, 291.6 >_ 256.4.
TEST_F(ColumnSpliceTest, CaseACheckReport) {
    CaseA();
    const std::string report = ReportOf([] { DesignColumnSplice(); });
    ExpectGolden("column_splice_case_a_check.txt", report);
    EXPECT_FALSE(HasNonFiniteNumber(report));
    EXPECT_FLOAT_EQ(ColSplice.FillerThickUCFl, 0.25f);
    EXPECT_EQ(ColSplice.FillerThickLCFl, 0);
    EXPECT_EQ(ColSplice.DesignShear, 0); // 40 - 0.33 x 400 < 0
    // Check mode keeps the typed plate.
    EXPECT_EQ(ColSplice.FlPLThickness, 1);
    EXPECT_EQ(ColSplice.FlPLWidth, 9);
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Flange Splice"), "Flange Splice: 2PL - 36 X 9 X 1 in. ");
    EXPECT_EQ(LineStarting(lines, "Upper Column Flange"),
              "Upper Column Flange: 18 X 8.5 X 0.25 in. ");
    EXPECT_EQ(LineStarting(lines, "PLates on Up. Col."), "PLates on Up. Col.: 0.9375 X 0.9375 ");
    EXPECT_EQ(LineStarting(lines, "FSpliceT = -Cmin"),
              "FSpliceT = -Cmin / 2 + Ms / d = (-400) / 2 + 6000 / 14.8  = 205.4 ' kips (each "
              "plate) ");
    EXPECT_EQ(LineStarting(lines, "Splice Plate:"), "Splice Plate:205.4 kips ");
    EXPECT_EQ(LineStarting(lines, "Splice = "), "Splice = 1125 in^4 ");
}

TEST_F(ColumnSpliceTest, TheSwitchComesBackAndARunRepeats) {
    CaseA();
    // Silent runs write nothing and leave the switch off.
    OpenReportFile();
    ReportOn = 0;
    DesignColumnSplice();
    platform::Close(kReportChannel);
    EXPECT_EQ(ReadBytes(ReportFilePath()), "");
    EXPECT_EQ(ReportOn, 0);
    // A report run leaves it on, and a second run reads what the first left:
    // the same fillers, forces and lines.
    std::string first;
    OpenReportFile();
    ReportOn = -1;
    DesignColumnSplice();
    EXPECT_EQ(ReportOn, -1);
    platform::Close(kReportChannel);
    first = ReadBytes(ReportFilePath());
    EXPECT_EQ(ReportOf([] { DesignColumnSplice(); }), first);
    EXPECT_FLOAT_EQ(ColSplice.FillerThickUCFl, 0.25f);
}

TEST_F(ColumnSpliceTest, DesignModeStartsFromTheLeastPlates) {
    // Design mode sizes the flange plates from nothing, not from the typed
    // 1 in.: the least 1/2 of the size group, 5/8 for tension, 7/8 against
    // buckling (FlangePlateSpliceTest has the steps). "Flange Plates" has no
    // web plate, which stays at the 0 it starts from; the fillers and forces
    // are those of Check mode.
    CaseA();
    ColSplice.WPLThickness = 0.5f;
    DesignMode = "Design";
    const std::vector<std::string> lines = Run();
    EXPECT_FLOAT_EQ(ColSplice.FlPLThickness, 0.875f);
    EXPECT_EQ(ColSplice.WPLThickness, 0);
    EXPECT_FLOAT_EQ(ColSplice.FillerThickUCFl, 0.25f);
    EXPECT_EQ(LineStarting(lines, "Splice Plate:"), "Splice Plate:205.4 kips ");
}

TEST_F(ColumnSpliceTest, SectionsInTheirOrderByKind) {
    const std::vector<std::string> markers = {
        "Splice Plates and Stabilizers:", "1ContactSurface:", "1Design Forces",
        "1Upper Column Tension and Moment Check", "3Moment of Inertia:"};
    struct Case {
        const char* kind;
        bool flangeSections;
        const char* kindLine;
    };
    const Case cases[] = {
        {"Flange Plates", true, "Flange Splice: 2PL - 36 X 9 X 1 in. "},
        {"Flange And Web Plates", true, "Web Splice: 2PL - 12 X 10 X 0.375 in. "},
        {"Butt Plate", false, "Butt Plate: 16 X 15 X 1.5 in. "},
        {"Directly Welded", false, "Web Splice/Stabilizer Channel(s): 2"},
    };
    for (const Case& c : cases) {
        CaseA();
        ColSplice.SpliceType = c.kind;
        ColSplice.WPLLength = 12;
        ColSplice.WPLWidth = 10;
        ColSplice.WPLThickness = 0.375f;
        ColSplice.ButtPLLength = 16;
        ColSplice.ButtPLWidth = 15;
        ColSplice.ButtPLThickness = 1.5f;
        ColSplice.nNumChannels = 2;
        ColSplice.ChannelIndex = 0;
        ColSplice.ChannelUse = "Temporary";
        const std::vector<std::string> lines = Run();
        const std::vector<int> at = Positions(lines, markers);
        EXPECT_GE(at[0], 0) << c.kind;
        EXPECT_EQ(at[1] >= 0, c.flangeSections) << c.kind;
        EXPECT_EQ(at[2] >= 0, c.flangeSections) << c.kind;
        if (c.flangeSections) {
            EXPECT_LT(at[0], at[1]) << c.kind;
            EXPECT_LT(at[1], at[2]) << c.kind;
            EXPECT_LT(at[2], at[3]) << c.kind;
        }
        EXPECT_LT(at[0], at[3]) << c.kind;
        EXPECT_LT(at[3], at[4]) << c.kind;
        EXPECT_NE(LineStarting(lines, c.kindLine), "") << c.kind;
        if (std::string(c.kind) == "Butt Plate") {
            // No bolts, no fillers: the kind's two lines and an empty one.
            EXPECT_EQ(lines[0], "Splice Plates and Stabilizers: ");
            EXPECT_EQ(lines[2], "Stabilizers per usual practice ");
            EXPECT_EQ(ColSplice.FillerThickUCFl, 0);
        }
    }
}

TEST_F(ColumnSpliceTest, BoltAndHoleLinesOfTheBoltedSidesOnly) {
    CaseA();
    ColSplice.LowerBoltedWelded = "Welded";
    ColSplice.HoleVertUC = 0.9375f;
    ColSplice.HoleHorizUC = 1.0625f;
    const std::vector<std::string> lines = Run();
    EXPECT_EQ(lines[0].rfind("Bolts: 7/8", 0), 0u);
    EXPECT_EQ(lines[1], "Bolt Holes (Vert X Horiz.): ");
    EXPECT_EQ(lines[2], "Upper Column: 0.9375 X 1.0625 ");
    EXPECT_EQ(lines[3], "PLates on Up. Col.: 0.9375 X 0.9375 ");
    EXPECT_EQ(lines[4], " ");
    EXPECT_EQ(LineStarting(lines, "Lower Column: "), "");
    EXPECT_EQ(LineStarting(lines, "Plates on Low. Col."), "");
    // Welded to both: no bolt block at all.
    CaseA();
    ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = "Welded";
    EXPECT_EQ(LineStarting(Run(), "Bolts: "), "");
}

TEST_F(ColumnSpliceTest, ResultElementsOncePerReportRunInABatch) {
    std::vector<std::pair<std::string, std::string>> calls;
    bool reportWritten = false;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        calls.emplace_back(part, kind);
        reportWritten = ReportOn != 0;
    };
    for (const char* kind : {"Flange Plates", "Butt Plate"}) {
        calls.clear();
        CaseA();
        ColSplice.SpliceType = kind;
        BatchMode = 1;
        Run();
        ASSERT_EQ(calls.size(), 1u) << kind;
        EXPECT_EQ(calls[0].first, "Column Splice");
        EXPECT_EQ(calls[0].second, "");
        EXPECT_TRUE(reportWritten);
        // The sizing pass of a batch run writes none.
        calls.clear();
        ReportOn = 0;
        DesignColumnSplice();
        EXPECT_TRUE(calls.empty()) << kind;
        // Nor does a report run outside a batch.
        BatchMode = 0;
        Run();
        EXPECT_TRUE(calls.empty()) << kind;
    }
}

// Seismic: 0.5 x Min(1.1 x 50 x 1.09 x 15.5, 1.1 x 50 x 0.71 x 14.5) =
// 283.1; special moment frames: Min(50 x 157 / 13.29, 50 x 260 / 13.71) =
// 590.7 raises the plate tension, and the web takes the typed VReq.
TEST_F(ColumnSpliceTest, SeismicForcesReachTheReport) {
    CaseA();
    ColSplice.UseSeismic = -1;
    ColSplice.SMFraming = -1;
    ColSplice.VReq = 75;
    const std::vector<std::string> lines = Run();
    EXPECT_NEAR(SeismicSpliceForce, 283.1f, 0.1f);
    EXPECT_NEAR(SmfSpliceFlangeForce, 590.7f, 0.1f);
    EXPECT_EQ(LineStarting(lines, "Splice Plate:"), "Splice Plate:590.7 kips ");
    EXPECT_EQ(ColSplice.DesignShear, 75);
}

TEST_F(ColumnSpliceTest, BadColumnsNeitherBreakNorForce) {
    struct Case {
        const char* what;
        void (*spoil)();
    };
    const Case cases[] = {
        {"d 0", [] { TColumn.d = 0; }},
        {"tf 0", [] { BColumn.tf = 0; }},
        {"bf 0", [] { TColumn.BF = 0; }},
        {"tw 0", [] { BColumn.tw = 0; }},
        {"A 0", [] { TColumn.A = 0; }},
        {"Fy 0", [] { TColumn.Fy = BColumn.Fy = 0; }},
        {"Fu 0", [] { TColumn.Fu = BColumn.Fu = 0; }},
        {"plate Fy 0", [] { ColSplice.Fy = 0; }},
        {"Units neither", [] { Units = "Imperial"; }},
    };
    for (const Case& c : cases) {
        CaseA();
        c.spoil();
        const std::string report = ReportOf([] { DesignColumnSplice(); });
        EXPECT_FALSE(HasNonFiniteNumber(report)) << c.what;
        const ColSpliceData& s = ColSplice;
        for (float v : {s.FillerThickUCFl, s.FillerThickLCFl, s.FillerThickUCW, s.FillerThickLCW,
                        s.DesignShear, SeismicSpliceForce, SmfSpliceFlangeForce})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
    }
}

} // namespace
