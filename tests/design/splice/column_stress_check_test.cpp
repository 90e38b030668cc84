// The tension and moment check of the two spliced columns.
#include "design/splice/column_stress_check.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class ColumnStressCheckTest : public DesignTest {
  protected:
    /// Case A: W14X90 over W14X145, flange plates bolted to both with 7/8 in.
    /// bolts in standard holes (15/16 in.), 6 rows each, Ms 500 k-ft, T 0.
    void SetUp() override {
        DesignTest::SetUp();
        Section(TColumn, "W14X90", "A992", 50, 65);
        Section(BColumn, "W14X145", "A992", 50, 65);
        ColSpliceData& s = ColSplice;
        s.SpliceType = "Flange Plates";
        s.UpperBoltedWelded = s.LowerBoltedWelded = "Bolted";
        s.HoleHorizUC = s.HoleHorizLC = 0.9375f;
        s.BoltRowsUCFl = s.BoltRowsLCFl = 6;
        s.Tension = 0;
        Column.M = 6000;
    }
    std::vector<std::string> Lines() {
        return LinesOf(ReportOf([] { ColumnStressCheck(); }));
    }
};

// Upper: 0.9 x 50 x 26.5 = 1193; An = 26.5 - 4 x 1.0 x 0.71 = 23.66,
// 0.75 x 65 x 0.90 x 23.66 = 1038; 0.9 x Min(7850, 10725) / 12 = 588.8.
// Net: Afg 10.295, Afn 8.875: 0.75 x 65 x 8.875 = 432.7 << 0.9 x 50 x 10.295
// = 463.3; Afe = (5/6)(65/50) 8.875 = 9.6146, 2 (10.295 - 9.6146) x 13.29 / 2
// = 9.04 off: Se 134, Ze 148, 0.9 x Min(7398, 10047) / 12 = 554.8.
// Lower: 1922; An = 42.7 - 4 x 1.09 = 38.34, 1682; 0.9 x 13000 / 12 = 975;
// 717.4 << 760.3; Afe 15.941, Se 218.9, Ze 246.9: 0.9 x 12346 / 12 = 926.
TEST_F(ColumnStressCheckTest, CaseA) {
    const std::vector<std::string> lines = Lines();
    const std::string upper = "1Upper Column Tension and Moment Check";
    const std::string lower = "1Lower Column Tension and Moment Check";
    ASSERT_EQ(lines[1], upper + " ");
    EXPECT_EQ(LineAfter(lines, "3On Gross Area:", 3), "= 1193 >_ 0 kips (OK) ");
    EXPECT_NEAR(CapacityAfter(lines, "3On Effective Net Area:"), 1038, 1038 * 0.005f);
    EXPECT_NEAR(CapacityAfter(lines, "3" + StrengthWord + " of Gross Section:"), 588.8f, 3);
    EXPECT_NE(LineStarting(lines, "0.75* Fu * Afn = 432.7  << 0.9  * Fy * Afg = 463.3"), "");
    EXPECT_EQ(LineStarting(lines, "Afe = "),
              "Afe = (5/6)*(Fu/Fy)*Afn = (5/6)*(65/50)*8.875 = 9.6146 in^2 ");
    EXPECT_EQ(LineAfter(lines, "Se = S - 2*").rfind("= 143 - 2*(10.295 - 9.6146)", 0), 0u);
    EXPECT_NE(LineStarting(lines, "= 554.8 >_ 500 k-ft (OK)"), "");

    std::size_t from = 0;
    while (from < lines.size() && lines[from] != lower + " ")
        ++from;
    ASSERT_LT(from, lines.size());
    const std::vector<std::string> low(lines.begin() + static_cast<long>(from), lines.end());
    EXPECT_NEAR(CapacityAfter(low, "3On Gross Area:"), 1922, 2);
    EXPECT_NEAR(CapacityAfter(low, "On Effective Net Area:"), 1682, 1682 * 0.005f);
    EXPECT_NEAR(CapacityAfter(low, "3" + StrengthWord + " of Gross Section:"), 975, 975 * 0.005f);
    EXPECT_NE(LineStarting(low, "0.75* Fu * Afn = 717.4  << 0.9  * Fy * Afg = 760.3"), "");
    EXPECT_NEAR(CapacityAfter(low, "3" + StrengthWord + " of Net Section:", " k-ft"), 926,
                926 * 0.005f);
    const std::string report = ReportOf([] { ColumnStressCheck(); });
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    EXPECT_EQ(Report().HeadingList.ListCount(), 3);
}

