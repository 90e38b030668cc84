// The continuity plates: stiffener forces, flags, sizing and their report.
#include "design/stiffeners/continuity_plates.h"
#include "design/stiffeners/stiffener_welds.h"
#include "tests/design/stiffeners/column_joints.h"

#include "kernel/globals.h"
#include "records/design_side_state.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

class ContinuityPlatesTest : public DesignTest {
  public:
  protected:
    /// The golden joint without doublers, flange forces as the flange force
    /// step leaves them for 300 k-ft: 3600 / (23.9 - 0.68) = 155.04.
    static void StiffenerJoint() {
        GoldenJoint();
        UseExtendedDoublerPlate = 0;
        PufRight = PufLeft = 155.04f;
    }
};

// W14X61 (tf 0.645, tw 0.375, k 1.24, k_det 1.5, d 13.9, bf 10.0) under two
// directly welded W24X76 (tf 0.68), Puf 155.04:
//   bending 0.9 x 6.25 x 0.645^2 x 50 = 117.0; yielding (6.2 + 0.68) x
//   18.75 = 129.0; buckling 120.1 (both beams)
//   TFrc = 155.04 - 117.0 = 38.03; CFrc = 155.04 - 120.1 = 34.93
//   width out to the flange's edge (10.0 - 0.375)/2 = 4.8125, not rounded
//   up past it; L = d - 2 tf = 12.61 -> 12 9/16
//   clip 1.5 - 0.645 = 0.855; shear (38.03 + 34.93)/(2 x 0.9 x 0.6 x 36 x
//   (12.5625 - 1.71)) = 0.173; area 1.174/(2 x 3.9575) = 0.148; slenderness
//   4.8125 x (36/29000)^0.5/0.56 = 0.303; tm/2 = 0.34 governs -> 3/8.
TEST_F(ContinuityPlatesTest, DesignSizesTheGoldenJoint) {
    StiffenerJoint();
    Stiffeners();
    EXPECT_NEAR(RTFrc, 38.03f, 0.02f);
    EXPECT_NEAR(LTFrc, 38.03f, 0.02f);
    EXPECT_NEAR(RCFrc, 34.93f, 0.05f);
    EXPECT_NEAR(LCFrc, 34.93f, 0.05f);
    const StiffenerData& s = ColumnStiffeners;
    EXPECT_EQ(s.TensionRequired, -1);
    EXPECT_EQ(s.CompressionRequired, -1);
    EXPECT_FLOAT_EQ(s.Width, 4.8125f);
    EXPECT_FLOAT_EQ(s.Length, 12.5625f);
    EXPECT_FLOAT_EQ(s.Thickness, 0.375f);
}

// Forces below the strengths: no stiffeners and zero thickness, unless the
// seismic loading is high, which asks for both with full tm.
TEST_F(ContinuityPlatesTest, FlagsFollowTheForcesOrHighSeismicLoading) {
    StiffenerJoint();
    PufRight = PufLeft = 100;
    ColumnStiffeners.Thickness = 0.5f;
    Stiffeners();
    EXPECT_EQ(RTFrc + LTFrc + RCFrc + LCFrc, 0.0f);
    EXPECT_EQ(ColumnStiffeners.TensionRequired, 0);
    EXPECT_EQ(ColumnStiffeners.CompressionRequired, 0);
    EXPECT_EQ(ColumnStiffeners.Thickness, 0.0f);

    SeismicLoading = "High";
    Stiffeners();
    EXPECT_EQ(ColumnStiffeners.TensionRequired, -1);
    EXPECT_EQ(ColumnStiffeners.CompressionRequired, -1);
    EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, 0.6875f); // tm 0.68 -> 11/16
}

