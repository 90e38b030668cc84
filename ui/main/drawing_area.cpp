#include "ui/main/drawing_area.h"

#include "design/seismic/beam_web_weld.h"
#include "graphics/callouts.h"
#include "graphics/dimensions.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/view_setup.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "model/command_guard.h"
#include "model/draw_hook.h"
#include "platform/forms/screen.h"
#include "platform/shell/globals_reset.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"
#include "windows/window.h"

#include <algorithm>
#include <array>
#include <cmath>

int16_t LeftButtonDown = 0;
int16_t ButtonDown = 0;
int16_t PickedPoint = 0;
int16_t SupportRightDrag = 0;
int16_t SupportLeftDrag = 0;
int16_t SupportTopDrag = 0;

namespace {

void ResetDrawingAreaState() {
    LeftButtonDown = ButtonDown = PickedPoint = 0;
    SupportRightDrag = SupportLeftDrag = SupportTopDrag = 0;
}
const bool kDrawingAreaResetRegistered = platform::RegisterGlobalsReset(&ResetDrawingAreaState);

bool Within(float a, float b, float c) {
    return std::fabs(a - b) < c;
}

bool ZoomModeOn() {
    return ZoomInMode != 0 || ZoomOutMode != 0;
}

/// Draws on the area inverting and dotted for the time of `draw`, so that
/// drawing the same thing twice leaves the picture as it was.
template <class F> void Inverting(F draw) {
    platform::PictureBox& area = DrawingArea();
    const int16_t mode = area.DrawMode(), style = area.DrawStyle();
    area.SetDrawMode(platform::kXorPen);
    area.SetDrawStyle(platform::kDot);
    draw(area);
    area.SetDrawMode(mode);
    area.SetDrawStyle(style);
}

// The support ends a right press can pick: the member's drawn right end,
// left end and top end as the drawers write them.
float DrawRightX(const MemberData& m) {
    return m.Layout3;
}
float DrawLeftX(const MemberData& m) {
    return m.Layout7;
}
float DrawLevelY(const MemberData& m) {
    return m.Layout4;
}
float DrawTopY(const MemberData& m) {
    return m.Layout6;
}

void PickSupportEnd(float x, float y) {
    if ((Within(x, DrawRightX(Column), Column.d / 2) ||
         Within(x, DrawRightX(RBeam), RBeam.BF / 2)) &&
        Within(y, DrawLevelY(RBeam), RBeam.d / 2)) {
        platform::SetMousePointer(platform::kSizeWEPointer);
        SupportRightDrag = -1;
    } else if ((Within(x, DrawLeftX(Column), Column.d / 2) ||
                Within(x, DrawRightX(LBeam), LBeam.BF / 2)) &&
               Within(y, DrawLevelY(LBeam), LBeam.d / 2)) {
        platform::SetMousePointer(platform::kSizeWEPointer);
        SupportLeftDrag = -1;
    } else if ((Within(y, DrawTopY(Column), Column.d / 2) ||
                Within(y, DrawTopY(LBeam), LBeam.BF / 2) ||
                Within(y, DrawTopY(RBeam), RBeam.BF / 2)) &&
               std::fabs(x) < std::max(LBeam.BF, RBeam.BF)) {
        platform::SetMousePointer(platform::kSizeNSPointer);
        SupportTopDrag = -1;
    }
}

/// The edges of the zoom box from the first corner to (x2, y2).
void DrawZoomBox(platform::Surface& area, float x2, float y2) {
    area.Line(ViewX1, ViewY1, x2, ViewY1, platform::QBColor(10));
    area.Line(x2, ViewY1, x2, y2, platform::QBColor(10));
    area.Line(x2, y2, ViewX1, y2, platform::QBColor(10));
    area.Line(ViewX1, y2, ViewX1, ViewY1, platform::QBColor(10));
}

bool Near(float ax, float ay, float px, float py) {
    return Within(ax, px, BirInchN) && Within(ay, py, BirInchN);
}

/// The first annotation point within reach of (x, y); false when none.
bool PickAnnotation(float x, float y) {
    CalloutID = 0;
    PickedPoint = 0;
    for (int16_t id = 0; id < kAnnotationIds; ++id) {
        const auto pick = [&](int16_t& flag, int16_t& idOfKind, int16_t point) {
            flag = -1;
            idOfKind = id;
            PickedPoint = point;
            platform::SetMousePointer(platform::kUpArrowPointer);
            return true;
        };
        if (Near(DimX1[id], DimY1[id], x, y)) return pick(DraggingDimension, DimensionID, 1);
        if (Near(DimX2[id], DimY2[id], x, y)) return pick(DraggingDimension, DimensionID, 2);
        for (int16_t k = 1; k <= 3; ++k)
            if (Near(CalloutX[k][id], CalloutY[k][id], x, y))
                return pick(DraggingCallout, CalloutID, k);
        for (int16_t k = 1; k <= 4; ++k)
            if (Near(WeldSymX[k][id], WeldSymY[k][id], x, y))
                return pick(DraggingWeldSymbol, WeldSymbolID, k);
    }
    return false;
}

/// The leader of the call-out being dragged, from its stored points.
void CalloutLeader() {
    CallOuts(0, 0, std::string(), 0, 0, 0.0f);
}

void DragCallout(float x, float y) {
    const int n = CalloutID;
    const int k = PickedPoint;
    if (n < 0 || n >= kAnnotationIds || k < 1 || k > 3) return;
    AnnotationDragged = -1;
    const float dx = x - CalloutX[k][n], dy = y - CalloutY[k][n];
    Inverting([](platform::Surface&) { CalloutLeader(); });
    if (n == 0) {
        for (int j = 1; j <= 3; ++j) {
            CalloutDragX[j][n] += dx;
            CalloutDragY[j][n] += dy;
        }
    } else {
        for (int j = k; j <= 3; ++j)
            CalloutDragX[j][n] += dx;
        // The shelf's end moves its knee up and down with it: the shelf stays level.
        for (int j = k == 3 ? 2 : k; j <= 3; ++j)
            CalloutDragY[j][n] += dy;
    }
    CalloutID = static_cast<int16_t>(n);
    Inverting([](platform::Surface&) { CalloutLeader(); });
    CalloutID = static_cast<int16_t>(n);
}

void DimensionLine(int16_t id) {
    const int from = DimFromPoint[id], to = DimToPoint[id];
    if (from < 1 || from > kKeyPointCount || to < 1 || to > kKeyPointCount) return;
    Uzaklik(id, PointX[from], PointY[from], PointX[to], PointY[to], "");
}

void DragDimension(float x, float y) {
    const int16_t id = DimensionID;
    if (id < 0 || id >= kAnnotationIds) return;
    AnnotationDragged = -1;
    const bool end1 = PickedPoint == 1;
    float dx = x - (end1 ? DimX1[id] : DimX2[id]);
    float dy = y - (end1 ? DimY1[id] : DimY2[id]);
    // A dimension line moves across itself only.
    if (DimX1[id] == DimX2[id]) dy = 0;
    if (DimY1[id] == DimY2[id]) dx = 0;
    Inverting([id](platform::Surface&) { DimensionLine(id); });
    DimDrag[id] += dx + dy;
    Inverting([id](platform::Surface&) { DimensionLine(id); });
}

/// The weld symbol's outline through its drawn points, as the drag preview.
void WeldSymbolOutline(int16_t id) {
    Inverting([id](platform::Surface& area) {
        for (int k = 1; k < 4; ++k)
            area.Line(WeldSymX[k][id], WeldSymY[k][id], WeldSymX[k + 1][id], WeldSymY[k + 1][id],
                      BoltWeldColor);
    });
}

void DragWeldSymbol(float x, float y) {
    const int16_t id = WeldSymbolID;
    const int k = PickedPoint;
    if (id < 0 || id >= kAnnotationIds || k < 1 || k > 4) return;
    AnnotationDragged = -1;
    const float dx = x - WeldSymX[k][id], dy = y - WeldSymY[k][id];
    WeldSymbolOutline(id);
    for (int j = k; j <= 4; ++j)
        WeldSymDragX[j][id] += dx;
    // The tail end takes the reference line with it up and down.
    for (int j = k == 4 ? 3 : k; j <= 4; ++j)
        WeldSymDragY[j][id] += dy;
    // The drawn points take the drags as a redraw of a placed symbol does:
    // points 2 to 4 keep them as their place, point 1 keeps its offset from
    // the part it points at.
    WeldSymX[1][id] = WeldSymBaseX[1][id] + WeldSymDragX[1][id];
    WeldSymY[1][id] = WeldSymBaseY[1][id] + WeldSymDragY[1][id];
    for (int j = 2; j <= 4; ++j) {
        WeldSymX[j][id] += WeldSymDragX[j][id];
        WeldSymY[j][id] += WeldSymDragY[j][id];
        WeldSymDragX[j][id] = WeldSymDragY[j][id] = 0;
    }
    WeldSymbolOutline(id);
}

void EndSupportMove(float x, float y) {
    if (SupportRightDrag) {
        ColumnDragRight = x;
    } else if (SupportLeftDrag) {
        ColumnDragLeft = x;
    } else if (SupportTopDrag) {
        ColumnDragTop = y;
    }
    platform::SetMousePointer(platform::kDefaultPointer);
    std::array<float, kAnnotationIds> calloutX{}, calloutY{}, weldX{}, weldY{};
    for (int id = 1; id < kAnnotationIds; ++id) {
        calloutX[id] = CalloutBaseX[1][id], calloutY[id] = CalloutBaseY[1][id];
        weldX[id] = WeldSymX[1][id], weldY[id] = WeldSymY[1][id];
    }
    Draw();
    // A call-out or weld symbol whose arrow followed the support keeps its shape.
    for (int id = 1; id < kAnnotationIds; ++id) {
        const float cdx = CalloutBaseX[1][id] - calloutX[id];
        const float cdy = CalloutBaseY[1][id] - calloutY[id];
        for (int k = 2; k <= 3; ++k) {
            CalloutBaseX[k][id] += cdx;
            CalloutBaseY[k][id] += cdy;
        }
        const float wdx = WeldSymX[1][id] - weldX[id], wdy = WeldSymY[1][id] - weldY[id];
        for (int k = 2; k <= 4; ++k) {
            WeldSymX[k][id] += wdx;
            WeldSymY[k][id] += wdy;
        }
    }
    Draw();
    SupportRightDrag = SupportLeftDrag = SupportTopDrag = 0;
}

void EndAnnotationDrag() {
    if (!DraggingCallout && !DraggingDimension && !DraggingWeldSymbol) return;
    DraggingCallout = DraggingDimension = DraggingWeldSymbol = 0;
    AnnotationDragged = 0;
    platform::SetMousePointer(platform::kDefaultPointer);
    Draw();
    if (SeismicMode) {
        if (RightSideActive) BeamWebToColumnWeld();
        if (LeftSideActive) BeamWebToColumnWeld();
    }
}

/// t of a bar's value over its range; the middle for a bar without range.
float BarPlace(const platform::ScrollBar& bar) {
    const float range = static_cast<float>(bar.Max()) - bar.Min();
    if (range == 0) return 0.5f;
    return (static_cast<float>(bar.Value()) - bar.Min()) / range;
}

void SetBarSteps(platform::ScrollBar& bar) {
    const int range = std::abs(static_cast<int>(bar.Max()) - bar.Min());
    bar.SetLargeChange(static_cast<int16_t>(range / 5));
    bar.SetSmallChange(static_cast<int16_t>(range / 20));
}

} // namespace

