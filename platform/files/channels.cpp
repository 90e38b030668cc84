#include "platform/files/channels.h"

#include "platform/files/codepage.h"
#include "platform/files/file_in_folder.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kMaxChannel = 511;

std::array<std::unique_ptr<Channel>, kMaxChannel + 1>& Table() {
    static std::array<std::unique_ptr<Channel>, kMaxChannel + 1> table;
    return table;
}

int OpenErrorNumber(int err, const std::string& path, OpenMode mode) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return PathNotFound;
    if (err == ENOENT) return mode == OpenMode::Input ? FileNotFound : PathNotFound;
    return PathFileAccessError;
}

// What a save writes is on the disk before the rename makes it the file, and
// the rename is on the disk before the save says it is done: a power loss
// may otherwise leave the new name over an empty or partial file on file
// systems that write data and names out of order.
void SyncToDisk(const std::string& path, int flags, std::string* failure = nullptr) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        if (failure) *failure = std::strerror(errno);
        throw FileError(PathFileAccessError, "Path/File access error (" + path + ")");
    }
    const int result = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    // A folder that cannot be synced (some file systems refuse) loses nothing
    // that the rename had not already risked.
    if (result != 0 && !(flags & O_DIRECTORY && (err == EINVAL || err == EROFS))) {
        if (failure) *failure = std::strerror(err);
        throw FileError(DeviceIOError, "Device I/O error (" + path + "): " + std::strerror(err));
    }
}

const char kSavingMark[] = ".saving-";

// The process id in a temporary name ".NAME.saving-PID-N", or 0 when the
// name is not one.
pid_t SavingProcess(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    const std::size_t mark = name.rfind(kSavingMark);
    if (mark == std::string::npos || mark < 2) return 0;
    const char* first = name.data() + mark + sizeof kSavingMark - 1;
    const char* last = name.data() + name.size();
    long pid = 0;
    const auto [dash, ec] = std::from_chars(first, last, pid);
    if (ec != std::errc() || dash == last || *dash != '-' || pid <= 0) return 0;
    unsigned counter = 0;
    const auto [end, ec2] = std::from_chars(dash + 1, last, counter);
    if (ec2 != std::errc() || end != last) return 0;
    return static_cast<pid_t>(pid);
}

bool ProcessRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

void RemoveAbandonedSaves(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path dir(folder.empty() ? std::string(".") : folder);
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const pid_t pid = SavingProcess(it->path().filename().string());
        if (pid == 0 || ProcessRuns(pid)) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
    }
}

namespace {

// The folders whose sync a hold has put off, synced once when it ends, and
// the files it saved where no one's stood, which it may replace unsynced.
struct HeldFolderSyncs {
    std::mutex mutex;
    bool holding = false;
    std::set<std::string> folders;
    std::set<std::string> writtenByHold;
};

HeldFolderSyncs& HeldFolders() {
    static HeldFolderSyncs held;
    return held;
}

// The folders this process has already cleared. What a killed process left
// is cleared by the first save in its folder; scanning again on every save
// made a batch run's saves slower with every file it had written.
void RemoveAbandonedSavesOnce(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> cleared;
    // An absolute folder as a caller spells it, once cleared: every output
    // of a batch run asks, so the normal form is made only the first time.
    static std::set<std::string> spelled;
    const bool absoluteName = !folder.empty() && folder.front() == '/';
    if (absoluteName) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (spelled.count(folder)) return;
    }
    std::error_code ec;
    std::filesystem::path dir(folder.empty() ? std::string(".") : folder);
    const std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    const std::string key = (ec ? dir : absolute).lexically_normal().string();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (absoluteName) spelled.insert(folder);
        if (!cleared.insert(key).second) return;
    }
    RemoveAbandonedSaves(folder);
}

// Why the last write through a temporary file failed, by the name it was to
// reach; a name whose last write went through has no entry.
struct WriteFailures {
    std::mutex mutex;
    std::map<std::string, std::string> byPath;
};

WriteFailures& Failures() {
    static WriteFailures failures;
    return failures;
}

void RecordWriteFailure(const std::string& path, const std::string& words) {
    const std::lock_guard<std::mutex> lock(Failures().mutex);
    // A run over a disk that stays full fails every output it has; a reason
    // is asked for right after its write, so a long run need not keep them all.
    if (Failures().byPath.size() >= 256) Failures().byPath.clear();
    Failures().byPath[path] = words;
}

void ForgetWriteFailure(const std::string& path) {
    const std::lock_guard<std::mutex> lock(Failures().mutex);
    Failures().byPath.erase(path);
}

