// The FEMA-350 report of the end plates and the split tee on the joint of
// the FEMA tests: a W24X76 beam of A992 on a W14X132 column (gage 5.5 in.),
// 30 ft span, 12 ft story, 1.2 k/ft, the far hinge taken as the near one,
// E70XX, A36 plates, 1 in. A490-X bolts of 75 ksi shear on their area.
#include "design/seismic/fema_report.h"
#include "design/seismic/fema_report_parts.h"
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "tests/design/seismic/fema_joint_fixture.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "kernel/report.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace design_test;

#define FEMA_BOLTED_REPORT_NEAR_PCT(actual, expected, pct)                                         \
    EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * (pct) / 100.0)

class FemaBoltedReportTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Joint();
    }

    static void Joint() {
        fema_test::FemaJoint();
        Beam.ef = 1.5f;
        Beam.FlangeHoleTrans = 1.0625f;
    }

    /// The type sized as the set-up does, the right side's records filled.
    static void Size(const char* code, const char* description, void (*routine)()) {
        Fema.TypeCode = code;
        Fema.Description = description;
        Fema.RyBeam = 1.1f;
        Fema.RyColumn = 1.1f;
        routine();
        SideName = "Right";
        RFema = Fema;
        RBeam = Beam;
    }

    static std::string Report() {
        return ReportOf([] { PrintFema(); });
    }

    static void SizeUnstiffened() {
        Size("BUEP", "Bolted Unstiffened End Plate", BoltedUnstiffenedEndPlateConnection);
    }

    /// The stiffened plate as the type routine leaves it from a 1 in. plate
    /// with 7.25 in. stiffeners: 2 x 10 x 37 in., 1 1/8 in. bolts, 10.75 in.
    /// stiffeners.
    static void SizeStiffened() {
        EndPlate.Thickness = 1;
        EndPlate.StiffenerLength = 7.25f;
        Size("BSEP", "Bolted Stiffened End Plate", BoltedStiffenedEndPlateConnection);
    }

    /// A number as the report writes it, from `at`: a decimal point or the
    /// metric comma, and an "x10^n" scale.
    static float NumberAt(const std::string& line, std::size_t at) {
        std::string text = line.substr(at);
        std::replace(text.begin(), text.end(), ',', '.');
        char* end = nullptr;
        float value = std::strtof(text.c_str(), &end);
        if (std::string(end).rfind("x10^", 0) == 0) value *= std::pow(10.0f, std::atoi(end + 4));
        return value;
    }

    /// The number after the last "= " of a line (the result of a formula).
    static float Result(const std::string& line) {
        const std::size_t at = line.rfind("= ");
        return at == std::string::npos ? -1.0f : NumberAt(line, at + 2);
    }
};

/// The split tee joint: a WT of the table as the tee of the side, 1 in.
/// stem and flange bolts, a 3/8 in. shear tab with six bolts.
class FemaSplitTeeReportTest : public FemaBoltedReportTest {
  protected:
    static void Tee(const std::string& name) {
        Joint();
        Beam.Gage = 5.5f;
        TeeStemBolts = EndPlateBolts;
        TeeStemBolts.EdgeTrans = 1.5f;
        TeeStemBolts.SpacingTrans = 3;
        TeeFlangeBolts = TeeStemBolts;
        FlangeTee = FlangeTeeData{};
        for (int16_t i = 1; i <= nTees; ++i) {
            if (Tees[i].Name != name) continue;
            const ShapeData& t = Tees[i];
            FlangeTee.TeeIndex = i;
            FlangeTee.Name = t.Name;
            FlangeTee.d = t.d;
            FlangeTee.tf = t.tf;
            FlangeTee.tw = t.tw;
            FlangeTee.bf = t.BF;
            FlangeTee.k1 = t.k1;
        }
        ASSERT_GT(FlangeTee.TeeIndex, 0) << name;
        FlangeTee.Material = "A572-50";
        FlangeTee.Fy = 50;
        FlangeTee.Fu = 65;
        FlangeTee.StemBoltText = "1\"\u00D8 A490-X -STD ";
        FlangeTee.LengthAtFlange = 14.5f;
        FlangeTee.LengthAtStemEnd = 11.5f;
        FlangeTee.StemBoltRows = 4;
        FlangeTee.StemBoltLines = 2;
        FlangeTee.FlangeBoltCount = 8;
        FlangeTee.b = 2.5f;
        TopTee = FlangeTee;
        WebPlate = PlateData{};
        WebPlate.Length = 18;
        WebPlate.Width = 4.5f;
        WebPlate.Thickness = 0.375f;
        WebPlate.BoltText = kBoltText78;
        ShearPlateBolts.NumberOfBolts = 6;
        Fema.TypeCode = "DST";
        Fema.Description = "Double Split Tee";
        Fema.RyBeam = 1.1f;
        Fema.RyColumn = 1.1f;
        SetFemaLimits("W36 W920", 5, 1.25f, "ALL");
        SideName = "Right";
        RFema = Fema;
        RBeam = Beam;
    }
};

