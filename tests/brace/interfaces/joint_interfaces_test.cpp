// The two dispatchers of a joint's column interfaces: a gusset welded
// directly to the column (alone, shared by two braces, typed), the clip
// angles' bolts on the column, and a side beam's clip angles with their cope
// and fillers or its web welded directly to the column.
#include "brace/interfaces/beam_to_column.h"
#include "brace/interfaces/gusset_to_column.h"

#include "brace/kernel/globals.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "brace/windows/kes_brace.h"
#include "interfaces_fixture.h"

#include <cmath>
#include <string>

namespace {

using brace::GussetColumnWeld;
using brace::GussetData;
using brace_interfaces_test::InterfacesTest;
using kestrum_test::ExpectGolden;

bool JointReportHas(const std::string& report, const std::string& line) {
    return ("\r\n" + report).find("\r\n" + line + "\r\n") != std::string::npos;
}

/// Brace 3's 1/2 in. A36 gusset welded to a W14X90 flange: 24 in. on the
/// column, corner clip 1 in., H 40 and V 60 kips, the brace line through
/// (0, 0) at 45 degrees, the gusset's first corner at (7, 9).
class DirectWeldTest : public InterfacesTest {
  protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        brace::SectionRecord& col = brace::MemberSection[0];
        col.tf = 0.71f;
        col.tw = 0.44f;
        col.BF = 14.5f;
        brace::member[0].Fu = 58;
        for (int m : {3, 4}) {
            brace::ColumnConnectionType[m] = "Direct Welding";
            brace::member[m].Angle = m == 3 ? 45.0f : 315.0f;
            brace::member[m].WorkPointX = brace::member[m].WorkPointY = 0;
            brace::GussetRecord& g = GussetData[m];
            g.Thickness = 0.5f;
            g.Fy = 36;
            g.Fu = 58;
            g.ColumnSide = 24;
            g.Hc = 40;
            g.Vc = 60;
            g.ColumnSetback = 0.5f;
        }
        brace::BasePlate.BasePlateCornerClip = 1;
        brace::GeomPointX[25] = 7;
        brace::GeomPointY[25] = 9;
        brace::ClipAngles[3].Length = 12;
        brace::ClipAngles[3].Thickness = 0.375f;
    }
};

TEST_F(DirectWeldTest, SizesWeldFromEccentricMoment) {
    const std::string report = BraceReportOf([] { brace::DesignGussettoColumn(3); });
    EXPECT_TRUE(JointReportHas(report, "Moment on Welds, M = H*e = 40 * 14.5 = 580 k-in."))
        << report;
    EXPECT_TRUE(JointReportHas(report, "= 8.7171 kips/in.")) << report;
    EXPECT_TRUE(JointReportHas(report, "= 5.6648 kips/in.")) << report;
    EXPECT_TRUE(JointReportHas(report, "= 0.1957 in.")) << report;
    EXPECT_TRUE(JointReportHas(report, "Try 1/4 in. weld")) << report;
    EXPECT_TRUE(JointReportHas(report, "= 0.2929 in.")) << report; // useful size, unchecked
    EXPECT_FLOAT_EQ(GussetColumnWeld[3], 0.25f);
    EXPECT_EQ(brace::ClipAngles[3].AngleIndex, 0);
    EXPECT_FLOAT_EQ(brace::ClipAngles[3].Length, 0);
    EXPECT_FLOAT_EQ(brace::ClipAngles[3].Thickness, 0);
    EXPECT_FLOAT_EQ(GussetData[3].ColumnSetback, 0);
    EXPECT_EQ(brace::WeldedToColumn[3], -1);
}

