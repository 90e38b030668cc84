// Whole report files of design runs with a single plate beside a moment
// connection, extended, or in a beam splice, against golden files; what the
// run leaves in the side records; published strengths.
#include "design/design_driver.h"
#include "design/dispatch.h"
#include "model/design_driver.h"
#include "tests/design/shear/moment_plate_joints.h"

#include "windows/report.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace design_test;

class MomentPlateReportTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        InstallDesignDriver();
        // The moment connections are not these tests' subject: their
        // designers stay out, so that the files hold the plate's report.
        Designers& d = DispatchedDesigners;
        for (auto* designer : {&d.FlangeAngles, &d.MomentEndPlate, &d.MomentTee, &d.DirectlyWelded,
                               &d.FlangeSplicePlate, &d.FlangePlatestoWeb, &d.FlangePlates})
            *designer = [] {};
    }
    void TearDown() override {
        DesignHook = nullptr;
        DispatchedDesigners = RealDesigners();
        DesignTest::TearDown();
    }

    /// A silent run, as every edit makes one, then the report run.
    std::string Report() {
        design();
        return ReportOf([] { design(); });
    }
};

// Every golden file was read line by line against the report rules; the
// numbers checked by hand (3/4 in. A325-N: 0.75 x 54 x 0.4418 = 17.892 kips
// a bolt, ASD 11.928; holes 13/16, 7/8 in the net sections). Flexure with
// shear takes the factor on Fy inside the root: phiFcr = ((0.9 Fy)^2 - 3
// fv^2)^0.5 (Fy / 1.67 in ASD), Mn = phiFcr Z.
//
// moment_plate_column_web_lrfd_us.txt, W18X50 (T 15 1/2, d 18) with flange
// plates on a W14X90 web, 40 kips: rows from Int((15.5 - 2.5) / 3) + 1 = 5
// down to Int(15.5 / 6) + 1 = 3, eb = 0: 3 x 17.892 = 53.68; L = 8.5; width
// 7.03 + 3 + 1.5 = 11.53. Thickness: rupture 40 / (5.875 x 0.75 x 0.6 x 58) =
// 0.261, flexure V co / (0.9 Fy Sg) = 120 / (0.9 x 36 x 12.04) = 0.308;
// buckling of c = 3 (lambda = 0.0977 / t, Q = 1) needs 32.4 x 8.336 t / 3 >=
// 40, t >= 0.444: 0.308 + 3 / 16 = 0.495 -> 1/2. Plate shear 0.6 x 36 x 4.25
// = 91.8, rupture 0.45 x 58 x 2.9375 = 76.67, block 0.75 x Min(0.6 x 58 x
// 2.5313 + 58 x 0.4063, 0.6 x 36 x 3.625 + 58 x 0.4063) = 76.40; flexure with
// shear fv 9.41, phiFcr (32.4^2 - 3 x 9.41^2)^0.5 = 28.0, x 9.031 = 252.9 >=
// 120; Znet 0.5 x (18.06 - 5.25) = 6.406, 0.75 x 58 x 6.406 / 3 = 92.9;
// buckling 32.4 x 4.168 / 3 = 45.0; bearing (44.04 + 2 x 78.3) x 0.5 = 100.3,
// web 3 x 87.75 x 0.355 = 93.45. Support weld: develops the plate, 29 /
// 98.98 = 0.293 -> 5/16 (useful 0.293), 2 x 1.392 x 16 x 0.293 x (18 - 1) =
// 221.9. The couple: ec = 7.03 + 3.0 = 10.03, Fh = 40 x 10.03 / 18 = 22.29; top and bottom welds
// 3/16 (the minimum for 1/2 in.) give 2 x 0.75 x 0.4242 x 70 x 0.1875 x
// (7.03 - 0.375) = 55.58.
TEST_F(MomentPlateReportTest, ColumnWebWithFlangePlates) {
    MomentPlateToColumnWeb();
    ExpectGolden("moment_plate_column_web_lrfd_us.txt", Report());
    // What the moment designers and the drawing read back.
    EXPECT_NEAR(RFShear, 40 * 10.03f / 18, 1e-3f);
    EXPECT_EQ(RWebPlateBeamWeld, 0.1875f);
    EXPECT_EQ(RWebPlateExt.LengthInColumnWeb, 18);
    EXPECT_EQ(RWebPlateExt.Thickness, 0.5f);
    EXPECT_NEAR(RWebPlateExt.WidthOutsideColumnWeb, 11.53f - 7.03f, 1e-4f);
    EXPECT_EQ(RWebPlateOptions.StiffenerClearSpacing, 18);
    // The section titles, in order, after the report head's.
    const auto& headings = ::Report().HeadingList.Items();
    const auto first =
        std::find(headings.begin(), headings.end(), "Right Side Beam - W18X50 Shear Connection");
    ASSERT_NE(first, headings.end());
    EXPECT_EQ(std::vector<std::string>(first, headings.end()),
              (std::vector<std::string>{
                  "Right Side Beam - W18X50 Shear Connection", "  Bolt Strength",
                  "  Design Shear Strength of the Beam", "  Design Shear Strength of the Plate",
                  "  Shear Strength Based on Bending of Plate", "  Bolt Bearing on Plate",
                  "  Bolt Bearing on Beam Web", "  Weld Strength"}));
}

