// The seated connection designer's frame and its unstiffened seats: seat
// angles bolted or welded to the support, their bolt patterns, the top angle,
// failures and input the design refuses.
#include "tests/design/shear/seat_fixture.h"

#include "design/shear/seat_parts.h"
#include "kernel/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

class SeatDesignTest : public SeatTest {
  protected:
    /// II.A-12: a W16X50 (tw 0.38, k 1.03) on the web of a W14X90 (tw 0.44,
    /// T 10), alone, setback 1/2, 7/8 in. A325-N bolts at 3 in. with 1 1/2 in.
    /// edges, a 5 1/2 in. support gage, A36 seat.
    void BoltedSeatOnColumnWeb(float V) {
        ConnectionTypeCode = kBeamToColumnWeb;
        HssColumn = 0;
        Section(Column, "W14X90", "A992", 50, 65);
        RightBeam("W16X50", V, 0.5f);
        SeatKind = "Bolted Seat";
        SeatSteel();
        SeatBoltsOf(0.875f, 3, 1.5f, kBoltText78);
        Seat.SupportGage = 5.5f;
    }

    /// The example's seat as the user gives it: L6X4X3/4 x 8 in. with four
    /// bolts in two rows (pattern B) and an L4X4X1/4 top angle.
    void ExampleSeat() {
        DesignMode = "Check";
        AngleFromTable(SeatAngle, "L6X4X3/4");
        AngleFromTable(TopAngle, "L4X4X1/4");
        Seat.SeatLength = 8;
        Seat.BoltRows = 2;
        Seat.BoltLines = 2;
        Seat.RowSpacing = 3;
        SeatBolts.EdgeTrans = 1.125f;
    }
};

// seat_bolted_check_lrfd_us.txt, read line by line against the report rules.
// AISC13 7/8 in. A325-N: 0.75 x 48 x 0.60132 = 21.648 kips a bolt.
// Bolts 4 x 21.648 = 86.59 (the example: 86.6 kips, type B, L6X4X3/4 x 8).
// Bearing on the angle: Fbs = 0.75 x Min(1.2 x (3 - 0.9375) x 58, 2.4 x 0.875
// x 58) = 91.35 kips/in., 4 x 91.35 x 0.75 = 274; on the web 102.4 x 4 x 0.44
// = 180.2. N = the example's N min = k = 1.03 (55 / 19 - 2.575 < k);
// yielding (1.03 + 2.575) x 50 x 0.38 = 68.495 (the example's 49.0 + 1.03 x
// 19.0); crippling X1 = 67.166, X2 = 67.166 x 3 / 16.3 x 0.46848 = 5.7909,
// 67.166 + 5.7909 x 1.03 = 73.131; the leg bends about t + 3/8 from its
// heel with the beam end 1/4 beyond the setback: e = 0.515 + (0.5 + 0.25) -
// (0.75 + 0.375) = 0.14, 0.9 x 36 x 8 x 0.75^2 / (4 x 0.14) = 260.4 (from k
// the arm was 0.515 + 0.5 - 1.25 < 0 and the block showed no bending);
// angle shear 0.6 x 36 x 8 x 0.75 = 129.6, rupture 0.75 x 0.6 x 58 x 8 x
// 0.75 = 156.6.
TEST_F(SeatDesignTest, CheckedSeatOfTheDesignExample) {
    AiscEdition = "AISC13";
    BoltedSeatOnColumnWeb(55);
    ExampleSeat();
    const std::string report = Run();
    ExpectGolden("seat_bolted_check_lrfd_us.txt", report);
    EXPECT_EQ(NGCount, 0);
    EXPECT_EQ(Report().HeadingList.Items(),
              (std::vector<std::string>{"Scan NGs", "Right Side Beam - W16X50 Shear Connection",
                                        "  Bolts", "  Beam Web and Angle"}));
    EXPECT_EQ(HeadingLine[1], 1);
    EXPECT_EQ(HeadingLine[3], 37); // the last line before the block
    EXPECT_FLOAT_EQ(SeatBearingLength, 1.03f);
    EXPECT_NEAR(SeatBendingOf(LinesOf(report)).strength, 260.36f, 0.5f);

    // ASD, 36.5 kips: 4 x 14.432 = 57.727 (the example: 57.7 kips).
    Session("ASD", "US");
    AiscEdition = "AISC13";
    BoltedSeatOnColumnWeb(36.5f);
    ExampleSeat();
    const auto lines = LinesOf(Run());
    EXPECT_EQ(LineStarting(lines, " Shear Strength"),
              " Shear Strength = n*Fv = 4 * 14.432 = 57.727 >_ 36.5 kips (OK) ");
    EXPECT_EQ(NGCount, 0);
}

