// Moment tees: the tee search, the flange bolt and stem bolt rules, the HSS
// requirements, the report against golden files and published values, and
// the faults the sizing used to have.
#include "design/moment/moment_tee.h"

#include "design/shear/interface_summary.h"
#include "tests/design/moment/tee_angle_joints.h"

#include "kernel/bolt_rules.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

constexpr const char* kNoTee = "Cannot find a suitable Tee section!";
constexpr const char* kTooSmall = "Bolts on Tee flange are too small.";

class MomentTeeTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        UseAisc13("LRFD", "US");
        TeeOnColumnFlange(1474.4f);
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    /// The right side's tees designed or checked as the moment dispatcher
    /// calls them, reported when `report`.
    std::string RunRight(bool report = true) {
        LoadRightTeeMoment();
        if (!report) {
            DesignMomentTee();
            return {};
        }
        return ReportOf([] { DesignMomentTee(); });
    }

    /// The joint of the published example in Design mode over four rows of
    /// the table: Ff = 1474.4 / 18 = 81.91; the stem on three rows of two at
    /// 3 in. (15.90 kips a bolt under AISC13) with ef 1 1/2 and the stem bolt
    /// edges held at 2 and 1 1/2; the shear connection `clear` inside each
    /// flange (A_max = 2 clear - 1).
    void DesignOverFourRows(float clear) {
        DesignMode = "Design";
        RBeam.ef = 1.5f;
        RTeeStemBolts = Bolts(0.75f, "N ", 3, 2.0f, 1.5f);
        RTopTee.StemRowSpacing = 3;
        DrawnLevels(RBeam, RBeam.d, clear);
        TeeTableOf({"WT8X28.5", "WT12X31", "WT12X38", "WT10.5X36.5"});
    }
};

// tee_flange_check_lrfd_us.txt, read line by line against the report rules.
// The published prying example (Design Examples v13.0, II.D-1): four 3/4 in.
// A325-N bolts, B = 0.75 x 90 x 0.4418 = 29.82 (published 29.8; its formula
// line carries the 0.75 it is multiplied by), T = 80 / 4 =
// 20.0 (published 20 kips/bolt); Ff = 1474.4 / (18 + 0.43) = 80.0. WT8X28.5
// (bf 7.12, tw 0.43, tf 0.715): b' = 1.79 - 0.375 = 1.415, a = (7.12 - 0.43)
// / 2 - 1.79 = 1.555, a' = 1.93, rho = 0.7332 (published 0.732, from b' 1.42
// and a' 1.94), beta = (29.82 / 20 - 1) / 0.7332 = 0.6697 (0.669), delta = 1
// - 0.8125 / 4 = 0.7969 (0.797), alpha' = 1 (1.0); treq = (4 / 0.9 x 20 x
// 1.415 / (4 x 50 x 1.7969))^0.5 = 0.5916 with Fy (the example's 0.521 is
// with Fu: 0.521 (65/50)^0.5 = 0.594). Stem: 6 bolts x 15.904 = 95.43; el =
// 8.2 - 0.5 - 1.25 - 2 x 2.5 = 1.45, et = (8 - 3.5) / 2 = 2.25; Ae = 0.75 x 65
// x 3.2775 / 45 = 3.5506, Ze = 101 - 2 x 0.7244 x 9 = 87.96, 0.9 x 87.96 x
// 50 / 12 = 329.9 k-ft; bearing 2 x (0.9 x 1.0437 x 65 + 2 x 87.75) x 0.43 =
// 203.4; local web yielding 2 x 4 x 0.43 x 50 = 172; rupture 0.75 x 65 x
// (8 - 1.75) x 0.43 = 131.0; stem block 0.75 x (0.6 x 65 x 3.6658 + 65 x
// 1.1288) = 162.2; compression kL/r = 0.65 x 1.035 / 0.1241 = 5.42 <= 25:
// 0.9 x 50 x 8 x 0.43 = 154.8.
TEST_F(MomentTeeTest, PublishedPryingExampleChecked) {
    const std::string report = RunRight();
    ExpectGolden("tee_flange_check_lrfd_us.txt", report);
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "ro = b'/a' = "), "ro = b'/a' = 1.415 / 1.93 = 0.7332 ");
    EXPECT_EQ(LineStarting(lines, "Beta = "),
              "Beta = (B/T - 1)/ro = (29.821 / 20 - 1) / 0.7332 = 0.6697 ");
    EXPECT_EQ(LineStarting(lines, "Delta = "), "Delta = 1 - d'/p = 1 - 0.8125/4 = 0.7969 ");
    EXPECT_EQ(LineAfter(lines, "= (4/0.9 * 20"), "= 0.5916 <_ 0.715 in.  (OK) ");
    EXPECT_EQ(LineAfter(lines, "Design Strength of One Bolt, rn = "),
              "= 0.75 * 90 * 0.75^2 * 3.1416/4 ");
}

