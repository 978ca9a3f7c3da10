#pragma once
// Connects the game's sound listener once the models are loaded and built.

#include <memory>

#include "game/audio/GameSoundListener.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Game::Audio {

class StartGameSoundsCommand : public engine::inject::Command {
  public:
    std::shared_ptr<GameSoundListener> Listener;

    void Inject(engine::inject::Injector& in) { in(Listener); }
    void Execute() override { Listener->Start(); }
};

}  // namespace Game::Audio
