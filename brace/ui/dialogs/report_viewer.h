// The brace program's report viewer: the report commands of the main window,
// the page drawn from the report file by the report line markup, the part of
// the joint a page belongs to, headings and the NG scan, fonts, saving as
// plain text and the list of values the user overrode.
#pragma once

#include "platform/surface/surface.h"

#include <cstdint>
#include <string>

namespace brace {

/// "&Report": the viewer at the top left, the report made afresh
/// (ReportStale set, counters 0, headings cleared) by CalculationReport.
void PrintCalcs_Click();
/// Shows the report as it is, without producing it again.
void ViewReport();

/// The overridden values, one "\n" + text + member name each (nothing when
/// the user typed none); a message box lists them. Clears first the flags
/// of support connections a member does not use.
std::string ReportUserChoices();

/// Lines the page holds: the page's height over the height of "5", rounded
/// up, at least 1.
int16_t ReportLinesPerPage();
/// The part of the joint a page whose top line starts at byte `position`
/// lies in ("Data", "Upper Right Brace" ... "Left Side Beam"); "" when none
/// holds (the caption then stays).
std::string ReportPartAt(int32_t position);
/// Draws one report line at the page's current point by the line rules:
/// headings 1 and 2 larger, bold and underlined, 3 underlined, their mark
/// left out; failed lines in light red (light blue on a light red font);
/// the indents; the "<" ">" overprint. The page's font comes back as it was.
void DrawReportLine(platform::Surface& page, std::string line);
/// A report line as the saved text holds it: the heading mark left out and
/// the trailing blanks; "^" and everything else kept.
std::string ReportLineAsSavedText(const std::string& line);
/// The name the Save dialog proposes: the default folder + "*.txt" when the
/// default-folder file names one; else the connection file's path with the
/// extension "txt"; "*.txt" for a path without a "." after its first character.
std::string ProposedReportTextName(const std::string& connectionPath);

void Report_Form_Load();
void Report_Form_Activate();
void Report_Form_Resize();
void Report_Form_Deactivate();
/// The close box closes the viewer as its Close does, and keeps it loaded.
void Report_Form_QueryUnload(int16_t& cancel, int16_t unloadMode);
/// Draws the page whose top line is ReportVScroll.Value.
void Report_ReportVScroll_Change();
void Report_ReportHScroll_Change();
void Report_CalcPage_Click();
/// During an NG scan goes on with it; otherwise closes the viewer.
void Report_CalcPage_DblClick();
/// Jumps to the chosen heading, or on item 0 steps through the failed lines.
void Report_HeadingList_DblClick();
void Report_ReportFonts_Click();
void Report_SaveReportAsText_Click();

/// Attaches the brace handlers to the shared viewer; program start and tests.
void AttachBraceReport();

} // namespace brace
