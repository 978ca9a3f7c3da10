#pragma once
// The two states of an upgradable object (see IUpgradableState.h). Each is
// owned by the mediator it holds.

#include "game/world/IUpgradableState.h"

namespace Game {

class UpgradableMediator;

class UnboughtUpgradableState final : public IUpgradableState {
  public:
    explicit UnboughtUpgradableState(UpgradableMediator& mediator) : _mediator(mediator) {}
    void Select() override;
    void Unselect() override;
    // Replaces this state: nothing of it may be used afterwards.
    void Buy() override;

  private:
    UpgradableMediator& _mediator;
};

class BoughtUpgradableState final : public IUpgradableState {
  public:
    explicit BoughtUpgradableState(UpgradableMediator& mediator) : _mediator(mediator) {}
    void Select() override;
    void Unselect() override;
    void Buy() override {}

  private:
    UpgradableMediator& _mediator;
};

}  // namespace Game
