// The flange plate drawer's passes, its mirrored left side, the joint
// states it reads from the current pass, and damaged input.
#include "tests/drawings/moment/flange_plate_joints.h"

#include "graphics/graphics_globals.h"
#include "graphics/member_drawing.h"

#include <algorithm>
#include <tuple>

namespace drawing_test {
namespace {

using Shape = std::tuple<int, float, float, float, float, std::string>;

std::vector<Shape> Sorted(const std::vector<Primitive>& drawn) {
    std::vector<Shape> shapes;
    for (const Primitive& p : drawn)
        shapes.emplace_back(static_cast<int>(p.kind), p.x1, p.y1, p.x2, p.y2, p.text);
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

TEST_F(FlangePlateDrawingTest, GeometryThenAnnotationsDrawWhatOnePassDraws) {
    ExampleIIB1();
    MirrorToLeft();
    DrawFlangePlates(0, "Both");
    const std::vector<Shape> once = Sorted(Drawn());
    Clear();
    DrawFlangePlates(1, "Both");
    DrawFlangePlates(2, "Both");
    EXPECT_EQ(Sorted(Drawn()), once);
    // A third drawing places every annotation where the first did.
    Clear();
    DrawFlangePlates(0, "Both");
    EXPECT_EQ(Sorted(Drawn()), once);
}

TEST_F(FlangePlateDrawingTest, LeftPlatesMirrorTheRight) {
    ExampleIIB1();
    MirrorToLeft();
    DrawFlangePlates(0, "Both");
    for (int n = 801; n <= 864; ++n) {
        if (n > 810 && n < 821) continue;
        if (n > 832 && n < 841) continue;
        if (n > 856 && n < 860) continue;
        EXPECT_FLOAT_EQ(PointX[n + 100], -PointX[n]) << n;
        EXPECT_FLOAT_EQ(PointY[n + 100], PointY[n]) << n;
    }
    EXPECT_EQ(Faces().size(), 16u);
    for (int id : {11, 16, 17, 27})
        EXPECT_EQ(CalloutPlaced[id], -1) << id;
    for (int id : {24, 34})
        EXPECT_EQ(WeldSymPlaced[id], -1) << id;
}

// One top plate over the column top: read from the joint as it stands, so
// the call-out follows the flag of this pass, not the last one's.
TEST_F(FlangePlateDrawingTest, TopPlateOverTheColumnFollowsTheJointAtOnce) {
    ExampleIIB1();
    MirrorToLeft();
    BeamNearTopOfColumn = -1;
    RTopOfColumnDistance = LTopOfColumnDistance = 0;
    DrawFlangePlates(0, "Both");
    // 2 L + D = 25 + 14.2 on the right; the left names the bottom plate only.
    EXPECT_TRUE(HasText("Top PL 39.2in.X 7in.X .75in.")) << AllTexts();
    EXPECT_EQ(CountText("Top PL 12.5in.X 7in.X .75in."), 0) << AllTexts();
    EXPECT_EQ(CountText("Bottom PL 12.5in.X 7in.X .75in. - A572-50"), 2);
    // Flush: both support welds point at the bottom plate.
    EXPECT_FLOAT_EQ(WeldSymBaseY[1][34], -18.1875f);
    EXPECT_FLOAT_EQ(WeldSymBaseY[1][24], -18.1875f);
    EXPECT_FLOAT_EQ(WeldSymBaseX[1][24], -7.1f - 0.1875f);
    // The column top of the same redraw draws that plate as its cap plate.
    DrawStifAndDoublPlateNearTopOfColumn();
    EXPECT_EQ(CapPlateDrawn, -1);
    Clear();
    BeamNearTopOfColumn = 0;
    DrawFlangePlates(0, "Both");
    EXPECT_EQ(CountText("Top PL 12.5in.X 7in.X .75in."), 2) << AllTexts();
    EXPECT_FALSE(HasText("Top PL 39.2in.X 7in.X .75in."));
}

TEST_F(FlangePlateDrawingTest, GirderRaisesThePlateToTheGirderTopOnly) {
    ExampleIIB1();
    MirrorToLeft();
    ConnectionTypeCode = kBeamToGirder;
    Section(Girder, "W24X76");
    Layout(Girder, 0, 0, 40, 0, 0, -40, -40);
    RSpliceTopPlate = RTopPlate;
    RSpliceBotPlate = RBotPlate;
    LSpliceTopPlate = LTopPlate;
    LSpliceBotPlate = LBotPlate;
    RSpliceTopBolts = LSpliceTopBolts = RTopPlateBolts;
    RBeam.TopLevel = 0;
    LBeam.TopLevel = 1;
    Girder.TopLevel = 2;
    RBeam.TopCope = LBeam.TopCope = -1;
    DrawFlangePlates(0, "Right");
    // The right plate rises 1 to the left beam's top, then 1 more to the
    // girder's: 2 above its own top (0), not 3.
    EXPECT_FLOAT_EQ(PointY[805], 2);
    EXPECT_FLOAT_EQ(RTopPlate.DrawX1, Girder.BF / 2);
    EXPECT_FLOAT_EQ(Girder.CrossPlateWidth, 7);
    // The right call computes the left plates too and draws the right bolts
    // once; the left call adds only its own.
    const size_t right = Faces().size();
    EXPECT_EQ(right, 8u);
    DrawFlangePlates(0, "Left");
    EXPECT_EQ(Faces().size(), 16u);
}

TEST_F(FlangePlateDrawingTest, JointsThatCannotBeDrawnDrawNothing) {
    struct Case {
        int16_t code;
        void (*set)();
    };
    const Case cases[] = {
        {kBeamToGirder, [] { RBeam.BotCope = LBeam.BotCope = -1; }},
        {kBeamSplice, [] { LBeam.d = RBeam.d + 1; }},
    };
    for (const Case& c : cases) {
        ExampleIIB1();
        MirrorToLeft();
        ConnectionTypeCode = c.code;
        c.set();
        RTopPlate.DrawX1 = 123;
        Clear();
        DrawFlangePlates(0, "Both");
        EXPECT_TRUE(Drawn().empty()) << c.code;
        EXPECT_FLOAT_EQ(RTopPlate.DrawX1, 123) << c.code;
    }
}

TEST_F(FlangePlateDrawingTest, DamagedSizesDrawDegenerateFiguresOnly) {
    struct Case {
        const char* name;
        void (*set)();
        size_t faces;
    };
    const Case cases[] = {
        {"no rows", [] { RTopPlate.BoltRows = 0; }, 0},
        {"negative rows", [] { RTopPlate.BoltRows = -3; }, 0},
        {"huge rows", [] { RTopPlate.BoltRows = 30000; }, 200},
        {"zero pitch", [] { RTopPlateBolts.SpacingLong = 0; }, 8},
        {"zero plates", [] { RTopPlate = RBotPlate = PlateData{}; }, 0},
        {"no diameter", [] { RTopPlateBolts.Diameter = 0; }, 0},
    };
    for (const Case& c : cases) {
        ExampleIIB1();
        c.set();
        Clear();
        DrawFlangePlates(0, "Right");
        EXPECT_EQ(Faces().size(), c.faces) << c.name;
        for (const Primitive& p : Drawn())
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                        std::isfinite(p.y2))
                << c.name;
    }
    // Zero pitch: every face at one x.
    ExampleIIB1();
    RTopPlateBolts.SpacingLong = 0;
    Clear();
    DrawFlangePlates(0, "Right");
    for (const Primitive& f : Faces())
        EXPECT_FLOAT_EQ(f.x1, 9.1f);
    // A column depth that is no number leaves the plates where they were.
    ExampleIIB1();
    RTopPlate.DrawX1 = 5;
    Column.d = std::nanf("");
    DrawFlangePlates(1, "Right");
    EXPECT_FLOAT_EQ(RTopPlate.DrawX1, 5);
}

} // namespace
} // namespace drawing_test
