// The seismic beam web's CJP weld symbol: its length between the access
// holes, the field flag, the sides it is drawn for and those it is not.
#include "tests/drawings/moment/moment_drawer_joints.h"

#include "design/seismic/beam_web_weld.h"
#include "graphics/graphics_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "records/connection_globals.h"

#include <cmath>
#include <string>

namespace drawing_test {
namespace {

class SeismicWebWeldTest : public MomentDrawingTest {
  protected:
    /// A W21X68 (d 21.1, tf 0.685) reduced beam section on each side of a
    /// W14X99 in a special frame with R above 3, both sides active.
    static void RbsJoint() {
        BeamAtColumn("W14X99", 7.975f);
        Section(LBeam, "W21X68");
        Layout(LBeam, -7.975f, -10.55f, -40, -10.55f, -7.975f, -40);
        Section(RBeam, "W21X68");
        Layout(RBeam, 7.975f, -10.55f, 40, -10.55f, 7.975f, -40);
        RBeam.MomentKind = LBeam.MomentKind = RMomentType = LMomentType = "Direct Welding";
        RBeam.ShearKind = LBeam.ShearKind = "None";
        SeismicMode = -1;
        RGreaterThan3 = -1;
        PQ358RBS = -1;
        FramingSMF = -1;
        RightSideActive = LeftSideActive = -1;
    }
    /// Whether symbol `id` carries the field flag: its pole rises 2 text
    /// units from the reference line's end.
    static bool FieldFlag(int16_t id) {
        const float x = WeldSymX[3][id], y = WeldSymY[3][id], u = TextUnitHeight;
        for (const Primitive& p : Of(PrimitiveKind::Line))
            if (Near(p.x1, x) && Near(p.x2, x) && Near(p.y1, y) && Near(p.y2, y + 2 * u))
                return true;
        return false;
    }
};

// d 21.1, tf 0.685: a = 0.375 + 0.75 = 1.125, L = 21.1 - 2 (1.81) - 2 = 15.48,
// up to 15.5; tf 1.2: a = 0.375 + 0.9, L = 14.15, up to 14.25.
TEST_F(SeismicWebWeldTest, LengthBetweenTheAccessHolesAndTheFieldFlag) {
    struct Case {
        float tf;
        const char* moment;
        const char* text;
        bool field;
    };
    const Case cases[] = {
        {0.685f, "Direct Welding", "15.5", true},
        {1.2f, "Direct Welding", "14.25", true},
        {0.685f, "End Plate", "15.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RbsJoint();
        RBeam.tf = LBeam.tf = c.tf;
        RMomentType = LMomentType = c.moment;
        WeldSymPlaced.fill(0);
        Area().Cls();
        BeamWebToColumnWeld();
        EXPECT_EQ(CountText(c.text), 2) << AllTexts();
        EXPECT_NE(WeldSymPlaced[11], 0);
        EXPECT_NE(WeldSymPlaced[1], 0);
        EXPECT_EQ(FieldFlag(11), c.field);
        EXPECT_EQ(FieldFlag(1), c.field);
        // The arrow at the beam end on its centre line, the reference line
        // out along the beam.
        EXPECT_FLOAT_EQ(WeldSymBaseX[1][11], 7.975f);
        EXPECT_FLOAT_EQ(WeldSymBaseY[1][11], -10.55f);
        EXPECT_FLOAT_EQ(WeldSymBaseX[4][11], 7.975f + 2 * 21.1f);
        EXPECT_FLOAT_EQ(WeldSymBaseX[4][1], -7.975f - 2 * 21.1f);
    }
}

TEST_F(SeismicWebWeldTest, NothingForSinglePlatesOrWithoutRAboveThree) {
    const auto nothing = [&](const char* why) {
        SCOPED_TRACE(why);
        WeldSymPlaced.fill(0);
        Area().Cls();
        BeamWebToColumnWeld();
        EXPECT_EQ(WeldSymPlaced[11], 0);
        EXPECT_EQ(WeldSymPlaced[1], 0);
        EXPECT_TRUE(Drawn().empty()) << AllTexts();
    };
    RbsJoint();
    RBeam.ShearKind = "Single Plate";
    nothing("a right single plate ends it for both sides");
    RbsJoint();
    RGreaterThan3 = 0;
    nothing("R not above 3");
    RbsJoint();
    FramingSMF = 0;
    nothing("no special frame and no end plate");

    // The left side alone with a single plate of its own draws the right.
    RbsJoint();
    LBeam.ShearKind = "Single Plate";
    WeldSymPlaced.fill(0);
    BeamWebToColumnWeld();
    EXPECT_NE(WeldSymPlaced[11], 0);
    EXPECT_EQ(WeldSymPlaced[1], 0);
}

// W610X113 (d 607, tf 17.3 mm): the access hole is 19 + 10 mm, not the inch
// numbers, so L = 607 - 2 (17.3 + 29) - 50 = 514.4 - 50 = 464.4, up to 465
// (the inch numbers gave a 13.35 mm hole and 496 mm, into the holes).
TEST_F(SeismicWebWeldTest, MetricAccessHoles) {
    RbsJoint();
    LBeam.Name = "None";
    Units = "Metric";
    TwoInchN = 50;
    RBeam.d = 607;
    RBeam.tf = 17.3f;
    Layout(RBeam, 200, -303.5f, 400, -303.5f, 200, -400);
    ViewX1 = -2000;
    ViewY1 = 1000;
    ViewX2 = 2000;
    ViewY2 = -1000;
    grscreen();
    Area().Cls();
    BeamWebToColumnWeld();
    EXPECT_TRUE(HasText("465")) << AllTexts();
    EXPECT_FALSE(HasText("496")) << AllTexts();
}

} // namespace
} // namespace drawing_test