std::string FolderOf(const std::filesystem::path& target) {
    return target.parent_path().empty() ? std::string(".") : target.parent_path().string();
}

/// A new temporary name beside `target`: ".NAME.saving-PID-N". What a
/// killed process left under such names in the folder is removed first.
std::string TemporaryFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    RemoveAbandonedSavesOnce(target.parent_path().string());
    return (target.parent_path() / ("." + target.filename().string() + kSavingMark +
                                    std::to_string(::getpid()) + "-" + std::to_string(counter++)))
        .string();
}

/// Renames the written temporary file over `path`; false, with the
/// system's words in `failure`, when it cannot.
bool PutInPlace(const std::string& temp, const std::string& path, std::string& failure) {
    if (std::rename(temp.c_str(), path.c_str()) == 0) return true;
    failure = std::strerror(errno);
    return false;
}

/// Whether a file without a name can be given one later: through its
/// descriptor's entry in /proc, which any process may link.
bool UnnamedFilesCanBeLinked() {
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

// How many temporary names a save tries before it gives up: others may have
// taken the names this process tries first, to have a save write where they
// want it to.
constexpr int kTemporaryNameTries = 10000;

/// A new file beside `target` under a temporary name (TemporaryFor) of its
/// own, put in `temp`, open for reading and writing on the descriptor
/// returned. It is made by the open itself, exclusively: nothing that stood
/// under the name (a file, a link to some other file) is opened or written
/// through, and a name taken gives way to the next. -1, with errno set, when
/// no file can be made.
int CreateTemporaryFile(const std::filesystem::path& target, std::string& temp) {
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        temp = TemporaryFor(target);
        const int fd =
            ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    temp.clear();
    return -1;
}

/// A new file that is to replace `target`, open for reading and writing on
/// the descriptor returned: one without a name in the target's folder where
/// the file system makes one (nothing else reaches it, and a process killed
/// leaves nothing of it), else CreateTemporaryFile's, `temp` its name. -1,
/// with errno set, when neither can be made.
int CreateReplacingFile(const std::filesystem::path& target, std::string& temp) {
    temp.clear();
    // What a process killed on a file system without unnamed files left.
    RemoveAbandonedSavesOnce(target.parent_path().string());
#ifdef O_TMPFILE
    if (UnnamedFilesCanBeLinked()) {
        const int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
    }
#endif
    return CreateTemporaryFile(target, temp);
}

/// Gives the unnamed file open on `fd` the name `path`. A name already there
/// (a file, a link) is replaced whole: the file is named by a temporary name
/// first and renamed over it. False, with the system's words in `failure`,
/// when it cannot.
bool NameUnnamedFile(int fd, const std::string& path, std::string& failure) {
    char entry[40];
    std::snprintf(entry, sizeof entry, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, entry, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) {
        failure = std::strerror(errno);
        return false;
    }
    // A link is made only where no name stands, so a name someone took
    // before is passed over, never followed.
    std::string temp;
    for (int tries = 0;; ++tries) {
        temp = TemporaryFor(std::filesystem::path(path));
        if (::linkat(AT_FDCWD, entry, AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
        if (errno != EEXIST || tries + 1 >= kTemporaryNameTries) {
            failure = std::strerror(errno);
            return false;
        }
    }
    if (PutInPlace(temp, path, failure)) return true;
    ::unlink(temp.c_str());
    return false;
}

} // namespace

std::string WriteFailureOf(const std::string& path) {
    const std::lock_guard<std::mutex> lock(Failures().mutex);
    const auto found = Failures().byPath.find(path);
    return found == Failures().byPath.end() ? std::string() : found->second;
}

// Numbers are written the way the files have always held them: no exponent,
// and a Single written back exactly as short as it reads.
namespace {

/// The text of a whole float below 2^24, where every whole number is a
/// float and so is its own shortest text: a third of a drawing record's
/// numbers, which the library takes over twice as long to write. Anything
/// else is left to the library (false).
bool AppendWholeFloatText(std::string& line, float value) {
    const float magnitude = std::fabs(value);
    if (!(magnitude < 16777216.0f) || magnitude != std::trunc(magnitude)) return false;
    if (magnitude == 0) {
        line += '0';
        return true;
    }
    char buffer[16];
    char* p = buffer;
    if (value < 0) *p++ = '-';
    p = std::to_chars(p, buffer + sizeof buffer, static_cast<uint32_t>(magnitude)).ptr;
    line.append(buffer, p);
    return true;
}

} // namespace

void AppendShortestNumberText(std::string& line, double value) {
    char buffer[512];
    std::to_chars_result result;
    const float asFloat = static_cast<float>(value);
    const bool single = std::isfinite(value) && static_cast<double>(asFloat) == value;
    if (single && AppendWholeFloatText(line, asFloat)) return;
    if (single)
        result = std::to_chars(buffer, buffer + sizeof buffer, asFloat, std::chars_format::fixed);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (result.ec != std::errc() || text == "-0")
        line += '0';
    else
        line += text;
}

std::string ShortestNumberText(double value) {
    std::string text;
    AppendShortestNumberText(text, value);
    return text;
}

Channel::Channel(std::FILE* file, std::string path, OpenMode mode, std::size_t recordLength,
                 bool replacing, std::string temporary)
    : file_(file), path_(std::move(path)), mode_(mode), recordLength_(recordLength),
      // A file opened for output starts empty and is only ever written in
      // order, so its position is counted instead of asked for (a system
      // call a line for the report file).
      writtenBytes_(mode == OpenMode::Output ? 0 : -1), replacing_(replacing),
      temporary_(std::move(temporary)) {}

Channel::~Channel() {
    CloseFile();
}

void Channel::Fail(int number, const std::string& what) const {
    throw FileError(number, what + " (" + path_ + ")");
}

void Channel::NoteWriteFailure(int error) {
    if (!writeFailure_.empty()) return;
    writeFailure_ = error != 0 ? std::strerror(error) : "the file could not be written";
}

void Channel::FailWrite(int error) {
    NoteWriteFailure(error);
    throw FileError(DeviceIOError, "Device I/O error (" + path_ + "): " + writeFailure_);
}

void Channel::Print(std::string_view text, bool newline) {
    if (mode_ == OpenMode::Input) Fail(BadFileMode, "Bad file mode");
    // Converted once, straight into the buffer that takes the line.
    std::string& bytes = rewriting_ ? rewritten_ : line_;
    if (!rewriting_) bytes.clear();
    const std::size_t start = bytes.size();
    AppendCp1252(bytes, text);
    if (newline) bytes.append("\r\n", 2);
    if (rewriting_)
        writtenBytes_ += static_cast<int64_t>(bytes.size() - start);
    else
        PutBytes(bytes.data(), bytes.size());
}

void Channel::Write(const std::vector<WriteItem>& items) {
    // One buffer for every line the channel writes: a drawing record is
    // thousands of short lines.
    std::string& line = writeLine_;
    line.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        const auto& item = items[i];
        if (const auto* text = std::get_if<std::string>(&item)) {
            line += '"';
            line += *text;
            line += '"';
        } else if (const auto* flag = std::get_if<bool>(&item)) {
            line += *flag ? "#TRUE#" : "#FALSE#";
        } else {
            AppendShortestNumberText(line, std::get<double>(item));
        }
    }
    Print(line, true);
}

void Channel::TurnTo(LastAccess access) const {
    if (last_ != access && last_ != LastAccess::None) std::fseek(file_, 0, SEEK_CUR);
    last_ = access;
}

int Channel::PeekChar() const {
    TurnTo(LastAccess::Read);
    const int c = std::getc(file_);
    if (c != EOF) std::ungetc(c, file_);
    return c;
}

int Channel::GetChar() {
    TurnTo(LastAccess::Read);
    return std::getc(file_);
}

void Channel::CheckTextInput() {
    if (mode_ != OpenMode::Input) Fail(BadFileMode, "Bad file mode");
}

void Channel::PutBytes(const void* data, std::size_t size) {
    if (mode_ == OpenMode::Input) Fail(BadFileMode, "Bad file mode");
    if (size == 0) return;
    if (rewriting_) {
        rewritten_.append(static_cast<const char*>(data), size);
        writtenBytes_ += static_cast<int64_t>(size);
        return;
    }
    TurnTo(LastAccess::Write);
    // A channel's stream is only ever used by the thread that holds the
    // channel, so the stream's own lock is not taken for every piece.
    errno = 0;
    if (fwrite_unlocked(data, 1, size, file_) != size) {
        writtenBytes_ = -1;
        FailWrite(errno);
    }
    if (writtenBytes_ >= 0) writtenBytes_ += static_cast<int64_t>(size);
}

void Channel::GetBytes(void* data, std::size_t size) {
    if (mode_ == OpenMode::Output || mode_ == OpenMode::Append) Fail(BadFileMode, "Bad file mode");
    if (size == 0) return;
    TurnTo(LastAccess::Read);
    const std::size_t got = std::fread(data, 1, size, file_);
    if (got != size) Fail(InputPastEndOfFile, "Input past end of file");
}

bool Channel::AtEnd() const {
    if (mode_ == OpenMode::Output || mode_ == OpenMode::Append) return true;
    return PeekChar() == EOF;
}

int64_t Channel::Seek() const {
    if (writtenBytes_ >= 0) return writtenBytes_ + 1;
    return static_cast<int64_t>(std::ftell(file_)) + 1;
}

void Channel::SetSeek(int64_t position) {
    if (position < 1) Fail(BadRecordNumber, "Bad record number");
    if (rewriting_ && !WriteRewritten()) FailWrite(0);
    writtenBytes_ = -1;
    std::fseek(file_, static_cast<long>(position - 1), SEEK_SET);
    last_ = LastAccess::None;
}

std::string Channel::GetRecord(int64_t n) {
    if (mode_ != OpenMode::Random) Fail(BadFileMode, "Bad file mode");
    if (n < 1) Fail(BadRecordNumber, "Bad record number");
    std::string bytes(recordLength_, '\0');
    std::fseek(file_, static_cast<long>((n - 1) * static_cast<int64_t>(recordLength_)), SEEK_SET);
    last_ = LastAccess::Read;
    std::fread(bytes.data(), 1, recordLength_, file_);
    return bytes;
}

void Channel::PutRecord(int64_t n, std::string_view bytes) {
    if (mode_ != OpenMode::Random) Fail(BadFileMode, "Bad file mode");
    if (n < 1) Fail(BadRecordNumber, "Bad record number");
    std::string record(bytes.substr(0, recordLength_));
    record.resize(recordLength_, '\0');
    std::fseek(file_, static_cast<long>((n - 1) * static_cast<int64_t>(recordLength_)), SEEK_SET);
    last_ = LastAccess::Write;
    errno = 0;
    if (std::fwrite(record.data(), 1, record.size(), file_) != record.size()) FailWrite(errno);
}

int64_t Channel::RecordCount() const {
    const int64_t length = Lof();
    if (mode_ == OpenMode::Random && recordLength_ > 0)
        return length / static_cast<int64_t>(recordLength_);
    return length;
}

int64_t Channel::Lof() const {
    // The held bytes are what the file will be.
    if (rewriting_) return writtenBytes_;
    if (last_ == LastAccess::Write) std::fflush(file_);
    struct stat info {};
    if (::fstat(::fileno(file_), &info) != 0) return 0;
    return static_cast<int64_t>(info.st_size);
}

bool Channel::CloseFile() {
    if (!file_) return true;
    const bool written = !rewriting_ || WriteRewritten();
    if (!replacing_) {
        errno = 0;
        const bool ok = std::fclose(file_) == 0;
        if (!ok) NoteWriteFailure(errno);
        file_ = nullptr;
        return written && ok;
    }
    // A write that failed on the way leaves a gap, even when the last bytes
    // went out: only a file that took every byte takes the name.
    errno = 0;
    bool whole = written && std::fflush(file_) == 0;
    if (!whole) NoteWriteFailure(errno);
    std::string failure = writeFailure_;
    whole = whole && failure.empty();
    // A file without a name is named while it is open; a named one once it
    // is closed, when its last bytes are known to be written.
    bool named = false;
    if (whole && temporary_.empty()) named = NameUnnamedFile(::fileno(file_), path_, failure);
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) {
        NoteWriteFailure(errno);
        failure = writeFailure_;
        if (named) ::unlink(path_.c_str());
    }
    whole = whole && closed;
    if (whole && !temporary_.empty()) named = PutInPlace(temporary_, path_, failure);
    replacing_ = false;
    if (!temporary_.empty() && !named) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
    temporary_.clear();
    if (!whole || !named) {
        RecordWriteFailure(path_, failure);
        return false;
    }
    ForgetWriteFailure(path_);
    const std::lock_guard<std::mutex> lock(HeldFolders().mutex);
    if (HeldFolders().holding) HeldFolders().folders.insert(FolderOf(path_));
    return true;
}

