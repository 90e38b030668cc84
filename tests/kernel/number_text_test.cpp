#include "kernel/number_text.h"
#include "platform/shell/globals_reset.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <clocale>
#include <cmath>

namespace {

class NumberText : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetAllGlobals();
        Units = "US";
    }
};

struct GeneralCase {
    double value;
    const char* text;
    int16_t intDigits;
    int16_t decDigits;
};

TEST_F(NumberText, GeneralNumberFollowsMagnitude) {
    const GeneralCase cases[] = {
        {0, "0", 1, 0},
        {-0.0, "0", 1, 0},
        {7, "7", 1, 0},
        {0.00002, "0", 1, 0}, // no decimal survives: the whole number, no point
        {3.14159, "3.1416", 1, 4},
        {0.5, "0.5", 1, 4},
        {45.678, "45.678", 2, 3},
        {345.67, "345.7", 3, 1},
        {4567.8, "4568", 4, 0},
        {10000, "10000", 5, 0},
        {10000.5, "100x10^2", 3, 0},
        {123456.7, "123.5x10^3", 3, 1},
        {1000000, "100x10^4", 3, 0},
        {9.99996, "10.", 1, 4}, // rounding leaves no decimal: the point stays
        {12.9999, "13.", 2, 3},
        {-12.5, "(-12.5)", 2, 3},
        {-0.25, "(-0.25)", 1, 4},
        {-20000, "(-200x10^2)", 3, 0},
        {99999.96, "100x10^3", 3, 0}, // a mantissa never rounds up to 1000
        {-99999.5, "(-100x10^3)", 3, 0},
        {99994.9, "999.9x10^2", 3, 1},
        {2.675, "2.675", 1, 4},
        {0.00015, "0.0002", 1, 4}, // halves go away from zero
        {-2.00015, "(-2.0002)", 1, 4},
    };
    for (const auto& c : cases) {
        int16_t i = 99, d = 99;
        EXPECT_EQ(f_(c.value, i, d), c.text) << c.value;
        EXPECT_EQ(i, c.intDigits) << c.value;
        EXPECT_EQ(d, c.decDigits) << c.value;
    }
}

TEST_F(NumberText, SinglesRoundAsTheDecimalTheyStandFor) {
    // 2.675f is 2.67499995 in binary; the report shows what the user typed.
    EXPECT_EQ(f_(2.675f), "2.675");
    EXPECT_EQ(f_(0.1f), "0.1");
    EXPECT_EQ(f_(3.14159f), "3.1416");
    EXPECT_EQ(f_(9.99996f), "10.");
    EXPECT_EQ(f_(12.3455f), "12.346"); // 12.34549999 in binary
    EXPECT_EQ(f_(static_cast<int16_t>(-20000)), "(-200x10^2)");
    EXPECT_EQ(f_(static_cast<int16_t>(12)), "12");
}

TEST_F(NumberText, DigitArgumentsAreOutputsOnly) {
    EXPECT_EQ(f_(2.5f, 5, 5), "2.5");
    EXPECT_EQ(f_(2.5f, 1, 0), "2.5");
    int16_t i = 5, d = 5;
    EXPECT_EQ(f_(2.5f, i, d), "2.5");
    EXPECT_EQ(i, 1);
    EXPECT_EQ(d, 4);
    int ii = 0, dd = 0;
    EXPECT_EQ(f_(345.67, ii, dd), "345.7");
    EXPECT_EQ(ii, 3);
    EXPECT_EQ(dd, 1);
}

TEST_F(NumberText, NumbersIgnoreTheMachineLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    EXPECT_EQ(f_(3.14159), "3.1416");
    EXPECT_EQ(PlainNumberText(1.25f), "1.25");
    EXPECT_FLOAT_EQ(TextToSingle("3.25"), 3.25f);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(NumberText, WeldSizeInSixteenths) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},        {0.2f, "1/4"},     {0.1875f, "3/16"}, {0.0625f, "1/16"},
        {-0.3f, "1/16"}, {0.3125f, "5/16"}, {0.5f, "1/2"},     {0.9375f, "15/16"},
        {0.94f, " .94"}, {1.25f, " 1.25"},  {0.06f, "1/16"},   {0.07f, "1/8"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(weldsize_(size), text) << size;
}

