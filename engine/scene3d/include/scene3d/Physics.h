#pragma once
// Physics: ray casts against the enabled colliders of an engine:
// engine.Extension<Physics>(). Queries only; nothing moves by itself.

#include <limits>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Ray.h"
#include "scene3d/Collider.h"

namespace engine {

struct RaycastHit {
    Handle<Collider> collider;
    Handle<Node> node;
    Vec3 point{0};
    Vec3 normal{0};      // of the surface at the point, unit length
    float distance = 0;  // along the ray from its origin
};

class Physics final : public EngineExtension {
  public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    explicit Physics(Engine&) {}

    // Every collider the ray hits within maxDistance, nearest first (equal
    // distances in the order the colliders were enabled). The direction need
    // not be of unit length.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity) const;
    // The same into a caller's list (cleared first), to reuse its storage.
    void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity) const;

    size_t ColliderCount() const { return _colliders.size(); }

  private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::vector<Handle<Collider>> _colliders;
};

}  // namespace engine
