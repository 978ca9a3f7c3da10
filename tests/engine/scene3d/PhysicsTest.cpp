/*
 * Casts rays at boxes and spheres and checks which are hit, in what order, how far away and with
 * what surface normal. Each test places named shapes, mostly along the z axis, and sends a ray
 * from the origin down +Z, so the expected distances are simple sums. Later tests move, turn,
 * disable or destroy shapes between casts, which shows that a query answers for the scene as it is
 * at that moment.
 */
#include "scene3d/Physics.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Scene.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;

namespace {

struct PhysicsTest : ::testing::Test {
    testing_support::TestEngine engine;
    Scene* scene = nullptr;
    const Ray forward = Ray::Make({0, 0, 0}, {0, 0, 1});

    PhysicsTest() {
        scene = &engine.LoadScene([](Scene&) {});
    }
    Physics& World() { return engine->Extension<Physics>(); }
    // The collider keeps its default unit size, so a box at z 5 has its near face at 4.5; larger
    // boxes come from the scale.
    Node& Box(const char* name, const Vec3& position, const Quat& rotation = QuatIdentity,
              const Vec3& scale = Vec3(1)) {
        Node& node = scene->CreateRoot(name);
        node.AddComponent<Transform>(position, rotation, scale);
        node.AddComponent<BoxCollider>();
        return node;
    }
    Node& Ball(const char* name, const Vec3& position, float radius, const Vec3& scale = Vec3(1)) {
        Node& node = scene->CreateRoot(name);
        node.AddComponent<Transform>(position, QuatIdentity, scale);
        node.AddComponent<SphereCollider>(radius);
        return node;
    }
    // Keeps the order of the hits, so comparing names checks the sorting as well. Each hit must
    // have a node.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const auto& hit : hits) {
            names.push_back(hit.node->Name());
        }
        return names;
    }
};

TEST_F(PhysicsTest, RaycastAll_ReturnsEveryHitNearestFirstWithinTheDistance) {
    // Created out of order on purpose: the hits lie at 19.5, 4.5 and 13, so creation order would
    // fail. "Aside" begins at x 2.5 and is missed.
    Box("Far", {0, 0, 20});
    Box("Near", {0, 0, 5});
    Ball("Ball", {0, 0, 15}, 2);
    Box("Aside", {3, 0, 10});
    const auto hits = World().RaycastAll(forward);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Ball", "Far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_TRUE(Near(hits[0].point, {0, 0, 4.5f}));
    EXPECT_TRUE(Near(hits[0].normal, {0, 0, -1}));
    EXPECT_FLOAT_EQ(hits[1].distance, 13.0f);
    EXPECT_TRUE(Near(hits[1].normal, {0, 0, -1}));
    EXPECT_EQ(hits[1].collider.Get(), hits[1].node->GetComponent<Collider>());
    // The limit applies to the point of impact: 13.5 reaches the ball at 13 but not the far box at
    // 19.5, and 4 stops short of the first face.
    EXPECT_EQ(Names(World().RaycastAll(forward, 13.5f)), (std::vector<std::string>{"Near", "Ball"}));
    EXPECT_TRUE(World().RaycastAll(forward, 4.0f).empty());
    // The distance stays in world units: 4.5, not the 1.5 steps of a direction of length 3.
    const auto nearest = World().Raycast(Ray{{0, 0, 0}, {0, 0, 3}});  // direction need not be unit
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->node->Name(), "Near");
    EXPECT_FLOAT_EQ(nearest->distance, 4.5f);
}

TEST_F(PhysicsTest, ShapesFollowTheirTransformsRotationAndScale) {
    // A unit box scaled 2 and turned 45 degrees presents an edge at sqrt 2.
    Box("Turned", {0, 0, 10}, Euler(0, 45, 0), Vec3(2));
    auto hits = World().RaycastAll(forward);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 10 - 1.41421f, 1e-4f);
    // A sphere takes the largest axis of its scale.
    Node& ball = Ball("Ball", {0, 0, 5}, 0.5f, {1, 3, 1});
    hits = World().RaycastAll(forward);
    ASSERT_EQ(hits.size(), 2u);
    // The radius is 0.5 * 3 = 1.5, so the front lies at 5 - 1.5.
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
    // Moving a parent moves the shape.
    Node& holder = scene->CreateRoot("Holder");
    Transform& holderPose = holder.AddComponent<Transform>();
    // The holder still stands at the origin unturned, so taking the ball in does not shift it.
    ball.SetParent(&holder);
    holderPose.SetLocalPosition({0, 0, 2});  // the ball now sits at z 7
    hits = World().RaycastAll(forward);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Ball", "Turned"}));
    // The ball keeps its radius of 1.5 under the holder: 7 - 1.5.
    EXPECT_NEAR(hits[0].distance, 5.5f, 1e-4f);
    // Raised by 3, the ball reaches down to y 1.5 only, so the ray passes below it.
    holderPose.SetLocalPosition({0, 3, 0});
    EXPECT_EQ(Names(World().RaycastAll(forward)), (std::vector<std::string>{"Turned"}));
}