TEST_F(NumberText, WeldSizeInMetricIsTheNextWholeMillimetre) {
    Units = "Metric";
    EXPECT_EQ(weldsize_(5.2f), "6");
    EXPECT_EQ(weldsize_(6.0f), "6");
    EXPECT_EQ(weldsize_(0.0f), "0");
    EXPECT_EQ(weldsize_(-0.4f), "0");
}

TEST_F(NumberText, AMaximumWeldIsWrittenRoundedDown) {
    // A largest size never reads larger than it is: L4X3X5/16 (table t
    // 0.313) allows 0.313 - 1/16 = 0.2505, "1/4", where weldsize_ writes
    // "5/16". An exact sixteenth, or one a float misses by a hair, stays.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* units;
        float size;
        std::string text;
    };
    const Case cases[] = {
        {"US", 0.2505f, "1/4"},
        {"US", 0.25f, "1/4"},
        {"US", 0.2499999f, "1/4"},
        {"US", 0.3100f, "1/4"},
        {"US", 0.0625f, "1/16"},
        {"US", 0.05f, "0"},
        {"US", 0.9375f, "15/16"},
        {"US", 1.25f, " 1.25"}, // beyond the fractions: as written today
        // Nothing to round down: the text weldsize_ gives.
        {"US", 0, "0"},
        {"US", -0.3f, "1/16"},
        {"US", nan, weldsize_(nan)},
        {"US", inf, weldsize_(inf)},
        {"Metric", 7.6f, "7"},
        {"Metric", 7.999f, "8"},
        {"Metric", 8.0f, "8"},
        {"Metric", -0.4f, "0"},
    };
    for (const Case& c : cases) {
        Units = c.units;
        EXPECT_EQ(maxweldsize_(c.size), c.text) << c.units << " " << c.size;
    }
}

TEST_F(NumberText, FeetAndInches) {
    const std::pair<float, const char*> cases[] = {
        {150.5f, "12'- 6 1/2\""},
        {143.99f, "12'-0\""}, // the rest rounds up to a whole foot
        {0, ""},
        {0.375f, "3/8\""},
        {5, "5\""},
        {5.375f, "5 3/8\""},
        {120, "10'-0\""},
        {120.375f, "10'- 3/8\""},
        {125, "10'- 5\""},
        {125.375f, "10'- 5 3/8\""},
        {0.75f, "3/4\""},
        {0.875f, "7/8\""},
        {1.125f, "1 1/8\""},
        {11.99f, "1'-0\""},
    };
    for (const auto& [length, text] : cases)
        EXPECT_EQ(ftin_(length), text) << length;
}

TEST_F(NumberText, FeetAndInchesInMetricIsThePlainNumber) {
    Units = "Metric";
    EXPECT_EQ(ftin_(150.5f), "150.5");
    EXPECT_EQ(ftin_(20), "20");
}

TEST_F(NumberText, SixteenthsOfAnInch) {
    EXPECT_FLOAT_EQ(FractionofinchN(5), 0.3125f);
    EXPECT_EQ(Fractionofinch(5), " .3125");
    EXPECT_EQ(Fractionofinch(16), " 1");
    EXPECT_EQ(Fractionofinch(-8), "-.5");
    Units = "Metric";
    EXPECT_EQ(FractionofinchN(5), 8);
    EXPECT_EQ(FractionofinchN(3), 5);
    EXPECT_EQ(FractionofinchN(4), 6);
    EXPECT_EQ(Fractionofinch(5), " 8");
    Units = "";
    EXPECT_EQ(FractionofinchN(5), 0);
    EXPECT_EQ(Fractionofinch(5), "");
}

