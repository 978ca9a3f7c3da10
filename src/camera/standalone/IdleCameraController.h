#pragma once
// The standalone touch camera: pans its node by dragging the ground point
// under one finger, zooms by pinching, keeps the node inside its
// CameraViewBounds box, and eases position and zoom toward their targets
// with a critically damped spring. Its input is the InputManager on the
// same node, nothing else. The zoom is the camera's orthographic
// half-height, or its vertical field of view in perspective.
//
// Not the idle camera rig of the game (Core::Camera::IdleCameraController):
// nothing else refers to this one; a scene that places it gets it.

#include <cstdint>
#include <functional>

#include "camera/standalone/CameraViewBounds.h"
#include "core/Engine.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "input/InputManager.h"
#include "math/Types.h"
#include "scene3d/Camera.h"

namespace com::tessel::camera::IdleCamera {

enum class SingleTouchPhase : int32_t { Null = 0, Begin = 1, Ended = 2 };

class IdleCameraController : public engine::Component {
  public:
    static constexpr int TargetFrameRate = 60;
    static constexpr float PositionReachedSquared = 0.01f;
    static constexpr float ZoomReached = 0.001f;

    // --- Authored ---
    engine::Handle<CameraViewBounds> cameraViewBounds;
    engine::Handle<engine::Camera> _mainCamera;
    float _moveSpeed = 4;
    float _zoomSpeed = 10;
    float _movementSmoothness = 700;
    engine::Vec2 _zoomOutMinMax{10, 50};
    float _zoomSmoothness = 700;

    // The controller made last in this engine, while it lives.
    static IdleCameraController* instance(engine::Engine& engine);

    // Aims at the point on the ground; the callback is not used.
    void FocusAt(engine::Vec3 position, const std::function<void()>& onFocused = {});
    // Only logs the current time.
    void FocusAt(engine::Vec3 position, float duration, const std::function<void()>& onFocused);
    // Aims at the zoom, unclamped; the callback is not used.
    void ZoomTo(float zoom, const std::function<void()>& onZoomed = {});

    // One frame of a critically damped spring, integrated implicitly over dt:
    //   velocity = (velocity - (current - target) * omega^2 * dt) / (1 + omega * dt)^2
    //   result   = current + velocity * dt
    static float Step(float current, float target, float& velocity, float omega, float dt);
    static engine::Vec2 Step(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float omega,
                             float dt);
    static engine::Vec3 Step(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float omega,
                             float dt);
    static engine::Vec4 Step(engine::Vec4 current, engine::Vec4 target, engine::Vec4& velocity, float omega,
                             float dt);
    // The same over the engine's frame time.
    template <class T>
    T Step(T current, T target, T& velocity, float omega) const {
        return Step(current, target, velocity, omega, GetEngine().GetTime().deltaTime);
    }

    // --- State, read for inspection ---
    engine::Vec3 targetPosition() const { return _targetPosition; }
    float targetZoom() const { return _targetZoom; }
    SingleTouchPhase touchPhase() const { return _touchPhase; }
    engine::Vec3 dragStartPosition() const { return _dragStartPosition; }
    // The camera's zoom now (0 without a camera).
    float CurrentZoom() const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void BeginSingleTouch(engine::Vec3 screen);
    void HoldSingleTouch(engine::Vec3 screen);
    void EndSingleTouch(engine::Vec3 screen);
    void PanZoom(float delta);
    engine::Vec3 GroundUnder(engine::Vec3 screen) const;
    engine::Camera* ViewCamera() const;
    void SetZoom(float zoom);

    engine::Vec3 _dragStartPosition{0, 0, 0};
    engine::Vec3 _movementVelocity{0, 0, 0};
    engine::Vec3 _targetPosition{0, 0, 0};
    float _targetZoom = 0;
    float _zoomVelocity = 0;
    SingleTouchPhase _touchPhase = SingleTouchPhase::Null;
    engine::Handle<input::Runtime::InputManager> _inputManager;
    engine::Connections _inputLinks;
};

}  // namespace com::tessel::camera::IdleCamera