// Partial length: the development length decides between d/2 - tf, a
// length rounded up to 1/8 and the full length.
TEST_F(ContinuityPlatesTest, PartialLengthByDevelopmentLength) {
    StiffenerJoint();
    ColumnStiffeners.LengthKind = "H";
    // MinLength = P/(0.9 x 0.6 x 0.375 x 50) + 0.855 = P/10.125 + 0.855,
    // d/2 - tf = 6.305, d - 2 k_det = 10.9. The compression pass runs last
    // and leaves its length.
    // Puf 155.04: CFrc 34.93 -> 4.30 <= 6.305: d/2 - tf up to 1/4 -> 6 1/2
    PufRight = PufLeft = 155.04f;
    Stiffeners();
    EXPECT_FLOAT_EQ(ColumnStiffeners.Length, 6.5f);
    // Puf 200: CFrc 79.9 -> 8.75 < 10.9: 8.75 + 0.855 = 9.60 up to 1/8 -> 9 5/8
    PufRight = PufLeft = 200;
    Stiffeners();
    EXPECT_FLOAT_EQ(ColumnStiffeners.Length, 9.625f);
    // Puf 240: CFrc 119.9 -> 12.70 beyond 10.9: the full 12 9/16
    PufRight = PufLeft = 240;
    Stiffeners();
    EXPECT_FLOAT_EQ(ColumnStiffeners.Length, 12.5625f);
}

// The golden joint's report in Design mode: the strengths as the side
// evaluation hand-checks them, the forces, and the checks of the plate just
// sized. The shear line pairs one beam's tension with the other's
// compression: (38.033 + 34.934)/(2 x 0.9 x 0.6 x 36 x (12.5625 - 1.71))
// = 72.967/421.96 = 0.1729; the minimum width 7.5 (W24X76 bf 8.99)/3 -
// 0.375/2 = 2.809.
TEST_F(ContinuityPlatesTest, ReportOfTheGoldenJoint) {
    StiffenerJoint();
    const auto lines = LinesOf(ReportOf([] { Stiffeners(); }));
    EXPECT_EQ(lines.at(1), "1Column Stiffeners ");
    EXPECT_EQ(LineStarting(lines, "3"), "3Right Side Beam ");
    EXPECT_EQ(LineAfter(lines, "= 0.9 *6.25*(0.645^2)*50*1.0"), "= 117 kips ");
    EXPECT_EQ(LineAfter(lines, "= 1*(1.0*5*1.24 + 0.68)*0.375*50"), "= 129 kips ");
    EXPECT_EQ(LineStarting(lines, "= 141.9"), "= 141.9 kips ");
    EXPECT_EQ(LineStarting(lines, "= 120.1"), "= 120.1 kips ");
    EXPECT_EQ(LineStarting(lines, "TFrc = Max("),
              "TFrc = Max(LTFrc, RTFrc) = Max(38.033; 38.033) = 38.033 kips ");
    EXPECT_EQ(LineStarting(lines, "CFrc = Max("),
              "CFrc = Max(LCFrc, RCFrc) = Max(34.934;34.934) = 34.934 kips ");
    EXPECT_EQ(LineStarting(lines, "Stiffener Width"),
              "Stiffener Width, bs = 4.8125 >_ Minimum Width = 2.8092in.  (OK) ");
    EXPECT_EQ(LineStarting(lines, "L = d-2*tf"), "L = d-2*tf = 13.9 - 2 * 0.645 = 12.563 in. ");
    EXPECT_EQ(LineAfter(lines, "= Max([38.033+34.934]; [34.934+38.033])"),
              "= 0.1729 <_ 0.375in.  (OK) ");
    EXPECT_EQ(LineStarting(lines, "= 1.1739/(2*(4.8125 - 0.855))"),
              "= 1.1739/(2*(4.8125 - 0.855)) = 0.1483 <_ 0.375in.  (OK) ");
    EXPECT_EQ(lines.back(), "= 0.34 <_ 0.375in.  (OK) ");
}

