// The member drawers: the layout fields that the design and the later
// drawers read, the key points, the mirror twin of the left beam and where
// it differs, the girder's layout, and drawings of members without size.
#include "graphics/member_drawing.h"
#include "graphics/stiffener_notes.h"
#include "tests/graphics/graphics_fixture.h"
#include "tests/graphics/member_sizes.h"

#include "kernel/number_text.h"
#include "records/globals.h"
#include "records/material_globals.h"

#include <algorithm>
#include <cmath>

namespace graphics_test {
namespace {

class MemberDrawingTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        ViewX1 = -100, ViewY1 = 100, ViewX2 = 150, ViewY2 = -60;
    }
    static bool AllFinite(const platform::Surface& s) {
        for (const Primitive& p : Recorded(s))
            for (float v : {p.x1, p.y1, p.x2, p.y2, p.radius})
                if (!std::isfinite(v)) return false;
        return true;
    }
};

TEST_F(MemberDrawingTest, BeamOnAColumnFlangeIsLaidOutFromTheSupport) {
    BeamOnColumnFlange();
    // The clear web depth is the design's: the drawing leaves it.
    RBeam.Tclear = 15.5f;
    DrawJoint();
    EXPECT_FLOAT_EQ(RBeam.Tclear, 15.5f);
    EXPECT_FLOAT_EQ(RBeam.DrawLength, 36.0f); // 2 d
    EXPECT_FLOAT_EQ(RBeam.Layout1, 7.5f);     // column d/2 + 0.5
    EXPECT_FLOAT_EQ(RBeam.Layout2, -9.0f);    // top 0 - d/2
    EXPECT_FLOAT_EQ(RBeam.DrawBase, -18.0f);
    EXPECT_FLOAT_EQ(Column.DrawLength, 54.0f); // 3 x 18 > 3 x 14
    // 14 + 14.5 + 1.5 x 54 (the column's 3 d rule for the beam) = 109.5
    EXPECT_FLOAT_EQ(Column.Layout3, 109.5f);
    EXPECT_FLOAT_EQ(RBeam.Layout3, 109.5f);
    // -9 + 27 + 28.5 + 2 x 18 = 82.5
    EXPECT_FLOAT_EQ(Column.Layout6, 82.5f);
    EXPECT_FLOAT_EQ(RBeam.Layout6, 82.5f);
    EXPECT_FLOAT_EQ(Column.Layout7, -28.5f); // no left beam: -(14 + 14.5)
    // Break R = 18 / (2 sin 0.3) = 30.455, e = R (1 - cos 0.3) = 1.3602:
    // point 102 = (7.5 + 36 - 1.360, -18).
    EXPECT_NEAR(PointX[102], 42.140f, 1e-3);
    EXPECT_FLOAT_EQ(PointY[102], -18.0f);
    bool breakArc = false;
    for (const Primitive& p : OfKind(Area(), PrimitiveKind::Circle))
        breakArc = breakArc || std::abs(p.radius - 30.455f) < 1e-3;
    EXPECT_TRUE(breakArc);
    EXPECT_NE(TextPrimitive(Area(), "W14X90 - A992"), nullptr);
}

TEST_F(MemberDrawingTest, DraggedViewsReplaceTheAutomaticPlaces) {
    struct Case {
        float right, left, top, sectionX, leftX, planY;
    };
    for (const Case& c : {Case{0, 0, 0, 109.5f, -28.5f, 82.5f},
                          Case{120, 5, 90, 120, -28.5f, 90}, // a positive left drag is no drag
                          Case{-5, -40, -1, 109.5f, -40, 82.5f}}) {
        Reset();
        BeamOnColumnFlange();
        ColumnDragRight = c.right, ColumnDragLeft = c.left, ColumnDragTop = c.top;
        DrawJoint();
        EXPECT_FLOAT_EQ(Column.Layout3, c.sectionX) << c.right;
        EXPECT_FLOAT_EQ(Column.Layout7, c.leftX) << c.left;
        EXPECT_FLOAT_EQ(Column.Layout6, c.planY) << c.top;
    }
}