TEST_F(ColumnStressCheckTest, NothingWithoutTensionOrMoment) {
    Column.M = 0;
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Report().HeadingList.ListCount(), 1);
}

TEST_F(ColumnStressCheckTest, BoltedShearLagByRowsAndWidth) {
    // Three rows or more: 0.90 or 0.85 by bf against 2/3 d. Fewer: 1 - x/l.
    // W14X90 (d 14.0, bf 14.5, tf 0.71, tw 0.44): half the section is a
    // 10.295 in^2 flange at 0.355 and a 6.29 x 0.44 stem at 3.855, x =
    // (3.655 + 10.669) / 13.062 = 1.0966 (the WT7X45's table y, with its
    // fillets, is 1.09); two rows at 3 in.: U = 1 - 1.0966 / 3 = 0.6345,
    // where 0.75 was the older two-fasteners-a-line value. No length (one
    // row, or no spacing) leaves no effective area.
    MemberData w14x90;
    w14x90.d = 14.0f;
    w14x90.BF = 14.5f;
    w14x90.tf = 0.71f;
    w14x90.tw = 0.44f;
    MemberData narrow = w14x90;
    narrow.BF = 9.0f;
    struct Case {
        const MemberData* column;
        int rows;
        float spacing, U;
    };
    const Case cases[] = {
        {&w14x90, 6, 3, 0.9f},    {&w14x90, 3, 3, 0.9f},    {&narrow, 3, 3, 0.85f},
        {&w14x90, 2, 3, 0.6345f}, {&w14x90, 2, 6, 0.8172f}, {&w14x90, 1, 3, 0},
        {&w14x90, 2, 0, 0},       {&w14x90, 2, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column->BF) + " " + std::to_string(c.rows) + " " +
                     std::to_string(c.spacing));
        EXPECT_NEAR(SpliceBoltedShearLag(*c.column, c.rows, c.spacing), c.U, 1e-4f);
    }
}

TEST_F(ColumnStressCheckTest, NetAreaByKind) {
    struct Case {
        const char* kind;
        const char* words;
        const char* formula; // the upper column's net area formula line
    };
    // Web holes: 26.5 - 2.84 - 2 x 1.0 x 0.44 = 22.78; butt plate flanges
    // 2 x 14.5 x 0.71 = 20.59; welded plates: U 0.90, the whole area.
    const Case cases[] = {
        {"Flange And Web Plates", "Bolted", "* 0.9 * 22.78"},
        {"Butt Plate", "Welded", "* 1 * 20.59"},
        {"Flange Plates", "Welded", "* 0.9 * 26.5"},
        {"Directly Welded", "Bolted", "* 1 * 25.62"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ColSplice.SpliceType = c.kind;
        ColSplice.UpperBoltedWelded = c.words;
        const std::vector<std::string> lines = Lines();
        const std::string formula = LineAfter(lines, "3On Effective Net Area:", 2);
        EXPECT_NE(formula.find(c.formula), std::string::npos) << formula;
        const bool netSection =
            std::string(c.kind).rfind("Flange", 0) == 0 && std::string(c.words) == "Bolted";
        const std::size_t lowerAt = [&] {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].rfind("1Lower", 0) == 0) return i;
            return lines.size();
        }();
        bool upperNet = false;
        for (std::size_t i = 0; i < lowerAt; ++i)
            upperNet = upperNet || lines[i].rfind("3" + StrengthWord + " of Net Section:", 0) == 0;
        EXPECT_EQ(upperNet, netSection);
    }
}

TEST_F(ColumnStressCheckTest, BadColumnsReadNoGood) {
    TColumn.Fy = TColumn.Fu = 0;
    BColumn.d = BColumn.tf = BColumn.BF = BColumn.tw = BColumn.A = 0;
    ColSplice.Tension = 100;
    const std::string report = ReportOf([] { ColumnStressCheck(); });
    EXPECT_FALSE(HasNonFiniteNumber(report));
    EXPECT_NE(report.find("(NG)"), std::string::npos);
}

} // namespace