// One beam's tension flange and the other's compression flange load the same
// stiffener, so the design sizes for the crosswise pair the report checks.
// Right beam near the column top (TOC 6.5: flange bending full, yielding and
// crippling halved), left away from it: the right compression force exceeds
// its tension force, the left the other way round, and the same-flange sums
// (LTFrc + RTFrc, LCFrc + RCFrc) fall short of LTFrc + RCFrc. Across the
// flange forces, a designed plate never fails its own report.
TEST_F(ContinuityPlatesTest, DesignedPlatesPassTheirOwnShearCheck) {
    for (float puf = 150; puf <= 600; puf += 5) {
        SCOPED_TRACE(puf);
        StiffenerJoint();
        BeamNearTopOfColumn = -1;
        RTopOfColumnDistance = 6.5f;
        LTopOfColumnDistance = 100;
        PufRight = PufLeft = puf;
        const std::string report = ReportOf([] { Stiffeners(); });
        EXPECT_GT(RCFrc, RTFrc);
        EXPECT_GT(LTFrc, LCFrc);
        EXPECT_EQ(report.find("(NG)"), std::string::npos) << report;
    }
}

// Check mode: a typed width is checked as typed (5.3 stays 5.3) and only
// cut to the extended doublers' limit; two extended plates take the outer
// plate off the minimum width, not off the width itself, so a narrow
// plate fails: minimum 2.809 - 0.5 = 2.309 against a typed 2.
TEST_F(ContinuityPlatesTest, CheckModeWidthAsTypedAndTwoPlateMinimum) {
    StiffenerJoint();
    DesignMode = "Check";
    StiffenerData& s = ColumnStiffeners;
    s.Thickness = 0.375f;
    s.Width = 5.3f;
    s.Length = 12.5625f;
    ReportOf([] { Stiffeners(); });
    EXPECT_FLOAT_EQ(s.Width, 5.3f);

    UseExtendedDoublerPlate = -1;
    DoublerPlate.PlateCount = 1;
    DoublerPlate.Thickness = 0.5f;
    ReportOf([] { Stiffeners(); });
    EXPECT_NEAR(s.Width, (Column.BF - Column.tw) / 2 - 0.5f, 1e-4f); // 4.3125

    DoublerPlate.PlateCount = 2;
    DoublerPlate.Thickness2 = 0.5f;
    s.Width = 2;
    const auto lines = LinesOf(ReportOf([] { Stiffeners(); }));
    EXPECT_EQ(LineStarting(lines, "Stiffener Width"),
              "Stiffener Width, bs = 2 << Minimum Width = 2.3092in.  (NG) ");
}

// The Check mode report lays a full-length stiffener across the whole
// panel (a typed 10 becomes 12 9/16) and takes the minimum thickness from
// the tension elements for both stiffeners: flange plates 7/8 on top and
// 3/4 below give tm 0.875, not the bottom plate's 0.75.
TEST_F(ContinuityPlatesTest, CheckModeFullLengthAndTensionElementMinimum) {
    StiffenerJoint();
    DesignMode = "Check";
    MomentBeam(RBeam, "W24X76", "Flange Plates", 3600);
    RTopPlate.Thickness = 0.875f;
    RBotPlate.Thickness = 0.75f;
    RTopPlate.Width = RBotPlate.Width = 9;
    StiffenerData& s = ColumnStiffeners;
    s.Thickness = 0.5f;
    s.Width = 5;
    s.Length = 10;
    const auto lines = LinesOf(ReportOf([] { Stiffeners(); }));
    EXPECT_FLOAT_EQ(s.Length, 12.5625f);
    EXPECT_EQ(LineAfter(lines, "Minimum Thickness = Max(tm/2;"),
              "= Max(0.875/2; 5 * (36 / 290x10^2)^0.5 / 0.56) ");
}

