// The side walls of an HSS column in shear: the check, the reinforcing
// plates, the high seismic warning and the report.
#include "design/moment/flange_forces.h"
#include "design/stiffeners/hss_side_walls.h"
#include "design/stiffeners/panel_zone_rules.h"
#include "tests/design/stiffeners/column_joints.h"

#include "kernel/globals.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class HssSideWallsTest : public DesignTest {
  protected:
    /// HSS12X12X1/2 of A500-C (design wall 0.465, A 21.0, kdes = kdet = 1.5
    /// t), two W18X50 direct welded at 150 k-ft, V 0, low seismic.
    static void HssJoint() {
        ConnectionTypeCode = kBeamToHssColumn;
        HssColumn = -1;
        SeismicLoading = "Low";
        Framing = "OMF";
        Column = MemberData{};
        Column.Name = "HSS12X12X1/2";
        Column.Material = "A500-C";
        Column.d = Column.BF = 12;
        Column.tw = Column.tf = 0.465f;
        Column.k_Design = Column.k_Detailing = 1.5f * 0.465f;
        Column.A = 21.0f;
        Column.Fy = 50;
        Column.Fu = 62;
        MomentBeam(RBeam, "W18X50", "Direct Welding", 1800);
        MomentBeam(LBeam, "W18X50", "Direct Welding", 1800);
        DoublerPlate.Material = "A36";
        DoublerPlate.Fy = 36;
        DoublerPlate.Fu = 58;
    }
    static void Run() {
        int16_t flag = -1;
        FlangeForces(flag);
        HSS_Side_Wall_Shear();
    }
};

// By hand: dm = 18.0 - 0.57 = 17.43, Puf = 1800 / 17.43 = 103.27 each; Vu =
// 206.54; Py = 21 * 50 = 1050, Pu 0 <= 0.4 Py: Rv = 0.9 * 0.6 * 50 * 12 *
// 0.465 = 150.66 per wall, 2 Rv = 301.3 >= 206.5 (OK); Tc = 12 - 2 * 0.6975
// = 10.605, treq = 10.605 * 50^0.5 / (2.24 * 29000^0.5) = 0.1966 <= 0.465
// (OK): no reinforcement.
TEST_F(HssSideWallsTest, GoldenLrfdUs) {
    HssJoint();
    const std::string report = ReportOf([] { Run(); });
    ExpectGolden("hss_side_walls_lrfd_us.txt", report);
    EXPECT_NEAR(ColumnWebShear, 206.54f, 0.01);
    EXPECT_EQ(DoublerPlate.Thickness, 0);
    EXPECT_EQ(DoublerPlate.PlateCount, 0);
    EXPECT_EQ(NGCount, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HssSideWallsTest, AsdHighSeismicReportUsesTheSizingFactor) {
    // ASD, high seismic SMF, Vu 220 typed: one wall Rv = (1/2) 0.6 * 50 * 12 *
    // 0.465 * (1 + 3 * 12 * 0.465^2 / (18 * 12 * 0.465)) = 90.19 < 110. The
    // report checked 0.75 (270.6, OK) and zeroed the plate the sizing found
    // necessary; with the sizing's factor: 180.4 << 220 (NG), plate kept.
    // Plate: tstr 0.128 below tmin = max(tfil 0.2325 - 1/8, (17.43 + 12 -
    // 0.93) / 90 = 0.3167): 3/8.
    Restart("ASD", "US");
    HssJoint();
    SeismicLoading = "High";
    Framing = "SMF";
    InelasticPanelZone = -1;
    OverrideColumnWebShear = -1;
    ColumnWebShear = 220;
    const auto lines = LinesOf(ReportOf([] { Run(); }));
    EXPECT_FLOAT_EQ(DoublerPlate.Thickness, 0.375f);
    EXPECT_EQ(DoublerPlate.PlateCount, 1);
    EXPECT_EQ(LineStarting(lines, " 2*(1/FS)Rv = "), " 2*(1/FS)Rv = 180.4 << 220 kips (NG) ");
    EXPECT_EQ(LineAfter(lines, "Pu <_ 0.75*Py"),
              "(1/FS)Rv = (1/2)*0.6*Fu*dc*tw*(1 + 3*bf*tf^2/(db*dc*tw)) ");
    EXPECT_EQ(LineStarting(lines, "3HSS Side Wall"), "3HSS Side Wall Reinforcement Required (NG) ");
}

TEST_F(HssSideWallsTest, WarningOncePerDesignRunOnly) {
    // High seismic SMF without inelastic panel zone deformation declared.
    struct Case {
        const char* mode;
        int16_t batch;
        std::size_t boxes;
    };
    const Case cases[] = {{"Design", 0, 1}, {"Check", 0, 0}, {"Design", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + std::to_string(c.batch));
        Restart("LRFD", "US");
        HssJoint();
        SeismicLoading = "High";
        Framing = "SMF";
        DesignMode = c.mode;
        BatchMode = c.batch;
        const std::size_t before = Messages().size();
        const auto lines = LinesOf(ReportOf([] { Run(); }));
        ASSERT_EQ(Messages().size() - before, c.boxes);
        if (c.boxes) {
            EXPECT_EQ(Messages().back(),
                      "Inelastic deformations of the panel zone must be included in the analysis "
                      "of the stability of the frame.  You have not specified this to be the "
                      "case.");
        }
        // The report carries the four lines in every mode.
        EXPECT_EQ(LineAfter(lines, "Inelastic deformations of the panel zone must", 3),
                  "User has not specified this to be the case. ");
    }
}

TEST_F(HssSideWallsTest, CheckModeLeavesShearAndPlatesButPlacesThem) {
    HssJoint();
    DesignMode = "Check";
    ColumnWebShear = 12;
    RBeam.Layout2 = LBeam.Layout2 = 60;
    UseExtendedDoublerPlate = -1; // extension 2.5 k = 1.744 each side
    Run();
    EXPECT_EQ(ColumnWebShear, 12);
    // 17.43 + 2 * 1.74375 = 20.9175 -> 20 15/16.
    EXPECT_FLOAT_EQ(DoublerPlate.LengthRight, 20.9375f);
    EXPECT_NEAR(DoublerOffsetRight, 60 - 20.9175f / 2, 1e-3);
}

TEST_F(HssSideWallsTest, FilletDetailOfTheWall) {
    // re of radius r: 16 r (1 - (1 - 1/(16 r))^2)^0.5 - 1/16, cut to 1/16.
    struct Case {
        const char* units;
        float r, re;
    };
    const Case cases[] = {
        {"US", 0.2325f, 0.125f}, // 2.475 -> 2/16
        {"US", 1.0f / 16, 0},    // at 1/16 in. and below: 0, no root of a negative
        {"US", 0.02f, 0},
        {"Metric", 20, 0.25f * 25.4f}, // 20 mm = 0.787 in.: re 1/4 in., thickness 13.65 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Units = c.units;
        EXPECT_NEAR(HssFilletDetailRe(c.r), c.re, 1e-4);
    }
    Units = "Metric";
    EXPECT_NEAR(20 - HssFilletDetailRe(20), 13.65f, 0.01);
}

} // namespace
