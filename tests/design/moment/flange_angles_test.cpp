// Flange angles: the sizing of bolts, gages and length, the support bolt
// count rule, the angle search, Check mode, the report against golden files,
// and the faults the sizing used to have.
#include "design/moment/flange_angles.h"

#include "design/shear/interface_summary.h"
#include "tests/design/moment/tee_angle_joints.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

constexpr const char* kNoAngle = "Did not find an angle!";
constexpr const char* kTooMany = "Too many bolts required on column side!";

class FlangeAngleTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        UseAisc13("LRFD", "US");
        AnglesOnColumnFlange(720);
        AngleTableOf({"L7X4X3/8", "L7X4X1/2", "L7X4X5/8"});
    }
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    std::string RunRight(bool report = true) {
        LoadRightAngles();
        if (!report) {
            DesignFlangeAngles();
            return {};
        }
        return ReportOf([] { DesignFlangeAngles(); });
    }

    /// Both legs welded, the support weld and the beam weld left to the
    /// design.
    void WeldedLegs() {
        RFlangeAngle.BeamSide = "Welded";
        RFlangeAngle.SupportSide = "Welded";
    }
};

// angles_bolted_design_lrfd_us.txt, read line by line against the report
// rules. F = 720 / 18 = 40.0; beam bolts: rows = ceiling(40 / (2 x 15.904))
// = 2; g1 = 3.5 within [Max(0.355 + 2.5, 2 x (0.8125 + 0.75)) = 3.125, 7.5 -
// 2.5 = 5]; support: two bolts of B = 0.75 x 90 x 0.4418 = 29.82 on the 5.5
// gage of the W14X90; L = Max(3.5 + 2.5, 5.5 + 2.5) = 8.0; tmin = Max(tbs
// 40 / 260.0 = 0.154, t1 = ConvertInteger(Max(tb 0.148, ty 1.852 / 8 =
// 0.2315, tu 0.1471)) = 1/4, tv 1.5326 / 6.25 = 0.245) = 1/4; beam leg 0.5
// + 1.5 + 3 + 1.5 = 6.5. The prying of the outstanding legs (g 2.5, b = 2.5
// - t/2, a = 1.5, p = 2.75 + 1.25 = 4, delta = 0.7969): 2 Tn = 13.62 for
// 3/8, 25.01 for 1/2; 5/8: tc = (4 x 29.82 x 1.8125 / (0.9 x 4 x 58))^0.5 =
// 1.018, alpha' = ((1.018 / 0.625)^2 - 1) / (0.7969 x 1.9667) = 1.053 > 1,
// Tn = 29.82 x (0.625 / 1.018)^2 x 1.7969 = 20.21, 2 Tn = 40.43 >= 40: the
// third row. Shear yielding 0.6 x 36 x 8 x 0.625 = 108, rupture 0.75 x 0.6
// x 58 x 0.625 x 6.25 = 101.95; bearing on the angle 2 x (57.1 + 78.3) x
// 0.625 = 169.3; buckling L = 2, kL/r = 0.65 x 2 / 0.1804 = 7.2 <= 25: 0.9
// x 36 x 5 = 162.
TEST_F(FlangeAngleTest, BoltedLegsDesigned) {
    const std::string report = RunRight();
    ExpectGolden("angles_bolted_design_lrfd_us.txt", report);
    const FlangeAngleData& A = FlangeAngle;
    EXPECT_EQ(A.AngleIndex, 3);
    EXPECT_EQ(TrimRight(A.AngleName), "L7X4X5/8");
    EXPECT_EQ(A.BoltRows, 2);
    EXPECT_EQ(FlangeAngleBeamBolts.NumberOfBolts, 4);
    EXPECT_EQ(A.OslBoltCount, 2);
    EXPECT_FLOAT_EQ(A.Length, 8);
    EXPECT_FLOAT_EQ(A.OslLeg, 4);
    EXPECT_FLOAT_EQ(A.BeamLeg, 7);
    EXPECT_FLOAT_EQ(FlangeAngleBeamBolts.EdgeTrans, 7 - (0.5f + 1.5f + 3));
    EXPECT_FLOAT_EQ(FlangeAngleColumnBolts.EdgeLong, (8 - 5.5f) / 2);
    EXPECT_FLOAT_EQ(FlangeAngleBeamBolts.EdgeLong, (8 - 3.5f) / 2);
    EXPECT_EQ(NGCount, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FlangeAngleTest, SearchSkipsShortLegsAndThinAngles) {
    // L6X4X5/8 would carry the force but its 6 in. leg is short of the 6.5
    // the beam bolts need; L7X4X3/8 and 1/2 pull out 13.62 and 25.01.
    AngleTableOf({"L6X4X5/8", "L7X4X3/8", "L7X4X1/2", "L7X4X5/8"});
    RunRight(false);
    EXPECT_EQ(FlangeAngle.AngleIndex, 4);
}

// The search takes the report's gage tests, max(t + d + 1/2, d + k) from the
// heel, on both legs (3/4 in. bolts). The beam bolts stand 0.5 + 1.5 = 2.0
// from the beam end, short of L8X4X1's 2.25 (k 1.5): they move out by 0.25
// where the 8 in. leg still holds them (0.5 + 1.75 + 3 + 1.5 = 6.75), and
// the report checks 2.25 >= 2.25; L6X4X7/8 needs 2.125 and its 6 in. leg
// cannot give the 6.625 that asks. Each was chosen and reported "Check bolt
// gage on angle. (NG)".
TEST_F(FlangeAngleTest, SearchLeavesBothLegsBoltGagesTheirRoom) {
    struct Case {
        std::initializer_list<const char*> table;
        const char* chosen;
        float ef;
    };
    const Case cases[] = {
        {{"L8X4X1"}, "L8X4X1", 1.75f},
        {{"L6X4X7/8", "L8X4X1"}, "L8X4X1", 1.75f},
        {{"L6X4X7/8"}, "??!!", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        UseAisc13("LRFD", "US");
        AnglesOnColumnFlange(720);
        AngleTableOf(c.table);
        const std::string report = RunRight();
        EXPECT_EQ(TrimRight(FlangeAngle.AngleName), c.chosen);
        EXPECT_FLOAT_EQ(Beam.ef, c.ef);
        if (std::string(c.chosen) != "??!!") {
            EXPECT_EQ(report.find("Check bolt gage"), std::string::npos) << report;
            EXPECT_EQ(NGCount, 0) << report;
        }
    }
}

TEST_F(FlangeAngleTest, SupportBoltCountRule) {
    // The bolts the tension needs (two at least): more than two become four
    // when outer bolts have a spacing, else the message with the count kept;
    // more than four: the message; two stay two unless four were chosen.
    struct Case {
        float F, gage2;
        int16_t chosen, count;
        bool message;
    };
    // rn = 29.82: 40 kips need 2, 70 need 3, 100 need 4, 130 need 5.
    const Case cases[] = {
        {40, 0, 2, 2, false}, {40, 3, 4, 4, false},  {70, 3, 2, 4, false},
        {70, 0, 2, 3, true},  {100, 3, 2, 4, false}, {130, 3, 2, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.F) + " " + std::to_string(c.gage2));
        AnglesOnColumnFlange(c.F * 18);
        RFlangeAngle.SupportGage2 = c.gage2;
        RFlangeAngle.OslBoltCount = c.chosen;
        prompts_.Clear();
        const std::string report = RunRight();
        EXPECT_EQ(FlangeAngle.OslBoltCount, c.count);
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), kTooMany), c.message ? 1 : 0);
        const bool ngLine =
            report.find("Too many bolts required on column side! (NG)") != std::string::npos;
        EXPECT_EQ(ngLine, c.count != 2 && c.count != 4);
    }
}

