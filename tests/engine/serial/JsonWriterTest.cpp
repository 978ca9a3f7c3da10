/*
 * Checks the lowest layer of JSON output: the text of floats and doubles, the commas and brackets
 * of the writer, and the escaping of strings. Numbers must be as short as possible and still read
 * back to the same value, in the notation the save files use. Strings may hold arbitrary bytes,
 * and the output must still be valid UTF-8.
 */
#include "serial/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using engine::JsonFloatText;
using engine::JsonWriter;

struct FloatCase {
    float value;
    const char* text;
};

class JsonFloatTextTest : public testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTextTest, WritesShortestRoundTripTextInTheSaveFileForm) {
    EXPECT_EQ(JsonFloatText(GetParam().value), GetParam().text);
}

// Shortest text means just enough digits to single out the float, with zeros filling the rest.
// 123456789.0f is stored as 123456792, and eight digits, 1.2345679E8, identify it, hence
// 123456790.0. Exponents are written with a sign and at least two digits. NaN and the infinities
// come out in quotes because JSON has no number for them.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFloatTextTest,
    testing::Values(FloatCase{10000.0f, "10000.0"}, FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "-0.0"},
                    FloatCase{1.0f, "1.0"}, FloatCase{-60.0f, "-60.0"}, FloatCase{0.1f, "0.1"},
                    FloatCase{1.15f, "1.15"}, FloatCase{57.5f, "57.5"}, FloatCase{66.125f, "66.125"},
                    FloatCase{1234.5f, "1234.5"}, FloatCase{16777216.0f, "16777216.0"},
                    // The last exponent written in fixed form is 8, the first scientific one 9.
                    FloatCase{100000000.0f, "100000000.0"}, FloatCase{123456789.0f, "123456790.0"},
                    FloatCase{999999936.0f, "999999940.0"}, FloatCase{1e9f, "1E+09"},
                    FloatCase{1.5e15f, "1.5E+15"}, FloatCase{-2.5e20f, "-2.5E+20"},
                    FloatCase{FLT_MAX, "3.4028235E+38"},
                    // Small values: fixed down to an exponent of -4, scientific below.
                    FloatCase{0.0001f, "0.0001"}, FloatCase{0.00012345f, "0.00012345"},
                    FloatCase{0.00001f, "1E-05"}, FloatCase{1.2345e-5f, "1.2345E-05"},
                    FloatCase{std::numeric_limits<float>::denorm_min(), "1E-45"},
                    FloatCase{std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
                    FloatCase{std::numeric_limits<float>::infinity(), "\"Infinity\""},
                    FloatCase{-std::numeric_limits<float>::infinity(), "\"-Infinity\""}));

TEST(JsonFloatTextTest, EveryFiniteFloatReadsBackExactly) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns cover the whole range of exponents, including floats below the
        // normal range, which evenly spread values would hardly ever reach.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = JsonFloatText(value);
        float back = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        // The parser stops at the first character it cannot use, so this makes sure the whole text
        // was read as the number.
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        // Comparing bits also tells -0.0 from 0.0, which == treats as equal.
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << text;
        // A point or an exponent is present even for whole values, so a float cannot be mistaken
        // for an integer in the text.
        ASSERT_NE(text.find_first_of(".E"), std::string::npos) << text;
    }
}

// Doubles stay in fixed form up to an exponent of 16, while floats change over at 9. The sum 0.1 +
// 0.2 needs all 17 digits, since a shorter text would read back as another double.
TEST(JsonDoubleTextTest, SwitchesToScientificAtExponentSeventeen) {
    EXPECT_EQ(engine::JsonDoubleText(1e16), "10000000000000000.0");
    EXPECT_EQ(engine::JsonDoubleText(1e17), "1E+17");
    EXPECT_EQ(engine::JsonDoubleText(0.1 + 0.2), "0.30000000000000004");
}

TEST(JsonWriterTest, WritesCompactStructureWithCommasOnlyBetweenMembers) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("a");
    writer.BeginArray();
    writer.Integer(-3);
    // The largest 64-bit unsigned value, which does not fit the signed Integer call.
    writer.Unsigned(18446744073709551615ull);
    // Empty containers inside an array check that a comma follows a closed child and that none
    // appears inside it.
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.Null();
    writer.EndArray();
    writer.Key("b");
    writer.Bool(true);
    writer.Key("c");
    writer.Bool(false);
    writer.EndObject();
    EXPECT_EQ(writer.Text(), R"({"a":[-3,18446744073709551615,{},[],null],"b":true,"c":false})");
}

TEST(JsonWriterTest, EscapesOnlyWhatJsonNeedsAndKeepsValidUtf8) {
    struct Case {
        // A std::string with a given length can hold a zero byte in the middle, which a plain C
        // string would cut off.
        std::string in;
        std::string out;
    };
    // U+2028 and U+0085 are escaped although they are valid UTF-8, while 0x7F passes unchanged.
    // Invalid bytes become U+FFFD: the overlong form gives two and the encoded surrogate three,
    // one for each byte, but a valid sequence that ends too early gives a single one.
    for (const Case& c : std::initializer_list<Case>{
             {"plain", R"("plain")"},
             {"quote \" and \\ slash /", R"("quote \" and \\ slash /")"},
             {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
             {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
             {std::string("nul\0x", 5), R"("nul\u0000x")"},
             {"Capitán’s cabin ⚓", "\"Capitán’s cabin ⚓\""},
             {"line\xE2\x80\xA8sep \xC2\x85", R"("line\u2028sep \u0085")"},
             {"bad \xC3 byte", "\"bad \xEF\xBF\xBD byte\""},
             {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
             {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
             {"cut \xF0\x9F\x98", "\"cut \xEF\xBF\xBD\""},  // one form cut short: one U+FFFD
             {"emoji \xF0\x9F\x98\x80", "\"emoji \xF0\x9F\x98\x80\""},
         }) {
        JsonWriter writer;
        writer.String(c.in);
        EXPECT_EQ(writer.Text(), c.out) << c.in;
    }
}

}  // namespace