TEST_F(MemberDrawingTest, TheLeftBeamIsTheRightMirrored) {
    BeamOnColumnFlange();
    LBeam = RBeam;
    LShearType = RShearType;
    LMomentType = RMomentType;
    RBeam.LT = LBeam.LT = 4.375f, RBeam.DT = LBeam.DT = 2.0f; // with a top cope
    DrawJoint();
    EXPECT_FLOAT_EQ(LBeam.Layout1, -RBeam.Layout1);
    EXPECT_FLOAT_EQ(LBeam.Layout3, -RBeam.Layout3);
    EXPECT_FLOAT_EQ(LBeam.Tclear, RBeam.Tclear);
    for (int i = 1; i <= 90; ++i) {
        if (i > 56 && i <= 60) continue; // no points there
        EXPECT_FLOAT_EQ(PointX[200 + i], -PointX[100 + i]) << 200 + i;
        EXPECT_FLOAT_EQ(PointY[200 + i], PointY[100 + i]) << 200 + i;
    }
    // Every primitive of one side has its mirror image on the other.
    const std::vector<Primitive> lines = OfKind(Area(), PrimitiveKind::Line);
    const auto has = [&](float x1, float y1, float x2, float y2) {
        for (const Primitive& p : lines)
            if ((std::abs(p.x1 - x1) < 1e-4 && std::abs(p.y1 - y1) < 1e-4 &&
                 std::abs(p.x2 - x2) < 1e-4 && std::abs(p.y2 - y2) < 1e-4) ||
                (std::abs(p.x2 - x1) < 1e-4 && std::abs(p.y2 - y1) < 1e-4 &&
                 std::abs(p.x1 - x2) < 1e-4 && std::abs(p.y1 - y2) < 1e-4))
                return true;
        return false;
    };
    int beamLines = 0;
    for (const Primitive& p : lines)
        if (std::min(p.x1, p.x2) >= RBeam.Layout1 - 1e-4 && p.y1 > -30 && p.y1 < 10) {
            ++beamLines;
            EXPECT_TRUE(has(-p.x1, p.y1, -p.x2, p.y2)) << p.x1 << "," << p.y1;
        }
    EXPECT_GT(beamLines, 8);
}

TEST_F(MemberDrawingTest, WhereTheLeftBeamDiffersFromTheRight) {
    // To a girder, both beams loaded, no bottom cope, the other beam's
    // bottom exactly kdet above: the right beam keeps its CJP flag, the
    // left loses it.
    ConnectionTypeCode = kBeamToGirder;
    IsBeamToGirder = -1;
    SetW24X76(Girder);
    SetW18X50(RBeam);
    RBeam.M = 100;
    LBeam = RBeam;
    RBeam.TopElevation = 1.25f; // bottoms at -16.75 (right) and -18 (left)
    DrawJoint();
    ASSERT_FLOAT_EQ(RBeam.DrawBase - LBeam.DrawBase, 1.25f);
    EXPECT_EQ(RBeam.BotAccessHole, -1);
    EXPECT_EQ(RBeam.TopAccessHole, -1);
    EXPECT_EQ(LBeam.BotAccessHole, 0) << "the right beam's bottom is kdet higher";

    // Skew turns only the right beam's plan, and raises it by offset x a/b.
    Reset();
    BeamOnColumnFlange();
    LBeam = RBeam;
    RBeamSkew = LBeamSkew = SkewData{-1, 1, 4, 0.25f, std::atan(0.25f)};
    DrawJoint();
    EXPECT_FLOAT_EQ(PointX[161], RBeam.Layout5); // points 1 and 7 back on the end line
    EXPECT_FLOAT_EQ(PointX[167], RBeam.Layout5);
    const float raise = 0.5f * 0.25f;
    EXPECT_NEAR(PointY[163], RBeam.Layout6 + raise + (-0.355f / 2) * std::cos(std::atan(0.25f)),
                1e-4);
    EXPECT_FLOAT_EQ(PointY[263], LBeam.Layout6 - 0.355f / 2); // left: never turned
}