TEST_F(MomentTeeTest, SearchTakesTheFirstRowThatMeetsEveryRequirement) {
    // A_max 8: WT8X28.5 is too shallow (8.2 < 6 + 1.5 + 1.5 + 1.375 =
    // 10.375), WT12X31 too thin (treq = (4/0.9 x 20.48 x 1.415 / (4 x 50 x
    // 1.797))^0.5 = 0.5986 > 0.59), WT12X38 too wide (8.99 > 0.44 + 8); the
    // fourth row is taken and sets the end offset to its k_det. A_max 7: no
    // row fits as rolled, so the flange of WT12X38 is cut to 0.44 + 7.
    struct Case {
        float clear;
        int16_t index;
        const char* name;
        float bf, endOffset, et;
    };
    const Case cases[] = {
        {4.5f, 4, "WT10.5X36.5", 8.3f, 1.4375f, 1.5f},
        {4, 3, "WT12X38 (Cut Flange to Fit)", 7.44f, 1.9375f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeeOnColumnFlange(1474.4f);
        DesignOverFourRows(c.clear);
        RunRight(false);
        EXPECT_EQ(TopTee.TeeIndex, c.index);
        EXPECT_EQ(TopTee.Name, c.name);
        EXPECT_FLOAT_EQ(TopTee.bf, c.bf);
        EXPECT_FLOAT_EQ(Beam.EndOffset, c.endOffset);
        EXPECT_EQ(BotTee, TopTee);
        EXPECT_EQ(TopTee.FlangeBoltCount, 4);
        EXPECT_EQ(TopTee.StemBoltRows, 3);
        EXPECT_EQ(TopTee.StemBoltLines, 2);
        EXPECT_FLOAT_EQ(TopTee.tw, Tees[c.index].tw);
        EXPECT_FLOAT_EQ(Beam.tpTop, TopTee.tw);
        EXPECT_FLOAT_EQ(Beam.Tclear, Beam.d - (TopTee.bf - TopTee.tw));
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(MomentTeeTest, RequiredStemThicknessBeforeTheSearch) {
    // The stem needs 5/16 in.: rupture 81.91 / (0.75 x 65 x (8 - 1.75)) =
    // 0.2688 governs yielding 0.2275, block shear 0.1846 and bearing 0.1821;
    // up to the next sixteenth. A failed search leaves the requirements.
    TeeOnColumnFlange(1474.4f);
    DesignOverFourRows(4.5f);
    TeeTableOf({"WT8X28.5"});
    RunRight(false);
    EXPECT_EQ(TopTee.TeeIndex, 0);
    EXPECT_FLOAT_EQ(TopTee.tw, 0.3125f);
    EXPECT_FLOAT_EQ(TopTee.d, 10.375f);
    EXPECT_FLOAT_EQ(Beam.EndOffset, 0.5f);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoTee});
}

// tee_flange_design_cut_lrfd_us.txt: the cut flange of the search above.
// WT12X38 cut to 7.44 in.: a = (7.44 - 0.44) / 2 - 1.79 = 1.71, a' = 2.085,
// rho = 0.6787, Ff = 1474.4 / (18 + 0.44) = 79.96, T = 19.99, beta = (29.82 /
// 19.99 - 1) / 0.6787 = 0.7249, alpha' = 1, treq = (4/0.9 x 19.99 x 1.415 /
// (4 x 50 x 1.7969))^0.5 = 0.5914 <= 0.68; el = 11.95 - 1.9375 - 1.5 - 6 =
// 2.5125; the flange edge checked against the sheared edge 1.25 of a cut
// flange; compression over c + ef - tf = 1.9375 + 1.5 - 0.68 = 2.7575.
TEST_F(MomentTeeTest, CutFlangeDesignReported) {
    DesignOverFourRows(4);
    ExpectGolden("tee_flange_design_cut_lrfd_us.txt", RunRight());
}

// A drawing made before the shear connection was first placed leaves it
// centred on the beam's top, half above the beam. Taken as drawn no tee would
// clear it (A_max = 2 x -4.5 - 1); it is taken at mid-depth with its drawn
// length of 9 in., which gives the tee of the placed connection (A_max 8,
// WT10.5X36.5 as in the search above) and no message.
TEST_F(MomentTeeTest, AShearConnectionNotYetPlacedIsTakenAtMidDepth) {
    TeeOnColumnFlange(1474.4f);
    DesignOverFourRows(4.5f);
    const float half = (RBeam.WebConnTop - RBeam.WebConnBottom) / 2;
    ASSERT_FLOAT_EQ(half, 4.5f);
    RBeam.WebConnTop = RBeam.TopLevel + half;
    RBeam.WebConnBottom = RBeam.TopLevel - half;
    RunRight(false);
    EXPECT_EQ(TopTee.TeeIndex, 4);
    EXPECT_EQ(TopTee.Name, "WT10.5X36.5");
    EXPECT_TRUE(Messages().empty());
}

// One design takes WT10.5X36.5 (A_max 8, as above); the next finds the shear
// connection moved up to 1 1/2 in. inside the flange: A_max = 2 x 1.5 - 1 =
// 2, narrower than any flange and than the bolts of a cut one (B_req = 2 x
// (1.79 + 1.5) = 6.58). That search takes no tee, and its report names none
// under its NG.
TEST_F(MomentTeeTest, AFailedSearchNamesNoTeeAnEarlierDesignTook) {
    DesignOverFourRows(4.5f);
    RunRight(false);
    ASSERT_EQ(TopTee.Name, "WT10.5X36.5");
    RTopTee = TopTee;
    RBotTee = BotTee;
    DrawnLevels(RBeam, RBeam.d, 1.5f);
    const std::vector<std::string> lines = LinesOf(RunRight());
    EXPECT_EQ(TopTee.TeeIndex, 0);
    EXPECT_EQ(TopTee.Name, "");
    EXPECT_EQ(BotTee.Name, "");
    EXPECT_EQ(LineStarting(lines, "Tee on Top Flange:"), "Tee on Top Flange:  ");
    EXPECT_EQ(LineAfter(lines, "Tee on Bottom Flange:"),
              "Cannot find a suitable Tee section! (NG) ");
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoTee});
}

