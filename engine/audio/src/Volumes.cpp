/*
 * Limits levels to 0..1 and combines them with master and mute.
 */
#include "audio/Volumes.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {
float Level(float value) {
    // NaN needs its own test, since std::clamp would pass it through.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

Volumes Volumes::Clamped() const {
    return {Level(master), Level(music), Level(effects), muted};
}

float Volumes::Scaled(float level) const {
    return muted ? 0.0f : Level(master) * Level(level);
}

}  // namespace engine::audio
