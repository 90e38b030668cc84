#include "kernel/connecting_elements.h"

#include "limit_state_fixture.h"

#include <cmath>

namespace {

using kestrum_test::ExpectGolden;
using kestrum_test::ReportOf;
using limit_state_test::LimitStateTest;

class ConnectingElements : public LimitStateTest {};

TEST_F(ConnectingElements, ShearYieldingAndRupture) {
    // 3/8 x 8.5 plate, A36: 0.6 * 36 * 3.1875 = 68.85; net 0.6 * 58 * 2.4375 = 84.825.
    EXPECT_NEAR(GrossShearStrength(8.5f, 0.375f, 36, 3.1875f, 0), 68.85f, 1e-3);
    EXPECT_NEAR(NetShearStrength(8.5f, 0.375f, 58, 2.4375f, 0), 63.61875f, 1e-3);
    Use("ASD", "US");
    EXPECT_NEAR(GrossShearStrength(8.5f, 0.375f, 36, 3.1875f, 0), 45.9f, 1e-3);
    EXPECT_NEAR(NetShearStrength(8.5f, 0.375f, 58, 2.4375f, 0), 42.4125f, 1e-3);
}

TEST_F(ConnectingElements, BlockShearTakesTheSmallerPlaneAndResetsUbs) {
    // min(0.6*58*6 + 58*1, 0.6*36*8 + 58*1) = 230.8; * 0.75 * 0.375
    float Ubs = 1;
    EXPECT_NEAR(BlockShearNew(58, 6, Ubs, 1, 8, 36, 0.375f, 50), 64.9125f, 1e-3);
    // The same block given as areas (t = 0), with a reduced Ubs.
    Ubs = 0.5f;
    EXPECT_NEAR(BlockShearNew(58, 2.25f, Ubs, 0.375f, 3, 36, 0, 0), 56.75625f, 1e-3);
    EXPECT_EQ(Ubs, 1);
}

TEST_F(ConnectingElements, BlockShearEqualToItsForceReadsOk) {
    // A force taken from the strength itself (a plate sized to it) sits a
    // float's width above it: OK within 1e-5, NG beyond.
    float Ubs = 1;
    const float R = BlockShearNew(58, 6, Ubs, 1, 8, 36, 0.375f, 0);
    const std::string report = ReportOf([R] {
        float u = 1;
        BlockShearNew(58, 6, u, 1, 8, 36, 0.375f, R * (1 + 2e-6f));
        BlockShearNew(58, 6, u, 1, 8, 36, 0.375f, R * (1 + 2e-4f));
    });
    EXPECT_NE(report.find("= 64.913 >_ 64.913 kips (OK)"), std::string::npos) << report;
    EXPECT_NE(report.find("= 64.913 << 64.925 kips (NG)"), std::string::npos) << report;
}

TEST_F(ConnectingElements, ShearReportsLrfdUs) {
    const std::string report = ReportOf([] {
        GrossShearStrength(8.5f, 0.375f, 36, 3.1875f, 0);
        NetShearStrength(8.5f, 0.375f, 58, 2.4375f, 0);
        float Ubs = 1;
        BlockShearNew(58, 6, Ubs, 1, 8, 36, 0.375f, 50);    // passes
        BlockShearNew(58, 6, Ubs, 1, 8, 36, 0.375f, 70);    // fails
        BlockShearNew(58, 2.25f, Ubs, 0.375f, 3, 36, 0, 0); // areas, no verdict
    });
    ExpectGolden("connecting_shear_lrfd_us.txt", report);
}

TEST_F(ConnectingElements, ShearReportsAsdMetric) {
    Use("ASD", "Metric");
    // 10 x 216 mm plate, 250/400 N/mm^2: Rn = 324000 N and 0.6 * 400 * 1620 = 388800 N.
    float gross = 0, net = 0, block = 0;
    const std::string report = ReportOf([&] {
        gross = GrossShearStrength(216, 10, 250, 2160, 0);
        net = NetShearStrength(216, 10, 400, 1620, 0);
        float Ubs = 1;
        block = BlockShearNew(400, 150, Ubs, 25, 200, 250, 10, 100000);
    });
    EXPECT_NEAR(gross, 216000, 1);
    EXPECT_NEAR(net, 194400, 1);
    // min(0.6*400*150 + 400*25, 0.6*250*200 + 400*25) = 40000; * 0.5 * 10
    EXPECT_NEAR(block, 200000, 1);
    ExpectGolden("connecting_shear_asd_metric.txt", report);
}

TEST_F(ConnectingElements, BucklingStressBranches) {
    struct Case {
        float kLr, expected;
    };
    // Fy 36 ksi, E 29000: kL/r 50 gives Fe 114.49 and 0.658^(36/114.49) * 36.
    const Case cases[] = {{20, 36}, {25, 36}, {50, 31.5609f}, {200, 6.27553f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BucklingStress(c.kLr, 36), c.expected, 2e-3) << "kL/r " << c.kLr;
    }
    // At Fe = 0.44 Fy exactly the inelastic branch applies: 0.658^(1/0.44) Fy.
    const float kLr = 3.1415926f * std::sqrt(29000 / (0.44f * 36));
    const float Fe = 3.1415926f * 3.1415926f * 29000 / (kLr * kLr);
    const float expected = Fe >= 0.44f * 36 ? std::pow(0.658f, 36 / Fe) * 36 : 0.877f * Fe;
    EXPECT_NEAR(BucklingStress(kLr, 36), expected, 1e-4);
    EXPECT_NEAR(BucklingStress(kLr, 36), std::pow(0.658f, 1 / 0.44f) * 36, 2e-2);
}

TEST_F(ConnectingElements, PlateBucklingCoefficientTable) {
    struct Case {
        float ratio, K;
    };
    const Case cases[] = {{0.25f, 16},  {0.26f, 13},  {0.3f, 13},    {0.4f, 10},
                          {0.5f, 6},    {0.6f, 4.5f}, {0.75f, 2.5f}, {1, 1.3f},
                          {1.5f, 0.8f}, {2, 0.6f},    {3, 0.5f},     {3.01f, 0.425f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(K_Factor(c.ratio * 6, 12), c.K) << "2c/ho " << c.ratio;
    }
    EXPECT_FLOAT_EQ(K_Factor(1, 0), 0.425f);
    // 12 in. plate, c = 1.5: K = 16, t_min = 12 * 6 / (1.37 * (16 * 29000)^0.5) = 0.0772.
    EXPECT_FLOAT_EQ(LateralPlateBuckling(1.5f, 12, 36), 0.25f);
    // A deep plate with a long free edge: K = 0.425, t_min = 24 * 7.0711 / (1.37 * 111.02).
    EXPECT_NEAR(LateralPlateBuckling(40, 24, 50), 1.11577f, 1e-4);
}

TEST_F(ConnectingElements, BucklingReports) {
    const std::string us = ReportOf([] {
        BucklingStress(20, 36);
        BucklingStress(50, 36);
        BucklingStress(200, 36);
        LateralPlateBuckling(1.5f, 12, 36);
    });
    ExpectGolden("connecting_buckling_lrfd_us.txt", us);
    Use("ASD", "Metric");
    const std::string metric = ReportOf([] {
        BucklingStress(60, 345);
        BucklingStress(180, 345);
        LateralPlateBuckling(40, 300, 345);
    });
    ExpectGolden("connecting_buckling_asd_metric.txt", metric);
}

class TearoutTest : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        WebPlate.Length = 9;
        WebPlate.Thickness = 0.375f;
        WebPlate.Fu = 58;
        WebPlate.Fy = 36;
        WebPlate.HoleLateral = 0.8125f;      // vertical
        WebPlate.HoleLongitudinal = 0.8125f; // horizontal
        ShearPlateBolts.EdgeTrans = 1.5f;
        Beam.p = 40;
    }
};

