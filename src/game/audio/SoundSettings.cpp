/*
 * Turns volume levels from 0 to 1 into whole percentages in the settings store and back. Loading
 * reads each value with its default as the fallback and passes it through one range check; saving
 * clamps the levels first and writes the file once, after the last value is set.
 */
#include "game/audio/SoundSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Log.h"

namespace Game::Audio {

namespace {

// Rounds to the nearest percent, since a level such as 0.8 has no exact float and cutting off
// could lose a whole percent; 0.456 gives 46.
int Percent(float level) {
    return static_cast<int>(std::lround(level * 100));
}

int StoredInt(engine::StoredSettings& settings, std::string_view key, int fallback, int low, int high) {
    const int value = settings.GetInt(key, fallback);
    // Only the returned value is corrected, the stored one stays: a volume of 130 is used as 100,
    // and a mute stored as 7 counts as 1, so muted.
    if (value < low || value > high) {
        const int kept = std::clamp(value, low, high);
        engine::Log::Warning("The stored setting " + std::string(key) + " is " + std::to_string(value) +
                             ", outside " + std::to_string(low) + " to " + std::to_string(high) + ": " +
                             std::to_string(kept) + " is used");
        return kept;
    }
    return value;
}

float Level(engine::StoredSettings& settings, std::string_view key, float fallback) {
    return static_cast<float>(StoredInt(settings, key, Percent(fallback), 0, 100)) / 100;
}

}  // namespace

engine::audio::Volumes LoadSoundSettings(engine::StoredSettings& settings) {
    return {
        .master = Level(settings, MasterVolumeSetting, DefaultVolumes.master),
        .music = Level(settings, MusicVolumeSetting, DefaultVolumes.music),
        .effects = Level(settings, EffectsVolumeSetting, DefaultVolumes.effects),
        .muted = StoredInt(settings, MutedSetting, DefaultVolumes.muted ? 1 : 0, 0, 1) == 1,
    };
}

void SaveSoundSettings(engine::StoredSettings& settings, const engine::audio::Volumes& volumes) {
    const engine::audio::Volumes clamped = volumes.Clamped();
    settings.SetInt(MasterVolumeSetting, Percent(clamped.master));
    settings.SetInt(MusicVolumeSetting, Percent(clamped.music));
    settings.SetInt(EffectsVolumeSetting, Percent(clamped.effects));
    settings.SetInt(MutedSetting, clamped.muted ? 1 : 0);
    settings.Save();
}

}  // namespace Game::Audio
