/*
 * Copies the main camera's orientation onto this node in each late update.
 */
#include "game/scenario/CameraFacing_text.h"

#include "math/Rotation.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"

namespace Game {

void CameraFacing_text::Start() {
    // Looked up once, so a later change of main camera is not followed.
    if (engine::Camera* camera = engine::Camera::Main(GetEngine())) {
        m_Camera = camera->GetNode();
    }
}

// After the camera has moved this frame.
void CameraFacing_text::LateUpdate() {
    engine::Node* camera = m_Camera.Get();
    const engine::Transform* eye = camera != nullptr ? engine::Transform::Of(*camera) : nullptr;
    if (eye == nullptr) {
        return;
    }
    // Uses the camera's own forward, not the direction towards it, so the node stays parallel to
    // the screen even near its edges.
    engine::Transform::Ensure(GetNode()).SetRotation(engine::LookRotation(eye->Forward(), eye->Up()));
}

}  // namespace Game