// moment_plate_column_web_asd_us.txt: three rows carry 3 x 11.928 = 35.8 <<
// 40, so four: 47.71, L = 11.5; flexure 120 / (0.6 x 36 x 22.04) = 0.252,
// rupture 40 / (8 x 0.5 x 0.6 x 58) = 0.287; buckling 21.56 x 15.19 t / 3
// >= 40 gives t >= 0.366: 0.287 + 2 / 16 = 0.412 -> 1/2; shear 124.2 / 1.5 =
// 82.8, rupture 0.5 x 0.6 x 58 x 4 = 69.6; flexure with shear fv 6.957,
// (21.557^2 - 3 x 6.957^2)^0.5 = 17.875, x 16.53 = 295.5 >= 120; weld C
// 0.928, 2 x 0.928 x 4.688 x 17 = 147.9; top and bottom welds 2 x 0.5 x
// 0.4242 x 70 x 0.1875 x 6.655 = 37.05.
TEST_F(MomentPlateReportTest, ColumnWebWithFlangePlatesAsd) {
    Use("ASD", "US");
    MomentPlateToColumnWeb();
    ExpectGolden("moment_plate_column_web_asd_us.txt", Report());
}

// moment_plate_column_web_lrfd_metric.txt, W460X74 on a W360X134 web, 178
// kN: M20 0.75 x 372 x 314.16 = 87.65 kN a bolt, three rows (263.0 kN), ev
// 34, L = 218, width (368 - 11.2) / 2 + 77 + 38 = 293.4; buckling 225 x
// 65320 / 77 = 190.9 kN at 12 mm; weld develops 400 x 12 / (1.414 x 480) =
// 7.07 -> 8 mm, length 457 - 25 (the 1 in. at the stiffeners in mm, where
// it was 1 mm); ec = 178.4 + 77 = 255.4, Fh = 178 x 255.4 / 457 = 99.48 kN;
// welds of 5 mm carry 2 x 0.75 x 0.4242 x 480 x 5 x (178.4 - 10) = 257.2 kN;
// flexure with shear fv 68.04, (225^2 - 3 x 68.04^2)^0.5 = 191.7, x 142.6x10^3
// = 273.3x10^5 N-mm >= 178 x 77; the block starts at eh - 6 mm; decimal
// commas.
TEST_F(MomentPlateReportTest, ColumnWebWithFlangePlatesMetric) {
    Use("LRFD", "Metric");
    MetricMomentPlateToColumnWeb();
    ExpectGolden("moment_plate_column_web_lrfd_metric.txt", Report());
}

// extended_plate_column_web_check_lrfd_us.txt, checked as typed: the width
// from the layout 7.03 + 2 + 3 + 1.5 = 13.53 stays in the record; two lines
// of four with neither ply at most 0.4375: tmax = 6 x 1.25 x 23.856 x 26 /
// (50 x 144) = 0.646 >= 1/2; eb = 10.53, C = 2.312, 41.36 kips; plate shear
// 0.6 x 50 x 6 = 180, rupture 0.45 x 65 x 4.25 = 124.3, block 0.75 x Min(0.6
// x 65 x 3.7188 + 0.5 x 65 x 1.4688, 0.6 x 50 x 5.25 + 47.74) = 144.6; Znet =
// 0.5 (36 - 3 x 0.875 x 16 / 4) = 12.75, 0.75 x 65 x 12.75 / 9.03 = 68.83;
// flexure with shear fv 6, (45^2 - 3 x 6^2)^0.5 = 43.78, x 18 = 788.1 >= 36
// x 9.03; buckling c = 9.03, 45 x 8.719 / 9.03 = 43.45; bearing ef = C / 8 =
// 0.289; the 5/16 weld falls short of the 0.328 that develops a 65 ksi plate
// (NG); 2 x 1.392 x 5 x 12 = 167.0.
TEST_F(MomentPlateReportTest, ExtendedPlateChecked) {
    ExtendedPlateToColumnWebChecked(36);
    ExpectGolden("extended_plate_column_web_check_lrfd_us.txt", Report());
    EXPECT_NEAR(RWebPlate.Width, 13.53f, 1e-4f);
}

