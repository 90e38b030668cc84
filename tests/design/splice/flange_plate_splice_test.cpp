// The flange plate splices: the plates, bolts, welds and fillers sized in
// Design mode, and the connection sections of both columns in the report.
#include "tests/design/splice/splice_fixture.h"

#include "design/splice/splice_plate_checks.h"
#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace splice_test;

/// Within 0.5 % of the expected value.
void FlangeExpectNearly(float actual, float expected, const std::string& what = "") {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005f + 1e-6f) << what;
}

/// Whether any line holds "(NG)".
bool FlangeHasNG(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find("(NG)") != std::string::npos) return true;
    return false;
}

/// Whether a line equals `text` (the writer's trailing blank added).
bool FlangeHasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text + " ") return true;
    return false;
}

/// The lines from the one that begins with `from` up to (without) the one
/// that begins with `to`, or to the end.
std::vector<std::string> FlangeLinesBetween(const std::vector<std::string>& lines,
                                            const std::string& from, const std::string& to) {
    std::vector<std::string> part;
    bool in = false;
    for (const std::string& l : lines) {
        if (!in && l.rfind(from, 0) == 0)
            in = true;
        else if (in && !to.empty() && l.rfind(to, 0) == 0)
            break;
        if (in) part.push_back(l);
    }
    return part;
}

class FlangePlateSpliceTest : public SpliceTest {
  protected:
    /// Case 2: W14X90 over W14X99, "Flange Plates" welded to both, A36,
    /// E70, Design mode, C 0, Ms 2400 k-in., T 100, plate width 0.
    void WeldedBoth() {
        CaseA();
        Section(BColumn, "W14X99", "A992", 50, 65);
        ColSpliceData& s = ColSplice;
        s.UpperBoltedWelded = s.LowerBoltedWelded = "Welded";
        s.FlPLWidth = 0;
        s.FillerWidthUCFl = s.FillerWidthLCFl = 0;
        s.Tension = 100;
        s.Cmin = 0;
        Column.p = 0;
        Column.M = 2400;
        DesignMode = "Design";
    }
};

/// Case A in Design mode with a lower column whose table gage is 5 1/2, so
/// that the bolt gage on it is Int(0.8 x 15.5) / 2 = 6 (the W14X145 of the
/// table has 7 1/2).
void FlangeCaseAGage55() {
    DesignMode = "Design";
    BColumn.Gage = 5.5f;
}

// Case A designed, the lower gage 6 (FlangeCaseAGage55). ThreeRows (W14X145: d 14.8 > 14.7, A 42.7
// > 38.8); the least plate of "AllBolted" row 3 is 1/2; edges Max(1.5, 1.5), spacing Max(2.3275,
// 3). Bolts: ceil2(256.4 / 21.648 = 11.84) = 12 a side, 6 rows; the upper 1/4 filler adds
// ceil2(359.6 / 21.648) - 12 = 6 bolts, 3 rows, filler 18 + 2 x 1.5 + 3 x 2 = 27. Gages Max(5.5,
// Int(11.6)/2) = 5.5 and Max(5.5, Int(12.4)/2) = 6, W = Max(8.5, 9) = 9. Tension at 1/2: Py = 0.9 x
// 36 x 9 x 0.5 = 145.8 < 205.4 (Pr 0.75 x 58 x 3.5 = 152.2, block shear
// 0.75 x 828.8 x 0.5 = 310.8): t = CI(0.7044, 8) = 3/4, the upper 218.7
// passes. Buckling over 1.5 + 1.5 (KL/r <= 25, Fcr = Fy): 0.9 x 36 x 9 x 7/8
// = 255.2 < 256.4, 15/16 gives 273.4, rounded to 1.
TEST_F(FlangePlateSpliceTest, CaseADesignSizesThePlatesAndBolts) {
    CaseA();
    FlangeCaseAGage55();
    const std::vector<std::string> lines = Run();
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.FlPLThickness, 1);
    EXPECT_FLOAT_EQ(s.FlPLWidth, 9);
    EXPECT_FLOAT_EQ(s.FlPLTopLength, 18);
    EXPECT_FLOAT_EQ(s.FlPLBotLength, 18);
    EXPECT_FLOAT_EQ(s.FlPLLength, 36);
    EXPECT_EQ(s.BoltRowsUCFl, 6);
    EXPECT_EQ(s.BoltRowsLCFl, 6);
    EXPECT_FLOAT_EQ(s.FillerBoltRowsUCFl, 3);
    EXPECT_FLOAT_EQ(s.FillerBoltRowsLCFl, 0);
    EXPECT_FLOAT_EQ(s.FillerLengthUCFl, 27);
    EXPECT_FLOAT_EQ(s.GageUCFl, 5.5f);
    EXPECT_FLOAT_EQ(s.GageLCFl, 6);
    for (float v : {s.SpacingUCFl, s.SpacingLCFl})
        EXPECT_FLOAT_EQ(v, 3);
    for (float v : {s.VertEdgeUC, s.VertEdgeLC, s.VertEdgeTopPLFl, s.VertEdgeBotPLFl,
                    s.HorizEdgeFlPLUC, s.HorizEdgeFlPLLC})
        EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_FLOAT_EQ(s.FillerWidthUCFl, 9);
    EXPECT_FLOAT_EQ(s.FillerWidthLCFl, 9);
    EXPECT_EQ(LineStarting(lines, "Flange Splice"), "Flange Splice: 2PL - 36 X 9 X 1 in. ");
}