// The golden report of the unstiffened plate as the type routine sized it
// (1.75 in.): sh 17.067, Mf 13563, A_bolt 13563 / (2 x 113 x 46.44) =
// 1.2922 over the shear area 95.82 / 225 = 0.4259, d 1.2827 -> 1 3/8;
// bp 10, s (10 x 5.5)^0.5, pt 2.68, tpM 1.5259 over tpS 1.4750 -> 1.75;
// web weld 0.0806 and the 3/16 minimum below 65 x 0.44 / (1.414 x 70) =
// 0.2889 -> 5/16. The report writes every size back, so the records it
// starts from here are stale ones.
TEST_F(FemaBoltedReportTest, UnstiffenedPlateIsSizedAgainAndWrittenBack) {
    SizeUnstiffened();
    ASSERT_FLOAT_EQ(EndPlate.Thickness, 1.75f);
    EndPlateBolts.Diameter = 1;
    EndPlate.BoltText = "1\"\u00D8 A490-X -STD ";
    EndPlate.Width = 0;
    EndPlate.Length = 0;
    EndPlate.TensionBolts = 0;
    EndPlate.g = 0;
    EndPlate.WebWeld = 0;
    EndPlateWeldType.clear();
    RBeam.EndOffset = 0.5f;
    const std::string report = Report();
    ExpectGolden("fema_buep_us.txt", report);
    const auto lines = LinesOf(report);
    // The 1 3/8 in. bolts stand at the gage the plate's edges leave, 5 in.,
    // where the column's fillet asks 2 x (1.5625 + 1.375) = 5.875 to
    // tighten them: the only NG lines are the gage's.
    EXPECT_EQ(LineStarting(lines, "Bolt Gage on Column and Beam"),
              "Bolt Gage on Column and Beam, g = 5in. << 5.875in. (NG) ");
    std::size_t ng = 0;
    for (const std::string& line : lines)
        if (line.find("(NG)") != std::string::npos) ++ng;
    EXPECT_EQ(ng, 2u);
    EXPECT_EQ(LineStarting(lines, "Sh = "),
              "Sh = dc/2 + db/3 + tp = 14.7/2 + 23.9/ 3 + 1.75 = 17.067in. ");
    EXPECT_EQ(LineStarting(lines, "A_bolt = "),
              "A_bolt = Mf / (2 * 113 * (d0 + d1)) = 135.6x10^2 / (2 * 113 * (25.56 + 20.88)) = "
              "1.2922in^2 ");
    EXPECT_EQ(LineStarting(lines, "A_bolt_shear"),
              "A_bolt_shear = Vf/ (3*Fv) = 95.821 / (3*75) = 0.4259in^2 ");
    EXPECT_EQ(
        LineStarting(lines, "d_bolt = "),
        "d_bolt = (4*Ab/3.1416)^0.5 = (0.4* 1.2922/3.1416)^0.5 = 1.2827in.    Use  1.375 in. ");
    EXPECT_EQ(LineStarting(lines, "End Plate Width"), "End Plate Width, bp = 10in. ");
    // The yield line's weakest s: (10 x 5)^0.5 / 2.
    EXPECT_EQ(LineStarting(lines, "s = (bp*g)"), "s = (bp*g)^0.5 / 2 = 3.5355in. ");
    EXPECT_EQ(LineAfter(lines, "tpM = ", 2), "= 1.5649in. ");
    EXPECT_EQ(LineAfter(lines, "tpS = ", 2), "= 1.475in. ");
    EXPECT_EQ(LineAfter(lines, "Web_weld = ").substr(0, 10), " = 95.821/");
    FEMA_BOLTED_REPORT_NEAR_PCT(Result(LineAfter(lines, "Web_weld = ")), 0.0806f, 0.2);
    EXPECT_EQ(LineStarting(lines, "Minimum Weld"), "Minimum Weld = 0.1875in. ");
    EXPECT_EQ(LineAfter(lines, "wmax_beamweb", 2), " = 0.2889in. ");
    EXPECT_EQ(LineStarting(lines, " Use "), " Use 0.3125in.  double-fillet or CJP weld. ");
    EXPECT_EQ(LineStarting(lines, "Bolt diameter exceeds"), "");

    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 1.375f);
    EXPECT_EQ(EndPlate.BoltText, " 1.375\" \u00D8 A490-X -STD ");
    EXPECT_FLOAT_EQ(EndPlate.Thickness, 1.75f);
    EXPECT_FLOAT_EQ(EndPlate.Width, 10);
    EXPECT_FLOAT_EQ(EndPlate.Length, 31);
    EXPECT_FLOAT_EQ(EndPlate.pf, 2);
    EXPECT_EQ(EndPlate.TensionBolts, 4);
    EXPECT_FLOAT_EQ(EndPlate.g, 5);
    EXPECT_FLOAT_EQ(EndPlate.WebWeld, 0.3125f);
    EXPECT_EQ(EndPlateWeldType, "FP");
    EXPECT_FLOAT_EQ(Beam.EndOffset, 1.75f);
    EXPECT_EQ(HeadingCount, 5) << "requirements, loads, calculations, end plate, web weld";
}