TEST_F(MemberDrawingTest, ShearConnectionExtentFollowsTheCarrier) {
    struct Case {
        const char* shear;
        float bottom, top;
    };
    for (const Case& c : {Case{"Clip Angles", -13, -3}, Case{"Single Plate", -12, -6},
                          Case{"Tee", -11.5f, -4.5f}, Case{"Seated", -9, -9}}) {
        Reset();
        BeamOnColumnFlange();
        RShearType = c.shear;
        RClipAngle.DrawRef2 = -8, RClipAngle.Length = 10;
        RWebPlate.DrawY1 = -9, RWebPlate.Length = 6;
        RWebTee.CentreLevel = -8, RWebTee.Length = 7;
        RWebPlateOptions.WithStiffeners = -1;
        DrawJoint();
        EXPECT_FLOAT_EQ(RBeam.WebConnBottom, c.bottom) << c.shear;
        EXPECT_FLOAT_EQ(RBeam.WebConnTop, c.top) << c.shear;
        EXPECT_EQ(RWebPlateOptions.WithStiffeners, c.shear == std::string("Single Plate") ? -1 : 0);
    }
}

TEST_F(MemberDrawingTest, GirderAndCopedBeamLayout) {
    ConnectionTypeCode = kBeamToGirder;
    IsBeamToGirder = -1;
    SetW24X76(Girder);
    SetW18X50(RBeam);
    RBeam.EndOffset = 0.5f;
    RBeam.LT = 4.375f, RBeam.DT = 2.0f;
    RShearType = "Clip Angles";
    RBeam.Tclear = 14.75f; // 18 - 2.0 - 1.25, the design's: the drawing leaves it
    DrawJoint();
    EXPECT_FLOAT_EQ(RBeam.Tclear, 14.75f);
    EXPECT_EQ(RBeam.TopCope, -1);
    EXPECT_EQ(RBeam.BotCope, 0);
    EXPECT_FLOAT_EQ(RBeam.Layout1, 0.72f);     // 0.44 / 2 + 0.5
    EXPECT_NEAR(RBeam.Layout2, 2.95f, 1e-5);   // 23.9 / 2 - 0 - 9
    EXPECT_NEAR(Girder.Layout3, 65.93f, 1e-4); // 2 x 8.99 + 36 + 11.95
    EXPECT_NEAR(Girder.Layout6, 65.78f, 1e-4); // 2 x (23.9 + 8.99)
    EXPECT_FLOAT_EQ(Girder.DrawLength, 23.9f);
    EXPECT_NE(TextPrimitive(Area(), "W24X76 - A992"), nullptr);
    // Top cope corner: point 115 at (ct, d/2) from the origin.
    EXPECT_FLOAT_EQ(PointX[115], 0.72f + 4.375f);
    EXPECT_NEAR(PointY[115], 2.95f + 9, 1e-5);
}

TEST_F(MemberDrawingTest, ColumnTopNearABeam) {
    BeamOnColumnFlange();
    LBeam = RBeam;
    BeamNearTopOfColumn = -1;
    RTopOfColumnDistance = 3, LTopOfColumnDistance = 5;
    DrawJoint();
    // max(3 + 0, 5 + 0) - (-9) = 14: a flat top, drawn as one line.
    EXPECT_FLOAT_EQ(PointY[5], -9 + 14.0f);
    EXPECT_FLOAT_EQ(PointY[8], -9 + 14.0f);
    bool topLine = false;
    for (const Primitive& p : OfKind(Area(), PrimitiveKind::Line))
        topLine = topLine || (p.y1 == PointY[5] && p.y2 == PointY[8] && p.x1 == PointX[5] &&
                              p.x2 == PointX[8]);
    EXPECT_TRUE(topLine);
}

