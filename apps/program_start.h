// The start of both programs: the command line, the --version answer, the
// program's own set-up (the code behind its windows, the hooks of its
// engine), and the main window run under the Qt host (a build without Qt
// reports and ends). Private to apps.
#pragma once

#include "platform/forms/form.h"

#include <functional>

/// What a program does once its Qt host is up, before its event loop turns:
/// keeps the command line for the program, runs `prepare` (which attaches
/// the code behind the program's windows and touches none), then touches
/// the main window `mainWindow` gives (the touch loads it: its Load is the
/// start-up) and shows it. The walkthrough tests start a program with it.
void OpenProgram(int argc, char** argv, const std::function<void()>& prepare,
                 const std::function<platform::Form&()>& mainWindow);

/// Runs program `name` and gives its exit code. Answers "--version" with
/// "<name> <version>"; refuses a user folder another user could reach
/// (platform::UserFolderProblem), saying why on the standard error, exit
/// code 1; otherwise starts the Qt host, opens the program
/// (OpenProgram) and returns when the event loop ends. Without Qt it keeps
/// the command line, runs `prepare`, prints "<name> <version> started" and
/// returns 0, touching no window.
int RunProgram(int argc, char** argv, const char* name, const std::function<void()>& prepare,
               const std::function<platform::Form&()>& mainWindow);
