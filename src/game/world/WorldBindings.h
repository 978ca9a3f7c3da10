#pragma once
// The world's part of the game context: its signals, and the services,
// commands and mediators of the scene's objects as they come.

#include "framework/contexts/GameBindings.h"

namespace Game {

class WorldBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
};

}  // namespace Game
