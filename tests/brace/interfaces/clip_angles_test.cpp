// Clip angles from a gusset or side beam to the column: the workable gages,
// the angle search with its limit states, the welded and bolted legs and the
// report. The joint: brace 3's 1/2 in. gusset on a W14X90 column, 2L4X4
// angles with four 3/4 in. bolts at 3 in. on the column.

#include "brace/interfaces/clip_angle_legs.h"
#include "brace/interfaces/clip_angles.h"
#include "brace/interfaces/install.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/messages.h"
#include "brace/records/bolt_record.h"
#include "brace/records/bolt_rows.h"
#include "brace/records/connectors.h"
#include "brace/records/electrode.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/windows/angles_and_plates.h"
#include "tests/brace/kernel/strength_fixture.h"
#include "tests/kernel/report_golden.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brace_strength_test::StrengthTest;

bool ClipHas(const std::string& report, const std::string& line) {
    return report.find(line + "\r\n") != std::string::npos;
}

class ClipAnglesTest : public StrengthTest {
  protected:
    void SetUp() override {
        StrengthTest::SetUp();
        brace::InstallBraceInterfaces();
        JoinUs();
    }

    static void Angle(int i, const char* name, float leg, float t, float k) {
        brace::AngleRecord& a = brace::AngleTable[i];
        a.Name = name;
        a.LongLeg = a.ShortLeg = leg;
        a.t = t;
        a.k = k;
    }

    /// Welded legs, in plane, the column's 5.5 in. gage, 4 rows typed.
    static void JoinUs() {
        using namespace brace;
        auto& list = AnglesAndPlates().ComponentList;
        list.Clear();
        for (const char* name : {"Right Side Beam", "Left Side Beam", "Upper Right Brace",
                                 "Lower Right Brace", "Upper Left Brace", "Lower Left Brace"})
            list.AddItem(name);
        CapacityAllowance = platform::Variant{1.02};
        member[0].WebOrientation.value = std::string("In Plane");
        member[0].Section = "W14X90";
        SectionRecord& col = MemberSection[0];
        col.Name = "W14X90";
        col.d = 14.0f;
        col.BF = 14.5f;
        col.tw = 0.44f;
        col.k1 = 1.0625f;
        col.T = 11.25f;
        col.Gage = 5.5f;
        UseColumnTableGage = -1;
        member[3].Section = "WT8X28.5";
        ColumnConnectionType[3] = "Clip Angles";
        WeldedToBasePlate[3] = 0;
        GussetRecord& g = GussetData[3];
        g.Thickness = 0.5f;
        g.Fy = 36;
        g.Fu = 58;
        g.ColumnSide = 18;
        g.ColumnSetback = 0.5f;
        Angle(0, "L8X8X1-1/8", 8, 1.125f, 1.75f);
        Angle(1, "L4X4X3/8", 4, 0.375f, 0.75f);
        Angle(2, "L4X4X1/2", 4, 0.5f, 0.875f);
        AngleCount = 2;
        ClipAngleOsl[3] = "Long Leg";
        ClipAnglesBoltedToGusset[3] = 0;
        ClipRowsSpecified[3] = -1;
        ClipWeldSpecified[3] = -1;
        ClipWeldSize[3] = 0.25f;
        ClipAngleRecord& r = ClipAngles[3];
        r.HoleAlong = r.HoleAcross = 13.0f / 16;
        r.Fy = 36;
        r.Fu = 58;
        BoltRecord& b = ConnectionBolts[3];
        b.Rows = 4;
        b.SpacingLong = 3;
        b.EdgeLongMember = 1.25f;
        b.EdgeTransMember = 1.5f;
        b.Diameter = 0.75f;
        b.HoleType = "STD ";
        b.ConnectionType = "N ";
        b.Grade = "A325";
        b.ShearStrength = 17.9f;
        Forces(158, 10, 0);
    }

    static void Forces(float V, float HT, float HC) {
        brace::ConnectorVerticalForce[3] = platform::Variant{V};
        brace::ConnectorTension[3] = HT;
        brace::ConnectorCompression[3] = HC;
        brace::ConnectorHorizontalForce[3] = platform::Variant{std::max(HT, HC)};
    }

