// The brace program's coded messages: a routine stores a code and the message
// box of that code shows, never during a batch run.
#pragma once

#include <cstdint>

namespace brace {

/// The message pending: 0 when none; -100 while the connection-file reader
/// replays user actions (no message has that code).
extern int16_t MessageCode;

/// The code of continuous clip angles that no size carries.
constexpr int16_t kNoContinuousClipAngleMessage = 11;

/// Shows the message box of MessageCode with an OK button and waits for it:
/// 1 "Component Not Active" (FYI); 6 and 7 no suitable claw or clip angle,
/// 9 place a beam first, 10 define the column first,
/// kNoContinuousClipAngleMessage no continuous clip angle, 201 invalid scale
/// format (Error, exclamation); -1 "Applied to " and the text of
/// AnglesAndPlates.ComponentList (Confirming). Any other code shows nothing.
/// Then MessageCode is 0. While InterfaceRun is set nothing shows and the
/// code stays.
void MessageByCode();

/// Puts MessageCode back to 0; registered with the program's one reset.
void ResetBraceMessages();

} // namespace brace
