// The directly welded flanges: groove welds to a column flange or an HSS
// face, and flange extension plates between the flanges of a column web.
#include "design/moment/directly_welded.h"
#include "design/shear/interface_summary.h"
#include "tests/design/moment/moment_joints.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/welds.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class DirectlyWeldedTest : public DesignTest {
  protected:
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    /// The right side designed as the design run does it; the report's
    /// text when `report`.
    std::string DesignRight(bool report = true) {
        LoadRightMomentSide();
        if (!report) {
            DesignDirectlyWelded();
            return {};
        }
        return ReportOf([] { DesignDirectlyWelded(); });
    }
};

// Golden files, read line by line against the report rules; the numbers
// checked by hand (E70XX, 0.9 / 0.75 / 1 in LRFD).
//
// directly_welded_flange_lrfd_us.txt, AISC Design Example II.B-3 (v13.0):
// W18X50 on a W14X99 flange, Mu 252 kip-ft: Ff = 3024 / (18 - 0.57) =
// 173.49; the groove weld 0.9 x 50 x Min(14.6, 7.5) x 0.57 = 192.4, the
// flange's own strength, so the CJP weld carries the whole flange force.
//
// extension_plates_web_lrfd_us.txt, a W18X50 (M 2400 k-in.) on a W14X90
// web, Configuration 6, A36 plates, a 1.5, F_Shear 10: Ff = 2400 / 17.43 =
// 137.69; L' = (14.5 - 0.44) / 2 + 1.5 = 8.53; Ls = 7.25 - 1.4375 = 5.8125;
// Fs = 147.69 / 2 = 73.85. Sizing: t_y = 137.69 / (0.9 x 36 x 7.5) = 0.5666,
// t_u = 137.69 / (0.75 x 58 x 7.5) = 0.4221, t_w = 8.53 / (0.56 (29000 /
// 36)^0.5 = 15.894) = 0.5367, buckling over L' from t_w in sixteenths: t_b
// = 0.6617 (Fcr 30.95, 138.2 kips); tf + 1/8 = 0.695 governs: 3/4. Flange
// weld 1.4531 - (2.1116 - 73.85 / 89.08)^0.5 = 0.3206 -> 3/8 (wmin 1/4);
// plate shear needs 73.85 / (21.6 x 5.0625) = 0.675 < 3/4; web weld wmin
// 3/16. Top at least tf + 1/4 = 0.82 -> 7/8, bottom tf + 3/8 = 0.945 -> 1.
// Report with t 7/8: yielding 0.9 x 36 x 7.5 x 0.875 = 212.6, fracture
// 0.75 x 58 x 7.5 x 0.875 = 285.5, plate shear 0.6 x 36 x 0.875 x 5.0625 =
// 95.68, L'/t 9.749, KL/r 1.2 x 3.464 x 1.5 / 0.875 = 7.126 (Fcr = Fy),
// 212.6, fillet 0.75 x 0.8484 x 70 x 0.375 x 5.0625 = 84.56, column flanges
// 2 x 0.71 x 5.8125 x 0.6 x 50 = 247.6.
//
// extension_plates_web_lrfd_metric.txt, the metric twin: W460X74 (d 457,
// tf 14.5, bf 191) on a W360X134 web (bf 368, tw 11.2, tf 18, k1 21), A36M,
// a 38, F_Shear 44,500 N, M 271 kN-m: Ff = 271e6 / 442.5 = 612,429 N; L' =
// 216.4, Ls = 163, Fs = 328,464. t_y 14.25, t_u 10.69, t_w 216.4 / 15.839
// = 13.66, t_b 17.66 (Fcr 217.9, 661.4 kN) -> 18 mm; flange weld 40.75 -
// (1660.6 - 328,464 / 610.85)^0.5 = 7.24 -> 8 mm, wmin 6; plate shear
// needs 14.9 mm. Top 14.5 + 6 -> 21, bottom 14.5 + 10 -> 25. Report with
// 21 mm: yielding 902.5 kN, fracture 1203 kN, plate shear 0.6 x 250 x 21 x
// 147 = 463.1 kN, L'/t 10.305, KL/r 7.522, fillet 0.6363 x 480 x 8 x 147 =
// 359.2 kN, column flanges 0.6 x 345 x 2 x 18 x 163 = 1215 kN; decimal
// commas and "/2 + * ".
//
// directly_welded_hss_lrfd_us.txt, a W18X50 on an HSS12X12X1/2 (t 0.465, A
// 20.9) carrying 200 kips, M 1200 k-in.: Ff 68.85, groove weld 192.4; fa =
// 9.569, Qf = 1 - 0.3 x 0.19139 x 1.19139 = 0.9316; R1 = 0.9316 x 0.95 x 10
// x 50 x 0.465^2 x 7.5 / 12 = 59.80 << 68.85 (NG); 0.95 (12 - 1.395) =
// 10.075 is not below 7.5, so the yield lines do not apply.
TEST_F(DirectlyWeldedTest, GoldenReports) {
    DirectlyWeldedToColumnFlange();
    ExpectGolden("directly_welded_flange_lrfd_us.txt", DesignRight());
    Restart("LRFD", "US");
    ExtensionPlatesOnColumnWeb();
    ExpectGolden("extension_plates_web_lrfd_us.txt", DesignRight());
    EXPECT_EQ(NGCount, 0);
    Restart("LRFD", "Metric");
    MetricExtensionPlatesOnColumnWeb();
    ExpectGolden("extension_plates_web_lrfd_metric.txt", DesignRight());
    EXPECT_EQ(NGCount, 0);
    Restart("LRFD", "US");
    DirectlyWeldedToHss("W18X50", 200);
    ExpectGolden("directly_welded_hss_lrfd_us.txt", DesignRight());
}