// Bolts of A325 on a beam twice as heavy in gravity: the area needs more than
// 1 1/2 in., which the report advises against and still stores.
TEST_F(FemaBoltedReportTest, BoltsAboveTheEdgeDistanceAdviseTheStiffenedPlate) {
    EndPlateBolts.Grade = "A325";
    SizeUnstiffened();
    RFema.Wg = 0.5f;
    RBeam.Fu = 80;
    const auto lines = LinesOf(Report());
    const std::string use = LineStarting(lines, "d_bolt = ");
    const float dUse = std::strtof(use.c_str() + use.rfind("Use  ") + 5, nullptr);
    EXPECT_GT(dUse, 1.5f) << use;
    EXPECT_EQ(LineStarting(lines, "Bolt diameter exceeds"),
              "Bolt diameter exceeds 1.5 in. try   BSEP connection.  (NG) ");
    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, dUse);
    EXPECT_NE(LineStarting(lines, " Use "), "") << "the report goes on";
}

// A grade without a tension strength: no tension area, the bolts from the
// shear area alone (0.4259 -> 0.7364 -> 3/4 in.).
TEST_F(FemaBoltedReportTest, UnstiffenedPlateOfAnotherGradeSizesBoltsForShear) {
    SizeUnstiffened();
    EndPlateBolts.Grade = "F159";
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineStarting(lines, "A_bolt = "), "");
    EXPECT_EQ(LineStarting(lines, "Ab = "), "Ab = max(A_bolt; A_bolt_shear) = 0.4259in^2 ");
    EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 0.75f);
}