// The weld's middle sets the lever arm of H. A gusset standing on its column
// base off the plate is already the gap clear of it at its first corner, so
// its weld runs the whole column side from there: the corner clip is not
// taken again.
TEST_F(DirectWeldTest, WeldMiddleStartsPastTheClipOnlyWhereTheWeldDoes) {
    const struct {
        const char* joint;
        int16_t configuration;
        const char* length;
        const char* moment;
    } cases[] = {
        // weld 9 + 1 to 33, middle 21.5, brace line at the face 7: e = 14.5
        {"column, clipped corner", 0, "L = 23 in.", "M = H*e = 40 * 14.5 = 580 k-in."},
        // weld 9 to 33, middle 21: e = 14
        {"column base, gusset off the plate", 2, "L = 24 in.", "M = H*e = 40 * 14 = 560 k-in."},
    };
    for (const auto& c : cases) {
        brace::JointConfiguration = c.configuration;
        brace::WeldedToBasePlate[3] = 0;
        const std::string report = BraceReportOf([] { brace::DesignGussettoColumn(3); });
        EXPECT_TRUE(JointReportHas(
            report, std::string("Weld Length on Each Side of Gusset Plate, ") + c.length))
            << c.joint << "\n"
            << report;
        EXPECT_TRUE(JointReportHas(report, std::string("Moment on Welds, ") + c.moment))
            << c.joint << "\n"
            << report;
    }
}

TEST_F(DirectWeldTest, TypedSmallWeldIsKeptAndFails) {
    brace::GussetColumnWeldSpecified[3] = -1;
    GussetColumnWeld[3] = 0.1875f;
    const std::string report = BraceReportOf([] { brace::DesignGussettoColumn(3); });
    EXPECT_TRUE(JointReportHas(report, "= 0.1957 >> 0.1875 in. (NG)")) << report;
    EXPECT_FLOAT_EQ(GussetColumnWeld[3], 0.1875f);
}

TEST_F(DirectWeldTest, WithoutRightBeamBothBracesShareOneWeld) {
    brace::member[1].Section.clear();
    brace::JointConfiguration = 0;
    // The connection text left on a placed brace, the gusset welded as
    // placing the brace files it: only 0 there would be angles chosen.
    for (int m : {3, 4}) {
        brace::ColumnConnectionType[m] = "Clip Angles";
        brace::WeldedToColumn[m] = -1;
        brace::SharedColumnGusset[m] = -1;
        for (int c : {0, 1}) {
            brace::InterfaceForces[m][c].Hc = 20;
            brace::InterfaceForces[m][c].Vc = 30;
        }
    }
    brace::GeomPointX[30] = 7;
    brace::GeomPointY[30] = -9;
    brace::GeomPointY[29] = 33;
    brace::GeomPointY[34] = -33;
    const std::string upper = BraceReportOf([] { brace::DesignGussettoColumn(3); });
    const std::string lower = BraceReportOf([] { brace::DesignGussettoColumn(4); });
    EXPECT_EQ(brace::ColumnConnectionType[3], "Direct Welding");
    EXPECT_EQ(brace::ColumnConnectionType[4], "Direct Welding");
    EXPECT_TRUE(JointReportHas(upper, "  (See lower brace calculation.)")) << upper;
    EXPECT_TRUE(JointReportHas(lower, "2Right Hand Side Gusset to Column Connection")) << lower;
    EXPECT_TRUE(JointReportHas(lower, "Weld Length on Each Side of Gusset Plate, L = 66 in."))
        << lower;
    EXPECT_FLOAT_EQ(GussetColumnWeld[3], GussetColumnWeld[4]);
    EXPECT_GT(GussetColumnWeld[4], 0);
}

TEST_F(DirectWeldTest, NothingForVBracesEmptyTypeOrNoConnection) {
    struct Case {
        const char* what;
        int16_t configuration;
        const char* type;
        int16_t position;
        int16_t index;
    };
    for (const Case& c :
         {Case{"V braces", 1, "Direct Welding", 0, 5}, Case{"empty type", 0, "", 0, 5},
          Case{"No Conn. to Col.", 0, "Direct Welding", 4, -1}}) {
        brace::JointConfiguration = c.configuration;
        brace::ColumnConnectionType[3] = c.type;
        brace::ClipAngles[3].Position = c.position;
        brace::ClipAngles[3].AngleIndex = 5;
        GussetColumnWeld[3] = 0;
        const std::string report = BraceReportOf([] { brace::DesignGussettoColumn(3); });
        EXPECT_TRUE(report.empty()) << c.what << report;
        EXPECT_EQ(brace::ClipAngles[3].AngleIndex, c.index) << c.what;
        EXPECT_FLOAT_EQ(GussetColumnWeld[3], 0) << c.what;
    }
}