TEST_F(DirectlyWeldedTest, GrooveWeldOfDesignExampleInBothMethods) {
    // II.B-3: the flange force against the flange's own strength; ASD with
    // Ma 168 kip-ft: 2016 / 17.43 = 115.7 against 50 / 1.67 x 7.5 x 0.57 =
    // 128.0.
    struct Case {
        const char* spec;
        float M;
        const char* line;
    };
    const Case cases[] = {
        {"LRFD", 3024, "= 192.4 >_ 173.5 kips (OK) "},
        {"ASD", 2016, "= 128. >_ 115.7 kips (OK) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        Restart(c.spec, "US");
        DirectlyWeldedToColumnFlange(c.M);
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(LineAfter(lines, "Full Penetration Weld", 2), c.line);
        EXPECT_EQ(Beam.EndOffset, 0.375f);
    }
}

// A reduced beam section of a special frame (W24X68 on W14X132, A992, Ry
// 1.1) carries its probable moment Mf at the face on the whole section: a
// flange takes bf tf / Zx = 8.97 x 0.585 / 177 of Mf, and its CJP weld is as
// strong as the flange at Ry Fy, so the weld holds exactly while Mf <= Mpe
// = 1.1 x 50 x 177 = 9735. Mf 8125: 240.9 against 1.1 x 50 x 8.97 x 0.585 =
// 288.6 (the flange-only force 8125 / 23.115 = 351.5 against 0.9 Fy b t =
// 236.1 failed every such beam); Mf 9800 > Mpe: 290.5, NG. Outside the
// seismic frame the whole moment stays on the flanges.
TEST_F(DirectlyWeldedTest, AReducedBeamSectionsFlangeWeldCarriesItsShareOfTheFaceMoment) {
    struct Case {
        bool rbs;
        float M;
        const char* force;
        const char* verdict;
    };
    const Case cases[] = {
        {true, 8125, "= 240.9 kips ", "= 288.6 >_ 240.9 kips (OK) "},
        {true, 9800, "= 290.5 kips ", "= 288.6 << 290.5 kips (NG) "},
        {false, 8125, "= 351.5 kips ", "= 236.1 << 351.5 kips (NG) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M);
        Restart("LRFD", "US");
        SeismicMode = RGreaterThan3 = PQ358RBS = c.rbs ? -1 : 0;
        ConnectionTypeCode = kBeamToColumnFlange;
        Section(Column, "W14X132", "A992", 50, 65);
        RightMomentBeam("W24X68", "Direct Welding", c.M);
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(LineAfter(lines, "1Weld Strength", 4), c.force);
        EXPECT_EQ(LineAfter(lines, "Full Penetration Weld", 2), c.verdict);
        if (c.rbs && c.M == 8125) {
            EXPECT_EQ(LineAfter(lines, "1Weld Strength", 3), "= 0/2 + 8125 * 8.97 * 0.585 / 177 ")
                << "the share of the moment typed";
            EXPECT_EQ(LineAfter(lines, "Full Penetration Weld", 1),
                      "= 1 * 1.1 * 50 * 8.97 * 0.585 ");
        }
    }
}

TEST_F(DirectlyWeldedTest, SetbackOnAFlangeOrHssFaceStaysBetweenTheLimits) {
    // 3/8 in. (10 mm) at most, 3/16 in. (5 mm) at least; in Check mode the
    // setback is the user's.
    struct Case {
        const char* units;
        const char* mode;
        int16_t code;
        float typed, expected;
    };
    const Case cases[] = {
        {"US", "Design", kBeamToColumnFlange, 0.5f, 0.375f},
        {"US", "Design", kBeamToColumnFlange, 0.1f, 0.1875f},
        {"US", "Design", kBeamToColumnFlange, 0.25f, 0.25f},
        {"US", "Design", kBeamToHssColumn, 0.5f, 0.375f},
        {"US", "Check", kBeamToColumnFlange, 0.5f, 0.5f},
        {"Metric", "Design", kBeamToColumnFlange, 12, 10},
        {"Metric", "Design", kBeamToColumnFlange, 0.1f, 5},
        {"Metric", "Design", kBeamToHssColumn, 7, 7},
        {"Metric", "Check", kBeamToColumnFlange, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.mode + " " + std::to_string(c.typed));
        Restart("LRFD", c.units);
        if (std::string(c.units) == "US") {
            DirectlyWeldedToColumnFlange();
        } else {
            Section(Column, "W360X147", "A992M", 345, 450);
            Section(RBeam, "W460X74", "A992M", 345, 450);
            LBeam.Name = "None";
            RBeam.M = 340e6f;
            RBeam.MomentKind = "Direct Welding";
        }
        ConnectionTypeCode = c.code;
        DesignMode = c.mode;
        RBeam.EndOffset = c.typed;
        DesignRight(false);
        EXPECT_FLOAT_EQ(Beam.EndOffset, c.expected);
    }
}

TEST_F(DirectlyWeldedTest, AsdFilletIsSizedWithTheFactorItsReportUses) {
    // The W14X90 web joint in ASD. The fillet of the plate to each
    // half-flange comes from 2 x (1/2) x 0.8484 x 70 = 59.39 per unit size
    // and length: w = 1.4531 - (2.1116 - 73.85 / 59.39)^0.5 = 0.5214 -> 9/16,
    // 0.5 x 0.8484 x 70 x 0.5625 x (5.8125 - 1.125) = 78.29 kips; a fixed
    // 0.75 would give 3/8 and 56.37 << 73.85. The plate shear along the
    // shorter weld needs 73.85 / (0.6 x 36 / 1.5 x 4.6875) = 1.094 in.: both
    // plates become 1 1/4, while the stiffener opposite keeps the 1 in. of
    // the first thickness until the report aligns it.
    Restart("ASD", "US");
    ExtensionPlatesOnColumnWeb();
    DesignRight(false);
    EXPECT_EQ(MomToWebW1CJP, 0);
    for (const MomentToWebData* r : {&MomToWeb, &MomToWebTopPlate, &MomToWebBotPlate}) {
        EXPECT_EQ(r->w1, 0.5625f);
        EXPECT_EQ(r->ExtensionThickness, 1.25f);
        EXPECT_EQ(r->StiffenerThickness, 1.0f);
    }
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "3   "), "3   1.25 in.  Flange Extension Plate - A36 ");
    EXPECT_EQ(LineAfter(lines, "(1/FS)Rn = (1/2) * 0.8484*Fexx*w*Lw"),
              "= 78.295 >_ 73.847 kips (OK) ");
    // The one failure is the beam's own: its flange carries (1/1.67) x 50 x
    // 7.5 x 0.57 = 128.0 of the 137.7 kips that 2400 k-in. put there.
    EXPECT_EQ(NGCount, 1);
    EXPECT_EQ(LineAfter(lines, "= (1/1.67) * 50 * 7.5 * 0.57"), "= 128. << 137.7 kips (NG) ");
    EXPECT_EQ(MomToWebTopPlate.StiffenerThickness, 1.25f);
    EXPECT_EQ(MomToWebBotPlate.StiffenerThickness, 1.25f);
}

