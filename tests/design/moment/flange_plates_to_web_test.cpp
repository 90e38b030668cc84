// The flange plates of a beam framing into a column web: bolted or welded to
// the beam flanges, welded to the column flanges and web.
#include "design/moment/flange_plates_to_web.h"
#include "design/shear/interface_summary.h"
#include "tests/design/moment/moment_joints.h"

#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/welds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class FlangePlatesToWebTest : public DesignTest {
  protected:
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    /// A session under AISC13, whose bolt strengths the examples use.
    void Aisc13(const std::string& spec, const std::string& units) {
        Restart(spec, units);
        AiscEdition = "AISC13";
        Conversions();
    }

    /// The phi of the report lines, as the report file holds it.
    static std::string Phi() { return "\xD8"; }

    std::string DesignRight(bool report = true) {
        LoadRightMomentSide();
        if (!report) {
            DesignFlangePlatestoWeb();
            return {};
        }
        return ReportOf([] { DesignFlangePlatestoWeb(); });
    }
};

/// The lines from the one that is `start` to the end of the report.
int LinesFrom(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == start) return static_cast<int>(lines.size() - i);
    return 0;
}

// Golden files, read line by line against the report rules; the numbers
// checked by hand (AISC13: 7/8 in. A325-N 0.75 x 48 x 0.6013 = 21.65 kips,
// holes 15/16, h = 1).
//
// flange_plates_web_lrfd_us.txt, Example II.B-1's beam, bolts and loads on
// the web of a W14X99 (Configuration 0): Ff = 3024 / 18 = 168; rows 168 /
// (2 x 21.65) = 3.88 -> 4, eight bolts. Gage 4 within gmin 3.375 (2 (13/16 +
// 7/8)) and gmax 5.25; room Int(2.5) / 4 = 0.5 < 2.67 d: two lines; b = 4 +
// 3 = 7.0; Lp = 9 + 1.5 + 1.5 + 0.5 = 12.5; wc = 14.2 - 1.56 = 12.64; ab =
// 12.64 + 2 (7 - 12.64) / 12.5 = 11.74. t1 = 168 / (0.9 x 36 x 11.74) =
// 0.4418, t2 = 168 / (0.75 x 58 x 9.738) = 0.3966, t3 = 168 / (0.75 x Min(0.6
// x 58 x 14 + 58 x 3, 0.6 x 36 x 21 + 58 x 3)) = 0.3569, t4 = 168 / (2 x
// (53.83 + 3 x 91.35)) = 0.2562; compression over 2 in. at bc = ab ties
// with t1: 1/2 in. Column side: M = 7.3 - 1.4375 = 5.8625, the fillet
// 168 / (89.08 (M - 2 w)) settles at 0.3679 and Fs = 84; the plate left
// between its ends would need 84 / (21.6 x 5.127) = 0.759 > 1/2 in., so
// the weld is CJP: cap Min(0.48 x 70, 0.6 x 36) x 5.8625 = 126.6, tfl =
// 0.663 -> 3/4 in.; web weld wmin 3/16. Report: phi Mn = 0.9 x 65 x 3.135 x
// 88.9 / 4.275 / 12 = 317.8 kip-ft; bolts 8 x 21.65 = 173.2; bearing on the
// plate 2 (53.83 + 3 x 91.35) x 0.75 = 491.8, on the flange 2 (60.33 + 3 x
// 102.4) x 0.57 = 418.9; tension 0.9 x 36 x 11.74 x 0.75 = 285.2, rupture
// 0.75 x 58 x 9.738 x 0.75 = 317.7; block shear of the plate 0.75 x Min(0.6
// x 58 x 10.5 + 58 x 2.25, 0.6 x 36 x 15.75 + 58 x 2.25) = 353.0, of the
// flange 0.75 x Min(0.6 x 65 x 7.98 + 65 x 1.425, 0.6 x 50 x 11.97 + 65 x
// 1.425) = 302.9; compression 285.2; plate shear 0.6 x 36 x 0.75 x 5.8625 =
// 94.97; CJP weld 0.75 x 0.6 x 0.75 x 5.8625 x 58 = 114.8; column flanges
// 2 x 0.78 x 5.8625 x 0.6 x 50 = 274.4 and x 0.75 x 0.6 x 65 = 267.5.
//
// flange_plates_web_asd_us.txt, the same with Ma 168 kip-ft: Ff 112; rows
// 112 / (2 x 14.43) -> 4; the same plates; Mn / 1.67 = 211.5 kip-ft; plate
// shear 0.6 x 36 / 1.5 x 0.75 x 5.8625 = 63.32 against Fs 56.
//
// flange_plates_web_welded_lrfd_us.txt, Configuration 3 on the same members
// with a typed 1 in. top plate: top estimate b0 = Int(8 (7.5 - 1.71)) / 8 =
// 5.75, t0 = 168 / (0.9 x 36 x 5.75) = 0.902, kept at 1 in.; the column side
// after the bottom estimate (8.625 wide, 0.601 thick) takes a 3/8 fillet
// (0.3679 up; the plate left carries Fs) and raises the bottom plate to
// 84 / (21.6 x 5.1125) = 0.761 -> 7/8; the top plate on the flange:
// Int(8 x 6.36) / 8 = 6.25 with 1/4 welds, 6.5 inside the flange; p = 168 /
// 5.568 = 30.18, Lw = (30.18 - 6.25) / 2 = 11.96 < 10 (2.991)^0.5 -> L =
// 13.75, straight 12.25: 5.568 x Max(30.75, 30.2) = 171.2. The bottom plate
// afresh from 168 / (0.9 x 36 x 6.25) = 0.830, 8.75 wide, 1/4 welds of
// 30.18 / 2 = 15.09 each: L = 16.875, straight 15.375 (U 0.85), 7/8 in.
// Report: top tension 202.5 and 231.1, bottom compression at 8.75 + 15.375
// x 3.89 / 16.875 = 12.29 wide: 348.5, tension 248.1 and 283.1, welds 171.2
// each; plate shear 0.6 x 36 x 0.875 x 5.1125 = 96.63, fillet 0.6363 x 70 x
// 0.375 x 5.1125 = 85.39. The bottom plate's weld on the 0.57 flange may be
// up to 0.5075, written rounded down: 1/2.
//
// flange_plates_web_lrfd_metric.txt, the metric twin: W460X74 (d 457, bf
// 191, tf 14.5) with 342 kN-m on a W360X147 web (d 361, bf 371, tw 12.3, tf
// 19.8, k1 21), M22 A325M-N (0.75 x 330 x 380.1 = 94.08 kN), A36M: Ff =
// 748.4 kN, rows 748.4 / 188.2 -> 4; b = 100 + 76 = 176, Lp = 225 + 38 + 51
// = 314, wc 321.4, ab = 321.4 - 51 x 145.4 / 314 = 297.8; t1 = 11.17 -> 12
// mm; the fillet iterates to 8.28 mm, the plate left would need 374.2 kN /
// (150 x 147.9) = 16.9 mm: CJP, tfl = 374.2 / (150 x 164.5) = 15.2 -> 16
// mm. Report: phi Mn = 0.9 x 450 x 2016 x 1.46e6 / 2770 = 430.3 kN-m, bolts
// 752.7 kN, plate shear 394.8 kN, CJP 473.8 kN, column flanges 1348 / 1319
// kN; "2" mm for a sixteenth, decimal commas.
TEST_F(FlangePlatesToWebTest, GoldenReports) {
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    ExpectGolden("flange_plates_web_lrfd_us.txt", DesignRight());
    Aisc13("ASD", "US");
    FlangePlatesOnColumnWeb();
    RBeam.M = 2016;
    ExpectGolden("flange_plates_web_asd_us.txt", DesignRight());
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb(3);
    RMomToWebTopPlate.Thickness = 1;
    ExpectGolden("flange_plates_web_welded_lrfd_us.txt", DesignRight());
    Aisc13("LRFD", "Metric");
    MetricFlangePlatesOnColumnWeb();
    ExpectGolden("flange_plates_web_lrfd_metric.txt", DesignRight());
}

