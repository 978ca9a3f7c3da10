/*
 * Decides which markers an object shows before and after its purchase: both states toggle the
 * selection marker, while the lock shows only in the unbought one. The change goes one way, and a
 * further Buy does nothing.
 */
#include "game/world/UpgradableStates.h"

#include <memory>

#include "game/world/UpgradableMediator.h"

namespace Game {

void UnboughtUpgradableState::Select() {
    _mediator.ShowSelection(true);
    _mediator.ShowLock(true);
}

void UnboughtUpgradableState::Unselect() {
    _mediator.ShowSelection(false);
    _mediator.ShowLock(true);
}

void UnboughtUpgradableState::Buy() {
    // A local reference, so that the steps below do not depend on a member that goes away with
    // this state.
    UpgradableMediator& mediator = _mediator;
    mediator.ShowLock(false);
    mediator.ShowUnlockables(true);
    // Last: this frees the state running now.
    mediator.ChangeState(std::make_unique<BoughtUpgradableState>(mediator));
}

void BoughtUpgradableState::Select() {
    _mediator.ShowSelection(true);
    _mediator.ShowLock(false);
}

void BoughtUpgradableState::Unselect() {
    _mediator.ShowSelection(false);
    _mediator.ShowLock(false);
}

}  // namespace Game
