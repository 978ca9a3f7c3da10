#pragma once

#include "WindowsPackage/api/WindowOptions.h"

namespace Game::UI {

// The money counter takes no parameters.
class MoneyCounterUIOptions : public WindowsPackage::WindowOptions {};

}  // namespace Game::UI