// The reduced beam section path's minimum plate raises a thinner plate to
// the thicker beam flange and keeps a thicker one.
TEST_F(ContinuityPlatesTest, SeismicMinimumOnlyRaisesTheThickness) {
    StiffenerJoint();
    DesignMode = "Check";
    SeismicMode = PQ358RBS = -1;
    struct Case {
        bool leftBeam;
        float typed, kept;
        const char* line;
    };
    const char* both = "Minimum t_ps = max(RBeam_tf, LBeam_tf)= max( 0.68,  0.68 ) ";
    const char* right = "Minimum t_ps =  RBeam_tf / 2 = 0.34  in. ";
    const Case cases[] = {{true, 0.5f, 0.68f, both},
                          {true, 1.0f, 1.0f, both},
                          {false, 0.25f, 0.34f, right},
                          {false, 0.5f, 0.5f, right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.leftBeam) {
            LBeam.Name = LBeam.MomentKind = "None";
            PufLeft = 0;
        }
        ColumnStiffeners.Thickness = c.typed;
        const auto lines = LinesOf(ReportOf([] { Stiffeners(); }));
        EXPECT_FLOAT_EQ(ColumnStiffeners.Thickness, c.kept);
        EXPECT_EQ(LineStarting(lines, "Minimum t_ps"), c.line);
    }
}

// Forces below the strengths end the report after the two "not required"
// lines; one beam only has no buckling block and no other side section.
TEST_F(ContinuityPlatesTest, ReportEndsWhenNoStiffenersAreRequired) {
    StiffenerJoint();
    LBeam.MomentKind = "None";
    PufLeft = 0;
    PufRight = 100;
    const auto lines = LinesOf(ReportOf([] { Stiffeners(); }));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "Stiffeners not required opposite tension flange ");
    EXPECT_EQ(lines[lines.size() - 2], "Stiffeners not required opposite compression flange ");
    EXPECT_EQ(LineStarting(lines, "Compression Buckling"), "");
    EXPECT_EQ(LineStarting(lines, "3Left"), "");
}

// A gage without room to the fillet reports the flange bending as the bolt
// checks do, and no stiffener material takes the column page's default
// instead of dividing by a zero strength.
TEST_F(ContinuityPlatesTest, BadGageAndMissingMaterial) {
    StiffenerJoint();
    RBeam.MomentKind = "End Plate";
    REndPlate.g = 2.5f; // Pe = 1.25 - 0.25 - 1.0 = 0
    REndPlate.TensionBolts = 4;
    REndPlateBolts.Diameter = 1;
    ColumnStiffeners.Material.clear();
    ColumnStiffeners.Fy = 0;
    const std::string report = ReportOf([] { Stiffeners(); });
    EXPECT_NE(report.find("Check bolt gage. (NG)"), std::string::npos);
    EXPECT_GT(ColumnStiffeners.Fy, 0.0f);
    EXPECT_TRUE(std::isfinite(ColumnStiffeners.Thickness));
    EXPECT_GT(ColumnStiffeners.Thickness, 0.0f);
    EXPECT_FALSE(HasNonFiniteNumber(report));
}

// A column web of no thickness, or no depth between the fillets, has no
// crippling or buckling strength: the report marks those results "(NG)"
// and the plate sized from the whole flange force stays finite.
TEST_F(ContinuityPlatesTest, WebWithoutThicknessOrDepthIsNg) {
    struct Case {
        const char* name;
        bool noWeb, cripplingNG;
    };
    // Without depth between the fillets the web still cripples (N/d grows
    // with the shorter d); only buckling has no strength.
    for (const Case& c : {Case{"tw 0", true, true}, Case{"d = 2 k", false, false}}) {
        SCOPED_TRACE(c.name);
        StiffenerJoint();
        if (c.noWeb)
            Column.tw = 0;
        else
            Column.d = 2 * Column.k_Design;
        const std::string report = ReportOf([] { Stiffeners(); });
        const auto lines = LinesOf(report);
        const std::string crippling = LineAfter(lines, "= 0.75*0.8*1.0*(");
        EXPECT_EQ(crippling.find("(NG)") != std::string::npos, c.cripplingNG) << crippling;
        EXPECT_EQ(LineAfter(lines, "= 0.9  * 24 * 1.0"), "= 0 kips (NG) ");
        EXPECT_FALSE(HasNonFiniteNumber(report));
        EXPECT_TRUE(std::isfinite(ColumnStiffeners.Thickness));
        EXPECT_GT(ColumnStiffeners.Thickness, 0.0f);
    }
}

