#pragma once
// ProgressUpgradeBar: the ship speed bar, filled with the product of the
// three modules' progress and labelled with a speed in knots between
// speedMin and speedMax. Authored settings; its mediator fills it every frame.

#include "core/Handle.h"
#include "game/ui/EveryFrame.h"
#include "inject/View.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Game::UI {

class ProgressUpgradeBar : public engine::inject::View {
  public:
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> progressText;
    int speedMin = 0;   // shown at progress 0
    int speedMax = 0;   // shown at progress 1
    float timer = 300;  // only stored

    EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }

  private:
    EveryFrame _frame;
};

}  // namespace Game::UI
