/*
 * Parses a color from text and prints a color as text. A leading '#' selects the hex path; other
 * text, empty included, is looked up in the name table without regard to case. Both paths end in
 * FromBytes, which scales 0..255 to 0..1, and text that fits neither gives nullopt.
 */
#include "cheats/api/HtmlColor.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "core/TextCompare.h"

namespace cheats {

namespace {

// The rgb field packs red in the high byte, then green, then blue. It has no alpha, so named
// colors come out opaque.
struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array<NamedColor, 22> NamedColors{{
    {"red", 0xff0000},       {"cyan", 0x00ffff},    {"blue", 0x0000ff},   {"darkblue", 0x0000a0},
    {"lightblue", 0xadd8e6}, {"purple", 0x800080},  {"yellow", 0xffff00}, {"lime", 0x00ff00},
    {"fuchsia", 0xff00ff},   {"white", 0xffffff},   {"silver", 0xc0c0c0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xffa500},  {"brown", 0xa52a2a},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00ffff},      {"magenta", 0xff00ff},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Zero is a valid digit, so failure needs a negative value; ParseHex tests for it.
    return -1;
}

using engine::EqualsIgnoringCase;

engine::Color FromBytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

std::optional<engine::Color> ParseHex(std::string_view digits) {
    std::array<int, 8> values{};
    for (size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    switch (digits.size()) {
        case 3:  // each digit doubled: "#F80" is "#FF8800"
        case 4:
            // Multiplying by 17 repeats a hex digit: 8 * 17 = 136 = 0x88, and F gives 255. Without
            // a fourth digit alpha is 255.
            return FromBytes(values[0] * 17, values[1] * 17, values[2] * 17,
                             digits.size() == 4 ? values[3] * 17 : 255);
        case 6:
        case 8:
            // Each pair is high digit times 16 plus low digit: "A5" is 10 * 16 + 5 = 165.
            return FromBytes(values[0] * 16 + values[1], values[2] * 16 + values[3],
                             values[4] * 16 + values[5],
                             digits.size() == 8 ? values[6] * 16 + values[7] : 255);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        return ParseHex(text.substr(1));
    }
    for (const auto& named : NamedColors) {
        if (EqualsIgnoringCase(text, named.name)) {
            // Shifts and masks take the bytes apart: orange, 0xffa500, gives 255, 165 and 0.
            return FromBytes(static_cast<int>((named.rgb >> 16) & 0xff),
                             static_cast<int>((named.rgb >> 8) & 0xff), static_cast<int>(named.rgb & 0xff),
                             255);
        }
    }
    return std::nullopt;
}

std::string ColorText(const engine::Color& color) {
    char buffer[96];
    // Channels print as fractions with three decimals, so opaque orange reads "RGBA(1.000, 0.647,
    // 0.000, 1.000)". ParseHtmlColor doesn't accept this form back.
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(color.r),
                  static_cast<double>(color.g), static_cast<double>(color.b), static_cast<double>(color.a));
    return buffer;
}

}  // namespace cheats
