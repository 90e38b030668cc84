// The extended moment end plate: bolt search, plate, welds and report on a
// column flange, and the connection plate on an HSS face.
#include "design/moment/moment_end_plate.h"
#include "design/shear/interface_summary.h"
#include "tests/design/moment/moment_joints.h"

#include "kernel/bolt_globals.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace design_test;

/// 1 in. A325-N bolts as the bolt box writes them.
const char* kBoltText1 = "1\"\u00D8 A325-N -STD ";

class MomentEndPlateTest : public DesignTest {
  protected:
    void TearDown() override {
        PrintSummaryForInterfaceHook = nullptr;
        DesignTest::TearDown();
    }

    /// The session under the 2005 specification, whose bolt strengths the
    /// Design Examples v13.0 use.
    void Session(const std::string& spec, const std::string& units = "US") {
        Restart(spec, units);
        AiscEdition = "AISC13";
    }

    /// An end plate of A36 for the working beam, bolts of diameter d and
    /// `grade` (type "N "), g 5.5, pf 1.5, sv 3, fillet welds.
    void EndPlateOf(float d, const char* grade = "A325", const char* text = kBoltText1) {
        EndPlateBolts = Bolts(d, "N ", 3, 0, 0);
        if (std::string(grade) != "A325") {
            CurrentBolt = EndPlateBolts;
            CurrentBolt.Grade = grade;
            CurrentBolt.BoltStrength = BoltFv() * BoltArea(d);
            EndPlateBolts = CurrentBolt;
        }
        EndPlate = EndPlateData{};
        EndPlate.Material = "A36";
        EndPlate.Fy = 36;
        EndPlate.Fu = 58;
        EndPlate.BoltText = text;
        EndPlate.g = 5.5f;
        EndPlate.pf = 1.5f;
        EndPlate.sv = 3;
        EndPlate.HoleVertical = EndPlate.HoleHorizontal = EndPlateBolts.StdHole;
        SupportHoles.HoleVert = SupportHoles.HoleHoriz = EndPlateBolts.StdHole;
        EndPlateWeldType = "F";
        EndPlateBoltSets = 1;
    }

    /// AISC Design Example II.B-4 (v13.0): a W18X50 of A992 with Mu 252
    /// kip-ft (3024 k-in.), Vu 42 kips, to the flange of a W14X99, 1 in.
    /// A325-N bolts, A36 plate, E70XX.
    void ExampleJoint(float M = 3024, float V = 42, float d = 1, const char* grade = "A325") {
        ConnectionTypeCode = kBeamToColumnFlange;
        Section(Column, "W14X99", "A992", 50, 65);
        RightMomentBeam("W18X50", "End Plate", M);
        RBeam.V = V;
        LoadRightMomentSide();
        EndPlateOf(d, grade);
    }

    /// An HSS14X14X5/8 column (design wall 0.581 in.) with a W18X50, Mu 150
    /// kip-ft, Vu 30 kips, 7/8 in. A325-N bolts, g 0, pf (sv - tf) / 2.
    void HssJoint(float sv, const std::string& beam = "W18X50", float V = 30) {
        ConnectionTypeCode = kBeamToHssColumn;
        HssColumn = -1;
        Column = MemberData{};
        Column.Name = "HSS14X14X5/8";
        Column.Material = "A500-B";
        Column.d = Column.BF = 14;
        Column.tf = Column.tw = 0.581f;
        Column.Fy = 46;
        Column.Fu = 58;
        RightMomentBeam(beam, "End Plate", 1800);
        RBeam.V = V;
        LoadRightMomentSide();
        EndPlateOf(0.875f, "A325", kBoltText78);
        EndPlate.g = 0;
        EndPlate.sv = sv;
        EndPlate.pf = (sv - Beam.tf) / 2;
    }

