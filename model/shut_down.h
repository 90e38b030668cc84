// The program shut-down, as far as the start-up dialog's Cancel needs it.
#pragma once

/// Shuts the program down: closes its files and removes the session files.
/// The shut-down itself comes with its own work; until then this does nothing.
void ExitKestrum_Click1();
