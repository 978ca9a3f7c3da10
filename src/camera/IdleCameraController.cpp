/*
 * Drives the rig: Awake queues the components' ticks, Update runs them each frame, and Start links
 * the game's camera signals, computes step and announces readiness. The callbacks hold handles, so
 * one whose component is gone does nothing. RecalculateStep turns the camera's visible height into
 * world units per pixel, which the zoomer uses to measure a pinch.
 */
#include "camera/IdleCameraController.h"

#include <cmath>

#include "camera/CameraGeometry.h"
#include "camera/ICBoundsApplier.h"
#include "camera/ICFollowTo.h"
#include "camera/ICMover.h"
#include "camera/ICZoomer.h"
#include "scene3d/Screen.h"

namespace Core::Camera {

namespace {
// A tick that reads empty once its component is gone.
template <class T>
std::function<void()> TickOf(T* component) {
    return [handle = engine::Handle<T>(component)] {
        if (T* alive = handle.Get()) {
            alive->Tick();
        }
    };
}
}  // namespace

void IdleCameraController::Inject(engine::inject::Injector& in) {
    in(onPointerDownSignal, onPointerUpSignal, onDragSignal, onScrollSignal, onClickSignal, injectionBinder,
       moveToCameraSignal, zoomToCameraSignal, zoomToDefoultCameraSignal, idleCameraModel);
}

void IdleCameraController::Awake() {
    View::Awake();
    // The camera trails the pivot by a frame: following comes first.
    if (_followTo) {
        // Kept in _ticks, because dropping the connection would remove the callback.
        _ticks += AddOnUpdate(TickOf(_followTo.Get()));
    }
    if (_zoomer) {
        _ticks += AddOnUpdate(TickOf(_zoomer.Get()));
    }
    if (_mover) {
        _ticks += AddOnUpdate(TickOf(_mover.Get()));
    }
    // Bounds run last, so they see the pivot after this frame's move.
    if (_boundsApplier) {
        _ticks += AddOnUpdate(TickOf(_boundsApplier.Get()));
    }
}

void IdleCameraController::Start() {
    View::Start();
    // A rig without a mover, or a context without the signal, simply gets no link.
    if (ICMover* m = mover(); m != nullptr && moveToCameraSignal) {
        _cameraSignals += moveToCameraSignal->AddListener(
            [handle = engine::Handle<ICMover>(m)](engine::Vec3 position, float duration) {
                if (ICMover* alive = handle.Get()) {
                    alive->OnMoveTo(position, duration);
                }
            });
    }
    if (ICZoomer* z = zoomer()) {
        const engine::Handle<ICZoomer> handle(z);
        if (zoomToCameraSignal) {
            _cameraSignals += zoomToCameraSignal->AddListener(
                [handle](float zoom, float duration, float delay, std::shared_ptr<ZoomStartSignal> started) {
                    if (ICZoomer* alive = handle.Get()) {
                        alive->OnZoomTo(zoom, duration, delay, std::move(started));
                    }
                });
        }
        if (zoomToDefoultCameraSignal) {
            _cameraSignals += zoomToDefoultCameraSignal->AddListener([handle](float zoom) {
                if (ICZoomer* alive = handle.Get()) {
                    alive->OnZoomDefoult(zoom);
                }
            });
        }
    }
    // Computed before the dispatch, so listeners of OnReadySignal can already use step.
    RecalculateStep();
    OnReadySignal.Dispatch();
    // Set after the dispatch: a listener that asks IsReady from inside its handler still gets
    // false.
    _isReady = true;
}

void IdleCameraController::Update() {
    _onUpdate.Dispatch();
}

void IdleCameraController::RecalculateStep() {
    const engine::Camera* view = camera();
    if (view == nullptr) {
        // Without a camera the previous step is kept.
        return;
    }
    float height = 0;
    if (view->Orthographic()) {
        height = 2.0f * view->OrthographicSize();
    } else {
        // Without a follow component the distance is 0, and so is the resulting step.
        const float offset = followTo() != nullptr ? followTo()->offset() : 0.0f;
        // A distance of 30 and a field of view of 60 degrees give 2 * 30 * tan(30 degrees), about
        // 34.6 units.
        height = 2.0f * offset * std::tan(glm::radians(view->FieldOfView()) * 0.5f);
    }
    const auto& screen = GetEngine().Extension<engine::Screen>();
    // Height times aspect is the visible width: 60 units high at 16:9 is about 106.7 wide, or
    // 0.056 per pixel on a 1920 pixel screen.
    _step.x = height * view->Aspect() / static_cast<float>(screen.Width());
    // Ground seen at a slant is foreshortened, so a pixel up the screen covers more of it: at a
    // sine of 0.5, twice as much. The absolute value keeps the step positive for a negative sine.
    _step.y = std::fabs(height / PitchSine(*view)) / static_cast<float>(screen.Height());
}

}  // namespace Core::Camera
