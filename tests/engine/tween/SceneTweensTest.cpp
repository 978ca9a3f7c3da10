/*
 * Runs the tween helpers for transforms, cameras and materials in a small scene and compares the
 * properties after a counted number of frames. Each test makes a tween, steps the engine and reads
 * the property back; at 60 frames a second, 0.5 seconds is 30 steps. Expected values in the middle
 * of a tween follow from its ease, and the Transform tests also turn world targets into local ones
 * through the parent. The last two tests also cover tweens that stop early, by a kill or because
 * their target is gone.
 */
#include "tween/SceneTweens.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Scene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::tween;
using math_test::Near;
using math_test::SameRotation;

namespace {

struct SceneTweensTest : ::testing::Test {
    testing_support::TestEngine engine;  // 60 frames a second
    Transform* parent = nullptr;         // at (0, 5, 0), scale 2
    Transform* mover = nullptr;          // local (1, 0, 0)
    Camera* camera = nullptr;

    SceneTweensTest() {
        engine.LoadScene([this](Scene& s) {
            Node& p = s.CreateRoot("Parent");
            parent = &p.AddComponent<Transform>(Vec3(0, 5, 0), QuatIdentity, Vec3(2));
            // Under the parent's scale of 2 and offset of 5, the local (1, 0, 0) is the world
            // point (2, 5, 0).
            mover = &p.AddChild("Mover").AddComponent<Transform>(Vec3(1, 0, 0));
            Node& eye = s.CreateRoot("Eye");
            eye.AddComponent<Transform>();
            camera = &eye.AddComponent<Camera>();
        });
    }
};

TEST_F(SceneTweensTest, MoveToReachesTheWorldPointUnderAScaledParentLocalMoveTheLocalOne) {
    MoveTo(*mover, {10, 5, 0}, 0.5f).SetEase(Ease::Linear);
    engine->StepFrames(15);
    EXPECT_TRUE(Near(mover->Position(), {6, 5, 0}));  // halfway from (2,5,0)
    engine->StepFrames(15);
    EXPECT_TRUE(Near(mover->Position(), {10, 5, 0}));
    // The world distance of 10 from the parent is halved by its scale of 2.
    EXPECT_TRUE(Near(mover->LocalPosition(), {5, 0, 0}));
    LocalMoveTo(*mover, {0, 1, 0}, 0.5f);
    engine->StepFrames(30);
    EXPECT_EQ(mover->LocalPosition(), Vec3(0, 1, 0));
    // Local y of 1 becomes 5 + 2 * 1 = 7 in the world.
    EXPECT_TRUE(Near(mover->Position(), {0, 7, 0}));
}

TEST_F(SceneTweensTest, RotateToTakesTheShortWayFromEulerTargets) {
    // From 350 to 10 degrees the short way is 20 degrees through 0, so half the time gives the
    // identity and the turn never exceeds 20.
    mover->SetLocalEulerAngles({0, 350, 0});
    float largestTurn = 0;
    LocalRotateTo(*mover, {0, 10, 0}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        // Distance from the start along the way; the long way would pass 180.
        largestTurn = std::max(largestTurn, Angle(mover->LocalRotation(), Euler(0, 350, 0)));
    });
    engine->StepFrames(30);
    EXPECT_TRUE(SameRotation(mover->LocalRotation(), QuatIdentity));
    engine->StepFrames(30);
    EXPECT_TRUE(Near(mover->LocalEulerAngles(), {0, 10, 0}, 1e-3f));
    EXPECT_NEAR(largestTurn, 20.0f, 1e-2f);

    parent->SetLocalEulerAngles({0, 90, 0});
    RotateTo(*mover, {0, 0, 0}, 0.25f);  // world identity under a turned parent
    engine->StepFrames(15);
    EXPECT_TRUE(SameRotation(mover->Rotation(), QuatIdentity));
    // To cancel the parent's 90 degrees the local turn has to be -90, read back as 270.
    EXPECT_TRUE(Near(mover->LocalEulerAngles(), {0, 270, 0}, 1e-3f));
}

