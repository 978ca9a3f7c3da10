/*
 * Decodes, checks, repairs and encodes UTF-8. One strict decoder reads a single character at an
 * offset and reports its code, the bytes it used and whether it was well formed; the whole-text
 * loops advance by that byte count, so they agree on where each character or bad stretch ends.
 * Encoding goes the other way and replaces codes that UTF-8 cannot carry.
 */
#include "core/Utf8.h"

#include <cstdint>

namespace engine::utf8 {

namespace {
// The length of the form a lead byte starts and the range its second byte
// must fall in; the narrower ranges are what rule out overlong forms,
// surrogates and codes above U+10FFFF. Length 0: not a lead byte.
struct Lead {
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
};

// 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards only codes past the limit, so
// they get length 0, as continuation bytes do.
Lead LeadOf(uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4};
    }
    return {};
}
}  // namespace

// Needs at < text.size(): the first byte is read without a check.
Character Next(std::string_view text, size_t at) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[at + k]); };
    const uint8_t first = byte(0);
    if (first < 0x80) {
        return {first, 1, true};
    }
    const Lead lead = LeadOf(first);
    if (lead.length == 0) {
        return {};
    }
    // Keeps the lead's payload bits: masks 0x1F, 0x0F and 0x07 for lengths 2, 3 and 4.
    char32_t code = first & (0x7F >> lead.length);
    for (size_t k = 1; k < lead.length; ++k) {
        if (at + k >= text.size()) {
            return {Replacement, k, false};
        }
        const uint8_t next = byte(k);
        const uint8_t low = k == 1 ? lead.low : 0x80;
        const uint8_t high = k == 1 ? lead.high : 0xBF;
        if (next < low || next > high) {
            // Uses up only the k bytes accepted so far, so the offending byte is read again as a
            // start: E2 82 41 gives one replacement of length 2, then 'A'.
            return {Replacement, k, false};
        }
        // E2 82 AC builds 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    return {code, lead.length, true};
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Character c = Next(text, at);
        out.push_back(c.code);
        at += c.length;
    }
    return out;
}

std::string Repair(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Character c = Next(text, at);
        if (c.valid) {
            // Valid characters are copied as their original bytes, so well-formed text comes out
            // unchanged.
            out.append(text.substr(at, c.length));
        } else {
            Append(out, Replacement);
        }
        at += c.length;
    }
    return out;
}

bool IsValid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const Character c = Next(text, at);
        if (!c.valid) {
            return false;
        }
        at += c.length;
    }
    return true;
}

void Append(std::string& out, char32_t code) {
    // Surrogates and codes past the limit are swapped first, so the branches below write only
    // encodable values.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = Replacement;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace engine::utf8
