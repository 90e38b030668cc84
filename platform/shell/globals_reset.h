// The program's one reset: every subsystem registers the function that puts
// its globals back to their start state, and ResetAllGlobals runs them all.
#pragma once

namespace platform {

/// Adds a reset to the program's list; returns true so that a subsystem can
/// register from a namespace-scope initializer in the file that defines its
/// globals (whenever those globals are linked in, so is their reset).
bool RegisterGlobalsReset(void (*reset)());

/// Runs every registered reset, in the order they were registered. Tests
/// begin with it; File > New and the batch run use it between connections.
void ResetAllGlobals();

} // namespace platform