    /// Designs brace 3's angles with 4 rows and Ta 29.82 kips per bolt;
    /// returns the report, or "" when silent.
    static std::string Design(bool report, int& n) {
        n = 4;
        if (!report) {
            brace::DesignClipAngleConnection(3, n, 29.82f);
            return "";
        }
        return BraceReportOf([&] { brace::DesignClipAngleConnection(3, n, 29.82f); });
    }
    static std::string Design(bool report = false) {
        int n = 4;
        return Design(report, n);
    }
};

// ---------------------------------------------------------------------------
// ClipAngleGages

TEST_F(ClipAnglesTest, WorkableGagesOfTheLegs) {
    struct Case {
        const char* units;
        const char* which;
        float db, tp;
        float gage, support;
    } cases[] = {
        {"US", "Both", 0.75f, 0.5f, 1.5f, 6.75f},
        {"US", "Support", 0.75f, 0.5f, 0, 3.5f},
        {"US", "Beam", 0.75f, 0.5f, 1.5f, 0},
        {"US", "Neither", 0.75f, 0.5f, 0, 0},
        // Metric: the clearance term is 31 + 2 db + t, here 81 > db + k 40.
        {"Metric", "Both", 20, 12, 40, 174},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.which);
        Use("LRFD", c.units);
        if (std::string(c.units) == "Metric") Angle(1, "L102X102X10", 102, 10, 20);
        float support = -1;
        EXPECT_FLOAT_EQ(brace::ClipAngleGages(c.which, 1, c.db, c.tp, support), c.gage);
        EXPECT_FLOAT_EQ(support, c.support);
    }
    float support = -1;
    EXPECT_EQ(brace::ClipAngleGages("Both", 3, 0.75f, 0.5f, support), 0);
    EXPECT_EQ(brace::ClipAngleGages("Both", -1, 0.75f, 0.5f, support), 0);
    EXPECT_EQ(support, 0);
}

TEST_F(ClipAnglesTest, GagesWriteNoReportLines) {
    const std::string report = BraceReportOf([] {
        float support = 0;
        brace::ClipAngleGages("Both", 1, 0.75f, 0.5f, support);
    });
    EXPECT_EQ(report.find("Gage"), std::string::npos) << report;
}

// ---------------------------------------------------------------------------
// The search

TEST_F(ClipAnglesTest, AnAngleWithinTheCapacityAllowanceIsPassedForTheNextOne) {
    // L4X4X3/8, 4 rows at 3 in., 1 1/4 in. ends: La = 3 * 3 + 2 * 1.25 =
    // 11.5 in., Anv = (11.5 - 4 * (13/16 + 1/16)) * 0.375 = 3.0 in^2, net
    // shear 2 * 0.75 * 0.6 * 58 * 3.0 = 156.6 kips: 1 % short of V 158 (within
    // the 1.02 allowance), so the search goes on to L4X4X1/2: Anv 4.0 in^2,
    // 208.8 kips.
    const std::string report = Design(true);
    EXPECT_EQ(brace::ClipAngles[3].AngleIndex, 2);
    EXPECT_EQ(brace::ReportOn, 0); // the fixture cleared it after the run
    for (const char* line : {
             "= 248.4 >_ 158 kips (OK)", // gross shear 2 * 0.6 * 36 * 11.5 * 0.5
             "= 208.8 >_ 158 kips (OK)", // net shear
             "3Use 2L4X4X1/2",
         })
        EXPECT_TRUE(ClipHas(report, line)) << line << "\n" << report;
    EXPECT_EQ(report.find("will not work"), std::string::npos) << report;
    EXPECT_EQ(report.find("(NG)"), std::string::npos) << report;

    Forces(156, 10, 0); // 156.6 carries 156 kips: the lighter angle
    const std::string light = Design(true);
    EXPECT_EQ(brace::ClipAngles[3].AngleIndex, 1);
    EXPECT_TRUE(ClipHas(light, "= 156.6 >_ 156 kips (OK)")) << light;
    EXPECT_TRUE(ClipHas(light, "3Use 2L4X4X3/8")) << light;
}

