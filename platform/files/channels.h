// Numbered file channels: sequential text (print, write, input, line input),
// binary and random-access files, opened and closed by number.
#pragma once

#include "platform/files/binary.h"
#include "platform/files/file_error.h"
#include "platform/files/list_input.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class OpenMode { Input, Output, Append, Binary, Random };

/// One item of a Write statement: a text is written in double quotes, a
/// number bare (as ShortestNumberText writes it), a flag as #TRUE# or #FALSE#.
using WriteItem = std::variant<std::string, double, bool>;

/// A number in plain decimal form, no exponent, as short as reads back the
/// same: a value that is exactly a Single as short as that Single reads back
/// (304.8f -> "304.8", 12 -> "12", -0 -> "0").
std::string ShortestNumberText(double value);
/// ShortestNumberText(value) added to the end of `text`.
void AppendShortestNumberText(std::string& text, double value);

/// One open file. Text is code page 1252 on disk and UTF-8 here; lines are
/// written with CRLF and read with either ending.
class Channel : public BinaryOut, public BinaryIn, public ListIn {
  public:
    /// A `replacing` channel (OpenReplacing) writes a file of its own that
    /// becomes `path` only at a close that finds every byte of it written:
    /// one without a name, or the `temporary` one named.
    Channel(std::FILE* file, std::string path, OpenMode mode, std::size_t recordLength,
            bool replacing = false, std::string temporary = {});
    ~Channel() override;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    const std::string& path() const { return path_; }
    OpenMode mode() const { return mode_; }
    std::size_t recordLength() const { return recordLength_; }

    // --- sequential text output
    /// The text, then CRLF unless newline is false.
    void Print(std::string_view text, bool newline = true);
    /// The items separated by commas, then CRLF.
    void Write(const std::vector<WriteItem>& items);

    // Sequential text input (InputText, InputNumber, LineInput, ...) comes
    // from ListIn: the channel must be open for Input (else 54).

    // --- binary and random access
    void PutBytes(const void* data, std::size_t size) override;
    void GetBytes(void* data, std::size_t size) override;
    bool AtEnd() const override;
    /// The 1-based byte position of the next read or write.
    int64_t Seek() const;
    void SetSeek(int64_t position);
    /// Record n (from 1) of a random-access file as recordLength bytes; bytes
    /// past the end of the file read as zero. Throws 63 for n < 1.
    std::string GetRecord(int64_t n);
    /// Writes record n (from 1), cut or zero-padded to recordLength.
    void PutRecord(int64_t n, std::string_view bytes);
    /// Number of whole records (random) or bytes (other modes) in the file.
    int64_t RecordCount() const;

    /// End of file as the toolkit's EOF(): nothing more to read.
    bool Eof() const { return AtEnd(); }
    /// Length of the file in bytes.
    int64_t Lof() const;

    /// Writes what the channel holds to the file; throws 57 when it cannot.
    void Flush();
    /// Closes the file now; false when its last bytes could not be written.
    /// A channel of OpenReplacing puts its file under path() here when every
    /// byte it was given reached the file, and removes it otherwise (false):
    /// path() then keeps what it held.
    bool CloseFile();
    /// Closes the file and drops what a channel of OpenReplacing wrote: its
    /// file is removed, path() keeps what it held. Any other channel is
    /// closed as CloseFile closes it. Never throws.
    void Discard();
    /// The system's words for the first write of the channel that failed
    /// ("No space left on device"); "" while none has.
    const std::string& WriteFailure() const { return writeFailure_; }
    /// Gives the stream a buffer of `bytes` of its own. Only right after the
    /// file is opened, before anything is read or written.
    void UseBuffer(std::size_t bytes);

    /// Starts an Output file over, as opening it again would, without
    /// truncating it now: what the channel writes from here is held in memory
    /// and becomes the whole file at the next Flush() or close, the file cut
    /// to it. Until then the file keeps what it held, never a mix. A file
    /// written afresh run after run so costs no open, no truncation and a
    /// single write a run. Throws 54 unless open for Output.
    void Rewrite();
    /// True while the channel's path still names the file it has open: not
    /// removed, renamed away or replaced since it was opened. For a channel
    /// of OpenReplacing, while its temporary file does; one without a name
    /// nothing else reaches.
    bool PathNamesOpenFile() const;

  protected:
    int PeekByte() override { return PeekChar(); }
    int GetByte() override { return GetChar(); }
    void CheckTextInput() override;
    [[noreturn]] void Fail(int number, const std::string& what) const override;

