// The flange plate drawer at a column: II.B-1's bolted and II.B-2's welded
// plates drawn in three views, FEMA-350 plates, HSS diaphragm plates and
// the passes of a redraw.
#include "tests/drawings/moment/flange_plate_joints.h"

#include "graphics/drawing_helpers.h"

namespace drawing_test {
namespace {

TEST_F(FlangePlateDrawingTest, BoltedPlatesOfIIB1) {
    ExampleIIB1();
    DrawFlangePlates(0, "Right");
    // Face at W14X99 d/2 = 7.1; beam centre -9, d 18.0: bottom plate under
    // -18, top plate on 0; L 12.5 reaches 19.6.
    EXPECT_FLOAT_EQ(PointX[801], 7.1f);
    EXPECT_FLOAT_EQ(PointY[801], -18.75f);
    EXPECT_FLOAT_EQ(PointX[806], 19.6f);
    EXPECT_FLOAT_EQ(PointY[806], 0);
    EXPECT_FLOAT_EQ(PointY[808], 0.75f);
    EXPECT_FLOAT_EQ(RTopPlate.DrawX1, 7.1f);
    EXPECT_FLOAT_EQ(RBotPlate.DrawX2, 40);
    // Plan: the 7 in. plate about y -40, the 7.5 in. flange wider.
    EXPECT_FLOAT_EQ(PointY[854], -36.5f);
    EXPECT_FLOAT_EQ(PointY[848], -36.25f);
    // Eight plan faces at x 9.1 (7.1 + 0.5 + 1.5) to 18.1, y -42 and -38.
    const std::vector<Primitive> faces = Faces();
    ASSERT_EQ(faces.size(), 8u);
    for (const Primitive& f : faces) {
        EXPECT_TRUE(Near(f.y1, -42) || Near(f.y1, -38)) << f.y1;
        EXPECT_GE(f.x1, 9.1f - 1e-4f);
        EXPECT_LE(f.x1, 18.1f + 1e-4f);
        EXPECT_FLOAT_EQ(f.radius, 0.4375f);
    }
    // Shanks: four top and four bottom in elevation, two of each in section.
    EXPECT_EQ(Count(PrimitiveKind::FilledBox), 12);
    EXPECT_FLOAT_EQ(PointX[860], 9.1f);
    EXPECT_FLOAT_EQ(PointX[861], 18.1f);
    EXPECT_FLOAT_EQ(PointX[862], 7.1f);
    for (const char* text :
         {"Top PL 12.5in.X 7in.X .75in.", "Bottom PL 12.5in.X 7in.X .75in. - A572-50", "8 Bolts",
          "7/8\"\u00D8 A325-N -STD  (Typ.)", " 3@3=9\"", "2\"", "4\"", "7\"", "Typ."})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    // The fillet to the flange, both sides: "3/8" above and below.
    EXPECT_EQ(CountText("3/8"), 2) << AllTexts();
    EXPECT_EQ(WeldSymPlaced[34], -1);
}

} // namespace
} // namespace drawing_test