TEST_F(FlangePlatesToWebTest, PublishedValuesOfTheDesignExample) {
    // II.B-1: the flange force Mu / d, eight bolts in four rows of two, and
    // the beam's flexure at its flange holes (AISC 360-05 F13-1, Afn 0.57 x
    // (7.5 - 2 x 1) = 3.135 in^2): 318 kip-ft LRFD, 211 ASD.
    struct Case {
        const char* spec;
        float M, Ff, phiMn;
    };
    const Case cases[] = {{"LRFD", 3024, 168, 318}, {"ASD", 2016, 112, 211}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        Aisc13(c.spec, "US");
        FlangePlatesOnColumnWeb();
        RBeam.M = c.M;
        const auto lines = LinesOf(DesignRight());
        EXPECT_NEAR(ValueOf(LineAfter(lines, "= P/2 + M/d", 2)), c.Ff, 1e-3);
        EXPECT_EQ(MomToWebTopPlate.BoltRows, 4);
        EXPECT_EQ(MomToWebTopPlate.BoltLines, 2);
        EXPECT_EQ(MomToWebBolts.NumberOfBolts, 8);
        std::string flexure;
        for (const std::string& line : lines)
            if (line.find("  *Mn = ") != std::string::npos) flexure = line;
        EXPECT_NEAR(ValueOf(flexure.substr(flexure.find("  *Mn = ") + 3)), c.phiMn,
                    0.005f * c.phiMn);
        EXPECT_EQ(NGCount, 0);
    }
}