void Channel::Discard() {
    if (!file_) return;
    if (!replacing_) {
        CloseFile();
        return;
    }
    rewriting_ = false;
    rewritten_.clear();
    std::fclose(file_);
    file_ = nullptr;
    replacing_ = false;
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
    if (!writeFailure_.empty()) RecordWriteFailure(path_, writeFailure_);
}

void Channel::UseBuffer(std::size_t bytes) {
    // The library takes a buffer's size only with the buffer itself; the
    // buffer is not cleared, as the library writes before it reads.
    auto buffer = std::make_unique_for_overwrite<char[]>(bytes);
    if (std::setvbuf(file_, buffer.get(), _IOFBF, bytes) == 0) buffer_ = std::move(buffer);
}

void Channel::Flush() {
    if (rewriting_ && !WriteRewritten()) FailWrite(0);
    errno = 0;
    if (std::fflush(file_) != 0) FailWrite(errno);
}

void Channel::Rewrite() {
    if (mode_ != OpenMode::Output) Fail(BadFileMode, "Bad file mode");
    // What is still buffered from before goes out now, so that the file
    // holds all of its old bytes until the new ones replace them.
    std::fflush(file_);
    rewriting_ = true;
    rewritten_.clear(); // its capacity serves the next rewrite
    writtenBytes_ = 0;
}

