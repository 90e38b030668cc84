// What the attachment pages' design-time layouts share: the heights of a
// labelled box row and the placing of a label, a box and a frame. Private to windows.
#pragma once

#include "platform/forms/controls.h"

namespace page_layout {

inline constexpr float kBoxHeight = 315;
inline constexpr float kLabelHeight = 255;

/// A label beside a box: its caption, set a little lower than the box's top
/// so the text lines up with the box's.
inline void Place(platform::Label& label, const char* caption, float left, float top, float width) {
    label.SetCaption(caption);
    label.Move(left, top + 30, width, kLabelHeight);
}

inline void PlaceBox(platform::TextBox& box, float left, float top, float width) {
    box.Move(left, top, width, kBoxHeight);
}

/// A frame drawn behind the page's boxes: it fills its background.
inline void PlaceFrame(platform::Frame& frame, const char* caption, float left, float top,
                       float width, float height) {
    frame.SetCaption(caption);
    frame.Move(left, top, width, height);
    frame.ZOrder(1);
}

} // namespace page_layout
