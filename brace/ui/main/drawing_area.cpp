#include "brace/ui/main/drawing_area.h"
#include "brace/ui/main/change_test.h"

#include "brace/graphics/dimensions.h"
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/graphics/view_scale.h"
#include "brace/kernel/local_checks.h"
#include "brace/records/annotations.h"
#include "brace/records/file_rows.h"
#include "brace/records/geometry_points.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/seismic.h"
#include "brace/records/units.h"
#include "brace/ui/main/drags.h"
#include "brace/ui/main/main_window_state.h"
#include "brace/ui/main/refresh.h"
#include "brace/windows/kes_brace.h"
#include "model/command_guard.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/shell.h"
#include "platform/surface/surface.h"
#include "records/main_selections.h"
#include "windows/window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace brace {

bool LeftButtonDown = false;
bool RightButtonDown = false;
bool DrawingMouseDown = false;
bool DrawingMouseUp = true;
float ClickPointX = 0;
float ClickPointY = 0;

namespace drawing_area_detail {

constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
constexpr int kFitPasses = 3;
constexpr int kMostFitPasses = 40;
constexpr int16_t kRubberBandColour = 10;

/// While the zoom or the fit put a scroll bar back, its change must not pan:
/// the pan would move the window the command just chose.
bool settingScrollBars = false;

void Reset() {
    LeftButtonDown = RightButtonDown = DrawingMouseDown = false;
    DrawingMouseUp = true;
    ClickPointX = ClickPointY = 0;
    settingScrollBars = false;
}

const bool kDrawingAreaResetRegistered = platform::RegisterGlobalsReset(&ResetDrawingArea);

void SetScrollBarQuietly(platform::ScrollBar& bar, int16_t value) {
    settingScrollBars = true;
    try {
        bar.SetValue(value);
    } catch (...) {
        settingScrollBars = false;
        throw;
    }
    settingScrollBars = false;
}

/// A redraw of the joint as it is, without a redesign.
void RedrawOnly() {
    RedrawFlag = true;
    RedesignFlag = false;
    RefreshJoint();
    RedesignFlag = true;
}

void SaveView() {
    SavedViewLeft.value = ViewLeft;
    SavedViewRight.value = ViewRight;
    SavedViewTop.value = ViewTop;
    SavedViewBottom.value = ViewBottom;
}

void RestoreView() {
    // The saved window is kept as tagged numbers, as GrScale reads it back.
    ViewLeft = ConnectorForceValue(SavedViewLeft);
    ViewRight = ConnectorForceValue(SavedViewRight);
    ViewTop = ConnectorForceValue(SavedViewTop);
    ViewBottom = ConnectorForceValue(SavedViewBottom);
}

/// A mouse-up step; a failing one brings back the view of the mouse-down.
void GuardedStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        RestoreView();
    }
}

/// The bar's position as a fraction of its range, 0 for an empty range.
float BarFraction(const platform::ScrollBar& bar) {
    const float range = static_cast<float>(bar.Max()) - bar.Min();
    if (range == 0) return 0;
    return (static_cast<float>(bar.Value()) - bar.Min()) / range;
}

void DrawRubberBand(float x2, float y2) {
    platform::Surface& s = DrawingSurface();
    const int16_t mode = s.DrawMode(), style = s.DrawStyle();
    s.SetDrawMode(platform::kXorPen);
    s.SetDrawStyle(platform::kDot);
    s.Box(ViewLeft, ViewTop, x2, y2, platform::QBColor(kRubberBandColour));
    s.SetDrawStyle(style);
    s.SetDrawMode(mode);
}

/// The corner points every fit keeps: those of the user-resized gussets.
bool KeptByFit(int point) {
    for (int b = 3; b <= 6; ++b)
        if (ManualGussetSize[b] && point >= GussetCornerPoint(b, 0) &&
            point <= GussetCornerPoint(b, 4))
            return true;
    return false;
}

void ClearLayoutPoints() {
    for (int p = 1; p <= GeomPointLast; ++p)
        if (!KeptByFit(p)) GeomPointX[p] = GeomPointY[p] = 0;
    for (WeldSymbolEntry& e : WeldSymbolTable)
        for (int p = 1; p <= 4; ++p)
            e.Point[p].X = e.Point[p].Y = 0;
    for (int n = 1; n <= CalloutLast; ++n)
        for (int p = 1; p <= 3; ++p)
            CalloutTable[n].Point[p].X = CalloutTable[n].Point[p].Y = 0;
    for (int n = 1; n <= DimensionLast; ++n) {
        DimensionEntry& d = DimensionTable[n];
        d.X1 = d.Y1 = d.X2 = d.Y2 = 0;
    }
}

