#pragma once
// RandomInt: "a random int from a to b" as the game's rules say it, both ends
// included. engine::Random's int range leaves out its upper end, so every
// such draw of the game goes through here.

#include <cassert>
#include <limits>

#include "core/Random.h"

namespace Core::Utilities {

// Each of from..to equally likely; to at or below from gives from.
inline int RandomInt(engine::Random& random, int from, int to) {
    assert(to < std::numeric_limits<int>::max() && "RandomInt: the upper end must leave room for one more");
    if (to <= from) {
        return from;
    }
    return random.Range(from, to + 1);
}

}  // namespace Core::Utilities
