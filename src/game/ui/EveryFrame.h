#pragma once
// EveryFrame: a view's per-frame notice for its mediator. The view raises it
// from its Update, so it stops while the view's object is inactive.

#include <functional>

#include "core/Event.h"

namespace Game::UI {

class EveryFrame {
  public:
    [[nodiscard]] engine::Connection Connect(std::function<void()> listener) {
        return _event.Connect(std::move(listener));
    }
    void Raise() { _event.Dispatch(); }

  private:
    engine::Event<> _event;
};

}  // namespace Game::UI
