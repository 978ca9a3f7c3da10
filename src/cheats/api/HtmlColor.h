#pragma once
// HTML colour notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits
// in either case) and the colour names red, cyan, blue, darkblue, lightblue,
// purple, yellow, lime, fuchsia, white, silver, grey, black, orange, brown,
// maroon, green, olive, navy, teal, aqua, magenta (any case).

#include <optional>
#include <string>
#include <string_view>

#include "math/Types.h"

namespace cheats {

// nullopt when the text is not HTML colour notation.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);

// "RGBA(1.000, 0.500, 0.000, 1.000)": the form colours take in log texts.
std::string ColorText(const engine::Color& color);

}  // namespace cheats
