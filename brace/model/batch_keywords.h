// The keys of a brace batch input: the one table of every key the start-up
// and the block reader look up, and the look-up over the input's lines that
// holds them to it, so that the table (and the manual that lists it) cannot
// miss a key the reader takes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brace {

/// Every key, upper case and with its underscores, as a line of the input
/// must begin.
std::span<const std::string_view> BraceBatchKeywords();

/// True when `key` is a key of BraceBatchKeywords().
bool IsBraceBatchKeyword(std::string_view key);

/// FindKeywordAndValue over InterfaceLines and InterfaceLineCount for a key
/// of the table: true when a line has it, with its value (else "") and,
/// when `line` is given, the line's number. A key the table does not list
/// is a fault of the reader that asks, never of the input:
/// std::logic_error.
bool FindBraceBatchKeyword(const std::string& key, std::string& value, int32_t* line = nullptr);

} // namespace brace
