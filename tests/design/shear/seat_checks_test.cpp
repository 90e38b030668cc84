// The seat checks: the beam's bearing length with web yielding and crippling,
// seat angle bending and shear, the stiffener welds, and the support wall's
// yield-line factor, reduced strength factor and report block.
#include "design/shear/seat_checks.h"
#include "design/shear/seat_wall.h"
#include "kernel/number_text.h"
#include "tests/design/shear/seat_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class SeatChecksTest : public SeatTest {
  protected:
    /// W16X50 (d 16.3, tw 0.38, tf 0.63, k 1.03, Fy 50) on an A36 seat.
    void Beam1650(float V, float setback) {
        RightBeam("W16X50", V, setback);
        SeatSteel();
    }

    /// An HSS24X12X1/2 column (t 0.465, Fy 50) loaded on its wide face.
    static void Hss2412(bool wideFace) {
        ConnectionTypeCode = kBeamToHssColumn;
        HssColumn = -1;
        Column = MemberData{};
        Column.Name = "HSS24X12X1/2";
        Column.d = Units == "US" ? 24.0f : 609.6f;
        Column.BF = Units == "US" ? 12.0f : 304.8f;
        Column.tf = Units == "US" ? 0.465f : 11.8f;
        Column.Fy = Units == "US" ? 50.0f : 345.0f;
        Column.HSSWideFace = wideFace ? -1 : 0;
    }
};

TEST_F(SeatChecksTest, ReducedWallFactorMatchesItsRowsAndItsLines) {
    struct Case {
        const char* spec;
        const char* units;
        float B, L, factor;
    };
    const Case cases[] = {
        {"LRFD", "US", 24, 8, 874},
        {"ASD", "US", 24, 8, 582.67f}, // 874 / 1.5
        {"LRFD", "US", 24, 8.5f, 992}, // halfway from 874 to 1110
        {"LRFD", "US", 24, 11, 1560},  // the last length of its width
        {"LRFD", "US", 32, 14, 2010},  // the last row
        {"LRFD", "US", 12, 6, 830},    // the first row
        {"LRFD", "US", 24, 12, 0},     // beyond its width's lengths
        {"LRFD", "US", 24, 5.5f, 0},   // below them
        {"LRFD", "US", 25, 8, 0},      // no such width
        {"LRFD", "US", 12, 7, 0},      // a width with one length only
        // Metric keys are looked up in inches: 609.6 x 203.2 mm is 24 x 8 in.,
        // and the factor comes back in N/mm (874 x 175.13). Before, no metric
        // key matched and the wall was never reduced.
        {"LRFD", "Metric", 609.6f, 203.2f, 153063.6f},
        {"ASD", "Metric", 609.6f, 203.2f, 102042.4f},
        {"LRFD", "Metric", 609.6f, 215.9f, 173728.96f}, // 8.5 in.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.units + " " + std::to_string(c.B) + " x " +
                     std::to_string(c.L));
        Spec = c.spec;
        Units = c.units;
        EXPECT_NEAR(ReducedWSF(c.B, c.L), c.factor, c.factor * 1e-5f + 0.01f);
    }
}

TEST_F(SeatChecksTest, YieldLineFactorOfHssFacesAndColumnWebs) {
    struct Case {
        int16_t hss;
        float width; // HSS face (wide face: Column.d) or column web T
        float plate; // seat plate length across a web
        float L;
        float k;
    };
    const Case cases[] = {
        // B 24, L 8: n 79.6, M 15.6, H 59.674, g 2.983, f 1/22.4 -> 12.197.
        {-1, 24, 0, 8, 12.197f},
        // T 10, b 8.5, L 14.25: f 2/11.5, g 2.6077, H 7.5993, M 0.52632,
        // n 91.64 -> 19.475.
        {0, 10, 8.5f, 14.25f, 19.475f},
        // A plate wider than T: H = M = 0, k = f n = 91.64 / 4 = 22.91.
        {0, 10, 12, 14.25f, 22.91f},
        // No value, no strength: a stiffener too long for the face (root of
        // a negative number), 2T = b, no length.
        {-1, 8, 0, 24, 0},
        {0, 5, 10, 14.25f, 0},
        {0, 10, 8.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.plate) + " " +
                     std::to_string(c.L));
        HssColumn = c.hss;
        Column.HSSWideFace = -1;
        Column.d = c.width;
        Column.T = c.width;
        Seat.SeatPlateLength = c.plate;
        Seat.StiffenerLength = c.L;
        EXPECT_NEAR(yieldlinefactor(false), c.k, 2e-3f);
    }
}

