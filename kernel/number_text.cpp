#include "kernel/number_text.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Room for the fixed-notation digits of any double: the result text itself is
// short, but a tiny value written in full takes a few hundred characters.
constexpr std::size_t kDigitRoom = 400;

/// Writes |m| rounded half away from zero to `decimals` places: no leading
/// zeros but a single "0" before the point, trailing zeros of the decimals
/// dropped, the point kept whenever decimals > 0. Rounds the shortest decimal
/// text of the value (of the float it came in as, when `single`), so that
/// 2.675 rounds as the 2.675 the user sees. Without `zeroBeforePoint` a
/// whole part of 0 writes no digit at all, as a "#" format picture does.
/// Returns the end of the text.
char* WriteRounded(double m, bool single, int decimals, char* out, bool zeroBeforePoint = true) {
    char digits[kDigitRoom];
    const double a = std::fabs(m);
    const std::to_chars_result r =
        single ? std::to_chars(digits, digits + kDigitRoom, static_cast<float>(a),
                               std::chars_format::fixed)
               : std::to_chars(digits, digits + kDigitRoom, a, std::chars_format::fixed);
    const char* end = r.ptr;
    const char* point = std::find(static_cast<const char*>(digits), end, '.');
    const char* fracBegin = point == end ? end : point + 1;

    // The kept digits: all integer digits, then exactly `decimals` fraction digits.
    char kept[kDigitRoom + 2];
    std::size_t n = 0;
    kept[n++] = '0'; // room for a carry out of the top digit
    for (const char* p = digits; p != point; ++p)
        kept[n++] = *p;
    const std::size_t intCount = n;
    for (int i = 0; i < decimals; ++i) {
        const char* p = fracBegin + i;
        kept[n++] = p < end ? *p : '0';
    }
    const char* next = fracBegin + decimals;
    if (next < end && *next >= '5') {
        std::size_t i = n;
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
    }

    // Integer part without leading zeros, "0" when nothing is left.
    std::size_t first = 0;
    while (first + 1 < intCount && kept[first] == '0')
        ++first;
    if (zeroBeforePoint || kept[first] != '0') {
        for (std::size_t i = first; i < intCount; ++i)
            *out++ = kept[i];
    }
    if (decimals > 0) {
        *out++ = '.';
        std::size_t last = n;
        while (last > intCount && kept[last - 1] == '0')
            --last;
        for (std::size_t i = intCount; i < last; ++i)
            *out++ = kept[i];
    }
    return out;
}

/// Number of decimal digits of a whole number >= 1.
int DigitCount(double whole) {
    int count = 1;
    double limit = 10;
    while (whole >= limit) {
        ++count;
        limit *= 10;
    }
    return count;
}

char* WriteInteger(long long v, char* out) {
    return std::to_chars(out, out + 24, v).ptr;
}

std::string WithFraction(std::string text, int numerator, int denominator) {
    char buffer[64];
    char* p = WriteInteger(numerator, buffer);
    *p++ = '/';
    p = WriteInteger(denominator, p);
    text.append(buffer, p);
    return text;
}

} // namespace

std::string NoNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

char* WriteHashPictureNumber(double value, int decimals, bool single, char* out) {
    // The integer digits of a double and the kept decimals share the room.
    decimals = std::clamp(decimals, 0, kMaxPictureDecimals);
    if (value < 0) *out++ = '-';
    return WriteRounded(value, single, decimals, out, false);
}

std::string HashPictureNumber(double value, int decimals, bool single) {
    if (!std::isfinite(value)) return NoNumberText(value);
    char text[kPictureTextRoom];
    return std::string(text, WriteHashPictureNumber(value, decimals, single, text));
}

bool HoldsNoNumberText(std::string_view text) {
    return text.find("Infinity") != std::string_view::npos ||
           text.find("NaN") != std::string_view::npos;
}

