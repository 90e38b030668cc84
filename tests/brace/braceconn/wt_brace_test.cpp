// The WT brace lapping its gusset: bolted and welded sizing, the line rules,
// yielding, rupture and reinforcement, the report and what bad data does.
#include "brace/braceconn/brace_net_section.h"
#include "brace/braceconn/wt_brace.h"
#include "brace/geometry/brace_end.h"
#include "brace/gusset/gusset_limit_states.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/windows/angles_and_plates.h"
#include "kernel/globals.h"
#include "tests/brace/kernel/strength_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace wt_brace_test {

constexpr int kWt = 3;

void WtForces(float T, float C) {
    brace::MemberForces[kWt] = brace::MemberForcesRecord{};
    brace::MemberForces[kWt].Tension = T;
    brace::MemberForces[kWt].Compression = C;
    brace::MemberForces[kWt].GoverningForce = std::max(T, C);
}

/// A WT7X26.5 brace of A992 steel on a 3/4 in. A36 gusset with 7/8 in.
/// A325-N bolts in standard holes (LRFD, AISC13), T 200 and C 150 kips.
class WTBraceTest : public brace_strength_test::StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        UseWt("LRFD", "US");
        brace::Pi = 3.14159265f;
        brace::DegToRad = brace::Pi / 180;
        auto& list = brace::AnglesAndPlates().ComponentList;
        list.Clear();
        for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                                 "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
            list.AddItem(name);
        brace::MemberRecord& b = brace::member[kWt];
        b.Section = "WT7X26.5";
        b.Material = "A992";
        b.Fy = 50;
        b.Fu = 65;
        b.Angle = 45;
        brace::SectionRecord& s = brace::MemberSection[kWt];
        s = brace::SectionRecord{};
        s.A = 7.80f;
        s.d = 6.96f;
        s.BF = 8.06f;
        s.tf = 0.660f;
        s.tw = 0.370f;
        s.k_Detailing = 1.5f;
        s.Gage = 5.5f;
        brace::SectionType[kWt] = 1;
        brace::FlangeGage[kWt] = 5.5f;
        brace::BraceEndConnection[kWt] = "Bolted";
        Forces(200, 150);
        brace::GussetRecord& g = brace::GussetData[kWt];
        g.Thickness = 0.75f;
        g.Material = "A36";
        g.Fy = 36;
        g.Fu = 58;
        g.WpToGap = 20;
        g.BraceHoleAlong = g.BraceHoleAcross = 0.9375f;
        g.BoltEdgeDistance = 1.5f;
        brace::BraceSideHoleRecord& h = brace::BraceSideHoles[kWt];
        h.WebHoleAlong = h.WebHoleAcross = 0.9375f;
        brace::BoltRecord& bolt = brace::BraceBolts[kWt];
        bolt.Diameter = 0.875f;
        bolt.ConnectionType = "N ";
        bolt.HoleType = "STD ";
        bolt.Grade = "A325";
        bolt.ShearStrength = 21.65f;
        bolt.SpacingLong = 3;
        bolt.EdgeLongMember = bolt.EdgeLongGusset = 1.5f;
        bolt.MinEdgeRolled = 1.125f;
        bolt.MinEdge = 1.5f;
        bolt.StdHole = bolt.HoleLength = bolt.HoleWidth = 0.9375f;
        brace::BraceBoltText[kWt] = " 7/8\" A325-N";
        brace::ElectrodeStrength = 70;
    }

    static void UseWt(const std::string& spec, const std::string& units) {
        Use(spec, units);
        AiscEdition = "AISC13";
        brace::UnitConversions();
    }

    static void Forces(float T, float C) { WtForces(T, C); }

    /// A flange wide enough for a second line a side of spacing g2 (quarters).
    static void WideFlange(float bf) {
        brace::MemberSection[kWt].BF = bf;
        brace::member[kWt].Section = "WT wide";
    }

    /// The report a design of the WT brace writes.
    static std::string WtReport() {
        return BraceReportOf([] { brace::DesignWTBrace(kWt); });
    }

    static bool Holds(const std::string& report, const std::string& line) {
        return report.find(line + "\r\n") != std::string::npos;
    }
};