// angles_bolted_design_asd_us.txt: the same joint in ASD. rn = 90 x 0.4418
// / 2 = 19.88, 40 kips need 3 bolts and the support gage has no outer
// bolts: the message, 3 bolts kept and an NG line. Three bolts take the
// outer bolts' tributary width SupportGage2 / 2 + el = 1.25: delta = 1 -
// 0.8125 / 1.25 = 0.35, 3 x 1.063 = 3.19 kips for L7X4X3/8, so no angle is
// found either: ??!! over the first row, and its checks NG.
TEST_F(FlangeAngleTest, AsdNeedsThreeSupportBolts) {
    UseAisc13("ASD", "US");
    AnglesOnColumnFlange(720);
    const std::string report = RunRight();
    ExpectGolden("angles_bolted_design_asd_us.txt", report);
    EXPECT_EQ(FlangeAngle.OslBoltCount, 3);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kTooMany, kNoAngle}));
    EXPECT_GT(NGCount, 0);
}

TEST_F(FlangeAngleTest, ANewJointIsSizedWithTheLengthOfItsRun) {
    // The block shear of the beam-side leg read the length held before the
    // run: 0 on a new joint gave an outside block of negative width and no
    // angle. Held lengths of 0 and 30 in. give the design of 8 in.
    for (const float held : {0.0f, 30.0f}) {
        SCOPED_TRACE(held);
        AnglesOnColumnFlange(720);
        RFlangeAngle.Length = held;
        RunRight(false);
        EXPECT_EQ(FlangeAngle.AngleIndex, 3);
        EXPECT_FLOAT_EQ(FlangeAngle.Length, 8);
    }
}

