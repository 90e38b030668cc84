// The moment plates of a beam at a column web: bolted and welded flange
// plates and directly welded extension plates in their configurations, the
// stiffeners beyond the web, the mirrored left side, the passes of a
// redraw, and damaged input.
#include "tests/drawings/moment/moment_to_web_joints.h"

#include "graphics/draw.h"
#include "graphics/graphics_globals.h"

#include <algorithm>
#include <tuple>

namespace drawing_test {
namespace {

class MomentToWebDrawingTest : public FlangePlateDrawingTest {
  protected:
    static float PlanDy(int n) { return PointY[n] + 40; }
};

TEST_F(MomentToWebDrawingTest, BoltedPlatesAtAW14X90Web) {
    BoltedPlatesToWeb();
    CallDrawer("DrawMomToWebMoment", 0, "Right");
    // W14X90: d 14.0, tw .44, bf 14.5, tf .71, k det 2, k1 1 7/16.
    EXPECT_FLOAT_EQ(PointX[841], 1.4375f);
    EXPECT_NEAR(PlanDy(841), -6.29f, 1e-4f);
    EXPECT_FLOAT_EQ(PointX[842], 0.22f);
    EXPECT_NEAR(PlanDy(842), -5.0f, 1e-4f);
    // The taper ends 9.5 beyond the 7.25 flange tip, 2 + 1.5 out from the
    // beam centre line.
    EXPECT_FLOAT_EQ(PointX[846], 16.75f);
    EXPECT_NEAR(PlanDy(846), 3.5f, 1e-4f);
    EXPECT_NEAR(PlanDy(847), -3.5f, 1e-4f);
    // Elevation: the top plate on the beam top (0) from the web face.
    EXPECT_FLOAT_EQ(PointX[801], 0.22f);
    EXPECT_FLOAT_EQ(PointY[801], 0);
    EXPECT_FLOAT_EQ(PointY[803], 0.75f);
    EXPECT_FLOAT_EQ(PointY[805], -18.75f);
    // Three rows on two lines from 7.75 + 1.5 = 9.25 to 15.25, the plate end
    // 1.5 beyond.
    const std::vector<Primitive> faces = Faces();
    ASSERT_EQ(faces.size(), 6u);
    for (const Primitive& f : faces) {
        EXPECT_TRUE(Near(f.y1, -42) || Near(f.y1, -38)) << f.y1;
        EXPECT_TRUE(Near(f.x1, 9.25f) || Near(f.x1, 12.25f) || Near(f.x1, 15.25f)) << f.x1;
    }
    EXPECT_FLOAT_EQ(PointX[862], 16.75f);
    EXPECT_FLOAT_EQ(PointX[863], 7.75f);
    // Shanks: three top and three bottom in elevation, two of each in section.
    EXPECT_EQ(Count(PrimitiveKind::FilledBox), 10);
    for (const char* text :
         {"3/4\" PL (Top and Bottom) - A36", "6 Bolts", "7/8\"\u00D8 A325-N -STD  (Typ.)",
          " 2@3=6\"", "1 1/2\"", "7\"", "1'- 4 1/2\"", "4\"", "Top and Bottom PL", "Both Flanges",
          "Top and", "Bottom PL"})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    // Fillets both sides to the flanges (5/16) and to the web (1/4).
    EXPECT_EQ(CountText("5/16"), 2) << AllTexts();
    EXPECT_EQ(CountText("1/4"), 2) << AllTexts();
    for (int id : {31, 32})
        EXPECT_EQ(WeldSymPlaced[id], -1) << id;
    for (int id : {33, 34, 35, 36, 37, 38})
        EXPECT_EQ(WeldSymPlaced[id], 0) << id;
    EXPECT_EQ(CalloutPlaced[19], 0) << "no stiffeners in configuration 0";
}

// The configurations: where the plates stop at the web, how they end, and
// which symbols they bring.
TEST_F(MomentToWebDrawingTest, ConfigurationsShapeThePlatesAndTheirWelds) {
    struct Case {
        int16_t configuration;
        bool welded, direct;
        float x801;      ///< the inner end: web face .22 or k1 1.4375
        bool webWeld;    ///< symbol 32
        bool beamWelds;  ///< symbols 33-35
        bool stiffeners; ///< with no beam on the left
    };
    const Case cases[] = {
        {0, false, false, 0.22f, true, false, false},
        {1, false, false, 0.22f, true, false, true},
        {2, false, false, 1.4375f, false, false, false},
        {3, true, false, 0.22f, true, true, false},
        {4, true, false, 0.22f, true, true, true},
        {5, true, false, 1.4375f, false, true, false},
        {6, false, true, 0.22f, true, false, false},
        {7, false, true, 0.22f, true, false, true},
        {8, false, true, 1.4375f, false, false, false},
        {9, false, true, 0.22f, true, false, false},
        {10, false, true, 0.22f, true, false, true},
    };
    for (const Case& c : cases) {
        if (c.welded || c.direct)
            WeldedPlatesToWeb(c.configuration);
        else
            BoltedPlatesToWeb();
        RMomToWebTopPlate.Configuration = c.configuration;
        RMomToWebTopPlate.StiffenerThickness = RMomToWebBotPlate.StiffenerThickness = 0.5f;
        if (c.direct) {
            RMomentType = RBeam.MomentKind = "Direct Welding";
            RBeam.tpTop = 0;
            RMomToWebTopPlate.ExtensionThickness = RMomToWebBotPlate.ExtensionThickness = 0.625f;
        }
        CalloutPlaced.fill(0);
        WeldSymPlaced.fill(0);
        Clear();
        DrawMomToWebMoment(0, "Right");
        const int16_t k = c.configuration;
        EXPECT_FLOAT_EQ(PointX[801], c.x801) << k;
        EXPECT_EQ(WeldSymPlaced[32] == -1, c.webWeld) << k;
        for (int id : {33, 34, 35})
            EXPECT_EQ(WeldSymPlaced[id] == -1, c.beamWelds) << k << " " << id;
        EXPECT_EQ(WeldSymPlaced[36] == -1, c.direct) << k;
        EXPECT_EQ(WeldSymPlaced[31], -1) << k;
        EXPECT_EQ(CalloutPlaced[19] == -1, c.stiffeners) << k;
        EXPECT_EQ(WeldSymPlaced[37] == -1, c.stiffeners) << k;
        EXPECT_EQ(WeldSymPlaced[38] == -1, c.stiffeners) << k;
        EXPECT_EQ(Faces().size(), c.welded || c.direct ? 0u : 6u) << k;
        // The web side: clipped at the fillets (three lines) or one line
        // held back to k1.
        const int web = CountLine(PointX[841], PointY[841], PointX[844], PointY[844]);
        EXPECT_EQ(web, c.x801 > 1 ? 1 : 0) << k;
        EXPECT_EQ(CountLine(PointX[842], PointY[842], PointX[843], PointY[843]), c.x801 > 1 ? 0 : 1)
            << k;
        if (c.stiffeners) {
            EXPECT_TRUE(HasText("1/2\" PL (Top and Bottom) - A36")) << k << AllTexts();
            EXPECT_EQ(CountText("Typ."), 2) << k << AllTexts();
            // Far side of the web: the stiffener boxes span -7.25 to -.22.
            int boxes = 0;
            for (const Primitive& b : Of(PrimitiveKind::Box))
                boxes += Near(std::min(b.x1, b.x2), -7.25f) && Near(std::max(b.x1, b.x2), -0.22f);
            EXPECT_EQ(boxes, 2) << k;
        }
        if (c.direct) {
            EXPECT_TRUE(HasText("5/8\" PL (Top and Bottom) - A36")) << k << AllTexts();
            EXPECT_TRUE(HasText("TYP.")) << k;
            // The extension plates in the planes of the beam flanges.
            EXPECT_NEAR(PointY[801], -0.57f, 1e-5f) << k;
            EXPECT_NEAR(PointY[803], -0.57f + 0.625f, 1e-5f) << k;
        }
    }
    // A beam on the left with a moment needs no stiffeners on the right.
    BoltedPlatesToWeb();
    RMomToWebTopPlate.Configuration = 1;
    MirrorWebToLeft();
    CalloutPlaced.fill(0);
    Clear();
    DrawMomToWebMoment(0, "Right");
    EXPECT_EQ(CalloutPlaced[19], 0);
}

TEST_F(MomentToWebDrawingTest, WeldedPlatesTaperThenRunStraight) {
    WeldedPlatesToWeb();
    DrawMomToWebMoment(0, "Right");
    // Top: taper 4 beyond 7.25, straight 6 on: ends at 17.25, 6 wide.
    EXPECT_FLOAT_EQ(PointX[846], 11.25f);
    EXPECT_FLOAT_EQ(PointX[857], 17.25f);
    EXPECT_NEAR(PlanDy(857), 3, 1e-4f);
    EXPECT_FLOAT_EQ(PointX[870], 19.25f);
    EXPECT_FLOAT_EQ(PointX[803], 17.25f);
    EXPECT_FLOAT_EQ(PointX[806], 19.25f);
    for (const char* text : {"3/4\" Top PL - A36", "3/4\" Bottom PL", "6\"", "4\"", "8 3/4\""})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    // The bottom plate (8.75) is narrower than the 12.58 between the
    // flanges: one line from the flange tip to its end corner.
    EXPECT_EQ(CountLine(PointX[845], PointY[845], PointX[870], PointY[870]), 1);
    // Wider: it reaches its half width at the end of its taper first.
    RMomToWebBotPlate.b = 13;
    Clear();
    DrawMomToWebMoment(0, "Right");
    EXPECT_EQ(CountLine(PointX[845], PointY[845], PointX[870], PointY[870]), 0);
    EXPECT_EQ(CountLine(PointX[845], PointY[845], 11.25f, -40 + 6.5f), 1);
    // The beam-flange welds' tails start with their lengths; the flag that
    // says so is down again after them.
    EXPECT_EQ(WeldTailHasLength, 0);
    EXPECT_EQ(WeldSymPlaced[34], -1);
    EXPECT_EQ(WeldSymPlaced[35], -1);
}

TEST_F(MomentToWebDrawingTest, UnequalThicknessesAndJointPenetrationWelds) {
    BoltedPlatesToWeb();
    RMomToWebBotPlate.Thickness = 1;
    RMomToWebW1CJP = RMomToWebW2CJP = -1;
    DrawMomToWebMoment(0, "Right");
    EXPECT_TRUE(HasText("3/4\" Top PL - A36")) << AllTexts();
    EXPECT_TRUE(HasText("1\" Bot. PL - A36")) << AllTexts();
    // Complete joint penetration to the flanges and the web: no sizes.
    EXPECT_EQ(CountText("5/16"), 0) << AllTexts();
    EXPECT_EQ(CountText("1/4"), 0) << AllTexts();
    EXPECT_EQ(WeldSymPlaced[31], -1);
    EXPECT_EQ(WeldSymPlaced[32], -1);
}

using Shape = std::tuple<int, float, float, float, float, std::string>;
std::vector<Shape> Sorted(const std::vector<Primitive>& drawn) {
    std::vector<Shape> shapes;
    for (const Primitive& p : drawn)
        shapes.emplace_back(static_cast<int>(p.kind), p.x1, p.y1, p.x2, p.y2, p.text);
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

TEST_F(MomentToWebDrawingTest, PassesAndTheMirroredLeftSide) {
    for (const int16_t configuration : {1, 4}) {
        if (configuration == 1)
            BoltedPlatesToWeb();
        else
            WeldedPlatesToWeb(configuration);
        RMomToWebTopPlate.Configuration = configuration;
        MirrorWebToLeft();
        LBeam.M = RBeam.M = 0;
        RBeam.M = 3024;
        LBeam.M = 1000;
        CalloutPlaced.fill(0);
        WeldSymPlaced.fill(0);
        Clear();
        DrawMomToWebMoment(0, "Both");
        const std::vector<Shape> once = Sorted(Drawn());
        for (int n = 801; n <= 878; ++n) {
            // The section's gage points name the same bolt lines either
            // side, as seen looking along each beam.
            if (n >= 864 && n <= 867) continue;
            EXPECT_FLOAT_EQ(PointX[n + 100], -PointX[n]) << configuration << " " << n;
            EXPECT_FLOAT_EQ(PointY[n + 100], PointY[n]) << configuration << " " << n;
        }
        Clear();
        DrawMomToWebMoment(1, "Both");
        DrawMomToWebMoment(2, "Both");
        EXPECT_EQ(Sorted(Drawn()), once) << configuration;
        Clear();
        DrawMomToWebMoment(0, "Both");
        EXPECT_EQ(Sorted(Drawn()), once) << configuration;
        for (int id : {11, 16})
            EXPECT_EQ(CalloutPlaced[id], -1) << configuration << " " << id;
    }
    // The stiffener call-out of the left side runs back to the right, its
    // symbols name what they weld.
    BoltedPlatesToWeb();
    RMomToWebTopPlate.Configuration = 1;
    RMomToWebTopPlate.StiffenerThickness = RMomToWebBotPlate.StiffenerThickness = 0.5f;
    MirrorWebToLeft();
    RBeam.M = 0;
    CalloutPlaced.fill(0);
    WeldSymPlaced.fill(0);
    Clear();
    DrawMomToWebMoment(0, "Both");
    EXPECT_EQ(CalloutPlaced[14], -1);
    EXPECT_GT(CalloutX[2][14], PointX[955]);
    EXPECT_TRUE(HasText("Top and Bottom Stiffeners")) << AllTexts();
    EXPECT_TRUE(HasText("Top and Bottom Stiffeners, Both Flanges")) << AllTexts();
}

// A right beam without a moment skips its own side of "Both" only; a
// damaged record draws a figure that ends, or nothing at all.
TEST_F(MomentToWebDrawingTest, DamagedInputDrawsLittleOrNothing) {
    BoltedPlatesToWeb();
    MirrorWebToLeft();
    RBeam.M = 0;
    PointX[801] = 123;
    DrawMomToWebMoment(0, "Both");
    EXPECT_FLOAT_EQ(PointX[801], 123) << "the right side draws nothing";
    EXPECT_FLOAT_EQ(PointX[901], -0.22f) << "the left side is drawn";
    EXPECT_EQ(Faces().size(), 6u);
    struct Case {
        const char* name;
        void (*set)();
        size_t faces;
    };
    const Case cases[] = {
        {"no rows", [] { RMomToWebTopPlate.BoltRows = 0; }, 0},
        {"negative rows", [] { RMomToWebTopPlate.BoltRows = -3; }, 0},
        {"huge rows", [] { RMomToWebTopPlate.BoltRows = 30000; }, 200},
        {"zero spacing", [] { RMomToWebTopPlate.s = 0; }, 6},
        {"zero plates", [] { RMomToWebTopPlate = RMomToWebBotPlate = MomentToWebData{}; }, 0},
        {"configuration 99", [] { RMomToWebTopPlate.Configuration = 99; }, 6},
        {"configuration -1", [] { RMomToWebTopPlate.Configuration = -1; }, 6},
        {"directly welded 3",
         [] {
             RMomentType = "Direct Welding";
             RMomToWebTopPlate.Configuration = 3;
         },
         0},
    };
    for (const Case& c : cases) {
        BoltedPlatesToWeb();
        c.set();
        WeldSymPlaced.fill(0);
        Clear();
        DrawMomToWebMoment(0, "Right");
        EXPECT_EQ(Faces().size(), c.faces) << c.name;
        for (const Primitive& p : Drawn())
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                        std::isfinite(p.y2))
                << c.name;
    }
    // Out of range: read as configuration 0, or 6 when directly welded.
    BoltedPlatesToWeb();
    RMomToWebTopPlate.Configuration = 99;
    DrawMomToWebMoment(0, "Right");
    EXPECT_FLOAT_EQ(PointX[846], 16.75f);
    BoltedPlatesToWeb();
    RMomentType = "Direct Welding";
    RMomToWebTopPlate.Configuration = 3;
    RMomToWebTopPlate.a = 4;
    DrawMomToWebMoment(0, "Right");
    EXPECT_FLOAT_EQ(PointX[846], 11.25f);
    EXPECT_NEAR(PlanDy(846), RBeam.BF / 2, 1e-4f);
    // Zero spacing: every face at one x.
    BoltedPlatesToWeb();
    RMomToWebTopPlate.s = 0;
    Clear();
    DrawMomToWebMoment(0, "Right");
    for (const Primitive& f : Faces())
        EXPECT_FLOAT_EQ(f.x1, 9.25f);
    // A value that is no number: nothing drawn, no point stored.
    for (float* v : {&Column.d, &RMomToWebTopPlate.TotalLength, &RBeam.d}) {
        BoltedPlatesToWeb();
        *v = std::nanf("");
        PointX[846] = 5;
        Clear();
        DrawMomToWebMoment(0, "Right");
        EXPECT_TRUE(Drawn().empty());
        EXPECT_FLOAT_EQ(PointX[846], 5);
    }
    // Nothing but at a column web.
    BoltedPlatesToWeb();
    ConnectionTypeCode = kBeamToColumnFlange;
    Clear();
    DrawMomToWebMoment(0, "Right");
    EXPECT_TRUE(Drawn().empty());
}

} // namespace
} // namespace drawing_test
