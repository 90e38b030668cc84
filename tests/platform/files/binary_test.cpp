#include "platform/files/binary.h"
#include "platform/files/file_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using platform::FileError;
using platform::MemoryIn;
using platform::MemoryOut;
using platform::Variant;

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

TEST(BinaryEncoding, ByteExactItems) {
    struct Case {
        const char* what;
        std::function<void(MemoryOut&)> put;
        std::string bytes;
    };
    const Case cases[] = {
        {"Integer -1", [](MemoryOut& o) { o.PutInt16(-1); }, Bytes({0xFF, 0xFF})},
        {"Integer 258", [](MemoryOut& o) { o.PutInt16(258); }, Bytes({0x02, 0x01})},
        {"Long colour", [](MemoryOut& o) { o.PutInt32(0x00FF8040); },
         Bytes({0x40, 0x80, 0xFF, 0x00})},
        {"Single 1.5", [](MemoryOut& o) { o.PutSingle(1.5f); }, Bytes({0x00, 0x00, 0xC0, 0x3F})},
        {"Double 1", [](MemoryOut& o) { o.PutDouble(1.0); }, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"empty text", [](MemoryOut& o) { o.PutText(""); }, Bytes({0, 0})},
        {"header text", [](MemoryOut& o) { o.PutText("LRFD US"); }, Bytes({7, 0}) + "LRFD US"},
        {"text in code page",
         [](MemoryOut& o) {
             o.PutText("\xC3\x98"
                       "1");
         },
         Bytes({2, 0, 0xD8, '1'})},
        {"fixed text padded", [](MemoryOut& o) { o.PutFixedText("N", 2); }, "N "},
        {"fixed text cut", [](MemoryOut& o) { o.PutFixedText("STDX", 3); }, "STD"},
        {"raw text", [](MemoryOut& o) { o.PutRawText("AISC14"); }, "AISC14"},
        {"empty variant", [](MemoryOut& o) { o.PutVariant({}); }, Bytes({0, 0})},
        {"text variant", [](MemoryOut& o) { o.PutVariant({std::string("ab")}); },
         Bytes({8, 0, 2, 0}) + "ab"},
        {"integer variant", [](MemoryOut& o) { o.PutVariant({int16_t{5}}); }, Bytes({2, 0, 5, 0})},
        {"single variant", [](MemoryOut& o) { o.PutVariant({1.5f}); },
         Bytes({4, 0, 0, 0, 0xC0, 0x3F})},
        {"null variant", [](MemoryOut& o) { o.PutVariant({platform::VariantNull{}}); },
         Bytes({1, 0})},
        {"date variant", [](MemoryOut& o) { o.PutVariant({platform::VariantDate{1.0}}); },
         Bytes({7, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"true variant", [](MemoryOut& o) { o.PutVariant({platform::VariantBoolean{true}}); },
         Bytes({11, 0, 0xFF, 0xFF})},
        {"false variant", [](MemoryOut& o) { o.PutVariant({platform::VariantBoolean{false}}); },
         Bytes({11, 0, 0, 0})},
        {"zeros", [](MemoryOut& o) { o.PutZeros(3); }, Bytes({0, 0, 0})},
    };
    for (const auto& c : cases) {
        MemoryOut out;
        c.put(out);
        EXPECT_EQ(out.bytes(), c.bytes) << c.what;
    }
}

TEST(BinaryEncoding, EveryItemRoundTrips) {
    MemoryOut out;
    out.PutInt16(-32768);
    out.PutInt32(-123456789);
    out.PutSingle(-0.1f);
    out.PutSingle(std::numeric_limits<float>::infinity());
    out.PutDouble(3.141592653589793);
    out.PutText("W14X90 \xC3\x9F");
    out.PutFixedText("SSLN", 4);
    const Variant variants[] = {{},
                                {int16_t{-7}},
                                {int32_t{1 << 20}},
                                {2.25f},
                                {0.5},
                                {std::string("x")},
                                {platform::VariantNull{}},
                                {platform::VariantDate{45000.5}},
                                {platform::VariantBoolean{true}},
                                {platform::VariantBoolean{false}}};
    for (const auto& v : variants)
        out.PutVariant(v);

    MemoryIn in(out.bytes());
    EXPECT_EQ(in.GetInt16(), -32768);
    EXPECT_EQ(in.GetInt32(), -123456789);
    EXPECT_EQ(in.GetSingle(), -0.1f);
    EXPECT_TRUE(std::isinf(in.GetSingle()));
    EXPECT_EQ(in.GetDouble(), 3.141592653589793);
    EXPECT_EQ(in.GetText(), "W14X90 \xC3\x9F");
    EXPECT_EQ(in.GetFixedText(4), "SSLN");
    for (const auto& v : variants)
        EXPECT_EQ(in.GetVariant(), v);
    EXPECT_TRUE(in.AtEnd());
}

TEST(BinaryEncoding, TruncatedInputStopsWithInputPastEnd) {
    MemoryOut out;
    out.PutText("HSS12X8X1/2");
    const std::string whole = out.bytes();
    for (std::size_t cut : {0u, 1u, 5u}) {
        MemoryIn in(std::string_view(whole).substr(0, cut));
        try {
            in.GetText();
            FAIL() << "read a text cut to " << cut << " bytes";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), 62);
            EXPECT_STREQ(e.what(), "Input past end of file");
        }
    }
}

