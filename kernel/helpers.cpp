#include "kernel/helpers.h"

#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "windows/kestrum_win.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

float PlateThickness(float t) {
    if (Units == "Metric") return std::ceil(t);
    const float n = t <= 0.375f ? 16.0f : (t <= 1.0f ? 8.0f : 4.0f);
    return std::ceil(t * n) / n;
}

float ConvertInteger(float x, float n) {
    if (Units == "US") return std::ceil(x * n) / n;
    if (Units == "Metric") return std::ceil(x);
    return 0;
}

int16_t RoundToInteger(float x) {
    float whole = 0;
    if (x > 0) {
        whole = std::floor(x);
        if (x - whole >= 0.5f) whole += 1;
    } else if (x < 0) {
        whole = std::floor(x);
        if (x - whole > 0.5f) whole += 1;
    }
    // NaN fails both comparisons and lands here too.
    if (!(whole >= -32768.0f && whole <= 32767.0f)) throw std::overflow_error("Overflow");
    return static_cast<int16_t>(whole);
}

namespace {

/// A cursor over typed text that skips blanks, tabs and line feeds wherever
/// they stand, and sees the text's decimal comma (if any) as a point.
class ValCursor {
  public:
    ValCursor(std::string_view text, std::size_t comma) : text_(text), comma_(comma) {}

    /// The next significant character, or 0 at the end.
    char Peek() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size()) return 0;
        return pos_ == comma_ ? '.' : text_[pos_];
    }
    void Advance() { ++pos_; }

  private:
    static bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

    std::string_view text_;
    std::size_t comma_;
    std::size_t pos_ = 0;
};

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

/// "&H" and "&O" integers: 16-bit when the digits fit 16 bits, 32-bit when
/// they fit 32, read as the toolkit reads such literals (&HFFFF is -1).
double ReadRadixInteger(ValCursor& in, int base) {
    unsigned long long v = 0;
    bool huge = false;
    double hugeValue = 0;
    for (int d; (d = DigitValue(in.Peek(), base)) >= 0; in.Advance()) {
        if (!huge && v > (std::numeric_limits<unsigned long long>::max() >> 4)) {
            huge = true;
            hugeValue = static_cast<double>(v);
        }
        if (huge)
            hugeValue = hugeValue * base + d;
        else
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    if (huge) return hugeValue;
    if (v <= 0xFFFFull) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (v <= 0xFFFFFFFFull) return static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<double>(v);
}

/// LeadingNumber's reading, but a number beyond the double range comes back
/// as an infinity of its sign instead of 0.
double ReadLeadingNumber(std::string_view text, std::size_t decimalComma) {
    if (text.empty()) return 0;
    ValCursor in(text, decimalComma);

    double value = 0;
    if (in.Peek() == '&') {
        in.Advance();
        const char kind = in.Peek();
        if (kind == 'H' || kind == 'h') {
            in.Advance();
            value = ReadRadixInteger(in, 16);
        } else if (kind == 'O' || kind == 'o') {
            in.Advance();
            value = ReadRadixInteger(in, 8);
        }
    } else {
        // Gather the number as plain text and let from_chars round it, so that
        // the result never depends on the machine's locale.
        char buffer[96];
        std::size_t n = 0;
        char c = in.Peek();
        if (c == '+' || c == '-') {
            if (c == '-') buffer[n++] = '-';
            in.Advance();
        }
        // Only significant digits take room: leading zeros, before or after
        // the point, move the exponent instead, and digits past the room
        // (far beyond float precision) keep only their magnitude.
        int digits = 0;
        int kept = 0;
        long exponent = 0;
        bool point = false;
        for (c = in.Peek(); (c >= '0' && c <= '9') || (c == '.' && !point); c = in.Peek()) {
            in.Advance();
            if (c == '.') {
                point = true;
                continue;
            }
            ++digits;
            if (kept == 0 && c == '0') {
                if (point) --exponent;
                continue;
            }
            if (kept < 60) {
                buffer[n++] = c;
                ++kept;
                if (point) --exponent;
            } else if (!point) {
                ++exponent;
            }
        }
        if (digits == 0) return 0;
        if (kept == 0) buffer[n++] = '0';
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            in.Advance();
            bool negativeExponent = false;
            c = in.Peek();
            if (c == '+' || c == '-') {
                negativeExponent = c == '-';
                in.Advance();
            }
            long e = 0;
            for (c = in.Peek(); c >= '0' && c <= '9'; c = in.Peek()) {
                in.Advance();
                if (e < 100000) e = e * 10 + (c - '0');
            }
            exponent += negativeExponent ? -e : e;
        }
        if (exponent != 0) {
            buffer[n++] = 'e';
            n = static_cast<std::size_t>(
                std::to_chars(buffer + n, buffer + sizeof buffer, exponent).ptr - buffer);
        }
        const auto r = std::from_chars(buffer, buffer + n, value);
        if (r.ec == std::errc::result_out_of_range) {
            // The number is the kept digits times 10^exponent: out of range
            // with kept + exponent above 0 it is too large (an infinity of its
            // sign), else too small, and reads as 0 like any tiny number.
            if (kept + exponent <= 0) return 0;
            const double huge = std::numeric_limits<double>::infinity();
            return buffer[0] == '-' ? -huge : huge;
        }
    }
    return value;
}

} // namespace