// The stiffened plate checked as it stands, with the hinge of its final
// plate at both ends: sh = Shf = 7.35 + 2 + 10.75 = 20.1, L' = 319.8, Vp =
// 95.10, Mf = 12,650 + 95.10 x 12.75 = 13,863 (the entering plate's hinge,
// 15.6, gave 13,850 with Shf 15.6 beside Sh 20.1). Ffu = 13,863 / 23.22 =
// 597.0; Tub_min with the beam web (0.44) as the design takes it:
// 2.305e-5 x 2^0.591 x 597.0^2.583 / (2^0.895 x 1.125^1.909 x 0.44^0.327 x
// 10^0.965) + 64 = 95.29; a stiffener-like 0.75 would give 90.3 and pass
// bolts the design would have thickened the plate for.
TEST_F(FemaBoltedReportTest, StiffenedPlateChecksItsBoltsAndPlateAndKeepsThem) {
    SizeStiffened();
    ASSERT_FLOAT_EQ(EndPlate.Thickness, 2);
    ASSERT_FLOAT_EQ(EndPlateBolts.Diameter, 1.125f);
    const EndPlateData plate = EndPlate;
    const BoltData bolts = EndPlateBolts;
    const float endOffset = RBeam.EndOffset;
    const std::string report = Report();
    ExpectGolden("fema_bsep_us.txt", report);
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "3Bolts:"), "3Bolts:  (16)  1.125\" \xD8 A490-X -STD  ");
    EXPECT_EQ(LineStarting(lines, "d1 = "),
              "d1 = d - 1.5 * tf - pf = 23.9 - 1.5 * 0.68 - 2 - 3in. ");
    EXPECT_NE(LineAfter(lines, "Tub_min = ").find(" 0.44^0.327 "), std::string::npos);
    EXPECT_EQ(LineStarting(lines, "Sh = "),
              "Sh = dc/2 + tp + L_stiff = 14.7/2 + 2 + 10.75 = 20.1in. ");
    EXPECT_EQ(LineStarting(lines, "Shf = "), "Shf = 20.1in. ");
    EXPECT_EQ(LineAfter(lines, "Mf = Mpr + Vp * Lpl"), " = 138.6x10^2 k-in.(1155 k-ft) ");
    FEMA_BOLTED_REPORT_NEAR_PCT(Result(LineAfter(lines, "Tub_min = ", 2)), 95.29f, 0.02);
    EXPECT_EQ(LineStarting(lines, "Tub = "),
              "Tub = 113*A_bolt = 113 * 0.994 = 112.3 >_ 95.294 kips (OK) ");
    EXPECT_EQ(LineStarting(lines, "Mf_Max = "),
              "Mf_Max = 3.4 * Tub * (d0 + d1) = 3.4 * 112.3 * (25.56 + 17.88) = 165.9x10^2  >> "
              "138.6x10^2 k-in.  (OK) ");
    EXPECT_EQ(LineAfter(lines, "tpMin1 =", 2), " = 1.9412 <_ 2in.   (OK) ");
    EXPECT_EQ(LineAfter(lines, "tpMin2 =", 2), " = 1.9772 <_ 2in.   (OK) ");

    // The plate and bolts stay as the design left them; the web weld is
    // sized as the unstiffened plate's is: 5/16, from the web.
    EXPECT_EQ(LineStarting(lines, " Use "), " Use 0.3125in.  double-fillet or CJP weld. ");
    EndPlateData expected = plate;
    expected.WebWeld = 0.3125f;
    EXPECT_EQ(EndPlate, expected);
    EXPECT_EQ(EndPlateBolts, bolts);
    EXPECT_FLOAT_EQ(Beam.EndOffset, endOffset);
}