TEST_F(FlangePlatesToWebTest, BoltRowsAreSizedForTheLinesThePlateKeeps) {
    // A stored four-line plate on a W18X50: the flange has no room for outer
    // lines (0.5 < 2.67 x 7/8), so the plate keeps two, and its rows are
    // sized for two: 4 rows, 8 bolts carrying 173.2 kips (for four lines
    // the rows would be 2 and leave 4 bolts, 86.6 << 168).
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    RMomToWebTopPlate.BoltLines = 4;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(MomToWebTopPlate.BoltLines, 2);
    EXPECT_EQ(MomToWebTopPlate.BoltRows, 4);
    EXPECT_EQ(MomToWebBolts.NumberOfBolts, 8);
    EXPECT_EQ(MomToWebTopPlate.g1, 0);
    EXPECT_EQ(LineAfter(lines, " Shear Strength of Bolts = n*Fv"),
              "= 8 *  21.648 =  173.2 >_ 168 kips (OK) ");

    // A W24X146 (bf 12.9, k1 1 9/16) has the room: gmin 2 (1.5625 + 0.875) =
    // 4.875, gmax 10.65, room Int(11.55) / 4 = 2.75 >= 2.336: four lines with
    // the whole room as g1, b = 4.875 + 5.5 + 3 = 13.375, and 3024 / 24.7 =
    // 122.4 kips on 4 x 21.65 a row: 2 rows.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    Section(RBeam, "W24X146", "A992", 50, 65);
    RBeam.M = 3024;
    RBeam.EndOffset = 0.5f;
    RBeam.ef = 1.5f;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RMomToWebBolts.StdHole;
    RMomToWebTopPlate.BoltLines = 4;
    DesignRight(false);
    EXPECT_EQ(MomToWebTopPlate.BoltLines, 4);
    EXPECT_EQ(MomToWebTopPlate.BoltRows, 2);
    EXPECT_EQ(MomToWebTopPlate.g, 4.875f);
    EXPECT_EQ(MomToWebTopPlate.g1, 2.75f);
    EXPECT_EQ(MomToWebTopPlate.b, 13.375f);
    EXPECT_EQ(MomToWeb, MomToWebTopPlate);
    EXPECT_EQ(MomToWebBotPlate, MomToWebTopPlate);
}

TEST_F(FlangePlatesToWebTest, CompressionTrialEqualToTheForceCarriesIt) {
    // Over a short unbraced length (KL/r <= 25) the first compression trial
    // is t1 itself, whose strength is the flange force by construction; float
    // noise must not add a step. M 2225 k-in., Configuration 1 with one beam
    // (the column side needs less): Ff = 123.6, 3 rows, Lp 9.5, ab = 12.64 -
    // 2 x 5.64 / 9.5 = 11.45, t1 = 123.6 / (0.9 x 36 x 11.45) = 0.333 ->
    // 3/8 in. (a step more would round to 1/2). The column side needs 30.9 /
    // (21.6 x (5.8625 - 0.625)) = 0.273 for its 5/16 fillet.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb(1);
    RBeam.M = 2225;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(MomToWebTopPlate.BoltRows, 3);
    EXPECT_EQ(MomToWebTopPlate.Thickness, 0.375f);
    EXPECT_EQ(MomToWebBotPlate.Thickness, 0.375f);
    EXPECT_EQ(MomToWebTopPlate.w1, 0.3125f);
    EXPECT_EQ(NGCount, 0);
    // The stiffener opposite: (14.6 - 0.485) / 2 / 15.894 = 0.444 -> 1/2.
    EXPECT_EQ(MomToWebTopPlate.StiffenerThickness, 0.5f);
}