TEST_F(MemberDrawingTest, MetricSeismicClearDepthUsesTheUnitsHole) {
    Units = "Metric";
    Conversions();
    BeamOnColumnFlange();
    RBeam.d = 400, RBeam.tf = 8, RBeam.tw = 6, RBeam.BF = 180, RBeam.k_Detailing = 20;
    RBeam.EndOffset = 12;
    Column.d = 360, Column.BF = 370, Column.tf = 20, Column.tw = 12, Column.k_Detailing = 40;
    FemaMode = -1;
    ConnectionTypeCode = kFema350;
    RFemaDirectFlangeWeld = -1;
    RFema.TypeCode = "WUF-W";
    DrawJoint();
    // Hole height max(19, 0.75 x 8) + 10 = 29 mm: T = 400 - 2 (8 + 29).
    ASSERT_FLOAT_EQ(FractionofinchN(12), 19);
    EXPECT_FLOAT_EQ(RBeam.Tclear, 400 - 2 * (8 + 29));
    EXPECT_EQ(RBeam.BotAccessHole, -1);
    EXPECT_TRUE(AllFinite(Area()));
}

TEST_F(MemberDrawingTest, MembersWithoutSizeDrawNothingNonFinite) {
    for (int16_t config :
         {kBeamToColumnFlange, kBeamToColumnWeb, kBeamToHssColumn, kBeamToGirder, kBeamSplice}) {
        Reset();
        ConnectionTypeCode = config;
        HssColumn = config == -1 ? -1 : 0;
        IsBeamToColumn = config == 3 ? 0 : -1;
        IsBeamToGirder = config == 3 ? -1 : 0;
        Column.Name = Girder.Name = RBeam.Name = LBeam.Name = "W0X0";
        RShearType = LShearType = "Single Plate";
        RMomentType = LMomentType = config == 1 ? "Flange Plates" : "Direct Welding";
        RBeam.M = LBeam.M = 10;
        RMomToWebTopPlate.Configuration = 3;
        RBeamSkew.Skewed = -1;
        FemaMode = config == 0 ? -1 : 0;
        RFema.TypeCode = "FF";
        DrawJoint();
        EXPECT_TRUE(prompts_.Shown().empty()) << config;
        EXPECT_TRUE(AllFinite(Area())) << config;
    }
}

TEST_F(MemberDrawingTest, ViewOneComputesWithoutDrawing) {
    BeamOnColumnFlange();
    DrawColumn(1); // places only the column's call-out
    const size_t callout = Recorded(Area()).size();
    DrawRBeam(1);
    EXPECT_EQ(Recorded(Area()).size(), callout);
    EXPECT_NEAR(PointX[102], 42.140f, 1e-3);
    RBeam.Name = "None";
    RBeam.Tclear = 7;
    DrawRBeam(0);
    EXPECT_FLOAT_EQ(RBeam.Tclear, 7) << "an absent beam is left as it was";
}

TEST_F(MemberDrawingTest, StiffenersFollowTheLoadedBeams) {
    BeamOnColumnFlange();
    LBeam = RBeam;
    LBeam.TopElevation = 2; // the left beam 2 in. higher
    RBeam.M = 100;
    LBeam.M = 0, LBeam.V = 30; // shear only: takes the right beam's levels
    ColumnStiffeners.Thickness = 0.5f, ColumnStiffeners.Width = 6, ColumnStiffeners.Length = 6;
    ColumnStiffeners.LengthKind = "H";
    ColumnStiffeners.TensionRequired = ColumnStiffeners.CompressionRequired = -1;
    DoublerPlate.Thickness = 0.25f, DoublerPlate.PlateCount = 1;
    DoublerPlate.LengthRight = DoublerPlate.LengthLeft = 20;
    DoublerOffsetRight = DoublerOffsetLeft = -20;
    DrawJoint();
    EXPECT_FLOAT_EQ(LBeam.Layout2, RBeam.Layout2);
    // Half-depth, only the right beam loaded: from the right flange's inner
    // face inwards by the length (column d/2 - tf = 6.29).
    EXPECT_NEAR(PointX[76], 6.29f, 1e-4);
    EXPECT_NEAR(PointX[75], 0.29f, 1e-4);
    // Top stiffener: both sides at the right beam's top flange (A = B = d).
    const float yR = RBeam.Layout2;
    EXPECT_FLOAT_EQ(PointY[79], yR + 9 - 0.5f);
    EXPECT_FLOAT_EQ(PointY[80], yR + 9 - 0.5f);
    EXPECT_FLOAT_EQ(PointY[77], PointY[78]);
    // The doubler's near face in plan, t1 off the web.
    EXPECT_NEAR(PointY[83], Column.Layout6 - 0.22f - 0.25f, 1e-4);
    EXPECT_TRUE(AllFinite(Area()));

    // Configuration 1 draws no stiffeners and writes nothing.
    Reset();
    BeamOnColumnFlange();
    ConnectionTypeCode = kBeamToColumnWeb;
    PointX[75] = 123;
    DrawStiffAndDoubl(0);
    EXPECT_FLOAT_EQ(PointX[75], 123);
}

