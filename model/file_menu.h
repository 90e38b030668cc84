// The main window's File menu: New, Open, Close, Save, Save As and Exit on
// the one connection the program holds, the question before a change is
// lost, the window's close box, and the reset to the session's clean state.
#pragma once

#include <cstdint>
#include <string>

/// Attaches the File menu handlers, the window's QueryUnload and the Steel
/// Shapes command to the main window, before or after it is made.
void AttachKestrumWinFile();

/// The File menu's New as the user chooses it: asks "Save File ?" when the
/// connection changed (AskToSaveChanges); Cancel, or a save that was
/// cancelled or failed, keeps the connection; otherwise New.
void KestrumWin_NewFileMenu_Click();
/// New: every record, list and drawing table back to the session's clean
/// state (Init.), the configuration and the specification edition kept, the
/// connection named "Newconn.ksm" in Design mode, a clean snapshot taken and
/// the seismic chooser shown. Asks nothing: its callers (the menu, Open,
/// Close, another configuration) have asked.
void KestrumWin_NewFile_Click();
/// Open: asks before a changed connection is left (as Close does), lets the
/// user choose a file (none when OpenDirectly is set: CommandLineFile, else
/// CurrentFilePath), checks that it reads, then starts New and reads it,
/// selects its mode and designs it, and takes the clean snapshot of the
/// joint designed. Cancel anywhere leaves the connection as it was.
void KestrumWin_OpenFile_Click();
/// Close: asks "Save File Before Closing ?" when the connection changed;
/// Yes saves and starts New (a cancelled or failed save keeps the
/// connection), No starts New, Cancel keeps it. Then shows the seismic
/// chooser.
void KestrumWin_CloseFile_Click();
/// Save: to CurrentFilePath when the connection has a file of its own, else
/// Save As. False when nothing was saved (the message says why).
bool KestrumWin_SaveFile_Click();
/// Save As: the Save dialog, the default folder question, the file written
/// and a clean snapshot taken. False when cancelled or the save failed (the
/// connection keeps its old name and counts as unsaved).
bool KestrumWin_savefileAs_Click();
/// Exit: asks "Save File Before Exiting ?" when the connection changed;
/// Cancel, or a save that was cancelled or failed, keeps the program
/// running (false). Otherwise shuts the program down (ExitKestrum_Click1).
bool KestrumWin_ExitKestrum_Click();
/// The window's close: the window stays (cancel set for the close box) and
/// Exit decides.
void KestrumWin_Form_QueryUnload(int16_t& cancel, int16_t unloadMode);
/// The reset behind New: the member panel's boxes and lists cleared, the
/// Init. snapshot read back, CurrentBolt the default bolt, the side carriers
/// cleared, the user defaults recalled, the drawing cleared and the view
/// window at +-125 in. (mm x 25).
void KestrumWin_ResetConnection();

/// Asks before the connection is left when the change test finds it changed:
/// `question` with Yes, No and Cancel (title "KestrumWin"). Yes saves (Save
/// or Save As); true when the caller may go on: No, nothing changed, or a
/// save that succeeded. `exiting` also counts a connection without a name or
/// the one saved before a program update as unchanged. During a batch run
/// (BatchRunning) nothing is asked or saved, and the caller goes on.
bool AskToSaveChanges(const std::string& question, bool exiting = false);

/// The end of a batch run that designed: the connection it leaves is where
/// the change test starts, so that New, Open and Exit ask to save only what
/// is changed afterwards. `lastBlockHeld` is false when the run leaves the
/// clean state (a keyword run), which is no block's joint: it is then named
/// "Newconn.ksm" with no file of its own, so that no save puts it over the
/// file of the last block. Call with BatchRunning cleared.
void StartChangeTestAfterBatchRun(bool lastBlockHeld);

/// The main window's caption for the file and mode, one form everywhere:
/// ProgramTitle + " [Check] - " or " [Design] - " + CurrentFileName.
std::string FileCaption();
