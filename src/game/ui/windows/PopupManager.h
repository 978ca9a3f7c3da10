#pragma once
// PopupManager: the window manager of the popup layer (the upgrade panel,
// the flag and hire popups), with a shading overlay whose tap closes the
// popup shown.

#include "WindowsPackage/api/BaseWindowManager.h"

namespace Game::UI {

class PopupManager : public WindowsPackage::BaseWindowManager {
  public:
    WindowsPackage::WindowLayers WindowLayer() const override { return WindowsPackage::WindowLayers::Popup; }
};

}  // namespace Game::UI
