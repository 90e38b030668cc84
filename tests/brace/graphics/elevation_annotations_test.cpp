// The annotations of the elevation drawn from hand-set joint points: the
// call-outs, weld symbols, work point and bolt dimensions, the hole legend,
// the K-brace notice and the printed frame, and the one numbering of them.
#include "brace/graphics/dimensions.h"
#include "brace/graphics/dxf_entities.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/view_scale.h"
#include "brace/kernel/number_text.h"
#include "brace/records/annotations.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/section_tables.h"
#include "elevation_fixture.h"
#include "platform/prompts/scripted.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace brace_graphics_test {
namespace {

using namespace brace;

class ElevationAnnotations : public ElevationTest {
  protected:
    void SetUp() override {
        ElevationTest::SetUp();
        previous_ = platform::InstallPrompts(&prompts_);
        JointConfiguration = 0;
        ShowCallouts = ShowWelds = ShowDimensions = true;
        member[0].Section = "W14X90";
        member[0].WebOrientation = platform::Variant{std::string("In Plane")};
        MemberSection[0].d = 14;
        MemberSection[0].BF = 14.5f;
        MemberSection[0].Gage = 5.5f;
        member[1].Section = "W18X50";
        member[1].Material = "A992";
        MemberSection[1].d = 18;
        Point(13, 40, -9), Point(24, -40, 9), Point(16, 40, 9), Point(86, 11, 6);
    }
    void TearDown() override {
        platform::InstallPrompts(previous_);
        ElevationTest::TearDown();
    }
    static const AnnotationPoint& C(int n, int p) { return CalloutTable[n].Point[p]; }

    platform::ScriptedPrompts prompts_;
    platform::PromptBackend* previous_ = nullptr;
};

// The right beam's call-out: section, material and end offset at the end of
// a leader bent from point 13, the text starting at the leader's end.
TEST_F(ElevationAnnotations, BeamCallOutTextAndLeader) {
    BeamEndSetback[1] = 0.5f;
    BraceCallOuts();
    const std::vector<Primitive> texts = TextsContaining("W18X50");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " W18X50 - A992 End Offset: 0.5 in.");
    EXPECT_FLOAT_EQ(C(1, 1).X, 40);
    EXPECT_FLOAT_EQ(C(1, 2).X, 40 + 2 * 18 * 0.3f);
    EXPECT_FLOAT_EQ(C(1, 2).Y, -9 - 2 * 18 * 0.3f);
    EXPECT_FLOAT_EQ(C(1, 3).Y, C(1, 2).Y);
    EXPECT_NEAR(texts[0].x1, C(1, 3).X, 1e-3);
}

// A leader whose text end lies left of its bend ends its text there: on the
// screen the text starts its width before, in DXF it is right-justified.
TEST_F(ElevationAnnotations, LeftwardLeaderRightJustifiesItsText) {
    member[1].Section.clear();
    member[2].Section = "W18X50";
    member[2].Material = "A992";
    MemberSection[2].d = 18;
    BraceCallOuts();
    const std::vector<Primitive> texts = TextsContaining("W18X50");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LT(C(2, 3).X, C(2, 2).X);
    EXPECT_NEAR(texts[0].x1 + GrTextWidth(texts[0].text), C(2, 3).X, 1e-3);

    platform::Open(kDxfChannel, Path("callout.dxf"), platform::OpenMode::Output);
    OutputDevice = "dxf";
    BraceCallOuts();
    platform::Close(kDxfChannel);
    const std::vector<std::string> lines = FileLines(Path("callout.dxf"));
    const auto at = std::find(lines.begin(), lines.end(), "72");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), " 2");
}

