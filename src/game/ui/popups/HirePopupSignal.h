#pragma once

#include "inject/Signal.h"

namespace Game::UI {

// Opens the hire popup (dispatched by the cheat menu).
class HirePopupSignal : public engine::inject::Signal<> {};

}  // namespace Game::UI
