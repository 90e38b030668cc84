#include "model/startup_inputs.h"

#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <thread>

namespace {

constexpr std::size_t kIniLinesAfterHeader = 20;

std::string Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}

std::string WithoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

/// The folder `value` names, relative to `baseFolder` or absolute, when it
/// lies inside `baseFolder` (or is it); empty when it leaves it, by "..", by
/// an absolute path elsewhere or through a symbolic link: a settings file
/// from another machine or a hand edit must not make folders anywhere it
/// likes. Both are compared as resolved (the links of their existing part
/// followed), and the folder returned is the resolved one, so what is made
/// is what was judged.
std::filesystem::path FolderInside(const std::string& value, const std::string& baseFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path base = fs::weakly_canonical(fs::absolute(baseFolder, error), error);
    if (error) return {};
    // "/home/u/" ends in an empty name, which no folder below it shares.
    if (!base.has_filename() && base.has_relative_path()) base = base.parent_path();
    fs::path folder(value);
    if (folder.is_relative()) folder = base / folder;
    folder = fs::weakly_canonical(folder, error);
    if (error) return {};
    const fs::path below = folder.lexically_relative(base);
    if (below.empty() || *below.begin() == "..") return {};
    return folder;
}

// Folders are created as typed: Linux names are case-sensitive, so only
// the comparisons are made in upper case.
void MakeFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
}

} // namespace

bool IsUpdaterOff(const std::string& argument) {
    const std::string upper = Upper(argument);
    const auto updater = upper.find("UPDATER");
    const auto equals = updater == std::string::npos ? updater : upper.find('=', updater + 7);
    const auto no = equals == std::string::npos ? equals : upper.find("FALSE", equals + 1);
    return no != std::string::npos;
}

CommandLineRequest ParseCommandLine(const std::string& argument, const std::string& extension) {
    std::string text = Trimmed(argument);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    const std::string upper = Upper(text);
    CommandLineRequest request;
    if (!extension.empty() && upper.find(Upper(extension)) != std::string::npos) {
        request.connectionFile = text;
        return request;
    }
    if (IsUpdaterOff(text)) return request;
    request.commandFile = text;
    return request;
}

std::vector<IniSetting> ParseKestrumWinIni(const std::vector<std::string>& lines,
                                           const std::string& header) {
    std::vector<IniSetting> settings;
    std::size_t at = 0;
    while (at < lines.size() && Upper(WithoutBlanks(Trimmed(lines[at]))) != header)
        ++at;
    if (at == lines.size()) return settings;
    const std::size_t end = std::min(lines.size(), at + 1 + kIniLinesAfterHeader);
    for (std::size_t i = at + 1; i < end; ++i) {
        const std::string line = Trimmed(lines[i]);
        if (line.empty()) break;
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        IniSetting s{Upper(Trimmed(line.substr(0, eq))), Trimmed(line.substr(eq + 1))};
        if (!s.value.empty() && s.value.back() == '\\') s.value.pop_back();
        settings.push_back(std::move(s));
    }
    return settings;
}

IniApplied ApplyKestrumWinIni(const std::string& path, const std::string& baseFolder,
                              const std::string& header) {
    IniApplied applied;
    if (!platform::FileExists(path)) return applied;
    try {
        applied.settings = ParseKestrumWinIni(platform::ReadTextLines(path), header);
    } catch (const std::exception&) {
        return applied;
    }
    for (const IniSetting& s : applied.settings) {
        if (s.key != "AISC" && s.key != "OUTP" && s.key != "SCR") continue;
        if (s.value.empty()) continue;
        const std::filesystem::path folder = FolderInside(s.value, baseFolder);
        if (folder.empty())
            applied.outside.push_back(s);
        else
            MakeFolder(folder);
    }
    return applied;
}

std::string VersionTextFor(int major, int minor, int revision) {
    const std::string rr = (revision >= 0 && revision <= 9 ? "0" : "") + std::to_string(revision);
    return std::to_string(major) + "." + std::to_string(minor) + "." + rr + " ";
}

std::optional<std::vector<std::string>>
ReadBatchInput(const std::string& path, int tries, int pauseMs,
               const std::function<std::vector<std::string>(const std::string&)>& read,
               std::string* why) {
    if (why) why->clear();
    if (path.empty()) return std::nullopt;
    for (int attempt = 1;; ++attempt) {
        try {
            return read ? read(path) : platform::ReadTextLines(path);
        } catch (const platform::FileError& e) {
            if (e.number() != platform::PathFileAccessError || attempt >= tries) {
                if (why) *why = e.what();
                return std::nullopt;
            }
        } catch (const std::exception& e) {
            if (why) *why = e.what();
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
}

std::string UnopenedInputMessage(const std::string& path, const std::string& why) {
    // The file errors name the path after their reason: it is said once.
    std::string reason = why;
    const std::string named = " (" + path + ")";
    if (reason.size() > named.size() &&
        reason.compare(reason.size() - named.size(), named.size(), named) == 0)
        reason.resize(reason.size() - named.size());
    if (reason.empty()) reason = "it cannot be read";
    return "The batch input " + path + " cannot be opened: " + reason +
           ". No batch is run; the program starts for work in its windows.";
}

void TellInputNotOpened(const std::string& path, const std::string& why, const std::string& title) {
    const std::string message = UnopenedInputMessage(path, why);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    platform::MsgBox(message, platform::kOKOnly + platform::kExclamation, title);
}
