// The levels the drawings write and the next design reads: a W18X50 coped
// 2 in. at the top on a W24X76 girder web, designed, drawn, designed again.
#include "design/design_driver.h"
#include "drawings/shear/clip_angles.h"
#include "drawings/shear/shear_drawings.h"
#include "drawings/shear/shear_tee.h"
#include "drawings/shear/single_plate.h"
#include "graphics/draw.h"
#include "model/draw_hook.h"
#include "tests/design/clip_angle_joints.h"

namespace design_test {
namespace {

/// The girder's centre at 0 (its top at 23.9 / 2 = 11.95), the beam's top
/// level with it: the beam's centre line at 11.95 - 9.0 = 2.95. Two
/// L4X3-1/2X5/16 x 8 1/2 at "Top", three rows at 3 in., edges 1 1/4, the
/// beam's first bolt 1 1/2 in. below the cope; Check mode.
void CopedBeamAtGirder() {
    ConnectionTypeCode = kBeamToGirder;
    IsBeamToGirder = -1;
    DesignMode = "Check";
    Section(Girder, "W24X76", "A992", 50, 65);
    Section(RBeam, "W18X50", "A992", 50, 65);
    LBeam = MemberData{};
    LBeam.Name = "None";
    Girder.Layout2 = 0;
    RBeam.Layout2 = 0; // not drawn yet
    RBeam.V = 40;
    RBeam.TopCope = -1;
    RBeam.DT = 2;
    RBeam.LT = 4;
    RBeam.Lv = 1.5f;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 1.75f;
    ClipAngles(true, 2, "L4X3-1/2X5/16", true, true);
    RClipAngle.Length = 8.5f;
    RClipAngle.SupportGage = 6;
    RClipAngle.Position = "Top";
    RClipWebBolts.NumberOfBolts = 3;
    RClipOslBolts.NumberOfBolts = 3;
}

class DrawnLevelsTest : public ClipAngleTest {
  protected:
    void SetUp() override {
        ClipAngleTest::SetUp();
        ResetDrawers();
        RegisterShearDrawings();
        DrawHook = DrawJoint;
    }
    void TearDown() override {
        DrawHook = nullptr;
        ResetDrawers();
        ClipAngleTest::TearDown();
    }
};

TEST_F(DrawnLevelsTest, SecondDesignReadsTheDrawnLevelAndAThirdChangesNothing) {
    CopedBeamAtGirder();
    // A stand-in for the beam drawer: it puts the beam's centre line where
    // the real one does, before the connection drawers run.
    RegisterDrawer("DrawRBeam",
                   [](int16_t, const std::string&) { RBeam.Layout2 = Girder.d / 2 - RBeam.d / 2; });
    ASSERT_EQ(RClipAngle.DrawRef2, 0);
    // Nothing drawn yet: the top bolt 0 + 4.25 - 1.25 = 3 below the cope at
    // 0 + 9 - 2 = 7 gives Lev 4.
    const std::string first = Run();
    EXPECT_NE(first.find("= (3 - 1) * 3 + 4 = 10 in."), std::string::npos) << first;
    // The design ends in Draw: 11.95 - 1.5 + 1.25 - 2 (the cope) = 9.7 at
    // the top of the angles, the centre 5.45.
    EXPECT_NEAR(RBeam.Layout2, 2.95f, 1e-5);
    EXPECT_NEAR(RClipAngle.DrawRef2, 5.45f, 1e-5);
    // From the drawn levels: the cope at 2.95 + 9 - 2 = 9.95, the top bolt
    // at 5.45 + 4.25 - 1.25 = 8.45: Lev 1.5.
    const std::string second = Run();
    EXPECT_NE(second.find("= (3 - 1) * 3 + 1.5 = 7.5 in."), std::string::npos) << second;
    const std::string third = Run();
    EXPECT_EQ(third, second);
    EXPECT_NEAR(RClipAngle.DrawRef2, 5.45f, 1e-5);
}

// The tee in the same place: "Top" with a bolted stem at a coped beam takes
// the first bolt below the cope, so its centre is where the angles' is.
TEST_F(DrawnLevelsTest, TeeAtTheCopedBeamTakesTheSameLevel) {
    CopedBeamAtGirder();
    RBeam.Layout2 = 2.95f;
    RShearType = "Tee";
    RWebTee.Length = 8.5f;
    RWebTee.Position = "Top";
    RWebTee.BeamSide = RWebTee.SupportSide = "Bolted";
    RWebTeeStemBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.25f);
    RWebTeeFlangeBolts = RWebTeeStemBolts;
    RWebTeeStagger = "None";
    PlaceWebTees();
    EXPECT_NEAR(RWebTee.CentreLevel, 5.45f, 1e-5);
    EXPECT_NEAR(*ClipAngleOwnLevel(true, "Top"), 5.45f, 1e-5);
}

// The single plate there: 11.95 - 2 (the cope) - 1.5 + 1.25 - 4.25, at a
// girder no fillet limit, so Lev stays 1.5 for the next design.
TEST_F(DrawnLevelsTest, SinglePlateAtTheCopedBeamTakesTheSameLevel) {
    CopedBeamAtGirder();
    RBeam.Layout2 = 2.95f;
    RShearType = "Single Plate";
    RWebPlate.Length = 8.5f;
    RShearPlateBolts = Bolts(0.75f, "N ", 3, 1.25f, 1.25f);
    DrawWebPlate(1, "Right");
    EXPECT_NEAR(RWebPlate.DrawY1, 5.45f, 1e-5);
    EXPECT_FLOAT_EQ(RBeam.Lv, 1.5f);
}

} // namespace
} // namespace design_test

