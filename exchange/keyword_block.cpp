#include "exchange/keyword_block.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/keyword_lookup.h"
#include "kernel/number_text.h"
#include "model/batch_keywords.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/scripted.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace keyword_block {

// Entry 0 of the line table is never used: a block holds at most 1000
// lines, "END" included.
constexpr int16_t kMaxBlockLines = 1000;

struct JointTypeRow {
    std::string_view word;
    int16_t code;
    int16_t listIndex;
};
constexpr JointTypeRow kJointTypes[] = {
    {"HSS COLUMN", kBeamToHssColumn, 0},
    {"FLANGE", kBeamToColumnFlange, 1},
    {"CONNECTION_TO_COLUMN_FLANGE", kBeamToColumnFlange, 1},
    {"WEB", kBeamToColumnWeb, 2},
    {"COLUMN SPLICE", kColumnSplice, 3},
    {"GIRDER", kBeamToGirder, 4},
    {"BEAM SPLICE", kBeamSplice, 5},
    {"FEMA350", kFema350, 6},
};
constexpr int16_t kNoJointType = 100;

/// Lines of BatchLines the last block filled, also when it failed.
int16_t linesStored = 0;

void FailBlock() {
    BatchLineCount = 0;
    BatchError = -1;
}

/// A stored line whose key is CONNECTIONID, with a value or without.
bool IsConnectionIdLine(const std::string& line) {
    const std::string_view key = std::string_view(line).substr(0, line.find(' '));
    std::string bare;
    for (char c : key)
        if (c != '_') bare += c;
    return bare == "CONNECTIONID";
}

} // namespace keyword_block

std::string NormalisedKeywordLine(const std::string& raw) {
    using namespace keyword_block;
    std::string line;
    line.reserve(raw.size());
    for (char c : raw)
        line += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return line;
    std::string key;
    for (std::size_t i = 0; i < blank; ++i)
        if (line[i] != '_') key += line[i];
    return key + line.substr(blank);
}

KeywordBlock ReadKeywordBlock(platform::MemoryListIn& in) {
    using namespace keyword_block;
    if (BatchLines.size() < kMaxBlockLines + 1) BatchLines.resize(kMaxBlockLines + 1);
    BatchLineCount = 0;
    int16_t count = 0;
    linesStored = 0;
    bool tooLong = false;
    bool named = false;
    // Each turn takes a line of the input, so the loop ends with it.
    while (in.MoreItems()) {
        const std::size_t lineStart = in.Offset();
        const std::string line = NormalisedKeywordLine(in.LineInput());
        if (line.empty()) continue;
        if (IsConnectionIdLine(line)) {
            // A block whose END was left out must not take the next
            // connection's lines for its own: that connection is read next.
            if (named) {
                in.RewindTo(lineStart);
                FailBlock();
                return KeywordBlock::Unended;
            }
            named = true;
        }
        if (count == kMaxBlockLines) {
            tooLong = true;
        } else {
            ++count;
            linesStored = count;
            BatchLines[static_cast<std::size_t>(count)] = line;
        }
        if (line != "END") continue;
        if (tooLong) {
            FailBlock();
            return KeywordBlock::Failed;
        }
        BatchLineCount = count;
        return count == 1 ? KeywordBlock::EndOfRun : KeywordBlock::Read;
    }
    if (count == 0) return KeywordBlock::EndOfRun;
    // Lines without their "END" are a block cut short, never designed as
    // if whole.
    FailBlock();
    return KeywordBlock::Failed;
}

std::string LastBlockConnectionId() {
    std::string id, key;
    int32_t at = 0;
    FindKeywordAndValue(BatchLines, keyword_block::linesStored, CheckedBatchKeyword("CONNECTIONID"),
                        id, at, key);
    return id;
}

int16_t GetJointType() {
    using namespace keyword_block;
    FindBatchKeyword("JOINTTYPE", KeywordValue);
    if (KeywordFound != 0 || XmlInput != 0) {
        for (const JointTypeRow& row : kJointTypes) {
            if (KeywordValue != row.word) continue;
            FemaMode = row.code == kFema350 ? -1 : 0;
            KestrumWin().ConnectionType.SetListIndex(row.listIndex);
            return row.code;
        }
        FemaMode = 0;
    }
    const std::string message = "Missing data: Joint type is incorrect or not specified!";
    if (BatchMode != 0) {
        platform::Silent().Message(message, platform::kOKOnly, "");
        BatchError = -1;
    } else {
        platform::MsgBox(message);
    }
    return kNoJointType;
}

