#pragma once
// The interface's part of the core and game contexts: the popup signals the
// cheats share; the maker of the world's requests for the upgrade panel; the
// mediators of the two bars that live outside the windows' installer (the
// ship speed bar, the voyage bar).

#include "framework/contexts/GameBindings.h"

namespace Game::UI {

class InterfaceBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindSharedSignals(engine::inject::InjectionBinder& injection) override;
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                  engine::inject::MediationBinder& mediation) override;
};

}  // namespace Game::UI