  private:
    int PeekChar() const;
    int GetChar();

    // A stdio stream must be repositioned when it turns from reading to
    // writing or back; doing it only then keeps writes buffered.
    enum class LastAccess { None, Read, Write };
    void TurnTo(LastAccess access) const;

    std::FILE* file_;
    /// The stream's own buffer, when UseBuffer gave it one; it outlives the stream.
    std::unique_ptr<char[]> buffer_;
    mutable LastAccess last_ = LastAccess::None;
    std::string path_;
    OpenMode mode_;
    std::size_t recordLength_;
    /// Bytes written so far to a file opened for output and not repositioned
    /// since; -1 when the position must be asked of the stream.
    int64_t writtenBytes_;
    /// The bytes of the line Print is writing, kept for the next line.
    std::string line_;
    /// The line Write builds, kept for its capacity.
    std::string writeLine_;
    /// Since Rewrite(): the file's new bytes, not yet written.
    bool rewriting_ = false;
    std::string rewritten_;
    /// A channel of OpenReplacing, and the name of the file it writes; ""
    /// for one that has none.
    bool replacing_ = false;
    std::string temporary_;
    std::string writeFailure_;
    /// Writes the held bytes over the file and cuts it to them; false when
    /// that fails. The holding ends either way.
    bool WriteRewritten();
    /// Keeps the words of `error` when no write failed before.
    void NoteWriteFailure(int error);
    /// Throws 57 for the write that just failed with `error`, its words in
    /// the message.
    [[noreturn]] void FailWrite(int error);
};

/// Opens path on channel n (1..511). Input needs an existing regular file
/// (53 when missing; 75, without waiting on it, for a FIFO, a device or
/// anything else); Output truncates or creates; Append adds at the end;
/// Binary and Random open for reading and writing, creating the file when
/// missing. Throws FileError 55 when n is already open, 52 for a bad number,
/// 76 when the folder is missing. recordLength applies to Random (default
/// 128 bytes, as the toolkit's default).
Channel& Open(int n, const std::string& path, OpenMode mode, std::size_t recordLength = 128);

/// Opens channel n for Output into a new file of path's folder that has no
/// name yet (where the file system cannot make one, a temporary file
/// ".NAME.saving-PID-N", as SaveReplacing names its own). The close puts it
/// under the name path when every byte written reached it, replacing what
/// the name held (a symbolic link there is replaced, not written through).
/// A write that fails, or a Discard, drops the file: path keeps what it
/// held, and WriteFailureOf(path) says why. A process killed meanwhile
/// leaves nothing under path, at most the temporary file, which
/// RemoveAbandonedSaves clears. Nothing is synced to the disk (a hold's
/// group sync covers the folder). Errors as Open.
Channel& OpenReplacing(int n, const std::string& path);

/// Why the last write of `path` through a temporary file (OpenReplacing,
/// SaveReplacing, WriteFileBytes) left the name as it was: the system's
/// words for the error ("No space left on device"); "" when that write put
/// its file in place, or failed for no error of the system.
std::string WriteFailureOf(const std::string& path);

/// Opens path on channel n for Output, started over (Channel::Rewrite)
/// without truncating an existing file first: it keeps its bytes until the
/// channel's replace them, at the first flush or the close. Truncating a
/// file to nothing costs more than writing it (and makes its close start
/// writing it out). A link under the name is never written through: a new
/// file takes its place, as OpenOwnFile makes it. Errors as Open.
Channel& OpenRewriting(int n, const std::string& path);

/// Open for a file of the user's own folder, where a link planted under the
/// name must never be followed. Output removes what holds the name (a file
/// or a link, never what a link reaches) and creates a new file there,
/// exclusively; Append, Binary and Random open the file under the name, or
/// create it when nothing is there, and refuse a link or anything but a
/// regular file (FileError 75). Input is Open's. Other errors as Open's.
Channel& OpenOwnFile(int n, const std::string& path, OpenMode mode, std::size_t recordLength = 128);

/// Closes channel n; closing a channel that is not open does nothing.
void Close(int n);
/// Channel n closed by Channel::Discard: what a channel of OpenReplacing
/// wrote is dropped. Never throws; a channel that is not open does nothing.
void Discard(int n);
/// Closes every channel.
void CloseAll();

