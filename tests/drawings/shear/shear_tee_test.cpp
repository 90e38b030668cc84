// The shear tee drawer: a bolted tee on a column flange drawn by hand, the
// welded flange at an HSS face by the weld each flange edge takes, and the
// "Match" placement at a column web.
#include "drawings/shear/shear_tee.h"

#include "tests/drawings/shear/drawing_joints.h"

namespace drawing_test {
namespace {

using TeeDrawingTest = ShearDrawingTest;

TEST_F(TeeDrawingTest, BoltedTeeOnAColumnFlangeAsDrawnByHand) {
    TeeOnColumnFlange();
    DrawWebTee(0, "Right");
    // Top of the W16X50 8.15: 8.15 - 3 + 1.25 - 4.25 = 2.15; face at 7.0;
    // the stem bolt line 5.05 - 1.5 = 3.55 from it.
    const WebTeeData& t = RWebTee;
    EXPECT_FLOAT_EQ(t.DrawRef1, 7.0f);
    EXPECT_NEAR(t.CentreLevel, 2.15f, 1e-5);
    EXPECT_NEAR(t.DrawRef2, 40 - RBeam.tw / 2 - 0.175f, 1e-5);
    EXPECT_NEAR(t.DrawRef5, -40 - RBeam.tw / 2 - 0.175f, 1e-5);
    EXPECT_NEAR(PointX[407], 10.55f, 1e-5);
    std::vector<float> stem;
    for (const Primitive& f : Faces())
        if (Near(f.x1, 10.55f)) stem.push_back(f.y1);
    ASSERT_EQ(stem.size(), 3u);
    EXPECT_NEAR(stem[0], -0.85f, 1e-5);
    EXPECT_NEAR(stem[1], 2.15f, 1e-5);
    EXPECT_NEAR(stem[2], 5.15f, 1e-5);
    EXPECT_EQ(Faces().size(), 3u + 6u) << "three stem bolts, two flange lines of three";
    // The flange bolt lines on the beam's section centre -/+ g/2.
    EXPECT_FLOAT_EQ(PointX[423], 40 - 2.75f);
    EXPECT_FLOAT_EQ(PointX[425], 40 + 2.75f);
    EXPECT_NEAR(PointY[424], 2.15f + 4.25f - 1.25f, 1e-5);
    for (const char* text :
         {"WT5X22.5 X 8.5in. - A36", "3 Bolts", "Gage = 3 in.", "6 Bolts", " 2@3=6\"", "5 1/2\""})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
}

TEST_F(TeeDrawingTest, LeftTeeIsTheMirrorOfTheRight) {
    TeeOnColumnFlange();
    DrawWebTee(0, "Right");
    const auto rx = PointX, ry = PointY;
    LBeam = RBeam;
    Layout(LBeam, -7.5f, 0, -40, 0, -7.5f, -40);
    LWebTee = RWebTee;
    LWebTeeStemBolts = RWebTeeStemBolts;
    LWebTeeFlangeBolts = RWebTeeFlangeBolts;
    LWebTeeStagger = "None";
    LTobToFirstBolt = 3;
    LShearType = "Tee";
    LMomentType = "None";
    Layout(Column, 0, 0, 40, 0, 0, -40, -40);
    Clear();
    DrawWebTee(0, "Left");
    for (int n = 401; n <= 438; ++n) {
        if (n >= 411 && n <= 427) continue; // the section is offset by the stem, not mirrored
        EXPECT_NEAR(PointX[n + 50], -rx[n], 1e-4) << n;
        EXPECT_NEAR(PointY[n + 50], ry[n], 1e-4) << n;
    }
    EXPECT_NEAR(PointX[473], -40 + 2.75f, 1e-4);
    EXPECT_NEAR(PointX[475], -40 - 2.75f, 1e-4);
    EXPECT_TRUE(HasText("WT5X22.5 X 8.5in. - A36"));
}

// A welded flange on an 8 in. HSS face with a 1/2 in. wall: which symbol
// each edge shows, and the one-sided flare with the cut note.
TEST_F(TeeDrawingTest, HssFlangeWeldsByEdge) {
    TeeOnColumnFlange();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = Column.BF = 8;
    Column.tf = 0.5f;
    RWebTeeFlangeBolts.NumberOfBolts = 0;
    RWebTee.SupportSide = "Welded";
    RWebTee.SupportWeld = 0.25f;
    WebTeeData& t = RWebTee;
    const auto flags = [&](int16_t nf, int16_t nl, int16_t ff, int16_t fl) {
        t.NearFlareWeld = nf;
        t.NearFilletWeld = nl;
        t.FarFlareWeld = ff;
        t.FarFilletWeld = fl;
    };
    // Both flare: one symbol 13, size 5/8 of the wall in parentheses.
    flags(-1, 0, -1, 0);
    DrawWebTee(0, "Right");
    EXPECT_TRUE(HasText("(5/16)")) << AllTexts();
    EXPECT_EQ(t.DrawFlag1, -1);
    EXPECT_EQ(t.DrawFlag3, -1);
    EXPECT_EQ(WeldSymPlaced[12], 0);
    EXPECT_EQ(WeldSymPlaced[13], -1);
    // Near flare, no far weld: the flange is cut; the flag ends with it.
    Clear();
    flags(-1, 0, 0, 0);
    DrawWebTee(0, "Right");
    EXPECT_TRUE(HasText("Cut Tee Flange to Weld")) << AllTexts();
    EXPECT_EQ(WeldSymPlaced[12], -1);
    EXPECT_EQ(FlareWeldSymbol, 0);
    // Near fillet after a flare: the near symbol is placed afresh; the far
    // edge's fillet is drawn as symbol 13 with both sides.
    Clear();
    WeldSymPlaced[12] = -1;
    flags(0, -1, 0, -1);
    DrawWebTee(0, "Right");
    EXPECT_EQ(t.DrawFlag1, 0);
    EXPECT_EQ(t.DrawFlag2, -1);
    EXPECT_EQ(WeldSymPlaced[12], 0);
    EXPECT_TRUE(HasText("1/4"));
    // No near weld possible: the message, not in a batch.
    Clear();
    flags(0, 0, 0, -1);
    DrawWebTee(0, "Right");
    BatchMode = -1;
    DrawWebTee(0, "Right");
    BatchMode = 0;
    const std::vector<std::string> shown = prompts_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "Weld not drawn because Tee flange width is not consistent with weld type.");
}

TEST_F(TeeDrawingTest, WeldedStemAndFlangeElsewhere) {
    TeeOnColumnFlange();
    RWebTeeStemBolts.NumberOfBolts = 0;
    RWebTeeFlangeBolts.NumberOfBolts = 0;
    RWebTee.BeamSide = RWebTee.SupportSide = "Welded";
    RWebTee.BeamWeld = 0.1875f;
    RWebTee.SupportWeld = 0.25f;
    DrawWebTee(0, "Right");
    EXPECT_TRUE(Faces().empty());
    EXPECT_TRUE(HasText("Three"));
    EXPECT_TRUE(HasText("Weld Return: 0.5in.  on Top")) << AllTexts();
    // Both welded at a column flange: 8.15 - k - 4.25.
    EXPECT_NEAR(RWebTee.CentreLevel, 8.15f - RBeam.k_Detailing - 4.25f, 1e-5);
}

// At a column web the right tee at "Match" takes its flange bolts from the
// left tee, which sits where its own "Top" puts it; a right beam set higher
// steps the tee down by whole flange spacings until it fits under top - k.
TEST_F(TeeDrawingTest, MatchAtAColumnWebSharesTheFlangeBolts) {
    TeeOnColumnFlange();
    ConnectionTypeCode = kBeamToColumnWeb;
    LBeam = RBeam;
    Layout(LBeam, -0.5f, 0, -40, 0, 0, -40);
    LWebTee = RWebTee;
    LWebTeeStemBolts = RWebTeeStemBolts;
    LWebTeeFlangeBolts = RWebTeeFlangeBolts;
    LWebTeeStagger = "None";
    LTobToFirstBolt = 3;
    RWebTee.Position = "Match";
    DrawWebTee(0, "Both");
    EXPECT_NEAR(PointY[424], PointY[474], 1e-5);
    RBeam.Layout2 = -2.5f; // the right beam 2.5 in. lower: its top 5.65
    DrawWebTee(0, "Both");
    EXPECT_LE(RWebTee.CentreLevel + 4.25f, BeamTop(RBeam) - RBeam.k_Detailing + 1e-5f);
    EXPECT_NEAR(std::fmod(PointY[474] - PointY[424], 3.0f), 0.0f, 1e-5);
    // A flange spacing of 0 never hangs.
    RWebTeeFlangeBolts.SpacingLong = 0;
    DrawWebTee(1, "Both");
    EXPECT_TRUE(std::isfinite(RWebTee.CentreLevel));
}

} // namespace
} // namespace drawing_test
