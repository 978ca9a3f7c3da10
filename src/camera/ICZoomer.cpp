/*
 * Keeps one target zoom that pinches, wheel notches and game calls change, and eases the camera
 * toward it each Tick. Smooth calls move only the target and leave the motion to Tick; instant
 * ones also write the camera through the derived form. A pinch is a pair of stored presses,
 * measured each frame against the finger distance of the frame before. Tick and the zoom calls
 * publish the target to the model, so its readers see where the zoom is heading and not the eased
 * value.
 */
#include "camera/ICZoomer.h"

#include <algorithm>

#include "camera/IdleCameraController.h"
#include "core/Engine.h"
#include "math/Scalar.h"
#include "rawinput/Input.h"
#include "tween/Tweens.h"
#include "ui/EventSystem.h"

namespace Core::Camera {

void ICZoomer::Start() {
    SetTargetZoomInstant(_defaultZoom);
    _targetZoom = _defaultZoom;
    // OnPointerUp ignores releases while input is off, so presses kept through the switch would
    // leave a pinch stuck on.
    _inputSwitch = onInputAllowedChanged.AddListener([this](bool allowed) {
        if (!allowed) {
            _pointer0.reset();
            _pointer1.reset();
        }
    });
    ICInputComponent::Start();
}

void ICZoomer::SetListeners(bool on) {
    engine::tween::Kill(GetEngine(), engine::tween::TweenId(static_cast<const void*>(this)));
    // Old links go first, so a repeated call with on does not handle one event twice.
    ClearPointerLinks();
    IdleCameraController* owner = controller();
    if (!on || owner == nullptr) {
        return;
    }
    ListenToPointer(owner->onPointerDownSignal, [this](const engine::PointerEvent& e) { OnPointerDown(e); });
    ListenToPointer(owner->onPointerUpSignal, [this](const engine::PointerEvent& e) { OnPointerUp(e); });
    ListenToPointer(owner->onScrollSignal, [this](const engine::PointerEvent& e) { OnScroll(e); });
}

void ICZoomer::OnPointerDown(const engine::PointerEvent& event) {
    if (!_inputAllowed) {
        return;
    }
    if (event.pointerId == 0) {
        _pointer0 = event;
    } else if (event.pointerId == 1) {
        _pointer1 = event;
    }
    // A further press while both fingers are held also lands here and takes a fresh baseline.
    if (zoomingByFingers()) {
        // The mover recomputes step on the same press; doing it here too keeps
        // the pinch's baseline and its later readings on one step, whichever
        // listener runs first.
        if (IdleCameraController* owner = controller()) {
            owner->RecalculateStep();
        }
        // Without this baseline the first Tick would count the whole finger distance as movement.
        _lastMagnitude = PinchMagnitude();
    }
}

void ICZoomer::OnPointerUp(const engine::PointerEvent& event) {
    if (!_inputAllowed) {
        return;
    }
    if (event.pointerId == 0) {
        _pointer0.reset();
    } else if (event.pointerId == 1) {
        _pointer1.reset();
    }
}

void ICZoomer::OnScroll(const engine::PointerEvent& event) {
    if (!_inputAllowed) {
        return;
    }
    Zoom(event.scrollDelta.y * _scrollZoomStep);
}

// The stored event keeps the position of the press, so the current one is looked up by id; the
// press position is used when there is no record.
engine::Vec2 ICZoomer::PositionOf(const engine::PointerEvent& pointer) const {
    if (const auto* events = GetEngine().FindExtension<engine::EventSystem>()) {
        if (const engine::PointerEvent* live = events->FindPointer(pointer.pointerId)) {
            return live->position;
        }
    }
    return pointer.position;
}

float ICZoomer::PinchMagnitude() const {
    if (!zoomingByFingers()) {
        return 0;
    }
    const IdleCameraController* owner = controller();
    const engine::Vec2 step = owner != nullptr ? owner->step() : engine::Vec2{0, 0};
    // Each axis is scaled before the length is taken, because a pixel across and a pixel up the
    // screen can cover different ground. Without a controller the result is 0.
    return glm::length((PositionOf(*_pointer0) - PositionOf(*_pointer1)) * step);
}

float ICZoomer::EaseFactor() const {
    // At 10 per second a 0.02 s frame covers 0.2 of the way; from 0.1 s on the clamp gives 1, so a
    // slow frame lands on the target and does not overshoot.
    return engine::Clamp01(GetEngine().GetTime().deltaTime * _sensitivity);
}

void ICZoomer::Publish() {
    const IdleCameraController* owner = controller();
    if (owner != nullptr && owner->idleCameraModel) {
        owner->idleCameraModel->CurrentZoom = _targetZoom;
    }
}

void ICZoomer::Tick() {
    if (!IsActiveAndEnabled() || GetEngine().Extension<engine::Input>().TouchCount() > 2) {
        return;
    }
    if (zoomingByFingers()) {
        const float magnitude = PinchMagnitude();
        // With a pinch speed of 5, fingers spreading by 0.2 world units lower the target by 1.
        Zoom((magnitude - _lastMagnitude) * _pinchSpeed);
        _lastMagnitude = magnitude;
    } else {
        // Inside the limits this equals the target and nothing moves. From 51 with a maximum of
        // 50, a return speed of 3 and a 0.1 s frame give 50.7.
        const float inside = std::clamp(_targetZoom, minZoom, maxZoom);
        _targetZoom = std::lerp(_targetZoom, inside,
                                engine::Clamp01(GetEngine().GetTime().deltaTime * _overcomeReturnSpeed));
    }
    SetTargetZoomLerp(_targetZoom);
    Publish();
}

void ICZoomer::Zoom(float delta) {
    // With limits 20 and 50 and an _overcome of 1, the target stays within 19 to 51.
    _targetZoom = std::clamp(_targetZoom - delta, minZoom - _overcome, maxZoom + _overcome);
    Publish();
}

void ICZoomer::ZoomInstant(float delta) {
    _targetZoom = std::clamp(_targetZoom - delta, minZoom, maxZoom);
    SetTargetZoomInstant(_targetZoom);
    Publish();
}

void ICZoomer::ZoomInstantTo(float size) {
    _targetZoom = std::clamp(size, minZoom, maxZoom);
    SetTargetZoomInstant(_targetZoom);
    Publish();
}

void ICZoomer::ZoomTo(float size) {
    _targetZoom = std::clamp(size, minZoom, maxZoom);
    Publish();
}

engine::tween::Tween<float>& ICZoomer::ZoomTo(float size, float seconds, float delaySeconds,
                                              std::shared_ptr<ZoomStartSignal> started) {
    // Each tween step sets target and camera together, so Tick does not pull against the tween.
    // The end is clamped beforehand, so no time is spent moving past a limit.
    auto& tween = engine::tween::To(
        GetEngine(), engine::Handle<engine::Object>(this), [this] { return GetZoom(); },
        [this](float v) { ZoomInstantTo(v); }, std::clamp(size, minZoom, maxZoom), seconds);
    tween.SetDelay(delaySeconds);
    if (started) {
        tween.OnStart([started = std::move(started)] { started->Dispatch(); });
    }
    return tween;
}

}  // namespace Core::Camera
