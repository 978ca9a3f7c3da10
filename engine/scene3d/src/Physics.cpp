/*
 * Casts rays against the enabled colliders and reports where they enter. Colliders add and remove
 * themselves as they are enabled and disabled, and Physics keeps only handles to them. A query
 * makes the ray's direction unit length and asks each collider in turn; the collider fills in
 * point, normal and distance, and Physics adds the collider and node. A ray that starts inside a
 * shape does not hit it.
 */
#include "scene3d/Physics.h"

#include <algorithm>
#include <cmath>

#include "scene3d/Transform.h"

namespace engine {

namespace {

// Direction components smaller than this count as zero, which keeps the box test from dividing by
// them.
constexpr float Parallel = 1e-12f;

// The colliders take ray parameters as distances, which holds only for a unit direction.
Ray Unit(const Ray& ray) {
    return Ray::Make(ray.origin, ray.direction);
}

// The largest stretch the matrix gives any axis.
float LargestScale(const Mat4& m) {
    const float sx = glm::dot(Vec3(m[0]), Vec3(m[0]));
    const float sy = glm::dot(Vec3(m[1]), Vec3(m[1]));
    const float sz = glm::dot(Vec3(m[2]), Vec3(m[2]));
    return std::sqrt(std::max({sx, sy, sz}));
}

// Whether a unit ray can meet a ball within maxDistance: a cheap test
// before the exact one.
bool MayHitBall(const Ray& ray, const Vec3& center, float radius, float maxDistance) {
    const Vec3 toCenter = center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // The ball lies wholly behind the start or wholly beyond the reach.
    if (along < -radius || along - radius > maxDistance) {
        return false;
    }
    // By Pythagoras the left side is the squared distance from the center to the ray's line.
    return glm::dot(toCenter, toCenter) - along * along <= radius * radius;
}

}  // namespace

// Remembers the Transform between casts and looks it up again once it is gone, being destroyed or
// no longer on this node. Null means the node has none, and callers then work in world space.
const Transform* Collider::NodeTransform() const {
    if (const Transform* t = _transform.Get();
        t != nullptr && !t->IsDestroying() && &t->GetNode() == &GetNode()) {
        return t;
    }
    Transform* t = Transform::Of(GetNode());
    _transform = Handle<Transform>(t);
    return t;
}

void Collider::OnEnable() {
    GetEngine().Extension<Physics>().Add(*this);
}

void Collider::OnDisable() {
    GetEngine().Extension<Physics>().Remove(*this);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // In the node's space the box is axis-aligned; an affine map keeps the
    // ray parameter, so distances found there are world distances.
    static const Mat4 identity(1);
    const Transform* t = NodeTransform();
    const Mat4& toWorld = t != nullptr ? t->LocalToWorld() : identity;
    // Half the box's diagonal, stretched by the largest scale, reaches every corner: a 2 x 2 x 2
    // box unscaled gets about 1.73.
    const float bound = glm::length(_size) * 0.5f * LargestScale(toWorld);
    if (!MayHitBall(ray, Vec3(toWorld * Vec4(_center, 1)), bound, maxDistance)) {
        return false;
    }
    // Asked for only after the cheap test, since the inverse may have to be computed.
    const Mat4& toLocal = t != nullptr ? t->WorldToLocal() : identity;
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - _center;
    // Left unnormalized on purpose: scaling it to unit length would turn the results into local
    // distances.
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 half = glm::abs(_size) * 0.5f;
    float enter = -Physics::Infinity;
    float leave = Physics::Infinity;
    int enterAxis = -1;
    // Cuts the ray with the pair of faces on each axis. It is in the box from the latest entry to
    // the earliest exit, and misses if the entry comes after the exit. With half size 1, a start
    // at -3 and direction 1, an axis gives 2 and 4.
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs along these faces, so it either stays between them throughout or never gets
        // there.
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
    // The face entered looks against the ray on that axis.
    localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    // Normals map with the inverse transpose.
    const Vec3 normal = glm::transpose(glm::mat3(toLocal)) * localNormal;
    hit.point = ray.GetPoint(enter);
    hit.normal = glm::normalize(normal);
    hit.distance = enter;
    return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = NodeTransform();
    Vec3 center = _center;
    float scale = 1;
    if (t != nullptr) {
        // The world matrix's axes carry the whole scale, parents' included.
        const Mat4& m = t->LocalToWorld();
        center = Vec3(m * Vec4(_center, 1));
        scale = LargestScale(m);
    }
    // A sphere stays a sphere under uneven scale, sized by the largest axis.
    const float radius = std::fabs(_radius) * scale;
    const Vec3 toCenter = ray.origin - center;
    const float c = glm::dot(toCenter, toCenter) - radius * radius;
    if (c <= 0.0f) {
        return false;  // starts inside
    }
    const float b = glm::dot(toCenter, ray.direction);
    // With a unit direction the quadratic reduces to this. Starting 5 away from a radius of 1 and
    // aiming at the center, b = -5 and c = 24, so the root is 1 and the distance 4.
    const float discriminant = b * b - c;
    // A positive b means the ray leads away from the center, and it starts outside.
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
    // Keeps a collider from being listed twice, which would report its hits twice.
    Remove(collider);
    _colliders.emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    // Handles of colliders that no longer exist are dropped along the way.
    std::erase_if(_colliders,
                  [&collider](const Handle<Collider>& h) { return !h.IsValid() || h.Get() == &collider; });
}

// Clears and refills the caller's vector, so repeated casts can reuse its storage.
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
    // Hits at equal distance stay in the order their colliders were added.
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
        // The strict comparison keeps the earlier collider on a tie, matching the first entry of
        // RaycastAll.
        if (collider->Raycast(unit, maxDistance, hit) && (!nearest || hit.distance < nearest->distance)) {
            hit.collider = handle;
            hit.node = Handle<Node>(&collider->GetNode());
            nearest = hit;
        }
    }
    return nearest;
}

}  // namespace engine
