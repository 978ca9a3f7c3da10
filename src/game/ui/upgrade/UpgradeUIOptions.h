#pragma once

#include "WindowsPackage/api/WindowOptions.h"

namespace Game::UI {

// The upgrade panel takes no parameters.
class UpgradeUIOptions : public WindowsPackage::WindowOptions {};

}  // namespace Game::UI