namespace kernel_detail {

std::string FormatGeneralNumber(double value, bool single, int16_t& intDigits, int16_t& decDigits) {
    // Infinity would never leave the digit count below; NaN has no digits.
    if (!std::isfinite(value)) {
        intDigits = decDigits = 0;
        return NoNumberText(value);
    }
    const double a = std::fabs(value);
    const double ip = std::floor(a);
    const double frac = a - ip;

    // Places by magnitude; whole numbers up to 10000 are written in full.
    int places = 0;
    int decimals = 0;
    int exponent = 0;
    bool scientific = false;
    double m = value;
    if (frac > 0 || ip > 10000) {
        if (ip < 10) {
            places = 1, decimals = 4;
        } else if (ip < 100) {
            places = 2, decimals = 3;
        } else if (ip < 1000) {
            places = 3, decimals = 1;
        } else if (ip < 10000) {
            places = 4, decimals = 0;
        } else {
            // Counted digits rather than a logarithm, so that exact powers of
            // ten never slip into the lower decade.
            const int e = DigitCount(ip) - 1;
            exponent = e - 2;
            m = value / std::pow(10.0, exponent);
            places = 3, decimals = 1;
            scientific = true;
            // A mantissa that its one decimal rounds up to 1000 moves into
            // the next power, where it is 100 exactly: 99999.9 is 100x10^3,
            // not a fourth digit.
            if (std::fabs(m) >= 999.95) {
                ++exponent;
                m = std::copysign(100.0, value);
            }
        }
    } else {
        places = DigitCount(std::fmax(ip, 1));
        decimals = 0;
    }
    if (std::fabs(m - std::trunc(m)) < std::pow(10.0, -decimals)) decimals = 0;
    intDigits = static_cast<int16_t>(places);
    decDigits = static_cast<int16_t>(decimals);

    if (m == 0) return "0";

    char text[kDigitRoom + 40];
    char* p = text;
    const bool negative = value < 0;
    if (negative) {
        *p++ = '(';
        *p++ = '-';
    }
    p = WriteRounded(m, single && !scientific, decimals, p);
    if (scientific) {
        std::memcpy(p, "x10^", 4);
        p = WriteInteger(exponent, p + 4);
    }
    if (negative) *p++ = ')';
    return std::string(text, p);
}

} // namespace kernel_detail

std::string NetSizeText(float size, const std::string& unit) {
    if (size > 0) return f_(size) + " " + unit;
    return "0 " + unit + " (NG)";
}

std::string weldsize_(float size) {
    if (!std::isfinite(size)) return NoNumberText(size);
    if (Units == "Metric") {
        // The next whole millimetre; written through the float form so that
        // -0 and sizes beyond any integer type still give plain digits.
        return PlainNumberText(std::ceil(size) + 0.0f);
    }
    if (size == 0) return "0";
    static constexpr const char* kSixteenths[15] = {"1/16",  "1/8",  "3/16",  "1/4",  "5/16",
                                                    "3/8",   "7/16", "1/2",   "9/16", "5/8",
                                                    "11/16", "3/4",  "13/16", "7/8",  "15/16"};
    for (int k = 1; k <= 15; ++k) {
        if (size <= k / 16.0) return kSixteenths[k - 1];
    }
    return " " + PlainNumberText(size);
}

std::string maxweldsize_(float size) {
    if (!std::isfinite(size) || !(size > 0)) return weldsize_(size);
    // A limit worked out in float lands a hair off its sixteenth or
    // millimetre either way; a hundredth of a step keeps it there.
    constexpr double kTolerance = 0.01;
    if (Units == "Metric")
        return PlainNumberText(static_cast<float>(std::floor(size + kTolerance)));
    const double sixteenths = std::floor(size * 16.0 + kTolerance);
    if (sixteenths > 15) return weldsize_(size);
    if (sixteenths < 1) return "0";
    return weldsize_(static_cast<float>(sixteenths / 16.0));
}

std::string LoadForceText(float force) {
    return f_(Quotient(force, ForceFactor)) + " " + ForceUnitK;
}

std::string ftin_(float length) {
    if (Units == "Metric") return PlainNumberText(length);
    if (!std::isfinite(length)) return NoNumberText(length);
    // Near a million inches a float stops holding sixteenths, and far beyond
    // it the feet leave every integer type: the plain number in inches.
    if (std::fabs(length) >= 1.0e6f) return f_(length) + '"';

    // Feet, then the rest rounded to the nearest sixteenth; a rest that rounds
    // up to a whole foot moves into the feet.
    float feet = std::floor(length / 12.0f);
    float rest = length - 12.0f * feet;
    rest = std::floor(16.0f * rest + 0.5f) / 16.0f;
    if (rest == 12.0f) {
        feet += 1;
        rest = 0;
    }
    const int inches = static_cast<int>(std::floor(rest));
    int numerator = static_cast<int>(std::lround((rest - static_cast<float>(inches)) * 16.0f));
    int denominator = 16;
    while (numerator > 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }

    const bool hasFeet = feet > 0;
    char buffer[48];
    std::string text;
    if (hasFeet) {
        char* p = WriteInteger(static_cast<long long>(feet), buffer);
        *p++ = '\'';
        *p++ = '-';
        if (inches == 0 && numerator == 0) *p++ = '0';
        text.assign(buffer, p);
    }
    if (inches != 0) {
        if (hasFeet) text += ' ';
        text.append(buffer, WriteInteger(inches, buffer));
    }
    if (numerator != 0) {
        if (hasFeet || inches != 0) text += ' ';
        text = WithFraction(std::move(text), numerator, denominator);
    }
    if (!text.empty()) text += '"';
    return text;
}

