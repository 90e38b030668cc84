// The fabricated tee from a gusset or a side beam to the column face: the
// flange and its welds, the stem's bolt pattern and thickness, the stem weld,
// the flags the drawings read and the report section.
#include "brace/interfaces/fabricated_tee.h"

#include "brace/interfaces/fabricated_tee_terms.h"
#include "brace/kernel/bearing.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "interfaces_fixture.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

using brace::FabricatedTees;
using brace::GussetData;
using brace_interfaces_test::InterfacesTest;
using kestrum_test::ExpectGolden;

bool TeeReportHas(const std::string& report, const std::string& line) {
    return report.find("\r\n" + line + "\r\n") != std::string::npos;
}

/// Brace 3's 1/2 in. gusset (24 in. on the column, 0.5 in. off it, first
/// bolt 3 in. down) on an HSS12X12X1/2 face in plane; A36 tee plates, 3/4
/// in. A325-N bolts (15.9 kips) at 3 in. with 1.5 in. edges and 13/16 in.
/// holes, E70; H1 50, H2 40, V 95 kips, no moment; nothing sized yet.
class TeeTest : public InterfacesTest {
  protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        UseUnits(false);
    }

    /// The fixture in inches, or its twin in millimetres and newtons.
    void UseUnits(bool metric) {
        metric_ = metric;
        Use("LRFD", metric ? "Metric" : "US");
        const float in = metric ? 25.4f : 1.0f;
        const float ksi = metric ? 6.895f : 1.0f;
        const float kip = metric ? 4448.2f : 1.0f;
        brace::member[0].WebOrientation.value = std::string("In Plane");
        brace::SectionRecord& column = brace::MemberSection[0];
        column.Name = "HSS12X12X1/2";
        column.BF = column.d = 12 * in;
        column.tf = column.tw = 0.465f * in;
        brace::ColumnConnectionType[3] = "Fabricated Tee";
        brace::GussetRecord& g = GussetData[3];
        g.Thickness = 0.5f * in;
        g.ColumnSide = 24 * in;
        g.ColumnSetback = 0.5f * in;
        g.Fy = 36 * ksi;
        g.Fu = 58 * ksi;
        brace::FabricatedTeeRecord tee;
        tee.Fy = 36 * ksi;
        tee.Fu = 58 * ksi;
        tee.Eh2 = tee.Eh1 = tee.Ev1 = 1.5f * in;
        tee.Ev2 = 3 * in;
        tee.StemHoleAlong = tee.StemHoleAcross = 0.8125f * in;
        tee.MemberHoleAlong = tee.MemberHoleAcross = 0.8125f * in;
        tee.Bolts = "3/4\" A325-N";
        FabricatedTees[3] = tee;
        brace::BoltRecord bolts;
        bolts.Diameter = 0.75f * in;
        bolts.ConnectionType = "N ";
        bolts.HoleType = "STD ";
        bolts.SpacingLong = bolts.SpacingTrans = 3 * in;
        bolts.EdgeLongMember = 1.5f * in;
        bolts.ShearStrength = 15.9f * kip;
        bolts.StdHole = 0.8125f * in;
        bolts.MinEdge = 1.25f * in;
        brace::ConnectionBolts[3] = bolts;
        brace::ElectrodeStrength = 70 * ksi;
        H1 = 50 * kip;
        H2 = 40 * kip;
        V = 95 * kip;
        M = 0;
    }

    void Design(int m = 3) { brace::DesignFabricatedTee(m, H1, H2, V, M); }

    std::string Report(int m = 3) {
        return BraceReportOf([&] { Design(m); });
    }

    /// A right (1) or left (2) W18X50 beam on the same face, 0.5 in. off it.
    void Beam(int m) {
        brace::ColumnConnectionType[m] = "Fabricated Tee";
        brace::SectionRecord& s = brace::MemberSection[m];
        s.d = 18;
        s.tw = 0.355f;
        s.T = 15.5f;
        s.k_Detailing = 1.25f;
        brace::BeamEndSetback[m] = 0.5f;
        FabricatedTees[m] = FabricatedTees[3];
        brace::ConnectionBolts[m] = brace::ConnectionBolts[3];
        brace::GussetData[m].Fu = 58;
        brace::member[m].Fy = 50;
        brace::member[m].Fu = 65;
    }

    bool metric_ = false;

  public:
    float H1 = 0, H2 = 0, V = 0, M = 0;
};