/// Closes channel n when the scope that opened it is left before its work is
/// done: an exception on the way closes the channel quietly (Discard: what a
/// channel of OpenReplacing wrote is dropped), so that the error which left
/// the scope is the one that goes on. A scope that finishes
/// calls Close(), where a failure to flush is still reported, or Release()
/// when the work itself closed the channel.
class ChannelCloser {
  public:
    explicit ChannelCloser(int n) : n_(n) {}
    ~ChannelCloser();
    ChannelCloser(const ChannelCloser&) = delete;
    ChannelCloser& operator=(const ChannelCloser&) = delete;
    /// platform::Close(n) now: throws FileError as it does.
    void Close();
    /// Leaves the channel as it is from now on.
    void Release() { done_ = true; }

  private:
    int n_;
    bool done_ = false;
};
/// The open channel n. Throws FileError 52 when it is not open.
Channel& Ch(int n);
bool IsOpen(int n);
/// When channel n is open for Output on path and path still names the file
/// it has open: that file started over with Rewrite(), and the channel.
/// Else null, and the channel is left as it is.
Channel* StartOverIfOpenOn(int n, const std::string& path);
/// The lowest channel number that is not open.
int FreeFile();

// --- file system helpers the programs use by name
bool FileExists(const std::string& path);
/// Deletes a file; throws 53 when it does not exist.
void Kill(const std::string& path);
/// Deletes a file when it exists; never throws.
void KillIfExists(const std::string& path);
/// Size of a file in bytes, or -1 when it does not exist.
int64_t FileLength(const std::string& path);

/// Writes a file so that a failed write never destroys the old one: channel
/// n (free, 1..511) is opened in `mode` (recordLength as for Open) on a new
/// file of path's folder, and fill writes through it. That file has no name
/// where the file system can make one; else it is a ".NAME.saving-PID-N"
/// made for the save alone (a name already there, a link included, is never
/// opened or written through, but passed over for the next). The channel
/// goes by `path` meanwhile, and nothing is under path but what was there.
/// Once fill returns, the channel is closed (when fill has not closed it), a
/// write that never reached the disk failing the save; the file is synced to
/// the disk and then replaces path (a link there is replaced, not written
/// through); the folder is synced after, so a save that returned survives a
/// power loss. When fill throws, the file is dropped, path is untouched and
/// the error is passed on; a failed sync throws FileError 57. The first save
/// of the process in a folder removes the temporary files there that
/// processes no longer running left behind (RemoveAbandonedSaves). Errors
/// of the open as Open's.
void SaveReplacing(const std::string& path, int n, OpenMode mode,
                   const std::function<void(Channel& channel)>& fill,
                   std::size_t recordLength = 128);
/// While held, a save that replaces a file still syncs it before the rename
/// (the old file is never lost) but leaves the sync of the folder's new
/// entry to later. A save under a name where no file stands (a symbolic link
/// there is removed first, not written through), or of a file the hold
/// itself wrote, has nothing to lose: its file takes the name without a
/// sync. Every save writes a file of its own first, so that an interrupted
/// one never leaves a name over part of a file.
/// SyncHeldFiles makes what the hold wrote so far durable, once for every
/// file system saved into (a batch run calls it every hundred connections);
/// ReleaseFolderSyncs does the same and ends the hold. Both throw FileError
/// when a sync fails.
void HoldFolderSyncs();
void SyncHeldFiles();
void ReleaseFolderSyncs();
/// Removes from folder every ".NAME.saving-PID-N" file whose process PID no
/// longer runs: what a save or an OpenReplacing channel killed before its
/// rename left. Never throws.
void RemoveAbandonedSaves(const std::string& folder);
/// SaveReplacing on the lowest free channel.
void SaveReplacing(const std::string& path, OpenMode mode,
                   const std::function<void(Channel& channel)>& fill,
                   std::size_t recordLength = 128);

/// The bytes of a whole file, read at once through a free channel that is
/// closed again. Throws FileError 53 when the file does not exist.
std::string ReadFileBytes(const std::string& path);
/// ReadFileBytes for a file of at most `limit` bytes; nullopt, with none of
/// its bytes read, for a longer one. Errors as ReadFileBytes.
std::optional<std::string> ReadFileBytesUpTo(const std::string& path, int64_t limit);

/// Writes `bytes` as the whole file at `path` through a free channel opened
/// by OpenReplacing, in one write, and closes it again. False when the file
/// could not be written whole: `path` then keeps what it held.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

/// Reads a whole text file (code page 1252 on disk) as UTF-8 lines without
/// their endings. Throws 53 when it does not exist.
std::vector<std::string> ReadTextLines(const std::string& path);

} // namespace platform