// The designed case A on both columns. Lower bolt shear 2 x 6 x 21.648 =
// 259.8 against 256.4; the upper 2 x (6 + 3) x 21.648 = 389.7 against 256.4
// + 103.3. Lower column bearing 2 (60.33 + 5 x 102.4) 1.09 = 1247, plate
// 2 (53.83 + 5 x 91.35) x 1 = 1021; block shear of the lower flange 0.75 x
// Min(858 + 552.5, 990 + 552.5) x 1.09 = 1153, plate 0.75 x (712.8 + 116)
// = 621.6; plate tension 0.9 x 36 x 9 = 291.6, 0.75 x 58 x 7 = 304.5; in
// compression 2 x 6 x 102.4 x 1.09 = 1339 and 2 x 6 x 91.35 = 1096; the
// plate over 3 in.: KL/r = 3.464 x 0.65 x 3 = 6.755, 291.6 >_ 256.4.
TEST_F(FlangePlateSpliceTest, CaseADesignReportsBothConnections) {
    CaseA();
    FlangeCaseAGage55();
    const std::vector<std::string> lines = Run();
    const std::vector<std::string> upper = FlangeLinesBetween(
        lines, "1Connection to Upper Column Flanges:", "1Connection to Lower Column");
    const std::vector<std::string> lower =
        FlangeLinesBetween(lines, "1Connection to Lower Column Flanges:", "1Upper Column Tension");
    ASSERT_FALSE(upper.empty());
    ASSERT_FALSE(lower.empty());
    EXPECT_FALSE(FlangeHasNG(upper));
    EXPECT_FALSE(FlangeHasNG(lower));

    EXPECT_TRUE(FlangeHasLine(upper, "\xD8Rn = 2 * N*Fv = 2 * 9 * 21.648"));
    EXPECT_TRUE(FlangeHasLine(upper, "= 389.7 >_ 359.6 kips (OK)"));
    EXPECT_TRUE(FlangeHasLine(upper, "s = 3 >_ 2.3333 in.  (OK)"));
    EXPECT_TRUE(FlangeHasLine(upper, "See Conn. to Lower Col. for Buckling Check."));
    EXPECT_EQ(upper[upper.size() - 1], "See Conn. to Lower Col. for Buckling Check. ");
    EXPECT_TRUE(FlangeHasLine(upper, "On Net Area of Splice Plate:"));
    EXPECT_FALSE(FlangeHasLine(lower, "On Net Area of Splice Plate:"));
    EXPECT_TRUE(FlangeHasLine(lower, "On Net Area:"));

    EXPECT_TRUE(FlangeHasLine(lower, "= 259.8 >_ 256.4 kips (OK)"));
    EXPECT_TRUE(FlangeHasLine(lower, "s = 3 >_ 2.3333 in.  (OK)"));
    EXPECT_TRUE(FlangeHasLine(lower, "Eh = 1.5 >_ 1.5 in.  (OK)"));
    EXPECT_TRUE(FlangeHasLine(lower, "Eh = 4.75 >_ 1.125 in.  (OK)"));
    FlangeExpectNearly(CapacityAfter(lower, "3Bolt Bearing Under Tensile Force:"), 1247);
    FlangeExpectNearly(CapacityAfter(lower, "Splice Plate:"), 1021);
    EXPECT_TRUE(FlangeHasLine(lower, "Lgt = Min(g ; W - g) = Min(6;9 - 6) = 3 in."));
    const std::vector<std::string> block =
        FlangeLinesBetween(lower, "3Block  Shear:", "3Splice Plate Tension");
    FlangeExpectNearly(CapacityAfter(block, "Column Flange:"), 1153);
    FlangeExpectNearly(CapacityAfter(block, "Splice Plate:"), 621.6f);
    const std::vector<std::string> tension =
        FlangeLinesBetween(lower, "3Splice Plate Tension:", "3Bolt Bearing Under Compressive");
    FlangeExpectNearly(CapacityAfter(tension, "On Gross Area:"), 291.6f);
    EXPECT_TRUE(FlangeHasLine(tension, "Ae = Min(An; 0.85*Ag) = 7 in^2"));
    FlangeExpectNearly(CapacityAfter(tension, "On Net Area:"), 304.5f);
    const std::vector<std::string> compression = FlangeLinesBetween(
        lower, "3Bolt Bearing Under Compressive Force:", "3Splice Plate Buckling");
    FlangeExpectNearly(CapacityAfter(compression, "Column Flange:"), 1339);
    FlangeExpectNearly(CapacityAfter(compression, "Splice Plate:"), 1096);
    EXPECT_TRUE(FlangeHasLine(lower, "Unbraced Length, L = 3 in."));
    EXPECT_TRUE(FlangeHasLine(lower, "KL/r = k*L/(t/3.464) = 0.65 * 3/(1/3.464) = 6.755"));
    EXPECT_TRUE(FlangeHasLine(lower, "\xD8"
                                     "cPn = 0.9*Fcr*Ag = 0.9*36*9*1 = 291.6 >_ 256.4 kips (OK)"));
    // Three rows are there: no rows line.
    EXPECT_EQ(LineStarting(lower, "Number of Bolt Rows"), "");
}

