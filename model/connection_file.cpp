#include "model/connection_file.h"

#include "kernel/globals.h"
#include "model/connection_io.h"
#include "model/connection_rows.h"
#include "model/session_files.h"
#include "platform/files/channels.h"
#include "records/main_selections.h"

std::string ConnectionFileBytes() {
    if (FemaMode) ConnectionTypeCode = kFema350;
    if (ConnectionTypeCode == kFema350) FemaMode = -1;
    platform::MemoryOut out;
    // A connection file is some tens of kilobytes.
    out.Reserve(64 * 1024);
    Putv(out, Spec + " " + Units);
    connection_rows::Writer writer(out);
    connection_rows::CurrentLayout(writer);
    return out.TakeBytes();
}

void Save_File() {
    platform::Close(2);
    const std::string path = CurrentFilePath;
    const std::string bytes = ConnectionFileBytes();
    platform::SaveReplacing(path, platform::OpenMode::Binary, [&](platform::Channel& file) {
        file.PutBytes(bytes.data(), bytes.size());
    });
    if (IsInitSnapshotPath(path)) RememberInitSnapshot(bytes);
}

void SaveMore(platform::BinaryOut& out) {
    connection_rows::Writer writer(out);
    connection_rows::SettingsBlock(writer);
}

void Putv(platform::BinaryOut& out, const std::string& text) {
    out.PutText(text);
}
