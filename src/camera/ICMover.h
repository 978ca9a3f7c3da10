#pragma once
// ICMover: pans the pivot (its own node) over the ground plane. A drag moves
// the ground under the finger with it; a release coasts on with the speed
// of the last movement and slows to rest; the game can glide or jump the
// pivot to a point, run a timed move, or have it follow a node. The pivot's
// local height is kept at 0.
//
// Each frame (Tick, run by the controller): follow the target if there is
// one; otherwise, unless the zoomer is pinching, apply the drag and glide
// toward the target position; then publish the pivot's world position.

#include "camera/ICComponent.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Types.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "ui/PointerEvent.h"

namespace engine {
class Transform;
}

namespace Core::Camera {

class ICMover : public ICInputComponent {
  public:
    // --- Authored ---
    float _sensitivity = 10;    // glide toward the target: fraction per second
    float _inertiaDamping = 1;  // coasting slows by this many pixels a frame per second
    engine::tween::Ease _inertiaEase = engine::tween::Ease::OutQuad;
    float _inertiaMaxSpeed = 30;  // pixels a frame

    // Jumps there (world; height 0), target included.
    void MoveInstantTo(engine::Vec3 world);
    // Jumps there (the pivot's parent space; height 0), target included.
    void MoveInstantToLocal(engine::Vec3 local);
    // Glides there (world; height 0).
    void MoveTo(engine::Vec3 world);
    // Moves there over seconds with the default ease. A touch does not stop it.
    engine::tween::Tween<float>& MoveTo(engine::Vec3 world, float seconds);
    // The handler of MoveToCameraSignal.
    void OnMoveTo(engine::Vec3 world, float seconds) { MoveTo(world, seconds); }

    // Follows node at speed (fraction per second); an existing target is
    // kept and the error logged.
    void FollowTo(engine::Node& node, float speed);
    // Stops following when node is the target or force is set; else logs.
    void StopFollowTo(engine::Node* node, bool force = false);
    engine::Node* followTo() const { return _followTo.Get(); }

    void Tick();

    // --- State, read for inspection ---
    bool isDown() const { return _isDown; }
    engine::Vec3 targetPosition() const { return _targetPosition; }
    float inertiaSpeed() const { return _inertiaSpeed; }
    bool isCoasting() const;

  protected:
    void Start() override;
    void SetListeners(bool on) override;

  private:
    void OnPointerDown(const engine::PointerEvent& event);
    void OnPointerDrag(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    // Moves the target against a pointer movement in pixels.
    void Move(engine::Vec2 delta);
    void StopInertia();
    engine::Transform& Pivot() const;
    engine::Vec3 ToParentSpace(engine::Vec3 world) const;
    float Now() const;

    bool _isDown = false;
    engine::Vec2 _lastPointerPosition{0, 0};
    engine::Vec2 _currPointerPosition{0, 0};
    engine::Vec3 _targetPosition{0, 0, 0};
    engine::Vec2 _inertiaDir{0, 0};
    float _inertiaSpeed = 0;
    float _lastPointerTime = 0;
    engine::Handle<engine::Node> _followTo;
    float _followSpeed = 0;
};

}  // namespace Core::Camera