// A first design of the example's joint: 55 / 21.648 -> 3 bolts in one row;
// T = 10 >= 8 in.: pattern D and an 8 in. seat. The leg bends about t + 3/8
// from its heel with the beam end 1/4 beyond the setback: e = 0.515 + 0.75 -
// (t + 0.375) = 0.89 - t, and 0.9 x 36 x 8 t^2 / (4 e) >= 55 needs t >=
// 0.543. The first angle of the table that holds the beam is L4X4X5/8 (k
// 1.0): e = 0.265, bending 259.2 x 0.390625 / 1.06 = 95.5; the bolt group
// needs k + d + edge = 1.0 + 0.875 + 1.125 = 3.0 of the 4 in. leg. The rows
// before it fail: every L3-1/2X3-1/2, L4X3-1/2 and thinner L4X4 is 1/2 in.
// at most (L3-1/2X3-1/2X7/16: e 0.452, 27.5 kips, which the arm from k,
// 0.202, put at 61.5 and chose); every shorter outstanding leg (3 in. and
// less) would need the flange bolt at 3 - 0.5 - 1.5 = 1.0 in. or less from
// the beam end, nearer than the 1 1/2 in. sheared edge of a 7/8 in. bolt.
// Before, the leg of the last run's angle (0 in a new record) moved the bolt
// for every row to -(0.5 + 1.5): the beam kept ef = -2 and any leg passed,
// here L3X2X1/2.
TEST_F(SeatDesignTest, FirstDesignKeepsTheFlangeBoltOnTheBeam) {
    AiscEdition = "AISC13";
    BoltedSeatOnColumnWeb(55);
    Run(false);
    EXPECT_EQ(SeatBolts.NumberOfBolts, 3);
    EXPECT_EQ(Seat.BoltLines, 3);
    EXPECT_EQ(Seat.BoltRows, 1);
    EXPECT_EQ(Seat.OuterGage, 5.5f);
    EXPECT_EQ(Seat.SeatLength, 8);
    EXPECT_EQ(TrimRight(SeatAngle.Name), "L4X4X5/8");
    EXPECT_EQ(SeatAngle.ListIndex, AngleRow("L4X4X5/8") - 1);
    EXPECT_EQ(Beam.ef, 1.5f);
    EXPECT_EQ(SeatAngle.BeamBoltDistance, 1.5f + 0.75f);
    EXPECT_EQ(SeatAngle.SupportBoltDistance, 2.5f); // max(1.0 + 0.875, 2.5)
    EXPECT_EQ(Seat.RowSpacing, 3);
    EXPECT_EQ(TrimRight(TopAngle.Name), "L4X4X1/4");
    EXPECT_EQ(TopAngle.ListIndex, 56);
    EXPECT_EQ(Seat.TopAngleLength, 8.5f); // max(gages 5.5, 3.5) + 2 x 1.5
    EXPECT_TRUE(Messages().empty());

    // A bolt 2 1/2 in. from the beam end moves to the 4 in. leg's edge,
    // 4 - 0.5 - 1.5 = 2 in., and stays there; the angle of an earlier run
    // (an 8 in. leg) plays no part.
    Beam = RBeam;
    Beam.ef = 2.5f;
    AngleFromTable(SeatAngle, "L8X8X1");
    Run(false);
    EXPECT_EQ(TrimRight(SeatAngle.Name), "L4X4X5/8");
    EXPECT_EQ(Beam.ef, 2);
}

