#include "model/shut_down.h"

#include "kernel/globals.h"
#include "model/session_files.h"
#include "platform/files/channels.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

std::function<void()> EndProgramAction = [] {
    // exit() destroys the windows held in globals after parts of the
    // toolkit they still use: they go now, while it is whole.
    platform::ReleaseWindows();
    std::exit(0);
};

namespace {

// A file held by another program may free itself in a moment; a few tries
// are worth it, an endless loop is not.
constexpr int kDeleteTries = 5;

void WriteConnectionStatus() {
    platform::ListBox& ids = KestrumWin().DesignedConnections(0);
    platform::ListBox& remarks = KestrumWin().DesignedConnections(1);
    const std::string path = WorkingDirectory + "ConnectionStatus.txt";
    platform::SaveReplacing(path, platform::OpenMode::Output, [&](platform::Channel& out) {
        for (int32_t row = 0; row < ids.ListCount(); ++row)
            out.Write({ids.List(row), remarks.List(row)});
    });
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
    try {
        if (BatchMode) WriteConnectionStatus();
        UnloadAllForms();
        for (const char* prefix : {"Temp1.", "Temp2.", "Init.", "scratch."})
            DeleteSessionFile(SessionFilePath(prefix));
    } catch (const std::exception&) {
        try {
            UnloadAllForms();
        } catch (const std::exception&) {
        }
    }
    if (EndProgramAction) EndProgramAction();
}

void Messages() {}
