// Numbered file channels: sequential text (print, write, input, line input),
// binary and random-access files, opened and closed by number.
#pragma once

#include "platform/files/binary.h"
#include "platform/files/file_error.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class OpenMode { Input, Output, Append, Binary, Random };

/// One item of a Write statement: a text is written in double quotes, a
/// number bare, a flag as #TRUE# or #FALSE#.
using WriteItem = std::variant<std::string, double, bool>;

/// One open file. Text is code page 1252 on disk and UTF-8 here; lines are
/// written with CRLF and read with either ending.
class Channel : public BinaryOut, public BinaryIn {
public:
    Channel(std::FILE* file, std::string path, OpenMode mode, std::size_t recordLength);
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

    // --- sequential text input (list input)
    /// The next item: leading blanks skipped; a quoted item runs to its closing
    /// quote (blanks after it, then a comma or line end, are its delimiter), an
    /// unquoted one to the next comma or line end (trailing blanks dropped).
    /// The delimiter after the item is consumed. Throws 62 at the end.
    std::string InputText();
    /// The next item as a number: an unquoted number also ends at a blank.
    /// Text that is not a number reads as 0, as the toolkit does.
    double InputNumber();
    float InputSingle() { return static_cast<float>(InputNumber()); }
    int16_t InputInteger();
    /// The rest of the current line without its ending. Throws 62 at the end.
    std::string LineInput();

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

    void Flush();
    /// Closes the file now; false when its last bytes could not be written.
    bool CloseFile();

private:
    int PeekChar() const;
    int GetChar();
    void SkipItemDelimiter();
    [[noreturn]] void Fail(int number, const std::string& what) const;

    // A stdio stream must be repositioned when it turns from reading to
    // writing or back; doing it only then keeps writes buffered.
    enum class LastAccess { None, Read, Write };
    void TurnTo(LastAccess access) const;

    std::FILE* file_;
    mutable LastAccess last_ = LastAccess::None;
    std::string path_;
    OpenMode mode_;
    std::size_t recordLength_;
};

/// Opens path on channel n (1..511). Input needs an existing file (53);
/// Output truncates or creates; Append adds at the end; Binary and Random open
/// for reading and writing, creating the file when missing. Throws FileError
/// 55 when n is already open, 52 for a bad number, 76 when the folder is missing.
/// recordLength applies to Random (default 128 bytes, as the toolkit's default).
Channel& Open(int n, const std::string& path, OpenMode mode, std::size_t recordLength = 128);

/// Closes channel n; closing a channel that is not open does nothing.
void Close(int n);
/// Closes every channel.
void CloseAll();
/// The open channel n. Throws FileError 52 when it is not open.
Channel& Ch(int n);
bool IsOpen(int n);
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

/// Writes a file so that a failed write never destroys the old one: write(temp)
/// writes into a temporary path in the same folder, which then replaces path.
/// When write throws, the temporary file is removed, path is untouched and the
/// error is passed on.
void SaveReplacing(const std::string& path, const std::function<void(const std::string& tempPath)>& write);

/// Reads a whole text file (code page 1252 on disk) as UTF-8 lines without
/// their endings. Throws 53 when it does not exist.
std::vector<std::string> ReadTextLines(const std::string& path);

} // namespace platform
