// The expected-strength factors of the grades and the shear strength of a
// rolled beam's web with its report lines.
#include "design/seismic/seismic_factors.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "records/connection_globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace design_test;

class SeismicFactorsTest : public DesignTest {};

TEST_F(SeismicFactorsTest, HighSeismicGradesTakeTheirExpectedStrengths) {
    SeismicMode = -1;
    RGreaterThan3 = -1;
    struct Case {
        const char* grade;
        float Ry, Rt;
    };
    const Case cases[] = {
        {"A992", 1.1f, 1.1f},
        {"A992M", 1.1f, 1.1f},
        {"A572-50", 1.1f, 1.1f},
        {"A36", 1.5f, 1.2f},
        {"A36M", 1.5f, 1.2f},
        {"A572M-290", 1.3f, 1.1f},
        {"A500-B-46", 1.4f, 1.3f},
        {"A53-B", 1.6f, 1.2f},
        {"A529-50", 1.2f, 1.2f},
        // The metric list's Grade 50 A529 is that grade, not an unknown one.
        {"A529M-345", 1.2f, 1.2f},
        // Without a row of their own: the 42 ksi A529, the HSS column grade
        // without a strength, a user grade, and a name that differs in case.
        {"A529", 1, 1},
        {"A529M-290", 1, 1},
        {"A500-B", 1, 1},
        {"MyGrade", 1, 1},
        {"a992", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RyRtFactor(c.grade, "Ry"), c.Ry) << c.grade;
        EXPECT_FLOAT_EQ(RyRtFactor(c.grade, "Rt"), c.Rt) << c.grade;
    }
    // Only the two exact factor names are known.
    EXPECT_EQ(RyRtFactor("A992", "ry"), 0.0f);
    EXPECT_EQ(RyRtFactor("A992", "Ry "), 0.0f);
}

TEST_F(SeismicFactorsTest, FactorsAreOneUnlessSeismicWithRAboveThree) {
    for (const auto& [mode, r] :
         std::vector<std::pair<int16_t, int16_t>>{{-1, 0}, {0, -1}, {0, 0}}) {
        SeismicMode = mode;
        RGreaterThan3 = r;
        EXPECT_EQ(RyRtFactor("A36", "Ry"), 1.0f);
        EXPECT_EQ(RyRtFactor("A992", "Rt"), 1.0f);
        EXPECT_EQ(RyRtFactor("A992", "ry"), 0.0f);
    }
}

/// The report lines of one shear strength, and the strength.
std::vector<std::string> ShearLines(float Fy, float h, float tw, float d, float& strength) {
    return LinesOf(ReportOf([&] { strength = BeamShearStrength(Fy, h, tw, d); }));
}

TEST_F(SeismicFactorsTest, StockyWebOfW24X62MatchesTheDesignExample) {
    // W24X62, A992: h/tw = 20.75/0.43 = 48.3 <= 53.9, so Cv = 1 and the
    // higher factor: 1.0 x 0.6 x 50 x 23.7 x 0.43 = 305.7 kips (LRFD) and
    // that / 1.5 = 203.8 kips (ASD), the 306 and 204 kips of the examples.
    const ShapeData& w = Shape("W24X62");
    float lrfd = 0;
    ShearLines(50, 20.75f, w.tw, w.d, lrfd);
    EXPECT_NEAR(lrfd, 305.7f, 305.7f * 0.005f);
    Restart("ASD", "US");
    float asd = 0;
    ShearLines(50, 20.75f, w.tw, w.d, asd);
    EXPECT_NEAR(asd, 203.8f, 203.8f * 0.005f);
}

TEST_F(SeismicFactorsTest, StockyWebReportLines) {
    const ShapeData& w = Shape("W24X76");
    float strength = 0;
    const std::vector<std::string> lines = ShearLines(50, 20, w.tw, w.d, strength);
    const std::vector<std::string> expected = {
        "h/tw = 20/0.44 = 45.455 ",
        "Aw = d*tw = 23.9*0.44 = 10.516  in^2 ",
        "kv = 5 ",
        // The writer closes the blanks around "^".
        " 2.24 *(E/Fy)^0.5 = 2.24 *(29000/50)^0.5  = 53.946 ",
        " Cv=1 ",
        "FiVn = 1 * 0.6 * Fy * Aw * Cv ",
        "= 1 * 0.6 * 50 * 10.516 * 1 ",
        "= 315.5 ",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_NEAR(strength, 315.5f, 315.5f * 0.005f);
}

TEST_F(SeismicFactorsTest, SlenderWebsTakeTheLowerFactorAndTheirCv) {
    struct Case {
        const char* name;
        float Fy, h, tw, d;
        float strength;
        const char* cvLine; // the last line before the strength lines
    };
    const Case cases[] = {
        // 25.75/0.47 = 54.8: above 53.9, below 1.1 (5 x 580)^0.5 = 59.2.
        {"JustAboveTheStockyLimit", 50, 25.75f, 0.47f, 29.5f, 374.4f, "Cv = 1 "},
        // 30/0.45 = 66.7 between 59.2 and 73.8: Cv = 59.24/66.67 = 0.8886.
        {"InelasticBuckling", 50, 30, 0.45f, 30, 323.9f, "= 0.8886 "},
    };
    for (const Case& c : cases) {
        float strength = 0;
        const std::vector<std::string> lines = ShearLines(c.Fy, c.h, c.tw, c.d, strength);
        EXPECT_NEAR(strength, c.strength, c.strength * 0.005f) << c.name;
        ASSERT_GE(lines.size(), 4u) << c.name;
        EXPECT_EQ(lines[lines.size() - 4], c.cvLine) << c.name;
        EXPECT_EQ(lines[lines.size() - 3], "FiVn = 0.9 * 0.6 * Fy * Aw * Cv ") << c.name;
    }
}

TEST_F(SeismicFactorsTest, ElasticBucklingAndAWebWithoutThicknessStayFinite) {
    // 60/0.3 = 200 above 73.8: Cv = 1.51 x 5 x 29000 / (50 x 200^2) = 0.1095.
    float strength = 0;
    std::vector<std::string> lines = ShearLines(50, 60, 0.3f, 62, strength);
    EXPECT_EQ(LineAfter(lines, "Cv = 1.51 * kv * E/Fy) /(h/tw)^2"), "= 0.1095 ");
    EXPECT_NEAR(strength, 0.9f * 0.6f * 50 * 62 * 0.3f * 0.10948f, 0.5f);
    lines = ShearLines(50, 20, 0, 24, strength);
    EXPECT_EQ(strength, 0.0f);
    EXPECT_FALSE(HasNonFiniteNumber(ReportOf([] { BeamShearStrength(0, 20, 0.4f, 24); })));
}

} // namespace
