// The members of the elevation drawn from hand-set joint points: the column,
// beams and base plate with their break lines and copes, the gussets with
// their connectors, W braces, the connection bolts and the gusset stiffeners.
#include "brace/graphics/elevation.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "elevation_fixture.h"

#include <cmath>
#include <set>

namespace brace_graphics_test {
namespace {

using namespace brace;

class ElevationMembers : public ElevationTest {
  protected:
    void SetUp() override {
        ElevationTest::SetUp();
        JointConfiguration = 0;
        member[0].Section = "W14X90";
        member[0].WebOrientation = platform::Variant{std::string("Out of Plane")};
        MemberSection[0].d = 14;
        const float xs[4] = {-7, -6.5f, 6.5f, 7};
        for (int i = 0; i < 4; ++i) {
            Point(1 + i, xs[i], -40);
            Point(5 + i, xs[i], 40);
        }
        Point(80, -7, -10), Point(79, -7, 10), Point(78, 7, -10), Point(77, 7, 10);
    }

    /// Right beam W18: depth 18 from y -9 to 9, column end at x 7.5, far end 40.
    static void RightBeam() {
        member[1].Section = "W18X50";
        MemberSection[1].d = 18;
        MemberSection[1].tf = 0.57f;
        MemberSection[1].k_Detailing = 1;
        const float ys[4] = {-9, -8.43f, 8.43f, 9};
        for (int i = 0; i < 4; ++i) {
            Point(9 + i, 7.5f, ys[i]);
            Point(13 + i, 40, ys[i]);
        }
        // Connector corners 81..86 and the hidden face 87, 88.
        Point(81, 7.2f, -6), Point(82, 7.5f, -6), Point(83, 11, -6);
        Point(84, 7.2f, 6), Point(85, 7.5f, 6), Point(86, 11, 6);
        Point(87, 7.5f, -6), Point(88, 7.5f, 6);
    }
};

// The break radius and offset of a cut across w, and the arcs' angle span
// taken modulo 2 pi (the arc about 2 pi runs from 6.2332 to 0.32).
TEST_F(ElevationMembers, BreakLineSizesAndWrappedArc) {
    const elevation::BreakLine column = elevation::BreakAcross(14);
    EXPECT_NEAR(column.R, 23.687f, 1e-3);
    EXPECT_NEAR(column.s, 2.116f, 1e-3);
    elevation::BreakArc(0, 0, 5, 2 * Pi);
    const std::vector<Primitive> arcs = Circles();
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_TRUE(arcs[0].start && arcs[0].end);
    EXPECT_NEAR(*arcs[0].start, 6.2332f, 1e-3);
    EXPECT_NEAR(*arcs[0].end, 0.32f, 1e-3);
    Clear();
    elevation::BreakArc(0, 0, 0, Pi);
    EXPECT_TRUE(Circles().empty()) << "a zero width draws no arc";
}

// The column's faces: a W column out of plane is hidden behind its
// connections between 80-79 and 78-77; in plane and HSS columns run whole,
// the HSS with hidden inner lines.
TEST_F(ElevationMembers, ColumnFacesByTypeAndOrientation) {
    struct Case {
        const char* name;
        int16_t type;
        const char* orientation;
        bool hiddenFaces, hiddenInner;
    };
    const Case cases[] = {
        {"W out of plane", 0, "Out of Plane", true, false},
        {"W in plane", 0, "In Plane", false, false},
        {"HSS", 4, "Out of Plane", false, true},
    };
    const float s = elevation::BreakAcross(14).s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SectionType[0] = c.type;
        member[0].WebOrientation = platform::Variant{std::string(c.orientation)};
        DrawColumnAndBeams();
        EXPECT_EQ(Circles().size(), 4u) << "break arcs at both ends";
        if (c.hiddenFaces) {
            EXPECT_EQ(SolidLines(1, 80), 1);
            EXPECT_GT(Dashes(80, 79), 1);
            EXPECT_GT(Dashes(78, 77), 1);
            EXPECT_EQ(SolidLines(77, 8), 1);
        } else {
            EXPECT_EQ(SolidLines(X(1), Y(1), X(5), Y(5) - s), 1);
            EXPECT_EQ(SolidLines(X(4), Y(4) + s, X(8), Y(8)), 1);
            EXPECT_EQ(Dashes(80, 79), 0);
        }
        const int innerDashes = Dashes(X(2), Y(2), X(6), Y(6) - s);
        EXPECT_EQ(innerDashes > 0, c.hiddenInner);
        EXPECT_EQ(SolidLines(X(2), Y(2), X(6), Y(6) - s), c.hiddenInner ? 0 : 1);
    }
}

// Continuous clip angles on the right beam with braces 3 and 4: both flanges
// coped with quarter arcs of radius k - tf, the clip outline running from the
// lower gusset's connector to the upper one's.
TEST_F(ElevationMembers, ContinuousClipAnglesCopeBothFlanges) {
    RightBeam();
    member[3].Section = member[4].Section = "W8X31";
    ColumnConnectionType[1] = "Clip Angles";
    ContinuousClipAngles = -1;
    BeamCopeLength[1] = 4;
    Point(98, 7.5f, 20), Point(99, 11, 20), Point(100, 7.2f, 20);
    Point(105, 7.2f, -20), Point(109, 7.5f, -20), Point(110, 11, -20);
    DrawColumnAndBeams();
    int copes = 0;
    for (const Primitive& p : Circles())
        if (Near(p.radius, 1 - 0.57f)) ++copes;
    EXPECT_EQ(copes, 2);
    EXPECT_EQ(SolidLines(110, 83), 1);
    EXPECT_EQ(SolidLines(99, 86), 1);
    EXPECT_EQ(SolidLines(105, 100), 1) << "the outer edge";
    EXPECT_EQ(SolidLines(81, 84), 0);
    EXPECT_EQ(SolidLines(X(9) + 4, Y(9), X(13), Y(13)), 1) << "bottom flange starts past the cope";
    EXPECT_EQ(SolidLines(9, 13), 0);
    EXPECT_GT(Dashes(87, 88), 1) << "the beam end behind the angles";
}

// An end plate on an HSS column is followed by the connection plate's box
// on the column side; on a W column it stands alone.
TEST_F(ElevationMembers, EndPlateOnHssColumnAddsConnectionPlate) {
    RightBeam();
    ColumnConnectionType[1] = "End Plate";
    ConnectionPlateThickness[1] = 0.75f;
    for (const int16_t type : {int16_t(0), int16_t(4)}) {
        SCOPED_TRACE(type);
        Clear();
        SectionType[0] = type;
        DrawColumnAndBeams();
        const std::vector<Primitive> boxes = Boxes();
        ASSERT_EQ(boxes.size(), type == 4 ? 2u : 1u);
        if (type == 4) {
            EXPECT_NEAR(boxes[1].x1, 7.2f - 0.75f, 1e-4);
            EXPECT_NEAR(boxes[1].x2, 7.2f, 1e-4);
            EXPECT_NEAR(boxes[1].y2, 6, 1e-4);
        }
    }
}

// A beam is drawn only while one of its side's braces is shown.
TEST_F(ElevationMembers, BeamWithBothBracesHiddenIsNotDrawn) {
    RightBeam();
    ShowUpperRight = ShowLowerRight = false;
    DrawColumnAndBeams();
    EXPECT_EQ(SolidLines(10, 14), 0);
    ShowLowerRight = true;
    DrawColumnAndBeams();
    EXPECT_EQ(SolidLines(10, 14), 1);
}

// A column base: the faces start on the plate, the centre line d/4 below the
// work point, the plate a box of its lengths and thickness.
TEST_F(ElevationMembers, ColumnBaseStandsOnItsPlate) {
    JointConfiguration = 2;
    member[0].WebOrientation = platform::Variant{std::string("In Plane")};
    BasePlate.Thickness = 1.5f;
    BasePlate.LengthLeft = 20;
    BasePlate.LengthRight = 25;
    DrawColumnAndBeams();
    const float s = elevation::BreakAcross(14).s;
    EXPECT_EQ(SolidLines(X(1), 0.75f, X(5), Y(5) - s), 1);
    EXPECT_EQ(Circles().size(), 2u) << "a break at the upper end only";
    const std::vector<Primitive> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].x1, -20);
    EXPECT_FLOAT_EQ(boxes[0].x2, 25);
    EXPECT_FLOAT_EQ(boxes[0].y1, 0.75f);
    int centre = 0;
    for (const Primitive& p : Lines())
        if (p.color == kBoltPen && Near(std::min(p.y1, p.y2), -3.5f)) ++centre;
    EXPECT_GE(centre, 1) << "the centre line's first dash starts at -d/4";
}

