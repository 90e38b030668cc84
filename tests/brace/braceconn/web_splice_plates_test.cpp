// The web splice plates of a W brace: the bolt pattern, the plate sizes and
// the thickness, with the whole brace compression in bearing.
#include "brace/braceconn/brace_to_gusset.h"

#include "w_brace_fixture.h"

#include <cmath>
#include <string>

namespace {

using brace_conn_test::WBraceTest;

class SplicePlates : public WBraceTest {
  protected:
    void SetUp() override {
        WBraceTest::SetUp();
        brace::DesignBracetoGusset(3); // 4 web bolts, as the dispatch sizes them
    }
    static std::string Report() {
        return BraceReportOf([] { brace::DesignWebSplicePlates(3); });
    }
};

TEST_F(SplicePlates, FourBoltsGiveTwoLinesOfTwoAndAThreeEighthsPlate) {
    const brace::WebPlateRecord& p = brace::WebPlateData[3];
    EXPECT_EQ(brace::RowBoltCount[1][7], 2);
    EXPECT_EQ(brace::RowBoltCount[2][7], 2);
    EXPECT_EQ(brace::RowBoltCount[3][7], 0);
    EXPECT_EQ(brace::RowBoltCount[2][8], 2);
    EXPECT_FLOAT_EQ(p.Width, 6);
    EXPECT_FLOAT_EQ(p.GussetLength, 6);
    EXPECT_FLOAT_EQ(p.BraceLength, 6);
    EXPECT_FLOAT_EQ(p.Length, 12.5f);
    EXPECT_FLOAT_EQ(p.LongitudinalEdgeDistance, 1.5f);
    EXPECT_FLOAT_EQ(p.Thickness, 0.375f);
}

TEST_F(SplicePlates, BearingTakesTheWholeBraceCompression) {
    // t_bear = C / (2 n Fbrs) with n 4, Fbrs 78.3; yielding (0.169),
    // rupture (0.178) and block shear (0.138) stay below 1/4.
    const struct { float C, t; } cases[] = {{200, 0.375f}, {160, 0.3125f}, {0, 0.25f}};
    for (const auto& c : cases) {
        brace::MemberForces[3].Compression = c.C;
        brace::DesignWebSplicePlates(3);
        EXPECT_FLOAT_EQ(brace::WebPlateData[3].Thickness, c.t) << c.C;
    }
}

TEST_F(SplicePlates, SixBoltsTakeThreeLinesWhereThreeFit) {
    const struct {
        float T;
        int lines, perLine;
    } cases[] = {{9.25f, 3, 2}, {7, 2, 3}};
    for (const auto& c : cases) {
        brace::MemberSection[3].T = c.T;
        brace::WebPlateData[3].Lines = 0;
        Bolts(3, 0).Count = 6;
        brace::DesignWebSplicePlates(3);
        EXPECT_EQ(brace::RowBoltCount[1][7], c.lines) << c.T;
        EXPECT_EQ(Bolts(3, 0).Rows, c.perLine) << c.T;
        EXPECT_EQ(Bolts(3, 1).Rows, c.perLine) << c.T;
        EXPECT_EQ(Bolts(3, 1).Count, 6) << c.T;
        EXPECT_FLOAT_EQ(brace::WebPlateData[3].Width, (c.lines - 1) * 3 + 3.0f) << c.T;
    }
}

TEST_F(SplicePlates, OneLineFittingSetsTheLinesFieldAndLeavesOutBlockShear) {
    const struct {
        const char* name;
        float T, sT;
    } cases[] = {{"narrow web", 4.5f, 3}, {"no transverse spacing", 9.25f, 0}};
    for (const auto& c : cases) {
        brace::WebPlateData[3].Lines = 0;
        brace::MemberSection[3].T = c.T;
        Bolts(3, 0).SpacingTrans = Bolts(3, 1).SpacingTrans = c.sT;
        const std::string report = Report();
        EXPECT_EQ(brace::WebPlateData[3].Lines, 1) << c.name;
        EXPECT_EQ(brace::RowBoltCount[1][7], 1) << c.name;
        EXPECT_EQ(report.find("Block Shear"), std::string::npos) << c.name;
        EXPECT_TRUE(std::isfinite(brace::WebPlateData[3].Thickness)) << c.name;
    }
}

TEST_F(SplicePlates, TypedZeroWidthReadsNGAndKeepsTheThickness) {
    brace::SplicePlateWidthSpecified[3] = -1;
    brace::WebPlateData[3].Width = 0;
    const std::string report = Report();
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].Thickness, 0.375f);
    EXPECT_NE(report.find("(NG)"), std::string::npos);
    EXPECT_EQ(report.find("NaN"), std::string::npos);
    EXPECT_FALSE(HoldsNoNumberText(report));
}

TEST_F(SplicePlates, TypedThicknessIsKept) {
    brace::SplicePlateThicknessSpecified[3] = -1;
    brace::WebPlateData[3].Thickness = 0.0625f;
    const std::string report = Report();
    EXPECT_FLOAT_EQ(brace::WebPlateData[3].Thickness, 0.0625f);
    EXPECT_NE(report.find("= 24.3 << 65.705 kips (NG)"), std::string::npos); // yielding
}

} // namespace