TEST_F(TearoutTest, PlateTearOutAndBlockShearUnderAxialForce) {
    // 0.75 * (9 - 3 * 0.875) * 0.375 * 58
    EXPECT_NEAR(BeamWebTearout(3, 1, 3, 0, "Single Plate", "TearOut"), 103.9922f, 1e-3);
    EXPECT_EQ(CurrentFu, 58);
    EXPECT_EQ(CurrentFy, 36);
    // Lnv = 2 (1.5 - 0.875 / 2) = 2.125, Lgv = 3, Lnt = 2 (3 - 0.875) = 4.25:
    // min(73.95 + 246.5, 64.8 + 246.5) * 0.75 * 0.375
    EXPECT_NEAR(BeamWebTearout(3, 1, 3, 0, "Single Plate", "BlockShear"), 87.553125f, 1e-3);
    EXPECT_EQ(BeamWebTearout(3, 1, 3, 0, "Single Plate", "Shear"), 0);
}

TEST_F(TearoutTest, BeamTearsOutOnlyWhenCopedAtBothFlanges) {
    Beam.Fu = 65;
    Beam.Fy = 50;
    Beam.tw = 0.355f;
    Beam.Tclear = 10;
    Beam.WebHoleVert = 0.8125f;
    Beam.TopCope = -1;
    const std::string report =
        ReportOf([] { EXPECT_EQ(BeamWebTearout(3, 1, 3, 0, "Beam", "TearOut"), 0); });
    EXPECT_EQ(report, "");
    EXPECT_EQ(CurrentFu, 65);
    Beam.BotCope = -1;
    // 0.75 * (10 - 2.625) * 0.355 * 65
    EXPECT_NEAR(BeamWebTearout(3, 1, 3, 0, "Beam", "TearOut"), 127.6336f, 1e-3);
}

