// The drawing area of the main window: the refresh every edit ends in, the
// zoom, pan and fit commands, the display settings, the copy of the drawing
// and the area's mouse buttons.
#pragma once

#include <cstdint>

namespace brace {

/// Set by a mouse-down in the drawing: which button went down (the other
/// one cleared).
extern bool LeftButtonDown;
extern bool RightButtonDown;
/// Complementary: true/false from a mouse-down in the drawing until its
/// mouse-up.
extern bool DrawingMouseDown;
extern bool DrawingMouseUp;
/// The last mouse-down point, drawing units.
extern float ClickPointX;
extern float ClickPointY;

/// Puts the globals above back to their start (registered with the one reset).
void ResetDrawingArea();

/// Attaches the drawing area's handlers (and the drags' mouse move) to KesBrace.
void AttachDrawingArea();

/// The refresh: ClipAngleNoteArmed cleared, Normal view; nothing more with
/// seismic design on while the current member carries no tension; else
/// RedesignFlag and RedrawFlag set and the joint redesigned and redrawn.
void KesBrace_Refresh_Click();
/// The same as the refresh.
void KesBrace_Calculate_Click();
/// Arms the rubber-band zoom: size pointer, no redesign on the redraws.
void KesBrace_ZoomIn_Click();
/// Arms the zoom-out click: cross pointer.
void KesBrace_ZoomOut_Click();
/// Ends both zoom modes: arrow pointer, RedesignFlag set.
void KesBrace_NormalView_Click();
/// Three passes of: clear the layout's points (but the corners of every
/// user-resized gusset), redesign and redraw, take the extents of the
/// points, and redraw twice with the view fitted to them; the vertical bar
/// to the middle.
void KesBrace_FitToWindow_Click();
/// Toggles LineWidth between 2 ("Thinner" offered) and 1 ("Thicker") and redraws.
void KesBrace_Kalinlik_Click();
/// Shows the "Show" frame at the drawing area's top left corner.
void KesBrace_ShowView_Click();
/// Takes the seven show flags from the frame's check boxes, hides it and refreshes.
void KesBrace_ShowOK_Click();
/// Colour k (0 member .. 6 call-out) from the colour dialog, opened on its
/// current colour; Cancel changes nothing. 4 is the drawing's background
/// (Resim's back colour and DrawBackColor).
void KesBrace_Renk_Click(int16_t k);
/// Gives the current member's gusset its designed size back and refreshes.
void KesBrace_AutoGusset_Click();
/// Puts the drawing area's image on the clipboard (cleared first); a
/// message when no windowed host can take it.
void KesBrace_EditCopy_Click();
/// Pans by the scroll bars (values -300..300 over +-150 LengthFactor);
/// redraws without redesign and gives the focus back to the drawing.
void KesBrace_HSResim_Change();
void KesBrace_VSResim_Change();
/// Saves the view, stores the click point and the button; in zoom-in mode
/// starts the rubber band at the point.
void KesBrace_Resim_MouseDown(int16_t button, int16_t shift, float x, float y);
/// A zoom-out click doubles the view about its centre; a right click ends
/// zoom-out mode. FontDialogTarget "Resim".
void KesBrace_Resim_Click();
/// Ends a drag (a moved gusset corner redesigns; an annotation redraws) or
/// the rubber band; a failing step restores the view saved at mouse-down.
void KesBrace_Resim_MouseUp(int16_t button, int16_t shift, float x, float y);
/// The drawing area's mouse move with the left button held after a
/// mouse-down in the drawing: the rubber band in zoom-in mode, else the drag.
void KesBrace_Resim_MouseMove(int16_t button, int16_t shift, float x, float y);
/// The rubber band follows the pointer while the left button is held in
/// zoom-in mode (XOR, dotted, palette colour 10).
void ZoomRubberBand(float x, float y);
/// Places the scroll bars along the right and bottom edges of the drawing area.
void KesBrace_Resim_Resize();

} // namespace brace