TEST_F(WTBraceTest, BoltedFixtureTakesOneLineEachSideWithFiveBolts) {
    brace::DesignWTBrace(kWt);
    const brace::BoltRecord& b = brace::BraceBolts[kWt];
    // The flange leaves 0.155 in. beside the gage line: no second line.
    EXPECT_EQ(b.Count, 5);
    EXPECT_EQ(brace::BraceBoltLines[kWt], 1);
    EXPECT_EQ(brace::BraceBoltsStaggered[kWt], 0);
    EXPECT_NEAR(b.EdgeTransMember, 1.28f, 1e-5);
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -15);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldLength, 15);
    EXPECT_EQ(brace::ClawAnglesOn[kWt], 0);
    EXPECT_EQ(brace::WebPlatesOn[kWt], 0);
    // Rupture 280.0 and yielding 351 both carry 200 kips.
    EXPECT_FLOAT_EQ(brace::BraceReinforcementArea[kWt], 0);
    EXPECT_FLOAT_EQ(brace::BraceExcessForce[kWt], 0);
    EXPECT_NEAR(brace::BraceReinforcementWidth[kWt], 3.96f, 1e-5);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementLength[kWt], 15);
}

// Forces read without their governing force: the ten bolts' shear, 10 x
// 21.65 = 216.5 kips, is still checked against the 200 kips of tension.
TEST_F(WTBraceTest, BoltShearComparesWithTheBraceForceWithoutAGoverningForce) {
    brace::MemberForces[kWt].GoverningForce = 0;
    const std::string r = WtReport();
    EXPECT_TRUE(Holds(r, "Rn = N*Fv = 10 * 21.65 = 216.5 >_ 200 kips (OK)")) << r;
    EXPECT_EQ(r.find(">_ 0 kips"), std::string::npos) << r;
}

TEST_F(WTBraceTest, BoltedReportShowsTheChecksOfTheFixture) {
    const std::string r = WtReport();
    EXPECT_TRUE(Holds(r, "   Bolts: (10) 7/8\" A325-N")) << r;
    EXPECT_TRUE(Holds(r, "   Longitudinal Bolt Spacing = 3 >_ Min. Spacing = 2.3333 in. (OK)"));
    EXPECT_TRUE(Holds(r, "Rn = N*Fv = 10 * 21.65 = 216.5 >_ 200 kips (OK)")) << r;
    EXPECT_TRUE(Holds(r, "= 79.633  kips"));
    EXPECT_TRUE(Holds(r, "= 540.5  kips"));
    EXPECT_TRUE(Holds(r, "Rn = 79.633 + 540.5 =  620.2 >_ 200 kips (OK)"));
    EXPECT_TRUE(Holds(r, "= 675.7 >_ 150 kips (OK)"));
    // The outer path (1.0296) governs the stem path (5.4504).
    EXPECT_TRUE(Holds(r, "Agt = 2*et*t = 2*1.28 * 0.66 = 1.6896 in^2"));
    EXPECT_TRUE(Holds(r, "= 1.0296 in^2"));
    EXPECT_TRUE(Holds(r, "= 17.82 in^2"));
    EXPECT_TRUE(Holds(r, "= 11.88 in^2"));
    EXPECT_TRUE(Holds(r, "= 397.7 >_ 200 kips (OK)"));
    EXPECT_TRUE(Holds(r, "= 351 >_ 200 kips (OK)"));
    EXPECT_TRUE(Holds(r, "= 7.8 - 2*(0.9375 + 0.0625) *0.66 = 6.48 in^2"));
    EXPECT_TRUE(Holds(r, "Shear Lag Factor,U = 1-x/L = 1 - 1.3637/12 = 0.8864"));
    EXPECT_TRUE(Holds(r, "= 280 >_ 200 kips (OK)"));
    EXPECT_EQ(r.find(" (NG)"), std::string::npos);
    EXPECT_EQ(r.find("Reinforcement Area"), std::string::npos);
    kestrum_test::ExpectGolden("wt_brace_bolted_lrfd_us.txt", r);
}