TEST_F(PhysicsTest, CenterOffsetsAndNormalsOfRotatedFaces) {
    Node& node = scene->CreateRoot("Offset");
    node.AddComponent<Transform>(Vec3(0, 0, 10), Euler(0, 90, 0));
    node.AddComponent<BoxCollider>(Vec3(1, 1, 4), Vec3(0, 0, 0));
    // Turned 90 degrees, the long side lies across the ray: front face at 10 - 0.5.
    auto hits = World().RaycastAll(forward);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_TRUE(Near(hits[0].normal, {0, 0, -1}));
    // The box now spans x -1 to 3, where it was -2 to 2. The ray at -1.6 proves the shift, as it
    // would have hit before; the one at 1.4 hits either way.
    node.GetComponent<BoxCollider>()->SetCenter({0, 0, 1});  // local +Z is world +X
    EXPECT_TRUE(World().RaycastAll(forward).size() == 1u);
    EXPECT_TRUE(World().RaycastAll(Ray::Make({1.4f, 0, 0}, {0, 0, 1})).size() == 1u);
    EXPECT_TRUE(World().RaycastAll(Ray::Make({-1.6f, 0, 0}, {0, 0, 1})).empty());
    // A ray along a face plane's side misses: parallel and outside the slab.
    EXPECT_TRUE(World().RaycastAll(Ray::Make({0, 0.6f, 0}, {0, 0, 1})).empty());
}

TEST_F(PhysicsTest, RayFromInsideOrBehindDoesNotHit) {
    // The ray starts within the box, whose half side is 2, and within the ball of radius 3.
    // Leaving through their far sides does not count as a hit.
    Box("Around", {0, 0, 0}, QuatIdentity, Vec3(4));
    Ball("Enclosing", {0, 0, 0}, 3);
    Box("Behind", {0, 0, -10});
    EXPECT_TRUE(World().RaycastAll(forward).empty());
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveNodesTakePart) {
    Node& a = Box("A", {0, 0, 5});
    Node& b = Box("B", {0, 0, 8});
    EXPECT_EQ(World().ColliderCount(), 2u);
    // Two separate ways to drop out, the component and its node, and each must be undone the same
    // way.
    a.GetComponent<Collider>()->SetEnabled(false);
    b.SetActive(false);
    EXPECT_TRUE(World().RaycastAll(forward).empty());
    b.SetActive(true);
    EXPECT_EQ(Names(World().RaycastAll(forward)), (std::vector<std::string>{"B"}));
    a.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Names(World().RaycastAll(forward)), (std::vector<std::string>{"A", "B"}));
    a.Destroy();
    // A destroyed node goes when the engine works through its queue, so the count is read after a
    // step.
    engine->Step();
    EXPECT_EQ(World().ColliderCount(), 1u);
    // A collider on a node without a Transform sits at the origin of the world.
    Node& bare = scene->CreateRoot("Bare");
    bare.AddComponent<SphereCollider>(1.0f, Vec3(0, 0, 3));
    EXPECT_EQ(Names(World().RaycastAll(forward)), (std::vector<std::string>{"Bare", "B"}));
    // A Transform added later moves it.
    EXPECT_TRUE(World().Raycast(forward).has_value());
    // The cast just before has already placed the collider without a Transform, so this fails if
    // that placement is kept. The ball moves to y 5, clear of the ray.
    bare.AddComponent<Transform>(Vec3(0, 5, 0));
    EXPECT_EQ(Names(World().RaycastAll(forward)), (std::vector<std::string>{"B"}));
    Transform::Of(bare)->SetLocalPosition({0, 0, 0});
    // Filled with five blank hits to show that the call replaces what the vector held and does not
    // append.
    std::vector<RaycastHit> reused(5);
    World().RaycastAll(forward, 3.0f, reused);
    EXPECT_EQ(Names(reused), (std::vector<std::string>{"Bare"}));
}

}  // namespace
