/*
 * Copies a target's position onto another node each frame. The camera follower takes the position
 * alone, while the ship follower also turns towards the target's rotation at a capped rate.
 */
#include "game/world/FingerTrackFollowers.h"

#include "core/Engine.h"
#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace Game {

void FingerTrackCameraFollower::Update() {
    engine::Node* follower = camera.Get();
    const engine::Node* followed = target.Get();
    if (follower == nullptr || followed == nullptr) {
        return;
    }
    // A target without a transform leaves the camera where it is.
    if (const engine::Transform* at = engine::Transform::Of(*followed)) {
        engine::Transform::Ensure(*follower).SetPosition(at->Position());
    }
}

void FingerTrackShipFollower::Update() {
    engine::Node* follower = ship.Get();
    const engine::Node* followed = target.Get();
    if (follower == nullptr || followed == nullptr) {
        return;
    }
    const engine::Transform* at = engine::Transform::Of(*followed);
    if (at == nullptr) {
        return;
    }
    engine::Transform& moved = engine::Transform::Ensure(*follower);
    moved.SetPosition(at->Position());
    // The cap scales with the frame's length: 180 degrees a second over a 0.05 s frame allows 9
    // degrees.
    moved.SetRotation(engine::RotateTowards(moved.Rotation(), at->Rotation(),
                                            TurnDegreesPerSecond * GetEngine().GetTime().deltaTime));
}

}  // namespace Game
