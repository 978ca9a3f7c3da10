#pragma once
// Application focus, pause and quit, raised by the backend (headless: on
// request, and quit when the run ends).

#include "core/Event.h"

namespace engine {

class ApplicationEvents {
  public:
    Connection OnFocus(std::function<void(bool)> listener) { return _focus.Connect(std::move(listener)); }
    Connection OnPause(std::function<void(bool)> listener) { return _pause.Connect(std::move(listener)); }
    Connection OnQuit(std::function<void()> listener) { return _quit.Connect(std::move(listener)); }

    void RaiseFocus(bool hasFocus) {
        _hasFocus = hasFocus;
        _focus.Dispatch(hasFocus);
    }
    void RaisePause(bool paused) {
        _paused = paused;
        _pause.Dispatch(paused);
    }
    void RaiseQuit() { _quit.Dispatch(); }

    bool HasFocus() const { return _hasFocus; }
    bool Paused() const { return _paused; }

  private:
    Event<bool> _focus;
    Event<bool> _pause;
    Event<> _quit;
    bool _hasFocus = true;
    bool _paused = false;
};

}  // namespace engine
