#pragma once
// CheatViewActivator: what opens a hidden cheat screen; the screen calls
// Update once a frame while it is hidden.
//
// DefaultCheatViewActivator: the hold gesture. Three or more touches, or in
// a development build the right mouse button, held for one second fire
// OnActivate, and again on every further frame while held and the screen is
// still hidden. Lifting ends the gesture; a new one waits its second again.
// The second is real time, so it passes while the game's clock is stopped.

#include <functional>
#include <optional>

#include "core/Engine.h"
#include "core/Event.h"

namespace cheats {

class CheatViewActivator {
  public:
    virtual ~CheatViewActivator() = default;
    [[nodiscard]] engine::Connection OnActivate(std::function<void()> listener) {
        return _onActivate.Connect(std::move(listener));
    }
    virtual void Update() = 0;

  protected:
    void ActivateHandler() { _onActivate.Dispatch(); }

  private:
    engine::Event<> _onActivate;
};

class DefaultCheatViewActivator : public CheatViewActivator {
  public:
    static constexpr float HoldSeconds = 1;
    static constexpr int Touches = 3;

    // The engine gives input and frame time and must outlive the activator.
    DefaultCheatViewActivator(engine::Engine& engine, bool developmentBuild)
        : _engine(engine), _developmentBuild(developmentBuild) {}
    void Update() override;

  private:
    bool GestureHeld() const;

    engine::Engine& _engine;
    bool _developmentBuild;
    std::optional<double> _heldSince;  // real time of the gesture's first frame
};

}  // namespace cheats