TEST_F(TearoutTest, AngleShareOfTheForceAndReports) {
    ClipAngle.NumberOfAngles = 2;
    ClipAngle.Length = 8.5f;
    ClipAngle.Thickness = 0.25f;
    ClipAngle.Fu = 58;
    ClipAngle.Fy = 36;
    ClipAngle.BeamLegHoleVertical = 0.8125f;
    ClipAngle.BeamLegHoleHorizontal = 0.8125f;
    ClipWebBolts.EdgeTrans = 1.25f;
    Beam.p = 80; // 40 kips per angle
    const std::string report = ReportOf([] {
        BeamWebTearout(3, 1, 3, 0, "Single Plate", "TearOut");
        BeamWebTearout(3, 1, 3, 0, "Single Plate", "BlockShear");
        BeamWebTearout(3, 1, 3, 0, "Angle", "BlockShear");
        BeamWebTearout(3, 2, 3, 3, "Angle", "TearOut");
    });
    ExpectGolden("connecting_tearout_lrfd_us.txt", report);
}

class WeldedBlockShear : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        UseTopCopedW18x50();
        Beam.EndOffset = 0.5f;
        ClipAngle.Length = 8.5f;
        ClipAngle.BeamLeg = 3;
        ClipAngle.DrawRef2 = 1.75f; // angle top 1 in. below the cope
    }
};

TEST_F(WeldedBlockShear, TopCopedWebTearsAroundTheWeld) {
    float strength = 0;
    const std::string report = ReportOf([&] { BlockShearForWelded(strength, "ClipAngle"); });
    // Lnt = 2.5, Lnv = Lgv = 9.5: min(370.5 + 162.5, 285 + 162.5) * 0.75 * 0.355 = 119.146;
    // yield 0.6 * 50 * 5.68 = 170.4, rupture 0.75 * 0.6 * 65 * 5.68 = 166.14.
    EXPECT_NEAR(strength, 119.14688f, 1e-3);
    ExpectGolden("connecting_welded_block_lrfd_us.txt", report);
}

TEST_F(WeldedBlockShear, WebWithoutTopCopeAndDoublyCopedReports) {
    float strength = 0;
    const std::string report = ReportOf([&] {
        Beam.TopCope = 0;
        Beam.DT = 0;
        BlockShearForWelded(strength, "ClipAngle");
        EXPECT_NEAR(strength, 0.75f * 0.6f * 65 * 0.355f * 18, 1e-3); // net-area shear
        Beam.TopCope = -1;
        Beam.BotCope = -1;
        Beam.DT = 2;
        Beam.DB = 3;
        Beam.V = 150; // fails
        WebTee.Length = 8;
        WebTee.d = 4;
        WebTee.CentreLevel = 2;
        BlockShearForWelded(strength, "WebTee");
    });
    ExpectGolden("connecting_welded_block_more_lrfd_us.txt", report);
}

TEST_F(WeldedBlockShear, AsdMetricReport) {
    Use("ASD", "Metric");
    Beam.d = 450;
    Beam.tw = 9;
    Beam.Fy = 345;
    Beam.Fu = 450;
    Beam.DT = 50;
    Beam.EndOffset = 13;
    Beam.V = 150000;
    ClipAngle.Length = 215;
    ClipAngle.BeamLeg = 75;
    ClipAngle.DrawRef2 = 225 - 50 - 25 - 107.5f; // angle top 25 mm below the cope
    float strength = 0;
    const std::string report = ReportOf([&] { BlockShearForWelded(strength, "ClipAngle"); });
    // Lnt = 62, Lnv = 240: min(64800 + 27900, 49680 + 27900) * 0.5 * 9 = 349110 N.
    EXPECT_NEAR(strength, 349110, 2);
    ExpectGolden("connecting_welded_block_asd_metric.txt", report);
}

} // namespace