TEST_F(DirectWeldTest, ZeroLoadsAndNoCornersStayFinite) {
    for (int m : {3})
        GussetData[m].Hc = GussetData[m].Vc = 0;
    GussetData[3].ColumnSide = 0;
    brace::BasePlate.BasePlateCornerClip = 0;
    BraceReportOf([] { brace::DesignGussettoColumn(3); });
    EXPECT_TRUE(std::isfinite(GussetColumnWeld[3]));
}

// Slip-critical bolts under tension: the ASD tension counts 1.5 times.
TEST_F(InterfacesTest, ClipBoltSlipStrengthFollowsMethod) {
    struct Case {
        const char* spec;
        float strength;
    };
    for (const Case& c : {Case{"LRFD", 72.10f}, Case{"ASD", 68.15f}}) {
        Use(c.spec, "US");
        brace::BoltRecord& b = brace::ConnectionBolts[3];
        b.ConnectionType = "SC";
        b.HoleType = "STD ";
        b.Rows = 4;
        b.ShearStrength = 10;
        b.Pretension = 28;
        EXPECT_NEAR(brace::ClipAngleColumnBoltStrength(3, 12.5f), c.strength, 0.01f) << c.spec;
    }
}

/// The right beam's clip angles (L4X4X3/8 the only angle) welded to its web
/// on the W14X90 flange, four 3/4 in. A325-N bolts a line typed; V 60 and
/// a transfer tension of 10 kips.
void ClipAngleBeam() {
    using namespace brace;
    KesBrace().BeamFxorTransfer(1).SetValue(false);
    KesBrace().BeamFxorTransfer(0).SetValue(true);
    CapacityAllowance = platform::Variant{1.02};
    SectionRecord& col = MemberSection[0];
    col.k1 = 1.0625f;
    col.T = 11.25f;
    col.Gage = 5.5f;
    col.tf = 0.71f;
    member[0].Fy = 50;
    member[0].Fu = 65;
    UseColumnTableGage = -1;
    MemberSection[1].T = 15.5f;
    member[1].Fy = 50;
    member[1].Fu = 65;
    member[1].ShearForce = 60;
    MemberForces[1].Tension = 10;
    ColumnConnectionType[1] = "Clip Angles";
    AngleRecord& a = AngleTable[1];
    a.Name = "L4X4X3/8";
    a.LongLeg = a.ShortLeg = 4;
    a.t = 0.375f;
    a.k = 0.75f;
    AngleCount = 1;
    ClipAngleOsl[1] = "Long Leg";
    ClipAnglesBoltedToGusset[1] = 0;
    ClipRowsSpecified[1] = -1;
    ClipWeldSpecified[1] = -1;
    ClipWeldSize[1] = 0.25f;
    ClipAngleRecord& r = ClipAngles[1];
    r.HoleAlong = r.HoleAcross = 13.0f / 16;
    r.Fy = 36;
    r.Fu = 58;
    r.ColumnBolts = platform::Variant{std::string("3/4\"\xD8 A325-N -STD ")};
    BoltRecord& b = ConnectionBolts[1];
    b.Rows = 4;
    b.SpacingLong = 3;
    b.EdgeLongMember = 1.25f;
    b.EdgeTransMember = 1.5f;
    b.Diameter = 0.75f;
    b.HoleType = "STD ";
    b.ConnectionType = "N ";
    b.Grade = "A325";
    b.ShearStrength = 17.9f;
    b.StdHole = 13.0f / 16;
}

/// Side beam 1 with continuous clip angles (4 in. web leg) and its braces.
class BeamToColumnTest : public InterfacesTest {
  protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        brace::SectionRecord& s = brace::MemberSection[1];
        s.d = 17.99f;
        s.tw = 0.375f;
        s.tf = 0.57f;
        s.k_Design = 0.967f;
        s.k_Detailing = 1.25f;
        brace::BeamEndSetback[1] = 0.5f;
        brace::ContinuousClipAngles = -1;
        brace::ClipAngles[1].ShortLeg = 4;
        brace::ClipAngles[1].LongLeg = 4;
        brace::ClipAngles[1].OslLeg = 4;
        GussetData[3].Thickness = GussetData[4].Thickness = 0.5f;
    }
};