TEST_F(DirectlyWeldedTest, CJPPlateWeldCarriesTheAsdFactor) {
    // ASD, E60XX, plates of 50 ksi, the CJP weld kept: the weld is worth
    // 0.32 x 60 = 19.2 per unit thickness and length, below the plate's own
    // shear 0.6 x 50 / 1.5 = 20, so it governs: 0.32 x 60 x 0.875 x 5.8125 =
    // 97.65 kips (0.48 unfactored would print 146.5).
    Restart("ASD", "US");
    Fexx = 60;
    ExtensionPlatesOnColumnWeb();
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->Fy = 50;
        r->Fu = 65;
    }
    RMomToWebKeepWeldType = -1;
    RMomToWebW1CJP = -1;
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(MomToWebTopPlate.w1, 0);
    EXPECT_EQ(MomToWebBotPlate.w1, 0);
    EXPECT_EQ(MomToWebTopPlate.ExtensionThickness, 0.875f);
    EXPECT_TRUE(Has(lines, "Plate to flange weld is CJP"));
    const std::string weld = "(1/FS)Rn = 0.32*Fexx*tp*Lw = 0.32 * 60 * 0.875 * 5.8125 ";
    EXPECT_EQ(LineStarting(lines, "(1/FS)Rn = 0.32"), weld);
    EXPECT_NEAR(ValueOf(LineAfter(lines, weld.substr(0, 20))), 97.65f, 0.01f);
    EXPECT_NEAR(ValueOf(LineAfter(lines, "= (1/1.5)  *0.6 * 50 * 0.875  * 5.8125")), 101.7f, 0.05f);
}

