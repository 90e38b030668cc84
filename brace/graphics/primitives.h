// The brace drawing primitives: every line, box, circle, arc and text of the
// brace drawings, in model units (y up), sent by OutputDevice to the drawing
// area, the printer, the DXF file or the drawing area together with the batch
// drawing-record file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Surface;
}

namespace brace {

/// The target OutputDevice names.
enum class OutputTarget {
    Screen,    ///< "Ekran" or "": KesBrace().Resim
    Interface, ///< Resim, and one record per element on kDrawingRecordChannel
    Printer,   ///< "hardcopy": platform::Printer()
    Dxf,       ///< "dxf": the DXF entity writers on kDxfChannel; texts measured on Resim
    None       ///< any other text: nothing drawn, every measure 0
};
OutputTarget CurrentOutputTarget();

/// The drawing area KesBrace().Resim.
platform::Surface& DrawingSurface();

inline constexpr int kDrawingRecordChannel = 12;

// The drawing's pens are MemberPen .. CalloutPen of brace/records/file_rows.h.
/// The pen an annotation loaded before drawing (the dimension line loads
/// DimensionPen).
extern int32_t CurrentPen;
/// The DXF target's current point.
extern float DxfPenX;
extern float DxfPenY;
/// Extents of the texts drawn on the screen and the printer (GrScale's fit).
extern float DrawMinX;
extern float DrawMaxX;
extern float DrawMinY;
extern float DrawMaxY;

/// Puts the globals above back to their start (registered with the one reset).
void ResetBraceDrawingGlobals();

/// Starts the box of the lines and circles drawn from now on (GrLine,
/// GrCircle), texts aside, whose size on the drawing follows its scale.
void StartDrawnExtents();
/// That box; false when nothing was drawn since StartDrawnExtents.
bool DrawnExtents(float& minX, float& maxX, float& minY, float& maxY);

/// A line (mode ""), the outline of the box with these corners ("B") or the
/// filled box ("BF") in `colour`, drawn LineWidth wide. While Resim's draw
/// style is not solid (GrDrawStyle) the line is drawn as solid dashes of a
/// twentieth of its length (at most LengthFactor), each dash its own element
/// and its own "LINE" record; styles 3 and 4 also fill every third gap. Only
/// the dashes that reach into the target's scale window are drawn. A
/// coordinate that is no number or beyond 1e9 draws nothing.
void GrLine(float x1, float y1, float x2, float y2, int32_t colour, const std::string& mode = "");

/// A circle, filled in `colour` for start 0 and end 2 pi, an outline for
/// start 0 and end -2 pi (recorded with end 2 pi); otherwise the arc from
/// start to end counter-clockwise, radians.
void GrCircle(float x, float y, float r, int32_t colour, float start, float end);

/// A text at the target's current point. The printer leaves off a text not
/// wholly inside ViewLeft..ViewBottom. Screen and printer grow the extents
/// DrawMinX..DrawMaxY by the text's box; "Interface" writes a "TEXT" record;
/// "dxf" hands it to WriteDxfText at DxfPenX, DxfPenY.
void GrPrint(const std::string& text);

/// The box a printed text covers, in model units (Y up: top above bottom).
struct PrintedText {
    float left = 0, top = 0, right = 0, bottom = 0;
    /// The call-out whose lines these are, or -1 (SetTextOwner).
    int owner = -1;
};
/// While a redraw records them, every text GrPrint prints is kept with its
/// box, so that the annotations placed later can keep clear of it. Starting
/// forgets the texts of the pass before.
void StartRecordingTexts();
void StopRecordingTexts();
bool RecordingTexts();
const std::vector<PrintedText>& PrintedTexts();
/// Keeps the box of a text the redraw prints later (while recording or
/// measuring).
void ReserveText(const PrintedText& box);
/// While measuring, the primitives draw, record and write nothing on any
/// target: GrPrint only keeps the box its text would cover, so that a redraw
/// can learn where the texts it prints last will lie before it places the
/// call-outs. Stopping gives the boxes kept and draws again.
void StartMeasuringTexts();
std::vector<PrintedText> StopMeasuringTexts();
bool MeasuringTexts();
/// The call-out the texts printed from now on belong to (-1 none), so that a
/// call-out placed by its measured lines does not keep clear of itself.
void SetTextOwner(int owner);

/// The target's current point ("dxf": DxfPenX/DxfPenY). A value that is no
/// number leaves it as it was; GrGetCurrentY is 0 for no target.
void GrCurrentX(float x);
void GrCurrentY(float y);
float GrGetCurrentY();

/// Width and absolute height of a text in model units on the target ("dxf":
/// twice Resim's width, Resim's height); 0 for no target.
float GrTextWidth(const std::string& text);
float GrTextHeight(const std::string& text);

/// Font size of the target (Resim for "dxf"); 0 for no target.
float GrFontSize();
/// Sets the target's font size (the printer re-takes its font name below 8
/// points so that it picks a face with that size) and the main window's font
/// dialog size.
void GrSetFontSize(float size);

/// Device settings, as the routing table of the targets says: "dxf" keeps
/// only the draw style (on Resim, where it steers GrLine); the printer always
/// fills black and draws with copy pen.
void GrDrawStyle(int16_t style);
/// The pen width while the device's draw style is solid, else 1.
void GrDrawWidth(float width);
void GrDrawMode(int16_t mode);
void GrFillStyle(int16_t style);
void GrFillColor(int32_t colour);
/// Colour n of the 16-colour table on the screen, black on the printer, n
/// itself for DXF; 0 for no target.
int32_t GrColor(int16_t n);

} // namespace brace
