// Dragging in the drawing area: what a move grabs, how gusset corners move
// and snap, and how weld symbols, call-outs and dimensions take offsets.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/graphics/dimensions.h"
#include "brace/graphics/elevation.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/annotations.h"
#include "brace/records/geometry_points.h"
#include "brace/records/members.h"
#include "brace/ui/main/drags.h"
#include "brace/ui/main/drawing_area.h"
#include "platform/surface/surface.h"

#include <cmath>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;

class DragsTest : public BraceWindowTest {
  protected:
    void SetUp() override {
        BraceWindowTest::SetUp();
        RedesignAndDrawHook = nullptr;
        ViewLeft = -50, ViewTop = 50, ViewRight = 50, ViewBottom = -50;
        KesBrace().Resim.Scale(ViewLeft, ViewTop, ViewRight, ViewBottom);
        // An upper right brace at 45 degrees; its gusset's corners c0..c4:
        // c0 at the column and beam, c1 along the beam, c2 and c3 across
        // the brace end, c4 along the column.
        member[3].Section = "W12X53";
        member[3].Angle = 45;
        Corner(0, 0, 0);
        Corner(1, 10, 0);
        Corner(2, 12, 4);
        Corner(3, 4, 12);
        Corner(4, 0, 10);
    }
    static void Corner(int c, float x, float y) {
        GeomPointX[GussetCornerPoint(3, c)] = x;
        GeomPointY[GussetCornerPoint(3, c)] = y;
    }
    static float CX(int c) { return GeomPointX[GussetCornerPoint(3, c)]; }
    static float CY(int c) { return GeomPointY[GussetCornerPoint(3, c)]; }
    /// A press at (x, y) and moves to each point after it, the keys held.
    static void Drag(int16_t keys, float x, float y,
                     std::initializer_list<std::pair<float, float>> to) {
        KesBrace_Resim_MouseDown(1, keys, x, y);
        KesBrace_Resim_MouseMove(1, keys, x, y);
        for (const auto& [tx, ty] : to)
            KesBrace_Resim_MouseMove(1, keys, tx, ty);
    }
};

