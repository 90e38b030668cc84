#include "platform/files/list_input.h"

#include "platform/files/channels.h"
#include "platform/files/codepage.h"
#include "platform/files/file_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

bool IsBlank(int c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(int c) {
    return c == '\r' || c == '\n';
}

} // namespace

void ListIn::Fail(int number, const std::string& what) const {
    throw FileError(number, what);
}

// Blank lines and leading blanks before an item are not part of it.
int ListIn::SkipToItem() {
    int c;
    while (IsBlank(c = PeekByte()) || IsLineEnd(c)) {
        GetByte();
        if (IsLineEnd(c)) lineStart_ = true;
    }
    return c;
}

void ListIn::SkipItemDelimiter() {
    while (IsBlank(PeekByte()))
        GetByte();
    const int c = PeekByte();
    lineStart_ = c == EOF || IsLineEnd(c);
    if (c == ',') {
        GetByte();
    } else if (c == '\r') {
        GetByte();
        if (PeekByte() == '\n') GetByte();
    } else if (c == '\n') {
        GetByte();
    }
}

std::string ListIn::ItemBytes(bool number) {
    CheckTextInput();
    int c = SkipToItem();
    if (c == EOF) Fail(InputPastEndOfFile, "Input past end of file");
    lineStart_ = false;
    std::string bytes;
    if (c == '"') {
        GetByte();
        // A quote left open ends at its line end, so that one damaged line
        // does not swallow the lines after it.
        while ((c = PeekByte()) != EOF && !IsLineEnd(c)) {
            GetByte();
            if (c == '"') break;
            bytes += static_cast<char>(c);
        }
        // A blank after the closing quote ends the item as a comma would, so
        // that files of blank-separated items read too.
    } else {
        while ((c = PeekByte()) != EOF && c != ',' && !IsLineEnd(c) && !(number && IsBlank(c)))
            bytes += static_cast<char>(GetByte());
        while (!bytes.empty() && IsBlank(static_cast<unsigned char>(bytes.back())))
            bytes.pop_back();
    }
    SkipItemDelimiter();
    return bytes;
}

std::string ListIn::InputText() {
    return Cp1252ToUtf8(ItemBytes(false));
}

std::string ListIn::InputNumberText() {
    return Cp1252ToUtf8(ItemBytes(true));
}

double ListIn::InputNumber() {
    const std::string token = ItemBytes(true);
    if (token == "#TRUE#") return -1;
    if (token == "#FALSE#") return 0;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (first != last && *first == '+') ++first;
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc()) return 0;
    return value;
}

int16_t ListIn::InputInteger() {
    const double v = std::nearbyint(InputNumber());
    // "nan" reads as a number and fits no Integer either.
    if (!(v >= -32768 && v <= 32767)) Fail(6, "Overflow");
    return static_cast<int16_t>(v);
}

std::string ListIn::LineInput() {
    CheckTextInput();
    int c = PeekByte();
    if (c == EOF) Fail(InputPastEndOfFile, "Input past end of file");
    std::string bytes;
    while ((c = GetByte()) != EOF) {
        if (c == '\r') {
            if (PeekByte() == '\n') GetByte();
            break;
        }
        if (c == '\n') break;
        bytes += static_cast<char>(c);
    }
    lineStart_ = true;
    return Cp1252ToUtf8(bytes);
}

bool ListIn::MoreItems() {
    CheckTextInput();
    return SkipToItem() != EOF;
}

bool ListIn::AtLineStart() {
    return lineStart_ || PeekByte() == EOF;
}

MemoryListIn::MemoryListIn(std::string_view text) : bytes_(Utf8ToCp1252(text)) {}

MemoryListIn MemoryListIn::OfFile(const std::string& path) {
    MemoryListIn in{std::string_view()};
    in.bytes_ = ReadFileBytes(path);
    return in;
}

void MemoryListIn::RewindTo(std::size_t offset) {
    pos_ = std::min(offset, bytes_.size());
    AtNewLine();
}

int MemoryListIn::PeekByte() {
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : EOF;
}

int MemoryListIn::GetByte() {
    const int c = PeekByte();
    if (c != EOF) ++pos_;
    return c;
}

} // namespace platform
