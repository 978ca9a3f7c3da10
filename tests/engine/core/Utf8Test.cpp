/*
 * Checks UTF-8 decoding, validation, repair and encoding against one another on shared cases. Each
 * byte string is decoded and compared with the expected code points, and those code points are
 * then encoded again to give the text that Repair must produce. A second test pins the bytes
 * Append writes at the edges of each length and for codes that have no encoding.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

namespace engine::utf8 {
namespace {

struct DecodeCase {
    const char* what;
    std::string bytes;
    std::u32string decoded;
};

// The bad cases are the ones where decoders usually differ: how many U+FFFD
// a broken form gives, and which byte decoding resumes at.
const DecodeCase DecodeCases[] = {
    {"one byte", "a\x7F", U"a\x7F"},
    {"two bytes, lowest and highest", "\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
    {"three bytes, lowest, around the surrogates and highest",
     "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", U"\u0800\uD7FF\uE000\uFFFF"},
    {"four bytes, lowest and highest", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},
    {"a zero byte is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    {"cut short at the end", "a\xE2\x82", U"a\uFFFD"},
    {"cut short by an ASCII byte", "\xF0\x9F\x98z", U"\uFFFDz"},
    {"cut short by a new lead", "\xE2\xC3\xA9", U"\uFFFD\u00E9"},
    {"overlong two bytes", "\xC0\x80", U"\uFFFD\uFFFD"},
    {"overlong slash", "\xC1\xAF", U"\uFFFD\uFFFD"},
    {"overlong three bytes", "\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"surrogate high", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"surrogate low", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"no lead can start five bytes", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"lone continuation bytes", "\x80z\xBF", U"\uFFFDz\uFFFD"},
    {"bytes that never occur", "\xFE\xFF", U"\uFFFD\uFFFD"},
};

// A broken form counts as one replacement for as far as it was a possible start: E2 82 could begin
// a three-byte character, so it gives one U+FFFD. In E0 9F BF the 9F can't follow E0, so each of
// the three bytes gives its own.
TEST(Utf8Test, Decode_GivesOneReplacementPerMaximalBadSubsequence) {
    for (const auto& c : DecodeCases) {
        EXPECT_EQ(Decode(c.bytes), c.decoded) << c.what;
        // This works because no case contains a correctly encoded U+FFFD; such input would be
        // valid and still be counted as broken here.
        const bool wellFormed = c.decoded.find(Replacement) == std::u32string::npos;
        EXPECT_EQ(IsValid(c.bytes), wellFormed) << c.what;
        std::string encoded;
        for (char32_t code : c.decoded) {
            Append(encoded, code);
        }
        // Repair keeps the good bytes as they are and writes U+FFFD for the rest.
        EXPECT_EQ(Repair(c.bytes), encoded) << c.what;
        EXPECT_TRUE(IsValid(encoded)) << c.what;
    }
}

// 0x7FF is the last code that fits two bytes and 0x800 the first that needs three. The surrogate
// 0xD800 and 0x110000, one past the highest code, are written as EF BF BD, the encoding of U+FFFD.
TEST(Utf8Test, Append_WritesShortestForms_AndNoSurrogateOrOutOfRangeCode) {
    const struct {
        char32_t code;
        std::string bytes;
    } cases[] = {
        {U'A', "A"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string out;
        Append(out, c.code);
        // The cast makes a failure print the code as a number.
        EXPECT_EQ(out, c.bytes) << static_cast<uint32_t>(c.code);
    }
}

}  // namespace
}  // namespace engine::utf8