// Partial-length stiffeners beside doublers of no thickness have no
// development length in the plates: the length line fails instead of
// dividing by zero.
TEST_F(ContinuityPlatesTest, DevelopmentLengthInDoublersOfNoThicknessIsNg) {
    for (float plates : {1.0f, 2.0f}) {
        SCOPED_TRACE(plates);
        StiffenerJoint();
        UseExtendedDoublerPlate = -1;
        ColumnStiffeners.LengthKind = "H";
        DoublerPlate.PlateCount = plates;
        DoublerPlate.Thickness = DoublerPlate.Thickness2 = 0;
        const std::string report = ReportOf([] { Stiffeners(); });
        const auto lines = LinesOf(report);
        // The development length's verdict, a blank line above "Min. Length".
        std::string length;
        for (std::size_t i = 2; i < lines.size(); ++i)
            if (lines[i].rfind("Min. Length = dc/2 - tf", 0) == 0) length = lines[i - 2];
        EXPECT_NE(length.find("  (NG)"), std::string::npos) << length;
        EXPECT_FALSE(HasNonFiniteNumber(report));
    }
}

// Check mode with a typed partial-length stiffener shorter than its clip and
// narrower than the clip: the shear and the minimum area checks fail rather
// than print a negative or infinite requirement.
TEST_F(ContinuityPlatesTest, TypedStiffenerWithinTheClipIsNg) {
    StiffenerJoint();
    DesignMode = "Check";
    StiffenerData& s = ColumnStiffeners;
    s.LengthKind = "H";
    s.Length = 0.8f; // the clip is 0.855
    s.Width = 0.8f;
    s.Thickness = 0.375f;
    const std::string report = ReportOf([] { Stiffeners(); });
    const auto lines = LinesOf(report);
    const std::string shear = LineAfter(lines, "= Max(TFrc;CFrc)/(", 2);
    const std::string area = LineAfter(lines, "= Ast/(2*(bs-clip))");
    EXPECT_NE(shear.find("  (NG)"), std::string::npos) << shear;
    EXPECT_NE(area.find("  (NG)"), std::string::npos) << area;
    EXPECT_FALSE(HasNonFiniteNumber(report));
    EXPECT_FLOAT_EQ(s.Width, 0.8f);
}

// A seismic rerun with a plate from the earlier run: without extended
// doublers the tension pass takes the width beside the doubler like the
// compression pass, (10.0 - 0.375 - 0.5)/2 = 4.5625, not the width beside
// the bare web (4.8125), and no wider than the welds leave the plate,
// (10.0 - 0.375 - 2 x 0.5)/2 = 4.3125. Right beam only at Puf 125: tension
// 125 - 117 = 8, compression max(125 - 141.9, 125 - 129) < 0, so only the
// tension pass runs.
TEST_F(ContinuityPlatesTest, SeismicTensionPassStaysBesideTheDoubler) {
    StiffenerJoint();
    LBeam.MomentKind = "None";
    PufLeft = 0;
    PufRight = 125;
    SeismicMode = -1;
    DoublerPlate.PlateCount = 1;
    DoublerPlate.Thickness = 0.5f;
    ColumnStiffeners.Thickness = 0.5f;
    Stiffeners();
    EXPECT_EQ(ColumnStiffeners.TensionRequired, -1);
    EXPECT_EQ(ColumnStiffeners.CompressionRequired, 0);
    EXPECT_FLOAT_EQ(ColumnStiffeners.Width, 4.3125f);
}

