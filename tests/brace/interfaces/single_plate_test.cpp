// The single plate welded to the column: its bolt group search, the plate
// thickness through every check, the buckling of the plate, its weld and
// setback, and its report section. One joint: brace 3's 1/2 in. A36 gusset,
// 24 in. along a W14X90 flange, on a 3/4 in. A325-N single plate.

#include "brace/interfaces/plate_buckling.h"
#include "brace/interfaces/single_plate.h"
#include "brace/interfaces/single_plate_terms.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "kernel/globals.h"
#include "tests/brace/kernel/strength_fixture.h"
#include "windows/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace single_plate_test {

using brace_strength_test::StrengthTest;

bool HasLine(const std::string& report, const std::string& wanted) {
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == wanted) return true;
    }
    return false;
}

bool Contains(const std::string& report, const std::string& part) {
    return report.find(part) != std::string::npos;
}

class SinglePlateTest : public StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        JoinBraceThree();
    }

    /// Brace 3's gusset on a single plate welded to the column flange.
    static void JoinBraceThree() {
        using namespace brace;
        Pi = 3.14159265f;
        DegToRad = Pi / 180;
        ElectrodeStrength = 70;
        member[0].Section = "W14X90";
        member[0].WebOrientation.value = std::string("In Plane");
        member[0].Fu = 65;
        SectionType[0] = 0;
        MemberSection[0].d = 14;
        MemberSection[0].tf = 0.71f;
        MemberSection[0].tw = 0.44f;
        member[3].Section = "WT8X28.5";
        ColumnConnectionType[3] = "Single Plate";
        GussetRecord& g = GussetData[3];
        g.Thickness = 0.5f;
        g.Fy = 36;
        g.Fu = 58;
        g.ColumnSide = 24;
        g.ColumnSetback = 0.5f;
        InterfaceForces[3][kCompressionCase].Vc = 76;
        SinglePlateRecord& p = SinglePlates[3];
        p = {};
        p.Fy = 36;
        p.Fu = 58;
        p.TopDistance = 3;
        p.MemberEdgeDistance = 1.5f;
        p.VerticalEdgeDistance = 1.5f;
        p.HorizontalEdgeDistance = 1.5f;
        p.MemberHoleAcross = p.MemberHoleAlong = 0.8125f;
        p.PlateHoleAcross = p.PlateHoleAlong = 0.8125f;
        p.Bolts = " 3/4\" A325-N";
        BoltRecord& b = ConnectionBolts[3];
        b = {};
        b.Diameter = 0.75f;
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.SpacingLong = 3;
        b.SpacingTrans = 3;
        b.EdgeLongMember = 1.5f;
        b.ShearStrength = 15.9f;
        b.StdHole = 0.8125f;
        b.MinEdge = 1.25f;
    }

    static float Design(int m = 3, float Ht = 50, float Hc = 40, float V = 95, float M = 0) {
        brace::DesignSinglePlate(m, Ht, Hc, V, M);
        return M;
    }

    /// A side beam 1 (W18X50) on a single plate; transfer force T.
    static void JoinBeamOne(float T) {
        using namespace brace;
        member[1].Section = "W18X50";
        member[1].Fu = 65;
        member[1].Fy = 50;
        ColumnConnectionType[1] = "Single Plate";
        MemberSection[1].d = 18;
        MemberSection[1].tw = 0.355f;
        MemberSection[1].T = 15.5f;
        MemberSection[1].k_Detailing = 1.25f;
        BeamEndSetback[1] = 0.5f;
        TransferTensionRight = T;
        TransferCompressionRight = 0;
        SinglePlates[1] = SinglePlates[3];
        ConnectionBolts[1] = ConnectionBolts[3];
    }
};

