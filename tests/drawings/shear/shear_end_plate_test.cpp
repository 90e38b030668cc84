// The shear end plate drawer: a plate at a girder drawn by hand, plates on
// both faces of a column web whose bolts must meet, and a beam splice.
#include "drawings/shear/shear_end_plate.h"

#include "tests/drawings/shear/drawing_joints.h"

namespace drawing_test {
namespace {

using EndPlateDrawingTest = ShearDrawingTest;

TEST_F(EndPlateDrawingTest, PlateAtAGirderAsDrawnByHand) {
    Beams(kBeamToGirder);
    LBeam.Name = "None";
    EndPlate(true, "Top");
    DrawShearEndPlate(0, "Right");
    // W24X76 tw 0.44: face 0.22. Top 9 - max(kT 1.25, 3 - 1.25) = 7.25, so
    // the centre 7.25 - 4.25 = 3.0; bolts at 3 - 4.25 + 1.25 = 0, 3, 6.
    const PlateData& p = RShearEndPlate;
    EXPECT_FLOAT_EQ(p.DrawX1, Girder.tw / 2);
    EXPECT_FLOAT_EQ(p.DrawY1, 3.0f);
    EXPECT_FLOAT_EQ(p.DrawY2, 3.0f);
    EXPECT_FLOAT_EQ(PointY[425], 0);
    EXPECT_FLOAT_EQ(PointY[426], 6);
    EXPECT_FLOAT_EQ(PointY[433], 9) << "the typed 3 in. above the top bolt";
    EXPECT_FLOAT_EQ(PointX[429], 40 + 1.75f);
    EXPECT_FLOAT_EQ(PointX[430], 40 - 1.75f);
    // Elevation, section and plan corners.
    EXPECT_FLOAT_EQ(PointX[452], p.DrawX1 + 0.25f);
    EXPECT_FLOAT_EQ(PointY[454], 7.25f);
    EXPECT_FLOAT_EQ(PointX[456], 43);
    EXPECT_FLOAT_EQ(PointY[461], -37);
    for (const char* text : {"PL 8.5in.X 6in.X .25in. - A36", " 2@3=6\"", "6 Bolts",
                             "3/4\"\u00D8 A325-N -STD", "3 1/2\"", "8 1/2\"", "3\""})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    // Two lines of three faces, arms half a spacing.
    const std::vector<Primitive> faces = Faces();
    ASSERT_EQ(faces.size(), 6u);
    int arms = 0;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        arms += l.x1 == l.x2 && Near(l.y2 - l.y1, 3) && Near(l.x1, 41.75f);
    EXPECT_EQ(arms, 3);
    EXPECT_EQ(WeldSymPlaced[11], -1);
    // A typed first bolt too close to the top holds the plate at the cope.
    RTobToFirstBolt = 1.5f;
    DrawShearEndPlate(1, "Right");
    EXPECT_FLOAT_EQ(p.DrawY1 + 4.25f, 9 - RBeam.k_Detailing);
}

// At a column web the bolts pass through both plates: a "Match" plate must
// put its end bolts on the other plate's, which sits where its own "Top"
// puts it (3 in. below the top to its first bolt), not at the fillet.
TEST_F(EndPlateDrawingTest, MatchPutsTheBoltsOnTheOtherPlatesBolts) {
    Beams(kBeamToColumnWeb);
    EndPlate(true, "Match");
    EndPlate(false, "Top");
    DrawShearEndPlate(0, "Both");
    EXPECT_FLOAT_EQ(PointY[478], 6.0f) << "left top bolt: 9 - 3";
    EXPECT_FLOAT_EQ(PointY[426], PointY[478]);
    EXPECT_FLOAT_EQ(PointY[425], PointY[477]);
    // Bottom against bottom, then stepped back up by the right's own spacing
    // when its beam is shallower.
    LShearEndPlate.BoltPosition = "Bottom";
    RBeam.Layout2 = 1.0f; // the right beam's bottom 1 in. higher
    DrawShearEndPlate(0, "Both");
    const float k = RBeam.k_Detailing;
    EXPECT_GE(RShearEndPlate.DrawY1 - 4.25f, BeamBottom(RBeam) + k - 1e-4f);
    EXPECT_FLOAT_EQ(std::fmod(PointY[425] - PointY[477] + 30, 3.0f), 0.0f);
    // At a column flange "Match" keeps the stored level.
    ConnectionTypeCode = kBeamToColumnFlange;
    RShearEndPlate.DrawY1 = 1.5f;
    DrawShearEndPlate(1, "Right");
    EXPECT_FLOAT_EQ(RShearEndPlate.DrawY1, 1.5f);
}

TEST_F(EndPlateDrawingTest, BeamSpliceLaysBothPlatesTogether) {
    Beams(kBeamSplice);
    EndPlate(true, "Top");
    EndPlate(false, "Bottom");
    LShearEndPlate.Length = 11.5f;
    LShearEndPlate.BoltRows = 4;
    DrawShearEndPlate(0, "Right");
    DrawShearEndPlate(0, "Left");
    EXPECT_FLOAT_EQ(RShearEndPlate.Length, 11.5f);
    EXPECT_FLOAT_EQ(LShearEndPlate.Length, 11.5f);
    EXPECT_FLOAT_EQ(LShearEndPlate.DrawY1, RShearEndPlate.DrawY1);
    EXPECT_FLOAT_EQ(LShearEndPlate.DrawX1, 0);
    // The left plate, its weld and bolts are drawn; its notes are not.
    EXPECT_EQ(Faces().size(), 6u + 8u);
    EXPECT_EQ(WeldSymPlaced[1], -1);
    EXPECT_EQ(CalloutPlaced[5], 0);
    EXPECT_EQ(DimFromPoint[2], 0);
    EXPECT_EQ(DimFromPoint[1], 0);
}

TEST_F(EndPlateDrawingTest, OneRowAndNoRows) {
    Beams(kBeamToColumnFlange);
    LBeam.Name = "None";
    EndPlate(true, "Center");
    RShearEndPlate.BoltRows = 1;
    DrawShearEndPlate(0, "Right");
    EXPECT_EQ(Faces().size(), 2u);
    EXPECT_TRUE(HasText("2 Bolts"));
    EXPECT_FLOAT_EQ(DimX1[12], 0) << "a zero-length spacing dimension draws nothing";
    Clear();
    RShearEndPlate.BoltRows = 0;
    RShearEndPlateBolts.Diameter = 0;
    RShearEndPlateBolts.SpacingLong = 0;
    RShearEndPlate.BoltPosition = "Match";
    DrawShearEndPlate(0, "Right");
    EXPECT_TRUE(Faces().empty());
    EXPECT_FALSE(HasText("0 Bolts"));
}

} // namespace
} // namespace drawing_test
