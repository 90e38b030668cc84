// The section frame of the brace main window dragged over the drawing area.
#pragma once

#include <cstdint>

namespace brace {

/// Dragging the section frame: the press remembers where the frame was
/// taken (twips inside it), the release drops it where the pointer is.
void KesBrace_SectionsFrame_MouseDown(int16_t button, int16_t shift, float x, float y);
void KesBrace_SectionsFrame_MouseUp(int16_t button, int16_t shift, float x, float y);
/// A drop at (x, y) of the drawing area's scale moves the dragged section
/// frame there, less the point where it was taken; nothing without a drag.
void KesBrace_Resim_DragDrop(float x, float y);

} // namespace brace
