/*
 * Checks bolt counts and strengths under combined tension and shear, hanger strength with prying,
 * and the report text both calculations write. BoltsForTension takes tension T, shear V and a
 * count n: n = 0 asks for the bolts needed, n > 0 for the tension one bolt can carry, and n < 0
 * returns -n as the user's count. Settings and results also travel through globals such as
 * CurrentBolt, Beam, EndPlate and PryingForce. The tests leave these changed, so each begins with
 * Start, and the report tests open a ReportRun before the calls whose lines they compare.
 */
#include "kernel/bolt_tension.h"

#include "kernel/bolt_rules.h"

#include "bolt_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The phi of report formulas as it stands in the report file (code page 1252).
const std::string kPhi = "\xD8";

// Type and hole strings carry their padding: "N " and "X " end in a blank, while "SC" fills both
// characters. Strength and pretension are not assigned here, which the test of a bolt without
// strength relies on.
BoltData Bolt(float d, const char* grade, const char* type) {
    BoltData b;
    b.Diameter = d;
    b.Grade = grade;
    b.ConnectionType = type;
    b.SurfaceClass = "A";
    b.HoleType = "STD ";
    return b;
}

/// A slip-critical bolt with its strength and pretension as the dialog sets them.
BoltData SlipCritical(float d) {
    // BoltFv() is passed nothing, so the bolt and the limit state must be in the globals before it
    // is called. Start has to come earlier still: the same 7/8 in. bolt gets 15.42 kips under LRFD
    // and 10.28 under ASD.
    CurrentBolt = Bolt(d, "A325", "SC");
    SlipLimitState = "Serviceability";
    CurrentBolt.BoltStrength = BoltFv() * BoltArea(d);
    return CurrentBolt;
}

TEST(BoltsForTension, BearingStrengthPerBoltUnderShear) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const BoltData bolts = Bolt(0.75f, "A325", "N ");
    // T plays no part for a given count: fv = 22.6 ksi, between the knee and phi Fnv.
    EXPECT_NEAR(BoltsForTension(bolts, 0, 40, 4), 20.0f, 0.05f);
    // The sign of the shear must not matter: -40 gives the same strength as 40.
    EXPECT_NEAR(BoltsForTension(bolts, 99, -40, 4), 20.0f, 0.05f);
    // Little shear: the full tensile strength; too much: none.
    EXPECT_NEAR(BoltsForTension(bolts, 0, 4, 4), 0.75f * 90 * BoltArea(0.75f), 1e-3f);
    // fv = 80 / (4 x 0.4418) = 45.3 ksi exceeds the shear limit 0.75 x 48 = 36, so the result is
    // exactly 0 rather than a small remainder from the interaction line.
    EXPECT_EQ(BoltsForTension(bolts, 0, 80, 4), 0);
}

// With n = 0 the count is the largest of the tension, shear and interaction demands, rounded up,
// with a floor of two.
TEST(BoltsForTension, BearingBoltCount) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const BoltData bolts = Bolt(0.75f, "A325", "N ");
    EXPECT_EQ(BoltsForTension(bolts, 0, 1, 0), 2); // never fewer than two
    EXPECT_EQ(BoltsForTension(bolts, 30, 20, 0), 2);
    EXPECT_EQ(BoltsForTension(bolts, 100, 60, 0), 6);  // interaction: 5.9
    // Interaction alone would ask for (10 / 0.75 + 2.5 x 100) / (117 x 0.4418) = 5.09 bolts, or 6.
    // The larger shear demand has to win.
    EXPECT_EQ(BoltsForTension(bolts, 10, 100, 0), 7);  // shear: 6.3
    // The loads would need (500 / 0.75 + 2.5 x 60) / 51.7 = 15.8 bolts, yet a negative count is
    // returned as its absolute value without being raised.
    EXPECT_EQ(BoltsForTension(bolts, 500, 60, -3), 3); // the user's count stands
}

