// The tear-out sections, the adjusted stresses of a tear-out block, the
// tear-out and bearing checks at support connectors and the clip angle leg
// sizing, on one small joint: brace 3's 1/2 in. A36 gusset under continuous
// welded clip angles.

#include "brace/gusset/interface_hooks.h"
#include "brace/interfaces/connector_tearout.h"
#include "brace/interfaces/install.h"
#include "brace/interfaces/tearout_sections.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/user_defaults.h"
#include "tests/brace/kernel/strength_fixture.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using brace_strength_test::StrengthTest;

std::vector<std::string> LinesOf(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool HasLine(const std::string& report, const std::string& wanted) {
    for (const std::string& line : LinesOf(report))
        if (line == wanted) return true;
    return false;
}

int CountOf(const std::string& report, const std::string& part) {
    int count = 0;
    for (std::size_t at = report.find(part); at != std::string::npos;
         at = report.find(part, at + part.size()))
        ++count;
    return count;
}

class TearoutTest : public StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        JoinWeldedClipAngles();
    }

    /// Brace 3's gusset under continuous welded clip angles: t 0.5, A36,
    /// 18 along the column from Y 9 (P0) to 27 (P4), angles from Y 12 to 24.
    static void JoinWeldedClipAngles() {
        using namespace brace;
        DegToRad = 3.14159265f / 180;
        member[3].Section = "W8X31";
        ColumnConnectionType[3] = "Clip Angles";
        GussetData[3].Thickness = 0.5f;
        GussetData[3].Fy = 36;
        GussetData[3].Fu = 58;
        GussetData[3].ColumnSide = 18;
        GussetData[3].ColumnSetback = 0.5f;
        ContinuousClipAngles = -1;
        ClipAnglesBoltedToGusset[3] = 0;
        ClipAngles[3].LongLeg = 4;
        ClipAngles[3].ShortLeg = 4;
        ClipAngles[3].OslLeg = 4;
        ClipAngles[3].Length = 12;
        GeomPointY[25] = 9;   // P0
        GeomPointY[29] = 27;  // P4
        GeomPointY[97] = 12;  // C1
        GeomPointY[100] = 24; // C4
    }

    /// The same gusset with its angles bolted: 4 bolts at 3 in. from Y 13.5,
    /// 13/16 in. holes, 1.5 in. horizontal edge distance.
    static void BoltTheAngles() {
        using namespace brace;
        ClipAnglesBoltedToGusset[3] = -1;
        BoltRecord& r = ConnectionBolts[33];
        r.Rows = 4;
        r.SpacingLong = 3;
        r.EdgeTransMember = 1.5f;
        r.EdgeLongMember = 1.5f;
        r.Diameter = 0.75f;
        r.HoleType = "STD ";
        SinglePlates[3].MemberHoleAlong = 13.0f / 16;
        SinglePlates[3].MemberHoleAcross = 13.0f / 16;
        for (int i = 1; i <= 4; ++i)
            BoltY[i][3] = 13.5f + 3.0f * static_cast<float>(i - 1);
    }

    struct Areas {
        float Ag1 = -1, An1 = -1, Ag2 = -1, An2 = -1;
    };
    static Areas SectionsOf(int m, int16_t kind) {
        Areas a;
        brace::TearoutSections(m, kind, a.Ag1, a.An1, a.Ag2, a.An2);
        return a;
    }
};

// ---------------------------------------------------------------------------
// TearoutSections

TEST_F(TearoutTest, WeldedContinuousAnglesOnTheGussetGiveTheirThreeSections) {
    const Areas full = SectionsOf(3, 0);
    EXPECT_FLOAT_EQ(full.Ag1, 9);
    EXPECT_FLOAT_EQ(full.An1, 9);
    EXPECT_FLOAT_EQ(full.Ag2, 0);
    EXPECT_FLOAT_EQ(full.An2, 0);
    // e1 = max(27 - 24, 12 - 9) = 3.
    const Areas p1 = SectionsOf(3, 1);
    EXPECT_FLOAT_EQ(p1.Ag1, 7.5f);
    EXPECT_FLOAT_EQ(p1.An1, 7.5f);
    EXPECT_FLOAT_EQ(p1.Ag2, 1.75f);
    EXPECT_FLOAT_EQ(p1.An2, 1.75f);
    const Areas p2 = SectionsOf(3, 2);
    EXPECT_FLOAT_EQ(p2.An1, 6);
    EXPECT_FLOAT_EQ(p2.An2, 3.5f);
}

