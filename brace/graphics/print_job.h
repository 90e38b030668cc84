// The code behind the brace program's Print and Drawing Scale dialogs, and
// the print job: the report in two columns a page under a page header, and
// the drawing on a page of its own.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// No summary is printed; the dialog's "Summary" stays disabled.
extern int16_t PrintSummary;
/// Puts PrintSummary back (registered with the program's one reset).
void ResetBracePrintJob();

/// Attaches the Print dialog handlers below (Cancel is the shared one of
/// ui/shared/print_cancel.h); called once at program start (and by tests).
void AttachBracePrintSetup();
/// Shows PageHeaderText, each margin (0 becomes LengthFactor) as its number
/// and LengthUnit ("1 in."), "All" chosen, "Summary" shown disabled and the
/// black-and-white box hidden, and the printer's font in the font dialog.
void BracePrintSetup_Form_Load();
/// "Fonts": FontDialogTarget "Printer"; the chosen font goes to the printer,
/// in black. A cancelled dialog changes nothing.
void BracePrintSetup_PrinterFonts_Click();
/// "Printer": the printer dialog; its orientation goes to the printer.
void BracePrintSetup_PrinterOptions_Click();
/// OK: refuses negative margins, or margins that leave no page, with a
/// message naming the box, and stays open. Otherwise the font dialog's font
/// in black, PrintCancel 0, PageHeaderText and the margins from the boxes,
/// what to print, the dialog locked but for Cancel, the report counters 0,
/// PrintJob; then channel 5 closed, the document ended, PrintDrawing,
/// ReportOn and PrintSummary 0, FontDialogTarget "Resim", OutputDevice
/// "Ekran", and the dialog unloaded.
void BracePrintSetup_PrintCommandOK_Click();

/// Prints what PrintReport and PrintDrawing ask for. The report is designed
/// again into the report file (RedesignAndDraw with ReportOn set) and printed
/// line by line with its heading marks; the drawing is designed and drawn
/// again on "hardcopy" and gets the page header. Stops at once when
/// PrintCancel is set (tested after waiting events ran, before every report
/// line and around the drawing).
void PrintJob();

/// One report line on the page, or only the start of a page for x = 0: a line
/// past the bottom margin moves to the right column (x grows by the column
/// width, the line goes to the body's top, bodyTop) or, from the right column,
/// to a new page; every new page gets the header line (ProgramTitle, version,
/// "--  Page: " and the page number), the centred lines of PageHeaderText and
/// a rule, and sets bodyTop. The line is wrapped to its column; a "<" or ">"
/// in a piece prints underlined when "_" follows it, the character after the
/// mark left out. column is -1 left, 0 right. On return x is 0 and line empty.
void PrintReportPages(float& x, std::string& line, float& bodyTop, int16_t& column);

/// Prints text on the printer with its "^" exponents raised (PrintSuper);
/// keep 1 leaves the print position on the line, any other value ends it.
void PrintFormulaLine(const std::string& text, int16_t keep);

/// Attaches the handlers below to ScaleForm; called once at program start
/// (and by tests).
void AttachBraceScaleForm();

/// Shows the scale box of the current units with its label: DrawingScale(0)
/// and " in. = 1 ft" (US) or DrawingScale(1) and "1 mm =" (metric).
void BraceScaleForm_Form_Activate();
/// OK: US, the typed inches to the foot (0.75, 3/4, 1 1/2) into DrawingScale
/// and, when above 0, the caption text + "\" = 1'"; metric, the n of 1:n
/// into DrawingScale and the caption. Then hides the dialog. A text it
/// cannot read (or a metric value not above 0) shows message 201 and keeps
/// the dialog open.
void BraceScaleForm_ScaleOK_Click();

} // namespace brace