// Case 2 designed. Upper filler CI(1/4 / 2 - 1/16, 16) = 1/16 (thin);
// FSpliceT = 2400 / 14.2 + 50 = 219; "AllWelded" row 4: t 3/8, Lv at least
// 6. Lower weld: S = 3/16 needs 219 / (0.1875 x 0.75 x 0.4242 x 70) = 52.44,
// Lv = CI(26.22 - 1, 1) = 26 with beta 1.2 - 0.002 x 26 / 0.1875 = 0.9227;
// S = 1/4: Lreq 39.34, h = CI(0 / 3) + 1 = 1, Lv 19, plate 2 + 19 = 21 on
// each column. W = Int(14.6 - 1/4 - 1/8) - 1 = 13. Tension on the lower
// plate: Py = 0.9 x 36 x 13 x 3/8 = 157.9 < 219, t = CI(0.52, 8) = 5/8.
// Welds 1/4 (lower) and 1/16 + 1/4 = 5/16 (upper, over its filler).
TEST_F(FlangePlateSpliceTest, WeldedBothSizesTheWeldsAndPlate) {
    WeldedBoth();
    const std::vector<std::string> lines = Run();
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.FillerThickUCFl, 0.0625f);
    EXPECT_FLOAT_EQ(s.FillerThickLCFl, 0);
    EXPECT_EQ(LineStarting(lines, "Splice Plate:"), "Splice Plate:219 kips ");
    EXPECT_FLOAT_EQ(s.WeldSizeLCFl, 0.25f);
    EXPECT_FLOAT_EQ(s.WeldSizeUCFl, 0.3125f);
    EXPECT_FLOAT_EQ(s.FillerWeldSizeUCFl, 0);
    EXPECT_FLOAT_EQ(s.HorizWeldHalfLengthLCFl, 1);
    EXPECT_FLOAT_EQ(s.HorizWeldHalfLengthUCFl, 1);
    EXPECT_FLOAT_EQ(s.VertWeldLengthLCFl, 19);
    EXPECT_FLOAT_EQ(s.VertWeldLengthUCFl, 19);
    EXPECT_FLOAT_EQ(s.FlPLBotLength, 21);
    EXPECT_FLOAT_EQ(s.FlPLTopLength, 21);
    EXPECT_FLOAT_EQ(s.FlPLLength, 42);
    EXPECT_FLOAT_EQ(s.FlPLWidth, 13);
    EXPECT_FLOAT_EQ(s.FlPLThickness, 0.625f);
    EXPECT_FLOAT_EQ(s.FillerLengthUCFl, 19);
    EXPECT_FLOAT_EQ(s.FillerWeldLengthUCFl, 17);
    EXPECT_FLOAT_EQ(s.FillerWidthUCFl, 13);

    // The upper welds: wu = Min(58 x 5/8, 65 x 0.71) / (0.707 x 70) =
    // 0.7325 over w - t_fill = 1/4: 2 x (19 + 1) x 0.25 x 0.75 x 0.4242 x
    // 70 = 222.7; over plate and filler Min(58 x 0.6875, 46.15) / 49.49 =
    // 0.8057 >_ 5/16: 278.4. Plate tension 0.9 x 36 x 13 x 5/8 = 263.3 and,
    // welds 19 < 1.5 x 13, 0.75 x 58 x 0.75 x 13 x 5/8 = 265.1.
    const std::vector<std::string> upper = FlangeLinesBetween(
        lines, "1Connection to Upper Column Flanges:", "1Connection to Lower Column");
    EXPECT_FALSE(FlangeHasNG(upper));
    EXPECT_TRUE(FlangeHasLine(upper, "Minimum Weld Size = 1/4 <_ 5/16 in.  (OK)"));
    EXPECT_TRUE(FlangeHasLine(upper, "= 0.7325 >_ w - t_fill = 0.25 in."));
    EXPECT_TRUE(FlangeHasLine(upper, "= 222.7 >_ Fsplice = 219 kips (OK)"));
    EXPECT_TRUE(FlangeHasLine(upper, "= 0.8057 >_ w = 0.3125 in."));
    FlangeExpectNearly(CapacityAfter(upper, "Useful Weld Size on Splice Plate & Filler:", " kips"),
                       278.4f);
    FlangeExpectNearly(CapacityAfter(upper, "On Gross Area:"), 263.3f);
    FlangeExpectNearly(CapacityAfter(upper, "On Effective Net Area:"), 265.1f);
    EXPECT_TRUE(FlangeHasLine(upper, "= 0.75* 58 * 0.75 * 13 * 0.625"));
    const std::vector<std::string> lower =
        FlangeLinesBetween(lines, "1Connection to Lower Column Flanges:", "1Upper Column Tension");
    EXPECT_FALSE(FlangeHasNG(lower));
    // No compression: no buckling, the lower connection ends empty.
    EXPECT_EQ(LineStarting(lines, "3Splice Plate Buckling"), "");
    EXPECT_EQ(LineStarting(lines, "See Conn. to Lower Col."), "");

    // A second design starts from the width 13: h = CI(13 / 3) + 1 = 6 and
    // Lv = CI(19.67 - 6, 1) = 14; both pass.
    const std::vector<std::string> again = Run();
    EXPECT_FLOAT_EQ(s.HorizWeldHalfLengthLCFl, 6);
    EXPECT_FLOAT_EQ(s.VertWeldLengthLCFl, 14);
    EXPECT_FLOAT_EQ(s.FlPLWidth, 13);
    EXPECT_FALSE(FlangeHasNG(
        FlangeLinesBetween(again, "1Connection to Upper Column Flanges:", "1Upper Column")));
}

/// The report section of one side for hand-made forces.
std::vector<std::string> FlangeSideReport(bool upper, const SpliceWork& forces,
                                          bool threeRows = false) {
    return LinesOf(ReportOf([&] { FlangeConnectionChecks(upper, forces, threeRows); }));
}

