// The K-brace notice and the printed page's frame with its scale title.
#include "brace/graphics/elevation.h"
#include "brace/graphics/primitives.h"
#include "brace/graphics/view_scale.h"
#include "brace/records/file_rows.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "platform/prompts/prompts.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>

namespace brace {

namespace {
namespace frame_detail {

const char* const kKBraceText = "K-BRACE NOT DESIGNED";
constexpr float kMinimumTitleFont = 8;
constexpr int16_t kFrameLineWidth = 5;
constexpr int16_t kWhite = 15;

bool Present(int m) {
    return !member[m].Section.empty();
}

bool KBraceJoint() {
    const bool right = !Present(1) && Present(3) && Present(4);
    const bool left = !Present(2) && Present(5) && Present(6);
    return (right || left) && KBraceNoteOff == 0;
}

/// The notice text three times the surface's font, centred on x = 0 with its
/// top at the work point's level.
void PrintCentred(platform::Surface& s) {
    const float size = s.FontSize();
    s.SetFontSize(3 * size);
    s.SetCurrentY(0);
    s.SetCurrentX(-s.TextWidth(kKBraceText) / 2);
    s.Print(kKBraceText);
    s.SetFontSize(size);
}

void KBraceNoticeBody() {
    if (!KBraceJoint()) return;
    platform::MsgBox("Note that K-Brace connection has not yet been fully implemented.",
                     platform::kOKOnly);
    PrintCentred(KesBrace().Resim);
}

void DrawPrintedFrameBody() {
    if (OutputDevice != "hardcopy") return;
    platform::PrinterSurface& p = platform::Printer();
    const bool us = Units != "Metric";
    if (!(DrawingScale > 0)) return;
    const float f = us ? 12 / DrawingScale : DrawingScale;
    const float u = us ? 2880.0f : 113.4f;
    const float W = p.Width(), H = p.Height();
    const float cx = (ViewLeft + ViewRight) / 2, cy = (ViewTop + ViewBottom) / 2;
    const float FL = cx - (W / u - MarginLeft) * f;
    const float FR = cx + (W / u - MarginRight) * f;
    const float FT = cy + (H / u - MarginTop) * f;
    const float FB = cy - (H / u - MarginBottom) * f;
    const float OL = std::min({PrintViewLeft, ViewLeft, FL});
    const float IL = std::max({PrintViewLeft, ViewLeft, FL});
    const float OR = std::max({PrintViewRight, ViewRight, FR});
    const float IR = std::min({PrintViewRight, ViewRight, FR});
    const float OT = std::max({PrintViewTop, ViewTop, FT});
    const float IT = std::min({PrintViewTop, ViewTop, FT});
    const float OB = std::min({PrintViewBottom, ViewBottom, FB});
    const float IB = std::max({PrintViewBottom, ViewBottom, FB});
    const int32_t white = platform::QBColor(kWhite);
    p.FilledBox(OL, OT, OR, IT, white);
    p.FilledBox(OL, IT, IL, IB, white);
    p.FilledBox(IR, IB, OR, IT, white);
    p.FilledBox(OL, IB, OR, OB, white);
    p.SetDrawWidth(kFrameLineWidth);
    p.Box(IL, IT, IR, IB, platform::QBColor(0));
    p.SetDrawWidth(1);
    GrSetFontSize(GrFontSize());
    const float h = std::fabs(p.TextHeight("5"));
    float titleY = ViewBottom - h;
    if (titleY < PrintViewBottom + 2 * h) titleY = PrintViewBottom + 2 * h;
    if (KBraceJoint()) PrintCentred(p);
    p.SetFontUnderline(true);
    p.SetCurrentX(cx - p.TextWidth(ScaleTitle) / 2);
    p.SetCurrentY(titleY);
    if (p.FontSize() < kMinimumTitleFont) p.SetFontSize(kMinimumTitleFont);
    p.Print(ScaleTitle);
    p.SetFontUnderline(false);
}

} // namespace frame_detail
} // namespace

void KBraceNotice() {
    frame_detail::KBraceNoticeBody();
}

void DrawPrintedFrame() {
    frame_detail::DrawPrintedFrameBody();
}

} // namespace brace
