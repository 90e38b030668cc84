// Whole report files of the design run, against golden files.
#include "design/design_driver.h"
#include "model/design_driver.h"
#include "tests/design/shear/joints.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class DesignReportTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        InstallDesignDriver();
    }
    void TearDown() override {
        DesignHook = nullptr;
        DesignTest::TearDown();
    }
};

// Every golden file was read line by line against the report rules. The
// numbers, checked by hand (3/4 in. A325-N: 0.75 x 54 x 0.4418 = 17.892
// kips a bolt; holes 13/16 in.):
//
// single_plate_flange_lrfd_us.txt, W16X50 (T 13 5/8) on a W14X90 flange,
// 49.6 kips, not laterally supported: nmax = Int((13.625 - 2.5) / 3) + 1 = 4,
// nmin = Int(13.625 / 6) + 1 = 3, + 1 = 4; L = 2.5 + 9 = 11.5; W = 0.5 + 2.5
// + 1.5 = 4.5; a = 3. Thickness: rupture 49.6 / (0.75 x 0.6 x 58 x (11.5 -
// 4 x 0.875)) = 0.2375, yielding 0.1997, gross flexure 3 x 49.6 / (0.9 x 36
// x 11.5^2 / 6) = 0.2084, at least 1/4: t = 1/4. Weld 5/8 x 1/4 = 0.156 ->
// 3/16. Bolts 4 x 17.892 = 71.57; rupture 0.75 x 0.6 x 58 x 8 x 0.25 =
// 52.2; yielding 0.6 x 36 x 11.5 x 0.25 = 62.1; block shear 0.75 x Min(0.6
// x 58 x 1.7969 + 58 x 0.2656, 0.6 x 36 x 2.5625 + 58 x 0.2656) = 53.07;
// bearing (0.9 x 0.84375 x 58 + 3 x 78.3) x 0.25 = 69.74; beam web 87.75 x
// 4 x 0.38 = 133.4; weld 2 x 0.75 x 0.707 x 0.6 x 70 x 11.5 x 3/16 = 96.04,
// useful size 65 x 0.71 / (0.707 x 70) = 0.9325.
TEST_F(DesignReportTest, SinglePlateToColumnFlange) {
    SinglePlateToColumnFlange();
    ExpectGolden("single_plate_flange_lrfd_us.txt", ReportOf([] { design(); }));
}

// single_plate_flange_supported_lrfd_us.txt: laterally supported, nmin 3
// rows carry 53.7 kips; L = 8.5; gross flexure 3 x 49.6 / (0.9 x 36 x 8.5^2
// / 6) = 0.381 -> 7/16, the limit 3/8 + 1/16; weld 5/8 x 7/16 = 0.273 ->
// 5/16.
TEST_F(DesignReportTest, SinglePlateLaterallySupported) {
    SinglePlateToColumnFlange();
    BeamLaterallySupported = -1;
    ExpectGolden("single_plate_flange_supported_lrfd_us.txt", ReportOf([] { design(); }));
}

// single_plate_flange_asd_us.txt, 33 kips: bolts 4 x 17.892 x 2/3 = 47.71;
// rupture 0.5 x 0.6 x 58 x 8 x 0.25 = 34.8; yielding 0.6 x 36 x 11.5 x 0.25
// / 1.5 = 41.4; weld 2 x 0.5 x 0.707 x 0.6 x 70 x 11.5 x 3/16 = 64.03.
TEST_F(DesignReportTest, SinglePlateAsd) {
    Use("ASD", "US");
    SinglePlateToColumnFlange();
    RBeam.V = 33;
    ExpectGolden("single_plate_flange_asd_us.txt", ReportOf([] { design(); }));
}

// single_plate_flange_lrfd_metric.txt, W410X75 on a W360X134 flange, 220 kN:
// M20 holes 22 mm, h16 = 2 mm; Leh raised to 2d = 40; L = 2 x 38 + 3 x 75 =
// 301; W = 13 + 64 + 40 = 117; rupture needs 220000 / (0.75 x 0.6 x 400 x
// (301 - 96)) = 5.96 -> 6 mm, giving 221.4 kN; weld 5/8 x 6 = 3.75 -> 4 mm,
// 2 x 0.75 x 0.707 x 0.6 x 480 x 301 x 4 = 367.7 kN; decimal commas.
TEST_F(DesignReportTest, SinglePlateMetric) {
    Use("LRFD", "Metric");
    MetricSinglePlateToColumnFlange();
    ExpectGolden("single_plate_flange_lrfd_metric.txt", ReportOf([] { design(); }));
}