TEST_F(WTBraceTest, WeldedBraceShortensItsOverlapOnTheSecondCall) {
    brace::BraceEndConnection[kWt] = "Welded";
    brace::DesignWTBrace(kWt);
    // The trial size sqrt(4.4902)/10 = 0.2119 needs 21.19 in.
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -21.25f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldSize, 0.25f);
    EXPECT_NEAR(brace::BraceReinforcementLength[kWt], 21.25f + 21.19f, 0.01f);
    // The driver calls again: the 1/4 in. weld needs 17.96 in.
    const std::string r = WtReport();
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -18);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldLength, 18);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldSize, 0.25f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].SecondWeldSize, 0);
    EXPECT_FLOAT_EQ(brace::WeldBeta, 1);
    EXPECT_TRUE(Holds(r, "Brace to Gusset Weld Size = 1/4 in.")) << r;
    EXPECT_TRUE(Holds(r, "Brace to Gusset Weld Length = 2 X 18 in."));
    EXPECT_TRUE(Holds(r, "Weld Size = 1/4 >_ Minimum Weld Size = 1/4 in. (OK)"));
    EXPECT_TRUE(Holds(r, "= 200.4 >_ 200 kips (OK)"));
    EXPECT_TRUE(Holds(r, "= 712.8 >_ 200 kips (OK)"));
    EXPECT_TRUE(Holds(r, "Shear Lag Factor,U = 1-x/L = 1 - 1.3637/18 = 0.9242"));
    EXPECT_TRUE(Holds(r, "= 351.4 >_ 200 kips (OK)"));
    EXPECT_EQ(r.find(" (Use "), std::string::npos);
}

TEST_F(WTBraceTest, WeldLargerThanTheFlangeDevelopsIsCountedAtTheMatchingSize) {
    brace::BraceEndConnection[kWt] = "Welded";
    brace::BraceWeldSizeSpecified[kWt] = -1;
    brace::BraceWelds[kWt].WeldSize = 1.0f;
    const std::string r = WtReport();
    // 1.414 * 0.66 * 65 / 70 = 0.8666 in.
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldSize, 1.0f);
    EXPECT_TRUE(Holds(r, " (Use 0.8666 in. for capacity calculation)")) << r;
    kestrum_test::ExpectGolden("wt_brace_welded_use_line.txt", r);
}

TEST_F(WTBraceTest, TensionBeyondTheBraceStoresCoverPlates) {
    brace::BraceEndConnection[kWt] = "Welded";
    Forces(380, 150);
    brace::DesignWTBrace(kWt);
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -29.25f);
    const std::string r = WtReport();
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -27.5f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldSize, 0.3125f);
    // Yielding falls 29 kips short: 0.6444 in^2 of A992, 0.8951 of A36.
    EXPECT_NEAR(brace::BraceReinforcementArea[kWt], 0.8951f, 1e-4);
    EXPECT_NEAR(brace::BraceExcessForce[kWt], 29, 1e-3);
    EXPECT_NEAR(brace::BraceReinforcementWidth[kWt], 3.96f, 1e-5);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementThickness[kWt], 0.25f);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementThroat[kWt], 0.3125f);
    EXPECT_NEAR(brace::BraceReinforcementLength[kWt], 27.5f + 27.30f, 0.01f);
    EXPECT_TRUE(Holds(r, "= 351 << 380 kips (NG)"));
    EXPECT_TRUE(Holds(r, "Force in excess of Yield Strength = 29 kips"));
    EXPECT_TRUE(Holds(r, "Force in excess of Rupture Strength = 18.606 kips"));
    EXPECT_TRUE(Holds(r, "Required Reinforcement Area Using A36 Steel:"));
    EXPECT_TRUE(Holds(r, "A_gross = " + brace::f_(0.8951f) + " in^2"));
    EXPECT_TRUE(Holds(r, "with welds or bolts considering gross and effective net areas."));
    // Each failing tension check asks for the reinforcement.
    const std::string asks = "(Brace Reinforcement Required.)\r\n";
    const size_t first = r.find(asks);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(r.find(asks, first + 1), std::string::npos);
}

