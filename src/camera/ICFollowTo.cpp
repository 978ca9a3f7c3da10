/*
 * Sets the node's world position from the followee's position and its own forward direction,
 * leaving its rotation alone; without a followee it stays put.
 */
#include "camera/ICFollowTo.h"

#include "scene3d/Transform.h"

namespace Core::Camera {

void ICFollowTo::Tick() {
    engine::Node* followee = _followee.Get();
    if (!IsActiveAndEnabled() || followee == nullptr) {
        return;
    }
    engine::Transform& self = engine::Transform::Ensure(GetNode());
    self.SetPosition(engine::Transform::Ensure(*followee).Position() - self.Forward() * _offset);
}

}  // namespace Core::Camera
