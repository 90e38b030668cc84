// The start of both programs: the command line, the --version answer, the
// code behind the windows, and the main window run under the Qt host (a
// build without Qt reports and ends). Private to apps.
#pragma once

#include "platform/forms/form.h"

#include <functional>

/// Runs program `name` and gives its exit code. Keeps the command line for
/// the program, answers "--version" with "<name> <version>"; otherwise runs
/// `attach` (which attaches the code behind the program's windows and touches
/// none), starts the Qt host, touches the main window `mainWindow` gives
/// once the host is up (the touch loads it) and shows it, and returns when
/// the event loop ends. Without Qt it prints "<name> <version> started" and
/// returns 0, touching no window.
int RunProgram(int argc, char** argv, const char* name, const std::function<void()>& attach,
               const std::function<platform::Form&()>& mainWindow);