namespace drawing_test {
namespace {

int DottedLines(const std::vector<Primitive>& lines) {
    int n = 0;
    for (const Primitive& p : lines)
        n += p.state.drawStyle == 2;
    return n;
}

TEST_F(FlangePlateDrawingTest, WeldedPlatesOfIIB2FullyAndPartiallyRestrained) {
    ExampleIIB2();
    DrawFlangePlates(0, "Right");
    for (const char* text :
         {"Top PL 10.5in.X 6in.X 1in.", "Bottom PL 14.5in.X 8.75in.X .75in. - A572-50", "8 3/4\"",
          "6\"", "7/16"})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_FALSE(HasText("Typ.")) << "a welded plate's support weld names no type";
    // The 7.5 in. flange is narrower than the 8.75 in. bottom plate: its
    // end and the plate's line under the top plate are hidden.
    EXPECT_EQ(DottedLines(Of(PrimitiveKind::Line)), 2);
    for (int id : {40, 32, 33, 34, 35})
        EXPECT_EQ(WeldSymPlaced[id], -1) << id;
    EXPECT_EQ(CountText("5/16"), 5) << "40 on the arrow side, 32 and 33 both" << AllTexts();
    EXPECT_EQ(Faces().size(), 0u);
    // Partially restrained: 1.5 W = 9 in. of the top plate's edge unwelded,
    // a note even after a symbol of another drawer whose tail was a length.
    Clear();
    FlangePlatePR = 0;
    WeldTailHasLength = -1;
    DrawFlangePlates(0, "Right");
    EXPECT_TRUE(HasText("9in.  From Column")) << AllTexts();
    EXPECT_TRUE(HasText("Face Unwelded"));
    EXPECT_FALSE(HasText("9")) << "no weld length" << AllTexts();
}

TEST_F(FlangePlateDrawingTest, FemaPlatesAreCalledOutOnceAndStopShortOfTheFace) {
    ExampleIIB2();
    ConnectionTypeCode = kFema350;
    FemaMode = -1;
    RTopPlate.SupportWeldType = RBotPlate.SupportWeldType = "FP";
    DrawFlangePlates(0, "Right");
    EXPECT_TRUE(HasText("PL 10.5in.X 6in.X 1in. - A572-50 Top & Bottom")) << AllTexts();
    EXPECT_TRUE(HasText("Top and Bot. PL"));
    EXPECT_TRUE(HasText("Typ. 4 Places"));
    EXPECT_EQ(WeldSymPlaced[32], 0) << "no edge weld in a FEMA joint";
    // The bottom plate's lower edge starts one top-plate thickness out.
    bool edge = false;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        edge |= Near(l.x1, 8.1f) && Near(l.y1, -18.75f) && Near(l.x2, 21.6f);
    EXPECT_TRUE(edge);
    // A double bevel meets t/2 above the face corner of each plate.
    int bevels = 0;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        bevels += Near(l.x2, 7.1f) && (Near(l.y2, -18.25f) || Near(l.y2, 0.5f));
    EXPECT_EQ(bevels, 4);
}

// HSS12X8X1/2 framed on its wide face: the beam meets the 12 in. face, the
// column runs 8 in. along the beam, so the face lies at 4.
TEST_F(FlangePlateDrawingTest, HssDiaphragmPlatesRaisedOverTheColumnTop) {
    ExampleIIB2();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = 12;
    Column.BF = 8;
    Column.tf = 0.465f;
    Column.HSSWideFace = -1;
    RTopPlateWs = 0.75f;
    RBotPlateWs = 1;
    RBotPlateLw = 2;
    RTopOfColumnDistance = 0.5f;
    BeamNearTopOfColumn = -1;
    SetKeyPoint(8, 4, 0.5f); // the column's right face at its top
    DrawFlangePlates(0, "Right");
    EXPECT_FLOAT_EQ(RTopPlate.DrawX1, 4);
    EXPECT_FLOAT_EQ(PointY[805], 0.5f) << "raised by the 0.5 in. to the column top";
    // No plates on the other side: aL = Lw 2 + 3 tf + 0.75 = 4.145 back.
    EXPECT_NEAR(PointX[805], 4 - 4.145f, 1e-4f);
    EXPECT_NEAR(PointX[801], 4 - (2 + 1.5f * 0.465f), 1e-4f);
    // Diaphragm width A = 12 across the wall face, plus Ws.
    EXPECT_FLOAT_EQ(PointY[842], -40 - 6.75f);
    EXPECT_TRUE(HasText("1in. PL - Top & Bottom - A572-50")) << AllTexts();
    EXPECT_TRUE(HasText("0.5 in. Filler on top flange")) << AllTexts();
    // Fillers in the elevation (to the column face + setback) and the section.
    int fillers = 0;
    for (const Primitive& b : Of(PrimitiveKind::Box))
        fillers += Near(std::fabs(b.y2 - b.y1), 0.5f);
    EXPECT_EQ(fillers, 2);
    EXPECT_EQ(WeldSymPlaced[34], -1);
    EXPECT_EQ(WeldSymPlaced[39], -1);
    EXPECT_TRUE(HasText("3 Faces"));
}

} // namespace
} // namespace drawing_test