// angles_welded_design_lrfd_us.txt: both legs welded, F = 40: L =
// Max(7.5, 14.5) = 14.5 (the column's width); the beam weld 40 / (7.5 x
// 0.75 x 0.4242 x 70) = 0.2395 -> 1/4 (0.75 x 0.4242 x 70 x 0.25 x 7.5 =
// 41.76), t1 = 1/4 + 1/16, beam leg 4. The outstanding leg in bending 0.125
// t^2 L Fy / (4 - t) rejects 3/8 (2.53), 1/2 (4.66) and 5/8 (7.55): the
// message, the first row under ??!!, no support weld sized (0, NG).
// Buckling over the 7 in. leg: kL/r = 0.65 x 7 / 0.1083 = 42.03, Fe =
// 162.0, Fcr = 0.658^0.2222 x 36 = 32.80, 0.9 x 32.80 x 5.4375 = 160.5.
TEST_F(FlangeAngleTest, WeldedLegsWithoutAnAngleReported) {
    WeldedLegs();
    const std::string report = RunRight();
    ExpectGolden("angles_welded_design_lrfd_us.txt", report);
    EXPECT_EQ(FlangeAngle.AngleIndex, 1);
    EXPECT_EQ(FlangeAngle.AngleName, "\?\?!!");
    EXPECT_FLOAT_EQ(FlangeAngle.Thickness, 0.375f);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoAngle});
    EXPECT_NE(report.find("Did not find an angle! (NG)"), std::string::npos);
}

TEST_F(FlangeAngleTest, WeldedSupportSizedWithTheReportsStrengths) {
    // L7X4X1/2 over 14.5 in. under 8 kips: the leg bending the report
    // checks, 0.125 x 0.25 x 14.5 x 36 / 3.5 = 4.66, is short (the heel
    // formula Fy L t^2 / 4 / (leg - k) = 10.88 passed it); 5/8 reads 7.55;
    // 3/4 takes 0.125 x 0.5625 x 14.5 x 36 / 3.25 = 11.3.
    WeldedLegs();
    AnglesOnColumnFlange(8 * 18);
    WeldedLegs();
    AngleTableOf({"L7X4X1/2", "L7X4X5/8", "L7X4X3/4"});
    const std::string report = RunRight();
    EXPECT_EQ(FlangeAngle.AngleIndex, 3);
    EXPECT_EQ(NGCount, 0);
    // A user steel of Fy 100 on L8X4X1: 58 kips need a 5/16 weld at 0.2121
    // Fexx (0.2694 in.), not the 1/4 that 0.75 x 0.4242 Fexx would give.
    AnglesOnColumnFlange(58 * 18);
    WeldedLegs();
    RFlangeAngle.Fy = 100;
    RFlangeAngle.Fu = 110;
    AngleTableOf({"L8X4X1"});
    ReportOf([this] { RunRight(false); });
    EXPECT_EQ(FlangeAngle.AngleIndex, 1);
    EXPECT_FLOAT_EQ(FlangeAngle.SupportWeld, 0.3125f);
}

