// The column splice drawers: the two columns' layout and break lines, the
// parts of each kind of splice with their call-outs and dimensions, the
// bolts and weld symbols of each fastening, one drawing pass giving what a
// second gives, the upper section's colour on a DXF file, and bad input.
#include "drawings/shear/column_splice.h"

#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "platform/files/channels.h"
#include "tests/drawings/shear/splice_drawing_joints.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace drawing_test {
namespace {

class ColumnSpliceDrawingTest : public ShearDrawingTest {
  protected:
    void SetUp() override {
        ShearDrawingTest::SetUp();
        // Room for both views and both sections of a 50 in. splice.
        ViewX1 = -110;
        ViewY1 = 180;
        ViewX2 = 110;
        ViewY2 = -40;
        grscreen();
        Area().Cls();
    }

    /// The bolt faces drawn: whole circles of the splice bolt in BoltWeldColor.
    static std::vector<Primitive> BoltFaces() {
        std::vector<Primitive> faces;
        for (const Primitive& p : Faces())
            if (p.color == BoltWeldColor && Near(p.radius, ColSpliceBolts.Diameter / 2))
                faces.push_back(p);
        return faces;
    }
    /// The distinct y of the bolt faces about x.
    static std::set<float> FaceRowsAt(float x) {
        std::set<float> rows;
        for (const Primitive& p : BoltFaces())
            if (Near(p.x1, x, 1e-3f)) rows.insert(std::round(p.y1 * 1000) / 1000);
        return rows;
    }
    static bool HasTextContaining(const std::string& part) {
        return AllTexts().find(part) != std::string::npos;
    }
    /// Whether weld symbol id carries the field flag: its pole two text
    /// units high on the reference line's start.
    static bool HasFieldFlag(int id) {
        const float x = WeldSymX[3][id], y = WeldSymY[3][id];
        for (const Primitive& p : Of(PrimitiveKind::Line))
            if (Near(p.x1, x) && Near(p.x2, x) && Near(p.y1, y) &&
                Near(p.y2, y + 2 * TextUnitHeight, 1e-3f))
                return true;
        return false;
    }
    static void Redraw() {
        Clear();
        CalloutPlaced.fill(0);
        WeldSymPlaced.fill(0);
        DrawSpliceJoint();
    }
};

std::set<float> SpliceRowSet(std::initializer_list<float> ys) {
    return std::set<float>(ys);
}

TEST_F(ColumnSpliceDrawingTest, FlangePlatesAsTheSplicePageLeavesThem) {
    FlangePlateSplice();
    DrawSpliceJoint();
    // Layout: g = 14.8 + 14 + 15.5 + 14.5; both columns 50 long.
    EXPECT_NEAR(BColumn.DrawLength, 50, 1e-4f);
    EXPECT_NEAR(TColumn.DrawLength, 50, 1e-4f);
    EXPECT_NEAR(MemberElevX(BColumn), -58.8f, 1e-4f);
    EXPECT_NEAR(MemberSectionX(BColumn), 58.8f, 1e-4f);
    EXPECT_NEAR(MemberPlanX(TColumn), -58.8f, 1e-4f);
    EXPECT_NEAR(MemberElevY(TColumn), 50, 1e-4f);
    EXPECT_NEAR(MemberSectionY(TColumn), 50, 1e-4f);
    EXPECT_NEAR(MemberPlanY(TColumn), 130, 1e-4f);
    EXPECT_NEAR(MemberPlanY(BColumn), 130, 1e-4f) << "the first drawing places it already";
    // Break line of the lower web view: R = 14.8 / (2 sin 0.3), Q = R (1 - cos 0.3).
    EXPECT_NEAR(Y(10) - Y(9), 2 * 25.04f, 0.01f);
    EXPECT_NEAR(PointX[1], -66.2f, 1e-4f);
    EXPECT_NEAR(PointY[1], -26.118f, 1e-3f);
    EXPECT_NEAR(PointY[4], -23.882f, 1e-3f);
    // Parts: plate gap 14.8 (the lower depth), splice line 25.
    const std::pair<int, std::pair<float, float>> points[] = {
        {201, {-67.2f, 7}},   {204, {-66.2f, 43}}, {205, {-51.4f, 7}},   {208, {-50.4f, 43}},
        {213, {-66.05f, 25}}, {216, {-65.8f, 52}}, {224, {-51.55f, 52}}, {251, {54.3f, 7}},
        {254, {63.3f, 43}},   {259, {54.3f, 25}},  {262, {63.3f, 52}},
    };
    for (const auto& [n, xy] : points) {
        EXPECT_NEAR(PointX[n], xy.first, 1e-4f) << n;
        EXPECT_NEAR(PointY[n], xy.second, 1e-4f) << n;
    }
    // Bolts: six rows a column, the upper filler's three above the plate.
    EXPECT_EQ(FaceRowsAt(55.8f), SpliceRowSet({8.5f, 11.5f, 14.5f, 17.5f, 20.5f, 23.5f}));
    EXPECT_EQ(FaceRowsAt(61.8f), FaceRowsAt(55.8f));
    EXPECT_EQ(FaceRowsAt(56.05f),
              SpliceRowSet({26.5f, 29.5f, 32.5f, 35.5f, 38.5f, 41.5f, 44.5f, 47.5f, 50.5f}));
    EXPECT_EQ(BoltFaces().size(), 2u * (6 + 6 + 3));
    int sideViews = 0;
    for (const Primitive& p : Of(PrimitiveKind::FilledBox))
        sideViews += p.color == BoltWeldColor;
    EXPECT_EQ(sideViews, 2 * (6 + 6 + 3));
    EXPECT_NEAR(PointY[328], 44.5f, 1e-4f) << "the last filler row";
    EXPECT_EQ(OKGetFillStyle(), 1);
    // Call-outs, line by line.
    for (const char* text :
         {"36X9X1in.  Plate - A36", "(Both Flanges)", "27 X 9 X 1/4\" Filler (Both Flanges)",
          "Total 24 on Lower Column Flanges", "Total 36 on Upper Column Flanges",
          ".9375in.  Horiz., .9375in.  Vert.", "Holes on Column:", "Top Col.: W14X90-A992",
          "Bott. Col.: W14X145-A992", "7/8\"\u00D8 A325-N -STD"})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_FALSE(HasTextContaining("Filler (Both Flanges)") && HasTextContaining("X 0\" Filler"))
        << "no lower filler call-out";
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(CalloutPlaced[id], id == 4 || id == 5 || id == 6 ? 0 : -1) << id;
    // Dimensions: the rows with their pitch, the gages, the sections.
    EXPECT_TRUE(HasText(" 5@3=1'- 3\"")) << AllTexts();
    EXPECT_TRUE(HasText(" 2@3=6\"")) << "the filler rows" << AllTexts();
    EXPECT_EQ(DimFromPoint[1], 301);
    EXPECT_EQ(DimFromPoint[3], 306);
    EXPECT_EQ(DimToPoint[9], 318);
    EXPECT_TRUE(HasText("6\"")) << "the lower gage";
    EXPECT_TRUE(HasText("5 1/2\"")) << "the upper gage";
    EXPECT_EQ(DimFromPoint[28], 354);
    EXPECT_EQ(DimFromPoint[40], 366);
    EXPECT_TRUE(HasText("1'- 2 1/2\"")) << "28, the upper flange width";
    EXPECT_TRUE(HasText("1'- 2 13/16\"")) << "40, the lower depth";
    EXPECT_NEAR(DimOffset[40], -1.5f * 14.5f, 1e-4f);
    EXPECT_NEAR(DimOffset[26], -7, 1e-4f);
    EXPECT_NEAR(DimOffset[1], 15.5f + OKTextWidth(" 5@3="), 1e-4f);
    EXPECT_EQ(WeldSymPlaced[8], 0) << "bolted: no weld symbols";
}

TEST_F(ColumnSpliceDrawingTest, ColumnsBreakAndHideWhereThePartsCoverThem) {
    FlangePlateSplice();
    ColSplice.FillerThickLCFl = 0.375f;
    ColSplice.FillerLengthLCFl = 20;
    ColSplice.FillerWidthLCFl = 17;
    DrawSpliceJoint();
    EXPECT_NEAR(BColumn.DrawLength, 50, 1e-4f);
    // The lower flange edges hidden from the bottom of the plate (7) up,
    // behind the filler wider than the flange.
    int dotted = 0, solid = 0;
    for (const Primitive& p : Of(PrimitiveKind::Line)) {
        if (p.color != MemberColor || !Near(p.x1, X(21))) continue;
        if (p.state.drawStyle == 2 && Near(p.y1, 5) && Near(p.y2, 25)) ++dotted;
        if (p.state.drawStyle == 0 && Near(p.y2, 5)) ++solid;
    }
    EXPECT_EQ(dotted, 1);
    EXPECT_EQ(solid, 1);
    // The flange view's top end: solid outside the narrower plate, dotted behind it.
    std::vector<Primitive> end;
    for (const Primitive& p : Of(PrimitiveKind::Line))
        if (p.color == MemberColor && Near(p.y1, 25) && Near(p.y2, 25) && p.x1 > 40)
            end.push_back(p);
    ASSERT_EQ(end.size(), 3u + 3u) << "the lower column's top and the upper column's bottom";
    EXPECT_EQ(end[1].state.drawStyle, 2);
    EXPECT_NEAR(end[1].x1, 54.3f, 1e-4f);
    EXPECT_NEAR(end[1].x2, 63.3f, 1e-4f);
    // A 48 in. plate below the splice: 53 long; 50 without plates.
    FlangePlateSplice();
    ColSplice.FlPLBotLength = 48;
    EXPECT_NEAR(SpliceColumnLengthsOf().lower, 53, 1e-4f);
    EXPECT_NEAR(SpliceColumnLengthsOf().upper, 50, 1e-4f);
    ButtPlateSplice();
    EXPECT_NEAR(SpliceColumnLengthsOf().lower, 50, 1e-4f);
    Units = "Metric";
    Conversions();
    EXPECT_NEAR(SpliceColumnLengthsOf().upper, 1250, 1e-2f);
    Units = "US";
    Conversions();
}

// The fault of the order of drawing: the columns read the parts' points and
// the upper length, which the splice drawer and the upper column used to
// write only after them. The first drawing is now the picture of a redraw.
TEST_F(ColumnSpliceDrawingTest, OnePassDrawsWhatTwoDo) {
    for (const auto setUp : {FlangePlateSplice, ButtPlateSplice, DirectlyWeldedSplice}) {
        PointX.fill(0);
        PointY.fill(0);
        BColumn.DrawLength = TColumn.DrawLength = 0;
        setUp();
        Redraw();
        const std::vector<Primitive> first = Drawn();
        const float planY = MemberPlanY(BColumn), point5 = Y(5);
        const float width = ColSplice.WPLWidth;
        Clear();
        DrawJoint();
        EXPECT_EQ(MemberPlanY(BColumn), planY) << ColSplice.SpliceType;
        EXPECT_EQ(Y(5), point5);
        EXPECT_EQ(ColSplice.WPLWidth, width) << "the read-back writes the same";
        const std::vector<Primitive> second = Drawn();
        ASSERT_EQ(first.size(), second.size()) << ColSplice.SpliceType;
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].kind, second[i].kind) << i;
            EXPECT_FLOAT_EQ(first[i].x1, second[i].x1) << i;
            EXPECT_FLOAT_EQ(first[i].y2, second[i].y2) << i;
            EXPECT_EQ(first[i].text, second[i].text) << i;
            EXPECT_EQ(first[i].state.drawStyle, second[i].state.drawStyle) << i;
        }
    }
    // The lower section below the upper web view no more: 130, not 55.
    FlangePlateSplice();
    TColumn.DrawLength = 0;
    Redraw();
    EXPECT_NEAR(MemberPlanY(BColumn), 130, 1e-4f);
}

