// Bolt bearing on the column flange or web, and column flange bending with
// prying and flange shear under the bolt tension: the lines, the sums across
// the web, the row suggestion, and what missing bolts or sections give.
#include "brace/kernel/column_flange.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/members.h"
#include "kernel/globals.h"
#include "local_checks_fixture.h"

#include <limits>
#include <string>

namespace {

using brace_local_test::kW14X90;
using brace_local_test::kW18X50;
using kestrum_test::ExpectGolden;

/// A W14X90 column (Fy 50, Fu 65) with beams whose support bolts are 3/4 in.
/// A325-N in standard 13/16 in. holes at 3 in.
class ColumnFlange : public brace_local_test::LocalCheckTest {
  protected:
    void SetUp() override {
        LocalCheckTest::SetUp();
        AiscEdition = "AISC13";
        brace::UnitConversions();
        SetW(0, kW14X90, 50, 65);
        SetColumnWeb("In Plane");
        for (int m : {1, 2}) {
            SetW(m, kW18X50, 50, 65);
            brace::MemberSection[m].T = 15.5f;
            brace::MemberSection[m].k_Detailing = 1.25f;
            SetBolts(m, 3);
        }
        brace::member[2].Section = ""; // one beam until a test adds the other
    }
    static void SetBolts(int m, int16_t rows) {
        brace::BoltRecord& b = brace::ConnectionBolts[m];
        b.Rows = rows;
        b.Lines = 2;
        b.Diameter = 0.75f;
        b.Grade = "A325";
        b.ConnectionType = "N ";
        b.HoleType = "STD ";
        b.SurfaceClass = "A";
        b.EdgeLongMember = 1.25f;
        b.SpacingLong = 3;
        brace::SetBoltShearStrength(b);
        brace::SupportPlyHoles[m].HoleAlong = 0.8125f;
    }
    static void SetVertical(int m, float V) { brace::ConnectorVerticalForce[m].value = V; }
};

TEST_F(ColumnFlange, BoltBearingOnTheFlange) {
    SetVertical(1, 60);
    const std::string report = BraceReportOf([] { brace::ColumnBoltBearing(1); });
    ExpectGolden("column_bolt_bearing_flange_lrfd_us.txt", report);
    // The bearing lines of the spacing come first: 0.75*2.4*0.75*65 governs.
    const auto fbs = report.find("Use:  Fbs = 87.75 kips/in.");
    const auto force = report.find("Vertical force per bolt = 10  kips");
    ASSERT_NE(fbs, std::string::npos) << report;
    ASSERT_NE(force, std::string::npos) << report;
    EXPECT_LT(fbs, force);
    EXPECT_NE(report.find("= 62.302  kips >_ 10 kips (OK)"), std::string::npos) << report;
}

TEST_F(ColumnFlange, BoltForcesAcrossTheWebAdd) {
    struct Case {
        const char* web;
        const char* forceLine;
        const char* verdict;
    };
    brace::member[2].Section = kW18X50.name;
    SetVertical(1, 60);
    SetVertical(2, 40);
    for (const Case c :
         {Case{"Out of Plane", "Vertical force per bolt = 10 + 6.6667 = 16.667  kips",
               "= 38.61  kips >_ 16.667 kips (OK)"},
          Case{"In Plane", "Vertical force per bolt = 10 + 0 = 10  kips",
               "= 62.302  kips >_ 10 kips (OK)"}}) {
        SetColumnWeb(c.web);
        const std::string report = BraceReportOf([] { brace::ColumnBoltBearing(1); });
        EXPECT_NE(report.find(c.forceLine), std::string::npos) << c.web << "\n" << report;
        EXPECT_NE(report.find(c.verdict), std::string::npos) << c.web << "\n" << report;
    }
}

TEST_F(ColumnFlange, NoConnectionToTheColumnWritesNothing) {
    SetVertical(1, 60);
    brace::ClipAngles[1].Position = 4;
    EXPECT_EQ(BraceReportOf([] { brace::ColumnBoltBearing(1); }), "");
}

TEST_F(ColumnFlange, BoltBearingWithoutRowsReadsNotGood) {
    SetVertical(1, 60);
    brace::ConnectionBolts[1].Rows = 0;
    const std::string report = BraceReportOf([] { brace::ColumnBoltBearing(1); });
    EXPECT_NE(report.find("(NG)"), std::string::npos) << report;
    // No force over no rows is no force.
    SetVertical(1, 0);
    EXPECT_NE(BraceReportOf([] { brace::ColumnBoltBearing(1); }).find("(OK)"), std::string::npos);
}

/// Beam 1's end plate, 10 in. wide, with 4 rows; V 40.
class FlangeBending : public ColumnFlange {
  protected:
    void SetUp() override {
        ColumnFlange::SetUp();
        brace::ColumnConnectionType[1] = "End Plate";
        brace::EndPlates[1].Width = 10;
        SetBolts(1, 4);
        SetVertical(1, 40);
        brace::ConnectorTension[1] = 60;
    }
    static std::string Report() {
        return BraceReportOf([] { brace::ColumnFlangeBendingAndShear(1); });
    }
};

TEST_F(FlangeBending, PryingAndShearOfAnEndPlate) {
    const std::string report = Report();
    ExpectGolden("column_flange_bending_lrfd_us.txt", report);
    // H' = 60/2; the bolt lines of the tension strength come in between.
    EXPECT_NE(report.find(")/2 = 30  kips"), std::string::npos) << report;
    EXPECT_NE(report.find("= 29.392  kips"), std::string::npos) << report;
    EXPECT_NE(report.find("b = 2.53 in.,  a = 2.25 in.,  b' = 2.155 in.,  a' = 2.625 in.,  "
                          "ro = 0.821"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("delta = (1-d'/p) = 0.7292"), std::string::npos) << report;
    EXPECT_NE(report.find("Alpha' = 1\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("= 0.5263 <_ 0.71 in. (OK)"), std::string::npos) << report;
    // The resistance factor divides, as printed: (4/0.9 x 7.5 x 2.155 /
    // (3 x 50 x 1.7292))^0.5; the design reads the same thickness silently.
    EXPECT_NE(report.find("= (4/0.9*7.5 * 2.155/(3*50*(1+0.7292*1)))^0.5"), std::string::npos);
    EXPECT_NEAR(brace::ColumnFlangeThicknessForBending(1), 0.5263f, 1e-4f);
    // Shear: Min(1*0.6*3*50, 0.75*0.6*(3-(0.8125+0.0625))*65) = 62.16.
    EXPECT_NE(report.find("= 0.1207 <_ 0.71 in. (OK)"), std::string::npos) << report;
}

TEST_F(FlangeBending, ATooThinFlangeSuggestsMoreRows) {
    brace::ConnectorTension[1] = 150;
    const std::string report = Report();
    ExpectGolden("column_flange_bending_ng_lrfd_us.txt", report);
    EXPECT_NE(report.find("Force per Bolt, T = H'/n = 18.75 kips/Bolt"), std::string::npos);
    EXPECT_NE(report.find(" - 1) / 0.821 = 0.6913"), std::string::npos) << report;
    // Beta/(delta*(1-Beta)) = 3.07, so Alpha' is held at 1 (the writer
    // turns the comma after "Min(" into ";").
    EXPECT_NE(report.find("Alpha' = Min(1;Beta/(delta*(1-Beta)) = 1\r\n"), std::string::npos);
    EXPECT_NE(report.find("= 0.8321 >> 0.71 in. (NG)"), std::string::npos) << report;
    EXPECT_NE(report.find("Increasing the number of bolt rows to 5\r\n"), std::string::npos);
}

TEST_F(FlangeBending, NoTensionWritesNothing) {
    brace::ConnectorTension[1] = 0;
    EXPECT_EQ(Report(), "");
}

TEST_F(FlangeBending, ATeeHasNoEdgeDistance) {
    brace::ColumnConnectionType[1] = "Fabricated Tee";
    brace::ConnectorTension[1] = 150;
    const std::string report = Report();
    EXPECT_NE(report.find(",  a = 0 in.,  b' = 2.155 in.,  a' = 0.375 in."), std::string::npos)
        << report;
    // Only clip angles and end plates are told to add rows.
    EXPECT_EQ(report.find("Increasing the number"), std::string::npos);
}

TEST_F(FlangeBending, ClipAnglesBendTheFlangeAtTheirOwnGage) {
    // 3 in. legs on the column; the column's table gage is 7.5 in., the
    // angles were laid out at 4.25 in. The flange carries the angles'
    // bolts, so it bends about the angles' gage: b = (4.25 - 0.44)/2,
    // a = Min(1.25 b, (14.5 - 4.25)/2, (2*3 + 0.355 - 4.25)/2) = 1.0525.
    // Without a stored gage the table's leaves the bolts past the legs'
    // toes, (6.355 - 7.5)/2 < 0: no lever arm, no strength, and no NaN.
    struct Case {
        float storedGage;
        const char* geometry;
        const char* verdict;
    };
    brace::ColumnConnectionType[1] = "Clip Angles";
    brace::ClipAngles[1].OslLeg = 3;
    brace::MemberSection[0].Gage = 7.5f;
    for (const Case c :
         {Case{4.25f, "b = 1.905 in.,  a = 1.0525 in.,  b' = 1.53 in.,  a' = 1.4275 in.", "(OK)"},
          Case{0, "b = 3.53 in.,  a = (-0.5725) in.",
               "Edge distance beyond the bolt line, a = (-0.5725) <= 0 in. (NG)"}}) {
        brace::ConnectionColumnGage[1] = c.storedGage;
        const std::string report = Report();
        EXPECT_NE(report.find(c.geometry), std::string::npos) << c.storedGage << "\n" << report;
        EXPECT_NE(report.find(c.verdict), std::string::npos) << c.storedGage << "\n" << report;
        EXPECT_EQ(report.find("NaN"), std::string::npos) << report;
        // Flange shear does not depend on the gage and is still checked.
        EXPECT_NE(report.find("= 0.1207 <_ 0.71 in. (OK)"), std::string::npos) << report;
    }
}

TEST_F(FlangeBending, MissingRowsOrFlangeReadNotGood) {
    struct Case {
        const char* what;
        int16_t rows;
        float tf;
        float V;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{"no rows", 0, 0.71f, 40}, Case{"no flange", 4, 0, 40},
                         Case{"shear not a number", 4, 0.71f, nan}}) {
        SetBolts(1, c.rows);
        brace::MemberSection[0].tf = c.tf;
        SetVertical(1, c.V);
        const std::string report = Report();
        EXPECT_NE(report.find("(NG)"), std::string::npos) << c.what << "\n" << report;
    }
}

} // namespace