// The tensile stresses must be the metric figures 621 and 779 themselves. Converting 90 ksi would
// give about 620.5 instead.
TEST(BoltsForTension, MetricTensileStressIsTheSpecificationConstant) {
    bolt_test::Start("LRFD", "Metric", "AISC13");
    EXPECT_NEAR(BoltsForTension(Bolt(20, "A325", "N "), 0, 0, 4), 0.75f * 621 * BoltArea(20), 0.5f);
    EXPECT_NEAR(BoltsForTension(Bolt(20, "A490", "X "), 0, 0, 4), 0.75f * 779 * BoltArea(20), 0.5f);
    // A non-ASTM bolt works from the chosen grade's Fu.
    BoltGradeFu = {1000};
    // The index selects the entry of BoltGradeFu that applies, so both are set before a bolt with
    // a blank grade is evaluated.
    BoltGradeIndex = 0;
    // The two factors of 0.75 differ in meaning: one is the resistance factor, the other turns Fu
    // into the nominal tensile stress, 0.75 x 1000 = 750 N/mm^2.
    EXPECT_NEAR(BoltsForTension(Bolt(20, "    ", "N "), 0, 0, 4),
                0.75f * 0.75f * 1000 * BoltArea(20), 0.5f);
    // Under shear its interaction limit is 1.3 Fnt = 975, as for the ASTM
    // grades: fv = 200 leaves 975 - 2.5 x 200 = 475 N/mm^2 of tension.
    const float v = 200 * 4 * BoltArea(20);
    // The shear of 200 N/mm^2 lies beyond the knee at (975 - 750) / 2.5 = 90, so the reduced
    // stress governs instead of the full 750.
    EXPECT_NEAR(BoltsForTension(Bolt(20, "    ", "N "), 0, v, 4), 0.75f * 475 * BoltArea(20), 1.0f);
}

// Slip-critical bolts add the shear and tension shares linearly, unlike the bearing case, and use
// the slip strength stored in the bolt. BoltStrength is checked first because the later
// expectations are built on it.
TEST(BoltsForTension, SlipCriticalCountAndStrength) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const BoltData bolts = SlipCritical(0.875f);
    EXPECT_NEAR(bolts.BoltStrength, 15.4245f, 1e-3f);
    // nS = V / Rstr + T / (1.13 Tb) = 3.89 + 0.45
    EXPECT_EQ(BoltsForTension(bolts, 20, 60, 0), 5);
    // Tension alone: 300 / (0.75 x 90 x Ab) = 7.4
    EXPECT_EQ(BoltsForTension(bolts, 300, 0, 0), 8);
    // About 39 bolts would be needed for this shear alone, but the user's count of 3 is returned
    // as it stands.
    EXPECT_EQ(BoltsForTension(bolts, 20, 600, -3), 3);
    // Per bolt: 1.13 Tb (1 - V / (n Rstr)), at most phi Fnt Ab, not below 0.
    EXPECT_NEAR(BoltsForTension(bolts, 0, 30, 4), 1.13f * 39 * (1 - 30 / (4 * 15.4245f)), 1e-3f);
    // Without shear the slip formula gives 1.13 x 39 = 44.07 kips, more than the bolt's tensile
    // strength of 40.59, so the cap decides.
    EXPECT_NEAR(BoltsForTension(bolts, 0, 0, 4), 0.75f * 90 * BoltArea(0.875f), 1e-3f);
    // V / (n Rstr) = 100 / 61.7 is above 1, which would make the formula negative; the result
    // stops at 0.
    EXPECT_EQ(BoltsForTension(bolts, 0, 100, 4), 0);
}

// The factor 1.5 multiplies T when counting and divides the strength per bolt, so the two modes
// agree. At V = 60, seven bolts carry 7 x 4.89 = 34.2 kips, short of T = 40, while eight carry 8 x
// 7.95 = 63.6.
TEST(BoltsForTension, AsdSlipCriticalTakesOneAndAHalfTimesTheTension) {
    bolt_test::Start("ASD", "US", "AISC13");
    const BoltData bolts = SlipCritical(0.875f);
    const float rstr = bolts.BoltStrength; // 10.28 kips allowable
    // n >= V / Rstr + 1.5 T / (1.13 Tb) = 5.83 + 1.36 = 7.2
    EXPECT_EQ(BoltsForTension(bolts, 40, 60, 0), 8);
    // Allowable tension per bolt: 1.13 Tb (1 - V / (n Rstr)) / 1.5.
    EXPECT_NEAR(BoltsForTension(bolts, 0, 20, 4), 1.13f * 39 * (1 - 20 / (4 * rstr)) / 1.5f, 1e-3f);
}