TEST_F(FlangeAngleTest, MetricWeldedBeamLegNeedsOneHundredMillimetres) {
    // The least leg for a beam weld is 4 x 25 = 100 mm: L89X89X12.7 would
    // pass the rest (19.4 kN of 24.4 kN leg bending) but its leg is short;
    // L102X102X12.7 (20.8 kN) is taken.
    Restart("LRFD", "Metric");
    UseAisc13("LRFD", "Metric");
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W410X75", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.M = 8e6f;
    RBeam.EndOffset = 13;
    RBeam.ef = 38;
    RShearType = "None";
    FlangeAngleData& a = RFlangeAngle;
    a = FlangeAngleData{};
    a.Material = "A36M";
    a.Fy = 250;
    a.Fu = 400;
    a.BeamSide = "Welded";
    a.SupportSide = "Welded";
    DesignMode = "Design";
    AngleTableOf({"L89X89X12.7", "L102X102X12.7"});
    const std::string report = RunRight();
    EXPECT_EQ(FlangeAngle.AngleIndex, 2);
    EXPECT_EQ(NGCount, 0);
    EXPECT_FALSE(HasNonFiniteNumber(report));
}

// angles_bolted_check_lrfd_metric.txt: the bolted joint in metric units,
// Check mode with the user's L178X102X12.7 over 200 mm, M20 A325M-N bolts:
// every length, bolt and edge as typed; the beam bolts' distance to the toe
// recomputed 178 - (13 + 38 + 75) = 52; decimal commas, 1/16 as " 2".
TEST_F(FlangeAngleTest, MetricCheckReported) {
    Restart("LRFD", "Metric");
    UseAisc13("LRFD", "Metric");
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W410X75", "A992M", 345, 450);
    LBeam.Name = "None";
    RBeam.M = 40e6f;
    RBeam.EndOffset = 13;
    RBeam.ef = 38;
    RShearType = "None";
    RFlangeAngleBeamBolts = Bolts(20, "N ", 75, 38, 38);
    RFlangeAngleColumnBolts = Bolts(20, "N ", 75, 38, 38);
    RFlangeAngleBeamBolts.NumberOfBolts = 4;
    RFlangeAngleColumnBolts.NumberOfBolts = 2;
    LoadAngles();
    FlangeAngleData& a = RFlangeAngle;
    a = FlangeAngleData{};
    a.AngleIndex = AngleRowOf("L178X102X12.7");
    a.Material = "A36M";
    a.Fy = 250;
    a.Fu = 400;
    a.BeamSide = "Bolted";
    a.SupportSide = "Bolted";
    a.OslBoltText.value = std::string("M20 A325M-N -STD ");
    a.BeamBoltText.value = std::string("M20 A325M-N -STD ");
    a.Length = 200;
    a.OslBoltCount = 2;
    a.SupportGage = 140;
    a.BoltRows = 2;
    a.BoltLines = 2;
    a.g1 = 90;
    a.RowSpacing = 75;
    a.BeamLegHoleTransverse = a.BeamLegHoleLongitudinal = RFlangeAngleBeamBolts.StdHole;
    a.OslHoleVertical = a.OslHoleHorizontal = RFlangeAngleColumnBolts.StdHole;
    RFlangeAngleColumnBolts.EdgeTrans = 102 - 65;
    RBeam.FlangeHoleTrans = RBeam.FlangeHoleLong = RFlangeAngleBeamBolts.StdHole;
    RMomentSupportHoles = {RFlangeAngleColumnBolts.StdHole, RFlangeAngleColumnBolts.StdHole};
    DesignMode = "Check";
    const FlangeAngleData typed = a;
    const std::string report = RunRight();
    ExpectGolden("angles_bolted_check_lrfd_metric.txt", report);
    EXPECT_FLOAT_EQ(FlangeAngleBeamBolts.EdgeTrans, 178 - (13 + 38 + 75));
    EXPECT_FLOAT_EQ(FlangeAngle.Length, typed.Length);
    EXPECT_FLOAT_EQ(FlangeAngle.g1, typed.g1);
    EXPECT_EQ(FlangeAngle.OslBoltCount, typed.OslBoltCount);
    EXPECT_FLOAT_EQ(FlangeAngle.Thickness, 12.7f);
}

