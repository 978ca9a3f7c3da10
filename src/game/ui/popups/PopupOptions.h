#pragma once
// The option records of the flag and hire popups: they take no parameters.

#include "WindowsPackage/api/WindowOptions.h"

namespace Game::UI {

class FlagPopupUIOptions : public WindowsPackage::WindowOptions {};
class HirePopupUIOptions : public WindowsPackage::WindowOptions {};

}  // namespace Game::UI
