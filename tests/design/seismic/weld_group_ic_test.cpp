// The instantaneous centre strength of weld groups.
#include "design/seismic/weld_group_ic.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class WeldGroupIcTest : public DesignTest {};

TEST_F(WeldGroupIcTest, ConcentricLoadTakesEveryElementAtFullStrength) {
    float C = 0;
    TrapezoidalWeld(0, 0, 0.5f, 0, 0, 10, C);
    // Two vertical welds of the height, each element loaded along its axis.
    EXPECT_NEAR(C, 2 * 1.3921f, 1e-4);
    EXPECT_EQ(LastWeldGroupBalance().trials, 0);
}

TEST_F(WeldGroupIcTest, EccentricLoadOnTwoVerticalWeldsMatchesTheManualTable) {
    float C = 0;
    TrapezoidalWeld(0, 0, 0.5f, 5, 0, 10, C);
    // Manual table 8-4, k 0.5, a 0.5 at 0 degrees, times 0.75.
    EXPECT_NEAR(C, 1.832f, 1.832f * 0.005f);
    // The outline is symmetric about the load's axis: no force across it.
    EXPECT_LT(std::fabs(LastWeldGroupBalance().T), 1e-3f * LastWeldGroupBalance().P);
    EXPECT_GT(LastWeldGroupBalance().trials, 3);
    EXPECT_LT(std::fabs(LastWeldGroupBalance().F), 1e-3f * LastWeldGroupBalance().P * 5);
}

TEST_F(WeldGroupIcTest, TwoVerticalWeldsLieAtTheirOffsets) {
    float C = 0;
    TrapezoidalWeld(0, 0, 0.5f, 0, 0, 10, C);
    using namespace weld_group_ic;
    // xc = 10 x 0.5 / 2 = 2.5: the near weld at -2.5, the far at 2.5.
    EXPECT_FLOAT_EQ(WeldPointX[1], -2.5f);
    EXPECT_FLOAT_EQ(WeldPointY[1], -5);
    EXPECT_FLOAT_EQ(WeldPointY[101], 5);
    EXPECT_FLOAT_EQ(WeldPointX[201], 2.5f);
    EXPECT_FLOAT_EQ(WeldPointY[301], 5);
    EXPECT_EQ(WeldElementStart[101], 0) << "slots between the welds are not part of the group";
}

TEST_F(WeldGroupIcTest, FreeFlangeTrapezoidMatchesItsTabWeld) {
    // The free flange tab of a W24X76: k 0.1478, k2 0.2017, Hst 18.54, ex
    // 29.75.
    float C = 0;
    TrapezoidalWeld(0.1478f, 0.1478f, 0.2017f, 29.75f, 0, 18.54f, C);
    EXPECT_NEAR(C, 0.673f, 0.673f * 0.01f);
}

TEST_F(WeldGroupIcTest, ANearWeldShorterThanOneElementIsOneElement) {
    // k2 just below 0.5: a near weld of 0.02 in., shorter than an element.
    using namespace weld_group_ic;
    float C = 0;
    const float L = 10;
    TrapezoidalWeld(0.3f, 0.499f, 0.6f, 0, 0, L, C);
    EXPECT_TRUE(std::isfinite(C));
    EXPECT_GT(C, 0);
    // The outline is closed: every built element joins its neighbour, and
    // the near weld's one element spans it.
    float length = 0;
    for (int j = 1; j < 200; ++j) {
        if (WeldElementStart[static_cast<std::size_t>(j)] == 0) break;
        const float dx =
            WeldPointX[static_cast<std::size_t>(j + 1)] - WeldPointX[static_cast<std::size_t>(j)];
        const float dy =
            WeldPointY[static_cast<std::size_t>(j + 1)] - WeldPointY[static_cast<std::size_t>(j)];
        length += std::sqrt(dx * dx + dy * dy);
    }
    const float s = std::sqrt(0.3f * 0.3f + 0.499f * 0.499f);
    EXPECT_NEAR(length, 2 * s * L + L * (1 - 2 * 0.499f), 1e-3f);
}

TEST_F(WeldGroupIcTest, MetricScalesByTheEccentricWeldFactor) {
    float us = 0;
    TrapezoidalWeld(0, 0, 0.5f, 5, 0, 10, us);
    const float usFactor = EccentricWeldFactor;
    Restart("LRFD", "Metric");
    float metric = 0;
    TrapezoidalWeld(0, 0, 0.5f, 5, 0, 10, metric);
    EXPECT_NE(EccentricWeldFactor, usFactor);
    EXPECT_NEAR(metric, us / usFactor * EccentricWeldFactor, 1e-3f * metric);
}

} // namespace