TEST_F(TearoutTest, SeparateAnglesTakeTheEndAllowanceFromBothGussetEnds) {
    // Angles off centre, 7 from P0's end and 1 short of P4's. Both terms are
    // measured inwards from the ends, so the larger (7) governs; taking the
    // first term with the opposite sign would leave only 1.
    brace::ContinuousClipAngles = 0;
    brace::GeomPointY[97] = 16;
    brace::GeomPointY[100] = 26;
    EXPECT_FLOAT_EQ(SectionsOf(3, 1).Ag1, (18 - 7) * 0.5f);
}

TEST_F(TearoutTest, HolesComeOffEachConnectorsSections) {
    using namespace brace;
    const float t = 0.5f, hole = 13.0f / 16 + 1.0f / 16;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int16_t kind;
        float An1, An2;
    };
    const std::vector<Case> cases = {
        {"bolted angles, full section", [] { BoltTheAngles(); }, 0, 9 - 4 * hole * t, 0},
        // e1 = max(13.5 - 9, 27 - 22.5) = 4.5; Lg - c - Lh = 2.
        {"bolted angles, Pattern 1", [] { BoltTheAngles(); }, 1, (18 - 4.5f) * t - 3.5f * hole * t,
         2 * t - 0.5f * hole * t},
        {"bolted angles, Pattern 2", [] { BoltTheAngles(); }, 2, 9 * t - 3 * hole * t,
         4 * t - hole * t},
        {"single plate, Pattern 2",
         [] {
             ColumnConnectionType[3] = "Single Plate";
             ConnectionBolts[3].Rows = 4;
             ConnectionBolts[3].SpacingLong = 3;
             ConnectionBolts[3].SpacingTrans = 3;
             SinglePlates[3].Lines = 2;
             SinglePlates[3].MemberEdgeDistance = 1.5f;
             SinglePlates[3].MemberHoleAlong = 13.0f / 16;
             SinglePlates[3].MemberHoleAcross = 13.0f / 16;
         },
         2, 9 * t - 3 * hole * t, 2 * 4.5f * t - 2 * 1.5f * hole * t},
        {"tee, Pattern 1",
         [] {
             ColumnConnectionType[3] = "Fabricated Tee";
             ConnectionBolts[3].Rows = 3;
             ConnectionBolts[3].SpacingTrans = 3;
             FabricatedTees[3].Nh = 1;
             FabricatedTees[3].Eh2 = 2;
             FabricatedTees[3].MemberHoleAlong = 13.0f / 16;
             FabricatedTees[3].MemberHoleAcross = 13.0f / 16;
             for (int i = 1; i <= 3; ++i)
                 BoltY[i][3] = 12 + 3.0f * static_cast<float>(i - 1);
         },
         // e1 = max(12 - 9, 27 - 18) = 9.
         1, (18 - 9) * t - 2.5f * hole * t, 2 * t - 0.5f * hole * t},
    };
    for (const Case& c : cases) {
        platform::ResetAllGlobals();
        Use("LRFD", "US");
        JoinWeldedClipAngles();
        c.arrange();
        const Areas a = SectionsOf(3, c.kind);
        EXPECT_NEAR(a.An1, c.An1, 1e-4) << c.name;
        EXPECT_NEAR(a.An2, c.An2, 1e-4) << c.name;
    }
}

TEST_F(TearoutTest, BeamWebUnderContinuousAnglesLosesBothCopes) {
    using namespace brace;
    ColumnConnectionType[1] = "Clip Angles";
    MemberSection[1].d = 18;
    MemberSection[1].tw = 0.3f;
    BeamCopeDepth[1] = 1.5f;
    member[4].Section = "W8X31";
    EXPECT_FLOAT_EQ(SectionsOf(1, 0).Ag1, (18 - 2 * 1.5f) * 0.3f);
    member[4].Section = "";
    EXPECT_FLOAT_EQ(SectionsOf(1, 0).Ag1, (18 - 1.5f) * 0.3f);
}