// end_plate_girder_check_lrfd_us.txt, checked as typed: yielding 2 x 8.5 x
// 0.25 x 0.6 x 50 = 127.5; rupture 2 x (8.5 - 3 x 0.875) x 0.25 x 0.75 x 0.6
// x 65 = 85.92; block shear per half 0.75 x Min(0.6 x 65 x 1.2656 + 65 x
// 0.2031, 0.6 x 50 x 1.8125 + 65 x 0.2031) = 46.92 against 30; bearing on
// the plate 2 x (49.359 + 2 x 87.75) x 0.25 = 112.4, on the 0.40 in. girder
// web 2 x 3 x 87.75 x 0.4 = 210.6; weld 2 x (8.5 - 0.375) x 0.1875 x 0.75 x
// 0.4242 x 70 = 67.85 (useful size 0.2331 > 3/16); the coped web section of
// the designer only: a girder joint has no second one.
TEST_F(DesignReportTest, EndPlateToGirderWebChecked) {
    EndPlateToGirderWeb(60);
    ExpectGolden("end_plate_girder_check_lrfd_us.txt", ReportOf([] { design(); }));
}

// end_plates_column_web_lrfd_us.txt, both sides of a W14X90 web (0.44 in.),
// designed twice as Calculate does so that both sides hold their counts.
// Right, 60 kips: bearing on the web's share wants 2 rows, L = 5.5, treq =
// net 1.149 / 3.75 = 0.306; but on 5.5 in. no weld of ten sizes reaches 60
// kips, the web's useful 0.2495 limiting every size (5/8 gives 47.2), so a
// third row is added: L = 8.5, PL 1/4, a 3/16 weld of 2 x 8.125 x 0.1875 x
// 0.75 x 0.4242 x 70 = 67.86 kips; net shear 2 x 1.4688 x 0.75 x 0.6 x 58 =
// 76.67, bearing 2 (44.04 + 2 x 78.3) 0.25 = 100.3, nothing fails. With 6
// bolts right and 4 left the web shares 0.44 (1 - (40/4)(4/6) / (40/4 +
// 60/6)) = 0.2933 and 0.44 (1 - (60/6) / 20) = 0.22 in. The coped right
// beam's section comes twice, from the designer and from the design run
// (e = 4 + 0.25).
TEST_F(DesignReportTest, EndPlatesOnBothSidesOfColumnWeb) {
    EndPlatesOnColumnWeb();
    design();
    ExpectGolden("end_plates_column_web_lrfd_us.txt", ReportOf([] { design(); }));
}

TEST_F(DesignReportTest, PublishedStrengthsWithinHalfAPercent) {
    // AISC Design Examples: II.A-17 (v14.0), the conventional single plate
    // of a W16X50 to a W14X90 flange (49.6 kips LRFD, 33.0 ASD), and
    // II.A-11A (v16.0), the shear end plate of a coped W18X50 to a W21X62
    // girder web (60.0 / 40.0 kips). Block shear of the end plate is the two
    // halves beside the web, each checked against V / 2.
    struct Limit {
        const char* marker;
        float published, factor;
    };
    struct Case {
        const char* example;
        const char* spec;
        std::function<void()> joint;
        std::vector<Limit> limits;
    };
    const Case cases[] = {
        {"II.A-17 LRFD",
         "LRFD",
         [] { SinglePlateToColumnFlange(); },
         {{"Bolt Group", 71.6f, 1},
          {"Shear Rupture", 52.2f, 1},
          {"Shear Yielding", 62.1f, 1},
          {"Block Shear Rupture", 53.1f, 1},
          {"1Bolt Bearing on Plate", 69.7f, 1},
          {"1Weld", 96.0f, 1}}},
        {"II.A-17 ASD",
         "ASD",
         [] {
             SinglePlateToColumnFlange();
             RBeam.V = 33;
         },
         {{"Bolt Group", 47.7f, 1}, {"Shear Rupture", 34.8f, 1}, {"1Weld", 64.0f, 1}}},
        {"II.A-11A LRFD",
         "LRFD",
         [] { EndPlateToGirderWeb(60); },
         {{"Gross Area, Ag", 128, 1},
          {"Net Area, An", 86.3f, 1},
          {"Block Shear", 93.8f, 2},
          {"1Beam Web to Plate Weld", 67.9f, 1}}},
        {"II.A-11A ASD",
         "ASD",
         [] { EndPlateToGirderWeb(40); },
         {{"Gross Area, Ag", 85.3f, 1},
          {"Net Area, An", 57.5f, 1},
          {"Block Shear", 62.5f, 2},
          {"1Beam Web to Plate Weld", 45.3f, 1}}},
    };
    for (const Case& c : cases) {
        Restart(c.spec, "US");
        c.joint();
        const auto lines = LinesOf(ReportOf([] { design(); }));
        for (const Limit& l : c.limits) {
            SCOPED_TRACE(std::string(c.example) + ": " + l.marker);
            EXPECT_NEAR(l.factor * CapacityAfter(lines, l.marker, " kips"), l.published,
                        0.005f * l.published);
        }
    }
}

} // namespace
