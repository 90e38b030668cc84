// KestrumWin7 started headless as a user starts it (LRFD, US units), set up
// as the program sets itself up, with prompts that ask nobody, and its
// "Batch" command run over a keyword input: what the headless benchmarks of
// the whole batch share. Private to benchmarks.
#pragma once

#include "benchmarks/fresh_start.h"
#include "exchange/batch_run.h"
#include "exchange/program_windows.h"
#include "model/shut_down.h"
#include "platform/forms/driver.h"
#include "platform/prompts/scripted.h"
#include "platform/shell/globals_reset.h"
#include "records/batch_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/main/startup.h"
#include "windows/kestrum_win.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

/// The program started headless in the user folder `home` (made empty).
inline void StartKestrumWin7(const std::filesystem::path& home) {
    EmptyUserFolder(home);
    EndProgramAction = [] {};
    platform::Headless().Reset();
    platform::ResetAllGlobals();
    // The program's own set-up: the code behind every window and the hooks
    // of its engine, as KestrumWin7 attaches them.
    PrepareKestrumWin7();
    AnswerStartUpWindow();
    KestrumWin().Load();
    KestrumWin().Show();
    platform::Headless().onDoEvents = [] {
        if (PauseBatch) KestrumWin_NextConnection_Click();
    };
    platform::InstallPrompts(&platform::Silent());
}

/// The "Batch" command over `input`; how many connections it listed "OK"
/// (-1 when it did not list `blocks`).
inline int RunKestrumWin7Batch(const std::string& input, int blocks) {
    BatchMode = -1;
    CommandFile = input;
    KestrumWin().DesignedConnections(0).Clear();
    KestrumWin().DesignedConnections(1).Clear();
    KestrumWin_BatchRun_Click(0);
    platform::ListBox& remarks = KestrumWin().DesignedConnections(1);
    if (remarks.ListCount() != blocks) return -1;
    int ok = 0;
    for (int16_t i = 0; i < remarks.ListCount(); ++i)
        ok += remarks.List(i) == "OK";
    return ok;
}

} // namespace bench
