// What every sheet the sheet reader gives must be, whatever bytes it read:
// a refusal with no rows that names the file, or rows within the limits,
// none of them and not the sheet ending empty.
#pragma once

#include "fuzz/fuzz_support.h"

#include "platform/sheet/sheet.h"

#include <string>

namespace fuzz {

inline void CheckSheetRows(const platform::SheetRows& read, const std::string& path) {
    if (!read.Read()) {
        Check(read.rows.empty(), "a refused workbook gave rows");
        Check(read.message.find(path) != std::string::npos, "a refusal does not name the file");
        // FreeXL's success code is no reason: a refusal says what it is.
        Check(read.message.find("error 0)") == std::string::npos, "a refusal gives no reason");
        return;
    }
    Check(read.rows.size() <= platform::kMaxSheetRows, "rows past the last row");
    std::size_t cells = 0;
    for (const platform::SheetRow& row : read.rows) {
        Check(row.empty() || !row.back().empty(), "a row ends in an empty cell");
        cells += row.size();
    }
    Check(cells <= platform::kMaxSheetCells, "more cells than the limit");
    Check(read.rows.empty() || !read.rows.back().empty(), "the sheet ends in an empty row");
}

} // namespace fuzz