TEST_F(SinglePlateTest, FixtureSizesGroupPlateAndWeld) {
    using namespace brace;
    Design();
    const SinglePlateRecord& p = SinglePlates[3];
    EXPECT_EQ(p.Lines, 2);
    EXPECT_EQ(p.Rows, 5);
    EXPECT_EQ(SinglePlateBolts[3].Count, 10);
    EXPECT_EQ(SinglePlateBolts[3].Rows, 5);
    EXPECT_EQ(ConnectionBolts[3].Rows, 5);
    EXPECT_FLOAT_EQ(p.Width, 6.5f);
    EXPECT_FLOAT_EQ(p.Length, 15);
    // Buckling governs: 0.6532 in. rounds to 3/4.
    EXPECT_FLOAT_EQ(p.Thickness, 0.75f);
    EXPECT_FLOAT_EQ(p.WeldSize, 0.25f);
    EXPECT_FLOAT_EQ(GussetData[3].ColumnSetback, 0.5f);
    EXPECT_EQ(WeldedToColumn[3], 0);
    EXPECT_EQ(brace::ReportOn, 0);
}

TEST_F(SinglePlateTest, SearchGrowsRowsThenLinesUntilTheGroupCarries) {
    using namespace brace;
    BoltLineSearchInput in;
    in.nmin = 4;
    in.nmax = 7;
    in.gusset = true;
    in.firstLine = 2;
    in.sv = in.sh = 3;
    in.H = 50;
    in.V = 95;
    in.R = 107.35f;
    in.Fv = 15.9f;
    const BoltLineSearchResult r = SearchBoltLines(in);
    EXPECT_EQ(r.lines, 2);
    EXPECT_EQ(r.rows, 5);
    EXPECT_NEAR(r.C, 7.36f, 0.074f);
    EXPECT_NEAR(r.theta / (3.14159265f / 180), 27.76f, 0.01f);
    // One line of seven rows falls short, which is why a second line came.
    in.rowsTyped = in.linesTyped = true;
    in.typedLines = 1;
    in.typedRows = 7;
    const BoltLineSearchResult one = SearchBoltLines(in);
    EXPECT_NEAR(one.C, 6.39f, 0.064f);
    EXPECT_LT(one.Rb, 107.35f);
}

TEST_F(SinglePlateTest, SearchRulesForTypedAndFixedCounts) {
    using namespace brace;
    struct Case {
        const char* what;
        bool rowsTyped, linesTyped, rowsFixed, gusset;
        int16_t typedRows, typedLines;
        float Fv;
        int16_t lines, rows;
    };
    const Case cases[] = {
        // Typed rows short of nmax: lines grow past four until the group carries.
        {"rows typed", true, false, false, true, 2, 0, 15.9f, 10, 2},
        // Typed lines on a gusset: the rows grow past what the edge holds.
        {"lines typed, gusset", false, true, false, true, 0, 1, 15.9f, 1, 9},
        // Typed lines on a beam stop at nmax rows, short or not.
        {"lines typed, beam", false, true, false, false, 0, 1, 15.9f, 1, 7},
        {"fixed rows", false, false, true, true, 4, 0, 15.9f, 4, 4},
        // No bolt strength: four lines of nmax rows, no hang.
        {"no strength", false, false, false, true, 0, 0, 0, 4, 7},
        // No bolt strength with a held count: ends past 60 bolts.
        {"no strength, rows typed", true, false, false, true, 5, 0, 0, 12, 5},
        {"no strength, lines typed", false, true, false, true, 0, 2, 0, 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoltLineSearchInput in;
        in.nmin = 4;
        in.nmax = 7;
        in.firstLine = 2;
        in.sv = in.sh = 3;
        in.H = 50;
        in.V = 95;
        in.R = 130;
        in.Fv = c.Fv;
        in.rowsTyped = c.rowsTyped;
        in.linesTyped = c.linesTyped;
        in.rowsFixed = c.rowsFixed;
        in.gusset = c.gusset;
        in.typedRows = c.typedRows;
        in.typedLines = c.typedLines;
        const BoltLineSearchResult r = SearchBoltLines(in);
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.rows, c.rows);
        EXPECT_TRUE(std::isfinite(r.C));
        if (r.Rb < in.R) continue;
        // The search ends at the first group that carries: one line fewer
        // (the rows held) falls short.
        BoltLineSearchInput fewer = in;
        fewer.rowsTyped = fewer.linesTyped = true;
        fewer.typedRows = r.rows;
        fewer.typedLines = static_cast<int16_t>(r.lines - 1);
        if (c.rowsTyped || c.rowsFixed) EXPECT_LT(SearchBoltLines(fewer).Rb, in.R);
    }
    // An edge too short for nmin rows lifts the four-line limit; with no
    // bolt strength the lines stop at 60 bolts.
    BoltLineSearchInput shortEdge;
    shortEdge.nmin = 4;
    shortEdge.nmax = 3;
    shortEdge.gusset = true;
    shortEdge.firstLine = 2;
    shortEdge.sv = shortEdge.sh = 3;
    shortEdge.H = 50;
    shortEdge.V = 95;
    shortEdge.R = 130;
    const BoltLineSearchResult r = SearchBoltLines(shortEdge);
    EXPECT_EQ(r.rows, 4);
    EXPECT_EQ(r.lines, 15);
}