// The doubler and stiffener notes hang a few text lines off the column, in
// the height of one line ("5"), not of a whole note of many lines: the knee
// of the doubler note 11 lines below the column's end, that of the
// stiffener note 8 lines above the stiffener's outer edge in plan. The
// drawers after them keep the same unit.
TEST_F(MemberDrawingTest, ReinforcementNotesStandAFewLinesOffTheColumn) {
    BeamOnColumnFlange();
    RBeam.M = 100;
    ColumnStiffeners.Thickness = 0.5f, ColumnStiffeners.Width = 6, ColumnStiffeners.Length = 6;
    ColumnStiffeners.TensionRequired = ColumnStiffeners.CompressionRequired = -1;
    DoublerPlate.Thickness = 0.25f, DoublerPlate.PlateCount = 1, DoublerPlate.Width = 10;
    DoublerPlate.LengthRight = DoublerPlate.LengthLeft = 20;
    DoublerOffsetRight = DoublerOffsetLeft = -20;
    DrawJoint();
    const float h = std::fabs(Area().TextHeight("5"));
    ASSERT_GT(h, 0);
    ASSERT_GT(std::fabs(Area().TextHeight(DoublerNote())), 3 * h) << "a note of several lines";
    EXPECT_NEAR(CalloutY[2][20], -Column.DrawLength / 2 - 11 * h, 1e-3);
    EXPECT_NEAR(CalloutY[2][21], PointY[94] + 8 * h, 1e-3);
    EXPECT_FLOAT_EQ(TextUnitHeight, h);
}

TEST_F(MemberDrawingTest, CapPlateOfABeamAtTheColumnTop) {
    BeamOnColumnFlange();
    RMomentType = "Flange Plates";
    RTopPlate.Thickness = 0.75f, RTopPlate.Width = 8;
    BeamNearTopOfColumn = -1;
    RTopOfColumnDistance = 0;
    ColumnStiffeners.Thickness = 0.5f;
    ColumnStiffeners.CompressionRequired = -1;
    DoublerPlate.Thickness = 0.25f, DoublerPlate.PlateCount = 1;
    DrawJoint();
    EXPECT_EQ(CapPlateDrawn, -1);
    EXPECT_FLOAT_EQ(DoublerPlate.LengthRight, 18) << "the doubler spans the beam";
    // The cap plate's upper edge: pt above the column top, from 1 in. past
    // the far flange.
    bool capEdge = false;
    for (const Primitive& p : OfKind(Area(), PrimitiveKind::Line))
        capEdge = capEdge || (std::abs(p.y1 - (PointY[5] + 0.75f)) < 1e-4 &&
                              std::abs(p.x1 - (PointX[5] - 1)) < 1e-4);
    EXPECT_TRUE(capEdge);
}

