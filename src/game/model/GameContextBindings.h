#pragma once
// The economy's part of the core and game contexts: the money signals the
// cheats share, new models on every load of the game scene, the economy's
// signals, and the start sequence that initialises the game data and then
// the balance. It has no commands or mediators of its own.

#include "framework/contexts/GameBindings.h"

namespace Game {

class GameContextBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindSharedSignals(engine::inject::InjectionBinder& injection) override;
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindStartCommands(engine::inject::CommandBinding& start) override;
};

}  // namespace Game