// Values that are no numbers reach the texts from damaged tables and
// divisions by zero; each routine gives a defined text at once (f_ used to
// count digits of infinity forever, ftin_ to cast infinity to an integer).
TEST_F(NumberText, ValuesThatAreNoNumbersGiveTheirOwnText) {
    const float inf = INFINITY;
    for (const char* units : {"US", "Metric"}) {
        Units = units;
        EXPECT_EQ(f_(inf), "Infinity") << units;
        EXPECT_EQ(f_(-inf), "-Infinity") << units;
        EXPECT_EQ(f_(NAN), "NaN") << units;
        EXPECT_EQ(f_(static_cast<double>(inf)), "Infinity") << units;
        EXPECT_EQ(f_(180.0f * 1e38f / 3.141593f), "Infinity") << "an angle of 1e38 in degrees";
        EXPECT_EQ(weldsize_(inf), "Infinity") << units;
        EXPECT_EQ(weldsize_(-inf), "-Infinity") << units;
        EXPECT_EQ(weldsize_(NAN), "NaN") << units;
        EXPECT_EQ(ftin_(inf), "Infinity") << units;
        EXPECT_EQ(ftin_(-inf), "-Infinity") << units;
        EXPECT_EQ(ftin_(NAN), "NaN") << units;
        EXPECT_EQ(PlainNumberText(NAN), "NaN") << units;
        EXPECT_EQ(PlainNumberText(-static_cast<double>(inf)), "-Infinity") << units;
    }
    int16_t i = 7, d = 7;
    f_(NAN, i, d);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(HoldsNoNumberText("= Infinity >_ 5 kips"));
    EXPECT_FALSE(HoldsNoNumberText("= 1E+20 >_ 5 kips"));
}

// Lengths whose feet leave every integer type, as a typed "1e25" gives, are
// written in inches as f_ writes them; below a million inches nothing changes.
TEST_F(NumberText, FeetAndInchesBeyondAMillionInchesAreInches) {
    const std::pair<float, const char*> cases[] = {
        {TextToSingle("1e25"), "100x10^23\""}, // the float 9.9999996e24, as f_ rounds it
        {-2e25f, "(-200.x10^23)\""},
        {3.0e38f, "300x10^36\""},
        {1.0e6f, "100x10^4\""},
        {999999.0f, "83333'- 3\""},
    };
    for (const auto& [length, text] : cases)
        EXPECT_EQ(ftin_(length), text) << length;
}

TEST_F(NumberText, PlainNumberTextWritesLikeStr) {
    EXPECT_EQ(PlainNumberText(0.5f), ".5");
    EXPECT_EQ(PlainNumberText(-0.25f), "-.25");
    EXPECT_EQ(PlainNumberText(1.0f / 3.0f), ".3333333");
    EXPECT_EQ(PlainNumberText(150.5f), "150.5");
    EXPECT_EQ(PlainNumberText(0.0f), "0");
    EXPECT_EQ(PlainNumberText(1e20f), "1E+20");
    // Joined to text, a fraction keeps its zero.
    EXPECT_EQ(DefaultNumberText(0.9375f), "0.9375");
    EXPECT_EQ(DefaultNumberText(-0.25f), "-0.25");
    EXPECT_EQ(DefaultNumberText(36.0f), "36");
    EXPECT_EQ(DefaultNumberText(1.0f / 3.0f), "0.3333333");
}

// A Single's text is its value to seven significant digits, ties to the even
// digit, as the general format gives it: at the halves, the decade edges,
// the roundings into the next decade, and for values spread over every
// magnitude the drawings and reports write.
TEST_F(NumberText, PlainNumberTextOfASingleRoundsAsTheGeneralFormat) {
    const auto general = [](float value) {
        char buffer[64];
        const auto r =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
        std::string text(buffer, r.ptr);
        for (char& c : text)
            if (c == 'e') c = 'E';
        const std::size_t digits = text[0] == '-' ? 1 : 0;
        if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
        return text;
    };
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1234567.5f, "1234568"},
        {1234568.5f, "1234568"},
        {-2345678.5f, "-2345678"},
        {0.5f, ".5"},
        {9999999.0f, "9999999"},
        {999999.96875f, "1000000"},
        {1e-4f, ".0001"},
        {1e7f, "1E+07"},
        {9999999.5f, "1E+07"},
        {0.000123456789f, ".0001234568"},
        {-0.00099999f, "-.00099999"},
        {12.345678f, "12.34568"},
        {100.0f, "100"},
        {-150.25f, "-150.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
        EXPECT_EQ(PlainNumberText(c.value), general(c.value)) << c.value;
    }
    // Every 4099th bit pattern: each magnitude and sign, in and out of the
    // fixed style.
    for (uint64_t bits = 0; bits < (uint64_t{1} << 32); bits += 4099) {
        const auto pattern = static_cast<uint32_t>(bits);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(PlainNumberText(value), general(value)) << std::hex << pattern;
    }
}

} // namespace