TEST_F(MemberDrawingTest, BeamCalloutNamesOffsetCopesAndABlockedFlange) {
    struct Case {
        const char* what;
        int16_t config, seismic;
        float topLength, bottomLength, moment;
        const char* text;
    };
    // W16X100 (bf 10.4) in a W10X33 web (d 9.73, tf 0.435: 8.86 clear).
    for (const Case& c :
         {Case{"plain", kBeamToColumnFlange, 0, 0, 0, 10, "W16X100 - A992\rEnd Offset = 0.5 in."},
          Case{"seismic", kBeamToColumnFlange, -1, 0, 0, 10, "W16X100 - A992"},
          Case{"both copes", kBeamToColumnFlange, 0, 4, 3, 10,
               "W16X100 - A992\rEnd Offset = 0.5 in.\rTop Cope: 4in.  X 2 in.\r"
               "Bottom Cope: 3in.  X 1.5 in."},
          Case{"to a web, no moment", kBeamToColumnWeb, 0, 0, 0, 0,
               "W16X100 - A992\rEnd Offset = 0.5 in.\rBlock Beam Flange"}}) {
        Reset();
        SetUp();
        ConnectionTypeCode = c.config;
        SeismicMode = c.seismic;
        IsBeamToColumn = -1;
        Column.Name = "W10X33", Column.Material = "A992";
        Column.d = 9.73f, Column.tw = 0.29f, Column.BF = 7.96f, Column.tf = 0.435f;
        RBeam.Name = "W16X100", RBeam.Material = "A992";
        RBeam.d = 17.0f, RBeam.tw = 0.585f, RBeam.BF = 10.4f, RBeam.tf = 0.985f;
        RBeam.k_Detailing = 1.875f, RBeam.EndOffset = 0.5f, RBeam.M = c.moment;
        RBeam.LT = c.topLength, RBeam.DT = 2, RBeam.LB = c.bottomLength, RBeam.DB = 1.5f;
        RShearType = "Clip Angles";
        DrawJoint();
        const std::string expected = c.text;
        std::vector<std::string> texts = Texts(Area());
        // The call-out's lines, one text each, joined again.
        const auto first = std::find(texts.begin(), texts.end(), "W16X100 - A992");
        ASSERT_NE(first, texts.end()) << c.what;
        std::string joined = *first;
        for (auto it = first + 1; it != texts.end() && it - first < 5; ++it)
            if (expected.find(*it) != std::string::npos) joined += "\r" + *it;
        EXPECT_EQ(joined, expected) << c.what;
    }
}

TEST_F(MemberDrawingTest, ReducedBeamSectionCut) {
    // W36X150 with a 7.5, b 27.0, c 2.5: R = (4 x 6.25 + 729) / 20 = 37.7.
    BeamOnColumnFlange();
    RBeam.Name = "W36X150";
    RBeam.d = 35.9f, RBeam.tw = 0.625f, RBeam.BF = 12.0f, RBeam.tf = 0.94f;
    RBeam.k_Detailing = 1.8125f, RBeam.M = 1000;
    RMomentType = "Direct Welding";
    SeismicMode = -1, PQ358RBS = -1;
    RRbsA = 7.5f, RRbsB = 27.0f, RRbsC = 2.5f;
    DrawJoint();
    EXPECT_NE(TextPrimitive(Area(), "Radius = 37.7 in."), nullptr);
    // The arc runs through the cut's ends: (xf + a, edge) and (xf + a + b, edge).
    const float xf = RBeam.Layout5 - RBeam.EndOffset, edge = RBeam.Layout6 + 6;
    const float xc = xf + 7.5f + 13.5f, yc = edge - 2.5f + 37.7f;
    bool arc = false;
    for (const Primitive& p : OfKind(Area(), PrimitiveKind::Circle))
        if (std::abs(p.radius - 37.7f) < 1e-3 && std::abs(p.x1 - xc) < 1e-3 &&
            std::abs(p.y1 - yc) < 1e-3) {
            arc = true;
            for (float angle : {*p.start, *p.end}) {
                const float x = xc + 37.7f * std::cos(angle), y = yc + 37.7f * std::sin(angle);
                EXPECT_NEAR(y, edge, 1e-3);
                EXPECT_TRUE(std::abs(x - (xf + 7.5f)) < 1e-3 || std::abs(x - (xf + 34.5f)) < 1e-3);
            }
        }
    EXPECT_TRUE(arc);
    EXPECT_FLOAT_EQ(PointX[828] - PointX[827], 27.0f);

    // A cut without depth: no radius, no division, flanges whole.
    Reset();
    SetUp();
    BeamOnColumnFlange();
    SeismicMode = -1, PQ358RBS = -1;
    RRbsA = 7.5f, RRbsB = 27.0f, RRbsC = 0;
    FemaMode = -1;
    RFema.TypeCode = "RBS";
    DrawJoint();
    EXPECT_TRUE(AllFinite(Area()));
    for (const std::string& t : Texts(Area()))
        EXPECT_EQ(t.find("Radius"), std::string::npos);
}