TEST_F(TeeTest, FirstCallSizesFlangeBoltsAndStem) {
    Design();
    const brace::FabricatedTeeRecord& tee = FabricatedTees[3];
    EXPECT_FLOAT_EQ(tee.FlangeWidth, 12);
    EXPECT_EQ(brace::TeeFlangeNarrow[3], 0);
    EXPECT_EQ(brace::TeeWiderThanColumnFace[3], 0);
    EXPECT_FLOAT_EQ(tee.FlangeWeld, 0.3125f);
    EXPECT_FLOAT_EQ(tee.FlangeThickness, 2); // bending: 1.7568 in. on the first 6 in. length
    EXPECT_FLOAT_EQ(GussetData[3].ColumnSetback, 2);
    EXPECT_EQ(tee.Nh, 2);
    EXPECT_EQ(tee.Nv, 6);
    EXPECT_FLOAT_EQ(tee.Depth, 8);
    EXPECT_FLOAT_EQ(tee.Length, 18);
    EXPECT_FLOAT_EQ(tee.StemThickness, 0.75f); // buckling raises 0.3341 to 0.7091
    EXPECT_FLOAT_EQ(tee.StemWeld, 0.1875f);
    EXPECT_EQ(brace::TeeBolts[3].Rows, 12);
    EXPECT_EQ(brace::TeeBolts[3].Count, 6);
    EXPECT_EQ(brace::ConnectionBolts[3].Rows, 6);
    EXPECT_EQ(brace::WeldedToColumn[3], 0);
    EXPECT_FLOAT_EQ(brace::GeomPointY[100] - brace::GeomPointY[97], 18);
}

TEST_F(TeeTest, RepeatedCallThinsTheFlangeButNeverPullsTheGussetBack) {
    Design();
    Design();
    EXPECT_FLOAT_EQ(FabricatedTees[3].FlangeThickness, 1.25f); // 1.0143 on 18 in.
    EXPECT_FLOAT_EQ(GussetData[3].ColumnSetback, 2);
    EXPECT_FLOAT_EQ(FabricatedTees[3].Length, 18);
}

TEST_F(TeeTest, FlangeWidthAndWeldKindFollowTheColumnFace) {
    const struct {
        const char* orientation;
        float bf, d, typed; // typed width, 0 for none
        float width;
        int16_t narrow, wider;
    } cases[] = {
        {"In Plane", 8.07f, 12, 0, 8.0f, 0, 0},   // rounded down to a quarter
        {"Out of Plane", 8.07f, 12, 0, 12, 0, 0}, // the depth is the face
        {"In Plane", 8, 12, 6, 6, -1, 0},         // narrower: fillet welds
        {"In Plane", 8, 12, 8, 8, 0, 0},          // as wide: neither flag
        {"In Plane", 8, 12, 9, 9, 0, -1},         // wider: flare bevel, flagged
    };
    for (const auto& c : cases) {
        UseUnits(false);
        brace::member[0].WebOrientation.value = std::string(c.orientation);
        brace::MemberSection[0].BF = c.bf;
        brace::MemberSection[0].d = c.d;
        brace::TeeFlangeWidthSpecified[3] = c.typed > 0 ? -1 : 0;
        FabricatedTees[3].FlangeWidth = c.typed;
        Design();
        EXPECT_FLOAT_EQ(FabricatedTees[3].FlangeWidth, c.width) << c.bf << " " << c.typed;
        EXPECT_EQ(brace::TeeFlangeNarrow[3], c.narrow) << c.typed;
        EXPECT_EQ(brace::TeeWiderThanColumnFace[3], c.wider) << c.typed;
    }
}