// HSS24X12X1/2 on its wide face, L 8, W 7: k 12.197, WSF 0.9 x 12.197 x 50 x
// 8 / 3.2 = 1372.2 cut to 874; Ru = 874 x 0.465^2 / 7 = 26.997 (ASD: WSF
// 912.9 cut to 582.67, 582.67 x 0.216225 / 7 = 17.998). On the narrow face (B 12) the table has no
// row for L 8 and the wall is not reduced.
TEST_F(SeatChecksTest, HssColumnCheckCutsTheWallToTheReducedFactor) {
    struct Case {
        const char* spec;
        bool wideFace;
        const char* wsfLine;
        const char* strengthLine;
    };
    const Case cases[] = {
        {"LRFD", true, "WSF = Min(WSF, WSFR) = Min(1372 , 874) = 874 kips/in. ",
         "= 26.997 >_ 20 kips (OK) "},
        {"ASD", true, "WSF = Min(WSF, WSFR) = Min(912.9 , 582.7) = 582.7 kips/in. ",
         "= 17.998 << 20 kips (NG) "},
        {"LRFD", false, " 2005 Specification, Section K1 does not control. ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + (c.wideFace ? " wide" : " narrow"));
        Session(c.spec, "US");
        Hss2412(c.wideFace);
        Beam.V = 20;
        Seat.StiffenerLength = 8;
        Seat.SeatPlateWidth = 7;
        const auto lines = LinesOf(ReportOf([] { HSSColumnYieldlineCheck(); }));
        EXPECT_EQ(HeadingCount, 1);
        EXPECT_EQ(LineStarting(lines, "1Column Check"), "1Column Check: ");
        if (c.wideFace) {
            EXPECT_EQ(LineStarting(lines, "WSF = Min"), c.wsfLine);
            EXPECT_EQ(LineAfter(lines, "= WSF* t^2/W"), c.strengthLine);
            const bool asd = std::string(c.spec) == "ASD";
            EXPECT_EQ(LineStarting(lines, asd ? "Ra = " : "Ru = "),
                      asd ? "Ra = (Wall Strength Factor)* t^2/W "
                          : "Ru = (Wall Strength Factor)* t^2/W ");
        } else {
            EXPECT_EQ(LineStarting(lines, " 2005"), c.wsfLine);
        }
        EXPECT_EQ(FiOmega0_95, std::string(c.spec) == "ASD" ? "1/1.58" : "0.95");
    }
}

// N0 = max(V / (Fy tw) - 2.5 k, k); crippling X1 = 0.75 x 0.4 x 0.38^2 x (29000
// x 50 x 0.63 / 0.38)^0.5 = 67.166, (tw / tf)^1.5 = 0.46848. The leg bends
// about t + 3/8 from its heel, the beam end standing up to 1/4 beyond the
// setback: e = N / 2 + (0.5 + 0.25) - (t + 0.375); 0.9 x 36 x 8 = 259.2.
// treq is the lesser of the bending need and 55 / (0.6 x 36 x 8) = 0.3183.
TEST_F(SeatChecksTest, BearingLengthAndSeatAngleStrengths) {
    struct Case {
        float V, ka, t;
        float N, R, treq;
        const char* cripplingLine;
        const char* armLine;
        float bending; // -1: the leg is not bent
    };
    const Case cases[] = {
        // A small reaction bears on k = 1.03; a 1 in. leg: e = 0.515 + 0.75 -
        // 1.375 < 0: no bending, treq 0; R = web yielding (1.03 + 2.575) x
        // 19 = 68.495 (crippling 73.131, angle shear 0.6 x 36 x 8 = 172.8).
        {55, 1.25f, 1, 1.03f, 68.495f, 0, "N/d  = 1.03 / 16.3 = 0.0632 <_  0.2  ",
         "e = N / 2 + (C + 1/4) - (t + 3/8) = 1.03 / 2 + (0.5 + 0.25) - (1 + 0.375) = (-0.11) "
         "in. ",
         -1},
        // L3-1/2X3-1/2X7/16 (t 0.438): e = 0.452, 259.2 x 0.438^2 / 1.808 =
        // 27.503 governs. Measured from k (0.813) the arm was 0.202 and the
        // leg read 61.5, above the shear.
        {55, 0.813f, 0.438f, 1.03f, 27.503f, 0.3183f, "N/d  = 1.03 / 16.3 = 0.0632 <_  0.2  ",
         "e = N / 2 + (C + 1/4) - (t + 3/8) = 1.03 / 2 + (0.5 + 0.25) - (0.438 + 0.375) = 0.452 "
         "in. ",
         27.503f},
        // The k distance places bolts only: the same leg with another k bends
        // the same.
        {55, 2, 0.438f, 1.03f, 27.503f, 0.3183f, "N/d  = 1.03 / 16.3 = 0.0632 <_  0.2  ",
         "e = N / 2 + (C + 1/4) - (t + 3/8) = 1.03 / 2 + (0.5 + 0.25) - (0.438 + 0.375) = 0.452 "
         "in. ",
         27.503f},
        // L4X4X5/8: e = 0.265, bending 259.2 x 0.390625 / 1.06 = 95.52; web
        // yielding governs.
        {55, 1, 0.625f, 1.03f, 68.495f, 0.3183f, "N/d  = 1.03 / 16.3 = 0.0632 <_  0.2  ",
         "e = N / 2 + (C + 1/4) - (t + 3/8) = 1.03 / 2 + (0.5 + 0.25) - (0.625 + 0.375) = 0.265 "
         "in. ",
         95.519f},
        // 120 kips: N0 = 120 / 19 - 2.575 = 3.7408 (N/d 0.23), then the long
        // form (X2 = 67.166 x 4/16.3 x 0.46848 = 7.7217, X3 = -6.2932):
        // (120 - 67.166 + 6.2932) / 7.7217 = 7.6573. A 1 in. angle bends at
        // e = 3.8288 + 0.75 - 1.375 = 3.2038: 259.2 / 12.815 = 20.226
        // governs; treq = Min(2.436, 120 / 172.8 = 0.6944).
        {120, 1.25f, 1, 7.6576f, 20.226f, 0.6944f, "N/d  = 7.6576 / 16.3 = 0.4698 >>  0.2 ",
         "e = N / 2 + (C + 1/4) - (t + 3/8) = 7.6576 / 2 + (0.5 + 0.25) - (1 + 0.375) = 3.2038 "
         "in. ",
         20.226f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.V) + " " + std::to_string(c.ka) + " " + std::to_string(c.t));
        Beam1650(c.V, 0.5f);
        SeatKind = "Bolted Seat";
        float L = 8, treq = -1, N = 0, R = -1;
        const auto lines = LinesOf(ReportOf([&] { SeatedBeamNewCalc(L, c.ka, c.t, treq, N, R); }));
        EXPECT_NEAR(N, c.N, 1e-3f);
        EXPECT_NEAR(R, c.R, 2e-3f);
        EXPECT_NEAR(treq, c.treq, 1e-4f);
        EXPECT_EQ(L, 8);
        EXPECT_EQ(LineStarting(lines, "N/d"), c.cripplingLine);
        EXPECT_EQ(LineStarting(lines, "X3 = ").empty(), c.N < 3.26f);
        const SeatBendingBlock bending = SeatBendingOf(lines);
        EXPECT_EQ(bending.arm, c.armLine);
        EXPECT_NEAR(bending.strength, c.bending, std::fabs(c.bending) * 5e-3f);
        EXPECT_EQ(bending.ok, c.bending >= c.V);
    }
}

