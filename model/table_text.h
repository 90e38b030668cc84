// Reading the free-format text tables (sections, grades, bolts, electrodes)
// through the platform's list input, with what the table readers add to it:
// an empty result at the end of the file, numbers read as typed numbers are,
// and the rest of an item's line.
#pragma once

#include "platform/files/list_input.h"

#include <optional>
#include <string>
#include <string_view>

/// The items of one table file, read in order by the list input rules (items
/// separated by commas, blanks or line ends; names in double quotes).
class TableText {
  public:
    /// The whole file, read at once; nullopt when it does not exist or cannot
    /// be read.
    static std::optional<TableText> Open(const std::string& path);
    /// The items of a text in memory, read as a file holding it would be.
    explicit TableText(std::string_view text) : in_(text) {}

    /// The next item as text (platform::ListIn::InputText); nullopt at the end
    /// of the file.
    std::optional<std::string> Text();
    /// The next item as a number (an unquoted number also ends at a blank),
    /// read as TextToSingle reads typed numbers, so a quoted "6,5" is 6.5;
    /// nullopt at the end.
    std::optional<float> Number();
    /// The rest of the line of the item just read, after its delimiter; empty
    /// when that item ended its line. Reading goes on at the next line.
    std::string RestOfLine();

  private:
    explicit TableText(platform::MemoryListIn in) : in_(std::move(in)) {}

    platform::MemoryListIn in_;
};

/// `s` without leading and trailing blanks and tabs.
std::string TrimText(const std::string& s);
/// The same, as a view into `s`, for comparing without a copy.
std::string_view TrimmedText(std::string_view s);
