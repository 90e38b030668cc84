#include "graphics/view_setup.h"

#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "model/draw_hook.h"
#include "platform/files/channels.h"
#include "platform/files/file_in_folder.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "windows/scale_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct ScaleRow {
    float below; // US: r below this; Metric: r up to this
    float ratio;
    const char* text;
};

constexpr ScaleRow kUsScales[] = {{12, 12, "1"},     {16, 16, "3/4"}, {24, 24, "1/2"},
                                  {32, 32, "3/8"},   {48, 48, "1/4"}, {96, 96, "1/8"},
                                  {192, 192, "1/16"}};
constexpr ScaleRow kMetricScales[] = {
    {10, 10, "10"},    {50, 50, "50"},       {100, 100, "100"},      {200, 200, "200"},
    {500, 500, "500"}, {1000, 1000, "1000"}, {10000, 10000, "10000"}};

/// Opens the drawing-record file of a batch drawing on channel 12 and writes
/// the view window as its header. The file takes its name when the drawing
/// closes it whole: a drawing that stops half-way leaves none.
void OpenDrawingRecord() {
    platform::Close(kDrawingRecordChannel);
    const std::string path = DrawingRecordPath();
    if (path.empty()) {
        BatchError = -1;
        return;
    }
    platform::OpenReplacing(kDrawingRecordChannel, path)
        .Write({double(ViewX1), double(ViewY1), double(ViewX2), double(ViewY2)});
}

/// Widens the window about its centre to the drawing area's proportions,
/// so that it never shrinks.
void FitToDrawingArea(float W, float H, float cx, float cy) {
    const platform::PictureBox& area = DrawingArea();
    // The device keeps at least one twip either way: no division by zero.
    const float a = area.DeviceWidthTwips() / area.DeviceHeightTwips();
    if (W > H * a) {
        ViewY1 = cy + W / (2 * a);
        ViewY2 = ViewY1 - W / a;
    } else {
        ViewX1 = cx - H * a / 2;
        ViewX2 = ViewX1 + H * a;
    }
}

/// The caption the Drawing Scale dialog starts from when the window needs a
/// scale beyond the table and no caption of the right form was chosen yet.
void KeepCaptionUsable(float r) {
    if (IsMetric()) {
        if (DrawingScaleCaption.rfind("1/", 0) != 0)
            DrawingScaleCaption = "1/" + PlainNumberText(r);
    } else if (DrawingScaleCaption.find('"') == std::string::npos) {
        DrawingScaleCaption = PlainNumberText(12 / r) + "\"=1'";
    }
}

/// Asks for the scale in the Drawing Scale dialog, starting from the
/// caption; gives the scale to use.
float ConfirmedScale(float suggested) {
    ScaleFormForm& dialog = ScaleForm();
    if (IsMetric()) {
        dialog.DrawingScale(1).SetText(DrawingScaleCaption.substr(2));
        dialog.Show(platform::kModal);
        return DrawingScaleMetric > 0 ? DrawingScaleMetric : suggested;
    }
    dialog.DrawingScale(0).SetText(DrawingScaleCaption.substr(0, DrawingScaleCaption.find('"')));
    dialog.Show(platform::kModal);
    return DrawingScale > 0 ? 12 / DrawingScale : suggested;
}

/// The printer branch: the drawing centred within the margins at a
/// standard or typed scale, the page window the printable area at that
/// scale. Paper lengths are in inches (US) or millimetres (Metric).
void SetUpPrintedPage(float W, float H, float cx, float cy) {
    platform::PrinterSurface& printer = platform::Printer();
    const platform::PageMetrics page = printer.GetCanvas().Paper();
    const float twipsPerUnit = IsMetric() ? 1440.0f / 25.4f : 1440.0f;
    const float paperW = page.paperWidth / twipsPerUnit, paperH = page.paperHeight / twipsPerUnit;
    const float printLeft = page.printableLeft / twipsPerUnit;
    const float printTop = page.printableTop / twipsPerUnit;
    const float printW = page.printableWidth / twipsPerUnit;
    const float printH = page.printableHeight / twipsPerUnit;
    // Where the drawing may go: inside the margins and inside what the
    // printer can reach; the whole printable area when the margins leave none.
    float left = std::max(PrintMargins[2], printLeft);
    float right = std::min(paperW - PrintMargins[3], printLeft + printW);
    float top = std::max(PrintMargins[0], printTop);
    float bottom = std::min(paperH - PrintMargins[1], printTop + printH);
    if (!(right > left && bottom > top)) {
        left = printLeft;
        right = printLeft + printW;
        top = printTop;
        bottom = printTop + printH;
    }
    const float r = std::max(W / (right - left), H / (bottom - top));
    const PrintScale standard = StandardPrintScale(Units, r);
    if (!standard.caption.empty())
        DrawingScaleCaption = standard.caption;
    else
        KeepCaptionUsable(r);
    float s = ConfirmedScale(standard.ratio);
    if (!(std::isfinite(s) && s > 0)) s = standard.ratio;
    // The window's centre goes to the centre of the usable box; the printer's
    // device is the printable area, so its window is s times that area.
    const float u = (left + right) / 2 - printLeft, v = (top + bottom) / 2 - printTop;
    PaperX1 = cx - s * u;
    PaperX2 = PaperX1 + s * printW;
    PaperY1 = cy + s * v;
    PaperY2 = PaperY1 - s * printH;
    printer.Scale(PaperX1, PaperY1, PaperX2, PaperY2);
    // The frame: the view window, but no further than the margins reach at
    // this scale, so that the frame and what it holds stay on the paper.
    const float halfWidth = s * (right - left) / 2, halfHeight = s * (bottom - top) / 2;
    PrintFrameX1 = std::max(ViewX1, cx - halfWidth);
    PrintFrameX2 = std::min(ViewX2, cx + halfWidth);
    PrintFrameY1 = std::min(ViewY1, cy + halfHeight);
    PrintFrameY2 = std::max(ViewY2, cy - halfHeight);
    PrintTitle = "Scale: " + DrawingScaleCaption;
    OKSetFontSize(printer.FontSize() * printer.Width() / DrawingArea().DeviceWidthTwips());
    TextUnitHeight = std::fabs(printer.TextHeight("5"));
}

} // namespace

