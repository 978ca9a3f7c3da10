/*
 * Holds a box fixed at wake-up for limiting positions, and intersects rays with the ground plane
 * for dragging.
 */
#include "camera/standalone/CameraViewBounds.h"

#include <cmath>

#include "scene3d/Transform.h"

namespace com::tessel::camera::IdleCamera {

bool AxisBox::Contains(engine::Vec3 point) const {
    const engine::Vec3 low = Min();
    const engine::Vec3 high = Max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

engine::Vec3 AxisBox::ClosestPoint(engine::Vec3 point) const {
    // The clamp works per axis and needs Min no greater than Max, so no size component may be
    // negative.
    return glm::clamp(point, Min(), Max());
}

void CameraViewBounds::Awake() {
    const engine::Transform* t = engine::Transform::Of(GetNode());
    const engine::Vec3 position = t != nullptr ? t->Position() : engine::Vec3(0);
    const engine::Vec3 scale = t != nullptr ? t->LocalScale() : engine::Vec3(1);
    _bounds = {_boundsCenter + position, _boundsSize * scale};
}

engine::Vec3 CameraViewBounds::GroundRayCast(const engine::Ray& ray) const {
    const float facing = glm::dot(ray.direction, _plane.normal);
    // A ray from (0, 10, 0) straight down has facing 1 and signed distance -10, so enter is 10 and
    // the result (0, 0, 0).
    const float enter = std::fabs(facing) < 1e-6f ? 0.0f : -_plane.SignedDistance(ray.origin) / facing;
    return ray.GetPoint(enter);
}

}  // namespace com::tessel::camera::IdleCamera
