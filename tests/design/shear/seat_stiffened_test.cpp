// Stiffened seats: the welded seat of a plate or a tee on a stiffener, the
// bolted seats with a seat plate or a seat angle on a tee or two angles, the
// support wall under them, and the top angle every seat kind takes.
#include "tests/design/shear/seat_fixture.h"

#include "design/shear/seat_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

class StiffenedSeatTest : public SeatTest {
  protected:
    /// A beam on the right of a W14X90 (tf 0.71, tw 0.44, T 10, bf 14.5,
    /// gage 5.5) flange or web, alone, on an A36 seat.
    void OnColumn(int16_t code, const std::string& beam, float V, float setback) {
        ConnectionTypeCode = code;
        HssColumn = 0;
        Section(Column, "W14X90", "A992", 50, 65);
        RightBeam(beam, V, setback);
        SeatSteel();
    }

    /// A welded stiffened seat of a plate ("PL") or a tee.
    void WeldedStiffened(const char* stiffener) {
        SeatKind = "Welded Stiffened Seat";
        Seat.StiffenerKind = stiffener;
    }

    /// A bolted stiffened seat with 7/8 in. A325-N bolts at 3 in., 1 1/2 in.
    /// edges, rows 3 in. apart at a 5 1/2 in. gage.
    void BoltedStiffened(bool withPlate, const char* stiffener) {
        SeatKind = withPlate ? "Bolted Stiffened Seat w/PL" : "Bolted Stiffened Seat w/L";
        Seat.StiffenerKind = stiffener;
        SeatBoltsOf(0.875f, 3, 1.5f, kBoltText78);
        Seat.RowSpacing = 3;
        Seat.SupportGage = 5.5f;
    }

    /// An HSS24X12 column loaded on its wide face (24 in.), wall t, Fy 50.
    static void Hss2412(float t) {
        ConnectionTypeCode = kBeamToHssColumn;
        HssColumn = -1;
        Column = MemberData{};
        Column.Name = "HSS24X12";
        Column.d = 24;
        Column.BF = 12;
        Column.tf = t;
        Column.Fy = 50;
        Column.Fu = 62;
        Column.HSSWideFace = -1;
    }

    /// The report's lines that hold "(NG)".
    static std::vector<std::string> Failures(const std::vector<std::string>& lines) {
        std::vector<std::string> failing;
        for (const std::string& line : lines)
            if (line.find("(NG)") != std::string::npos) failing.push_back(line);
        return failing;
    }
};

// seat_welded_stiffened_lrfd_us.txt, II.A-14's load (its sizes were not
// found): W21X68 (d 21.1, tw 0.43, tf 0.685, k 1.19, bf 8.27) on a W14X90
// flange, 125 kips, setback 1/2, c = 0.75. X1 = 0.75 x 0.4 x 0.43^2 x (29000
// x 50 x 0.685 / 0.43)^0.5 = 84.305, (tw/tf)^1.5 = 0.49736: crippling needs
// N = (125 - 84.305 + 0.2 x 84.305 x 0.49736) / (84.305 x 4 / 21.1 x
// 0.49736) = 6.1748 (yielding 125 / 21.5 - 2.975 = 2.839). W = 0.75 + 6.1748
// -> 7, N = 6.25.
// ts: bearing 125 / (0.75 x 1.8 x 36 x 6.25) = 0.4115, tw Fyb / Fys = 0.597
// -> 5/8; W / (0.56 (29000/36)^0.5) = 0.44. w: minimum 1/4, W >= 6: 5/16;
// e = 5.6; K = (2.4 x 0.75 x 0.4242 x 70 x 0.3125 / 125)^2 = 0.017855, L^2 =
// (1 + (1 + 64 K e^2)^0.5) / 2K = 197.96 -> 14.07 -> 14.25. Weld 2.4 x
// 203.06 x 0.75 x 0.4242 x 70 x 0.3125 / (16 x 31.36 + 203.06)^0.5 = 127.8;
// crippling at 6.25: 84.30 (1 + (4 x 6.25 / 21.1 - 0.2) 0.4973) = 125.6;
// yielding (6.25 + 2.975) x 21.5 = 198.3; bearing 0.75 x 1.8 x 36 x 6.25 x
// 0.625 = 189.8; stiffener shear 0.6 x 14.25 x 0.625 x 36 = 192.4. Plate
// 3/8, max(0.625 + 5.7, 8.27) -> 8.5; top angle 8.27 - 1.5 -> 6.875; weld
// development 1.414 x 0.3125 x 70 / 58 = 0.5333, 0.707 x ... = 0.2666;
// wu = 65 x 0.71 / (0.707 x 70) = 0.9325.
TEST_F(StiffenedSeatTest, WeldedPlateSeatUnderTheExampleLoad) {
    OnColumn(kBeamToColumnFlange, "W21X68", 125, 0.5f);
    WeldedStiffened("PL");
    EXPECT_NEAR(RequiredBearingLength(), 6.1748f, 2e-4f);
    const std::string report = Run();
    ExpectGolden("seat_welded_stiffened_lrfd_us.txt", report);
    EXPECT_EQ(NGCount, 0);
    EXPECT_EQ(Seat.SeatPlateWidth, 7);
    EXPECT_EQ(Seat.StiffenerWidth, 7);
    EXPECT_EQ(Seat.StiffenerThickness, 0.625f);
    EXPECT_EQ(Seat.SupportWeld, 0.3125f);
    EXPECT_EQ(Seat.StiffenerLength, 14.25f);
    EXPECT_EQ(Seat.SeatPlateLength, 8.5f);
    EXPECT_EQ(Seat.SeatPlateThickness, 0.375f);
    EXPECT_EQ(Seat.BeamSideWeld, 0.1875f); // the minimum on the 3/8 in. plate
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Seat Plate:"), "Seat Plate: PL8.5 X 7 X 0.375 in. ");
    EXPECT_EQ(LineAfter(lines, "= 2.4*("), "= 127.8 >_ 125 kips (OK) ");
    EXPECT_EQ(LineAfter(lines, "* (1 + (4*"), "= 125.6 >_ 125 kips (OK) ");
}

