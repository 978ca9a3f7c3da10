/*
 * Maps an optional scheme to a pair of colours by a plain switch over the scheme's enumerator.
 */
#include "cheats/api/CheatColors.h"

#include <string>

#include "core/EnumName.h"
#include "core/Log.h"

namespace cheats {

std::optional<CheatColorSchemeSettings> ResolveCheatColorScheme(
    const std::optional<CheatColorScheme>& scheme) {
    // A missing scheme is normal and stays silent, unlike None, which falls through to the
    // warning.
    if (!scheme) {
        return std::nullopt;
    }
    switch (scheme->Scheme) {
        case CheatColorSchemes::Custom:
            // May itself be empty: a Custom scheme built from the enumerator alone carries no
            // settings, and no warning is logged.
            return scheme->Settings;
        case CheatColorSchemes::RedAndWhite:
            return CheatColorSchemeSettings{CheatColors::Red, CheatColors::White};
        case CheatColorSchemes::BlueAndWhite:
            return CheatColorSchemeSettings{CheatColors::Blue, CheatColors::White};
        case CheatColorSchemes::GreenAndWhite:
            // The green scheme's second colour is the dark grey, as authored.
            return CheatColorSchemeSettings{CheatColors::Green, CheatColors::Black};
        case CheatColorSchemes::OrangeAndBlack:
            return CheatColorSchemeSettings{CheatColors::Orange, CheatColors::Black};
        case CheatColorSchemes::None:
            break;
    }
    // Reached by None and by values outside the enumerators.
    engine::Log::Warning("Couldn't find cheat color scheme settings for " + engine::EnumName(scheme->Scheme));
    return std::nullopt;
}

}  // namespace cheats