TEST_F(ColumnSpliceDrawingTest, ButtPlate) {
    ButtPlateSplice();
    DrawSpliceJoint();
    EXPECT_NEAR(MemberElevY(TColumn), 52, 1e-4f) << "raised by the plate";
    EXPECT_NEAR(MemberPlanY(TColumn), 130, 1e-4f) << "the section stays";
    EXPECT_NEAR(Y(101), 27, 1e-4f);
    // Centred on the deeper column: p = 14.8, 14.8 - 14.8 = 0.
    EXPECT_NEAR(X(235), -58.8f - 17.875f / 2, 1e-4f);
    EXPECT_NEAR(Y(238), 27, 1e-4f);
    EXPECT_NEAR(X(265), 58.8f - 7.75f, 1e-4f);
    for (const char* text :
         {"2in.  Plate - A36", "Provide Stabilizers (Not Shown)", "1'- 5 7/8\"", "1'- 3 1/2\""})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_EQ(DimFromPoint[12], 235);
    EXPECT_EQ(DimToPoint[13], 266);
    EXPECT_EQ(WeldSymPlaced[1], -1);
    EXPECT_EQ(WeldSymPlaced[2], -1);
    EXPECT_FALSE(HasFieldFlag(1));
    EXPECT_TRUE(HasFieldFlag(2)) << "the upper column is welded in the field";
    int bothFlanges = 0;
    for (const std::string& t : Texts(Area()))
        bothFlanges += t == "Both Flanges";
    EXPECT_EQ(bothFlanges, 2);
    EXPECT_TRUE(BoltFaces().empty());
    // Upper column 1/16 deeper: the plate 1/16 right of the axis.
    ButtPlateSplice();
    BColumn.d = TColumn.d - 0.125f;
    DrawColSplice(1);
    EXPECT_NEAR((X(235) + X(236)) / 2, MemberElevX(BColumn) + 0.0625f, 1e-4f);
}