void TakeIn(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    DrawMinX = std::min(DrawMinX, x);
    DrawMaxX = std::max(DrawMaxX, x);
    DrawMinY = std::min(DrawMinY, y);
    DrawMaxY = std::max(DrawMaxY, y);
}

/// What the fit shows: the joint's points with its annotations. The
/// geometry table also holds construction points that are never drawn (a
/// Whitmore section's far intersections of nearly parallel lines can lie
/// 10^7 in. away): a point outside what the drawing drew is passed over.
void TakeExtents() {
    DrawMinX = DrawMaxX = DrawMinY = DrawMaxY = 0;
    float left = 0, right = 0, bottom = 0, top = 0;
    const bool drew = DrawnExtents(left, right, bottom, top);
    for (int p = 1; p <= GeomPointLast; ++p) {
        const float x = GeomPointX[p], y = GeomPointY[p];
        if (!drew || (x >= left && x <= right && y >= bottom && y <= top)) TakeIn(x, y);
    }
    for (const WeldSymbolEntry& e : WeldSymbolTable)
        for (int p = 1; p <= 4; ++p)
            TakeIn(e.Point[p].X, e.Point[p].Y);
    for (int n = 1; n <= CalloutLast; ++n)
        for (int p = 1; p <= 3; ++p)
            TakeIn(CalloutTable[n].Point[p].X, CalloutTable[n].Point[p].Y);
    for (int n = 1; n <= DimensionLast; ++n) {
        const DimensionEntry& d = DimensionTable[n];
        TakeIn(d.X1, d.Y1);
        TakeIn(d.X2, d.Y2);
    }
}

void FitPass() {
    ClearLayoutPoints();
    RedesignFlag = RedrawFlag = true;
    StartDrawnExtents();
    RefreshJoint();
    TakeExtents();
    ZoomOutMode = 0;
    FitView = -1;
    for (int i = 0; i < 2; ++i) {
        RedrawFlag = true;
        RefreshJoint();
    }
    FitView = 0;
    KesBraceForm& f = KesBrace();
    SetScrollBarQuietly(f.VSResim, static_cast<int16_t>((f.VSResim.Min() + f.VSResim.Max()) / 2));
}

/// The end of a drag: a moved corner redesigns the gusset, a moved
/// annotation only redraws.
void FinishDrag() {
    if (DragActive &&
        (GussetCornerGrabbed || WeldSymbolDragging || CalloutDragging || DimensionDragging))
        RedrawFlag = true;
    const bool cornerMoved = GussetCornerGrabbed != 0;
    WeldSymbolDragging = 0;
    CalloutDragging = 0;
    DimensionDragging = 0;
    PickedCalloutIndex = -1;
    DragActive = false;
    platform::SetMousePointer(platform::kDefaultPointer);
    if (!RedrawFlag) return;
    if (cornerMoved) {
        GussetCornerGrabbed = 0;
        KesBrace().gussetcorners.SetVisible(false);
        RedesignFlag = RedrawFlag = true;
        KesBrace_Refresh_Click();
        RefreshJoint();
        RedrawFlag = true;
        RefreshJoint();
        RedesignFlag = true;
        RedrawFlag = false;
        return;
    }
    RedrawOnly();
    RedrawFlag = false;
}

void FinishRubberBand(float x, float y) {
    ViewRight = x;
    ViewBottom = y;
    KesBraceForm& f = KesBrace();
    SetScrollBarQuietly(f.HSResim, 0);
    SetScrollBarQuietly(f.VSResim, 0);
    platform::SetMousePointer(platform::kArrowPointer);
    RedrawFlag = true;
    RefreshJoint();
    // The rubber band ends the zoom (after the redraw, which needs it to
    // bring back the saved window for a band too small to show).
    ZoomInMode = 0;
}

} // namespace drawing_area_detail

using namespace drawing_area_detail;

void ResetDrawingArea() {
    drawing_area_detail::Reset();
}

void KesBrace_Refresh_Click() {
    ClipAngleNoteArmed = false;
    KesBrace_NormalView_Click();
    if (SeismicDesign && CurrentMember >= 0 && CurrentMember < MemberCount &&
        MemberForces[CurrentMember].Tension == 0)
        return;
    RedesignFlag = RedrawFlag = true;
    RefreshJoint();
}

void KesBrace_Calculate_Click() {
    KesBrace_Refresh_Click();
}

void KesBrace_ZoomIn_Click() {
    platform::SetMousePointer(platform::kSizeAllPointer);
    ZoomInMode = -1;
    ZoomOutMode = 0;
    RedesignFlag = false;
}

void KesBrace_ZoomOut_Click() {
    ZoomInMode = 0;
    ZoomOutMode = -1;
    platform::SetMousePointer(platform::kCrossPointer);
    RedesignFlag = true;
}