// ASD, W18X119 (tw 0.655, k 1.46, kdet 1.9375) at 155 kips, setback 1/2:
// web yielding without its factor asked N = 155 / 32.75 - 3.65 = 1.08, so
// crippling's 2.34 made W = 4 and the seat's own yielding line read
// (3.25 + 3.65) x 32.75 / 1.5 = 150.65 << 155 (NG). With the factor: 155 x
// 1.5 / 32.75 - 3.65 = 3.449, W 0.75 + 3.449 -> 4.25, (3.5 + 3.65) x 32.75 /
// 1.5 = 156.1. The bolted seats take the same length: c + N = 4.2 in. -> the
// 5 in. width, angles with 5 in. legs, (4.25 + 3.65) x 32.75 / 1.5 = 172.5.
// With a grade 50 seat the 3 1/2 in. width of before took two L4X4X3/4
// (bearing 155 / (0.5 x 1.8 x 50 x 2.75) = 1.25 in. for both), and the
// seat read (3.25 + 3.65) x 32.75 / 1.5 = 150.65 << 155 (NG).
TEST_F(StiffenedSeatTest, AsdSeatsAreWideEnoughForTheirOwnWebYielding) {
    struct Case {
        bool welded;
        float width;
        const char* yielding;
    };
    const Case cases[] = {
        {true, 4.25f, "= 156.1 >_ 155 kips (OK) "},
        {false, 5, "= 172.5 >_ 155 kips (OK) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.welded ? "welded" : "bolted");
        Session("ASD", "US");
        OnColumn(kBeamToColumnFlange, "W18X119", 155, 0.5f);
        if (c.welded) {
            WeldedStiffened("PL");
        } else {
            BoltedStiffened(true, "2L");
            Seat.Fy = 50;
            Seat.Fu = 65;
        }
        const auto lines = LinesOf(Run());
        EXPECT_EQ(Seat.StiffenerWidth, c.width);
        EXPECT_EQ(LineAfter(lines, c.welded ? "= (1/1.5) *(" : "= (1/1.5) * ("), c.yielding);
    }
}

TEST_F(StiffenedSeatTest, WeldedSeatThatCannotBeMadeEndsAsFailing) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* why;
    };
    const Case cases[] = {
        // 3 + 6.1748 > 9 in.
        {"bearing too long", [] { Beam.EndOffset = 3; },
         "Beam bearing length (6.1747 in. ) required for web yielding or crippling is too long!"},
        // A web 3 in. deep takes a weld 5.94 in. long at the most: even a 1 in.
        // weld needs 7 1/2 in. The search ends there instead of for ever.
        {"support too narrow",
         [] {
             ConnectionTypeCode = kBeamToColumnWeb;
             Column.T = 3;
         },
         "No support weld up to 1 in. is short enough for the support (5.9375 in. at the most)."},
        // No tee of the table fits between the fillets of this web.
        {"no tee",
         [] {
             ConnectionTypeCode = kBeamToColumnWeb;
             Seat.StiffenerKind = "Tee";
             Column.k_Design = 6;
         },
         "No tee of the table makes the seat and its stiffener."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session("LRFD", "US");
        OnColumn(kBeamToColumnFlange, "W21X68", 125, 0.5f);
        WeldedStiffened("PL");
        c.setUp();
        const std::size_t before = Messages().size();
        const auto lines = LinesOf(Run());
        EXPECT_EQ(lines.back(), std::string(c.why) + " (NG) ");
        EXPECT_EQ(Failures(lines).size(), 1u);
        if (std::string(c.what) == "no tee") {
            EXPECT_EQ(SeatStiffenerTee.Name, "????");
            EXPECT_EQ(Messages().size(), before);
        } else {
            ASSERT_EQ(Messages().size(), before + 1);
            EXPECT_EQ(Messages().back(), c.why);
        }
    }
}