TEST_F(BeamToColumnTest, CopeAndFillersOfContinuousAngles) {
    struct Case {
        float lowerGusset;
        int16_t flag;
        const char* line; // the first filler line, "" for none
    };
    for (const Case& c :
         {Case{0.5f, -1, "** Provide 0.0625 in. filler and increase weld size"},
          Case{0.875f, -1, "** 0.25 in. fillers extending beyond the edges of the angles"},
          Case{0.375f, -1, "** Provide 0.0625 in. filler and increase weld size"}}) {
        GussetData[4].Thickness = c.lowerGusset;
        brace::FillersRequiredRight = 0;
        const std::string lines = BraceReportOf([] { brace::BeamCopeAndFillers(1); });
        EXPECT_FLOAT_EQ(brace::BeamCopeLength[1], 4.25f);
        EXPECT_FLOAT_EQ(brace::BeamCopeDepth[1], 1.25f);
        EXPECT_EQ(brace::FillersRequiredRight, c.flag) << c.lowerGusset;
        EXPECT_EQ(lines.substr(0, lines.find("\r\n")), c.line) << c.lowerGusset << "\n" << lines;
    }
    // Equal plies need no filler; without continuous angles there is no cope.
    brace::MemberSection[1].tw = 0.5f;
    GussetData[4].Thickness = 0.5f;
    EXPECT_TRUE(BraceReportOf([] { brace::BeamCopeAndFillers(1); }).empty());
    EXPECT_EQ(brace::FillersRequiredRight, 0);
    brace::ContinuousClipAngles = 0;
    brace::BeamCopeAndFillers(1);
    EXPECT_FLOAT_EQ(brace::BeamCopeLength[1], 0);
    EXPECT_FLOAT_EQ(brace::BeamCopeDepth[1], 0);
}

TEST_F(BeamToColumnTest, FillerWordingTable) {
    struct Case {
        int part;
        float f;
        bool up, low;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {1, 0.0625f, true, true, "** Provide 0.0625 in. filler and increase weld size",
         "** accordingly for the right hand side beam, both sides of the web."},
        {3, 0.0625f, true, false, "** Provide 0.0625 in. filler and increase weld size accordingly",
         "** for the upper right hand side gusset, both sides of the plate."},
        {4, 0.0625f, true, true, "** Provide 0.0625 in. filler and increase weld size accordingly",
         "** for the lower right hand side gusset, both sides of the plate."},
        {5, 0.0625f, true, true, "** Provide 0.0625 in. filler and increase weld size accordingly",
         "** accordingly for the upper left hand side gusset, both sides of the plate."},
        {6, 0.0625f, true, true, "** Provide 0.0625 in. filler and increase weld size",
         "** accordingly for the lower left hand side gusset, both sides of the plate."},
        {1, 0.25f, true, true, "** 0.25 in. fillers extending beyond the edges of the angles",
         "** are required for the right hand side beam. (See LRFD Specification Section J6.)"},
        {2, 0.25f, true, true, "** 0.25 in. fillers extending beyond the edges of the angles",
         "** are required for the left hand side beam."},
        {4, 0.25f, false, true, "** 0.25 in. fillers extending beyond the edges of the angles",
         "** are required for the lower right hand side gusset. (See LRFD Specification "
         "Section J6.)"},
        {5, 0.25f, true, false, "**  0.25 in. fillers extending beyond the edges of the angles",
         "** are required for the upper left hand side gusset."},
    };
    for (const Case& c : cases) {
        const std::string lines =
            BraceReportOf([&] { brace::PrintFillerLines(c.part, c.f, c.up, c.low); });
        EXPECT_EQ(lines.substr(0, lines.find("\r\n")), c.first) << c.part << " " << c.f;
        EXPECT_TRUE(JointReportHas(lines, c.second)) << c.part << "\n" << lines;
    }
    EXPECT_TRUE(BraceReportOf([] { brace::PrintFillerLines(1, 0.062f, true, true); }).empty());
}