bool Channel::WriteRewritten() {
    rewriting_ = false;
    // Over the old bytes in place: no truncation to nothing, whose freeing
    // and reallocating of every page cost more than the writing itself.
    errno = 0;
    bool ok = std::fseek(file_, 0, SEEK_SET) == 0;
    last_ = LastAccess::Write;
    if (ok && !rewritten_.empty())
        ok = std::fwrite(rewritten_.data(), 1, rewritten_.size(), file_) == rewritten_.size();
    ok = std::fflush(file_) == 0 && ok;
    const auto size = static_cast<off_t>(rewritten_.size());
    struct stat info {};
    if (ok && ::fstat(::fileno(file_), &info) == 0 && info.st_size > size)
        ok = ::ftruncate(::fileno(file_), size) == 0;
    writtenBytes_ = ok ? static_cast<int64_t>(size) : -1;
    if (!ok) NoteWriteFailure(errno);
    rewritten_.clear();
    return ok;
}

bool Channel::PathNamesOpenFile() const {
    struct stat named {};
    struct stat open {};
    if (replacing_ && temporary_.empty()) return file_ != nullptr;
    const std::string& name = replacing_ ? temporary_ : path_;
    return file_ && ::stat(name.c_str(), &named) == 0 && ::fstat(::fileno(file_), &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

namespace {

/// The table's slot for channel n, when n and path may be opened there.
std::unique_ptr<Channel>& OpenableSlot(int n, const std::string& path) {
    if (n < 1 || n > kMaxChannel) throw FileError(BadFileNameOrNumber, "Bad file name or number");
    auto& slot = Table()[n];
    if (slot) throw FileError(FileAlreadyOpen, "File already open (" + slot->path() + ")");
    // The system ends a name at its first NUL, so a name holding one would
    // open another file than the one named.
    if (path.empty() || path.find('\0') != std::string::npos)
        throw FileError(BadFileNameOrNumber, "Bad file name or number");
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw FileError(PathFileAccessError, "Path/File access error (" + path + ")");
    return slot;
}

constexpr std::size_t kWriteBufferBytes = 64 * 1024;

/// A stream on the regular file under path, opened with `flags` as fopen's
/// `how` without waiting on a FIFO; null with errno set when the open fails
/// or what it opened is no regular file.
std::FILE* OpenRegularFile(const std::string& path, int flags, const char* how) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat info {};
    const int kept = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || kept < 0 ||
        ::fcntl(fd, F_SETFL, kept & ~O_NONBLOCK) != 0) {
        ::close(fd);
        errno = EACCES;
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, how);
    if (!file) {
        const int err = errno;
        ::close(fd);
        errno = err;
    }
    return file;
}

/// A stream reading the regular file at path, or null with errno set. The
/// name is only looked at once, by the open itself: a check before it could
/// be overtaken by a swap, and a FIFO opened for reading waits for a writer
/// that may never come. So the open does not wait, what it opened is
/// refused unless it is a regular file, and only then does the stream block
/// as a file's reads do.
std::FILE* OpenRegularFileForReading(const std::string& path) {
    return OpenRegularFile(path, O_RDONLY, "rb");
}

/// OpenRegularFile, never through a link under the name.
std::FILE* OpenRegularFileUnfollowed(const std::string& path, int flags, const char* how) {
    return OpenRegularFile(path, flags | O_NOFOLLOW, how);
}

/// OpenOwnFile's stream for a writing mode.
std::FILE* OpenOwnStream(const std::string& path, OpenMode mode) {
    switch (mode) {
    case OpenMode::Output:
        // A new file under the name, made by this open alone: what stood
        // there goes first, a link without what it reaches.
        RemoveFileOrLink(path);
        return OpenRegularFileUnfollowed(path, O_WRONLY | O_CREAT | O_EXCL, "wb");
    case OpenMode::Append:
        return OpenRegularFileUnfollowed(path, O_WRONLY | O_CREAT | O_APPEND, "ab");
    case OpenMode::Binary:
    case OpenMode::Random:
        return OpenRegularFileUnfollowed(path, O_RDWR | O_CREAT, "r+b");
    case OpenMode::Input:
        break;
    }
    return OpenRegularFileForReading(path);
}

[[noreturn]] void FailOpen(int err, const std::string& path, OpenMode mode) {
    const int number = OpenErrorNumber(err, path, mode);
    const char* words = number == FileNotFound   ? "File not found"
                        : number == PathNotFound ? "Path not found"
                                                 : "Path/File access error";
    throw FileError(number, std::string(words) + " (" + path + ")");
}

} // namespace