TEST_F(TearoutTest, AConnectorWithoutSectionsLeavesTheAreas) {
    brace::ColumnConnectionType[3] = "End Plate";
    const Areas a = SectionsOf(3, 1);
    EXPECT_EQ(a.Ag1, -1);
    EXPECT_EQ(a.An1, -1);
    EXPECT_EQ(a.Ag2, -1);
    EXPECT_EQ(a.An2, -1);
}

// ---------------------------------------------------------------------------
// AdjustedSectionStress

TEST_F(TearoutTest, AdjustedStressesFollowTheLoadAngle) {
    const float fu = 58, phiU = 0.75f;
    const float h = std::sqrt(0.5f);
    // 45 degrees: every adjusted stress is 0.4464 PhiU Fu (19.419 ksi).
    EXPECT_NEAR(brace::AdjustedSectionStress(1, 0, h, h, fu, 2, 2, 36, 6, 6), 109.85f, 0.05f);
    EXPECT_NEAR(brace::AdjustedSectionStress(1, 0, 1, 0, fu, 3, 2, 36, 6, 6),
                phiU * (fu * 3 + 0.6f * fu * 2), 1e-3);
    EXPECT_NEAR(brace::AdjustedSectionStress(1, 0, 0, 1, fu, 3, 2, 36, 6, 6),
                phiU * (0.6f * fu * 3 + fu * 2), 1e-3);
}

// The shear a plane carries is held to 0.6 Fy of its gross area (J4-5)
// whatever the load angle; a rupture below that cap is left as it is.
TEST_F(TearoutTest, TheShearOfEachPlaneIsHeldToItsGrossYield) {
    const float h = std::sqrt(0.5f);
    const struct {
        const char* name;
        float A, B, An1, An2, Ag1, Ag2;
        float expected;
        const char* formula; // the formula's values line
    } cases[] = {
        // Along the vertical plane: the single plate of 4 bolts at 3 in.,
        // PL5/16 x 12, 0.75 (Min(76.125, 70.875) + 18.125).
        {"along", 0, 1, 2.1875f, 0.3125f, 3.28125f, 0.46875f, 66.75f,
         "= 0.75 * (Min(34.8 * 2.1875; 0.6 * 36 * 3.2813) +58* 0.3125)"},
        // Across it: the horizontal plane's shear, Min(78.3, 56.7) + 87.
        {"across", 1, 0, 2, 3, 2.5f, 3.5f, 143.7f,
         "=  (Min(26.1 * 3; 0.75 * 0.6 * 36 * 3.5) + 43.5 * 2)"},
        // 45 degrees: (Min(38.838, 32.4) + 38.838) / 0.7071.
        {"inclined", h, h, 2, 2, 2, 2, 100.75f,
         "= (Min(19.419 * 2; 0.75 * 0.6 * 36 * 2) + 19.419 * 2)/0.7071"},
        // Net areas well below the gross ones: rupture governs, as before.
        {"rupture", 0, 1, 2.1875f, 0.3125f, 4, 0.5f, 0.75f * (34.8f * 2.1875f + 58 * 0.3125f),
         "= 0.75 * (34.8 * 2.1875 +58* 0.3125)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float strength = 0;
        const std::string report = BraceReportOf([&] {
            strength =
                brace::AdjustedSectionStress(1, 60, c.A, c.B, 58, c.An1, c.An2, 36, c.Ag1, c.Ag2);
        });
        EXPECT_NEAR(strength, c.expected, 0.01f);
        EXPECT_TRUE(HasLine(report, c.formula)) << report;
    }
}

// Near a section's own direction the strengths run on to those of the angle
// itself: no stress cancels to 0 in single precision, and a sine or cosine
// the report prints as 0 takes that angle's branch, whose lines give it.
TEST_F(TearoutTest, StrengthsNearZeroAndNinetyDegreesMeetThoseAtTheAngle) {
    const float fu = 65, fy = 50, phiU = 0.75f;
    // The beam web's pattern 2 of a vertical reaction: An1 = Ag1 = 3.195,
    // An2 = Ag2 = 1.42. At 0 degrees 0.75 (Min(39 x 3.195, 30 x 3.195) + 65 x 1.42).
    const float along = phiU * (0.6f * fy * 3.195f + fu * 1.42f);
    // Across: Min(29.25 x 1.42, 0.75 x 30 x 1.42) + 48.75 x 3.195.
    const float across = phiU * 0.6f * fy * 1.42f + phiU * fu * 3.195f;
    // The full section of 6.39 in^2: rupture 0.75 x 0.6 x 65 x 6.39 along it,
    // 0.75 x 65 x 6.39 across; yielding 1.0 x 0.6 x 50 x 6.39 on a load a
    // hair off the section (0.9 x 0.6 x 50 x 6.39 at the angle itself), 0.9
    // x 50 x 6.39 across.
    const struct {
        float H, V; // the connector forces: A = H/R, B = V/R
        float block, rupture, yieldingAt;
    } cases[] = {
        {2e-8f * 85.538f, 85.538f, along, 186.9f, 172.53f},
        {85.538f, 2e-8f * 85.538f, across, 311.55f, 287.55f},
        // Printed 0.001 and 0.9999995: the general interaction, which the
        // cancelling difference put 1 % off.
        {0.001f, 1, along, 186.9f, 191.7f},
        // (the block is left out here: its vertical balance holds no cap
        // on the horizontal plane's shear, which the branch at 90 degrees has)
        {1, 0.001f, 0, 311.55f, 287.55f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.H) + " " + std::to_string(c.V));
        const float R = std::sqrt(c.H * c.H + c.V * c.V);
        const float A = brace::LoadAngleRatio(c.H, R), B = brace::LoadAngleRatio(c.V, R);
        if (c.block > 0) {
            EXPECT_NEAR(
                brace::AdjustedSectionStress(1, 0, A, B, fu, 3.195f, 1.42f, fy, 3.195f, 1.42f),
                c.block, 0.002f * c.block);
        }
        EXPECT_NEAR(brace::FullSectionRupture(A, B, 6.39f, fu, false), c.rupture, 0.1f);
        EXPECT_NEAR(brace::FullSectionYielding(A, B, 6.39f, fy, false), c.yieldingAt, 0.1f);
    }
    // The residue prints as 0 and takes the branch of 0 degrees.
    EXPECT_EQ(brace::LoadAngleRatio(2e-8f, 1), 0.0f);
    EXPECT_EQ(brace::LoadAngleRatio(0.001f, 1), 0.001f);
    const std::string report = BraceReportOf([] {
        const float A = brace::LoadAngleRatio(1.7e-6f, 85.538f);
        brace::AdjustedSectionStress(1, 85.538f, A, 1, 65, 3.195f, 1.42f, 50, 3.195f, 1.42f);
    });
    EXPECT_TRUE(HasLine(report, "= 0.75 * (Min(39 * 3.195; 0.6 * 50 * 3.195) +65* 1.42)"))
        << report;
    EXPECT_TRUE(HasLine(report, "= 141.1 >_ 85.538 kips (OK)")) << report;
    EXPECT_EQ(CountOf(report, "ft1 ="), 0) << report;
}

