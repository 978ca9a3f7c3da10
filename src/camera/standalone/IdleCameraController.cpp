/*
 * Turns touch events into a target position and a target zoom, then eases the node and the camera
 * toward them frame by frame. The handlers linked in Awake, like FocusAt and ZoomTo, write only
 * targets and drag state; Update alone moves the node and changes the zoom. The spring velocities
 * persist between frames, so a target changed in mid-motion bends the movement instead of
 * restarting it.
 */
#include "camera/standalone/IdleCameraController.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Node.h"
#include "core/TextForm.h"
#include "scene3d/Transform.h"

namespace com::tessel::camera::IdleCamera {

namespace {
// The latest controller of an engine: a per-engine slot, not a global.
struct LatestController final : engine::EngineExtension {
    explicit LatestController(engine::Engine& /*engine*/) {}
    engine::Handle<IdleCameraController> controller;
};

template <class V>
V StepEach(V current, V target, V& velocity, float omega, float dt) {
    V result = current;
    // Each component is its own spring with its own velocity, so the axes do not influence one
    // another.
    for (int i = 0; i < V::length(); ++i) {
        result[i] = IdleCameraController::Step(current[i], target[i], velocity[i], omega, dt);
    }
    return result;
}
}  // namespace

IdleCameraController* IdleCameraController::instance(engine::Engine& engine) {
    // The slot is created by Awake, so the result is null until a first controller has woken.
    auto* slot = engine.FindExtension<LatestController>();
    return slot != nullptr ? slot->controller.Get() : nullptr;
}

float IdleCameraController::Step(float current, float target, float& velocity, float omega, float dt) {
    // Dividing by the squared damping keeps a long frame from making the spring blow up. From 0
    // toward 10 at rest, with omega 10 and dt 0.1, damping is 2, velocity becomes 100 / 4 = 25 and
    // the result is 2.5.
    const float damping = 1.0f + omega * dt;
    velocity = (velocity - (current - target) * omega * omega * dt) / (damping * damping);
    return current + velocity * dt;
}

engine::Vec2 IdleCameraController::Step(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity,
                                        float omega, float dt) {
    return StepEach(current, target, velocity, omega, dt);
}

engine::Vec3 IdleCameraController::Step(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                                        float omega, float dt) {
    return StepEach(current, target, velocity, omega, dt);
}

engine::Vec4 IdleCameraController::Step(engine::Vec4 current, engine::Vec4 target, engine::Vec4& velocity,
                                        float omega, float dt) {
    return StepEach(current, target, velocity, omega, dt);
}

engine::Camera* IdleCameraController::ViewCamera() const {
    if (engine::Camera* set = _mainCamera.Get()) {
        return set;
    }
    return engine::Camera::Main(GetEngine());
}

float IdleCameraController::CurrentZoom() const {
    const engine::Camera* view = ViewCamera();
    if (view == nullptr) {
        return 0;
    }
    return view->Orthographic() ? view->OrthographicSize() : view->FieldOfView();
}

void IdleCameraController::SetZoom(float zoom) {
    engine::Camera* view = ViewCamera();
    if (view == nullptr) {
        return;
    }
    if (view->Orthographic()) {
        view->SetOrthographicSize(zoom);
    } else {
        view->SetFieldOfView(zoom);
    }
}

void IdleCameraController::Awake() {
    GetEngine().Extension<LatestController>().controller = this;
    _inputManager = GetNode().GetComponent<input::Runtime::InputManager>();
    GetEngine().SetTargetFrameRate(TargetFrameRate);
    // Without an input manager no handlers are linked, but the rig still follows targets set
    // through FocusAt and ZoomTo.
    if (auto* input = _inputManager.Get()) {
        _inputLinks += input->OnSingleTouchBegin([this](engine::Vec3 p) { BeginSingleTouch(p); });
        _inputLinks += input->OnSingleTouchHold([this](engine::Vec3 p) { HoldSingleTouch(p); });
        _inputLinks += input->OnSingleTouchEnded([this](engine::Vec3 p) { EndSingleTouch(p); });
        _inputLinks += input->OnPanZoom([this](float delta) { PanZoom(delta); });
    }
    // Both targets start at the present values, so the rig stays still until something sets a new
    // one.
    _targetZoom = CurrentZoom();
    _targetPosition = engine::Transform::Ensure(GetNode()).Position();
}

engine::Vec3 IdleCameraController::GroundUnder(engine::Vec3 screen) const {
    const engine::Camera* view = ViewCamera();
    const CameraViewBounds* bounds = cameraViewBounds.Get();
    if (view == nullptr || bounds == nullptr) {
        // With no camera or no bounds, both ends of a drag are this same point, so their
        // difference is zero and the drag shifts nothing.
        return {0, 0, 0};
    }
    return bounds->GroundRayCast(view->ScreenPointToRay(engine::Vec2(screen)));
}

void IdleCameraController::BeginSingleTouch(engine::Vec3 screen) {
    _touchPhase = SingleTouchPhase::Begin;
    _dragStartPosition = GroundUnder(screen);
}

void IdleCameraController::HoldSingleTouch(engine::Vec3 screen) {
    // A hold counts only between a begin and its end; otherwise there is no valid drag start to
    // measure from.
    if (_touchPhase != SingleTouchPhase::Begin) {
        return;
    }
    const engine::Vec3 under = GroundUnder(screen);
    // The node moves against the finger, so the ground appears to be pulled along. A ground point
    // going from x = 5 to x = 4 at move speed 4 puts the target 4 units further along x than the
    // node is now.
    engine::Vec3 target =
        engine::Transform::Ensure(GetNode()).Position() + (_dragStartPosition - under) * _moveSpeed;
    if (const CameraViewBounds* bounds = cameraViewBounds.Get();
        bounds != nullptr && !bounds->Contains(target)) {
        target = bounds->ClosestPoint(target);
    }
    // Height is cleared after the box is applied, so the target lies at 0 whatever height the box
    // gave.
    target.y = 0;
    _targetPosition = target;
}

void IdleCameraController::EndSingleTouch(engine::Vec3 /*screen*/) {
    _touchPhase = SingleTouchPhase::Ended;
    _dragStartPosition = {0, 0, 0};
}

void IdleCameraController::PanZoom(float delta) {
    // The step starts from the zoom shown now, not from the earlier target. From 30 at speed 10, a
    // delta of 0.5 aims at 25, and a delta of 3 would give 0 and is held at the lower limit of 10.
    _targetZoom = std::clamp(CurrentZoom() - _zoomSpeed * delta, _zoomOutMinMax.x, _zoomOutMinMax.y);
}

void IdleCameraController::FocusAt(engine::Vec3 position, const std::function<void()>& /*onFocused*/) {
    _targetPosition = {position.x, 0, position.z};
}

void IdleCameraController::FocusAt(engine::Vec3 /*position*/, float /*duration*/,
                                   const std::function<void()>& /*onFocused*/) {
    engine::Log::Info(engine::ToText(GetEngine().GetTime().time));
}

void IdleCameraController::ZoomTo(float zoom, const std::function<void()>& /*onZoomed*/) {
    _targetZoom = zoom;
}

void IdleCameraController::Update() {
    const engine::Time& time = GetEngine().GetTime();
    // omega = smoothness * frame time / time scale, i.e. per real second: at
    // a time scale of 0 the frame time is 0 and the rig holds still.
    engine::Transform& self = engine::Transform::Ensure(GetNode());
    const engine::Vec3 position = self.Position();
    // Both sides are squared, so 0.01 means the node stops within 0.1 units of its target.
    if (glm::dot(position - _targetPosition, position - _targetPosition) > PositionReachedSquared) {
        // Passing no dt picks the member template, which supplies the engine's frame time. At 60
        // frames a second the default smoothness of 700 gives an omega of about 11.7.
        self.SetPosition(
            Step(position, _targetPosition, _movementVelocity, _movementSmoothness * time.unscaledDeltaTime));
    }
    const float zoom = CurrentZoom();
    if (std::abs(zoom - _targetZoom) > ZoomReached) {
        SetZoom(Step(zoom, _targetZoom, _zoomVelocity, _zoomSmoothness * time.unscaledDeltaTime));
    }
}

}  // namespace com::tessel::camera::IdleCamera
