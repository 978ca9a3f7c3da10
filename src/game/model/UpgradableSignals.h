#pragma once
// The two signals that carry an upgradable's key to the interface; the game
// context binds one shared instance of each.

#include "game/model/UpgradableClass.h"
#include "inject/Signal.h"

namespace Game {

// An upgradable object was focused: the upgrade panel shows it.
class SendUpgradableToUISignal : public engine::inject::Signal<UpgradableKey> {};
// The panel refreshed the upgradable of this key: its item button refreshes.
class UpgradeModelSignal : public engine::inject::Signal<UpgradableKey> {};

}  // namespace Game
