#include "brace/ui/main/section_frame_drag.h"

#include "brace/windows/kes_brace.h"
#include "platform/shell/globals_reset.h"

namespace brace {

namespace section_frame_drag_detail {

/// The section frame being dragged, with the point where it was taken
/// (twips inside the frame).
struct SectionFrameDrag {
    bool active = false;
    float grabX = 0, grabY = 0;
};
SectionFrameDrag frameDrag;

void ResetFrameDrag() {
    frameDrag = {};
}
const bool kFrameDragResetRegistered = platform::RegisterGlobalsReset(&ResetFrameDrag);

} // namespace section_frame_drag_detail

using section_frame_drag_detail::frameDrag;

void KesBrace_SectionsFrame_MouseDown(int16_t, int16_t, float x, float y) {
    frameDrag = {true, x, y};
}

void KesBrace_SectionsFrame_MouseUp(int16_t, int16_t, float x, float y) {
    if (!frameDrag.active) return;
    // The frame is let go where the pointer is: the drop lands on the
    // drawing area, in its scale.
    KesBraceForm& f = KesBrace();
    const platform::PictureBox& area = f.Resim;
    const float formX = f.SectionsFrame.Left() + x, formY = f.SectionsFrame.Top() + y;
    const float scaleX = area.Width() != 0 ? area.ScaleLeft() + (formX - area.Left()) *
                                                                    area.ScaleWidth() / area.Width()
                                           : 0;
    const float scaleY =
        area.Height() != 0
            ? area.ScaleTop() + (formY - area.Top()) * area.ScaleHeight() / area.Height()
            : 0;
    KesBrace_Resim_DragDrop(scaleX, scaleY);
    frameDrag.active = false;
}

void KesBrace_Resim_DragDrop(float x, float y) {
    if (!frameDrag.active) return;
    KesBraceForm& f = KesBrace();
    const platform::PictureBox& area = f.Resim;
    if (area.ScaleWidth() == 0 || area.ScaleHeight() == 0) return;
    const float formX = area.Left() + (x - area.ScaleLeft()) * area.Width() / area.ScaleWidth();
    const float formY = area.Top() + (y - area.ScaleTop()) * area.Height() / area.ScaleHeight();
    f.SectionsFrame.SetLeft(formX - frameDrag.grabX);
    f.SectionsFrame.SetTop(formY - frameDrag.grabY);
}

} // namespace brace