void KestrumWin_resim_MouseDown(int16_t button, int16_t, float x, float y) {
    // The view kept; no drag yet.
    SavedViewX1 = ViewX1, SavedViewY1 = ViewY1, SavedViewX2 = ViewX2, SavedViewY2 = ViewY2;
    DraggingCallout = DraggingWeldSymbol = DraggingDimension = 0;
    AnnotationDragged = 0;
    // A support end.
    if (button == platform::kRightButton && !ZoomModeOn()) PickSupportEnd(x, y);
    // The left button, a zoom box's first corner.
    if (button == platform::kLeftButton) {
        LeftButtonDown = -1;
        ButtonDown = -1;
        if (ZoomInMode) {
            ViewX1 = ViewX2 = x;
            ViewY1 = ViewY2 = y;
        }
    }
    // The right button ends zoom-out mode.
    if (button == platform::kRightButton && ZoomModeOn()) {
        ButtonDown = -1;
        LeftButtonDown = 0;
        ZoomOutMode = 0;
        platform::SetMousePointer(platform::kDefaultPointer);
    }
}

void KestrumWin_resim_MouseMove(int16_t button, int16_t, float x, float y) {
    const bool leftHeld = (button & platform::kLeftButton) != 0;
    // The zoom box follows the pointer.
    if (ZoomInMode && leftHeld && ButtonDown) {
        Inverting([&](platform::Surface& area) {
            DrawZoomBox(area, x, y);
            DrawZoomBox(area, ViewX2, ViewY2);
        });
        ViewX2 = x;
        ViewY2 = y;
        return;
    }
    if (ZoomModeOn() || !leftHeld) return;
    // The first move picks.
    if (!DraggingCallout && !DraggingDimension && !DraggingWeldSymbol) {
        if (x != 0 || y != 0) PickAnnotation(x, y);
        return;
    }
    // Later moves drag.
    if (DraggingCallout) DragCallout(x, y);
    if (DraggingDimension) DragDimension(x, y);
    if (DraggingWeldSymbol) DragWeldSymbol(x, y);
}

