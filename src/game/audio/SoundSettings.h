#pragma once
// The listener's volumes and mute as stored settings: whole percentages
// from 0 to 100 and 0 or 1 for mute, so they survive a restart.

#include <string_view>

#include "audio/Volumes.h"
#include "core/StoredSettings.h"

namespace Game::Audio {

inline constexpr std::string_view MasterVolumeSetting = "@sound_master_volume";
inline constexpr std::string_view MusicVolumeSetting = "@sound_music_volume";
inline constexpr std::string_view EffectsVolumeSetting = "@sound_effects_volume";
inline constexpr std::string_view MutedSetting = "@sound_muted";

// What a new player hears: the music under the effects.
inline constexpr engine::audio::Volumes DefaultVolumes{
    .master = 0.8f, .music = 0.5f, .effects = 0.8f, .muted = false};

// The stored volumes, the defaults for those not stored; a value out of
// range is brought into it, with a warning naming the setting.
engine::audio::Volumes LoadSoundSettings(engine::StoredSettings& settings);
// Stores the volumes and writes the settings file.
void SaveSoundSettings(engine::StoredSettings& settings, const engine::audio::Volumes& volumes);

}  // namespace Game::Audio
