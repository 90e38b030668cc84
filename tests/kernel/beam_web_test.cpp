#include "kernel/beam_web.h"

#include "limit_state_fixture.h"

#include <stdexcept>

namespace {

using kestrum_test::ExpectGolden;
using kestrum_test::ReportOf;
using limit_state_test::LimitStateTest;

/// A W18X50 of A992, coped 2 in. at the top, with three 3/4 in. bolts at 3 in.
/// in standard holes. Every part is drawn with its top bolt 2 in. below the cope.
class BlockShearTest : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        UseTopCopedW18x50(); // the cut edge at 7, the top bolt at 5
        Beam.Lh = 1.5f;
        Beam.Lv = 1.25f;
        Beam.WebHoleVert = 0.8125f;
        Beam.WebHoleHoriz = 0.8125f;
        for (BoltData* bolts : {&ClipWebBolts, &WebTeeStemBolts, &ShearPlateBolts}) {
            bolts->NumberOfBolts = 3;
            bolts->SpacingLong = 3;
            bolts->EdgeLong = 1.25f;
            bolts->SpacingTrans = 3;
        }
        ClipAngle.Length = 8.5f;
        ClipAngle.DrawRef2 = 2;
        WebTee.Length = 8.5f;
        WebTee.CentreLevel = 2;
        WebPlate.Length = 8.5f;
        WebPlate.DrawY1 = 2;
        WebPlate.BoltRows = 3;
        WebPlate.BoltLines = 1;
    }
};

TEST_F(BlockShearTest, TopCopedWebTakesTheLeastOfTheThree) {
    // Lev = max(7 - 5, 1.25) = 2; Lgt = 1.25, Lnt = 0.8125, Lgv = 8, Lnv = 5.8125:
    // 0.75 * min(226.69 + 52.81, 240 + 52.81) * 0.355 = 74.417; rupture 138.88; yield 170.4.
    struct Case {
        const char* kind;
        int16_t uniform;
        int16_t lines;
        float expected;
    };
    const Case cases[] = {
        {"ClipAngle", 0, 1, 74.41688f},     {"WebTee", 1, 1, 74.41688f},
        {"WebTee", 2, 1, 67.38621f}, // Ubs 0.5
        {"SplWoMoment", 0, 1, 74.41688f},   {"SplWithMoment", 0, 1, 74.41688f},
        {"SplWithMoment", 0, 2, 85.77410f}, // Lgt 4.25, Lnt 2.9375, Ubs 0.5
    };
    for (const Case& c : cases) {
        WebTee.UniformBlockShear = c.uniform;
        WebPlate.BoltLines = c.lines;
        float strength = -1;
        BlockShear(c.kind, strength);
        EXPECT_NEAR(strength, c.expected, 1e-3) << c.kind << " " << c.uniform << " " << c.lines;
    }
}

TEST_F(BlockShearTest, EdgeDistanceIsNeverBelowTheBeamsOwn) {
    Beam.Lv = 3; // the drawn top bolt (2 in.) lies closer to the cope
    float strength = 0;
    BlockShear("ClipAngle", strength);
    // Lgv = 9, Lnv = 6.8125: 0.75 * min(265.69 + 52.81, 270 + 52.81) * 0.355
    EXPECT_NEAR(strength, 84.80063f, 1e-3);
}

TEST_F(BlockShearTest, WebWithoutTopCopeHasNoBlockShear) {
    Beam.TopCope = 0;
    Beam.DT = 0;
    Beam.BotCope = -1;
    Beam.DB = 3;
    float strength = 0;
    BlockShear("ClipAngle", strength);
    // h0 = 15: rupture 0.75 * 0.6 * 65 * 0.355 * (15 - 2.625) = 128.50 < yield 159.75
    EXPECT_NEAR(strength, 128.4989f, 1e-3);
}

TEST_F(BlockShearTest, CheckModeIsSilentlyLeftAloneButReported) {
    DesignMode = "Check";
    float strength = 12345;
    BlockShear("ClipAngle", strength);
    EXPECT_EQ(strength, 12345);
    const std::string report = ReportOf([&] {
        BlockShear("ClipAngle", strength);
        EXPECT_EQ(ReportOn, -1);
    });
    EXPECT_NEAR(strength, 74.41688f, 1e-3);
    EXPECT_FALSE(report.empty());
    EXPECT_THROW(BlockShear("Seated", strength), std::invalid_argument);
}

