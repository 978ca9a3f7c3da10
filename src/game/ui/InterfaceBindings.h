#pragma once
// The interface's part of the core and game contexts: the popup signals the
// cheats share, and the windows' commands and mediators as they come.

#include "framework/contexts/GameBindings.h"

namespace Game::UI {

class InterfaceBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindSharedSignals(engine::inject::InjectionBinder& injection) override;
};

}  // namespace Game::UI
