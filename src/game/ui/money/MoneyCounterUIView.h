#pragma once
// MoneyCounterUIView: the money counter, a window on the head-up layer,
// opened once at boot and never closed by a tap. While it is open its
// mediator runs the income tick.

#include "WindowsPackage/api/BaseOptionsWindow.h"
#include "core/Handle.h"
#include "game/ui/EveryFrame.h"
#include "game/ui/money/MoneyCounterUIOptions.h"
#include "ui/Text.h"

namespace Game::UI {

class MoneyCounterUIView : public WindowsPackage::BaseOptionsWindow<MoneyCounterUIOptions> {
  public:
    engine::Handle<engine::Text> moneyText;

    WindowsPackage::WindowLayers WindowLayer() const override { return WindowsPackage::WindowLayers::UI; }
    EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }

  private:
    EveryFrame _frame;
};

}  // namespace Game::UI