// Bolt shear through the fillers, 6 rows of 7/8 in. A325-N (21.648) and the
// filler's own rows, against 200 + 50. Up to 1/4 (and slip critical bolts
// always) no reduction; to 3/4 bearing bolts lose 1 - 0.4 (t - 1/4): 0.95 at
// 3/8, 0.8 at 3/4; above 3/4 the filler is developed by its own rows.
TEST_F(FlangePlateSpliceTest, BoltShearThroughTheFillers) {
    struct Case {
        float filler;
        const char* type;
        float fillerRows;
        const char* upperFormula;
        const char* lowerFormula;
        const char* numbers;
        float Rn;
    };
    const Case cases[] = {
        {0, "N ", 0, "\xD8Rn = 2 * N*Fv = 2 * 6 * 21.648", nullptr, nullptr, 259.8f},
        {0.125f, "N ", 1, "\xD8Rn = 2 * N*Fv = 2 * 7 * 21.648", nullptr, nullptr, 303.1f},
        {0.25f, "N ", 1, "\xD8Rn = 2 * N*Fv = 2 * 7 * 21.648", nullptr, nullptr, 303.1f},
        {0.375f, "N ", 0, "\xD8Rn = 2 * N*Fv*(1 - 0.4*(t - 0.25))",
         "\xD8Rn = 2 * N*Fv*(1 - 0.4*(t - ceyrekinchn))",
         "= 2 * 6 * 21.648*(1 - 0.4*(0.375 - 0.25))", 246.8f},
        {0.75f, "N ", 0, "\xD8Rn = 2 * N*Fv*(1 - 0.4*(t - 0.25))",
         "\xD8Rn = 2 * N*Fv*(1 - 0.4*(t - ceyrekinchn))",
         "= 2 * 6 * 21.648*(1 - 0.4*(0.75 - 0.25))", 207.8f},
        {1, "N ", 2, "\xD8Rn = 2*(Ns + Nf)*Fv = 2*(6 + 2) * 21.648", nullptr, nullptr, 346.4f},
        {0.375f, "SC", 0, "\xD8Rn = 2 * N*Fv = 2 * 6 * 21.648", nullptr, nullptr, 259.8f},
    };
    SpliceWork forces;
    forces.SpliceForce = 200;
    forces.UpperFillerForce = forces.LowerFillerForce = 50;
    for (const Case& c : cases) {
        for (bool upper : {true, false}) {
            const std::string what = std::to_string(c.filler) + c.type + (upper ? " U" : " L");
            CaseA();
            ColSpliceBolts.ConnectionType = c.type;
            ColSplice.FillerThickUCFl = ColSplice.FillerThickLCFl = c.filler;
            ColSplice.FillerBoltRowsUCFl = ColSplice.FillerBoltRowsLCFl = c.fillerRows;
            const std::vector<std::string> lines = FlangeSideReport(upper, forces);
            const char* formula = upper || !c.lowerFormula ? c.upperFormula : c.lowerFormula;
            EXPECT_EQ(LineAfter(lines, "3Bolt Shear:", 2), std::string(formula) + " ") << what;
            if (c.numbers) {
                EXPECT_EQ(LineAfter(lines, "3Bolt Shear:", 3), std::string(c.numbers) + " ")
                    << what;
            }
            FlangeExpectNearly(CapacityAfter(lines, "3Bolt Shear:"), c.Rn, what);
        }
    }
    // Metric: a 10 mm filler keeps 1 - 0.0154 x 4 = 0.9384 of 2 x 6 x 100,
    // and the section shows its result line alone.
    CaseA();
    Use("LRFD", "Metric");
    UpperSpliceBolts.BoltStrength = 100;
    ColSplice.FillerThickUCFl = 10;
    ColSplice.FillerBoltRowsUCFl = 0;
    forces.SpliceForce = 1000;
    forces.UpperFillerForce = 0;
    const std::vector<std::string> lines = FlangeSideReport(true, forces);
    EXPECT_EQ(LineAfter(lines, "3Bolt Shear:", 2).rfind("= ", 0), 0u);
    FlangeExpectNearly(CapacityAfter(lines, "3Bolt Shear:"), 1126.1f);
}

// Without tension or compression a bolted side shows its spacing, edges and
// bolt shear (and below, the rows), a welded one its welds; the lower
// connection ends with an empty line. Three rows are wanted on heavy
// columns, two otherwise.
TEST_F(FlangePlateSpliceTest, SectionsWithoutTensionOrCompression) {
    SpliceWork forces;
    forces.SpliceForce = 100;
    struct Case {
        bool threeRows;
        int16_t rows;
        const char* rowsLine;
    };
    const Case cases[] = {{true, 2, "Number of Bolt Rows << 3 (NG) "},
                          {true, 3, ""},
                          {false, 2, ""},
                          {false, 1, "Number of Bolt Rows << 2 (NG) "}};
    for (const Case& c : cases) {
        CaseA();
        ColSplice.BoltRowsLCFl = c.rows;
        const std::vector<std::string> lines = FlangeSideReport(false, forces, c.threeRows);
        EXPECT_EQ(LineStarting(lines, "Number of Bolt Rows"), c.rowsLine) << c.rows;
        for (const char* absent : {"3Bolt Bearing", "3Block  Shear", "3Splice Plate", "See Conn."})
            EXPECT_EQ(LineStarting(lines, absent), "") << absent;
        const std::size_t shear = static_cast<std::size_t>(
            std::find(lines.begin(), lines.end(), "3Bolt Shear: ") - lines.begin());
        ASSERT_LT(shear, lines.size());
        // Result line, the rows line where one is due, then the empty end.
        EXPECT_EQ(lines.size(), shear + 5 + (c.rowsLine[0] ? 1 : 0)) << c.rows;
        EXPECT_EQ(lines.back(), " ");
    }
    // The spacing and edge distances come first, each with its empty line.
    CaseA();
    ColSplice.GageUCFl = 6;
    const std::vector<std::string> lines = FlangeSideReport(true, forces);
    EXPECT_EQ(lines[0], "1Connection to Upper Column Flanges: ");
    EXPECT_EQ(lines[2], "Bolt Spacing: ");
    EXPECT_EQ(lines[5], "Bolt Vertical Edge Dist. on Plate: ");
    EXPECT_EQ(lines[8], "Bolt Vertical Edge Dist. on Column: ");
    EXPECT_EQ(lines[11], "Bolt Horiz. Edge Dist. on Plate: ");
    EXPECT_EQ(lines[12], "Eh = 1.5 >_ 1.5 in.  (OK) "); // (9 - 6) / 2
    EXPECT_EQ(lines[14], "Bolt Horiz. Edge Dist. on Column: ");
    // The end distances and spacing left 0 are filled in and kept, for the
    // page and the file: Max(1.5, 1.5) and Max(2.66 x 7/8, 3).
    EXPECT_FLOAT_EQ(ColSplice.VertEdgeTopPLFl, 1.5f);
    EXPECT_FLOAT_EQ(ColSplice.VertEdgeUC, 1.5f);
    EXPECT_FLOAT_EQ(ColSplice.SpacingUCFl, 3);
    // A welded upper side: its welds alone.
    CaseA();
    ColSplice.UpperBoltedWelded = "Welded";
    ColSplice.WeldSizeUCFl = 0.3125f;
    ColSplice.VertWeldLengthUCFl = 12;
    ColSplice.HorizWeldHalfLengthUCFl = 4;
    const std::vector<std::string> welded = FlangeSideReport(true, forces);
    EXPECT_EQ(LineStarting(welded, "3Welds:"), "3Welds: ");
    EXPECT_EQ(LineStarting(welded, "3Splice Plate"), "");
    EXPECT_EQ(LineStarting(welded, "See Conn."), "");
}