// A support without thickness: no useful weld (wu = 0), so the weld search
// starts from nothing (no length, K = 0) and grows to 3/16 in.; the web has
// no yield-line strength, so the stiffener grows until it spans the web and
// its seat plate no longer fits. The warnings, and the report shows the
// failing checks with numbers, none infinite.
TEST_F(StiffenedSeatTest, WebWithoutThicknessFailsItsChecksWithoutInfinities) {
    OnColumn(kBeamToColumnWeb, "W21X68", 125, 0.5f);
    Column.tw = 0;
    WeldedStiffened("PL");
    const std::string report = Run();
    EXPECT_FALSE(HasNonFiniteNumber(report));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Effective support thickness cannot develop the required weld size!",
                              "Seat plate does not fit in the column web."}));
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineAfter(lines, "= 65 * 0 / (0.707 * 70)"), "= 0 << 0.1875 in. ");
    EXPECT_GE(Failures(lines).size(), 2u); // the wall and the weld
}

// HSS24X12X5/16 (t 0.291) on its wide face, 30 kips: the stiffener grows
// until the wall holds with the reduced factor of the loaded face, 24 in.:
// at L 10 it is 1370 x 0.291^2 / 4 = 29.00 < 30, at 10.25 (1370 + 190 / 4)
// x 0.084681 / 4 = 30.009. Keyed on the 12 in. narrow width, as before, the
// table gave nothing: the design stopped at 8.5 in. and its own report cut
// the wall to 992 x 0.084681 / 4 = 21.0 << 30 kips (NG).
TEST_F(StiffenedSeatTest, HssWallLengthensTheStiffenerUntilTheLoadedFaceHolds) {
    Hss2412(0.291f);
    RightBeam("W16X50", 30, 0.5f);
    SeatSteel();
    WeldedStiffened("PL");
    const auto lines = LinesOf(Run());
    EXPECT_EQ(Seat.StiffenerLength, 10.25f);
    EXPECT_EQ(Seat.SeatPlateWidth, 4);
    EXPECT_EQ(LineAfter(lines, "= WSF* t^2/W"), "= 30.009 >_ 30 kips (OK) ");
    EXPECT_EQ(LineStarting(lines, "1Column Check"), "1Column Check: ");
    EXPECT_EQ(NGCount, 0);
}

