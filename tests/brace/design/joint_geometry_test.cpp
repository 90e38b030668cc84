// The joint's elevation geometry: outlines of the supports and braces, the
// connector outlines and bolts, the brace-side bolts and the weld symbols.
#include "brace/design/joint_geometry.h"

#include "brace/design/drawing_hooks.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace brace;

// Absolute tolerance for the float results, which are compared with hand-worked decimals written
// to four places at most. Checks that a stored value was left alone use EXPECT_EQ instead.
constexpr float kTol = 1e-3f;

// Every test works the same way: SetUp builds one small joint in the program's global tables, the
// test changes a few entries, calls BraceJointGeometry() without arguments, and reads the results
// back from those tables. Some GeomPoint entries are inputs too, such as the gusset corners around
// 25 to 44, so a test must set them before the call.
class JointGeometryTest : public ::testing::Test {
  protected:
    // The reset has to come first because it would wipe the values set after it. The joint is a
    // column 14 deep at member 0, a right beam 18 deep at member 1 and an HSS brace at 45 degrees
    // at member 3. Unless a test overrides it, the right column face is therefore at X = 7 and the
    // beam end at 7.5.
    void SetUp() override {
        platform::ResetAllGlobals();
        GrTextHeightHook = nullptr;
        Pi = 3.14159265f;
        DegToRad = Pi / 180;
        LengthFactor = 1;
        // The view limits decide where the supports are cut off: the column ends lie a quarter of
        // its depth inside, so 60 - 14 / 4 = 56.5 at the top.
        ViewLeft = -80, ViewRight = 80, ViewBottom = -60, ViewTop = 60;
        member[0].Section = "W14X90";
        member[0].WebOrientation.value = std::string("In Plane");
        Section(0, 14.0f, 14.5f, 0.71f, 0.44f);
        member[1].Section = "W18X50";
        Section(1, 18, 7.5f, 0.57f, 0.355f);
        BeamEndSetback[1] = 0.5f;
        HssBrace(3, 45);
    }
    // The hook is a global that outlives a test, so it is cleared here to keep one test's text
    // height from reaching the next.
    void TearDown() override {
        GrTextHeightHook = nullptr;
        platform::ResetAllGlobals();
    }

    static void Section(int m, float d, float bf, float tf, float tw) {
        MemberSection[m].d = d, MemberSection[m].BF = bf;
        MemberSection[m].tf = tf, MemberSection[m].tw = tw;
    }
    // Sets up brace b so that its outline starts at WpToGap + BraceGap = 18 + 0.5 = 18.5 along its
    // axis. The work point is not set, so it stays where the reset left it. WeldLength 10 takes
    // part in the far end at 18.5 + 10 + 12 = 40.5.
    static void HssBrace(int b, float angle) {
        member[b].Section = "HSS6X6X.500";
        member[b].Angle = angle;
        SectionType[b] = 4;
        Section(b, 6, 6, 0.465f, 0.465f);
        GussetData[b].WpToGap = 18;
        GussetData[b].BraceGap = 0.5f;
        BraceWelds[b].WeldLength = 10;
        ColumnConnectionType[b] = "Direct Welding";
    }
    static void ExpectPoint(int i, double x, double y) {
        EXPECT_NEAR(GeomPointX[i], x, kTol) << "point " << i;
        EXPECT_NEAR(GeomPointY[i], y, kTol) << "point " << i;
    }
    /// Bolt i of record r in brace 3's own axes: along it from the work point, across on (s, -c).
    static void ExpectBraceBolt(int i, int r, double along, double across) {
        // Projects the bolt on the brace's axis (c, s) and on its normal (s, -c), which undoes the
        // rotation. A bolt 16.5 along and 1.5 across lies at X = 18 * 0.7071 = 12.728 and Y = 15 *
        // 0.7071 = 10.607. The angle is fixed at 45, so only bolts of a brace at that angle can be
        // checked.
        const double c = std::cos(45 * DegToRad), s = std::sin(45 * DegToRad);
        const double x = BoltX[i][r], y = BoltY[i][r];
        EXPECT_NEAR(x * c + y * s, along, kTol) << "bolt " << i << " of record " << r;
        EXPECT_NEAR(x * s - y * c, across, kTol) << "bolt " << i << " of record " << r;
    }
    static const AnnotationPoint& Weld(int item, int p) { return WeldSymbolTable[item].Point[p]; }
    // Checks the computed position, PlacedX and PlacedY, before the drag is added; X and Y hold
    // the drawn position.
    static void ExpectPlaced(int item, int p, double x, double y) {
        EXPECT_NEAR(Weld(item, p).PlacedX, x, kTol) << "item " << item << " point " << p;
        EXPECT_NEAR(Weld(item, p).PlacedY, y, kTol) << "item " << item << " point " << p;
    }
};

