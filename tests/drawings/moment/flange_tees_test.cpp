// The flange tee drawer: bolted and welded stems, the flange bolt patterns,
// an HSS column, missing tees, the left side's mirror, the passes of a
// redraw and damaged records.
#include "tests/drawings/moment/moment_drawer_joints.h"

#include "graphics/graphics_globals.h"
#include "kernel/design_sides.h"

#include <cmath>
#include <functional>

namespace drawing_test {
namespace {

// Draws both bolted tees in one pass (view 0) and checks the stored points, texts and bolt faces
// by number. The later tests change this same joint, so the values here are their baseline.
TEST_F(MomentDrawingTest, BoltedFlangeTees) {
    FlangeTeeJoint();
    DrawFlangeTees(0, "Right");
    // The face at 7 (beam end 7.5 less its setback), the beam about -9.
    EXPECT_FLOAT_EQ(RTopTee.DrawX1, 7);
    EXPECT_FLOAT_EQ(RBotTee.DrawX3, 7);
    EXPECT_FLOAT_EQ(RBotTee.DrawY3, -40);
    // Each entry is point number, x, y. The top tee's flange runs from -3.345 to 3.775, 7.12 in
    // all, centred on 0.215, which is half the 0.43 stem, so the stem's underside lies on the beam
    // top at 0. The bottom tee mirrors this about the beam's centre at -9. Points 979 and 980 are
    // stem bolts 3 apart in plan, 982 and 983 flange bolts 2 either side of the section's centre
    // at x 40.
    const float points[][3] = {
        {711, 7, 3.775f},       {714, 15.22f, 0.43f}, {717, 7.715f, -3.345f}, {701, 7, -21.775f},
        {704, 15.22f, -18.43f}, {721, 36, -21.775f},  {728, 44, -14.655f},    {738, 44, -3.345f},
        {746, 15.22f, -37},     {748, 9.447f, -37},   {979, 9, -42},          {980, 12, -42},
        {981, 7, -42},          {982, 38, 2.18f},     {983, 42, 2.18f},       {984, 42, 0}};
    for (const auto& p : points) {
        // The point number shares a float array with its coordinates; whole numbers this small are
        // held exactly, so the cast gives the right index.
        EXPECT_NEAR(PointX[static_cast<int>(p[0])], p[1], 1e-4f) << p[0];
        EXPECT_NEAR(PointY[static_cast<int>(p[0])], p[2], 1e-4f) << p[0];
    }
    for (const char* text :
         {"WT8X28.5 - A992 (Top and Bottom)", "Length = 8\" to 6\"", "4 Bolts (TYP.)",
          "3/4\"\u00D8 A325-N -STD", "7/8\"\u00D8 A325-N -STD", "3\"", "2\"", "2 3/16\""})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_EQ(CountText("4\""), 2) << "the flange gage and the stem gage" << AllTexts();
    // Stem bolts of their own 3/4 in. diameter: two rows of two in plan;
    // flange bolts of 7/8 in.: two a row on four rows in the section.
    EXPECT_EQ(FacesOf(0.375f), 4);
    // FacesOf takes the radius, half of 7/8 here. The four bolts of each tee are counted together,
    // 2 x 4 = 8.
    EXPECT_EQ(FacesOf(0.4375f), 8);
    // The bolted stems' bottom tee is not drawn in plan.
    EXPECT_EQ(PointX[801], 7);
    for (const Primitive& l : Of(PrimitiveKind::Line))
        EXPECT_NE(l.state.drawStyle, 2) << "nothing hidden";
}

// One flange bolt pattern: count is the bolts of one tee and faces those of both, so faces is
// twice count. The flags tell whether dimension 40 (second) and dimensions 34 and 35 (outer) are
// expected.
struct FlangeCase {
    int16_t count;
    int faces;
    bool second, outer;
};

TEST_F(MomentDrawingTest, FlangeTeeBoltPatterns) {
    const FlangeCase table[] = {{4, 8, false, false}, {8, 16, true, false}, {16, 32, true, true}};
    for (const FlangeCase& c : table) {
        SCOPED_TRACE(c.count);
        Clear();
        // A dimension counts as drawn when its entry is no longer 0, so the array must be zeroed
        // before each case or an earlier, larger pattern would still show.
        DimFromPoint.fill(0);
        FlangeTeeJoint();
        RTopTee.FlangeBoltCount = RBotTee.FlangeBoltCount = c.count;
        DrawFlangeTees(0, "Right");
        EXPECT_EQ(FacesOf(0.4375f), c.faces);
        EXPECT_EQ(DimFromPoint[40] != 0, c.second);
        for (int id : {34, 35})
            EXPECT_EQ(DimFromPoint[id] != 0, c.outer) << id;
        EXPECT_TRUE(HasText(std::to_string(c.count) + " Bolts (TYP.)")) << AllTexts();
    }
    // Three stem rows of four lines.
    Clear();
    DimFromPoint.fill(0);
    FlangeTeeJoint();
    // Only the top tee's stem is changed, and the expected count follows it: 3 x 4 = 12 faces in
    // plan. Three rows have two spaces of 3 in., hence "2@3=6".
    RTopTee.StemBoltRows = 3;
    RTopTee.StemBoltLines = 4;
    DrawFlangeTees(0, "Right");
    EXPECT_EQ(FacesOf(0.375f), 12);
    EXPECT_TRUE(HasText(" 2@3=6\"")) << AllTexts();
    EXPECT_TRUE(HasText("12 Bolts (TYP.)")) << AllTexts();
    for (int id : {37, 38})
        EXPECT_NE(DimFromPoint[id], 0) << id;
}

// Tees that differ get a call-out each, while like tees share one marked "(Top and Bottom)". The
// test goes through both forms, with the cut-flange note in each.
TEST_F(MomentDrawingTest, WeldedStemsWithAnotherBottomTee) {
    FlangeTeeJoint();
    for (FlangeTeeData* t : {&RTopTee, &RBotTee})
        t->StemConnection = "Welded";
    // The bottom tee is cut narrower than the rolled flange; the top is not.
    RBotTee.Material = "A572-50";
    // 6.5 is less than the rolled 7.12, which is what brings up the cut-width note; the top tee
    // keeps its full flange, so the note may appear only once.
    RBotTee.bf = 6.5f;
    DrawFlangeTees(0, "Right");
    EXPECT_TRUE(HasText("WT8X28.5 - A992")) << AllTexts();
    EXPECT_TRUE(HasText("WT8X28.5 - A572-50")) << AllTexts();
    EXPECT_EQ(CountText("(Cut flange width to fit as shown)"), 1)
        << "the note follows its own tee" << AllTexts();
    EXPECT_EQ(CalloutPlaced[17], -1);
    EXPECT_TRUE(HasText("3 Sides")) << AllTexts();
    EXPECT_TRUE(HasText("(Top and Bottom Flanges)"));
    EXPECT_TRUE(HasText("5/16"));
    EXPECT_EQ(FacesOf(0.375f), 0) << "no stem bolts";
    EXPECT_FALSE(HasText("3\"")) << "no stem dimensions" << AllTexts();
    // Trimmed stem: 30 degree edges from the flange face out to L2.
    EXPECT_NEAR(PointX[747], 7 + 0.715f + 1.732f, 1e-4f);
    // The bottom tee's end under the beam and its edge under the top tee, dotted.
    int dotted = 0;
    for (const Primitive& l : Of(PrimitiveKind::Line))
        dotted += l.state.drawStyle == 2;
    EXPECT_EQ(dotted, 2);
    // Only the top flange cut: the note ends both texts of a single call-out.
    Clear();
    // Copying the whole record makes the tees alike again, material included. It is done before
    // the top width changes, so the bottom width has to be set separately to keep them alike.
    RBotTee = RTopTee;
    RTopTee.bf = 6.5f;
    RBotTee.bf = 6.5f;
    DrawFlangeTees(0, "Right");
    EXPECT_TRUE(HasText("WT8X28.5 - A992 (Top and Bottom)")) << AllTexts();
    EXPECT_TRUE(HasText("(Cut flange width to fit as shown)")) << AllTexts();
}

TEST_F(MomentDrawingTest, FlangeTeesWeldedToAnHssFace) {
    FlangeTeeJoint();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = 12;
    Column.BF = 8;
    // The wall thickness also places the weld arrow checked below: half the 8 in. face less 1.5 x
    // 0.465 is 3.3025, so the arrow lies at y -43.3025.
    Column.tf = 0.465f;
    DrawFlangeTees(0, "Right");
    EXPECT_TRUE(HasText("(1/4)")) << AllTexts();
    EXPECT_EQ(FlareWeldSymbol, 0);
    EXPECT_EQ(CountText("4 Bolts (TYP.)"), 1) << "the stem bolts' only" << AllTexts();
    // With the flanges welded to the face, neither the flange bolts nor their dimension 33 may
    // appear.
    EXPECT_EQ(FacesOf(0.4375f), 0);
    EXPECT_EQ(DimFromPoint[33], 0);
    // The arrow at the corner of the 8 in. face on the -y side.
    EXPECT_NEAR(WeldSymBaseY[1][32], -40 - 4 + 1.5f * 0.465f, 1e-4f);
    EXPECT_EQ(FacesOf(0.375f), 4) << "the stem bolts stay";
}

// The two indexes go into both tees of their side; in this table only 1 stands for a tee that
// exists, while -1, 0 and 2 are all missing. The last three flags are the expected results.
struct MissingCase {
    const char* name;
    int16_t rightIndex, leftIndex;
    bool rightActive;
    const char* side;
    bool message, rightDrawn, leftDrawn;
};

TEST_F(MomentDrawingTest, MissingTeesSayEachForItsOwnSide) {
    // The message needs its own side to be asked for, and on the right also an active side. With
    // "Both", a missing right tee must not stop the left one from being drawn.
    const MissingCase table[] = {
        {"right missing, active", -1, 1, true, "Right", true, false, false},
        {"right missing, inactive", -1, 1, false, "Right", false, false, false},
        {"right missing, left drawn", -1, 1, true, "Left", false, false, true},
        {"left missing", 1, -1, true, "Left", true, false, false},
        {"left none found", 1, 0, true, "Left", true, false, false},
        {"left past the table", 1, 2, true, "Left", true, false, false},
        {"left missing, right drawn", 1, -1, true, "Right", false, true, false},
        {"both asked", -1, 1, true, "Both", true, false, true},
    };
    for (const MissingCase& c : table) {
        SCOPED_TRACE(c.name);
        Clear();
        // Zeroed so that points 711 and 761 are non-zero only if this call drew that side's
        // outline.
        PointX.fill(0);
        FlangeTeeJoint();
        TeesToLeft();
        RTopTee.TeeIndex = RBotTee.TeeIndex = c.rightIndex;
        LTopTee.TeeIndex = LBotTee.TeeIndex = c.leftIndex;
        RightSideActive = c.rightActive ? -1 : 0;
        // 99 is a marker no drawing gives. DrawX1 is expected to change for each tee that exists,
        // even when the call asks only for the other side, so placing a tee and drawing its
        // outline are checked apart.
        RTopTee.DrawX1 = LTopTee.DrawX1 = 99;
        EXPECT_NO_THROW(DrawFlangeTees(0, c.side));
        EXPECT_EQ(CountText(kNoSuitableTee), c.message ? 1 : 0) << AllTexts();
        EXPECT_EQ(PointX[711] != 0, c.rightDrawn);
        EXPECT_EQ(PointX[761] != 0, c.leftDrawn);
        EXPECT_EQ(RTopTee.DrawX1 != 99, c.rightIndex == 1) << "a missing tee keeps its points";
        EXPECT_EQ(LTopTee.DrawX1 != 99, c.leftIndex == 1);
    }
    // The left message ends at the left beam's end.
    Clear();
    FlangeTeeJoint();
    TeesToLeft();
    LTopTee.TeeIndex = -1;
    DrawFlangeTees(0, "Left");
    const Primitive* text = graphics_test::TextPrimitive(Area(), kNoSuitableTee);
    // The pointer is read next, so a missing text has to end the test here.
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(text->x1 + Area().TextWidth(kNoSuitableTee), -7.5f, 1e-3f);
    EXPECT_NEAR(text->y1, 9, 1e-3f);
}

TEST_F(MomentDrawingTest, LeftFlangeTeesMirrorTheRight) {
    FlangeTeeJoint();
    // The fullest pattern brings in the extra dimensions too, so the mirror check covers them as
    // well.
    RTopTee.FlangeBoltCount = RBotTee.FlangeBoltCount = 16;
    RTopTee.StemBoltRows = 3;
    RTopTee.StemBoltLines = 4;
    DrawFlangeTees(0, "Right");
    const std::vector<std::string> right = Texts(Area());
    TeesToLeft();
    Clear();
    // The right flange plates' points, which a joint may hold beside these.
    for (int n = 851; n <= 865; ++n)
        PointX[n] = 1000;
    DrawFlangeTees(0, "Left");
    EXPECT_EQ(Texts(Area()), right);
    for (int n = 851; n <= 865; ++n)
        EXPECT_EQ(PointX[n], 1000) << n;
    // Left numbers are the right ones plus 50, and the plan points below plus 10. The right values
    // are still those of the first drawing, as a left call does not write the right outline. The
    // skipped numbers are not compared.
    for (int n = 701; n <= 748; ++n) {
        if (n == 719 || n == 720 || n == 739 || n == 740) continue;
        EXPECT_FLOAT_EQ(PointX[n + 50], -PointX[n]) << n;
        EXPECT_FLOAT_EQ(PointY[n + 50], PointY[n]) << n;
    }
    for (int n = 1; n <= 8; ++n)
        EXPECT_FLOAT_EQ(PointX[810 + n], -PointX[800 + n]) << n;
    // The dimension points lie where their roles put them on each side.
    EXPECT_FLOAT_EQ(PointX[883], -PointX[979]);
    // On the right the section's bolts lie at 38 and 42, so the left bolt that mirrors 42 is the
    // one at -42, farther from the column.
    EXPECT_FLOAT_EQ(PointX[886], -PointX[983]) << "the bolt at -g/2 mirrors the one at +g/2";
    EXPECT_FLOAT_EQ(PointX[888], PointX[886]) << "the beam top above the outer-side bolt";
}

// View 1 stores the points and view 2 then gives the complete picture by itself: the screen is
// cleared between them, so nothing drawn by view 1 helps the comparison. The flange plate tests
// differ, adding views 1 and 2 together.
TEST_F(MomentDrawingTest, FlangeTeesRedrawnFromStoredPointsIsTheSamePicture) {
    FlangeTeeJoint();
    DrawFlangeTees(0, "Right");
    const auto whole = Picture();
    Clear();
    DrawFlangeTees(1, "Right");
    EXPECT_FALSE(HasText("WT8X28.5 - A992 (Top and Bottom)")) << "no outline in view 1";
    Clear();
    DrawFlangeTees(2, "Right");
    EXPECT_EQ(Picture(), whole);
}

TEST_F(MomentDrawingTest, DamagedFlangeTeesDrawNoNumberThatIsNone) {
    const float nan = std::nanf("");
    // std::function rather than a plain function pointer, because the last entry captures nan and
    // a capturing lambda cannot convert to a pointer.
    const std::function<void()> damage[] = {
        [] {
            Wt8x28(RTopTee);
            RTopTee = FlangeTeeData{};
            // The index still names an existing tee, so the empty record goes through the drawing
            // itself and not the missing-tee message.
            RTopTee.TeeIndex = 1;
            RBotTee = RTopTee;
        },
        [] {
            RTopTee.StemBoltRows = -2;
            RTopTee.FlangeBoltCount = -4;
        },
        [] { RTopTee.StemBoltRows = 32000; },
        [=] {
            RTopTee.LengthAtFlange = nan;
            RTopTee.StemRowSpacing = nan;
            RBeam.EndOffset = nan;
        },
    };
    for (const auto& change : damage) {
        Clear();
        FlangeTeeJoint();
        // The damage must come after the joint is set up, or the setup would overwrite it.
        change();
        EXPECT_NO_THROW(DrawFlangeTees(0, "Right"));
        for (const Primitive& p : Drawn())
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                        std::isfinite(p.y2));
        EXPECT_TRUE(std::isfinite(RTopTee.DrawX1));
    }
    Clear();
    FlangeTeeJoint();
    RTopTee.StemBoltRows = -2;
    // Only the top tee's counts are changed, yet no bolt face of either size may remain, the
    // bottom tee's flange bolts included.
    RTopTee.FlangeBoltCount = 0;
    DrawFlangeTees(0, "Right");
    EXPECT_EQ(FacesOf(0.375f) + FacesOf(0.4375f), 0);
}

TEST_F(MomentDrawingTest, NoTailTakesALengthLeftSetByAnEarlierDrawer) {
    ExampleIIB4();
    DrawMomentEndPlate(0, "Right");
    const std::vector<std::string> plain = Texts(Area());
    Clear();
    // Set after Clear and just before the call, so the drawer starts with the flag on; its texts
    // must equal those of the first drawing.
    WeldTailHasLength = -1;
    DrawMomentEndPlate(0, "Right");
    EXPECT_EQ(Texts(Area()), plain);
}

} // namespace
} // namespace drawing_test

namespace drawing_test {
namespace {

// Pairs each registered name with the function that sets up its joint. Finding the name is not
// enough: the call by name must also leave filled boxes, which shows that the drawer really ran.
TEST_F(MomentDrawingTest, TheRedrawFindsEachMomentDrawerByItsName) {
    const std::pair<const char*, void (*)()> drawers[] = {
        {"DrawMomentEndPlate", ExampleIIB4},
        {"DrawFlangeAngles", FlangeAngleJoint},
        {"DrawFlangeTees", FlangeTeeJoint},
    };
    for (const auto& [name, joint] : drawers) {
        SCOPED_TRACE(name);
        Clear();
        joint();
        EXPECT_TRUE(DrawerRegistered(name));
        CallDrawer(name, 0, "Right");
        EXPECT_GT(Of(PrimitiveKind::FilledBox).size(), 0u);
    }
}

} // namespace
} // namespace drawing_test
