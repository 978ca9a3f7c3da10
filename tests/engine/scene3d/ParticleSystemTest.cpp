/*
 * Runs particle systems frame by frame in an empty scene and checks how many particles live and
 * where they go. Each test builds a system from settings, steps the engine at 60 frames a second
 * and compares counts with rate times time. Settings left out keep their defaults, among them a
 * lifetime of five seconds, long enough that no particle dies in the tests that count emissions
 * exactly.
 */
#include "scene3d/ParticleSystem.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Scene.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;

namespace {

struct ParticleSystemTest : ::testing::Test {
    testing_support::TestEngine engine;  // 60 frames a second
    Scene* scene = nullptr;

    ParticleSystemTest() {
        scene = &engine.LoadScene([](Scene&) {});
    }
    // The Transform goes on first: a burst can come out as the system is added, and it has to
    // start from this pose.
    ParticleSystem& Make(ParticleSettings settings, const Vec3& at = Vec3(0),
                         const Quat& turn = QuatIdentity) {
        Node& node = scene->CreateRoot("Splash");
        node.AddComponent<Transform>(at, turn);
        return node.AddComponent<ParticleSystem>(settings);
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeEmittingAtItsRateWithABurst) {
    // The burst of 3 is there before any frame has run; one second at 10 a second then makes 13.
    ParticleSystem& ps = Make({.emissionRate = 10, .burst = 3});
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 3u);
    engine->StepFrames(60);
    EXPECT_EQ(ps.ParticleCount(), 13u);
    ParticleSystem& idle = Make({.playOnAwake = false});
    engine->StepFrames(60);
    EXPECT_FALSE(idle.IsPlaying());
    EXPECT_EQ(idle.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongForwardFallWithGravityAndFade) {
    // No rate, a burst of one and a closed cone leave a single particle on a path that can be
    // worked out by hand.
    ParticleSystem& ps = Make({.startSpeed = 4,
                               .startSize = 0.5f,
                               .startColor = {1, 0, 0, 1},
                               .fadeOut = true,
                               .emissionRate = 0,
                               .burst = 1,
                               .gravity = 2,
                               .coneAngle = 0},
                              {1, 2, 3}, Euler(0, 90, 0));
    engine->StepFrames(60);
    ASSERT_EQ(ps.ParticleCount(), 1u);
    const Particle& p = ps.Particles()[0];
    // Forward is +X after the turn; gravity pulls y down by about g t^2 / 2.
    EXPECT_NEAR(p.position.x, 1 + 4, 1e-3f);
    // The fall is 2 * 1 / 2 = 1. Adding it up frame by frame can be off by about 2 / 60 / 2 =
    // 0.017, hence the wider tolerance.
    EXPECT_NEAR(p.position.y, 2 - 1, 0.05f);
    EXPECT_NEAR(p.position.z, 3, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -2, 1e-3f);
    EXPECT_EQ(p.size, 0.5f);
    EXPECT_EQ(p.color.r, 1.0f);
    EXPECT_NEAR(p.color.a, 1 - 1.0f / 5, 1e-3f);  // one of five seconds lived
}

TEST_F(ParticleSystemTest, EmissionStaysInsideTheConeAndRepeatsWithTheSeed) {
    ParticleSystem& a = Make({.emissionRate = 0, .burst = 200, .coneAngle = 30, .seed = 7});
    ParticleSystem& b = Make({.emissionRate = 0, .burst = 200, .coneAngle = 30, .seed = 7});
    float widest = 0;
    for (const Particle& p : a.Particles()) {
        widest = std::max(widest, Angle(p.velocity, Axis::Forward));
    }
    EXPECT_LE(widest, 30.0f + 1e-3f);
    // Without this lower bound, particles that all flew straight ahead would pass too.
    EXPECT_GT(widest, 20.0f);  // and spread over it
    for (size_t i = 0; i < a.ParticleCount(); ++i) {
        // Compared exactly: equal seeds must give the same numbers in the same order, not merely
        // similar ones.
        ASSERT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
    }
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutOrClearsThem) {
    ParticleSystem& ps = Make({.startLifetime = 0.5f, .emissionRate = 20});
    engine->StepFrames(30);
    EXPECT_GT(ps.ParticleCount(), 0u);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    const size_t left = ps.ParticleCount();
    // Ten frames and then thirty make 0.67 seconds after the stop, more than the lifetime of 0.5,
    // so even the youngest particle is gone by the end.
    engine->StepFrames(10);
    EXPECT_LE(ps.ParticleCount(), left);
    engine->StepFrames(30);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    engine->StepFrames(15);
    EXPECT_GT(ps.ParticleCount(), 0u);
    // Passing true drops the particles at once; no frame runs before the count is read.
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    // Emit works by hand even while the system is stopped.
    ps.Emit(4);
    EXPECT_EQ(ps.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, OneShotEmitsForItsDurationOnlyAndRespectsTheCap) {
    // Two seconds pass but only the first one emits, so 30 particles remain, not 60.
    ParticleSystem& once = Make({.duration = 1, .looping = false, .emissionRate = 30});
    engine->StepFrames(120);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.ParticleCount(), 30u);
    // A second at this rate would make 100, so the cap is what holds the count at 25.
    ParticleSystem& capped = Make({.emissionRate = 100, .maxParticles = 25});
    engine->StepFrames(60);
    EXPECT_EQ(capped.ParticleCount(), 25u);
}

}  // namespace