// The seats of a W21X62 (tw 0.40, tf 0.615, d 21, k 1.12) and a W16X50 on
// 8 in. A36 angles, setback 1/2, by the method's factors: 0.9 x 36 x 8 =
// 259.2 (LRFD), 36 x 8 / 1.67 = 172.46 (ASD). The W21X62 bears on N = k =
// 1.12 in either method (55 / 20 - 2.8 < k, crippling X1 = 71.7 > 55; ASD
// 36.5 / 13.33 - 2.8 < k, X1 = 47.8 > 36.5), the W16X50 on 1.03.
//   L8X4X5/8 (t 0.625, k 1.13): e = 0.56 + 0.75 - 1.0 = 0.31, 259.2 x
//     0.390625 / 1.24 = 81.65 (ASD 54.33). From k the arm was 0.56 + 0.5 -
//     1.13 = -0.07 and the leg was not checked at all.
//   L8X4X9/16 (the table's t 0.563): e = 0.372, 259.2 x 0.31697 / 1.488 =
//     55.21 (ASD 36.74), just above the shear (with t 9/16 exactly: e
//     0.3725, 55.04 and 36.62).
//   L3-1/2X3-1/2X7/16 (t 0.438): e = 0.452, 27.50 (ASD 18.30), far below.
//   L4X4X5/8: e = 0.265, 95.52 (ASD 63.56).
TEST_F(SeatChecksTest, SeatAngleBendsAboutItsCriticalSectionInEitherMethod) {
    struct Case {
        const char* spec;
        const char* beam;
        const char* angle;
        float V, N, e, bending;
    };
    const Case cases[] = {
        {"LRFD", "W21X62", "L8X4X5/8", 55, 1.12f, 0.31f, 81.653f},
        {"ASD", "W21X62", "L8X4X5/8", 36.5f, 1.12f, 0.31f, 54.329f},
        {"LRFD", "W21X62", "L8X4X9/16", 55, 1.12f, 0.372f, 55.213f},
        {"ASD", "W21X62", "L8X4X9/16", 36.5f, 1.12f, 0.372f, 36.738f},
        {"LRFD", "W16X50", "L3-1/2X3-1/2X7/16", 55, 1.03f, 0.452f, 27.503f},
        {"ASD", "W16X50", "L3-1/2X3-1/2X7/16", 36.5f, 1.03f, 0.452f, 18.300f},
        {"LRFD", "W16X50", "L4X4X5/8", 55, 1.03f, 0.265f, 95.519f},
        {"ASD", "W16X50", "L4X4X5/8", 36.5f, 1.03f, 0.265f, 63.560f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.beam + " " + c.angle);
        Session(c.spec, "US");
        RightBeam(c.beam, c.V, 0.5f);
        SeatSteel();
        SeatKind = "Bolted Seat";
        const AngleData& a = Angles[AngleRow(c.angle)];
        float L = 8, treq = 0, N = 0, R = 0;
        const auto lines = LinesOf(ReportOf([&] { SeatedBeamNewCalc(L, a.k, a.t, treq, N, R); }));
        EXPECT_NEAR(N, c.N, 1e-4f);
        const SeatBendingBlock bending = SeatBendingOf(lines);
        EXPECT_NEAR(bending.strength, c.bending, c.bending * 5e-3f);
        EXPECT_EQ(bending.ok, c.bending >= c.V);
        EXPECT_NE(bending.arm.find(" = " + f_(c.e) + " in. "), std::string::npos) << bending.arm;
        // The angle carries the beam exactly when its leg does: the web and
        // the angle's shear hold these reactions.
        EXPECT_EQ(Meets(R, c.V), c.bending >= c.V) << R;
        EXPECT_LE(R, bending.strength * 1.0001f);
    }
}