TEST_F(ClipAnglesTest, TensionOfTheOutstandingLegsLosesTheGussetMomentShare) {
    using namespace brace;
    Forces(100, 30, 0);
    GussetData[3].Mc = 90; // Tm 12 kips at 4 rows, 3 in.
    AngleCount = 1;
    Design();
    EXPECT_EQ(ClipAngles[3].AngleIndex, -1); // 25.4 x 1.02 < 30: rejected
    EXPECT_EQ(MessageCode, 7);

    // Typed, it is kept and the report shows the shortfall.
    SetUp();
    Forces(100, 30, 0);
    GussetData[3].Mc = 90;
    ClipAngleSizeSpecified[3] = -1;
    ClipAngles[3].AngleIndex = 1;
    std::string report = Design(true);
    EXPECT_TRUE(ClipHas(report, "= 12 kips")) << report;
    EXPECT_TRUE(ClipHas(report, "= 2 * 4 * 4.6767 - 12")) << report;
    EXPECT_TRUE(ClipHas(report, "= 25.413 << 30 kips (NG)")) << report;
    EXPECT_TRUE(ClipHas(report, "1Scan the above for NG!"));

    // Without a gusset moment the same legs carry it.
    SetUp();
    Forces(100, 30, 0);
    GussetData[3].Mc = 0;
    AngleCount = 1;
    report = Design(true);
    EXPECT_TRUE(ClipHas(report, "= 37.413 >_ 30 kips (OK)")) << report;
    EXPECT_EQ(ClipAngles[3].AngleIndex, 1);
}

TEST_F(ClipAnglesTest, NothingFitsShowsAnAngleWithLegsWhenTheTableHasNoRowZero) {
    // The tables as loaded leave row 0 empty: the angle the message names is
    // shown, else the table's largest, never an angle of no size.
    using namespace brace;
    member[0].WebOrientation.value = std::string("Out of Plane");
    MemberSection[0].T = 7; // no angle fits between the flanges
    AngleTable[0] = AngleRecord{};
    const struct {
        const char* name; // the last row of the table
        const char* shown;
        float t;
    } cases[] = {{"L8X8X1-1/8", "3Try 2L8X8X1-1/8", 1.125f}, {"L4X4X1/2", "3Try 2L4X4X1/2", 0.5f}};
    for (const auto& c : cases) {
        SetUp();
        member[0].WebOrientation.value = std::string("Out of Plane");
        MemberSection[0].T = 7;
        AngleTable[0] = AngleRecord{};
        Angle(2, c.name, std::string(c.name) == "L8X8X1-1/8" ? 8.0f : 4.0f, c.t, 1.0f);
        const std::string report = Design(true);
        EXPECT_EQ(MessageCode, 7) << c.name;
        EXPECT_EQ(ClipAngles[3].AngleIndex, -1) << c.name;
        EXPECT_FLOAT_EQ(ClipAngles[3].Thickness, c.t) << c.name;
        EXPECT_TRUE(ClipHas(report, c.shown)) << report;
        EXPECT_FALSE(ClipHas(report, "3Try 2")) << report;
    }
}

