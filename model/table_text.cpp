#include "model/table_text.h"

#include "kernel/helpers.h"
#include "platform/files/channels.h"

std::optional<TableText> TableText::Open(const std::string& path) {
    if (!platform::FileExists(path)) return std::nullopt;
    try {
        return TableText(platform::MemoryListIn::OfFile(path));
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

std::optional<std::string> TableText::Text() {
    if (!in_.MoreItems()) return std::nullopt;
    return in_.InputText();
}

std::optional<float> TableText::Number() {
    if (!in_.MoreItems()) return std::nullopt;
    return TextToSingle(in_.InputNumberText());
}

std::string TableText::RestOfLine() {
    // List input takes the line end after an item that closes its line, so
    // LineInput would read the next line instead.
    if (in_.AtLineStart()) return {};
    return in_.LineInput();
}

std::string_view TrimmedText(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string TrimText(const std::string& s) {
    return std::string(TrimmedText(s));
}
