#include "math/Rotation.h"

#include <gtest/gtest.h>

#include "MathExpect.h"

using namespace engine;
using math_test::Near;
using math_test::SameRotation;

namespace {

struct TurnCase {
    Vec3 euler;
    Vec3 input;
    Vec3 expected;  // worked out by hand from the convention
};

class EulerTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurns, RotateAxesAsTheConventionSays) {
    const TurnCase& c = GetParam();
    EXPECT_TRUE(Near(Euler(c.euler) * c.input, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Convention, EulerTurns,
    ::testing::Values(TurnCase{{0, 90, 0}, Axis::Forward, Axis::Right},  // heading right
                      TurnCase{{90, 0, 0}, Axis::Forward, -Axis::Up},    // pitch looks down
                      TurnCase{{0, 0, 90}, Axis::Right, Axis::Up},       // roll
                      TurnCase{{45, 0, 0}, Axis::Forward, Vec3(0, -0.70710678f, 0.70710678f)},
                      // Order: X before Y. Pitch down, then heading keeps it down.
                      // (Y before X would give right.)
                      TurnCase{{90, 90, 0}, Axis::Forward, -Axis::Up},
                      // Order: Z before Y. Roll lifts right to up, heading keeps it.
                      // (Y before Z would give back.)
                      TurnCase{{0, 90, 90}, Axis::Right, Axis::Up},
                      // Order: Z before X. Roll lifts right to up, pitch tips up to forward.
                      TurnCase{{90, 0, 90}, Axis::Right, Axis::Forward}));

struct EulerCase {
    Vec3 in;
    Vec3 readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, ComesBackIn0To360) {
    const EulerCase& c = GetParam();
    const Vec3 e = EulerAngles(Euler(c.in));
    EXPECT_TRUE(Near(e, c.readBack, 2e-3f));
    EXPECT_TRUE(SameRotation(Euler(e), Euler(c.in)));
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-30, 200, 45}, {330, 200, 45}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{0, 720, -1}, {0, 0, 359}},
                                           // Pitch past 90 reads back as the same turn the other way.
                                           EulerCase{{100, 0, 0}, {80, 180, 180}},
                                           // Straight down: roll folds into heading.
                                           EulerCase{{90, 30, 20}, {90, 10, 0}}));

TEST(RotationTest, AngleBetweenRotationsAndDirections) {
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Angle(QuatIdentity, Euler(0, 180, 0)), 180.0f, 1e-2f);
    EXPECT_NEAR(Angle(Euler(30, 0, 0), Euler(30, 0, 0)), 0.0f, 1e-2f);
    EXPECT_NEAR(Angle(Axis::Forward, Vec3(1, 0, 1)), 45.0f, 1e-4f);
    EXPECT_NEAR(Angle(Axis::Forward, -Axis::Forward), 180.0f, 1e-4f);
    EXPECT_EQ(Angle(Vec3(0), Axis::Up), 0.0f);
}

TEST(RotationTest, RotateTowardsStepsByAtMostTheLimitAndLands) {
    const Quat from = Euler(0, 0, 0);
    const Quat to = Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(RotateTowards(from, to, 30), Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(RotateTowards(from, to, 200), to));
    EXPECT_TRUE(SameRotation(RotateTowards(from, to, -5), from));
    // The short way: from 350 to 10 heading passes through 0.
    EXPECT_TRUE(SameRotation(RotateTowards(Euler(0, 350, 0), Euler(0, 10, 0), 10), QuatIdentity));
}

TEST(RotationTest, SlerpTakesTheShortWayAndClamps) {
    EXPECT_TRUE(SameRotation(Slerp(Euler(0, 350, 0), Euler(0, 30, 0), 0.25f), QuatIdentity));
    const Quat negated = -Euler(0, 90, 0);  // the same rotation, other hemisphere
    EXPECT_TRUE(SameRotation(Slerp(QuatIdentity, negated, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Slerp(QuatIdentity, Euler(0, 90, 0), 2.0f), Euler(0, 90, 0)));
}

TEST(RotationTest, LookRotationPointsForwardAndKeepsUpUp) {
    const Quat q = LookRotation(Vec3(1, 0, 0));
    EXPECT_TRUE(SameRotation(q, Euler(0, 90, 0)));
    // Looking 45 degrees down is a pitch of 45.
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(0, -1, 1)), Euler(45, 0, 0)));
    // Any forward: the rotation's forward matches it and its up leans to Y.
    const Vec3 forward = glm::normalize(Vec3(-2, 1, 3));
    const Quat r = LookRotation(forward);
    EXPECT_TRUE(Near(r * Axis::Forward, forward));
    EXPECT_NEAR(glm::dot(r * Axis::Right, Axis::Up), 0.0f, 1e-5f);
    EXPECT_GT((r * Axis::Up).y, 0.0f);
    // Another up rolls the view: up along +X is a roll of -90.
    EXPECT_TRUE(SameRotation(LookRotation(Axis::Forward, Axis::Right), Euler(0, 0, 270)));
    // Degenerate cases stay valid rotations.
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(0)), QuatIdentity));
    EXPECT_TRUE(Near(LookRotation(-Axis::Up) * Axis::Forward, -Axis::Up));
    EXPECT_NEAR(glm::length(LookRotation(Axis::Up)), 1.0f, 1e-5f);
}

TEST(RotationTest, FromToRotationTurnsOneDirectionIntoAnother) {
    EXPECT_TRUE(Near(FromToRotation(Axis::Forward, Axis::Right) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(FromToRotation(Axis::Up, -Axis::Up) * Axis::Up, -Axis::Up));
    EXPECT_TRUE(Near(FromToRotation(Vec3(0, 0, 2), Vec3(0, 3, 0)) * Axis::Forward, Axis::Up));
}

TEST(RotationTest, AngleAxisAndWrap) {
    EXPECT_TRUE(SameRotation(AngleAxis(90, Vec3(0, 5, 0)), Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(AngleAxis(90, Vec3(0)), QuatIdentity));
    EXPECT_EQ(Wrap360(-90), 270.0f);
    EXPECT_EQ(Wrap360(360), 0.0f);
    EXPECT_EQ(Wrap360(-0.0f), 0.0f);
    EXPECT_NEAR(Wrap360(725), 5.0f, 1e-4f);
}

}  // namespace
