#pragma once
// ICZoomer: the zoom of the idle camera. Two fingers pinch it (spreading
// them gives a closer view, a smaller zoom value) up to _overcome past its
// limits, from which it springs back once the fingers lift; the game zooms
// it instantly, smoothly or on a timed tween. On a desktop the mouse wheel
// over the play area zooms it as a pinch would (_scrollZoomStep per notch).
//
// The zoom value is the orthographic camera's half-height or, in
// perspective, the follow distance (the two forms below). Each frame
// (Tick): pinch or spring back, then ease the camera toward the target and
// publish it. Nothing is pinched while more than two fingers touch.

#include <memory>
#include <optional>

#include "camera/CameraSignals.h"
#include "camera/ICComponent.h"
#include "tween/Tween.h"
#include "ui/PointerEvent.h"

namespace Core::Camera {

class ICZoomer : public ICInputComponent {
  public:
    // --- Authored ---
    float minZoom = 20;
    float _defaultZoom = 30;
    float maxZoom = 50;
    float _sensitivity = 10;  // the camera's ease toward the target: fraction per second
    float _pinchSpeed = 5;
    float _overcome = 1;
    float _overcomeReturnSpeed = 3;
    float _scrollZoomStep = 2;  // zoom per wheel notch

    // The target zoom.
    float zoom() const { return _targetZoom; }
    // The default zoom over the current one.
    float zoomNormalized() const { return _defaultZoom / GetZoom(); }
    // Both pinch pointers are down.
    bool zoomingByFingers() const { return _pointer0.has_value() && _pointer1.has_value(); }
    void SetDelay(float seconds) { delay = seconds; }

    // Closer by delta, within the limits widened by _overcome.
    void Zoom(float delta);
    // Closer by delta, at once, within the limits.
    void ZoomInstant(float delta);
    // To size (within the limits) at once.
    void ZoomInstantTo(float size);
    // Glides to size (within the limits).
    void ZoomTo(float size);
    // From the current zoom to size (within the limits) over seconds, after
    // delay seconds, with the default ease; started is dispatched as it begins.
    engine::tween::Tween<float>& ZoomTo(float size, float seconds, float delaySeconds,
                                        std::shared_ptr<ZoomStartSignal> started);
    // The handlers of ZoomToCameraSignal and ZoomToDefoultCameraSignal.
    void OnZoomTo(float size, float seconds, float delaySeconds, std::shared_ptr<ZoomStartSignal> started) {
        ZoomTo(size, seconds, delaySeconds, std::move(started));
    }
    void OnZoomDefoult(float size) { ZoomTo(size); }

    // --- Per form ---
    virtual void SetTargetZoomLerp(float zoom) = 0;
    virtual void SetTargetZoomInstant(float zoom) = 0;
    virtual float GetZoom() const = 0;

    void Tick();

  protected:
    void Start() override;
    void SetListeners(bool on) override;
    // The fraction of the way the camera eases toward the target this frame.
    float EaseFactor() const;

    float _targetZoom = 0;
    std::optional<engine::PointerEvent> _pointer0;
    std::optional<engine::PointerEvent> _pointer1;
    float _lastMagnitude = 0;
    float delay = 0;

  private:
    void OnPointerDown(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    void OnScroll(const engine::PointerEvent& event);
    // The fingers' distance in world units (through the controller's step).
    float PinchMagnitude() const;
    // Where a pinch pointer is now: the event system's live record while held.
    engine::Vec2 PositionOf(const engine::PointerEvent& pointer) const;
    void Publish();

    engine::Connection _inputSwitch;
};

}  // namespace Core::Camera
