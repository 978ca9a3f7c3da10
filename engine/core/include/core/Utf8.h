#pragma once
// UTF-8 decoding and encoding, with one rule for bad bytes everywhere.
//
// A well-formed character is one of the shortest forms of a code point up to
// U+10FFFF that is not a surrogate. Anything else is bad: each maximal bad
// subsequence (a stray byte, or the longest start of a well-formed form that
// stops short) reads as one U+FFFD, and decoding goes on at the next byte.
// So "\xE2\x82" gives one U+FFFD, "\xC0\x80" (an overlong form) gives two.
//
// Readers that must not guess (typed text, strings of a file) use IsValid and
// refuse the whole text instead.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

struct Character {
    char32_t code = Replacement;  // U+FFFD when bad
    size_t length = 1;            // bytes read, at least 1
    bool valid = false;
};

// The character that starts at text[at] (at < text.size()).
Character Next(std::string_view text, size_t at);

// Every character, bad subsequences as U+FFFD.
std::u32string Decode(std::string_view text);
// The text with each bad subsequence replaced by U+FFFD's bytes.
std::string Repair(std::string_view text);
// Whether the whole text is well-formed.
bool IsValid(std::string_view text);

// Appends the shortest form of code; a surrogate or a code above U+10FFFF
// is appended as U+FFFD.
void Append(std::string& out, char32_t code);

}  // namespace engine::utf8