class ElevationGussets : public ElevationMembers {
  protected:
    /// Brace 3's gusset corners 25..29 and its connector 97..104.
    static void UpperRightGusset() {
        member[3].Section = "W8X31";
        Point(25, 7.5f, 9), Point(26, 30, 9), Point(27, 30, 20), Point(28, 12, 35);
        Point(29, 7.5f, 35);
        Point(97, 7.2f, 12), Point(98, 7.5f, 12), Point(99, 11, 12);
        Point(100, 7.2f, 30), Point(101, 7.5f, 30), Point(102, 11, 30);
        Point(103, 7.5f, 12), Point(104, 7.5f, 30);
        Point(162, 26, 24), Point(171, 16, 32);
    }
};

// The free edges of a gusset a brace overlaps run to the claw angle points
// with the part under the brace hidden.
TEST_F(ElevationGussets, OverlappingBraceHidesTheEdgeBetweenClawPoints) {
    RightBeam();
    UpperRightGusset();
    GussetData[3].BraceGap = -1;
    DrawGussetsAndConnectors();
    EXPECT_EQ(SolidLines(27, 162), 1);
    EXPECT_EQ(SolidLines(171, 28), 1);
    EXPECT_GT(Dashes(171, 162), 1);
}

// Two braces on a beamless column side: the shared gusset is closed by one
// edge 27-32 and the line 25-30, and it is no longer a column-only gusset.
TEST_F(ElevationGussets, SharedColumnGussetWithoutBeam) {
    UpperRightGusset();
    member[4].Section = "W8X31";
    Point(30, 7.5f, -9), Point(31, 30, -9), Point(32, 30, -20), Point(33, 12, -35);
    Point(34, 7.5f, -35);
    SharedColumnGusset[3] = SharedColumnGusset[4] = -1;
    GussetColumnOnly[3] = -1;
    DrawGussetsAndConnectors();
    EXPECT_EQ(SolidLines(27, 32), 1) << "drawn once";
    EXPECT_EQ(SolidLines(25, 30), 1);
    EXPECT_EQ(GussetColumnOnly[3], 0);
    EXPECT_EQ(SolidLines(25, 26), 0);
}

