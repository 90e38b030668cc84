// How a report line's markup is put on a page: the raised exponents, the one
// routine both programs' report viewers print their lines with, and the
// heading mark a line may start with.
#pragma once

#include "platform/surface/surface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Prints `text` at the surface's current point with each "^" exponent
/// raised (Report.PrintSuper): the number after a "^" is printed 1/6 of the
/// height of "10" higher, at 1/1.25 of the font size, as up to seven
/// significant digits with a "0" before a leading point and one blank after
/// it; "^(Lc^2)" raises "(Lc", the "2" higher still and ")" between them; a
/// "^" before anything else raises only a blank. Flag 1 leaves the print
/// position after the text; any other flag ends the line. Font size and
/// print height are as they were on return.
void PrintSuper(platform::Surface& page, std::string_view text, int16_t flag);

/// Prints one wrapped piece of a report line at the surface's current point,
/// ending the line: a "<" or ">" in it (at the sum of their 1-based
/// positions, as the report writer marks one of the two in a line; a sum past
/// the piece prints the piece as it is) prints underlined when a "_" follows
/// it, and the character after the mark is left out. `raised` prints through
/// PrintSuper, with the exponents raised.
void PrintReportPiece(platform::Surface& page, const std::string& piece, bool raised);

/// The heading mark of a report line as the viewer and the print job render
/// it: level 1 bold and underlined, 2 larger, bold and underlined, 3
/// underlined, 0 none. The mark is a 1, 2 or 3 at the start of the line
/// (after blanks) that no digit, point or comma follows; `markAt` is its
/// position, the one character left out when the line is shown. A line that
/// opens with "(" (after blanks) takes the level of a mark just inside it,
/// as "(1/FS)" does, and keeps every character (`markAt` is npos). So a line
/// that starts with a value ("25.3 kips", "3.5 in.") is no heading and keeps
/// its first character.
struct ReportHeading {
    int16_t level = 0;
    std::size_t markAt = std::string_view::npos;
};
ReportHeading ReportHeadingLevel(std::string_view line);

/// The place of the report on the printer page, in inches (US) or mm.
struct ReportColumns {
    float left = 0, right = 0, top = 0, bottom = 0; ///< margins
    float width = 0, height = 0;                    ///< the page (ScaleWidth, ScaleHeight)
    /// Where lines of the second column start.
    float SecondColumn() const { return left + (width - left - right) / 2; }
    /// Where the line that opens the second column starts.
    float Col2X() const { return SecondColumn() + 0.03f * width; }
};

/// Cuts from `pending` the next piece that fits its column as the printer
/// measures it (mode 1 the first, 2 the second, col2x where the second
/// column's lines start, x where the piece starts): at the last blank that fits, else inside the
/// word; never before an exponent's "^" (the cut moves back to the last
/// operator). Every piece holds one character at least, so a line always
/// comes to an end.
void PrintWithLineWrap(std::string& pending, int mode, float col2x, std::string& piece, float x,
                       const ReportColumns& page);