TEST_F(TearoutTest, ASecondPatternPointsBackToTheFirstsStresses) {
    const float h = std::sqrt(0.5f);
    const std::string first =
        BraceReportOf([&] { brace::AdjustedSectionStress(1, 100, h, h, 58, 2, 2, 36, 4, 4); });
    const std::string second =
        BraceReportOf([&] { brace::AdjustedSectionStress(2, 100, h, h, 58, 2, 2, 36, 4, 4); });
    EXPECT_TRUE(HasLine(first, "= 19.419 ksi")) << first;
    EXPECT_TRUE(HasLine(first, "= 109.9 >_ 100 kips (OK)")) << first;
    EXPECT_TRUE(HasLine(second, " (Same as Above)"));
    EXPECT_EQ(CountOf(second, "ft1 ="), 0);
    EXPECT_TRUE(HasLine(second, "= 109.9 >_ 100 kips (OK)"));
}

// ---------------------------------------------------------------------------
// GussetTearout

TEST_F(TearoutTest, GussetTearoutReportsEveryCheckAndKeepsAPassingPlate) {
    const std::string report = BraceReportOf([] { brace::GussetTearout(3, 40, 20, 0, 44.721f); });
    for (const char* line :
         {"Load Angle, \xD8 = Atn(H/V) = 26.565 Degrees", "= 226.2 >_ 44.721 kips (OK)",
          "= 184.1 >_ 44.721 kips (OK)", "= 11.238 ksi",
          " Fv1 = ft1 * B / A = 11.238 * 0.8944 / "
          "0.4472 = 22.477 ksi",
          "= 29.555 ksi",
          // A welded gusset has no holes: its shear planes yield before
          // they rupture, (121.5 + 51.72) / 0.8944 and (97.2 + 103.44) / 0.8944.
          "= 193.7 >_ 44.721 kips (OK)", "= 224.3 >_ 44.721 kips (OK)"})
        EXPECT_TRUE(HasLine(report, line)) << line << "\n" << report;
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.5f);
}