float FractionofinchN(int16_t n) {
    if (Units == "US") return static_cast<float>(n) / 16.0f;
    if (Units == "Metric") return RoundToInteger(25.4f * static_cast<float>(n) / 16.0f);
    return 0;
}

std::string Fractionofinch(int16_t n) {
    if (Units != "US" && Units != "Metric") return {};
    const float value = FractionofinchN(n);
    return value >= 0 ? " " + PlainNumberText(value) : PlainNumberText(value);
}

namespace {

/// The toolkit's style of a number the library wrote at `begin`, in place;
/// gives the new end.
char* InStrStyle(char* begin, char* end) {
    // The toolkit writes exponents in capitals and drops the zero before the point.
    for (char* p = begin; p != end; ++p) {
        if (*p == 'e') *p = 'E';
    }
    char* digits = begin + (*begin == '-' ? 1 : 0);
    if (end - digits >= 2 && digits[0] == '0' && digits[1] == '.') {
        std::memmove(digits, digits + 1, static_cast<std::size_t>(end - digits - 1));
        --end;
    }
    return end;
}

std::string StrStyle(char* begin, char* end) {
    return std::string(begin, InStrStyle(begin, end));
}

/// The text of a Single to seven significant digits in the fixed style, as
/// the general format writes it, worked out in a double when that is exact:
/// the scaled value is the exact one to within 2^-53 of itself, so its
/// rounding to a whole number can only differ from the exact one near a
/// half, which is left to the library, as are numbers of the exponent style.
/// Drawings write thousands of coordinates, and the library's rounding to a
/// precision takes several times as long. Gives the end of the text, or
/// nullptr when the library must write it.
char* SevenDigitsFixed(float value, char* out) {
    static constexpr double kPowers[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3,
                                         1e4,  1e5,  1e6,  1e7,  1e8, 1e9, 1e10};
    const double a = std::fabs(static_cast<double>(value));
    if (!(a >= 1e-4 && a < 1e7)) return nullptr;
    // The decimal exponent, to be checked by the scaled value: a power below
    // one is not exact, and a value next to it may land in the wrong decade.
    int exponent = 6;
    while (exponent > -4 && a < kPowers[exponent + 4])
        --exponent;
    const double scaled = a * kPowers[6 - exponent + 4];
    if (scaled < 1e6) return nullptr;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-8) return nullptr;
    auto digits = static_cast<uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    if (digits > 10000000u) return nullptr;
    if (digits == 10000000u) {
        // Rounded up into the next decade, where it is a power of ten.
        digits = 1000000u;
        if (++exponent >= 7) return nullptr;
    }
    char seven[7];
    for (int i = 6; i >= 0; --i) {
        seven[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int last = 6;
    while (last > 0 && seven[last] == '0')
        --last;
    if (value < 0) *out++ = '-';
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            *out++ = seven[i];
        if (last > exponent) {
            *out++ = '.';
            for (int i = exponent + 1; i <= last; ++i)
                *out++ = seven[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        for (int i = 0; i <= last; ++i)
            *out++ = seven[i];
    }
    return out;
}

} // namespace

std::string PlainNumberText(float value) {
    std::string text;
    AppendPlainNumberText(text, value);
    return text;
}

void AppendPlainNumberText(std::string& text, float value) {
    if (!std::isfinite(value)) {
        text += NoNumberText(value);
        return;
    }
    char buffer[64];
    char* end = SevenDigitsFixed(value, buffer);
    if (end == nullptr)
        end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    text.append(buffer, InStrStyle(buffer, end));
}

std::string PlainNumberText(double value) {
    if (!std::isfinite(value)) return NoNumberText(value);
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return StrStyle(buffer, r.ptr);
}

std::string DefaultNumberText(float value) {
    std::string text = PlainNumberText(value);
    if (text.rfind(".", 0) == 0) text.insert(0, "0");
    if (text.rfind("-.", 0) == 0) text.insert(1, "0");
    return text;
}