// Metric: the arm's 1/4 and 3/8 in. are 6 and 10 mm. A W410X75 (d 414, tw
// 9.65, tf 16, k 26.2, Fy 345) with 245 kN bears on N = k = 26.2 (245000 /
// 3329.25 - 65.5 = 8.09 < k; crippling X1 = 0.75 x 0.4 x 9.65^2 x (200000 x
// 345 x 16 / 9.65)^0.5 = 298.8 kN > V). Setback 13, A36M (250) seat 200 long:
//   L102X102X15.9: e = 13.1 + 19 - 25.9 = 6.2, bending 0.9 x 250 x 200 x
//     15.9^2 / 24.8 = 458.7 kN; web yielding (26.2 + 65.5) x 3329.25 =
//     305.3 kN governs; treq = Min((4 x 245000 x 6.2 / 45000)^0.5 = 11.62,
//     245000 / 30000 = 8.167).
//   t 25.4: e = 13.1 + 19 - 35.4 = -3.3: the leg is not bent; treq 0.
TEST_F(SeatChecksTest, MetricArmTakesSixAndTenMillimetres) {
    struct Case {
        float t;
        const char* armLine;
        float bending, treq;
    };
    const Case cases[] = {
        {15.9f, "e = N / 2 + (C + 6) - (t + 10) = 26,2 / 2 + (13 + 6) - (15,9 + 10) = 6,2 mm  ",
         458727, 8.1667f},
        {25.4f, "e = N / 2 + (C + 6) - (t + 10) = 26,2 / 2 + (13 + 6) - (25,4 + 10) = (-3,3) mm  ",
         -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Session("LRFD", "Metric");
        RightBeam("W410X75", 245000, 13);
        SeatSteel();
        SeatKind = "Welded Seat";
        float L = 200, treq = -1, N = 0, R = 0;
        const std::string report = ReportOf([&] { SeatedBeamNewCalc(L, 25.4f, c.t, treq, N, R); });
        const auto lines = LinesOf(report);
        EXPECT_NEAR(N, 26.2f, 1e-3f);
        EXPECT_NEAR(R, 305292, 305292 * 5e-3f);
        EXPECT_NEAR(treq, c.treq, 1e-3f);
        const SeatBendingBlock bending = SeatBendingOf(lines);
        EXPECT_EQ(bending.arm, c.armLine);
        EXPECT_NEAR(bending.strength, c.bending, std::fabs(c.bending) * 5e-3f);
        EXPECT_EQ(report.find("(NG)"), std::string::npos);
    }
}

TEST_F(SeatChecksTest, CheckedSeatReportsItsOwnBearingLengthAndNoBendingInsideItsSection) {
    // A checked seat used to report with the length the last design of any
    // side left (0 after opening a file): web yielding (0 + 2.575) x 19 =
    // 48.9 << 55 read NG. A 1 in. leg: e = 1.03 / 2 + 0.75 - 1.375 < 0, and
    // the report must not print a negative bending strength, NG, where
    // sizing sees no bending at all.
    Beam1650(55, 0.5f);
    SeatKind = "Bolted Seat";
    DesignMode = "Check";
    SeatBearingLength = 0;
    float L = 8, treq = 0, R = 0;
    const std::string report =
        ReportOf([&] { SeatedBeamNewCalc(L, 1.25f, 1, treq, SeatBearingLength, R); });
    const auto lines = LinesOf(report);
    EXPECT_FLOAT_EQ(SeatBearingLength, 1.03f);
    EXPECT_EQ(LineStarting(lines, "Minimum Bearing"),
              "Minimum Bearing Length Required, N = 1.03 in. ");
    EXPECT_EQ(LineStarting(lines, "e = "),
              "e = N / 2 + (C + 1/4) - (t + 3/8) = 1.03 / 2 + (0.5 + 0.25) - (1 + 0.375) = "
              "(-0.11) in. ");
    EXPECT_EQ(LineAfter(lines, "e = ", 2), "e <_ 0: no bending of the outstanding leg ");
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    EXPECT_EQ(NGCount, 0);
}

TEST_F(SeatChecksTest, StiffenedSeatsGetTheBeamWebChecksOnly) {
    Beam1650(55, 0.5f);
    SeatKind = "Welded Stiffened Seat";
    float L = 8, treq = -7, N = 0, R = -7;
    const auto lines = LinesOf(ReportOf([&] { SeatedBeamNewCalc(L, 1.25f, 0.75f, treq, N, R); }));
    EXPECT_EQ(lines[1], "1Check Beam Web ");
    EXPECT_EQ(LineStarting(lines, "3Seat Angle").size(), 0u);
    EXPECT_EQ(treq, -7);
    EXPECT_EQ(R, -7);
    EXPECT_FLOAT_EQ(N, 1.03f);
}

// Two welds of 6 in. under a 3 1/2 in. seat, setback 1/2 with the 1/4 in. a
// beam cut short may stand farther out: C = 0.75, e = 0.75 + (3.5 - 0.75)/2
// = 2.125, (1 + 20.25 x 2.125^2 / 36)^0.5 = 1.88150, 2 x 0.75 x 0.4242 x 70
// x 6 = 267.25 a unit of weld size. 40 kips need 40 x 1.88150 / 267.25 =
// 0.2816 -> 5/16; 5/16 in. welds carry 267.25 x 0.3125 / 1.88150 = 44.387
// kips. (Without the quarter inch, e = 2 and the welds read 46.325 kips.)
TEST_F(SeatChecksTest, SeatWeldSizesForALoadOrGivesTheStrengthOfItsSize) {
    Beam1650(40, 0.5f);
    float size = 0;
    auto lines = LinesOf(ReportOf([&] { size = SeatWeld(40, 3.5f, 6); }));
    EXPECT_EQ(size, 0.3125f);
    EXPECT_EQ(lines[0], "e = (W-(C+0.25))/2 + (C+0.25) = (3.5 - 0.75) / 2 + 0.75 = 2.125 in. ");
    EXPECT_EQ(lines.back(), "= 0.2816 in. ");

    Seat.SupportWeld = 0.3125f;
    float strength = 0;
    lines = LinesOf(ReportOf([&] { strength = SeatWeld(0, 3.5f, 6); }));
    EXPECT_NEAR(strength, 44.387f, 1e-3f);
    EXPECT_EQ(lines.back(), "= 44.387 kips ");

    // No weld length: no division by zero.
    EXPECT_EQ(SeatWeld(0, 3.5f, 0), 0);
}

} // namespace
