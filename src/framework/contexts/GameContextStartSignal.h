#pragma once

#include "inject/Signal.h"

namespace Core::Contexts {

// Starts the game context's initialisation (game data, then balance).
class GameContextStartSignal : public engine::inject::Signal<> {};

}  // namespace Core::Contexts
