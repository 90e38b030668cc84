// The check of a W brace at its claw angles and splice plates: bearing,
// yielding, net section with stagger, reinforcement and the seismic terms.
#include "brace/braceconn/brace_to_gusset.h"

#include "brace/records/seismic.h"
#include "w_brace_fixture.h"

#include <cmath>
#include <string>

namespace {

using brace_conn_test::WBraceTest;

class WBraceCheck : public WBraceTest {
  protected:
    void SetUp() override {
        WBraceTest::SetUp();
        brace::DesignBracetoGusset(3);
    }
    struct Flags {
        bool clawBearing = true, webBearing = true, clawBlock = true, webBlock = true, net = true;
    };
    static Flags Check() {
        Flags f;
        brace::WBraceCheck(3, f.clawBearing, f.webBearing, f.clawBlock, f.webBlock, f.net);
        return f;
    }
    static std::string Report() {
        return BraceReportOf([] { Check(); });
    }
};

TEST_F(WBraceCheck, FlangeBearingAgainstTwiceTheFlangeForce) {
    // 4 tf (Fbre + (n - 1) Fbrs) = 4 * 0.575 * (63.98 + 2 * 87.75) = 550.9 kips.
    const struct {
        float Pft;
        bool ok;
    } cases[] = {{92.15f, true}, {275.3f, true}, {275.6f, false}};
    for (const auto& c : cases) {
        brace::MemberForces[3].FlangeTension = c.Pft;
        EXPECT_EQ(Check().clawBearing, c.ok) << c.Pft;
    }
    brace::MemberForces[3].FlangeTension = 92.15f;
    const std::string report = Report();
    EXPECT_NE(report.find("= 147.2 + 403.7\r\n= 550.8 >_ 184.3 kips (OK)\r\n"), std::string::npos);
}

TEST_F(WBraceCheck, YieldingShortfallCallsForReinforcement) {
    const struct {
        float T, area;
        bool plates;
    } cases[] = {{250, 0, false},
                 // Yielding alone lacks (800 / 45 - 15.6) 50 / 36 = 3.025 in^2; rupture
                 // of the net section An1 = 13.588 lacks (800 / 48.75 - 13.588) 65 / 58.
                 {800, 3.1634f, true}};
    for (const auto& c : cases) {
        brace::MemberForces[3].Tension = c.T;
        const std::string report = Report();
        EXPECT_NE(report.find("= 702 "), std::string::npos) << c.T;
        EXPECT_NEAR(brace::BraceReinforcementArea[3], c.area, 2e-3) << c.T;
        EXPECT_EQ(report.find("Use cover plates on web and/or flanges\r\n") != std::string::npos,
                  c.plates)
            << c.T;
        if (c.plates) {
            EXPECT_GT(brace::BraceExcessForce[3], 800 - 702 - 1e-3f);
            EXPECT_NE(report.find("Required Reinforcement Area Using A36 Steel:"),
                      std::string::npos);
        } else {
            EXPECT_FLOAT_EQ(brace::BraceExcessForce[3], 0);
        }
        EXPECT_FLOAT_EQ(
            brace::BraceReinforcementLength[3],
            std::max(brace::ClawAngleData[3].BraceLength, brace::WebPlateData[3].BraceLength));
    }
}

TEST_F(WBraceCheck, EvenBoltEndsTakeTheWebHolesFirstWithNoCarriedForce) {
    // Claw and plate brace-side lengths alike: s' = 0.
    brace::ClawAngleData[3].BraceLength = brace::WebPlateData[3].BraceLength;
    const std::string report = Report();
    EXPECT_NE(report.find("Net Area = An1 = A - Nw * (dh+"), std::string::npos);
    EXPECT_NE(report.find("*0.75*65+0 = "), std::string::npos);
}

TEST_F(WBraceCheck, LappedOrHssBraceChangesNoFlag) {
    const struct {
        const char* name;
        float gap;
        int16_t type;
    } cases[] = {{"lapped", -2, 0}, {"HSS", 0.5f, 4}};
    for (const auto& c : cases) {
        brace::GussetData[3].BraceGap = c.gap;
        brace::SectionType[3] = c.type;
        bool a = false, b = true, d = false, e = true, n = false;
        const std::string report = BraceReportOf([&] { brace::WBraceCheck(3, a, b, d, e, n); });
        EXPECT_FALSE(a || d || n) << c.name;
        EXPECT_TRUE(b && e) << c.name;
        EXPECT_TRUE(report.empty()) << c.name;
    }
}

TEST_F(WBraceCheck, ExpectedStrengthTermsOnlyWithSeismicDesign) {
    EXPECT_NE(Report().find("TCap1 = An1*0.75*Fu = "), std::string::npos);
    brace::SeismicDesign = -1;
    const std::string seismic = Report();
    EXPECT_NE(seismic.find("TCap1 = An1*0.75*Rt*Fu = "), std::string::npos);
    EXPECT_NE(seismic.find("Pn = 0.9*Ry*Fy*Ag = 0.9*1.1*50*15.6"), std::string::npos);
}

// In a braced frame with R > 3 the brace's tension is its expected yield
// strength, Ry Fy Ag = 1.1 x 50 x 15.6 = 858 kips: the gross section yields
// by design, so no yielding check and no area for it; the net section still
// answers to 858 kips. With R <= 3 the yielding check stays: 0.9 x 858 =
// 772.2, 85.8 short.
TEST_F(WBraceCheck, ExpectedYieldTensionChecksOnlyTheNetSection) {
    const struct {
        const char* name;
        int16_t R3;
        bool yieldChecked;
    } frames[] = {{"SCBF, R > 3", -1, false}, {"R <= 3", 0, true}};
    for (const auto& c : frames) {
        SCOPED_TRACE(c.name);
        brace::SeismicDesign = -1;
        brace::SCBFSelected = -1;
        brace::RGreaterThan3 = c.R3;
        brace::MemberForces[3].Tension = 858;
        Flags f;
        const std::string report = BraceReportOf([&] {
            brace::WBraceCheck(3, f.clawBearing, f.webBearing, f.clawBlock, f.webBlock, f.net);
        });
        EXPECT_EQ(report.find("= 772.2 << 858 kips (NG)") != std::string::npos, c.yieldChecked)
            << report;
        EXPECT_EQ(report.find("Force in excess of Yield Strength = 85.8") != std::string::npos,
                  c.yieldChecked)
            << report;
        EXPECT_EQ(report.find("Ry*Fy*Ag = 1.1*50*15.6 = 858 kips") != std::string::npos,
                  !c.yieldChecked)
            << report;
        EXPECT_TRUE(std::isfinite(brace::BraceExcessForce[3]));
    }
}

TEST_F(WBraceCheck, ZeroDivisorsGiveNoStrengthNeverANumberThatIsNot) {
    const struct {
        const char* name;
        void (*spoil)();
    } cases[] = {
        {"no Fy", [] { brace::member[3].Fy = 0; }},
        {"no Fu", [] { brace::member[3].Fu = 0; }},
        {"no spacing",
         [] {
             for (int g = 7; g <= 12; ++g)
                 brace::ConnectionBolts[g].SpacingLong = brace::ConnectionBolts[g].SpacingTrans = 0;
         }},
        {"no stagger gage",
         [] {
             // g' = (d - Wp) / 2 + eT + ga = 0.
             brace::WebPlateData[3].Width = brace::MemberSection[3].d + 2 * (1.5f + 2.5625f);
         }},
        {"flanges only, one bolt",
         [] {
             brace::WebPlatesOn[3] = 0;
             brace::ConnectionBolts[10].Count = 1;
             brace::ClawAngleData[3].BraceLength = 3;
         }},
    };
    for (const auto& c : cases) {
        WBrace(3);
        brace::DesignBracetoGusset(3);
        c.spoil();
        Flags f;
        const std::string report = BraceReportOf([&] {
            brace::WBraceCheck(3, f.clawBearing, f.webBearing, f.clawBlock, f.webBlock, f.net);
        });
        EXPECT_NE(report.find("(NG)"), std::string::npos) << c.name;
        EXPECT_EQ(report.find("NaN"), std::string::npos) << c.name;
        EXPECT_FALSE(HoldsNoNumberText(report)) << c.name;
        for (float v : {brace::BraceReinforcementArea[3], brace::BraceExcessForce[3],
                        brace::BraceReinforcementThickness[3], brace::BraceReinforcementThroat[3]})
            EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
}

} // namespace