void KestrumWin_resim_MouseUp(int16_t button, int16_t, float x, float y) {
    try {
        ButtonDown = 0;
        if (button == platform::kRightButton && !ZoomModeOn()) {
            EndSupportMove(x, y);
        } else if (!ZoomModeOn() && LeftButtonDown) {
            EndAnnotationDrag();
        } else if (ZoomInMode) {
            ViewX2 = x;
            ViewY2 = y;
            Draw();
            ZoomInMode = 0;
            platform::SetMousePointer(platform::kDefaultPointer);
        }
    } catch (...) {
        ViewX1 = SavedViewX1, ViewY1 = SavedViewY1, ViewX2 = SavedViewX2, ViewY2 = SavedViewY2;
        ZoomInMode = ZoomOutMode = 0;
        platform::SetMousePointer(platform::kDefaultPointer);
        throw;
    }
}

void KestrumWin_resim_Click() {
    if (!ZoomOutMode) return;
    const float w = ViewX2 - ViewX1, h = ViewY2 - ViewY1;
    const float cx = (ViewX1 + ViewX2) / 2, cy = (ViewY1 + ViewY2) / 2;
    ViewX1 = cx - w;
    ViewX2 = cx + w;
    ViewY1 = cy + h;
    ViewY2 = cy - h;
    Draw();
}

