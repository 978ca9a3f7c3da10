#pragma once
// Transform: a node's place in space, as a component holding the local
// position, rotation and scale relative to the nearest ancestor that has a
// Transform (a node without one counts as the identity).
//
// The hierarchy itself is the node tree (parent, ordered children); world
// values are composed up that tree. They are cached and checked against the
// ancestors on every read, so they stay right after a parent moves or the
// node is re-parented, whether through Transform::SetParent or Node::SetParent.
// Conventions are those of math/Rotation.h (left-handed, Y up, Z forward,
// degrees, Euler Z then X then Y).

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Rotation.h"
#include "math/Types.h"

namespace engine {

class Transform final : public Component {
  public:
    Transform() = default;
    explicit Transform(const Vec3& localPosition, const Quat& localRotation = QuatIdentity,
                       const Vec3& localScale = Vec3(1));

    // The node's Transform, or null; Ensure adds one when missing.
    static Transform* Of(const Node& node);
    static Transform& Ensure(Node& node);

    // --- Local (relative to Parent()) ---
    const Vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return EulerAngles(_localRotation); }  // each in 0..360
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& scale);

    // --- World ---
    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 WorldEulerAngles() const { return EulerAngles(Rotation()); }
    void SetWorldEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    // The product of the scales up the tree (exact without rotated non-uniform scales).
    Vec3 LossyScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    // Turns forward toward a world point, up as close to worldUp as possible.
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Axis::Up);

    // --- Conversions between this node's space and the world ---
    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }  // rotation only
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
    Vec3 TransformVector(const Vec3& local) const;  // rotation and scale
    Vec3 InverseTransformVector(const Vec3& world) const;

    // --- Hierarchy ---
    // The nearest ancestor's Transform, or null.
    Transform* Parent() const;
    // Moves the node under parent's node (null: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept and
    // the local values change; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int SiblingIndex() const { return GetNode().SiblingIndex(); }
    void SetSiblingIndex(int index) { GetNode().SetSiblingIndex(index); }
    void SetAsFirstSibling() { GetNode().SetAsFirstSibling(); }
    void SetAsLastSibling() { GetNode().SetAsLastSibling(); }

  private:
    struct WorldCache {
        Mat4 matrix{1};
        Mat4 inverse{1};
        Quat rotation{1, 0, 0, 0};
        Vec3 lossyScale{1};
        uint64_t stamp = 0;  // bumped whenever the cache is recomputed
        uint64_t inverseStamp = 0;
        Handle<Transform> parent;  // the parent this was composed with
        uint64_t parentStamp = 0;
    };

    // Recomputes the cache when this node, its ancestors or the tree changed.
    const WorldCache& World() const;
    Transform* FindParent() const;
    void Touch() { _localChanged = true; }

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable WorldCache _world;
    // The Transform of the direct parent node, when it has one: checked on use.
    mutable Handle<Transform> _parentSeen;
    mutable bool _localChanged = true;
};

// The Transform of a node, or null: a shorthand for Transform::Of.
inline Transform* TransformOf(const Node& node) {
    return Transform::Of(node);
}

}  // namespace engine
