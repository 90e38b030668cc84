// The code behind the report viewer `Report`: the page drawn from the report
// file by the report line markup, the part label, the headings and the NG
// scan, keys, fonts, saving as plain text, and closing.
#pragma once

#include "ui/shared/report_navigation.h"

#include <cstdint>
#include <string>

/// An alignment anchor is in force: the label width of the last "^" line.
/// Both last as long as the viewer, from line to line and page to page.
extern bool AnchorSet;
extern float AnchorWidth;

/// Once per show: places the window, warns of failed lines, opens the report
/// file on channel 5 (a file that cannot be read is said, and the page stays
/// empty), counts one line past the last, sets the bars and draws page 1,
/// then the stiffeners on the main window.
void Report_Form_Activate();
/// Draws the page whose first report line is ReportVScroll.Value.
void Report_ReportVScroll_Change();
/// Moves the page sideways by ReportHScroll.Value and draws it.
void Report_ReportHScroll_Change();
/// Draws the report lines top .. top + lines a page - 1 on CalcPage from
/// channel 5 and sets the part label; a failure ends the page quietly.
void DrawReportPage(int16_t top);
/// The part of the report a page that begins at `top` lies in ("Column",
/// "L-Beam Shear" ...), "" when none has begun before it.
std::string ReportPartAt(int16_t top);

/// Jumps to the chosen heading, or on "Scan NGs" steps through the failed lines.
void Report_HeadingList_DblClick();
/// During an NG scan: goes on with it; otherwise closes the viewer.
void Report_CalcPage_DblClick();
void Report_CloseReport_Click();
void Report_CalcPage_KeyDown(int16_t& keyCode, int16_t shift);
void Report_Form_KeyPress(int16_t& keyAscii);
void Report_ReportFonts_Click();
/// Writes the report as a plain text file the user chooses.
void Report_SaveReport_Click();
void Report_Form_Load();
void Report_Form_Resize();
void Report_Form_Deactivate();

/// A report line as the saved text holds it: a heading digit 1 to 3, "^" or
/// "~" opening the line goes, and so do trailing blanks.
std::string ReportLineAsText(const std::string& line);
/// The name the Save dialog proposes for the current connection file path:
/// its extension made "txt", "*.txt" when it has none; with a default
/// folder, that folder + "*.txt".
std::string ProposedReportName(const std::string& connectionPath);

/// Attaches the handlers above to the viewer's events; program start and tests.
void AttachReport();

/// L of the page: how many lines of the height of "5" the page holds, at
/// least 1 and at most 32767 (a font of no height holds 1).
int16_t ReportPageLineCount();
/// The viewer was hidden: its next show activates it afresh.
void EndReportShow();
