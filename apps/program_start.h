// The start of both programs: the command line, the --version answer, and the
// main window run under the Qt host (a build without Qt reports and ends).
#pragma once

#include "platform/forms/form.h"

#include <functional>
#include <memory>

/// Runs program `name` and gives its exit code. Keeps the command line for
/// the program, answers "--version" with "<name> <version>"; otherwise starts
/// the Qt host, shows the form `makeMainForm` makes once the host is up, and
/// returns when the event loop ends. Without Qt it prints "<name> <version>
/// started" and returns 0, making no form.
int RunProgram(int argc, char** argv, const char* name,
               const std::function<std::unique_ptr<platform::Form>()>& makeMainForm);
