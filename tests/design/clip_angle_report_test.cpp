// The clip angle report: published strengths, whole reports against golden
// files, and the blocks that the fastenings, loads and beam end choose.
#include "design/shear/clip_angles.h"
#include "kernel/number_text.h"
#include "tests/design/clip_angle_joints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

/// The first line beginning with `start` after the first line that begins
/// with `heading`.
std::string LineAfterHeading(const std::vector<std::string>& lines, const std::string& heading,
                             const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(heading, 0) == 0) return LineStarting(lines, start, i + 1);
    return {};
}

/// The first verdict line after the first line that begins with `heading`.
std::string VerdictAfter(const std::vector<std::string>& lines, const std::string& heading) {
    bool seen = false;
    for (const std::string& line : lines) {
        if (line.rfind(heading, 0) == 0) seen = true;
        if (seen && line.size() > 5 &&
            (line.find("(OK) ") != std::string::npos || line.find("(NG) ") != std::string::npos))
            return line;
    }
    return {};
}

/// The k-th line after the first line beginning with `start` that follows
/// the first line beginning with `heading`.
std::string LineAfterIn(const std::vector<std::string>& lines, const std::string& heading,
                        const std::string& start, std::size_t k = 1) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(heading, 0) != 0) continue;
        for (std::size_t j = i + 1; j + k < lines.size(); ++j)
            if (lines[j].rfind(start, 0) == 0) return lines[j + k];
        return {};
    }
    return {};
}

