// List input (items separated by commas, blanks or line ends; texts in double
// quotes) and line input over code page 1252 bytes: a file channel or a text
// in memory, read by the same rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The list and line input rules over any source of bytes. Items come back
/// as UTF-8; every read throws FileError 62 when nothing is left.
class ListIn {
  public:
    virtual ~ListIn() = default;

    /// The next item: leading blanks and line ends skipped; a quoted item runs
    /// to its closing quote (or to its line end when the quote is left open),
    /// and blanks after it, then a comma or line end, are its delimiter; an
    /// unquoted one runs to the next comma or line end (trailing blanks
    /// dropped). The delimiter after the item is consumed.
    std::string InputText();
    /// The next item as a number item is delimited (an unquoted number also
    /// ends at a blank), as text, for a reader with its own number rules.
    std::string InputNumberText();
    /// The next item as a number. Text that is not a number reads as 0, as the
    /// toolkit does; #TRUE# and #FALSE# read as -1 and 0.
    double InputNumber();
    float InputSingle() { return static_cast<float>(InputNumber()); }
    /// The next item as a number rounded to an Integer; throws 6 when it does
    /// not fit (NaN included).
    int16_t InputInteger();
    /// The rest of the current line without its ending.
    std::string LineInput();

    /// True when another item follows: anything but blanks and line ends is
    /// left. Reads past the blanks and line ends before it.
    bool MoreItems();
    /// True when what follows starts a new line: the last read took its line
    /// end, or nothing is left. An item that ended its line leaves no rest of
    /// that line for LineInput to read.
    bool AtLineStart();

  protected:
    /// The next byte, or EOF at the end, without taking it.
    virtual int PeekByte() = 0;
    /// Takes the next byte; EOF at the end.
    virtual int GetByte() = 0;
    /// Throws when the source cannot be read as text (a channel's mode).
    virtual void CheckTextInput() {}
    [[noreturn]] virtual void Fail(int number, const std::string& what) const;
    /// What follows starts a new line, as after a line end.
    void AtNewLine() { lineStart_ = true; }

  private:
    int SkipToItem();
    std::string ItemBytes(bool number);
    void SkipItemDelimiter();

    bool lineStart_ = true;
};

/// A text (UTF-8) read by list and line input, as a file holding it would
/// read on a channel.
class MemoryListIn : public ListIn {
  public:
    explicit MemoryListIn(std::string_view text);
    /// The whole file at path (code page 1252 on disk), read at once, so that
    /// no channel stays open while it is taken apart. Throws FileError 53 when
    /// the file does not exist.
    static MemoryListIn OfFile(const std::string& path);
    /// True when nothing is left to read.
    bool Eof() const { return pos_ >= bytes_.size(); }
    /// Where the next read begins, for RewindTo.
    std::size_t Offset() const { return pos_; }
    /// Reading goes back to `offset`, which Offset gave where a line began:
    /// the lines from there are read again.
    void RewindTo(std::size_t offset);

  protected:
    int PeekByte() override;
    int GetByte() override;

  private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

} // namespace platform
