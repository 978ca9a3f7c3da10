#pragma once
// The chests' own signal, bound by the chests' part of the game context.

#include "inject/Signal.h"

namespace Game {

// A chest was picked, with the amount it paid.
class ChestPickedSignal : public engine::inject::Signal<int> {};

}  // namespace Game