// The welds' demand: with tension a seismic splice takes the larger of the
// plate tension and the expected flange force; without tension, or without
// the seismic choice, the governing plate force. The filler's combined
// demand is never below the weld's.
TEST_F(FlangePlateSpliceTest, SeismicWeldDemand) {
    struct Case {
        int16_t seismic;
        float FSpliceT;
        const char* plateDemand;
        const char* combined;
    };
    const Case cases[] = {
        {-1, 100, "Fsplice = 300 kips", "Fsplice + Ffiller = 300 kips"},
        {-1, 0, "Fsplice = 250 kips", "Fsplice + Ffiller = 270 kips"},
        {0, 100, "Fsplice = 250 kips", "Fsplice + Ffiller = 270 kips"},
    };
    for (const Case& c : cases) {
        CaseA();
        SeismicSpliceForce = 300;
        ColSplice.UseSeismic = c.seismic;
        ColSplice.LowerBoltedWelded = "Welded";
        ColSplice.WeldSizeLCFl = 0.3125f;
        ColSplice.VertWeldLengthLCFl = 12;
        ColSplice.HorizWeldHalfLengthLCFl = 4;
        SpliceWork forces;
        forces.FSpliceT = c.FSpliceT;
        forces.FSpliceC = 250;
        forces.FfillerC = 20;
        forces.SpliceForce = 250;
        const std::vector<std::string> lines = FlangeSideReport(false, forces);
        const std::vector<std::string> welds =
            FlangeLinesBetween(lines, "3Welds:", "3Splice Plate");
        int plate = 0, combined = 0;
        for (const std::string& l : welds) {
            if (l.find(std::string(c.plateDemand) + " ") != std::string::npos &&
                l.find("Ffiller") == std::string::npos)
                ++plate;
            if (l.find(std::string(c.combined) + " ") != std::string::npos) ++combined;
        }
        EXPECT_EQ(plate, 1) << c.seismic << " " << c.FSpliceT;
        EXPECT_EQ(combined, 1) << c.seismic << " " << c.FSpliceT;
        // The buckling check closes the lower side under compression.
        EXPECT_NE(LineStarting(lines, "3Splice Plate Buckling:"), "");
    }
}