TEST_F(MomentTeeTest, CutAttemptKeepsANarrowFlangeItsOwnWidth) {
    // WT8X28.5 has no room for the bolts beside its stem (7.12 < 0.43 + 2 x
    // (2 + 1.5)). Cut to 0.43 + A_max it would have shown a = 2 and passed;
    // with its own width a = 1.345 < 1.5, so no tee is found.
    TeeOnColumnFlange(800);
    DesignMode = "Design";
    RTopTee.b = 2;
    DrawnLevels(RBeam, RBeam.d, 4.5f);
    TeeTableOf({"WT8X28.5"});
    RunRight(false);
    EXPECT_EQ(TopTee.TeeIndex, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoTee});
}

TEST_F(MomentTeeTest, FlangeBoltCountByRequiredBolts) {
    // n_req = Ff / rn with rn = 29.821: up to 4 gives 4 bolts, up to 6 gives
    // 8, up to 12 gives 16 (with the outer lines W = (g_max - g) / 2 beyond
    // the inner ones), beyond it the message, no tee and a report of that
    // alone. A column flange too narrow for outer lines (W24X94: (9.07 - 2 -
    // 5.5) / 2 = 0.785 < 2 x 0.75) takes 4 whatever the count. The gage is
    // raised to Max(tw + 2 (d + 1/2), 2 (k1 + d)) of the column.
    struct Case {
        const char* column;
        float nreq;
        int16_t bolts;
        bool tooSmall;
    };
    const Case cases[] = {
        {"W14X370", 4, 4, false},   {"W14X370", 4.01f, 8, false}, {"W14X370", 6, 8, false},
        {"W14X370", 12, 16, false}, {"W14X370", 12.01f, 0, true}, {"W24X94", 6, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.nreq));
        Restart("LRFD", "US");
        UseAisc13("LRFD", "US");
        TeeOnColumnFlange(0);
        DesignMode = "Design";
        Section(Column, c.column, "A992", 50, 65);
        RBeam.M = c.nreq * FiOmega0_75N * BoltFntA325 * BoltArea(0.75f) * RBeam.d;
        prompts_.Clear();
        const std::string report = RunRight();
        const std::vector<std::string> shown = Messages();
        const bool said = std::find(shown.begin(), shown.end(), kTooSmall) != shown.end();
        EXPECT_EQ(said, c.tooSmall);
        if (c.tooSmall) {
            EXPECT_EQ(FlangeTee.Name, "");
            EXPECT_NE(report.find("Bolts on Tee flange are too small. (NG)"), std::string::npos);
            EXPECT_EQ(report.find("Tee Flange Bolts"), std::string::npos);
            continue;
        }
        const float g = max(5.5f, max(Column.tw + 2 * (0.75f + 0.5f), 2 * (Column.k1 + 0.75f)));
        const float W = (Column.BF - 2 * 1.0f - g) / 2;
        EXPECT_EQ(FlangeTee.FlangeBoltCount, c.bolts);
        EXPECT_FLOAT_EQ(FlangeTee.FlangeGage, g);
        EXPECT_FLOAT_EQ(FlangeTee.FlangeGage1, W >= 2 ? W : 0.0f);
        EXPECT_FLOAT_EQ(FlangeTee.LengthAtFlange,
                        c.bolts == 16 ? g + 2 * (W + 1.25f) : g + 2 * 1.25f);
    }
}