TEST_F(FlangePlatesToWebTest, MetricFlangeWeldIteratesToItsSize) {
    // The metric twin with a fillet kept: the iteration 748.4 kN / (610.85
    // (164.5 - 2 w)) from 5 mm goes 7.93, 8.24, ... 8.28 -> 9 mm; stopped at
    // a plain 0.75 it would end after one pass with 8 mm, 305.4 x 8 x 148.5
    // = 362.8 << 374.2 kN. With 9 mm: 305.4 x 9 x 146.5 = 402.7 kN.
    Aisc13("LRFD", "Metric");
    MetricFlangePlatesOnColumnWeb();
    RMomToWebKeepWeldType = -1;
    RMomToWebW1CJP = 0;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(MomToWebTopPlate.w1, 9);
    EXPECT_EQ(MomToWebBotPlate.w1, 9);
    EXPECT_EQ(LineAfter(lines, Phi() + "Rn = 0,75 * 0,8484*Fexx"),
              "= 402,7x10^3 >_ 374,2x10^3 N (OK) ");
}

TEST_F(FlangePlatesToWebTest, TopOfColumnDistanceOfTheDesignedSide) {
    // A beam near the top of the column: the designed side's own distance
    // is raised to the top plate (3/4 in.), in both modes; the other side's
    // stays.
    for (const char* side : {"Right", "Left"}) {
        for (const char* mode : {"Design", "Check"}) {
            SCOPED_TRACE(std::string(side) + " " + mode);
            Aisc13("LRFD", "US");
            FlangePlatesOnColumnWeb();
            RMomToWebTopPlate.Thickness = 0.75f;
            BeamNearTopOfColumn = -1;
            RTopOfColumnDistance = LTopOfColumnDistance = 0.25f;
            DesignMode = mode;
            LoadRightMomentSide();
            SideName = side;
            SideBeamLabel = std::string(side) + " Side Beam";
            DesignFlangePlatestoWeb();
            const bool right = std::string(side) == "Right";
            EXPECT_EQ(RTopOfColumnDistance, right ? 0.75f : 0.25f);
            EXPECT_EQ(LTopOfColumnDistance, right ? 0.25f : 0.75f);
        }
    }
    // Without the flag nothing moves.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    RTopOfColumnDistance = 0.25f;
    DesignRight(false);
    EXPECT_EQ(RTopOfColumnDistance, 0.25f);
}

TEST_F(FlangePlatesToWebTest, BeamFlangeBlockShearTakesTheBeamsHoles) {
    // Plate holes slotted along the beam (15/16 x 1 1/8) with standard holes
    // in the flange: the flange's net shear length takes its own 15/16 + 1/16
    // = 1, as its bearing lines do: Anv = 11.97 - 2 x 3.5 x 1 x 0.57 = 7.98.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    RMomToWebTopPlate.HoleLongitudinal = 1.125f;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "=11.97 - 2*"), "=11.97 - 2*(4 - 0.5)*(1)*0.57 ");
    EXPECT_TRUE(Has(lines, "=15.75 - 2*(4 - 0.5)*(1.1875)*0.75"));
}

