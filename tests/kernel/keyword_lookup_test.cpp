// Looking keys up in a keyword block and cutting their values into items.
#include "kernel/keyword_lookup.h"

#include "platform/shell/globals_reset.h"
#include "records/batch_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KeywordLookupTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::ResetAllGlobals(); }
    /// The block's lines from entry 1, as the block reader leaves them.
    static void Block(const std::vector<std::string>& lines) {
        BatchLines.assign(1, "");
        BatchLines.insert(BatchLines.end(), lines.begin(), lines.end());
        BatchLineCount = static_cast<int32_t>(lines.size());
    }
};

TEST_F(KeywordLookupTest, AKeyFindsTheFirstLineWithItsValueTrimmedAndAnAbsentOneReadsEmpty) {
    Block({"CONNECTIONID   BEAM_1 ", "PAUSE", "PAUSE_", "WELD E70XX", "WELD E80XX", "SHORT  ",
           "END"});
    struct Case {
        const char* key;
        int16_t found;
        const char* value;
        int16_t line;
    };
    const Case cases[] = {
        {"CONNECTIONID", -1, "BEAM_1", 1}, // blanks between key and value dropped
        {"PAUSE", -1, "", 2},              // a key alone has the empty value
        {"PAUSE_", -1, "", 3},             // the underscore is part of that key
        {"WELD", -1, "E70XX", 4},          // given twice: the first wins
        {"SHORT", -1, "", 6},
        {"JOINTTYPE", 0, "", 7}, // absent: not found and empty
        {"END", -1, "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string value = "left over";
        FindKeywordAndValue(c.key, value);
        EXPECT_EQ(KeywordFound, c.found);
        EXPECT_EQ(value, c.value);
        if (c.found != 0) {
            EXPECT_EQ(BatchLineIndex, c.line);
            EXPECT_EQ(KeywordName, c.key);
        }
    }
}

TEST_F(KeywordLookupTest, AnAbsentKeyReadsEmptyEvenWhenTheLastLineHasAValue) {
    // The start-up scans a whole file, which need not end in END.
    Block({"SPECIFICATION LRFD", "UNITS METRIC"});
    std::string value = "left over";
    FindKeywordAndValue("CONNECTIONID", value);
    EXPECT_EQ(KeywordFound, 0);
    EXPECT_EQ(value, "");
}

TEST_F(KeywordLookupTest, TheLookupKeepsWithinItsTable) {
    // A count beyond the lines held must not be read past the end.
    std::vector<std::string> lines = {"", "WELD E70XX"};
    std::string value, name;
    int32_t line = 0;
    EXPECT_EQ(FindKeywordAndValue(lines, 40, "END", value, line, name), 0);
    EXPECT_EQ(FindKeywordAndValue(lines, 40, "WELD", value, line, name), -1);
    EXPECT_EQ(value, "E70XX");
    EXPECT_EQ(FindKeywordAndValue({}, 5, "WELD", value, line, name), 0);
    EXPECT_EQ(FindKeywordAndValue(lines, -3, "WELD", value, line, name), 0);
}

TEST_F(KeywordLookupTest, ThousandLineBlockIsSearchedToItsEnd) {
    std::vector<std::string> lines;
    for (int i = 1; i < 999; ++i)
        lines.push_back("NOTE" + std::to_string(i) + " X");
    lines.push_back("WELD E90XX");
    lines.push_back("END");
    Block(lines);
    std::string value;
    FindKeywordAndValue("WELD", value);
    EXPECT_EQ(KeywordFound, -1);
    EXPECT_EQ(BatchLineIndex, 999);
    EXPECT_EQ(value, "E90XX");
}

// The start-up looks its keys up in the whole input, which may hold more
// lines than a 16-bit count: a key on the last line is found there, and an
// absent key reads every line and no further.
TEST_F(KeywordLookupTest, AWholeInputPastSixteenBitsIsSearchedToItsEnd) {
    for (const int count : {32767, 32768, 70000}) {
        SCOPED_TRACE(count);
        std::vector<std::string> lines(static_cast<std::size_t>(count - 1), "RBEAMV 40");
        lines.push_back("UNITS US");
        Block(lines);
        std::string value;
        FindKeywordAndValue("UNITS", value);
        EXPECT_EQ(KeywordFound, -1);
        EXPECT_EQ(BatchLineIndex, count);
        EXPECT_EQ(value, "US");
        FindKeywordAndValue("SPECIFICATION", value);
        EXPECT_EQ(KeywordFound, 0);
        EXPECT_EQ(value, "");
    }
}

TEST_F(KeywordLookupTest, FindHolesCutsAtCommasWithoutBlanksAndKeepsTheFirstItemsBlanks) {
    struct Case {
        const char* value;
        const char* first;
        const char* items[4];
    };
    const Case cases[] = {
        {"SINGLE PLATE, BEAM SIDE BOLTED, SUPPORT SIDE BOLTED",
         "SINGLE PLATE",
         {"SINGLEPLATE", "BEAMSIDEBOLTED", "SUPPORTSIDEBOLTED", ""}},
        {"A,B,C,D,E", "A", {"A", "B", "C", "D,E"}}, // the fourth item takes the rest
        {"  CLIP ANGLES  ", "CLIP ANGLES", {"CLIPANGLES", "", "", ""}},
        {"SEATED,BOLTED", "SEATED", {"SEATED", "BOLTED", "", ""}},
        {",,", "", {"", "", "", ""}},
        {"", "", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        KeywordItem4 = "left over";
        KeywordValue = c.value;
        FindHoles();
        EXPECT_EQ(KeywordFirstItem, c.first);
        EXPECT_EQ(KeywordItem1, c.items[0]);
        EXPECT_EQ(KeywordItem2, c.items[1]);
        EXPECT_EQ(KeywordItem3, c.items[2]);
        EXPECT_EQ(KeywordItem4, c.items[3]);
        EXPECT_EQ(KeywordValue, c.value) << "the value itself is left as it was";
    }
}

TEST_F(KeywordLookupTest, ChangeCaseCapitalisesEachWordAndClosesUpBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"SINGLE   PLATE", "Single Plate"},
        {"FLANGE AND WEB PLATES", "Flange And Web Plates"},
        {"end plate", "End Plate"},
        {"TEE", "Tee"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ChangeCase(in), out) << in;
    EXPECT_EQ(RemoveSpaces(" BEAM SIDE  BOLTED "), "BEAMSIDEBOLTED");
}

} // namespace
