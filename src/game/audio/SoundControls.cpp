/*
 * Applies stored volumes to the mixer at construction and writes later changes back to the
 * settings. The mixer holds the only live copy of the volumes, so reads go to it, and the mute key
 * takes the same path as any other change.
 */
#include "game/audio/SoundControls.h"

#include "audio/Mixer.h"
#include "core/Log.h"
#include "game/audio/SoundSettings.h"
#include "rawinput/Input.h"

namespace Game::Audio {

SoundControls::SoundControls(engine::Engine& engine) : _engine(engine) {
    engine.Extension<engine::audio::Mixer>().SetVolumes(LoadSoundSettings(engine.Settings()));
    engine::Input& input = engine.Extension<engine::Input>();
    // After the input phase has applied this frame's keys.
    _muteKey = engine.OnPhase(engine::FramePhase::Tweens, [this, &input] {
        if (input.KeyWentDown(MuteKey)) {
            ToggleMute();
        }
    });
}

const engine::audio::Volumes& SoundControls::GetVolumes() const {
    return _engine.Extension<engine::audio::Mixer>().GetVolumes();
}

void SoundControls::SetVolumes(const engine::audio::Volumes& volumes) {
    auto& mixer = _engine.Extension<engine::audio::Mixer>();
    mixer.SetVolumes(volumes);
    // Stores what the mixer reports after the change, not the argument, so settings and mixer
    // agree even if it adjusted a value.
    SaveSoundSettings(_engine.Settings(), mixer.GetVolumes());
}

void SoundControls::ToggleMute() {
    // Works on a copy, so the volume levels stay as they were and return on unmuting.
    engine::audio::Volumes volumes = GetVolumes();
    volumes.muted = !volumes.muted;
    SetVolumes(volumes);
    engine::Log::Info(volumes.muted ? "Sound muted" : "Sound on");
}

}  // namespace Game::Audio