// Component call-outs: a gusset too thick to be real reads " ??"; clip
// angles not connected to the column get none; a drag redraws the leader
// only; hidden call-outs draw nothing and keep their points.
TEST_F(ElevationAnnotations, ComponentCallOutRules) {
    member[3].Section = "W8X31";
    member[3].Angle = 45;
    MemberSection[3].d = 8;
    GussetData[3].Material = "A36";
    GussetData[3].Thickness = 4;
    ColumnConnectionType[3] = "Clip Angles";
    ClipAngles[3].AngleIndex = 1;
    AngleTable[1].Name = "L4X4X3/8";
    ClipAngles[3].Material = "A36";
    ClipAngles[3].Position = 1;
    BraceCallOuts();
    EXPECT_EQ(TextsContaining(" ?? PLATE - A36").size(), 1u);
    EXPECT_EQ(TextsContaining(" 2 L4X4X3/8").size(), 1u);

    Clear();
    ClipAngles[3].Position = 4;
    GussetData[3].Thickness = 0.5f;
    BraceCallOuts();
    EXPECT_TRUE(TextsContaining(" 2 L4X4X3/8").empty());
    EXPECT_EQ(TextsContaining(" 1/2\" in. PLATE - A36").size() +
                  TextsContaining("1/2\" in. PLATE - A36").size(),
              2u)
        << "the gusset's thickness instead";

    Clear();
    CalloutTable[3].Point[2].DragX = 5;
    PickedCalloutIndex = 3;
    BraceCallOuts();
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(Lines().empty());
    EXPECT_FLOAT_EQ(C(3, 2).X, C(3, 2).PlacedX + 5);
    for (const Primitive& p : Lines())
        EXPECT_EQ(p.color, kCalloutPen);

    Clear();
    PickedCalloutIndex = -1;
    ShowCallouts = false;
    const CalloutEntry before = CalloutTable[1];
    BraceCallOuts();
    EXPECT_TRUE(Lines().empty() && Texts().empty());
    EXPECT_EQ(CalloutTable[1], before);
}