TEST_F(SinglePlateTest, BucklingFactorRowsAndSlenderness) {
    using namespace brace;
    // K by 2c/ho: on a bound takes that row, just above the next.
    struct KCase {
        float c, ho, K;
    };
    for (const KCase& k : {KCase{2.5f, 10, 6}, KCase{2.55f, 10, 4.5f}, KCase{2, 15, 13}}) {
        SCOPED_TRACE(k.c);
        // With a thick plate Q is 1, so the result shows PhiY Fy only; the
        // slenderness below shows K.
        EXPECT_NEAR(PlateBucklingFactor(k.c, k.ho, 36, 10), 0.9f * 36, 1e-3f);
    }
    // Q by slenderness m: tp chosen so that m is 0.7, 1.0 and 2.0 at K = 13.
    const float root = std::sqrt(36.0f / 13) * 15 / (0.98f * std::sqrt(29000.0f) * 2);
    struct QCase {
        float m, Q;
    };
    for (const QCase& q : {QCase{0.7f, 1}, QCase{1.0f, 0.854f}, QCase{2.0f, 0.325f}}) {
        SCOPED_TRACE(q.m);
        EXPECT_NEAR(PlateBucklingFactor(2, 15, 36, root / q.m), 0.9f * 36 * q.Q, 2e-3f);
    }
}

TEST_F(SinglePlateTest, BucklingRaisesSilentlyAndOnlyReportsInTheReportPass) {
    using namespace brace;
    Design();
    float t = 0.4657f;
    PlateBuckling(3, 40, t, 0, 76);
    // Raised in 1/16 in. steps from the bending thickness.
    EXPECT_NEAR(t, 0.4657f + 3 * 0.0625f, 1e-4f);
    float thin = 0.25f;
    const std::string report = BraceReportOf([&] { PlateBuckling(3, 40, thin, 0, 76); });
    EXPECT_FLOAT_EQ(thin, 0.25f);
    EXPECT_TRUE(Contains(report, " ksi NG"));
    // A plate that already passes comes back unchanged.
    float thick = 1.0f;
    PlateBuckling(3, 40, thick, 0, 76);
    EXPECT_FLOAT_EQ(thick, 1.0f);
    // No yield strength: nothing to raise towards, and no hang.
    SinglePlates[3].Fy = 0;
    float none = 0.25f;
    PlateBuckling(3, 40, none, 0, 76);
    EXPECT_FLOAT_EQ(none, 0.25f);
}

TEST_F(SinglePlateTest, APlateWithoutStrengthNeverReadsOk) {
    using namespace brace;
    // No yield strength, no length or no thickness leaves Pn and Mn at 0:
    // the interaction ratio would be 0, but nothing carries the load.
    struct Case {
        const char* what;
        float Fy, L, t;
    };
    for (const Case c : {Case{"no yield strength", 0, 15, 0.75f}, Case{"no length", 36, 0, 0.75f},
                         Case{"no thickness", 36, 15, 0}}) {
        SCOPED_TRACE(c.what);
        JoinBraceThree();
        Design();
        SinglePlates[3].Fy = c.Fy;
        SinglePlates[3].Length = c.L;
        float t = c.t;
        const std::string report = BraceReportOf([&] { PlateBuckling(3, 40, t, 0, 76); });
        EXPECT_TRUE(HasLine(report, "= no strength (Pn or Mn is 0) >> 1.0 NG")) << report;
        EXPECT_FALSE(Contains(report, " <_ 1.0 OK")) << report;
    }
    // The design pass grows a plate of no thickness until it carries.
    JoinBraceThree();
    Design();
    float t = 0;
    PlateBuckling(3, 40, t, 0, 76);
    EXPECT_GT(t, 0.0f);
    const std::string report = BraceReportOf([&] { PlateBuckling(3, 40, t, 0, 76); });
    EXPECT_TRUE(Contains(report, " <_ 1.0 OK")) << report;
}

