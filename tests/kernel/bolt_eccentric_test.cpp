#include "kernel/eccentric_bolts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float C(float e, float sv, float sh, int16_t nCols, int16_t nRows) {
    float c = -1;
    EccentricBolt(e, sv, sh, nCols, nRows, c);
    return c;
}

TEST(EccentricBolt, ConcentricLoadGivesTheBoltCount) {
    EXPECT_EQ(C(0, 3, 3, 2, 4), 8);
    EXPECT_EQ(C(0, 3, 0, 1, 1), 1);
}

TEST(EccentricBolt, OneLineOfBolts) {
    EXPECT_NEAR(C(3, 3, 0, 1, 3), 1.75f, 0.005f);
    EXPECT_NEAR(C(3, 3, 0, 1, 4), 2.81f, 0.005f);
    // A very small eccentricity comes close to the bolt count.
    EXPECT_NEAR(C(0.001f, 3, 0, 1, 3), 2.94f, 0.005f);
    // The horizontal spacing plays no part with one line.
    EXPECT_FLOAT_EQ(C(3, 3, 7, 1, 3), C(3, 3, 0, 1, 3));
}

TEST(EccentricBolt, PureMomentCoefficient) {
    const float expected = 2 * 3 * std::pow(1 - std::exp(-3.4f), 0.55f);
    EXPECT_NEAR(C(1000, 3, 0, 1, 3), expected, 1e-4f);
    EXPECT_NEAR(C(1000, 3, 0, 1, 3), 5.889f, 0.0005f);
    // Two lines of two at 3 x 3: every bolt at rmax.
    EXPECT_NEAR(C(1000, 3, 3, 2, 2), 4 * std::sqrt(4.5f) * std::pow(1 - std::exp(-3.4f), 0.55f),
                1e-4f);
    // One bolt resists no moment.
    EXPECT_EQ(C(1000, 3, 3, 1, 1), 0);
}

TEST(EccentricBolt, TwoLinesLieBetweenTheBoundsAndFallWithEccentricity) {
    float previous = 2 * 5;
    for (float e : {0.5f, 1.0f, 2.0f, 3.0f, 6.0f, 12.0f, 24.0f}) {
        const float c = C(e, 3, 3, 2, 5);
        EXPECT_GT(c, 0) << e;
        EXPECT_LT(c, previous) << e;
        previous = c;
    }
}

TEST(EccentricBolt, GroupsWithoutARotationCentreStayFinite) {
    // One bolt, or bolts all at the centroid: the plain count.
    EXPECT_EQ(C(3, 3, 3, 1, 1), 1);
    EXPECT_EQ(C(3, 0, 0, 2, 3), 6);
    // No bolts at all.
    EXPECT_EQ(C(3, 3, 3, 0, 4), 0);
    EXPECT_EQ(C(3, 3, 3, 2, 0), 0);
}

TEST(EccentricBolt, EveryPracticalGroupConvergesToAFiniteCoefficient) {
    for (int16_t cols = 1; cols <= 4; ++cols) {
        for (int16_t rows = 1; rows <= 10; ++rows) {
            for (float e : {0.01f, 0.3f, 1.5f, 3.0f, 7.25f, 40.0f, 999.0f, -2.0f}) {
                for (float sv : {2.5f, 3.0f, 75.0f}) {
                    const float c = C(e, sv, 3, cols, rows);
                    EXPECT_TRUE(std::isfinite(c)) << cols << "x" << rows << " e=" << e;
                    if (e > 0) {
                        EXPECT_LE(c, cols * rows + 1e-3f) << cols << "x" << rows;
                    }
                }
            }
        }
    }
}

} // namespace
