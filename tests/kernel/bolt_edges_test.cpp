#include "kernel/edges_spacing.h"

#include "bolt_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EdgeCase {
    float d, sheared, angle, rolled;
};

TEST(EdgeDistances, USTables) {
    bolt_test::Start("LRFD", "US");
    for (const EdgeCase& c : std::vector<EdgeCase>{{0.5f, 0.875f, 0.875f, 0.75f},
                                                   {0.625f, 1.125f, 1.125f, 0.875f},
                                                   {0.75f, 1.25f, 1.25f, 1.0f},
                                                   {0.875f, 1.5f, 1.25f, 1.125f},
                                                   {1.0f, 1.75f, 1.25f, 1.25f},
                                                   {1.125f, 2.0f, 2.0f, 1.5f},
                                                   {1.25f, 2.25f, 2.25f, 1.625f},
                                                   {1.5f, 2.625f, 2.625f, 1.875f}}) {
        EXPECT_FLOAT_EQ(ShearedEdge(c.d), c.sheared) << c.d;
        EXPECT_FLOAT_EQ(ShearedEdgeforAngle(c.d), c.angle) << c.d;
        EXPECT_FLOAT_EQ(RolledEdge(c.d), c.rolled) << c.d;
    }
}

TEST(EdgeDistances, MetricTables) {
    bolt_test::Start("LRFD", "Metric");
    for (const EdgeCase& c : std::vector<EdgeCase>{{16, 28, 28, 22},
                                                   {20, 34, 34, 26},
                                                   {22, 38, 32, 28},
                                                   {24, 42, 32, 30},
                                                   {27, 48, 48, 34},
                                                   {30, 52, 52, 38},
                                                   {36, 64, 64, 46},
                                                   {40, 70, 70, 50}}) {
        EXPECT_FLOAT_EQ(ShearedEdge(c.d), c.sheared) << c.d;
        EXPECT_FLOAT_EQ(ShearedEdgeforAngle(c.d), c.angle) << c.d;
        EXPECT_FLOAT_EQ(RolledEdge(c.d), c.rolled) << c.d;
    }
    Units = "";
    EXPECT_EQ(ShearedEdge(20), 0);
    EXPECT_EQ(ShearedEdgeforAngle(20), 0);
    EXPECT_EQ(RolledEdge(20), 0);
}

TEST(MinimumEdgeDist, IncrementOnlyForHolesLargerThanStandard) {
    bolt_test::Start("LRFD", "US");
    struct Case {
        float d;
        const char* type;
        float hole, expected;
    };
    for (const Case& c : std::vector<Case>{
             {0.75f, "OVS ", 0.9375f, 1.3125f},  // 1/16 for d up to 7/8
             {1.0f, "OVS ", 1.25f, 1.375f},      // 2/16 above
             {0.75f, "STD ", 0.9375f, 1.25f},    // standard holes never
             {0.75f, "SSLN", 0.8125f, 1.25f},    // measured across the slot
             {0.75f, "SSLN", 1.0f, 1.375f},      // along it
             {1.125f, "LSLN", 2.8125f, 1.4375f}, // 3/16 above 1 in.
             {1.0f, "SSLP", 1.3125f, 1.375f},    // 2/16 below 1 1/8
             {1.125f, "SSLP", 1.5f, 1.4375f},
             {0.75f, "LSLP", 1.875f, 1.8125f}, // 0.75 d
         }) {
        float fuT = 58 * 0.375f;
        EXPECT_FLOAT_EQ(MinimumEdgeDist(c.d, 10, fuT, 1.25f, 0, c.hole, c.type), c.expected)
            << c.type << " d=" << c.d << " hole=" << c.hole;
    }
    // Metric sixteenths are whole millimetres: 2 for an M20 in an oversized hole.
    bolt_test::Start("LRFD", "Metric");
    float fuT = 400 * 10;
    EXPECT_FLOAT_EQ(MinimumEdgeDist(20, 1000, fuT, 34, 0, 24, "OVS "), 36);
    EXPECT_FLOAT_EQ(MinimumEdgeDist(24, 1000, fuT, 42, 0, 30, "OVS "), 45);
}

