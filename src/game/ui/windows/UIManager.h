#pragma once
// UIManager: the window manager of the head-up layer (the money counter).
// It is authored without a shading overlay: nothing on this layer may be
// closed by a tap beside it.

#include "WindowsPackage/api/BaseWindowManager.h"

namespace Game::UI {

class UIManager : public WindowsPackage::BaseWindowManager {
  public:
    WindowsPackage::WindowLayers WindowLayer() const override { return WindowsPackage::WindowLayers::UI; }
};

}  // namespace Game::UI
