#include "brace/graphics/view_scale.h"

#include "brace/kernel/number_text.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/units.h"
#include "brace_graphics_fixture.h"
#include "platform/forms/screen.h"
#include "windows/scale_form.h"

namespace brace_graphics_test {
namespace {

using namespace brace;

void SetView(float left, float top, float right, float bottom) {
    ViewLeft = left, ViewTop = top, ViewRight = right, ViewBottom = bottom;
}

// A window of another shape than the drawing area grows about its centre,
// whether the area is wider or taller than the window (never distorted).
TEST_F(BraceGraphicsTest, ViewWindowGrowsAboutItsCentreToTheAreaShape) {
    struct Case {
        float areaW, areaH;             // twips
        float left, top, right, bottom; // the window asked for
        float width, height;            // the window drawn
    };
    const Case cases[] = {
        {9000, 6000, 0, 20, 10, 0, 30, 20}, // 600 x 400: 10 x 20 becomes 30 wide
        {9000, 6000, 10, 0, 0, 20, 30, 20}, // corners given the other way round
        {6000, 9000, 0, 10, 20, 0, 20, 30}, // taller than wide: 20 x 10 becomes 30 high
        {9000, 6000, 0, 10, 30, 0, 30, 20}, // wide window: higher
    };
    for (const Case& c : cases) {
        Reset();
        Area().SetDeviceSize(c.areaW, c.areaH);
        SetView(c.left, c.top, c.right, c.bottom);
        const float cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
        GrScale();
        EXPECT_FLOAT_EQ(ViewRight - ViewLeft, c.width);
        EXPECT_FLOAT_EQ(ViewTop - ViewBottom, c.height);
        EXPECT_FLOAT_EQ((ViewLeft + ViewRight) / 2, cx);
        EXPECT_FLOAT_EQ((ViewTop + ViewBottom) / 2, cy);
        EXPECT_FLOAT_EQ(Area().ScaleLeft(), ViewLeft);
        EXPECT_FLOAT_EQ(Area().ScaleHeight(), ViewBottom - ViewTop);
    }
}

// A rubber band smaller than LengthFactor brings the saved window back and
// ends the zoom; the area keeps its scale.
TEST_F(BraceGraphicsTest, TinyZoomRestoresTheSavedViewAndEndsZoom) {
    SavedViewLeft.value = 1.0f, SavedViewRight.value = 61.0f;
    SavedViewTop.value = 40.0f, SavedViewBottom.value = 0.0f;
    ZoomInMode = -1;
    platform::SetMousePointer(platform::kSizeAllPointer);
    SetView(5, 5.8f, 5.8f, 5);
    const float keptScaleLeft = Area().ScaleLeft();
    GrScale();
    EXPECT_EQ(ZoomInMode, 0);
    EXPECT_EQ(platform::MousePointer(), platform::kArrowPointer);
    EXPECT_TRUE(RedesignFlag);
    EXPECT_FLOAT_EQ(ViewLeft, 1);
    EXPECT_FLOAT_EQ(ViewRight, 61);
    EXPECT_FLOAT_EQ(ViewTop, 40);
    EXPECT_FLOAT_EQ(Area().ScaleLeft(), keptScaleLeft);
}

// A window refused as too small, in a zoom or not, leaves the screen clean:
// the redraw that follows draws the joint at the kept scale, and over the
// picture it would show it twice.
TEST_F(BraceGraphicsTest, RefusedWindowLeavesTheScreenToBeDrawnOnce) {
    for (const int16_t zoom : {-1, 0}) {
        SCOPED_TRACE(zoom);
        SavedViewLeft.value = 1.0f, SavedViewRight.value = 61.0f;
        SavedViewTop.value = 40.0f, SavedViewBottom.value = 0.0f;
        ZoomInMode = zoom;
        Area().Line(0, 0, 10, 10);
        ASSERT_FALSE(Recorded(Area()).empty());
        SetView(5, 5.8f, 5.8f, 5);
        GrScale();
        EXPECT_TRUE(Recorded(Area()).empty());
    }
}

// Standard scales from the ratio of window to page.
TEST_F(BraceGraphicsTest, StandardScalesFromTheRatio) {
    EXPECT_EQ(StandardUsScale(20).s, 24);
    EXPECT_EQ(StandardUsScale(20).caption, "1/2");
    EXPECT_EQ(StandardUsScale(11.9f).caption, "1");
    EXPECT_EQ(StandardUsScale(191).caption, "1/16");
    EXPECT_EQ(StandardUsScale(300).s, 300);
    EXPECT_EQ(StandardUsScale(300).caption, f_(12.0f / 300, 1, 6));
    EXPECT_EQ(StandardMetricScale(12.3f), 10);
    EXPECT_EQ(StandardMetricScale(15), 10);
    EXPECT_EQ(StandardMetricScale(15.2f), 20);
    EXPECT_EQ(StandardMetricScale(1000), 1000);
    EXPECT_EQ(StandardMetricScale(1234), 1234);
}

// A US letter page with half-inch margins and a 150 x 100 window: the
// half-inch scale, its title, and a printed window 24 x 7.5 wide.
TEST_F(BraceGraphicsTest, UsPrintingChoosesTheHalfInchScale) {
    OutputDevice = "hardcopy";
    ScalingForDesign = -1;
    MarginLeft = MarginRight = MarginTop = MarginBottom = 0.5f;
    SetView(0, 100, 150, 0);
    GrScale();
    EXPECT_EQ(DrawingScaleCaption, "1/2\"=1'");
    EXPECT_EQ(ScaleTitle, "Scale: 1/2\"=1'");
    EXPECT_EQ(ScaleForm().DrawingScale(0).Text(), "1/2");
    EXPECT_FLOAT_EQ(PrintViewRight - PrintViewLeft, 180);
    EXPECT_FLOAT_EQ(PrintViewTop - PrintViewBottom, 240);
    EXPECT_FLOAT_EQ((PrintViewLeft + PrintViewRight) / 2, 75);
    EXPECT_FLOAT_EQ(platform::Printer().ScaleWidth(), 180);
    EXPECT_FLOAT_EQ(platform::Printer().ScaleHeight(), -240);
    // A scale typed at an earlier print holds.
    DrawingScale = 0.25f;
    GrScale();
    EXPECT_FLOAT_EQ(PrintViewRight - PrintViewLeft, 48 * 7.5f);
}

// Metric: the ratio rounded up to a standard 1:n, or kept beyond 1:1000.
TEST_F(BraceGraphicsTest, MetricPrintingChoosesAStandardRatio) {
    Units = "Metric";
    LengthFactor = 25;
    OutputDevice = "hardcopy";
    ScalingForDesign = -1;
    MarginLeft = MarginRight = MarginTop = MarginBottom = 0;
    const float pageW = platform::Printer().Width() / 56.7f;
    struct Case {
        float ratio;
        const char* caption;
        const char* title;
        const char* box;
    };
    // A ratio that is a standard one (20, 1000) is written like any other
    // standard scale, without the blank of the number text.
    for (const Case& c : {Case{12.3f, "1/10", "Scale: 1 mm = 10 mm", "10 mm"},
                          Case{20, "1/20", "Scale: 1 mm = 20 mm", "20 mm"},
                          Case{1000, "1/1000", "Scale: 1 mm = 1000 mm", "1000 mm"},
                          Case{1233.5f, "1/ 1234", "Scale: 1 mm = 1234 mm", " 1234 mm"}}) {
        SCOPED_TRACE(c.ratio);
        // The window a little under the ratio, so that rounding up lands on it.
        SetView(0, 100, (c.ratio - 0.01f) * pageW, 0);
        GrScale();
        EXPECT_EQ(DrawingScaleCaption, c.caption);
        EXPECT_EQ(ScaleTitle, c.title);
        EXPECT_EQ(ScaleForm().DrawingScale(1).Text(), c.box);
    }
}

// Margins that leave no page scale nothing (and divide by nothing).
TEST_F(BraceGraphicsTest, MarginsLeavingNoPageScaleNothing) {
    OutputDevice = "hardcopy";
    ScalingForDesign = -1;
    MarginLeft = MarginRight = 5;
    SetView(0, 100, 150, 0);
    GrScale();
    EXPECT_EQ(ScaleTitle, "");
    EXPECT_EQ(PrintViewRight, 0);
}

// A batch drawing starts its record file with the view window; an id that
// would leave the batch folder gets no file.
TEST_F(BraceGraphicsTest, BatchDrawingRecordFileStaysInItsFolder) {
    OutputDevice = "Interface";
    InterfaceFolder = folder_.string();
    SetView(0, 20, 30, 0);
    InterfaceConnectionId = "C1";
    GrScale();
    ASSERT_TRUE(platform::IsOpen(kDrawingRecordChannel));
    platform::Close(kDrawingRecordChannel);
    EXPECT_EQ(FileLines(Path("C1.grp")), std::vector<std::string>{"0,20,30,0"});
    InterfaceConnectionId = "../escape";
    GrScale();
    EXPECT_FALSE(platform::IsOpen(kDrawingRecordChannel));
    EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape.grp"));
}

// Each view of a batch drawing starts its record file again: only the last
// view's records are left, also when the file open on the name was removed
// or replaced meanwhile, and a shorter start leaves none of a longer one.
TEST_F(BraceGraphicsTest, EachBatchViewStartsTheRecordFileAgain) {
    OutputDevice = "Interface";
    InterfaceFolder = folder_.string();
    InterfaceConnectionId = "C2";
    const std::string grp = Path("C2.grp");
    platform::Open(kDrawingRecordChannel, grp, platform::OpenMode::Output)
        .Print("a stale line of a run before, longer than the start of any view");
    SetView(0, 20, 30, 0);
    GrScale();
    platform::Ch(kDrawingRecordChannel).Print("elevation line");
    SetView(-60, 40, 0, 0);
    GrScale();
    platform::Close(kDrawingRecordChannel);
    EXPECT_EQ(FileLines(grp), std::vector<std::string>{"-60,40,0,0"});

    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        SetView(-60, 40, 0, 0);
        GrScale();
        std::filesystem::remove(grp);
        if (replaced) std::ofstream(grp) << "someone else's file\n";
        SetView(0, 20, 30, 0);
        GrScale();
        platform::Close(kDrawingRecordChannel);
        EXPECT_EQ(FileLines(grp), std::vector<std::string>{"0,20,30,0"});
    }
}

// DXF takes the window as its extents and keeps what the area shows.
TEST_F(BraceGraphicsTest, DxfTakesTheWindowAsItsExtents) {
    OutputDevice = "Ekran";
    GrLine(1, 1, 2, 2, 0);
    OutputDevice = "dxf";
    SetView(0, 20, 30, 0);
    GrScale();
    EXPECT_FLOAT_EQ(DxfExtMinX, 0);
    EXPECT_FLOAT_EQ(DxfExtMaxX, 30);
    EXPECT_FLOAT_EQ(DxfExtMaxY, 20);
    EXPECT_FLOAT_EQ(DxfExtMinY, 0);
    EXPECT_EQ(Recorded(Area()).size(), 1u);
}

} // namespace
} // namespace brace_graphics_test