// The weld reads the connector forces it brings up to date itself: a stale
// force of an earlier connector must not size it.
TEST_F(BeamToColumnTest, DirectlyWeldedWebTakesMinimumFillet) {
    InputTransferForce(false);
    brace::ColumnConnectionType[1] = "Direct Welding";
    brace::MemberSection[0].tf = 0.71f;
    brace::MemberForces[1].Tension = 25;
    brace::member[1].ShearForce = 32;
    brace::ConnectorTension[1] = 500;
    const std::string report = BraceReportOf([] { brace::DesignBeamtoColumn(1); });
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_FLOAT_EQ(brace::ConnectorTension[1], 25);
    EXPECT_EQ(brace::WeldedToColumn[1], -1);
    EXPECT_FLOAT_EQ(brace::BeamEndSetback[1], 0);
    EXPECT_FLOAT_EQ(brace::BeamWebWeldSize[1], 0.1875f); // D 0.0710 -> 1/8, the minimum 3/16

    brace::BeamWebWeldSizeSpecified[1] = -1;
    brace::BeamWebWeldSize[1] = 0.125f;
    brace::BeamEndSetback[1] = 0.5f;
    brace::DesignBeamtoColumn(1);
    EXPECT_FLOAT_EQ(brace::BeamWebWeldSize[1], 0.125f);
    EXPECT_FLOAT_EQ(brace::BeamEndSetback[1], 0.5f);
}

// The right beam's clip angles welded to its web, continuous past the
// gussets of braces 3 and 4 (1/2 in. on a 0.375 in. web): the bolts on the
// column, the angle's own section, then the beam's filler lines.
TEST_F(BeamToColumnTest, GoldenClipAnglesWithFillers) {
    using namespace brace;
    ClipAngleBeam();
    const std::string report = BraceReportOf([] { DesignBeamtoColumn(1); });
    EXPECT_EQ(FillersRequiredRight, -1);
    EXPECT_EQ(ConnectionBolts[1].Rows, 4);
    ExpectGolden("beam_clip_angles_fillers_lrfd_us.txt",
                 report.substr(0, report.find(std::string(38, '-'))));
}

// A typed count of one bolt a line is raised to two on each angle.
TEST_F(BeamToColumnTest, ClipAngleBoltsNeverBelowTwo) {
    ClipAngleBeam();
    brace::ConnectionBolts[1].Rows = 1;
    brace::DesignBeamtoColumn(1);
    EXPECT_EQ(brace::ConnectionBolts[1].Rows, 2);
}

TEST_F(BeamToColumnTest, UnknownTypeDesignsNoConnector) {
    brace::ColumnConnectionType[1] = "Seat";
    const brace::ClipAngleRecord clip = brace::ClipAngles[1];
    const brace::EndPlateRecord plate = brace::EndPlates[1];
    const std::string report = BraceReportOf([] { brace::DesignBeamtoColumn(1); });
    EXPECT_EQ(brace::ClipAngles[1], clip);
    EXPECT_EQ(brace::EndPlates[1], plate);
    EXPECT_EQ(report.rfind("2Right Side Beam to Column Connection", 0), 0u) << report;
}

TEST_F(BeamToColumnTest, NothingInVBraceJoint) {
    brace::JointConfiguration = 1;
    brace::ColumnConnectionType[1] = "Clip Angles";
    const std::string report = BraceReportOf([] { brace::DesignBeamtoColumn(1); });
    EXPECT_TRUE(report.empty());
}

TEST_F(DirectWeldTest, GoldenDirectWeld) {
    // The weld's own section; the column's local checks that follow have theirs.
    brace::member[0].Fy = 50;
    const std::string report = BraceReportOf([] { brace::DesignGussettoColumn(3); });
    ExpectGolden("gusset_to_column_direct_weld_lrfd_us.txt",
                 report.substr(0, report.find(std::string(38, '-'))));
}

} // namespace