// Continuous clip angles: the beam's call-out covers the one pair of angles
// shared with its side's braces, counted and measured over all of them.
TEST_F(ElevationAnnotations, ContinuousClipAnglesCalledOutOnceOnTheBeam) {
    ContinuousClipAngles = -1;
    ColumnConnectionType[1] = "Clip Angles";
    ClipAngles[1].AngleIndex = 1;
    ClipAngles[1].Material = "A36";
    ClipAngles[1].Position = 1;
    AngleTable[1].Name = "L4X4X3/8";
    ConnectionBolts[1].Rows = 3;
    ConnectionBolts[3].Rows = ConnectionBolts[4].Rows = 2;
    Point(104, 7.5f, 30), Point(105, 7.5f, -26), Point(81, 7.5f, -6);
    struct Case {
        const char* name;
        bool upper, lower;
        int count;
        float length;
    };
    const Case cases[] = {
        {"both braces", true, true, 6 + 4 + 4, 56},
        {"upper only", true, false, 6 + 4, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        for (int m = 3; m <= 4; ++m) {
            const bool on = m == 3 ? c.upper : c.lower;
            member[m].Section = on ? "W8X31" : "";
            ColumnConnectionType[m] = "Clip Angles";
            ClipAngles[m].AngleIndex = 1;
            ClipAngles[m].Position = 1;
        }
        BraceCallOuts();
        const std::vector<Primitive> clips = TextsContaining(" 2 L4X4X3/8 X ");
        ASSERT_EQ(clips.size(), 1u) << "the braces get none of their own";
        EXPECT_EQ(clips[0].text, " 2 L4X4X3/8 X " + FeetInches(c.length) + " - A36");
        // The count on a line of its own, then again before the bolts.
        const std::string count = "(" + f_(float(c.count)) + ") ";
        EXPECT_EQ(TextsContaining(count).size(), 2u);
        EXPECT_EQ(TextsContaining(count).front().text, count);
    }
}

// The lines of the component call-outs: clip angles keep their bolt count
// line as the single plate does; claw angles, sized or not, never add
// " Bolts " to their third line.
TEST_F(ElevationAnnotations, ComponentLinesOfClipAndClawAngles) {
    member[3].Section = "W8X31";
    member[3].Angle = 45;
    MemberSection[3].d = 8;
    GussetData[3].Material = "A36";
    GussetData[3].Thickness = 0.5f;
    AngleTable[1].Name = "L4X4X3/8";
    struct Case {
        const char* name;
        const char* type;
        bool claw;
        int16_t clawIndex;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"clip angles", "Clip Angles", false, 0, {"(6) ", "(6) 3/4\" A325-N-STD  Bolts "}, {}},
        {"claw angles not designed",
         "",
         true,
         0,
         {"Claw Angles Not Designed!!!", "Axial load may be too high, or",
          "brace gage may be too small."},
         {"Axial load may be too high, or Bolts "}},
        {"claw angles",
         "",
         true,
         1,
         {" 2 L4X4X3/8 X " + FeetInches(6.0f) + " - A36 (TYP.)", "7/8\" A325-N-STD (12 Total) "},
         {"(12 Total)  Bolts "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        ColumnConnectionType[3] = c.type;
        ClipAngles[3].AngleIndex = 1;
        ClipAngles[3].Material = "A36";
        ClipAngles[3].Position = 1;
        ClipAngles[3].ColumnBolts = platform::Variant{std::string("3/4\" A325-N-STD ")};
        ConnectionBolts[3].Rows = 3;
        ClawAnglesOn[3] = c.claw ? -1 : 0;
        ClawAngleData[3].AngleIndex = c.clawIndex;
        ClawAngleData[3].Length = 6;
        ClawAngleData[3].Material = "A36";
        ClawAngleData[3].Bolts = platform::Variant{std::string("7/8\" A325-N-STD ")};
        ConnectionBolts[9].Rows = 2;
        BraceCallOuts();
        std::vector<std::string> all;
        for (const Primitive& p : Texts())
            all.push_back(p.text);
        for (const std::string& t : c.shown)
            EXPECT_NE(std::find(all.begin(), all.end(), t), all.end()) << t;
        for (const std::string& t : c.absent)
            EXPECT_EQ(std::find(all.begin(), all.end(), t), all.end()) << t;
    }
}

// An HSS brace's splice plate counts every bolt in it, one in each line of
// every row, as its drawing and its design have them; a W brace's two web
// plates count the bolts of both their groups, through the brace web and
// through the gusset, every line of each.
TEST_F(ElevationAnnotations, SplicePlateCallOutCountsEveryBoltInThePlate) {
    member[3].Section = "HSS6X6X1/2";
    member[3].Angle = 45;
    MemberSection[3].d = 6;
    GussetData[3].Material = "A36";
    GussetData[3].Thickness = 0.5f;
    const struct {
        const char* name;
        int16_t family, rows, lines;
        const char* count;
    } cases[] = {
        {"HSS, 4 rows of 2", 4, 4, 2, "(8) 7/8\" A325-N-STD "},
        {"HSS, 3 rows of 3", 4, 3, 3, "(9) 7/8\" A325-N-STD "},
        {"HSS, lines not laid out", 4, 4, 0, "(4) 7/8\" A325-N-STD "},
        {"W web plates, 3 rows of 2", 0, 3, 2, "7/8\" A325-N-STD (12 Total) "},
        {"W web plates, one line of 3", 0, 3, 1, "7/8\" A325-N-STD (6 Total) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        SectionType[3] = c.family;
        HSSSplicePlateOn[3] = c.family == 4 ? -1 : 0;
        WebPlatesOn[3] = c.family == 0 ? -1 : 0;
        WebPlateData[3].Length = 12;
        WebPlateData[3].Width = 8;
        WebPlateData[3].Thickness = 0.5f;
        WebPlateData[3].Material = "A36";
        WebPlateData[3].Bolts = platform::Variant{std::string("7/8\" A325-N-STD ")};
        ConnectionBolts[7].Rows = c.rows;
        ConnectionBolts[7].Lines = c.lines;
        ConnectionBolts[7].Count = static_cast<int16_t>(c.rows * std::max<int16_t>(1, c.lines));
        BraceCallOuts();
        std::vector<std::string> all;
        for (const Primitive& p : Texts())
            all.push_back(p.text);
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& t) {
            return t.rfind(c.count, 0) == 0;
        })) << c.count;
    }
}

// The base plate of a column base is called out with its size and the note
// that it is not designed, in three lines.
TEST_F(ElevationAnnotations, BasePlateCallOutAndNote) {
    JointConfiguration = 2;
    member[1].Section = "Base Plate";
    BasePlate.Thickness = 1.5f;
    BasePlate.LengthLeft = 10;
    BasePlate.LengthRight = 14;
    BasePlate.Material = "A36";
    BraceCallOuts();
    EXPECT_EQ(TextsContaining(" Base Plate: " + FeetInches(1.5f) + " PL " + FeetInches(24) +
                              " Long - A36")
                  .size(),
              1u);
    for (const char* line : {"(Design of the Base Plate and", "its connection to the column is",
                             "beyond the scope of Kestrum Brace.)"})
        EXPECT_EQ(TextsContaining(line).size(), 1u) << line;
}