// The angle shown when none fits is checked with its own numbers: every
// result line is the product of the operands printed above it, never a 0.
TEST_F(ClipAnglesTest, NothingFitsShowsTheStandByAngleWithItsOwnArithmetic) {
    using namespace brace;
    member[0].WebOrientation.value = std::string("Out of Plane");
    MemberSection[0].T = 7; // 0.5 + 2 x 4 > 7: no angle fits between the flanges
    SecondReportFlag = -1;
    const std::string report = Design(true);
    SecondReportFlag = 0;
    EXPECT_EQ(ClipAngles[3].AngleIndex, -1);
    EXPECT_EQ(MessageCode, 7);
    EXPECT_FLOAT_EQ(ClipAngles[3].Thickness, 1.125f);
    EXPECT_TRUE(ClipHas(report, "3Try 2L8X8X1-1/8")) << report;
    EXPECT_TRUE(ClipHas(report, "Angles will not fit in the column web. (NG)")) << report;
    for (const char* line : {
             // Bearing, 3/4 in. bolts at 1 1/4 in. and 3 in. in 13/16 in. holes:
             // 0.75 x 1.2 x (1.25 - 13/32) x 58 = 44.044, 0.75 x 2.4 x 0.75 x 58
             // = 78.3; 2 (44.044 + 3 x 78.3) x 1.125 = 627.6.
             "= 2 * (44.044 + 78.3 * (4 - 1)) * 1.125",
             "= 627.6 kips >_ 158 kips (OK)",
             // Gross shear, La = 3 x 3 + 2.5 = 11.5: 1.0 x 2 x 12.938 x 0.6 x 36.
             "= 1 * 2 * 12.938 * 0.6 * 36",
             "= 558.9 >_ 158 kips (OK)",
             // Net shear: (11.5 - 4 x 0.875) x 1.125 = 9; 0.75 x 2 x 9 x 0.6 x 58.
             "= 0.75 * 2 * 9 * 0.6 * 58",
             "= 469.8 >_ 158 kips (OK)",
         })
        EXPECT_TRUE(ClipHas(report, line)) << line << "\n" << report;
    for (const char* zero : {"= 0 kips << 158 kips (NG)", "= 0 << 158 kips (NG)"})
        EXPECT_FALSE(ClipHas(report, zero)) << zero << "\n" << report;
    // The summary names the same capacities.
    EXPECT_TRUE(ClipHas(report, "        = 627.6 kips >_ 158 kips (OK)")) << report;
    EXPECT_TRUE(ClipHas(report, "1***Clip Angles Not Designed. (NG)***")) << report;

    // A typed angle is kept and shows why it does not fit.
    SetUp();
    member[0].WebOrientation.value = std::string("Out of Plane");
    MemberSection[0].T = 7;
    ClipAngleSizeSpecified[3] = -1;
    ClipAngles[3].AngleIndex = 1;
    MessageCode = 0;
    const std::string typed = Design(true);
    EXPECT_EQ(ClipAngles[3].AngleIndex, 1);
    EXPECT_EQ(MessageCode, 0);
    EXPECT_TRUE(ClipHas(typed, "Angles will not fit in the column web. (NG)")) << typed;
}

