/*
 * Polls the touches each frame and turns them into events: a single touch beginning, moving or
 * ending, a two-finger pinch and, in development builds, a long three-finger press. Update first
 * settles the finger count, then runs the readers; each acts on one count only, so a frame yields
 * at most one kind of gesture.
 */
#include "input/InputManager.h"

#include <algorithm>

#include "core/Engine.h"
#include "rawinput/Input.h"
#include "ui/EventSystem.h"

namespace com::tessel::input::Runtime {

void InputManager::Awake() {
    _eventSystem = &GetEngine().Extension<engine::EventSystem>();
}

void InputManager::Update() {
    const auto& touches = GetEngine().Extension<engine::Input>().Touches();
    const int count = static_cast<int>(touches.size());
    // Keeps the highest count since the last frame without touches, so the finger left over from a
    // pinch is not taken for a single touch: counts 1, 2, 1, 0 give 1, 2, 2, 0.
    _touchCount = count == 0 ? 0 : std::max(_touchCount, count);
    ReadSingleTouch();
    ReadPinch();
    if constexpr (DevelopmentBuild) {
        ReadCheatGesture();
    }
}

void InputManager::ReadSingleTouch() {
    if (_touchCount != 1 || _eventSystem->IsPointerOverAnyElement()) {
        return;
    }
    const auto& touches = GetEngine().Extension<engine::Input>().Touches();
    if (touches.empty()) {
        return;
    }
    const engine::Touch& touch = touches.front();
    const engine::Vec3 position(touch.position, 0);
    const auto now = static_cast<float>(GetEngine().GetTime().time);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            _beginSingleTouchTime = now;
            _singleTouchBegin.Dispatch(position);
            break;
        case engine::TouchPhase::Moved:
            _singleTouchHold.Dispatch(position);
            break;
        case engine::TouchPhase::Ended:
            // A long press is a hold, never a tap: its end goes unreported.
            if (_beginSingleTouchTime > 0 && now - _beginSingleTouchTime > TapSeconds) {
                break;
            }
            _singleTouchEnded.Dispatch(position);
            _beginSingleTouchTime = 0;
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Cancelled:
            break;
    }
}

void InputManager::ReadPinch() {
    const auto& touches = GetEngine().Extension<engine::Input>().Touches();
    if (_touchCount != 2 || touches.size() != 2) {
        return;
    }
    const engine::Touch& a = touches[0];
    const engine::Touch& b = touches[1];
    if (a.phase != engine::TouchPhase::Moved || b.phase != engine::TouchPhase::Moved) {
        return;
    }
    // Position minus delta is where a finger was before its last move. Fingers that go from 100 to
    // 120 apart send 20 times the factor; closing fingers send a negative value.
    const float previous = glm::length((a.position - a.delta) - (b.position - b.delta));
    const float current = glm::length(a.position - b.position);
    _panZoom.Dispatch((current - previous) * PanZoomFactor);
}

void InputManager::ReadCheatGesture() {
    // Any other count restarts the wait, so the time must build up within one gesture.
    if (_touchCount != 3) {
        _cheatPanelTimer = 0;
        return;
    }
    _cheatPanelTimer += GetEngine().GetTime().deltaTime;
    if (_cheatPanelTimer > CheatPanelSeconds) {
        _cheatPanelCalled.Dispatch();
        // Starting over means that holding on calls the panel again after another full wait.
        _cheatPanelTimer = 0;
    }
}

}  // namespace com::tessel::input::Runtime
