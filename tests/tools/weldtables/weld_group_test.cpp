#include "tools/weldtables/weld_group.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using weldtables::GroupShape;
using weldtables::HorizontalSense;
using weldtables::SolveGroup;

constexpr double kPi = 3.14159265358979323846;

double SinPow15(double deg) {
    const double s = std::sin(deg * kPi / 180.0);
    return s * std::sqrt(s);
}

TEST(WeldElement, DeformationLimitsAndCurve) {
    // Longitudinal: ultimate deformation capped at 0.17 w, peak at 0.209 x 2^-0.32 w.
    EXPECT_DOUBLE_EQ(weldtables::UltimateDeformation(0.0), 0.17);
    EXPECT_NEAR(weldtables::PeakDeformation(0.0), 0.16743, 1e-5);
    EXPECT_NEAR(weldtables::UltimateDeformation(90.0), 1.087 * std::pow(96.0, -0.65), 1e-12);
    // At the peak deformation a longitudinal element carries exactly its strength,
    // a transverse one 1.5 times it.
    EXPECT_NEAR(weldtables::ElementForce(weldtables::PeakDeformation(0.0), 0.0), 1.0, 1e-12);
    EXPECT_NEAR(weldtables::ElementForce(weldtables::PeakDeformation(90.0), 90.0), 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(weldtables::ElementForce(0.0, 30.0), 0.0);
    // Far beyond the curve's range the force is floored at zero, never NaN.
    EXPECT_DOUBLE_EQ(weldtables::ElementForce(10.0, 0.0), 0.0);
}

TEST(WeldGroup, UnitStrengthIsTheLrfdLongitudinalStrength) {
    EXPECT_NEAR(weldtables::kUnitStrength, 0.75 * 0.6 * 70 * 0.707 / 16, 1e-12);
    EXPECT_NEAR(weldtables::kUnitStrength, 1.392, 5e-4);
}

TEST(WeldGroup, CentroidOffsetsAreThoseTheCallersUse) {
    EXPECT_DOUBLE_EQ(weldtables::CentroidOffset(GroupShape::C, 0.5), 0.125); // k^2/(1+2k)
    EXPECT_DOUBLE_EQ(weldtables::CentroidOffset(GroupShape::L, 1.0), 0.25);  // k^2/(2(1+k))
    EXPECT_DOUBLE_EQ(weldtables::CentroidOffset(GroupShape::C, 0.0), 0.0);
}

// A single line loaded through its centroid moves without turning; the solver
// must reach that state without an instantaneous centre at infinity, and give
// the strength of every element at its ultimate deformation.
TEST(WeldGroup, ConcentricSingleLineIsAPureTranslation) {
    for (double angle : {0.0, 15.0, 30.0, 45.0, 60.0, 75.0}) {
        SCOPED_TRACE(angle);
        const auto s = SolveGroup(GroupShape::C, 0.0, 0.0, angle, HorizontalSense::TowardReturns);
        ASSERT_TRUE(s.converged);
        EXPECT_NEAR(s.kappa, 0.0, 1e-9);
        const double expected =
            weldtables::kUnitStrength *
            weldtables::ElementForce(weldtables::UltimateDeformation(angle), angle);
        EXPECT_NEAR(s.C, expected, 1e-6);
        // A near-zero eccentricity lands next to it: no jump at a = 0.
        const auto near =
            SolveGroup(GroupShape::C, 0.0, 1e-5, angle, HorizontalSense::TowardReturns);
        ASSERT_TRUE(near.converged);
        EXPECT_NEAR(near.C, s.C, 2e-3 * s.C);
    }
    // Along the weld this is the concentric strength 1.392 (the curve sits a
    // hair past its peak at the ultimate deformation).
    const auto v = SolveGroup(GroupShape::L, 0.0, 0.0, 0.0, HorizontalSense::TowardReturns);
    EXPECT_NEAR(v.C, 1.392, 1.5e-3);
    // Across the weld the directional increase is there, less the small drop
    // of the curve past its peak.
    const auto h = SolveGroup(GroupShape::C, 0.0, 0.0, 75.0, HorizontalSense::TowardReturns);
    EXPECT_NEAR(h.C, weldtables::kUnitStrength * (1 + 0.5 * SinPow15(75.0)), 0.006 * h.C);
}

// Published C of the C-shaped group under a vertical load (angle 0), as
// tabulated without phi; stored values carry phi = 0.75.
struct Published {
    double k, a, c;
};
constexpr Published kManualAngle0[] = {
    {0.0, 0.10, 1.86}, {0.0, 0.15, 1.83}, {0.0, 0.20, 1.76}, {0.0, 0.25, 1.66}, {0.1, 0.10, 2.28},
    {0.1, 0.15, 2.25}, {0.1, 0.20, 2.18}, {0.1, 0.25, 2.07}, {0.2, 0.10, 2.78}, {0.2, 0.25, 2.51},
    {0.3, 0.10, 3.30}, {0.3, 0.25, 2.96}, {0.4, 0.15, 3.75}, {0.5, 0.10, 4.37}, {0.5, 0.20, 4.11},
    {0.6, 0.25, 4.38}, {0.7, 0.10, 5.46}, {0.7, 0.25, 4.87}, {0.8, 0.20, 5.64}, {1.2, 0.15, 8.02},
    {1.4, 0.25, 8.39}, {2.0, 0.10, 12.7}, {2.0, 0.25, 11.5}, {0.7, 0.30, 4.60}, {0.7, 0.50, 3.60},
    {0.8, 0.40, 4.50}, {0.8, 0.70, 3.20}, {2.0, 0.30, 11.0}, {2.0, 0.50, 9.35}, {2.0, 0.70, 8.04},
};

TEST(WeldGroup, MatchesPublishedCoefficientsOfTheCShapedGroup) {
    for (const Published& p : kManualAngle0) {
        SCOPED_TRACE(testing::Message() << "k " << p.k << " a " << p.a);
        const auto s = SolveGroup(GroupShape::C, p.k, p.a, 0.0, HorizontalSense::TowardReturns);
        ASSERT_TRUE(s.converged);
        EXPECT_NEAR(s.C, 0.75 * p.c, 0.02 * 0.75 * p.c);
    }
}

TEST(WeldGroup, MirrorImageSensesOfTheCGroupAgree) {
    for (double a : {0.0, 0.3, 1.4}) {
        for (double angle : {15.0, 45.0, 75.0}) {
            const auto t = SolveGroup(GroupShape::C, 0.6, a, angle, HorizontalSense::TowardReturns);
            const auto w =
                SolveGroup(GroupShape::C, 0.6, a, angle, HorizontalSense::AwayFromReturns);
            ASSERT_TRUE(t.converged && w.converged);
            EXPECT_NEAR(t.C, w.C, 1e-6 * t.C) << a << " " << angle;
        }
    }
}

TEST(WeldGroup, LGroupTakesTheWeakerSenseOfAnInclinedLoad) {
    const double toward =
        SolveGroup(GroupShape::L, 1.0, 0.3, 45.0, HorizontalSense::TowardReturns).C;
    const double away =
        SolveGroup(GroupShape::L, 1.0, 0.3, 45.0, HorizontalSense::AwayFromReturns).C;
    EXPECT_GT(std::fabs(toward - away), 0.05 * std::min(toward, away)); // the sense matters
    EXPECT_DOUBLE_EQ(weldtables::GroupCoefficient(GroupShape::L, 1.0, 0.3, 45.0),
                     std::min(toward, away));
}

// Three significant figures: the default element count agrees with a much
// finer division on demanding cases (long returns, large and small a, both shapes).
TEST(WeldGroup, DefaultElementCountIsConverged) {
    struct Case {
        GroupShape shape;
        double k, a, angle;
    };
    const Case cases[] = {{GroupShape::C, 2.0, 0.1, 0.0},  {GroupShape::C, 0.1, 3.0, 75.0},
                          {GroupShape::C, 1.0, 0.4, 30.0}, {GroupShape::L, 2.0, 0.15, 75.0},
                          {GroupShape::L, 0.3, 1.0, 45.0}, {GroupShape::L, 1.4, 3.0, 15.0}};
    for (const Case& c : cases) {
        const double coarse = weldtables::GroupCoefficient(c.shape, c.k, c.a, c.angle);
        const double fine = weldtables::GroupCoefficient(c.shape, c.k, c.a, c.angle, 768);
        ASSERT_GT(coarse, 0.0);
        EXPECT_NEAR(coarse, fine, 5e-4 * fine) << c.k << " " << c.a << " " << c.angle;
    }
}

} // namespace
