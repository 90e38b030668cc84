// The print job: the report in two columns a page and the drawing on a
// page of its own, with a page header on every page.
#pragma once

#include "kernel/report_markup.h"

#include <string>

/// Prints what PrintReport and PrintDrawing ask for, showing its page
/// progress in PrintSetup.PrintCount and stopping at PrintCancel (tested
/// after waiting events ran). The report is designed again into the report
/// file and printed line by line; the drawing is designed and drawn again
/// on "hardcopy", framed by cleanpageboundary. Leaves ReportOn 0.
void PrintFile();

/// Masks the printed drawing outside its frame (PrintFrameX1..Y2 as the view
/// set-up chose it, else the view window) as far as the sheet reaches, draws
/// the frame (line width 5) and the underlined PrintTitle under it.
void cleanpageboundary();
