#include "game/scenario/LookAtCamera.h"

#include "math/Rotation.h"
#include "scene3d/Transform.h"

namespace Game {

// After the parents have moved this frame.
void LookAtCamera::LateUpdate() {
    engine::Transform::Ensure(GetNode()).SetRotation(engine::Euler(cameraRotation));
}

}  // namespace Game
