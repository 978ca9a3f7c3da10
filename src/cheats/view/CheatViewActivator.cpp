#include "cheats/view/CheatViewActivator.h"

#include "rawinput/Input.h"

namespace cheats {

bool DefaultCheatViewActivator::GestureHeld() const {
    const engine::Input& input = _engine.Extension<engine::Input>();
    if (_developmentBuild && input.MouseButtonHeld(engine::MouseButton::Right)) {
        return true;
    }
    int held = 0;
    for (const engine::Touch& touch : input.Touches()) {
        held +=
            touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled ? 1 : 0;
    }
    return held >= Touches;
}

void DefaultCheatViewActivator::Update() {
    if (!GestureHeld()) {
        _delayStarted = false;
        return;
    }
    if (!_delayStarted) {
        _delayStarted = true;
        _timer = HoldSeconds;
        return;
    }
    _timer -= _engine.GetTime().deltaTime;
    // Frame times summed in single precision may fall a hair short of the second.
    constexpr float Tolerance = 1e-4f;
    if (_timer <= Tolerance) {
        ActivateHandler();
    }
}

}  // namespace cheats
