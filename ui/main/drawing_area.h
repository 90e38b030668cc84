// The main window's drawing area: zoom box, zoom out, panning with the
// scroll bars, fit to window, line width, dragging call-outs, weld symbols
// and dimension lines, and moving the drawn ends of the support. Private to ui/main.
#pragma once

#include <cstdint>

// The area's own press and pick state (the annotation flags and the zoom
// modes are the drawing's, in graphics/graphics_globals.h).
/// -1 when the last press on the area was the left button.
extern int16_t LeftButtonDown;
/// -1 while a button is held down on the area.
extern int16_t ButtonDown;
/// The point of the picked annotation that follows the mouse: 1..3 of a
/// call-out, 1..4 of a weld symbol, 1 or 2 the ends of a dimension line.
extern int16_t PickedPoint;
/// -1 when a right-button press picked the right, left or top end of the
/// drawn support (its position goes to ColumnDragRight / Left / Top).
extern int16_t SupportRightDrag;
extern int16_t SupportLeftDrag;
extern int16_t SupportTopDrag;

/// Keeps the view window, clears the drag flags; a right press outside the
/// zoom modes picks an end of the drawn support (the sizing pointer); a
/// left press starts a zoom box in zoom-in mode; a right press in a zoom
/// mode ends zoom-out mode. x, y in drawing units.
void KestrumWin_resim_MouseDown(int16_t button, int16_t shift, float x, float y);
/// The zoom box follows the pointer; with the left button held the first
/// move picks the annotation point within BirInchN (dimension ends, then
/// call-out points, then weld-symbol points, ids 0..100) and later moves
/// drag it, adding the movement to its drag offsets. Previews are drawn
/// inverting and erase themselves.
void KestrumWin_resim_MouseMove(int16_t button, int16_t shift, float x, float y);
/// Ends a support move (ColumnDragRight / Left / Top, two redraws keeping
/// moved call-outs and weld symbols in shape), an annotation drag, or the
/// zoom box. A failure restores the view window and ends both zoom modes.
void KestrumWin_resim_MouseUp(int16_t button, int16_t shift, float x, float y);
/// In zoom-out mode the view window doubles about its centre.
void KestrumWin_resim_Click();
/// The scroll bars along the area's right and bottom edges.
void KestrumWin_resim_Resize();
/// Panning: the bars move the window's centre over -150..150 BirInchN,
/// the vertical bar's top the highest place.
void KestrumWin_HsResim_Change();
void KestrumWin_VsResim_Change();
/// The horizontal bar hands the focus back to the drawing area.
void KestrumWin_HsResim_GotFocus();

/// "Zoom &In", "Zoom &Out", "Fit to Window" and "&Thinner" / "Thicker".
void KestrumWin_ZoomIn_Click();
void KestrumWin_ZoomOut_Click();
/// The window becomes the drawing's extents (key points and annotations)
/// by two redraws; with FileJustRead the view is left as read.
void KestrumWin_ShowAll_Click();
/// LineWidth 1 when it is not, else 3; the caption follows; a redraw.
void KestrumWin_Kalinlik_Click();

/// Attaches the handlers above to the main window (AttachKestrumWin).
void AttachDrawingArea();
