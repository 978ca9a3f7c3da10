/*
 * Moves the camera pivot over the ground by drag, flick, direct call or a followed node. Down and
 * drag events record pointer positions, which Tick turns into shifts of _targetPosition, a point
 * in the pivot's parent space, before easing the pivot toward it. A release starts a tween that
 * goes on shifting the same target. While a node is followed, Tick leaves the target alone and
 * eases toward the node instead.
 */
#include "camera/ICMover.h"

#include <algorithm>

#include "camera/ICZoomer.h"
#include "camera/IdleCameraController.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "math/Scalar.h"
#include "scene3d/Transform.h"
#include "tween/Tweens.h"

namespace Core::Camera {

namespace {
constexpr const char* FollowTakenText =
    "Can't assign new follow to object. Remove prev one via method StopFollowTo.";
constexpr const char* FollowMismatchText =
    "Objects doesn't match. Can't Stop Following.\nYou can use force flag, to stop anyway.";

engine::Vec3 Flat(engine::Vec3 p) {
    return {p.x, 0, p.z};
}
}  // namespace

engine::Transform& ICMover::Pivot() const {
    return engine::Transform::Ensure(GetNode());
}

engine::Vec3 ICMover::ToParentSpace(engine::Vec3 world) const {
    const engine::Transform* parent = Pivot().Parent();
    return parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float ICMover::Now() const {
    return static_cast<float>(GetEngine().GetTime().time);
}

void ICMover::Start() {
    // Starting the target at the pivot's own place keeps the first Tick from easing it elsewhere.
    _targetPosition = Pivot().LocalPosition();
    ICInputComponent::Start();
}

void ICMover::SetListeners(bool on) {
    // The reset runs when turning on as well as off, so neither a press nor a coast carries over
    // and no link is doubled.
    _isDown = false;
    StopInertia();
    ClearPointerLinks();
    IdleCameraController* owner = controller();
    if (!on || owner == nullptr) {
        return;
    }
    ListenToPointer(owner->onPointerDownSignal, [this](const engine::PointerEvent& e) { OnPointerDown(e); });
    ListenToPointer(owner->onDragSignal, [this](const engine::PointerEvent& e) { OnPointerDrag(e); });
    ListenToPointer(owner->onPointerUpSignal, [this](const engine::PointerEvent& e) { OnPointerUp(e); });
}

void ICMover::OnPointerDown(const engine::PointerEvent& event) {
    if (!_inputAllowed) {
        return;
    }
    // Move scales pointer movement by the controller's step, so the step is renewed before a drag
    // begins.
    if (IdleCameraController* owner = controller()) {
        owner->RecalculateStep();
    }
    // Drops what is left of an earlier glide, so the view stops where it is when pressed.
    _targetPosition = Pivot().LocalPosition();
    StopInertia();
    _isDown = true;
    // Equal positions make the first Tick's movement zero, so the press itself causes no jump.
    _lastPointerPosition = event.position;
    _currPointerPosition = event.position;
}

void ICMover::OnPointerDrag(const engine::PointerEvent& event) {
    if (!_inputAllowed || !_isDown) {
        return;
    }
    // Several drags within a frame collapse into the last position; Tick applies the whole
    // movement once.
    _currPointerPosition = event.position;
}

void ICMover::OnPointerUp(const engine::PointerEvent& event) {
    if (!_inputAllowed) {
        return;
    }
    _isDown = false;
    const engine::Vec2 release = event.position;
    // The event system reports a release frame's movement as a drag just
    // before the up, so the flick is measured from the position the last
    // tick applied, not from the last drag.
    const engine::Vec2 flick = release - _lastPointerPosition;
    const float distance = glm::length(flick);
    _inertiaDir = distance > 0 ? flick / distance : engine::Vec2{0, 0};
    const float elapsed = Now() - _lastPointerTime;
    if (distance <= 0) {
        // No movement means no direction either; _inertiaDir was set to zero above to avoid
        // dividing by a zero length.
        _inertiaSpeed = 0;
    } else if (elapsed <= 0) {
        // With no time since the last applied tick the speed cannot be computed, so the cap stands
        // in.
        _inertiaSpeed = _inertiaMaxSpeed;
    } else {
        // A flick of length 50 in 0.05 seconds gives 50 / (100 * 0.05) = 10, unless the cap is
        // lower.
        _inertiaSpeed = std::min(distance / (100.0f * elapsed), _inertiaMaxSpeed);
    }
    // Ends a coast still running, or two tweens would push the target at once.
    StopInertia();
    // Each update lowers the speed toward zero and shifts the target by direction times speed. The
    // id, made from this object's address, is how StopInertia and isCoasting find the tween.
    engine::tween::Value(GetEngine(), engine::Handle<engine::Object>(this), _inertiaSpeed, 0.0f,
                         _inertiaDamping,
                         [this](float v) {
                             _inertiaSpeed = v;
                             Move(_inertiaDir * v);
                         })
        .SetSpeedBased()
        .SetEase(_inertiaEase)
        .SetId(engine::tween::TweenId(static_cast<const void*>(this)));
}

bool ICMover::isCoasting() const {
    return engine::tween::Manager(GetEngine())
        .IsTweening(engine::tween::TweenId(static_cast<const void*>(this)));
}

void ICMover::StopInertia() {
    engine::tween::Kill(GetEngine(), engine::tween::TweenId(static_cast<const void*>(this)));
}

void ICMover::Move(engine::Vec2 delta) {
    const IdleCameraController* owner = controller();
    const engine::Vec2 step = owner != nullptr ? owner->step() : engine::Vec2{0, 0};
    // Subtracted so that the ground goes with the finger: with a step of 0.1, a drag of 20 to the
    // right moves the target by -2 on x. Screen y maps to ground z. Without a controller the step
    // is zero and x and z stay as they are.
    _targetPosition = {_targetPosition.x - delta.x * step.x, 0, _targetPosition.z - delta.y * step.y};
}

void ICMover::Tick() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    engine::Transform& pivot = Pivot();
    const float dt = GetEngine().GetTime().deltaTime;
    IdleCameraController* owner = controller();
    if (engine::Node* target = _followTo.Get()) {
        const engine::Vec3 to = engine::Transform::Ensure(*target).Position();
        // Following works in world space, unlike the drag branch. The clamp prevents overshoot in
        // a long frame: 0.5 seconds at speed 5 gives 2.5, cut to 1, which lands on the node.
        engine::Vec3 at = glm::mix(pivot.Position(), to, engine::Clamp01(dt * _followSpeed));
        at.y = 0;
        pivot.SetPosition(at);
    } else {
        const ICZoomer* zoomer = owner != nullptr ? owner->zoomer() : nullptr;
        // A finger zoom suspends both the drag and the easing, so its pointer movement does not
        // pan the view.
        if (zoomer == nullptr || !zoomer->zoomingByFingers()) {
            if (_isDown) {
                Move(_currPointerPosition - _lastPointerPosition);
                // Marks the movement as used, so the next tick adds only what is new and
                // OnPointerUp measures the flick from here.
                _lastPointerPosition = _currPointerPosition;
                _lastPointerTime = Now();
            }
            pivot.SetLocalPosition(
                glm::mix(pivot.LocalPosition(), _targetPosition, engine::Clamp01(dt * _sensitivity)));
        }
    }
    if (owner != nullptr && owner->idleCameraModel) {
        owner->idleCameraModel->CurrentPosition = pivot.Position();
    }
}

void ICMover::MoveInstantToLocal(engine::Vec3 local) {
    // The target moves along with the pivot; otherwise the next Tick would ease it back toward the
    // old one.
    _targetPosition = Flat(local);
    Pivot().SetLocalPosition(_targetPosition);
}

void ICMover::MoveInstantTo(engine::Vec3 world) {
    MoveInstantToLocal(ToParentSpace(Flat(world)));
}

void ICMover::MoveTo(engine::Vec3 world) {
    // Sets the target only and leaves the motion to Tick. The second Flat removes any height that
    // the conversion to parent space brings in.
    _targetPosition = Flat(ToParentSpace(Flat(world)));
}

engine::tween::Tween<float>& ICMover::MoveTo(engine::Vec3 world, float seconds) {
    // Both ends are fixed at the call, so each update sets the pivot on that line whatever moved
    // it in between; MoveInstantToLocal drops the height.
    const engine::Vec3 from = Pivot().LocalPosition();
    const engine::Vec3 to = ToParentSpace(world);
    return engine::tween::Value(GetEngine(), engine::Handle<engine::Object>(this), 0.0f, 1.0f, seconds,
                                [this, from, to](float v) { MoveInstantToLocal(glm::mix(from, to, v)); });
}

void ICMover::FollowTo(engine::Node& node, float speed) {
    // A second follow is refused, even for the same node, until StopFollowTo has run.
    if (_followTo) {
        engine::Log::Error(FollowTakenText);
        return;
    }
    _followTo = node.GetHandle();
    _followSpeed = speed;
}

void ICMover::StopFollowTo(engine::Node* node, bool force) {
    if (!force && node != _followTo.Get()) {
        engine::Log::Error(FollowMismatchText);
        return;
    }
    // Tick did not update the target while following, so without this the pivot would glide back
    // toward the old one.
    _targetPosition = Pivot().LocalPosition();
    _followTo.Reset();
}

}  // namespace Core::Camera
