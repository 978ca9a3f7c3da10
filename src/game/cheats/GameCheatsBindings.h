#pragma once
// The cheats' part of the game context: every game scene's start replaces
// the "GameContext" cheat page by one made for the new scene
// (InitializeGameCheatsCommand). Installed only where the cheat menu is.

#include "framework/contexts/GameBindings.h"

namespace Game {

class GameCheatsBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindStartCommands(engine::inject::CommandBinding& start) override;
};

}  // namespace Game