TEST_F(DirectlyWeldedTest, WeldCasesByConfigurationAndBeams) {
    // Four welds only with a stiffener opposite (7, 10) and one beam: Fs =
    // 147.69 / 4 = 36.92 and the web weld over T = 10, 73.85 / (0.75 x
    // 0.8484 x 70 x 10) = 0.166 -> the minimum 3/16, worth 83.51 against 2 Fs.
    // A web of T 1/2 needs 3.3 in. of fillet: CJP, stored as the minimum, and
    // the plate 73.85 / (36 x 0.5) = 4.1 -> 4 1/4 in. thick for it. Every
    // other case has two welds: the minimum web weld (none in 8) and a CJP
    // kind kept as it was.
    struct Case {
        const char* what;
        int16_t config;
        bool leftBeam;
        float T;
        int16_t w2CjpBefore;
        const char* fsLine;
        int webLines; ///< lines of the "3Weld to column web:" block, 0 without
        float w2;
        int16_t w2CjpAfter;
    };
    const Case cases[] = {
        {"7, both beams", 7, true, 10, 0, "Fs = (Ff + F_Shear)/2", 3, 0.1875f, 0},
        {"7, both beams, CJP kept", 7, true, 10, -1, "Fs = (Ff + F_Shear)/2", 3, 0.1875f, -1},
        {"7, one beam", 7, false, 10, 0, "Fs = (Ff + F_Shear)/4", 5, 0.1875f, 0},
        {"10, one beam", 10, false, 10, -1, "Fs = (Ff + F_Shear)/4", 5, 0.1875f, 0},
        {"10, short web", 10, false, 0.5f, 0, "Fs = (Ff + F_Shear)/4", 5, 0.1875f, -1},
        {"6", 6, false, 10, 0, "Fs = (Ff + F_Shear)/2", 3, 0.1875f, 0},
        {"8", 8, false, 10, 0, "Fs = (Ff + F_Shear)/2", 0, 0, 0},
        {"9", 9, false, 10, 0, "Fs = (Ff + F_Shear)/2", 3, 0.1875f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("LRFD", "US");
        ExtensionPlatesOnColumnWeb(c.config);
        if (c.leftBeam) Section(LBeam, "W18X50", "A992", 50, 65);
        Column.T = c.T;
        RMomToWebW2CJP = c.w2CjpBefore;
        const auto lines = LinesOf(DesignRight());
        EXPECT_FALSE(LineStarting(lines, c.fsLine).empty());
        EXPECT_EQ(MomToWebTopPlate.w2, c.w2);
        EXPECT_EQ(MomToWebBotPlate.w2, c.w2);
        EXPECT_EQ(MomToWeb.w2, c.w2);
        EXPECT_EQ(MomToWebW2CJP, c.w2CjpAfter);
        std::size_t block = 0;
        while (block < lines.size() && lines[block] != "3Weld to column web: ")
            ++block;
        EXPECT_EQ(block < lines.size() ? static_cast<int>(lines.size() - block) : 0, c.webLines);
        EXPECT_EQ(NGCount, 0);
    }
    // The four-weld strength line of configuration 10.
    Restart("LRFD", "US");
    ExtensionPlatesOnColumnWeb(10);
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(lines.back(), "= 83.514 >_ 73.847 kips (OK) ");
    EXPECT_EQ(MomToWebTopPlate.w1, 0.25f);
}

TEST_F(DirectlyWeldedTest, FlangeWeldKind) {
    // The fillet from the closed form becomes CJP (stored as 0) when it
    // exceeds 3/4 in. (18.75 mm) or Ls/6 or cannot carry Fs at all, unless
    // the user's kind is kept. Sizes for the W14X90 web (Ls 5.8125, 89.08
    // per unit size and length): F_Shear 162.5 gives w = 0.80; 300 a negative
    // discriminant; with k1 3.5 (Ls 3.75, Ls/6 0.625) F_Shear 7.1 gives 0.680.
    // Metric (Ls 163, 610.85): F_Shear 890,271 N gives w = 20 mm.
    struct Case {
        const char* what;
        const char* units;
        int16_t keep, cjpBefore;
        float fShear, k1;
        int16_t cjpAfter;
        bool wminFillet; ///< the fillet is the minimum size (else its own)
    };
    const Case cases[] = {
        {"a fillet of 3/8", "US", 0, -1, 10, 0, 0, false},
        {"above 3/4 in.", "US", 0, 0, 162.5f, 0, -1, false},
        {"above Ls/6", "US", 0, 0, 7.1f, 3.5f, -1, false},
        {"no fillet carries it", "US", 0, 0, 300, 0, -1, false},
        {"CJP kept", "US", -1, -1, 10, 0, -1, false},
        {"fillet kept where none carries it", "US", -1, 0, 300, 0, 0, true},
        {"above 18.75 mm", "Metric", 0, 0, 890271, 0, -1, false},
        {"a fillet of 8 mm", "Metric", 0, -1, 44500, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("LRFD", c.units);
        if (std::string(c.units) == "US")
            ExtensionPlatesOnColumnWeb();
        else
            MetricExtensionPlatesOnColumnWeb();
        if (c.k1 > 0) Column.k1 = c.k1;
        RFShear = c.fShear;
        RMomToWebKeepWeldType = c.keep;
        RMomToWebW1CJP = c.cjpBefore;
        const auto lines = LinesOf(DesignRight());
        EXPECT_EQ(MomToWebW1CJP, c.cjpAfter);
        EXPECT_EQ(Has(lines, "Plate to flange weld is CJP"), c.cjpAfter != 0);
        const float tMax =
            max(MomToWebTopPlate.ExtensionThickness, MomToWebBotPlate.ExtensionThickness);
        const float wmin = MinimumWeld(tMax, Column.tf);
        for (const MomentToWebData* r : {&MomToWeb, &MomToWebTopPlate, &MomToWebBotPlate}) {
            if (c.cjpAfter)
                EXPECT_EQ(r->w1, 0);
            else if (c.wminFillet)
                EXPECT_EQ(r->w1, wmin);
            else
                EXPECT_GT(r->w1, wmin);
        }
    }
}

TEST_F(DirectlyWeldedTest, FlangePlateConfigurationIsDesignedAsTheFirstExtensionPlate) {
    ExtensionPlatesOnColumnWeb(3);
    DesignRight(false);
    EXPECT_EQ(MomToWeb.Configuration, 6);
    EXPECT_EQ(MomToWebTopPlate.Configuration, 6);
    EXPECT_EQ(MomToWebBotPlate.Configuration, 6);
    // Check mode leaves it as it is.
    Restart("LRFD", "US");
    ExtensionPlatesOnColumnWeb(3);
    DesignMode = "Check";
    DesignRight(false);
    EXPECT_EQ(MomToWeb.Configuration, 3);
}

TEST_F(DirectlyWeldedTest, BeamNearTopOfColumnShearsOnePlaneOfTheFlanges) {
    ExtensionPlatesOnColumnWeb();
    BeamNearTopOfColumn = -1;
    const auto lines = LinesOf(DesignRight());
    // 0.71 x 5.8125 x 0.6 x 50 = 123.8.
    EXPECT_EQ(LineStarting(lines, "\xD8Rn = tf*L*"),
              "\xD8Rn = tf*L*1  *0.6*Fy = 0.71 * 5.8125 * 1  *0.6 * 50 ");
    EXPECT_EQ(LineAfter(lines, "\xD8Rn = tf*L*"), "= 123.8 >_ 73.847 kips (OK) ");
}

TEST_F(DirectlyWeldedTest, CheckModeJudgesThePlatesAsTyped) {
    // Typed 1/2 in. plates with 3/16 welds: nothing is resized, the
    // stiffener opposite takes the plate's thickness, and the plates fail
    // in yielding: 0.9 x 36 x 7.5 x 0.5 = 121.5 << 137.7.
    ExtensionPlatesOnColumnWeb();
    DesignMode = "Check";
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate}) {
        r->ExtensionThickness = 0.5f;
        r->StiffenerThickness = 0.3125f;
        r->w1 = r->w2 = 0.1875f;
    }
    const auto lines = LinesOf(DesignRight());
    EXPECT_EQ(Beam.EndOffset, 0.5f);
    EXPECT_EQ(MomToWebW1CJP, 0);
    for (const MomentToWebData* r : {&MomToWebTopPlate, &MomToWebBotPlate}) {
        EXPECT_EQ(r->ExtensionThickness, 0.5f);
        EXPECT_EQ(r->StiffenerThickness, 0.5f);
        EXPECT_EQ(r->w1, 0.1875f);
    }
    EXPECT_EQ(MomToWeb.StiffenerThickness, 0.3125f);
    EXPECT_EQ(LineAfter(lines, "= 0.9  * 36 * 7.5 * 0.5"), "= 121.5 << 137.7 kips (NG) ");
    // Without the report nothing changes at all.
    Restart("LRFD", "US");
    ExtensionPlatesOnColumnWeb();
    DesignMode = "Check";
    RMomToWebTopPlate.StiffenerThickness = 0.3125f;
    DesignRight(false);
    EXPECT_EQ(MomToWebTopPlate, RMomToWebTopPlate);
    EXPECT_EQ(Beam, RBeam);
}