TEST_F(ColumnSpliceDrawingTest, DirectlyWeldedWithATemporaryChannel) {
    DirectlyWeldedSplice();
    ColSplice.WPLWidth = 0;
    DrawSpliceJoint();
    EXPECT_FLOAT_EQ(ColSplice.WPLWidth, 9) << "the channel depth stays in the record";
    EXPECT_NEAR(X(225), -58.8f - 4.5f, 1e-4f);
    EXPECT_NEAR(Y(225), 15, 1e-4f);
    EXPECT_NEAR(Y(228), 35, 1e-4f);
    EXPECT_NEAR(X(229), -58.8f - 4.5f + 0.413f, 1e-4f);
    EXPECT_NEAR(X(280), 58.8f - 0.22f, 1e-4f) << "the channel's back on the thinner web";
    EXPECT_NEAR(X(278), 58.8f - 0.22f - 2.49f, 1e-4f);
    for (const char* text : {"1 C9X15, 20in.  Long - A36", "Remove channel(s) to weld web",
                             "after welding column flanges.", "Total 4 on Lower Column Web",
                             "Total 4 on Upper Column Web", "Holes on Channel(s):", "Both Flanges"})
        EXPECT_TRUE(HasText(text)) << text << AllTexts();
    EXPECT_FALSE(HasTextContaining("(Both Sides of Web)")) << "one channel";
    EXPECT_EQ(WeldSymPlaced[3], -1);
    EXPECT_EQ(WeldSymPlaced[16], -1);
    EXPECT_TRUE(HasFieldFlag(3));
    EXPECT_TRUE(HasFieldFlag(16));
    EXPECT_NEAR(WeldSymBaseX[1][16], -58.8f, 1e-4f);
    EXPECT_NEAR(WeldSymBaseY[1][16], 25, 1e-4f);
    // Two rows a web: faces at the gage, no pitch prefix.
    EXPECT_EQ(FaceRowsAt(-60.3f), SpliceRowSet({16.5f, 19.5f, 30.5f, 33.5f}));
    EXPECT_FALSE(HasTextContaining("@")) << AllTexts();
    EXPECT_EQ(CalloutPlaced[10], -1);
    EXPECT_GT(CalloutX[2][10], -60.3f) << "directly welded: the text to the right";
    // Hidden channel edges in the flange view.
    int hidden = 0;
    for (const Primitive& p : Drawn())
        hidden += p.color == AttachmentColor && p.state.drawStyle == 2;
    EXPECT_EQ(hidden, 1 + 1);
    // Two channels: the web note and the far channel.
    ColSplice.nNumChannels = 2;
    Redraw();
    EXPECT_TRUE(HasText("(Both Sides of Web)")) << AllTexts();
    EXPECT_TRUE(HasText("2 C9X15, 20in.  Long - A36"));
}