bool ShareSpliceKeywords() {
    // What one half of a splice names, the other half carries too.
    constexpr std::string_view kShared[] = {"BEAMV",
                                            "BEAMP",
                                            "BEAMM",
                                            "SHEARCON",
                                            "MOMENTCON",
                                            "HOLESWITHFLANGEPLATE",
                                            "HOLESWITHCLIPANGLESONWEB",
                                            "HOLESWITHCLIPANGLESONOSL"};
    std::vector<std::string> added;
    for (std::string_view word : kShared) {
        const std::string right = "R" + std::string(word);
        const std::string left = "L" + std::string(word);
        std::string rightValue, leftValue;
        FindBatchKeyword(right, rightValue);
        const bool rightGiven = KeywordFound != 0;
        FindBatchKeyword(left, leftValue);
        const bool leftGiven = KeywordFound != 0;
        if (rightGiven && leftGiven && rightValue != leftValue)
            return RefuseKeywordValue(left, leftValue,
                                      "is not " + right + " " + rightValue +
                                          ": the halves of a beam splice carry the same loads "
                                          "and connections");
        if (rightGiven != leftGiven)
            added.push_back(rightGiven ? left + " " + rightValue : right + " " + leftValue);
    }
    // The shared lines go before the block's END.
    const auto count = static_cast<std::size_t>(BatchLineCount);
    if (count == 0 ||
        count + added.size() > static_cast<std::size_t>(keyword_block::kMaxBlockLines))
        return RefuseKeywordValue("JOINTTYPE", "BEAM SPLICE", "has too many lines to share");
    if (BatchLines.size() < count + added.size() + 1) BatchLines.resize(count + added.size() + 1);
    const std::string end = BatchLines[count];
    for (std::size_t i = 0; i < added.size(); ++i)
        BatchLines[count + i] = added[i];
    BatchLines[count + added.size()] = end;
    BatchLineCount = static_cast<int16_t>(count + added.size());
    // A splice names the connection it is designed with: a moment its
    // flange plates, else a shear its web connection.
    std::string value;
    FindBatchKeyword("RSHEARCON", value);
    if (KeywordFound != 0) return true;
    FindBatchKeyword("RMOMENTCON", value);
    if (KeywordFound != 0) return true;
    FindBatchKeyword("RBEAMM", value);
    return RefuseKeywordValue(KeywordFound != 0 ? "RMOMENTCON" : "RSHEARCON", "");
}

std::string GetConTypeName() {
    using namespace keyword_block;
    FemaMode = 0;
    if (ConnectionTypeCode == kFema350) FemaMode = -1;
    for (const JointTypeRow& row : kJointTypes)
        if (row.code == ConnectionTypeCode) return std::string(row.word);
    return {};
}

bool RefuseKeywordValue(const std::string& key, const std::string& value, const std::string& why) {
    const std::string message = !value.empty()           ? key + " " + value + " " + why
                                : why == kNotAValidValue ? key + " has no value"
                                                         : key + " has no value: " + why;
    BatchError = -1;
    if (BatchMode != 0)
        platform::Silent().Message(message, platform::kOKOnly, "");
    else
        platform::MsgBox(message);
    return false;
}

std::optional<float> KeywordNumberText(const std::string& text) {
    std::string_view number = text;
    while (!number.empty() && number.front() == ' ')
        number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ')
        number.remove_suffix(1);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    if (number.empty()) return std::nullopt;
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [at, error] = std::from_chars(number.data(), end, value);
    // "inf" and "nan" read as numbers to the parser; no keyword means them.
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool TakeKeywordNumber(const std::string& key, const std::string& value, const std::string& text,
                       KeywordQuantity quantity, float& number) {
    const std::optional<float> read = KeywordNumberText(text);
    if (!read) return RefuseKeywordValue(key, value);
    if (quantity != KeywordQuantity::Number && std::fabs(*read) > kLargestLoad) {
        const std::string& unit = quantity == KeywordQuantity::Force ? ForceUnitK : MomentUnitLarge;
        return RefuseKeywordValue(key, value,
                                  "is larger than " + PlainNumberText(kLargestLoad) + " " + unit +
                                      ", more than any rolled section carries");
    }
    number = *read;
    return true;
}

bool ReadKeywordNumber(const std::string& key, float& number, KeywordQuantity quantity) {
    FindBatchKeyword(key, KeywordValue);
    if (KeywordFound == 0) return true;
    return TakeKeywordNumber(key, KeywordValue, KeywordValue, quantity, number);
}