TEST_F(FemaBoltedReportTest, StiffenedPlateOfAnotherGradeCannotDevelopTheMoment) {
    SizeStiffened();
    EndPlateBolts.Grade = "F159";
    const BoltData bolts = EndPlateBolts;
    const float thickness = EndPlate.Thickness;
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineStarting(lines, "Tub = "), "");
    const std::string maxLine = LineStarting(lines, "Mf_Max = ");
    EXPECT_EQ(
        maxLine.rfind("Mf_Max = 3.4 * Tub * (d0 + d1) = 3.4 * 0 * (25.56 + 17.88) = 0  <_ ", 0), 0u)
        << maxLine;
    EXPECT_NE(maxLine.find("  (NG) "), std::string::npos);
    EXPECT_EQ(EndPlateBolts, bolts);
    EXPECT_FLOAT_EQ(EndPlate.Thickness, thickness);
}

// The metric twin of the US stiffened plate: the regressions with the
// metric constants give the US results converted (within the 50 mm pf and
// 25 mm margin that stand for 2 and 1 in.); the inch-kip constants on
// millimetres and newtons made Tub_min's excess 7.1 and tpMin2 15.5 times
// too large.
TEST_F(FemaBoltedReportTest, MetricStiffenedPlateMatchesItsUsTwin) {
    SizeStiffened();
    const auto us = LinesOf(Report());
    const float usTubMin = Result(LineAfter(us, "Tub_min = ", 2));
    const float usTp1 = NumberAt(LineAfter(us, "tpMin1 =", 2), 3);
    const float usTp2 = NumberAt(LineAfter(us, "tpMin2 =", 2), 3);

    const MemberData beam = RBeam;
    const MemberData column = Column;
    const EndPlateData plate = EndPlate;
    const BoltData bolts = EndPlateBolts;
    const FemaData fema = RFema;
    Restart("LRFD", "Metric");
    const float in = 25.4f, ksi = 6.894757f, kip = 4448.222f;
    const auto metric = [&](MemberData m) {
        for (float* v : {&m.d, &m.tf, &m.tw, &m.BF, &m.k_Detailing, &m.k1, &m.Gage, &m.EndOffset})
            *v *= in;
        m.Sx *= in * in * in;
        m.Zx *= in * in * in;
        m.Fy *= ksi;
        m.Fu *= ksi;
        return m;
    };
    RBeam = metric(beam);
    Beam = RBeam;
    Column = metric(column);
    EndPlate = plate;
    for (float* v :
         {&EndPlate.Thickness, &EndPlate.Width, &EndPlate.Length, &EndPlate.StiffenerLength})
        *v *= in;
    EndPlate.Fy *= ksi;
    EndPlateBolts = bolts;
    EndPlateBolts.Diameter *= in;
    EndPlateBolts.SpacingLong *= in;
    EndPlateBolts.BoltStrength *= ksi;
    EndPlateBolts.Tb *= kip;
    RFema = fema;
    for (float* v : {&RFema.L, &RFema.H, &RFema.Shf})
        *v *= in;
    RFema.Wg *= kip / in;
    SideName = "Right";
    Fexx = 70 * ksi;
    const auto lines = LinesOf(Report());
    FEMA_BOLTED_REPORT_NEAR_PCT(Result(LineAfter(lines, "Tub_min = ", 2)), usTubMin * kip, 3);
    FEMA_BOLTED_REPORT_NEAR_PCT(NumberAt(LineAfter(lines, "tpMin1 =", 2), 3), usTp1 * in, 3);
    FEMA_BOLTED_REPORT_NEAR_PCT(NumberAt(LineAfter(lines, "tpMin2 =", 2), 3), usTp2 * in, 3);
    EXPECT_EQ(LineStarting(lines, "Tub_min = 0"),
              "Tub_min = 0,00002305 * pf^0,591 * Ffu^2,583 / (tp^0,895 * dbt^1,909 * ts^0,327 * "
              "bp^0,965) + Tb ")
        << "the printed formula keeps its published constant";
    EXPECT_EQ(LineStarting(lines, "tpMin2 = 0").rfind("tpMin2 = 0,00413 * ", 0), 0u);
}

