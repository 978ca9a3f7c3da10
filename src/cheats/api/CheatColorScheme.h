#pragma once
// Colour schemes of cheat classes and methods: a named scheme, or two custom
// colours given as HTML colour texts.

#include <optional>
#include <string_view>

#include "math/Types.h"

namespace cheats {

enum class CheatColorSchemes {
    None = 0,
    Custom = 1,
    RedAndWhite = 2,
    BlueAndWhite = 3,
    GreenAndWhite = 4,
    OrangeAndBlack = 5,
};

struct CheatColorSchemeSettings {
    engine::Color PrimaryColor;
    engine::Color SecondaryColor;
    friend bool operator==(const CheatColorSchemeSettings&, const CheatColorSchemeSettings&) = default;
};

struct CheatColorScheme {
    // A named scheme; no custom colours.
    explicit CheatColorScheme(CheatColorSchemes scheme) : Scheme(scheme) {}
    // Custom colours in HTML colour notation (HtmlColor.h). A text that does
    // not parse logs the warning "Couldn't parse cheat color " + the colour it
    // left (transparent black), and that colour stays in Settings.
    CheatColorScheme(std::string_view primaryColor, std::string_view secondaryColor);

    CheatColorSchemes Scheme = CheatColorSchemes::None;
    std::optional<CheatColorSchemeSettings> Settings;
};

}  // namespace cheats