TEST_F(TeeTest, NarrowFlangeFilletIsTheLargerOfRequiredAndMinimum) {
    brace::MemberSection[0].BF = 8;
    brace::TeeFlangeWidthSpecified[3] = -1;
    FabricatedTees[3].FlangeWidth = 6;
    // Light forces: the minimum for the flange and the 0.465 in. wall governs.
    H1 = H2 = 5;
    V = 10;
    Design();
    const float tf = FabricatedTees[3].FlangeThickness;
    EXPECT_FLOAT_EQ(FabricatedTees[3].FlangeWeld, tf <= 0.5f ? 0.1875f : 0.25f);
    // Heavy forces on a short tee: the required leg governs and stays above
    // the 0.625 t / 0.707 default of 7/16.
    UseUnits(false);
    brace::MemberSection[0].BF = 8;
    brace::TeeFlangeWidthSpecified[3] = -1;
    FabricatedTees[3].FlangeWidth = 6;
    brace::TeeRowsSpecified[3] = brace::TeeLinesSpecified[3] = -1;
    FabricatedTees[3].Nh = 4;
    FabricatedTees[3].Nv = 2;
    H1 = 150;
    V = 300;
    Design();
    const brace::FabricatedTeeRecord& tee = FabricatedTees[3];
    const float R = std::sqrt(150.0f * 150 + 300.0f * 300);
    const float wr = R / (0.75f * 0.6f * 1.414f * 70 * tee.Length);
    EXPECT_GE(tee.FlangeWeld, wr);
    EXPECT_LT(tee.FlangeWeld - wr, 0.0625f);
}

TEST_F(TeeTest, MomentLengthensTheTeeCallByCall) {
    // 1500 k-in. on two rows of two bolts: the welds set the length. The
    // first call grows 6 in. to 40.92 in. (R 805.6 kips at 6 in., 186.05 at
    // 40.92), where R settles, and keeps the weld length of that pass, 9.45
    // in.; the next call starts there and ends at 11.97 in.
    M = 1500;
    brace::TeeRowsSpecified[3] = brace::TeeLinesSpecified[3] = -1;
    FabricatedTees[3].Nh = 2;
    FabricatedTees[3].Nv = 2;
    Design();
    EXPECT_NEAR(FabricatedTees[3].Length, 9.450f, 2e-3f);
    Design();
    EXPECT_NEAR(FabricatedTees[3].Length, 11.97f, 1e-2f);
}

TEST_F(TeeTest, BoltRowLimitsOfBeamAndGusset) {
    const struct {
        int m;
        float side, Sv, edge;
        int16_t nmax, nmin;
    } cases[] = {
        {1, 10, 3, 1.25f, 3, 2}, // beam web T 10
        {3, 20, 3, 1.5f, 6, 4},  // gusset edge 20 with ev2 3
        {3, 7, 3, 1.5f, 1, 2},   // short edge: fewer rows allowed than needed
    };
    for (const auto& c : cases) {
        UseUnits(false);
        if (c.m <= 2) {
            Beam(c.m);
            brace::MemberSection[c.m].T = c.side;
        } else {
            GussetData[c.m].ColumnSide = c.side;
        }
        brace::TeeBolts[c.m] = brace::ConnectionBolts[c.m];
        brace::TeeBolts[c.m].SpacingLong = c.Sv;
        brace::TeeBolts[c.m].EdgeLongMember = c.edge;
        brace::TeeTerms k;
        k.m = c.m;
        k.beam = c.m <= 2;
        brace::TeeBoltRowLimits(k);
        EXPECT_EQ(k.nmax, c.nmax) << c.side;
        EXPECT_EQ(k.nmin, c.nmin) << c.side;
    }
}

TEST_F(TeeTest, ShortGussetEdgeAddsLinesUntilTheBoltsSuffice) {
    GussetData[3].ColumnSide = 7; // one row allowed, two needed
    Design();
    const brace::FabricatedTeeRecord& tee = FabricatedTees[3];
    EXPECT_GE(tee.Nh, 5); // past four lines: the row limit never stopped it
    EXPECT_EQ(tee.Nv, 2);
}

TEST_F(TeeTest, FixedRowsHoldAndLinesGrow) {
    brace::FixedConnectorRows = 3;
    FabricatedTees[3].Nv = 3;
    Design();
    EXPECT_EQ(FabricatedTees[3].Nv, 3);
    EXPECT_GE(FabricatedTees[3].Nh, 2);
}