TEST_F(FlangePlatesToWebTest, WeldCasesByConfigurationBeamsAndKinds) {
    // Fs = (168 + F_Shear) / 2, or / 4 with one beam and a stiffener (1, 4):
    // then the web weld 2 Fs / (T 0.75 x 0.8484 x 70) over the column's T =
    // 10 (0.189 in.) with its strength line; on a T of 2.6 it would be
    // 84 / (2.6 x 44.54) = 0.725, above T/4 = 0.65, and on 2.0 0.943, above
    // 3/4: CJP, stored as 0. Two beams or no stiffener: the minimum (none in
    // 2 and 5) and no strength line. Kept CJP kinds store no welds.
    struct Case {
        const char* what;
        int16_t config;
        bool leftBeam;
        float T, fShear;
        int16_t keep, w1Cjp, w2Cjp;
        const char* fsLine;
        int webLines; ///< lines from "3Weld to column web:" on, 0 without
        int16_t w2CjpAfter;
        bool w2Zero;
    };
    const Case cases[] = {
        {"both beams, 1", 1, true, 10, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/2 = (168 + 0)/2 = 84 kips ",
         3, 0, false},
        {"one beam, 1", 1, false, 10, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/4 = (168 + 0)/4 = 42 kips ",
         5, 0, false},
        {"one beam, 4", 4, false, 10, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/4 = (168 + 0)/4 = 42 kips ",
         5, 0, false},
        {"one beam, 4, T 2.6", 4, false, 2.6f, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/4", 5, -1, true},
        {"one beam, 4, T 2", 4, false, 2, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/4", 5, -1, true},
        {"2", 2, false, 10, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/2", 0, 0, true},
        {"5", 5, false, 10, 0, 0, 0, 0, "Fs = (Ff + F_Shear)/2", 0, 0, true},
        {"both kept CJP, 1", 1, false, 10, 0, -1, -1, -1, "Fs = (Ff + F_Shear)/4", 5, -1, true},
        {"F_Shear 20", 0, false, 10, 20, 0, 0, 0, "Fs = (Ff + F_Shear)/2 = (168 + 20)/2 = 94 kips ",
         3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Aisc13("LRFD", "US");
        FlangePlatesOnColumnWeb(c.config);
        if (c.leftBeam) Section(LBeam, "W18X50", "A992", 50, 65);
        Column.T = c.T;
        RFShear = c.fShear;
        RMomToWebKeepWeldType = c.keep;
        RMomToWebW1CJP = c.w1Cjp;
        RMomToWebW2CJP = c.w2Cjp;
        const auto lines = LinesOf(DesignRight());
        EXPECT_TRUE(Has(lines, c.fsLine));
        EXPECT_EQ(LinesFrom(lines, "3Weld to column web: "), c.webLines);
        EXPECT_EQ(MomToWebW2CJP, c.w2CjpAfter);
        const float wmin2 =
            MinimumWeld(max(MomToWebTopPlate.Thickness, MomToWebBotPlate.Thickness), Column.tw);
        for (const MomentToWebData* r : {&MomToWebTopPlate, &MomToWebBotPlate}) {
            if (c.w2Zero)
                EXPECT_EQ(r->w2, 0);
            else
                EXPECT_GE(r->w2, wmin2);
            if (c.keep) {
                EXPECT_EQ(r->w1, 0);
            }
        }
        if (c.w2CjpAfter) {
            EXPECT_TRUE(Has(lines, "Plate to web weld is CJP"));
        }
        EXPECT_EQ(NGCount, 0);
    }
}

TEST_F(FlangePlatesToWebTest, BeamNearTopOfColumnShearsOnePlaneOfTheFlanges) {
    // 0.78 x 5.8625 x 0.6 x 50 = 137.2 and x 0.75 x 0.6 x 65 = 133.8.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    BeamNearTopOfColumn = -1;
    const auto lines = LinesOf(DesignRight());
    const std::string yielding = Phi() + "Rn = tf*L*1  *0.6*Fy = 0.78 * 5.8625 * 1 * 0.6 * 50 ";
    EXPECT_EQ(LineAfter(lines, "3Yielding:"), yielding);
    EXPECT_EQ(LineAfter(lines, "3Yielding:", 2), "= 137.2 >_ 84 kips (OK) ");
    EXPECT_EQ(LineAfter(lines, "3Rupture:"),
              Phi() + "Rn = tf*L*0.75  *0.6*Fu = 0.78 * 5.8625 * 0.75  *0.6 * 65 ");
    EXPECT_EQ(LineAfter(lines, "3Rupture:", 2), "= 133.8 >_ 84 kips (OK) ");
}

TEST_F(FlangePlatesToWebTest, CheckModeFitsTheBoltRowsToThePlate) {
    // L 15, ef 1.5, setback 0.5, el 1.5, s 3: Int((15 - 1.5 - 1.5 - 0.5) / 3)
    // + 1 = 4 rows, el = 15 - 1.5 - 0.5 - 9 = 4. Nothing else is resized.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    DesignMode = "Check";
    for (MomentToWebData* r : {&RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->TotalLength = 15;
        r->Thickness = 0.75f;
        r->b = 7;
    }
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(MomToWebTopPlate.BoltRows, 4);
    EXPECT_EQ(MomToWebTopPlate.el, 4);
    EXPECT_EQ(MomToWebBolts.EdgeLong, 4);
    EXPECT_EQ(MomToWebBolts.NumberOfBolts, 8);
    EXPECT_EQ(MomToWebTopPlate.Thickness, 0.75f);
    EXPECT_EQ(LineAfter(lines, "Edge Distance on Plate Parallel to Beam Axis, el:"),
              "= 4 >_ 1.5 in.  (OK) ");
    EXPECT_EQ(Beam.ef, 1.5f);

    // A plate too short for one row has none, and says so.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    DesignMode = "Check";
    RMomToWebTopPlate.TotalLength = 2;
    RMomToWebTopPlate.Thickness = 0.75f;
    const std::string report = DesignRight();
    EXPECT_EQ(MomToWebTopPlate.BoltRows, 0);
    EXPECT_GT(NGCount, 0);
    EXPECT_FALSE(HasNonFiniteNumber(report));
}

TEST_F(FlangePlatesToWebTest, WeldedBottomPlateShearLagFromItsWeldedLength) {
    // Check mode, Configuration 3: the bottom plate's welded length 1.2 bf =
    // 9 gives U 0.75; 0.9 bf = 6.75 gives U 0, a rupture of 0 and the note.
    struct Case {
        float straight;
        const char* line;
        bool note;
    };
    const Case cases[] = {
        {9, "= 0.75 *0.75 * 8.75 * 0.875*58", false},
        {6.75f, "= 0.75 *0 * 8.75 * 0.875*58", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.straight);
        Aisc13("LRFD", "US");
        FlangePlatesOnColumnWeb(3);
        DesignMode = "Check";
        for (MomentToWebData* r : {&RMomToWebTopPlate, &RMomToWebBotPlate}) {
            r->Thickness = 0.875f;
            r->w1 = 0.375f;
            r->w2 = 0.1875f;
            r->w3 = 0.25f;
        }
        RMomToWebTopPlate.b = 6.25f;
        RMomToWebTopPlate.TotalLength = 13.75f;
        RMomToWebBotPlate.b = 8.75f;
        RMomToWebBotPlate.StraightLength = c.straight;
        RMomToWebBotPlate.TotalLength = c.straight + 1.5f;
        const auto lines = LinesOf(DesignRight());
        EXPECT_TRUE(Has(lines, c.line));
        EXPECT_EQ(Has(lines, "(U=0 when welded length of plate is << plate width.)"), c.note);
        if (c.note) {
            EXPECT_EQ(LineAfter(lines, c.line), "= 0 << 168 kips (NG) ");
        }
    }
}

TEST_F(FlangePlatesToWebTest, MessagesOnceInDesignModeNeverInBatch) {
    // A W8X10 for 7/8 in. bolts: gmin 0.17 + 2.75 = 2.92 against gmax 3.94 -
    // 2.25 = 1.69: the message, and the gage at gmin. Column flanges of 10
    // ksi under a CJP weld: 2 x 0.78 x 5.8625 x 0.6 x 10 = 54.9 << 84. A kept
    // fillet of 3/8 on column flanges of Fu 20: 0.78 x 20 / (0.707 x 70) =
    // 0.315 < 0.375. The batch run's XML elements come once a report run.
    struct Case {
        const char* message;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"Beam flange is not wide enough for .875 in.  bolts.",
         [] {
             Section(RBeam, "W8X10", "A992", 50, 65);
             RBeam.M = 200;
             RBeam.EndOffset = 0.5f;
             RBeam.ef = 1.5f;
         }},
        {"Column flange thickness cannot develop the force delivered by plate.",
         [] { Column.Fy = 10; }},
        {"Column flange thickness cannot develop weld Strength.",
         [] {
             Column.Fu = 20;
             RMomToWebKeepWeldType = -1;
             RMomToWebW1CJP = 0;
         }},
    };
    std::vector<std::pair<std::string, std::string>> summaries;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        summaries.emplace_back(part, kind);
    };
    for (const Case& c : cases) {
        for (const char* mode : {"Design", "Check"}) {
            for (const bool batch : {false, true}) {
                SCOPED_TRACE(std::string(c.message) + " " + mode + (batch ? " batch" : ""));
                Aisc13("LRFD", "US");
                prompts_.Clear();
                summaries.clear();
                FlangePlatesOnColumnWeb();
                c.setUp();
                DesignMode = mode;
                BatchMode = batch ? -1 : 0;
                DesignRight();
                int shown = 0;
                for (const platform::PromptRecord& r : prompts_.Shown()) {
                    EXPECT_EQ(r.title, "KestrumWin");
                    if (r.prompt == c.message) ++shown;
                }
                EXPECT_EQ(shown, !batch && std::string(mode) == "Design" ? 1 : 0);
                ASSERT_EQ(summaries.size(), batch ? 1u : 0u);
                if (batch) {
                    EXPECT_EQ(summaries[0].first, "FLANGE PLATES_INTO_COLUMN_WEB");
                    EXPECT_EQ(summaries[0].second, "Moment");
                }
                EXPECT_EQ(ReportOn, 0);
            }
        }
    }
    // The gage ends at the minimum.
    Aisc13("LRFD", "US");
    FlangePlatesOnColumnWeb();
    Section(RBeam, "W8X10", "A992", 50, 65);
    RBeam.M = 200;
    DesignRight(false);
    EXPECT_FLOAT_EQ(MomToWebTopPlate.g, 2.92f);
    // A silent batch run writes no XML.
    BatchMode = -1;
    summaries.clear();
    DesignRight(false);
    EXPECT_TRUE(summaries.empty());
}

TEST_F(FlangePlatesToWebTest, BadInputEndsInFailingChecksNeverInfinities) {
    // Each case ends (bolt rows at most 100, every search and widening
    // bounded, every division guarded) and its report says NG.
    struct Case {
        const char* what;
        int16_t config;
        std::function<void()> spoil;
        bool checked = false; ///< designed first, then checked as spoilt
    };
    const auto plates = [](const std::function<void(MomentToWebData&)>& f) {
        for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate})
            f(*r);
    };
    const Case cases[] = {
        {"a bolt without strength", 0, [] { RMomToWebBolts.BoltStrength = 0; }},
        {"a bolt without diameter", 0, [] { RMomToWebBolts.Diameter = 0; }},
        {"bolts without spacing", 0, [] { RMomToWebBolts.SpacingLong = 0; }},
        {"no bolt lines, checked", 0, [&] { plates([](MomentToWebData& r) { r.BoltLines = 0; }); },
         true},
        {"a zero plate, checked", 3, [&] { plates([](MomentToWebData& r) { r.Thickness = 0; }); },
         true},
        {"plates without Fy", 0, [&] { plates([](MomentToWebData& r) { r.Fy = 0; }); }},
        {"plates without Fu", 0, [&] { plates([](MomentToWebData& r) { r.Fu = 0; }); }},
        {"welded plates without Fy", 3, [&] { plates([](MomentToWebData& r) { r.Fy = 0; }); }},
        {"no electrode", 0, [] { Fexx = 0; }},
        {"no electrode, welded", 3, [] { Fexx = 0; }},
        {"a column without sizes", 0, [] { Column = MemberData{}; }},
        {"a column without sizes, welded", 4, [] { Column = MemberData{}; }},
        {"a beam without sizes", 0,
         [] {
             RBeam = MemberData{};
             RBeam.Name = "W18X50";
             RBeam.M = 3024;
             RBeam.MomentKind = "Flange Plates";
         }},
        {"a beam flange without width, welded", 3, [] { RBeam.BF = 0; }},
        {"a flange no wider than 2 k1 (M not above 2 w)", 0, [] { Column.k1 = 7.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Aisc13("LRFD", "US");
        FlangePlatesOnColumnWeb(c.config);
        if (c.checked) {
            DesignRight(false);
            RMomToWeb = MomToWeb;
            RMomToWebTopPlate = MomToWebTopPlate;
            RMomToWebBotPlate = MomToWebBotPlate;
            RMomToWebBolts = MomToWebBolts;
            RBeam = Beam;
            DesignMode = "Check";
        }
        c.spoil();
        const std::string report = DesignRight();
        EXPECT_GT(NGCount, 0);
        EXPECT_FALSE(HasNonFiniteNumber(report));
        for (const MomentToWebData* r : {&MomToWeb, &MomToWebTopPlate, &MomToWebBotPlate})
            for (const float v : {r->Thickness, r->b, r->TotalLength, r->StraightLength, r->w1,
                                  r->w2, r->w3, r->g, r->g1, r->StiffenerThickness})
                EXPECT_TRUE(std::isfinite(v));
        EXPECT_GE(MomToWebTopPlate.BoltRows, 0);
        EXPECT_LE(MomToWebTopPlate.BoltRows, 100);
        EXPECT_TRUE(std::isfinite(Beam.ef));
    }
}

} // namespace
