#include "brace/graphics/primitives.h"

#include "brace/graphics/dxf_entities.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "brace/windows/kes_brace.h"
#include "brace_graphics_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brace_graphics_test {
namespace {

using namespace brace;

// Each target routes a colour, a text width and a line its own way; an
// unknown target draws and measures nothing.
TEST_F(BraceGraphicsTest, EachOutputDeviceRoutesColourWidthAndLines) {
    Area().SetFontSize(10);
    const float screenWidth = Area().TextWidth("W 5");
    struct Case {
        const char* device;
        int32_t colour;
        float width;
        bool onScreen, onPrinter;
    };
    const Case cases[] = {
        {"", platform::QBColor(5), screenWidth, true, false},
        {"Ekran", platform::QBColor(5), screenWidth, true, false},
        {"Interface", platform::QBColor(5), screenWidth, true, false},
        {"hardcopy", 0, platform::Printer().TextWidth("W 5"), false, true},
        {"dxf", 5, 2 * screenWidth, false, false},
        {"x", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Reset();
        Area().SetFontSize(10);
        OutputDevice = c.device;
        EXPECT_EQ(GrColor(5), c.colour);
        EXPECT_FLOAT_EQ(GrTextWidth("W 5"), c.width);
        GrLine(10, 10, 20, 20, 4);
        // Whatever the target, the font dialog opens at the size in use.
        GrSetFontSize(6.5f);
        EXPECT_FLOAT_EQ(KesBrace().DialogFont.size, 6.5f);
        KesBrace().DialogFont.size = 8;
        EXPECT_EQ(OfKind(Area(), PrimitiveKind::Line).size(), c.onScreen ? 1u : 0u);
        EXPECT_EQ(OfKind(platform::Printer(), PrimitiveKind::Line).size(), c.onPrinter ? 1u : 0u);
    }
    OutputDevice = "x";
    EXPECT_EQ(GrTextHeight("5"), 0);
    EXPECT_EQ(GrFontSize(), 0);
    EXPECT_EQ(GrGetCurrentY(), 0);
}

struct DashCase {
    const char* name;
    int16_t style;
    float x2;
    bool metric;
    std::vector<float> starts; ///< x of each dash, in drawing order
    float dash;                ///< length of each
};

// A styled line becomes solid dashes of a twentieth of its length, at most
// LengthFactor long; dash-dot fills every third gap; each dash is a record.
TEST_F(BraceGraphicsTest, StyledLinesBecomeSolidDashesEachRecorded) {
    auto every = [](float from, float step, int count) {
        std::vector<float> v;
        for (int k = 0; k < count; ++k)
            v.push_back(from + k * step);
        return v;
    };
    std::vector<float> dashDot = every(0, 1, 10);
    for (float x : {0.5f, 3.5f, 6.5f, 9.5f})
        dashDot.push_back(x);
    const DashCase cases[] = {
        {"short dash", 1, 10, false, every(0, 1, 10), 0.5f},
        {"short dot", 2, 10, false, every(0, 1, 10), 0.5f},
        {"short dash-dot", 3, 10, false, dashDot, 0.5f},
        {"long, step capped at 1 in.", 1, 100, false, every(0, 2, 50), 1},
        {"metric, step capped at 25 mm", 1, 1000, true, every(0, 50, 20), 25},
        {"zero length", 1, 0, false, {}, 0},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        LengthFactor = c.metric ? 25.0f : 1.0f;
        OutputDevice = "Interface";
        const std::string grp = Path("dashes.grp");
        platform::Open(kDrawingRecordChannel, grp, platform::OpenMode::Output);
        GrDrawStyle(c.style);
        GrLine(0, 0, c.x2, 0, 255);
        platform::Close(kDrawingRecordChannel);
        const std::vector<Primitive> lines = OfKind(Area(), PrimitiveKind::Line);
        ASSERT_EQ(lines.size(), c.starts.size());
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_NEAR(lines[k].x1, c.starts[k], 1e-4) << k;
            EXPECT_NEAR(lines[k].x2 - lines[k].x1, c.dash, 1e-4) << k;
            EXPECT_EQ(lines[k].state.drawStyle, platform::kSolid);
        }
        const std::vector<std::string> records = FileLines(grp);
        ASSERT_EQ(records.size(), c.starts.size());
        if (!records.empty()) {
            EXPECT_EQ(records[0], "\"LINE\",0,0," + platform::ShortestNumberText(c.dash) +
                                      ",0,255,\"\",\"SOLID\"");
        }
        EXPECT_EQ(Area().DrawStyle(), c.style) << "the caller's style comes back";
    }
}

// A dashed line that runs far out of the view window is drawn only where the
// window shows it: the dashes that reach into it are those of the whole
// line's pattern, and no dash lies out beyond a step's slack. Without a
// window (a view narrower than LengthFactor) the whole line is drawn.
TEST_F(BraceGraphicsTest, DashedLinesFarOutOfTheViewDrawOnlyTheDashesTheViewShows) {
    struct Case {
        const char* name;
        int16_t style;
        float x1, y1, x2, y2;
        bool view; ///< the view window -50..50 square, else none
    };
    const Case cases[] = {
        {"from inside to far out", platform::kDash, 0, 0, 0, 98000, true},
        {"across, far out both ends", platform::kDashDotDot, 7, -49000, 7, 49000, true},
        {"slanted, far out both ends", platform::kDashDot, -30000, -30000, 30000, 30000, true},
        {"wholly outside", platform::kDash, 200, -1000, 200, 1000, true},
        {"wholly inside", platform::kDashDot, -40, -3, 40, 3, true},
        {"no view window", platform::kDash, 0, 0, 0, 900, false},
    };
    auto draw = [](const Case& c, bool view) {
        Reset();
        LengthFactor = 1;
        ViewLeft = ViewBottom = view ? -50.0f : 0.0f;
        ViewRight = ViewTop = view ? 50.0f : 0.0f;
        OutputDevice = "Ekran";
        GrDrawStyle(c.style);
        GrLine(c.x1, c.y1, c.x2, c.y2, 4);
        return OfKind(Area(), PrimitiveKind::Line);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Primitive> whole = draw(c, false);
        const std::vector<Primitive> shown = draw(c, c.view);
        auto meets = [](const Primitive& p, float slack) {
            return std::max(p.x1, p.x2) >= -50 - slack && std::min(p.x1, p.x2) <= 50 + slack &&
                   std::max(p.y1, p.y2) >= -50 - slack && std::min(p.y1, p.y2) <= 50 + slack;
        };
        if (!c.view) {
            EXPECT_EQ(shown.size(), whole.size());
            EXPECT_GT(shown.size(), 400u);
            continue;
        }
        // Every dash of the whole line inside the window is drawn, at its
        // place; the slack lets one dash either side of the edge through.
        std::vector<std::pair<float, float>> inside, drawn;
        for (const Primitive& p : whole)
            if (meets(p, 0)) inside.emplace_back(p.x1, p.y1);
        int out = 0, missing = 0;
        for (const Primitive& p : shown) {
            out += meets(p, 3) ? 0 : 1;
            drawn.emplace_back(p.x1, p.y1);
        }
        for (const auto& start : inside)
            missing += std::find(drawn.begin(), drawn.end(), start) == drawn.end() ? 1 : 0;
        EXPECT_EQ(out, 0) << "dashes out beyond the window";
        EXPECT_EQ(missing, 0) << "dashes of the window left out or moved";
        EXPECT_LE(drawn.size(), inside.size() + 6);
        EXPECT_EQ(Area().DrawStyle(), c.style);
    }
}

// Through the drawing records and the DXF file the same: a line running
// 98000 in. out gives a few dozen dashes, not tens of thousands.
TEST_F(BraceGraphicsTest, DashesFarOutOfTheViewAreNeitherRecordedNorWritten) {
    LengthFactor = 1;
    ViewLeft = ViewBottom = -50;
    ViewRight = ViewTop = 50;
    OutputDevice = "Interface";
    const std::string grp = Path("far.grp");
    platform::Open(kDrawingRecordChannel, grp, platform::OpenMode::Output);
    GrDrawStyle(platform::kDashDotDot);
    GrLine(7, -49000, 7, 49000, 255);
    platform::Close(kDrawingRecordChannel);
    const std::size_t records = FileLines(grp).size();
    EXPECT_GT(records, 40u);
    EXPECT_LT(records, 100u);

    const std::string dxf = Path("far.dxf");
    platform::Open(kDxfChannel, dxf, platform::OpenMode::Output);
    OutputDevice = "dxf";
    GrLine(7, -49000, 7, 49000, 255);
    OutputDevice = "Ekran";
    platform::Close(kDxfChannel);
    const std::vector<std::string> lines = FileLines(dxf);
    const auto entities = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("LINE") != std::string::npos;
    });
    EXPECT_EQ(std::size_t(entities), records);

    // On the printer the printed window is the printer's own scale.
    platform::Printer().Scale(-50, 50, 50, -50);
    OutputDevice = "hardcopy";
    GrLine(7, -49000, 7, 49000, 255);
    OutputDevice = "Ekran";
    EXPECT_EQ(OfKind(platform::Printer(), PrimitiveKind::Line).size(), records);
}