namespace design_test {
namespace {

// Both sides welded to one HSS face 10 in. wide: 5 in. outstanding legs
// reach its edge (a flare-bevel weld, 0.6 Fexx), 3 in. legs end on its flat
// (a fillet, 0.4242 Fexx): "* 0.6 *" and "* 0.4242 *" in the weld lines. Each side's next design
// takes its own kind from the drawing, in either order of the two sides.
TEST_F(DrawnLevelsTest, EachSideDesignsTheWeldKindItsDrawingShowed) {
    for (const bool rightFlare : {true, false}) {
        SCOPED_TRACE(rightFlare);
        Session("LRFD", "US", "AISC13");
        ResetDrawers();
        RegisterShearDrawings();
        DrawHook = DrawJoint;
        ExampleIIA1(120);
        DesignMode = "Check";
        ConnectionTypeCode = kBeamToHssColumn;
        IsBeamToColumn = -1;
        Column = MemberData{};
        Column.Name = "HSS";
        Column.d = Column.BF = 10;
        Column.tf = Column.tw = 0.465f;
        Column.k_Detailing = 1.5f * 0.465f;
        Column.Fy = 46;
        Column.Fu = 58;
        LBeam = RBeam;
        for (const bool right : {true, false}) {
            const bool flare = right == rightFlare;
            ClipAngles(right, 2, flare ? "L5X3-1/2X5/16" : "L3X3X5/16", true, false);
            ClipAngleData& c = right ? RClipAngle : LClipAngle;
            c.Length = 23.5f;
            c.SupportGage = 5.5f;
            c.SupportWeld = 0.3125f;
            (right ? RClipWebBolts : LClipWebBolts).NumberOfBolts = 8;
        }
        Run(false);
        EXPECT_EQ(RClipAngleFlareWeld, rightFlare ? -1 : 0);
        EXPECT_EQ(LClipAngleFlareWeld, rightFlare ? 0 : -1);
        const std::string report = Run();
        const std::size_t flare = report.find("* 0.6 *Fexx"),
                          fillet = report.find("* 0.4242 *Fexx");
        ASSERT_NE(flare, std::string::npos) << report;
        ASSERT_NE(fillet, std::string::npos) << report;
        // The right side's report comes first.
        EXPECT_EQ(flare < fillet, rightFlare);
    }
}

} // namespace
} // namespace design_test