bool IsPlainNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const auto last = text.find_last_not_of(" \t");
    std::string_view body(text.data() + first, last - first + 1);
    // from_chars reads "nan" and "inf" too, which no box should store, and
    // not a leading "+"; it reads a point whatever the user's locale.
    if (body.front() == '+') {
        body.remove_prefix(1);
        if (body.empty() || body.front() == '-') return false;
    }
    const unsigned char lead = static_cast<unsigned char>(body.front());
    if (!std::isdigit(lead) && lead != '-' && lead != '.') return false;
    double v = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), v);
    return error == std::errc() && end == body.data() + body.size() && std::isfinite(v) &&
           std::fabs(v) <= FLT_MAX;
}

float TextToSingle(std::string_view text) {
    const double value = TextToDouble(text);
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return 0;
    return static_cast<float>(value);
}

double TextToDouble(std::string_view text) {
    if (text.empty()) return 0;
    const std::size_t comma =
        text.find('.') == std::string_view::npos ? text.find(',') : std::string_view::npos;
    return ReadLeadingNumber(text, comma);
}

double LeadingNumber(std::string_view text, std::size_t decimalComma) {
    const double value = ReadLeadingNumber(text, decimalComma);
    return std::isfinite(value) ? value : 0;
}

namespace {
IShapeCountFunction gShapeCount = nullptr;
IShapeNameFunction gShapeName = nullptr;
} // namespace

void ConnectIShapeTable(IShapeCountFunction count, IShapeNameFunction nameAt) {
    gShapeCount = count;
    gShapeName = nameAt;
}

int16_t ShapeIndex(std::string_view name) {
    if (!gShapeCount || !gShapeName) return 0;
    const int16_t count = gShapeCount();
    for (int16_t i = 1; i <= count; ++i) {
        if (gShapeName(i) == name) return static_cast<int16_t>(count - i + 1);
    }
    return 0;
}

float GetMaterialListIndex(std::string_view name) {
    const platform::ComboBox& list = KestrumWin().MaterialList(0);
    const int16_t at = list.FindItem(std::string(name));
    return at < 0 ? 0.0f : static_cast<float>(at);
}

std::optional<std::string> KnownGradeName(std::string_view name) {
    const platform::ComboBox& list = KestrumWin().MaterialList(0);
    const std::string sought = Upper(
        TrimRight(std::string(name.substr(std::min(name.size(), name.find_first_not_of(' '))))));
    if (sought.empty()) return std::nullopt;
    // The list's last entry, "Add Material", opens the options; it is no
    // grade, and nor is an entry past the strength tables.
    for (int32_t at = 0; at < list.ListCount() && at < kMaterialSlots; ++at) {
        const std::string entry = list.List(at);
        if (entry != "Add Material" && Upper(entry) == sought) return entry;
    }
    return std::nullopt;
}

int16_t MatchAngleName(std::string_view name) {
    const std::string key = TrimRight(std::string(name));
    if (key.empty()) return 0;
    const int16_t count = std::clamp<int16_t>(nAngles, 0, AngleCapacity);
    for (int16_t i = 1; i <= count; ++i)
        if (TrimRight(Angles[i].Name) == key) return i;
    // A name read from a file holds no more than the record's width.
    for (int16_t i = 1; i <= count; ++i)
        if (TrimRight(Angles[i].Name.substr(0, AngleData::NameWidth)) == key) return i;
    return 0;
}

bool Meets(float capacity, float demand) {
    if (capacity >= demand) return true;
    const float scale = std::max(std::fabs(capacity), std::fabs(demand));
    return demand - capacity <= 1e-5f * scale;
}

float Quotient(float numerator, float denominator) {
    if (denominator == 0) return 0;
    const float q = numerator / denominator;
    return std::isfinite(q) ? q : 0.0f;
}

float WeldBetaFactor(float L, float w) {
    // A zero size would give an infinite (or undefined) factor that poisons
    // every strength it multiplies; such a weld has no strength to reduce.
    if (w == 0) return 1;
    return Min(1.0f, 1.2f - 0.002f * L / w);
}

double ExpYieldStr(double Fy) {
    if (Units == "US") {
        if (Fy < 36) return 1.4;
        if (Fy < 40) return 1.5;
        if (Fy < 48) return 1.3;
        return 1.1;
    }
    if (Units == "Metric") {
        if (Fy < 250) return 1.4;
        if (Fy < 280) return 1.5;
        if (Fy < 330) return 1.3;
        return 1.1;
    }
    return 0;
}
