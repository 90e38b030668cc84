// The FEMA-350 report of a joint: a W24X76 beam of A992 on a W14X132 column,
// 30 ft span, 12 ft story, 1.2 k/ft, no concentrated load, the far hinge
// taken as the near one; the type routine sizes the right side, and the
// report is written as the moment designers call it.
#include "design/seismic/fema_report.h"
#include "design/seismic/fema_report_parts.h"
#include "design/seismic/fema_types.h"
#include "design/seismic/fema_values.h"
#include "tests/design/shear/design_fixture.h"

#include "kernel/globals.h"
#include "kernel/report.h"
#include "kernel/welds.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace design_test;

#define FEMA_REPORT_NEAR_PCT(actual, expected, pct)                                                \
    EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * (pct) / 100.0)

struct FemaReportType {
    const char* code;
    const char* description;
    void (*routine)();
};

const FemaReportType kBoltedWeb{"WUF-B", "Welded Unreinforced Flanges - Bolted Web",
                                WeldedUnreinforcedFlangeBoltedWeb};
const FemaReportType kWeldedWeb{"WUF-W", "Welded Unreinforced Flanges - Welded Web",
                                WeldedUnreinforcedFlangeWeldedWeb};
const FemaReportType kReduced{"RBS", "Reduced Beam Section", ReducedBeamSectionConnection};
const FemaReportType kFreeFlange{"FF", "Free Flange", FreeFlangeConnection};
const FemaReportType kWeldedPlate{"WFP", "Welded Flange Plate", WeldedFlangePlateConnection};

class FemaReportTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Joint("W14X132", "OMF");
    }

    static void Joint(const char* column, const char* framing) {
        Section(Column, column, "A992", 50, 65);
        Section(Beam, "W24X76", "A992", 50, 65);
        Beam.EndOffset = 0.5f;
        Fema = FemaData{};
        Fema.L = 360;
        Fema.H = 144;
        Fema.Wg = 0.1f;
        Fema.Pg = 0;
        Fema.Lp = 0;
        Fema.Shf = -100;
        Fema.Framing = framing;
        Framing = framing;
        WebPlate = PlateData{};
        WebPlate.Material = "A36";
        WebPlate.Fy = 36;
        WebPlate.Fu = 58;
        WebPlate.BoltText = kBoltText78;
        ShearPlateBolts.NumberOfBolts = 6;
        TopPlate = PlateData{};
        TopPlate.Material = "A36";
        TopPlate.Fy = 36;
        TopPlate.Fu = 58;
    }

    /// The type sized as the set-up does, the right side's records filled.
    static void Size(const FemaReportType& type) {
        Fema.TypeCode = type.code;
        Fema.Description = type.description;
        type.routine();
        SideName = "Right";
        RFema = Fema;
        RBeam = Beam;
    }

    static std::string Report() {
        ReportOn = -1;
        const std::string report = ReportOf([] { PrintFema(); });
        ReportOn = 0;
        return report;
    }

    static std::string Line(const std::string& report, const std::string& start) {
        return LineStarting(LinesOf(report), start);
    }
};