// --- Supports -----------------------------------------------------------

struct ColumnCase {
    const char* name;
    int16_t sectionType;
    const char* orientation;
    float d, bf, tf, tw;
    // Only the left half, x1 and x2, is given; the test mirrors it about X = 0 for the right half.
    double x1, x2, rightBeamEnd;
};

class ColumnOutline : public JointGeometryTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ColumnOutline, FacesAndRightBeamEndFollowTheColumnsOrientation) {
    const ColumnCase& c = GetParam();
    SectionType[0] = c.sectionType;
    member[0].WebOrientation.value = std::string(c.orientation);
    Section(0, c.d, c.bf, c.tf, c.tw);
    BraceJointGeometry();
    // The ends are cut by a quarter of d in both orientations, even where the faces are taken from
    // the flange width: 56.5 for d = 14 and 57.5 for d = 10.
    const double bottom = -60 + c.d / 4, top = 60 - c.d / 4;
    // The order runs from left to right: outer face, inner line, inner line, outer face. The
    // bottom and top points share these X values, so the column sides are vertical.
    const double xs[4] = {c.x1, c.x2, -c.x2, -c.x1};
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(kColumnBottom + i, xs[i], bottom);
        ExpectPoint(kColumnTop + i, xs[i], top);
    }
    EXPECT_NEAR(GeomPointX[kRightBeamEnd], c.rightBeamEnd, kTol);
}

// In plane the outer lines come from d and the inner ones from tf: 14 / 2 = 7 and 7 - 0.71 = 6.29.
// Out of plane they come from bf and tw: 14.5 / 2 = 7.25 with the web at 0.44 / 2 = 0.22 for the
// W, and 8 / 2 = 4 with 4 - 0.3 = 3.7 for the HSS. The beam end then adds the 0.5 setback, as in
// 0.22 + 0.5 = 0.72; for the HSS out of plane it is 3.7 + 0.465 + 0.5 = 4.665.
INSTANTIATE_TEST_SUITE_P(
    Orientations, ColumnOutline,
    ::testing::Values(
        ColumnCase{"WInPlane", 0, "In Plane", 14, 14.5f, 0.71f, 0.44f, -7, -6.29, 7.5},
        // No flange thickness between the web face and the beam end.
        ColumnCase{"WOutOfPlane", 0, "Out of Plane", 14, 14.5f, 0.71f, 0.44f, -7.25, -0.22, 0.72},
        ColumnCase{"HssInPlane", 4, "In Plane", 10, 8, 0.465f, 0.3f, -5, -4.535, 5.5},
        ColumnCase{"HssOutOfPlane", 4, "Out of Plane", 10, 8, 0.465f, 0.3f, -4, -3.7, 4.665}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointGeometryTest, BeamsLieAboutTheirOwnLevelsAndReachTheView) {
    member[2].Section = "W16X26";
    Section(2, 16, 5.5f, 0.345f, 0.25f);
    member[2].WorkPointY = 2;
    BeamEndSetback[2] = 0.75f;
    BraceJointGeometry();
    const double right[4] = {-9, -8.43, 8.43, 9};
    // The left beam hangs from its top at its work point plus half its depth.
    const double left[4] = {-6, -5.655, 9.655, 10};
    // The far ends follow different rules: the right one stops a quarter of the depth inside the
    // view, 80 - 18 / 4 = 75.5, the left one a whole depth, -80 + 16 = -64.
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(kRightBeamEnd + i, 7.5, right[i]);
        ExpectPoint(kRightBeamFarEnd + i, 75.5, right[i]);
        ExpectPoint(kLeftBeamEnd + i, -6.29 - 0.71 - 0.75, left[i]);
        ExpectPoint(kLeftBeamFarEnd + i, -80 + 16, left[i]);
    }
}