// A gusset not connected to the column shows its bare column-side edge and
// no connector.
TEST_F(ElevationGussets, NoColumnConnectionLeavesTheEdgeBare) {
    RightBeam();
    UpperRightGusset();
    ColumnConnectionType[3] = "Single Plate";
    for (const int16_t position : {int16_t(1), int16_t(4)}) {
        SCOPED_TRACE(position);
        Clear();
        ClipAngles[3].Position = position;
        DrawGussetsAndConnectors();
        EXPECT_EQ(SolidLines(25, 29), position == 4 ? 1 : 0);
        EXPECT_EQ(Boxes().size(), position == 4 ? 0u : 1u);
    }
}

// A W brace's flange lines end at the break, s = R (1 - cos 0.3) past the far
// end along the brace, also for a vertical brace (cos 90 degrees).
TEST_F(ElevationMembers, WBraceFlangesReachTheBreak) {
    member[3].Section = "W8X31";
    MemberSection[3].d = 8;
    const elevation::BreakLine b = elevation::BreakAcross(8);
    const float s = b.s / 2;
    EXPECT_NEAR(s, b.R * (1 - std::cos(0.3f)), 1e-5);
    struct Case {
        float angle;
        float ux, uy; ///< along the brace
    };
    for (const Case c : {Case{0, 1, 0}, Case{90, 0, 1}}) {
        SCOPED_TRACE(c.angle);
        Clear();
        member[3].Angle = c.angle;
        const float across[4] = {4, 3.5f, -3.5f, -4};
        for (int i = 0; i < 4; ++i) {
            const float vx = -c.uy * across[i], vy = c.ux * across[i];
            Point(45 + i, vx + 10 * c.ux, vy + 10 * c.uy);
            Point(49 + i, vx + 40 * c.ux, vy + 40 * c.uy);
        }
        DrawWBrace(3);
        EXPECT_EQ(SolidLines(X(45), Y(45), X(49) + s * c.ux, Y(49) + s * c.uy), 1);
        EXPECT_EQ(SolidLines(X(48), Y(48), X(52) - s * c.ux, Y(52) - s * c.uy), 1);
        for (const Primitive& p : Lines())
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y2));
        EXPECT_EQ(Circles().size(), 2u);
    }
}