// The golden report of the bolted web on the fixture: the head with every
// limit met, Cpr 1.15, Mpr 12650, Vp 94.788 over L1 321.4, Mc 14479,
// Mf 13783 at the face, Cy 0.7652, Myf 10547, Vg 17.265 and Vf 97.095.
TEST_F(FemaReportTest, GoldenBoltedWeb) {
    Size(kBoltedWeb);
    const std::string report = Report();
    ExpectGolden("fema_wuf_b_us.txt", report);
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    const auto lines = LinesOf(report);
    const std::vector<std::string> head{
        "2Connection to Column Flange Using FEMA-350 ",
        "3FEMA-350 Connection Type:WUF-B - Welded Unreinforced Flanges - Bolted Web ",
        "Framing Type, OMF is Qualified.  (OK) ",
        "Column Depth is Qualified.  (OK) ",
        "Column Material is Qualified.  (OK) ",
        "Beam Depth is Qualified.  (OK) ",
        "Beam Flange Thickness = 0.68 <_ Max. thickness = 1in.   Qualified.  (OK) ",
        "Cpr = (Fyb + Fub) / (2 * Fyb) = (50 + 65) / (2 * 50) = 1.15 ",
        " = 126.5x10^2 k-in. (1054 k-ft) ",
    };
    for (const std::string& line : head)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(Line(report, "Uniform Load, Wg = "), "Uniform Load, Wg = 1.2 k/ft ");
    EXPECT_EQ(Line(report, "Resultant of"), "") << "US units print no P";
    FEMA_REPORT_NEAR_PCT(fema350::Vp, 94.788f, 0.5);
    FEMA_REPORT_NEAR_PCT(fema350::Mf, 13780, 0.5);
    FEMA_REPORT_NEAR_PCT(fema350::Vg, 17.265f, 0.5);
    FEMA_REPORT_NEAR_PCT(Fema.Vf, 97.095f, 0.5);
    EXPECT_NE(Line(report, " = 137.8x10^2 k-in.("), "");
    EXPECT_EQ(HeadingCount, 4) << "requirements, loads, flange and web, calculations";
}

TEST_F(FemaReportTest, FramingTheTypeDoesNotPrequalifyIsReportedAndOnlyADesignedTypeGoesOn) {
    struct Case {
        FemaReportType type;
        const char* framing;
        const char* line;
        bool designed; ///< the type's calculations follow the head
    };
    const FemaReportType kSplitTee{"DST", "Double Split Tee", DoubleSplitTeeConnection};
    for (const Case& c :
         {Case{kBoltedWeb, "SMF", "Framing Type, SMF is not Qualified.  (NG) ", false},
          Case{kBoltedWeb, "OMF", "Framing Type, OMF is Qualified.  (OK) ", true},
          Case{kSplitTee, "SMF", "Framing Type, SMF is Qualified.  (OK) ", true},
          Case{kWeldedWeb, "SMF", "Framing Type, SMF is Qualified.  (OK) ", true},
          Case{kReduced, "SMF", "Framing Type, SMF is Qualified.  (OK) ", true}}) {
        SCOPED_TRACE(std::string(c.type.code) + " " + c.framing);
        Joint("W14X132", c.framing);
        Size(c.type);
        const std::string report = Report();
        EXPECT_EQ(Line(report, "Framing Type"), c.line);
        // The bolted web designs nothing in a special frame: no limit it
        // never set, no load and no calculation of its zeros follows.
        EXPECT_EQ(Line(report, "Uniform Load") != "", c.designed) << "the head goes on";
        EXPECT_EQ(Line(report, "Beam Material") != "", c.designed);
        EXPECT_EQ(Line(report, "Mpr = ") != "", c.designed);
        EXPECT_EQ(Line(report, "Cpr = ") != "", c.designed);
    }
}

// A concentrated load at the column face (Lp 0) lies inside every hinge: it
// is taken at the hinge, so Vp carries all of it, (2 Mpr + Pg L1 + Wg L1^2 /
// 2) / L1, and no distance to the hinge prints negative.
TEST_F(FemaReportTest, ALoadInsideTheHingeIsTakenAtTheHinge) {
    for (const FemaReportType& type :
         {kBoltedWeb, kWeldedWeb, kReduced, kFreeFlange, kWeldedPlate}) {
        SCOPED_TRACE(type.code);
        Joint("W14X132", "OMF");
        Fema.Pg = 30;
        Fema.Lp = 0;
        Size(type);
        const std::string report = Report();
        using namespace fema350;
        EXPECT_EQ(Lp_h, 0);
        FEMA_REPORT_NEAR_PCT(Vp, (2 * Mpr + 30 * L1 + Wg * L1 * L1 / 2) / L1, 0.01);
        EXPECT_FLOAT_EQ(RFema.Mf, Mpr + Vp * Lpl);
        EXPECT_FALSE(std::regex_search(report, std::regex(R"(\(-[0-9.]+\))")))
            << "a negative number";
    }
}

