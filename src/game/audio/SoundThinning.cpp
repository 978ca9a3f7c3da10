/*
 * Remembers for each sound name when it was last let through.
 */
#include "game/audio/SoundThinning.h"

#include "core/Time.h"

namespace Game::Audio {

bool SoundThinning::Allow(std::string_view sound, double minimumGap, double now) {
    auto it = _lastPlayed.find(sound);
    if (it != _lastPlayed.end() && !engine::TimeReached(now, it->second + minimumGap)) {
        // A refusal leaves the remembered time alone: with a gap of 0.5 and a play at 1.0, a try
        // at 1.2 is refused and one at 1.5 passes.
        return false;
    }
    if (it == _lastPlayed.end()) {
        _lastPlayed.emplace(std::string(sound), now);
    } else {
        it->second = now;
    }
    return true;
}

}  // namespace Game::Audio
