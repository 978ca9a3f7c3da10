/*
 * Checks how a Transform's world pose follows from its ancestors' poses and what setters,
 * reparenting and sibling moves do to it. The fixture builds a parent and child whose pose
 * (heading 90, scale 2) makes a skipped rotation, scale or offset show up as a wrong number. Most
 * tests read a world value first, so that a cached pose exists, then change something up the tree
 * and read again. Node and Transform are two views of one tree: a move through either must show in
 * both.
 */
#include "scene3d/Transform.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Scene.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;
using math_test::SameRotation;

namespace {

// The heading maps (x, y, z) to (z, y, -x), which is enough to check the expected numbers by hand.
// The child's world position is (10,0,0) + 2 * (1,0,0) = (12,0,0).
struct TransformTest : ::testing::Test {
    testing_support::TestEngine engine;
    Scene* scene = nullptr;
    Transform* parent = nullptr;  // at (10, 0, 0), heading 90, scale 2
    Transform* child = nullptr;   // local (0, 0, 1)

    // The pointers are filled in by the LoadScene callback. The tests use them without stepping a
    // frame first, so they rely on that callback having run by the time LoadScene returns.
    TransformTest() {
        scene = &engine.LoadScene([this](Scene& s) {
            Node& p = s.CreateRoot("Parent");
            parent = &p.AddComponent<Transform>(Vec3(10, 0, 0), Euler(0, 90, 0), Vec3(2));
            child = &p.AddChild("Child").AddComponent<Transform>(Vec3(0, 0, 1));
        });
    }
};

TEST_F(TransformTest, WorldComposesParentScaleRotationAndPosition) {
    // (10,0,0) + heading-90 of (0,0,1) scaled by 2 = (12,0,0)
    EXPECT_TRUE(Near(child->Position(), {12, 0, 0}));
    EXPECT_TRUE(SameRotation(child->Rotation(), Euler(0, 90, 0)));
    EXPECT_TRUE(Near(child->LossyScale(), Vec3(2)));
    EXPECT_TRUE(Near(child->Forward(), Axis::Right));
    EXPECT_TRUE(Near(child->Right(), -Axis::Forward));
    EXPECT_TRUE(Near(child->Up(), Axis::Up));
    EXPECT_EQ(child->Parent(), parent);
}

// Parent() skips nodes that have no Transform and gives the nearest ancestor that has one, or null
// if there is none.
TEST_F(TransformTest, NodeWithoutTransformCountsAsIdentity) {
    Node& bare = parent->GetNode().AddChild("Bare");
    Transform& leaf = bare.AddChild("Leaf").AddComponent<Transform>(Vec3(0, 0, 1));
    EXPECT_EQ(leaf.Parent(), parent);
    EXPECT_TRUE(Near(leaf.Position(), {12, 0, 0}));
    Node& loose = scene->CreateRoot("Loose");
    Transform& alone = loose.AddChild("Alone").AddComponent<Transform>(Vec3(1, 2, 3));
    EXPECT_EQ(alone.Parent(), nullptr);
    EXPECT_TRUE(Near(alone.Position(), {1, 2, 3}));
    // A Transform added to the bare node later takes part at once.
    EXPECT_TRUE(Near(leaf.Position(), {12, 0, 0}));
    // The leaf's position was read just before, so this also checks that adding a component in
    // between drops the cached value. The bare node lands at (10,0,0) + 2 * (0,5,0) = (10,10,0),
    // and the leaf 2 further along x.
    bare.AddComponent<Transform>(Vec3(0, 5, 0));
    EXPECT_TRUE(Near(leaf.Position(), {12, 10, 0}));
}

TEST_F(TransformTest, ParentTransformRemovedHandsOverToTheNextAncestor) {
    Transform& grandchild = child->GetNode().AddChild("Grandchild").AddComponent<Transform>(Vec3(0, 1, 0));
    EXPECT_TRUE(Near(grandchild.Position(), {12, 2, 0}));
    // Only the component goes, not its node, so the grandchild survives with its local (0,1,0).
    // Measured from the parent that gives (10,0,0) + 2 * (0,1,0) = (10,2,0). The tree is looked at
    // after a Step, once the removal has been carried out.
    child->Destroy();
    engine->Step();
    EXPECT_EQ(grandchild.Parent(), parent);
    EXPECT_TRUE(Near(grandchild.Position(), {10, 2, 0}));
}

// Each read fills the cache that the next setter has to invalidate, two levels down for changes to
// the parent. Leaving out the reads in between would hide a stale cache.
TEST_F(TransformTest, CachedWorldFollowsParentAndGrandparentChanges) {
    Transform& grandchild = child->GetNode().AddChild("Grandchild").AddComponent<Transform>(Vec3(0, 1, 0));
    EXPECT_TRUE(Near(grandchild.Position(), {12, 2, 0}));
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Near(grandchild.Position(), {2, 2, 0}));
    EXPECT_TRUE(Near(child->Position(), {2, 0, 0}));
    // Without the heading the child's offset points along z again: child (0,0,2), grandchild 2
    // above it.
    parent->SetLocalRotation(QuatIdentity);
    EXPECT_TRUE(Near(grandchild.Position(), {0, 2, 2}));
    parent->SetLocalScale(Vec3(1));
    EXPECT_TRUE(Near(grandchild.Position(), {0, 1, 1}));
    child->SetLocalEulerAngles({90, 0, 0});  // pitch down turns the child's up into forward
    EXPECT_TRUE(Near(grandchild.Position(), {0, 0, 2}));
    EXPECT_TRUE(Near(grandchild.InverseTransformPoint({0, 0, 2}), {0, 0, 0}));
}

