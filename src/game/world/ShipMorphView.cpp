/*
 * Flies the close-up camera from the side camera's pose to its own authored one and back. Awake
 * records both poses; CameraFocus reads the side camera's again, so the flight starts from where
 * that camera now stands. The authored pose is taken only in Awake, because each flight moves the
 * close-up camera away from it. The view passes between the cameras by enabling one and disabling
 * the other.
 */
#include "game/world/ShipMorphView.h"

#include "scene3d/Transform.h"
#include "tween/SceneTweens.h"

namespace Game {

namespace tween = engine::tween;

namespace {
struct Pose {
    engine::Vec3 position{0};
    engine::Vec3 rotation{0};
    float fieldOfView = 0;
};

Pose LocalPose(engine::Camera& camera) {
    const engine::Transform& at = engine::Transform::Ensure(camera.GetNode());
    return {at.LocalPosition(), at.LocalEulerAngles(), camera.FieldOfView()};
}

// The three tweens of a camera towards a local pose, in real time; the
// rotation's is returned, the last to end.
tween::TweenBase& FlyTo(engine::Camera& camera, const Pose& pose) {
    engine::Transform& at = engine::Transform::Ensure(camera.GetNode());
    tween::FieldOfViewTo(camera, pose.fieldOfView, 1)
        .SetEase(tween::Ease::InQuad)
        .SetTimeMode(tween::TimeMode::Real);
    tween::LocalMoveTo(at, pose.position, 1).SetEase(tween::Ease::InQuad).SetTimeMode(tween::TimeMode::Real);
    return tween::LocalRotateTo(at, pose.rotation, 1)
        .SetEase(tween::Ease::InQuad)
        .SetTimeMode(tween::TimeMode::Real);
}
}  // namespace

void ShipMorphView::Awake() {
    View::Awake();
    _sideCamera = sideCamera;
    if (engine::Camera* side = _sideCamera.Get()) {
        const Pose s = LocalPose(*side);
        _sPosition = s.position;
        _sRotation = s.rotation;
        _sFieldOfView = s.fieldOfView;
    }
    if (engine::Camera* close = switchCamera.Get()) {
        const Pose t = LocalPose(*close);
        _tPosition = t.position;
        _tRotation = t.rotation;
        _tFieldOfView = t.fieldOfView;
    }
}

void ShipMorphView::CameraFocus() {
    engine::Camera* side = _sideCamera.Get();
    engine::Camera* close = switchCamera.Get();
    if (side == nullptr || close == nullptr) {
        return;
    }
    const Pose s = LocalPose(*side);
    _sPosition = s.position;
    _sRotation = s.rotation;
    _sFieldOfView = s.fieldOfView;
    // Placed on the side camera's pose before it is enabled, so the change of camera shows no
    // jump. Local values suffice because both cameras share a parent.
    engine::Transform& at = engine::Transform::Ensure(close->GetNode());
    at.SetLocalPosition(s.position);
    at.SetLocalEulerAngles(s.rotation);
    close->SetFieldOfView(s.fieldOfView);

    // Enabling comes first, so that at no point are both cameras off.
    close->SetEnabled(true);
    side->SetEnabled(false);

    // Tweens left from an earlier flight would go on writing the same values. Two calls are
    // needed, as the field of view is tweened on the camera and the pose on its transform.
    tween::KillTweensOf(GetEngine(), *close);
    tween::KillTweensOf(GetEngine(), at);
    FlyTo(*close, {_tPosition, _tRotation, _tFieldOfView});

    // The flight out takes 1 s of these 3, so the close-up holds for about 2 s before the return.
    tween::Call(
        GetEngine(), engine::Handle<engine::Object>(this), 3,
        [this] {
            // The cameras are looked up again in each callback, since either may have gone during
            // the wait.
            engine::Camera* closeUp = switchCamera.Get();
            if (closeUp == nullptr) {
                return;
            }
            FlyTo(*closeUp, {_sPosition, _sRotation, _sFieldOfView}).OnComplete([this] {
                if (engine::Camera* done = switchCamera.Get()) {
                    done->SetEnabled(false);
                }
                if (engine::Camera* back = _sideCamera.Get()) {
                    back->SetEnabled(true);
                }
            });
        },
        tween::TimeMode::Real);
}

}  // namespace Game