// Shear lag of a welded plate by the side welds' length against its width.
TEST_F(FlangePlateSpliceTest, ShearLagOfTheWeldedPlate) {
    struct Case {
        float Ly, W, U;
    };
    const Case cases[] = {{26, 13, 1},        {30, 13, 1},        {19.5f, 13, 0.87f},
                          {25.9f, 13, 0.87f}, {19.4f, 13, 0.75f}, {5, 13, 0.75f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SplicePlateShearLag(c.Ly, c.W), c.U) << c.Ly;
    // Ae takes 0.85 W t where the holes take less: 9 x 1 less 2 x 1 = 7
    // < 7.65; 20 wide, 0.85 x 20 = 17 < 18.
    EXPECT_FLOAT_EQ(SplicePlateEffectiveArea(9, 0.9375f, 1), 7);
    EXPECT_FLOAT_EQ(SplicePlateEffectiveArea(20, 0.9375f, 1), 17);
}

// The designed reports whole. flange_plates_case_a_design.txt: case A with
// the table's lower gage 7 1/2: W = 2 x 1.5 + 7.5 = 10.5; tension at 1/2:
// Py = 0.9 x 36 x 10.5 x 0.5 = 170.1 < 205.4 gives CI(0.6038, 8) = 5/8;
// buckling over 3 in.: 0.9 x 36 x 10.5 x 3/4 = 255.15 < 256.4, 13/16
// passes, rounded to 7/8; 2PL 36 X 10.5 X 7/8. Lower bolt shear 259.8,
// upper 389.7; lower column bearing 2 (60.33 + 5 x 102.4) 1.09 = 1247, the
// plate 7/8 x 2 (53.83 + 5 x 91.35) = 893.5; block shear of the lower
// flange Lgt 15.5 - 7.5 = 8: 0.75 x Min(858 + 455, 990 + 455) x 1.09 =
// 1073; plate tension 0.9 x 36 x 10.5 x 7/8 = 297.7 and 0.75 x 58 x 7.4375
// = 323.5; buckling 0.65 x 3 x 3.464 / 0.875 = 7.72, 297.7 >_ 256.4.
// flange_plates_welded_design.txt: case 2 (WeldedBoth), 2PL 42 X 13 X 5/8
// welded 1/4 (lower) and 5/16 (upper over its 1/16 filler), 19 + 2 x 1.
TEST_F(FlangePlateSpliceTest, DesignedReportsWhole) {
    CaseA();
    DesignMode = "Design";
    std::string report = ReportOf([] { DesignColumnSplice(); });
    ExpectGolden("flange_plates_case_a_design.txt", report);
    EXPECT_FALSE(HasNonFiniteNumber(report));
    std::vector<std::string> lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Flange Splice"), "Flange Splice: 2PL - 36 X 10.5 X 0.875 in. ");
    EXPECT_FLOAT_EQ(ColSplice.GageLCFl, 7.5f);
    EXPECT_FALSE(
        FlangeHasNG(FlangeLinesBetween(lines, "1Connection to Upper", "1Upper Column Tension")));

    WeldedBoth();
    report = ReportOf([] { DesignColumnSplice(); });
    ExpectGolden("flange_plates_welded_design.txt", report);
    EXPECT_FALSE(HasNonFiniteNumber(report));
    lines = LinesOf(report);
    EXPECT_FALSE(
        FlangeHasNG(FlangeLinesBetween(lines, "1Connection to Upper", "1Upper Column Tension")));
}

// A thick filler's weld to the flange: 5/16 filler (W14X90 over W14X132, x
// 3/4: CI(3/8 - 1/16, 16)), FSpliceT 6000 / 14.7 + 50 = 458.2. Its 3/16
// weld would need 458.2 / (3/16 x 0.75 x 0.4242 x 70) = 109.7 > 360 x 3/16
// = 67.5, longer than any length of it develops; it grows to 1/4 (the
// filler less 1/16): 82.3 <= 90, so Lf' = 2 (0.3 - sqrt(0.09 - 0.001 x
// 82.3)) / 0.004 = 106.1 and the filler CI(2 + 53.05, 1) = 56 long. The
// report checks its 54 a side with the long-weld factor 1.2 - 0.002 x 54 /
// 0.25 = 0.768 the sizing gave them: 2 x 54 x 0.768 x 0.25 x 22.27 = 461.8.
// With T 0 and Ms 8000 (544.2) even 1/4 needs 97.7 > 90: the longest useful
// weld, 600 x 1/4 = 150, is taken (filler 2 + 75 = 77) and falls short,
// 180 sizes a side: 2 x 75 x 0.6 x 0.25 x 22.27 = 501, and the report says
// why. (Read without the factor the short weld passed: 835.1.)
TEST_F(FlangePlateSpliceTest, ThickFillerWeldGrowsToALengthThatDevelopsIt) {
    struct Case {
        float T, M, FSpliceT, fillerLength;
        const char* beta;
        const char* result;
        bool falls;
    };
    const Case cases[] = {
        {100, 6000, 458.2f, 56, "\xDF = 0.768", "= 461.8 >_ Fsplice + Ffiller = 458.2 kips (OK)",
         false},
        {0, 8000, 544.2f, 77, "\xDF = 0.6", "= 501 << Fsplice + Ffiller = 544.2 kips (NG)", true},
    };
    for (const Case& c : cases) {
        WeldedBoth();
        Section(BColumn, "W14X132", "A992", 50, 65);
        ColSplice.Tension = c.T;
        Column.M = c.M;
        const std::string report = ReportOf([] { DesignColumnSplice(); });
        const std::vector<std::string> lines = LinesOf(report);
        const ColSpliceData& s = ColSplice;
        EXPECT_FLOAT_EQ(s.FillerThickUCFl, 0.3125f);
        EXPECT_EQ(LineStarting(lines, "Splice Plate:"),
                  "Splice Plate:" + f_(c.FSpliceT) + " kips ");
        EXPECT_FLOAT_EQ(s.FillerWeldSizeUCFl, 0.25f) << c.M;
        EXPECT_FLOAT_EQ(s.FillerLengthUCFl, c.fillerLength) << c.M;
        EXPECT_FLOAT_EQ(s.FillerWeldLengthUCFl, c.fillerLength - 2) << c.M;
        EXPECT_FALSE(HasNonFiniteNumber(report));
        EXPECT_NE(LineStarting(lines, "Min. Weld Size (Filler/Flange) = 3/16 <_ 1/4"), "");
        const std::string after = "Useful Weld Size on Filler/Flange:";
        EXPECT_EQ(LineAfter(lines, after, 5), std::string(c.beta) + " ") << c.M;
        EXPECT_EQ(LineAfter(lines, after, 6), "\xD8Rn = 2 * Lb * \xDF * w * 0.75 *0.4242 * Fexx ");
        EXPECT_EQ(LineAfter(lines, after, 7), "= 2 * " + f_(c.fillerLength - 2) + " * " +
                                                  (c.beta + 4) + " * 0.25 * 0.75 *0.4242 * 70 ");
        EXPECT_EQ(LineAfter(lines, after, 8), std::string(c.result) + " ") << c.M;
        EXPECT_EQ(LineAfter(lines, after, 9) ==
                      "No length of this weld carries the force: past 300 w a line counts 180 w. ",
                  c.falls)
            << c.M;
    }
}

// Input the sizing cannot work with ends in a finite design and NG lines,
// never in a hang, a division by zero or an infinity: a plate, flange or
// electrode without strength, a flange without thickness, in Design mode
// bolted and welded; a plate without thickness or width, bolt rows or spacing
// 0 in Check mode.
TEST_F(FlangePlateSpliceTest, BadInputGivesFiniteNGReports) {
    struct Case {
        const char* what;
        const char* mode;
        void (*spoil)();
        bool boltedNG; ///< bolts do not need the electrode; a spacing 0 is filled in
    };
    const Case cases[] = {
        {"plate Fy 0", "Design", [] { ColSplice.Fy = 0; }, true},
        {"plate Fu 0", "Design", [] { ColSplice.Fu = 0; }, true},
        {"Fexx 0", "Design", [] { Fexx = 0; }, false},
        {"column tf 0", "Design", [] { BColumn.tf = TColumn.tf = 0; }, true},
        {"column Fu 0", "Design", [] { BColumn.Fu = TColumn.Fu = 0; }, true},
        {"plate width 0", "Check", [] { ColSplice.FlPLWidth = 0; }, true},
        {"plate thickness 0", "Check", [] { ColSplice.FlPLThickness = 0; }, true},
        {"rows 0", "Check", [] { ColSplice.BoltRowsUCFl = ColSplice.BoltRowsLCFl = 0; }, true},
        {"spacing 0", "Check", [] { ColSplice.SpacingUCFl = ColSplice.SpacingLCFl = 0; }, false},
        {"Fexx 0", "Check", [] { Fexx = 0; }, false},
        // No unit system: no sixteenth to step by, no rounding.
        {"Units neither", "Design", [] { Units = "Imperial"; }, true},
    };
    for (const Case& c : cases) {
        for (const char* bolting : {"Bolted", "Welded"}) {
            const std::string what = std::string(c.what) + " " + c.mode + " " + bolting;
            CaseA();
            ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = bolting;
            ColSplice.WeldSizeUCFl = ColSplice.WeldSizeLCFl = 0.3125f;
            ColSplice.VertWeldLengthUCFl = ColSplice.VertWeldLengthLCFl = 12;
            ColSplice.HorizWeldHalfLengthUCFl = ColSplice.HorizWeldHalfLengthLCFl = 4;
            ColSplice.GageUCFl = ColSplice.GageLCFl = 5.5f;
            c.spoil();
            DesignMode = c.mode;
            const std::string report = ReportOf([] { DesignColumnSplice(); });
            EXPECT_FALSE(HasNonFiniteNumber(report)) << what;
            const std::vector<std::string> lines = LinesOf(report);
            if (c.boltedNG || std::string(bolting) == "Welded") {
                EXPECT_TRUE(FlangeHasNG(
                    FlangeLinesBetween(lines, "1Connection to Upper", "1Upper Column Tension")))
                    << what;
            }
            const ColSpliceData& s = ColSplice;
            for (float v : {s.FlPLThickness, s.FlPLWidth, s.FlPLLength, s.FlPLTopLength,
                            s.FlPLBotLength, s.WeldSizeUCFl, s.WeldSizeLCFl, s.VertWeldLengthUCFl,
                            s.VertWeldLengthLCFl, s.FillerLengthUCFl, s.FillerLengthLCFl,
                            s.FillerWeldLengthUCFl, s.FillerBoltRowsUCFl, s.GageUCFl, s.GageLCFl})
                EXPECT_TRUE(std::isfinite(v)) << what;
            EXPECT_LE(s.BoltRowsUCFl, 100) << what;
            EXPECT_LE(s.BoltRowsLCFl, 100) << what;
        }
    }
}

// The bolts of a side and its filler's rows (6 rows at least on these heavy
// columns), for 256.4 on each plate and 103.3 on the filler, 21.648 a bolt:
// no filler, no filler rows; up to 1/4 ceil2(359.7 / 21.648) - 12 = 6; 3/8
// with bearing bolts 0.95 x 21.648: ceil2(12.47) = 14 bolts, 7 rows, and
// ceil2(17.49) - 14 = 4 (the filler 21 + 3 + 3 long); slip critical 3/8 unreduced; 1 in. is
// developed by ceil2(256.4 x 1 / 1.71 / 21.648 = 6.93) = 8 bolts, 4 rows, the filler 18
// + 2 x 1.5 + 3 x 3 = 30 long.
TEST_F(FlangePlateSpliceTest, FillerBoltRowsBySize) {
    struct Case {
        float filler;
        const char* type;
        int16_t rows;
        float fillerRows, fillerLength;
    };
    const Case cases[] = {
        {0, "N ", 6, 0, 18},      {0.25f, "N ", 6, 3, 27}, {0.375f, "N ", 7, 2, 21 + 3 + 3},
        {0.375f, "SC", 6, 3, 27}, {1, "N ", 6, 4, 30},
    };
    for (const Case& c : cases) {
        CaseA();
        ColSpliceBolts.ConnectionType = c.type;
        ColSplice.FillerThickUCFl = c.filler;
        ColSplice.FillerThickLCFl = 0;
        SpliceWork work;
        work.Ac = 25.572f;
        work.Acf = 29.822f;
        work.SpliceForce = work.FSpliceC = 256.4f;
        work.UpperFillerForce = 103.3f;
        SizeFlangePlates(work);
        EXPECT_TRUE(work.ThreeRows);
        EXPECT_EQ(ColSplice.BoltRowsUCFl, c.rows) << c.filler << c.type;
        EXPECT_FLOAT_EQ(ColSplice.FillerBoltRowsUCFl, c.fillerRows) << c.filler << c.type;
        EXPECT_FLOAT_EQ(ColSplice.FillerLengthUCFl, c.fillerLength) << c.filler << c.type;
        EXPECT_EQ(ColSplice.BoltRowsLCFl, 6);
    }
}

// The plate width by the bolting of the two columns, case A (gages 5.5 and
// 7.5 from the table). Both bolted: Max(3 + 5.5, 3 + 7.5) = 10.5. Welded
// above (1/4 filler, 3/16 welds): Int(14.5 - 3/16 - 3/16 - 1/8) = 14 < 2 x
// 3.3 + 7.5, so W = 14 and the lower gage Int(4 x (14 - 6.6)) / 4 = 7.25;
// the filler above 2 x (3/16 + 1/16) + 14. Welded below (no filler, 3/16):
// Int(15.5 - 3/16 - 1/8) = 15 < 2 x 4.8 + 5.5, W = 15, the upper gage
// Int(4 x 5.4) / 4 = 5.25. Every check of the upper connection holds but,
// with the upper welded, its 1/4 filler's weld: 3/16 is its largest (the
// filler less 1/16) and 256.4 + 103.3 = 359.6 needs 86.1 > 360 x 3/16 of
// it, so the longest useful weld, 2 + 56.25 up to a 59 filler, welded 57 a
// side, falls short at 180 sizes a line: 2 x 57 x 0.5921 x 0.1875 x 22.27 =
// 281.9, and the report says no size on the filler does better.
TEST_F(FlangePlateSpliceTest, PlateWidthByTheBolting) {
    struct Case {
        const char* upper;
        const char* lower;
        float horizEdgeU, horizEdgeL;
        float W, gageU, gageL, fillerWidthU, fillerWidthL;
    };
    const Case cases[] = {
        {"Bolted", "Bolted", 0, 0, 10.5f, 5.5f, 7.5f, 10.5f, 10.5f},
        {"Welded", "Bolted", 0, 3.3f, 14, 0, 7.25f, 14.5f, 14},
        {"Bolted", "Welded", 4.8f, 0, 15, 5.25f, 0, 15, 15},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.upper) + "/" + c.lower;
        CaseA();
        DesignMode = "Design";
        ColSplice.UpperBoltedWelded = c.upper;
        ColSplice.LowerBoltedWelded = c.lower;
        ColSplice.HorizEdgeFlPLUC = c.horizEdgeU;
        ColSplice.HorizEdgeFlPLLC = c.horizEdgeL;
        ColSplice.GageUCFl = ColSplice.GageLCFl = 0;
        const std::vector<std::string> lines = Run();
        const ColSpliceData& s = ColSplice;
        EXPECT_FLOAT_EQ(s.FlPLWidth, c.W) << what;
        EXPECT_FLOAT_EQ(s.GageUCFl, c.gageU) << what;
        EXPECT_FLOAT_EQ(s.GageLCFl, c.gageL) << what;
        EXPECT_FLOAT_EQ(s.FillerWidthUCFl, c.fillerWidthU) << what;
        EXPECT_FLOAT_EQ(s.FillerWidthLCFl, c.fillerWidthL) << what;
        std::vector<std::string> failing;
        for (const std::string& l :
             FlangeLinesBetween(lines, "1Connection to Upper", "1Upper Column Tension"))
            if (l.find("(NG)") != std::string::npos) failing.push_back(l);
        const bool upperWelded = std::string(c.upper) == "Welded";
        const std::vector<std::string> expected =
            upperWelded
                ? std::vector<std::string>{"= 281.9 << Fsplice + Ffiller = 359.6 kips (NG) ",
                                           "t_fill - 0.0625 = 0.1875 in. and develops at "
                                           "most 281.9 kips (NG) "}
                : std::vector<std::string>{};
        EXPECT_EQ(failing, expected) << what;
        if (upperWelded) EXPECT_FLOAT_EQ(s.FillerWeldLengthUCFl, 57);
    }
}

