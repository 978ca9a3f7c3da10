#pragma once
// The world's signals, one shared instance each in the game context. The
// interface dispatches most of them, so they live here, below it.

#include "game/model/UpgradableClass.h"
#include "inject/Signal.h"

namespace Game {

// Flies the camera to an upgradable and opens the panel for it; every other
// upgradable object unselects.
class FocusAtUpgradableSignal : public engine::inject::Signal<UpgradableKey> {};
// A morph starts; the payload is the visibility of the upgradable groups.
class MorphAnimationStartSignal : public engine::inject::Signal<bool> {};
// The ship's new form is in place.
class MorphAnimationEndSignal : public engine::inject::Signal<> {};
// Shows the money bars of the given ship form level.
class EnableMoneyProgressBarSignal : public engine::inject::Signal<int> {};
// The upgrade panel closed: the selected upgradable unselects.
class CloseUpgradeUISignal : public engine::inject::Signal<> {};

}  // namespace Game