TEST_F(MomentTeeTest, FlangeEdgesKeepTheirMinimumWhateverJoinsTheStem) {
    // A flange edge typed at 7/8 in. goes up to the rolled edge minimum of
    // a 3/4 in. bolt, 1 in., for a welded stem as for a bolted one, so the
    // report's et line holds.
    for (const char* stem : {"Bolted", "Welded"}) {
        SCOPED_TRACE(stem);
        TeeOnColumnFlange(1474.4f);
        DesignOverFourRows(4.5f);
        RTopTee.StemConnection = stem;
        RTopTee.FlangeEdge = 0.875f;
        RTeeFlangeBolts.EdgeTrans = 0.875f;
        const std::vector<std::string> lines = LinesOf(RunRight());
        ASSERT_GT(TopTee.TeeIndex, 0);
        EXPECT_FLOAT_EQ(TopTee.FlangeEdge, 1);
        EXPECT_EQ(LineAfter(lines, "Distance to Horizontal Edge, et:"), "= 1 >_ 1 in.  (OK) ");
    }
}

TEST_F(MomentTeeTest, StemRowsCountedWithTheLinesThatFit) {
    // Four stem lines asked for on a W18X50 (W = (7.5 - 2 - 3.5) / 2 = 1 <
    // 2): two lines, and the rows for two: ceiling(81.91 / (15.904 x 2)) = 3,
    // not the 2 rows four lines would need; the report's shear holds.
    DesignOverFourRows(4.5f);
    RTopTee.StemBoltLines = 4;
    const std::string report = RunRight();
    EXPECT_EQ(TopTee.StemBoltLines, 2);
    EXPECT_EQ(TopTee.StemBoltRows, 3);
    EXPECT_EQ(LineAfter(LinesOf(report), " Shear Strength = n*Fv"),
              "= 6 * 15.904 = 95.426 >_ 79.892 kips (OK) ");
}