TEST_F(TearoutTest, GussetTearoutSizingRaisesTheThinnestPlateToCarryR) {
    brace::GussetData[3].Thickness = 0.25f;
    brace::ReportOn = 0;
    // Strengths 113.1, 92.06, 123.2, 133.2 against R 134.16: t = 0.3643.
    brace::GussetTearout(3, 120, 60, 0, std::sqrt(120.0f * 120 + 60 * 60));
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.375f);
}

TEST_F(TearoutTest, GussetTearoutReportRaisesTheThicknessFromYieldingOnly) {
    // Yielding NG (A = 0: 0.9 0.6 9 36 = 175) with rupture OK (0.75 0.6 9 58 = 235).
    brace::GussetData[3].Thickness = 0.5f;
    BraceReportOf([] { brace::GussetTearout(3, 200, 0, 0, 200); });
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.625f); // 0.5 200 / 174.96 = 0.5716
    // Rupture NG alone leaves it: a stronger steel keeps yielding OK.
    brace::GussetData[3].Thickness = 0.5f;
    brace::GussetData[3].Fy = 50;
    brace::GussetData[3].Fu = 50;
    const std::string report = BraceReportOf([] { brace::GussetTearout(3, 220, 0, 0, 220); });
    EXPECT_TRUE(HasLine(report, "= 202.5 << 220 kips (NG)")) << report;
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.5f);
}

TEST_F(TearoutTest, NegativeForcesKeepTheirStrengthAndNothingDividesByZero) {
    const std::string report = BraceReportOf([] { brace::GussetTearout(3, -40, -20, 0, 44.721f); });
    EXPECT_TRUE(HasLine(report, "= 226.2 >_ 44.721 kips (OK)")) << report;
    EXPECT_EQ(CountOf(report, "(NG)"), 0);
    // No strength at all (Fu and Fy 0): NG, and the sizing leaves the plate.
    brace::GussetData[3].Fu = 0;
    brace::GussetData[3].Fy = 0;
    const std::string none = BraceReportOf([] { brace::GussetTearout(3, 40, 20, 0, 44.721f); });
    EXPECT_EQ(CountOf(none, "(NG)"), 4) << none;
    EXPECT_EQ(CountOf(none, "nan"), 0);
    brace::ReportOn = 0;
    brace::GussetTearout(3, 40, 20, 0, 44.721f);
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.5f);
    // R = 0 writes nothing.
    EXPECT_EQ(BraceReportOf([] { brace::GussetTearout(3, 0, 0, 0, 0); }), "");
}

TEST_F(TearoutTest, GussetTearoutIsInstalledAsTheGussetDesignsHook) {
    brace::InstallBraceInterfaces();
    ASSERT_TRUE(static_cast<bool>(brace::GussetTearoutHook));
    brace::GussetData[3].Thickness = 0.25f;
    int m = 3;
    float V = 120, H = 60, H2 = 0, R = std::sqrt(120.0f * 120 + 60 * 60);
    brace::GussetTearoutHook(m, V, H, H2, R);
    EXPECT_FLOAT_EQ(brace::GussetData[3].Thickness, 0.375f);
}

TEST_F(TearoutTest, GussetTearoutGoldens) {
    kestrum_test::ExpectGolden("gusset_tearout_lrfd_us.txt",
                               BraceReportOf([] { brace::GussetTearout(3, 40, 20, 0, 44.721f); }));
    Use("ASD", "Metric");
    JoinWeldedClipAngles();
    brace::GussetData[3].Thickness = 12;
    brace::GussetData[3].Fy = 250;
    brace::GussetData[3].Fu = 400;
    brace::GussetData[3].ColumnSide = 450;
    brace::GussetData[3].ColumnSetback = 12;
    brace::ClipAngles[3].LongLeg = brace::ClipAngles[3].ShortLeg = brace::ClipAngles[3].OslLeg =
        100;
    brace::ClipAngles[3].Length = 300;
    brace::GeomPointY[25] = 225;
    brace::GeomPointY[29] = 675;
    brace::GeomPointY[97] = 300;
    brace::GeomPointY[100] = 600;
    const std::string metric =
        BraceReportOf([] { brace::GussetTearout(3, 180000, 90000, 0, 201246.1f); });
    EXPECT_NE(metric.find("(1/FS)Rn = "), std::string::npos);
    kestrum_test::ExpectGolden("gusset_tearout_asd_metric.txt", metric);
}