// Designed seats carry the bending of their outstanding leg, in both methods,
// and their reports hold no NG line; the angle the arm from k chose for the
// W16X50 now reads NG when it is checked.
//   W16X50 on the W14X90 web (3 bolts, pattern D, 8 in.): t >= 0.543 in
//     either method (ASD 172.46 t^2 >= 4 x 36.5 (0.89 - t)): L4X4X5/8,
//     95.52 (ASD 63.56). L3-1/2X3-1/2X7/16 checked: 27.50 << 55 (ASD 18.30
//     << 36.5).
//   W21X62 (k 1.12, N 1.12) on a W14X61 flange, 7/8 in. bolts: 4 bolts in
//     two rows (pattern B; 55 / 43.3, ASD 36.5 / 28.86 -> 2 a row), a wide
//     gage (5.5 in.): an 8 in. seat. e = 0.935 - t needs t >= 0.562 (ASD
//     0.562), and the support leg k + 0.875 + 1.125 + 3 = k + 5 for the
//     bolts: L6X4X9/16 and L6X6X9/16 (6 < 6.06) and L6X4X5/8 (6 < 6.13)
//     are too short, so L7X4X5/8 (k 1.13): e = 0.31, 81.65 (ASD 54.33).
TEST_F(SeatDesignTest, DesignedSeatAngleCarriesTheBendingOfItsLeg) {
    struct Case {
        const char* spec;
        bool onFlange; // the W21X62 on a W14X61 flange, else the example's joint
        const char* angle;
        float bending;
        const char* refused; // checked, this angle fails in bending
        float refusedBending;
    };
    const Case cases[] = {
        {"LRFD", false, "L4X4X5/8", 95.519f, "L3-1/2X3-1/2X7/16", 27.503f},
        {"ASD", false, "L4X4X5/8", 63.560f, "L3-1/2X3-1/2X7/16", 18.300f},
        {"LRFD", true, "L7X4X5/8", 81.653f, nullptr, 0},
        {"ASD", true, "L7X4X5/8", 54.329f, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.angle);
        Session(c.spec, "US");
        AiscEdition = "AISC13";
        const bool asd = std::string(c.spec) == "ASD";
        BoltedSeatOnColumnWeb(asd ? 36.5f : 55);
        if (c.onFlange) {
            ConnectionTypeCode = kBeamToColumnFlange;
            Section(Column, "W14X61", "A992", 50, 65);
            RightBeam("W21X62", asd ? 36.5f : 55, 0.5f);
        }
        const std::string report = Run();
        EXPECT_EQ(TrimRight(SeatAngle.Name), c.angle);
        EXPECT_EQ(Seat.SeatLength, 8);
        EXPECT_EQ(Seat.BoltRows, c.onFlange ? 2 : 1);
        const SeatBendingBlock bending = SeatBendingOf(LinesOf(report));
        EXPECT_NEAR(bending.strength, c.bending, c.bending * 5e-3f);
        EXPECT_TRUE(bending.ok);
        EXPECT_EQ(report.find("(NG)"), std::string::npos) << report;
        EXPECT_EQ(NGCount, 0);
        if (!c.refused) continue;

        // The same joint checked with the angle the arm from k chose.
        DesignMode = "Check";
        AngleFromTable(SeatAngle, c.refused);
        const auto lines = LinesOf(Run());
        const SeatBendingBlock old = SeatBendingOf(lines);
        EXPECT_NEAR(old.strength, c.refusedBending, c.refusedBending * 5e-3f);
        EXPECT_FALSE(old.ok);
        EXPECT_EQ(NGCount, 1);
    }
}

TEST_F(SeatDesignTest, BoltPatternsByCountSupportAndLength) {
    struct Case {
        int16_t code;
        int n;
        float Lmax;
        char letter;
        int16_t bolts, lines, rows;
    };
    const Case cases[] = {
        {0, 2, 10, 'A', 2, 2, 1},
        {0, 4, 10, 'B', 4, 2, 2},
        {0, 6, 10, 'C', 6, 2, 3},
        {-1, 4, 10, 'B', 4, 2, 2},
        {0, 8, 10, 0, 0, 0, 0},
        {0, 3, 10, 0, 0, 0, 0},
        // A column web: three lines only where the seat may be 8 in. long.
        {1, 1, 10, 'A', 2, 2, 1},
        {1, 2, 7.9f, 'A', 2, 2, 1},
        {1, 3, 8, 'D', 3, 3, 1},
        {1, 3, 7.9f, 'B', 4, 2, 2},
        {1, 4, 10, 'B', 4, 2, 2},
        {1, 5, 10, 'E', 6, 3, 2},
        {1, 6, 7.9f, 'C', 6, 2, 3},
        {1, 7, 10, 'F', 9, 3, 3},
        {1, 8, 8, 'F', 9, 3, 3},
        {1, 9, 7.9f, 0, 0, 0, 0},
        {1, 10, 10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.n) + " " +
                     std::to_string(c.Lmax));
        const SeatBoltPattern p = SeatPattern(c.code, c.n, c.Lmax);
        EXPECT_EQ(p.letter, c.letter);
        EXPECT_EQ(p.bolts, c.bolts);
        EXPECT_EQ(p.lines, c.lines);
        EXPECT_EQ(p.rows, c.rows);
    }

    // A thin support takes more bolts before the pattern is chosen: 40 kips
    // need 2 x 21.648 bolts; on a 0.1 in. flange bearing needs 40 / (102.4 x
    // 2) = 0.195 in., so 2 x ceil(2 x 0.195 / 0.2) = 4 (pattern B).
    AiscEdition = "AISC13";
    BoltedSeatOnColumnWeb(40);
    ConnectionTypeCode = kBeamToColumnFlange;
    Column.tf = 0.1f;
    Run(false);
    EXPECT_EQ(SeatBolts.NumberOfBolts, 4);
    EXPECT_EQ(Seat.BoltRows, 2);
    EXPECT_EQ(Seat.BoltLines, 2);
}

