#include "kernel/coped_beam.h"

#include "limit_state_fixture.h"

#include <cmath>
#include <limits>

namespace {

using kestrum_test::ExpectGolden;
using kestrum_test::ReportOf;
using limit_state_test::LimitStateTest;

/// A W18X50 of A992 with a 1/2 in. setback.
class CopedBeamTest : public LimitStateTest {
  protected:
    void SetUp() override {
        LimitStateTest::SetUp();
        UseW18x50();
        Beam.Name = "W18X50";
        Beam.BF = 7.5f;
        Beam.tf = 0.57f;
        Beam.k_Design = 0.972f;
        Beam.EndOffset = 0.5f;
        Beam.V = 60;
    }
    void TopCope(float length, float depth) {
        Beam.TopCope = -1;
        Beam.LT = length;
        Beam.DT = depth;
    }
    void BottomCope(float length, float depth) {
        Beam.BotCope = -1;
        Beam.LB = length;
        Beam.DB = depth;
    }
    /// A record with something in every field, to see what a call keeps.
    void FillReinforcement() {
        CopeReinforcement.Outline[3] = 7;
        CopeReinforcement.Kind = "Horizontal Siffener";
        CopeReinforcement.Thickness = 1;
        CopeReinforcement.Width = 2;
        CopeReinforcement.TopLength = 3;
        CopeReinforcement.BottomLength = 4;
        CopeReinforcement.WeldSize = 5;
    }
};

TEST_F(CopedBeamTest, BeamWithoutCopesIsLeftAlone) {
    FillReinforcement();
    const CopeReinforcementData before = CopeReinforcement;
    const std::string report = ReportOf([] { CopedBeam(); });
    EXPECT_EQ(report, "");
    EXPECT_EQ(CopeReinforcement, before);
}

TEST_F(CopedBeamTest, StrongTopCopedWebNeedsNoReinforcement) {
    // Tee at the 2 in. cope: Snet = 23.389 in^3; k = 2.2 (16/4)^1.65, f = 2 * 4/18,
    // 0.904 E f k (tw/h0)^2 = 124.3 > Fy: buckling 0.9 * 50 * 23.389 / 4.5 = 233.9 kips.
    TopCope(4, 2);
    FillReinforcement();
    const int16_t callerReportOn = -1;
    const std::string report = ReportOf([&] {
        CopedBeam();
        EXPECT_EQ(ReportOn, callerReportOn);
    });
    EXPECT_TRUE(CopeReinforcement.Kind.empty());
    EXPECT_EQ(CopeReinforcement.Thickness, 0);
    EXPECT_EQ(CopeReinforcement.WeldSize, 0);
    EXPECT_EQ(CopeReinforcement.Outline[3], 7); // the drawn outline stays
    ExpectGolden("coped_top_ok_lrfd_us.txt", report);
}

TEST_F(CopedBeamTest, WeakTopCopedWebGetsAStiffener) {
    // 250 kips exceeds buckling and yielding (233.9): Sreq = 250 * 4.5 / 45 = 25 in^3.
    // Width Min(max(3.75, 5), 7.5) = 5; 1/16 in. already reaches Snet 27.5, but only
    // 5/16 in. is compact: (5 - 0.355) / 0.625 = 7.43 <= 0.38 (29000/50)^0.5 = 9.15.
    TopCope(4, 2);
    Beam.V = 250;
    const std::string report = ReportOf([] { CopedBeam(); });
    EXPECT_EQ(CopeReinforcement.Kind, "Horizontal Siffener");
    EXPECT_FLOAT_EQ(CopeReinforcement.Width, 5);
    EXPECT_FLOAT_EQ(CopeReinforcement.Thickness, 0.3125f);
    EXPECT_FLOAT_EQ(CopeReinforcement.TopLength, 6); // c + dc
    EXPECT_FLOAT_EQ(CopeReinforcement.BottomLength, 0);
    // F = 250 * 4.5 / 43.844 * 5 * 0.3125 = 40.09 kips needs 0.150 in.: 3/16 in.
    EXPECT_FLOAT_EQ(CopeReinforcement.WeldSize, 0.1875f);
    ExpectGolden("coped_top_reinforced_lrfd_us.txt", report);
}

// The long top copes: past h0 the plate buckling coefficient falls as h0/c,
// past d the adjustment factor is 1 + c/d. A web of 0.3 in. keeps the elastic
// stress below Fy, so the coefficients reach the strength.
TEST_F(CopedBeamTest, LongTopCopesTakeTheLinearBucklingCoefficients) {
    struct Case {
        float c;
        const char* kLines;
        const char* fLines;
        const char* stressLine;
        float Rb;
    };
    const Case cases[] = {
        // h0 = 16 < c = 17 <= d: k = 2.2 * 16/17 = 2.0706, f = 2 * 17/18 = 1.8889;
        // 0.904 * 29000 * 1.8889 * 2.0706 * (0.3/16)^2 = 36.047 ksi, x 0.9 = 32.442;
        // Rb = 32.442 * 20.266 / 17.5 = 37.57 kips.
        {17, "c/h0 >> 1, k = 2.2*(h0/c)  \r\n= 2.2 * (16/17)  \r\n= 2.0706 \r\n",
         "c/d <_ 1, f = 2*c/d  \r\n= 2 * 17/18 \r\n= 1.8889 \r\n", "= 32.442 ksi \r\n", 37.57f},
        // c = 30 > d: k = 2.2 * 16/30 = 1.1733, f = 1 + 30/18 = 2.6667;
        // 0.904 * 29000 * 2.6667 * 1.1733 * (0.3/16)^2 = 28.837 ksi, x 0.9 = 25.954;
        // Rb = 25.954 * 20.266 / 30.5 = 17.245 kips.
        {30, "c/h0 >> 1, k = 2.2*(h0/c)  \r\n= 2.2 * (16/30)  \r\n= 1.1733 \r\n",
         "c/d >> 1, f = 1 + c/d  \r\n= 1 + 30/18 \r\n= 2.6667 \r\n", "= 25.954 ksi \r\n", 17.245f},
    };
    Beam.tw = 0.3f;
    for (const Case& c : cases) {
        TopCope(c.c, 2);
        Beam.V = 10;
        const std::string report = ReportOf([] { CopedBeam(); });
        EXPECT_NE(report.find(c.kLines), std::string::npos) << report;
        EXPECT_NE(report.find(c.fLines), std::string::npos) << report;
        EXPECT_NE(report.find(c.stressLine), std::string::npos) << report;
        // The tee at the cope: Snet = 234.19 / 11.556 = 20.266 in^3.
        EXPECT_NE(report.find("Buckling Strength = "), std::string::npos);
        // The buckling strength decides: a shear just above it needs a plate,
        // one just below does not.
        Beam.V = c.Rb * 1.002f;
        CopedBeam();
        EXPECT_EQ(CopeReinforcement.Kind, "Horizontal Siffener") << "c = " << c.c;
        Beam.V = c.Rb * 0.998f;
        CopedBeam();
        EXPECT_TRUE(CopeReinforcement.Kind.empty()) << "c = " << c.c;
    }
}

TEST_F(CopedBeamTest, DoublyCopedShortCopeAndDifferentPlates) {
    // dc = 0.2d exactly and c = 2d exactly still take the short-cope method.
    TopCope(36, 3.6f);
    BottomCope(36, 3.6f);
    const std::string limits = ReportOf([] { CopedBeam(); });
    EXPECT_NE(limits.find("fd = 3.5 - 7.5*(dc/d)"), std::string::npos);
    EXPECT_EQ(limits.find("too long"), std::string::npos);

    // fd = 3.5 - 7.5 * 2/18 = 2.6667; elastic 271.2 > Fy; Snet = 0.355 * 14^2 / 6 = 11.597:
    // 0.9 * 50 * 11.597 / 5.5 = 94.88 < 120 kips: Sreq = 14.667 in^3.
    TopCope(5, 2);
    BottomCope(4, 2);
    Beam.V = 120;
    const std::string report = ReportOf([] { CopedBeam(); });
    EXPECT_FLOAT_EQ(CopeReinforcement.Thickness, 0.3125f);
    EXPECT_FLOAT_EQ(CopeReinforcement.TopLength, 7);
    EXPECT_FLOAT_EQ(CopeReinforcement.BottomLength, 6);
    ExpectGolden("coped_double_short_lrfd_us.txt", report);
}

TEST_F(CopedBeamTest, DoublyCopedSlendernessMethodQ) {
    struct Case {
        float tw;
        const char* Qline;
    };
    // h0 = 12, c = 5: lambda = 12 * 50^0.5 / (10 tw (475 + 280 * 2.4^2)^0.5).
    const Case cases[] = {
        {0.355f, "Q = 1 \r\n"},                                                // lambda 0.523
        {0.2f, "Q = 1.34 - 0.486*Lambda = 1.34 - 0.486*0.9285 = 0.8887 \r\n"}, // lambda 0.929
        {0.12f, "Q = 1.3/(Lambda^2) = 1.3/(1.5475^2) = 0.5428 \r\n"},          // lambda 1.548
    };
    TopCope(5, 4);
    BottomCope(5, 2);
    for (const Case& c : cases) {
        Beam.tw = c.tw;
        const std::string report = ReportOf([] { CopedBeam(); });
        EXPECT_NE(report.find(c.Qline), std::string::npos) << "tw " << c.tw;
        if (c.tw == 0.2f) ExpectGolden("coped_double_slender_lrfd_us.txt", report);
    }
}

TEST_F(CopedBeamTest, BottomCopeShowsGrossShearAndMarksItsFailure) {
    BottomCope(4, 2);
    Beam.V = 200; // gross shear 0.6 * 50 * 16 * 0.355 = 170.4 kips fails; flexure passes
    const std::string report = ReportOf([] { CopedBeam(); });
    EXPECT_EQ(report.find("Local Web Buckling"), std::string::npos);
    EXPECT_NE(report.find("Gross Shear Strength = 170.4 << 200 (NG) \r\n"), std::string::npos);
    EXPECT_EQ(NGCount, 1);
    EXPECT_TRUE(CopeReinforcement.Kind.empty());
    ExpectGolden("coped_bottom_lrfd_us.txt", report);
}

TEST_F(CopedBeamTest, CopeBeyondTheLimitsKeepsTheRecord) {
    FillReinforcement();
    const CopeReinforcementData before = CopeReinforcement;
    TopCope(36.5f, 2); // longer than 2d
    const std::string report = ReportOf([] { CopedBeam(); });
    EXPECT_EQ(CopeReinforcement, before);
    EXPECT_NE(report.find("Beam Cope is too long. (NG) \r\n \r\n"), std::string::npos);
    EXPECT_EQ(report.find("Local Web"), std::string::npos);

    TopCope(4, 9.5f); // deeper than d/2
    CopedBeam();
    EXPECT_EQ(CopeReinforcement, before);
    TopCope(4, 9); // d/2 exactly is within the limits
    CopedBeam();
    EXPECT_NE(CopeReinforcement, before);
}

TEST_F(CopedBeamTest, WebWithoutStrengthEndsWithAFailingPlate) {
    // Without a yield stress nothing carries the shear; the required modulus
    // cannot be met, and the thickness search stops instead of running on.
    TopCope(4, 2);
    Beam.Fy = 0;
    Beam.Fu = 0;
    CopedBeam();
    EXPECT_EQ(CopeReinforcement.Kind, "Horizontal Siffener");
    EXPECT_TRUE(std::isfinite(CopeReinforcement.Thickness));
    EXPECT_GT(CopeReinforcement.Thickness, 0);

    Beam.Fy = 50;
    Beam.Fu = 65;
    const std::string report = ReportOf([] { BeamCopeReinforcement(1e30f, 16); });
    EXPECT_NE(report.find(" (NG)"), std::string::npos);
}

TEST_F(CopedBeamTest, StiffenerWidthFloorIsFiveInchesInEitherUnit) {
    struct Case {
        const char* units;
        float BF, width;
    };
    const Case cases[] = {{"US", 8, 5},         {"US", 12, 6},        {"US", 4, 4},
                          {"Metric", 190, 125}, {"Metric", 300, 150}, {"Metric", 100, 100}};
    TopCope(4, 2);
    for (const Case& c : cases) {
        Use("LRFD", c.units);
        Beam.BF = c.BF;
        BeamCopeReinforcement(10, 16);
        EXPECT_FLOAT_EQ(CopeReinforcement.Width, c.width) << c.units << " bf " << c.BF;
    }
}

TEST_F(CopedBeamTest, SlenderWebGetsVerticalStiffenersToo) {
    // h/tw = (18 - 2 * 0.972) / 0.2 = 80.3 > 60.
    TopCope(5, 2);
    BottomCope(4, 2);
    Beam.tw = 0.2f;
    const std::string report = ReportOf([] { BeamCopeReinforcement(20, 14); });
    EXPECT_EQ(CopeReinforcement.Kind, "Horizontal and Vertical Stiffener");
    EXPECT_FLOAT_EQ(CopeReinforcement.TopLength, 6.75f);   // 5 + 5/3 up to 1/4 in.
    EXPECT_FLOAT_EQ(CopeReinforcement.BottomLength, 5.5f); // 4 + 4/3 up to 1/4 in.
    EXPECT_GE(CopeReinforcement.WeldSize, MinimumWeld(0.2f, CopeReinforcement.Thickness));
    ExpectGolden("coped_reinforcement_slender_lrfd_us.txt", report);

    // h/tw exactly 60: a stocky web.
    Beam.tw = (18 - 2 * 0.972f) / 60;
    BeamCopeReinforcement(20, 14);
    EXPECT_EQ(CopeReinforcement.Kind, "Horizontal Siffener");
}

TEST_F(CopedBeamTest, ZeroRequirementClearsWithoutReport) {
    FillReinforcement();
    const std::string report = ReportOf([] { BeamCopeReinforcement(0, 16); });
    EXPECT_EQ(report, "");
    EXPECT_TRUE(CopeReinforcement.Kind.empty());
    EXPECT_EQ(CopeReinforcement.TopLength, 0);
    EXPECT_EQ(CopeReinforcement.Outline[3], 7);
}

TEST_F(CopedBeamTest, AsdMetricReport) {
    Use("ASD", "Metric");
    Beam.d = 457;
    Beam.tw = 9;
    Beam.BF = 190;
    Beam.tf = 14.5f;
    Beam.k_Design = 27;
    Beam.Fy = 345;
    Beam.Fu = 450;
    Beam.EndOffset = 13;
    Beam.V = 800000; // above the 701.4 kN of buckling and yielding
    TopCope(100, 50);
    const std::string report = ReportOf([] { CopedBeam(); });
    EXPECT_FLOAT_EQ(CopeReinforcement.Width, 125);
    ExpectGolden("coped_top_reinforced_asd_metric.txt", report);
}

} // namespace