// A W36 is no W360: the special frame types list W12 W14 W310 W360. A
// column named without an "X" has no designation to compare: any list of
// depths passes it, an empty one does not, and "ALL" passes every column.
TEST_F(FemaReportTest, ColumnDepthComparesWholeDesignations) {
    struct Case {
        const char* column;
        const char* list; ///< nullptr: the type's own list
        const char* line;
    };
    const char* ok = "Column Depth is Qualified.  (OK) ";
    const char* ng = "Column Depth is not Qualified.  (NG) ";
    for (const Case& c :
         {Case{"W36X150", nullptr, ng}, Case{"W14X132", nullptr, ok}, Case{"W14", nullptr, ok},
          Case{"BUILT-UP 1", nullptr, ok}, Case{"W14", "", ng}, Case{"W36X150", "ALL", ok}}) {
        SCOPED_TRACE(std::string(c.column) + " in " + (c.list ? c.list : "the type's list"));
        Joint("W14X132", "SMF");
        Size(kWeldedWeb);
        ASSERT_EQ(RFema.ColumnSections, "W12 W14 W310 W360");
        Column.Name = c.column;
        if (c.list) RFema.ColumnSections = c.list;
        EXPECT_EQ(Line(Report(), "Column Depth"), c.line);
    }
    Joint("W14X132", "OMF");
    Size(kBoltedWeb);
    RFema.ColumnMaterials = "A913-50/S75";
    Column.Material = "A913-50";
    EXPECT_EQ(Line(Report(), "Column Material"), "Column Material is Qualified.  (OK) ")
        << "materials stay a substring test";
}

TEST_F(FemaReportTest, MetricHeadPrintsTheLoadsInKilonewtonsAndMetres) {
    Size(kBoltedWeb);
    Units = "Metric";
    const std::string report = Report();
    EXPECT_FLOAT_EQ(MaximumDepth(), 920);
    EXPECT_NE(Line(report, "Uniform Load, Wg = ").find(" kN/m "), std::string::npos);
    EXPECT_NE(Line(report, "Distance from load P to Col. Face, Lp = ").find(" m "),
              std::string::npos);
    EXPECT_NE(Line(report, "Resultant of Concentrated Loads, P = ").find(" kN "),
              std::string::npos);
    Units = "US";
    EXPECT_FLOAT_EQ(MaximumDepth(), 36);
}

TEST_F(FemaReportTest, WithoutTheReportNothingIsWrittenOrChanged) {
    Size(kBoltedWeb);
    const FemaData fema = Fema;
    const MemberData beam = Beam;
    const float mf = fema350::Mf, vp = fema350::Vp, cpr = fema350::Cpr;
    LFema = FemaData{};
    SideName = "Left";
    OpenReportFile();
    ReportOn = 0;
    PrintFema();
    EXPECT_EQ(ReportLineCount, 0);
    EXPECT_EQ(Fema, fema);
    EXPECT_EQ(Beam, beam);
    EXPECT_EQ(fema350::Mf, mf);
    EXPECT_EQ(fema350::Vp, vp);
    EXPECT_EQ(fema350::Cpr, cpr);
}

TEST_F(FemaReportTest, AnUnknownCodeWritesTheHeadOnly) {
    Size(kBoltedWeb);
    RFema.TypeCode = "XYZ";
    const std::string report = Report();
    const auto lines = LinesOf(report);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), " ");
    EXPECT_EQ(lines[lines.size() - 2], "Distance from load P to Col. Face, Lp = 0 ft ");
    EXPECT_EQ(report.find("Cpr"), std::string::npos);
}

