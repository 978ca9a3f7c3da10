#pragma once
// The fixed colours of the named colour schemes, and the resolution of a
// scheme into the two colours a cheat view takes.

#include <optional>

#include "cheats/api/CheatColorScheme.h"
#include "math/Types.h"

namespace cheats {

struct CheatColors {
    static constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color Black{0.196f, 0.196f, 0.196f, 1.0f};  // a dark grey
    static constexpr engine::Color Red{1.0f, 0.2f, 0.3f, 1.0f};
    static constexpr engine::Color Blue{0.2f, 0.8f, 0.95f, 1.0f};
    static constexpr engine::Color Green{0.2f, 0.95f, 0.52f, 1.0f};
    static constexpr engine::Color Orange{1.0f, 0.5f, 0.125f, 1.0f};
};

// The colours a scheme gives a view; nullopt when the view keeps its authored
// colours: no scheme, a Custom scheme without settings, or None or an unknown
// scheme (which logs "Couldn't find cheat color scheme settings for " + the
// scheme's member name).
std::optional<CheatColorSchemeSettings> ResolveCheatColorScheme(
    const std::optional<CheatColorScheme>& scheme);

}  // namespace cheats