// One way of moving the child from the fixture's parent to another one, with the pose it must have
// afterwards.
struct ReparentCase {
    const char* name;
    bool throughNode;         // Node::SetParent rather than Transform::SetParent
    bool worldPositionStays;  // Transform::SetParent only
    Vec3 expectedPosition;
    Vec3 expectedLocalPosition;
    Vec3 expectedLocalScale;
};

class Reparent : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

// The new parent stands at (0,5,0) without rotation or scale. Keeping the local pose gives (0,5,0)
// + (0,0,1) = (0,5,1); keeping the world pose gives local (12,0,0) - (0,5,0) = (12,-5,0), and the
// old parent's scale of 2 moves into the child's own scale.
TEST_P(Reparent, KeepsWorldOrLocalPoseAsAsked) {
    const ReparentCase& c = GetParam();
    Transform& other = scene->CreateRoot("Other").AddComponent<Transform>(Vec3(0, 5, 0));
    EXPECT_TRUE(Near(child->Position(), {12, 0, 0}));  // cached before the move
    if (c.throughNode) {
        child->GetNode().SetParent(&other.GetNode());
    } else {
        child->SetParent(&other, c.worldPositionStays);
    }
    EXPECT_EQ(child->Parent(), &other);
    EXPECT_TRUE(Near(child->Position(), c.expectedPosition));
    EXPECT_TRUE(Near(child->LocalPosition(), c.expectedLocalPosition));
    EXPECT_TRUE(Near(child->LocalScale(), c.expectedLocalScale));
    // Moving the old parent no longer moves it; moving the new one does.
    parent->SetLocalPosition({-50, 0, 0});
    EXPECT_TRUE(Near(child->Position(), c.expectedPosition));
    // The new parent rises by 1 without scale, so the child rises by exactly 1 in all three cases.
    other.SetLocalPosition({0, 6, 0});
    EXPECT_TRUE(Near(child->Position(), c.expectedPosition + Vec3(0, 1, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Reparent,
    ::testing::Values(ReparentCase{"NodeKeepsLocal", true, false, {0, 5, 1}, {0, 0, 1}, Vec3(1)},
                      ReparentCase{"LocalStays", false, false, {0, 5, 1}, {0, 0, 1}, Vec3(1)},
                      ReparentCase{"WorldStays", false, true, {12, 0, 0}, {12, -5, 0}, Vec3(2)}),
    [](const auto& info) { return std::string(info.param.name); });

// With the second argument left out, SetParent keeps the world pose, so the former world values
// become the local ones.
TEST_F(TransformTest, SetParentToNullMakesARootKeepingWorldPose) {
    child->SetParent(nullptr);
    EXPECT_EQ(child->GetNode().Parent(), nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_TRUE(Near(child->LocalPosition(), {12, 0, 0}));
    EXPECT_TRUE(SameRotation(child->LocalRotation(), Euler(0, 90, 0)));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3(2)));
    // The old parent going away changes nothing.
    parent->GetNode().Destroy();
    engine->Step();
    EXPECT_TRUE(Near(child->Position(), {12, 0, 0}));
}

TEST_F(TransformTest, WorldSettersUnderRotatedScaledParentReadBack) {
    child->SetPosition({4, 3, -2});
    EXPECT_TRUE(Near(child->Position(), {4, 3, -2}));
    // local = inverse(heading 90) of ((4,3,-2) - (10,0,0)) / 2 = (1, 1.5, -3)
    EXPECT_TRUE(Near(child->LocalPosition(), {1, 1.5f, -3}));
    child->SetRotation(Euler(0, 0, 0));
    // No world rotation under a heading of 90 needs a local heading of -90, which reads back as
    // 270.
    EXPECT_TRUE(SameRotation(child->LocalRotation(), Euler(0, -90, 0)));
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {0, 270, 0}, 1e-3f));
    child->SetWorldEulerAngles({30, 0, 0});
    EXPECT_TRUE(Near(child->WorldEulerAngles(), {30, 0, 0}, 1e-3f));
}