Channel& OpenOwnFile(int n, const std::string& path, OpenMode mode, std::size_t recordLength) {
    auto& slot = OpenableSlot(n, path);
    std::FILE* file = OpenOwnStream(path, mode);
    if (!file) FailOpen(errno, path, mode);
    if (mode == OpenMode::Random && recordLength == 0) recordLength = 128;
    slot = std::make_unique<Channel>(file, path, mode, recordLength);
    if (mode == OpenMode::Output || mode == OpenMode::Append) slot->UseBuffer(kWriteBufferBytes);
    return *slot;
}

Channel& OpenRewriting(int n, const std::string& path) {
    auto& slot = OpenableSlot(n, path);
    // A file that cannot be opened so (missing, not readable, or a link,
    // which is never written through) is made anew, as OpenOwnFile makes it.
    std::FILE* file = OpenRegularFileUnfollowed(path, O_RDWR, "r+b");
    Channel& channel = file ? *(slot = std::make_unique<Channel>(file, path, OpenMode::Output, 128))
                            : OpenOwnFile(n, path, OpenMode::Output);
    channel.Rewrite();
    return channel;
}

Channel& OpenReplacing(int n, const std::string& path) {
    auto& slot = OpenableSlot(n, path);
    ForgetWriteFailure(path);
    std::string temp;
    const int fd = CreateReplacingFile(std::filesystem::path(path), temp);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        RecordWriteFailure(path, std::strerror(err));
        const int number = OpenErrorNumber(err, path, OpenMode::Output);
        throw FileError(number, std::string(number == PathNotFound ? "Path not found"
                                                                   : "Path/File access error") +
                                    " (" + path + ")");
    }
    slot = std::make_unique<Channel>(file, path, OpenMode::Output, 128, true, temp);
    slot->UseBuffer(kWriteBufferBytes);
    return *slot;
}