// ---------------------------------------------------------------------------
// ClipAngleTearout, SinglePlateTearout, TeeStemTearout

TEST_F(TearoutTest, ClipAngleTearoutGolden) {
    BoltTheAngles();
    kestrum_test::ExpectGolden("clip_angle_tearout_lrfd_us.txt", BraceReportOf([] {
                                   brace::ClipAngleTearout(3, 40, 20, 44.721f, 1, "TearOut");
                               }));
}

TEST_F(TearoutTest, BearingModesWriteTheirHeadingsAndEdges) {
    using namespace brace;
    BoltTheAngles();
    const std::string clip =
        BraceReportOf([] { ClipAngleTearout(3, 40, 20, 44.721f, 1, "Bearing"); });
    EXPECT_TRUE(HasLine(clip, "1Bolt Bearing on Gusset:")) << clip;
    EXPECT_TRUE(HasLine(clip, "   Horizontal Load:"));
    EXPECT_EQ(::Report().HeadingList.Items().back(), "   Bolt Bearing on Gusset");
    EXPECT_EQ(BraceReportOf([] { ClipAngleTearout(3, 40, 20, 44.721f, 1, "Other"); }), "");

    ColumnConnectionType[3] = "Single Plate";
    SinglePlateBolts[3] = ConnectionBolts[33];
    SinglePlates[3].Rows = 4;
    SinglePlates[3].Lines = 1;
    SinglePlates[3].TopDistance = 3;
    SinglePlates[3].MemberEdgeDistance = 1.5f;
    SinglePlates[3].PlateHoleAlong = SinglePlates[3].PlateHoleAcross = 13.0f / 16;
    const std::string plate =
        BraceReportOf([] { SinglePlateTearout(3, 40, 10, 20, 44.721f, 1, "Bearing"); });
    EXPECT_TRUE(HasLine(plate, "3With Tensile Force")) << plate;
    EXPECT_TRUE(HasLine(plate, "3With Compressive Force"));
    EXPECT_TRUE(HasLine(plate, "3Horizontal Load:"));
    const std::string plateTearout =
        BraceReportOf([] { SinglePlateTearout(3, 40, 10, 20, 44.721f, 1, "TearOut"); });
    EXPECT_TRUE(HasLine(plateTearout, "Load Angle, \xD8 = Atn(H/V) = 26.565 Degrees"));
    EXPECT_TRUE(HasLine(plateTearout, "3Block Shear:"));

    ColumnConnectionType[3] = "Fabricated Tee";
    const std::string tee = BraceReportOf([] { TeeStemTearout(3, 40, 20, 44.721f, 1, "TearOut"); });
    EXPECT_TRUE(HasLine(tee, "Load Angle, \xD8 = Atn(H/V) = 26.565 degrees")) << tee;
    EXPECT_EQ(::Report().HeadingList.Items().back(), "      Gusset Tear-out");
}

