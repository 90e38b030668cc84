// Reading the free-format text tables (sections, grades, bolts, electrodes):
// items separated by blanks or commas, names in double quotes, line breaks
// of no meaning except where a layout reads "the rest of the line".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// The items of one table file, read in order. Unlike the channels' list
/// input, a blank after a closing quote ends the quoted item, so the
/// blank-separated layouts of the user's metric files read item by item.
class TableText {
  public:
    /// The file's lines (code page 1252 on disk); nullopt when the file does
    /// not exist or cannot be read.
    static std::optional<TableText> Open(const std::string& path);
    explicit TableText(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    /// True when only blanks and line ends are left.
    bool AtEnd();
    /// The next item as text: a quoted item up to its closing quote; an
    /// unquoted one up to the next comma or line end, trailing blanks dropped.
    /// nullopt at the end of the file.
    std::optional<std::string> Text();
    /// The next item as a number (an unquoted number also ends at a blank),
    /// read as TextToSingle reads typed numbers; nullopt at the end.
    std::optional<float> Number();
    /// The rest of the current line (after the item just read) and moves to
    /// the next line; nullopt at the end of the file.
    std::optional<std::string> RestOfLine();

  private:
    bool SkipToItem();
    void SkipDelimiter();

    std::vector<std::string> lines_;
    std::size_t line_ = 0;
    std::size_t pos_ = 0;
};

/// `s` without leading and trailing blanks and tabs.
std::string TrimText(const std::string& s);
