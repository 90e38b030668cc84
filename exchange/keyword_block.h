// A batch keyword file's blocks: the lines of one connection read and
// normalised into BatchLines, and the joint type the block names.
#pragma once

#include "platform/files/list_input.h"

#include <cstdint>
#include <optional>
#include <string>

/// A line as the block stores it: upper case, trimmed, the key (the text
/// before the first blank) without underscores. "" for a line to skip.
std::string NormalisedKeywordLine(const std::string& raw);

/// What reading a block gave.
enum class KeywordBlock : int16_t {
    Read,     ///< a connection's lines, ending in "END"
    EndOfRun, ///< the block "END" alone, or nothing left to read
    Failed,   ///< past 1000 lines, or the input ended before "END"
    Unended,  ///< a second CONNECTIONID came before "END": the lines before it
};

/// Reads the next block from `in` into BatchLines (from entry 1, "END"
/// included) and BatchLineCount; empty lines are skipped. A block longer
/// than 1000 lines is read on to its "END", so the next block starts where
/// it should, and fails; so does a block the input ends inside. A
/// CONNECTIONID line in a block that has one already begins the next
/// block: the block ends before it, without its "END", and fails
/// (Unended), and the next read starts at that line. A failed block sets
/// BatchError -1 and leaves BatchLineCount 0.
KeywordBlock ReadKeywordBlock(platform::MemoryListIn& in);

/// The CONNECTIONID of the block ReadKeywordBlock read last, among its
/// first 1000 lines, also when the block failed; "" when it has none. Sets
/// none of the look-up's globals.
std::string LastBlockConnectionId();

/// The configuration code of the block's JOINTTYPE (-1 HSS column, 0 flange,
/// 1 web, 2 column splice, 3 girder, 4 beam splice, 5 FEMA-350): sets
/// FemaMode and KestrumWin.ConnectionType's list index (running its click
/// handler). A missing or unknown joint type gives 100 and the message
/// "Missing data: Joint type is incorrect or not specified!", which in
/// BatchMode goes to the silent prompts and fails the block (BatchError -1).
int16_t GetJointType();

/// A beam splice block's halves made one: a load, connection kind or hole
/// keyword given for one beam alone (xBEAMV, xBEAMP, xBEAMM, xSHEARCON,
/// xMOMENTCON and the holes of the splice's plates and angles) is added to
/// the block for the other. The block fails (BatchError -1, false) naming
/// the keyword when the two beams give it different values, and naming
/// RMOMENTCON (with a moment) or RSHEARCON when it names no connection.
bool ShareSpliceKeywords();

/// The JOINTTYPE word of ConnectionTypeCode ("" for an unknown code);
/// FemaMode becomes -1 for code 5, else 0.
std::string GetConTypeName();

/// What a keyword's number stands for: a plain number (a length, a modulus,
/// a level), or a force or moment in the units of the run, which may not
/// exceed kLargestLoad.
enum class KeywordQuantity : int16_t { Number, Force, Moment };

inline constexpr const char* kNotAValidValue = "is not a valid value";
/// Why a grade keyword is refused: neither a built-in grade nor one added
/// in the options has that name.
inline constexpr const char* kUnknownGrade = "is not a steel grade of the material lists";

/// Fails the block over keyword `key`: BatchError -1 and the message
/// "<key> <value> <why>" ("<key> has no value", followed by ": <why>" for a
/// reason of its own, for an empty value), given to the silent prompts in a
/// batch run, whose block report takes it, and shown otherwise. Always
/// false.
bool RefuseKeywordValue(const std::string& key, const std::string& value,
                        const std::string& why = kNotAValidValue);

/// `text` read as a keyword's number: the whole of it, a point for the
/// decimals (a comma separates the items of a value), a sign and an
/// exponent allowed; none for anything else, an empty text, or a number
/// beyond the float range.
std::optional<float> KeywordNumberText(const std::string& text);

/// `text`, the value (or one item of the value `value`) of keyword `key`,
/// into `number` as a `quantity`; false, the block failed naming the key and
/// its value (RefuseKeywordValue), for a text that is no number or a load
/// larger than kLargestLoad.
bool TakeKeywordNumber(const std::string& key, const std::string& value, const std::string& text,
                       KeywordQuantity quantity, float& number);

/// The number of the block's keyword `key` into `number`, which a block
/// without the key leaves as it is. A line with the key and no value, or a
/// value TakeKeywordNumber refuses, fails the block (false).
bool ReadKeywordNumber(const std::string& key, float& number,
                       KeywordQuantity quantity = KeywordQuantity::Number);