// tee_welded_stem_design_lrfd_us.txt, the joint of the search above with a
// welded stem: WT8X28.5 is taken (a welded stem needs no bolt depth). Its
// weld w = Min(5/16, 0.43 - 1/16) = 5/16 (a stem of 3/8 and up starts at
// 5/16; the least weld of 0.43 and 0.57 is 3/16); Lw_req = 81.91 / (0.75 x
// 0.4242 x 70 x 0.3125) = 11.78; the stem end Int(8 x (7.5 - 0.625 - 0.25))
// / 8 = 6.625 with a taper of 1.375; depth needed Max(1.375, 1.19) + (11.78
// - 6.625) / 2 = 3.95. Welds 2 x 8.2 + 6.625 - Max(2.75, 2.38) = 20.275 in.:
// 0.75 x 0.4242 x 70 x 0.3125 x 20.275 = 141.1; yielding 0.9 x 50 x 6.625 x
// 0.43 = 128.2, rupture 0.75 x 0.85 x 65 x 6.625 x 0.43 = 118.0; compression
// over Max(1.375, 1.19) - 0.715 = 0.66. The stem allows 0.43 - 1/16 =
// 0.3675, written 5/16 (rounded down), which the 5/16 weld meets.
TEST_F(MomentTeeTest, WeldedStemDesignReported) {
    DesignOverFourRows(4.5f);
    RTopTee.StemConnection = "Welded";
    RBotTee.StemConnection = "Welded";
    const std::string report = RunRight();
    ExpectGolden("tee_welded_stem_design_lrfd_us.txt", report);
    EXPECT_EQ(NGCount, 0);
}

TEST_F(MomentTeeTest, WeldedStemRuptureSizedWithTheNetSectionFactor) {
    // WT12X31 alone (too thin a flange): the search fails and leaves the
    // stem thickness it asked for, 81.91 / (0.75 x 0.85 x 65 x 6.625) =
    // 0.2984. A stem sized by yielding and 0.75 Fu alone (0.2748) would read
    // 0.92 Ff in the report's rupture line.
    DesignOverFourRows(4.5f);
    RTopTee.StemConnection = "Welded";
    TeeTableOf({"WT12X31"});
    RunRight(false);
    ASSERT_EQ(FlangeTee.TeeIndex, 0);
    EXPECT_NEAR(FlangeTee.tw, 0.2984f, 1e-4);
    const float b = FlangeTee.LengthAtStemEnd;
    EXPECT_TRUE(
        Meets(FiOmega0_75N * 0.85f * FlangeTee.Fu * b * FlangeTee.tw, std::fabs(Beam.M) / Beam.d));
}

TEST_F(MomentTeeTest, ReducedSectionTakesTheMomentBySize) {
    // 0.9 Mp = 329.9 k-ft: 340 k-ft of either sign is short of it.
    for (const float M : {340.0f * 12, -340.0f * 12}) {
        SCOPED_TRACE(M);
        TeeOnColumnFlange(M);
        const std::vector<std::string> lines = LinesOf(RunRight());
        const std::string verdict = LineAfter(lines, "Plastic Moment, Mp = ");
        EXPECT_NE(verdict.find(" << 340k-ft (NG)"), std::string::npos) << verdict;
    }
}

