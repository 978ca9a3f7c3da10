#pragma once
// The sound's part of the game context: one listener per game context,
// started after the economy's start commands have loaded and built the
// models.

#include "framework/contexts/GameBindings.h"

namespace Game::Audio {

class AudioBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindStartCommands(engine::inject::CommandBinding& start) override;
};

}  // namespace Game::Audio