// A zero strength or area would put zero in the denominator of the count. Callers get the finite
// limit kBoltsForTensionLimit instead, and a strength of 0 when they ask per bolt.
TEST(BoltsForTension, BoltWithoutStrengthGivesABoundedCount) {
    bolt_test::Start("LRFD", "US", "AISC13");
    BoltData bolts = Bolt(0.875f, "A325", "SC"); // strength and pretension never set
    EXPECT_EQ(BoltsForTension(bolts, 10, 10, 0), kBoltsForTensionLimit);
    EXPECT_EQ(BoltsForTension(bolts, 0, 10, 4), 0);
    // With no load, missing strength does not lead to the limit: the minimum of two still applies.
    EXPECT_EQ(BoltsForTension(bolts, 0, 0, 0), 2);
    bolts = Bolt(0.875f, "F999", "N "); // a US grade without stresses
    EXPECT_EQ(BoltsForTension(bolts, 10, 10, 0), kBoltsForTensionLimit);
    EXPECT_EQ(BoltsForTension(bolts, 10, 10, 4), 0);
    bolts = Bolt(0, "A325", "N "); // no diameter
    EXPECT_EQ(BoltsForTension(bolts, 10, 10, 0), kBoltsForTensionLimit);
    EXPECT_EQ(BoltsForTension(bolts, 0, 10, 4), 0);
}

