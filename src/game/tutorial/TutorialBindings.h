#pragma once
// The tutorial's part of the game context: the finder of tutorial views and
// the mediator of the first-session tutorial.

#include "framework/contexts/GameBindings.h"

namespace Game::Tutorial {

class TutorialBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                  engine::inject::MediationBinder& mediation) override;
};

}  // namespace Game::Tutorial
