#include "kernel/keyword_lookup.h"

#include "records/batch_state.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

int16_t FindKeywordAndValue(const std::vector<std::string>& lines, int32_t count,
                            const std::string& key, std::string& value, int32_t& lineIndex,
                            std::string& keywordName) {
    // A table shorter than its count must not be read past its end.
    const auto last = static_cast<int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int32_t>(count, 0)),
                              lines.empty() ? 0 : lines.size() - 1));
    for (lineIndex = 1; lineIndex <= last; ++lineIndex) {
        const std::string& line = lines[static_cast<std::size_t>(lineIndex)];
        const std::size_t blank = line.find(' ');
        keywordName = line.substr(0, blank);
        if (keywordName != key) continue;
        value = blank == std::string::npos ? std::string() : Trimmed(line.substr(blank + 1));
        return -1;
    }
    // A missing key reads empty: the last line's value would be END's only
    // when the table ends in END, and the start-up scans whole files.
    value.clear();
    return 0;
}

void FindKeywordAndValue(const std::string& key, std::string& value) {
    KeywordFound =
        FindKeywordAndValue(BatchLines, BatchLineCount, key, value, BatchLineIndex, KeywordName);
}

std::string RemoveSpaces(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string ChangeCase(const std::string& text) {
    if (text.empty()) return text;
    std::string out;
    out.reserve(text.size());
    bool afterBlank = true;
    for (char c : text) {
        if (c == ' ') {
            if (!out.empty() && out.back() == ' ') continue;
            out += ' ';
            afterBlank = true;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(afterBlank ? std::toupper(u) : std::tolower(u));
        afterBlank = false;
    }
    return out;
}

void FindHoles() {
    std::array<std::string*, 4> items = {&KeywordItem1, &KeywordItem2, &KeywordItem3,
                                         &KeywordItem4};
    std::string_view rest = KeywordValue;
    bool more = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!more) {
            items[i]->clear();
            continue;
        }
        const std::size_t comma = i + 1 < items.size() ? rest.find(',') : std::string_view::npos;
        *items[i] = Trimmed(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            more = false;
        } else {
            rest.remove_prefix(comma + 1);
        }
    }
    KeywordFirstItem = KeywordItem1;
    for (std::string* item : items)
        *item = RemoveSpaces(*item);
}