// The tab as the report leaves it: 0.44 (the web), 23.9 - 2 (0.68 + 0.75 +
// 0.375) + 2 x 0.125 = 20.54 long, 0.5 + 3 x 0.68 + 0.375 + 2 = 4.915 wide,
// a weld of 0.44 - 0.0625 = 0.3775; the type routine had rounded them.
TEST_F(FemaReportTest, WeldedWebWritesItsTabBackUnrounded) {
    Size(kWeldedWeb);
    ASSERT_FLOAT_EQ(WebPlate.Thickness, 0.5f);
    const std::string report = Report();
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    FEMA_REPORT_NEAR_PCT(WebPlate.Thickness, 0.44f, 0.01);
    FEMA_REPORT_NEAR_PCT(WebPlate.Length, 20.54f, 0.01);
    FEMA_REPORT_NEAR_PCT(WebPlate.Width, 4.915f, 0.01);
    FEMA_REPORT_NEAR_PCT(WebPlate.BeamWeld, 0.3775f, 0.01);
    EXPECT_EQ(WebPlate.BoltedOrWelded, "Welded");
    EXPECT_EQ(WebPlate.SupportWeldType, "FP");
    EXPECT_EQ(Line(report, "Thickness = "),
              "Thickness = 0.44in.  (same as beam web thikness)  (OK) ");
    EXPECT_EQ(Line(report, "Use: PL"), "Use: PL0.44in. X4.915in. X20.54in. ");
    EXPECT_EQ(Line(report, "Vf = "), "") << "the welded web writes no face shear";
    EXPECT_EQ(Line(report, "Mf = "), "");
}

// The golden report of the free flange. Its tab: Lff = 5.5 x 0.68 = 3.74, Vst 97.095 (the face
// shear), Tst = 13780 / 23.22 - 1.1 x 50 x 8.99 x 0.68 = 257.3, Hst = 23.9 -
// 1.36 - 4 = 18.54, W 7.48; the five thicknesses, the weld group with
// k = (7.48 - 3.74 - 1) / 18.54 and k2 = 3.74 / 18.54; the largest
// thickness, 1.3751, rounds to 1.5.
TEST_F(FemaReportTest, FreeFlangeSizesItsTabAgain) {
    Size(kFreeFlange);
    const std::string report = Report();
    ExpectGolden("fema_ff_us.txt", report);
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    const auto lines = LinesOf(report);
    const auto valueAfter = [&](const std::string& start) {
        const std::string line = LineAfter(lines, start);
        const std::size_t eq = line.rfind(" = ");
        return eq == std::string::npos ? -1.0f : std::stof(line.substr(eq + 3));
    };
    const auto valueOf = [&](const std::string& start) {
        const std::string line = LineStarting(lines, start);
        const std::size_t eq = line.rfind("= ");
        return eq == std::string::npos ? -1.0f : std::stof(line.substr(eq + 2));
    };
    FEMA_REPORT_NEAR_PCT(valueOf("Lff = "), 3.74f, 0.5);
    FEMA_REPORT_NEAR_PCT(valueOf("Vst = "), 97.095f, 0.5);
    const auto tst =
        std::find(lines.begin(), lines.end(), "Tst = Mf / (d - tf) - Ry * Fy * bf * tf  ");
    ASSERT_LT(tst + 2, lines.end());
    EXPECT_EQ(tst[2], "= 257.3 kips ");
    FEMA_REPORT_NEAR_PCT(valueOf("Plate length, Hst"), 18.54f, 0.5);
    FEMA_REPORT_NEAR_PCT(valueOf("Plate width, W"), 7.48f, 0.5);
    const std::vector<std::pair<const char*, float>> plates{{"Plt1 = ", 0.2418f},
                                                            {"Plt2 = ", 0.418f},
                                                            {"Plt3= ", 1.3293f},
                                                            {"Plt4= ", 1.3751f},
                                                            {"Plt5= ", 1.184f}};
    for (const auto& [start, t] : plates)
        FEMA_REPORT_NEAR_PCT(valueAfter(start), t, 0.5) << start;
    FEMA_REPORT_NEAR_PCT(valueOf("k = (W - Lff"), 0.1478f, 0.5);
    FEMA_REPORT_NEAR_PCT(valueOf("k2 = (W - Lff)"), 0.2017f, 0.5);
    FEMA_REPORT_NEAR_PCT(valueOf("Weld strength coefficient, C"), 0.673f, 1.0);
    EXPECT_EQ(LineStarting(lines, "Use tp = "), "Use tp = 1.5in. ");
    FEMA_REPORT_NEAR_PCT(WebPlate.Thickness, 1.5f, 0.01);
    FEMA_REPORT_NEAR_PCT(WebPlate.Length, 18.54f, 0.01);
    FEMA_REPORT_NEAR_PCT(WebPlate.Width, 7.48f, 0.01);
    EXPECT_EQ(PrintWeldCoefficient, 0) << "the coefficient lines are this report's only";
}