class ElevationBolts : public ElevationMembers {};

// A single plate of 2 lines of 4 bolts: eight bolts, the second line one
// spacing further from the column.
TEST_F(ElevationBolts, SinglePlateLinesStepAwayFromTheColumn) {
    RightBeam();
    ColumnConnectionType[1] = "Single Plate";
    SinglePlates[1].Lines = 2;
    SinglePlates[1].Rows = 4;
    ConnectionBolts[1].Diameter = 0.75f;
    ConnectionBolts[1].SpacingTrans = 3;
    for (int i = 1; i <= 4; ++i)
        BoltX[i][1] = 9, BoltY[i][1] = 4.5f - 3 * (i - 1);
    DrawConnectionBolts();
    const std::vector<Primitive> bolts = Circles();
    ASSERT_EQ(bolts.size(), 8u);
    std::set<float> xs;
    for (const Primitive& p : bolts) {
        xs.insert(p.x1);
        EXPECT_FLOAT_EQ(p.radius, 0.375f);
    }
    EXPECT_EQ(xs, (std::set<float>{9, 12}));
}

// Which members get support bolts: a column base only braces 3 and 5, a V
// joint none, a brace welded to the column or not connected to it none.
TEST_F(ElevationBolts, SupportBoltsByConfigurationAndConnection) {
    for (int m = 1; m <= 6; ++m) {
        member[m].Section = m <= 2 ? "W18X50" : "W8X31";
        ColumnConnectionType[m] = "Single Plate";
        SinglePlates[m].Lines = SinglePlates[m].Rows = 1;
        ConnectionBolts[m].Diameter = 0.75f;
        BoltX[1][m] = float(10 * m), BoltY[1][m] = 1;
    }
    struct Case {
        const char* name;
        int16_t configuration;
        int weldedBrace, looseBrace;
        std::set<float> xs;
    };
    const Case cases[] = {
        {"beam-column", 0, 0, 0, {10, 20, 30, 40, 50, 60}},
        {"column base", 2, 0, 0, {30, 50}},
        {"V joint", 1, 0, 0, {}},
        {"welded and loose braces", 0, 4, 6, {10, 20, 30, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        JointConfiguration = c.configuration;
        for (int m = 3; m <= 6; ++m) {
            WeldedToColumn[m] = m == c.weldedBrace ? -1 : 0;
            ClipAngles[m].Position = m == c.looseBrace ? 4 : 1;
        }
        DrawConnectionBolts();
        std::set<float> xs;
        for (const Primitive& p : Circles())
            xs.insert(p.x1);
        EXPECT_EQ(xs, c.xs);
    }
}

// An HSS brace with splice plates draws only its first brace-to-gusset group.
TEST_F(ElevationBolts, HssSplicePlateDrawsTheFirstGroupOnly) {
    member[3].Section = "HSS6X6X1/2";
    SectionType[3] = 4;
    member[3].Angle = 45;
    for (const int g : {7, 8}) {
        ConnectionBolts[g].Count = 2;
        ConnectionBolts[g].Diameter = 0.75f;
        for (int i = 1; i <= 2; ++i)
            BoltX[i][g] = float(g * 10 + i), BoltY[i][g] = float(g * 10 + i);
    }
    for (const int16_t splice : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(splice);
        Clear();
        HSSSplicePlateOn[3] = splice;
        DrawConnectionBolts();
        EXPECT_EQ(Circles().size(), splice ? 2u : 4u);
    }
}

class ElevationStiffeners : public ElevationMembers {
  protected:
    /// A V joint: braces 3 and 5 ending at x 30 and -30, the gusset's free
    /// edge level at y 30, the beam face at y 9.
    void SetUp() override {
        ElevationMembers::SetUp();
        JointConfiguration = 1;
        member[1].Section = "W18X50";
        member[1].Fy = 50;
        member[3].Section = member[5].Section = "W8X31";
        Point(133, 30, 20), Point(149, -30, 20);
        Point(28, 30, 30), Point(38, -30, 30), Point(25, 0, 9);
    }
};

// The V-brace stiffener: thickness rounded up from (bf/2)/(0.56 sqrt(E/Fy)),
// stored for the call-outs, n boxes spread evenly between the brace ends.
TEST_F(ElevationStiffeners, VBraceStiffenersSizedAndSpread) {
    struct Case {
        float bf, t;
    };
    for (const Case c : {Case{10, 0.375f}, Case{7.5f, 0.3125f}}) {
        SCOPED_TRACE(c.bf);
        Clear();
        MemberSection[1].BF = c.bf;
        GussetStiffenerCount[5] = 3;
        DrawGussetStiffeners();
        EXPECT_FLOAT_EQ(GussetStiffeners[3].Thickness, c.t);
        EXPECT_FLOAT_EQ(GussetStiffeners[3].Width, c.bf / 2);
        const std::vector<Primitive> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 3u);
        const float xl = -29, xr = 30 - 1 - c.t, p = (xr - xl) / 2;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(boxes[i].x1, xl + i * p, 1e-4);
            EXPECT_NEAR(boxes[i].x2 - boxes[i].x1, c.t, 1e-4);
            EXPECT_FLOAT_EQ(boxes[i].y1, 9);
            EXPECT_FLOAT_EQ(boxes[i].y2, 30);
        }
    }
}