// W21X68 at 125 kips on the W14X90 web. Alone on the web the stiffener grows
// from 14.25 until the web holds: T 10, b 8.5, L 15.75 give k = 2/11.5 x
// (2.5498 x 7.5993 + 0.4762 + 97.64) = 20.434 and 0.9 x 20.434 x 15.75 x
// 0.44^2 x 50 / (4 x 5.6) = 125.16 (15.5 in.: 122.2). With a beam on the
// other side the web is not checked that way.
TEST_F(StiffenedSeatTest, ColumnWebStrengthWithOneBeamOnly) {
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both ? "two beams" : "one beam");
        Session("LRFD", "US");
        OnColumn(kBeamToColumnWeb, "W21X68", 125, 0.5f);
        if (both) {
            LBeam = RBeam;
            LBeam.V = 100;
        }
        WeldedStiffened("PL");
        const auto lines = LinesOf(Run());
        EXPECT_EQ(Seat.StiffenerLength, both ? 14.25f : 15.75f);
        EXPECT_EQ(LineStarting(lines, "1Column Web Strength").empty(), both);
        if (!both) {
            EXPECT_EQ(LineStarting(lines, "Yield line factor"), "Yield line factor, k = 20.434 ");
            EXPECT_EQ(LineAfter(lines, "Yield line factor", 3), "= 125.2 >_ 125 kips (OK) ");
        }
    }
}

// A checked welded seat on the web of one of four light columns, with a long
// stiffener on a narrow seat, may not take a weld above a quarter inch. The
// limits are inches: 9 and 4 in. are 225 and 100 mm, and the metric name is
// W360X64 (the old test of 9 mm and 4 mm and "360X64" never held).
TEST_F(StiffenedSeatTest, LightColumnWebsLimitTheWeldOfALongNarrowSeat) {
    struct Case {
        const char* units;
        const char* column;
        float L, W, w;
        bool note;
    };
    const Case cases[] = {
        {"US", "W12X40", 9.5f, 4, 0.3125f, true},   {"US", "W12X40", 9.5f, 4, 0.25f, false},
        {"US", "W12X40", 8.75f, 4, 0.3125f, false}, {"US", "W14X90", 9.5f, 4, 0.3125f, false},
        {"Metric", "W310X60", 240, 100, 8, true},   {"Metric", "W360X64", 240, 100, 8, true},
        {"Metric", "W360X64", 240, 110, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.L));
        Session("LRFD", c.units);
        const bool us = Units == "US";
        ConnectionTypeCode = kBeamToColumnWeb;
        Section(Column, c.column, us ? "A992" : "A992M", us ? 50.0f : 345.0f, us ? 65.0f : 450.0f);
        RightBeam(us ? "W16X50" : "W410X75", us ? 40.0f : 180000.0f, us ? 0.5f : 13.0f);
        SeatSteel();
        WeldedStiffened("PL");
        DesignMode = "Check";
        Seat.StiffenerLength = c.L;
        Seat.StiffenerWidth = Seat.SeatPlateWidth = c.W;
        Seat.StiffenerThickness = us ? 0.5f : 13.0f;
        Seat.SeatPlateLength = us ? 7.5f : 190.0f;
        Seat.SeatPlateThickness = us ? 0.375f : 10.0f;
        Seat.SupportWeld = c.w;
        const auto lines = LinesOf(Run());
        const std::string note = LineStarting(lines, "For a ");
        EXPECT_EQ(note.empty(), !c.note);
        if (c.note) {
            EXPECT_EQ(note, std::string("For a ") + c.column +
                                " column and the calculated or specified ");
            EXPECT_EQ(LineAfter(lines, "For a ", 2),
                      "which is less then the calculated or specified weld size. (NG) ");
        }
    }
}

// The welded tee takes the first tee that does what the plate does; its
// flange is the seat. On a column web its flange must fit between the
// fillets with 1/4 in. to spare at most: W14X90 has d - 2k = 14 - 2 x 1.31 =
// 11.38 in. for the 11.6 in. flange of the WT16.5X76 the flange takes.
TEST_F(StiffenedSeatTest, WeldedTeeIsTheFirstTeeThatDoesThePlatesWork) {
    OnColumn(kBeamToColumnFlange, "W21X68", 125, 0.5f);
    WeldedStiffened("Tee");
    Run(false);
    const ShapeData& tee = SeatStiffenerTee;
    EXPECT_EQ(tee.Name, "WT16.5X76");
    EXPECT_EQ(SeatListIndex, TeeRowOf("WT16.5X76") - 1);
    EXPECT_EQ(Seat.StiffenerLength, tee.d - tee.tf);
    EXPECT_EQ(Seat.SeatPlateThickness, tee.tf);
    EXPECT_EQ(Seat.SeatPlateLength, tee.BF);
    EXPECT_EQ(Seat.StiffenerWidth, 7);

    for (const float spare : {0.2f, 0.3f}) {
        SCOPED_TRACE(spare);
        Session("LRFD", "US");
        OnColumn(kBeamToColumnFlange, "W21X68", 125, 0.5f);
        LBeam = RBeam; // no yield line on a shared web
        ConnectionTypeCode = kBeamToColumnWeb;
        Column.k_Design = (Column.d - (11.6f - spare)) / 2;
        WeldedStiffened("Tee");
        Run(false);
        EXPECT_EQ(SeatStiffenerTee.Name == "WT16.5X76", spare < 0.25f);
    }
}

