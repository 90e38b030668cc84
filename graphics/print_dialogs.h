// The code behind the Print dialog and the Drawing Scale dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

/// Attaches the handlers below to PrintSetup and to ScaleForm; called once
/// at program start (and by tests).
void AttachPrintSetup();
void AttachScaleForm();

/// What the Print dialog's OK runs as the job: PrintFile. Tests put a
/// stand-in here.
extern std::function<void()> PrintJobAction;

/// Ends any printer document, shows PrintHeaderText and the margins (a
/// margin of 0 becomes 0.5 in. or 20 mm), the unit labels, "All" chosen,
/// and the printer's font in the font dialog.
void PrintSetup_Form_Load();
/// "Fonts": the font dialog; its choice waits for OK.
void PrintSetup_PrinterFonts_Click();
/// "Printer": the printer dialog; its orientation goes to the printer and
/// PrintOrientation.
void PrintSetup_PrinterOptions_Click();
/// OK: refuses a margin that is negative or no number, and margins that
/// leave no room on the page, with a message naming the boxes. Otherwise
/// takes the font, header, margins, black and white and what to print,
/// locks the dialog, runs the print job, closes every file, ends the
/// document, and unloads. An error ends the program through
/// CloseOnFatalError("Print", "KestrumWin - Error", ...).
void PrintSetup_PrintCommandOK_Click();
// Cancel is PrintSetup_PrintCommandCancel_Click of ui/shared/print_cancel.h.

/// Why the typed margins (top, bottom, left, right, in the printer's unit of
/// the current Units) cannot be printed with, naming the box; empty when they
/// can: each must be a number of 0 or more, and the pairs must leave room on
/// the page. Both programs' Print dialogs check with it.
std::string MarginProblem(const float (&m)[4]);
/// Disables the header, margins, their labels, what to print, OK, "Fonts" and
/// "Printer" while a job runs, Cancel staying, and shows PrintCount.
void LockPrintSetupForTheJob();

/// The US drawing scale a typed text gives, in inches to the foot: a number
/// ("3"), a fraction a/b ("1/2") or a mixed number ("1 1/2"); nothing for a
/// text of another form ("", "1/", "1/ 2") or one whose value is no number
/// (a zero denominator). Both programs' scale dialogs read it.
std::optional<float> UsScaleOf(const std::string& s);

/// Shows the scale box of the current units.
void ScaleForm_Form_Activate();
/// OK: the typed scale into DrawingScale (US: 3, 1/2, 1 1/2 inches to the
/// foot) or DrawingScaleMetric (n of 1:n) with its caption, and hides the
/// dialog; a text it cannot take (empty, "2/", "1/0", "1/ 2"; metric 0 or
/// less) keeps it open with a message.
void ScaleForm_ScaleOK_Click();