// No stiffeners for a count of 0 or below, nor with a brace missing.
TEST_F(ElevationStiffeners, NoCountOrNoPartnerDrawsNothing) {
    MemberSection[1].BF = 10;
    for (const int16_t n : {int16_t(0), int16_t(-2)}) {
        GussetStiffenerCount[5] = n;
        DrawGussetStiffeners();
    }
    GussetStiffenerCount[5] = 3;
    member[5].Section = "None";
    DrawGussetStiffeners();
    EXPECT_TRUE(Boxes().empty());
}

// A non-W brace's end is the tip its layout left facing the partner brace.
TEST_F(ElevationStiffeners, LayoutCornerGivesTheBraceEndTip) {
    SectionType[3] = 4;
    member[3].Section = "HSS6X6X1/2";
    BraceEndColumnSideX[3] = 25;
    BraceEndBeamSideX[3] = 99;
    MemberSection[1].BF = 10;
    GussetStiffenerCount[5] = 2;
    DrawGussetStiffeners();
    EXPECT_FLOAT_EQ(BraceEndTipX[3], 25);
    const std::vector<Primitive> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[1].x1, 25 - 1 - 0.375f, 1e-4);
}

// Two braces on a column side: stiffeners as thick as LengthFactor from the
// lower brace's end up to below the upper one's.
TEST_F(ElevationStiffeners, KBraceStiffenersBetweenTheBraceEnds) {
    JointConfiguration = 0;
    member[4].Section = "W8X31";
    Point(129, 20, 30), Point(137, 20, -30); // upper and lower brace end points
    Point(27, 30, 40), Point(32, 30, -40), Point(25, 7.5f, 0);
    GussetStiffenerCount[4] = 2;
    DrawGussetStiffeners();
    const std::vector<Primitive> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[0].y1, -29);
    EXPECT_FLOAT_EQ(boxes[1].y1, 28);
    EXPECT_FLOAT_EQ(boxes[1].y2 - boxes[1].y1, 1);
    EXPECT_FLOAT_EQ(boxes[0].x1, 7.5f);
    EXPECT_FLOAT_EQ(boxes[0].x2, 30);
}

} // namespace
} // namespace brace_graphics_test
