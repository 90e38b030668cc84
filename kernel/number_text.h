// Numbers as report text: the general number f_, weld sizes, feet-and-inches
// lengths and sixteenths of an inch. Locale-independent; Units is read.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every number text below writes for a value that is not finite:
/// "Infinity", "-Infinity" or "NaN". Such a value is the trace of a fault
/// upstream (a division by zero, a damaged table cell); it is written at once
/// and plainly, never as a number.
std::string NoNumberText(double value);

/// Most decimal places HashPictureNumber writes; more are taken as this many.
inline constexpr int kMaxPictureDecimals = 60;

/// value rounded half away from zero to `decimals` places (0 to
/// kMaxPictureDecimals) as a "#" format picture writes it: "-" in front of a
/// negative value, no integer digit when the whole part is 0 (".25"; "."
/// for 0 with places), the point kept whenever decimals > 0, trailing zeros
/// dropped. `single` rounds the decimal number a float stands for. A value
/// that is not finite gives NoNumberText.
std::string HashPictureNumber(double value, int decimals, bool single);

/// Room WriteHashPictureNumber may take at `out`.
inline constexpr std::size_t kPictureTextRoom = 400;

/// HashPictureNumber of a finite value written at `out` instead of into a
/// string of its own, for texts built in one buffer; returns the end.
char* WriteHashPictureNumber(double value, int decimals, bool single, char* out);

/// True when text holds one of the texts NoNumberText gives (the report
/// writer marks such lines as not OK).
bool HoldsNoNumberText(std::string_view text);

namespace kernel_detail {
/// Shared body of the f_ overloads; `single` says the value came in as a float,
/// so that it rounds as the decimal number the float stands for.
std::string FormatGeneralNumber(double value, bool single, int16_t& intDigits, int16_t& decDigits);

template <class T> std::string FormatGeneral(T value, int16_t& intDigits, int16_t& decDigits) {
    static_assert(std::is_arithmetic_v<T>, "f_ formats numbers");
    return FormatGeneralNumber(static_cast<double>(value), std::is_same_v<T, float>, intDigits,
                               decDigits);
}
} // namespace kernel_detail

/// The general report number: precision follows magnitude (4 decimals below 10,
/// 3 below 100, 1 below 1000, none below 10000, else "ddd" + "x10^e"), trailing
/// zeros dropped, the point kept when decimals were chosen ("10."), negatives
/// as "(-2.5)". Examples: 3.14159 -> "3.1416", 10000.5 -> "100x10^2".
/// A value that is not finite gives NoNumberText, with no digits.
/// The digit arguments are outputs only: they receive the integer and decimal
/// places chosen; what the caller passes never changes the text.
template <class T> std::string f_(T value, int16_t& intDigits, int16_t& decDigits) {
    return kernel_detail::FormatGeneral(value, intDigits, decDigits);
}
/// As above, for callers that keep the counts in int variables.
template <class T> std::string f_(T value, int& intDigits, int& decDigits) {
    int16_t i = 0, d = 0;
    std::string text = kernel_detail::FormatGeneral(value, i, d);
    intDigits = i;
    decDigits = d;
    return text;
}
/// As above, for callers that pass digit counts by habit (literals): ignored.
template <class T> std::string f_(T value, const int&, const int&) {
    int16_t i = 0, d = 0;
    return kernel_detail::FormatGeneral(value, i, d);
}
/// The general report number without digit arguments.
template <class T> std::string f_(T value) {
    int16_t i = 0, d = 0;
    return kernel_detail::FormatGeneral(value, i, d);
}

/// A force of a member's loads as the load boxes take it, with its unit:
/// f_(force / ForceFactor) and ForceUnitK ("150 kN" for 150,000 N, "30 kips"),
/// so that a report's load lines read in one style with the moment in
/// MomentUnitLarge.
std::string LoadForceText(float force);

/// A weld size as report text. Metric (mm): the next whole millimetre ("6").
/// Otherwise (in.): "0" for 0, the first sixteenth fraction not below the size
/// ("1/16" .. "15/16"; negatives "1/16"), above 15/16 the number with one
/// leading blank (" 1.25"). A size that is not finite gives NoNumberText.
std::string weldsize_(float size);

/// A net length or area that holes or clearances worked out: a positive one
/// as f_ writes it with its unit, anything else as nothing left, an NG.
std::string NetSizeText(float size, const std::string& unit);

/// A largest weld size as report text: rounded down where weldsize_ rounds
/// up, so that a limit never reads larger than it is (0.2505 in. is "1/4",
/// and an exact sixteenth stays itself). Sizes the rounding cannot improve
/// (not finite, 0, negative, above 15/16 in.) read as weldsize_ writes them.
std::string maxweldsize_(float size);

/// A length as feet, inches and sixteenths (12'- 6 1/2"), rounded to the nearest
/// sixteenth; metric units: the number of millimetres as plain text. A length
/// of a million inches or more (either sign) is written as f_ writes it with
/// the inch mark (100x10^4"); one that is not finite gives NoNumberText.
std::string ftin_(float length);

/// n sixteenths of an inch as a length: n/16 in. (US), 25.4 n/16 rounded to
/// whole millimetres (Metric), 0 for any other Units.
float FractionofinchN(int16_t n);

/// FractionofinchN(n) as text with one leading blank when not negative
/// (" .3125", " 8"); empty for any other Units.
std::string Fractionofinch(int16_t n);

/// A number as the toolkit's Str writes it, without the leading blank: up to 7
/// significant digits for a float (15 for a double), no leading zero before
/// the point (".5", "-.25"), exponent form for very large or small values.
/// A value that is not finite gives NoNumberText.
std::string PlainNumberText(float value);
std::string PlainNumberText(double value);
/// PlainNumberText(value) added to the end of `text`, for writers that build
/// many numbers into one buffer.
void AppendPlainNumberText(std::string& text, float value);

/// A number as the toolkit writes it where a number is joined to text: as
/// PlainNumberText, with a "0" before the point ("0.9375", "-0.25").
std::string DefaultNumberText(float value);
