// Channel and double-channel braces lapping the gusset: the bolt count and
// its arrangement, the welds and overlap, the brace's tension checks and
// reinforcement, bad input, and the report.
#include "brace/braceconn/channel_brace.h"

#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "w_brace_fixture.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using brace_conn_test::WBraceTest;
using kestrum_test::ExpectGolden;

/// Brace 3 as a 2C10X20 of A36 (T 200, C 150 kips) bolted through its webs
/// with 3/4 in. A325-N bolts at 3 in., edges 1.5 in., standard holes, to a
/// gusset not yet sized (thickness 0).
class ChannelBrace : public WBraceTest {
  protected:
    void SetUp() override {
        WBraceTest::SetUp();
        DoubleChannel();
    }

    static void DoubleChannel() {
        brace::member[3].Section = "2C10X20";
        brace::member[3].Material = "A36";
        brace::member[3].Fy = 36;
        brace::member[3].Fu = 58;
        brace::SectionType[3] = 6;
        brace::SectionRecord s;
        s.Name = "C10X20";
        s.A = 5.87f;
        s.d = 10;
        s.tw = 0.379f;
        s.BF = 2.74f;
        s.tf = 0.436f;
        s.k_Design = s.k_Detailing = 1.0f;
        s.T = 8;
        s.Gage = 1.5f;
        brace::MemberSection[3] = s;
        brace::MemberForces[3].Tension = 200;
        brace::MemberForces[3].Compression = 150;
        brace::MemberForces[3].GoverningForce = 200;
        brace::BraceEndConnection[3] = "Bolted";
        brace::BraceBolts[3] = Bolt(0.75f, 15.90f, 3, 1.5f);
        brace::BraceBolts[3].MinEdge = 1.25f;
        brace::BraceBoltText[3] = " 3/4 in. A325-N Bolts";
        brace::BraceBoltLines[3] = 2;
        brace::GussetRecord& g = brace::GussetData[3];
        g.Thickness = 0;
        g.BraceGap = -1;
        g.BoltEdgeDistance = g.TransverseEdgeDistance = 1.5f;
        g.BraceHoleAlong = g.BraceHoleAcross = 0.8125f;
    }

    static float Gap() { return brace::GussetData[3].BraceGap; }
};