// The end plate's gage is set on every pass, with the call-outs shown or
// not, from the column: its gage in plane, an HSS face plus the clearance on
// each side (also stored as the column's gage).
TEST_F(ElevationAnnotations, EndPlateGageSetWithCallOutsHidden) {
    ShowCallouts = false;
    member[3].Section = "W8X31";
    ColumnConnectionType[3] = "End Plate";
    BraceCallOuts();
    EXPECT_FLOAT_EQ(EndPlates[3].Gage, 5.5f);
    SectionType[0] = 4;
    MemberSection[0].BF = 8;
    HSSBoltClearance[3] = 1.25f;
    BraceCallOuts();
    EXPECT_FLOAT_EQ(EndPlates[3].Gage, 10.5f);
    EXPECT_FLOAT_EQ(MemberSection[0].Gage, 10.5f);
    EXPECT_TRUE(Texts().empty());
}

class WeldSymbols : public ElevationAnnotations {
  protected:
    void SetUp() override {
        ElevationAnnotations::SetUp();
        member[3].Section = "W8X31";
        for (const int k : {1, 3, 21}) {
            WeldSymbolEntry& e = WeldSymbolTable[k];
            e.Point[1].X = 20, e.Point[1].Y = 10;
            e.Point[2].X = 25, e.Point[2].Y = 15;
            e.Point[3].X = 30, e.Point[3].Y = 15;
            e.Point[4].X = 40, e.Point[4].Y = 15;
        }
        GussetData[3].BeamWeld = 0.3125f;
    }
    static int LinesBeyond(float x) {
        int n = 0;
        for (const Primitive& p : Lines())
            if (std::min(p.x1, p.x2) >= x) ++n;
        return n;
    }
};