TEST_F(WTBraceTest, ReinforcementThicknessAndWeldKeepTheirValuesWhenNoneIsNeeded) {
    brace::BraceReinforcementThickness[kWt] = 0.5f;
    brace::BraceReinforcementThroat[kWt] = 0.25f;
    brace::BraceReinforcementArea[kWt] = 3;
    brace::DesignWTBrace(kWt);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementArea[kWt], 0);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementThickness[kWt], 0.5f);
    EXPECT_FLOAT_EQ(brace::BraceReinforcementThroat[kWt], 0.25f);
}

/// Line rules of the bolted sizing.
struct LineCase {
    const char* name;
    float bf;       ///< flange width (gage 5.5)
    int typedCount; ///< 0: designed
    int typedLines; ///< 0: lines left to the design
    float T;
    int count;       ///< bolts a side afterwards
    int lines;       ///< BraceBoltLines afterwards
    bool linesTyped; ///< BraceBoltLinesSpecified afterwards
    bool staggered;
    float overlap; ///< -BraceGap
};

class WTBraceLineRules : public WTBraceTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(WTBraceLineRules, ChoosesLinesStaggerAndOverlap) {
    const LineCase& c = GetParam();
    WideFlange(c.bf);
    Forces(c.T, 0);
    if (c.typedCount) {
        brace::BraceBoltsSpecified[kWt] = -1;
        brace::BraceBolts[kWt].Count = static_cast<int16_t>(c.typedCount);
    }
    if (c.typedLines) {
        brace::BraceBoltLinesSpecified[kWt] = -1;
        brace::BraceBoltLines[kWt] = static_cast<int16_t>(c.typedLines);
    }
    brace::DesignWTBrace(kWt);
    EXPECT_EQ(brace::BraceBolts[kWt].Count, c.count);
    EXPECT_EQ(brace::BraceBoltLines[kWt], c.lines);
    EXPECT_EQ(brace::BraceBoltLinesSpecified[kWt] != 0, c.linesTyped);
    EXPECT_EQ(brace::BraceBoltsStaggered[kWt] != 0, c.staggered);
    EXPECT_FLOAT_EQ(-brace::GussetData[kWt].BraceGap, c.overlap);
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldLength, c.overlap);
}

