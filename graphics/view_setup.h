// The view set-up of one drawing pass: the view window fitted to the
// drawing or kept from the zoom, mapped onto the drawing area or centred on
// the printed page at a standard or typed scale.
#pragma once

#include <string>

/// Prepares the device of OutputTarget for a drawing pass. With FitView the
/// window becomes the extents plus a margin of two "W" widths and two "5"
/// heights; the corners are put in order; a window under 1 unit either way
/// is not applied (during a zoom the saved window comes back and ZoomInMode
/// is cleared). Screen targets: the drawing area shows the window widened to
/// its proportions, TextUnitHeight is the height of "5" there, the area is
/// cleared (not for "dxf"); "Interface" opens the drawing-record file on
/// channel 12 and writes the view as its header (a job name that would
/// leave WorkingDirectory opens nothing and sets BatchError). "hardcopy":
/// the scale that fits the window within the margins, confirmed in the
/// Drawing Scale dialog, sets PaperX1..PaperY2 (the printable area at that
/// scale, the window's centre at the centre of the margins) and PrintTitle.
void grscreen();

/// Fits the window to the joint by two redraws, the first from no extents
/// to collect the drawing's, the second with FitView; FitView and
/// ZoomOutMode are 0 afterwards, also when a redraw fails.
void FitWindowToDrawing();

/// FitWindowToDrawing for the first design of a new column splice (not one
/// just read from a file), by whichever command it was designed: its upper
/// column and plan view stand above the window a new connection opens with.
/// `firstDesign`: the connection was not designed before that command.
void FitFirstColumnSpliceDesign(bool firstDesign);

/// A standard printed scale: world length per paper length, and its caption.
struct PrintScale {
    float ratio;
    std::string caption; ///< empty beyond the last standard scale
};
/// The standard scale for a window that needs ratio r ("US": 12 up to 192,
/// `1"=1'` .. `1/16"=1'`; "Metric": 10 up to 10000, "1/10" .. "1/10000");
/// beyond the table r itself and no caption.
PrintScale StandardPrintScale(const std::string& units, float r);

/// WorkingDirectory + BatchJobName + ".grp", or empty when the job name is
/// empty or could name a file outside WorkingDirectory (a separator, "..").
std::string DrawingRecordPath();
