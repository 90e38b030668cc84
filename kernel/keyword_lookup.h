// Looking keys up in the lines of a keyword block and cutting their values:
// the look-up over a line table (the moment/shear batch lines or the brace
// batch's own), the case and blank rules of program choices, and the comma
// items of a value.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

/// Looks `key` up in lines 1..`count` of `lines` (count taken once, and kept
/// within the table). A line's key is the text before its first blank (the
/// whole line without one); its value the rest, trimmed. Stops on the first
/// line whose key equals `key`: returns -1 with `value` that line's value and
/// `lineIndex` on it. Without such a line returns 0 and `value` empty,
/// whatever the last line holds. `keywordName` gets the key last read.
int16_t FindKeywordAndValue(const std::vector<std::string>& lines, int32_t count,
                            const std::string& key, std::string& value, int32_t& lineIndex,
                            std::string& keywordName);

/// The same over BatchLines and BatchLineCount: sets KeywordFound,
/// KeywordName and BatchLineIndex.
void FindKeywordAndValue(const std::string& key, std::string& value);

/// `s` upper-cased byte by byte: program choices, settings, batch lines and
/// file endings are compared in upper case.
inline std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

/// `text` with every blank removed.
std::string RemoveSpaces(const std::string& text);

/// "SINGLE   PLATE" -> "Single Plate": lower case, runs of blanks made one,
/// the first character and each one after a blank upper case. "" stays "".
std::string ChangeCase(const std::string& text);

/// Cuts KeywordValue at its commas into KeywordItem1..3 (one item each) and
/// KeywordItem4 (the rest, commas kept); missing items are empty. Items are
/// trimmed, KeywordFirstItem takes the first with its inner blanks, then
/// every blank is removed from the four.
void FindHoles();