// The split tee on WT22X204 (d 22.4, tf 2.17, tw 1.22, bf 16.1): four rows
// of stem bolts, the net flange of the FEMA flange plate tests (Ze 173.3,
// Sb 141.5), the hinge at the stem end, and five failure moments against
// 1.2 Myf = 11020, all of which pass.
TEST_F(FemaSplitTeeReportTest, GoldenSplitTee) {
    Tee("WT22X204");
    const FlangeTeeData tee = FlangeTee;
    const MemberData beam = RBeam;
    const std::string report = Report();
    ExpectGolden("fema_dst_us.txt", report);
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Selected Tee: "), "Selected Tee: WT22X204 - A572-50 ");
    EXPECT_EQ(LineStarting(lines, "     "),
              "     1\"\xD8 A490-X -STD   (4) on Flange + (8) on Stem  ");
    EXPECT_EQ(LineStarting(lines, "Theta_eff"),
              "Theta_eff = Max(15; Min(60 * tw_tee; 30)) = max(15; Min(60 * 1.22; 30)) = 30 deg. ");
    std::vector<std::string> verdicts;
    for (const std::string& line : lines)
        if (line.find("1.2*Myf = 110.2x10^2 k-in.") != std::string::npos) verdicts.push_back(line);
    ASSERT_EQ(verdicts.size(), 5u);
    EXPECT_EQ(verdicts[0], "= 117x10^2 >> 1.2*Myf = 110.2x10^2 k-in. (OK) ");
    EXPECT_EQ(verdicts[1], "= 170.2x10^2 >> 1.2*Myf = 110.2x10^2 k-in. (OK) ");
    EXPECT_EQ(verdicts[2], "= 257.3x10^2 >> 1.2*Myf = 110.2x10^2 k-in. (OK) ");
    // Eight bolts at the beam depth plus the stem: 8 x (23.9 + 1.22) x
    // (88.75 + 10.696 x 50 x 2.17^2 / 87.04) x 5.44 / 6.8388 = 18810.
    EXPECT_EQ(verdicts[3], "= 188.1x10^2 >> 1.2*Myf = 110.2x10^2 k-in. (OK) ");
    EXPECT_EQ(verdicts[4], "= 114.2x10^2 >> 1.2*Myf = 110.2x10^2 k-in. (OK) ");
    EXPECT_EQ(lines[lines.size() - 1], "ks = db*Mfail/ .375 ") << "nothing after the stiffness";
    EXPECT_EQ(FlangeTee, tee);
    EXPECT_EQ(Beam.EndOffset, beam.EndOffset);
    EXPECT_FLOAT_EQ(fema350::PlateLength, 22.4f);
}