    /// A W460X74 (A992M) with M (N-mm) and 100 kN on a W360X134 flange,
    /// M24 bolts, A36M plate, g 140, pf 38, sv 75, E48XX.
    void MetricJoint(float M) {
        ConnectionTypeCode = kBeamToColumnFlange;
        Section(Column, "W360X134", "A992M", 345, 450);
        Section(RBeam, "W460X74", "A992M", 345, 450);
        LBeam.Name = "None";
        RBeam.M = M;
        RBeam.V = 100e3f;
        RBeam.MomentKind = RMomentType = "End Plate";
        LoadRightMomentSide();
        EndPlateOf(24, "A325", "24\u00D8 A325M-N -STD ");
        EndPlate.Material = "A36M";
        EndPlate.Fy = 250;
        EndPlate.Fu = 400;
        EndPlate.g = 140;
        EndPlate.pf = 38;
        EndPlate.sv = 75;
    }

    std::vector<std::string> Design(bool report = true) {
        if (!report) {
            DesignMomentEndPlate();
            return {};
        }
        return LinesOf(ReportOf([] { DesignMomentEndPlate(); }));
    }
};

// Golden files, read line by line against the report rules; the numbers
// checked by hand (E70XX, A36 plate, 0.9 / 0.75 / 1 in LRFD, bolts of the
// 2005 specification: 1 in. A325-N 28.27 kips, 7/8 in. 21.65 kips).
//
// moment_end_plate_lrfd_us.txt, AISC Design Example II.B-4 (v13.0): W18X50
// (d 18, tf 0.57, bf 7.5, tw 0.355) on a W14X99 flange, Mu 3024 k-in., Vu
// 42. Ff = 3024 / 17.43 = 173.49. Edges raised to the sheared minimum 1.75,
// Width max(8.5, 5.5 + 3.5) = 9, bp 8.5. Flange fillet 173.49 / (0.75 x
// 0.4242 x 70 x 15.785 = 351.5) = 0.4935 -> 1/2 (fillet kept). Bolts,
// four, Z 0: Vt 42 x 4 / 8 = 21; fv 6.68 < (117 - 90) / 2.5, so rt = 0.75 x
// 90 x 0.7854 = 53.01, Tcap 212.1; Fv = Min((117 - 55.22) / 2.5, 28.27 /
// 0.589) = 24.71, Rt = 0.589 x 4 x 24.71 = 58.22, Vcap 58.22 + 4 x 28.27 =
// 171.3. Ca = 1.548 (43/93)^0.4 (44/27)^0.5 = 1.4515; Pe = 1.5 - 0.25 -
// 0.3535 = 0.8965; alpha = 1.4515 x 0.9393 x 0.9731 x (4.275 / 5.985)^(1/3)
// 0.8940 = 1.186; Me = 1.186 x 173.49 x 0.8965 / 4 = 46.11; tb = (184.4 /
// 275.4)^0.5 = 0.8184 -> 7/8; ts = 173.49 / 367.2 = 0.4725. Length 18 + 2
// (1.5 + 1.75) = 24.5. Web: L = Min(8.43, 13.36) = 8.43, 42 / (2 x 8.43 x
// 22.27) = 0.1119 -> the 3/16 minimum; tension 15.98 / 44.54 = 0.3587 ->
// 3/8 over 1.5 + 2 = 3.5.
//
// moment_end_plate_hss_lrfd_us.txt, an HSS14X14X5/8 (t 0.581), W18X50, Mu
// 1800 k-in., Vu 30, 7/8 in. bolts, sv 4.5, pf 1.965: Ff 103.27; g = 14 +
// 2 (0.875 + 0.5) = 16.75, Width 16.75 + 3 = 19.75, a 1.5, b 0.581 +
// 1.375 = 1.956; Length 17.43 + 4.5 + 3 = 24.93. Bolt shear 8 x 21.65 =
// 173.2; Le = Min(8.43, 18 - 0.855 - 2.25 - 1.75 = 13.15) = 8.43, 2 x 0.75
// x 0.6 x 70 x 0.625 x 0.581 x 8.43 = 192.9; tension weld 0.96 x 70 x
// 0.625 x 0.581 x 4.5 = 109.8 >_ 103.3. Hanger at 5/8 in. (the first trial
// from 3/16 that carries Ff): tc = (4.444 x 40.59 x 1.5185 / 261)^0.5 =
// 1.0245, alpha' 1.19 > 1, Tn = 40.59 x (0.625 / 1.0245)^2 x 1.7917 = 27.07,
// 4 Tn 108.3 >_ 103.3; q = 9.373. Mu_tip = 9.25 / 2 x 51.64 - 28.12 =
// 210.7, plate (842.8 / (32.4 x 3.57))^0.5 = 2.70 -> 2 3/4, 218.7 >_ 210.7.
// Flange weld from 1/4: 51.64 / (0.75 x 0.6 x 2 x 70 x 0.707 x 0.25 =
// 11.14) = 4.64 >> 4.32, so 5/16: Lw 3.71 <_ 4.32; web weld 2 x 22.27 x
// 0.1875 x 8.43 = 70.4.
TEST_F(MomentEndPlateTest, GoldenReports) {
    Session("LRFD");
    ExampleJoint();
    ExpectGolden("moment_end_plate_lrfd_us.txt", ReportOf([] { DesignMomentEndPlate(); }));
    EXPECT_EQ(NGCount, 0);
    Session("LRFD");
    HssJoint(4.5f);
    ExpectGolden("moment_end_plate_hss_lrfd_us.txt", ReportOf([] { DesignMomentEndPlate(); }));
    EXPECT_EQ(NGCount, 0);
}

