// The clip angle drawer against the Design Examples' II.A-1 connection drawn
// by hand, its mirror image, its views, its HSS weld cases and its "Match"
// placement.
#include "drawings/shear/clip_angles.h"

#include "kernel/drawing_flags.h"
#include "tests/drawings/shear/drawing_joints.h"

namespace drawing_test {
namespace {

using ClipAngleDrawingTest = ShearDrawingTest;

TEST_F(ClipAngleDrawingTest, ExampleIIA1IsPlacedAndKeyedAsDrawnByHand) {
    ExampleIIA1();
    DrawClipAngles(0, "Right");
    // Face 14.0/2 = 7; level 18.25 (top) - 3 + 1.25 - 23.5/2 = 4.75.
    const ClipAngleData& c = RClipAngle;
    EXPECT_FLOAT_EQ(c.DrawRef1, 7.0f);
    EXPECT_FLOAT_EQ(c.DrawRef2, 4.75f);
    EXPECT_FLOAT_EQ(c.DrawRef3, 60.0f);
    EXPECT_FLOAT_EQ(c.DrawRef4, 4.75f);
    EXPECT_FLOAT_EQ(c.DrawRef5, 7.0f);
    EXPECT_FLOAT_EQ(c.DrawRef6, -40.0f);
    // Heel at the bottom, toe of the beam leg (3.5) at the top, the beam bolt
    // line 1 1/4 in from the toe, the support gage lines 60 -/+ 2.75.
    const struct {
        int n;
        float x, y;
    } points[] = {{401, 7, -7},         {406, 10.5f, 16.5f},   {407, 9.25f, -5.75f},
                  {408, 9.25f, 15.25f}, {423, 57.25f, -5.75f}, {425, 62.75f, -5.75f},
                  {410, 9.25f, 18.25f}, {427, 57.25f, 18.25f}};
    for (const auto& p : points) {
        EXPECT_NEAR(PointX[p.n], p.x, 1e-4) << p.n;
        EXPECT_NEAR(PointY[p.n], p.y, 1e-4) << p.n;
    }
    // Eight beam bolts and sixteen support bolts seen end-on: radius 3/8,
    // the crosses' arms one spacing (3) long.
    const std::vector<Primitive> faces = Faces();
    ASSERT_EQ(faces.size(), 8u + 16u);
    for (const Primitive& f : faces)
        EXPECT_FLOAT_EQ(f.radius, 0.375f);
    EXPECT_FLOAT_EQ(faces[0].x1, 9.25f);
    EXPECT_FLOAT_EQ(faces[0].y1, -5.75f);
    EXPECT_FLOAT_EQ(faces[7].y1, 15.25f);
    int arms = 0;
    for (const Primitive& p : Of(PrimitiveKind::Line))
        arms += p.y1 == p.y2 && Near(p.x1, 9.25f - 3) && Near(p.x2, 9.25f + 3);
    EXPECT_EQ(arms, 8);
}

TEST_F(ClipAngleDrawingTest, ExampleIIA1CallOutsAndDimensionTexts) {
    ExampleIIA1();
    DrawClipAngles(0, "Right");
    for (const char* text : {"2L5X3-1/2X5/16 X 23.5in. - A36", "8 Bolts", "Gage = 2.25 in.",
                             "16 Bolts", "3/4\"\u00D8 A325-N -STD"})
        EXPECT_TRUE(HasText(text)) << text;
    // Bolt lines of 8 at 3: 7 spaces, 21 in.; the gage 5 1/2, the leg 3 1/2,
    // the edges 1 1/4, the top bolt 3 below the beam top, the bolt line's
    // top 16.5 to the beam top 18.25.
    for (const char* text : {" 7@3=1'- 9\"", "5 1/2\"", "3 1/2\"", "1 1/4\"", "3\"", "1 3/4\""})
        EXPECT_TRUE(HasText(text)) << text;
    EXPECT_EQ(DimFromPoint[13], 423);
    EXPECT_EQ(DimToPoint[13], 424);
    EXPECT_FLOAT_EQ(DimOffset[13], 2.1f * RBeam.d);
    EXPECT_FLOAT_EQ(DimOffset[14], -Column.DrawLength / 2);
}

TEST_F(ClipAngleDrawingTest, LeftSideIsTheMirrorOfTheRight) {
    ExampleIIA1();
    DrawClipAngles(0, "Right");
    const auto rightX = PointX, rightY = PointY;
    // The same joint on the left: the beam and its layout mirrored.
    LBeam = RBeam;
    Layout(LBeam, -7.5f, 0, -60, 0, -7.5f, -40);
    Layout(Column, 0, 0, 60, 0, 0, -40, -60);
    LClipAngle = RClipAngle;
    LClipWebBolts = RClipWebBolts;
    LClipOslBolts = RClipOslBolts;
    LClipStagger = "None";
    LTobToFirstBolt = 3;
    LShearType = "Clip Angles";
    LMomentType = "None";
    RBeam.Name = "None";
    Clear();
    DrawClipAngles(0, "Left");
    for (int n = 401; n <= 442; ++n) {
        if (n == 423 || n == 424 || n == 425 || n == 426 || n == 427) continue; // gage lines
        EXPECT_NEAR(PointX[n + 50], -rightX[n], 1e-4) << n;
        EXPECT_NEAR(PointY[n + 50], rightY[n], 1e-4) << n;
    }
    // Two angles: the left's first gage line is at -g/2 of its own origin.
    EXPECT_NEAR(PointX[473], -60 - 2.75f, 1e-4);
    EXPECT_NEAR(PointX[475], -60 + 2.75f, 1e-4);
    EXPECT_TRUE(HasText("2L5X3-1/2X5/16 X 23.5in. - A36"));
    EXPECT_EQ(Faces().size(), 24u);
    EXPECT_FLOAT_EQ(DimOffset[3], -2.1f * RBeam.d);
}

TEST_F(ClipAngleDrawingTest, ViewOneThenTwoDrawsWhatViewZeroDraws) {
    ExampleIIA1();
    DrawClipAngles(0, "Right");
    const std::vector<Primitive> whole = Drawn();
    Clear();
    for (int id : {7, 8, 9})
        CalloutPlaced[id] = 0;
    PointX.fill(0);
    PointY.fill(0);
    DrawClipAngles(1, "Right");
    for (const Primitive& p : Drawn())
        EXPECT_NE(p.color, AttachmentColor) << "no outline under view 1";
    EXPECT_EQ(Faces().size(), 24u) << "bolts are drawn under every view";
    Clear();
    DrawClipAngles(2, "Right");
    std::vector<Primitive> outlines;
    for (const Primitive& p : whole)
        if (p.color == AttachmentColor) outlines.push_back(p);
    std::vector<Primitive> again;
    for (const Primitive& p : Drawn())
        if (p.color == AttachmentColor) again.push_back(p);
    ASSERT_EQ(again.size(), outlines.size());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        EXPECT_EQ(again[i].kind, outlines[i].kind) << i;
        EXPECT_FLOAT_EQ(again[i].x1, outlines[i].x1) << i;
        EXPECT_FLOAT_EQ(again[i].y2, outlines[i].y2) << i;
    }
}

TEST_F(ClipAngleDrawingTest, WeldedLegsShowSymbolsInsteadOfBolts) {
    ExampleIIA1();
    RClipWebBolts.NumberOfBolts = 0;
    RClipOslBolts.NumberOfBolts = 0;
    RClipAngle.BeamWeld = 0.25f;
    RClipAngle.SupportWeld = 0.3125f;
    DrawClipAngles(0, "Right");
    EXPECT_TRUE(Faces().empty());
    EXPECT_FALSE(HasText("8 Bolts"));
    EXPECT_EQ(WeldSymPlaced[11], -1);
    EXPECT_EQ(WeldSymPlaced[12], -1);
    EXPECT_TRUE(HasText("Three"));
    EXPECT_TRUE(HasText("Typ. Both Angles"));
    EXPECT_TRUE(HasText("Weld Return: 0.625in.  on Top")) << AllTexts();
    // The support weld's arrow at the near outstanding leg's toe in section.
    EXPECT_FLOAT_EQ(WeldSymBaseX[1][12], 60 - 5 - RBeam.tw / 2);
    EXPECT_FLOAT_EQ(WeldSymBaseY[1][12], 4.75f - 23.5f / 4);
    // One angle: the return and the weld across the bottom.
    RClipAngle.NumberOfAngles = 1;
    Clear();
    DrawClipAngles(0, "Right");
    EXPECT_TRUE(HasText("Weld Across Bottom"));
}

// An HSS face 8 in. wide, k 0.75, 1/4 in. welds: legs reaching 4 in. from
// the beam centre meet the face's edge (a flare weld, size in parentheses),
// 2.5 in. end on the flat (a fillet), 3 in. end in the corner (none).
TEST_F(ClipAngleDrawingTest, HssSupportWeldFollowsWhereTheLegsEnd) {
    ExampleIIA1();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = Column.BF = 8;
    Column.tf = 0.5f;
    Column.k_Detailing = 0.75f;
    Column.HSSWideFace = 0;
    RBeam.tw = 0.5f;
    Beam.tw = 2; // the working beam of another side must not count
    RClipOslBolts.NumberOfBolts = 0;
    RClipWebBolts.NumberOfBolts = 3;
    RClipAngle.Length = 8.5f;
    RClipAngle.SupportWeld = 0.25f;
    const struct {
        float leg;
        bool drawn;
        int16_t kase;
        const char* size;
    } cases[] = {{3.75f, true, -1, "(1/4)"},
                 {2.25f, true, 0, "1/4"},
                 {2.75f, false, 0, ""},
                 {3.75f, true, -1, "(1/4)"}};
    for (const auto& k : cases) {
        Clear();
        WeldSymPlaced[12] = -1;
        const int16_t before = RClipAngleFlareWeld;
        RClipAngle.OslLeg = k.leg;
        DrawClipAngles(0, "Right");
        if (!k.drawn) {
            EXPECT_EQ(RClipAngleFlareWeld, before) << k.leg;
            EXPECT_FALSE(HasText("(1/4)"));
            continue;
        }
        EXPECT_EQ(RClipAngleFlareWeld, k.kase) << k.leg;
        EXPECT_TRUE(HasText(k.size)) << k.leg << AllTexts();
        EXPECT_EQ(LastWeldSymbolFlare, k.kase) << "the weld strength follows the symbol";
        EXPECT_EQ(FlareWeldSymbol, 0) << "the symbol clears the flag";
    }
    // A switch of case places the symbol afresh from the drawer's points.
    RClipAngle.OslLeg = 2.25f;
    WeldSymBaseX[2][12] = 999;
    Clear();
    DrawClipAngles(0, "Right");
    EXPECT_FLOAT_EQ(WeldSymX[2][12], RClipAngle.DrawRef1 + 2.25f * 8.5f);
}

// Each side keeps the kind of its own HSS support weld: the weld strength of
// a side's next design is taken from that side's kept flag, while the
// symbol drawn last (here the left's) only says what was drawn last.
TEST_F(ClipAngleDrawingTest, EachSideKeepsItsOwnHssWeldKind) {
    ExampleIIA1();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = Column.BF = 8;
    Column.tf = 0.5f;
    Column.k_Detailing = 0.75f;
    RBeam.tw = 0.5f;
    RClipAngle.Length = 8.5f;
    RClipWebBolts.NumberOfBolts = 3;
    RClipOslBolts.NumberOfBolts = 0;
    RClipAngle.SupportWeld = 0.25f;
    LBeam = RBeam;
    Layout(LBeam, -7.5f, 0, -60, 0, -7.5f, -40);
    LClipAngle = RClipAngle;
    LClipWebBolts = RClipWebBolts;
    LClipOslBolts = RClipOslBolts;
    LClipStagger = "None";
    LTobToFirstBolt = 3;
    LMomentType = "None";
    for (const bool leftFlare : {true, false}) {
        RClipAngle.OslLeg = leftFlare ? 2.25f : 3.75f;
        LClipAngle.OslLeg = leftFlare ? 3.75f : 2.25f;
        DrawClipAngles(0, "Right");
        DrawClipAngles(0, "Left");
        EXPECT_EQ(RClipAngleFlareWeld, leftFlare ? 0 : -1);
        EXPECT_EQ(LClipAngleFlareWeld, leftFlare ? -1 : 0);
        EXPECT_EQ(LastWeldSymbolFlare, LClipAngleFlareWeld);
    }
}

TEST_F(ClipAngleDrawingTest, StaggerAndPositionTables) {
    ExampleIIA1();
    const struct {
        const char* stagger;
        float wt, wb, ot, ob;
    } staggers[] = {{"None", 1.25f, 1.25f, 1.25f, 1.25f},
                    {"", 1.25f, 1.25f, 1.25f, 1.25f},
                    {"Support", 1.25f, 2.75f, 2.75f, 1.25f},
                    {"Beam", 2.75f, 1.25f, 1.25f, 2.75f},
                    {"OneLessBoltOnSupport", 1.25f, 1.25f, 2.75f, 2.75f},
                    {"OneLessBoltOnBeam", 2.75f, 2.75f, 1.25f, 1.25f},
                    {"Sideways", 0, 0, 0, 0}};
    for (const auto& s : staggers) {
        RClipStagger = s.stagger;
        const StaggerEdges e = ClipStaggerEdges(true);
        EXPECT_EQ(e.beamTop, s.wt) << s.stagger;
        EXPECT_EQ(e.beamBottom, s.wb) << s.stagger;
        EXPECT_EQ(e.supportTop, s.ot) << s.stagger;
        EXPECT_EQ(e.supportBottom, s.ob) << s.stagger;
    }
    RClipStagger = "None";
    // Levels by position at a column flange: top 18.25, k 1.26 (W36X231).
    const float k = RBeam.k_Detailing, half = 11.75f;
    EXPECT_FLOAT_EQ(*ClipAngleOwnLevel(true, "Top"), 4.75f);
    EXPECT_FLOAT_EQ(*ClipAngleOwnLevel(true, "Center"), 0.0f);
    EXPECT_FLOAT_EQ(*ClipAngleOwnLevel(true, "Bottom"), -18.25f + k + half);
    EXPECT_FALSE(ClipAngleOwnLevel(true, "Match"));
    EXPECT_FALSE(ClipAngleOwnLevel(true, "Middle"));
    // Faces by configuration: flange d/2, web and girder tw/2, splice 0.
    RClipAngle.Position = "Center";
    ConnectionTypeCode = kBeamToColumnWeb;
    DrawClipAngles(1, "Right");
    EXPECT_FLOAT_EQ(RClipAngle.DrawRef1, Column.tw / 2);
    ConnectionTypeCode = kFema350;
    RClipAngle.DrawRef1 = 123;
    DrawClipAngles(1, "Right");
    EXPECT_FLOAT_EQ(RClipAngle.DrawRef1, 123) << "nothing is placed in configuration 5";
}

// Two W18X50s at a W21X62 girder, the left uncoped at "Top", the right coped
// 2 in. at "Match": the right's support bolts must land on the left's, which
// sit where the left's own position puts them.
TEST_F(ClipAngleDrawingTest, MatchLinesTheSupportBoltsUpWithTheOtherSide) {
    ExampleIIA1();
    ConnectionTypeCode = kBeamToGirder;
    Section(Girder, "W21X62");
    Layout(Girder, 0, 0, 60, 0, 0, -40, -60);
    for (const bool right : {true, false}) {
        MemberData& b = right ? RBeam : LBeam;
        Section(b, "W18X50");
        b.Lv = 3;
        b.EndOffset = 0.5f;
        b.DrawLength = 40;
        Layout(b, right ? 0.7f : -0.7f, 1.5f, right ? 60.0f : -60.0f, 1.5f, 0, -40);
    }
    RBeam.TopCope = -1;
    RBeam.DT = 2;
    RClipAngle.Length = 8.5f;
    RClipWebBolts.NumberOfBolts = RClipOslBolts.NumberOfBolts = 3;
    LClipAngle = RClipAngle;
    LClipWebBolts = RClipWebBolts;
    LClipOslBolts = RClipOslBolts;
    LClipStagger = "None";
    LShearType = "Clip Angles";
    LMomentType = "None";
    LClipAngle.Position = "Top";
    RClipAngle.Position = "Match";
    DrawClipAngles(0, "Both");
    // Left: top 10.5 - 3 + 1.25 = 8.75 at the top of the angle, its top
    // support bolt at 7.5. The right cannot go above 10.5 - 2 = 8.5: it
    // steps down one spacing, so its top bolt is at 4.5, one row below.
    const float leftTopBolt = PointY[474], rightTopBolt = PointY[424];
    EXPECT_FLOAT_EQ(leftTopBolt, 7.5f);
    EXPECT_FLOAT_EQ(std::fmod(leftTopBolt - rightTopBolt, 3.0f), 0.0f);
    EXPECT_LE(RClipAngle.DrawRef2 + 4.25f, 10.5f - 2);
    // Uncoped on the right too: the bolts coincide.
    RBeam.TopCope = 0;
    RBeam.DT = 0;
    DrawClipAngles(0, "Both");
    EXPECT_FLOAT_EQ(PointY[424], PointY[474]);
    EXPECT_FLOAT_EQ(PointY[423], PointY[473]);
}

TEST_F(ClipAngleDrawingTest, BadInputNeverHangsOrStoresNonNumbers) {
    // A new connection: everything zero, and a welded support at a girder
    // "Match" with an empty bolt record (spacing 0).
    ConnectionTypeCode = kBeamToGirder;
    RClipAngle.Position = "Match";
    LClipAngle.Position = "Top";
    RBeam.d = 18;
    RBeam.DT = 30; // a top limit far below the angle
    DrawClipAngles(0, "Both");
    EXPECT_TRUE(std::isfinite(RClipAngle.DrawRef2));
    // A spacing too small to move the level ends the fit.
    RClipOslBolts.SpacingLong = 1e-9f;
    RClipAngle.DrawRef2 = 1e6f;
    DrawClipAngles(1, "Right");
    EXPECT_TRUE(std::isfinite(RClipAngle.DrawRef2));
    // A stored value that is no number is not taken up as a level.
    RClipAngle.Position = "Center";
    RBeam.Layout2 = std::nanf("");
    RClipAngle.DrawRef2 = 2;
    DrawClipAngles(0, "Right");
    EXPECT_FLOAT_EQ(RClipAngle.DrawRef2, 2);
    for (const Primitive& p : Drawn())
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1));
}

} // namespace
} // namespace drawing_test