TEST_F(SinglePlateTest, InteractionSwitchesFormBelowPointTwo) {
    using namespace brace;
    Design();
    // Pn of a 3/4 in. plate, 15 in. long, at Fy: 405 kips; PhiY Pn 364.5.
    float t = 0.75f;
    const std::string above = BraceReportOf([&] { PlateBuckling(3, 0.201f * 364.5f, t, 0, 0); });
    EXPECT_TRUE(HasLine(above, "Pu / (0.9 * Pn) >_ 0.2"));
    const std::string below = BraceReportOf([&] { PlateBuckling(3, 0.199f * 364.5f, t, 0, 0); });
    EXPECT_TRUE(HasLine(below, "Pu / (0.9 * Pn) << 0.2"));
    EXPECT_TRUE(HasLine(below, "Pu / (2*0.9*Pn) + Mu/(0.9*Mn)"));
}

TEST_F(SinglePlateTest, ThicknessRulesGiveMetricTwinsTheSamePlate) {
    using namespace brace;
    // 21 in. at 36 ksi and its metric twin, 533 mm at 248 N/mm^2.
    EXPECT_NEAR(SinglePlateMinimumThickness(21, 36), 0.3014f, 1e-3f);
    // The fixture's bending at the bolt line: 0.4657 in.
    EXPECT_NEAR(SinglePlateBendingThickness(6.25f, 190, 50, 10.625f, 27.72f, 36), 0.4657f, 2e-4f);
    Use("LRFD", "Metric");
    EXPECT_NEAR(SinglePlateMinimumThickness(533, 248), 7.65f, 0.02f);
    const float kip = 4448.2f, in = 25.4f;
    EXPECT_NEAR(SinglePlateBendingThickness(6.25f * kip * in, 190 * kip * in, 50 * kip,
                                            10.625f * in, 27.72f * in * in, 36 * 6.895f),
                0.4657f * in, 0.01f);
}

