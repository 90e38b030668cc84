// The moment end plate drawer: II.B-4's extended end plate in three views,
// the bolt patterns, stiffened, seismic, FEMA-350 and HSS plates, the
// passes of a redraw and the left side's mirror.
#include "tests/drawings/moment/moment_drawer_joints.h"

#include "graphics/graphics_globals.h"
#include "kernel/conversions.h"

#include <cmath>
#include <functional>

namespace drawing_test {
namespace {

bool DimensionDrawn(int id) {
    return DimFromPoint[id] != 0;
}

TEST_F(MomentDrawingTest, ExtendedEndPlateOfIIB4) {
    ExampleIIB4();
    DrawMomentEndPlate(0, "Right");
    // W14X99 d 14.2: the face at 7.1; the 24 in. plate about the beam's
    // centre at -9, 7/8 thick.
    EXPECT_FLOAT_EQ(REndPlate.DrawX1, 7.1f);
    EXPECT_FLOAT_EQ(REndPlate.DrawY1, -9);
    EXPECT_FLOAT_EQ(REndPlate.DrawX3, 7.1f);
    EXPECT_FLOAT_EQ(REndPlate.DrawY3, -40);
    EXPECT_FLOAT_EQ(PointX[1001], 7.1f);
    EXPECT_FLOAT_EQ(PointY[1001], -21);
    EXPECT_FLOAT_EQ(PointX[1004], 7.975f);
    EXPECT_FLOAT_EQ(PointY[1004], 3);
    // Rows pf = 1 1/2 outside and inside each W18X50 flange (tf 0.57).
    const float rows[] = {1.5f, -2.07f, -19.5f, -15.93f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(PointY[1481 + i], rows[i], 1e-4f) << i;
    // Four shanks in the elevation from the back of the 0.78 in. flange to
    // the plate's face, two in plan; eight bolt faces in the section.
    int shanks = 0;
    for (const Primitive& b : Of(PrimitiveKind::FilledBox)) {
        if (!Near(b.x1, 6.32f) || !Near(b.x2, 7.975f)) continue;
        ++shanks;
        bool onRow = Near(b.y1, -40 - 2.75f - 0.5f) || Near(b.y1, -40 + 2.75f - 0.5f);
        for (float y : rows)
            onRow |= Near(b.y1, y - 0.5f);
        EXPECT_TRUE(onRow) << b.y1;
    }
    EXPECT_EQ(shanks, 6);
    EXPECT_EQ(FacesOf(0.5f), 8);
    for (const char* text :
         {"PL 24in.X 7.5in.X 0.875in. - A36", "8 Bolts 1\"\u00D8 A325-N -STD", "5 1/2\"", "2'-0\"",
          " 3.5in.  X 3/8 in.", "near tension flange.", "3/16", "3/8", "TYP.", " Both Flanges"})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_EQ(CountText("1 1/2\""), 4) << "dimensions 12 to 15" << AllTexts();
    EXPECT_FALSE(TextStarts("PL 6in.")) << "four bolts a flange need no stiffener";
    for (int id : {11, 12})
        EXPECT_EQ(WeldSymPlaced[id], -1) << id;
    EXPECT_EQ(OKGetFillStyle(), 1);
}

TEST_F(MomentDrawingTest, EndPlateThicknessKeepsItsPoint) {
    ExampleIIB4();
    REndPlate.Thickness = 1;
    DrawMomentEndPlate(0, "Right");
    EXPECT_TRUE(HasText("PL 24in.X 7.5in.X 1.in. - A36")) << AllTexts();
}

struct Pattern {
    int16_t tension, shear;
    int faces;
    bool stiffened, outer, shearRows, spaced;
    const char* label;
};

TEST_F(MomentDrawingTest, BoltPatterns) {
    const Pattern table[] = {
        {4, 0, 8, false, false, false, false, ""}, {8, 0, 16, true, false, false, false, ""},
        {16, 0, 32, true, true, false, false, ""}, {4, 2, 10, false, false, true, false, ""},
        {4, 4, 12, false, false, true, true, ""},  {4, 6, 14, false, false, true, true, " 2@3=6\""},
    };
    for (const Pattern& c : table) {
        SCOPED_TRACE(testing::Message() << c.tension << " + " << c.shear);
        Clear();
        DimFromPoint.fill(0);
        WeldSymPlaced.fill(0);
        ExampleIIB4();
        REndPlate.TensionBolts = c.tension;
        REndPlate.ShearBolts = c.shear;
        DrawMomentEndPlate(0, "Right");
        EXPECT_EQ(FacesOf(0.5f), c.faces);
        EXPECT_EQ(HasText("PL 6in.X 3.4641in.X .5in. - A36 - Stiffener (Typ.)"), c.stiffened)
            << AllTexts();
        for (int id : {16, 17, 18, 19})
            EXPECT_EQ(DimensionDrawn(id), c.stiffened) << id;
        EXPECT_EQ(WeldSymPlaced[13] != 0, c.stiffened);
        if (c.stiffened) {
            EXPECT_NEAR(PointY[1485], 4.5f, 1e-4f);
            EXPECT_NEAR(PointY[1488], -12.93f, 1e-4f);
            EXPECT_TRUE(HasText("Both Edges"));
            EXPECT_EQ(CountText("3\""), c.outer ? 6 : 4)
                << "the rows' pitch, 16 to 19, and the outer gages" << AllTexts();
        }
        for (int id : {34, 35})
            EXPECT_EQ(DimensionDrawn(id), c.outer) << id;
        for (int id : {31, 32})
            EXPECT_EQ(DimensionDrawn(id), c.shearRows) << id;
        EXPECT_EQ(DimensionDrawn(20), c.spaced);
        if (*c.label) {
            EXPECT_TRUE(HasText(c.label)) << AllTexts();
        }
        EXPECT_TRUE(
            HasText(std::to_string(2 * c.tension + c.shear) + " Bolts 1\"\u00D8 A325-N -STD"))
            << AllTexts();
    }
}

TEST_F(MomentDrawingTest, OuterBoltLinesStandOneOuterGageOutInBothViews) {
    ExampleIIB4();
    REndPlate.TensionBolts = 16;
    DrawMomentEndPlate(0, "Right");
    // g/2 + gt = 5.75 either side of the web: the section about x 40, the
    // plan's lines about y -40 (shanks 1 in. high).
    int section = 0, plan = 0;
    for (const Primitive& c : Of(PrimitiveKind::Circle))
        section += Near(c.x1, 34.25f) || Near(c.x1, 45.75f);
    for (const Primitive& b : Of(PrimitiveKind::FilledBox))
        plan += Near(b.y1, -45.75f - 0.5f) || Near(b.y1, -34.25f - 0.5f);
    EXPECT_EQ(section, 16);
    EXPECT_EQ(plan, 2);
    EXPECT_FLOAT_EQ(PointY[1498], -45.75f);
}

TEST_F(MomentDrawingTest, SeismicAndFemaEndPlatesShowGroovesAndTheReinforcingFillet) {
    for (const bool seismic : {true, false}) {
        SCOPED_TRACE(seismic ? "seismic" : "FEMA BSEP");
        Clear();
        ExampleIIB4();
        REndPlateWeldType = "CJP";
        if (seismic) {
            SeismicMode = -1;
            FemaMode = 0;
        } else {
            SeismicMode = 0;
            FemaMode = -1;
            ConnectionTypeCode = kFema350;
            RFema.TypeCode = "BSEP";
        }
        DrawMomentEndPlate(0, "Right");
        EXPECT_TRUE(HasText("or CJP")) << AllTexts();
        EXPECT_FALSE(HasText("near tension flange."));
        EXPECT_TRUE(HasText("5/16")) << AllTexts();
        EXPECT_EQ(CountText("Typ."), 2) << "the groove's and the fillet's" << AllTexts();
    }
}

TEST_F(MomentDrawingTest, SeismicStiffenersTakeTheirSizeFromTheSeismicDesign) {
    ExampleIIB4();
    SeismicMode = -1;
    PQ358FourES = -1;
    RStiffenerLst358 = 8;
    RStiffenerHst358 = 4.5f;
    RStiffenerTs358 = 0.625f;
    REndPlate.StiffenerLength = 0;
    DrawMomentEndPlate(0, "Right");
    EXPECT_TRUE(HasText("PL 8in.X 4.5in.X .625in. - A36 - Stiffener (Typ.)")) << AllTexts();
    EXPECT_TRUE(HasText("Both Edges")) << "a plate that keeps no length of its own";
    // Stiffener points stand apart from the seats' block.
    EXPECT_FLOAT_EQ(PointX[1132], 7.975f + 8);
    EXPECT_FLOAT_EQ(PointY[1133], 4.5f);
}

TEST_F(MomentDrawingTest, MetricReinforcingFilletIsEightMillimetres) {
    ExampleIIB4();
    Units = "Metric";
    Conversions();
    SeismicMode = -1;
    REndPlateWeldType = "CJP";
    REndPlate.WebWeld = 5;
    DrawMomentEndPlate(0, "Right");
    EXPECT_TRUE(HasText("8")) << AllTexts();
    EXPECT_FALSE(HasText("1")) << AllTexts();
}

// HSS12X8X1/2 (design wall 0.465) met on its 8 in. face, a 3/4 in.
// connection plate between it and the end plate.
void HssJoint(bool wideFace) {
    ExampleIIB4();
    ConnectionTypeCode = kBeamToHssColumn;
    Column.d = 12;
    Column.BF = 8;
    Column.tf = 0.465f;
    Column.HSSWideFace = wideFace ? -1 : 0;
    REndPlateConnPlateThickness = 0.75f;
}

TEST_F(MomentDrawingTest, EndPlateAtAnHssColumn) {
    HssJoint(false);
    DrawMomentEndPlate(0, "Right");
    // Face at d/2 plus the connection plate: 6.75.
    EXPECT_FLOAT_EQ(REndPlate.DrawX1, 6.75f);
    EXPECT_TRUE(TextStarts("End PL:  24in.X 7.5in.X 0.875in. - A36")) << AllTexts();
    EXPECT_TRUE(HasText("Conn. PL:  24in.X 7.5in.X 0.75in. - A36")) << AllTexts();
    // 15/16 of the wall rounds up to 7/16, in parentheses; the elevation's
    // fillet is the minimum for the 0.465 wall, without.
    EXPECT_TRUE(HasText("(7/16)")) << AllTexts();
    EXPECT_TRUE(HasText("3/16")) << AllTexts();
    EXPECT_FALSE(HasText("(3/16)"));
    EXPECT_EQ(FlareWeldSymbol, 0);
    // Only the distance between the two rows of each flange: 1.5 + 0.57 + 1.5.
    EXPECT_EQ(CountText("3 9/16\""), 2) << AllTexts();
    EXPECT_FALSE(HasText("1 1/2\""));
    for (int id : {13, 15})
        EXPECT_FALSE(DimensionDrawn(id)) << id;
    // The connection plate behind the end plate, in the elevation and in plan.
    int plates = 0;
    for (const Primitive& b : Of(PrimitiveKind::Box))
        plates += Near(std::fabs(b.x2 - b.x1), 0.75f);
    EXPECT_EQ(plates, 2);
}

TEST_F(MomentDrawingTest, EndPlateFacesBySupport) {
    struct Case {
        int16_t code;
        float face, back; ///< the plate's support face and the bolts' far end
    };
    // W14X99: d 14.2, tw 0.485, tf 0.78; a girder web 0.4 thick at x 2.
    const Case table[] = {{kBeamToColumnFlange, 7.1f, 6.32f},
                          {kFema350, 7.1f, 6.32f},
                          {kBeamToColumnWeb, 0.2425f, -0.2425f},
                          {kBeamToGirder, 2.2f, 1.8f},
                          {kColumnSplice, 5, 5},
                          {kBeamSplice, 5, 5}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.code);
        Clear();
        ExampleIIB4();
        ConnectionTypeCode = c.code;
        Girder.tw = 0.4f;
        Girder.Layout1 = 2;
        REndPlate.DrawX1 = 5;
        DrawMomentEndPlate(0, "Right");
        EXPECT_NEAR(REndPlate.DrawX1, c.face, 1e-4f);
        EXPECT_NEAR(REndPlate.DrawX3, c.face, 1e-4f);
        int shanks = 0;
        for (const Primitive& b : Of(PrimitiveKind::FilledBox))
            shanks += Near(b.x1, c.back) && Near(b.x2, c.face + 0.875f);
        EXPECT_EQ(shanks, 6);
    }
}

TEST_F(MomentDrawingTest, WideHssFaceLeavesTheNarrowSideAlongTheBeam) {
    HssJoint(true);
    DrawMomentEndPlate(0, "Right");
    EXPECT_FLOAT_EQ(REndPlate.DrawX1, 4.75f) << "bf/2 + the connection plate";
}

TEST_F(MomentDrawingTest, LeftEndPlateMirrorsTheRight) {
    ExampleIIB4();
    DrawMomentEndPlate(0, "Right");
    std::vector<std::string> right = Texts(Area());
    EndPlateToLeft();
    Clear();
    DrawMomentEndPlate(0, "Left");
    // The left near-tension text runs without the blank after its X.
    for (std::string& t : right)
        if (t == " 3.5in.  X 3/8 in.") t = " 3.5in.  X3/8 in.";
    EXPECT_EQ(Texts(Area()), right);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_FLOAT_EQ(PointX[1012 + n], -PointX[1000 + n]) << n;
        EXPECT_FLOAT_EQ(PointY[1012 + n], PointY[1000 + n]) << n;
    }
    // The beam's bottom that dimension 4 measures to stays the beam's
    // bottom: the left top shear row has a point of its own.
    EXPECT_EQ(DimToPoint[4], 1515);
    EXPECT_FLOAT_EQ(PointY[1515], -18);
    EXPECT_FLOAT_EQ(PointY[1519], -10.5f);
    EXPECT_EQ(CountText("1 1/2\""), 4) << AllTexts();
    EXPECT_FALSE(HasText("9\""));
    EXPECT_FLOAT_EQ(DimOffset[1], Column.BF);
}

TEST_F(MomentDrawingTest, EndPlateRedrawnFromStoredPointsIsTheSamePicture) {
    ExampleIIB4();
    REndPlate.TensionBolts = 8;
    REndPlate.ShearBolts = 4;
    DrawMomentEndPlate(0, "Right");
    const auto whole = Picture();
    Clear();
    DrawMomentEndPlate(1, "Right");
    EXPECT_TRUE(Drawn().empty()) << "view 1 stores and draws nothing";
    DrawMomentEndPlate(2, "Right");
    EXPECT_EQ(Picture(), whole);
}

TEST_F(MomentDrawingTest, DamagedEndPlatesDrawNoNumberThatIsNone) {
    const float nan = std::nanf("");
    const std::function<void()> damage[] = {
        [] { REndPlate = EndPlateData{}; },
        [] {
            REndPlate.TensionBolts = -4;
            REndPlate.ShearBolts = -2;
        },
        [] {
            REndPlate.TensionBolts = 32000;
            REndPlate.ShearBolts = 32000;
        },
        [=] {
            REndPlate.Length = nan;
            REndPlate.g = nan;
            REndPlate.sv = nan;
        },
        [=] {
            Column.d = nan;
            REndPlateBolts.Diameter = nan;
        },
    };
    for (const auto& change : damage) {
        Clear();
        ExampleIIB4();
        REndPlate.DrawX1 = 1;
        change();
        EXPECT_NO_THROW(DrawMomentEndPlate(0, "Both"));
        for (const Primitive& p : Drawn())
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                        std::isfinite(p.y2));
        EXPECT_TRUE(std::isfinite(REndPlate.DrawX1));
        for (int n = 1001; n <= 1523; ++n)
            ASSERT_TRUE(std::isfinite(PointX[n]) && std::isfinite(PointY[n])) << n;
    }
    // No bolts for counts below one.
    Clear();
    ExampleIIB4();
    REndPlate.TensionBolts = -4;
    DrawMomentEndPlate(0, "Right");
    EXPECT_EQ(FacesOf(0.5f), 0);
}

} // namespace
} // namespace drawing_test