TEST_F(SeatDesignTest, MetricSeatsAreOneHundredFiftyOrTwoHundredMillimetres) {
    struct Case {
        int16_t code;
        float V, columnGage, beamGage, length;
        int16_t lines;
    };
    // M20 A325M-N: 2 bolts up to 2 x 87.6 kN. The gage limit is 3 1/2 in.
    // as 88 mm, so the W410X75's 88.9 mm gage takes the long seat.
    const Case cases[] = {
        {kBeamToColumnFlange, 150000, 75, 75, 150, 2},
        {kBeamToColumnFlange, 150000, 140, 75, 200, 2},
        {kBeamToColumnFlange, 150000, 75, 88.9f, 200, 2},
        {kBeamToColumnWeb, 200000, 75, 75, 200, 3}, // 3 bolts: pattern D on a 289 mm web
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.V));
        Session("LRFD", "Metric");
        ConnectionTypeCode = c.code;
        Section(Column, "W360X134", "A992M", 345, 450);
        Column.Gage = c.columnGage;
        RightBeam("W410X75", c.V, 13);
        Beam.Gage = c.beamGage;
        SeatKind = "Bolted Seat";
        SeatSteel();
        SeatBoltsOf(20, 75, 38, "M20 A325M-N -STD ");
        Run(false);
        EXPECT_EQ(Seat.SeatLength, c.length);
        EXPECT_EQ(Seat.BoltLines, c.lines);
        EXPECT_EQ(TrimRight(TopAngle.Name), "L102X102X6.4");
        EXPECT_EQ(TopAngle.ListIndex, 56);
        EXPECT_EQ(Seat.TopAngleBeamLeg, 102);
    }
}

