// The program's one way out: the batch status list, every window unloaded,
// every file closed, the session files removed, the process ended.
#pragma once

#include <functional>
#include <string>

/// What ends the process once the program has shut down;
/// std::exit(ProgramExitStatus) unless a host or a test installs another.
extern std::function<void()> EndProgramAction;

/// The status the process ends with: 0, or 1 once a batch run failed as a
/// whole (SayBatchFailure).
extern int ProgramExitStatus;

/// A batch run that failed as a whole (its status file not written, or not
/// run at all): `text` on the standard error and, when `inBox`, in a message
/// box titled `title`; the process will end with status 1.
void SayBatchFailure(const std::string& text, const std::string& title, bool inBox);

/// Why the status file `path` of a batch run could not be written, naming
/// it: the system's words for the error where it gave them, else `error`.
std::string StatusFileFailure(const std::string& path, const std::string& error);

/// Shuts the program down and ends it through EndProgramAction: in a batch
/// run writes ConnectionStatus.txt in WorkingDirectory from the main window's
/// result lists (one line "id","remark" per row), unloads every window
/// (UnloadAllForms), deletes the session files Temp1., Temp2., Init. and
/// scratch. + SessionNumber (user folder). A file that does not exist is
/// passed over; one that cannot be removed is tried again a few times, then
/// left. A status file that cannot be written is said (SayBatchFailure, in
/// a box while the main window is shown) and the shut-down goes on; a
/// failure of one step never skips the next. Asks nothing.
void ExitKestrum_Click1();

/// Unloads the secondary windows (Attachments, BoltSelection,
/// ConnectionOptions, MoreAttachments, PrintSetup, Report, ScaleForm,
/// Utilities, SpecAndUSorMetric, DxfColorsandLayers, in this order) and
/// closes every open file. A window never touched is not made for this.
void UnloadAllForms();

/// Called by the drawing scale dialog when a typed scale cannot be read; it
/// shows nothing.
void Messages();
