// Whole report files of the design run with shear tees, against golden files.
#include "design/design_driver.h"
#include "model/design_driver.h"
#include "tests/design/shear/tee_joints.h"

#include <gtest/gtest.h>

namespace {

using namespace design_test;

class TeeReportTest : public DesignTest {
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
// kips a bolt, tension 0.75 x 90 x 0.4418 = 29.821; holes 13/16 in.;
// WT5X22.5: d 5.05, tw 0.35, bf 8.02, tf 0.62, k_des 1.12, k_det 1 5/16,
// k1 13/16):
//
// tee_bolted_flange_check_lrfd_us.txt, the published bolted/bolted example
// on a W14X90 flange, 36 kips: stem yielding 0.6 x 50 x 11.5 x 0.35 =
// 120.75 (published 121); net stem (11.5 - 4 x 0.875) x 0.35 = 2.80, rupture
// 0.75 x 0.6 x 65 x 2.80 = 81.9 (published 81.9); flange bolts 8 x 17.892 =
// 143.1 (published 143); db_min = Min(0.163 x 0.62 x (50 / 1.9375 x
// (1.9375^2 / 11.5^2 + 2))^0.5 = 0.731, 0.69 x 0.35^0.5 = 0.408) (published
// 0.408). On a column flange the flange bolts take e = 0.5 + 2.5 = 3: rut =
// 36 x 3 / (2 x (4.5 + 1.5)) = 4.5; the stem bolts e = 0, C = 4, 71.57.
// Prying of the exterior bolts: b' = 2.575 - 0.375 = 2.2, p = 1.25 + 1.5,
// tc = (4 / 0.9 x 29.821 x 2.2 / (2.75 x 65))^0.5 = 1.2772, Tn = 29.821 x
// (0.62 / 1.2772)^2 x 1.7045 = 11.978. Bearing on the flange 2 x (0.9 x
// 0.84375 x 65 + 3 x 87.75) x 0.62 = 387.6, on the support 2 x 87.75 x 4 x
// 0.71 = 498.4. Stem block shear 0.75 x Min(0.6 x 65 x 7.1875 + 65 x
// 1.6125, 0.6 x 50 x 10.25 + 65 x 1.6125) x 0.35 = 101.1; flange block
// 0.75 x (0.6 x 65 x 7.1875 + 65 x 0.8225) x 0.62 = 155.2. Flexure with e =
// 3 - 1.12 = 1.88: 0.9 x 0.35 x 50 x 11.5^2 / 7.52 = 277.0, rupture 0.75 x
// 65 x 0.35 x 11.5^2 / 7.52 = 300.1. Stem gage 5.05 - 2.05 = 3 >= 1.3125 +
// 0.75 + 0.5; flange gage 5.5 >= 2 x 1.25 + 1.3125 + 0.175 + 0.38 = 4.3675.
TEST_F(TeeReportTest, BoltedTeeToColumnFlangeChecked) {
    BoltedTeeToColumnFlange(36);
    ExpectGolden("tee_bolted_flange_check_lrfd_us.txt", ReportOf([] { design(); }));
}

// tee_bolted_flange_check_asd_us.txt, 24 kips: stem yielding 0.6 x 50 x
// 4.025 / 1.5 = 80.5 (published 80.5), rupture 0.5 x 0.6 x 65 x 2.80 = 54.6
// (published 54.6), flange bolts 8 x 11.928 = 95.43 (the issue quotes 95.5;
// 8 x 23.86 / 2 = 95.43 by hand), bearing 2 x (32.906 + 3 x 58.5) x 0.62 =
// 258.4; f1 is written 0.6666667.
TEST_F(TeeReportTest, BoltedTeeToColumnFlangeAsd) {
    Use("ASD", "US");
    BoltedTeeToColumnFlange(24);
    ExpectGolden("tee_bolted_flange_check_asd_us.txt", ReportOf([] { design(); }));
}

// tee_bolted_flange_check_lrfd_metric.txt, WT125X33.5 x 301 (d 128.5, tw
// 8.89, bf 204, tf 15.7) on a W360X134 flange, 160 kN, M20 (87.65 kN a
// bolt, holes 22 + 2): yielding 0.6 x 2676 x 345 = 553.9 kN; An2 = (301 - 4
// x 24) x 8.89 = 1822, rupture 0.75 x 0.6 x 1822 x 450 = 369.0 kN; flange
// bolts 8 x 87.65 = 701.2 kN; e 77: rut = 160000 x 77 / (2 x 300) = 20.53
// kN; flexure e = 77 - 28.4 = 48.6: 0.9 x 8.89 x 345 x 301^2 / 194.4 =
// 1286 kN; "1/16" stays in the stem thickness formula, its value is 2 mm;
// decimal commas.
TEST_F(TeeReportTest, BoltedTeeToColumnFlangeMetric) {
    Use("LRFD", "Metric");
    MetricBoltedTeeToColumnFlange(160);
    ExpectGolden("tee_bolted_flange_check_lrfd_metric.txt", ReportOf([] { design(); }));
}

// tee_welded_flange_check_lrfd_us.txt, the same tee with its flange welded
// to the column flange by 1/4 in. E70XX on both tips: one line 0.75 x
// 0.4242 x 70 x 0.25 x 11.5 = 64.03, Rt = 1.414 x 65 x 0.71 / (0.25 x 70) =
// 3.729 (no reduction), two lines 128.1 (written 128); ductility (1.106 /
// 70) x (50 x 0.62^2 / 3.1975) x (3.1975^2 / 11.5^2 + 2) = 0.1973; column
// flange 14.5 >= 8.02 + 2 x 0.25. Now the stem bolts take e = 3: C = 2.814
// (four at 3 in.), 50.35; rupture of the stem net section 0.75 x 65 x 0.35
// x (11.5^2 - 9 x 4 x 15 x 0.875 / 11.5) / 12 = 129.6, yielding 173.6.
TEST_F(TeeReportTest, WeldedFlangeToColumnFlange) {
    WeldedFlangeTeeToColumnFlange(36);
    ExpectGolden("tee_welded_flange_check_lrfd_us.txt", ReportOf([] { design(); }));
}

// tee_welded_flange_axial_check_lrfd_us.txt, with 20 kips of axial force:
// R = 41.18; flange bending 20 x (4.01 - 0.8125) / 2 = 31.98 k-in. against
// 0.9 x 50 x 11.5 x 0.62^2 / 4 = 49.73; bearing under H on the stem (eh 2.05:
// 87.75 x 4 x 0.35 = 122.9) and the beam web (Lh 2.5: 87.75 x 4 x 0.38 =
// 133.4); stem tear-out 0.75 x (11.5 - 4 x 0.875) x 0.35 x 65 = 136.5 (its
// own line, then the tee's); the column flange's local bending note.
TEST_F(TeeReportTest, WeldedFlangeUnderAxialForce) {
    WeldedFlangeTeeToColumnFlange(36);
    RBeam.p = 20;
    ExpectGolden("tee_welded_flange_axial_check_lrfd_us.txt", ReportOf([] { design(); }));
}

// tee_welded_column_web_check_lrfd_us.txt, W14X90 web (0.44 in.) with 36
// and 24 kips: ts 0.44 x 36 / 60 = 0.264 and 0.176. Right (welded to the
// web): Rt = 1.414 x 65 x 0.44 / ((0.125 + 0.25) x 70) = 1.541, the left
// weld first and, its beam being there without a weld, 1/8 in.; stem weld
// k = (5.05 - 0.5) / 11.5 = 0.3957, 2.2557 x 11.5 x 3 = 77.82; web net shear
// 16.3 x 0.38 x 0.75 x 0.6 x 65 = 181.2; both sides welded, so no rupture
// check. Left (bolted to the web, welded stem): no tension part ("rn) =
// 2*"), bearing on the web 2 x 87.75 x 4 x 0.176 = 123.6, the flange block
// shear with Ubs 0.5 (the stem is not bolted), net flange area with " (* ".
// The 0.35 in. stems allow 0.35 - 1/16 = 0.2875, written 1/4 (rounded down).
TEST_F(TeeReportTest, WeldedStemsOnBothSidesOfColumnWeb) {
    WeldedTeesOnColumnWeb();
    ExpectGolden("tee_welded_column_web_check_lrfd_us.txt", ReportOf([] { design(); }));
}

// tee_welded_hss_check_lrfd_us.txt, the welded flange on an HSS10X10X1/2
// (t 0.465): the tee sits 0.365 off the face's middle; near side room 5 -
// 0.365 = 4.635 is more than the tip 4.01 but less than 4.01 + 0.25 + 0.0625
// + 0.93 = 5.2525 ("Not enough space for weld (NG)" and the two warning
// lines), far side 5.365 takes the fillet; Rt = 1.414 x 58 x 0.465 / (0.25
// x 70) = 2.179; largest fillet 0.62 - 1/16 = 0.5575, written rounded down:
// 1/2.
TEST_F(TeeReportTest, WeldedFlangeOnNarrowHssFace) {
    WeldedFlangeTeeToColumnFlange(36);
    SquareHssColumn("HSS10X10X1/2", 10, 0.465f);
    // The HSS joint's panel zone check closes the report: it reads the
    // wall's area and corner (1.5 t). No flange forces: Vu 0, Rv = 0.9 * 0.6
    // * 46 * 10 * 0.465 = 115.5, Tc = 10 - 1.395 = 8.605, treq = 8.605 *
    // 46^0.5 / (2.24 * 29000^0.5) = 0.1530.
    Column.A = 17.2f;
    Column.k_Design = Column.k_Detailing = 1.5f * 0.465f;
    ExpectGolden("tee_welded_hss_check_lrfd_us.txt", ReportOf([] { design(); }));
}

// tee_bolted_flange_design_lrfd_us.txt, Design mode on three rows (Lh 1
// 3/4): WT8X50's stem (0.585) is thicker than 3/4 / 2 + 1/16; WT5X22.5 is
// taken and the heavier WT6X26.5 never looked at. Flange rows for V: 3 (36
// / 17.9 -> 3), rut = 36 x 3.0625 / 12 = 9.19 below 27.52 of three rows
// under shear; stem bolts ceil(36 / 17.892) = 3; L = 2 x 3 + 2 x 1.25 =
// 8.5; the setback becomes k_det 1 5/16, so e = 3.0625 and eh_s = 5.05 -
// 3.0625 = 1.9875. Stem block 0.75 x Min(0.6 x 65 x 5.0625 + 65 x 1.55, 0.6
// x 50 x 7.25 + 65 x 1.55) x 0.35 = 78.27; flange block 0.75 x (0.6 x 65 x
// 5.0625 + 65 x 0.8225) x 0.62 = 116.7.
TEST_F(TeeReportTest, DesignedFromSmallTeeTable) {
    BoltedTeeToColumnFlange(36);
    SmallTeeTable();
    DesignMode = "Design";
    RBeam.Lh = 1.75f;
    const std::string report = ReportOf([] { design(); });
    EXPECT_EQ(RWebTee.TeeIndex, 2);
    EXPECT_FLOAT_EQ(RBeam.EndOffset, Tees[2].k_Detailing);
    ExpectGolden("tee_bolted_flange_design_lrfd_us.txt", report);
}

} // namespace