TEST_F(DirectlyWeldedTest, FemaModeWritesTheHeadingAndLeavesTheRestToTheFemaReport) {
    int summaries = 0;
    PrintSummaryForInterfaceHook = [&](const std::string&, const std::string&) { ++summaries; };
    for (const int16_t code : {kBeamToColumnWeb, kBeamToColumnFlange}) {
        SCOPED_TRACE(code);
        Restart("LRFD", "US");
        ExtensionPlatesOnColumnWeb();
        ConnectionTypeCode = code;
        FemaMode = -1;
        BatchMode = -1;
        // The report off: nothing at all happens.
        DesignRight(false);
        EXPECT_EQ(ReportOn, 0);
        EXPECT_EQ(MomToWebTopPlate, RMomToWebTopPlate);
        EXPECT_EQ(Beam, RBeam);
        const auto lines = LinesOf(ReportOf([] {
            DesignDirectlyWelded();
            EXPECT_EQ(ReportOn, -1);
        }));
        // The side's heading, then the FEMA-350 report's own lines.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], " ");
        EXPECT_EQ(lines[1], "1Right Side Beam - W18X50 ");
        EXPECT_EQ(lines[2], "2Connection to Column Flange Using FEMA-350 ");
        EXPECT_EQ(Report().HeadingList.List(1), "Right Side Beam - W18X50 Moment Connection");
        EXPECT_EQ(MomToWebTopPlate, RMomToWebTopPlate);
        EXPECT_EQ(Beam.EndOffset, 0.5f);
    }
    EXPECT_EQ(summaries, 0);
}

