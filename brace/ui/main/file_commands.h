// The brace main window's File menu: New, Open, Close, Save, Save As and
// Exit and the window's close box.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// The name of a connection that has never been saved.
inline constexpr const char* kUntitledConnection = "KBrace.kbr";

/// New: asks "Save Current File ?" when a defined joint changed (Cancel
/// keeps it and sets NewCancelled), then a new connection named KBrace.kbr
/// (outside a batch run), the caption, a clean snapshot, the W family
/// chosen, the configuration of the buttons and the Seismic Parameters frame,
/// the seismic flags of the joint before cleared and none of its seismic
/// choices ticked.
void KesBrace_NewFile_Click();

/// The Seismic Parameters frame's ticks of seismic or non-seismic design and
/// of R, which New clears.
struct SeismicChoices {
    bool design[2] = {false, false};
    bool r[2] = {false, false};
};
SeismicChoices ShownSeismicChoices();
/// Ticks the choices again, each as a click would.
void ShowSeismicChoices(const SeismicChoices& choices);
/// Open: New, the Open dialog (none while OpenDirectly is set), the default
/// folder question, the file read, the members re-picked on the sketch, the
/// caption, a refresh and a clean snapshot. Cancel ends the command after New.
void KesBrace_OpenFile_Click();
/// Close: asks "Save File Before Closing ?" on a change; Yes saves (an
/// untitled connection goes to Save As and then New), then New.
void KesBrace_CloseFile_Click();
/// Save: to CurrentFilePath when it names a ".kbr" file (exact case) of its
/// own, else Save As.
void KesBrace_SaveFile_Click();
/// Save As: the Save dialog proposing the connection's name with ".kbr" (or
/// the default folder), the default folder question, the file written, the
/// caption and a clean snapshot. Cancel or a failed save writes nothing and
/// keeps the old name.
void KesBrace_savefileAs_Click();
/// Exit: asks "Save File Before Exiting ?" on a change (never after a
/// program update, UnloadMode 1, or for the update's saved file); Cancel
/// keeps the program running. A batch run (under way or ended) then writes
/// ConnectionStatus.txt
/// in InterfaceFolder, and while a connection is held open (InterfacePause
/// -1) its connection file and XML result file. Ends the program through
/// EndProgramAction.
void KesBrace_ExitProgram_Click();
/// The close request: UnloadMode := `unloadMode`; the close box's close is
/// cancelled (`cancel` -1) and Exit decides.
void KesBrace_Form_QueryUnload(int16_t& cancel, int16_t unloadMode);

/// A connection file just read shown as the user left it: the line-width
/// menu item, LoadingFile -1 (the caller clears it), the sketch and button of
/// JointConfiguration, and every member with a section picked on the sketch
/// by a press, a release and a click, so that the panel shows it while
/// LoadingFile keeps the values read.
void ShowReadJoint();

/// Attaches the File menu's handlers and the close request to KesBrace.
void AttachBraceFileCommands();

} // namespace brace