TEST_F(ClipAnglesTest, BadInputEndsWithMessageSevenAndNoHang) {
    using namespace brace;
    struct Case {
        const char* what;
        void (*spoil)();
    } cases[] = {
        {"empty list", [] { AngleCount = 0; }},
        {"typed index past the list",
         [] {
             ClipAngleSizeSpecified[3] = -1;
             ClipAngles[3].AngleIndex = 50;
         }},
        {"no spacing", [] { ConnectionBolts[3].SpacingLong = 0; }},
        {"no rows", [] { ConnectionBolts[3].Rows = 0; }},
        {"no Fu", [] { ClipAngles[3].Fu = 0; }},
        {"no gusset", [] { GussetData[3].Thickness = 0; }},
        {"rows free, no bolt strength",
         [] {
             ClipRowsSpecified[3] = 0;
             ConnectionBolts[3].ShearStrength = 0;
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        MessageCode = 0;
        c.spoil();
        int n = 4;
        const std::string report =
            BraceReportOf([&] { DesignClipAngleConnection(3, n, c.what[0] == 'n' ? 0 : 29.82f); });
        EXPECT_EQ(brace::ReportOn, 0);
        if (std::string(c.what) == "empty list" || std::string(c.what).rfind("typed", 0) == 0) {
            EXPECT_EQ(MessageCode, 7);
            EXPECT_TRUE(ClipHas(report, "1***Clip Angles Not Designed. (NG)***"));
        }
        EXPECT_LE(n, 1000);
    }
}

TEST_F(ClipAnglesTest, ColumnGageOutsideItsLimitsIsReported) {
    using namespace brace;
    UseColumnTableGage = 0;
    MemberSection[0].Gage = 13; // above bf - 2 emin
    Forces(150, 10, 0);         // the L4X4X3/8 carries it
    const std::string report = Design(true);
    EXPECT_TRUE(ClipHas(report, "Gage, g = 3.5 in. (NG)")) << report;
    EXPECT_NE(report.find("Check Column Gage: Should be between "), std::string::npos);
}

TEST_F(ClipAnglesTest, DriverAndEditorChoicesNarrowTheSearch) {
    using namespace brace;
    Forces(100, 10, 0); // angle 1 would do
    FixedConnectorRows = 2;
    Design();
    EXPECT_EQ(ClipAngles[3].AngleIndex, 2);

    SetUp();
    Forces(100, 10, 0);
    ClipAngles[3].AngleIndex = 2;
    DesignEditFlag[3] = platform::Variant{platform::VariantBoolean{true}};
    Design();
    EXPECT_EQ(ClipAngles[3].AngleIndex, 2); // checked, never replaced

    // Continuous angles start at the largest angle on the brace's side.
    SetUp();
    Forces(100, 10, 0);
    ContinuousClipAngles = -1;
    ClipAngles[1].AngleIndex = 2;
    Design();
    EXPECT_EQ(ClipAngles[3].AngleIndex, 2);
}

TEST_F(ClipAnglesTest, RowsGrowOnePassAtATimeUpToTheLongestAngle) {
    using namespace brace;
    // Free rows: the bolt count the shear needs is small, the tension needs
    // more rows; Lmax 100 would allow them, the 18 in. column side of a gusset
    // welded to the base plate allows 1 + (16 - 2.5) / 3 = 5.
    ClipRowsSpecified[3] = 0;
    WeldedToBasePlate[3] = -1;
    Forces(60, 45, 0);
    AngleCount = 1;
    int n = 4;
    const std::string report = Design(true, n);
    EXPECT_EQ(n, 5) << report;
    EXPECT_EQ(ConnectionBolts[3].Rows, 5);
}

// On a column web each outstanding-leg bolt leaves the wrench room beside
// the angle's other leg: db + 1/2 in. past a welded leg's face (at least the
// bolt tables' tightening clearance), 1 3/4 in. past a bolt's diameter beside
// a bolted leg, whose heads and nuts stand in the same rows.
TEST_F(ClipAnglesTest, WebGageKeepsTheWrenchClearanceInBothUnitSystems) {
    using namespace brace;
    member[0].WebOrientation.value = std::string("Out of Plane");
    AngleCount = 1;
    Forces(150, 10, 0); // the L4X4X3/8 carries it
    Design();
    // Welded: 2 (0.375 + 0.75 + 0.5) + 0.5 = 3.75 governs 2 (0.75 + 0.75) + 0.5.
    EXPECT_FLOAT_EQ(ConnectionColumnGage[3], 3.75f);
    EXPECT_GE(ClipAngles[3].AngleIndex, 1);

    SetUp();
    member[0].WebOrientation.value = std::string("Out of Plane");
    ClipAnglesBoltedToGusset[3] = -1;
    AngleCount = 1;
    Forces(100, 10, 0);
    ClipAngleSizeSpecified[3] = -1; // checked as typed whatever the gage
    ClipAngles[3].AngleIndex = 1;
    Design();
    // Bolted: 2 (1.75 + 0.75 + 0.375) + 0.5 = 6.25.
    EXPECT_FLOAT_EQ(ConnectionColumnGage[3], 6.25f);

    SetUp();
    Use("LRFD", "Metric");
    JoinUs();
    member[0].WebOrientation.value = std::string("Out of Plane");
    MemberSection[0].T = 290;
    MemberSection[0].BF = 368;
    GussetData[3].Thickness = 12;
    Angle(1, "L102X102X10", 102, 10, 20);
    AngleCount = 1;
    ConnectionBolts[3].Diameter = 20;
    ConnectionBolts[3].SpacingLong = 75;
    ConnectionBolts[3].EdgeLongMember = 32;
    ClipAngles[3].HoleAlong = ClipAngles[3].HoleAcross = 22;
    Design();
    // Welded: 2 (10 + 20 + 13) + 12 = 98 mm, past 2 (20 + 20) + 12 = 92.
    EXPECT_FLOAT_EQ(ConnectionColumnGage[3], 98);
    ClipAngleSizeSpecified[3] = -1;
    ClipAnglesBoltedToGusset[3] = -1;
    Design();
    // Bolted: 2 (44 + 20 + 10) + 12 = 160 mm; a bare 1.75 would give 92.
    EXPECT_FLOAT_EQ(ConnectionColumnGage[3], 160);
}

// ---------------------------------------------------------------------------
// Welded legs

class ClipWeldTest : public ClipAnglesTest {
  protected:
    void SetUp() override {
        ClipAnglesTest::SetUp();
        using namespace brace;
        ClipAngleRecord& r = ClipAngles[3];
        r.Length = 11.5f;
        r.Thickness = 0.375f;
        r.LongLeg = r.ShortLeg = r.OslLeg = 4;
        ClipWeldSpecified[3] = -1;
        ClipWeldSize[3] = 0.25f;
    }
    static float Capacity(float H, float V, std::string* report = nullptr) {
        float L = 0, capacity = 0;
        if (report)
            *report = BraceReportOf([&] { brace::ClipAngleWelds(3, H, V, L, 0, capacity); });
        else
            brace::ClipAngleWelds(3, H, V, L, 0, capacity);
        return capacity;
    }
};

TEST_F(ClipWeldTest, VerticalForceZeroActsAtNinetyDegrees) {
    std::string report;
    Capacity(20, 0, &report);
    EXPECT_TRUE(ClipHas(report, "= 90 Degrees")) << report;
}

TEST_F(ClipWeldTest, ResultantJustAboveTheStrengthIsClose) {
    const float capacity = Capacity(0, 100);
    ASSERT_GT(capacity, 0);
    struct Case {
        float V;
        const char* ending;
    } cases[] = {
        {0.9f * capacity, " (OK)"}, {1.01f * capacity, " NG (Close)"}, {1.05f * capacity, " (NG)"}};
    for (const Case& c : cases) {
        std::string report;
        Capacity(0, c.V, &report);
        // The line after "= 0.5*((0)^2 + (V)^2)^0.5 " holds the verdict.
        const std::size_t at = report.find(")^2)^0.5 \r\n");
        ASSERT_NE(at, std::string::npos) << report;
        const std::size_t from = at + 11;
        const std::string line = report.substr(from, report.find("\r\n", from) - from);
        const std::string ending(c.ending);
        ASSERT_GE(line.size(), ending.size());
        EXPECT_EQ(line.substr(line.size() - ending.size()), ending) << line;
        if (ending == " (NG)") EXPECT_EQ(line.find("Close"), std::string::npos) << line;
    }
}

TEST_F(ClipWeldTest, TypedWeldAboveTheToeLimitIsKeptAndFlagged) {
    brace::ClipWeldSize[3] = 0.5f;
    std::string report;
    Capacity(0, 50, &report);
    EXPECT_FLOAT_EQ(brace::ClipWeldSize[3], 0.5f);
    EXPECT_TRUE(ClipHas(report, "Maximum weld size for angle thickness = 0.3125 << 0.5 in. (NG)"))
        << report;
}

// ---------------------------------------------------------------------------
// Goldens

/// Brace 3's angles bolted to the gusset with four 3/4 in. bolts a leg.
void BoltTheLegs() {
    using namespace brace;
    ClipAnglesBoltedToGusset[3] = -1;
    ClipAngles[3].ColumnBolts = platform::Variant{std::string("3/4\" A325-N")};
    ClipGussetBolts[3] = "3/4\" A325-N";
    BoltRecord& leg = ConnectionBolts[33];
    leg = ConnectionBolts[3];
    leg.EdgeLongMember = 1.25f;
    leg.MinEdge = 1.25f;
    leg.MinEdgeRolled = 1;
    leg.StdHole = 13.0f / 16;
    leg.SpacingTrans = 3;
    SinglePlates[3].PlateHoleAlong = SinglePlates[3].PlateHoleAcross = 13.0f / 16;
    SinglePlates[3].MemberHoleAlong = SinglePlates[3].MemberHoleAcross = 13.0f / 16;
}

TEST_F(ClipAnglesTest, BoltedLegsLrfdUsOnAFlangeGolden) {
    BoltTheLegs();
    Forces(100, 10, 0);
    const std::string report = Design(true);
    kestrum_test::ExpectGolden("clip_angles_bolted_lrfd_us.txt", report);
    EXPECT_EQ(brace::ReportOn, 0);
    // Bearing on the angle leg: ef (Fbe + 3 Fbs) t with the per-bolt,
    // per-thickness helpers, no second bolt diameter.
    EXPECT_TRUE(ClipHas(report, "= 0.8861 * 1 * (44.044 + 78.3 * (4 - 1)) * 0.375"));
    EXPECT_TRUE(ClipHas(report, "= 92.692 >_ 50 kips (OK)")) << report;
}

TEST_F(ClipAnglesTest, GussetEdgeMomentAddsToTheLegBoltEccentricity) {
    using namespace brace;
    BoltTheLegs();
    Forces(100, 10, 0);
    GussetData[3].Mc = 150; // M / V = 1.5 beyond the 1.5 in. gage
    ClipAngleSizeSpecified[3] = -1;
    ClipAngles[3].AngleIndex = 1;
    std::string report = Design(true);
    EXPECT_TRUE(
        ClipHas(report, "Eccentricity, ex = 3 in. (Includes the effect of Gusset Edge Moment.)"))
        << report;
    GussetData[3].Mc = 0;
    report = Design(true);
    EXPECT_TRUE(ClipHas(report, "Eccentricity, ex = 1.5 in.")) << report;
}

TEST_F(ClipAnglesTest, LegBoltsWithoutStrengthStopAtTheLongestAngle) {
    using namespace brace;
    BoltTheLegs();
    ConnectionBolts[33].ShearStrength = 0;
    MaxBoltRows[3] = 7; // the row sizing writes it from the 100 in. limit otherwise
    Forces(100, 10, 0);
    const std::string report = Design(true);
    EXPECT_NE(report.find("Rn = 2*C*Fv = 2*"), std::string::npos);
    EXPECT_NE(report.find(" << 100.5 kips (NG)"), std::string::npos) << report;
    EXPECT_LE(ConnectionBolts[33].Rows, 34); // 1 + (100 - 2.5) / 3
}

TEST_F(ClipAnglesTest, WeldedLegsAsdMetricOnAWebGolden) {
    using namespace brace;
    Use("ASD", "Metric");
    JoinUs();
    member[0].WebOrientation.value = std::string("Out of Plane");
    MemberSection[0].T = 290;
    MemberSection[0].BF = 368;
    MemberSection[0].tw = 11;
    MemberSection[0].k1 = 27;
    MemberSection[0].g2 = 0;
    GussetData[3].Thickness = 12;
    GussetData[3].Fy = 248;
    GussetData[3].Fu = 400;
    GussetData[3].ColumnSetback = 13;
    GussetData[3].ColumnSide = 450;
    ElectrodeStrength = 480;
    Angle(0, "L203X203X29", 203, 29, 44);
    Angle(1, "L102X102X10", 102, 10, 20);
    Angle(2, "L102X102X13", 102, 13, 23);
    BoltRecord& b = ConnectionBolts[3];
    b.Diameter = 20;
    b.SpacingLong = 75;
    b.EdgeLongMember = 32;
    b.EdgeTransMember = 38;
    b.ShearStrength = 60000;
    ClipAngles[3].HoleAlong = ClipAngles[3].HoleAcross = 22;
    ClipAngles[3].Fy = 248;
    ClipAngles[3].Fu = 400;
    ClipWeldSize[3] = 6;
    Forces(300000, 40000, 0);
    int n = 4;
    const std::string report = BraceReportOf([&] { DesignClipAngleConnection(3, n, 90000); });
    kestrum_test::ExpectGolden("clip_angles_welded_asd_metric.txt", report);
}

} // namespace

namespace {

// Rows handed in above what the forces ask, as a second round after the
// search raised them hands them in, stay with the length they give: sized
// again from the forces, the angle was checked shorter than its rows, and
// with the rows at their most the search could not raise them past it.
TEST_F(ClipAnglesTest, RowsHandedInKeepTheirLength) {
    using namespace brace;
    // 60 kips down asks 4 rows (3 x 3 + 2 x 1.25 = 11.5 in.); 7 rows handed
    // in keep 6 x 3 + 2.5 = 20.5 in., the record and the caller agreeing.
    ClipRowsSpecified[3] = 0;
    Forces(60, 10, 0);
    int n = 4;
    DesignClipAngleConnection(3, n, 29.82f);
    EXPECT_EQ(ConnectionBolts[3].Rows, 4);
    EXPECT_FLOAT_EQ(ClipAngles[3].Length, 11.5f);
    n = 7;
    DesignClipAngleConnection(3, n, 29.82f);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(ConnectionBolts[3].Rows, 7);
    EXPECT_FLOAT_EQ(ClipAngles[3].Length, 20.5f);
    EXPECT_GE(ClipAngles[3].AngleIndex, 1);
}

} // namespace