// bf 8.06 leaves g2 0; bf 12 gives g2 2.0 (staggered below 2.333 in.); bf 13
// gives 2.5 (side by side). Overlap = 1.5 + (k - 1) 3 + 1.5. A designed count
// on two lines takes the brace's own block shear (12 bolts for 300 kips).
INSTANTIATE_TEST_SUITE_P(
    Rules, WTBraceLineRules,
    ::testing::Values(
        LineCase{"NoRoomDropsTypedTwoLines", 8.06f, 6, 2, 200, 6, 1, false, false, 18},
        LineCase{"ThreeBoltsStayOneLine", 12, 3, 0, 100, 3, 1, false, false, 9},
        LineCase{"FourStaggeredAddHalfASpacing", 12, 4, 0, 100, 4, 2, false, true, 7.5f},
        LineCase{"FiveStaggered", 12, 5, 0, 100, 5, 2, false, true, 9},
        LineCase{"FourSideBySide", 13, 4, 0, 100, 4, 2, false, false, 6},
        LineCase{"FiveSideBySideTakeTheLongerLine", 13, 5, 0, 100, 5, 2, false, false, 9},
        LineCase{"TypedCountKept", 8.06f, 7, 0, 200, 7, 1, false, false, 21},
        LineCase{"TypedOneLineKeptWithRoom", 13, 6, 1, 200, 6, 1, true, false, 18},
        LineCase{"OneTypedBoltBecomesTwo", 8.06f, 1, 0, 10, 2, 1, false, false, 6},
        LineCase{"DesignedCountOnTwoLines", 12, 0, 0, 300, 12, 2, false, true, 19.5f}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(WTBraceTest, TypedOverlapStandsOnlyWhileLongerThanTheWeld) {
    brace::BraceEndConnection[kWt] = "Welded";
    brace::BraceOverlapSpecified[kWt] = -1;
    brace::BraceOverlap[kWt] = -30;
    brace::DesignWTBrace(kWt);
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -30);
    EXPECT_EQ(brace::BraceOverlapSpecified[kWt], -1);
    brace::BraceOverlap[kWt] = -10;
    brace::BraceWelds[kWt].WeldSize = 0;
    brace::DesignWTBrace(kWt);
    EXPECT_FLOAT_EQ(brace::GussetData[kWt].BraceGap, -21.25f);
    EXPECT_EQ(brace::BraceOverlapSpecified[kWt], 0);
}

TEST_F(WTBraceTest, ThinFlangeCapsTheWeldAtItsThickness) {
    brace::BraceEndConnection[kWt] = "Welded";
    brace::MemberSection[kWt].tf = 0.1f;
    Forces(10, 10);
    brace::DesignWTBrace(kWt);
    // The minimum 1/8 in. is more than the flange edge takes.
    EXPECT_FLOAT_EQ(brace::BraceWelds[kWt].WeldSize, 0.1f);
}

TEST_F(WTBraceTest, NoTensionCountsNoBlockShearAndReportsZeroDemand) {
    WideFlange(12);
    brace::GussetData[kWt].Thickness = 0.05f; // a gusset that tension would tear out
    Forces(0, 300);
    const std::string r = WtReport();
    // 150 / 21.65 = 6.93: shear alone decides.
    EXPECT_EQ(brace::BraceBolts[kWt].Count, 7);
    EXPECT_EQ(r.find("Block Shear of Brace"), std::string::npos) << r;
    EXPECT_TRUE(Holds(r, "= 351 >_ 0 kips (OK)"));
}

TEST_F(WTBraceTest, StemPathGovernsBlockShearWhenSmaller) {
    // A narrow stem with a wide edge: A - 2 et t - dh t below 2 (et - dh/2) t.
    brace::MemberSection[kWt].A = 3.0f;
    const std::string r = WtReport();
    EXPECT_TRUE(Holds(r, " (Rupture through stem controls.)")) << r;
    EXPECT_TRUE(Holds(r, "Agt = A - 2*et*t = 3 - 2*1.28 * 0.66 = 1.3104 in^2"));
    EXPECT_TRUE(Holds(r, "= 0.6504 in^2"));
}

TEST_F(WTBraceTest, LeavesTheReportSwitchesAsItFoundThem) {
    brace::ReportOn = 0;
    brace::SecondReportFlag = -1;
    brace::DesignWTBrace(kWt);
    EXPECT_EQ(brace::ReportOn, 0);
    EXPECT_EQ(brace::SecondReportFlag, -1);
    int16_t during = 0;
    BraceReportOf([&] {
        brace::SecondReportFlag = 0;
        brace::DesignWTBrace(kWt);
        during = brace::ReportOn;
    });
    EXPECT_EQ(during, -1);
    EXPECT_EQ(brace::SecondReportFlag, 0);
}

TEST_F(WTBraceTest, LaysOutTheBraceEndOnceWithoutDrawing) {
    int draws = 0;
    brace::DrawBraceEndViewHook = [&](int) { ++draws; };
    brace::BraceStubLength[kWt] = 0;
    brace::DesignWTBrace(kWt);
    brace::DrawBraceEndViewHook = nullptr;
    // The layout ran (stub at least three flange widths) with the flag set.
    EXPECT_GE(brace::BraceStubLength[kWt], 3 * 8.06f - 1e-3f);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(brace::SkipDrawWT, 0);
}

TEST_F(WTBraceTest, StaggeredTwoLinesAsdMetricReport) {
    UseWt("ASD", "Metric");
    brace::MemberRecord& b = brace::member[kWt];
    b.Section = "WT155X33.5";
    b.Material = "A992";
    b.Fy = 345;
    b.Fu = 450;
    brace::SectionRecord& s = brace::MemberSection[kWt];
    s.A = 4270;
    s.d = 155;
    s.BF = 305;
    s.tf = 15.4f;
    s.tw = 9.9f;
    s.k_Detailing = 30;
    s.Gage = 140;
    brace::FlangeGage[kWt] = 140;
    Forces(900000, 700000);
    brace::GussetRecord& g = brace::GussetData[kWt];
    g.Thickness = 19;
    g.Material = "A36M";
    g.Fy = 250;
    g.Fu = 400;
    g.BraceHoleAlong = g.BraceHoleAcross = 24;
    g.BoltEdgeDistance = 38;
    brace::BraceSideHoles[kWt].WebHoleAlong = brace::BraceSideHoles[kWt].WebHoleAcross = 24;
    brace::BoltRecord& bolt = brace::BraceBolts[kWt];
    bolt.Diameter = 22;
    bolt.ShearStrength = 60000;
    bolt.SpacingLong = 75;
    bolt.EdgeLongMember = bolt.EdgeLongGusset = 38;
    bolt.MinEdgeRolled = 28;
    bolt.MinEdge = 38;
    bolt.StdHole = bolt.HoleLength = bolt.HoleWidth = 24;
    brace::BraceBoltText[kWt] = " M22 A325M-N";
    brace::ElectrodeStrength = 480;
    const std::string r = WtReport();
    // (305 - 140)/2 - 28 = 54.5 mm beside the gage line, below 2.667 d = 58.7.
    EXPECT_EQ(brace::BraceBoltLines[kWt], 2);
    EXPECT_NE(brace::BraceBoltsStaggered[kWt], 0);
    EXPECT_TRUE(Holds(r, "For the second bolt line:")) << r;
    EXPECT_NE(r.find("Bearing Strength of end bolts = (Fbre+Fbre1)*t"), std::string::npos);
    EXPECT_NE(r.find("An = Min(An1;An2) = "), std::string::npos);
    kestrum_test::ExpectGolden("wt_brace_staggered_asd_metric.txt", r);
}

/// Data that an unfilled record or a degenerate section leaves.
struct BadInput {
    const char* name;
    void (*spoil)();
    bool welded;
};

class WTBraceBadInput : public WTBraceTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(WTBraceBadInput, CountsAndAreasStayFinite) {
    const BadInput& c = GetParam();
    if (c.welded) brace::BraceEndConnection[kWt] = "Welded";
    c.spoil();
    const std::string r = WtReport();
    const brace::BoltRecord& b = brace::BraceBolts[kWt];
    EXPECT_GE(b.Count, 0);
    EXPECT_LE(b.Count, brace::kMostBraceBolts);
    for (float v : {brace::GussetData[kWt].BraceGap, brace::BraceWelds[kWt].WeldLength,
                    brace::BraceWelds[kWt].WeldSize, b.EdgeTransMember,
                    brace::BraceReinforcementArea[kWt], brace::BraceExcessForce[kWt],
                    brace::BraceReinforcementThickness[kWt], brace::BraceReinforcementThroat[kWt],
                    brace::BraceReinforcementLength[kWt], brace::BraceReinforcementWidth[kWt]})
        EXPECT_TRUE(std::isfinite(v)) << c.name;
    EXPECT_GE(brace::BraceReinforcementArea[kWt], 0);
    EXPECT_EQ(r.find("NaN"), std::string::npos) << r;
    EXPECT_EQ(r.find("Inf"), std::string::npos) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Zeros, WTBraceBadInput,
    ::testing::Values(
        BadInput{"FlangeWithoutThickness", [] { brace::MemberSection[kWt].tf = 0; }, false},
        BadInput{"UnfilledBoltRecord", [] { brace::BraceBolts[kWt] = brace::BoltRecord{}; }, false},
        BadInput{"SteelWithoutStrength", [] { brace::member[kWt].Fy = brace::member[kWt].Fu = 0; },
                 false},
        BadInput{"HoleAsLargeAsTheSpacing", [] { brace::BraceSideHoles[kWt].WebHoleAlong = 3; },
                 false},
        BadInput{"GussetWithoutSteel",
                 [] {
                     brace::GussetData[kWt].Fy = brace::GussetData[kWt].Fu = 0;
                     WtForces(600, 0);
                 },
                 false},
        BadInput{"NoRoomForACoverPlate",
                 [] {
                     brace::MemberSection[kWt].k_Detailing = 7;
                     WtForces(600, 0);
                 },
                 false},
        BadInput{"ElectrodeWithoutStrength", [] { brace::ElectrodeStrength = 0; }, true},
        BadInput{"WeldedFlangeWithoutThickness", [] { brace::MemberSection[kWt].tf = 0; }, true},
        BadInput{"EmptySection",
                 [] {
                     brace::MemberSection[kWt] = brace::SectionRecord{};
                     brace::FlangeGage[kWt] = 0;
                 },
                 true}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

/// A divisor of the bolt count that bad data leaves at 0 or below.
struct ZeroDivisor {
    const char* name;
    void (*spoil)();
    int count; ///< bolts a side the remaining demands give
};

class WTBraceZeroDivisor : public WTBraceTest, public ::testing::WithParamInterface<ZeroDivisor> {};

TEST_P(WTBraceZeroDivisor, CountsNoBoltsFromIt) {
    GetParam().spoil();
    brace::DesignWTBrace(kWt);
    EXPECT_EQ(brace::BraceBolts[kWt].Count, GetParam().count);
}

// The fixture needs 4.619 -> 5 bolts for shear, 1.891 for bearing.
INSTANTIATE_TEST_SUITE_P(
    Divisors, WTBraceZeroDivisor,
    ::testing::Values(
        // Bearing decides alone: 1.891 bolts, at least 2.
        ZeroDivisor{"NoShearStrength", [] { brace::BraceBolts[kWt].ShearStrength = 0; }, 2},
        ZeroDivisor{"NoBearingBetweenBolts", [] { brace::BraceSideHoles[kWt].WebHoleAlong = 3; },
                    5},
        ZeroDivisor{"NoFlangeThickness", [] { brace::MemberSection[kWt].tf = 0; }, 5}),
    [](const ::testing::TestParamInfo<ZeroDivisor>& info) { return std::string(info.param.name); });

TEST_F(WTBraceTest, UndefinedShearLagReadsNoRuptureStrengthAndNoReinforcement) {
    // Bolts at no spacing: the connection has no length.
    brace::BraceBoltsSpecified[kWt] = -1;
    brace::BraceBolts[kWt].Count = 2;
    brace::BraceBolts[kWt].SpacingLong = 0;
    const std::string r = WtReport();
    EXPECT_TRUE(Holds(r, "= 0 << 200 kips (NG)")) << r;
    EXPECT_FLOAT_EQ(brace::BraceReinforcementArea[kWt], 0);
    EXPECT_NEAR(brace::BraceExcessForce[kWt], 200, 1e-3);
}

/// The shared net section rules, by layout.
struct NetCase {
    const char* name;
    int lines;
    bool staggered;
    int bolts;
    float An;
};

TEST_F(WTBraceTest, SharedNetAreaByLayout) {
    // A 7.8, t 0.66, holes 1 in., s 3, g2 2 (stagger term 2.25/8, side by side 9/8).
    const NetCase cases[] = {
        {"one line", 1, false, 5, 7.8f - 2 * 0.66f},
        {"staggered", 2, true, 6, std::min(7.8f - 1.32f, 7.8f + 2 * (2.25f / 8 - 2) * 0.66f)},
        {"side by side, even", 2, false, 6, 7.8f - 4 * 0.66f},
        {"side by side, odd", 2, false, 5,
         std::min(7.8f - 1.32f, 7.8f + 2 * (9.0f / 8 - 2) * 0.66f)},
    };
    for (const NetCase& c : cases) {
        brace::BoltLinesAcross b;
        b.A = 7.8f;
        b.t = 0.66f;
        b.dh = 1;
        b.s = 3;
        b.g2 = 2;
        b.lines = c.lines;
        b.staggered = c.staggered;
        b.bolts = c.bolts;
        b.sides = 2;
        EXPECT_NEAR(brace::NetAreaAcross(b).An, c.An, 1e-4) << c.name;
    }
}

TEST_F(WTBraceTest, SharedShearLagWithoutLengthIsZero) {
    EXPECT_NEAR(brace::ShearLagFactor(1.3637f, 12), 0.88636f, 1e-5);
    EXPECT_EQ(brace::ShearLagFactor(1.3637f, 0), 0);
    EXPECT_EQ(brace::ShearLagFactor(1.3637f, -3), 0);
    EXPECT_LT(brace::ShearLagFactor(2, 1), 0);
}

TEST_F(WTBraceTest, SharedTensionChecksGiveBothAreasInTheGussetSteel) {
    // The welded brace at T 380 with U = 1 - 1.3637/27.5.
    const float U = brace::ShearLagFactor(1.3637f, 27.5f);
    const brace::TensionChecks c =
        brace::BraceTensionChecks(380, 7.8f, 7.8f, U, 50, 65, 1, 1, 36, 58);
    EXPECT_NEAR(c.areaYield, 0.8951f, 1e-4);
    EXPECT_NEAR(c.areaRupture, 0.4500f, 1e-4);
    EXPECT_NEAR(c.area, 0.8951f, 1e-4);
    EXPECT_NEAR(c.force, 29, 1e-3);
    // Without a shear lag factor nothing ruptures and no area follows from it.
    const brace::TensionChecks none =
        brace::BraceTensionChecks(300, 7.8f, 7.8f, 0, 50, 65, 1, 1, 36, 58);
    EXPECT_FALSE(none.ruptureDefined);
    EXPECT_EQ(none.rupture, 0);
    EXPECT_EQ(none.areaRupture, 0);
    EXPECT_NEAR(none.area, 0, 1e-6);
    EXPECT_FLOAT_EQ(brace::CoverPlateWeld(65, 0.66f, 58, 0.25f, 70), 0.3125f);
}

// The WT above in a braced frame, A992 with Ry = Rt = 1.1, at its expected
// yield strength T = 1.1 x 50 x 7.8 = 429 kips. With R > 3 that tension is
// what the connection develops, so only the net section asks an area:
// rupture 0.75 x 1.1 x 65 x 0.95041 x 7.8 = 397.5, short by 31.5, area (429
// / 50.966 - 7.8) x 71.5 / 58 = 0.7611. With R <= 3 the same tension is a
// demand on the gross section too: 0.9 x 55 x 7.8 = 386.1, short by 42.9,
// area (429 / 49.5 - 7.8) x 55 / 36 = 1.3241.
TEST_F(WTBraceTest, SharedTensionChecksLeaveExpectedYieldToTheNetSection) {
    const struct {
        const char* name;
        int16_t R3, ocbf, scbf;
        float excessYield, area, force;
    } frames[] = {{"SCBF", -1, 0, -1, 0, 0.7611f, 31.47f},
                  {"OCBF", -1, -1, 0, 0, 0.7611f, 31.47f},
                  {"R <= 3", 0, 0, -1, 42.9f, 1.3241f, 42.9f}};
    const float U = brace::ShearLagFactor(1.3637f, 27.5f);
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        brace::SeismicDesign = -1;
        brace::RGreaterThan3 = f.R3;
        brace::OCBFSelected = f.ocbf;
        brace::SCBFSelected = f.scbf;
        const brace::TensionChecks c =
            brace::BraceTensionChecks(429, 7.8f, 7.8f, U, 50, 65, 1.1f, 1.1f, 36, 58);
        EXPECT_NEAR(c.rupture, 397.53f, 0.01f);
        EXPECT_NEAR(c.excessYield, f.excessYield, 0.01f);
        EXPECT_NEAR(c.area, f.area, 2e-4f);
        EXPECT_NEAR(c.force, f.force, 0.01f);
    }
}

} // namespace wt_brace_test