// beam_splice_two_plates_lrfd_us.txt, two W18X50 spliced, 40 kips each
// side: eb = co = 1/4 + 1 3/4 = 2, C = 2.225 in double shear: 2 x 2.225 x
// 17.892 = 79.62; L = 8.5, each half 3.5 wide (7 in all); t: at least the
// web's half (0.178) and 1/4, buckling of c = 2 -> 5/16; two plates: shear 2
// x 57.38 = 114.8, rupture 2 x 1.836 x 26.1 = 95.84; flexure with shear fv
// 15.06, (32.4^2 - 3 x 15.06^2)^0.5 = 19.22, x 11.29 = 217.0 >= 80; one line
// with eh and Lh of at least 2 d and plies of at most d / 2 + 1/16: no
// maximum thickness check; no weld section.
TEST_F(MomentPlateReportTest, TwoPlateBeamSplice) {
    TwoPlateBeamSplice();
    ExpectGolden("beam_splice_two_plates_lrfd_us.txt", Report());
}

TEST_F(MomentPlateReportTest, OnePlateSpliceWithinItsMaximumThickness) {
    // The W24X68 / W24X55 splice through the design run, in either method:
    // the plate 8 wide (4 each side) steps down from the 1/2 its thinner web
    // asked for to 3/8 within tmax = 6 x 407.7 / (36 x 144) = 0.4719, and its
    // report has no failing line (it used to end "0.4719 << 0.5 (NG)").
    for (const char* spec : {"LRFD", "ASD"}) {
        SCOPED_TRACE(spec);
        Restart(spec, "US");
        OnePlateBeamSplice();
        if (std::string(spec) == "ASD") RBeam.V = LBeam.V = 40;
        const std::string report = Report();
        const auto lines = LinesOf(report);
        EXPECT_EQ(LineStarting(lines, "Plate: "), "Plate: 12 in.  X 8 in.  X 0.375 in. ");
        EXPECT_EQ(LineAfter(lines, "t_Max = "), "= 0.4719 >_ 0.375 in. (OK) ");
        EXPECT_EQ(report.find("(NG)"), std::string::npos);
        EXPECT_EQ(RWebPlate.Thickness, 0.375f);
    }
}

// moment_plate_column_flange_aisc_lrfd_us.txt, W16X50 with direct welded
// flanges, the AISC method: eb = a = 0, so C = 3 (53.68 >= 49.6), no flexure
// requirement, "Plate bending neglected.", weld ratio a = 0; buckling of c =
// 4.5 - 1.5 = 3 needs t >= 0.551 -> 5/8 (32.4 x 5.21 / 3 = 56.27); the weld
// develops 5/8 in.: 36.25 / 98.98 = 0.366 -> 3/8. Flexure with shear (against
// no moment) fv 9.337, (32.4^2 - 3 x 9.337^2)^0.5 = 28.08, x 11.29 = 316.9.
// The column side follows (W14X90): Puf = 1800 / (16.3 - 0.63) = 114.9; Rv =
// 0.9 * 0.6 * 50 * 14 * 0.44 = 166.3 >= 114.9, tb = 11.38 * 50^0.5 / (2.24 *
// 29000^0.5) = 0.211 <= 0.44: no doubler, the section ends there.
// The stiffener section under the one beam: bending 0.9 * 6.25 * 0.71^2 * 50
// = 141.8, yielding (5 * 1.31 + 0.63) * 0.44 * 50 = 158.0, crippling with
// Nd = 3 * 0.63 / 14 = 0.135: 0.6 * 0.1936 * (1 + 0.135 * 0.4879) * 1529.6
// = 189.4, no buckling with one beam; all above 114.9, so both forces 0 and
// the two "not required" lines end the report.
TEST_F(MomentPlateReportTest, ColumnFlangeWithMomentAiscMethod) {
    MomentPlateToColumnFlangeAisc();
    ExpectGolden("moment_plate_column_flange_aisc_lrfd_us.txt", Report());
}

