#pragma once
// Rays and planes in world space.

#include <optional>

#include "math/Types.h"

namespace engine {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length when made with Make

    static Ray Make(const Vec3& origin, const Vec3& direction);
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0; normal of unit length.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;

    static Plane FromNormalAndPoint(const Vec3& normal, const Vec3& point);
    float SignedDistance(const Vec3& point) const { return glm::dot(normal, point) + distance; }
    // Distance along the ray to the plane, when the ray meets it ahead of its
    // origin; nothing for a parallel ray or a plane behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