TEST(MinimumEdgeDist, ZeroStrengthIsReplacedInTheCallersVariable) {
    bolt_test::Start("LRFD", "US");
    float fuT = 0;
    EXPECT_FLOAT_EQ(MinimumEdgeDist(0.75f, 10, fuT, 1.25f, 0, 0.8125f, "STD "), 1.25f);
    EXPECT_EQ(fuT, 1000);
    // A value (not a variable) is accepted as well.
    EXPECT_FLOAT_EQ(MinimumEdgeDist(0.75f, 10, 0.0f, 1.25f, 0, 0.8125f, "STD "), 1.25f);
}

TEST(MinimumSpacing, LimitsFemaModeAndMetricRounding) {
    bolt_test::Start("LRFD", "US");
    EXPECT_FLOAT_EQ(MinimumSpacing(0.75f, 1, 58 * 0.5f, 0.8125f, "STD "), 2.0f);
    EXPECT_FLOAT_EQ(MinimumSpacing(0.75f, 100, 58 * 0.5f, 0.8125f, "STD "), 2.25f);
    // In between: hole + Ru / (FuT x 1.2 phi); without the 1.2 for LSLN.
    EXPECT_NEAR(MinimumSpacing(0.75f, 36, 58 * 0.5f, 0.8125f, "STD "), 0.8125f + 36 / (29 * 0.9f),
                1e-5f);
    EXPECT_NEAR(MinimumSpacing(0.75f, 30, 58 * 0.5f, 0.8125f, "LSLN"), 0.8125f + 30 / (29 * 0.75f),
                1e-5f);
    // A ply without strength needs the largest spacing, whatever the force.
    EXPECT_FLOAT_EQ(MinimumSpacing(0.75f, 5, 0, 0.8125f, "STD "), 2.25f);
    EXPECT_FLOAT_EQ(MinimumSpacing(0.75f, 0, 0, 0.8125f, "STD "), 2.0f);
    FemaMode = -1;
    EXPECT_FLOAT_EQ(MinimumSpacing(0.75f, 1, 58 * 0.5f, 0.8125f, "STD "), 2.25f);

    bolt_test::Start("LRFD", "Metric");
    EXPECT_FLOAT_EQ(MinimumSpacing(20, 1000, 400 * 10, 22, "STD "), 54); // 53.33 up
    EXPECT_FLOAT_EQ(MinimumSpacing(20, 150000, 400 * 10, 22, "STD "), 60);
    EXPECT_FLOAT_EQ(MinimumSpacing(20, 120000, 400 * 10, 22, "STD "), 56); // 55.33 up
}

TEST(AngleGageMinimum, WholeInchGages) {
    bolt_test::Start("LRFD", "US");
    EXPECT_FLOAT_EQ(AngleGageMinimum(0.75f, 1), 2);
    EXPECT_FLOAT_EQ(AngleGageMinimum(0.75f, 2), 3);
    EXPECT_FLOAT_EQ(AngleGageMinimum(0.875f, 2), 3);
    EXPECT_FLOAT_EQ(AngleGageMinimum(1.0f, 2), 3);
    EXPECT_FLOAT_EQ(AngleGageMinimum(1.125f, 2), 3);
    EXPECT_FLOAT_EQ(AngleGageMinimum(1.5f, 2), 4);
    EXPECT_FLOAT_EQ(AngleGageMinimum(1.75f, 2), 5); // 2.113 x 1.75 + 0.997 = 4.69
    bolt_test::Start("LRFD", "Metric");
    EXPECT_FLOAT_EQ(AngleGageMinimum(20, 1), 50);
    EXPECT_FLOAT_EQ(AngleGageMinimum(20, 2), 75);
}