void KesBrace_NormalView_Click() {
    platform::SetMousePointer(platform::kArrowPointer);
    ZoomInMode = ZoomOutMode = 0;
    RedesignFlag = true;
}

void KesBrace_FitToWindow_Click() {
    // The call-outs stand off their members by text heights, which follow
    // the scale: from a view far larger than the joint (one saved so) each
    // pass only brings the view closer, so the passes go on, bounded, until
    // the view holds.
    float width = 0;
    for (int pass = 0; pass < kMostFitPasses; ++pass) {
        FitPass();
        const float fitted = ViewRight - ViewLeft;
        if (pass >= kFitPasses - 1 && std::fabs(fitted - width) <= 0.01f * std::fabs(fitted)) break;
        width = fitted;
    }
}

void KesBrace_Kalinlik_Click() {
    KesBraceForm& f = KesBrace();
    if (LineWidth == 2) {
        LineWidth = 1;
        f.Kalinlik.SetCaption("Thicker");
    } else {
        LineWidth = 2;
        f.Kalinlik.SetCaption("Thinner");
    }
    RedrawFlag = true;
    RefreshJoint();
}

void KesBrace_ShowView_Click() {
    KesBraceForm& f = KesBrace();
    f.ShowFrame.Move(0, 0, f.ShowFrame.Width(), f.ShowFrame.Height());
    f.ShowFrame.SetVisible(true);
}

void KesBrace_ShowOK_Click() {
    KesBraceForm& f = KesBrace();
    bool* const flags[] = {&ShowDimensions, &ShowCallouts,   &ShowWelds,     &ShowUpperLeft,
                           &ShowLowerLeft,  &ShowUpperRight, &ShowLowerRight};
    for (int16_t k = 0; k < 7; ++k)
        *flags[k] = f.ShowChecks(k).Value() == platform::kChecked;
    f.ShowFrame.SetVisible(false);
    KesBrace_Refresh_Click();
}

void KesBrace_Renk_Click(int16_t k) {
    if (k < 0 || k > 6) return;
    KesBraceForm& f = KesBrace();
    int32_t* const colours[] = {&MemberColor,   &AttachmentColor, &BoltColor,   &DimensionColor,
                                &DrawBackColor, &WeldColor,       &CalloutColor};
    const platform::ColorChoice choice = platform::ShowColor(*colours[k]);
    if (choice.cancelled) return;
    *colours[k] = choice.color;
    if (k == 4) f.Resim.SetBackColor(choice.color);
    RedrawFlag = true;
    RefreshJoint();
}

void KesBrace_AutoGusset_Click() {
    if (CurrentMember >= 0 && CurrentMember < MemberCount) ManualGussetSize[CurrentMember] = 0;
    KesBrace().AutoGusset.SetVisible(false);
    RedesignFlag = RedrawFlag = true;
    RefreshJoint();
    KesBrace_Refresh_Click();
}

void KesBrace_EditCopy_Click() {
    if (!platform::CopyPictureToClipboard(KesBrace().Resim))
        platform::MsgBox("The drawing could not be copied to the clipboard.", platform::kOKOnly,
                         ::ProgramTitle);
}

void KesBrace_HSResim_Change() {
    if (settingScrollBars) return;
    KesBraceForm& f = KesBrace();
    const float W = ViewRight - ViewLeft;
    ViewLeft = 300 * LengthFactor * BarFraction(f.HSResim) - 150 * LengthFactor - W / 2;
    ViewRight = ViewLeft + W;
    RedrawOnly();
    f.Resim.SetFocus();
}

void KesBrace_VSResim_Change() {
    if (settingScrollBars) return;
    KesBraceForm& f = KesBrace();
    KesBrace_NormalView_Click();
    const int range = std::abs(static_cast<int>(f.VSResim.Max()) - f.VSResim.Min());
    f.VSResim.SetLargeChange(static_cast<int16_t>(range / 5));
    f.VSResim.SetSmallChange(static_cast<int16_t>(range / 20));
    const float H = ViewTop - ViewBottom;
    ViewBottom = -300 * LengthFactor * BarFraction(f.VSResim) + 150 * LengthFactor - H / 2;
    ViewTop = ViewBottom + H;
    RedrawOnly();
    f.Resim.SetFocus();
}

void KesBrace_Resim_MouseDown(int16_t button, int16_t, float x, float y) {
    SaveView();
    ClickPointX = x;
    ClickPointY = y;
    if (button == kLeftButton) {
        LeftButtonDown = true;
        RightButtonDown = false;
        DrawingMouseDown = true;
        DrawingMouseUp = false;
        if (ZoomInMode) ViewLeft = ViewRight = x, ViewTop = ViewBottom = y;
    } else if (button == kRightButton) {
        RightButtonDown = true;
        LeftButtonDown = false;
    }
}