// moment_plate_girder_lrfd_us.txt, W18X50 with flange plates on a W21X62
// web: the setback 3/4 is cut to 1/2 and stays; eb = (8.24 - 0.40) / 2 + 2.5
// = 6.42 needs five rows (C = 2.450, 43.84); a = co = 2.5; t 1/4; flexure with
// shear fv 11.03, (32.4^2 - 3 x 11.03^2)^0.5 = 26.16, x 13.14 = 343.8 >= 100;
// useful
// weld for the girder web 65 x 0.40 / (0.707 x 70) = 0.525, plate 0.1465;
// 2 x 1.392 x 2.344 x 14.5 = 94.61.
TEST_F(MomentPlateReportTest, GirderWithMoment) {
    MomentPlateToGirder();
    ExpectGolden("moment_plate_girder_lrfd_us.txt", Report());
    EXPECT_EQ(RBeam.EndOffset, 0.5f);
}

TEST_F(MomentPlateReportTest, RunsAgainGiveTheSameExtendedPlate) {
    // Each edit runs the design again on what the last run stored. An
    // extended plate's column-web length, first taken from the beam's T,
    // stays (it fell back to a stiffener spacing the run never stored), and
    // the side's extension shows the plate just designed, not the one of the
    // run before (without a moment the run does not store the working one).
    for (const bool moment : {false, true}) {
        SCOPED_TRACE(moment);
        Restart("LRFD", "US");
        if (moment) {
            MomentPlateToColumnWeb();
        } else {
            ExtendedPlateToColumnWebChecked(36);
            DesignMode = "Design";
        }
        design();
        const WebPlateExtData ext = RWebPlateExt;
        const PlateData plate = RWebPlate;
        const WebPlateOptionsData options = RWebPlateOptions;
        EXPECT_EQ(ext.LengthInColumnWeb, moment ? RBeam.d : RBeam.T);
        EXPECT_EQ(ext.LengthInBeamWeb, plate.Length);
        EXPECT_EQ(ext.Thickness, plate.Thickness);
        design();
        EXPECT_EQ(RWebPlateExt, ext);
        EXPECT_EQ(RWebPlate, plate);
        EXPECT_EQ(RWebPlateOptions, options);
    }
}

TEST_F(MomentPlateReportTest, ShallowWebMessageOncePerRun) {
    // Two runs, two messages; a batch run none.
    MomentPlateToColumnFlangeAisc();
    RBeam.Tclear = RBeam.T = 4;
    design();
    ReportOf([] { design(); });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Two bolts won't fit in web.",
                                                    "Two bolts won't fit in web."}));
    prompts_.Clear();
    BatchMode = -1;
    design();
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MomentPlateReportTest, PublishedStrengthsOfTheExtendedPlate) {
    // AISC Design Examples, II.A-19A (v16.0): the extended single plate PL
    // 1/2 x 12 of A572 Gr. 50 on a W14X90 web for a W16X36 (36.0 / 24.0
    // kips): net plastic modulus 12.8 in.^3 (Manual Table 15-2; the holes
    // give 12.75), flexural rupture 624 / 416 kip-in. (the shear strength of
    // the line times its e), shear yielding 180 / 120 kips, rupture 124 /
    // 82.9 kips; within 1/2 percent.
    struct Case {
        const char* spec;
        float V, rupture, yielding, netRupture;
    };
    for (const Case& c : {Case{"LRFD", 36, 624, 180, 124}, Case{"ASD", 24, 416, 120, 82.9f}}) {
        SCOPED_TRACE(c.spec);
        Restart(c.spec, "US");
        ExtendedPlateToColumnWebChecked(c.V);
        const auto lines = LinesOf(Report());
        const std::string znet = LineStarting(lines, "Net Section Modulus, Znet = ");
        ASSERT_FALSE(znet.empty());
        const float Znet = std::stof(znet.substr(28));
        EXPECT_NEAR(Znet, 12.8f, 0.005f * 12.8f);
        const float e = std::stof(znet.substr(znet.find("e = ") + 4));
        EXPECT_NEAR(CapacityAfter(lines, "3Flexural Rupture:") * e, c.rupture, 0.005f * c.rupture);
        EXPECT_NEAR(CapacityAfter(lines, "1" + StrengthAdjective + " Shear Strength of the Plate:"),
                    c.yielding, 0.005f * c.yielding);
        EXPECT_NEAR(CapacityAfter(lines, "Shear Rupture Strength = Npl*An*"), c.netRupture,
                    0.005f * c.netRupture);
    }
}

} // namespace
