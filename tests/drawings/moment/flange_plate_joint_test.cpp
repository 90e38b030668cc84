// The flange plate joints of two beams: a level beam splice, a girder with
// the beams coped or not at the top, the plates that join offset bottom
// flanges, and the joint drawn once in a pass whichever sides call.
#include "tests/drawings/moment/flange_plate_joints.h"
#include "tests/drawings/moment/moment_to_web_joints.h"

#include "graphics/graphics_globals.h"

namespace drawing_test {
namespace {

TEST_F(FlangePlateDrawingTest, LevelSpliceJoinsBothPlatesAndNamesTheirWholeLengths) {
    LevelSplice();
    DrawFlangePlates(0, "Right");
    DrawFlangePlates(0, "Left");
    // One plate over both beams from the splice line x 0: its far ends at
    // +-12.5 in the elevation (top and bottom plate) and the plan.
    EXPECT_FLOAT_EQ(PointX[805], 0);
    EXPECT_FLOAT_EQ(PointX[905], 0);
    EXPECT_FLOAT_EQ(PointX[806], 12.5f);
    EXPECT_FLOAT_EQ(PointX[906], -12.5f);
    for (const float x : {12.5f, -12.5f}) {
        EXPECT_EQ(CountLine(x, 0, x, 0.75f), 1) << x;
        EXPECT_EQ(CountLine(x, -18.75f, x, -18), 1) << x;
        EXPECT_EQ(CountLine(x, -43.5f, x, -36.5f), 1) << x;
    }
    // The girder a file held before counts nothing at a splice: 12.5 + 12.5.
    for (const char* text :
         {"TOP PL:  25in.X 7in.X .75in. - A572-50", "BOT. PL:  25in.X 7in.X .75in. - A572-50"})
        EXPECT_EQ(CountText(text), 1) << text << AllTexts();
    EXPECT_FALSE(HasText("Shims as Required"));
    // Plate sections on both sides, top and bottom.
    int boxes = 0;
    for (const Primitive& b : Of(PrimitiveKind::Box))
        boxes += Near(std::fabs(b.x2 - b.x1), 7) && Near(std::fabs(b.y2 - b.y1), 0.75f);
    EXPECT_EQ(boxes, 4);
    // Both sides' bolts and the plate length dimensions 38 and 28.
    EXPECT_EQ(Faces().size(), 16u);
    EXPECT_EQ(DimFromPoint[38], 867);
    EXPECT_EQ(DimFromPoint[28], 968);
    EXPECT_EQ(CalloutPlaced[18], -1);
    EXPECT_EQ(CalloutPlaced[19], 0) << "level bottoms need no bottom-flange plates";
}

// Draw calls the right side and then the left in one pass; the joint they
// share is drawn once, by the right call.
TEST_F(FlangePlateDrawingTest, JointDrawnOnceAPassWhicheverSidesCall) {
    for (const int16_t code : {kBeamToGirder, kBeamSplice}) {
        LevelSplice();
        if (code == kBeamToGirder) GirderJoint();
        Clear();
        DrawFlangePlates(0, "Right");
        const size_t right = Drawn().size();
        DrawFlangePlates(0, "Left");
        const size_t both = Drawn().size();
        Clear();
        DrawFlangePlates(0, "Both");
        EXPECT_EQ(Drawn().size(), both) << code;
        EXPECT_EQ(Faces().size(), 16u) << code;
        const char* top = code == kBeamToGirder ? "TOP PL:  33.99in.X 7in.X .75in. - A572-50"
                                                : "TOP PL:  25in.X 7in.X .75in. - A572-50";
        EXPECT_EQ(CountText(top), 1) << code << AllTexts();
        // The left call adds its own bolts and symbols only.
        EXPECT_GT(both, right) << code;
        Clear();
        DrawFlangePlates(0, "Left");
        EXPECT_EQ(CountText(top), 0) << code;
    }
    // With no plates on the right beam the left call draws the joint itself.
    LevelSplice();
    RBeam.MomentKind = "None";
    Clear();
    DrawFlangePlates(0, "Left");
    EXPECT_EQ(CountText("TOP PL:  25in.X 7in.X .75in. - A572-50"), 1) << AllTexts();
}

TEST_F(FlangePlateDrawingTest, GirderJointRaisesTheTopPlateOnShimsOrWeldsTheFlanges) {
    GirderJoint();
    DrawFlangePlates(0, "Right");
    // Raised 2 over the beam tops at -2: the plate lies on the girder top.
    EXPECT_FLOAT_EQ(PointY[805], 0);
    EXPECT_FLOAT_EQ(PointY[905], 0);
    EXPECT_FLOAT_EQ(PointX[805], 8.99f / 2);
    EXPECT_EQ(CountLine(PointX[805], 0, PointX[905], 0), 1);
    EXPECT_TRUE(HasText("TOP PL:  33.99in.X 7in.X .75in. - A572-50")) << AllTexts();
    EXPECT_TRUE(HasText("Shims as Required"));
    EXPECT_EQ(WeldSymPlaced[38], 0);
    // Not coped at the top: the flanges are welded to the girder web with
    // a backing box under each, and no plate runs over the girder.
    GirderJoint();
    LBeam.TopCope = 0;
    Clear();
    DrawFlangePlates(0, "Right");
    EXPECT_EQ(WeldSymPlaced[38], -1);
    EXPECT_TRUE(HasText("Typ.")) << AllTexts();
    EXPECT_FALSE(HasText("Shims as Required"));
    EXPECT_EQ(CountLine(PointX[805], PointY[805], PointX[905], PointY[905]), 0);
    int backing = 0;
    for (const Primitive& b : Of(PrimitiveKind::Box))
        backing += b.color == BoltWeldColor && Near(std::fabs(b.x2 - b.x1), RBeam.tf) &&
                   Near(std::fabs(b.y2 - b.y1), RBeam.tf / 2);
    EXPECT_EQ(backing, 2);
}

// Bottom flanges at different levels: chamfered plates from the girder web
// into the web of one beam, at the other beam's bottom.
TEST_F(FlangePlateDrawingTest, OffsetBottomFlangesGetChamferedPlates) {
    struct Case {
        int16_t c;
        float x871, y871, run; ///< run: the sign toward the beam they enter
        int sections;          ///< plate sections in the beam section view
    };
    // Girder web 0.44 thick at x 0; right beam bottom at -20, left at -20
    // (the level only follows the case's beam).
    const Case cases[] = {
        {1, -0.22f, -20, -1, 2},
        {2, 0.22f, -20, 1, 1},
        {3, 0.22f, -20, 1, 2},
        {4, -0.22f, -20, -1, 1},
    };
    const auto fresh = [] {
        CalloutPlaced.fill(0);
        WeldSymPlaced.fill(0);
        Clear();
    };
    for (const Case& k : cases) {
        fresh();
        GirderJoint();
        SpliceCheckCase = k.c;
        SpliceCheckValue = 0.25f;
        SpliceCheckPlate.Thickness = 0.5f;
        SpliceCheckPlate.Width = 3;
        SpliceCheckPlate.Length = 9;
        Clear();
        DrawFlangePlates(0, "Right");
        EXPECT_FLOAT_EQ(PointX[871], k.x871) << k.c;
        EXPECT_FLOAT_EQ(PointY[871], k.y871) << k.c;
        // A 45-degree chamfer of the thickness at the girder end.
        EXPECT_FLOAT_EQ(PointX[872], k.x871 + k.run * 0.5f) << k.c;
        EXPECT_FLOAT_EQ(PointY[872], k.y871 + 0.5f) << k.c;
        EXPECT_FLOAT_EQ(PointX[873], k.x871 + k.run * 9) << k.c;
        EXPECT_TRUE(HasText("2PL9X3X0.5in.")) << k.c << AllTexts();
        EXPECT_GT((CalloutX[2][19] - 0.72f) * k.run, 0) << k.c << " the call-out follows the run";
        for (int id : {36, 37})
            EXPECT_EQ(WeldSymPlaced[id], -1) << k.c << " " << id;
        EXPECT_TRUE(HasText("NS") && HasText("FS")) << k.c;
        int sections = 0, backing = 0;
        for (const Primitive& b : Of(PrimitiveKind::Box)) {
            sections += Near(std::fabs(b.x2 - b.x1), 3) && Near(std::fabs(b.y2 - b.y1), 0.5f);
            backing += Near(b.x1, k.x871) && Near(b.y1, k.y871) &&
                       Near(b.x2, k.x871 + k.run * 0.5f) && Near(b.y2, k.y871 - 0.25f);
        }
        EXPECT_EQ(sections, k.sections) << k.c;
        EXPECT_EQ(backing, k.sections == 2 ? 1 : 0) << k.c;
    }
    // Level bottoms at a girder: no bottom-flange plates.
    fresh();
    GirderJoint();
    DrawFlangePlates(0, "Right");
    EXPECT_EQ(CalloutPlaced[19], 0);
    EXPECT_EQ(WeldSymPlaced[36], 0);
}

TEST_F(FlangePlateDrawingTest, WeldedSpliceBottomPlatesShowTheirFlangeWelds) {
    LevelSplice();
    for (PlateData* p : {&RSpliceBotPlate, &LSpliceBotPlate}) {
        p->BoltedOrWelded = "Welded";
        p->BeamWeld = 0.3125f;
    }
    DrawFlangePlates(0, "Right");
    DrawFlangePlates(0, "Left");
    EXPECT_EQ(WeldSymPlaced[39], -1);
    EXPECT_EQ(WeldSymPlaced[29], -1);
    // Right symbol a third of the plate out on the flange edge.
    EXPECT_FLOAT_EQ(WeldSymBaseX[1][39], 0.25f + 12.5f / 3);
    EXPECT_FLOAT_EQ(WeldSymBaseY[1][39], -40 + 7.5f / 2);
    // The flange ends under the plate are hidden.
    int dotted = 0;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        dotted += l.state.drawStyle == 2;
    EXPECT_EQ(dotted, 2);
}

TEST_F(FlangePlateDrawingTest, DamagedJointsDrawDegenerateFiguresOrNothing) {
    // Plates not yet designed: degenerate outlines, nothing that is no number.
    LevelSplice();
    RSpliceTopPlate = RSpliceBotPlate = LSpliceTopPlate = LSpliceBotPlate = PlateData{};
    DrawFlangePlates(0, "Right");
    DrawFlangePlates(0, "Left");
    EXPECT_TRUE(Faces().empty());
    for (const Primitive& p : Drawn())
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                    std::isfinite(p.y2));
    // A bottom-flange plate length that is no number: no plates, no points.
    GirderJoint();
    SpliceCheckCase = 1;
    SpliceCheckPlate.Thickness = 0.5f;
    SpliceCheckPlate.Width = 3;
    SpliceCheckPlate.Length = std::nanf("");
    PointX[873] = 77;
    CalloutPlaced.fill(0);
    Clear();
    DrawFlangePlates(0, "Right");
    EXPECT_FLOAT_EQ(PointX[873], 77);
    EXPECT_EQ(CalloutPlaced[19], 0);
    EXPECT_FALSE(Drawn().empty()) << "the rest of the joint is drawn";
}

// Rows and lines of the bolts of flange plates and of plates to a column
// web: the pitch label from three rows on, the outer lines' dimensions.
TEST_F(FlangePlateDrawingTest, BoltRowsAndLinesOfBothDrawers) {
    struct Case {
        int16_t rows, lines;
        const char* pitch; ///< the bolt group dimension's text
        size_t faces;
    };
    const Case cases[] = {
        {2, 2, "3\"", 4},
        {3, 2, " 2@3=6\"", 6},
        {5, 2, " 4@3=1'-0\"", 10},
        {4, 4, " 3@3=9\"", 16},
    };
    for (const Case& c : cases) {
        ExampleIIB1();
        RTopPlate.BoltRows = c.rows;
        RTopPlate.BoltLines = c.lines;
        RTopPlate.OuterGage = 3;
        DimFromPoint.fill(0);
        Clear();
        DrawFlangePlates(0, "Right");
        EXPECT_TRUE(HasText(c.pitch)) << c.rows << AllTexts();
        EXPECT_EQ(Faces().size(), c.faces) << c.rows;
        // Shanks: a top and a bottom one a row, and a pair a line in section.
        EXPECT_EQ(Count(PrimitiveKind::FilledBox), 2 * c.rows + 2 * c.lines) << c.rows;
        EXPECT_EQ(DimFromPoint[36] == 863, c.lines == 4) << c.rows;
        EXPECT_EQ(DimFromPoint[37] == 866, c.lines == 4) << c.rows;

        BoltedPlatesToWeb();
        RMomToWebTopPlate.BoltRows = c.rows;
        RMomToWebTopPlate.BoltLines = c.lines;
        RMomToWebTopPlate.g1 = 3;
        DimFromPoint.fill(0);
        Clear();
        DrawMomToWebMoment(0, "Right");
        EXPECT_TRUE(HasText(c.pitch)) << "web " << c.rows << AllTexts();
        EXPECT_EQ(Faces().size(), c.faces) << "web " << c.rows;
        EXPECT_EQ(Count(PrimitiveKind::FilledBox), 2 * c.rows + 2 * c.lines) << "web " << c.rows;
        EXPECT_EQ(DimFromPoint[35], 864) << "web " << c.rows;
        EXPECT_EQ(DimFromPoint[36] == 866, c.lines == 4) << "web " << c.rows;
        EXPECT_EQ(DimFromPoint[37] == 865, c.lines == 4) << "web " << c.rows;
    }
}

TEST_F(FlangePlateDrawingTest, JointPassesDrawWhatOnePassDraws) {
    for (const int16_t code : {kBeamToGirder, kBeamSplice}) {
        LevelSplice();
        if (code == kBeamToGirder) GirderJoint();
        SpliceCheckCase = 1;
        SpliceCheckPlate.Thickness = 0.5f;
        SpliceCheckPlate.Width = 3;
        SpliceCheckPlate.Length = 9;
        Clear();
        DrawFlangePlates(0, "Right");
        DrawFlangePlates(0, "Left");
        const std::vector<Primitive> once = Drawn();
        Clear();
        DrawFlangePlates(1, "Right");
        DrawFlangePlates(1, "Left");
        DrawFlangePlates(2, "Right");
        DrawFlangePlates(2, "Left");
        EXPECT_EQ(Drawn().size(), once.size()) << code;
        Clear();
        DrawFlangePlates(0, "Right");
        DrawFlangePlates(0, "Left");
        ASSERT_EQ(Drawn().size(), once.size()) << code;
        for (size_t i = 0; i < once.size(); ++i) {
            EXPECT_FLOAT_EQ(Drawn()[i].x1, once[i].x1) << code << " " << i;
            EXPECT_FLOAT_EQ(Drawn()[i].y2, once[i].y2) << code << " " << i;
        }
    }
}

} // namespace
} // namespace drawing_test
