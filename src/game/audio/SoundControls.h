#pragma once
// SoundControls: the player's hold on the sound, for the whole run:
// engine.Extension<Game::Audio::SoundControls>(). Made at install, it gives
// the mixer the stored volumes; the mute key (N: M adds money) turns the
// sound off and on in any scene; every change is stored at once.

#include "audio/Volumes.h"
#include "core/Engine.h"
#include "core/Event.h"
#include "rawinput/Key.h"

namespace Game::Audio {

inline constexpr engine::Key MuteKey = engine::Key::N;

class SoundControls final : public engine::EngineExtension {
  public:
    explicit SoundControls(engine::Engine& engine);

    const engine::audio::Volumes& GetVolumes() const;
    // Applies and stores the volumes (the cheat screen's volume page, tests).
    void SetVolumes(const engine::audio::Volumes& volumes);
    void ToggleMute();

  private:
    engine::Engine& _engine;
    engine::Connection _muteKey;
};

}  // namespace Game::Audio
