// The parts of the brace elevation that the redraw draws in its order, and
// the few helpers the elevation's drawing files share: a point of the joint,
// a member's presence and show flag, and the break line of a cut member.
#pragma once

#include "brace/records/gusset_state.h"

#include "brace/graphics/primitives.h"

#include <cstdint>
#include <string>

namespace brace {

/// The work points and the gusset dimensions.
void DrawWorkPoints();
/// The call-outs of the joint's parts.
void BraceCallOuts();
/// The bolt spacing dimensions of the support connections and W braces.
void BoltSpacingDimensions();
/// Prints under a call-out the hole words and the plies that have them for
/// member m and kind ("Brace", "Claw", "WebPlate", "Clips", "ClipsGussetSide",
/// "Single Plate", "FabTee", "End Plate") from x, the target's current Y
/// down. y receives the Y read before the last line; printed 1 when a legend
/// was printed, else 0; kind is cleared.
void BoltLegend(int m, std::string& kind, float& x, float& y, float& printed);
/// The column, the beams or the base plate.
void DrawColumnAndBeams();
/// The gusset outlines with their support connections, brace by brace.
void DrawGussetsAndConnectors();
/// A W brace (section type 0) m with its end plates and claw angles; the
/// redraw draws its line of action after it.
void DrawWBrace(int m);
/// The line of action of brace m.
void DrawBraceSlope(int m);
/// Weld symbol k (0..24).
void BraceWeldSymbols(int k);
/// The bolts of the support connections, the brace-to-gusset bolts and the
/// claw angle bolts.
void DrawConnectionBolts();
/// The stiffeners of K- and V-brace gussets; sizes the V-brace ones.
void DrawGussetStiffeners();
/// The K-brace notice.
void KBraceNotice();
/// The printed page's frame and scale title.
void DrawPrintedFrame();

/// The call-out being dragged, or negative (set by the main window).
extern int16_t PickedCalloutIndex;
/// Set by the main window while a weld symbol is dragged: no texts.
extern int16_t WeldSymbolDragging;
/// The drawing area's other drags, kept by the main window's mouse handlers
/// (brace/ui/main/drags.h) and cleared with the rest before a print redraws:
/// set by the grab on the first move after a mouse-down and cleared by the
/// mouse-up; a gusset corner grabbed (-1) and being moved; a call-out being
/// dragged (-1).
extern bool DragActive;
extern int16_t GussetCornerGrabbed;
extern int16_t CalloutDragging;

/// The end plate's gage of member m as the end plate design and the
/// call-outs use it: an HSS column's face width plus twice the end plate gage
/// allowance, else the column's gage ("In Plane") or second gage. Stores it
/// in EndPlates[m].Gage (and, for an HSS column, the column section's gage).
float EndPlateGage(int m);

/// Sets BraceEndTipX/Y of every non-W brace from the corner its layout left
/// facing the partner brace of its gusset.
void SetBraceEndTips();

namespace elevation {

/// Break line of a member cut across width w: radius R = w / (2 sin 0.3) and
/// offset s = 2 R (1 - cos 0.3) (the W brace takes half the offset).
struct BreakLine {
    float R = 0, s = 0;
};
BreakLine BreakAcross(float w);
/// One break arc about (cx, cy) from A - 0.05 to A + 0.32, A modulo 2 pi.
void BreakArc(float cx, float cy, float R, float A);

float Px(int n);
float Py(int n);
/// A line from point a to point b in CurrentPen.
void Seg(int a, int b);
/// A line between two coordinate pairs in CurrentPen.
void Seg(float x1, float y1, float x2, float y2);
/// Solid lines of width 3, or hidden ones (style 2, width 1).
void Solid();
void Hidden();
/// Section name neither empty nor "None".
bool Present(int m);
/// The show flag of member m: beams by either brace of their side.
bool Shown(int m);
float Sign(float v);

/// Whether the target has a window the annotations keep inside: the screen,
/// the batch drawing and the printer, not a DXF file.
bool Framed();
/// The part of the view an annotation keeps inside: the margins a fitted
/// view leaves round the drawing, which the drawing area's scroll bars may
/// cover.
struct Inside {
    float left, top, right, bottom;
};
Inside InsideTheView();
/// How far a block of texts is moved to lie inside the view and clear of
/// every text printed (or kept) before it in this redraw but its own
/// owner's: sideways into the view, then up or down (first the way `away`
/// points) by whole steps of `h` to the nearest clear place. Where none is
/// near, only the move into the view.
struct ClearMove {
    float dx = 0, dy = 0;
};
ClearMove ClearPlace(const PrintedText& block, float h, float away, int owner);
/// Whether any member has a section: the general weld note is printed then.
bool AnyMember();
/// The general weld note, "All Welds Are " and the electrode.
std::string GeneralWeldNoteText();

/// How a dimension measures: the true distance, or only the horizontal or
/// vertical one.
enum class Measure { True, Horizontal, Vertical };
/// Fills dimension n's entry (offset, length, the two references) and draws
/// it from (x1, y1) to (x2, y2) with the prefix; nothing for n outside the
/// table.
void PlaceDimension(int n, float offset, int ref1, int ref2, float x1, float y1, float x2, float y2,
                    Measure how = Measure::True, const std::string& prefix = "");
/// The same between geometry points a and b, which are also the references.
void PointDimension(int n, float offset, int a, int b, Measure how = Measure::True);

} // namespace elevation

} // namespace brace