// A symbol placed at the edge of the view is drawn moved into it, its
// leader still starting at the weld; its points stay as placed, so that
// another view draws it where it belongs.
TEST_F(WeldSymbols, SymbolAtTheEdgeIsDrawnInsideTheView) {
    ViewLeft = 0, ViewRight = 150, ViewTop = 100, ViewBottom = 0;
    struct Case {
        const char* name;
        float x3, y3, x4; // the reference line as placed, point 2 at point 3
    };
    const Case cases[] = {{"right edge", 148, 50, 149},
                          {"left edge", 2, 50, 1},
                          {"top", 75, 99.5f, 85},
                          {"bottom", 75, 0.5f, 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        WeldSymbolEntry& e = WeldSymbolTable[3];
        e.Point[1].X = 75, e.Point[1].Y = 50;
        e.Point[2].X = e.Point[3].X = c.x3;
        e.Point[2].Y = e.Point[3].Y = e.Point[4].Y = c.y3;
        e.Point[4].X = c.x4;
        BraceWeldSymbols(3);
        ASSERT_FALSE(Lines().empty());
        bool fromTheWeld = false;
        for (const Primitive& p : Lines()) {
            const bool atWeld = (p.x1 == 75 && p.y1 == 50) || (p.x2 == 75 && p.y2 == 50);
            fromTheWeld = fromTheWeld || atWeld;
            if (atWeld) continue;
            for (const float x : {p.x1, p.x2})
                EXPECT_TRUE(x >= ViewLeft && x <= ViewRight) << x;
            for (const float y : {p.y1, p.y2})
                EXPECT_TRUE(y >= ViewBottom && y <= ViewTop) << y;
        }
        EXPECT_TRUE(fromTheWeld);
        for (const Primitive& p : Texts()) {
            EXPECT_GE(p.x1, ViewLeft) << p.text;
            EXPECT_LE(p.x1 + Area().TextWidth(p.text), ViewRight) << p.text;
            EXPECT_LE(p.y1, ViewTop) << p.text;
            EXPECT_GE(p.y1 - std::fabs(Area().TextHeight(p.text)), ViewBottom) << p.text;
        }
        EXPECT_FLOAT_EQ(e.Point[3].X, c.x3);
        EXPECT_FLOAT_EQ(e.Point[3].Y, c.y3);
    }
}

// A weld of size 0 draws no symbol; a symbol whose arrow point was never
// placed draws nothing; the weld pen 0 draws in the bolt pen.
TEST_F(WeldSymbols, SizeZeroAndUnplacedHideTheSymbol) {
    BraceWeldSymbols(3);
    EXPECT_EQ(TextsContaining("5/16").size(), 2u) << "welded both sides";
    for (const Primitive& p : Lines())
        EXPECT_EQ(p.color, kWeldPen);

    Clear();
    WeldPen = 0;
    BraceWeldSymbols(3);
    ASSERT_FALSE(Lines().empty());
    for (const Primitive& p : Lines())
        EXPECT_EQ(p.color, kBoltPen);

    Clear();
    GussetData[3].BeamWeld = 0;
    BraceWeldSymbols(3);
    EXPECT_TRUE(Lines().empty());

    Clear();
    GussetData[3].BeamWeld = 0.25f;
    WeldSymbolTable[3].Point[1] = AnnotationPoint{};
    BraceWeldSymbols(3);
    EXPECT_TRUE(Lines().empty());
}

// A tee flange as wide as the column face is a flare weld: quarter circles
// and the size in parentheses; a narrower flange is a plain fillet. A flange
// symbol is drawn even without a size.
TEST_F(WeldSymbols, WideTeeFlangeIsAFlareWeld) {
    ColumnConnectionType[3] = "Fabricated Tee";
    FabricatedTees[3].FlangeWeld = 0.3125f;
    ClipAngles[3].Position = 1;
    struct Case {
        float flange;
        int16_t narrow;
        const char* text;
        size_t arcs;
    };
    for (const Case c : {Case{14.5f, 0, "(5/16)", 2}, Case{10, -1, "5/16", 0}}) {
        SCOPED_TRACE(c.text);
        Clear();
        FabricatedTees[3].FlangeWidth = c.flange;
        TeeFlangeNarrow[3] = c.narrow;
        BraceWeldSymbols(21);
        EXPECT_EQ(Circles().size(), c.arcs);
        std::set<std::string> texts;
        for (const Primitive& p : Texts())
            texts.insert(p.text);
        EXPECT_TRUE(texts.count(c.text));
    }
    Clear();
    FabricatedTees[3].FlangeWeld = 0;
    BraceWeldSymbols(21);
    EXPECT_FALSE(Lines().empty());
}

// The field weld flag: a pole with its pennant filled by 20 strokes.
TEST_F(WeldSymbols, FieldWeldFlag) {
    BraceWeldSymbols(3);
    const size_t plain = Lines().size();
    Clear();
    WeldSymbolTable[3].Flag = -1;
    BraceWeldSymbols(3);
    EXPECT_EQ(Lines().size(), plain + 1 + 20);
}

// The bracket of a clip angle symbol shows which members share continuous
// angles: none when both braces of the side are there.
TEST_F(WeldSymbols, ContinuousClipBracketOpensToTheSharingBraces) {
    ColumnConnectionType[1] = "Clip Angles";
    ClipWeldSize[1] = 0.25f;
    ContinuousClipAngles = -1;
    struct Case {
        const char* name;
        bool upper, lower;
        int segments;
    };
    const Case cases[] = {{"both", true, true, 0},
                          {"upper", true, false, 2},
                          {"lower", false, true, 2},
                          {"neither", false, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        member[3].Section = c.upper ? "W8X31" : "";
        member[4].Section = c.lower ? "W8X31" : "";
        BraceWeldSymbols(1);
        const float x4 = WeldSymbolTable[1].Point[4].X, a = GrTextHeight("5");
        EXPECT_EQ(LinesBeyond(x4 + 1.4f * a), c.segments);
    }
}

// A connection type without a weld size gives no size and no symbol, never
// the size of the symbol drawn before it.
TEST_F(WeldSymbols, UnsizedConnectionTypeShowsNoSize) {
    ColumnConnectionType[1] = "Single Plate";
    SinglePlates[1].WeldSize = 0.25f;
    BraceWeldSymbols(1);
    EXPECT_EQ(TextsContaining("1/4").size(), 2u) << "welded both sides";
    Clear();
    ColumnConnectionType[1] = "Direct Welding";
    BraceWeldSymbols(1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(Lines().empty());
}

// A gusset on the column only is welded to it, and its symbol gives the
// weld's size; on the clip angles chosen for it, there is no such weld, and
// no beam for the gusset's other weld either: no symbol at all.
TEST_F(WeldSymbols, AGussetOnClipAnglesWithoutABeamHasNoWeldToTheColumn) {
    member[1].Section.clear();
    GussetColumnOnly[3] = -1;
    ColumnConnectionType[3] = "Clip Angles";
    GussetColumnWeld[3] = 0.25f;
    WeldedToColumn[3] = -1;
    BraceWeldSymbols(3);
    EXPECT_EQ(TextsContaining("1/4").size(), 2u) << "welded both sides";
    Clear();
    WeldedToColumn[3] = 0;
    BraceWeldSymbols(3);
    EXPECT_TRUE(TextsContaining("1/4").empty());
    EXPECT_TRUE(TextsContaining("5/16").empty());
}

// The general note: the electrode on an underline at the column's top.
TEST_F(WeldSymbols, GeneralNoteNamesTheElectrode) {
    ElectrodeName = "E70XX";
    Point(5, -7, 40);
    WeldSymbolTable[0].Point[1].X = 10;
    WeldSymbolTable[0].Point[2].X = 0;
    BraceWeldSymbols(0);
    ASSERT_EQ(TextsContaining("All Welds Are E70XX").size(), 1u);
    EXPECT_FLOAT_EQ(WeldSymbolTable[0].Point[1].Y, 40);
    EXPECT_FLOAT_EQ(WeldSymbolTable[0].Point[1].X, GrTextWidth("All Welds Are E70XX"));
}

class BoltDimensions : public ElevationAnnotations {
  protected:
    void SetUp() override {
        ElevationAnnotations::SetUp();
        ClipAngles[1].Position = 1;
        Point(14, 40, -8), Point(12, 7.5f, 9);
        ConnectionBolts[1].Diameter = 0.75f;
        ConnectionBolts[1].SpacingLong = 3;
        for (int i = 1; i <= 4; ++i)
            BoltX[i][1] = 9, BoltY[i][1] = 4.5f - 3 * (i - 1);
    }
};

// Bolt rows: four at 3 read " 3@3=" and the length; two give the length
// only; no rows, a welded or a base joint's beam give no dimension.
TEST_F(BoltDimensions, SpacingTextsAndSkippedMembers) {
    struct Case {
        const char* name;
        int16_t rows;
        int16_t configuration;
        const char* text; ///< "" no dimension
    };
    const Case cases[] = {
        {"four rows", 4, 0, " 3@3=9\""},
        {"two rows", 2, 0, "3\""},
        {"no rows", 0, 0, ""},
        {"base joint beam", 4, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        DimensionTable = {};
        ConnectionBolts[1].Rows = c.rows;
        JointConfiguration = c.configuration;
        BoltSpacingDimensions();
        const std::vector<Primitive> dims = TextsContaining("\"");
        if (*c.text == 0) {
            EXPECT_TRUE(TextsContaining("@").empty());
            EXPECT_FLOAT_EQ(DimensionTable[35].X1, 0);
            continue;
        }
        bool found = false;
        for (const Primitive& p : dims)
            found = found || p.text == c.text;
        EXPECT_TRUE(found);
        EXPECT_EQ(DimensionTable[35].ToPoint, c.rows) << "member 1 uses 35";
        EXPECT_EQ(DimensionTable[101].ToPoint, 491) << "its edge dimension";
    }
}

// The hole legend: the hole words and the plies that have them; standard
// holes print nothing and report it.
TEST_F(BoltDimensions, LegendPhrasesByKindAndPlies) {
    struct Case {
        const char* kind;
        int m;
        const char* hole;
        int16_t p1, p2, p3;
        const char* words;
        const char* phrase;
    };
    const Case cases[] = {
        {"ClipsGussetSide", 1, "SSLN", 1, 1, 0, "Short Slotted Holes Normal to Load Direction",
         " on Beam and Angles"},
        {"ClipsGussetSide", 3, "SSLN", 1, 1, 0, "Short Slotted Holes Normal to Load Direction",
         " on Gusset and Angles"},
        {"Brace", 3, "OVS ", 0, 1, 0, "Oversize Round Holes", " on Brace only"},
        {"Claw", 3, "LSLP", 0, 0, 1, "Long Slotted Holes Parallel to Load Direction",
         " on Brace only"},
        {"End Plate", 3, "STD ", 1, 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.m));
        Clear();
        BoltRecord b;
        b.HoleType = c.hole;
        b.SlottedPly1 = c.p1, b.SlottedPly2 = c.p2, b.SlottedPly3 = c.p3;
        if (std::string(c.kind) == "Brace") BraceBolts[c.m] = b;
        if (std::string(c.kind) == "Claw") ConnectionBolts[9] = b;
        if (std::string(c.kind) == "ClipsGussetSide") ConnectionBolts[30 + c.m] = b;
        if (std::string(c.kind) == "End Plate") EndPlateBolts[c.m] = b;
        std::string kind = c.kind;
        float x = 5, y = 0, printed = -1;
        GrCurrentY(20);
        BoltLegend(c.m, kind, x, y, printed);
        EXPECT_TRUE(kind.empty());
        const std::vector<Primitive> texts = Texts();
        if (*c.words == 0) {
            EXPECT_EQ(printed, 0);
            EXPECT_TRUE(texts.empty());
            continue;
        }
        EXPECT_EQ(printed, 1);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, c.words);
        EXPECT_EQ(texts[1].text, c.phrase);
        EXPECT_FLOAT_EQ(texts[0].x1, 5);
    }
}

class WorkPoints : public ElevationAnnotations {
  protected:
    void SetUp() override {
        ElevationAnnotations::SetUp();
        member[3].Section = "W8X31";
        member[3].Angle = 45;
        MemberSection[3].d = 8;
        member[3].WorkPointX = 0, member[3].WorkPointY = 0;
        Point(45, 20, 24), Point(48, 24, 20);
    }
};

// The work point: "WP" inside an outline circle of half the larger text
// measure, a CIRCLE in DXF; its dimension to the middle of the brace end.
TEST_F(WorkPoints, MarkerAndDimension) {
    DrawWorkPoints();
    ASSERT_EQ(TextsContaining("WP").size(), 1u);
    const float r = 0.5f * std::max(GrTextWidth("WP"), GrTextHeight("WP"));
    int outlines = 0;
    for (const Primitive& p : Circles())
        if (Near(p.radius, r) && p.color == kBoltPen && Near(p.x1, 0)) ++outlines;
    EXPECT_EQ(outlines, 1);
    EXPECT_FLOAT_EQ(X(252), 22);
    EXPECT_FLOAT_EQ(Y(252), 22);
    EXPECT_EQ(DimensionTable[65].FromPoint, 251);

    platform::Open(kDxfChannel, Path("wp.dxf"), platform::OpenMode::Output);
    OutputDevice = "dxf";
    DrawWorkPoints();
    platform::Close(kDxfChannel);
    const std::vector<std::string> lines = FileLines(Path("wp.dxf"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CIRCLE"), 1);
}

// The other face of a rectangular HSS column is dimensioned, a square one's
// is not; with dimensions hidden nothing is drawn.
TEST_F(WorkPoints, RectangularHssColumnFace) {
    member[3].Section.clear();
    SectionType[0] = 4;
    Point(1, -6, -40), Point(4, 6, -40);
    struct Case {
        float d, b;
        bool drawn;
    };
    for (const Case c : {Case{12, 8, true}, Case{10, 10, false}}) {
        SCOPED_TRACE(c.d);
        DimensionTable = {};
        MemberSection[0].d = c.d;
        MemberSection[0].BF = c.b;
        DrawWorkPoints();
        EXPECT_EQ(DimensionTable[111].FromPoint, c.drawn ? 1 : 0);
    }
    Clear();
    ShowDimensions = false;
    MemberSection[0].BF = 8;
    DimensionTable = {};
    DrawWorkPoints();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(DimensionTable[111], DimensionEntry{});
}

// The numbers of the call-outs, weld symbols and dimensions: each routine's
// range is its own, but the bolt edge dimensions reuse the column-only
// gusset offsets' 101..104.
TEST(AnnotationNumbers, RangesOverlapOnlyWhereIntended) {
    using namespace annotation;
    std::map<int, std::set<std::string>> owners;
    for (int m = 3; m <= 6; ++m) {
        for (int j = 0; j <= 6; ++j)
            owners[GussetDimension(m, j)].insert("gusset");
        for (int j = 0; j <= 4; ++j)
            owners[BoltSpacingDimension(m) + j].insert("spacing");
        owners[ClawGroupsDimension(m)].insert("claw");
        owners[WorkPointDimension(m)].insert("work point");
        for (int j = 0; j <= 3; ++j)
            owners[BraceEndViewDimension(m) + j].insert("end view");
        owners[ColumnOnlyOffsetDimension(m)].insert("column only");
        owners[BraceClearanceDimension(m)].insert("clearance");
    }
    for (int m = 1; m <= 6; ++m) {
        owners[ConnectorLengthDimension(m)].insert("connector");
        owners[BoltEdgeDimension(m)].insert("edge");
    }
    owners[BoltSpacingDimension(1)].insert("spacing");
    owners[BoltSpacingDimension(2)].insert("spacing");
    owners[HssColumnFaceDimension].insert("hss");
    for (const auto& [n, who] : owners) {
        SCOPED_TRACE(n);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, DimensionLast);
        if (n >= 101 && n <= 104)
            EXPECT_EQ(who, (std::set<std::string>{"edge", "column only"}));
        else
            EXPECT_EQ(who.size(), 1u);
    }
    EXPECT_EQ(BoltSpacingDimension(1), 35);
    EXPECT_EQ(BoltSpacingDimension(3), 37);
    EXPECT_EQ(BoltSpacingDimension(6), 52);
    std::set<int> callouts;
    for (int m = 0; m <= 6; ++m)
        callouts.insert(MemberCallout(m));
    for (int m = 1; m <= 6; ++m)
        callouts.insert(ConnectorCallout(m));
    for (int m = 3; m <= 6; ++m)
        callouts.insert({ClawCallout(m), WebPlateCallout(m), GussetCallout(m)});
    EXPECT_EQ(callouts.size(), 7u + 6u + 12u);
    EXPECT_EQ(*callouts.rbegin(), 24);
    EXPECT_LE(FlangeWeldSymbol(6), 24);
    EXPECT_EQ(ToeWeldSymbol(6) + 1, FlangeWeldSymbol(1));
}

class PrintedFrame : public ElevationAnnotations {
  protected:
    void SetUp() override {
        ElevationAnnotations::SetUp();
        platform::Printer().SetCanvas(std::make_unique<platform::RecordingCanvas>());
        OutputDevice = "hardcopy";
        Units = "US";
        DrawingScale = 0.5f;
        MarginTop = MarginBottom = MarginLeft = MarginRight = 0.5f;
        ViewLeft = -100, ViewRight = 100, ViewTop = 150, ViewBottom = -150;
        PrintViewLeft = -120, PrintViewRight = 120, PrintViewTop = 160, PrintViewBottom = -160;
        ScaleTitle = "ELEVATION";
    }
    static std::vector<Primitive> Printed(PrimitiveKind kind) {
        return OfKind(platform::Printer(), kind);
    }
};

// On an 8.5 x 11 page at 1/2" = 1', margins 0.5: the frame's left edge
// 90 in. left of the centre; the scale title at 8 points at least.
TEST_F(PrintedFrame, FrameAtTheMarginsAndTitleAtEightPoints) {
    platform::Printer().SetFontSize(6);
    DrawPrintedFrame();
    const std::vector<Primitive> boxes = Printed(PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(std::min(boxes[0].x1, boxes[0].x2), -90);
    EXPECT_FLOAT_EQ(std::max(boxes[0].x1, boxes[0].x2), 90);
    EXPECT_EQ(Printed(PrimitiveKind::FilledBox).size(), 4u) << "the white strips";
    const std::vector<Primitive> texts = Printed(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ELEVATION");
    EXPECT_FLOAT_EQ(texts[0].state.font.size, 8);
    EXPECT_TRUE(texts[0].state.font.underline);
}

// The K-brace notice: a message and the text three times the font, centred
// on the column line, on every pass; the start-up preference keeps it off.
TEST_F(PrintedFrame, KBraceNoticeCentredAtThreeTimesTheFont) {
    OutputDevice = "Ekran";
    member[1].Section.clear();
    member[3].Section = member[4].Section = "W8X31";
    KBraceNotice();
    EXPECT_TRUE(TextsContaining("K-BRACE").empty()) << "off from start-up";
    KBraceNoteOff = 0;
    KBraceNotice();
    KBraceNotice();
    EXPECT_EQ(prompts_.Messages(),
              (std::vector<std::string>(
                  2, "Note that K-Brace connection has not yet been fully implemented.")));
    const std::vector<Primitive> texts = TextsContaining("K-BRACE NOT DESIGNED");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].state.font.size, 30);
    Area().SetFontSize(30);
    EXPECT_NEAR(texts[0].x1, -Area().TextWidth("K-BRACE NOT DESIGNED") / 2, 1e-3);
    EXPECT_FLOAT_EQ(texts[0].y1, 0);
}

} // namespace
} // namespace brace_graphics_test
