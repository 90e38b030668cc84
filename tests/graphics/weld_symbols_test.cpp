// Weld symbols: the fillet below the reference line with its size, the
// flare-bevel form and its mark for the weld strength, both sides, the
// groove preparations named by the tail, backing, all around and field
// flags, the levelled reference line, kept placement, hidden texts.
#include "graphics/weld_symbols.h"
#include "tests/graphics/graphics_fixture.h"

#include "kernel/drawing_flags.h"

#include <cmath>

namespace graphics_test {
namespace {

class WeldSymbolTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        ScaleSoThat(Area(), 1, 1, -20, 40); // "5" 1 high, a character 1 wide
        ViewX1 = -20;
        ViewY1 = 40;
        ViewX2 = 60;
        ViewY2 = -40;
    }
    /// Points 1 (5, 0), 2 and 3 (10, y3), 4 (12, y3) for the symbol id.
    static void Points(int id, float y2 = 5, float y3 = 5) {
        const float xs[] = {0, 5, 10, 10, 12}, ys[] = {0, 0, y2, y3, y3};
        for (int k = 1; k <= 4; ++k) {
            WeldSymBaseX[k][id] = xs[k];
            WeldSymBaseY[k][id] = ys[k];
        }
    }
    static bool Drawn(float x1, float y1, float x2, float y2) {
        for (const Primitive& p : Recorded(Area()))
            if (p.kind == PrimitiveKind::Line && std::fabs(p.x1 - x1) < 1e-4f &&
                std::fabs(p.y1 - y1) < 1e-4f && std::fabs(p.x2 - x2) < 1e-4f &&
                std::fabs(p.y2 - y2) < 1e-4f)
                return true;
        return false;
    }
};

TEST_F(WeldSymbolTest, FilletOnTheArrowSideHangsBelowTheLineWithItsSize) {
    Points(12);
    weldsymbol(12, 0.25f, -1, 0, 0, 0, 0, 0, "");
    // "1/4" is 3 wide: the line runs 1 ("0") + 2 + 4.5 to the right of 10.
    EXPECT_FLOAT_EQ(WeldSymX[4][12], 17.5f);
    EXPECT_TRUE(Drawn(10, 5, 17.5f, 5)) << "the reference line";
    EXPECT_TRUE(Drawn(5, 0, 10, 5)) << "the leader";
    const float xs = 10 + 1.5f * 3;
    EXPECT_TRUE(Drawn(xs, 5, xs, 4)) << "the leg 1.5 ws right of point 3";
    EXPECT_TRUE(Drawn(xs, 4, xs + 1, 5)) << "the triangle's hypotenuse";
    const Primitive* size = TextPrimitive(Area(), "1/4");
    ASSERT_NE(size, nullptr);
    EXPECT_FLOAT_EQ(size->x1, xs - 1.25f * 3);
    EXPECT_FLOAT_EQ(size->y1, 4.8f) << "below the line, in front of the triangle";
    EXPECT_FLOAT_EQ(TextUnitHeight, 1);
    EXPECT_EQ(WeldSymPlaced[12], -1);
    EXPECT_EQ(LastWeldSymbolFlare, 0);
}

TEST_F(WeldSymbolTest, FlareBevelWritesTheSizeInParenthesesWithAnArcAndMarksTheWeld) {
    Points(13);
    FlareWeldSymbol = -1;
    weldsymbol(13, 0.25f, -1, 0, 0, 0, 0, 0, "");
    EXPECT_NE(TextPrimitive(Area(), "(1/4)"), nullptr);
    const auto arcs = OfKind(Area(), PrimitiveKind::Circle);
    ASSERT_EQ(arcs.size(), 1u);
    const float xs = 10 + 1.5f * 5; // "(1/4)" is 5 wide
    EXPECT_FLOAT_EQ(arcs[0].x1, xs + 1.25f);
    EXPECT_FLOAT_EQ(arcs[0].radius, 1);
    EXPECT_NEAR(*arcs[0].start, 3.1415926f, 1e-6);
    EXPECT_NEAR(*arcs[0].end, 4.712389f, 1e-6);
    EXPECT_EQ(FlareWeldSymbol, 0) << "cleared for the next symbol";
    EXPECT_EQ(LastWeldSymbolFlare, -1) << "the weld strength's mark";
    // The mark follows the last symbol drawn, whatever side it belongs to.
    Points(14);
    weldsymbol(14, 0.25f, -1, 0, 0, 0, 0, 0, "");
    EXPECT_EQ(LastWeldSymbolFlare, 0);
}

TEST_F(WeldSymbolTest, TailsNameTheGroovePreparations) {
    struct Case {
        int16_t connectionType;
        const char* tail;
        const char* tailShown;
        float x1, y1, x2, y2; // a line only that preparation draws (xs = 14.5)
    };
    const Case cases[] = {
        {kBeamToColumnFlange, "PJPR", "PJP", 14.5f, 5, 14.5f, 2.5f}, // reinforced bevel leg
        {kColumnSplice, "PJPBFlange", "Flange", 15.5f, 4, 14.5f, 5}, // splice bevel slant
        {kBeamToColumnFlange, "All around", "All around", 14.5f, 4, 15.5f, 5}, // a plain fillet
    };
    int16_t id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        Area().Cls();
        ConnectionTypeCode = c.connectionType;
        Points(id);
        std::string tail = c.tail;
        float other = 0;
        weldsymbol(id, 0.25f, -1, other, 0, 0, 0, 0, tail);
        EXPECT_EQ(tail, c.tailShown);
        EXPECT_NE(TextPrimitive(Area(), c.tailShown), nullptr);
        EXPECT_TRUE(Drawn(c.x1, c.y1, c.x2, c.y2));
        ++id;
    }
}