// A buffer in memory is written in place while it has room and grown when
// it has none. What it holds, asked for at any point, is exactly what was
// written, and a copy taken midway goes on as its own buffer.
TEST(BinaryEncoding, AMemoryBufferHoldsExactlyWhatWasWrittenWheneverAsked) {
    MemoryOut out;
    std::string expected;
    std::vector<std::pair<MemoryOut, std::string>> copies;
    for (int i = 0; i < 3000; ++i) {
        // Items of every width, and now and then a long text that outgrows
        // the room left.
        switch (i % 5) {
        case 0:
            out.PutInt16(static_cast<int16_t>(i));
            expected += Bytes({i & 0xFF, (i >> 8) & 0xFF});
            break;
        case 1:
            out.PutSingle(1.5f);
            expected += Bytes({0x00, 0x00, 0xC0, 0x3F});
            if (i % 10 == 6) {
                const float run[3] = {1.5f, -2.0f, 1.5f};
                out.PutSingles(run, 3);
                expected += Bytes({0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0});
                expected += Bytes({0x00, 0x00, 0xC0, 0x3F});
            }
            break;
        case 2:
            out.PutDouble(-2.0);
            expected += Bytes({0, 0, 0, 0, 0, 0, 0x00, 0xC0});
            break;
        case 3:
            out.PutInt32(-1);
            expected += Bytes({0xFF, 0xFF, 0xFF, 0xFF});
            break;
        default: {
            const std::string text(static_cast<std::size_t>(i % 700), 'k');
            out.PutRawText(text);
            expected += text;
        }
        }
        ASSERT_EQ(out.size(), expected.size()) << "after item " << i;
        if (i % 97 == 0) {
            ASSERT_EQ(out.bytes(), expected) << "after item " << i;
            copies.emplace_back(out, expected);
        }
    }
    EXPECT_EQ(out.bytes(), expected);
    for (auto& [copy, held] : copies) {
        copy.PutInt16(7);
        EXPECT_EQ(copy.bytes(), held + Bytes({7, 0}));
    }
    MemoryOut assigned;
    assigned.PutInt16(1);
    assigned = copies.front().first;
    assigned.PutInt16(9);
    EXPECT_EQ(assigned.bytes(), copies.front().second + Bytes({7, 0, 9, 0}));
    EXPECT_EQ(out.bytes(), expected) << "the copies wrote nothing into the original";

    // Room made ahead, and the bytes moved out: exactly what was written,
    // and the writer starts again empty.
    MemoryOut reserved;
    reserved.PutInt16(3);
    reserved.Reserve(100000);
    EXPECT_EQ(reserved.size(), 2u);
    reserved.PutRawText(expected);
    EXPECT_EQ(reserved.TakeBytes(), Bytes({3, 0}) + expected);
    EXPECT_EQ(reserved.size(), 0u);
    reserved.PutInt16(4);
    EXPECT_EQ(reserved.bytes(), Bytes({4, 0}));
}

// A copy of a reader reads on from where the reader stood, each on its own;
// an item cut short moves neither.
TEST(BinaryEncoding, ACopiedReaderReadsOnByItself) {
    MemoryOut out;
    out.PutInt16(5);
    out.PutSingle(2.5f);
    out.PutText("W14X90");
    const std::string bytes = out.bytes();
    MemoryIn in(bytes);
    EXPECT_EQ(in.GetInt16(), 5);
    MemoryIn probe = in;
    EXPECT_EQ(probe.GetSingle(), 2.5f);
    EXPECT_EQ(probe.GetText(), "W14X90");
    EXPECT_TRUE(probe.AtEnd());
    EXPECT_EQ(in.position(), 2u);
    EXPECT_EQ(in.GetSingle(), 2.5f);
    EXPECT_EQ(in.GetText(), "W14X90");
    EXPECT_THROW(in.GetInt32(), FileError);
    EXPECT_EQ(in.position(), bytes.size());

    MemoryIn cut(std::string_view(bytes).substr(0, 5));
    EXPECT_EQ(cut.GetInt16(), 5);
    EXPECT_THROW(cut.GetSingle(), FileError);
    EXPECT_EQ(cut.position(), 2u);
    EXPECT_EQ(cut.GetInt16(), 0x0000) << "the two bytes left are still there to read";
}

// A reader of a temporary buffer would read freed memory on its first Get.
static_assert(!std::is_constructible_v<MemoryIn, std::string&&>);
static_assert(std::is_constructible_v<MemoryIn, const std::string&>);

TEST(BinaryEncoding, CorruptCountsAndOverlongTextsAreErrorsNotCrashes) {
    const std::string negativeCount = Bytes({0xFF, 0xFF});
    MemoryIn negative(negativeCount);
    EXPECT_THROW(negative.GetText(), FileError);
    // Codes the files never hold: 6 (currency), 9 (object) and beyond.
    for (int code : {6, 9, 12, 17, 0x2000}) {
        const std::string unknownType = Bytes({code & 0xFF, code >> 8});
        MemoryIn badVariant(unknownType);
        EXPECT_THROW(badVariant.GetVariant(), FileError) << code;
    }
    // A Boolean other than -1 or 0 could not be written back as it was read.
    for (int bits : {1, 2, 0x7FFF}) {
        const std::string oddBoolean = Bytes({11, 0, bits & 0xFF, bits >> 8});
        MemoryIn badBoolean(oddBoolean);
        EXPECT_THROW(badBoolean.GetVariant(), FileError) << bits;
    }
    MemoryOut out;
    EXPECT_THROW(out.PutText(std::string(32768, 'a')), FileError);
    EXPECT_NO_THROW(out.PutText(std::string(32767, 'a')));
}

} // namespace
