// The beam flange forces on the column: lever arms and doubler extensions by
// moment connection kind, low and high seismic forces, the batch run's
// governing combination, and the report's heading and lines.
#include "design/moment/flange_forces.h"
#include "tests/design/stiffeners/column_joints.h"

#include "kernel/globals.h"
#include "records/batch_state.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace design_test;

class FlangeForcesTest : public DesignTest {
  protected:
    /// A right beam of d 18, tf 0.75 (the hand-check beam) on a column of
    /// k_Detailing 1.5, no left beam.
    void HandBeam(const std::string& kind, float M, float P) {
        ConnectionTypeCode = kBeamToColumnFlange;
        SeismicLoading = "Low";
        Column.k_Detailing = 1.5f;
        RBeam.Name = "W18X";
        RBeam.d = 18;
        RBeam.tf = 0.75f;
        RBeam.MomentKind = kind;
        RBeam.M = M;
        RBeam.p = P;
        LBeam.Name = "None";
    }

    static void Run(int16_t flag) { FlangeForces(flag); }
};

TEST_F(FlangeForcesTest, LeverArmAndExtensionByKind) {
    // k = 1.5: 2.5 k = 3.75, 3 k = 4.5. Low seismic: Puf = M / dm + P / 2.
    struct Case {
        const char* kind;
        std::function<void()> records;
        float dm, e, puf;
    };
    const Case cases[] = {
        {"Direct Welding", [] {}, 17.25f, 3.75f, 2000 / 17.25f + 20}, // 135.94
        {"End Plate", [] { REndPlate.Thickness = 1; }, 17.25f, 5.5f, 135.94f},
        {"Tee", [] { RTopTee.tw = 0.5f, RBotTee.tw = 0.6f, RTopTee.tf = 0.8f; }, 18.55f, 5.3f,
         2000 / 18.55f + 20},
        {"Angles",
         [] {
             RFlangeAngle.Thickness = 0.625f, RFlangeAngle.OslLeg = 6;
             RFlangeAngleBeamBolts.EdgeLong = 1.5f;
         },
         18.625f, 9.0f, 2000 / 18.625f + 20},
        {"Flange Plates", [] { RTopPlate.Thickness = 0.75f, RBotPlate.Thickness = 1; }, 18.875f,
         3.75f, 2000 / 18.875f + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Restart("LRFD", "US");
        HandBeam(c.kind, 2000, 40);
        UseExtendedDoublerPlate = -1;
        c.records();
        Run(-1);
        EXPECT_NEAR(dmRight, c.dm, 1e-4);
        EXPECT_NEAR(DoublerExtensionRight, c.e, 1e-4);
        EXPECT_NEAR(PufRight, c.puf, 0.01);
        EXPECT_EQ(RyRight, 0); // low seismic sets no Ry
        // Without extended doublers the extension of a handled side is 0.
        UseExtendedDoublerPlate = 0;
        Run(0);
        EXPECT_EQ(DoublerExtensionRight, 0);
    }
}

TEST_F(FlangeForcesTest, SideWithoutMomentKindKeepsItsExtension) {
    for (const char* kind : {"None", ""}) {
        SCOPED_TRACE(kind);
        HandBeam(kind, 2000, 40);
        PufRight = dmRight = RyRight = 9;
        DoublerExtensionRight = 7;
        Run(-1);
        EXPECT_EQ(PufRight, 0);
        EXPECT_EQ(dmRight, 0);
        EXPECT_EQ(RyRight, 0);
        EXPECT_EQ(DoublerExtensionRight, 7);
    }
}

TEST_F(FlangeForcesTest, PublishedFlangePlateForces) {
    // W18X50 (d 18.0) with flange plates: II.B-1 3/4 top and bottom, dm 18.75,
    // Mu 252 k-ft -> 3024 / 18.75 = 161.28, Ma 168 k-ft -> 107.52; II.B-2 top 1,
    // bottom 3/4, dm 18.875 -> 160.21 and 106.81.
    struct Case {
        const char* spec;
        float top, bottom, M, dm, puf;
    };
    const Case cases[] = {
        {"LRFD", 0.75f, 0.75f, 3024, 18.75f, 161.28f},
        {"ASD", 0.75f, 0.75f, 2016, 18.75f, 107.52f},
        {"LRFD", 1, 0.75f, 3024, 18.875f, 160.21f},
        {"ASD", 1, 0.75f, 2016, 18.875f, 106.81f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec + std::to_string(c.top));
        Restart(c.spec, "US");
        SeismicLoading = "Low";
        Section(Column, "W14X99", "A992", 50, 65);
        MomentBeam(RBeam, "W18X50", "Flange Plates", c.M);
        LBeam.Name = "None";
        RTopPlate.Thickness = c.top;
        RBotPlate.Thickness = c.bottom;
        Run(-1);
        EXPECT_NEAR(dmRight, c.dm, 1e-3);
        EXPECT_NEAR(PufRight, c.puf, 0.02);
    }
}

TEST_F(FlangeForcesTest, HighSeismicForcesAndExpectedYield) {
    // W18X50 A992 (d 18.0, tf 0.57, Zx 101): dm 17.43, Ry 1.1.
    SeismicLoading = "High";
    Section(Column, "W14X99", "A992", 50, 65);
    MomentBeam(RBeam, "W18X50", "Direct Welding", 7000);
    LBeam.Name = "None";
    Framing = "OMF"; // min(7000, 1.1 * 1.1 * 50 * 101 = 6110.5) / 17.43
    Run(-1);
    EXPECT_NEAR(PufRight, 350.6f, 0.05);
    EXPECT_FLOAT_EQ(RyRight, 1.1f);
    Framing = "SMF"; // (1.1 * 1.1 * 50 * 70 + 60 * 20) / 17.43 = 311.8 < 7000 / 17.43
    RPlasticModulusAtHinge = 70;
    RHingeDistance = 20;
    RBeam.V = 60;
    Run(-1);
    EXPECT_NEAR(PufRight, 311.8f, 0.05);

    // Ry by grade: US limits 40 and 48 ksi, metric 275 and 330 N/mm^2.
    struct Case {
        const char* units;
        float Fy, ry;
    };
    const Case cases[] = {{"US", 36, 1.5f},      {"US", 42, 1.3f},      {"US", 50, 1.1f},
                          {"Metric", 250, 1.5f}, {"Metric", 290, 1.3f}, {"Metric", 345, 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fy);
        Units = c.units;
        RBeam.Fy = c.Fy;
        Run(0);
        EXPECT_FLOAT_EQ(RyRight, c.ry);
    }
}

TEST_F(FlangeForcesTest, UnknownSeismicLoadingIsDesignedAsLow) {
    // An empty level gave zero forces, and a panel zone with no shear passes.
    HandBeam("Direct Welding", 2000, 40);
    SeismicLoading = "";
    Run(-1);
    EXPECT_NEAR(PufRight, 135.94f, 0.01);
}

TEST_F(FlangeForcesTest, MissingBeamDepthGivesNoDivisionAndAnNgLine) {
    HandBeam("Direct Welding", 2000, 40);
    RBeam.d = RBeam.tf = 0;
    const auto lines = LinesOf(ReportOf([] { Run(-1); }));
    EXPECT_EQ(PufRight, 20); // the axial half only
    EXPECT_EQ(LineStarting(lines, "Lever arm dm is 0"),
              "Lever arm dm is 0: the beam's depth is missing (NG) ");
    EXPECT_EQ(LineAfter(lines, "Lever arm dm is 0"), "= 20 kips ");
}

TEST_F(FlangeForcesTest, BatchTakesTheGoverningCombinationForThePanelZoneOnly) {
    HandBeam("Direct Welding", 2000, 0);
    LoadCombinations[0].RightMoment = 3450; // 3450 / 17.25 = 200
    LoadCombinations[0].RightLabel = LoadCombinations[0].LeftLabel = "2";
    BatchMode = -1;
    struct Case {
        int16_t flag, shortBatch;
        float puf;
    };
    const Case cases[] = {{-1, 0, 200}, {-1, -1, 2000 / 17.25f}, {0, 0, 2000 / 17.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag * 10 + c.shortBatch);
        ShortBatch = c.shortBatch;
        const auto lines = LinesOf(ReportOf([&] { Run(c.flag); }));
        EXPECT_NEAR(PufRight, c.puf, 1e-3);
        const bool combination = c.puf == 200;
        EXPECT_EQ(lines.size() > 1 && lines[0] == "Column Panel Zone Shear Controlled by ",
                  combination);
        EXPECT_EQ(LineStarting(lines, "Load Combination"),
                  combination ? "Load Combination 2 " : "");
    }
    // A governing row that names no combination takes its moments and says
    // nothing of them.
    ShortBatch = 0;
    LoadCombinations[0].RightLabel = LoadCombinations[0].LeftLabel = "";
    const auto lines = LinesOf(ReportOf([] { Run(-1); }));
    EXPECT_NEAR(PufRight, 200, 1e-3);
    EXPECT_EQ(LineStarting(lines, "Column Panel Zone"), "");
    EXPECT_EQ(LineStarting(lines, "Load Combination"), "");
}

TEST_F(FlangeForcesTest, ReportHeadingAndLines) {
    // Low seismic, d 18, tf 0.75, M 2000, P 40; column A 20, Fy 50: 0.85 A Fy = 850.
    HandBeam("Direct Welding", 2000, 40);
    Column.A = 20;
    Column.Fy = 50;
    Column.p = 850; // exactly the limit: no NG line
    Column.V = 40;
    Framing = "OMF";
    const std::string report = ReportOf([] { Run(-1); });
    const std::vector<std::string> expected = {
        " ",
        "2Column Web Shear Reinforcement ",
        " ",
        "Framing System: OMF ",
        " ",
        "Column Axial Force, Pu = 850 kips ",
        "Column Shear Force, Vus = 40 kips ",
        " ",
        "2Right Side Beam Flange Forces: ",
        " ",
        " ",
        "PufRight = Mu / dm + Pu / 2 ",
        "= 2000/17.25 + 40/2 ",
        "= 135.9 kips ",
    };
    EXPECT_EQ(LinesOf(report), expected);
    ASSERT_EQ(Report().HeadingList.ListCount(), 2);
    EXPECT_EQ(Report().HeadingList.List(1), "Column Web Shear Reinforcement");

    // The stiffener run and the HSS joint name their own sections; an axial
    // force past 0.85 A Fy is flagged.
    Column.p = 851;
    auto lines = LinesOf(ReportOf([] { Run(0); }));
    EXPECT_EQ(lines[1], "2Column Stiffeners ");
    EXPECT_EQ(LineAfter(lines, "Column Axial Force"), "(Column axial force is excessive!! (NG)) ");
    ConnectionTypeCode = kBeamToHssColumn;
    lines = LinesOf(ReportOf([] { Run(-1); }));
    EXPECT_EQ(lines[1], "2HSS Column Panel Zone ");
}

TEST_F(FlangeForcesTest, HingeLinesOfTheReducedBeamSection) {
    // The right beam's hinge lines come with PQ358RBS, the left beam's with
    // any hinge framing: kept as the program has always written them.
    GoldenJoint();
    SeismicLoading = "High";
    Framing = "SMF";
    RPlasticModulusAtHinge = LPlasticModulusAtHinge = 150;
    RHingeDistance = LHingeDistance = 15;
    const auto lines = LinesOf(ReportOf([] { Run(-1); }));
    EXPECT_EQ(LineStarting(lines, "Right Side Beam:"), "");
    EXPECT_EQ(LineAfter(lines, "2Right Side Beam Flange Forces:", 2), "PufRight = Min(Mu/dm; "
                                                                      "(1.1*Ry*Fy*Z + Vus*a)/dm) ");
    EXPECT_EQ(LineAfter(lines, "2Left Side Beam Flange Forces:", 2),
              "Plastic Section Modulus at Plastic Hinge = 150 in^3 ");
}

} // namespace