void KesBrace_Resim_MouseMove(int16_t button, int16_t shift, float x, float y) {
    constexpr int16_t kLeftButton = 1;
    if (!(button & kLeftButton) || !DrawingMouseDown) return;
    if (ZoomInMode) {
        ZoomRubberBand(x, y);
        return;
    }
    DragInDrawing(shift, x, y);
}

void ZoomRubberBand(float x, float y) {
    // The previous band is erased by drawing it again in XOR.
    DrawRubberBand(ViewRight, ViewBottom);
    ViewRight = x;
    ViewBottom = y;
    DrawRubberBand(ViewRight, ViewBottom);
}

void KesBrace_Resim_Click() {
    FontDialogTarget = "Resim";
    if (!ZoomOutMode) return;
    if (RightButtonDown) {
        platform::SetMousePointer(platform::kArrowPointer);
        ZoomInMode = ZoomOutMode = 0;
        return;
    }
    if (!LeftButtonDown) return;
    const float cx = (ViewLeft + ViewRight) / 2, cy = (ViewTop + ViewBottom) / 2;
    const float W = ViewRight - ViewLeft, H = ViewTop - ViewBottom;
    ViewLeft = cx - W;
    ViewRight = cx + W;
    ViewTop = cy + H;
    ViewBottom = cy - H;
    RedrawOnly();
}

void KesBrace_Resim_MouseUp(int16_t button, int16_t, float x, float y) {
    GuardedStep([] {
        DrawingMouseDown = false;
        DrawingMouseUp = true;
    });
    if (button != kLeftButton) return;
    if (!ZoomInMode && !ZoomOutMode) {
        GuardedStep(FinishDrag);
        return;
    }
    if (ZoomInMode) GuardedStep([x, y] { FinishRubberBand(x, y); });
}

void KesBrace_Resim_Resize() {
    // A failure to place the bars leaves them where they were.
    try {
        KesBraceForm& f = KesBrace();
        const float w = f.Resim.Width(), h = f.Resim.Height();
        const float barW = f.VSResim.Width(), barH = f.HSResim.Height();
        f.VSResim.Move(std::max(0.0f, w - barW), 0, barW, std::max(0.0f, h - barH));
        f.HSResim.Move(0, std::max(0.0f, h - barH), std::max(0.0f, w - barW), barH);
    } catch (const std::exception&) {
    }
}

void AttachDrawingArea() {
    windows::AttachCodeBehind<KesBraceForm>([](KesBraceForm& f) {
        f.RefreshCommand.onClick = Guarded(KeepingAnUnchangedJoint(KesBrace_Refresh_Click));
        f.Calculate.onClick = Guarded(KeepingAnUnchangedJoint(KesBrace_Calculate_Click));
        f.ZoomIn.onClick = Guarded(KesBrace_ZoomIn_Click);
        f.ZoomOut.onClick = Guarded(KesBrace_ZoomOut_Click);
        f.NormalView.onClick = Guarded(KesBrace_NormalView_Click);
        f.FitToWindow.onClick = Guarded(KesBrace_FitToWindow_Click);
        f.Kalinlik.onClick = Guarded(KesBrace_Kalinlik_Click);
        f.ShowView.onClick = Guarded(KesBrace_ShowView_Click);
        f.ShowOK.onClick = Guarded(KesBrace_ShowOK_Click);
        f.Renk.onClick = [](int16_t k) { RunGuarded([k] { KesBrace_Renk_Click(k); }); };
        f.AutoGusset.onClick = Guarded(KesBrace_AutoGusset_Click);
        f.EditCopy.onClick = Guarded(KesBrace_EditCopy_Click);
        f.HSResim.onChange = Guarded(KesBrace_HSResim_Change);
        f.VSResim.onChange = Guarded(KesBrace_VSResim_Change);
        f.Resim.onMouseDown = [](int16_t button, int16_t shift, float x, float y) {
            RunGuarded([&] { KesBrace_Resim_MouseDown(button, shift, x, y); });
        };
        f.Resim.onMouseMove = [](int16_t button, int16_t shift, float x, float y) {
            RunGuarded([&] { KesBrace_Resim_MouseMove(button, shift, x, y); });
        };
        f.Resim.onMouseUp = [](int16_t button, int16_t shift, float x, float y) {
            RunGuarded([&] { KesBrace_Resim_MouseUp(button, shift, x, y); });
        };
        f.Resim.onClick = Guarded(KesBrace_Resim_Click);
        f.Resim.onResize = Guarded(KesBrace_Resim_Resize);
    });
}

} // namespace brace
