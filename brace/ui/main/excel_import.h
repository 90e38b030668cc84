// The brace program's spreadsheet import on the shared ExcelImport window:
// each row of a workbook's "Sheet1" entered into the main window cell by
// cell, as the user would, and saved as a connection file of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brace {

/// The last sheet row (counting from 1) an import reads: the rows past it
/// are said and left out.
inline constexpr std::size_t kMaxImportedSheetRows = 32767;

/// Attaches the import's handlers to ExcelImport and the Tools menu's
/// "&Import from Excel" to KesBrace.
void AttachBraceExcelImport();

/// Shows ExcelImport (not modal).
void KesBrace_ImportFromExcel_Click();
/// The open-file dialog ("Select File"); the chosen path becomes the caption
/// of FilePathLabel and the import starts at once. Cancel changes nothing.
void ExcelImport_BrowseButton_Click();
/// "Please select a file." without a workbook, "Please specify a name for
/// your file(s)." without a name, a message for a name that would leave the
/// folder; else the import (ReadExcelFile) and the window hidden.
void ExcelImport_ImportButton_Click();
/// Reads the sheet and applies every row after the two headings whose
/// first cell is filled, each up to column CL (the cells past a row's end
/// empty), which saves it; then says how many rows were saved and where,
/// and each row that was not, with why. A workbook that cannot be read is
/// said and nothing is imported. False then.
bool ReadExcelFile(const std::string& path);
/// Applies one cell: `column` from 0 (A), `row` from 0 counting every sheet
/// row. Column CL (89) ends the joint: Close and the save. False when the
/// row cannot go on (a section that is not in its family's list, a file not
/// saved); the import's summary says why.
bool AssignValue(int16_t column, const std::string& text, int row);
/// Saves the joint as folder/name.kbr: the file names, the default folder
/// question, the file, the caption and a clean change test. A name that
/// would leave the folder or a failed write saves nothing and gives its
/// reason in `failure`. True when the file was written.
bool SaveFileAs(const std::string& folder, const std::string& name, std::string& failure);

} // namespace brace
