// The hand-over of the running brace program to the outside updater: the
// connection and the start-up choices saved, the files the updater reads,
// the updater started and the program closed.
#pragma once

#include <string>

namespace brace {

/// The updater's program file beside the program: "Zororuz6", or
/// "Zororuz6.exe" where only that exists; empty when neither does.
std::string UpdaterProgramPath();

/// Program Update: without an updater beside the program says so and
/// changes nothing. Otherwise asks (OK, Cancel); OK writes scr.rnd (record
/// 1: five length-prefixed texts, the last the download address of the
/// build, empty by default), scratch.tmp (CurrentFilePath), Restart.scr
/// (the start-up dialog's four method options and shape boxes) and
/// savedfilebeforeupdate.kbr in the user folder, starts the updater without
/// a shell and closes the main window as the program itself (no question).
/// A file that cannot be written ends the command before the updater starts.
void KesBrace_Update_Click();

/// Attaches the handler above to KesBrace.
void AttachBraceUpdate();

} // namespace brace