// 0 to -2 pi is the outline of a full circle, recorded as 0 to 2 pi; 0 to
// 2 pi is a disc; anything else an arc.
TEST_F(BraceGraphicsTest, CircleAnglesGiveOutlineDiscOrArc) {
    OutputDevice = "Interface";
    const std::string grp = Path("circles.grp");
    platform::Open(kDrawingRecordChannel, grp, platform::OpenMode::Output);
    GrCircle(5, 5, 2, 9, 0, -2 * Pi);
    GrCircle(5, 5, 2, 9, 0, 2 * Pi);
    GrCircle(5, 5, 2, 9, 0.5f, 1.5f);
    platform::Close(kDrawingRecordChannel);
    const std::vector<Primitive> circles = OfKind(Area(), PrimitiveKind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].state.fillStyle, platform::kFillTransparent);
    EXPECT_FALSE(circles[0].start.has_value());
    EXPECT_EQ(circles[1].state.fillStyle, platform::kFillSolid);
    EXPECT_EQ(circles[1].state.fillColor, 9);
    ASSERT_TRUE(circles[2].start.has_value());
    EXPECT_FLOAT_EQ(*circles[2].start, 0.5f);
    EXPECT_EQ(Area().FillStyle(), platform::kFillTransparent);
    const std::vector<std::string> records = FileLines(grp);
    ASSERT_EQ(records.size(), 3u);
    const std::string fullTurn = "\"CIRCLE\",5,5,2,9,0," + platform::ShortestNumberText(2 * Pi);
    EXPECT_EQ(records[0], fullTurn);
    EXPECT_EQ(records[1], fullTurn);
    EXPECT_EQ(records[2], "\"CIRCLE\",5,5,2,9,0.5,1.5");
}