TEST_F(FlangeAngleTest, BadInputEndsInNgLines) {
    // Each finishes, writes no number that is not one, and says NG.
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"angle without Fy or Fu",
         [] {
             RFlangeAngle.Fy = 0;
             RFlangeAngle.Fu = 0;
         }},
        {"bolts without strength",
         [] {
             RFlangeAngleBeamBolts.BoltStrength = 0;
             RFlangeAngleColumnBolts.Grade = "    ";
         }},
        {"empty table", [] { nAngles = 0; }},
        {"zero lengths",
         [] {
             RFlangeAngle.g1 = 0;
             Column.Gage = 0;
             RFlangeAngleBeamBolts.EdgeLong = RFlangeAngleColumnBolts.EdgeLong = 0;
             Beam.BF = RBeam.BF = 0;
         }},
        {"outstanding leg no longer than thick",
         [] {
             nAngles = 1;
             Angles[1] = AngleData{};
             Angles[1].Name = "L1X1X1";
             Angles[1].LongLeg = 8;
             Angles[1].ShortLeg = Angles[1].t = 1;
             Angles[1].k = 1.25f;
         }},
        {"index outside the table", [] { RFlangeAngle.AngleIndex = 7; }},
    };
    // Design mode looks for its own angle: the index does not count there.
    for (const Case& c : cases) {
        for (const char* mode : {"Design", "Check"}) {
            if (std::string(mode) == "Design" && std::string(c.what).rfind("index", 0) == 0)
                continue;
            for (const char* kind : {"Bolted", "Welded"}) {
                SCOPED_TRACE(std::string(c.what) + " " + mode + " " + kind);
                Restart("LRFD", "US");
                UseAisc13("LRFD", "US");
                AnglesOnColumnFlange(720);
                AngleTableOf({"L7X4X3/8", "L7X4X1/2", "L7X4X5/8"});
                RFlangeAngle.AngleIndex = 3;
                RFlangeAngle.Length = 8;
                RFlangeAngle.BeamSide = RFlangeAngle.SupportSide = kind;
                c.setUp();
                DesignMode = mode;
                const std::string report = RunRight();
                EXPECT_FALSE(HasNonFiniteNumber(report));
                EXPECT_GT(NGCount, 0);
            }
        }
    }
}

TEST_F(FlangeAngleTest, BatchRunsAskForTheSummaryAndShowNoMessages) {
    std::vector<std::string> calls;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        calls.push_back(part + "/" + kind);
    };
    BatchMode = -1;
    AngleTableOf({"L7X4X3/8"});
    RunRight(false);
    EXPECT_TRUE(calls.empty());
    const int16_t kept = ReportOn;
    RunRight();
    EXPECT_EQ(ReportOn, kept);
    EXPECT_EQ(calls, std::vector<std::string>{"Flange Angles/Moment"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FlangeAngle.AngleName, "\?\?!!");
}

} // namespace
