#include "model/shut_down.h"

#include "kernel/globals.h"
#include "model/session_files.h"
#include "platform/files/channels.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/prompts/prompts.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

int ProgramExitStatus = 0;

std::function<void()> EndProgramAction = [] {
    // exit() destroys the windows held in globals after parts of the
    // toolkit they still use: they go now, while it is whole.
    platform::ReleaseWindows();
    std::exit(ProgramExitStatus);
};

void SayBatchFailure(const std::string& text, const std::string& title, bool inBox) {
    ProgramExitStatus = 1;
    // A script that ran the batch reads this, whatever the screen shows.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (!inBox) return;
    try {
        platform::MsgBox(text, platform::kOKOnly + platform::kCritical, title);
    } catch (const std::exception&) {
    }
}

std::string StatusFileFailure(const std::string& path, const std::string& error) {
    const std::string words = platform::WriteFailureOf(path);
    const std::string why = words.empty() ? error : words;
    return "The status file of the batch run, " + path + ", could not be written" +
           (why.empty() ? "." : ": " + why + ".");
}

namespace {

// A file held by another program may free itself in a moment; a few tries
// are worth it, an endless loop is not.
constexpr int kDeleteTries = 5;

/// Writes the run's status file; says it when it cannot be written.
void WriteConnectionStatus() {
    const std::string path = WorkingDirectory + "ConnectionStatus.txt";
    try {
        platform::ListBox& ids = KestrumWin().DesignedConnections(0);
        platform::ListBox& remarks = KestrumWin().DesignedConnections(1);
        platform::SaveReplacing(path, platform::OpenMode::Output, [&](platform::Channel& out) {
            for (int32_t row = 0; row < ids.ListCount(); ++row)
                out.Write({ids.List(row), remarks.List(row)});
        });
    } catch (const std::exception& error) {
        const platform::Form* main = platform::FindForm("KestrumWin");
        SayBatchFailure(StatusFileFailure(path, error.what()), "KestrumWin",
                        main != nullptr && main->Shown());
    }
}

/// Removes a session file; false only when it exists and could not be
/// removed after every try.
bool DeleteSessionFile(const std::string& path) {
    for (int attempt = 0; attempt < kDeleteTries; ++attempt) {
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return true;
        if (std::filesystem::remove(path, error)) return true;
        platform::DoEvents();
    }
    return false;
}

} // namespace

void UnloadAllForms() {
    for (const char* name :
         {"Attachments", "BoltSelection", "ConnectionOptions", "MoreAttachments", "PrintSetup",
          "Report", "ScaleForm", "Utilities", "SpecAndUSorMetric", "DxfColorsandLayers"}) {
        // Found by name, so that a window no code touched is not made now.
        if (platform::Form* form = platform::FindForm(name)) form->Unload();
    }
    platform::CloseAll();
}

void ExitKestrum_Click1() {
    if (BatchMode) WriteConnectionStatus();
    try {
        UnloadAllForms();
    } catch (const std::exception&) {
    }
    // The session files go whatever became of the steps before.
    for (const char* prefix : {"Temp1.", "Temp2.", "Init.", "scratch."}) {
        try {
            DeleteSessionFile(SessionFilePath(prefix));
        } catch (const std::exception&) {
        }
    }
    if (EndProgramAction) EndProgramAction();
}

void Messages() {}