// A support must run at least one of its own depths past the gusset corner. The right beam would
// end at 75.5, but 70 + 18 = 88 is farther. For the column, 50 + 14 = 64 replaces 56.5 and -52 -
// 14 = -66 replaces -56.5.
TEST_F(JointGeometryTest, GussetCornersPushTheSupportEndsOutByOneDepth) {
    GeomPointX[26] = 70;  // beyond the right beam's far end at 75.5 - 18
    GeomPointY[29] = 50;  // column top at 56.5
    GeomPointY[44] = -52; // column bottom at -56.5
    BraceJointGeometry();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(GeomPointX[kRightBeamFarEnd + i], 88, kTol);
        EXPECT_NEAR(GeomPointY[kColumnTop + i], 64, kTol);
        EXPECT_NEAR(GeomPointY[kColumnBottom + i], -66, kTol);
    }
    // The levels and the other X stay where they were.
    EXPECT_NEAR(GeomPointY[kRightBeamFarEnd + 3], 9, kTol);
    EXPECT_NEAR(GeomPointX[kColumnTop + 3], 7, kTol);
}

// --- Braces ---------------------------------------------------------------

TEST_F(JointGeometryTest, HssBraceOutlineAndLineLieOnItsAxis) {
    // Points 45 to 48 cross the brace's near end, from the side of the normal (s, -c) to the
    // other: 3 and 3 - 0.465 = 2.535 across, then the same negated. Point 45 is thus at X = (18.5
    // + 3) * 0.7071 = 15.2028 and Y = (18.5 - 3) * 0.7071 = 10.9602. Point 233 is where the axis
    // crosses X = 0, here the origin.
    BraceJointGeometry();
    ExpectPoint(45, 15.2028, 10.9602);
    ExpectPoint(46, 14.8740, 11.2890);
    ExpectPoint(47, 11.2890, 14.8740);
    ExpectPoint(48, 10.9602, 15.2028);
    // Far end at 18.5 + 10 + 12.
    ExpectPoint(49, 30.7591, 26.5165);
    ExpectPoint(52, 26.5165, 30.7591);
    ExpectPoint(234, 28.6378, 28.6378);
    ExpectPoint(235, 28.6378, 28.6378);
    ExpectPoint(233, 0, 0);
}

// Outlines take eight points per brace from 45 and axis lines three from 233, so brace 6 has 69
// and 242 as its first points. The offset is not mirrored: the first corner lies on (s, -c) for
// any of these angles. For brace 4 at 315 degrees that normal is (-0.7071, -0.7071), which puts
// point 53 at (10.9602, -15.2028).
TEST_F(JointGeometryTest, MirroredBracesTakeTheirOwnSlots) {
    HssBrace(4, 315);
    HssBrace(5, 135);
    HssBrace(6, 225);
    BraceJointGeometry();
    ExpectPoint(45 + 8, 10.9602, -15.2028);
    ExpectPoint(45 + 16, -10.9602, 15.2028);
    ExpectPoint(45 + 24, -15.2028, -10.9602);
    ExpectPoint(234 + 3, 28.6378, -28.6378);
    ExpectPoint(234 + 9, -28.6378, -28.6378);
}

// The three families run one after another on the same globals, so each block must overwrite what
// matters to it. The splice plate flag is still on in the single angle block, where the expected
// widths come from the angle's legs all the same.
TEST_F(JointGeometryTest, HalfWidthsFollowTheBraceFamily) {
    // A WT: its flange outside, its stem inside.
    SectionType[3] = 1;
    Section(3, 8.22f, 7.12f, 0.715f, 0.43f);
    BraceJointGeometry();
    const double c = std::cos(45 * DegToRad);
    ExpectPoint(45, (18.5 + 3.56) * c, (18.5 - 3.56) * c);
    ExpectPoint(46, (18.5 + 0.215) * c, (18.5 - 0.215) * c);

    // An HSS with a splice plate: half the plate width for all four, and the
    // claw line points 162 and 171 from the layout's brace-end corners.
    SectionType[3] = 4;
    Section(3, 6, 6, 0.465f, 0.465f);
    HSSSplicePlateOn[3] = -1;
    WebPlateData[3].Width = 8, WebPlateData[3].GussetLength = 6;
    GeomPointX[301] = 10, GeomPointY[301] = 14;
    GeomPointX[303] = 14, GeomPointY[303] = 10;
    BraceJointGeometry();
    ExpectPoint(45, (18.5 + 4) * c, (18.5 - 4) * c);
    ExpectPoint(46, (18.5 + 4) * c, (18.5 - 4) * c);
    ExpectPoint(162, 14 - 6 * c, 10 - 6 * c);
    ExpectPoint(171, 10 - 6 * c, 14 - 6 * c);

    // A single angle: the leg extents of its layout, the marked (beam) side
    // less the thickness; brace 3's normal points to its beam.
    SectionType[3] = 2;
    Section(3, 4, 4, 0.5f, 0.5f);
    BeamSideBraceWidth[3] = 2.5f, ColumnSideBraceWidth[3] = 1.5f;
    BraceOslOnBeamSide[3] = -1;
    BraceJointGeometry();
    ExpectPoint(45, (18.5 + 2.5) * c, (18.5 - 2.5) * c);
    ExpectPoint(46, (18.5 + 2.0) * c, (18.5 - 2.0) * c);
    ExpectPoint(47, (18.5 - 1.5) * c, (18.5 + 1.5) * c);
    ExpectPoint(48, (18.5 - 1.5) * c, (18.5 + 1.5) * c);
}

