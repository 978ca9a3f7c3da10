#pragma once
// FlagPopupUIView, in which the player picks the ship's flag (its picker is
// a FlagPopupManager inside it), and HirePopupUIView, whose content is all
// authored. Both are popups with options and no fields of their own.

#include "WindowsPackage/api/BaseOptionsWindow.h"
#include "game/ui/popups/PopupOptions.h"

namespace Game::UI {

class FlagPopupUIView : public WindowsPackage::BaseOptionsWindow<FlagPopupUIOptions> {
  public:
    WindowsPackage::WindowLayers WindowLayer() const override { return WindowsPackage::WindowLayers::Popup; }
};

class HirePopupUIView : public WindowsPackage::BaseOptionsWindow<HirePopupUIOptions> {
  public:
    WindowsPackage::WindowLayers WindowLayer() const override { return WindowsPackage::WindowLayers::Popup; }
};

}  // namespace Game::UI
