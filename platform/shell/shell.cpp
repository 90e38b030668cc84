#include "platform/shell/shell.h"

#include "platform/shell/globals_reset.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string& CommandLineStore() {
    static std::string text;
    return text;
}

std::string& Argv0() {
    static std::string path;
    return path;
}

ShellHost& Host() {
    static ShellHost host;
    return host;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::string StripTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

void SetCommandLine(int argc, char** argv) {
    if (argc > 0 && argv[0]) Argv0() = argv[0];
    std::string text;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        if (!text.empty()) text += ' ';
        if (arg.find(' ') != std::string::npos)
            text += '"' + arg + '"';
        else
            text += arg;
    }
    CommandLineStore() = text;
}

const std::string& CommandLine() {
    return CommandLineStore();
}

void SetCommandLineText(const std::string& text) {
    CommandLineStore() = text;
}

std::string ProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = std::filesystem::absolute(Argv0(), ec);
    return StripTrailingSlash(exe.parent_path().string());
}

std::string DataFolder() {
    if (const char* env = std::getenv("KESTRUM_DATA"); env && *env) return StripTrailingSlash(env);
    // The executable does not move while it runs, so its data folder is looked
    // for once: the look-up costs system calls, and table readers ask often.
    static const std::string besideOrInstalled = [] {
        const std::string folder = ProgramFolder();
        const std::string beside = JoinPath(folder, "data");
        if (IsFolder(beside)) return beside;
        const std::filesystem::path installed =
            std::filesystem::path(folder).parent_path() / "share" / "kestrum";
        return StripTrailingSlash(installed.string());
    }();
    return besideOrInstalled;
}

namespace {

constexpr const char* kSharedBase = "/tmp";
constexpr const char* kUserFolderBelowHome = ".local/share/kestrum";

/// Where no home names the user folder, it lies in the shared temporary
/// folder.
bool UserFolderIsShared() {
    if (const char* env = std::getenv("KESTRUM_HOME"); env && *env) return false;
    const char* home = std::getenv("HOME");
    return !(home && *home);
}

} // namespace

std::string PrivateFolderProblem(const std::string& base, const std::string& relative) {
    std::string path = StripTrailingSlash(base);
    const uid_t me = ::geteuid();
    std::size_t from = 0;
    while (from < relative.size()) {
        const std::size_t slash = std::min(relative.find('/', from), relative.size());
        const std::string part = relative.substr(from, slash - from);
        from = slash + 1;
        if (part.empty()) continue;
        path = JoinPath(path, part);
        // Made here, it is this user's alone from its first moment.
        ::mkdir(path.c_str(), 0700);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return path + " cannot be made";
        if (S_ISLNK(info.st_mode)) return path + " is a link";
        if (!S_ISDIR(info.st_mode)) return path + " is no folder";
        if (info.st_uid != me) return path + " belongs to another user";
        const bool last = from >= relative.size();
        if (last && (info.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0)
            return path + " cannot be made this user's alone";
        // Another user who may write in a folder on the way may put
        // anything in place of what follows it.
        if (!last && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return path + " may be written by other users";
    }
    return {};
}

std::string UserFolderProblem() {
    if (!UserFolderIsShared()) return {};
    const std::string problem = PrivateFolderProblem(kSharedBase, kUserFolderBelowHome);
    if (problem.empty()) return {};
    return "The user folder " + JoinPath(kSharedBase, kUserFolderBelowHome) +
           " is refused: " + problem + ".";
}

std::string UserFolder() {
    if (UserFolderIsShared()) {
        // Each folder on the way is made for this user alone; the programs
        // refuse to start where it is not (UserFolderProblem).
        PrivateFolderProblem(kSharedBase, kUserFolderBelowHome);
        return JoinPath(kSharedBase, kUserFolderBelowHome);
    }
    const char* env = std::getenv("KESTRUM_HOME");
    const std::string folder = StripTrailingSlash(
        env && *env ? std::string(env) : JoinPath(std::getenv("HOME"), kUserFolderBelowHome));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

int VersionMajor() {
    return 7;
}
int VersionMinor() {
    return 0;
}
int VersionRevision() {
    return 0;
}

std::string ProgramVersion() {
    return std::to_string(VersionMajor()) + "." + std::to_string(VersionMinor()) + "." +
           std::to_string(VersionRevision());
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    std::string start = name;
    while (!start.empty() && (start.front() == '/' || start.front() == '\\'))
        start.erase(0, 1);
    if (folder.back() == '/') return folder + start;
    return folder + "/" + start;
}

bool OpenWebAddress(const std::string& address) {
    auto& host = Host();
    return host.openWebAddress ? host.openWebAddress(address) : false;
}

std::string FileAddress(const std::string& path, const std::string& fragment) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) full = path;
    static const char* const kHex = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : full.lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += c;
            continue;
        }
        address += '%';
        address += kHex[byte >> 4];
        address += kHex[byte & 15];
    }
    if (!fragment.empty()) address += "#" + fragment;
    return address;
}

std::optional<std::string> LocalPageOf(const std::string& address) {
    const std::string scheme = "file://";
    if (address.size() < scheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return std::nullopt;
    std::string rest = address.substr(scheme.size());
    rest = rest.substr(0, rest.find('#'));
    if (rest.find('?') != std::string::npos) return std::nullopt;
    // Only this machine's files: no host, or "localhost".
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    std::string path;
    for (std::size_t i = slash; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        if (i + 2 >= rest.size() || !std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(rest[i + 2])))
            return std::nullopt;
        const char byte = static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
        if (byte == '\0') return std::nullopt;
        path += byte;
        i += 2;
    }
    std::string ending = std::filesystem::path(path).extension().string();
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending != ".html" && ending != ".htm") return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

namespace {

std::string& HelpFileStore() {
    static std::string path;
    return path;
}

void ResetHelpFile() {
    HelpFileStore().clear();
}
const bool kHelpFileResetRegistered = RegisterGlobalsReset(&ResetHelpFile);

} // namespace

void SetHelpFile(const std::string& path) {
    HelpFileStore() = path;
}

const std::string& HelpFile() {
    return HelpFileStore();
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    auto& host = Host();
    return host.startProgram ? host.startProgram(program, arguments) : false;
}

bool CopyPictureToClipboard(const Surface& picture) {
    auto& host = Host();
    return host.copyPicture ? host.copyPicture(picture) : false;
}

void InstallShellHost(ShellHost host) {
    Host() = std::move(host);
}

namespace {

std::map<std::string, int>& HeldLocks() {
    static std::map<std::string, int> locks;
    return locks;
}

} // namespace

bool ClaimInstanceLock(const std::string& lockPath) {
    if (HeldLocks().count(lockPath) != 0) return true;
    // The name is never followed: a link planted there would have the
    // program make a file wherever it points.
    const int fd =
        ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        // A folder that cannot hold the lock must not keep the program from
        // starting; but something under the name that cannot be opened
        // safely (a link, another's file) may stand for another copy, and
        // two copies must not run side by side unlocked.
        struct stat info {};
        return ::lstat(lockPath.c_str(), &info) != 0 && errno == ENOENT;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    HeldLocks()[lockPath] = fd;
    return true;
}

void ReleaseInstanceLock(const std::string& lockPath) {
    const auto held = HeldLocks().find(lockPath);
    if (held == HeldLocks().end()) return;
    ::flock(held->second, LOCK_UN);
    ::close(held->second);
    HeldLocks().erase(held);
}

} // namespace platform