TEST_F(TearoutTest, TeeBearingIsPerUnitThicknessInBothUnitSystems) {
    using namespace brace;
    // One line of 3 bolts in the stem, gusset edge far enough for full bearing:
    // each bolt gives PhiU 2.4 d Fu t; no second factor of the bolt diameter.
    struct Case {
        const char* spec;
        const char* units;
        float d, s, hole, t, Fu, edge;
    };
    for (const Case& c : {Case{"LRFD", "US", 0.75f, 3, 13.0f / 16, 0.5f, 58, 20},
                          Case{"LRFD", "Metric", 20, 75, 22, 12, 400, 500}}) {
        platform::ResetAllGlobals();
        Use(c.spec, c.units);
        ColumnConnectionType[3] = "Fabricated Tee";
        GussetData[3].Thickness = c.t;
        GussetData[3].Fu = c.Fu;
        GussetData[3].ColumnSide = c.edge * 3;
        FabricatedTees[3].Nv = 3;
        FabricatedTees[3].Nh = 1;
        FabricatedTees[3].Ev2 = c.s;
        FabricatedTees[3].Eh2 = c.edge;
        FabricatedTees[3].StemHoleAlong = FabricatedTees[3].MemberHoleAlong = c.hole;
        FabricatedTees[3].StemHoleAcross = FabricatedTees[3].MemberHoleAcross = c.hole;
        TeeBolts[3].Diameter = c.d;
        TeeBolts[3].SpacingLong = c.s;
        TeeBolts[3].SpacingTrans = c.s;
        TeeBolts[3].HoleType = "STD ";
        const float perBolt = 0.75f * 2.4f * c.d * c.Fu * c.t;
        // Just below three bolts' strength the vertical check passes, just
        // above it fails: a strength off by the bolt diameter fails one.
        for (const float share : {0.99f, 1.01f}) {
            const float V = 3 * perBolt * share;
            const std::string report =
                BraceReportOf([&] { TeeStemTearout(3, V, 1, V, 1, "Bearing"); });
            EXPECT_TRUE(HasLine(report, "\xD8Rn = ef * Nh*(Fbre + Fbrs * (Nl - 1)) * t")) << report;
            EXPECT_EQ(CountOf(report, "(NG)"), share < 1 ? 0 : 1) << c.units << "\n" << report;
        }
        EXPECT_EQ(::Report().HeadingList.Items().back(), "      Bolt Bearing on Gusset");
    }
}

// ---------------------------------------------------------------------------
// AngleLegTearout

TEST_F(TearoutTest, AngleLegKeepsAThicknessThatCarriesTheForces) {
    EXPECT_FLOAT_EQ(brace::AngleLegTearout(10, 20, 0.375f, 11.5f, 1.25f, 0, 4, 1, 13.0f / 16,
                                           13.0f / 16, 36, 58, 4, 2.5f),
                    0.375f);
}

TEST_F(TearoutTest, AngleLegScalesByRuptureThenChecksThePatterns) {
    // Rupture 75.39 against R 89.44: t = 0.4449; the patterns then carry it.
    EXPECT_NEAR(brace::AngleLegTearout(40, 80, 0.375f, 11.5f, 1.25f, 0, 4, 1, 13.0f / 16,
                                       13.0f / 16, 36, 58, 4, 2.5f),
                0.4449f, 1e-4);
}

TEST_F(TearoutTest, AngleLegReportShowsTheAngleChosenAndRestoresTheReportSwitch) {
    float T = 0;
    const std::string report = BraceReportOf([&] {
        T = brace::AngleLegTearout(40, 80, 0.375f, 11.5f, 1.25f, 0, 4, 1, 13.0f / 16, 13.0f / 16,
                                   36, 58, 4, 2.5f);
        EXPECT_EQ(brace::ReportOn, -1);
    });
    EXPECT_NEAR(T, 0.4449f, 1e-4);
    EXPECT_TRUE(HasLine(report, "= 75.39 << 89.443 kips (NG)")) << report;
    EXPECT_TRUE(HasLine(report, "= 88.224 << 89.443 kips (NG)"));
    EXPECT_TRUE(HasLine(report, "= 86.408 << 89.443 kips (NG)"));
    EXPECT_TRUE(HasLine(report, "= 80.899 << 89.443 kips (NG)"));
    EXPECT_EQ(::Report().HeadingList.Items().back(), "   Angle Leg Shear and Normal Stresses");
}

TEST_F(TearoutTest, AngleLegWithoutStrengthKeepsItsThickness) {
    EXPECT_FLOAT_EQ(brace::AngleLegTearout(-10, -20, 0.375f, 11.5f, 1.25f, 0, 4, 1, 13.0f / 16,
                                           13.0f / 16, 36, 58, 4, 2.5f),
                    0.375f);
    EXPECT_FLOAT_EQ(brace::AngleLegTearout(10, 20, 0.375f, 11.5f, 1.25f, 0, 4, 1, 13.0f / 16,
                                           13.0f / 16, 0, 0, 4, 2.5f),
                    0.375f);
}

} // namespace