// A plate welded to the upper column over less than its width: Ms 2000
// alone puts 2000 / 14.8 = 135.1 on each plate; its 3/16 welds over the 1/4
// filler need 135.1 / (0.1875 x 22.27) / 2 - 4 = 12.2 < 13, so Lv = 13 <
// W = 14; the weld is lengthened to 14, the plate to 16 on the column, and
// the rupture takes U 0.75. The 3/16 filler weld needs Lf = 135.1 /
// (0.1875 x 22.27) = 32.36, short enough to keep its full strength: the
// filler is CI(2 + 32.36 / 2, 1) = 19 long, welded 17 a side, 2 x 17 x
// 0.1875 x 22.27 = 142 >_ 135.1. (Read with the long-weld factor above 1,
// 1.2 - 0.002 L / w, the length came out 31.33: filler 18, weld 16, 133.6
// << 135.1 in the design's own report.)
TEST_F(FlangePlateSpliceTest, WeldShorterThanThePlateWidthIsLengthened) {
    CaseA();
    DesignMode = "Design";
    ColSplice.UpperBoltedWelded = "Welded";
    ColSplice.HorizEdgeFlPLLC = 3.3f;
    ColSplice.Cmin = 0;
    Column.p = 0;
    Column.M = 2000;
    const std::vector<std::string> lines = Run();
    const ColSpliceData& s = ColSplice;
    EXPECT_FLOAT_EQ(s.FlPLWidth, 14);
    EXPECT_FLOAT_EQ(s.VertWeldLengthUCFl, 14);
    EXPECT_FLOAT_EQ(s.FlPLTopLength, 16);
    EXPECT_FLOAT_EQ(s.FlPLLength, s.FlPLTopLength + s.FlPLBotLength);
    EXPECT_FLOAT_EQ(s.FillerThickUCFl, 0.25f);
    EXPECT_FLOAT_EQ(s.FillerWeldSizeUCFl, 0.1875f);
    EXPECT_FLOAT_EQ(s.FillerLengthUCFl, 19);
    EXPECT_FLOAT_EQ(s.FillerWeldLengthUCFl, 17);
    FlangeExpectNearly(CapacityAfter(lines, "Useful Weld Size on Filler/Flange:", " kips"), 142);
    EXPECT_EQ(LineAfter(lines, "On Effective Net Area:", 3),
              "= 0.75* 58 * 0.75 * 14 * " + f_(s.FlPLThickness) + " ");
    EXPECT_FALSE(
        FlangeHasNG(FlangeLinesBetween(lines, "1Connection to Upper", "1Upper Column Tension")));
}

