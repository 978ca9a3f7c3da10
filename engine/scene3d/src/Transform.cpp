/*
 * Keeps a node's local position, rotation and scale and derives its world matrix on demand. World
 * climbs to the nearest ancestor with a Transform and recomputes only if the local values, that
 * parent or the parent's stamp changed. World setters convert into the parent's space and end in
 * the local setters. Returned matrix references point into the cache, so later changes show
 * through them after the next read.
 */
#include "scene3d/Transform.h"

#include <cmath>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// A parent axis scaled to nothing cannot be undone, so the result is 0 instead of infinity.
float SafeDivide(float a, float b) {
    return std::fabs(b) > 1e-12f ? a / b : 0.0f;
}
}  // namespace

Transform::Transform(const Vec3& localPosition, const Quat& localRotation, const Vec3& localScale)
    : _localPosition(localPosition), _localRotation(glm::normalize(localRotation)), _localScale(localScale) {}

Transform* Transform::Of(const Node& node) {
    // Transform is final, so an exact type check finds it without a dynamic cast.
    for (const auto& component : node.Components()) {
        const Component& c = *component;
        if (typeid(c) == typeid(Transform) && !c.IsDestroying()) {
            return static_cast<Transform*>(component.get());
        }
    }
    return nullptr;
}

Transform& Transform::Ensure(Node& node) {
    if (Transform* t = Of(node)) {
        return *t;
    }
    return node.AddComponent<Transform>();
}

void Transform::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // World rotations and the matrix are built from this value, so it is kept at unit length.
    _localRotation = glm::normalize(rotation);
    Touch();
}

void Transform::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    Touch();
}

Transform* Transform::Parent() const {
    const Node* direct = GetNode().Parent();
    if (direct == nullptr) {
        return nullptr;
    }
    // Most parents carry a Transform: remember it while it is still theirs.
    if (Transform* seen = _parentSeen.Get();
        seen != nullptr && !seen->IsDestroying() && &seen->GetNode() == direct) {
        return seen;
    }
    Transform* found = FindParent();
    // Only a Transform on the direct parent is remembered. One farther up could be superseded when
    // a node in between gains its own.
    _parentSeen =
        found != nullptr && &found->GetNode() == direct ? Handle<Transform>(found) : Handle<Transform>();
    return found;
}

// Nodes without a Transform are passed over, so their children hang directly off the next ancestor
// that has one.
Transform* Transform::FindParent() const {
    for (const Node* n = GetNode().Parent(); n != nullptr; n = n->Parent()) {
        if (Transform* t = Of(*n)) {
            return t;
        }
    }
    return nullptr;
}

const Transform::WorldCache& Transform::World() const {
    // The parent is brought up to date first, since its stamp tells whether this cache is stale.
    Transform* parent = Parent();
    const WorldCache* up = parent != nullptr ? &parent->World() : nullptr;
    const uint64_t parentStamp = up != nullptr ? up->stamp : 0;
    // The handle check also catches a parent freed and another made at its address.
    const bool sameParent = parent == nullptr ? _world.parent == Handle<Transform>()
                                              : _world.parent.IsValid() && _world.parent.Get() == parent;
    // Stamp 0 means never computed.
    if (!_localChanged && _world.stamp != 0 && sameParent && parentStamp == _world.parentStamp) {
        return _world;
    }
    // Scale applies first, then rotation, then translation: scale 2 and position 1 take a point at
    // 1 to 3.
    Mat4 local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation);
    local = glm::scale(local, _localScale);
    if (up != nullptr) {
        _world.matrix = up->matrix * local;
        _world.rotation = glm::normalize(up->rotation * _localRotation);
        // A plain product per axis, which leaves out the shear that a rotated child of an unevenly
        // scaled parent gets in its matrix.
        _world.lossyScale = up->lossyScale * _localScale;
    } else {
        _world.matrix = local;
        _world.rotation = _localRotation;
        _world.lossyScale = _localScale;
    }
    _world.parent = Handle<Transform>(parent);
    _world.parentStamp = parentStamp;
    // The new stamp makes the children and the cached inverse out of date without visiting them.
    ++_world.stamp;
    _localChanged = false;
    return _world;
}

Vec3 Transform::Position() const {
    return Vec3(World().matrix[3]);
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return World().rotation;
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::LossyScale() const {
    return World().lossyScale;
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 direction = worldPoint - Position();
    // A point at the Transform's own position gives no direction, so the rotation stays.
    if (glm::length(direction) > 1e-6f) {
        SetRotation(LookRotation(direction, worldUp));
    }
}

const Mat4& Transform::LocalToWorld() const {
    return World().matrix;
}

const Mat4& Transform::WorldToLocal() const {
    const WorldCache& world = World();
    // The inverse is computed at most once per stamp, and only when asked for.
    if (world.inverseStamp != world.stamp) {
        _world.inverse = glm::inverse(world.matrix);
        _world.inverseStamp = world.stamp;
    }
    return _world.inverse;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1));
}

Vec3 Transform::TransformVector(const Vec3& local) const {
    // A w of 0 leaves out the translation, as suits directions and offsets; points use 1.
    return Vec3(LocalToWorld() * Vec4(local, 0));
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    return Vec3(WorldToLocal() * Vec4(world, 0));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Node* parentNode = parent != nullptr ? &parent->GetNode() : nullptr;
    // Compares direct parent nodes, so setting the present parent again changes nothing.
    if (parentNode == GetNode().Parent()) {
        return;
    }
    if (!worldPositionStays) {
        GetNode().SetParent(parentNode);
        return;
    }
    // The world values must be read before the node moves, as they depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    GetNode().SetParent(parentNode);
    SetPosition(position);
    SetRotation(rotation);
    const Transform* newParent = Parent();
    const Vec3 parentScale = newParent != nullptr ? newParent->LossyScale() : Vec3(1);
    // World scale 2 under a parent scaled by 4 becomes a local 0.5.
    SetLocalScale({SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)});
}

}  // namespace engine
