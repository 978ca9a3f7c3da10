#pragma once
// SoundCheatsService: the cheat page "Sound": the master, music and effects
// volumes in percent, and mute, through the player's own sound controls (so
// what is set here is stored as the player's choice).

#include <memory>
#include <string>

#include "audio/Volumes.h"
#include "cheats/api/CheatClassDescriptor.h"
#include "core/Engine.h"
#include "inject/Injector.h"

namespace Game {

class SoundCheatsService {
  public:
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(Engine); }

    static cheats::CheatClassDescriptor CheatDescriptor();

    // "master 80 %, music 50 %, effects 80 %" (and ", muted").
    std::string Volumes();
    // Percent from 0 to 100; outside that the nearest end, not a number nothing.
    void SetMaster(float percent);
    void SetMusic(float percent);
    void SetEffects(float percent);
    void ToggleMute();

  private:
    void Set(float engine::audio::Volumes::*which, float percent);
};

}  // namespace Game