// Coordinates that are no number or far beyond any joint draw nothing, and
// the pass goes on with the next element.
TEST_F(BraceGraphicsTest, UnusableCoordinatesDrawNothingAndThePassGoesOn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* device : {"Ekran", "hardcopy"}) {
        SCOPED_TRACE(device);
        Reset();
        OutputDevice = device;
        GrLine(nan, 0, 10, 10, 1);
        GrLine(0, 0, 3e30f, 10, 1, "BF");
        GrCircle(0, nan, 1, 1, 0, 2 * Pi);
        GrCurrentX(nan);
        GrLine(1, 1, 2, 2, 1);
        platform::Surface& device_ = OutputDevice == "hardcopy"
                                         ? static_cast<platform::Surface&>(platform::Printer())
                                         : Area();
        EXPECT_EQ(Recorded(device_).size(), 1u);
        EXPECT_FLOAT_EQ(device_.CurrentX(), 2);
    }
}

// The printer leaves off a text that does not lie wholly inside the view
// window; the screen shows it; both grow the extents by what they printed.
TEST_F(BraceGraphicsTest, PrinterLeavesOffTextsOutsideTheViewWindow) {
    ViewLeft = 0, ViewRight = 100, ViewTop = 100, ViewBottom = 0;
    platform::PrinterSurface& printer = platform::Printer();
    printer.Scale(0, 100, 100, 0);
    for (const char* device : {"Ekran", "hardcopy"}) {
        SCOPED_TRACE(device);
        OutputDevice = device;
        DrawMinX = DrawMaxX = DrawMinY = DrawMaxY = 0;
        GrCurrentX(98);
        GrCurrentY(50);
        GrPrint("WWWW");
        const bool printer_ = OutputDevice == "hardcopy";
        const platform::Surface& s = printer_ ? static_cast<platform::Surface&>(printer) : Area();
        EXPECT_EQ(OfKind(s, PrimitiveKind::Text).size(), printer_ ? 0u : 1u);
        EXPECT_EQ(DrawMaxX > 98, !printer_);
    }
}

