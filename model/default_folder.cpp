#include "model/default_folder.h"

#include "model/data_file_names.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"

#include <exception>
#include <filesystem>
#include <system_error>

std::string DefaultFolderFilePath() {
    return UserDataPath("ksmdefault.txt");
}

std::optional<std::string> ReadDefaultFolder(const std::string& file) {
    const std::string& path = file;
    if (!platform::FileExists(path)) return std::nullopt;
    try {
        const std::vector<std::string> lines = platform::ReadTextLines(path);
        if (lines.empty() || lines.front().empty()) return std::nullopt;
        std::error_code error;
        if (!std::filesystem::is_directory(lines.front(), error)) return std::nullopt;
        return lines.front();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void WriteDefaultFolder(const std::string& folder, const std::string& file) {
    platform::SaveReplacing(file, platform::OpenMode::Output,
                            [&](platform::Channel& out) { out.Print(folder); });
}

void OfferDefaultFolder(const std::string& folder, const std::optional<std::string>& current,
                        const std::string& file) {
    if (current && *current == folder) return;
    const std::string question =
        "Do you want to use the folder\r\r" + folder + "\r\r as the default file location?";
    if (platform::MsgBox(question, platform::kYesNo) != platform::kAnswerYes) return;
    try {
        WriteDefaultFolder(folder, file);
    } catch (const std::exception& e) {
        platform::MsgBox(std::string("The default folder could not be kept: ") + e.what(),
                         platform::kOKOnly + platform::kExclamation, "KestrumWin");
    }
}

std::string ProposeFileName(const std::string& path, const std::string& extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart >= path.size()) return path + "*." + extension;
    const std::size_t dot = path.rfind('.');
    // A dot that opens the name (a hidden file) is no extension.
    if (dot == std::string::npos || dot <= nameStart) return path + "." + extension;
    return path.substr(0, dot + 1) + extension;
}

std::string ProposedDxfName(const std::string& connectionPath, const std::string& file) {
    if (const std::optional<std::string> folder = ReadDefaultFolder(file)) return *folder + "*.dxf";
    if (connectionPath.find('.', 1) == std::string::npos) return "*.dxf";
    // Only the file name's extension changes: a dot in a folder's name
    // stays where it is.
    return ProposeFileName(connectionPath, "dxf");
}
