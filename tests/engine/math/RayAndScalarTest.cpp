/*
 * Pins down rays, planes and scalar helpers with inputs whose results can be worked out by hand,
 * including edges such as zero lengths, equal ends and overshooting steps.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "math/Ray.h"
#include "math/Scalar.h"

using namespace engine;
using math_test::Near;

namespace {

TEST(RayTest, MakeNormalisesAndGetPointWalksTheDirection) {
    const Ray ray = Ray::Make({1, 2, 3}, {0, 0, 10});
    EXPECT_TRUE(Near(ray.direction, {0, 0, 1}));
    // The direction was scaled to length 1, so 2.5 is a true distance: z = 3 + 2.5 = 5.5.
    EXPECT_TRUE(Near(ray.GetPoint(2.5f), {1, 2, 5.5f}));
}

TEST(RayTest, PlaneRaycastHitsAheadOnlyAndNotWhenParallel) {
    const Plane ground = Plane::FromNormalAndPoint({0, 2, 0}, {0, -1, 0});
    // The normal of length 2 has to be normalised: y = 3 lies 4 above the plane at y = -1, not 8.
    EXPECT_NEAR(ground.SignedDistance({4, 3, 0}), 4.0f, 1e-5f);
    const auto hit = ground.Raycast(Ray::Make({0, 9, 0}, {0, -1, 1}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(Near(Ray::Make({0, 9, 0}, {0, -1, 1}).GetPoint(*hit), {0, -1, 10}));
    EXPECT_FALSE(ground.Raycast(Ray::Make({0, 9, 0}, {0, 1, 0})).has_value());
    EXPECT_FALSE(ground.Raycast(Ray::Make({0, 9, 0}, {1, 0, 0})).has_value());
}

TEST(ScalarTest, HelpersAtAndAroundTheirEdges) {
    EXPECT_EQ(Clamp01(-1), 0.0f);
    EXPECT_EQ(Clamp01(0.4f), 0.4f);
    EXPECT_EQ(Clamp01(3), 1.0f);
    EXPECT_EQ(MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(MoveTowards(0, -10, 3), -3.0f);
    // A full step would reach 12, so the result stops at the target.
    EXPECT_EQ(MoveTowards(9, 10, 3), 10.0f);
    EXPECT_NEAR(Repeat(7.5f, 3), 1.5f, 1e-5f);
    // Negative input wraps upwards: -0.5 + 3 = 2.5.
    EXPECT_NEAR(Repeat(-0.5f, 3), 2.5f, 1e-5f);
    EXPECT_EQ(Repeat(1, 0), 0.0f);
    // The chest pulse: rises to the length, falls back, period twice the length.
    EXPECT_NEAR(PingPong(0.35f, 0.7f), 0.35f, 1e-5f);
    EXPECT_NEAR(PingPong(0.7f, 0.7f), 0.7f, 1e-5f);
    // Past the length it runs back: 1.4 - 1.05 = 0.35.
    EXPECT_NEAR(PingPong(1.05f, 0.7f), 0.35f, 1e-5f);
    EXPECT_NEAR(PingPong(1.4f, 0.7f), 0.0f, 1e-5f);
    EXPECT_NEAR(InverseLerp(2, 4, 3), 0.5f, 1e-6f);
    // Equal ends leave no range to divide by, and the result is 0.
    EXPECT_EQ(InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(InverseLerp(2, 4, 9), 1.0f);
}

}  // namespace