TEST_F(TeeTest, BeamsCentreTheirRowsOnTheirOwnDepth) {
    // The left beam's work point lies 6 in. below the joint's: its bolts stay
    // on its web all the same.
    for (int m : {1, 2}) {
        UseUnits(false);
        Beam(m);
        brace::member[2].WorkPointY = -6;
        brace::TeeRowsSpecified[m] = -1;
        FabricatedTees[m].Nv = 4;
        Design(m);
        EXPECT_FLOAT_EQ(FabricatedTees[m].Ev2, 4.5f) << m;
    }
}

TEST_F(TeeTest, TypedLinesWithFixedRowsThatNeverSufficeEnd) {
    brace::TeeLinesSpecified[3] = -1;
    FabricatedTees[3].Nh = 1;
    brace::FixedConnectorRows = 2;
    FabricatedTees[3].Nv = 2;
    const std::string report = Report();
    EXPECT_EQ(FabricatedTees[3].Nh, 1);
    EXPECT_EQ(FabricatedTees[3].Nv, 2);
    EXPECT_NE(report.find("Rn = C*Fv = 0.8265 * 15.9 = 13.141 << 107.4 kips (NG)"),
              std::string::npos)
        << report;
}

TEST_F(TeeTest, BadInputEndsWithoutNumbersThatAreNot) {
    const struct {
        const char* what;
        void (*spoil)(TeeTest&);
    } cases[] = {
        {"no force", [](TeeTest& t) { t.H1 = t.H2 = t.V = 0; }},
        {"no bolt strength", [](TeeTest&) { brace::ConnectionBolts[3].ShearStrength = 0; }},
        {"no yield", [](TeeTest&) { FabricatedTees[3].Fy = 0; }},
        {"no electrode", [](TeeTest&) { brace::ElectrodeStrength = 0; }},
        {"no flange weld",
         [](TeeTest&) {
             brace::TeeFlangeWeldSpecified[3] = -1;
             FabricatedTees[3].FlangeWeld = 0;
         }},
        {"no spacing",
         [](TeeTest&) {
             brace::ConnectionBolts[3].SpacingLong = 0;
             brace::ConnectionBolts[3].SpacingTrans = 0;
         }},
    };
    for (const auto& c : cases) {
        UseUnits(false);
        c.spoil(*this);
        const std::string report = Report();
        const brace::FabricatedTeeRecord& tee = FabricatedTees[3];
        for (float x : {tee.Length, tee.FlangeThickness, tee.StemThickness, tee.StemWeld,
                        tee.FlangeWeld, tee.Depth, GussetData[3].ColumnSetback})
            EXPECT_TRUE(std::isfinite(x)) << c.what;
        EXPECT_EQ(report.find("nan"), std::string::npos) << c.what;
        EXPECT_EQ(report.find("inf"), std::string::npos) << c.what;
        if (std::string(c.what) != "no force") {
            EXPECT_NE(report.find("(NG)"), std::string::npos) << c.what;
        }
    }
}

/// The numbers of a report line in order ("0,5" and "123.5x10^2" as well).
std::vector<double> TeeReportNumbers(const std::string& line) {
    static const std::regex number(R"(([0-9]+(?:[.,][0-9]*)?)(?:x10\^([0-9]+))?)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it) {
        double x = brace::ParseNumber((*it)[1].str());
        if ((*it)[2].matched) x *= std::pow(10.0, std::stoi((*it)[2].str()));
        out.push_back(x);
    }
    return out;
}

/// The line after the first line that holds `formula`.
std::string TeeLineAfter(const std::string& report, const std::string& formula) {
    const std::size_t at = report.find(formula);
    if (at == std::string::npos) return "";
    const std::size_t begin = report.find("\r\n", at) + 2;
    const std::size_t end = report.find("\r\n", begin);
    return report.substr(begin, end - begin);
}