TEST_F(MomentEndPlateTest, DesignExampleInBothMethods) {
    // II.B-4: LRFD as the golden file; ASD with Ma 168 kip-ft, Va 28: Ff
    // 115.66, the same 1/2 in. fillet (115.66 / 234.4 = 0.4935), Fb 18 so
    // Ca = 1.4515 (27 / 18)^0.5 = 1.778, Me 37.64, tb = (150.6 / 183.6)^0.5
    // = 0.906 -> 15/16.
    struct Case {
        const char* spec;
        float M, V, thickness;
        const char* ca;
    };
    const Case cases[] = {{"LRFD", 3024, 42, 0.875f, "= 1.4515 "},
                          {"ASD", 2016, 28, 0.9375f, "= 1.7777 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        Session(c.spec);
        ExampleJoint(c.M, c.V);
        const auto lines = Design();
        EXPECT_EQ(LineAfter(lines, "Ca = 1.2*", 2), c.ca);
        EXPECT_EQ(EndPlate.TensionBolts, 4);
        EXPECT_EQ(EndPlate.ShearBolts, 0);
        EXPECT_EQ(EndPlate.Thickness, c.thickness);
        EXPECT_EQ(EndPlate.Width, 9);
        EXPECT_FLOAT_EQ(EndPlate.Length, 24.5f);
        EXPECT_EQ(EndPlate.FlangeWeld, 0.5f);
        EXPECT_EQ(EndPlateWeldType, "F");
        EXPECT_EQ(EndPlate.WebWeld, 0.1875f);
        EXPECT_EQ(EndPlate.WebWeldNearFlange, 0.375f);
        EXPECT_EQ(Beam.EndOffset, c.thickness);
        EXPECT_EQ(NGCount, 0);
    }
}

TEST_F(MomentEndPlateTest, EightBoltsWhenFourFail) {
    // 7/8 in. bolts: four give 4 x 0.75 x 90 x 0.6013 = 162.4 << 173.5; eight
    // (d 18 >_ 2 (0.57 + 1.5 + 3) + 3) give 0.75 x 8 x 40.59 = 243.5. sv cut
    // to 3 x 0.875 = 2.625; Peff = 1.5 x 5.701 / 4.17 = 2.051, Meu 28.92 x
    // 2.051 = 59.30, tb = (237.2 / 275.4)^0.5 = 0.928 -> 15/16; Length 18 + 2
    // (1.5 + 2.625 + 1.5) = 29.25; stiffeners 3/8 x (5.625 - 0.25).
    Session("LRFD");
    ExampleJoint(3024, 42, 0.875f);
    const auto lines = Design();
    EXPECT_EQ(EndPlate.TensionBolts, 8);
    EXPECT_EQ(EndPlateBoltSets, 1);
    EXPECT_EQ(EndPlate.sv, 2.625f);
    EXPECT_EQ(EndPlate.Thickness, 0.9375f);
    EXPECT_FLOAT_EQ(EndPlate.Length, 29.25f);
    EXPECT_EQ(EndPlate.StiffenerThickness, 0.375f);
    EXPECT_FLOAT_EQ(EndPlate.StiffenerLength, 5.375f);
    EXPECT_EQ(LineAfter(lines, " Tension Strength"), "= 243.5 >_ 173.5 kips (OK) ");
    EXPECT_EQ(LineStarting(lines, "Peff = pf"), "Peff = pf*(g^2 + pf^2)^0.5/(4.17 * 1) ");
    EXPECT_EQ(LineAfter(lines, "Plate Moment, Meu"), "= 28.916 * 2.0507 = 59.297 k-in. ");
    EXPECT_EQ(NGCount, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MomentEndPlateTest, A490BoltsSkipEightAndTheSearchEndsAfterSixteen) {
    // 3/4 in. A490: four give 4 x 0.75 x 113 x 0.4418 = 149.8 << 173.5 and
    // only A325 may take eight: two sets of eight, the message, and the
    // report refuses the bolt checks. A moment no arrangement carries ends
    // the search after the sixteen-bolt pass with its last trial.
    Session("LRFD");
    ExampleJoint(3024, 42, 0.75f, "A490");
    const auto lines = Design();
    EXPECT_EQ(EndPlate.TensionBolts, 16);
    EXPECT_EQ(EndPlateBoltSets, 2);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "4 tension bolts are not adequate, and only A325 Bolts are allowed "
                             "with 8 tension bolt design.");
    EXPECT_TRUE(Has(lines, "Four tension bolts are not adequate, and only"));
    EXPECT_TRUE(Has(lines, "A325 Bolts are allowed with 8 tension bolt design.  (NG)"));
    EXPECT_FALSE(Has(lines, " Tension Strength"));

    Session("LRFD");
    ExampleJoint(60000, 42, 1);
    const auto failing = Design();
    EXPECT_EQ(EndPlate.TensionBolts, 16);
    // Zmax of the last pass: 2 (Int((18 - 2 (0.57 + 1.5 + 3)) / 3) - 1) = 2.
    EXPECT_EQ(EndPlate.ShearBolts, 2);
    EXPECT_NE(LineAfter(failing, " Tension Strength").find(" << "), std::string::npos);
    EXPECT_GT(NGCount, 0);
}

TEST_F(MomentEndPlateTest, RaisedBoltDiameterTakesItsStrengthHolesAndText) {
    // 5/8 in. bolts at 150 kip-ft: four give 4 x 0.75 x 90 x 0.3068 = 82.8
    // << 103.3, so the eight-bolt pass moves to 3/4 in. That bolt's own
    // strength, holes and text go with it, not the 5/8 in. ones.
    Session("LRFD");
    ExampleJoint(1800, 30, 0.625f);
    EndPlate.BoltText = "5/8\"\u00D8 A325-N -STD ";
    const BoltData before = CurrentBolt;
    const auto lines = Design();
    EXPECT_EQ(CurrentBolt, before);
    const BoltData threeQuarter = Bolts(0.75f, "N ", 3, 0, 0);
    EXPECT_EQ(EndPlateBolts.Diameter, 0.75f);
    EXPECT_FLOAT_EQ(EndPlateBolts.BoltStrength, threeQuarter.BoltStrength);
    EXPECT_EQ(EndPlateBolts.StdHole, threeQuarter.StdHole);
    EXPECT_EQ(EndPlate.HoleVertical, threeQuarter.StdHole);
    EXPECT_EQ(EndPlate.HoleHorizontal, threeQuarter.StdHole);
    EXPECT_EQ(SupportHoles.HoleVert, threeQuarter.StdHole);
    EXPECT_EQ(RMomentSupportHoles, SupportHoles);
    EXPECT_EQ(EndPlate.BoltText, "3/4\"\u00D8 A325-N -STD ");
    EXPECT_EQ(EndPlate.TensionBolts, 8);
    EXPECT_TRUE(Has(lines, "Bolts: (16) 3/4\""));
}

TEST_F(MomentEndPlateTest, RaisedMetricDiameterKeepsTheBoxForm) {
    // The metric box writes "24Ø A325M-N -STD "; a raised diameter gives the
    // same form with the new size, not a text of another layout.
    Session("LRFD", "Metric");
    MetricJoint(400e6f);
    EndPlateBolts = Bolts(16, "N ", 75, 0, 0);
    EndPlate.BoltText = "16\u00D8 A325M-N -STD ";
    Design(false);
    ASSERT_GT(EndPlateBolts.Diameter, 16);
    EXPECT_EQ(EndPlate.BoltText, ftin_(EndPlateBolts.Diameter) + "\u00D8 A325M-N -STD ");
}

TEST_F(MomentEndPlateTest, FailingWebWeldAndSixteenBoltPlateReadNG) {
    // A W10X33 (d 9.73, tf 0.435) with 3/4 in. bolts at 100 kip-ft: sixteen
    // bolts, sv cut to 2.25; L = Min(4.43, 9.73 - 0.87 - 1.25 - 1.5 - 3 x
    // 2.25) = -0.64: no weld carries the shear.
    Session("LRFD");
    Section(Column, "W14X99", "A992", 50, 65);
    RightMomentBeam("W10X33", "End Plate", 1200);
    RBeam.V = 20;
    LoadRightMomentSide();
    EndPlateOf(0.75f);
    EndPlate.g = 4;
    EndPlate.pf = 1.25f;
    const auto lines = Design();
    EXPECT_EQ(EndPlate.TensionBolts, 16);
    EXPECT_EQ(EndPlate.sv, 2.25f);
    EXPECT_EQ(LineAfter(lines, "Effective Length of Weld, L", 3), "= (-0.64) in. ");
    const std::string weld = LineAfter(lines, "Weld Size = V/(2*L*", 2);
    EXPECT_NE(weld.find("(NG)"), std::string::npos) << weld;
    // Sixteen bolts: the eight-bolt lines with two sets, ru = Ff / 12.
    EXPECT_TRUE(Has(lines, "Bolt Tension, ru = Ff/12 = "));
    EXPECT_TRUE(Has(lines, "Plate Moment, Meu = 2*ru*Peff"));
    // A thin plate in Check mode fails its bending check.
    DesignMode = "Check";
    EndPlate.Thickness = 0.25f;
    const auto check = Design();
    EXPECT_NE(LineAfter(check, "tb = (4*Ma/", 2).find(">>"), std::string::npos);
    EXPECT_EQ(EndPlate.Thickness, 0.25f);
}

TEST_F(MomentEndPlateTest, CheckModeChangesOnlyTheLengthAndChecksEdges) {
    // Check mode keeps the plate, bolts and welds and recomputes the length
    // (18 + 2 (1.5 + e_v)) and, above four bolts, the stiffener thickness.
    // An edge at the sheared minimum passes; below it fails with the note.
    Session("LRFD");
    ExampleJoint();
    Design(false);
    const EndPlateData designed = EndPlate;
    const BoltData bolts = EndPlateBolts;
    DesignMode = "Check";
    EndPlate.Length = 1;
    EndPlate.StiffenerThickness = 7;
    auto lines = Design();
    EXPECT_EQ(EndPlate.Length, designed.Length);
    EndPlate.StiffenerThickness = designed.StiffenerThickness;
    EXPECT_EQ(EndPlate, designed);
    EXPECT_EQ(EndPlateBolts, bolts);
    EXPECT_EQ(LineStarting(lines, "Bolt dist. to horiz."),
              "Bolt dist. to horiz. edge of plate = 1.75 >_ 1.75 (OK) ");
    EndPlateBolts.EdgeLong = 1.5f;
    lines = Design();
    EXPECT_FLOAT_EQ(EndPlate.Length, 24);
    EXPECT_EQ(LineStarting(lines, "Bolt dist. to horiz."),
              "Bolt dist. to horiz. edge of plate = 1.5 << 1.75 (NG) ");
    EXPECT_EQ(LineAfter(lines, "Bolt dist. to horiz."),
              "(Edge distance may be OK if plate edge is gas cut or saw cut. Check!) ");
}

TEST_F(MomentEndPlateTest, FullPenetrationFlangeWeldInMetric) {
    // A W460X74 (A992M) at 400 kN-m on a W360X134, M24 bolts: Ff = 400e6 /
    // 442.5 = 903.95 kN; fillet 903,950 / (0.75 x 0.4242 x 480 x (2 (191 +
    // 14.5) - 9) = 401) = 14.8 > 13: a CJP weld with min(10, 14.5 / 4) =
    // 3.6 mm of reinforcement; the note in millimetres.
    Session("LRFD", "Metric");
    MetricJoint(400e6f);
    const auto lines = Design();
    EXPECT_EQ(EndPlateWeldType, "FP");
    EXPECT_FLOAT_EQ(EndPlate.FlangeWeld, 14.5f / 4);
    const std::string note = LineAfter(lines, "Required Fillet Weld Size", 2);
    EXPECT_NE(note.find("  >  13 mm   Use CJP weld with reinforcement."), std::string::npos)
        << note;
    EXPECT_FALSE(HasNonFiniteNumber(ReportOf([] { DesignMomentEndPlate(); })));
}

TEST_F(MomentEndPlateTest, NonAstmGradeScalesTheFourBoltStresses) {
    // A grade of Fu 1040 N/mm^2 (10.9): a = 1.25 x 1040 = 1300, Fnt 780;
    // the four-bolt method's Fbu, Fbt are A325's 620, 310 times 1040 / 830:
    // 776.9 and 388.4, and the report says so.
    Session("LRFD", "Metric");
    BoltGradeNames = {"10.9"};
    BoltGradeFu = {1040};
    BoltGradeIndex = 0;
    MetricJoint(200e6f);
    EndPlateBolts.Grade = "    ";
    const auto lines = Design();
    EXPECT_EQ(EndPlate.TensionBolts, 4);
    EXPECT_TRUE(Has(lines, "(Fbu, Fbt of the bolt grade: A325 values times Fu / 830)"));
    const std::string ca = LineAfter(lines, "Ca = 1,2*");
    EXPECT_NE(ca.find("/776,9)"), std::string::npos) << ca;
    EXPECT_NE(ca.find("(388,4/"), std::string::npos) << ca;
    EXPECT_FALSE(HasNonFiniteNumber(ReportOf([] { DesignMomentEndPlate(); })));
}

TEST_F(MomentEndPlateTest, HssConnectionPlate) {
    // The tension weld length 103.3 / (0.96 x 70 x 0.625 x 0.581 = 24.40) =
    // 4.23 -> 4.5: a pitch of 3 is too small (one message), 4.5 is not.
    Session("LRFD");
    HssJoint(3);
    Design(false);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "'Effective weld length = Tension bolts vertical spacing'  is too small");
    EXPECT_EQ(prompts_.Shown()[0].title, "");
    Session("LRFD");
    prompts_.Clear();
    HssJoint(4.5f);
    auto lines = Design();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(EndPlate.g, 16.75f);
    EXPECT_EQ(EndPlate.Width, 19.75f);
    EXPECT_FLOAT_EQ(EndPlate.Length, 24.93f);
    EXPECT_EQ(EndPlateBolts.NumberOfBolts, 0);
    EXPECT_EQ(EndPlateConnPlateThickness, 0.625f);
    EXPECT_EQ(Beam.EndOffset, EndPlate.Thickness + 0.625f);
    EXPECT_EQ(LineAfter(lines, "Effective Length of Weld, Le = Tension", 4),
              "= 109.8 >_ 103.3 kips (OK) ");
    // ASD: the flare bevel welds in tension take 1/1.88: 2 x 0.6 x 70 x
    // 0.625 x 0.581 x 4.5 / 1.88 = 73.0 against 1200 / 17.43 = 68.85.
    Session("ASD");
    HssJoint(4.5f);
    Beam.M = 1200;
    lines = Design();
    EXPECT_EQ(LineAfter(lines, "Effective Length of Weld, Le = Tension", 2),
              "(1/FS)Rn = 2 * (1/1.88) * 0.6 * Fexx * (5/8) * t * Le ");
    EXPECT_EQ(LineAfter(lines, "Effective Length of Weld, Le = Tension", 4),
              "= 73.011 >_ 68.847 kips (OK) ");
    // A thin wall: Le_v = 90 / (2 x 0.75 x 0.6 x 70 x 0.625 x 0.25 = 9.844)
    // = 9.14 > Le 8.43; the flare bevel message once in a report run, with
    // 8.43 x 9.844 = 83.0 kips.
    Session("LRFD");
    prompts_.Clear();
    HssJoint(4.5f);
    Column.tf = 0.25f;
    Beam.V = 90;
    Design();
    const std::vector<std::string> shown = Messages();
    const std::string flare =
        "Beam end reaction is too high!\rFlare bevel welds cannot develop more than 83.0 kips";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), flare), 1);
    // The wide face is the column's depth.
    Session("LRFD");
    HssJoint(4.5f);
    Column.d = 16;
    Column.HSSWideFace = -1;
    Design(false);
    EXPECT_EQ(EndPlate.g, 18.75f);
}