TEST_F(BlockShearTest, ReportsLrfdUs) {
    const std::string clip = ReportOf([] {
        float strength = 0;
        BlockShear("ClipAngle", strength);
        Beam.V = 80; // fails against 74.4
        BlockShear("SplWoMoment", strength);
    });
    EXPECT_EQ(HeadingCount, 2);
    EXPECT_EQ(::Report().HeadingList.List(1), "  Design Shear Strength of the Beam");
    EXPECT_EQ(HeadingLine[1], 1);
    ExpectGolden("beam_web_block_shear_lrfd_us.txt", clip);

    const std::string more = ReportOf([] {
        float strength = 0;
        Beam.BotCope = -1;
        Beam.DB = 2;
        WebPlate.BoltLines = 2;
        BlockShear("SplWithMoment", strength);
        Beam.TopCope = 0;
        Beam.DT = 0;
        BlockShear("WebTee", strength);
    });
    ExpectGolden("beam_web_block_shear_more_lrfd_us.txt", more);
}

TEST_F(BlockShearTest, OneLineSplWithMomentKeepsThePlainPlateLayout) {
    // One bolt line: the single plate's tension lines ("lh-"), but the Lnv
    // formula keeps its closing blank, which only "SplWoMoment" drops.
    WebPlate.BoltLines = 1;
    const std::string report = ReportOf([] {
        float strength = 0;
        BlockShear("SplWithMoment", strength);
    });
    EXPECT_NE(report.find("= lh-0.25 - (dh+ .0625)/2 = 1.25 - 0.875 / 2 = 0.8125 in. \r\n"),
              std::string::npos);
    EXPECT_NE(report.find("Lgt = lh-0.25 = 1.25 in. \r\n"), std::string::npos);
    EXPECT_NE(report.find("+ Lv - (dv+ .0625)/2)  \r\n"), std::string::npos);
    EXPECT_EQ(report.find("(Nh-1)*sh"), std::string::npos);
}

TEST_F(BlockShearTest, ReportsAsdMetric) {
    Use("ASD", "Metric");
    Beam.d = 457;
    Beam.tw = 9;
    Beam.Fy = 345;
    Beam.Fu = 450;
    Beam.DT = 50;
    Beam.Lh = 38;
    Beam.Lv = 30;
    Beam.WebHoleVert = 22;
    Beam.WebHoleHoriz = 22;
    Beam.V = 150000;
    Beam.Layout2 = 0; // cut edge at 178.5
    ClipWebBolts.SpacingLong = 75;
    ClipWebBolts.EdgeLong = 32;
    ClipAngle.Length = 215;
    ClipAngle.DrawRef2 = 50; // top bolt at 125.5: Lev 53
    float strength = 0;
    const std::string report = ReportOf([&] { BlockShear("ClipAngle", strength); });
    // dv' = 24: Lnt = 38 - 6 - 12 = 20, Lgv = 203, Lnv = 53 + 2 * 51 - 12 = 143:
    // 0.5 * min(38610 + 9000, 42021 + 9000) * 9 = 214245 N.
    EXPECT_NEAR(strength, 214245, 1);
    ExpectGolden("beam_web_block_shear_asd_metric.txt", report);
}

// ---------------------------------------------------------------------------

class BeamCheckTest : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        Beam.tf = 0.57f;
        Beam.BF = 7.5f;
        Beam.Fy = 50;
        Beam.Fu = 65;
        Beam.Sx = 88.9f;
        Beam.Zx = 101;
        Beam.FlangeHoleTrans = 0.875f;
        Beam.M = 3000;
        Beam.MomentKind = "Flange Plates";
        TopPlate.BoltLines = 2;
    }
};

TEST_F(BeamCheckTest, HolesAcrossTheFlangeReduceTheMoment) {
    // Afg = 4.275, Afn = 0.57 (7.5 - 2 * 0.9375) = 3.20625; 65 * 3.20625 = 208.4 < 213.75:
    // Mn = 208.4 * 88.9 / 4.275 = 4333.9 k-in., 0.9 Mn = 325.04 k-ft >= 250.
    const std::string report = ReportOf([] { BeamCheck(); });
    EXPECT_NE(report.find("= 325 >_ 250 k-ft (OK)"), std::string::npos);
    EXPECT_EQ(HeadingCount, 1);
    EXPECT_EQ(HeadingLine[1], 0); // no empty line of its own: the caller's line
    EXPECT_EQ(::Report().HeadingList.List(1), "  Check Beam");
    ExpectGolden("beam_check_lrfd_us.txt", report);
}