// Flange plates welded to both columns, fillers of the given thickness.
void WeldedFlangePlates(float filler) {
    FlangePlateSplice();
    OldColSpliceData& c = ColSplice;
    c.UpperBoltedWelded = c.LowerBoltedWelded = "Welded";
    c.FillerThickUCFl = c.FillerThickLCFl = filler;
    c.FillerLengthLCFl = 20;
    c.FillerWidthLCFl = 9;
    c.FillerWeldSizeUCFl = c.FillerWeldSizeLCFl = 0.25f;
    c.FillerWeldLengthUCFl = c.FillerWeldLengthLCFl = 9;
    c.WeldSizeUCFl = c.WeldSizeLCFl = 0.3125f;
    c.VertWeldLengthUCFl = c.VertWeldLengthLCFl = 12;
    c.HorizWeldHalfLengthUCFl = c.HorizWeldHalfLengthLCFl = 3;
}

// Flange and web plates, the web plate welded to the lower column.
void WeldedLowerWebPlate(float half) {
    FlangePlateSplice();
    OldColSpliceData& c = ColSplice;
    c.SpliceType = "Flange And Web Plates";
    c.LowerBoltedWelded = "Welded";
    c.WPLLength = 18;
    c.WPLWidth = 8;
    c.WPLThickness = 0.375f;
    c.WPLTopLength = c.WPLBotLength = 9;
    c.WeldSizeLCW = 0.25f;
    c.VertWeldLengthLCW = 7;
    c.HorizWeldHalfLengthLCW = half;
    c.BoltRowsUCW = 2;
    c.GageUCW = 3;
    c.SpacingUCW = 3;
    c.VertEdgeTopPLW = 1.5f;
}