Channel& Open(int n, const std::string& path, OpenMode mode, std::size_t recordLength) {
    auto& slot = OpenableSlot(n, path);
    std::error_code ec;
    const char* how = "rb";
    switch (mode) {
    case OpenMode::Input:
        how = "rb";
        break;
    case OpenMode::Output:
        how = "wb";
        break;
    case OpenMode::Append:
        how = "ab";
        break;
    case OpenMode::Binary:
    case OpenMode::Random:
        how = std::filesystem::exists(path, ec) ? "r+b" : "w+b";
        break;
    }
    std::FILE* file =
        mode == OpenMode::Input ? OpenRegularFileForReading(path) : std::fopen(path.c_str(), how);
    if (!file) FailOpen(errno, path, mode);
    if (mode == OpenMode::Random && recordLength == 0) recordLength = 128;
    slot = std::make_unique<Channel>(file, path, mode, recordLength);
    // A file written in order reaches the system in large pieces: a drawing
    // or a report is tens of thousands of short items.
    if (mode == OpenMode::Output || mode == OpenMode::Append) slot->UseBuffer(kWriteBufferBytes);
    return *slot;
}

void Close(int n) {
    if (n < 1 || n > kMaxChannel) return;
    auto& slot = Table()[n];
    if (!slot) return;
    std::unique_ptr<Channel> channel = std::move(slot);
    // Closed here, where a failure can still be reported: a save must not
    // pass for done when its last bytes never reached the disk.
    if (!channel->CloseFile())
        throw FileError(
            DeviceIOError,
            "Device I/O error (" + channel->path() + ")" +
                (channel->WriteFailure().empty() ? "" : ": " + channel->WriteFailure()));
}

void Discard(int n) {
    if (n < 1 || n > kMaxChannel) return;
    auto& slot = Table()[n];
    if (!slot) return;
    std::unique_ptr<Channel> channel = std::move(slot);
    channel->Discard();
}

