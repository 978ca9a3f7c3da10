#pragma once

#include "inject/Signal.h"

namespace Game::UI {

// Opens the flag popup (dispatched by the cheat menu).
class FlagPopupSignal : public engine::inject::Signal<> {};

}  // namespace Game::UI