// The tee's flange bolts by the T-stub mechanism: the flange hinged at the
// stem, the bolts at Tub, carry (N Tub a' + W Fy tf^2 / 2) (d + tw) / (a' +
// b'). WT22X204 (tf 2.17), W 10.696, a' 5.44, b' 1.3988, Tub 88.75, d + tw
// = 23.9 + 1.22 = 25.12: W Fy tf^2 = 10.696 x 50 x 2.17^2 = 2518.3.
// Eight bolts: (8 x 88.75 x 5.44 + 1259.2) x 25.12 / 6.8388 = 18812, which
// the rule N (d + tw) (Tub + W Fy tf^2 / (16 a')) a' / (a' + b') gives
// alike: 8 x 25.12 x (88.75 + 28.93) x 0.79546 = 18812. Four bolts: the
// rule takes half the flange term, 4 x 25.12 x 117.68 x 0.79546 = 9406,
// below the mechanism's (1931.2 + 1259.2) x 3.6731 = 11719: conservative.
TEST_F(FemaSplitTeeReportTest, FlangeBoltTensionMatchesTheTStubWithEightBoltsAndLessWithFour) {
    struct Case {
        int16_t bolts;
        float rule, mechanism;
        const char* numbers;
    };
    const Case cases[] = {
        {8, 18812, 18812,
         " = 8 * (23.9 + 1.22) * (88.75 + 10.696 * 50 * 2.17^2 / (16 * 5.44)) * "
         "5.44 / (5.44 + 1.3988)"},
        {4, 9406, 11719,
         " = 4 * (23.9 + 1.22) * (88.75 + 10.696 * 50 * 2.17^2 / (16 * 5.44)) * "
         "5.44 / (5.44 + 1.3988)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bolts);
        Tee("WT22X204");
        FlangeTee.FlangeBoltCount = c.bolts;
        TopTee = FlangeTee;
        const auto lines = LinesOf(Report());
        EXPECT_EQ(LineAfter(lines, "Mfail_bolttension = "), std::string(c.numbers) + " ");
        const float m = Result(LineAfter(lines, "Mfail_bolttension = ", 2).substr(0, 12));
        EXPECT_NEAR(m, c.rule, 0.001f * c.rule);
        EXPECT_LE(m, c.mechanism * 1.001f);
    }
}

TEST_F(FemaSplitTeeReportTest, BoltAndTabLimitsIncludeTheirEnds) {
    struct Bolt {
        float d;
        const char* verdict;
    };
    for (const Bolt& b : {Bolt{0.875f, "  (OK) "}, Bolt{1, "  (OK) "}, Bolt{0.75f, "  (NG) "},
                          Bolt{1.125f, "  (NG) "}}) {
        SCOPED_TRACE(b.d);
        Tee("WT22X204");
        TeeStemBolts.Diameter = b.d;
        const std::string line = LineStarting(LinesOf(Report()), "Bolt diameter must be");
        EXPECT_EQ(line, std::string("Bolt diameter must be between  .875 and  1in.") + b.verdict);
    }
    struct Tab {
        float t;
        const char* verdict;
    };
    for (const Tab& t : {Tab{0.3125f, "  (OK) "}, Tab{0.5f, "  (OK) "}, Tab{0.25f, "  (NG) "},
                         Tab{0.5625f, "  (NG) "}}) {
        SCOPED_TRACE(t.t);
        Tee("WT22X204");
        WebPlate.Thickness = t.t;
        const std::string line = LineStarting(LinesOf(Report()), "   Plate thickness must be");
        EXPECT_EQ(line,
                  std::string("   Plate thickness must be between  .3125 and  .5 in.") + t.verdict);
    }
    Tee("WT22X204");
    TeeStemBolts.ConnectionType = "N ";
    EXPECT_EQ(LineStarting(LinesOf(Report()), "Bolt threads"),
              "Bolt threads included in shear plane   (NG) ");
}

// The stem bolt strength set so that 0.6 Myf / (2 db Fv Ab) is 2.1: three
// bolts a line, doubled to six.
TEST_F(FemaSplitTeeReportTest, StemBoltsComeInPairs) {
    Tee("WT22X204");
    Report();
    const float myf = fema350::Cy * fema350::Mf;
    const float Ab = 3.1415926f / 4;
    TeeStemBolts.BoltStrength = 0.6f * myf / (2.1f * 2 * 23.9f * Ab);
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineAfter(lines, "M_fail_bolts = ").rfind("= 2 * 6 * ", 0), 0u)
        << LineAfter(lines, "M_fail_bolts = ");
    // S3 = 3 x (6 - 1) = 15 in the bolt check.
    EXPECT_NE(LineStarting(lines, "L_tf1 = ").find(" - (2 * 2 + 15)) = "), std::string::npos);
}

// The stem thickness times 60 as it stands: 15 at least, 30 at most; a
// metric stem (7.6 mm, 0.3 in.) always gives 30, where the inch stem gives 18.
TEST_F(FemaSplitTeeReportTest, EffectiveAngleOfTheStem) {
    struct Case {
        const char* units;
        float tw;
        const char* angle;
    };
    for (const Case& c : {Case{"US", 0.3f, " = 18 deg. "}, Case{"US", 0.2f, " = 15 deg. "},
                          Case{"US", 1.22f, " = 30 deg. "}, Case{"Metric", 7.6f, " = 30 deg. "}}) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.tw));
        Tee("WT22X204");
        if (std::string(c.units) == "Metric") Use("LRFD", "Metric");
        FlangeTee.tw = c.tw;
        const std::string line = LineStarting(LinesOf(Report()), "Theta_eff");
        EXPECT_EQ(line.substr(line.rfind(" = ")), c.angle);
    }
}