void CloseAll() {
    for (int n = 1; n <= kMaxChannel; ++n) {
        try {
            Close(n);
        } catch (const FileError&) {
            // Closing everything goes on past a channel that fails to flush.
        }
    }
}

ChannelCloser::~ChannelCloser() {
    // The error that is leaving the scope matters more than the flush, and
    // what a replacing channel wrote of the unfinished work is no file.
    if (!done_) platform::Discard(n_);
}

void ChannelCloser::Close() {
    done_ = true;
    platform::Close(n_);
}

Channel& Ch(int n) {
    if (n < 1 || n > kMaxChannel || !Table()[n])
        throw FileError(BadFileNameOrNumber, "Bad file name or number");
    return *Table()[n];
}

bool IsOpen(int n) {
    return n >= 1 && n <= kMaxChannel && Table()[n] != nullptr;
}

Channel* StartOverIfOpenOn(int n, const std::string& path) {
    Channel* channel = IsOpen(n) ? Table()[n].get() : nullptr;
    if (!channel || channel->mode() != OpenMode::Output || channel->path() != path ||
        !channel->PathNamesOpenFile())
        return nullptr;
    channel->Rewrite();
    return channel;
}

int FreeFile() {
    for (int n = 1; n <= kMaxChannel; ++n)
        if (!Table()[n]) return n;
    throw FileError(67, "Too many files");
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void Kill(const std::string& path) {
    std::error_code ec;
    if (!FileExists(path) || !std::filesystem::remove(path, ec) || ec)
        throw FileError(FileNotFound, "File not found (" + path + ")");
}

void KillIfExists(const std::string& path) {
    std::error_code ec;
    if (FileExists(path)) std::filesystem::remove(path, ec);
}

int64_t FileLength(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

namespace {

// Whether a save under a hold may rename its temporary file over `path`
// without syncing it first: nothing of anyone's is there to lose, as no
// regular file stands under the name (a link left there is removed, never
// written through) or the file is one this hold wrote itself.
bool HoldHasNothingToLose(const std::string& path) {
    {
        const std::lock_guard<std::mutex> lock(HeldFolders().mutex);
        if (!HeldFolders().holding) return false;
        if (HeldFolders().writtenByHold.count(path)) return true;
    }
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::is_symlink(status)) return std::filesystem::remove(path, ec) && !ec;
    return status.type() == std::filesystem::file_type::not_found;
}

} // namespace

void SaveReplacing(const std::string& path, int n, OpenMode mode,
                   const std::function<void(Channel& channel)>& fill, std::size_t recordLength) {
    if (mode == OpenMode::Input) throw FileError(BadFileMode, "Bad file mode");
    {
        // A folder under the name is refused before anything is made; the
        // system's words for it are kept as for any other failed save.
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec))
            RecordWriteFailure(path, std::strerror(EISDIR));
    }
    auto& slot = OpenableSlot(n, path);
    const std::filesystem::path target(path);
    const bool nothingToLose = HoldHasNothingToLose(path);
    ForgetWriteFailure(path);
    std::string temp;
    const int fd = CreateReplacingFile(target, temp);
    if (fd < 0) {
        const int err = errno;
        RecordWriteFailure(path, std::strerror(err));
        const int number = OpenErrorNumber(err, path, OpenMode::Output);
        throw FileError(number, std::string(number == PathNotFound ? "Path not found"
                                                                   : "Path/File access error") +
                                    " (" + path + ")");
    }
    // The system's words for what failed, for WriteFailureOf.
    std::string failure;
    Channel* channel = nullptr;
    // The channel, when the fill left it open, is closed here; on success a
    // failed close fails the save, after a failure it is ignored.
    auto closeChannel = [&](bool report) {
        if (!channel || Table()[n].get() != channel) return;
        std::unique_ptr<Channel> closing = std::move(Table()[n]);
        const bool closed = closing->CloseFile();
        if (failure.empty()) failure = closing->WriteFailure();
        if (!closed && report)
            throw FileError(DeviceIOError, "Device I/O error (" + path + ")" +
                                               (failure.empty() ? "" : ": " + failure));
    };
    try {
        // The channel writes the very file made above, through a descriptor
        // of its own: nothing opens it again by a name someone could have
        // swapped meanwhile. It goes by the name it is to take.
        const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        const char* how = mode == OpenMode::Output ? "wb" : mode == OpenMode::Append ? "ab" : "r+b";
        std::FILE* file = own >= 0 ? ::fdopen(own, how) : nullptr;
        if (!file) {
            failure = std::strerror(errno);
            if (own >= 0) ::close(own);
            throw FileError(PathFileAccessError, "Path/File access error (" + path + ")");
        }
        if (mode == OpenMode::Random && recordLength == 0) recordLength = 128;
        slot = std::make_unique<Channel>(file, path, mode, recordLength);
        channel = slot.get();
        if (mode == OpenMode::Output || mode == OpenMode::Append)
            slot->UseBuffer(kWriteBufferBytes);
        fill(*channel);
        closeChannel(true);
        if (!nothingToLose && ::fsync(fd) != 0) {
            failure = std::strerror(errno);
            throw FileError(DeviceIOError, "Device I/O error (" + path + "): " + failure);
        }
        const bool named =
            temp.empty() ? NameUnnamedFile(fd, path, failure) : PutInPlace(temp, path, failure);
        if (!named) throw FileError(PathFileAccessError, "Path/File access error (" + path + ")");
    } catch (...) {
        closeChannel(false);
        ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        if (!failure.empty()) RecordWriteFailure(path, failure);
        throw;
    }
    ::close(fd);
    // The new name is the file now; its entry in the folder is yet to reach
    // the disk, and until it has, the save is not done.
    const std::string folder = FolderOf(target);
    {
        const std::lock_guard<std::mutex> lock(HeldFolders().mutex);
        if (HeldFolders().holding) {
            HeldFolders().folders.insert(folder);
            if (nothingToLose) HeldFolders().writtenByHold.insert(path);
            return;
        }
    }
    SyncToDisk(folder, O_RDONLY | O_DIRECTORY);
}