// Depth of cut 1.8125 (the type routine's), cut starting 5.625 from the face
// and 18 long, radius (1.8125^2 + 18^2 / 4) / (2 x 1.8125) = 23.251.
TEST_F(FemaReportTest, ReducedSectionDescribesTheCutAndChecksTheGrossSection) {
    Size(kReduced);
    const std::string report = Report();
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    FEMA_REPORT_NEAR_PCT(RFema.FlangeReduction, 1.8125f, 0.01);
    EXPECT_EQ(Line(report, "Dist. from col. face to mid-pnt."),
              "Dist. from col. face to mid-pnt. of reduced section = 14.625in. ");
    EXPECT_EQ(Line(report, "Chord Length"), "Chord Length of cut-out = 18in. ");
    EXPECT_EQ(Line(report, "Radius of cut-out"), "Radius of cut-out = 23.251in. ");
    EXPECT_EQ(Line(report, "Dist. from uncut edge"),
              "Dist. from uncut edge of beam flange to center of cut-out circle = 21.439in. ");
    EXPECT_EQ(Line(report, " Mf "), " Mf << (Ry*Z*Fy) = 1.1 * 200 * 50 = 110x10^2 k-in.   (OK) ");
    EXPECT_FLOAT_EQ(fema350::Cpr, 1.15f);

    // Without a cut the face moment passes the gross plastic moment.
    RFema.FlangeReduction = 0;
    const std::string uncut = Report();
    EXPECT_EQ(Line(uncut, " Mf ").rfind(" Mf  >_  (Ry*Z*Fy) = ", 0), 0u);
    EXPECT_NE(Line(uncut, " Mf ").find("   (NG) "), std::string::npos);
    EXPECT_FALSE(HasNonFiniteNumber(uncut)) << "no cut has no radius, and no NaN leaks";
}

// The plate the type routine sized, 12.25 x 11.75 x 1.25 with a 5/8 weld:
// Myf = Cy Mf at the plate end needs treq = 1.0034; the weld over
// Lw = 2 (12.25 - 0.5) + (8.99 - 2) = 30.49 needs 0.6066, and Min(1.25;
// 0.68) - 1/16 = 0.6175 leaves room for it.
TEST_F(FemaReportTest, WeldedPlateChecksItsThicknessAndWeld) {
    Size(kWeldedPlate);
    ASSERT_FLOAT_EQ(TopPlate.Length, 12.25f);
    ASSERT_FLOAT_EQ(TopPlate.Width, 11.75f);
    ASSERT_FLOAT_EQ(TopPlate.Thickness, 1.25f);
    ASSERT_FLOAT_EQ(TopPlate.BeamWeld, 0.625f);
    const std::string report = Report();
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    const auto lines = LinesOf(report);
    EXPECT_EQ(LineStarting(lines, "Flange Plate: PL"),
              "Flange Plate: PL 12.25 X 11.75 X 1.25 in. ");
    EXPECT_EQ(LineAfter(lines, " = (-23.9 + (23.9^2"), "= 1.0034 <_ 1.25in.  (OK) ");
    EXPECT_EQ(LineStarting(lines, " = 0.6066"), " = 0.6066 <_ 0.625in.  (OK) ");
    EXPECT_EQ(LineAfter(lines, "w_max = Min(tp; tf) - "), " = 0.6175 >> 0.6066in.  (OK) ");
    EXPECT_FLOAT_EQ(fema350::PlateLength, 12.25f);

    // A plate thinner than the flange: its largest weld, 0.5375, is short.
    TopPlate.Thickness = 0.6f;
    const auto tight = LinesOf(Report());
    EXPECT_NE(LineAfter(tight, "w_max = Min(tp; tf) - ").find("  (NG) "), std::string::npos);
}

