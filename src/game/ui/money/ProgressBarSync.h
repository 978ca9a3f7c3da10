#pragma once
// ProgressBarSync: the voyage bar. Its fill grows from 0 to 1 over `timer`
// seconds of game time while the ship icon travels `width` interface units
// to the right; when it is full the voyage ends (see its mediator).

#include "core/Handle.h"
#include "game/ui/EveryFrame.h"
#include "inject/View.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Game::UI {

class ProgressBarSync : public engine::inject::View {
  public:
    float width = 756;  // how far the icon travels
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::RectTransform> progressBarShip;  // the icon; its anchored x moves
    float timer = 300;                                      // seconds of the voyage

    EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }

  private:
    EveryFrame _frame;
};

}  // namespace Game::UI