// A welded side over a developed 3/8 filler, both columns: the labels of the
// least sizes tell their verdict (a 1/8 weld where the 3/8 filler needs
// 3/16: "Minimum Weld Size(Plate/Filler)"), and the filler-to-flange
// size reads "," above and ";" below. A 1/2 filler weld on a 3/8 filler
// over the 0.71 flange of 65 ksi is more than Min(58 x 3/8, 46.15) /
// 49.49 = 0.4395 develops: the filler's own welds, 16 a side, carry that
// size (not the plate's weld lengths, 12 + 4, that happen to be as long).
TEST_F(FlangePlateSpliceTest, WeldedSidesOverADevelopedFiller) {
    for (bool upper : {true, false}) {
        CaseA();
        ColSplice.FlPLThickness = 0.75f;
        ColSplice.UpperBoltedWelded = ColSplice.LowerBoltedWelded = "Welded";
        for (float* v : {&ColSplice.FillerThickUCFl, &ColSplice.FillerThickLCFl})
            *v = 0.375f;
        for (float* v : {&ColSplice.WeldSizeUCFl, &ColSplice.WeldSizeLCFl})
            *v = 0.125f;
        for (float* v : {&ColSplice.FillerWeldSizeUCFl, &ColSplice.FillerWeldSizeLCFl})
            *v = 0.5f;
        for (float* v : {&ColSplice.VertWeldLengthUCFl, &ColSplice.VertWeldLengthLCFl})
            *v = 12;
        for (float* v : {&ColSplice.HorizWeldHalfLengthUCFl, &ColSplice.HorizWeldHalfLengthLCFl})
            *v = 4;
        for (float* v : {&ColSplice.FillerWeldLengthUCFl, &ColSplice.FillerWeldLengthLCFl})
            *v = 16;
        BColumn.tf = 0.71f;
        SpliceWork forces;
        forces.SpliceForce = forces.FSpliceT = 100;
        forces.FfillerC = 20;
        const std::vector<std::string> lines = FlangeSideReport(upper, forces);
        const std::string side = upper ? "upper" : "lower";
        EXPECT_TRUE(FlangeHasLine(lines, "Minimum Weld Size(Plate/Filler) = 3/16 >> 1/8 in.  (NG)"))
            << side;
        EXPECT_TRUE(FlangeHasLine(lines, "Min. Weld Size (Filler/Flange) = 3/16 <_ 1/2 in.  (OK)"))
            << side;
        EXPECT_TRUE(FlangeHasLine(lines, upper
                                             ? "wu = Min(Fup * t_fill, Fuc * tf) / (0.707 * Fexx)"
                                             : "wu = Min(Fup * t_fill; Fuc * tf) / (0.707 * Fexx)"))
            << side;
        EXPECT_TRUE(FlangeHasLine(lines, "= 0.4395 << w = 0.5 in.")) << side;
        // 2 x 16 x 0.4395 x 22.27 = 313.2 against Max(20 + 0, 100).
        EXPECT_TRUE(FlangeHasLine(lines, "\xD8Rn = 2 * Lb * wu * 0.75 *0.4242 * Fexx")) << side;
        EXPECT_TRUE(FlangeHasLine(lines, "= 2 * 16 * 0.4395 * 0.75 *0.4242 * 70")) << side;
        FlangeExpectNearly(CapacityAfter(lines, "Useful Weld Size on Filler/Flange:", " kips"),
                           313.2f, side);
        EXPECT_TRUE(FlangeHasLine(lines, "On Effective Net Area:")) << side;
    }
}

} // namespace