TEST_F(DirectlyWeldedTest, MessageAndBatchSummaryOncePerRun) {
    // A CJP plate weld on column flanges of 10 ksi: 0.6 x 10 x 2 x 0.71 x
    // 5.8125 = 49.5 << 73.85 kips, so the message comes in Design mode, once,
    // never in a batch run or in Check mode. The batch run's XML elements
    // come once per report run, never in a silent run or outside a batch.
    std::vector<std::pair<std::string, std::string>> summaries;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        summaries.emplace_back(part, kind);
    };
    const std::string message =
        "Column flange thickness cannot develop the force delivered by plate.";
    struct Case {
        const char* mode;
        bool batch, report;
        int messages, xml;
    };
    const Case cases[] = {
        {"Design", false, true, 1, 0},  {"Design", true, true, 0, 1},
        {"Design", true, false, 0, 0},  {"Check", false, true, 0, 0},
        {"Design", false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.batch ? " batch" : "") + (c.report ? " report" : ""));
        Restart("LRFD", "US");
        prompts_.Clear();
        summaries.clear();
        ExtensionPlatesOnColumnWeb();
        Column.Fy = 10;
        RMomToWebKeepWeldType = -1;
        RMomToWebW1CJP = -1;
        DesignMode = c.mode;
        BatchMode = c.batch ? -1 : 0;
        DesignRight(c.report);
        int shown = 0;
        for (const platform::PromptRecord& r : prompts_.Shown()) {
            EXPECT_EQ(r.title, "KestrumWin");
            if (r.prompt == message) ++shown;
        }
        EXPECT_EQ(shown, c.messages);
        ASSERT_EQ(static_cast<int>(summaries.size()), c.xml);
        for (const auto& [part, kind] : summaries) {
            EXPECT_EQ(part, "DIRECT WELDING");
            EXPECT_EQ(kind, "Moment");
        }
    }
    // A fillet weld never asks.
    Restart("LRFD", "US");
    prompts_.Clear();
    ExtensionPlatesOnColumnWeb();
    Column.Fy = 10;
    DesignRight(false);
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(DirectlyWeldedTest, HssFace) {
    // W16X100 (bf 10.4, tf 0.985) on the same HSS: Ff = 1200 / 16.015 =
    // 74.93; R1 = 0.9316 x 0.95 x 10 x 50 x 0.216225 x 10.4 / 12 = 82.92
    // (the flange's own 0.9 x 50 x 0.985 x 10.4 = 461.0 does not govern);
    // 10.075 < 10.4 < 12, so the yield lines hold: 0.9316 x 0.9 x 50 x
    // 0.216225 x (2 x 0.985 / 1.6 + 3 / (1 - 10.4 / 12)^0.5) = 85.63.
    DirectlyWeldedToHss("W16X100", 200);
    auto lines = LinesOf(DesignRight());
    EXPECT_NEAR(ValueOf(LineAfter(lines, "= 0.95 * 10 * 50")), 82.92f, 0.01f);
    EXPECT_EQ(LineStarting(lines, "\xD8Rn = 82.9"), "\xD8Rn = 82.924 >_ 74.93 kips (OK) ");
    EXPECT_EQ(LineStarting(lines, "0.95 * B"),
              "0.95 * B << b1:  0.95*10.605 = 10.075 < 10.4   in. (OK) ");
    EXPECT_EQ(LineStarting(lines, "b1 << b0"), "b1 << b0 :  10.4 < 12   in. (OK) ");
    EXPECT_NEAR(ValueOf(LineAfter(lines, "= 0.9   * 50 * 0.465^2")), 85.63f, 0.01f);
    EXPECT_FALSE(Has(lines, "3Yield line equations not valid."));
    EXPECT_EQ(NGCount, 0);

    // No axial load (or tension): Qf = 1 and no stress line; R1 = 0.95 x 10
    // x 50 x 0.216225 x 7.5 / 12 = 64.19 for the W18X50.
    for (const float P : {0.0f, -50.0f}) {
        Restart("LRFD", "US");
        DirectlyWeldedToHss("W18X50", P);
        lines = LinesOf(DesignRight());
        EXPECT_TRUE(Has(lines, "Column P is zero or Tensile (Negative), Qf = 1"));
        EXPECT_FALSE(Has(lines, "Fa = P / A"));
        EXPECT_EQ(LineAfter(lines, "= 0.95 * 10 * 50"), "= 64.192 kips ");
    }

    // Beams on the wide face of a rectangular tube take its depth as b0.
    Restart("LRFD", "US");
    DirectlyWeldedToHss("W18X50", 0);
    Column.d = 16;
    Column.HSSWideFace = -1;
    lines = LinesOf(DesignRight());
    EXPECT_EQ(LineStarting(lines, "b1 = bf"), "b1 = bf = 7.5 in.     bo = HSS width = 16 in. ");
}