// Angles are not returned as they were set but brought into one turn: -60 + 360 = 300, -45 + 360 =
// 315, 370 - 360 = 10.
TEST_F(TransformTest, LocalEulerAnglesReadBackIn0To360) {
    child->SetLocalEulerAngles({-60, -45, 370});
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {300, 315, 10}, 1e-3f));
}

TEST_F(TransformTest, PointDirectionAndVectorConversions) {
    const Vec3 local{1, 2, 3};
    const Vec3 world = child->TransformPoint(local);
    // child at (12,0,0) with heading 90, scale 2: (1,2,3) -> (12 + 6, 4, -2)
    EXPECT_TRUE(Near(world, {18, 4, -2}));
    EXPECT_TRUE(Near(child->InverseTransformPoint(world), local));
    // Directions are only rotated, vectors are rotated and scaled, and neither is moved by the
    // position; points get all three.
    EXPECT_TRUE(Near(child->TransformDirection(Axis::Forward), Axis::Right));  // no scale
    EXPECT_TRUE(Near(child->TransformVector(Axis::Forward), {2, 0, 0}));
    EXPECT_TRUE(Near(child->InverseTransformVector({2, 0, 0}), Axis::Forward));
    EXPECT_TRUE(Near(child->InverseTransformDirection(Axis::Right), Axis::Forward));
    // Parent space conversion: a world point into the parent's space.
    EXPECT_TRUE(Near(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
}

TEST_F(TransformTest, LookAtTurnsForwardToThePoint) {
    Transform& eye = scene->CreateRoot("Eye").AddComponent<Transform>(Vec3(0, 10, 0));
    // The target lies 10 ahead and 10 below, so the eye pitches down by 45.
    eye.LookAt({0, 0, 10});
    EXPECT_TRUE(SameRotation(eye.Rotation(), Euler(45, 0, 0)));
    eye.LookAt({0, 10, 0});  // its own position: unchanged
    EXPECT_TRUE(SameRotation(eye.Rotation(), Euler(45, 0, 0)));
    // The child's parent has a heading of 90, so facing world forward shows that LookAt sets the
    // world rotation, not the local one.
    child->LookAt({12, 0, 5});
    EXPECT_TRUE(Near(child->Forward(), Axis::Forward));
}

// The order starts as Child, Second, Third and becomes Third, Child, Second, then Third, Second,
// Child, and at last Second, Third, Child.
TEST_F(TransformTest, SiblingOrderFollowsTheNodeTree) {
    Node& p = parent->GetNode();
    Transform& second = p.AddChild("Second").AddComponent<Transform>();
    Transform& third = p.AddChild("Third").AddComponent<Transform>();
    EXPECT_EQ(child->SiblingIndex(), 0);
    EXPECT_EQ(third.SiblingIndex(), 2);
    third.SetAsFirstSibling();
    EXPECT_EQ(p.Child(0).Name(), "Third");
    child->SetAsLastSibling();
    EXPECT_EQ(p.Child(2).Name(), "Child");
    second.SetSiblingIndex(0);
    EXPECT_EQ(p.Child(0).Name(), "Second");
    EXPECT_EQ(Transform::Of(p.Child(1)), &third);
    // Ensure gives back the Transform already on the node instead of adding another.
    EXPECT_EQ(&Transform::Ensure(p.Child(1)), &third);
}

}  // namespace