TEST_F(MemberDrawingTest, OneWeldNoteForTheJoint) {
    for (bool withRight : {true, false}) {
        Reset();
        SetUp();
        BeamOnColumnFlange();
        ElectrodeName = "E70XX";
        LBeam = RBeam;
        LShearType = "Clip Angles";
        if (!withRight) RBeam.Name = "None";
        DrawJoint();
        const std::vector<std::string> texts = Texts(Area());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "All Welds E70XX"), 1) << withRight;
    }
}

TEST_F(MemberDrawingTest, DoublerAndStiffenerNotes) {
    BeamOnColumnFlange();
    DoublerPlate.Thickness = 0.5f, DoublerPlate.Width = 10, DoublerPlate.PlateCount = 1;
    DoublerPlate.LengthRight = DoublerPlate.LengthLeft = 18, DoublerPlate.Material = "A36";
    DoublerThicknessGroove = 1;
    EXPECT_EQ(DoublerNote().substr(0, DoublerNote().find('\r')), "PL  18in.X 10in.X .5in. - A36");
    DoublerPlate.PlateCount = 2;
    DoublerPlate.LengthLeft = 20;
    EXPECT_EQ(DoublerNote().substr(0, 30), "2PL  18in. ~  20in.X 10in.X .5");
    FemaMode = -1;
    EXPECT_EQ(DoublerNote().find('\r'), std::string::npos) << "FEMA: symbols, no weld lines";
    FemaMode = 0;

    // A cap plate over two doublers, stiffener levels 3 in. apart at both
    // flanges: 15 lines, every one drawn.
    ColumnStiffeners.Thickness = 0.5f, ColumnStiffeners.Width = 6, ColumnStiffeners.Length = 12;
    ColumnStiffeners.CompressionRequired = ColumnStiffeners.TensionRequired = -1;
    ColumnStiffeners.Material = "A36";
    CapPlateDrawn = -1;
    PointY[75] = 0, PointY[76] = 3, PointY[79] = 10, PointY[80] = 13;
    const std::string note = StiffenerNote();
    EXPECT_EQ(std::count(note.begin(), note.end(), '\r') + 1, 15) << note;
    EXPECT_EQ(note.substr(0, 11), "Cap Plate:\r");
    EXPECT_NE(note.find("stiffeners opposite bottom flanges."), std::string::npos);
    EXPECT_NE(note.find("stiffeners opposite top flanges."), std::string::npos);
    // The warning's 2 is 2 in.: 1.5 in. apart warns of nothing.
    PointY[76] = 1.5f, PointY[80] = 11.5f;
    EXPECT_EQ(StiffenerNote().find("two levels"), std::string::npos);
    // A cap plate without stiffeners: its lines only, no warnings.
    ColumnStiffeners.CompressionRequired = ColumnStiffeners.TensionRequired = 0;
    PointY[76] = 3;
    EXPECT_EQ(StiffenerNote().find("two levels"), std::string::npos);

    // Drawn: every line of a 15-line note reaches the drawing area.
    Reset();
    SetUp();
    BeamOnColumnFlange();
    RBeam.M = 100;
    ColumnStiffeners.Thickness = 0.5f, ColumnStiffeners.Width = 6, ColumnStiffeners.Length = 12;
    ColumnStiffeners.CompressionRequired = ColumnStiffeners.TensionRequired = -1;
    DoublerPlate.Thickness = 0.5f, DoublerPlate.PlateCount = 2;
    DoublerPlate.LengthRight = DoublerPlate.LengthLeft = 18;
    DrawJoint();
    const std::string drawn = StiffenerNote();
    std::vector<std::string> texts = Texts(Area());
    size_t start = 0, found = 0, lines = 0;
    for (size_t end; start <= drawn.size(); start = end + 1, ++lines) {
        end = drawn.find('\r', start);
        if (end == std::string::npos) end = drawn.size();
        const std::string line = drawn.substr(start, end - start);
        found += line.empty() || std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    EXPECT_EQ(found, lines);
}

} // namespace
} // namespace graphics_test
