// What the brace main window offers a batch run: the hidden Batch and Next
// menu items, the Designed Connections lists and the review of one designed
// connection, and the command box through which replayed actions reach the
// window.
#pragma once

#include <cstdint>
#include <string>

namespace brace {

/// Closes every open file; index 0 runs the batch run and then hides "Next";
/// any other index does nothing more.
void KesBrace_BatchRun_Click(int16_t index);
/// "Next": InterfacePause := 0, so that a waiting batch step goes on.
void KesBrace_NextConnection_Click();
/// Keeps the ids of list 0 level with the remarks of list 1.
void KesBrace_DesignedConnections_Scroll(int16_t index);
/// The review of the connection chosen in list 0 (nothing when none is
/// chosen, or when its id names no file of InterfaceFolder): the connection
/// read and shown, its report and XML result file written, a wait until
/// "Next", then report and XML written again from the edited joint, the
/// row's remark "OK" or "NG" by the report's NG lines, and on a change the
/// question "Save the changes you made?" (Yes writes the .kbr back).
void KesBrace_DesignedConnections_DblClick(int16_t index);
/// The receiver of a replayed action: "name,index" in RunEventsInKesBrace
/// runs the action of the name (exact case) with the index; an empty text,
/// an unknown name or an index no control of the name has does nothing.
void KesBrace_RunEventsInKesBrace_Change();

/// Attaches the handlers above to KesBrace.
void AttachBraceBatchHooks();

} // namespace brace
