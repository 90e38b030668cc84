// The print job: the report in two columns a page and the drawing on a
// page of its own, with a page header on every page.
#pragma once

#include <string>

/// Prints what PrintReport and PrintDrawing ask for, showing its page
/// progress in PrintSetup.PrintCount and stopping at PrintCancel (tested
/// after waiting events ran). The report is designed again into the report
/// file and printed line by line; the drawing is designed and drawn again
/// on "hardcopy", framed by cleanpageboundary. Leaves ReportOn 0.
void PrintFile();

/// The place of the report on the printer page, in inches (US) or mm.
struct ReportColumns {
    float left = 0, right = 0, top = 0, bottom = 0; ///< margins
    float width = 0, height = 0;                    ///< the page (ScaleWidth, ScaleHeight)
    /// Where lines of the second column start.
    float SecondColumn() const { return left + (width - left - right) / 2; }
    /// Where the line that opens the second column starts.
    float Col2X() const { return SecondColumn() + 0.03f * width; }
};

/// Cuts from `pending` the next piece that fits its column (mode 1 the
/// first, 2 the second, col2x where the second column's lines start, x
/// where the piece starts): at the last blank that fits, else inside the
/// word; never before an exponent's "^" (the cut moves back to the last
/// operator). Every piece holds one character at least, so a line always
/// comes to an end.
void PrintWithLineWrap(std::string& pending, int mode, float col2x, std::string& piece, float x,
                       const ReportColumns& page);

/// Masks the printed drawing outside its frame (PrintFrameX1..Y2 as the view
/// set-up chose it, else the view window) as far as the sheet reaches, draws
/// the frame (line width 5) and the underlined PrintTitle under it.
void cleanpageboundary();
