#pragma once
// The game's part of the game context: new models on every load of the game
// scene, the economy's signals, and the start sequence that initialises the
// game data and then the balance.

#include "framework/contexts/GameBindings.h"

namespace Game {

class GameContextBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindStartCommands(engine::inject::CommandBinding& start) override;
};

}  // namespace Game