PrintScale StandardPrintScale(const std::string& units, float r) {
    if (units == "Metric") {
        for (const ScaleRow& row : kMetricScales)
            if (r <= row.below) return {row.ratio, std::string("1/") + row.text};
        return {r, ""};
    }
    for (const ScaleRow& row : kUsScales)
        if (r < row.below) return {row.ratio, std::string(row.text) + "\"=1'"};
    return {r, ""};
}

std::string DrawingRecordPath() {
    return FileInFolder(WorkingDirectory, BatchJobName, "grp");
}

void grscreen() {
    const DrawingTarget target = CurrentTarget();
    // Fit to the extents. A drawing with nothing in it yet (a joint without
    // its members) keeps the window in force: fitted to no extent the window
    // would be a few text widths wide, and every later drawing of the joint
    // would go unseen in it.
    if (FitView && DrawMaxX > DrawMinX && DrawMaxY > DrawMinY) {
        const float w = OKTextWidth("W"), h = OKTextHeight("5");
        ViewX1 = DrawMinX - 2 * w;
        ViewX2 = DrawMaxX + 2 * w;
        ViewY2 = DrawMinY - 2 * h;
        ViewY1 = DrawMaxY + 2 * h;
    }
    // Corners in order.
    if (ViewX1 > ViewX2) std::swap(ViewX1, ViewX2);
    if (ViewY2 > ViewY1) std::swap(ViewY1, ViewY2);
    // Size and centre.
    const float W = ViewX2 - ViewX1, H = ViewY1 - ViewY2;
    const float cx = (ViewX1 + ViewX2) / 2, cy = (ViewY1 + ViewY2) / 2;
    // A window too small (or no number) is not applied.
    if (!(W >= 1 && H >= 1 && std::isfinite(W) && std::isfinite(H))) {
        if (ZoomInMode) {
            ViewX1 = SavedViewX1;
            ViewY1 = SavedViewY1;
            ViewX2 = SavedViewX2;
            ViewY2 = SavedViewY2;
            ZoomInMode = 0;
        }
        return;
    }
    // The drawing area shows the window.
    platform::PictureBox& area = DrawingArea();
    area.Scale(ViewX1, ViewY1, ViewX2, ViewY2);
    if (target == DrawingTarget::Printer) {
        // The printed page.
        SetUpPrintedPage(W, H, cx, cy);
        return;
    }
    FitToDrawingArea(W, H, cx, cy);
    area.SetVisible(true);
    area.Scale(ViewX1, ViewY1, ViewX2, ViewY2);
    if (target == DrawingTarget::Interface) OpenDrawingRecord();
    TextUnitHeight = std::fabs(area.TextHeight("5"));
    if (target != DrawingTarget::Dxf) area.Cls();
}

void FitFirstColumnSpliceDesign(bool firstDesign) {
    if (firstDesign && ConnectionTypeCode == kColumnSplice && !FileJustRead) FitWindowToDrawing();
}

void FitWindowToDrawing() {
    ZoomOutMode = 0;
    DrawMaxX = DrawMaxY = DrawMinX = DrawMinY = 0;
    // A failed redraw must not leave every later redraw fitting the window.
    struct FitViewOff {
        ~FitViewOff() { FitView = 0; }
    } const off;
    FitView = 0;
    Draw();
    FitView = -1;
    Draw();
}
