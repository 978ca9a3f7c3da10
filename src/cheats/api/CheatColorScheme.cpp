/*
 * Turns colour texts into a custom scheme at construction; a bad text never makes construction
 * fail.
 */
#include "cheats/api/CheatColorScheme.h"

#include <string>

#include "cheats/api/HtmlColor.h"
#include "core/Log.h"

namespace cheats {

namespace {
engine::Color ParseOrWarn(std::string_view text) {
    if (auto color = ParseHtmlColor(text)) {
        return *color;
    }
    const engine::Color left = engine::Color::Clear();
    engine::Log::Warning("Couldn't parse cheat color " + ColorText(left));
    return left;
}
}  // namespace

// Braced initialisers run left to right, so a warning for the primary colour precedes one for the
// secondary.
CheatColorScheme::CheatColorScheme(std::string_view primaryColor, std::string_view secondaryColor)
    : Scheme(CheatColorSchemes::Custom),
      Settings(CheatColorSchemeSettings{ParseOrWarn(primaryColor), ParseOrWarn(secondaryColor)}) {}

}  // namespace cheats
