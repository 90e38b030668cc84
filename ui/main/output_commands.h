// The main window's File commands that send the drawing elsewhere: Print
// and Write Dxf. Private to ui/main.
#pragma once

#include <string>

/// "&Print": the print set-up dialog afresh, shown modally (its OK runs
/// the print job); the default pointer afterwards.
void KestrumWin_PrintFile_Click();

/// "Write &Dxf": the DXF set-up dialog (modal), then the save dialog with
/// the proposed name, the default folder offered, and the drawing written
/// as a DXF file in place of the chosen one. A file that cannot be written
/// is said with its path and reason, and an old file of that name is kept;
/// CurrentFilePath, CurrentFileName and the screen's colours are as before.
void KestrumWin_WriteDxf_Click();

/// The name the save dialog proposes: the default folder + "*.dxf" when
/// there is one; else the connection file's path with its extension made
/// "dxf" when the path has a "." after its first character; else "*.dxf".
std::string ProposedDxfName(const std::string& connectionPath);

/// Attaches the two commands to the File menu (AttachKestrumWin).
void AttachOutputCommands();