TEST_F(StiffenedSeatTest, BoltedSeatWidthsComeFromTheirTables) {
    struct Case {
        bool withPlate;
        float cPlusN;
        float width; // the seat's W as the parts show it
        bool message;
        bool designed;
    };
    // W21X68 at 80 kips needs N = kdet = 1.375; c + N is set by the setback.
    const Case cases[] = {
        {true, 3.4f, 3.5f, false, true},
        {true, 5.1f, 5, true, true},   // beyond 5 in.: the message, and 5 in.
        {false, 6.5f, 7, false, true}, // 7 = 3 + 4 in.
        {false, 8.1f, 0, true, false}, // beyond 8 in.: no design
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.withPlate) + " " + std::to_string(c.cPlusN));
        Session("LRFD", "US");
        OnColumn(kBeamToColumnFlange, "W21X68", 80, 0);
        Beam.EndOffset = c.cPlusN - 0.25f - RequiredBearingLength();
        BoltedStiffened(c.withPlate, "2L");
        const std::size_t before = Messages().size();
        const auto lines = LinesOf(Run());
        EXPECT_EQ(Messages().size() - before, c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(Messages().back(), "Seat width too large.");
        }
        if (!c.designed) {
            EXPECT_EQ(lines.back(), "Seat width too large. (NG) ");
            continue;
        }
        if (c.withPlate) {
            // The stiffener angles reach W; the bearing thickness takes N = W - c.
            EXPECT_GE(Seat.StiffenerWidth, c.width);
            EXPECT_LT(Seat.StiffenerWidth, c.width + 1);
        } else {
            EXPECT_GE(Seat.SeatOutstandingLeg, c.width); // the seat angle's leg
        }
    }
}

// w/PL with a tee at 60 kips on the W14X90 flange: W 3.5, rows 2, L = 3 +
// 1.5 + max(1 5/8, 1.375) = 6.125. The stem bears the beam, tw >= 0.43 x 50
// / 36 = 0.597, and carries the shear, tw >= 60 / (0.6 x 36 x 6.125) =
// 0.4535: WT5X44 (tw 0.605). With only the flange's and the bolts' needs the
// tee was WT4X15.5 (tw 0.285), whose report failed the stem thickness,
// bearing 45.0 and stem yielding 37.7 << 60 kips. Its 5.21 in. depth is
// above five inches: the bracket note is the report's one NG.
TEST_F(StiffenedSeatTest, BoltedTeeStemCarriesTheBeamAsItsReportChecks) {
    OnColumn(kBeamToColumnFlange, "W21X68", 60, 0.5f);
    BoltedStiffened(true, "Tee");
    const auto lines = LinesOf(Run());
    EXPECT_EQ(SeatStiffenerTee.Name, "WT5X44");
    EXPECT_EQ(Seat.StiffenerLength, 6.125f);
    EXPECT_EQ(Failures(lines), std::vector<std::string>{"as a bracket. (NG) "});
    EXPECT_EQ(Seat.SeatPlateLength, ConvertInteger(SeatStiffenerTee.BF + 1, 8));
    EXPECT_EQ(Seat.SeatPlateWidth, ConvertInteger(SeatStiffenerTee.d + 0.5f, 8));
}

