#include "model/table_text.h"

#include "kernel/helpers.h"
#include "platform/files/channels.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<TableText> TableText::Open(const std::string& path) {
    if (!platform::FileExists(path)) return std::nullopt;
    try {
        return TableText(platform::ReadTextLines(path));
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

// Moves to the first character of the next item across blanks and line
// ends; false at the end of the file.
bool TableText::SkipToItem() {
    while (line_ < lines_.size()) {
        const std::string& l = lines_[line_];
        while (pos_ < l.size() && (IsBlank(l[pos_]) || l[pos_] == '\r'))
            ++pos_;
        if (pos_ < l.size()) return true;
        ++line_;
        pos_ = 0;
    }
    return false;
}

// After an item: blanks, then at most one comma; a line end also delimits.
void TableText::SkipDelimiter() {
    if (line_ >= lines_.size()) return;
    const std::string& l = lines_[line_];
    while (pos_ < l.size() && (IsBlank(l[pos_]) || l[pos_] == '\r'))
        ++pos_;
    if (pos_ < l.size() && l[pos_] == ',') ++pos_;
}

bool TableText::AtEnd() {
    return !SkipToItem();
}

std::optional<std::string> TableText::Text() {
    if (!SkipToItem()) return std::nullopt;
    const std::string& l = lines_[line_];
    std::string item;
    if (l[pos_] == '"') {
        const auto close = l.find('"', pos_ + 1);
        const auto end = close == std::string::npos ? l.size() : close;
        item = l.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? l.size() : close + 1;
    } else {
        auto end = l.find(',', pos_);
        if (end == std::string::npos) end = l.size();
        item = l.substr(pos_, end - pos_);
        pos_ = end;
        while (!item.empty() && (IsBlank(item.back()) || item.back() == '\r'))
            item.pop_back();
    }
    SkipDelimiter();
    return item;
}

std::optional<float> TableText::Number() {
    if (!SkipToItem()) return std::nullopt;
    const std::string& l = lines_[line_];
    std::string token;
    if (l[pos_] == '"') {
        const auto close = l.find('"', pos_ + 1);
        const auto end = close == std::string::npos ? l.size() : close;
        token = l.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? l.size() : close + 1;
    } else {
        const auto start = pos_;
        while (pos_ < l.size() && l[pos_] != ',' && !IsBlank(l[pos_]) && l[pos_] != '\r')
            ++pos_;
        token = l.substr(start, pos_ - start);
    }
    SkipDelimiter();
    return TextToSingle(token);
}

std::optional<std::string> TableText::RestOfLine() {
    if (line_ >= lines_.size()) return std::nullopt;
    const std::string& l = lines_[line_];
    std::string rest = pos_ < l.size() ? l.substr(pos_) : std::string();
    if (!rest.empty() && rest.back() == '\r') rest.pop_back();
    ++line_;
    pos_ = 0;
    return rest;
}

std::string TrimText(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}