TEST(StaggeredBoltGage, TableGagePlusOffset) {
    bolt_test::Start("LRFD", "US");
    EXPECT_FLOAT_EQ(StaggeredBoltGage(0.75f, 1.5f, 0.375f), 2.375f);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(0.75f, 2.0f, 0), 1.25f);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(0.75f, 0.5f, 0.375f), 0.375f);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(0.625f, 0.8125f, 0), 2.125f);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(0.875f, 1.2f, 0), 2.625f);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(0.875f, 1.1f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(1.5f, 1.375f, 0), 4);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(1.6f, 3, 0.25f), 0.25f);
    bolt_test::Start("LRFD", "Metric");
    // 19.05 mm = 3/4 in., 40 mm = 1.575 in. stagger: 1 7/8 in. = 47.6 mm, up to 48.
    EXPECT_FLOAT_EQ(StaggeredBoltGage(19.05f, 40, 10), 58);
    EXPECT_FLOAT_EQ(StaggeredBoltGage(19.05f, 38.5f, 0), 51);
}

TEST(Bearing, SpacingBearingLimitedAndReported) {
    bolt_test::Start("LRFD", "US");
    bolt_test::ReportRun run;
    const float F = SpacingBearing(1, 3, 0.8125f, 0.75f, "STD ", 58);
    EXPECT_NEAR(F, 78.3f, 1e-4f);
    const std::vector<std::string> expected = {
        "Bearing Strength/Bolt/Thickness Using Bolt Spacing = Fbs ",
        "Bolt Spacing = 3 in. , Hole Size = 0.8125 in. ",
        "= 0.75 * 1.2 * Lc * Fu  <_ 0.75 * 2.4 * d * Fu = 78.3  kips/in. ",
        "= 0.75 * 1.2 * 2.1875 * 58 = 114.2  kips/in. ",
        "Use:  Fbs = 78.3  kips/in. ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

TEST(Bearing, EdgeBearingBelowTheLimitWritesFourLines) {
    bolt_test::Start("LRFD", "US");
    bolt_test::ReportRun run;
    const float F = EdgeBearing(1, 1.25f, 0.8125f, 0.75f, 58, "STD ");
    EXPECT_NEAR(F, 0.75f * 1.2f * 0.84375f * 58, 1e-4f);
    const std::vector<std::string> expected = {
        "Bearing Strength/Bolt/Thickness Using Bolt Edge Distance = Fbe ",
        "Edge Dist. = 1.25 in. , Hole Size = 0.8125 in. ",
        "= 0.75 * 1.2 * Lc * Fu  <_ 0.75 * 2.4 * d * Fu = 78.3  kips/in. ",
        "= 0.75 * 1.2 * 0.8438 * 58 = 44.044  kips/in. ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

TEST(Bearing, MetricAsdLongSlotNormalToLoad) {
    bolt_test::Start("ASD", "Metric");
    bolt_test::ReportRun run;
    const float F = SpacingBearing(1, 75, 22, 20, "LSLN", 400);
    EXPECT_FLOAT_EQ(F, 8000);
    const std::vector<std::string> expected = {
        "Bearing Strength/Bolt/Thickness Using Bolt Spacing = Fbs ",
        "Bolt Spacing = 75 mm  , Hole Size = 22 mm  ",
        "= (1/2) * 1 * Lc * Fu  <_ (1/2) * 2 * d * Fu = 8000  N/mm ",
        "= (1/2) * 1 * 53 * 400 = 106x10^2  N/mm ",
        "Use:  Fbs = 8000  N/mm ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

TEST(Bearing, FemaModeIsUnfactoredAndSilentPassesWriteNothing) {
    bolt_test::Start("LRFD", "US");
    FemaMode = -1;
    bolt_test::ReportRun run;
    EXPECT_NEAR(EdgeBearing(0, 1.25f, 0.8125f, 0.75f, 58, "STD "), 1.2f * 0.84375f * 58, 1e-4f);
    ReportOn = 0;
    EXPECT_NEAR(SpacingBearing(1, 3, 0.8125f, 0.75f, "STD ", 58), 2.4f * 0.75f * 58, 1e-4f);
    EXPECT_TRUE(run.Lines().empty());
}

} // namespace
