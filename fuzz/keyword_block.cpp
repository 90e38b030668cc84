// Keyword batch input on any bytes: the blocks read from it, each stored line
// normalised and no block past its table; the comma items of any value; any
// text as a bolt designation; any text as a beam's load combinations.
#include "fuzz/fuzz_support.h"

#include "exchange/batch_bolts.h"
#include "exchange/batch_members.h"
#include "exchange/keyword_block.h"
#include "kernel/conversions.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "platform/files/list_input.h"
#include "platform/shell/globals_reset.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <string>

namespace {

void CheckStoredLine(const std::string& line) {
    fuzz::Check(!line.empty(), "an empty line stored");
    fuzz::Check(line.front() != ' ' && line.back() != ' ', "a stored line not trimmed");
    const std::string key = line.substr(0, line.find(' '));
    if (key.size() < line.size())
        fuzz::Check(key.find('_') == std::string::npos, "an underscore left in a key");
    for (char c : line)
        fuzz::Check(std::toupper(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c),
                    "a stored line not upper case");
}

void Blocks(const std::string& bytes) {
    platform::MemoryListIn in(bytes);
    // Each read takes at least one line of the input, or ends it.
    for (std::size_t blocks = 0; blocks <= bytes.size(); ++blocks) {
        BatchError = 0;
        const KeywordBlock read = ReadKeywordBlock(in);
        if (read == KeywordBlock::Failed || read == KeywordBlock::Unended) {
            fuzz::Check(BatchLineCount == 0 && BatchError == -1, "a failed block kept lines");
            continue;
        }
        if (read == KeywordBlock::EndOfRun) return;
        fuzz::Check(BatchLineCount >= 1 && BatchLineCount <= 1000, "a block past its table");
        fuzz::Check(BatchLines[static_cast<std::size_t>(BatchLineCount)] == "END",
                    "a block not ending in END");
        for (int16_t i = 1; i <= BatchLineCount; ++i)
            CheckStoredLine(BatchLines[static_cast<std::size_t>(i)]);
        std::string value;
        FindKeywordAndValue("JOINTTYPE", value);
        fuzz::Check(KeywordFound != 0 || value.empty(), "an absent key with a value");
    }
    fuzz::Fail("more blocks than lines");
}

void Items(const std::string& value) {
    KeywordValue = value;
    FindHoles();
    for (const std::string* item : {&KeywordItem1, &KeywordItem2, &KeywordItem3, &KeywordItem4})
        fuzz::Check(item->find(' ') == std::string::npos, "a blank left in an item");
    for (const std::string* item : {&KeywordItem1, &KeywordItem2, &KeywordItem3})
        fuzz::Check(item->find(',') == std::string::npos, "a comma inside one of the first items");
}

void Bolt(FuzzedDataProvider& input) {
    Units = input.ConsumeBool() ? "US" : "Metric";
    Conversions();
    std::string text = input.ConsumeRandomLengthString(64);
    const bool empty = text.empty();
    const bool read = SetBolts(text);
    fuzz::Check(read || BatchError == -1, "a refused designation with the block not failed");
    if (empty) return;
    fuzz::Check(CurrentBolt.ConnectionType.size() == 2 && CurrentBolt.HoleType.size() == 4,
                "a bolt field off its width");
    fuzz::Check(!text.empty(), "a designation rewritten empty");
}

void Moments(FuzzedDataProvider& input) {
    FemaMode = 0;
    const bool right = input.ConsumeBool();
    const std::string list = input.ConsumeRandomLengthString(4096);
    const bool read = ParseMoments(right ? "Right" : "Left", list);
    const int16_t count = right ? LoadCombinations[1].RightCount : LoadCombinations[1].LeftCount;
    fuzz::Check(count >= 0 && count <= 100, "more combinations than the table holds");
    fuzz::Check(read || BatchError == -1, "a refused list with the block not failed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    platform::ResetAllGlobals();
    Spec = "LRFD";
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        Blocks(input.ConsumeRemainingBytesAsString());
        break;
    case 1:
        Items(input.ConsumeRemainingBytesAsString());
        break;
    case 2:
        Bolt(input);
        break;
    default:
        Moments(input);
        break;
    }
    return 0;
}