TEST_F(MomentEndPlateTest, ShearTooHighLeavesAFailedSection) {
    // A W6X25 (d 6.38, tf 0.455) with pf = (4.5 - 0.455) / 2: Int((6.38 -
    // 2 x 2.478) / 4.5) - 1 = -1 rows, so no row count is tried.
    Session("LRFD");
    HssJoint(4.5f, "W6X25", 5);
    const auto lines = LinesOf(ReportOf([] {
        DesignMomentEndPlate();
        EXPECT_EQ(ReportOn, -1);
    }));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Shear force is too high!");
    EXPECT_TRUE(Has(lines, "Shear force is too high!  (NG)"));
    EXPECT_EQ(NGCount, 1);
    Design(false);
    EXPECT_EQ(ReportOn, 0);
}

TEST_F(MomentEndPlateTest, FemaModeAndBatchSummary) {
    std::vector<std::string> parts;
    PrintSummaryForInterfaceHook = [&](const std::string& part, const std::string& kind) {
        parts.push_back(part + "/" + kind);
    };
    Session("LRFD");
    ExampleJoint();
    FemaMode = -1;
    BatchMode = -1;
    const EndPlateData before = EndPlate;
    Design(false);
    EXPECT_EQ(EndPlate, before);
    EXPECT_EQ(ReportOn, 0);
    // The designer writes the side's heading and leaves the rest to the
    // FEMA-350 report, which follows it.
    const auto lines = Design();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "2Right Side Beam ");
    EXPECT_EQ(lines[2], "2Connection to Column Flange Using FEMA-350 ");
    EXPECT_EQ(Report().HeadingList.List(1), "Right Side Beam - W18X50 Moment Connection");
    EXPECT_TRUE(parts.empty());
    FemaMode = 0;
    Design();
    Design(false);
    EXPECT_EQ(parts, std::vector<std::string>{"End Plate/Moment"});
}

