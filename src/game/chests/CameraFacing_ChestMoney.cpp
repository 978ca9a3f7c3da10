/*
 * Copies the camera's heading to the node in the late update, after the frame event of Update has
 * let the mediator name the current camera.
 */
#include "game/chests/CameraFacing_ChestMoney.h"

#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace Game {

void CameraFacing_ChestMoney::LateUpdate() {
    const engine::Node* camera = currentCameraTransform.Get();
    const engine::Transform* eye = camera != nullptr ? engine::Transform::Of(*camera) : nullptr;
    if (eye == nullptr) {
        return;
    }
    engine::Transform::Ensure(GetNode()).SetRotation(engine::LookRotation(eye->Forward(), eye->Up()));
}

}  // namespace Game