// seat_bolted_stiffened_lrfd_us.txt: w/PL on two angles, W21X68 at 80 kips
// on the W14X90 flange. AISC14 7/8 in. A325-N: 0.75 x 54 x 0.60132 = 24.353
// a bolt, 2 x ceil(80 / 48.71) = 4, 2 rows. N = kdet 1.375, c + N = 2.125:
// W 3.5. Bearing thickness max(80 / (0.75 x 1.8 x 36 x 2.75) = 0.5986,
// 0.5972); L = 3 + 1.5 + 1.625 = 6.125, Lnet = 6.125 - 2 x 1 = 4.125:
// rupture 80 / (4.125 x 0.75 x 0.6 x 58) = 0.743, yielding 80 / (0.6 x 36 x
// 6.125) = 0.6047; half of 0.743 each: L4X4X3/8 (the first 3 1/2 in. legs
// cannot carry the gage: 2.75 + 1.125 = 3.875). Plate 8 + 1 = 9, 4 + 0.5 =
// 4.5, 3/8. Bolts 4 x 24.353 = 97.41; on the angles (2 x 53.831 + 2 x
// 91.35) x 0.375 = 108.9 (Fbe 0.75 x 1.2 x (1.5 - 0.46875) x 58 = 53.83);
// on the flange 4 x 102.4 x 0.71 = 290.7; web (3.25 + 2.975) x 21.5 =
// 133.8, crippling 84.305 (1 + 3 x 3.25 / 21.1 x 0.49736) = 103.7; bearing
// 0.75 x 1.8 x 36 x 3.25 x 0.75 = 118.5; yielding 2 x 0.6 x 6.125 x 0.375 x
// 36 = 99.23, rupture 2 x 0.75 x 0.6 x 4.125 x 0.375 x 58 = 80.75; b/t
// (4 - 0.375) / 0.375 = 9.667 <= 15.894. Top angle 5.5 + 3 = 8.5.
TEST_F(StiffenedSeatTest, BoltedPlateSeatOnTwoAngles) {
    OnColumn(kBeamToColumnFlange, "W21X68", 80, 0.5f);
    BoltedStiffened(true, "2L");
    ExpectGolden("seat_bolted_stiffened_lrfd_us.txt", Run());
    EXPECT_EQ(NGCount, 0);
    EXPECT_EQ(TrimRight(Seat.StiffenerAngleName), "L4X4X3/8");
    EXPECT_EQ(SeatStiffenerAngle.ListIndex, AngleRow("L4X4X3/8") - 1);
    EXPECT_EQ(Seat.SeatPlateLength, 9);
    EXPECT_EQ(Seat.SeatPlateWidth, 4.5f);
    EXPECT_EQ(Seat.TopAngleLength, 8.5f);
}

// 80 kips: 4 bolts of 24.353 kips; bearing on the support asks 80 / (102.4
// x 4) = 0.195 in.; on a 0.15 in. flange 2 x ceil(4 x 0.195 / 0.3) = 6.
TEST_F(StiffenedSeatTest, ThinSupportTakesMoreBoltRows) {
    OnColumn(kBeamToColumnFlange, "W21X68", 80, 0.5f);
    Column.tf = 0.15f;
    BoltedStiffened(true, "2L");
    Run(false);
    EXPECT_EQ(Seat.BoltLines, 2);
    EXPECT_EQ(Seat.BoltRows, 3);
    EXPECT_EQ(Seat.StiffenerLength, 6 + 1.5f + 1.625f);
}

