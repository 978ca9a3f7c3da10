#pragma once
// The chests' part of the game context: the mediators of the pickable
// chests, the money piles, their manager, the bar groups and the
// camera-facing texts, and ChestPickedSignal; their other signals are the world's.

#include "framework/contexts/GameBindings.h"

namespace Game {

class ChestBindings : public Core::Contexts::IGameContextBindings {
  public:
    void BindInjections(engine::inject::InjectionBinder& injection) override;
    void BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                  engine::inject::MediationBinder& mediation) override;
};

}  // namespace Game