void KestrumWin_resim_Resize() {
    KestrumWinForm& main = KestrumWin();
    if (main.WindowState() == platform::kWindowMinimized) return;
    platform::PictureBox& area = main.resim;
    platform::HScrollBar& h = main.HsResim;
    platform::VScrollBar& v = main.VsResim;
    h.Move(0, area.Height() - h.Height(), area.Width(), h.Height());
    v.Move(area.Width() - v.Width(), 0, v.Width(), area.Height() - h.Height());
    area.SetScaleMode(platform::kScaleUser);
}

void KestrumWin_HsResim_Change() {
    platform::HScrollBar& bar = KestrumWin().HsResim;
    SetBarSteps(bar);
    const float B = BirInchN, w = ViewX2 - ViewX1;
    ViewX1 = 300 * B * BarPlace(bar) - 150 * B - w / 2;
    ViewX2 = ViewX1 + w;
    Draw();
}

void KestrumWin_VsResim_Change() {
    platform::VScrollBar& bar = KestrumWin().VsResim;
    SetBarSteps(bar);
    const float B = BirInchN, h = ViewY1 - ViewY2;
    ViewY2 = 150 * B - 300 * B * BarPlace(bar) - h / 2;
    ViewY1 = ViewY2 + h;
    Draw();
}