TEST_F(MomentTeeTest, MetricLengthAllowancesAreMillimetres) {
    // The clearance allowance and the HSS length allowance are 25 mm and
    // 50 mm: 2 x 100 - 25 = 175 mm of flange projection; a 300 mm face gives
    // a 350 mm tee.
    Restart("LRFD", "Metric");
    UseAisc13("LRFD", "Metric");
    ConnectionTypeCode = kBeamToHssColumn;
    Column = MemberData{};
    Column.Name = "HSS300X300X12";
    Column.d = Column.BF = 300;
    Column.tw = Column.tf = 11.2f;
    Column.A = 12800;
    Column.Fy = 345;
    Column.Fu = 427;
    Section(RBeam, "W460X74", "A992M", 345, 450);
    RBeam.M = 300e6f;
    RBeam.EndOffset = 13;
    DrawnLevels(RBeam, RBeam.d, 100);
    RShearType = "None";
    FlangeTeeData& t = RTopTee;
    t = FlangeTeeData{};
    t.Material = "A992M";
    t.Fy = 345;
    t.Fu = 450;
    t.StemConnection = "Welded";
    RBotTee = t;
    DesignMode = "Design";
    RunRight(false);
    EXPECT_FLOAT_EQ(FlangeTee.LengthAtFlange, 350);
    EXPECT_GT(FlangeTee.TeeIndex, 0);
}

// tee_hss_check_lrfd_us.txt, WT8X28.5 welded to the face of HSS12X12X1/2
// (0.465, Fy 50, P 200), L 14, W18X50 under 1200 k-in.: Ff = 1200 / 18.43 =
// 65.11; flare welds 0.96 x 70 x 0.2906 x 7.12 = 139.05; flange bending 0.9
// x 6.25 x 0.715^2 x 50 x Min(14 / 14.3, 1) = 140.77; Sc = (12^4 - 11.07^4)
// / 12 / 6 = 79.43, U = |200 / 1045 + 1200 / 3971.5| = 0.4935, Qf = 1.3 -
// 0.4 x 0.4935 / 0.625 = 0.9841; crippling 0.75 x 1.6 x 0.465^2 x (1 + 3 x
// 2.24 / 10.605) x 1204.16 x 0.9841 = 502.3; yielding 2 x 50 x 0.465 x
// Min(5 x 1.4125 + 0.43, 7.12) = 331.08; buckling 0.9 x 48 x 0.465^3 x
// 1204.16 / 10.605 = 493.2 without Qf, 485.4 with it; the stem welds 2 x
// 8.2 + 14 - Max(2 x 1.375, 0) = 27.65 in. of 1/4 in., the stem allowing
// 0.43 - 1/16 = 0.3675, written 5/16.
TEST_F(MomentTeeTest, TeeOnHssChecked) {
    Hss12Column(200);
    RBeam.M = 1200;
    RTopTee.LengthAtFlange = RTopTee.LengthAtStemEnd = 14;
    RTopTee.StemConnection = "Welded";
    RTopTee.StemWeld = 0.25f;
    RBotTee = RTopTee;
    RBeam.EndOffset = 1.375f;
    Column.Sx = 77.4f;
    const std::string report = RunRight();
    ExpectGolden("tee_hss_check_lrfd_us.txt", report);
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_EQ(LineAfter(lines, "= 2 * 0.8 * 0.6 * 70"), "= 139 >_ 65.111 kips (OK) ");
    EXPECT_EQ(LineAfter(lines, "= 0.9 *48 * 0.465^3"), "= 485.4 >_ 65.111 kips (OK) ");
    EXPECT_FLOAT_EQ(Column.Sx, 77.4f);
}

TEST_F(MomentTeeTest, FlareWeldsTakeTheMethodsFactor) {
    // ASD: 139.05 x (1/2) / 0.75 = 92.70, with the factor written.
    UseAisc13("ASD", "US");
    Hss12Column(200);
    RBeam.M = 1200;
    RTopTee.LengthAtFlange = RTopTee.LengthAtStemEnd = 14;
    RTopTee.StemConnection = "Welded";
    RBotTee = RTopTee;
    const std::vector<std::string> lines = LinesOf(RunRight());
    EXPECT_EQ(LineStarting(lines, "(1/FS)Rn = (1/2)/0.75 * 2 * 0.8"),
              "(1/FS)Rn = (1/2)/0.75 * 2 * 0.8 * 0.6 * Fexx * (5 / 8 * t) * bf ");
    EXPECT_EQ(LineAfter(lines, "= (1/2)/0.75 * 2 * 0.8 * 0.6 * 70"),
              "= 92.702 >_ 65.111 kips (OK) ");
}

