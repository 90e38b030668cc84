// The main window's layout: where its parts stand at design time, the layout
// at a new window size, and the section frame dragged over the drawing.
#include "tests/brace/ui/main/main_window_fixture.h"

#include "brace/ui/main/commands.h"
#include "brace/ui/main/section_frame_drag.h"

#include <vector>

#include <initializer_list>

namespace {

using namespace brace;
using brace_ui_test::BraceWindowTest;

class WindowLayoutTest : public BraceWindowTest {
  protected:
    /// The tops of the member panel's controls that move with its height.
    static std::vector<float> PanelTops() {
        KesBraceForm& f = KesBrace();
        std::vector<float> tops;
        for (platform::Control* c : std::initializer_list<platform::Control*>{
                 &f.prop(0), &f.prop(5), &f.prop(9), &f.prop(11), &f.proptyp(13), &f.WebOrient(1),
                 &f.PropType, &f.BraceOsl, &f.AutoGusset, &f.Frame1, &f.GussetWeldedOrBolted,
                 &f.AXialForceFrame, &f.TransferForceFrame})
            tops.push_back(c->Top());
        return tops;
    }
};

/// Whether `inner` lies wholly inside a container of the given size.
bool InsideOf(const platform::Control& inner, float width, float height) {
    return inner.Left() >= 0 && inner.Top() >= 0 && inner.Left() + inner.Width() <= width &&
           inner.Top() + inner.Height() <= height;
}

TEST_F(WindowLayoutTest, SketchPanelAndDrawingAreaStandSideBySide) {
    KesBraceForm& f = KesBrace();
    const platform::PictureBox& sketch = f.geometry(0);
    // The sketch keeps its user scale's proportions, so arrows keep their angles.
    EXPECT_NEAR(sketch.Width() / sketch.Height(), 480.0f / 312.0f, 0.01f);
    for (int16_t k = 0; k <= 2; ++k) {
        EXPECT_EQ(f.geometry(k).Width(), f.Property.Width()) << k;
        EXPECT_EQ(f.ConfigType(k).Top() + f.ConfigType(k).Height(), sketch.Top()) << k;
    }
    EXPECT_LE(sketch.Top() + sketch.Height(), f.Property.Top());
    EXPECT_GE(f.Resim.Left(), f.Property.Left() + f.Property.Width());
    EXPECT_EQ(f.Resim.Left() + f.Resim.Width(), f.ScaleWidth());
    EXPECT_EQ(f.Property.Top() + f.Property.Height(), f.ScaleHeight());
    // Every control of the panel and of the section frame has a size and
    // lies inside its container.
    for (const platform::Control* frame : std::initializer_list<const platform::Control*>{
             &f.Property, &f.SectionsFrame, &f.Instructions}) {
        for (const platform::Control* c : frame->Children()) {
            // The panel's spare captions never show.
            if (c->Name() == "proptyp" && (c->Index() == 3 || c->Index() == 6 || c->Index() == 10))
                continue;
            EXPECT_GT(c->Width(), 0) << c->Name() << c->Index();
            EXPECT_GT(c->Height(), 0) << c->Name() << c->Index();
            EXPECT_TRUE(InsideOf(*c, frame->Width(), frame->Height())) << c->Name() << c->Index();
        }
    }
    // The section frame floats over the drawing, not over the panel.
    EXPECT_GE(f.SectionsFrame.Left(), f.Resim.Left());
}

TEST_F(WindowLayoutTest, ResizeFillsTheWindowAndKeepsThePanelRowsInProportion) {
    KesBraceForm& f = KesBrace();
    const float panelBefore = f.Property.Height();
    const std::vector<float> topsBefore = PanelTops();
    const float axialHeight = f.AXialForceFrame.Height();
    f.SetInsideSize(18000, 12000);
    KesBrace_Form_Resize();
    const float panelAfter = 12000 - f.Property.Top();
    EXPECT_EQ(f.Property.Height(), panelAfter);
    EXPECT_EQ(f.Resim.Width(), 18000 - f.Resim.Left());
    EXPECT_EQ(f.Resim.Height(), 12000 - f.Resim.Top());
    const float ratio = panelAfter / panelBefore;
    const std::vector<float> topsAfter = PanelTops();
    for (std::size_t i = 0; i < topsBefore.size(); ++i)
        EXPECT_NEAR(topsAfter[i], topsBefore[i] * ratio, 0.5f) << i;
    EXPECT_NEAR(f.AXialForceFrame.Height(), axialHeight * ratio, 0.5f);
    // The scroll bars stay at the drawing area's edges, the instructions at
    // its right.
    EXPECT_EQ(f.VSResim.Left() + f.VSResim.Width(), f.Resim.Width());
    EXPECT_EQ(f.HSResim.Top() + f.HSResim.Height(), f.Resim.Height());
    EXPECT_EQ(f.Instructions.Left(), f.Resim.Width() - f.Instructions.Width() - f.VSResim.Width());
    for (int16_t k = 0; k <= 2; ++k) {
        EXPECT_EQ(f.geometry(k).Width(), f.Property.Width()) << k;
        EXPECT_EQ(f.ConfigType(k).Left(), f.Property.Width() / 3 * k) << k;
    }
    // The layout at an unchanged size changes nothing.
    KesBrace_Form_Resize();
    EXPECT_EQ(PanelTops(), topsAfter);
}

TEST_F(WindowLayoutTest, MinimisedWindowAndEmptyPanelLeaveThePlacesAsTheyAre) {
    KesBraceForm& f = KesBrace();
    const std::vector<float> tops = PanelTops();
    const float width = f.Resim.Width();
    f.SetWindowState(platform::kWindowMinimized);
    f.SetInsideSize(18000, 12000);
    KesBrace_Form_Resize();
    EXPECT_EQ(f.Resim.Width(), width);
    EXPECT_EQ(PanelTops(), tops);
    // A panel of no height gives no proportion to move by.
    f.SetWindowState(platform::kWindowNormal);
    f.Property.SetHeight(0);
    KesBrace_Form_Resize();
    EXPECT_EQ(PanelTops(), tops);
    EXPECT_EQ(f.Property.Height(), 12000 - f.Property.Top());
}

TEST_F(WindowLayoutTest, SectionFrameDraggedOverTheDrawingLandsWhereItIsLetGo) {
    KesBraceForm& f = KesBrace();
    // The drawing's scale runs upwards, as the joint is drawn.
    f.Resim.Scale(-100, 50, 100, -50);
    const float left = f.SectionsFrame.Left(), top = f.SectionsFrame.Top();
    // A drop without a drag moves nothing.
    KesBrace_Resim_DragDrop(0, 0);
    EXPECT_EQ(f.SectionsFrame.Left(), left);
    KesBrace_SectionsFrame_MouseDown(1, 0, 300, 150);
    KesBrace_SectionsFrame_MouseUp(1, 0, 1300, 650);
    EXPECT_NEAR(f.SectionsFrame.Left(), left + 1000, 0.5f);
    EXPECT_NEAR(f.SectionsFrame.Top(), top + 500, 0.5f);
    // Dropped at the drawing's centre, the point where it was taken lands
    // there.
    KesBrace_SectionsFrame_MouseDown(1, 0, 300, 150);
    KesBrace_Resim_DragDrop(0, 0);
    EXPECT_NEAR(f.SectionsFrame.Left(), f.Resim.Left() + f.Resim.Width() / 2 - 300, 0.5f);
    EXPECT_NEAR(f.SectionsFrame.Top(), f.Resim.Top() + f.Resim.Height() / 2 - 150, 0.5f);
}

} // namespace
