#pragma once
// The head-up markers' part of the game context: the marker service (one
// shared instance) and the spawner's mediator.

#include "framework/contexts/GameBindings.h"

namespace Game {

class HudBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                  engine::inject::MediationBinder& mediation) override;
};

}  // namespace Game