// The fastenings one by one: each case changes the splice and says what
// must and must not be drawn.
TEST_F(ColumnSpliceDrawingTest, FasteningsByCase) {
    struct Case {
        const char* name;
        void (*setUp)();
        std::vector<int> symbols;   // placed weld symbols
        std::vector<int> noSymbols; // not placed
        std::vector<int> dimensions;
        std::vector<std::string> texts;
        std::vector<std::string> noTexts;
    };
    const Case cases[] = {
        {"welded, fillers under 1/4",
         [] { WeldedFlangePlates(0.1875f); },
         {5, 6, 8, 9},
         {4, 7},
         {14, 15},
         {"12Both Flanges"},
         {}},
        {"welded, fillers of 1/4",
         [] { WeldedFlangePlates(0.25f); },
         {4, 5, 6, 7, 8, 9},
         {},
         {14, 15},
         {"9Both Flanges"},
         {}},
        {"two rows of plate bolts",
         [] {
             FlangePlateSplice();
             ColSplice.BoltRowsLCFl = 2;
             ColSplice.FillerBoltRowsUCFl = 0;
         },
         {},
         {7, 8},
         {1, 3, 9, 25},
         {"3\"", "Total 8 on Lower Column Flanges"},
         {" 1@3="}},
        {"web plate wider than twice the half length",
         [] { WeldedLowerWebPlate(3); },
         {10, 11},
         {12},
         {16, 20, 11, 8},
         {"3(Both Sides of Web)", "Total 4 on Upper Column Web", "Holes on Plates:"},
         {}},
        {"web plate not wider than twice the half length",
         [] { WeldedLowerWebPlate(4); },
         {10, 11},
         {},
         {16},
         {"(Both Sides of Web)", "18X8X.375in.  Plate - A36"},
         {"4(Both Sides of Web)"}},
        {"lower web filler named before the upper",
         [] {
             WeldedLowerWebPlate(3);
             OldColSpliceData& c = ColSplice;
             c.FillerThickLCW = c.FillerThickUCW = 0.25f;
             c.FillerLengthLCW = 6;
             c.FillerLengthUCW = 5;
             c.FillerWidthLCW = c.FillerWidthUCW = 8.5f;
             c.FillerWeldSizeLCW = 0.1875f;
             c.FillerWeldLengthLCW = 6;
         },
         {10, 11, 12},
         {},
         {},
         {"with 6 X 8.5 X 1/4\" Fillers on Lower Column"},
         {"Fillers on Upper Column"}},
        {"permanent channels",
         [] {
             DirectlyWeldedSplice();
             ColSplice.ChannelUse = "Permenant";
         },
         {3},
         {16},
         {2, 20},
         {"1 C9X15, 20in.  Long - A36"},
         {"Remove channel(s) to weld web"}},
        {"welded channels on the lower column",
         [] {
             DirectlyWeldedSplice();
             ColSplice.LowerBoltedWelded = "Welded";
             ColSplice.WeldSizeLCW = 0.25f;
             ColSplice.VertWeldLengthLCW = 8;
             ColSplice.HorizWeldHalfLengthLCW = 4.5f;
         },
         {3, 10, 11, 16},
         {},
         {16, 20},
         {"8"},
         {"Total 4 on Lower Column Web"}},
        {"an unknown butt weld type",
         [] {
             ButtPlateSplice();
             ColSplice.UCButtWeldType = "Bevel";
             ColSplice.LCButtWeldType = "Fillet";
             ColSplice.LCButtWeldSize = 0.3125f;
         },
         {1},
         {2},
         {12, 13},
         {"Both Flanges"},
         {}},
        {"a PJP butt weld",
         [] {
             ButtPlateSplice();
             ColSplice.LCButtWeldType = "PJP";
             ColSplice.LCButtWeldSize = 0.5f;
         },
         {1, 2},
         {},
         {},
         {"Both Flanges"},
         {"PJPJBoth Flanges"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DimFromPoint.fill(0);
        c.setUp();
        Redraw();
        for (int id : c.symbols)
            EXPECT_EQ(WeldSymPlaced[id], -1) << "symbol " << id;
        for (int id : c.noSymbols)
            EXPECT_EQ(WeldSymPlaced[id], 0) << "symbol " << id;
        for (int id : c.dimensions)
            EXPECT_NE(DimFromPoint[id], 0) << "dimension " << id;
        for (const std::string& t : c.texts)
            EXPECT_TRUE(HasTextContaining(t)) << t << AllTexts();
        for (const std::string& t : c.noTexts)
            EXPECT_FALSE(HasTextContaining(t)) << t << AllTexts();
    }
}

TEST_F(ColumnSpliceDrawingTest, WebPlateCallOutAndPlateGap) {
    // Without a web filler the web plate's call-out has its knee at the
    // bottom of the lower column, text to the right.
    WeldedLowerWebPlate(3);
    Redraw();
    EXPECT_NEAR(CalloutBaseY[2][5], Y(1), 1e-4f);
    EXPECT_NEAR(CalloutBaseX[2][5], X(226) + 14.8f, 1e-4f);
    EXPECT_TRUE(HasText("18X8X.375in.  Plate - A36")) << AllTexts();
    EXPECT_FALSE(HasTextContaining("with ")) << "no filler line";
    // With a lower web filler: above the plate's top left corner, to the left.
    WeldedLowerWebPlate(3);
    ColSplice.FillerThickLCW = 0.125f;
    ColSplice.FillerLengthLCW = 6;
    ColSplice.FillerWidthLCW = 8.5f;
    Redraw();
    EXPECT_NEAR(CalloutBaseX[2][5], X(227) - 14.8f, 1e-4f);
    EXPECT_NEAR(CalloutBaseY[2][5], Y(227) + 2 * 14.8f, 1e-4f);
    EXPECT_TRUE(HasText("with 6 X 8.5 X 1/8\" Fillers on Lower Column")) << AllTexts();
    EXPECT_EQ(WeldSymPlaced[12], 0) << "a filler under 1/4 has no weld of its own";
    // Two equal columns without fillers: the plates 1/8 clear of the flanges.
    FlangePlateSplice();
    Section(BColumn, "W14X90");
    ColSplice.FillerThickUCFl = 0;
    Redraw();
    EXPECT_NEAR(X(205) - X(204), 14 + 0.125f, 1e-4f);
    EXPECT_FALSE(HasTextContaining("Filler")) << AllTexts();
    EXPECT_EQ(CalloutPlaced[3], 0);
    EXPECT_EQ(CalloutPlaced[4], 0);
}

TEST_F(ColumnSpliceDrawingTest, TheUpperSectionHasAColourOfItsOwnButNotInADxfFile) {
    FlangePlateSplice();
    MemberColor = platform::RGB(0, 0, 128); // not the palette's light blue
    DrawTColumn(0);
    int lightBlue = 0;
    for (const Primitive& p : Of(PrimitiveKind::Line))
        lightBlue += p.color == OKColor(9);
    EXPECT_EQ(lightBlue, 24) << "the section and its copy";
    EXPECT_EQ(MemberColor, platform::RGB(0, 0, 128)) << "given back";
    // On a DXF file every line of the column is on the member colour.
    const std::string path = Path("splice.dxf");
    platform::Open(2, path, platform::OpenMode::Output);
    OutputTarget = "dxf";
    MemberColor = 5;
    DrawTColumn(0);
    OutputTarget = "";
    platform::CloseAll();
    const std::vector<std::string> lines = platform::ReadTextLines(path);
    std::map<std::string, int> colours;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "  62" && i > 0) ++colours[lines[i + 1]];
    int member = 0, lightBlue9 = 0;
    for (const auto& [value, n] : colours) {
        member += std::stof(value) == 5 ? n : 0;
        lightBlue9 += std::stof(value) == 9 ? n : 0;
    }
    EXPECT_GE(member, 4 + 6 + 24) << "long lines, ends and both sections";
    EXPECT_EQ(lightBlue9, 0);
}

TEST_F(ColumnSpliceDrawingTest, NoLowerColumnNoMemberCallOut) {
    FlangePlateSplice();
    BColumn.Name = "None";
    DrawSpliceJoint();
    EXPECT_EQ(CalloutPlaced[1], 0);
    EXPECT_FALSE(HasTextContaining("Top Col.:"));
    EXPECT_NEAR(MemberElevY(TColumn), 50, 1e-4f);
}

TEST_F(ColumnSpliceDrawingTest, BadInputDrawsOnlyNumbersAndEnds) {
    const auto allFinite = [] {
        for (const Primitive& p : Drawn())
            if (!(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                  std::isfinite(p.y2)))
                return false;
        for (int n = 1; n <= kKeyPointCount; ++n)
            if (!std::isfinite(PointX[n]) || !std::isfinite(PointY[n])) return false;
        return true;
    };
    // A new connection: zeros everywhere, every kind and none.
    for (const char* kind :
         {"Flange Plates", "Flange And Web Plates", "Directly Welded", "Butt Plate", "Other"}) {
        SCOPED_TRACE(kind);
        ColSplice = ColSpliceData{};
        ColSplice.SpliceType = kind;
        ColSplice.UpperBoltedWelded = "Bolted";
        ColSplice.ChannelIndex = 400;
        ColSplice.nNumChannels = 3;
        BColumn = TColumn = MemberData{};
        BColumn.Name = TColumn.Name = "W0";
        Redraw();
        EXPECT_TRUE(allFinite());
        EXPECT_TRUE(BoltFaces().empty());
        EXPECT_FALSE(HasText("0\"")) << "no zero dimensions";
    }
    // Rows 0 or negative: no bolts; pitch 0: every row at one place.
    FlangePlateSplice();
    ColSplice.BoltRowsLCFl = -2;
    ColSplice.SpacingUCFl = 0;
    ColSplice.FillerBoltRowsUCFl = -1;
    Redraw();
    EXPECT_TRUE(FaceRowsAt(55.8f).empty());
    EXPECT_EQ(FaceRowsAt(56.05f), SpliceRowSet({41.5f}));
    // Damaged numbers: nothing stored from them, nothing drawn of them, no hang.
    FlangePlateSplice();
    BColumn.DrawLength = 50;
    ColSplice.FlPLBotLength = std::nanf("");
    ColSplice.FillerBoltRowsUCFl = 1e30f;
    ColSplice.FlPLWidth = INFINITY;
    Redraw();
    EXPECT_TRUE(allFinite());
    EXPECT_TRUE(std::isfinite(BColumn.DrawLength));
    EXPECT_TRUE(std::isfinite(MemberPlanY(BColumn)));
    ColSplice = ColSpliceData{};
    BColumn.d = std::nanf("");
    Redraw();
    EXPECT_TRUE(allFinite());
    // A weld symbol or call-out of a damaged size keeps no point of it.
    for (const auto setUp : {ButtPlateSplice, DirectlyWeldedSplice}) {
        setUp();
        BColumn.BF = std::nanf("");
        BColumn.d = std::nanf("");
        Redraw();
        EXPECT_TRUE(allFinite());
        for (int k = 1; k <= 4; ++k)
            for (int id = 0; id < kAnnotationIds; ++id) {
                EXPECT_TRUE(std::isfinite(WeldSymBaseX[k][id]) &&
                            std::isfinite(WeldSymBaseY[k][id]))
                    << k << " " << id;
                if (k < 4) {
                    EXPECT_TRUE(std::isfinite(CalloutBaseX[k][id]) &&
                                std::isfinite(CalloutBaseY[k][id]))
                        << k << " " << id;
                }
            }
        EXPECT_EQ(WeldSymPlaced[1], 0);
    }
}

} // namespace
} // namespace drawing_test