// The connectors do not add up: of the weld's 10, the claw angles' 14 and the plate's 12 only the
// largest counts, which gives 18.5 + 14 + 12 = 44.5 along the axis.
TEST_F(JointGeometryTest, FarEndTakesTheLongestBraceConnector) {
    ClawAngleData[3].Length = 14;
    WebPlateData[3].Length = 12;
    BraceJointGeometry();
    const double c = std::cos(45 * DegToRad);
    ExpectPoint(234, (18.5 + 14 + 12) * c, (18.5 + 14 + 12) * c);
}

// --- Column segment ends ------------------------------------------------

TEST_F(JointGeometryTest, ColumnSegmentEndsFollowGussetOrBeam) {
    // Stands for the upper gusset corner of brace 3, whose Y the column segment end at point 78
    // takes over.
    GeomPointY[29] = 22;
    // Brace 5 meets the column alone: its free edge from (-12, 20) to (-8, 24)
    // reaches the left face at X = -7, Y = 25.
    HssBrace(5, 135);
    // Flags in these tables are stored as integers with -1 for true and 0 for false.
    GussetColumnOnly[5] = -1;
    // The free edge rises 4 over a run of 4, so extending it from (-8, 24) by 1 to the face at X =
    // -7 gives Y = 24 + 1 = 25.
    GeomPointX[38] = -12, GeomPointY[38] = 20;
    GeomPointX[39] = -8, GeomPointY[39] = 24;
    BraceJointGeometry();
    EXPECT_NEAR(GeomPointY[78], 22, kTol); // brace 3: its gusset point 29
    EXPECT_NEAR(GeomPointY[77], 9, kTol);  // no brace 4: the right beam's top
    ExpectPoint(80, -7, 25);
}

// --- Support connectors -----------------------------------------------------

TEST_F(JointGeometryTest, ClipAnglesOutlineAndBoltsCentredOnTheirLength) {
    ColumnConnectionType[1] = "Clip Angles";
    ClipAngles[1].Length = 8.5f, ClipAngles[1].Thickness = 0.5f, ClipAngles[1].OslLeg = 4;
    ConnectionBolts[1].Rows = 3, ConnectionBolts[1].SpacingLong = 3;
    BraceJointGeometry();
    // The outline's base level is read back rather than stated, so the test fixes heights relative
    // to it and leaves the vertical placing of the connector open.
    const double y0 = GeomPointY[81];
    // The support face is the column face, the beam's setback before its end.
    ExpectPoint(81, 7.0, y0);
    ExpectPoint(82, 7.5, y0);
    ExpectPoint(83, 11.0, y0);
    ExpectPoint(86, 11.0, y0 + 8.5);
    ExpectPoint(87, 7.5, y0);
    ExpectPoint(88, 7.5, y0 + 8.5);
    // Three rows 3 apart span 6, which leaves (8.5 - 6) / 2 = 1.25 at either end of the length.
    const double rows[3] = {1.25, 4.25, 7.25};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(BoltX[i + 1][1], 7.0, kTol);
        EXPECT_NEAR(BoltY[i + 1][1], y0 + rows[i], kTol);
    }
    // Bolt numbers start at 1. The fourth slot still holds the 0 from the reset, which shows that
    // nothing is written past the row count.
    EXPECT_EQ(BoltY[4][1], 0);
}

struct PlateCase {
    const char* name;
    int m;
    const char* type;
    double boltX; ///< face 7 (or -7) plus or minus edge + setback
};

class PlateBolts : public JointGeometryTest, public ::testing::WithParamInterface<PlateCase> {};