// The bolted flange plate as the type routine leaves it: plates 13.16 x 9 x
// 1.5 of A36, two lines of four 1 in. bolts (Fv Ab = 75 x 0.7854) at 3 in.,
// 1.16 end distance, beam holes 1 1/16, plate holes 1 1/4, end offset 0.75
// and first bolt 2.25 (S1 = 3). Net flange 0.68 (8.99 - 2 x 1.125) = 4.583,
// Ae = 0.75 x 65 x 4.583 / 45 = 4.965; L_tf1 = 345.3 / (345.3 - 15) = 1.0454.
class FemaBoltedPlateReportTest : public FemaReportTest {
  protected:
    static void Plates() {
        Joint("W14X132", "OMF");
        Beam.EndOffset = 0.75f;
        Beam.ef = 2.25f;
        Beam.FlangeHoleTrans = 1.0625f;
        TopPlate.Length = 13.16f;
        TopPlate.Width = 9;
        TopPlate.Thickness = 1.5f;
        TopPlate.BoltRows = 4;
        TopPlate.BoltLines = 2;
        TopPlate.HoleLateral = 1.25f;
        TopPlate.BoltText = "1\"\u00D8 A490-X -STD ";
        TopPlateBolts = BoltData{};
        TopPlateBolts.Diameter = 1;
        TopPlateBolts.ConnectionType = "X ";
        TopPlateBolts.BoltStrength = 75;
        TopPlateBolts.SpacingLong = 3;
        TopPlateBolts.EdgeLong = 1.16f;
        Fema.TypeCode = "BFP";
        Fema.Description = "Bolted Flange Plate";
        Fema.RyBeam = 1.1f;
        Fema.RyColumn = 1.1f;
        SetFemaLimits("W36 W920", 5, 1.25f, "ALL");
        SideName = "Right";
        RFema = Fema;
        RBeam = Beam;
    }
};

