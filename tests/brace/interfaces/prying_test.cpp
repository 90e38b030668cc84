// Bolt tension with prying on the outstanding legs of a pair of clip angles,
// checked against the prying example of the steel manual (L4X4X3/8 on a
// W14X90 flange, 3/4 in. bolts at 5.5 in. gage, 1/2 in. gusset), and the
// tension a gusset moment takes from the bolts.

#include "brace/interfaces/prying.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/members.h"
#include "tests/brace/kernel/strength_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brace_strength_test::StrengthTest;

class PryingTest : public StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        using namespace brace;
        ColumnConnectionType[3] = "Clip Angles";
        ClipAngles[3].HoleAlong = 13.0f / 16;
        ClipAngles[3].Fu = 58;
        ClipAngles[3].Length = 11.5f; // 4 rows: p = 2.875
        ConnectionBolts[3].Rows = 4;
        ConnectionBolts[3].Diameter = 0.75f;
    }
};

struct PryingCase {
    const char* spec;
    float t, a, b, B;
    float Ta;
    const char* taLine; // the line that shows the branch taken
};

TEST_F(PryingTest, BranchesOfTheCriticalThicknessModel) {
    const PryingCase cases[] = {
        // alpha' 6.82 > 1: B (t/tc)^2 (1 + delta), tc 1.2409.
        {"LRFD", 0.375f, 1.5f, 2.3125f, 29.82f, 4.677f, "Ta = B * (t / tc)^2 * (1 + delta)"},
        // ASD: tc from 4 x 1.67, 1.2422.
        {"ASD", 0.375f, 1.5f, 2.3125f, 19.88f, 3.112f, "Ta = B * (t / tc)^2 * (1 + delta)"},
        // alpha' 0.2177: the middle branch.
        {"LRFD", 1.0f, 1.5f, 2.0f, 29.82f, 26.695f, "Ta = B * (t / tc)^2 * (1 + delta * Alpha')"},
        // Thicker than tc: no reduction.
        {"LRFD", 1.25f, 1.5f, 2.3125f, 29.82f, 29.82f, "Ta = B = 29.82  kips"},
    };
    for (const PryingCase& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " t " + std::to_string(c.t));
        Use(c.spec, "US");
        float a = c.a;
        float Ta = 0;
        const std::string report =
            BraceReportOf([&] { Ta = brace::PryingBoltTension(3, c.t, a, c.b, c.B); });
        EXPECT_NEAR(Ta, c.Ta, 0.002f);
        EXPECT_NE(report.find(std::string(c.taLine) + "\r\n"), std::string::npos) << report;
    }
}

TEST_F(PryingTest, ReportShowsTheManualsIntermediateValues) {
    float a = 1.5f;
    const std::string report =
        BraceReportOf([&] { brace::PryingBoltTension(3, 0.375f, a, 2.3125f, 29.82f); });
    for (const char* line :
         {"dh = 0.8125 in.    b' = 1.9375 in.",
          "a = Min(e;1.25*b)= 1.5 in.   a' = 1.875 in.     p = 2.875 in.",
          "tc = (4/0.9 * B * b' / (p * Fu))^0.5 ", "= 1.2409 in.", "= 0.7174", "= 1.0333"})
        EXPECT_NE(report.find(std::string(line) + "\r\n"), std::string::npos) << line;
    Use("ASD", "US");
    a = 1.5f;
    const std::string asd =
        BraceReportOf([&] { brace::PryingBoltTension(3, 0.375f, a, 2.3125f, 19.88f); });
    EXPECT_NE(asd.find("tc = (4/(1/1.67) * B * b' / (p * Fu))^0.5 \r\n"), std::string::npos);
    EXPECT_NE(asd.find("= 1.2422 in.\r\n"), std::string::npos) << asd;
}

TEST_F(PryingTest, LongEdgeDistanceIsCutToOneAndAQuarterBInTheCallersVariable) {
    float a = 3.5f;
    const std::string report =
        BraceReportOf([&] { brace::PryingBoltTension(3, 0.375f, a, 2.3125f, 29.82f); });
    EXPECT_FLOAT_EQ(a, 1.25f * 2.3125f);
    EXPECT_NE(report.find("a = Min(e;1.25*b)= 2.8906 in."), std::string::npos) << report;
}

TEST_F(PryingTest, BoltInsideHalfADiameterOfTheLegGivesNoStrengthAndSaysWhy) {
    float a = 1.5f;
    float Ta = -1;
    const std::string report =
        BraceReportOf([&] { Ta = brace::PryingBoltTension(3, 0.375f, a, 0.3f, 29.82f); });
    EXPECT_EQ(Ta, 0);
    EXPECT_NE(report.find("clip angles was not designed.\r\nCheck bolt gage on column.\r\n"),
              std::string::npos)
        << report;
}

TEST_F(PryingTest, MissingConnectorDataGivesZeroWithoutDividing) {
    using namespace brace;
    struct Broken {
        const char* what;
        void (*spoil)();
        float t;
    } cases[] = {
        {"no rows", [] { ConnectionBolts[3].Rows = 0; }, 0.375f},
        {"no length", [] { ClipAngles[3].Length = 0; }, 0.375f},
        {"no Fu", [] { ClipAngles[3].Fu = 0; }, 0.375f},
        {"no thickness", [] {}, 0.0f},
        {"other connector", [] { ColumnConnectionType[3] = "Single Plate"; }, 0.375f},
    };
    for (const Broken& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        c.spoil();
        float a = 1.5f;
        EXPECT_EQ(PryingBoltTension(3, c.t, a, 2.3125f, 29.82f), 0.0f);
    }
    // An end plate takes its own record.
    SetUp();
    ColumnConnectionType[3] = "End Plate";
    EndPlates[3].HoleAlong = 13.0f / 16;
    EndPlates[3].Fu = 58;
    EndPlates[3].Length = 11.5f;
    float a = 1.5f;
    EXPECT_NEAR(PryingBoltTension(3, 0.375f, a, 2.3125f, 29.82f), 4.677f, 0.002f);
}

TEST(MomentTensionOnBolts, IsAForceOnTheTensionHalfOfBothLines) {
    struct Case {
        float Mc;
        int rows;
        float pitch;
        float Tm;
    } cases[] = {
        {90, 4, 3, 12.0f},  // S1 2, S2 2.5
        {-90, 4, 3, 12.0f}, // the sign of the moment does not matter
        {90, 5, 3, 9.0f},   // offsets 2 and 1: S1 3, S2 5
        {90, 2, 3, 30.0f},  // one row each side at half a pitch
        // The same moment and pitch in N-mm and mm: 12 kips in newtons. A
        // result per unit length would come out 25.4 times smaller here.
        {90 * 112984.8f, 4, 76.2f, 12 * 4448.22f},
        {90, 1, 3, 0}, // one row: nothing to lever against
        {90, 4, 0, 0}, // no pitch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows at " + std::to_string(c.pitch));
        EXPECT_NEAR(brace::MomentTensionOnBolts(c.Mc, c.rows, c.pitch), c.Tm, 1e-3f * (1 + c.Tm));
    }
}

} // namespace
