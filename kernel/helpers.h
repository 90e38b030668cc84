// Small helpers every designer uses: larger and smaller of two values, rounding
// of plate sizes and lengths, reading typed numbers, trimming texts, table and
// list look-ups, and two engineering factors.
//
// The routines the programs have always had keep their names, odd as some
// are: `max` beside `Min` here, `Uzaklik` for a dimension line in graphics/,
// and the like; they are the system's names, not slips to tidy. Our own
// helpers get plain English names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// The larger of a and b; ties give b. Same-typed arguments keep their type.
template <class A, class B> constexpr std::common_type_t<A, B> max(A a, B b) {
    return a > b ? a : b;
}

/// The smaller of a and b; ties give b. Same-typed arguments keep their type.
template <class A, class B> constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a < b ? a : b;
}

/// numerator / denominator, or 0 where the denominator is 0 or the quotient
/// is not a finite number: for ratios of record values that an unfilled
/// record leaves 0, so that a check reads a strength or requirement of 0
/// instead of failing on an infinity.
float Quotient(float numerator, float denominator);

/// True when capacity reaches demand, allowing a relative 1e-5 for float
/// noise: a strength equal to its demand by construction (a trial area taken
/// as demand / stress, then multiplied back) must not read as short of it.
/// Every capacity-against-demand verdict goes through it.
bool Meets(float capacity, float demand);

/// t rounded up to a standard plate thickness: sixteenths up to 3/8 in.,
/// eighths up to 1 in., quarters above; the next whole millimetre when Units
/// is "Metric".
float PlateThickness(float t);

/// x rounded up to the next 1/n inch (Units "US") or the next whole millimetre
/// ("Metric", n ignored); 0 for any other Units.
float ConvertInteger(float x, float n);

/// x rounded to the nearest whole number, halves away from zero (2.5 -> 3,
/// -2.5 -> -3). Throws std::overflow_error when the result does not fit 16 bits.
int16_t RoundToInteger(float x);

/// The number at the start of a typed text, as the toolkit's Val reads it:
/// blanks, tabs and line feeds are skipped anywhere, then an optional sign,
/// digits, one point and an E or D exponent, or &H / &O integers; reading stops
/// at the first character that cannot continue the number; no number gives 0.
/// A text without "." takes its first "," as the decimal point ("12,5" -> 12.5;
/// "1,234.5" -> 1; "3 1/2" -> 31). A number beyond the float range reads as 0.
float TextToSingle(std::string_view text);

/// True when the trimmed text is a number and nothing else ("5", " 0.3125 ",
/// "-2"); "", "abc", "5x", "NaN" and "1e39" are not.
bool IsPlainNumber(const std::string& text);

/// The number TextToSingle reads, before it is rounded to a Single: in double
/// precision, and an infinity of its sign where it lies beyond the double
/// range ("1E400"). What no Single holds ("1E39", "-1E39") is told from a
/// text without a number, which gives 0 here too.
double TextToDouble(std::string_view text);

/// The number at the start of text as the toolkit's Val reads it (blanks,
/// tabs and line feeds skipped anywhere; sign, digits, one point, an E or D
/// exponent; &H / &O integers), in double precision; the character at
/// `decimalComma` (npos: none) is read as the point. No number, or one beyond
/// the double range, gives 0. TextToSingle reads through it.
double LeadingNumber(std::string_view text, std::size_t decimalComma = std::string_view::npos);

/// The largest load the program designs for, in the unit it is typed in:
/// kips or kN, kip-ft or kN-m. The heaviest rolled section (W36X925 at
/// 65 ksi) yields at 17,700 kips (78,600 kN) axially, 22,400 kip-ft
/// (30,300 kN-m) in flexure and 5,100 kips in shear, so no connection
/// carries a larger load in any of these units: a larger one is a slip of
/// the keyboard, and far larger ones leave the float range in the design's
/// squares and bolt counts.
inline constexpr float kLargestLoad = 100000;

/// text without its trailing blanks.
std::string TrimRight(std::string text);

/// One row of a table keyed by "diameter up to".
struct SizeStep {
    float upTo;
    float value;
};

/// The value of the first row whose limit d does not exceed; `larger` when d
/// lies above every row.
template <std::size_t N> float ByDiameter(const SizeStep (&rows)[N], float d, float larger) {
    for (const SizeStep& row : rows)
        if (d <= row.upTo) return row.value;
    return larger;
}

/// Position of a section name in the I-shape table counted from the end (the
/// last entry gives 1, the first the table's count); 0 when it is not there.
/// Reads the table connected with ConnectIShapeTable.
int16_t ShapeIndex(std::string_view name);

/// 1-based row of the angle table Angles that an angle name stands for, or 0.
/// The name may be whole or as an angle record's file stores it: cut to that
/// record's 16 characters (six US labels have 17) and blank-padded. Trailing
/// blanks do not count. The first row whose whole name equals it wins; failing
/// that, the first whose name cut to 16 characters does. Readers of stored
/// records set the record's name back to Angles[row].Name so that the whole
/// name is shown again.
int16_t MatchAngleName(std::string_view name);

/// What the section tables give the kernel: their I-shape count and the name of
/// entry i (1-based). The tables connect themselves when they are loaded; with
/// nothing connected every name is absent.
using IShapeCountFunction = int16_t (*)();
using IShapeNameFunction = std::string_view (*)(int16_t entry);
void ConnectIShapeTable(IShapeCountFunction count, IShapeNameFunction nameAt);

/// 0-based index of the first entry of KestrumWin.MaterialList(0) equal to
/// name; 0 when none matches.
float GetMaterialListIndex(std::string_view name);

/// The steel grade `name` names (trimmed, in any case) as
/// KestrumWin.MaterialList(0) spells it: a grade this computer holds, built
/// in or added in the options. None for a name no grade has, which
/// GetMaterialListIndex would take for the first grade.
std::optional<std::string> KnownGradeName(std::string_view name);

/// Length reduction factor of an end-loaded weld of length L and size w:
/// Min(1, 1.2 - 0.002 L / w), no lower bound. A weld without size gives 1.
float WeldBetaFactor(float L, float w);

/// Ratio Ry of expected to specified yield stress for Fy in ksi (US) or N/mm^2
/// (Metric); 0 for any other Units.
double ExpYieldStr(double Fy);