TEST_F(SinglePlateTest, BeamFirstBoltAndTransferMoment) {
    using namespace brace;
    struct Case {
        const char* what;
        bool centred;
        float typedFirst;
        float first; // expected FirstBoltDistance
    };
    const Case cases[] = {
        // k_det 1.25 + Lv 1.5 = 2.75, already a multiple of 0.25.
        {"not centred", false, 0, 2.75f},
        {"not centred, larger typed", false, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JoinBeamOne(20);
        SinglePlates[1].TopDistance = c.typedFirst;
        SinglePlateBoltsCentered[1] = c.centred ? -1 : 0;
        Design(1, 10, 10, 30, 0);
        EXPECT_FLOAT_EQ(SinglePlates[1].TopDistance, c.first);
    }
    // Centred on the depth: the transfer force passes the group's middle.
    JoinBeamOne(20);
    SinglePlateBoltsCentered[1] = -1;
    const float M = Design(1, 10, 10, 30, 0);
    const SinglePlateRecord& p = SinglePlates[1];
    EXPECT_FLOAT_EQ(p.TopDistance, (18 - (p.Rows - 1) * 3) / 2.0f);
    EXPECT_NEAR(M, 0, 1e-4f);
}

TEST_F(SinglePlateTest, WeldPushesTheBeamOffTheColumnButNeverPullsItBack) {
    using namespace brace;
    for (float before : {0.25f, 0.75f}) {
        SCOPED_TRACE(before);
        JoinBeamOne(0);
        BeamEndSetback[1] = before;
        // Three lines of five rows, 15 in. long: fr 10.02 kips/in. needs 0.281 in.
        Design(1, 10, 10, 150, 0);
        EXPECT_FLOAT_EQ(SinglePlates[1].WeldSize, 0.3125f);
        EXPECT_FLOAT_EQ(BeamEndSetback[1], before < 0.5f ? 0.5f : before);
    }
}

TEST_F(SinglePlateTest, UnloadedAndDegenerateInputStayFinite) {
    using namespace brace;
    struct Case {
        const char* what;
        float Ht, Hc, V, Fv, sv, Fy, Lv;
        bool thicknessTyped; // typed as 0
        bool ng;             // a strength of 0 shows in the report
    };
    const Case cases[] = {
        {"no tension-case force", 0, 40, 0, 15.9f, 3, 36, 1.5f, false, false},
        {"no force", 0, 0, 0, 15.9f, 3, 36, 1.5f, false, false},
        {"no bolt strength", 50, 40, 95, 0, 3, 36, 1.5f, false, true},
        {"no spacing", 50, 40, 95, 15.9f, 0, 36, 1.5f, false, true},
        {"no yield", 50, 40, 95, 15.9f, 3, 0, 1.5f, false, true},
        {"no length", 50, 40, 95, 15.9f, 0, 36, 0, false, true},
        {"thickness typed 0", 50, 40, 95, 15.9f, 3, 36, 1.5f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JoinBraceThree();
        ConnectionBolts[3].ShearStrength = c.Fv;
        ConnectionBolts[3].SpacingLong = c.sv;
        SinglePlates[3].Fy = c.Fy;
        SinglePlates[3].HorizontalEdgeDistance = c.Lv;
        SinglePlateThicknessSpecified[3] = c.thicknessTyped ? -1 : 0;
        const std::string report = BraceReportOf([&] { Design(3, c.Ht, c.Hc, c.V, 0); });
        const SinglePlateRecord& p = SinglePlates[3];
        EXPECT_TRUE(std::isfinite(p.Thickness));
        EXPECT_TRUE(std::isfinite(p.WeldSize));
        EXPECT_TRUE(std::isfinite(p.Length));
        EXPECT_FALSE(Contains(report, "nan"));
        EXPECT_FALSE(Contains(report, "inf"));
        EXPECT_EQ(Contains(report, " (NG)") || Contains(report, " NG"), c.ng);
        if (c.thicknessTyped) EXPECT_FLOAT_EQ(p.Thickness, 0);
        // Even an unloaded plate gets bolts: one line of nmin rows.
        if (c.V == 0 && c.Ht == 0) {
            EXPECT_EQ(p.Lines, 1);
            EXPECT_EQ(p.Rows, 4);
        }
    }
}

TEST_F(SinglePlateTest, HorizontalLoadOnlyUsesTheTensionForms) {
    using namespace brace;
    const std::string report = BraceReportOf([] { Design(3, 50, 40, 0, 0); });
    EXPECT_TRUE(HasLine(report, "Load Angle, \xD8 = Atn(H/V) = 90 Degrees"));
    EXPECT_TRUE(Contains(report, "Rn = 0.75 * An*Fu = "));
    EXPECT_TRUE(Contains(report, "Rn = 0.9 * Ag*Fy = "));
}

TEST_F(SinglePlateTest, ShearOnlyUsesThePureShearForms) {
    using namespace brace;
    const std::string report = BraceReportOf([] { Design(3, 0, 0, 95, 0); });
    EXPECT_TRUE(Contains(report, "Rn = 0.75 * 0.6*An*Fu = 0.75 * 0.6 * "));
    EXPECT_TRUE(Contains(report, "Rn = 1 * 0.6*Ag*Fy = 1 * 0.6 * "));
}

TEST_F(SinglePlateTest, ReportNotesFollowBoltsHolesAndMember) {
    using namespace brace;
    const std::string note = "3For this type of bolted construction, slotted holes";
    struct Case {
        const char* type;
        const char* hole;
        bool noted;
    };
    for (const Case& c :
         {Case{"N ", "STD ", false}, Case{"SC", "SSLN", false}, Case{"N ", "SSLN", true}}) {
        SCOPED_TRACE(std::string(c.type) + c.hole);
        JoinBraceThree();
        ConnectionBolts[3].ConnectionType = c.type;
        ConnectionBolts[3].HoleType = c.hole;
        const std::string report = BraceReportOf([] { Design(); });
        EXPECT_EQ(HasLine(report, note), c.noted);
    }
    JoinBraceThree();
    const std::string gusset = BraceReportOf([] { Design(3, 50, 40, 95, 100); });
    EXPECT_TRUE(Contains(gusset, "   Vert. Edge Dist. on Gusset = "));
    EXPECT_TRUE(Contains(gusset, " (Includes the effect of Gusset Edge Moment.)"));
    const std::string noMoment = BraceReportOf([] { Design(); });
    EXPECT_FALSE(Contains(noMoment, " (Includes the effect"));
    JoinBeamOne(0);
    const std::string beam = BraceReportOf([] { Design(1, 10, 10, 30, 0); });
    EXPECT_FALSE(Contains(beam, "   Vert. Edge Dist. on Gusset = "));
    EXPECT_TRUE(Contains(beam, " Bolt Holes on Gusset:"));
    EXPECT_TRUE(Contains(beam, "e = (tp+tw)/2 = ("));
}

TEST_F(SinglePlateTest, SharedWebCheckOnlyForAnOutOfPlaneWColumn) {
    using namespace brace;
    const std::string web = "3Max. weld column web can develop:";
    // In plane: no shared web.
    SinglePlates[5] = SinglePlates[3];
    member[5].Section = "WT8X28.5";
    ColumnConnectionType[5] = "Single Plate";
    EXPECT_FALSE(Contains(BraceReportOf([] { Design(); }), web));
    member[0].WebOrientation.value = std::string("Out of Plane");
    const std::string shared = BraceReportOf([] { Design(); });
    EXPECT_TRUE(Contains(shared, web));
    EXPECT_TRUE(Contains(shared, "Weld size required on other side of web = "));
    // An HSS column seen out of plane has no web to share.
    SectionType[0] = 4;
    EXPECT_FALSE(Contains(BraceReportOf([] { Design(); }), web));
}

TEST_F(SinglePlateTest, FixtureReportGoldenAndHeadings) {
    ::Report().HeadingList.Clear();
    kestrum_test::ExpectGolden("single_plate_lrfd_us.txt", BraceReportOf([] { Design(); }));
    // The plate's own headings in report order, the gusset's among them.
    std::vector<std::string> own;
    for (const std::string& h : ::Report().HeadingList.Items())
        if (h == "   Single Plate" || h == "   Bolts" ||
            h == "   Plate Shear and Normal Stresses" || h == "   Plate Bending" ||
            h == "   Plate Buckling" || h == "   Plate to Column Weld")
            own.push_back(h);
    const std::vector<std::string> order = {
        "   Single Plate",  "   Bolts",          "   Plate Shear and Normal Stresses",
        "   Plate Bending", "   Plate Buckling", "   Plate to Column Weld"};
    EXPECT_EQ(own, order);
}

TEST_F(SinglePlateTest, BeamReportGoldenAsdMetric) {
    using namespace brace;
    Use("ASD", "Metric");
    JoinBraceThree();
    JoinBeamOne(0);
    MemberSection[1].d = 457;
    MemberSection[1].tw = 9;
    MemberSection[1].T = 394;
    MemberSection[1].k_Detailing = 32;
    member[1].Fu = 448;
    member[1].Fy = 345;
    BeamEndSetback[1] = 13;
    SinglePlateRecord& p = SinglePlates[1];
    p.Fy = 248;
    p.Fu = 400;
    p.TopDistance = 75;
    p.MemberEdgeDistance = p.VerticalEdgeDistance = p.HorizontalEdgeDistance = 38;
    p.MemberHoleAcross = p.MemberHoleAlong = p.PlateHoleAcross = p.PlateHoleAlong = 22;
    p.Bolts = " M20 A325M-N";
    BoltRecord& b = ConnectionBolts[1];
    b.Diameter = 20;
    b.SpacingLong = b.SpacingTrans = 75;
    b.EdgeLongMember = 38;
    b.ShearStrength = 372.0f * 314 / 2; // N, Fnv A / 2.0
    b.StdHole = 22;
    b.MinEdge = 32;
    MemberSection[0].tf = 18;
    MemberSection[0].tw = 11;
    member[0].Fu = 448;
    ElectrodeStrength = 482;
    kestrum_test::ExpectGolden("single_plate_beam_asd_metric.txt",
                               BraceReportOf([] { Design(1, 50000, 40000, 200000, 0); }));
}

} // namespace single_plate_test