TEST_F(ChannelBrace, BoltedDoubleChannelIsSizedAndChecked) {
    brace::ClawAnglesOn[3] = brace::WebPlatesOn[3] = -1;
    brace::DesignChannelBrace(3);
    // Shear 6.29 bolts, bearing 3.91, brace block shear 3 rows of 2 lines:
    // 7 bolts, four to a line in two lines.
    EXPECT_EQ(brace::BraceBolts[3].Count, 8);
    EXPECT_EQ(brace::BraceBoltLines[3], 2);
    EXPECT_FLOAT_EQ(Gap(), -12.0f);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldLength, 12.0f);
    EXPECT_EQ(brace::BraceWelds[3].WeldSize, 0);
    EXPECT_EQ(brace::LastChannelCount, 2);
    EXPECT_EQ(brace::ClawAnglesOn[3], 0);
    EXPECT_EQ(brace::WebPlatesOn[3], 0);
    // Yielding 380.4 and rupture 419.3 (U 0.926, An 10.41) both carry 200.
    EXPECT_EQ(brace::BraceReinforcementArea[3], 0);
    EXPECT_EQ(brace::BraceExcessForce[3], 0);
    const std::string report = BraceReportOf([] { brace::DesignChannelBrace(3); });
    for (const char* line :
         {"= 380.4 >_ 200 kips (OK)", "= 10.414 in^2", "U = 1-x/L = 1 - 0.6693/9 = 0.9256",
          "= 419.3 >_ 200 kips (OK)", "= 2 * 57.094 * 0.758", "= (8 - 2) * 78.3 * 0.758"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
}

TEST_F(ChannelBrace, ReinforcementCoversTheWholeBrace) {
    // At 450 kips yielding of both channels (380.4) needs 2.149 in^2 more;
    // rupture (U 0.926) needs 0.762; taking yielding per channel would
    // have asked for half the area.
    brace::MemberForces[3].Tension = 450;
    brace::DesignChannelBrace(3);
    EXPECT_NEAR(brace::BraceReinforcementArea[3], 450 / (0.9f * 36) - 2 * 5.87f, 2e-3);
    EXPECT_NEAR(brace::BraceExcessForce[3], 450 - 0.9f * 36 * 2 * 5.87f, 2e-2);
    // A single channel at the same force: the per-channel and whole-brace
    // readings agree, 450 / 32.4 - 5.87.
    brace::SectionType[3] = 5;
    brace::DesignChannelBrace(3);
    EXPECT_NEAR(brace::BraceReinforcementArea[3], 450 / (0.9f * 36) - 5.87f, 2e-3);
}

// Both channels in a braced frame at their expected yield strength, 1.5 x
// 36 x 11.74 = 634 kips. With R > 3 the connection develops it: no
// yielding check (0.9 x 634 = 570.6, 63.4 short of itself). The net section
// answers either way: An = 11.74 - 2 x 0.875 x 0.758 = 10.414, U = 0.9752,
// 52.2 x 0.9752 x 10.414 = 530.1, area (634 / 50.905 - 10.414) x 1.2 =
// 2.449 in^2, above the 1.958 the yielding would ask.
TEST_F(ChannelBrace, ExpectedYieldTensionChecksOnlyTheNetSection) {
    const struct {
        const char* name;
        int16_t R3;
        bool yieldChecked;
    } frames[] = {{"SCBF, R > 3", -1, false}, {"R <= 3", 0, true}};
    for (const auto& c : frames) {
        SCOPED_TRACE(c.name);
        DoubleChannel();
        brace::SeismicDesign = -1;
        brace::SCBFSelected = -1;
        brace::RGreaterThan3 = c.R3;
        brace::MemberForces[3].Tension = brace::MemberForces[3].GoverningForce = 634;
        const std::string report = BraceReportOf([] { brace::DesignChannelBrace(3); });
        EXPECT_NE(report.find("= 530.1 << 634 kips (NG)"), std::string::npos) << report;
        EXPECT_NEAR(brace::BraceReinforcementArea[3], 2.449f, 2e-3f);
        EXPECT_NEAR(brace::BraceExcessForce[3], 103.9f, 0.05f);
        EXPECT_EQ(report.find("= 570.6 << 634 kips (NG)") != std::string::npos, c.yieldChecked)
            << report;
        EXPECT_EQ(report.find("Force in excess of Yield Strength") != std::string::npos,
                  c.yieldChecked)
            << report;
        EXPECT_EQ(report.find("Ry*Fy*Ag = 1.5*36*11.74 = 634. kips") != std::string::npos,
                  !c.yieldChecked)
            << report;
    }
}

TEST_F(ChannelBrace, BoltsEndAsAFullRectangle) {
    const struct {
        const char* name;
        int16_t countTyped, linesTyped;
        int16_t count, lines;
        float T, C;
        int16_t bolts, boltLines;
    } cases[] = {
        {"a typed count of 1 becomes 2", -1, 0, 1, 2, 200, 150, 2, 1},
        {"5 typed in 2 typed lines become 6", -1, -1, 5, 2, 200, 150, 6, 2},
        {"typed lines beyond the web are held to it", -1, 0, 6, 5, 200, 150, 6, 2},
        {"3 typed in 3 typed lines get 2 a line", -1, -1, 3, 3, 200, 150, 6, 3},
        {"a small force still gets 4 bolts", 0, 0, 0, 2, 10, 10, 4, 2},
        {"typed single line is kept", 0, -1, 0, 1, 200, 150, 7, 1},
        {"without tension compression alone counts", 0, 0, 0, 2, 0, 200, 8, 2},
        {"typed lines beyond the bolt records are held to them", 0, -1, 0, 40, 10, 10, 60, 30},
    };
    for (const auto& c : cases) {
        DoubleChannel();
        brace::BraceBoltsSpecified[3] = c.countTyped;
        brace::BraceBoltLinesSpecified[3] = c.linesTyped;
        brace::BraceBolts[3].Count = c.count;
        brace::BraceBoltLines[3] = c.lines;
        brace::MemberForces[3].Tension = c.T;
        brace::MemberForces[3].Compression = c.C;
        brace::DesignChannelBrace(3);
        EXPECT_EQ(brace::BraceBolts[3].Count, c.bolts) << c.name;
        EXPECT_EQ(brace::BraceBoltLines[3], c.boltLines) << c.name;
        const int perLine = c.bolts / c.boltLines;
        EXPECT_FLOAT_EQ(Gap(), -(1.5f + (perLine - 1) * 3 + 1.5f)) << c.name;
    }
}

TEST_F(ChannelBrace, LinesAcrossTheWebKeepHalfAnInchInEitherUnit) {
    // 2 (db + 1/2 in.) leaves one line on a web 1 in. short of two spacings.
    brace::MemberSection[3].T = 2 * (0.75f + 0.5f) + 2.9f;
    brace::DesignChannelBrace(3);
    EXPECT_EQ(brace::BraceBoltLines[3], 1);
    // Metric: a C250X30 web of 203 mm with M20 bolts at 75 mm takes
    // (203 - 2 (20 + 13)) / 75 -> 2 lines; with half a millimetre it took 3.
    Use("LRFD", "Metric");
    brace::SectionRecord& s = brace::MemberSection[3];
    s.A = 3790, s.d = 254, s.tw = 9.63f, s.BF = 69.6f, s.tf = 11.1f, s.T = 203;
    s.k_Detailing = 25.4f;
    brace::member[3].Fy = 250, brace::member[3].Fu = 400;
    brace::GussetData[3].Fy = 250, brace::GussetData[3].Fu = 400;
    brace::GussetData[3].BoltEdgeDistance = brace::GussetData[3].TransverseEdgeDistance = 38;
    brace::GussetData[3].BraceHoleAlong = brace::GussetData[3].BraceHoleAcross = 22;
    brace::BraceBolts[3] = Bolt(20, 130000, 75, 38);
    brace::BraceSideHoles[3].WebHoleAlong = brace::BraceSideHoles[3].WebHoleAcross = 22;
    brace::MemberForces[3].Tension = 100000;
    brace::MemberForces[3].Compression = 100000;
    // Six typed bolts in free lines: 3 lines would take 2 bolts each.
    brace::BraceBoltsSpecified[3] = -1;
    brace::BraceBolts[3].Count = 6;
    brace::BraceBoltLines[3] = 3;
    brace::DesignChannelBrace(3);
    EXPECT_EQ(brace::BraceBoltLines[3], 2);
    EXPECT_EQ(brace::BraceBolts[3].Count, 6);
}

TEST_F(ChannelBrace, WeldedChannelWeldAndOverlap) {
    brace::SectionType[3] = 5;
    brace::member[3].Section = "C10X20";
    brace::BraceEndConnection[3] = "Welded";
    brace::GussetData[3].Thickness = 0.375f;
    const float wmin = 3.0f / 16, wmax = 1.414f * 0.379f * 58 / 70;
    const struct {
        const char* name;
        float T, overlap;
        float weld;    ///< expected weld length
        bool flagKept; ///< the typed overlap survives
    } cases[] = {
        // 50 kips a weld line: 2.244 in^2 of weld, 15 in. at 0.1498 in.
        {"sized for the force", 100, 0, 15.0f, false},
        {"never shorter than the depth", 20, 0, 10.0f, false},
        {"a longer typed overlap is kept", 20, -20, 20.0f, true},
        {"a shorter typed overlap is dropped", 100, -5, 15.0f, false},
        {"rounded up to an eighth", 100, -15.03f, 15.125f, true},
    };
    for (const auto& c : cases) {
        brace::BraceWelds[3] = brace::BraceWeldRecord{};
        brace::MemberForces[3].Tension = c.T;
        brace::MemberForces[3].Compression = 0.8f * c.T;
        brace::BraceOverlap[3] = c.overlap;
        brace::BraceOverlapSpecified[3] = c.overlap < 0 ? -1 : 0;
        brace::DesignChannelBrace(3);
        const brace::BraceWeldRecord& w = brace::BraceWelds[3];
        EXPECT_NEAR(w.WeldLength, c.weld, 2e-3) << c.name;
        EXPECT_FLOAT_EQ(-Gap(), w.WeldLength) << c.name;
        EXPECT_FLOAT_EQ(w.WeldLength * 8, std::round(w.WeldLength * 8)) << c.name;
        EXPECT_EQ(brace::BraceOverlapSpecified[3] != 0, c.flagKept) << c.name;
        EXPECT_GE(w.WeldSize, wmin) << c.name;
        EXPECT_LE(w.WeldSize, wmax) << c.name;
        EXPECT_FLOAT_EQ(w.WeldSize * 16, std::round(w.WeldSize * 16)) << c.name;
        EXPECT_NEAR(brace::member[3].FlangeForce, c.T / 2, 1e-3) << c.name;
    }
    // A typed size stays as typed.
    brace::BraceWeldSizeSpecified[3] = -1;
    brace::BraceWelds[3].WeldSize = 0.3125f;
    brace::DesignChannelBrace(3);
    EXPECT_FLOAT_EQ(brace::BraceWelds[3].WeldSize, 0.3125f);
}

TEST_F(ChannelBrace, BadInputGivesNoStrengthRatherThanNaN) {
    const struct {
        const char* name;
        void (*spoil)();
        bool boltedNG, weldedNG; ///< a check of that connection must fail
    } cases[] = {
        {"web thickness 0", [] { brace::MemberSection[3].tw = 0; }, true, true},
        {"workable depth 0", [] { brace::MemberSection[3].T = 0; }, false, false},
        {"gage 0", [] { brace::BraceBolts[3].SpacingTrans = 0; }, true, false},
        {"spacing 0", [] { brace::BraceBolts[3].SpacingLong = 0; }, true, false},
        {"Fy 0", [] { brace::member[3].Fy = 0; }, true, true},
        {"Fu 0", [] { brace::member[3].Fu = 0; }, true, true},
        {"bolt strength 0", [] { brace::BraceBolts[3].ShearStrength = 0; }, true, false},
        {"bolted connection shorter than x",
         [] {
             brace::BraceBolts[3].EdgeLongMember = 0;
             brace::GussetData[3].TransverseEdgeDistance = 12;
         },
         true, false},
        {"area not a number", [] { brace::MemberSection[3].A = std::nanf(""); }, true, true},
        {"depth not a number", [] { brace::MemberSection[3].d = std::nanf(""); }, true, false},
    };
    for (const auto& c : cases) {
        for (const char* kind : {"Bolted", "Welded"}) {
            DoubleChannel();
            brace::BraceEndConnection[3] = kind;
            c.spoil();
            const std::string report = BraceReportOf([] { brace::DesignChannelBrace(3); });
            const std::string what = std::string(c.name) + ", " + kind;
            EXPECT_TRUE(std::isfinite(Gap())) << what;
            EXPECT_LE(brace::BraceBolts[3].Count, 60) << what;
            EXPECT_GE(brace::BraceBoltLines[3], 1) << what;
            EXPECT_TRUE(std::isfinite(brace::BraceWelds[3].WeldLength)) << what;
            EXPECT_TRUE(std::isfinite(brace::BraceWelds[3].WeldSize)) << what;
            const bool ng = std::string(kind) == "Bolted" ? c.boltedNG : c.weldedNG;
            if (ng) {
                EXPECT_NE(report.find("(NG)"), std::string::npos) << what;
            }
        }
    }
}

TEST_F(ChannelBrace, SpacingShowsTheSmallerNeedOfThePlies) {
    // Four typed bolts at 50 kips each: a 1/16 in. gusset needs the full
    // 3 d = 2.25 in., the brace webs 2.08 in.; the gusset's own bearing is
    // the gusset bolt bearing's check.
    brace::BraceBoltsSpecified[3] = -1;
    brace::BraceBolts[3].Count = 4;
    brace::BraceBolts[3].SpacingLong = 2.1f;
    brace::GussetData[3].Thickness = 0.0625f;
    const std::string report = BraceReportOf([] { brace::DesignChannelBrace(3); });
    EXPECT_NE(report.find("   Longitudinal Bolt Spacing = 2.1 >_ Min. Spacing = 2.0762 in. (OK)"),
              std::string::npos)
        << report;
}

TEST_F(ChannelBrace, ConnectionWithoutLengthFailsRupture) {
    // The brace-side edge distance takes up the whole overlap: L below 0.
    brace::GussetData[3].TransverseEdgeDistance = 12;
    const std::string report = BraceReportOf([] { brace::DesignChannelBrace(3); });
    EXPECT_NE(report.find(" = 0\r\n"), std::string::npos);
    EXPECT_NE(report.find("= 0 << 200 kips (NG)"), std::string::npos);
    EXPECT_FLOAT_EQ(brace::BraceExcessForce[3], 200);
}

TEST_F(ChannelBrace, OtherConnectionTextIsWeldedWithoutReport) {
    brace::BraceEndConnection[3] = "";
    const std::string report = BraceReportOf([] { brace::DesignChannelBrace(3); });
    EXPECT_TRUE(report.empty());
    EXPECT_GT(brace::BraceWelds[3].WeldLength, 0);
}

TEST_F(ChannelBrace, ReportLrfdUs) {
    // At 450 kips with a 1/2 in. gusset: reinforcement and the block shear block.
    brace::MemberForces[3].Tension = 450;
    brace::MemberForces[3].Compression = 300;
    brace::GussetData[3].Thickness = 0.5f;
    ExpectGolden("channel_brace_lrfd_us.txt", BraceReportOf([] { brace::DesignChannelBrace(3); }));
}

TEST_F(ChannelBrace, ReportAsdMetric) {
    Use("ASD", "Metric");
    // A welded C250X30 of A36M at 900 kN on a 10 mm gusset.
    brace::member[3].Section = "C250X30";
    brace::member[3].Material = "A36M";
    brace::member[3].Fy = 250, brace::member[3].Fu = 400;
    brace::SectionType[3] = 5;
    brace::SectionRecord& s = brace::MemberSection[3];
    s.A = 3790, s.d = 254, s.tw = 9.63f, s.BF = 69.6f, s.tf = 11.1f, s.T = 203;
    s.k_Detailing = 25.4f;
    brace::BraceEndConnection[3] = "Welded";
    brace::GussetData[3].Thickness = 10;
    brace::GussetData[3].Material = "A36M";
    brace::GussetData[3].Fy = 250, brace::GussetData[3].Fu = 400;
    brace::MemberForces[3].Tension = 900000;
    brace::MemberForces[3].Compression = 600000;
    brace::ElectrodeStrength = 480;
    ExpectGolden("channel_brace_asd_metric.txt",
                 BraceReportOf([] { brace::DesignChannelBrace(3); }));
}

} // namespace
