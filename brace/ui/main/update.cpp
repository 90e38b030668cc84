#include "brace/ui/main/update.h"

#include "brace/model/connection_file.h"
#include "brace/records/user_folder.h"
#include "brace/ui/main/file_commands.h"
#include "brace/windows/kes_brace.h"
#include "model/command_guard.h"
#include "model/startup_options.h"
#include "platform/files/binary.h"
#include "platform/files/channels.h"
#include "platform/forms/form.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "records/main_selections.h"
#include "windows/spec_and_us_or_metric.h"
#include "windows/window.h"

#include <exception>
#include <string>

#ifndef KESTRUM_BRACE_UPDATE_ADDRESS
#define KESTRUM_BRACE_UPDATE_ADDRESS ""
#endif

namespace brace {

namespace update_detail {

constexpr int kUpdateChannel = 1;

std::string InUserFolder(const char* name) {
    return BraceUserFolder() + "/" + name;
}

/// Record 1 of scr.rnd: what the updater fetches and replaces.
void WriteUpdateRecord() {
    platform::MemoryOut record;
    for (const char* text : {"KestrumBrace6", "KestrumBrace6.exe", "kbrace6.rnd", "kbrace6.new",
                             KESTRUM_BRACE_UPDATE_ADDRESS})
        record.PutText(text);
    platform::ChannelCloser closer(kUpdateChannel);
    platform::OpenOwnFile(kUpdateChannel, InUserFolder("scr.rnd"), platform::OpenMode::Random)
        .PutRecord(1, record.bytes());
    closer.Close();
}

void WriteRestartPath() {
    platform::ChannelCloser closer(kUpdateChannel);
    platform::OpenOwnFile(kUpdateChannel, InUserFolder("scratch.tmp"), platform::OpenMode::Output)
        .Print(::CurrentFilePath);
    closer.Close();
}

void WriteRestartChoices() {
    SpecAndUSorMetricForm& dialog = SpecAndUSorMetric();
    const int n = platform::FreeFile();
    platform::ChannelCloser closer(n);
    platform::Channel& out =
        platform::OpenOwnFile(n, RestartFilePath(BraceUserFolder()), platform::OpenMode::Output);
    for (int16_t i = 0; i < 4; ++i)
        out.Print(std::to_string(dialog.SelectModule(i).Value()) + "," +
                  std::to_string(dialog.ShapeSelection(i).Value()));
    closer.Close();
}

} // namespace update_detail

using namespace update_detail;

std::string UpdaterProgramPath() {
    for (const char* name : {"Zororuz6", "Zororuz6.exe"}) {
        const std::string path = platform::JoinPath(platform::ProgramFolder(), name);
        if (platform::FileExists(path)) return path;
    }
    return {};
}

void KesBrace_Update_Click() {
    // 1: the updater must be there.
    platform::Close(kUpdateChannel);
    const std::string updater = UpdaterProgramPath();
    if (updater.empty()) {
        platform::MsgBox("Error: Cant find Kestrum Software Updater!\r\n"
                         "You must have a copy of the executable file of the updater in\r\n"
                         "the same folder as the program you want to update.",
                         platform::kOKOnly);
        return;
    }
    // 2: the question.
    if (platform::MsgBox("Click OK to check for and download program updates.\r\n"
                         "Click CANCEL if you don't want to update the program at this time.\r\n\n"
                         "If you click OK, Kestrum Brace will save the curent design data,\r\n"
                         "close itself temporarily, and restart loading the saved design data\r\n"
                         "after the program is updated.\r\n\n"
                         "This operation is monitored!",
                         platform::kOKCancel) != platform::kAnswerOK)
        return;
    // 3-6: the hand-over files; a failure ends the command and the program
    // goes on.
    try {
        WriteUpdateRecord();
        WriteRestartPath();
        WriteRestartChoices();
        ::CurrentFilePath = InUserFolder("savedfilebeforeupdate.kbr");
        WriteConnectionFile();
    } catch (const std::exception&) {
        platform::Close(kUpdateChannel);
        return;
    }
    // 7: the updater, started directly: no shell sees the path. The program
    // itself never downloads anything.
    if (!platform::StartProgram(updater, {})) return;
    // 8: the program closes itself; Exit asks nothing.
    int16_t cancel = 0;
    KesBrace_Form_QueryUnload(cancel, platform::kFormCode);
}

void AttachBraceUpdate() {
    windows::AttachCodeBehind<KesBraceForm>(
        [](KesBraceForm& f) { f.Update.onClick = Guarded(KesBrace_Update_Click); });
}

} // namespace brace