TEST_F(TeeTest, StemBearingIsPerUnitThicknessInBothUnits) {
    // The bearing helpers already carry the bolt diameter: the strength is
    // ef Nh (Fbe + Fbs (Nv - 1)) t, in inches and in millimetres alike.
    for (bool metric : {false, true}) {
        UseUnits(metric);
        const std::string report = Report();
        const std::string formula = "Rn  = ef * Nh*(Fbe + Fbs * (Nl - 1)) * t\r\n";
        ASSERT_NE(report.find(formula), std::string::npos) << metric;
        const std::vector<double> terms = TeeReportNumbers(TeeLineAfter(report, formula));
        ASSERT_EQ(terms.size(), 7u) << metric; // ef Nh Fbe Fbs Nv 1 t
        const std::string result = TeeLineAfter(report, TeeLineAfter(report, formula));
        const std::vector<double> shown = TeeReportNumbers(result);
        ASSERT_FALSE(shown.empty()) << result;
        const double Rv = terms[0] * terms[1] * (terms[2] + terms[3] * (terms[4] - 1)) * terms[6];
        EXPECT_NEAR(shown[0], Rv, 2e-3 * Rv) << result;
        EXPECT_EQ(report.find("* db * t"), std::string::npos);
    }
}

TEST_F(TeeTest, MetricMinimumThicknessIsThatOfTheSamePlateInInches) {
    // Light shear on a long tee: only the slenderness limit sizes the stem.
    for (bool metric : {false, true}) {
        UseUnits(metric);
        const float kip = metric ? 4448.2f : 1.0f;
        brace::TeeRowsSpecified[3] = brace::TeeLinesSpecified[3] = -1;
        FabricatedTees[3].Nh = 1;
        FabricatedTees[3].Nv = 7;
        H1 = H2 = 0;
        V = 5 * kip;
        Design();
        const float L = FabricatedTees[3].Length;
        const float limit = L * 6 / 418; // Fy 36 ksi
        EXPECT_GE(FabricatedTees[3].StemThickness, limit) << metric;
        EXPECT_LT(FabricatedTees[3].StemThickness, limit + (metric ? 2.0f : 0.0626f)) << metric;
    }
}

TEST_F(TeeTest, ReportLinesOfTheFlangeAndStem) {
    const std::string report = Report();
    EXPECT_TRUE(
        TeeReportHas(report, "Flange to Column Weld: (Effective throat = 5/16\") Flare-Bevel"));
    EXPECT_TRUE(TeeReportHas(report, "Stem and Flange Plate develop the weld capacity. (OK)"));
    EXPECT_NE(report.find("   Vert. Edge Dist. on Gusset = "), std::string::npos);
    EXPECT_NE(report.find(" ksi OK\r\n"), std::string::npos);
    EXPECT_EQ(report.find("slotted holes"), std::string::npos);
}

TEST_F(TeeTest, SlottedHoleNoteOnlyForBearingBoltsInSlots) {
    const struct {
        const char *type, *hole;
        bool note;
    } cases[] = {{"N ", "SSLN", true}, {"N ", "STD ", false}, {"SC", "SSLN", false}};
    for (const auto& c : cases) {
        UseUnits(false);
        brace::ConnectionBolts[3].ConnectionType = c.type;
        brace::ConnectionBolts[3].HoleType = c.hole;
        const std::string report = Report();
        EXPECT_EQ(
            TeeReportHas(report, "3and consider using standard holes or slip critical bolts."),
            c.note)
            << c.type << c.hole;
    }
}

TEST_F(TeeTest, GoldenFixtureLrfdUs) {
    Design();
    ExpectGolden("fabricated_tee_lrfd_us.txt", Report());
}

TEST_F(TeeTest, GoldenNarrowBeamTeeAsdMetric) {
    UseUnits(true);
    Use("ASD", "Metric");
    Beam(1);
    brace::SectionRecord& s = brace::MemberSection[1];
    s.d = 457;
    s.tw = 9;
    s.T = 394;
    s.k_Detailing = 32;
    brace::BeamEndSetback[1] = 13;
    brace::GussetData[1].Fu = 400;
    brace::member[1].Fy = 345;
    brace::member[1].Fu = 450;
    FabricatedTees[1].Bolts = " M20 A325M-N";
    brace::MemberSection[0].BF = 203;
    brace::TeeFlangeWidthSpecified[1] = -1;
    FabricatedTees[1].FlangeWidth = 152;
    H1 = 50000;
    H2 = 30000;
    V = 200000;
    Design(1);
    ExpectGolden("fabricated_tee_narrow_beam_asd_metric.txt", Report(1));
}

} // namespace