void HoldFolderSyncs() {
    const std::lock_guard<std::mutex> lock(HeldFolders().mutex);
    HeldFolders().holding = true;
}

namespace {

// Every file of the folder's file system, written in place or not, and the
// folder's entries reach the disk: one call for a hundred connections, not
// a flush a file.
void SyncFileSystemOf(const std::string& folder) {
#ifdef __linux__
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw FileError(PathFileAccessError, "Path/File access error (" + folder + ")");
    const int result = ::syncfs(fd);
    ::close(fd);
    if (result != 0) throw FileError(DeviceIOError, "Device I/O error (" + folder + ")");
#else
    ::sync();
    SyncToDisk(folder, O_RDONLY | O_DIRECTORY);
#endif
}

// Every folder synced, however many fail; the first failure is reported.
void SyncFileSystemsOf(const std::set<std::string>& folders) {
    std::optional<FileError> failed;
    for (const std::string& folder : folders) {
        try {
            SyncFileSystemOf(folder);
        } catch (const FileError& e) {
            if (!failed) failed = e;
        }
    }
    if (failed) throw *failed;
}

} // namespace

void SyncHeldFiles() {
    std::set<std::string> folders;
    {
        const std::lock_guard<std::mutex> lock(HeldFolders().mutex);
        if (!HeldFolders().holding) return;
        folders = HeldFolders().folders;
    }
    SyncFileSystemsOf(folders);
}

void ReleaseFolderSyncs() {
    std::set<std::string> folders;
    {
        const std::lock_guard<std::mutex> lock(HeldFolders().mutex);
        HeldFolders().holding = false;
        folders.swap(HeldFolders().folders);
        HeldFolders().writtenByHold.clear();
    }
    SyncFileSystemsOf(folders);
}

void SaveReplacing(const std::string& path, OpenMode mode,
                   const std::function<void(Channel& channel)>& fill, std::size_t recordLength) {
    SaveReplacing(path, FreeFile(), mode, fill, recordLength);
}

std::string ReadFileBytes(const std::string& path) {
    return *ReadFileBytesUpTo(path, std::numeric_limits<int64_t>::max());
}

std::optional<std::string> ReadFileBytesUpTo(const std::string& path, int64_t limit) {
    const int n = FreeFile();
    Channel& ch = Open(n, path, OpenMode::Input);
    ChannelCloser closer(n);
    const int64_t length = ch.Lof();
    if (length > limit) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!bytes.empty()) ch.GetBytes(bytes.data(), bytes.size());
    closer.Close();
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    const int n = FreeFile();
    try {
        ChannelCloser closer(n);
        OpenReplacing(n, path).PutBytes(bytes.data(), bytes.size());
        closer.Close();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    MemoryListIn in = MemoryListIn::OfFile(path);
    std::vector<std::string> lines;
    while (!in.Eof())
        lines.push_back(in.LineInput());
    return lines;
}

} // namespace platform
