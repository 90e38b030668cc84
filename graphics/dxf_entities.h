// The DXF entity writers the primitives hand their geometry to while
// OutputTarget is "dxf": lines and boxes, circles and arcs, text lines. Private to graphics.
#pragma once

#include <cstdint>
#include <string>

/// A line from (x1, y1) to (x2, y2), or with mode "B" the outline of the
/// box with those corners, any other mode the filled box; dashed non-zero
/// for a line style other than solid. Colour: the drawing colour, which
/// chooses the layer (members, attachments, bolts and welds (also 0),
/// call-outs, first match; layer "0" for none of them).
void DXFLINE(float x1, float y1, float x2, float y2, int32_t colour, const std::string& mode,
             int16_t dashed);
/// A circle (start 0, end 2 pi) or an arc counter-clockwise from start to
/// end (radians), written in degrees; an arc ending at 0 ends at 360.
void DXFCIRCLE(float x, float y, float r, int32_t colour, float start, float end);
/// One text line with its top-left at (x, y); the writer may move x to centre
/// it (DxfTextCentred). Always on the text item's layer and colour.
void DxfText(float& x, float y, const std::string& text, int32_t colour);