TEST_F(SeatDesignTest, WeldedSeatsKeepTheirWeldsAndLegsInBounds) {
    struct Case {
        float V;
        const char* angle;
        float weld, beamSideWeld;
    };
    // W16X50 on a W14X90 flange, 3/4 in. bolts: seat 2 x 1.25 + 3.5 = 6 in.
    // The leg bends about t + 3/8 from its heel with the beam end 1/4 beyond
    // the setback: 0.9 x 36 x 6 t^2 / (4 e) with e = N / 2 + 0.75 - t -
    // 0.375. The welds to the support take the reaction at the same beam
    // end: e = (W + 0.75) / 2 from the face, 2.125 on a 3 1/2 in. leg and
    // 2.375 on a 4 in. one. 20 kips (N 1.03) need t >= 0.434: L4X3-1/2X1/2,
    // 20 x (1 + 20.25 x 2.125^2 / 16)^0.5 / (2 x 0.75 x 0.4242 x 70 x 4) = 20
    // x 2.5913 / 178.16 = 0.291 -> 5/16, which carries 178.16 x 0.3125 /
    // 2.5913 = 21.49 kips. 40 kips need t >= 0.538: the 4 in. legs of 5/8
    // and more need a 5/8 in. weld, a 5 in. leg 3/8, more than 5/16 on a leg
    // under 8 in.; L6X4X9/16 (e 0.327, 47.1 kips) takes 40 x 2.0428 / 267.25
    // = 0.306 -> 5/16 (40.88 kips). 80 kips (N 2.216, e 1.483 - t) need t >=
    // 0.943 and a 3/8 in. weld, above 5/16, which only a leg of 8 in. may
    // have: L8X4X1, 80 x 1.6688 / 356.33 = 0.3747 -> 3/8 (80.07 kips); no
    // seat has an outstanding leg above 4.2 in. The beam side weld is the
    // minimum for the thinner of angle and flange: 3/16 to 1/2 in., 1/4
    // above. (Without the quarter inch the welds read e 2 and 2.25, 5 %
    // stronger.)
    struct Welds {
        const char* arm;
        float strength;
    };
    const Case cases[] = {
        {20, "L4X3-1/2X1/2", 0.3125f, 0.1875f},
        {40, "L6X4X9/16", 0.3125f, 0.25f},
        {80, "L8X4X1", 0.375f, 0.25f},
    };
    const Welds welds[] = {
        {"e = (W-(C+0.25))/2 + (C+0.25) = (3.5 - 0.75) / 2 + 0.75 = 2.125 in. ", 21.49f},
        {"e = (W-(C+0.25))/2 + (C+0.25) = (4 - 0.75) / 2 + 0.75 = 2.375 in. ", 40.88f},
        {"e = (W-(C+0.25))/2 + (C+0.25) = (4 - 0.75) / 2 + 0.75 = 2.375 in. ", 80.07f},
    };
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.V);
        Session("LRFD", "US");
        ConnectionTypeCode = kBeamToColumnFlange;
        Section(Column, "W14X90", "A992", 50, 65);
        RightBeam("W16X50", c.V, 0.5f);
        SeatKind = "Welded Seat";
        SeatSteel();
        SeatBoltsOf(0.75f, 3, 1.25f, "");
        const std::string report = Run();
        EXPECT_EQ(TrimRight(SeatAngle.Name), c.angle);
        EXPECT_EQ(Seat.SupportWeld, c.weld);
        EXPECT_EQ(Seat.SeatLength, 6);
        EXPECT_LE(Seat.SeatOutstandingLeg, 4.2f);
        EXPECT_EQ(Seat.BeamSideWeld, c.beamSideWeld);
        EXPECT_TRUE(SeatBendingOf(LinesOf(report)).ok);
        EXPECT_EQ(Seat.TopAngleLength, 5.625f); // bf 7.07 - 1.5 -> 1/8 up
        EXPECT_EQ(Seat.TopAngleBeamWeld, 0.1875f);
        EXPECT_EQ(Seat.TopAngleSupportWeld, 0.1875f);
        EXPECT_EQ(NGCount, 0) << report;
        const auto lines = LinesOf(report);
        const Welds& w = welds[at++];
        EXPECT_EQ(LineStarting(lines, "e = (W-"), w.arm);
        const std::string strength = LineAfter(lines, "= 2*0.75 *70 * ");
        EXPECT_NEAR(std::stof(strength.substr(2)), w.strength, 0.01f) << strength;
    }
}

// Nothing fits: the section's head and the reason, marked NG, so that the
// connection does not read as a good one; no XML elements; ReportOn back on.
TEST_F(SeatDesignTest, SeatThatCannotBeFoundIsReportedAsFailing) {
    struct Case {
        const char* kind;
        int16_t code;
        float V;
    };
    const Case cases[] = {
        {"Bolted Seat", kBeamToColumnFlange, 180}, // 8 bolts: no pattern on a flange
        {"Welded Seat", kBeamToColumnFlange, 100}, // no angle carries it
    };
    for (const int16_t batch : {int16_t{0}, int16_t{-1}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (batch ? " batch" : ""));
            Session("LRFD", "US");
            BatchMode = batch;
            int summaries = 0;
            PrintSummaryForInterfaceHook = [&](const std::string&, const std::string&) {
                ++summaries;
            };
            BoltedSeatOnColumnWeb(c.V);
            ConnectionTypeCode = c.code;
            SeatKind = c.kind;
            const std::size_t before = Messages().size();
            int16_t reportOn = 0;
            const auto lines = LinesOf(ReportOf([&] {
                float V = Beam.V;
                DesignSeat(V);
                reportOn = ReportOn;
            }));
            const std::string why =
                "A seat angle with reasonable thickness and leg dimensions cannot be found.";
            EXPECT_EQ(reportOn, -1);
            EXPECT_EQ(SeatAngle.Name, "????");
            EXPECT_EQ(Messages().size() - before, batch ? 0u : 1u);
            if (!batch) {
                EXPECT_EQ(Messages().back(), why);
            }
            ASSERT_GE(lines.size(), 6u);
            EXPECT_EQ(lines[1], "1Right Side Beam Seated Shear Connection ");
            EXPECT_EQ(lines[3], "Attachment Material: A36 ");
            EXPECT_EQ(lines.back(), why + " (NG) ");
            EXPECT_EQ(NGCount, 1);
            EXPECT_EQ(summaries, 0);
        }
    }
}