// The metric twin of the golden joint (W360X91 column, two W610X113 at
// 407 kN-m): the width reaches the flange's edge, the thickness goes up to
// whole millimetres, the full length down to a sixteenth of a millimetre,
// and the plate passes its own checks.
TEST_F(ContinuityPlatesTest, MetricRoundingAndOwnChecks) {
    Restart("LRFD", "Metric");
    ConnectionTypeCode = kBeamToColumnFlange;
    SeismicLoading = "Low";
    ColumnStiffeners.Material = "A36M";
    Section(Column, "W360X91", "A992M", 345, 450);
    MomentBeam(RBeam, "W610X113", "Direct Welding", 0);
    MomentBeam(LBeam, "W610X113", "Direct Welding", 0);
    UseExtendedDoublerPlate = 0;
    ColumnStiffeners.Fy = 250;
    ColumnStiffeners.Fu = 400;
    PufRight = PufLeft = 690000; // N
    const std::string report = ReportOf([] { Stiffeners(); });
    const StiffenerData& s = ColumnStiffeners;
    EXPECT_EQ(s.TensionRequired, -1);
    EXPECT_FLOAT_EQ(s.Width, (Column.BF - Column.tw) / 2);
    EXPECT_FLOAT_EQ(s.Thickness, std::round(s.Thickness));
    EXPECT_FLOAT_EQ(s.Length, std::floor(16 * (Column.d - 2 * Column.tf)) / 16);
    EXPECT_EQ(report.find("(NG)"), std::string::npos) << report;
}

} // namespace

