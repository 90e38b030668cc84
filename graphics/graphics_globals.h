// The drawing's own state: extents, text unit, outline scratch and key
// points, the annotation being drawn, DXF text settings, the printed page
// and scale, print choices and the drawing area's view and drag state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Puts every global declared here back to its start value.
void ResetGraphicsGlobals();

// Extents and units
/// Extents of what OKLine, OKPrint, CallOuts and Uzaklik drew, world units.
extern float DrawMaxX;
extern float DrawMaxY;
extern float DrawMinX;
extern float DrawMinY;
/// The absolute height of "5" on the device set up last: the unit of
/// annotation offsets. grscreen and the weld symbol set it.
extern float TextUnitHeight;
/// The common top reference elevation of the last drawing.
extern float TopReferenceLevel;

// Outlines and key points
/// Outline of one component relative to its origin, 1..50 (entry 0 unused).
extern std::array<float, 51> Xl;
extern std::array<float, 51> Yl;
inline constexpr int kKeyPointCount = 1600;
/// Numbered points of the drawing, 1..1600 (entry 0 unused): 1 the column,
/// 101 the right beam, 201 the left beam, 401 clip angles, tee and shear
/// end plate, 501 single plate, 701 flange angles, 801 flange plates and
/// tees, 1001 seats and the moment end plate.
extern std::array<float, kKeyPointCount + 1> PointX;
extern std::array<float, kKeyPointCount + 1> PointY;

// The annotation being drawn
/// Id of the call-out a drawer is about to place; negative at its first
/// placement means an absolute knee. CallOuts leaves it positive.
extern int16_t CalloutID;
/// Id of the dimension and of the weld symbol a drawer draws.
extern int16_t DimensionID;
extern int16_t WeldSymbolID;
/// Offset of each dimension line from its points, set by the drawer.
extern std::array<float, 101> DimOffset;
/// -1: weld symbol tails carry a length. Also called WeldLengthInText.
extern int16_t WeldTailHasLength;

// DXF text settings
/// Width of the whole text of the last OKPrint, measured before it was split.
extern float DxfTextWidth;
/// Horizontal justification of the next DXF text: 0 left, 1 centre, 2 right.
extern int16_t DxfTextJustification;
/// -1 around a dimension text: the writer centres it on its point.
extern int16_t DxfTextCentred;
/// Angle of the next DXF text, degrees.
extern float DxfTextAngle;

// Printed page and scale
/// The printed page window in world units: left, top, right, bottom.
extern float PaperX1;
extern float PaperY1;
extern float PaperX2;
extern float PaperY2;
/// The frame of the printed drawing in world units (left, top, right,
/// bottom): the view window as far as it lies within the page's margins at
/// the scale in use.
extern float PrintFrameX1;
extern float PrintFrameY1;
extern float PrintFrameX2;
extern float PrintFrameY2;
/// The typed scale: inches of paper per foot (US), n of 1:n (Metric); 0
/// when none was accepted.
extern float DrawingScale;
extern float DrawingScaleMetric;
/// Whether Units is "Metric": the printed scale is then 1:n and the margins
/// are in mm.
bool IsMetric();
/// The scale as text (`1/2"=1'`, "1/50") and the printed title "Scale: ...".
extern std::string DrawingScaleCaption;
extern std::string PrintTitle;

// Print choices (flags hold 0 or -1)
extern int16_t PrintBlackWhite;
extern int16_t PrintDrawing;
extern int16_t PrintReport;
/// 1 portrait, 2 landscape, kept across documents.
extern int16_t PrintOrientation;

// Drawing area state
/// -1 while the right beam drawer turns its break arcs by the beam skew.
extern int16_t ArcsFollowBeamSkew;
/// Pen width of OKLine and OKCircle (2 at start; 1 or 3 by the menu).
extern float LineWidth;
/// Zoom and fit state of the drawing area's commands.
extern int16_t ZoomInMode;
extern int16_t ZoomOutMode;
extern int16_t FitView;
/// An annotation of that kind was picked and follows the mouse.
extern int16_t DraggingCallout;
extern int16_t DraggingDimension;
extern int16_t DraggingWeldSymbol;

// Column reinforcement
/// -1 when the near-top routine drew a cap plate in this redraw.
extern int16_t CapPlateDrawn;
