// The table of a brace batch input's keys and the look-up that holds the
// reader to it.
#include "brace/model/batch_keywords.h"

#include "brace/records/batch_state.h"
#include "platform/shell/globals_reset.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace brace;

TEST(BraceBatchKeywords, ALookUpOfAKeyTheTableDoesNotListIsTheReadersFault) {
    platform::ResetAllGlobals();
    InterfaceLines = {"", "CONNECTION_ID B1", "BOLTSX 7/8", "BOLTS 3/4 A325-N-STD", "END"};
    InterfaceLineCount = 4;
    std::string value;
    int32_t line = 0;
    EXPECT_TRUE(FindBraceBatchKeyword("BOLTS", value, &line));
    EXPECT_EQ(value, "3/4 A325-N-STD");
    EXPECT_EQ(line, 3);
    EXPECT_FALSE(FindBraceBatchKeyword("WELDS", value));
    EXPECT_EQ(value, "");
    // The input may hold any line; only a reader can ask for an unlisted key.
    EXPECT_THROW(FindBraceBatchKeyword("BOLTSX", value), std::logic_error);
    EXPECT_THROW(FindBraceBatchKeyword("CONNECTIONID", value), std::logic_error);
}

TEST(BraceBatchKeywords, EachKeyOnceInUpperCase) {
    std::set<std::string_view> seen;
    for (const std::string_view key : BraceBatchKeywords()) {
        EXPECT_TRUE(seen.insert(key).second) << key;
        EXPECT_EQ(key.find(' '), std::string_view::npos) << key;
        for (const char c : key)
            EXPECT_FALSE(c >= 'a' && c <= 'z') << key;
    }
}

} // namespace
