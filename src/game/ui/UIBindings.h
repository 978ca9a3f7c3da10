#pragma once
// The interface's part of the game context: the request maker for the
// upgrade panel, the world's signals the panel dispatches and hears, and
// the mediators of the two bars that live outside the windows' installer.

#include "framework/contexts/GameBindings.h"

namespace Game::UI {

class UIBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                  engine::inject::MediationBinder& mediation) override;
};

}  // namespace Game::UI