TEST_F(BeamCheckTest, BoltCountFollowsTheMomentCarrier) {
    struct Case {
        const char* kind;
        int16_t code;
        const char* afn;
    };
    TopPlate.BoltLines = 1;
    MomToWebTopPlate.BoltLines = 2;
    SpliceTopPlate.BoltLines = 5; // girder or splice plates, never TopPlate
    FlangeAngle.BoltLines = 3;    // bolts across the flange
    FlangeAngle.BoltRows = 5;     // rows along it: no holes in the same section
    FlangeTee.StemBoltLines = 4;
    const Case cases[] = {
        {"Flange Plates", kBeamToColumnFlange, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(1 * "},
        {"Flange Plates", kBeamToColumnWeb, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(2 * "},
        {"Flange Plates", kBeamToGirder, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(5 * "},
        {"Flange Plates", kBeamSplice, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(5 * "},
        {"Angles", kBeamToColumnFlange, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(3 * "},
        {"Tee", kBeamToColumnFlange, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(4 * "},
        {"End Plate", kBeamToColumnFlange, "Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(0 * "},
    };
    for (const Case& c : cases) {
        Beam.MomentKind = c.kind;
        ConnectionTypeCode = c.code;
        const std::string report = ReportOf([] { BeamCheck(); });
        EXPECT_NE(report.find(c.afn), std::string::npos) << c.kind << " " << c.code;
    }
}

// Flange angles with four bolts across the flange in one row: the holes of
// all four reduce the section (Afn = 0.57 (7.5 - 4 x 0.9375) = 2.1375;
// Mn = 65 x 2.1375 x 88.9 / 4.275 = 2889 k-in., 0.9 Mn = 216.7 k-ft). Taking
// the one row for Nt would leave Mn = Fy Zx and 378.8 k-ft.
TEST_F(BeamCheckTest, FlangeAngleHolesAcrossTheFlangeCount) {
    Beam.MomentKind = "Angles";
    FlangeAngle.BoltLines = 4;
    FlangeAngle.BoltRows = 1;
    const std::string report = ReportOf([] { BeamCheck(); });
    EXPECT_NE(report.find("Afn = tf*(bf-Nt*(dh+ .0625)) = 0.57 *(7.5 -(4 * (0.875 +  .0625))) = "
                          "2.1375 in^2 "),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("= 216.7 << 250 k-ft (NG)"), std::string::npos) << report;
    EXPECT_EQ(NGCount, 1);
}

TEST_F(BeamCheckTest, ANegativeMomentIsCheckedByItsSize) {
    // Four holes across the flange fail at 250 k-ft whichever way the beam bends.
    Beam.MomentKind = "Angles";
    FlangeAngle.BoltLines = 4;
    FlangeAngle.BoltRows = 1;
    Beam.M = -Beam.M;
    const std::string report = ReportOf([] { BeamCheck(); });
    EXPECT_NE(report.find("= 216.7 << 250 k-ft (NG)"), std::string::npos) << report;
    EXPECT_EQ(NGCount, 1);
}

TEST_F(BeamCheckTest, YieldRatioAndPlasticMoment) {
    Beam.Fy = 52; // Fy/Fu exactly 0.8: Yt = 1
    const std::string equal = ReportOf([] { BeamCheck(); });
    EXPECT_NE(equal.find("Fy/Fu <_ 0.8 ---- Yt=1 "), std::string::npos);

    // Fu = 1.1 Fy with no holes: Fu Afn equals Yt Fy Afg and Mn = Fy Zx.
    Beam.Fy = 50;
    Beam.Fu = 55;
    Beam.MomentKind = "End Plate";
    Beam.p = 10;
    const std::string plastic = ReportOf([] { BeamCheck(); });
    EXPECT_NE(plastic.find("Fy/Fu >> 0.8 ---- Yt=1.1 "), std::string::npos);
    EXPECT_NE(plastic.find("Mn = Fy*Zx = 50*101 = 5050 k-in. "), std::string::npos);
    EXPECT_NE(plastic.find("= 378.8 >_ 250 k-ft (OK)"), std::string::npos);
    EXPECT_NE(plastic.find("(The effect of the beam axial force is not"), std::string::npos);

    Beam.M = 5000; // 416.7 k-ft
    const std::string failing = ReportOf([] { BeamCheck(); });
    EXPECT_NE(failing.find("= 378.8 << 416.7 k-ft (NG)"), std::string::npos);
    // Its callers call it only while they write their report, whatever
    // ReportOn says: it writes either way.
    EXPECT_EQ(ReportOf([] {
                  ReportOn = 0;
                  BeamCheck();
              }),
              failing);
}

TEST_F(BeamCheckTest, AsdMetricReport) {
    Use("ASD", "Metric");
    Beam.tf = 14.5f;
    Beam.BF = 190;
    Beam.Fy = 345;
    Beam.Fu = 450;
    Beam.Sx = 1460000;
    Beam.Zx = 1660000;
    Beam.FlangeHoleTrans = 22;
    Beam.M = 200000000; // 200 kN-m
    const std::string report = ReportOf([] { BeamCheck(); });
    ExpectGolden("beam_check_asd_metric.txt", report);
}

} // namespace
