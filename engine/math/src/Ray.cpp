/*
 * Builds rays and planes with unit-length vectors, which Raycast relies on for its result to be a
 * true distance.
 */
#include "math/Ray.h"

#include <cmath>

namespace engine {

Ray Ray::Make(const Vec3& origin, const Vec3& direction) {
    const float length = glm::length(direction);
    return {origin, length > 0.0f ? direction / length : Vec3(0, 0, 1)};
}

Plane Plane::FromNormalAndPoint(const Vec3& normal, const Vec3& point) {
    const float length = glm::length(normal);
    const Vec3 n = length > 0.0f ? normal / length : Vec3(0, 1, 0);
    return {n, -glm::dot(n, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = glm::dot(normal, ray.direction);
    // Nearly parallel: dividing by along would give a huge or infinite distance.
    if (std::fabs(along) < 1e-7f) {
        return std::nullopt;
    }
    // Plane y = 0, origin at height 5, looking straight down: -5 / -1 = 5.
    const float t = -SignedDistance(ray.origin) / along;
    if (t < 0.0f) {
        return std::nullopt;
    }
    return t;
}

}  // namespace engine
