/*
 * Shows and changes the sound volumes from a cheat page, with the sound controls extension as the
 * one holder of the values. The three setters differ only in the field they name and meet in Set,
 * which changes that field in a copy of the volumes and hands the whole copy back.
 */
#include "game/cheats/SoundCheatsService.h"

#include <algorithm>
#include <cmath>

#include "cheats/api/CheatClassBuilder.h"
#include "game/audio/SoundControls.h"

namespace Game {

cheats::CheatClassDescriptor SoundCheatsService::CheatDescriptor() {
    using cheats::CheatMethod;
    using cheats::CheatMethodTypes;
    const cheats::CheatGroup volumes("volumes", "Volumes");
    auto percent = [](const char* id, const char* name) {
        return CheatMethod(id, name, CheatMethodTypes::Operation);
    };
    // The percentages given here repeat the default volumes 0.8, 0.5 and 0.8 as plain numbers, so
    // a change to those defaults does not reach them.
    return cheats::CheatClassBuilder<SoundCheatsService>(cheats::CheatClass("Sound"),
                                                         cheats::CheatContext("GameContext"))
        .Method(&SoundCheatsService::Volumes, CheatMethod("volumes", "Volumes", CheatMethodTypes::DataGetter),
                volumes)
        .Method(&SoundCheatsService::SetMaster, percent("master_volume", "Master volume"), volumes,
                cheats::CheatParameters{{"percent", 80.0f}})
        .Method(&SoundCheatsService::SetMusic, percent("music_volume", "Music volume"), volumes,
                cheats::CheatParameters{{"percent", 50.0f}})
        .Method(&SoundCheatsService::SetEffects, percent("effects_volume", "Effects volume"), volumes,
                cheats::CheatParameters{{"percent", 80.0f}})
        .Method(&SoundCheatsService::ToggleMute, percent("mute", "Mute or unmute"), volumes)
        .Build();
}

std::string SoundCheatsService::Volumes() {
    const engine::audio::Volumes& volumes = Engine->Extension<Audio::SoundControls>().GetVolumes();
    auto whole = [](float value) {
        return std::to_string(static_cast<int>(std::lround(value * 100))) + " %";
    };
    return "master " + whole(volumes.master) + ", music " + whole(volumes.music) + ", effects " +
           whole(volumes.effects) + (volumes.muted ? ", muted" : "");
}

void SoundCheatsService::Set(float engine::audio::Volumes::*which, float percent) {
    // A clamp does not stop a NaN, because its comparisons are all false, so the NaN would pass on
    // into the volumes.
    if (std::isnan(percent)) {
        return;
    }
    auto& controls = Engine->Extension<Audio::SoundControls>();
    // The copy keeps the other two volumes and the mute as they are; 35 sets the chosen field to
    // 0.35, 250 sets it to 1 and -5 to 0.
    engine::audio::Volumes volumes = controls.GetVolumes();
    volumes.*which = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    controls.SetVolumes(volumes);
}

void SoundCheatsService::SetMaster(float percent) {
    Set(&engine::audio::Volumes::master, percent);
}
void SoundCheatsService::SetMusic(float percent) {
    Set(&engine::audio::Volumes::music, percent);
}
void SoundCheatsService::SetEffects(float percent) {
    Set(&engine::audio::Volumes::effects, percent);
}
void SoundCheatsService::ToggleMute() {
    Engine->Extension<Audio::SoundControls>().ToggleMute();
}

}  // namespace Game