// Measured texts lie where the same sequence drawn for real prints them,
// each next text from the point the one before it left; while measuring no
// target gets an element, a drawing record or a DXF entity, and the
// extents stay.
TEST_F(BraceGraphicsTest, MeasuredTextsLieWherePrintedOnesDoAndNothingIsDrawn) {
    ViewLeft = 0, ViewRight = 150, ViewTop = 100, ViewBottom = 0;
    platform::Printer().Scale(0, 100, 150, 0);
    const auto sequence = [] {
        GrLine(1, 1, 60, 60, 255);
        GrCircle(30, 30, 5, 255, 0, 2 * Pi);
        GrCurrentX(10);
        GrCurrentY(50);
        GrPrint("Column Gage: 3.75 in.");
        GrCurrentX(10);
        GrCurrentY(GrGetCurrentY() - 2);
        GrPrint("(8) Bolts");
    };
    for (const char* device : {"Ekran", "Interface", "hardcopy", "dxf"}) {
        SCOPED_TRACE(device);
        const std::string grp = Path(std::string(device) + ".grp");
        const std::string dxf = Path(std::string(device) + ".dxf");
        platform::Open(kDrawingRecordChannel, grp, platform::OpenMode::Output);
        platform::Open(kDxfChannel, dxf, platform::OpenMode::Output);
        OutputDevice = device;
        DrawMinX = DrawMaxX = DrawMinY = DrawMaxY = 0;
        StartMeasuringTexts();
        sequence();
        const std::vector<PrintedText> measured = StopMeasuringTexts();
        platform::Close(kDrawingRecordChannel);
        platform::Close(kDxfChannel);
        EXPECT_TRUE(Recorded(Area()).empty());
        EXPECT_TRUE(Recorded(platform::Printer()).empty());
        EXPECT_TRUE(FileLines(grp).empty());
        EXPECT_TRUE(FileLines(dxf).empty());
        EXPECT_EQ(DrawMaxX, 0);
        platform::Open(kDrawingRecordChannel, grp, platform::OpenMode::Output);
        platform::Open(kDxfChannel, dxf, platform::OpenMode::Output);
        StartRecordingTexts();
        sequence();
        StopRecordingTexts();
        OutputDevice = "Ekran";
        platform::Close(kDrawingRecordChannel);
        platform::Close(kDxfChannel);
        const std::vector<PrintedText>& printed = PrintedTexts();
        ASSERT_EQ(measured.size(), 2u);
        ASSERT_EQ(printed.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(measured[i].left, printed[i].left) << i;
            EXPECT_FLOAT_EQ(measured[i].top, printed[i].top) << i;
            EXPECT_FLOAT_EQ(measured[i].right, printed[i].right) << i;
            EXPECT_FLOAT_EQ(measured[i].bottom, printed[i].bottom) << i;
        }
        // The real pass reaches the files the measuring left empty.
        if (std::string(device) == "Interface") EXPECT_GT(FileLines(grp).size(), 2u);
        if (std::string(device) == "dxf") EXPECT_GT(FileLines(dxf).size(), 2u);
        Area().SetCanvas(std::make_unique<platform::RecordingCanvas>());
        platform::Printer().SetCanvas(std::make_unique<platform::RecordingCanvas>());
    }
}

} // namespace
} // namespace brace_graphics_test