TEST_F(WeldSymbolTest, BothSidesGroovesBackingAllAroundAndField) {
    const float xs = 14.5f, xe = 15.5f;
    Points(30);
    weldsymbol(30, 0.25f, -1, -1, 0, 0, 0, 0, "");
    EXPECT_TRUE(Drawn(xs, 5, xs, 4));
    EXPECT_TRUE(Drawn(xs, 5, xs, 6));
    EXPECT_TRUE(Drawn(xs, 6, xe, 5)) << "the other side's triangle";
    EXPECT_EQ(Texts(Area()), (std::vector<std::string>{"1/4", "1/4"}));

    // A groove without size on the arrow side, with a backing bar above; a
    // size of "0" is spaced as "0/16" (4 wide).
    Area().Cls();
    Points(31);
    weldsymbol(31, 0, -1, 0, -1, -1, 0, 0, "CJP");
    EXPECT_TRUE(Drawn(16, 5, 17, 4)) << "the bevel below";
    const auto boxes = OfKind(Area(), PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].x1, 15.5f);
    EXPECT_FLOAT_EQ(boxes[0].y2, 5.5f);
    EXPECT_NE(TextPrimitive(Area(), "CJP"), nullptr);

    // All around and field weld at point 3; the flag points along the line.
    Area().Cls();
    Points(32);
    weldsymbol(32, 0.25f, -1, 0, 0, 0, -1, -1, "");
    const auto circles = OfKind(Area(), PrimitiveKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.25f);
    EXPECT_FALSE(circles[0].start.has_value()) << "a full circle";
    EXPECT_TRUE(Drawn(10, 5, 10, 7)) << "the pole";
    EXPECT_TRUE(Drawn(10, 6, 10.5f, 6.5f)) << "the flag";
    int fill = 0;
    for (int i = 1; i <= 20; ++i)
        fill += Drawn(10 + i / 42.0f, 6 + i / 42.0f, 10 + i / 42.0f, 7 - i / 42.0f);
    EXPECT_EQ(fill, 20);
}

TEST_F(WeldSymbolTest, PlacementIsKeptAndTheReferenceLineLevelledWithTheKnee) {
    Points(40, 5.0f, 5.4f);
    weldsymbol(40, 0.25f, -1, 0, 0, 0, 0, 0, "");
    EXPECT_FLOAT_EQ(WeldSymY[3][40], 5.0f);
    EXPECT_FLOAT_EQ(WeldSymY[4][40], 5.0f);
    // The drawer's new points 2 to 4 are ignored; a drag moves them.
    Points(40, 30, 30);
    WeldSymBaseX[1][40] = 6;
    WeldSymDragX[2][40] = WeldSymDragX[3][40] = WeldSymDragX[4][40] = 2;
    weldsymbol(40, 0.25f, -1, 0, 0, 0, 0, 0, "");
    EXPECT_FLOAT_EQ(WeldSymX[1][40], 6) << "point 1 follows the drawer";
    EXPECT_FLOAT_EQ(WeldSymX[2][40], 12);
    EXPECT_FLOAT_EQ(WeldSymY[2][40], 5);
    EXPECT_FLOAT_EQ(WeldSymDragX[2][40], 0);
}

TEST_F(WeldSymbolTest, WhatIsNotDrawn) {
    // No size and no groove: nothing, unless the symbol is being dragged.
    Points(50);
    FlareWeldSymbol = -1;
    weldsymbol(50, 0, -1, 0, 0, 0, 0, 0, "");
    EXPECT_TRUE(Recorded(Area()).empty());
    EXPECT_EQ(FlareWeldSymbol, 0);
    DraggingWeldSymbol = -1;
    weldsymbol(50, 0, -1, 0, 0, 0, 0, 0, "");
    EXPECT_FALSE(Recorded(Area()).empty());
    DraggingWeldSymbol = 0;
    // Texts outside the view window, or after a drag: lines only.
    Area().Cls();
    ViewX1 = 11;
    Points(51);
    weldsymbol(51, 0.25f, -1, 0, 0, 0, 0, 0, "PJP");
    EXPECT_FALSE(Recorded(Area()).empty());
    EXPECT_TRUE(Texts(Area()).empty());
    ViewX1 = -20;
    AnnotationDragged = -1;
    Area().Cls();
    weldsymbol(51, 0.25f, -1, 0, 0, 0, 0, 0, "PJP");
    EXPECT_TRUE(Texts(Area()).empty());
    // Ids outside the tables.
    Area().Cls();
    weldsymbol(101, 0.25f, -1, 0, 0, 0, 0, 0, "");
    weldsymbol(-1, 0.25f, -1, 0, 0, 0, 0, 0, "");
    EXPECT_TRUE(Recorded(Area()).empty());
}

} // namespace
} // namespace graphics_test