void KestrumWin_HsResim_GotFocus() {
    KestrumWin().resim.SetFocus();
}

void KestrumWin_ZoomIn_Click() {
    ZoomInMode = -1;
    ZoomOutMode = 0;
    FitView = 0;
    platform::SetMousePointer(platform::kSizeAllPointer);
}

void KestrumWin_ZoomOut_Click() {
    ZoomOutMode = -1;
    ZoomInMode = 0;
    FitView = 0;
    platform::SetMousePointer(platform::kCrossPointer);
}

void KestrumWin_ShowAll_Click() {
    // Fresh key points.
    PointX.fill(0);
    PointY.fill(0);
    Draw();
    // The extents of the key points and the annotations, from 0.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    const auto take = [&](float x, float y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    for (int k = 1; k <= kKeyPointCount; ++k)
        take(PointX[k], PointY[k]);
    for (int id = 1; id < kAnnotationIds; ++id) {
        for (int k = 1; k <= 3; ++k)
            take(CalloutX[k][id], CalloutY[k][id]);
        take(DimX1[id], DimY1[id]);
        for (int k = 1; k <= 4; ++k)
            take(WeldSymX[k][id], WeldSymY[k][id]);
    }
    // The window a little larger than they are. Points that span under a
    // unit either way (a joint without its members) keep the window in
    // force: so small a window is never applied, and the drawings that
    // follow would go unseen in it.
    if (!FileJustRead && 1.05f * (maxX - minX) >= 1 && 1.05f * (maxY - minY) >= 1) {
        ViewX1 = 1.05f * minX, ViewX2 = 1.05f * maxX;
        ViewY1 = 1.05f * minY, ViewY2 = 1.05f * maxY;
    }
    const platform::HourglassPointer hourglass;
    FitWindowToDrawing();
}

void KestrumWin_Kalinlik_Click() {
    platform::Menu& menu = KestrumWin().Kalinlik;
    if (LineWidth != 1) {
        LineWidth = 1;
        menu.SetCaption("Thicker");
    } else {
        LineWidth = 3;
        menu.SetCaption("&Thinner");
    }
    Draw();
}

void AttachDrawingArea() {
    windows::AttachCodeBehind<KestrumWinForm>([](KestrumWinForm& f) {
        f.resim.onMouseDown = [](int16_t b, int16_t s, float x, float y) {
            RunGuarded([&] { KestrumWin_resim_MouseDown(b, s, x, y); });
        };
        f.resim.onMouseMove = [](int16_t b, int16_t s, float x, float y) {
            RunGuarded([&] { KestrumWin_resim_MouseMove(b, s, x, y); });
        };
        f.resim.onMouseUp = [](int16_t b, int16_t s, float x, float y) {
            RunGuarded([&] { KestrumWin_resim_MouseUp(b, s, x, y); });
        };
        f.resim.onClick = Guarded(KestrumWin_resim_Click);
        f.resim.onResize = Guarded(KestrumWin_resim_Resize);
        f.HsResim.onChange = Guarded(KestrumWin_HsResim_Change);
        f.VsResim.onChange = Guarded(KestrumWin_VsResim_Change);
        f.HsResim.onGotFocus = KestrumWin_HsResim_GotFocus;
        f.ZoomIn.onClick = Guarded(KestrumWin_ZoomIn_Click);
        f.ZoomOut.onClick = Guarded(KestrumWin_ZoomOut_Click);
        f.ShowAll.onClick = Guarded(KestrumWin_ShowAll_Click);
        f.Kalinlik.onClick = Guarded(KestrumWin_Kalinlik_Click);
    });
}
