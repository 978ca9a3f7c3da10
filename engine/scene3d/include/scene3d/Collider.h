#pragma once
// Colliders: shapes on nodes that ray casts can hit. A collider takes part
// while it is enabled on an active node; its shape follows the node's
// Transform (position, rotation and scale) at the moment of each query.
//
//   BoxCollider     a box of size around center, both in the node's space
//   SphereCollider  a ball of radius around center, scaled by the largest
//                   axis of the node's world scale

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Ray.h"
#include "math/Types.h"

namespace engine {

struct RaycastHit;
class Transform;

class Collider : public Component {
  public:
    // Where the ray first enters the shape within maxDistance. A ray that
    // starts inside the shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The node's Transform (null: the node sits at the world's origin).
    const Transform* NodeTransform() const;

  private:
    mutable Handle<Transform> _transform;  // checked against the node on use
};

class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0)) : _center(center), _size(size) {}

    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center) { _center = center; }
    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size) { _size = size; }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

  private:
    Vec3 _center{0};
    Vec3 _size{1};
};

class SphereCollider final : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vec3& center = Vec3(0)) : _center(center), _radius(radius) {}

    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

  private:
    Vec3 _center{0};
    float _radius = 0.5f;
};

}  // namespace engine