TEST_F(MomentEndPlateTest, BadInputGivesFailingLinesNotInfinities) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool hss;
        bool fails = true;
    };
    const Case cases[] = {
        {"no bolt diameter", [] { EndPlateBolts.Diameter = 0; }, false},
        // A zero pitch is the standard spacing: nothing fails.
        {"no pitch", [] { EndPlate.sv = 0; }, false, false},
        {"no plate yield", [] { EndPlate.Fy = 0; }, false},
        {"no electrode", [] { Fexx = 0; }, false},
        {"no bolt strength", [] { EndPlateBolts.BoltStrength = 0; }, false},
        {"Check: bolt inside the weld",
         [] {
             DesignMode = "Check";
             EndPlate.pf = 0.25f;
         },
         false},
        {"HSS: no bolt diameter", [] { EndPlateBolts.Diameter = 0; }, true},
        {"HSS: no plate yield", [] { EndPlate.Fy = 0; }, true},
        {"HSS: gage inside the face", [] { EndPlate.g = 10; }, true},
        {"HSS: Check with no connection plate",
         [] {
             DesignMode = "Check";
             EndPlateConnPlateThickness = 0;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session("LRFD");
        if (c.hss)
            HssJoint(4.5f);
        else
            ExampleJoint();
        if (std::string(c.what).find("Check") != std::string::npos) Design(false);
        c.spoil();
        const std::string report = ReportOf([] { DesignMomentEndPlate(); });
        EXPECT_FALSE(HasNonFiniteNumber(report)) << c.what;
        EXPECT_EQ(NGCount > 0, c.fails) << c.what;
    }
}
} // namespace