// The same expectation covers two connector types on both sides. Bolts stand at 7 + 0.5 + 1.5 = 9
// from the centre line, negated on the left. A beam takes its setback from BeamEndSetback and a
// brace from ColumnSetback, and both are set to 0.5.
TEST_P(PlateBolts, SitAnEdgeAndASetbackFromTheFaceOnTheirSide) {
    const PlateCase& c = GetParam();
    member[2].Section = "W18X50";
    Section(2, 18, 7.5f, 0.57f, 0.355f);
    BeamEndSetback[2] = 0.5f;
    HssBrace(5, 135);
    GussetData[3].ColumnSetback = GussetData[5].ColumnSetback = 0.5f;
    GeomPointX[25] = 7.5, GeomPointX[35] = -7.5;
    ColumnConnectionType[c.m] = c.type;
    SinglePlates[c.m].Rows = 3, SinglePlates[c.m].Length = 9;
    SinglePlates[c.m].HorizontalEdgeDistance = 1.5f;
    SinglePlateBolts[c.m].SpacingLong = 3;
    // The plate and the tee keep their rows, length and edge distance in separate records, so both
    // are filled and the connection type picks the one that is read.
    FabricatedTees[c.m].Nv = 3, FabricatedTees[c.m].Length = 9, FabricatedTees[c.m].Eh1 = 1.5f;
    TeeBolts[c.m].SpacingLong = 3;
    BraceJointGeometry();
    // The outlines have a fixed stride of eight points per member: member 1 starts at 81, member 3
    // at 97 and member 4 at 105.
    const int c81 = kConnectorStart + kConnectorStride * (c.m - 1);
    EXPECT_NEAR(GeomPointX[c81], c.boltX > 0 ? 7 : -7, kTol);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(BoltX[i][c.m], c.boltX, kTol);
        EXPECT_NEAR(BoltY[i][c.m], GeomPointY[c81] + 1.5 + 3 * (i - 1), kTol);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, PlateBolts,
                         ::testing::Values(PlateCase{"RightBeamPlate", 1, "Single Plate", 9},
                                           PlateCase{"LeftBeamPlate", 2, "Single Plate", -9},
                                           PlateCase{"RightBraceTee", 3, "Fabricated Tee", 9},
                                           PlateCase{"LeftBraceTee", 5, "Fabricated Tee", -9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointGeometryTest, DirectWeldingStartsAtZeroWithoutOutline) {
    ColumnConnectionType[3] = "Direct Welding";
    // Marker values show what is written: only the Y of the first outline point goes to 0, while
    // the X of the next point keeps its 123.
    GeomPointY[97] = 5, GeomPointX[98] = 123;
    BraceJointGeometry();
    EXPECT_EQ(GeomPointY[97], 0);
    EXPECT_EQ(GeomPointX[98], 123);
}

TEST_F(JointGeometryTest, NoConnectionToTheColumnLeavesConnectorAlone) {
    ColumnConnectionType[1] = "Clip Angles";
    // Position 4 means no connection to the column. The member is then skipped as a whole, so its
    // outline, its bolts and both the placed and drawn weld points keep what they held.
    ClipAngles[1].Position = 4;
    ClipAngles[1].Length = 8.5f;
    ConnectionBolts[1].Rows = 3, ConnectionBolts[1].SpacingLong = 3;
    GeomPointY[81] = 42, GeomPointX[83] = 123, BoltY[1][1] = 77;
    WeldSymbolTable[1].Point[1].PlacedX = 55;
    WeldSymbolTable[1].Point[1].X = 66;
    BraceJointGeometry();
    EXPECT_EQ(GeomPointY[81], 42);
    EXPECT_EQ(GeomPointX[83], 123);
    EXPECT_EQ(BoltY[1][1], 77);
    EXPECT_EQ(Weld(1, 1).PlacedX, 55);
    EXPECT_EQ(Weld(1, 1).X, 66);
}

TEST_F(JointGeometryTest, ColumnBaseConnectorsStartAtTheBraces) {
    // In configuration 2 the beam at member 1 is passed over and its 42 survives, while brace 3,
    // directly welded by the fixture, still has its starting Y set to 0.
    JointConfiguration = 2;
    ColumnConnectionType[1] = "Direct Welding";
    GeomPointY[81] = 42;
    GeomPointY[97] = 5;
    BraceJointGeometry();
    EXPECT_EQ(GeomPointY[81], 42);
    EXPECT_EQ(GeomPointY[97], 0);
}

// --- Brace-side bolts -----------------------------------------------------

TEST_F(JointGeometryTest, SplicePlateBoltsLineUpFromTheGussetEdge) {
    HSSSplicePlateOn[3] = -1;
    WebPlateData[3].Width = 8, WebPlateData[3].GussetLength = 9;
    BoltRecord& r = ConnectionBolts[7];
    // Count rules over Lines times Rows: 2 by 2 would hold four bolts, but only three are placed,
    // so the second line gets one.
    r.Lines = 2, r.Rows = 2, r.Count = 3, r.SpacingLong = 3, r.SpacingTrans = 3;
    r.EdgeLongGusset = 1.5f, r.EdgeTransGusset = 2.5f;
    BoltY[1][8] = 77;
    BraceJointGeometry();
    // From point 130 (18 along, 4 across) into the gusset.
    ExpectBraceBolt(1, 7, 16.5, 1.5);
    ExpectBraceBolt(2, 7, 13.5, 1.5);
    // The shorter second line is centred on the first.
    ExpectBraceBolt(3, 7, 15.0, -1.5);
    EXPECT_EQ(BoltX[4][7], 0);
    // An HSS splice plate has no bolts in the brace.
    EXPECT_EQ(BoltY[1][8], 77);
}

TEST_F(JointGeometryTest, ClawBoltsKeepTheGussetSideRecordsOfAWBrace) {
    member[3].Section = "W8X31";
    SectionType[3] = 0;
    Section(3, 8, 8, 0.435f, 0.285f);
    ClawAnglesOn[3] = -1;
    ClawAngleData[3].OslLeg = 4, ClawAngleData[3].Thickness = 0.5f;
    ClawAngleData[3].GussetLength = 7, ClawAngleData[3].BraceLength = 7;
    // Records 9 and 11 hold the bolts through the gusset on the two sides of the brace, 10 and 12
    // those through its flanges.
    for (int r : {9, 10, 11, 12}) {
        ConnectionBolts[r].Lines = 1, ConnectionBolts[r].Rows = 2;
        ConnectionBolts[r].SpacingLong = 3;
        ConnectionBolts[r].EdgeLongGusset = 1.25f, ConnectionBolts[r].EdgeLongMember = 1.5f;
    }
    BraceJointGeometry();
    // Gusset side: midway between the thickness line and the flange face.
    ExpectBraceBolt(1, 9, 16.75, 4.25);
    ExpectBraceBolt(2, 9, 13.75, 4.25);
    ExpectBraceBolt(1, 11, 16.75, -4.25);
    // Brace flanges: from the claw angles' outer points onto the brace.
    ExpectBraceBolt(1, 10, 19.5, 8);
    ExpectBraceBolt(2, 12, 22.5, -8);
}

// The counts far exceed the table. A filled last slot shows that placing goes on up to the table's
// end, rather than the whole record being dropped for its size.
TEST_F(JointGeometryTest, RecordCountsBeyondTheTablePlaceNoBoltPastIt) {
    HSSSplicePlateOn[3] = -1;
    WebPlateData[3].Width = 8;
    ColumnConnectionType[1] = "Clip Angles";
    ClipAngles[1].Length = 8.5f;
    ConnectionBolts[1].Rows = 32000, ConnectionBolts[1].SpacingLong = 0.1f;
    BoltRecord& r = ConnectionBolts[7];
    r.Lines = 500, r.Rows = 500, r.Count = 32000, r.SpacingLong = 0.1f, r.SpacingTrans = 0.1f;
    BraceJointGeometry();
    EXPECT_NE(BoltY[BoltNumberLast][1], 0);
    EXPECT_NE(BoltX[BoltNumberLast][7], 0);
}

// --- Weld symbols -------------------------------------------------------

TEST_F(JointGeometryTest, ColumnSymbolSpansTheColumnTop) {
    BraceJointGeometry();
    ExpectPlaced(0, 1, -7, 56.5);
    ExpectPlaced(0, 2, 7, 56.5);
}

struct BeamWeldCase {
    const char* name;
    const char* type;
    double p1x, p1Up; ///< p1's X and its height above the outline's first point
    double p2x, p2y;
};

class BeamConnectorWeld : public JointGeometryTest,
                          public ::testing::WithParamInterface<BeamWeldCase> {};

TEST_P(BeamConnectorWeld, AnchorsOnTheWeldedEdgeOfEachConnector) {
    const BeamWeldCase& c = GetParam();
    ColumnConnectionType[1] = c.type;
    ClipAngles[1].Length = 8, ClipAngles[1].OslLeg = 4, ClipAngles[1].Thickness = 0.5f;
    SinglePlates[1].Length = 8, SinglePlates[1].Width = 4;
    EndPlates[1].Length = 8;
    FabricatedTees[1].Length = 8, FabricatedTees[1].Depth = 5;
    FabricatedTees[1].FlangeThickness = 0.75f;
    BraceJointGeometry();
    const double y0 = GeomPointY[81];
    ExpectPlaced(1, 1, c.p1x, y0 + c.p1Up);
    ExpectPlaced(1, 2, c.p2x, c.p2y);
    ExpectPlaced(1, 3, c.p2x, c.p2y);
    ExpectPlaced(1, 4, c.p2x + 1, c.p2y);
}

INSTANTIATE_TEST_SUITE_P(
    Types, BeamConnectorWeld,
    ::testing::Values(BeamWeldCase{"SinglePlate", "Single Plate", 7, 2, 25, 4.5},
                      BeamWeldCase{"Tee", "Fabricated Tee", 7.75, 2, 25.75, 4.5},
                      // Other types weld the outstanding leg's edge, three depths out.
                      BeamWeldCase{"ClipAngles", "Clip Angles", 11, 2, 65, 13.5},
                      BeamWeldCase{"EndPlate", "End Plate", 7, 2, 61, 13.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointGeometryTest, GussetSymbolMovesToTheColumnEdgeOfASharedGusset) {
    // A fixed height makes the offsets that depend on the text predictable, whatever the string.
    GrTextHeightHook = [](const std::string&) { return 0.2f; };
    const float xs[5] = {7.5f, 20, 24, 10, 7.5f}, ys[5] = {9, 9, 14, 26, 26};
    for (int i = 0; i < 5; ++i)
        GeomPointX[25 + i] = xs[i], GeomPointY[25 + i] = ys[i];
    BraceJointGeometry();
    // By default the symbol points at the gusset's beam edge, three quarters of the way from point
    // 25 to 26: 7.5 + 0.75 * 12.5 = 16.875. Its text is lifted by one and a half text heights, 9 +
    // 0.3.
    ExpectPlaced(3, 1, 7.5 + 0.75 * 12.5, 9);
    ExpectPlaced(3, 2, 20, 9.3);
    ExpectPlaced(3, 4, 21, 9.3);
    // Either flag alone has to move the symbol, so each is cleared again before the next one is
    // tried. The anchor becomes the middle of the column edge, (9 + 26) / 2 = 17.5, and the second
    // point the middle of the top edge, (7.5 + 10) / 2 = 8.75, three text heights above 26.
    for (int16_t* flag : {&TwoBracesOnColumnSide[3], &GussetColumnOnly[3]}) {
        *flag = -1;
        BraceJointGeometry();
        ExpectPlaced(3, 1, 7.5, 17.5);
        ExpectPlaced(3, 2, 8.75, 26.6);
        *flag = 0;
    }
}

TEST_F(JointGeometryTest, EndPlateOnHssColumnGetsItsPlateWeld) {
    SectionType[0] = 4;
    Section(0, 10, 10, 0.5f, 0.5f);
    GrTextHeightHook = [](const std::string&) { return 0.25f; };
    ColumnConnectionType[1] = "End Plate";
    // The end plate's own thickness of 0.75 differs from the connection plate's 0.5 on purpose of
    // telling them apart: the weld is expected at 5 - 0.5 = 4.5, inside the column face.
    EndPlates[1].Length = 8, EndPlates[1].Thickness = 0.75f;
    ConnectionPlateThickness[1] = 0.5f;
    GeomPointX[26] = 20, GeomPointY[26] = 9;
    BraceJointGeometry();
    const double y0 = GeomPointY[81];
    ExpectPlaced(19, 1, 5 - 0.5, y0 + 2);
    ExpectPlaced(19, 2, 4.5 - 2.5, y0 + 2 + 2.5);
    ExpectPlaced(19, 3, 20, 10);
    ExpectPlaced(19, 4, 21, 10);
}

TEST_F(JointGeometryTest, TeeWiderThanTheColumnFaceBendsAtItsText) {
    HssBrace(4, 315);
    ColumnConnectionType[4] = "Fabricated Tee";
    FabricatedTees[4].Length = 8, FabricatedTees[4].Depth = 5;
    GeomPointX[30] = 7.5, GeomPointY[34] = -20;
    BraceJointGeometry();
    // The anchor height is halfway between points 105 and 108 of brace 4's outline. Both values
    // are taken once, before the second call, so the second set of checks also relies on the
    // outline not moving.
    const double x = GeomPointX[105], y = (GeomPointY[105] + GeomPointY[108]) / 2;
    ExpectPlaced(22, 2, x - 3.5, y - 3.5);
    ExpectPlaced(22, 3, x + 6, -29);
    TeeWiderThanColumnFace[4] = -1;
    BraceJointGeometry();
    // With the flag on, point 2 falls together with point 3, so the leader no longer first steps
    // 3.5 back and down from the tee.
    ExpectPlaced(22, 2, x + 6, -29);
    ExpectPlaced(22, 3, x + 6, -29);
    ExpectPlaced(22, 4, x + 7, -29);
}

TEST_F(JointGeometryTest, DrawnPointsAddTheDragExceptForAnUnconnectedBrace) {
    ColumnConnectionType[1] = "Single Plate";
    SinglePlates[1].Length = 8;
    WeldSymbolTable[1].Point[2].DragX = 1.5f, WeldSymbolTable[1].Point[2].DragY = -2;
    // Brace 4 is the unconnected case. Its drag of 1 would shift any newly placed point, so the
    // unchanged 42 shows that the drawn point is not rewritten.
    HssBrace(4, 315);
    ColumnConnectionType[4] = "Clip Angles";
    ClipAngles[4].Position = 4;
    WeldSymbolTable[8].Point[1].X = 42;
    WeldSymbolTable[8].Point[1].DragX = 1;
    BraceJointGeometry();
    EXPECT_NEAR(Weld(1, 2).X, Weld(1, 2).PlacedX + 1.5f, kTol);
    EXPECT_NEAR(Weld(1, 2).Y, Weld(1, 2).PlacedY - 2, kTol);
    EXPECT_EQ(Weld(8, 1).X, 42);
}

// --- Bad input --------------------------------------------------------------

TEST_F(JointGeometryTest, DegenerateBracesLeaveTheirPointsUsable) {
    // A vertical brace keeps point 233; a horizontal one meets X = 0 on its line.
    HssBrace(5, 90);
    GeomPointX[239] = 5, GeomPointY[239] = 5;
    HssBrace(6, 180);
    member[6].WorkPointY = -3;
    // A work point that is not a number leaves the brace's points as they were.
    member[4].Section = "HSS6X6X.500";
    member[4].WorkPointX = std::numeric_limits<float>::quiet_NaN();
    // Point 53 is the first outline point of brace 4, preset so that a write from the bad work
    // point would show.
    GeomPointX[53] = 1, GeomPointY[53] = 2;
    BraceJointGeometry();
    ExpectPoint(239, 5, 5);
    EXPECT_NEAR(GeomPointX[242], 0, kTol);
    EXPECT_NEAR(GeomPointY[242], -3, kTol);
    ExpectPoint(53, 1, 2);
    // Covers the points up to 244, the last axis point of brace 6, so that a value that is not a
    // number in one brace cannot spread to another member unnoticed.
    for (int i = 1; i <= 244; ++i) {
        EXPECT_TRUE(std::isfinite(GeomPointX[i]) && std::isfinite(GeomPointY[i])) << i;
    }
}

// With a count of 0 the first bolt slot must stay at its reset value, although the connector
// itself is present and gets its outline. The gusset text then loses its lift: 9 + 1.5 * 0 = 9.
TEST_F(JointGeometryTest, EmptyRecordsGiveNoBoltsAndNoTextHeight) {
    ColumnConnectionType[1] = "Clip Angles";
    ClipAngles[1].Length = 8;
    ConnectionBolts[1].Rows = 0;
    HSSSplicePlateOn[3] = -1;
    ConnectionBolts[7].Lines = 0, ConnectionBolts[7].Rows = 0, ConnectionBolts[7].Count = 0;
    GeomPointX[26] = 20, GeomPointY[26] = 9;
    BraceJointGeometry();
    EXPECT_EQ(BoltY[1][1], 0);
    EXPECT_EQ(BoltY[1][7], 0);
    // With no drawing installed the text height counts as 0.
    ExpectPlaced(3, 2, 20, 9);
}

} // namespace