TEST_F(SceneTweensTest, RotationSpeedIsInDegreesPerSecond) {
    Tween<Quat>& t = LocalRotateTo(*mover, {0, 90, 0}, 45.0f).SetSpeedBased();
    engine->Step();
    // 90 degrees at 45 per second take 2 seconds. The duration is read after a step because it
    // depends on the start rotation.
    EXPECT_NEAR(t.Duration(), 2.0f, 1e-3f);
}

TEST_F(SceneTweensTest, ScaleToOutBackOvershootsThenLandsOnTheScale) {
    mover->SetLocalScale(Vec3(0));
    float largest = 0;
    // 0.35 seconds are 21 frames. The target's z of 0 equals its start, so that axis has no
    // distance to cover.
    ScaleTo(*mover, {1, 1, 0}, 0.35f).SetEase(Ease::OutBack).OnUpdate([&] {
        largest = std::max(largest, mover->LocalScale().x);
    });
    engine->StepFrames(21);
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(mover->LocalScale(), Vec3(1, 1, 0));
}

TEST_F(SceneTweensTest, CameraFieldOfViewAndSizeTweenAndStopWithTheCamera) {
    FieldOfViewTo(*camera, 30, 1.0f).SetEase(Ease::InQuad);
    OrthographicSizeTo(*camera, 9, 1.0f).SetEase(Ease::Linear);
    engine->StepFrames(30);
    // Halfway, InQuad has covered 0.5 * 0.5 = 0.25 of the 30 degrees from 60 down to 30. The
    // linear size is midway between 5 and 9.
    EXPECT_NEAR(camera->FieldOfView(), 60 - 30 * 0.25f, 1e-3f);
    EXPECT_NEAR(camera->OrthographicSize(), 7.0f, 1e-3f);
    // Stopping every tween of the camera and of its node's Transform.
    LocalMoveTo(*Transform::Of(camera->GetNode()), {0, 0, 5}, 1.0f);
    // A camera and the Transform on the same node are separate targets, so the first kill counts
    // only the two camera tweens and leaves the move for the second.
    EXPECT_EQ(KillTweensOf(*engine, *camera), 2);
    EXPECT_EQ(KillTweensOf(*engine, *Transform::Of(camera->GetNode())), 1);
    engine->StepFrames(60);
    // The killed tween leaves the angle where it stood, 60 - 7.5, and does not jump to 30.
    EXPECT_NEAR(camera->FieldOfView(), 52.5f, 1e-3f);
}

TEST_F(SceneTweensTest, MaterialColourFadeAndFloat) {
    auto material = Material::Make("Cap");
    material->SetColor("_MainColor", Color{1, 1, 1, 1});
    ColorTo(*engine, *material, "_MainColor", Color{0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    FloatTo(*engine, *material, "_MatCapPower", 0.7f, 1.0f).SetEase(Ease::Linear);
    engine->StepFrames(30);
    EXPECT_NEAR(material->GetColor("_MainColor").r, 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetFloat("_MatCapPower"), 0.35f, 1e-4f);  // from the unset 0
    engine->StepFrames(30);
    EXPECT_EQ(material->GetColor("_MainColor"), (Color{0, 0, 1, 1}));
    FadeTo(*engine, *material, "_MainColor", 0.0f, 1.0f).SetEase(Ease::Linear);
    engine->StepFrames(15);
    // A fade changes alpha alone: blue stays at exactly 1 while alpha has gone a quarter of the
    // way from 1 to 0.
    EXPECT_EQ(material->GetColor("_MainColor").b, 1.0f);
    EXPECT_NEAR(material->GetColor("_MainColor").a, 0.75f, 1e-4f);
    // A material freed mid-tween stops it quietly.
    bool completed = false;
    auto temporary = Material::Make();
    FloatTo(*engine, *temporary, "_Speed", 1, 1.0f).OnComplete([&] { completed = true; });
    engine->Step();
    // One step has already run, so the tween loses its material while under way, with 59 frames
    // still to go.
    temporary.reset();
    engine->StepFrames(60);
    EXPECT_FALSE(completed);
}

}  // namespace