TEST_F(MomentTeeTest, HssDesignOfANewJointUsesTheLengthOfItsRun) {
    // A new joint holds no tee length: the stem's local yielding spread
    // L/2 was 0 and every stem read too thin. With the run's 12 + 2 in. the
    // welded stem finds a tee, and a second run finds the same.
    Hss12Column(200);
    RBeam.M = 1200;
    DesignMode = "Design";
    RTopTee.LengthAtFlange = RTopTee.LengthAtStemEnd = 0;
    RTopTee.StemConnection = "Welded";
    RBotTee = RTopTee;
    RunRight(false);
    ASSERT_GT(TopTee.TeeIndex, 0);
    EXPECT_FLOAT_EQ(TopTee.LengthAtFlange, 14);
    const FlangeTeeData first = TopTee;
    RTopTee = TopTee;
    RBotTee = BotTee;
    RunRight(false);
    EXPECT_EQ(TopTee.TeeIndex, first.TeeIndex);
}

TEST_F(MomentTeeTest, BadInputEndsInNgLines) {
    // Each finishes (no endless raise of a thickness, no division by 0),
    // writes no number that is not one, and says NG somewhere.
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"tee without Fy", [] { RTopTee.Fy = 0; }},
        {"bolts without strength",
         [] {
             RTeeFlangeBolts.Grade = "    ";
             RTeeStemBolts.BoltStrength = 0;
         }},
        {"b within half a bolt", [] { RTopTee.b = 0.3f; }},
        {"empty tee table", [] { nTees = 0; }},
        {"zero lengths",
         [] {
             RTopTee.LengthAtFlange = RTopTee.LengthAtStemEnd = 0;
             RTopTee.FlangeGage = 0;
             RTeeFlangeBolts.EdgeLong = 0;
         }},
        {"HSS without Fy",
         [] {
             Hss12Column(0);
             Column.Fy = 0;
             RTopTee.Fy = 0;
             RTopTee.StemConnection = "Welded";
         }},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"Design", "Check"}) {
            SCOPED_TRACE(std::string(c.what) + " " + mode);
            Restart("LRFD", "US");
            UseAisc13("LRFD", "US");
            TeeOnColumnFlange(1474.4f);
            c.setUp();
            RBotTee = RTopTee;
            DesignMode = mode;
            const std::string report = RunRight();
            EXPECT_FALSE(HasNonFiniteNumber(report));
            EXPECT_GT(NGCount, 0);
        }
    }
}

TEST_F(MomentTeeTest, CheckModeOfARowOutsideTheTable) {
    // A failed search (0), a failed FEMA-350 search (-1) or a row beyond the
    // table: the record's own values are reported and the tee is NG.
    for (const int16_t index : {int16_t(0), int16_t(-1), int16_t(nTees + 1)}) {
        SCOPED_TRACE(index);
        TeeOnColumnFlange(1474.4f);
        RTopTee.TeeIndex = index;
        RTopTee.tf = 0.715f;
        RTopTee.tw = 0.43f;
        RTopTee.bf = 7.12f;
        RTopTee.d = 8.2f;
        const std::vector<std::string> lines = LinesOf(RunRight());
        EXPECT_EQ(LineAfter(lines, "Tee on Bottom Flange: "),
                  "Cannot find a suitable Tee section! (NG) ");
        EXPECT_FLOAT_EQ(TopTee.tf, 0.715f);
    }
}

