#include "scene3d/Physics.h"

#include <algorithm>
#include <cmath>

#include "scene3d/Transform.h"

namespace engine {

namespace {

constexpr float Parallel = 1e-12f;

// World to the node's space; the identity for a node without a Transform.
const Mat4& WorldToLocal(const Node& node) {
    static const Mat4 identity(1);
    const Transform* t = Transform::Of(node);
    return t != nullptr ? t->WorldToLocal() : identity;
}

Ray Unit(const Ray& ray) {
    return Ray::Make(ray.origin, ray.direction);
}

}  // namespace

void Collider::OnEnable() {
    GetEngine().Extension<Physics>().Add(*this);
}

void Collider::OnDisable() {
    GetEngine().Extension<Physics>().Remove(*this);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // In the node's space the box is axis-aligned; an affine map keeps the
    // ray parameter, so distances found there are world distances.
    const Mat4& toLocal = WorldToLocal(GetNode());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - _center;
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 half = glm::abs(_size) * 0.5f;
    float enter = -Physics::Infinity;
    float leave = Physics::Infinity;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(direction[axis]) < Parallel) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) {
                return false;
            }
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) {
        return false;  // inside, behind or too far
    }
    Vec3 localNormal(0);
    localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    // Normals map with the inverse transpose.
    const Vec3 normal = glm::transpose(glm::mat3(toLocal)) * localNormal;
    hit.point = ray.GetPoint(enter);
    hit.normal = glm::normalize(normal);
    hit.distance = enter;
    return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = Transform::Of(GetNode());
    const Vec3 center = t != nullptr ? t->TransformPoint(_center) : _center;
    const Vec3 scale = t != nullptr ? glm::abs(t->LossyScale()) : Vec3(1);
    const float radius = std::fabs(_radius) * std::max({scale.x, scale.y, scale.z});
    const Vec3 toCenter = ray.origin - center;
    const float c = glm::dot(toCenter, toCenter) - radius * radius;
    if (c <= 0.0f) {
        return false;  // starts inside
    }
    const float b = glm::dot(toCenter, ray.direction);
    const float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f) {
        return false;
    }
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) {
        return false;
    }
    hit.point = ray.GetPoint(distance);
    hit.normal = radius > 0.0f ? (hit.point - center) / radius : -ray.direction;
    hit.distance = distance;
    return true;
}

void Physics::Add(Collider& collider) {
    Remove(collider);
    _colliders.emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase_if(_colliders,
                  [&collider](const Handle<Collider>& h) { return !h.IsValid() || h.Get() == &collider; });
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) const {
    hits.clear();
    const Ray unit = Unit(ray);
    RaycastHit hit;
    for (const auto& handle : _colliders) {
        const Collider* collider = handle.Get();
        if (collider == nullptr || !collider->IsActiveAndEnabled()) {
            continue;
        }
        if (collider->Raycast(unit, maxDistance, hit)) {
            hit.collider = handle;
            hit.node = Handle<Node>(&collider->GetNode());
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) const {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, maxDistance, hits);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> nearest;
    const Ray unit = Unit(ray);
    RaycastHit hit;
    for (const auto& handle : _colliders) {
        const Collider* collider = handle.Get();
        if (collider == nullptr || !collider->IsActiveAndEnabled()) {
            continue;
        }
        if (collider->Raycast(unit, maxDistance, hit) && (!nearest || hit.distance < nearest->distance)) {
            hit.collider = handle;
            hit.node = Handle<Node>(&collider->GetNode());
            nearest = hit;
        }
    }
    return nearest;
}

}  // namespace engine