TEST(SnapCornerDistance, RoundsMagnitudesUpToTheStepAndDropsSmallNegatives) {
    struct Case {
        float v, step, snapped;
    };
    const Case cases[] = {{3.1f, 0.25f, 3.25f}, {2.05f, 0.25f, 2.25f}, {3.0f, 0.25f, 3.0f},
                          {-0.1f, 0.25f, 0},    {-0.3f, 0.25f, -0.5f}, {-2.05f, 0.25f, -2.25f},
                          {0, 0.25f, 0},        {1.23f, 0.01f, 1.23f}, {1.231f, 0.01f, 1.24f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SnapCornerDistance(c.v, c.step), c.snapped) << c.v << " " << c.step;
}

TEST_F(DragsTest, ACornerIsPlacedOnTheQuarterGridFromC0AndTheBoxSaysWhere) {
    GussetColumnOnly[3] = -1; // every corner moves freely
    Corner(0, 2, 3);
    Corner(1, 7, 3);
    Drag(kShift, 7, 3, {{2 + 3.1f, 3 + 2.05f}});
    EXPECT_FLOAT_EQ(CX(1), 2 + 3.25f);
    EXPECT_FLOAT_EQ(CY(1), 3 + 2.25f);
    KesBraceForm& f = KesBrace();
    EXPECT_TRUE(f.gussetcorners.Visible());
    EXPECT_EQ(f.gussetcorners.Text(), "H = 3.25, V = 2.25");
    EXPECT_EQ(ManualGussetSize[3], -1);
    EXPECT_TRUE(f.AutoGusset.Visible());
    EXPECT_EQ(CurrentMember, 3);
    EXPECT_EQ(GussetCornerGrabbed, -1);
}

TEST_F(DragsTest, CornerRulesKeepTheirEdges) {
    // c1 moves along the beam only, however far up it is pulled.
    Drag(kCtrl, 10, 0, {{12, 5}});
    EXPECT_FLOAT_EQ(CX(1), 12);
    EXPECT_FLOAT_EQ(CY(1), 0);
    KesBrace_Resim_MouseUp(1, kCtrl, 12, 5);
    // c4 along the column only.
    Drag(kCtrl, 0, 10, {{3, 11}});
    EXPECT_FLOAT_EQ(CX(4), 0);
    EXPECT_FLOAT_EQ(CY(4), 11);
    KesBrace_Resim_MouseUp(1, kCtrl, 3, 11);
    // The pointer stays in the brace's quadrant beyond c0.
    Drag(kCtrl, 10 + 2, 0, {{-5, -5}});
    EXPECT_FLOAT_EQ(CX(1), 0);
    EXPECT_FLOAT_EQ(CY(1), 0);
}

TEST_F(DragsTest, CtrlKeepsTheBraceEndSquareAndShiftKeepsC3sHeight) {
    Drag(kCtrl, 12, 4, {{13, 5.5f}});
    EXPECT_FLOAT_EQ(CX(2), 13);
    EXPECT_FLOAT_EQ(CY(2), 5.5f);
    // c2-c3 perpendicular to the brace (direction (1, 1)).
    EXPECT_NEAR((CX(3) - CX(2)) + (CY(3) - CY(2)), 0, 1e-4);
    // c3 slid along the brace's direction.
    EXPECT_NEAR(CX(3) - 4, CY(3) - 12, 1e-4);
    KesBrace_Resim_MouseUp(1, kCtrl, 13, 5.5f);

    Corner(2, 12, 4);
    Corner(3, 4, 12);
    Drag(kShift, 12, 4, {{13, 5.5f}});
    EXPECT_FLOAT_EQ(CY(3), 12);
    EXPECT_NEAR(CX(3), 4 + 1.25f, 1e-4); // by x* - x3 for the new c2
}

TEST_F(DragsTest, WhatAMoveGrabsDependsOnTheKeys) {
    // A weld symbol point on corner c1.
    WeldSymbolEntry& w = WeldSymbolTable[3];
    for (int p = 1; p <= 4; ++p) {
        w.Point[p].X = w.Point[p].PlacedX = 10.2f + p;
        w.Point[p].Y = w.Point[p].PlacedY = 0.3f;
    }
    w.Point[1].X = w.Point[1].PlacedX = 10.2f;
    struct Case {
        int16_t keys;
        bool corner, weld;
        int16_t flag; // the field weld flag afterwards
    };
    const Case cases[] = {{kShift, true, false, 0},
                          {kCtrl, true, false, 0},
                          {kAlt, true, false, 0},
                          {0, false, true, 0},
                          {kShift | kCtrl, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        w.Flag = 0;
        KesBrace_Resim_MouseDown(1, c.keys, 10, 0);
        KesBrace_Resim_MouseMove(1, c.keys, 10, 0);
        EXPECT_EQ(GussetCornerGrabbed != 0, c.corner);
        EXPECT_EQ(WeldSymbolDragging != 0, c.weld);
        EXPECT_EQ(w.Flag, c.flag);
        EXPECT_TRUE(DragActive);
        KesBrace_Resim_MouseUp(1, c.keys, 10, 0);
        EXPECT_FALSE(DragActive);
    }
    // Away from every corner, Alt takes the weld symbol and toggles its
    // field weld flag.
    w.Point[1].X = w.Point[1].PlacedX = 30;
    w.Point[1].Y = w.Point[1].PlacedY = 30;
    KesBrace_Resim_MouseDown(1, kAlt, 30, 30);
    KesBrace_Resim_MouseMove(1, kAlt, 30, 30);
    EXPECT_NE(WeldSymbolDragging, 0);
    EXPECT_EQ(w.Flag, -1);
    KesBrace_Resim_MouseUp(1, kAlt, 30, 30);
    // Nothing under the pointer: nothing grabbed, no drag.
    KesBrace_Resim_MouseDown(1, 0, -40, -40);
    KesBrace_Resim_MouseMove(1, 0, -40, -40);
    EXPECT_FALSE(DragActive);
    EXPECT_EQ(PickedDimension, -1);
}

TEST_F(DragsTest, AnAltCornerDragSnapsToHundredthsWithoutMarkingTheGussetResized) {
    KesBrace().AutoGusset.SetVisible(false);
    Drag(kAlt, 10.4f, 0.3f, {{11.234f, 0.5f}});
    // The grab snapped the pointer onto c1, which then moved by dx only.
    EXPECT_FLOAT_EQ(CX(1), 11.24f);
    EXPECT_FLOAT_EQ(CY(1), 0);
    EXPECT_EQ(ManualGussetSize[3], 0);
    EXPECT_FALSE(KesBrace().AutoGusset.Visible());
    EXPECT_EQ(KesBrace().gussetcorners.Text(), "H = 11.24, V = 0");
}

TEST_F(DragsTest, AWeldSymbolMovesByItsOffsetsFromTheGrabbedPointOn) {
    WeldSymbolEntry& w = WeldSymbolTable[5];
    const float placed[5][2] = {{0, 0}, {20, 20}, {24, 24}, {28, 24.5f}, {34, 24.5f}};
    for (int p = 1; p <= 4; ++p) {
        w.Point[p].X = w.Point[p].PlacedX = placed[p][0];
        w.Point[p].Y = w.Point[p].PlacedY = placed[p][1];
    }
    Drag(0, 24, 24, {{26, 27}});
    EXPECT_FLOAT_EQ(w.Point[1].X, 20); // before the grabbed point: stays
    EXPECT_FLOAT_EQ(w.Point[2].X, 26);
    EXPECT_FLOAT_EQ(w.Point[2].Y, 27);
    EXPECT_FLOAT_EQ(w.Point[3].X, 30);
    EXPECT_FLOAT_EQ(w.Point[3].DragX, 2);
    // Points 3 and 4 came within a unit of point 2's height: they take it.
    EXPECT_FLOAT_EQ(w.Point[3].Y, 27);
    EXPECT_FLOAT_EQ(w.Point[4].Y, 27);
    EXPECT_FLOAT_EQ(w.Point[4].DragY, 2.5f);
}

TEST_F(DragsTest, ACalloutsTextEndMovesItsElbowVerticallyToo) {
    CalloutEntry& c = CalloutTable[4];
    const float placed[4][2] = {{0, 0}, {20, 20}, {25, 30}, {35, 30}};
    for (int p = 1; p <= 3; ++p) {
        c.Point[p].X = c.Point[p].PlacedX = placed[p][0];
        c.Point[p].Y = c.Point[p].PlacedY = placed[p][1];
    }
    Drag(0, 35, 30, {{38, 34}});
    EXPECT_EQ(PickedCalloutIndex, 4);
    EXPECT_FLOAT_EQ(c.Point[3].DragX, 3);
    EXPECT_FLOAT_EQ(c.Point[3].DragY, 4);
    EXPECT_FLOAT_EQ(c.Point[2].DragX, 0);
    EXPECT_FLOAT_EQ(c.Point[2].DragY, 4);
    EXPECT_FLOAT_EQ(c.Point[1].DragY, 0);
    EXPECT_FLOAT_EQ(c.Point[2].Y, 34);
}

TEST_F(DragsTest, ADimensionLineMovesAcrossItsDirection) {
    GeomPointX[200] = 0, GeomPointY[200] = -30;
    GeomPointX[201] = 20, GeomPointY[201] = -40;
    struct Case {
        int n;
        float dx, dy, drag; // the pointer's move and the drag taken
    };
    const Case cases[] = {
        {1, 3, 2, 2}, // measures horizontally: moves up and down
        {2, 3, 2, 3}, // measures vertically: moves sideways
        {4, 3, 2, 3}, // any other number measures vertically
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        DimensionEntry& d = DimensionTable[static_cast<std::size_t>(c.n)];
        d = DimensionEntry{};
        d.FromPoint = 200;
        d.ToPoint = 201;
        d.X1 = -45, d.Y1 = -45, d.X2 = -44, d.Y2 = -45;
        KesBrace_Resim_MouseDown(1, 0, -45, -45);
        KesBrace_Resim_MouseMove(1, 0, -45, -45);
        EXPECT_EQ(PickedDimension, c.n);
        // The grabbed end follows the line as it is drawn again.
        const float ex = d.X1, ey = d.Y1;
        KesBrace_Resim_MouseMove(1, 0, ex + c.dx, ey + c.dy);
        EXPECT_FLOAT_EQ(d.Drag, c.drag);
        EXPECT_EQ(DimensionHorizontal, 0);
        EXPECT_EQ(DimensionVertical, 0);
        KesBrace_Resim_MouseUp(1, 0, 0, 0);
        d = DimensionEntry{};
    }
    // A bolt dimension takes the component across its line, here along (4, 3).
    BoltX[1][2] = 0, BoltY[1][2] = 0, BoltX[3][2] = 8, BoltY[3][2] = 6;
    DimensionEntry& b = DimensionTable[35];
    b.FromPoint = 2;
    b.ToPoint = 3;
    b.X1 = -45, b.Y1 = -45, b.X2 = -41, b.Y2 = -42;
    KesBrace_Resim_MouseDown(1, 0, -45, -45);
    KesBrace_Resim_MouseMove(1, 0, -45, -45);
    ASSERT_EQ(PickedDimension, 35);
    const float bx = b.X1, by = b.Y1;
    KesBrace_Resim_MouseMove(1, 0, bx + 1, by + 2);
    EXPECT_NEAR(b.Drag, 4.0f / 5 * (2 - 3.0f / 4 * 1), 1e-5);
}

TEST_F(DragsTest, FeedbackIsXorAndTheCopyPenComesBack) {
    GussetColumnOnly[3] = 0;
    Drag(kCtrl, 10, 0, {{12, 0}});
    const auto& drawn =
        dynamic_cast<const platform::RecordingCanvas&>(KesBrace().Resim.GetCanvas()).Primitives();
    ASSERT_FALSE(drawn.empty());
    for (const platform::Primitive& p : drawn)
        EXPECT_EQ(p.state.drawMode, platform::kXorPen);
    EXPECT_EQ(KesBrace().Resim.DrawMode(), platform::kCopyPen);
}

} // namespace