TEST_F(MomentTeeTest, CheckModeReportsTheTopTeeForBothFlanges) {
    // A bottom tee edited apart, and a cut width: both back to the table's
    // row of the top tee; the flange edge against the rolled edge.
    RBotTee.Name = "WT12X38";
    RBotTee.tw = 0.44f;
    RTopTee.bf = 6.5f;
    const std::vector<std::string> lines = LinesOf(RunRight());
    EXPECT_EQ(LineStarting(lines, "Tee on Bottom Flange: "), "Tee on Bottom Flange: WT8X28.5 ");
    EXPECT_FLOAT_EQ(TopTee.bf, 7.12f);
    EXPECT_EQ(BotTee, TopTee);
    EXPECT_EQ(LineAfter(lines, "Distance to Horizontal Edge, et:"), "= 1.5 >_ 1 in.  (OK) ");
}

TEST_F(MomentTeeTest, ReportOnComesBackOnEveryExit) {
    // Designed, early returns for a configuration without tees and for too
    // many bolts, FEMA-350 mode with the report off: ReportOn as it came.
    struct Case {
        const char* what;
        int16_t code, fema, reportOn;
        float M;
    };
    const Case cases[] = {
        {"designed", kBeamToColumnFlange, 0, 0, 1474.4f},
        {"column web", kBeamToColumnWeb, 0, -1, 1474.4f},
        {"too many bolts", kBeamToColumnFlange, 0, -1, 30000.0f},
        {"FEMA, report off", kBeamToColumnFlange, -1, 0, 1474.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeeOnColumnFlange(c.M);
        DesignMode = "Design";
        ConnectionTypeCode = c.code;
        FemaMode = c.fema;
        LoadRightTeeMoment();
        const FlangeTeeData before = FlangeTee;
        if (c.reportOn) {
            ReportOf([&] {
                DesignMomentTee();
                EXPECT_EQ(ReportOn, -1);
            });
        } else {
            DesignMomentTee();
            EXPECT_EQ(ReportOn, 0);
        }
        if (c.fema) {
            EXPECT_EQ(FlangeTee, before);
        }
        FemaMode = 0;
    }
}

TEST_F(MomentTeeTest, FemaModeReportsBearingAndBlockShearWithFactorOne) {
    // The FEMA-350 types size the tee; the section holds the head, the
    // FEMA-350 part, bearing and both block shears (factor 1, put back).
    FemaMode = -1;
    Conversions();
    const std::string report = RunRight();
    const std::vector<std::string> lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "1Moment Connection Using Tee Stubs:"), "");
    EXPECT_NE(LineStarting(lines, "1Bolt Bearing on Tee Stem:"), "");
    EXPECT_NE(LineStarting(lines, "3Block shear rupture of the Beam Flange:"), "");
    EXPECT_NE(LineStarting(lines, "= 1* Min((0.6 * 65"), "");
    EXPECT_EQ(LineStarting(lines, "1Local Web Yielding of Tee:"), "");
    EXPECT_EQ(FiOmega0_75, "0.75");
    EXPECT_FLOAT_EQ(FiOmega0_75N, 0.75f);
}

TEST_F(MomentTeeTest, FemaModeWithoutATeeReportsNoBearingOrBlockShear) {
    // The FEMA-350 split tee found no tee: the record still holds the tee
    // of a design before, which the section must not check.
    FemaMode = -1;
    Conversions();
    RTopTee.TeeIndex = -1;
    const std::vector<std::string> lines = LinesOf(RunRight());
    for (const char* never :
         {"1Bolt Bearing on Tee Stem:", "Bolt Bearing on Beam Flange:",
          "3Block shear rupture of the Stem:", "3Block shear rupture of the Beam Flange:"})
        EXPECT_EQ(LineStarting(lines, never), "") << never;
}

TEST_F(MomentTeeTest, BatchRunsAskForTheSummaryAndShowNoMessages) {
    std::vector<std::string> calls;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        calls.push_back(part + "/" + kind);
    };
    BatchMode = -1;
    DesignOverFourRows(4.5f);
    TeeTableOf({"WT8X28.5"});
    RunRight();
    EXPECT_EQ(calls, std::vector<std::string>{"FLANGE TEES/Moment"});
    EXPECT_TRUE(Messages().empty());
    FemaMode = -1;
    calls.clear();
    RunRight();
    EXPECT_TRUE(calls.empty());
}

} // namespace