TEST_F(StiffenedSeatTest, CheckModeReloadsTheChosenRows) {
    struct Case {
        const char* kind;
        const char* stiffener;
        const char* row;
    };
    const Case cases[] = {
        {"Bolted Stiffened Seat w/PL", "Tee", "WT5X22.5"},
        {"Bolted Stiffened Seat w/PL", "2L", "L5X3-1/2X1/2"},
        {"Welded Stiffened Seat", "Tee", "WT9X59.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.stiffener);
        Session("LRFD", "US");
        OnColumn(kBeamToColumnFlange, "W21X68", 60, 0.5f);
        BoltedStiffened(true, c.stiffener);
        SeatKind = c.kind;
        DesignMode = "Check";
        Seat.SupportWeld = 0.3125f;
        Seat.BoltRows = 2;
        Seat.BoltLines = 2;
        const std::string stiffener = c.stiffener;
        if (stiffener == "Tee") {
            SeatListIndex = static_cast<int16_t>(TeeRowOf(c.row) - 1);
        } else {
            SeatStiffenerAngle.ListIndex = static_cast<int16_t>(AngleRow(c.row) - 1);
        }
        Run();
        // Stiffener length: (2 - 1) x 3 + 1.5 + max(1 5/8, 1.375) = 6.125.
        if (stiffener == "2L") {
            const AngleData& a = Angles[AngleRow(c.row)];
            EXPECT_EQ(Seat.StiffenerAngleName, a.Name);
            EXPECT_EQ(Seat.StiffenerWidth, a.LongLeg);
            EXPECT_EQ(Seat.StiffenerThickness, 2 * a.t);
            EXPECT_EQ(Seat.StiffenerFlangeThickness, a.t);
            EXPECT_EQ(Seat.StiffenerFlangeWidth, 2 * a.ShortLeg);
            EXPECT_EQ(Seat.SeatLength, 7); // 2 x 3.5
            EXPECT_EQ(Seat.StiffenerLength, 6.125f);
            continue;
        }
        const ShapeData& t = Tees[TeeRowOf(c.row)];
        EXPECT_EQ(SeatStiffenerTee.Name, c.row);
        EXPECT_EQ(Seat.StiffenerThickness, t.tw);
        EXPECT_EQ(Seat.StiffenerFlangeThickness, t.tf);
        EXPECT_EQ(Seat.StiffenerFlangeWidth, t.BF);
        if (std::string(c.kind) == "Welded Stiffened Seat") {
            EXPECT_EQ(Seat.StiffenerLength, t.d - t.tf);
        } else {
            EXPECT_EQ(Seat.StiffenerWidth, t.d);
            EXPECT_EQ(Seat.SeatPlateLength, ConvertInteger(t.BF + 1, 8));
            EXPECT_EQ(Seat.SeatPlateWidth, ConvertInteger(t.d + 0.5f, 8));
            EXPECT_EQ(Seat.SeatPlateThickness, 0.375f);
            EXPECT_EQ(Seat.StiffenerLength, 6.125f);
        }
    }
}

// Every kind takes L4X4X1/4 (metric L102X102X6.4) as the table has it, found
// by name: row 57 of these tables, list position 56, not the 31 of the
// original tables. A table without the name keeps 4 in. legs and a quarter
// inch, at position 0.
TEST_F(StiffenedSeatTest, EveryKindTakesTheDefaultTopAngleByName) {
    const char* const kinds[] = {"Bolted Seat", "Welded Seat", "Welded Stiffened Seat",
                                 "Bolted Stiffened Seat w/PL", "Bolted Stiffened Seat w/L"};
    for (const char* units : {"US", "Metric"}) {
        for (const char* kind : kinds) {
            SCOPED_TRACE(std::string(units) + " " + kind);
            Session("LRFD", units);
            const bool us = Units == "US";
            ConnectionTypeCode = kBeamToColumnFlange;
            Section(Column, us ? "W14X90" : "W360X134", us ? "A992" : "A992M", us ? 50.0f : 345.0f,
                    us ? 65.0f : 450.0f);
            RightBeam(us ? "W16X50" : "W410X75", us ? 40.0f : 180000.0f, us ? 0.5f : 13.0f);
            SeatSteel();
            SeatKind = kind;
            Seat.StiffenerKind = "2L";
            if (us)
                SeatBoltsOf(0.75f, 3, 1.5f, "3/4\"\u00D8 A325-N -STD ");
            else
                SeatBoltsOf(20, 75, 38, "M20 A325M-N -STD ");
            Seat.RowSpacing = us ? 3.0f : 75.0f;
            Seat.SupportGage = us ? 5.5f : 140.0f;
            Run(false);
            EXPECT_NE(SeatAngle.Name, "????");
            EXPECT_EQ(TrimRight(TopAngle.Name), us ? "L4X4X1/4" : "L102X102X6.4");
            EXPECT_EQ(TopAngle.ListIndex, 56);
            EXPECT_EQ(Seat.TopAngleBeamLeg, us ? 4.0f : 102.0f);
            EXPECT_EQ(Seat.TopAngleSupportLeg, us ? 4.0f : 102.0f);
            EXPECT_EQ(TopAngle.t, us ? 0.25f : 6.35f);
        }
    }

    // Without the name in the table (the first 50 angles only).
    Session("LRFD", "US");
    nAngles = 50;
    OnColumn(kBeamToColumnFlange, "W21X68", 125, 0.5f);
    WeldedStiffened("PL");
    Run(false);
    EXPECT_EQ(TopAngle.Name, "L4X4X1/4");
    EXPECT_EQ(TopAngle.ListIndex, 0);
    EXPECT_EQ(Seat.TopAngleBeamLeg, 4);
    EXPECT_EQ(TopAngle.t, 0.25f);
}

} // namespace
