/*
 * Times the hold gesture: each Update asks GestureHeld, and _heldSince keeps the start of the
 * current hold until a frame without the gesture clears it.
 */
#include "cheats/view/CheatViewActivator.h"

#include "core/Time.h"
#include "rawinput/Input.h"

namespace cheats {

bool DefaultCheatViewActivator::GestureHeld() const {
    const engine::Input& input = _engine.Extension<engine::Input>();
    if (_developmentBuild && input.MouseButtonHeld(engine::MouseButton::Right)) {
        return true;
    }
    int held = 0;
    for (const engine::Touch& touch : input.Touches()) {
        // Ended and cancelled touches do not count: four listed with two ended give 2, short of 3.
        held +=
            touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled ? 1 : 0;
    }
    return held >= Touches;
}

void DefaultCheatViewActivator::Update() {
    if (!GestureHeld()) {
        _heldSince.reset();
        return;
    }
    // Real time: a cheat that stops the game's clock must not lock the menu out.
    const double now = _engine.GetTime().unscaledTime;
    // The first frame only stores its time: a hold first seen at 12.0 is due at 13.0.
    if (!_heldSince) {
        _heldSince = now;
        return;
    }
    if (engine::TimeReached(now, *_heldSince + HoldSeconds)) {
        ActivateHandler();
    }
}

}  // namespace cheats
