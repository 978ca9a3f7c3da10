#pragma once
// The world's part of the game context: its signals and the mediators of
// the scene's objects. The upgrade panel's request maker (IUpgradeUIRequests)
// is the interface's to bind.

#include "framework/contexts/GameBindings.h"

namespace Game {

class WorldBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                  engine::inject::MediationBinder& mediation) override;
};

}  // namespace Game