TEST_F(DirectlyWeldedTest, BadInputEndsInFailingChecksNeverInfinities) {
    // Each case ends (the buckling search stops 4 in. past t_w, every
    // division guarded) and its report says NG without an infinity.
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const auto plates = [](const std::function<void(MomentToWebData&)>& f) {
        for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate})
            f(*r);
    };
    const Case cases[] = {
        {"plate without Fy", [&] { plates([](MomentToWebData& r) { r.Fy = 0; }); }},
        {"plate without Fu", [&] { plates([](MomentToWebData& r) { r.Fu = 0; }); }},
        {"beam flange without width", [] { RBeam.BF = 0; }},
        {"plate ending inside the column (L' < 0)",
         [&] { plates([](MomentToWebData& r) { r.a = -10; }); }},
        {"flange no wider than 2 k1 (Ls 0)", [] { Column.k1 = 7.25f; }},
        {"no electrode", [] { Fexx = 0; }},
        {"a zero plate checked",
         [&] {
             DesignMode = "Check";
             plates([](MomentToWebData& r) { r.ExtensionThickness = 0; });
         }},
        {"an HSS without area",
         [] {
             DirectlyWeldedToHss("W18X50", 200);
             Column.A = 0;
         }},
        {"an HSS without yield stress",
         [] {
             DirectlyWeldedToHss("W18X50", 200);
             Column.Fy = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart("LRFD", "US");
        ExtensionPlatesOnColumnWeb();
        c.spoil();
        const std::string report = DesignRight();
        EXPECT_GT(NGCount, 0);
        EXPECT_FALSE(HasNonFiniteNumber(report));
        for (const MomentToWebData* r : {&MomToWeb, &MomToWebTopPlate, &MomToWebBotPlate})
            for (const float v : {r->ExtensionThickness, r->StiffenerThickness, r->w1, r->w2})
                EXPECT_TRUE(std::isfinite(v));
        EXPECT_TRUE(std::isfinite(Beam.EndOffset));
    }
    // A plate without yield stress stops the search 4 in. past t_w = 0.
    Restart("LRFD", "US");
    ExtensionPlatesOnColumnWeb();
    for (MomentToWebData* r : {&RMomToWeb, &RMomToWebTopPlate, &RMomToWebBotPlate})
        r->Fy = 0;
    DesignRight(false);
    EXPECT_EQ(MomToWeb.ExtensionThickness, 4);
}

} // namespace