namespace {

using namespace design_test;

/// The whole column stiffener report of the golden joint and its twins:
/// the continuity plates sized and checked, then their welds.
class StiffenerReportTest : public DesignTest {
  protected:
    std::string StiffenerReport() {
        return ReportOf([] {
            Stiffeners();
            StiffenerAndDoublerPlateWelds();
        });
    }
    /// The golden joint without doublers, not extended, flange forces as the
    /// flange force step leaves them for 300 k-ft: 3600 / (23.9 - 0.68).
    static void UsJoint() {
        GoldenJoint();
        UseExtendedDoublerPlate = 0;
        PufRight = PufLeft = 3600 / (23.9f - 0.68f);
    }
};

// Each golden file was read line by line against the report rules; its
// numbers by hand. W14X61 (d 13.9, tw 0.375, bf 10.0, tf 0.645, k 1.24,
// k_det 1.5, clip 0.855) under two W24X76 (tf 0.68, bf 8.99), Puf 155.04.
//
// stiffeners_lrfd_us.txt: bending 0.9 x 6.25 x 0.645^2 x 50 = 117.0,
// yielding (6.2 + 0.68) x 18.75 = 129.0, Nd 3 x 0.68/13.9 = 0.1468,
// crippling 0.6 x 0.1406 x 1.0651 x 1579.2 = 141.9, buckling 0.9 x 24 x
// 0.05273 x 1204.2/11.42 = 120.1; LTFrc 155.04 - 117.0 = 38.032, LCFrc
// 155.04 - 120.1 = 34.933; Ast 38.032/32.4 = 1.1738 (34.933/32.4 = 1.0782);
// bs 4.8125 against 8.99/3 - 0.1875 = 2.8092; L 12.61 down to 12 9/16;
// shear 72.965/(2 x 0.9 x 0.6 x 36 x 10.8525) = 0.1729, area 1.1738/7.915 =
// 0.1483, slenderness 4.8125 x 0.03523/0.56 = 0.303 below tm/2 0.34: 3/8. Welds
// at bs 4.8125: minimum 3/16 (3/8 against 0.645), wT 0.943 x 36 x 0.375/70
// = 0.1819, wC 0.524 x 34.933/(3.9575 x 70) = 0.0661; Rust 72.96, R1 0.9 x
// 36 x 4 x 3.9575 x 0.375 = 192.3, R2 0.54 x 36 x 10.8525 x 0.75 = 158.2,
// Rc 0.54 x 50 x 13.9 x 0.375 = 140.7, Rp 0; F 72.96, wreq 72.96/(1.2728 x
// 70 x 10.8525) = 0.0755.
TEST_F(StiffenerReportTest, GoldenLrfdUs) {
    UsJoint();
    const std::string report = StiffenerReport();
    ExpectGolden("stiffeners_lrfd_us.txt", report);
    EXPECT_EQ(NGCount, 0);
    EXPECT_FALSE(HasNonFiniteNumber(report));
}

// stiffeners_asd_us.txt: bending 130.0/1.67 = 77.849, yielding 129.0/1.5 =
// 86, crippling 0.8 x 0.1406 x 1.0651 x 1579.2/2 = 94.612, buckling
// 133.45/1.67 = 79.911; LTFrc 155.04 - 77.849 = 77.19, LCFrc 155.04 -
// 79.911 = 75.128; Ast 77.19/21.557 = 3.5807 (3.4851); shear 152.32/(2 x
// 0.5988 x 0.6 x 36 x 10.8525) = 0.5426 -> 9/16, area 3.5807/7.915 =
// 0.4524. Welds: minimum 1/4 (9/16 against 0.645), wT 0.943 x 36 x
// 0.5625/70 = 0.2728 -> 5/16, wC 0.786 x 75.128/277.03 = 0.2132; R1 0.5988
// x 36 x 4 x 3.9575 x 0.5625 = 191.95 (written "192." as the number rule
// keeps the point), R2 157.9, Rc 0.5988 x 0.6 x 50 x 13.9 x 0.375 = 93.638
// governs F; minimum 3/16 (against tw 0.375); wreq 93.638/(0.8485 x 70 x
// 10.8525) = 0.1453.
TEST_F(StiffenerReportTest, GoldenAsdUs) {
    Restart("ASD", "US");
    UsJoint();
    const std::string report = StiffenerReport();
    ExpectGolden("stiffeners_asd_us.txt", report);
    EXPECT_EQ(NGCount, 0);
    EXPECT_FALSE(HasNonFiniteNumber(report));
}

// stiffeners_lrfd_metric.txt: W360X91 (d 353, tw 9.53, bf 254, tf 16.4, k
// and k_det 31.5, clip 15.1) under two W610X113 (tf 17.3, bf 228), Puf
// 407x10^6/589.7 = 690.18x10^3, 250 N/mm^2 plates, E48XX: bending 0.9 x 6.25
// x 16.4^2 x 345 = 521.95x10^3, yielding 174.8 x 9.53 x 345 = 574.7x10^3, Nd
// 0.147, crippling 0.6 x 90.82 x 1.0651 x 10896.8 = 632.5x10^3, buckling
// 21.6 x 865.5 x 8306.6/290 = 535.5x10^3; LTFrc 168.2x10^3, LCFrc
// 154.7x10^3; Ast 747.7 (687.5); bs 122.2 against 228/3 - 4.765 =
// 71.235; L 320.2 down to 320 3/16; shear 322.9x10^3/(270 x 289.99) =
// 4.1242, area 747.7/214.27 = 3.4895, slenderness 7.72 below tm/2 8.65: 9 mm.
// Welds at bs 122.2: minimum 5, wT 0.943 x 250 x 9/480 = 4.4203, wC 0.524 x
// 154.7x10^3/(107.1 x 480) = 1.5762; R1 867.8x10^3, R2 704.7x10^3, Rc
// 626.7x10^3; F = Rust 322.9x10^3, wreq 322.9x10^3/(1.2728 x 480 x 289.99)
// = 1.8227.
TEST_F(StiffenerReportTest, GoldenLrfdMetric) {
    Restart("LRFD", "Metric");
    ConnectionTypeCode = kBeamToColumnFlange;
    SeismicLoading = "Low";
    Framing = "OMF";
    Section(Column, "W360X91", "A992M", 345, 450);
    MomentBeam(RBeam, "W610X113", "Direct Welding", 407e6f);
    MomentBeam(LBeam, "W610X113", "Direct Welding", 407e6f);
    DoublerPlate.Material = ColumnStiffeners.Material = "A36M";
    DoublerPlate.Fy = ColumnStiffeners.Fy = 250;
    DoublerPlate.Fu = ColumnStiffeners.Fu = 400;
    UseExtendedDoublerPlate = 0;
    PufRight = PufLeft = 407e6f / 589.7f;
    const std::string report = StiffenerReport();
    ExpectGolden("stiffeners_lrfd_metric.txt", report);
    EXPECT_EQ(NGCount, 0);
    EXPECT_FALSE(HasNonFiniteNumber(report));
}

} // namespace
