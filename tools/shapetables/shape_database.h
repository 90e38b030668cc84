// Reading the public AISC shapes database (CSV): its rows, its US and SI
// columns by header name, and its cells as numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shapetables {

/// A database that cannot be read or lacks a value the tables need. The
/// message names the shape and the column, so a changed database fails the
/// build with a reason instead of writing wrong tables.
class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The two halves of a row: the US customary columns come first, then the
/// SI columns under the same header names.
enum class Units { US, SI };

/// A cell as a number: a decimal ("0.440", "17100"), a whole number with or
/// without a fraction ("44  3/4", "  7/16", "10      "). An empty cell and
/// the database's dash for "no value" give nullopt. Decimals are read straight
/// into a float, so the value is the Single closest to the text. Throws
/// DatabaseError for anything else.
std::optional<float> ParseCell(std::string_view cell);

/// The shapes database held in memory.
class ShapeDatabase {
  public:
    /// Parses CSV text: an optional UTF-8 byte order mark, a header row, then
    /// one row per shape; cells may be double-quoted; LF or CRLF line ends.
    /// Rows whose cells are all empty are dropped. Throws DatabaseError when
    /// a row's cell count differs from the header's.
    explicit ShapeDatabase(std::string_view csvText);
    /// Reads and parses the file at path. Throws DatabaseError when it cannot be read.
    static ShapeDatabase Load(const std::string& path);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    /// The row numbers (0-based, in file order) whose Type cell is one of types.
    std::vector<int> RowsOfType(const std::vector<std::string_view>& types) const;

    /// The cell of a row under a header name, blanks trimmed. Throws
    /// DatabaseError when the table has no such column in that half.
    std::string Text(int row, Units units, std::string_view column) const;
    /// The cell as a number (ParseCell); nullopt for no value.
    std::optional<float> Number(int row, Units units, std::string_view column) const;
    /// The cell as a number; throws DatabaseError naming the shape when it has no value.
    float Required(int row, Units units, std::string_view column) const;
    /// The cell as a number, 0 when the database gives no value.
    float OrZero(int row, Units units, std::string_view column) const;
    /// The US manual label of a row, used to name the shape in messages.
    std::string Label(int row) const;

  private:
    std::size_t ColumnIndex(Units units, std::string_view column) const;

    // Header name -> its indexes in order of appearance: the first is the US
    // column, the second the SI column.
    std::unordered_map<std::string, std::vector<std::size_t>> columns_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace shapetables