// The golden report of the bolted flange plate on these records.
TEST_F(FemaBoltedPlateReportTest, NetSectionPlateAndFailureMoments) {
    Plates();
    const std::string report = Report();
    ExpectGolden("fema_bfp_us.txt", report);
    EXPECT_EQ(report.find("(NG)"), std::string::npos);
    const auto lines = LinesOf(report);
    const auto number = [](const std::string& line, const std::string& after) {
        const std::size_t at = line.rfind(after);
        if (at == std::string::npos) return -1.0f;
        return std::strtof(line.c_str() + at + after.size(), nullptr);
    };
    FEMA_REPORT_NEAR_PCT(number(LineAfter(lines, "= 0.75 * 65 * "), "= "), 4.965f, 0.5);
    FEMA_REPORT_NEAR_PCT(number(LineAfter(lines, "= 200 - ("), "= "), 173.3f, 0.5);
    FEMA_REPORT_NEAR_PCT(number(LineAfter(lines, "= 176 - "), "= "), 141.5f, 0.5);
    FEMA_REPORT_NEAR_PCT(number(LineStarting(lines, "L_tf1 = "), ")) = "), 1.0454f, 0.5);
    EXPECT_EQ(LineAfter(lines, "= 2 * 4 * ("), "= 117.7x10^2 >> 1.2*Myf = 102.9x10^2 k-in. (OK) ");
    // 12186, 11489 and 27464 against 1.2 x 8574.
    EXPECT_EQ(LineAfter(lines, "= 0.85 * 58 * ("),
              "= 121.9x10^2 >> 1.2*Myf = 102.9x10^2 k-in. (OK) ");
    EXPECT_EQ(LineAfter(lines, "= 65 * (200 - 2 * ("),
              "= 114.9x10^2 >> 1.2*Myf = 102.9x10^2 k-in. (OK) ");
    FEMA_REPORT_NEAR_PCT(number(LineAfter(lines, "= Min(2.4 * "), "= "), 1034, 0.5);
    EXPECT_EQ(LineAfter(lines, "= 1034 * ("), "= 274.6x10^2 >> 1.2*Myf = 102.9x10^2 k-in. (OK) ");
    FEMA_REPORT_NEAR_PCT(number(LineAfter(lines, "tpl = (-db"), ") / 2 = "), 1.1616f, 0.5);
    FEMA_REPORT_NEAR_PCT(number(LineAfter(lines, "Plate Force at Column Face"), ") = "), 405.1f,
                         0.5);
    EXPECT_EQ(LineStarting(lines, "Bolt threads"),
              "Bolt threads excluded from shear plane   (OK) ");
    EXPECT_EQ(LineStarting(lines, "Bolt diameter"), "Bolt diameter <_  1.125 in.  (OK) ");
}

TEST_F(FemaBoltedPlateReportTest, LimitCasesReadAsTheirRules) {
    // A net section as large as the gross one takes the gross area.
    Plates();
    RBeam.FlangeHoleTrans = -0.0625f;
    RBeam.Fu = 60;
    RBeam.Fy = 50;
    {
        const auto lines = LinesOf(Report());
        EXPECT_NE(LineAfter(lines, "= 0.75 * 60 * ").find("  Use:  Ae = 6.1132"),
                  std::string::npos);
    }
    // Fewer bolts: the bolts' failure moment falls short of 1.2 Myf.
    Plates();
    TopPlate.BoltRows = 2;
    const auto lines = LinesOf(Report());
    const std::string bolts = LineAfter(lines, "= 2 * 2 * (");
    EXPECT_NE(bolts.find(" <_ 1.2*Myf = "), std::string::npos) << bolts;
    EXPECT_NE(bolts.find(" (NG) "), std::string::npos) << bolts;
}

TEST_F(FemaReportTest, BadInputFailsItsLineWithoutDividingByZero) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const std::vector<Case> cases{
        {"column without X and no depths listed",
         [] {
             Column.Name = "W14";
             RFema.ColumnSections.clear();
         }},
        {"span 0", [] { RFema.L = 0; }},
        {"span inside the column", [] { RFema.L = 10; }},
        {"beam without depth",
         [] {
             RBeam.d = 0;
             RBeam.Name = "W24";
         }},
        {"beam without strength", [] { RBeam.Fy = 0; }},
    };
    for (const FemaReportType& type :
         {kBoltedWeb, kWeldedWeb, kFreeFlange, kReduced, kWeldedPlate}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type.code) + ": " + c.what);
            Joint("W14X132", "OMF");
            Size(type);
            c.breakIt();
            const std::string report = Report();
            EXPECT_NE(report.find("(NG)"), std::string::npos);
            for (float v : {fema350::Cpr, fema350::Mpr, fema350::Vp, fema350::Mf, fema350::Cy,
                            fema350::Vg, Fema.Vf})
                EXPECT_TRUE(std::isfinite(v));
            for (const std::string& line : LinesOf(report))
                if (HasNonFiniteNumber(line)) {
                    EXPECT_NE(line.find("(NG)"), std::string::npos) << line;
                }
        }
    }
}

} // namespace