/// PhiSymbol as the report file holds it, in code page 1252.
std::string FilePhi() {
    return Spec == "ASD" ? "(1/FS)" : "\xD8";
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Has(const std::vector<std::string>& lines, const std::string& start) {
    return !LineStarting(lines, start).empty();
}

// Design Examples II.A-1 (v14.1), checked as published: 2L5X3-1/2X5/16 (t
// 0.313 in the table), 23 1/2 in., eight rows. Per angle, block shear of the
// beam-side leg: Lnt = 1.25 - 0.875/2 = 0.8125, Lgv = 7 x 3 + 1.25 = 22.25,
// Lnv = 22.25 - 7.5 x 0.875 = 15.6875; 0.75 x Min(0.6 x 58 x 15.6875 + 58 x
// 0.8125, 0.6 x 36 x 22.25 + 47.125) x 0.313 = 0.75 x 527.73 x 0.313 = 123.9
// (ASD x 2/3: 82.59); the two angles' 247.8 / 165.2 are the published 247 /
// 165. Beam web bearing 8 x 87.75 = 702 kips/in. as published (0.75 x 2.4 x
// 0.75 x 65), x 0.760 = 533.5 (published 534), ASD 355.7 (356). Column
// flange bearing 2 x 8 x 87.75 = 1,404 kips/in. x 0.710 = 996.8 (published
// 994 from a rounded 1,400 kips/in.), ASD 664.6 (665). Shear yielding 2 x 0.6
// x 36 x 23.5 x 0.313 = 317.8 (ASD / 1.5: 211.8); rupture 2 x 0.75 x 0.6 x
// 58 x 0.313 x (23.5 - 8 x 0.875) = 269.6 (ASD 179.7); web bolts 2 x 8 x
// 0.75 x Fnv x 0.44179: AISC13 (48 ksi) 254.5, AISC14 (54 ksi) 286.3, ASD
// AISC14 (Fnv / 2) 190.85.
TEST_F(ClipAngleTest, ExampleIIA1PublishedStrengths) {
    struct Case {
        const char* spec;
        const char* edition;
        float V;
        const char *block, *webBearing, *flangeBearing, *yielding, *rupture, *bolts;
    };
    const Case cases[] = {
        {"LRFD", "AISC14", 226, "= 123.9 >_ 113 kips (OK) ", "= 533.5 >_ 226 kips (OK) ",
         "= 996.8 >_ 226 kips (OK) ", " = 317.8 >_ 226 kips (OK) ", " = 269.6 >_ 226 kips (OK) ",
         " = 286.3 >_ 226 kips (OK) "},
        {"LRFD", "AISC13", 226, "= 123.9 >_ 113 kips (OK) ", "= 533.5 >_ 226 kips (OK) ",
         "= 996.8 >_ 226 kips (OK) ", " = 317.8 >_ 226 kips (OK) ", " = 269.6 >_ 226 kips (OK) ",
         " = 254.5 >_ 226 kips (OK) "},
        {"ASD", "AISC14", 151, "= 82.589 >_ 75.5 kips (OK) ", "= 355.7 >_ 151 kips (OK) ",
         "= 664.6 >_ 151 kips (OK) ", " = 211.8 >_ 151 kips (OK) ", " = 179.7 >_ 151 kips (OK) ",
         " = 190.9 >_ 151 kips (OK) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.edition);
        Session(c.spec, "US", c.edition);
        ExampleIIA1(c.V);
        DesignMode = "Check";
        const auto lines = LinesOf(Run());
        EXPECT_EQ(VerdictAfter(lines, "3Block Shear Strength of Beamside"), c.block);
        EXPECT_EQ(VerdictAfter(lines, "1Bolt Bearing on Beam Web:"), c.webBearing);
        EXPECT_EQ(VerdictAfter(lines, "1Bolt Bearing on Support:"), c.flangeBearing);
        EXPECT_PRED2(EndsWith, VerdictAfter(lines, "3Shear Yielding"), c.yielding);
        EXPECT_PRED2(EndsWith, VerdictAfter(lines, "3Shear Rupture"), c.rupture);
        EXPECT_PRED2(EndsWith, LineAfterHeading(lines, "1Beam Side Bolts:", "= 2*N*("), c.bolts);
        EXPECT_EQ(NGCount, 0);
    }
}

// clip_angles_example_iia1_lrfd_us.txt: II.A-1 checked (the numbers above),
// read line by line against the report's rules. Also by hand: support bolt
// spacing 3 >_ 8/3 x 0.75 = 2; edges 1.25 >_ 1.25 (sheared, 3/4 in. angle),
// OSL across 5 + 0.38 - 2.75 = 2.63 >_ 1 (rolled), OSL gage 5 - 2.63 = 2.37
// >_ 0.75 + 0.313 + 0.5 = 1.563, the holes line up (2.37 + 0.38 = 2.75 =
// 5.5 / 2); beam-side gage 3.5 - 1.25 = 2.25 >_ k + d = 0.75 + 0.75; bearing
// on the angles 2 x (44.044 + 7 x 78.3) x 0.313 = 370.7 (Fbe 0.75 x 1.2 x
// 0.84375 x 58); beam web rupture (36.5 - 8 x 0.875) x 0.76 x 0.75 x 0.6 x
// 65 = 655.8; OSL block shear with Lh 2.63: Lnt 2.1925, 0.75 x (0.6 x Min(58
// x 15.6875, 36 x 22.25) + 58 x 2.1925) x 0.313 = 142.7.
TEST_F(ClipAngleTest, ExampleIIA1Report) {
    ExampleIIA1(226);
    DesignMode = "Check";
    ExpectGolden("clip_angles_example_iia1_lrfd_us.txt", Run());
}

// clip_angle_single_bolted_asd_metric.txt: one L102X89X9.5 of A36M (t
// 9.53, k 19.1), 218 mm, three M20 A325M-N bolts in each line at 75 mm,
// edges 34 along, 30.9 across the beam leg (88.9 - 13 - 45), 35.875 across
// the OSL (102 + 7.75/2 - 140/2), on a W360X134 flange (tf 18) under a
// W410X60 (tw 7.75), 90 kN (ASD); decimal commas; read line by line against
// the report's rules. By hand (M20 holes 22 mm, 1/16 in. = 2 mm, rn = 0.5 x
// 372 x 314.16 = 58,434 N): web bolts 3 rn = 175.3 kN (e = 58 < 75: no
// eccentric line); the OSL line carries C rn at g/2 = 70 mm, C of one line
// of three. Angle bearing Fbe 0.5 x 1.2 x (34 - 11) x 400 = 5520 N/mm, Fbs
// Min(0.5 x 1.2 x 53 x 400, 0.5 x 2.4 x 20 x 400) = 9600, (5520 + 2 x 9600)
// x 9.53 = 235.6 kN; flange 0.5 x 2.4 x 20 x 450 x 3 x 18 = 583.2 kN; web
// 10,800 x 3 x 7.75 = 251.1 kN. Angle yielding 0.6 x 250 x 218 x 9.53 / 1.5
// = 207.8 kN, rupture 0.5 x 0.6 x 400 x 9.53 x (218 - 72) = 167.0 kN. Block
// shear, Lgv 2 x 75 + 34 = 184, Lnv 184 - 2.5 x 24 = 124: beam leg (Lnt 30.9
// - 12) 0.5 x Min(0.6 x 400 x 124 + 400 x 18.9, 0.6 x 250 x 184 + 7560) x
// 9.53 = 167.5 kN; OSL (Lnt 23.875) 0.5 x (0.6 x Min(49,600, 46,000) + 9550)
// x 9.53 = 177.0 kN. Bending of the OSL, three bolts: Mu = 90 kN x 70 =
// 6.3 kN-m, Zx = 9.53 x 218^2 / 4 = 113,225 mm^3, Znet = Zx - ((3^2 - 1)/4
// x 75 + 24 / 4) x 24 x 9.53 = 77,545 (the hole on the axis takes its own
// 24^2 / 4), 250 Zx / 1.67 = 16.95 kN-m, 400 Znet / 2 = 15.51.
TEST_F(ClipAngleTest, SingleBoltedAngleReportMetric) {
    Session("ASD", "Metric");
    MetricSingleAngleJoint();
    ExpectGolden("clip_angle_single_bolted_asd_metric.txt", Run());
}

TEST_F(ClipAngleTest, OslBendingCountsTheHolesOfOddAndEvenLines) {
    // A single L4X3-1/2X3/8 bolted on both legs, 40 kips, gage 5.5: Mu = 40
    // x 2.75 = 110 k-in. Three bolts, L 8.5: Zx = 0.375 x 8.5^2 / 4 =
    // 6.7734, m = (9 - 1) / 4 = 2, and the hole on the axis its own 0.875^2
    // / 4: Znet = 6.7734 - (2 x 3 + 0.875 / 4) x 0.875 x 0.375 = 4.7329 (not
    // 4.8047). Four bolts, L 11.5: Zx = 12.398, m = (4/2)^2 = 4, Znet =
    // 12.398 - 4 x 0.984375 = 8.4609.
    struct Case {
        int16_t bolts;
        float L;
        const char *formula, *numbers, *net;
    };
    const Case cases[] = {
        {3, 8.5f,
         "Net Section Modulus, Znet = Zx - ((Nb^2 -1) /4 * s + (dh + .0625) /4) * (dh + .0625) *t ",
         "= 6.7734 - (8 /4 * 3 + (0.8125 +  .0625) /4) * (0.8125 +  .0625) * 0.375 ",
         "= 4.7329in^3 "},
        {4, 11.5f, "Net Section Modulus, Znet = Zx - (Nb/2)^2 * s * (dh + .0625) *t ",
         "= 12.398 - 2^2 * 3 * (0.8125 +  .0625) * 0.375 ", "= 8.4609in^3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bolts);
        ExampleIIA1(40);
        DesignMode = "Check";
        ClipAngles(true, 1, "L4X3-1/2X3/8", true, true);
        RClipAngle.SupportGage = 5.5f;
        RClipAngle.Length = c.L;
        RClipWebBolts.NumberOfBolts = RClipOslBolts.NumberOfBolts = c.bolts;
        const auto lines = LinesOf(Run());
        EXPECT_EQ(LineStarting(lines, "Bending Moment"),
                  "Bending Moment, Mu = Ru*e = 40 * 2.75 = 110 k-in. ");
        EXPECT_EQ(LineStarting(lines, "Net Section Modulus"), c.formula);
        EXPECT_EQ(LineAfter(lines, "Net Section Modulus"), c.numbers);
        EXPECT_EQ(LineAfter(lines, "Net Section Modulus", 2), c.net);
    }
}

TEST_F(ClipAngleTest, SupportWeldBlocksOfOneAndTwoAngles) {
    // Welded support legs checked, 40 kips: one angle prints its L-shaped
    // weld group before the support's thickness enters (3 x C x 1 x 17.5),
    // two angles the weld lines' own block. A 0.71 in. flange takes 1.414 x
    // 65 x 0.71 / (0.1875 x 70) = 4.97: no reduction; a 0.174 in. HSS wall
    // under a 1/4 in. weld 1.414 x 58 x 0.174 / (0.25 x 70) = 0.8154 of it.
    struct Case {
        int16_t angles;
        bool hss;
        const char *strength, *reduction;
    };
    const Case cases[] = {
        {1, false, "(Before thickness check) ", ">_ 1 No Reduction, Design Strength (One Line) = "},
        {2, false, "Weld Design Strength (One Line), ", ">_ 1 No Reduction"},
        {1, true, "(Before thickness check) ", "= 0.8154; Design Strength (One Line) = 0.8154 * "},
        {2, true, "Weld Design Strength (One Line), ", "= 0.8154; Design Strength (One Line) = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angles) + (c.hss ? " hss" : ""));
        ExampleIIA1(40);
        DesignMode = "Check";
        ClipAngles(true, c.angles, "L3-1/2X3X3/8", true, false);
        RClipAngle.OutstandingLeg = "Short Leg";
        RClipAngle.Length = 17.5f;
        RClipWebBolts.NumberOfBolts = 6;
        RClipAngle.SupportWeld = c.hss ? 0.25f : 0.1875f;
        if (c.hss) {
            ConnectionTypeCode = kBeamToHssColumn;
            Column = MemberData{};
            Column.Name = "HSS12X12X3/16";
            Column.d = Column.BF = 12;
            Column.tf = Column.tw = 0.174f;
            Column.k_Detailing = 0.261f;
            Column.Fy = 46;
            Column.Fu = 58;
        }
        const auto lines = LinesOf(Run());
        std::string weld;
        for (const std::string& line : lines)
            if (line.find(c.strength) != std::string::npos) weld = line;
        EXPECT_NE(weld, "");
        const std::string reduction = LineAfter(lines, "= 1.414 * ");
        EXPECT_NE(reduction.find(c.reduction), std::string::npos) << reduction;
        if (c.angles == 1 && !c.hss) {
            EXPECT_EQ(LineAfter(lines, "Weld Strength = D*C*C1*L"), "= 3 * 1.6085 * 1 * 17.5 ");
            EXPECT_EQ(weld, "= 84.445 kips (Before thickness check) ");
        }
    }
}

// II.A-1 with an axial load: 60 kips LRFD (40 ASD) on 3/4 in. A325-SC bolts
// of class A under AISC13, 100 kips (67 ASD) of shear; 30 (20) kips an
// angle. The slip resistance per bolt rn = 0.85 x 0.35 x 1.13 x 28 = 9.413
// (ASD 0.35 x 1.13 x 28 / 1.76 = 6.292), reduced by 1 - Tu / (1.13 Tb n) =
// 1 - 30 / 253.12 = 0.88148 (ASD 1 - 1.5 x 20 / 253.12, the same): 2 x 8 x
// 9.4129 x 0.88148 = 132.8, 2 x 8 x 6.292 x 0.88148 = 88.74.
TEST_F(ClipAngleTest, AxialLoadOnSlipCriticalBolts) {
    struct Case {
        const char* spec;
        float V, P;
        const char *formula, *numbers, *verdict;
    };
    const Case cases[] = {
        {"LRFD", 100, 60, "= 2*n*(\xD8rn)*(1-Tu/(1.13*Tm*n)) ",
         "= 2 * 8 * 9.4129 *  (1 - 30 / (1.13 * 28 * 8)) ", "= 132.8 >_ 100 kips (OK) "},
        {"ASD", 67, 40, "= 2*n*((1/FS)rn)*(1- 1.5*Ta/(1.13*Tm*n)) ",
         "= 2 * 8 * 6.292 *  (1 - 1.5*20 / (1.13 * 28 * 8)) ", "= 88.741 >_ 67 kips (OK) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        Session(c.spec, "US", "AISC13");
        ExampleIIA1(c.V);
        DesignMode = "Check";
        RBeam.p = c.P;
        for (BoltData* b : {&RClipWebBolts, &RClipOslBolts}) {
            const int16_t n = b->NumberOfBolts;
            const float edge = b->EdgeTrans;
            *b = Bolts(0.75f, "SC", 3, 1.25f, edge);
            b->NumberOfBolts = n;
        }
        const auto lines = LinesOf(Run());
        EXPECT_EQ(LineAfter(lines, "1" + StrengthAdjective + " Shear Strength of Bolts:"),
                  c.formula);
        EXPECT_EQ(LineAfter(lines, "1" + StrengthAdjective + " Shear Strength of Bolts:", 2),
                  c.numbers);
        EXPECT_EQ(LineAfter(lines, "1" + StrengthAdjective + " Shear Strength of Bolts:", 3),
                  c.verdict);
        for (const char* block :
             {"Design Tension Strength:", "3Prying Force:", "1Bolt Bearing Under Beam Axial Load:",
              "1Beam Web Tear out Under Axial Load:", "1Angle Tear out Under Beam Axial Load:",
              "1Column flange local bending was not checked!"})
            EXPECT_TRUE(Has(lines, block)) << block;
        EXPECT_TRUE(Has(lines, "For two angles, " + FilePhi() + "Rn = 2*"));

        // Without the axial load the slip resistance is the bolt strength.
        RBeam.p = 0;
        const auto plain = LinesOf(Run());
        EXPECT_EQ(LineAfter(plain, "1" + StrengthAdjective + " Shear Strength of Bolts:")
                      .rfind("= 2*n*(" + FilePhi() + "rn) = 2 * 8 * ", 0),
                  0u);
        EXPECT_FALSE(Has(plain, "Design Tension Strength:"));
        EXPECT_FALSE(Has(plain, "1Bolt Bearing Under Beam Axial Load:"));
    }
}

TEST_F(ClipAngleTest, BeamWebBearingAndBoltEccentricity) {
    // II.A-1 checked. Uncoped: 8 x 87.75 x 0.76 = 533.5. Coped 2 in. deep at
    // the top with the first bolt 1 1/4 in. below the cope: Fbe = 0.75 x 1.2
    // x (1.25 - 0.40625) x 65 = 49.359, (49.359 + 7 x 87.75) x 0.76 = 504.3.
    // Bolts 3 in. or more from the support (Lh 2.5 + setback 0.5) act on the
    // eccentric line: C of 8 rows at 3 in., e 3 in.
    struct Case {
        bool coped;
        float Lh;
        const char *bearing, *verdict, *shear;
    };
    const Case cases[] = {
        {false, 1.75f, " Bearing Strength = Fbs * n * t ", "= 533.5 >_ 226 kips (OK) ", "= 2*N*("},
        {true, 1.75f, "Bearing Capacity = (Fbe + Fbs*(n-1))*t ", "= 504.3 >_ 226 kips (OK) ",
         "= 2*N*("},
        {false, 2.5f, " Bearing Strength = Fbs * n * t ", "= 533.5 >_ 226 kips (OK) ", "= 2*c*("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coped) + " " + std::to_string(c.Lh));
        ExampleIIA1(226);
        DesignMode = "Check";
        RBeam.Lh = c.Lh;
        RClipAngle.BeamLeg = 3.5f;
        if (c.coped) {
            RBeam.TopCope = -1;
            RBeam.DT = 2;
            RBeam.LT = 6;
            RBeam.Lv = 1.25f;
        }
        const auto lines = LinesOf(Run());
        EXPECT_EQ(LineAfterHeading(lines, "1Bolt Bearing on Beam Web:", c.bearing), c.bearing);
        EXPECT_EQ(VerdictAfter(lines, "1Bolt Bearing on Beam Web:"), c.verdict);
        const std::string shear = LineAfterHeading(lines, "1Beam Side Bolts:", "= 2*");
        EXPECT_EQ(shear.rfind(c.shear, 0), 0u) << shear;
        EXPECT_EQ(Has(lines, "Load Eccentricity = 3 in."), c.Lh == 2.5f);
        if (c.Lh == 2.5f) {
            // The strength line repeats the printed C.
            const std::string C = LineStarting(lines, "C = ").substr(4);
            EXPECT_EQ(shear.rfind("= 2*c*(" + FilePhi() + "rn) = 2*" + C.substr(0, C.size() - 1) +
                                      " * 17.892 = ",
                                  0),
                      0u)
                << shear;
        }
    }
}

TEST_F(ClipAngleTest, WeldedLegsUnderShearAndAxialLoad) {
    // 2L4X3X3/8 x 23 welded on both legs (5/16 to the flange, 3/16 to the
    // web), checked. All-welded angles have no net area: shear yielding only.
    // Under 60 kips of axial load (30 an angle) each leg is checked in
    // tension, 0.9 x 36 x 23 x 0.375 = 279.45 against one angle's 30, and
    // each OSL in bending about its k line: 30 x (4 - 0.75) = 97.5 k-in.
    // against 0.9 x 36 x 23 x 0.375^2 / 4 = 26.198.
    for (const float P : {0.0f, 60.0f}) {
        SCOPED_TRACE(P);
        ExampleIIA1(226);
        DesignMode = "Check";
        RBeam.p = P;
        ClipAngles(true, 2, "L4X3X3/8", false, false);
        RClipAngle.Length = 23;
        RClipAngle.SupportWeld = 0.3125f;
        RClipAngle.BeamWeld = 0.1875f;
        const auto lines = LinesOf(Run());
        EXPECT_TRUE(Has(lines, "3Shear Yielding"));
        EXPECT_FALSE(Has(lines, "3Shear Rupture"));
        EXPECT_EQ(Has(lines, "1Check Angle Leg for Tension"), P != 0);
        EXPECT_EQ(Has(lines, "1OSL Bending:"), P != 0);
        if (P == 0) continue;
        EXPECT_EQ(
            LineAfter(lines, "1Check Angle Leg for Tension", 2),
            "Design Strength = 0.9  Fy*L*t = 0.9   * 36 * 23 * 0.375 = 279.4 >_ 30 kips (OK) ");
        EXPECT_EQ(LineStarting(lines, "Moment = T*(OSL-f)"),
                  "Moment = T*(OSL-f) = 30 * (4 - 0.75) = 97.5 k-in. ");
        EXPECT_EQ(LineStarting(lines, "Bending Strength"),
                  "Bending Strength = 0.9  *Fy*L*t^2/4 = 0.9  *36 * 23 * 0.375^2 /4 = 26.198 << "
                  "97.5 k-in. (NG) ");
    }
}

TEST_F(ClipAngleTest, StaggerSetsTheTopAndBottomEdgesOfBothLines) {
    // II.A-1's lines, 1 1/4 in. edges, half a spacing 1 1/2 in.: the lower
    // line of a stagger has the longer top edge, a line with one bolt less
    // the longer edges at both ends.
    struct Case {
        const char* stagger;
        float webTop, webBottom, oslTop, oslBottom;
    };
    const Case cases[] = {
        {"None", 1.25f, 1.25f, 1.25f, 1.25f},
        {"Support", 1.25f, 2.75f, 2.75f, 1.25f},
        {"Beam", 2.75f, 1.25f, 1.25f, 2.75f},
        {"OneLessBoltOnSupport", 1.25f, 1.25f, 2.75f, 2.75f},
        {"OneLessBoltOnBeam", 2.75f, 2.75f, 1.25f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stagger);
        ExampleIIA1(226);
        DesignMode = "Check";
        RClipStagger = c.stagger;
        const auto lines = LinesOf(Run());
        const auto edgeLines = [&](const std::string& heading, float top, float bottom) {
            const std::string edge = "Distance to Horizontal Edge, ev";
            if (top == bottom) {
                EXPECT_EQ(LineAfterIn(lines, heading, edge, 0), edge + ": ");
                EXPECT_EQ(LineAfterIn(lines, heading, edge),
                          "= " + f_(bottom) + " >_ 1.25 in.  (OK) ");
                return;
            }
            EXPECT_EQ(LineAfterIn(lines, heading, edge, 0), edge + " (Top): ");
            EXPECT_EQ(LineAfterIn(lines, heading, edge), "= " + f_(top) + " >_ 1.25 in.  (OK) ");
            EXPECT_EQ(LineAfterIn(lines, heading, edge, 2), edge + " (Bottom): ");
            EXPECT_EQ(LineAfterIn(lines, heading, edge, 3),
                      "= " + f_(bottom) + " >_ 1.25 in.  (OK) ");
        };
        edgeLines("1Support Side Bolts", c.oslTop, c.oslBottom);
        edgeLines("1Beam Side Bolts", c.webTop, c.webBottom);
    }

    // Designed with the support bolts half a spacing lower (AISC14, 7 rows):
    // the line is 2 x 1.25 + 6 x 3 + 1.5 = 22 in., its edges (22 - 1.5 - 18)
    // / 2 = 1.25 at the short end.
    ExampleIIA1(226);
    DesignMode = "Design";
    RClipStagger = "Support";
    Run(false);
    EXPECT_EQ(RClipAngle.Length, 22);
    EXPECT_EQ(RClipWebBolts.NumberOfBolts, 7);
    EXPECT_EQ(RClipOslBolts.NumberOfBolts, 7);
    EXPECT_FLOAT_EQ(RClipWebBolts.EdgeLong, 1.25f);
    EXPECT_FLOAT_EQ(RClipOslBolts.EdgeLong, 1.25f);
}

} // namespace