TEST_F(SeatDesignTest, InputTheDesignCannotWorkWithIsNamedAndChangesNothing) {
    struct Case {
        const char* what;
        const char* kind;
        const char* mode;
        std::function<void()> spoil;
        const char* text;
    };
    const Case cases[] = {
        {"no bolt diameter", "Bolted Seat", "Design", [] { SeatBolts.Diameter = 0; },
         "Seat bolt diameter = 0 in.: the seat is not designed."},
        {"no bolt strength", "Bolted Stiffened Seat w/L", "Check",
         [] { SeatBolts.BoltStrength = 0; },
         "Seat bolt strength = 0 kips: the seat is not checked."},
        {"no weld", "Welded Seat", "Check", [] { Seat.SupportWeld = 0; },
         "Support weld size = 0 in.: the seat is not checked."},
        {"no row spacing", "Bolted Stiffened Seat w/PL", "Check",
         [] {
             Seat.BoltRows = 3;
             Seat.RowSpacing = 0;
         },
         "Seat bolt row spacing = 0 in. with 3 rows: the seat is not checked."},
        // 60 kips take 4 bolts in 2 rows, which a design cannot space at 0.
        {"no row spacing, designed", "Bolted Stiffened Seat w/PL", "Design",
         [] { Seat.RowSpacing = 0; },
         "Seat bolt row spacing = 0 in. with 2 rows: the seat is not designed."},
        {"tee outside the table", "Welded Stiffened Seat", "Check",
         [] {
             Seat.StiffenerKind = "Tee";
             SeatListIndex = nTees;
         },
         nullptr},
        {"angle outside the table", "Bolted Stiffened Seat w/PL", "Check",
         [] {
             Seat.StiffenerKind = "2L";
             SeatStiffenerAngle.ListIndex = -1;
         },
         "Stiffener angle index = (-1) (the angle table holds 0 to 136): the seat is not checked."},
        {"a girder", "Bolted Seat", "Design", [] { ConnectionTypeCode = kBeamToGirder; },
         "Connection type = 3 (not an HSS, a column flange or a column web): the seat is not "
         "designed."},
        {"no beam gage", "Welded Stiffened Seat", "Design", [] { Beam.Gage = 0; },
         "Beam gage = 0 in.: the seat is not designed."},
    };
    for (const int16_t batch : {int16_t{0}, int16_t{-1}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (batch ? " batch" : ""));
            Session("LRFD", "US");
            BoltedSeatOnColumnWeb(60);
            ExampleSeat();
            Seat.SupportWeld = 0.3125f;
            DesignMode = c.mode;
            SeatKind = c.kind;
            BatchMode = batch;
            c.spoil();
            const SeatData seat = Seat;
            const AngleData seatAngle = SeatAngle;
            const BoltData bolts = SeatBolts;
            const MemberData beam = Beam;
            const std::size_t before = Messages().size();
            const auto lines = LinesOf(Run());
            const std::string text = c.text ? c.text
                                            : "Stiffener tee index = " + f_(nTees) +
                                                  " (the tee table holds 0 to " + f_(nTees - 1) +
                                                  "): the seat is not checked.";
            EXPECT_EQ(Seat, seat);
            EXPECT_EQ(SeatAngle, seatAngle);
            EXPECT_EQ(SeatBolts, bolts);
            EXPECT_EQ(Beam, beam);
            EXPECT_EQ(Messages().size() - before, batch ? 0u : 1u);
            if (!batch) {
                EXPECT_EQ(Messages().back(), text);
            }
            EXPECT_EQ(lines[1], "1Right Side Beam Seated Shear Connection ");
            EXPECT_EQ(lines.back(), text + " (NG) ");
            EXPECT_EQ(NGCount, 1);
        }
    }
}

TEST_F(SeatDesignTest, BatchSummaryComesWithTheReportOfABatchRunOnly) {
    std::vector<std::string> calls;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        calls.push_back(part + "/" + kind);
    };
    BoltedSeatOnColumnWeb(55);
    BatchMode = -1;
    Run(false);
    EXPECT_TRUE(calls.empty());
    Run();
    EXPECT_EQ(calls, std::vector<std::string>{"Seated/Shear"});
    BatchMode = 0;
    Run();
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