// Input a section cannot be computed from: no division by zero or NaN
// without its (NG), the records the design left kept.
TEST_F(FemaBoltedReportTest, BadInputFailsItsLinesAndKeepsTheRecords) {
    struct Case {
        const char* code;
        const char* what;
        std::function<void()> breakIt;
    };
    // The unstiffened plate sizes its own bolts: a diameter 0 or a column
    // without depth still leaves every number to compute.
    for (const auto& breakIt : std::vector<std::function<void()>>{
             [] { EndPlateBolts.Diameter = 0; }, [] { Column.d = 0; }}) {
        Joint();
        SizeUnstiffened();
        breakIt();
        const std::string report = Report();
        EXPECT_FALSE(HasNonFiniteNumber(report));
        EXPECT_FLOAT_EQ(EndPlateBolts.Diameter, 1.375f);
    }
    const std::vector<Case> cases{
        {"BUEP", "no bolt shear strength", [] { EndPlateBolts.BoltStrength = 0; }},
        {"BUEP", "no pf", [] { EndPlate.pf = 0; }},
        {"BUEP", "no column gage", [] { Column.Gage = 0; }},
        {"BUEP", "span inside the column", [] { RFema.L = 10; }},
        {"BSEP", "bolt diameter 0", [] { EndPlateBolts.Diameter = 0; }},
        {"BSEP", "another grade", [] { EndPlateBolts.Grade = "F159"; }},
        {"BSEP", "plate of length and thickness 0",
         [] {
             EndPlate.Length = 0;
             EndPlate.Thickness = 0;
         }},
        {"BSEP", "no column gage", [] { Column.Gage = 0; }},
        {"BSEP", "no electrode", [] { Fexx = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + ": " + c.what);
        Joint();
        if (std::string(c.code) == "BUEP")
            SizeUnstiffened();
        else
            SizeStiffened();
        c.breakIt();
        const std::string report = Report();
        EXPECT_NE(report.find("(NG)"), std::string::npos);
        for (const std::string& line : LinesOf(report))
            if (HasNonFiniteNumber(line)) {
                EXPECT_NE(line.find("(NG)"), std::string::npos) << line;
            }
        for (float v : {EndPlate.Thickness, EndPlate.Width, EndPlate.Length, EndPlate.WebWeld,
                        EndPlateBolts.Diameter, Beam.EndOffset})
            EXPECT_TRUE(std::isfinite(v));
        if (std::string(c.code) == "BUEP") {
            EXPECT_GT(EndPlateBolts.Diameter, 0);
        }
    }
}

TEST_F(FemaSplitTeeReportTest, WithoutATeeTheSectionSaysSoAndEnds) {
    Tee("WT22X204");
    FlangeTee.TeeIndex = -1;
    const FlangeTeeData tee = FlangeTee;
    const auto lines = LinesOf(Report());
    EXPECT_EQ(LineStarting(lines, "Selected Tee"), "Selected Tee: None  (NG) ");
    EXPECT_EQ(LineStarting(lines, "1FEMA 350 Design Calculations"), "");
    EXPECT_EQ(FlangeTee, tee);

    // A tee without bolt strength, width or tension grade: every failure
    // moment that cannot be found fails.
    Tee("WT22X204");
    TeeStemBolts.BoltStrength = 0;
    TeeFlangeBolts.Grade = "F159";
    FlangeTee.LengthAtFlange = 0;
    const std::string report = Report();
    EXPECT_EQ(LineStarting(LinesOf(report), "Tub = "), "");
    for (const std::string& line : LinesOf(report))
        if (HasNonFiniteNumber(line)) {
            EXPECT_NE(line.find("(NG)"), std::string::npos) << line;
        }
}

} // namespace
