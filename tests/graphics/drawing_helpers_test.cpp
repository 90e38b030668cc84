// The drawers' helpers: arc angles, the shop bolt, line intersections,
// the minimum fillet, key points and the drawer registry.
#include "graphics/drawing_helpers.h"
#include "tests/graphics/graphics_fixture.h"

#include <cmath>

namespace graphics_test {
namespace {

using DrawingHelpersTest = GraphicsTest;

TEST_F(DrawingHelpersTest, ArcAnglesTurnAndComeBackBelowOneTurnOnce) {
    struct Case {
        float start, end, angle, startAfter, endAfter;
    };
    const Case cases[] = {
        {6.0f, 6.2f, 0.5f, 0.2168148f, 0.4168148f},
        {1.0f, 2.0f, 0.5f, 1.5f, 2.5f},
        {0.0f, 6.283185f, 0.0f, 0.0f, 6.283185f}, // a full circle stays one
    };
    for (const Case& c : cases) {
        float start = c.start, end = c.end;
        ArcBeginEnd(start, end, c.angle);
        EXPECT_NEAR(start, c.startAfter, 1e-6) << c.start;
        EXPECT_NEAR(end, c.endAfter, 1e-6) << c.start;
    }
}

TEST_F(DrawingHelpersTest, ShopBoltHeadAtTheStartNutAtTheEnd) {
    Area().Scale(-5, 5, 5, -5);
    ShopBolt(0, 0, 2, 0, MemberColor, 0.75f);
    // a = 0.375, b = 0.5625, c = 0.3: shank, outline, head, end, washer,
    // nut, nut washer.
    const float expected[][4] = {
        {0, -0.375f, 2, 0.375f},         {0, -0.375f, 2, 0.375f},
        {-0.375f, -0.5625f, 0, 0.5625f}, {-0.5625f, -0.375f, -0.375f, 0.375f},
        {-0.375f, -0.3f, 0, 0.3f},       {2.375f, -0.5625f, 2, 0.5625f},
        {2.375f, -0.3f, 2, 0.3f},
    };
    const auto& drawn = Recorded(Area());
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::FilledBox);
    EXPECT_EQ(drawn[0].color, 0) << "a black shank";
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_FLOAT_EQ(drawn[i].x1, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(drawn[i].y1, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(drawn[i].x2, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(drawn[i].y2, expected[i][3]) << i;
        if (i > 0) {
            EXPECT_EQ(drawn[i].kind, PrimitiveKind::Box) << i;
        }
    }
    EXPECT_EQ(Area().FillStyle(), platform::kFillTransparent);
    // Upright, head at the bottom: the same boxes turned.
    Area().Cls();
    ShopBolt(0, 0, 0, 2, MemberColor, 0.75f);
    EXPECT_FLOAT_EQ(Recorded(Area())[2].x1, -0.5625f);
    EXPECT_FLOAT_EQ(Recorded(Area())[2].y1, -0.375f);
    EXPECT_FLOAT_EQ(Recorded(Area())[5].y1, 2.375f);
}

TEST_F(DrawingHelpersTest, IntersectionsOfTwoLines) {
    struct Case {
        float xa1, xa2, ya1, ya2, xb1, xb2, yb1, yb2, x, y;
    };
    const Case cases[] = {
        {3, 3, 0, 10, 0, 10, 2, 2, 3.02f, 2}, // a vertical line counts as slope 100
        {0, 4, 0, 4, 0, 4, 4, 0, 2, 2},
        {0, 4, 0, 4, 0, 4, 1, 5, 4, 4}, // parallel: the second point of line a
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        Intersect(c.xa1, c.xa2, c.ya1, c.ya2, c.xb1, c.xb2, c.yb1, c.yb2, x, y);
        EXPECT_NEAR(x, c.x, 1e-5) << c.xa1 << "," << c.ya1;
        EXPECT_NEAR(y, c.y, 1e-5) << c.xa1 << "," << c.ya1;
    }
}

TEST_F(DrawingHelpersTest, MinimumFilletForTheThickerPartNoLargerThanEither) {
    struct Case {
        float t1, t2, w;
    };
    for (const Case c :
         {Case{0.5f, 0.125f, 0.125f}, Case{0.25f, 0.25f, 0.125f}, Case{0.5f, 0.3f, 0.1875f},
          Case{0.75f, 0.5f, 0.25f}, Case{1.0f, 0.75f, 0.3125f}, Case{0.1f, 0.2f, 0.1f}})
        EXPECT_FLOAT_EQ(MinimumWeldextra(c.t1, c.t2), c.w) << c.t1 << " " << c.t2;
}

TEST_F(DrawingHelpersTest, KeyPointsAndOutlineScratch) {
    Xl[50] = Yl[1] = 3;
    InitializeXlYl();
    EXPECT_EQ(Xl[50], 0);
    EXPECT_EQ(Yl[1], 0);
    SetKeyPoint(1600, 4, 5);
    SetKeyPoint(0, 9, 9);
    SetKeyPoint(1601, 9, 9);
    SetKeyPoint(7, std::nanf(""), 9);
    EXPECT_EQ(PointX[1600], 4);
    EXPECT_EQ(PointY[1600], 5);
    EXPECT_EQ(PointX[0], 0);
    EXPECT_EQ(PointY[7], 0);
}

TEST_F(DrawingHelpersTest, RegistryCallsByNameAndForgetsBackToTheSeismicWeld) {
    std::string seen;
    RegisterDrawer("DrawClipAngles", [&](int16_t view, const std::string& side) {
        seen = std::to_string(view) + side;
    });
    CallDrawer("DrawClipAngles", 2, "Left");
    EXPECT_THROW(CallDrawer("DrawNothing", 0, "Right"), UnregisteredDrawer);
    EXPECT_EQ(seen, "2Left");
    ResetDrawers();
    EXPECT_FALSE(DrawerRegistered("DrawClipAngles"));
    EXPECT_TRUE(DrawerRegistered("BeamWebToColumnWeld"));
}

} // namespace
} // namespace graphics_test