// The whole line list is compared, so blank lines and trailing spaces count as part of the result.
// The nominal value is printed first, (117 - 56.6) x 0.4418 = 26.689 kips, and only then reduced
// by 0.75 to the 20.017 that is returned.
TEST(BoltsForTensionReport, BearingStrengthPerBolt) {
    bolt_test::Start("LRFD", "US", "AISC13");
    bolt_test::ReportRun run;
    BoltsForTension(Bolt(0.75f, "A325", "N "), 0, 40, 4);
    const std::vector<std::string> expected = {
        "Nominal Strength per Bolt = rn ",
        "= (a-b*V/(N*Ab))*Ab <_ Ft*Ab ",
        "= (117 - 2.5 * 40 / (4 * 0.4418)) * 0.4418 <_ 39.761 ",
        "= 26.689 kips  ",
        " ",
        "Design Strength per Bolt, " + kPhi + "rn = 0.75 *rn = 20.017 kips ",
        " ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

TEST(BoltsForTensionReport, BearingCountByInteractionAndUserCount) {
    bolt_test::Start("LRFD", "US", "AISC13");
    bolt_test::ReportRun run;
    const BoltData bolts = Bolt(0.75f, "A325", "N ");
    BoltsForTension(bolts, 30, 20, 0);
    BoltsForTension(bolts, 10, 100, -3);
    const std::vector<std::string> expected = {
        "Number of Bolts Required = n ",
        "= (T/0.75  + b*V)/(a*Ab) ",
        "= (30/0.75  + 2.5 * 20) / (117 * 0.4418) ",
        "= 1.7412, Use 2 Bolts ",
        " ",
        "Number of Bolts Required = n ",
        "= V/(0.75 *Fv*Ab) ",
        "= 100/ (0.75 *48 * 0.4418) ",
        "= 6.2876, Use 3 Bolts (User Defined) ",
        " ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

// With V = 0 the interaction demand is T / (0.75 x 1.3 Ft Ab), always 1.3 times smaller than the
// pure tension demand: 2.58 against 3.35 here. The tension formula is therefore the one printed.
// The two strength calls cover both ends of the interaction line, each with its own short text.
TEST(BoltsForTensionReport, BearingCountByTensionAndStrengthWithoutInteraction) {
    bolt_test::Start("LRFD", "US", "AISC13");
    bolt_test::ReportRun run;
    const BoltData bolts = Bolt(0.75f, "A325", "N ");
    BoltsForTension(bolts, 100, 0, 0); // tension governs: 3.35 bolts
    BoltsForTension(bolts, 0, 4, 4);   // fv 2.26 ksi below the knee: full Ft
    BoltsForTension(bolts, 0, 80, 4);  // fv 45.3 ksi above 0.75 x 48: none
    const std::vector<std::string> expected = {
        "Number of Bolts Required = n ",
        "= T/(0.75 *Ft*Ab) ",
        "= 100/ (0.75 *90 * 0.4418) ",
        "= 3.3534, Use 4 Bolts ",
        " ",
        "Nominal Strength per Bolt = rn ",
        "= Ft * Ab = 90 * 0.4418 = 39.761 kips ",
        "Design Strength per Bolt, " + kPhi + "rn = 0.75 *rn = 29.821 kips ",
        " ",
        "Nominal Strength per Bolt = rn ",
        "= 0 (Bolts fail in shear.) ",
        "Design Strength per Bolt, " + kPhi + "rn = 0.75 *rn = 0 kips ",
        " ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

// The run is opened after SlipCritical, so the expected list holds lines from the BoltsForTension
// calls alone. In the second call tension without shear needs 300 / 40.59 = 7.39 bolts, more than
// the 300 / 44.07 = 6.81 of the slip formula, and the heading says which one controls.
TEST(BoltsForTensionReport, SlipCriticalLrfd) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const BoltData bolts = SlipCritical(0.875f);
    bolt_test::ReportRun run;
    BoltsForTension(bolts, 20, 60, 0);
    BoltsForTension(bolts, 300, 0, 0);
    BoltsForTension(bolts, 0, 30, 4);
    BoltsForTension(bolts, 0, 0, 4);
    // A user count for slip-critical bolts prints a single line without a calculation, unlike the
    // bearing case, which still shows the computed demand.
    BoltsForTension(bolts, 0, 0, -4);
    const std::vector<std::string> expected = {
        "Number of Bolts Required = n ",
        "= V/(" + kPhi + "Rstr) + 1 *T/(1.13*Pretension) ",
        "= 60 / 15.425 + 1 * 20 / (1.13*39) ",
        "= 4.3437  Use 5 Bolts ",
        "Number of Bolts Required = n (Tension w/o shear controls) ",
        "= T/(0.75 *Ft*Ab) ",
        "= 300 / (0.75 * 90 * 0.6013) ",
        "= 7.3911  Use 8 Bolts ",
        "Nominal Tensile Strength per Bolt = rn ",
        "= 1.13*Pretension*(1 - V/(n * " + kPhi + "Rstr)) ",
        "= 1.13 * 39 * (1 - 30 / (4 * 15.425)) ",
        "= 22.641 kips ",
        "Nominal Tensile Strength per Bolt = rn ",
        "= 1.13*Pretension*(1 - V/(n * " + kPhi + "Rstr)) ",
        "= 1.13 * 39 * (1 - 0 / (4 * 15.425)) ",
        "= 44.07 >> 40.589, Use 40.589 kips ",
        "Number of Bolts Provided = 4 ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

// ASD changes the wording as well as the numbers: Rstr is marked (1/FS) instead of phi, and the
// strength formula gains the (1/1.5) prefix. The printed result, 15.094 kips, is already divided
// by 1.5.
TEST(BoltsForTensionReport, SlipCriticalAsdShowsTheTensionFactor) {
    bolt_test::Start("ASD", "US", "AISC13");
    const BoltData bolts = SlipCritical(0.875f);
    bolt_test::ReportRun run;
    BoltsForTension(bolts, 40, 60, 0);
    BoltsForTension(bolts, 0, 20, 4);
    const std::vector<std::string> expected = {
        "Number of Bolts Required = n ",
        "= V/((1/FS)Rstr) + 1.5 *T/(1.13*Pretension) ",
        "= 60 / 10.283 + 1.5 * 40 / (1.13*39) ",
        "= 7.1963  Use 8 Bolts ",
        "Nominal Tensile Strength per Bolt = rn ",
        "= (1/1.5) *1.13*Pretension*(1 - V/(n * (1/FS)Rstr)) ",
        "= (1/1.5) *1.13 * 39 * (1 - 20 / (4 * 10.283)) ",
        "= 15.094 kips ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

// Under AISC 360-10 the slip strength per bolt changes (0.30 x 1.13 x 28 /
// 1.50 = 6.328 kips for a 3/4 in. A325 bolt, class A, ASD), while the tension
// terms keep Du = 1.13 and the ASD factor 1.5 on the service tension.
TEST(BoltsForTensionReport, SlipCriticalAsdUnderAisc14) {
    bolt_test::Start("ASD", "US", "AISC14");
    const BoltData bolts = SlipCritical(0.75f);
    // Pinning the slip strength first separates a change in that value from a change in the count
    // or strength formulas that use it.
    EXPECT_NEAR(bolts.BoltStrength, 6.328f, 1e-3f);
    bolt_test::ReportRun run;
    EXPECT_EQ(BoltsForTension(bolts, 40, 60, 0), 12); // 9.482 + 1.896 = 11.38
    EXPECT_NEAR(BoltsForTension(bolts, 0, 20, 4), 1.13f * 28 * (1 - 20 / (4 * 6.328f)) / 1.5f,
                1e-3f);
    const std::vector<std::string> expected = {
        "Number of Bolts Required = n ",
        "= V/((1/FS)Rstr) + 1.5 *T/(1.13*Pretension) ",
        "= 60 / 6.328 + 1.5 * 40 / (1.13*28) ",
        "= 11.378  Use 12 Bolts ",
        "Nominal Tensile Strength per Bolt = rn ",
        "= (1/1.5) *1.13*Pretension*(1 - V/(n * (1/FS)Rstr)) ",
        "= (1/1.5) *1.13 * 28 * (1 - 20 / (4 * 6.328)) ",
        "= 4.4267 kips ",
    };
    EXPECT_EQ(run.Lines(), expected);
}

// --- Prying ----------------------------------------------------------------

BoltData HangerBolts(int16_t count) {
    // These dimensions give an exterior bolt the tributary length 1.25 + 3 / 2 = 2.75 in. and an
    // interior bolt 3 in. Two bolts have no interior one, so the count decides whether the second
    // length can matter.
    BoltData b = Bolt(0.75f, "A325", "N ");
    b.NumberOfBolts = count;
    b.EdgeLong = 1.25f;
    b.SpacingLong = 3;
    return b;
}

// The arguments after the bolts are hole size, Fu, thickness t, a, b, strength per bolt and
// context. For t = 0.5, alpha' = 1.34 is capped at 1, giving 20 x (0.5 / 0.7918)^2 x 1.7045 =
// 13.594. For t = 0.625, alpha' = 0.537 is used as it is. From t = tc upward the bolt strength
// comes back unchanged.
TEST(HangerStrength, ThreeRegimesOfThePryingModel) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const BoltData bolts = HangerBolts(2);
    // p = 1.25 + 3 / 2, b' = 1.125, a' = 1.875, tc = 0.7918, delta = 0.7045.
    EXPECT_NEAR(HangerStrength(bolts, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "Angle"), 13.594f,
                2e-3f); // alpha' > 1
    EXPECT_NEAR(HangerStrength(bolts, 0.8125f, 58, 0.625f, 1.5f, 1.5f, 20, "Angle"), 17.173f,
                2e-3f); // 0 <= alpha' <= 1
    // PryingForce is a second result, left in a global by the call just made. It must be read
    // before the next call to HangerStrength overwrites it.
    EXPECT_NEAR(PryingForce, 20 * 0.70455f * 0.53673f * 0.6f * 0.62305f, 2e-3f);
    EXPECT_EQ(HangerStrength(bolts, 0.8125f, 58, 1.0f, 1.5f, 1.5f, 20, "Angle"), 20);
    EXPECT_EQ(PryingForce, 0); // t >= tc: no prying
    // a is limited to 1.25 b.
    EXPECT_FLOAT_EQ(HangerStrength(bolts, 0.8125f, 58, 0.5f, 9, 1.5f, 20, "Angle"),
                    HangerStrength(bolts, 0.8125f, 58, 0.5f, 1.875f, 1.5f, 20, "Angle"));
}

// A nonzero Beam.p switches the averaging on. Exterior bolts give about 13.59 kips and interior
// ones about 15.04, so three bolts average 14.08 and four 14.32.
TEST(HangerStrength, InteriorBoltsAveragedOnlyWithAxialForce) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const auto strength = [](const BoltData& bolts) {
        return HangerStrength(bolts, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "Angle");
    };
    // Exterior bolts take p = 1.25 + 3 / 2 = 2.75, interior bolts p = 3: a
    // two-bolt group (both exterior) with an edge of 1.5 has that length.
    const float exterior = strength(HangerBolts(2));
    // An edge of 1.5 gives 1.5 + 3 / 2 = 3, the interior length, so the interior strength can be
    // had from a group that is not averaged.
    BoltData tributary = HangerBolts(2);
    tributary.EdgeLong = 1.5f;
    const float interior = strength(tributary);
    // If both lengths gave the same strength, the averages below would hold whatever the weights
    // were, so the test stops here in that case.
    ASSERT_GT(std::fabs(interior - exterior), 0.1f) << "the average must differ from either";

    // Without axial force every group takes the exterior value.
    EXPECT_FLOAT_EQ(strength(HangerBolts(3)), exterior);
    EXPECT_FLOAT_EQ(strength(HangerBolts(4)), exterior);
    // With it, groups of more than two bolts average their exterior and
    // interior bolts; two bolts are both exterior ones.
    Beam.p = 10;
    EXPECT_NEAR(strength(HangerBolts(3)), (2 * exterior + interior) / 3, 1e-4f);
    EXPECT_NEAR(strength(HangerBolts(4)), (2 * exterior + 2 * interior) / 4, 1e-4f);
    EXPECT_FLOAT_EQ(strength(HangerBolts(2)), exterior);
}

// The context string chooses where the tributary length p comes from. The contexts are set up to
// reach p = 0.5 + 2.5 / 2 = 1.75 by different routes, so their strengths must equal that of the
// plain leg. Beam.p is not set, which keeps interior bolts out of the result even with four bolts.
TEST(HangerStrength, TributaryLengthsByContext) {
    bolt_test::Start("LRFD", "US", "AISC13");
    BoltData bolts = HangerBolts(2);
    bolts.EdgeLong = 0.5f;
    bolts.SpacingLong = 2.5f; // p = 1.75 for plain legs
    const auto strength = [&](const char* context) {
        return HangerStrength(bolts, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, context);
    };
    const float plainLeg = strength("FlangeBoltsOnWebTee");
    EndPlate.sv = 1.75f;
    EXPECT_FLOAT_EQ(strength("ConnectionPlate"), plainLeg);
    FlangeAngle.SupportGage = 2.5f; // fewer than 3 bolts: gage / 2 + edge
    // The gage that should not be used is set to 9. Picking it would give p = 9 / 2 + 0.5 = 5 and
    // a different strength.
    FlangeAngle.SupportGage2 = 9;
    EXPECT_FLOAT_EQ(strength("OslBoltsOnFlangeAngle"), plainLeg);
    // The lambda captures bolts by reference, so this new count takes effect in the next call,
    // while plainLeg keeps the value computed for two bolts.
    bolts.NumberOfBolts = 4; // more: the outer gage
    FlangeAngle.SupportGage = 9;
    FlangeAngle.SupportGage2 = 2.5f;
    EXPECT_FLOAT_EQ(strength("OslBoltsOnFlangeAngle"), plainLeg);
}

// The axial force is needed for the interior lengths to enter the average at all. The context "x"
// matches no special case and is treated as a plain leg.
TEST(HangerStrength, InteriorTributaryLengthsByContext) {
    bolt_test::Start("LRFD", "US", "AISC13");
    Beam.p = 10;
    // Plain legs: interior p = spacing 3, exterior p = 1.75 + 3 / 2 = 3.25.
    BoltData plain = HangerBolts(4);
    plain.EdgeLong = 1.75f;
    const float expected = HangerStrength(plain, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "x");
    // Flange angle: interior p = mean of the two gages, exterior p = outer gage / 2 + edge.
    BoltData angle = HangerBolts(4);
    angle.SpacingLong = 9; // not used by the flange angle
    // Gages 2 and 4 give an interior p of (2 + 4) / 2 = 3 and an exterior p of 4 / 2 + 1.25 =
    // 3.25, the same pair as the plain legs above.
    FlangeAngle.SupportGage = 2;
    FlangeAngle.SupportGage2 = 4;
    EXPECT_FLOAT_EQ(
        HangerStrength(angle, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "OslBoltsOnFlangeAngle"),
        expected);
    // Connection plate: the plate's pitch for interior and exterior bolts alike.
    EndPlate.sv = 3;
    BoltData uniform = HangerBolts(4);
    uniform.EdgeLong = 1.5f; // plain exterior p = 1.5 + 1.5 = 3 as well
    // The bolts passed for the plate have edge 1.25 and spacing 9, which as a plain leg would mean
    // p = 5.75 outside and 9 inside. Matching the uniform group shows that EndPlate.sv replaces
    // both.
    EXPECT_FLOAT_EQ(HangerStrength(angle, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "ConnectionPlate"),
                    HangerStrength(uniform, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "x"));
}

// In these cases the prying formulas have no usable value: b' = 0.3 - 0.375 is negative, Fu = 0
// leaves tc without a finite value, and t = 0 would be a divisor. The result is 0, and PryingForce
// is cleared too, so no earlier force lingers.
TEST(HangerStrength, GeometryThatCannotBeEvaluatedGivesZeroAndNG) {
    bolt_test::Start("LRFD", "US", "AISC13");
    const BoltData bolts = HangerBolts(2);
    DesignMode = "Design";
    {
        bolt_test::ReportRun run;
        // Bolt line closer to the leg than half a bolt diameter.
        EXPECT_EQ(HangerStrength(bolts, 0.8125f, 58, 0.5f, 1.5f, 0.3f, 20, "Angle"), 0);
        EXPECT_EQ(PryingForce, 0);
        DesignMode = "Check";
        // No fitting strength: no tc.
        EXPECT_EQ(HangerStrength(bolts, 0.8125f, 0, 0.5f, 1.5f, 1.5f, 20, "Angle"), 0);
        // No thickness.
        EXPECT_EQ(HangerStrength(bolts, 0.8125f, 58, 0, 1.5f, 1.5f, 20, "Angle"), 0);
        const std::vector<std::string> expected = {
            "Angle was not designed. ",
            " tension strength not computed. Check bolt gage. (NG) ",
            " tension strength not computed. Check bolt gage. (NG) ",
            " tension strength not computed. Check bolt gage. (NG) ",
        };
        EXPECT_EQ(run.Lines(), expected);
        // Each of the three calls counts as one NG. Design mode adds the "was not designed" line
        // before the NG line but does not count it separately.
        EXPECT_EQ(NGCount, 3);
    }
    // The last case runs with the report off, so the zero result does not depend on messages being
    // written. With p = 0, both tc and delta = 1 - dh / p would divide by zero.
    ReportOn = 0;
    // Tributary length 0.
    BoltData none = bolts;
    none.EdgeLong = 0;
    none.SpacingLong = 0;
    EXPECT_EQ(HangerStrength(none, 0.8125f, 58, 0.5f, 1.5f, 1.5f, 20, "Angle"), 0);
}

// The prying block takes rut as the strength just found, 17.173 kips, which is why its alpha
// repeats the 0.5367 of alpha'. The thickness block instead uses the 15 kips from
// HangerBoltTension, and its AlfaP is capped at 1: beta = (20 / 15 - 1) / 0.6 = 0.556, and 0.556 /
// 0.444 / 0.7045 = 1.77.
TEST(HangerStrengthReport, ExteriorBlockWithRequiredThicknessOfTee) {
    bolt_test::Start("LRFD", "US", "AISC13");
    Beam.ShearKind = "Tee";
    HangerBoltTension = 15;
    bolt_test::ReportRun run;
    HangerStrength(HangerBolts(2), 0.8125f, 58, 0.625f, 1.5f, 1.5f, 20, "FlangeBoltsOnWebTee");
    const std::vector<std::string> expected = {
        "3Design Tension Strength per Tributary Area for Each Bolt: ",
        " ",
        "a = 1.5 in.    b = 1.5 in. ",
        "dh = 0.8125 in.    b' = 1.125 in. ",
        "a' = 1.875 in.     p = 2.75 in. ",
        " ",
        "tc = (4/0.9 * " + kPhi + "rn * b' / (p * Fu))^0.5  ",
        "= (4/0.9 * 20 * 1.125/(2.75 * 58))^0.5  ",
        "= 0.7918 in. ",
        " ",
        "delta = 1 - dh/p  ",
        "= 1 - 0.8125/2.75 ",
        "= 0.7045 ",
        " ",
        "ro = b'/a'  ",
        "= 1.125/1.875 ",
        "= 0.6 ",
        " ",
        "Alfa' = ((tc / t)^2 - 1) / (delta * (1 + ro)) ",
        "= ((0.7918/0.625)^2 - 1) / (0.7045 * (1 + 0.6))  ",
        "= 0.5367 ",
        " ",
        kPhi + "Tn = " + kPhi + "rn * (t / tc)^2 * (1 + delta * Alfa') ",
        "= 20 * (0.625 / 0.7918)^2*(1 + 0.7045 * 0.5367)  ",
        "= 17.173 kips ",
        " ",
        "3Prying Force: ",
        " ",
        "Alfa = max[0; (1 / Delta) * (rut / " + kPhi + "Rn * (tc / t)^2 - 1)] ",
        "= max(0; (1 / 0.7045) * (17.173 / 20 * (0.7918 / 0.625)^2 - 1)) ",
        "= 0.5367 ",
        " ",
        "qu = " + kPhi + "Rn * Delta * alfa * ro * (t / tc)^2 ",
        "= 20 * 0.7045 * 0.5367 * 0.6 * (0.625 / 0.7918)^2 ",
        "= 2.8271 kips/bolt ",
        " ",
        "Reqired Thickness: ",
        "treq = (4/0.9 * rut * bp / (p * Fu * (1 + Delta * AlfaP)))^0.5 ",
        "= (4/0.9 * 15 * 1.125 / (2.75 * 58 * (1 + 0.7045 * 1)))^0.5 ",
        "= 0.5252 <_ 0.625 in. (OK) ",
        " ",
    };
    EXPECT_EQ(run.Lines(), expected);
    EXPECT_EQ(NGCount, 0);
}

// The interior block is written before the exterior one, and the average closes the report. At t =
// 1.0, above tc, both blocks use the short form in which Tn equals rn.
TEST(HangerStrengthReport, InteriorBlockAndAverageWithAxialForce) {
    bolt_test::Start("LRFD", "US", "AISC13");
    Beam.p = 10;
    ConnectionTypeCode = kBeamToHssColumn;
    bolt_test::ReportRun run;
    const float result = HangerStrength(HangerBolts(4), 0.8125f, 58, 1.0f, 1.5f, 1.5f, 20, "x");
    EXPECT_EQ(result, 20);
    const std::vector<std::string> lines = run.Lines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "3Design Tension Strength per Tributary Area for Each Interior Bolt: ");
    EXPECT_EQ(lines[5], "a' = 1.875 in.     p = 3 in. ");
    // The interior tc line ends in one blank where the exterior line ends in two. The texts are
    // compared exactly, so the two are not interchangeable.
    EXPECT_EQ(lines[7], "tc = (4/0.9 * " + kPhi + "rn * b' / (p * Fu))^0.5 ");
    EXPECT_EQ(lines[23], kPhi + "Tn = " + kPhi + "rn = 20 kips ");
    EXPECT_EQ(lines[25], "3Design Tension Strength per Tributary Area for Each Exterior Bolt: ");
    // The average is taken from the end of the report, so its check does not depend on how many
    // lines the exterior block has.
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    const std::vector<std::string> average = {
        "Average " + kPhi + "Tn: ",
        "=  (2 * " + kPhi + "Tn_Ext + (N - 2) * " + kPhi + "Tn_Int) / N ",
        "=(2 * 20 + (4 - 2) * 20) / 4 ",
        "= 20 kips ",
    };
    EXPECT_EQ(tail, average);
}

// With a tee and axial force, both blocks end in a required thickness. The longer interior p
// lowers it: (4 / 0.9 x 15 x 1.125 / (3 x 58 x 1.7292))^0.5 = 0.4993 in., against 0.5252 in.
// outside.
TEST(HangerStrengthReport, InteriorBlockOfTeeEndsWithItsRequiredThickness) {
    bolt_test::Start("LRFD", "US", "AISC13");
    Beam.p = 10;
    Beam.ShearKind = "Tee";
    HangerBoltTension = 15;
    bolt_test::ReportRun run;
    HangerStrength(HangerBolts(4), 0.8125f, 58, 0.625f, 1.5f, 1.5f, 20, "FlangeBoltsOnWebTee");
    const std::vector<std::string> lines = run.Lines();
    // Interior: p = 3, delta = 0.7292, beta = 0.556 -> alpha'' = 1, treq = 0.4993 in.
    std::vector<std::size_t> at;
    // The blocks are found by their heading, and the checks below use offsets from it, so the
    // number of lines before a heading is free to change.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "Reqired Thickness: ") at.push_back(i);
    ASSERT_EQ(at.size(), 2u);
    ASSERT_LT(at[1] + 4, lines.size());
    EXPECT_EQ(lines[at[0] + 2], "= (4/0.9 * 15 * 1.125 / (3 * 58 * (1 + 0.7292 * 1)))^0.5 ");
    // The interior thickness is printed without a verdict; the comparison with the actual 0.625
    // in. appears in the exterior block.
    EXPECT_EQ(lines[at[0] + 3], "= 0.4993 in. ");
    EXPECT_EQ(lines[at[0] + 4], " ");
    EXPECT_EQ(lines[at[0] + 5],
              "3Design Tension Strength per Tributary Area for Each Exterior Bolt: ");
    EXPECT_EQ(lines[at[1] + 3], "= 0.5252 <_ 0.625 in. (OK) ");
    EXPECT_EQ(lines[at[1] + 5], "Average " + kPhi + "Tn: ");
}

// ASD turns "Design" into "Allowable", and the connection plate context on an HSS column adds "of
// Plate". The column type alone does not: the averaging test above sets it with context "x" and
// gets the plain heading.
TEST(HangerStrengthReport, HssPlateHeadingForTwoBolts) {
    bolt_test::Start("ASD", "US", "AISC13");
    ConnectionTypeCode = kBeamToHssColumn;
    EndPlate.sv = 3;
    bolt_test::ReportRun run;
    HangerStrength(HangerBolts(2), 0.8125f, 58, 1.0f, 1.5f, 1.5f, 20, "ConnectionPlate");
    const std::vector<std::string> lines = run.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "3Allowable Tension Strength of Plate per Tributary Area for Each Bolt: ");
}

} // namespace
