/*
 * Exercises the standalone touch camera: its spring step as plain arithmetic, then the whole rig
 * under touches, focus and zoom requests, and last the bounds box by itself. Input and requests
 * only set a target position and zoom; the frames that follow move the node and camera towards
 * them with the spring. Tests therefore check targets after one step and the actual position or
 * size after many. Time scale and small dead zones decide whether a frame moves anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/standalone/CameraViewBounds.h"
#include "camera/standalone/IdleCameraController.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/TextForm.h"
#include "input/InputManager.h"
#include "rawinput/Input.h"
#include "scene3d/Camera.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

namespace camera_test {
namespace {

using com::tessel::camera::IdleCamera::CameraViewBounds;
using com::tessel::camera::IdleCamera::IdleCameraController;
using com::tessel::camera::IdleCamera::SingleTouchPhase;

// The step updates the velocity it is given and then moves by velocity times time: 0 + 2.5 * 0.1 =
// 0.25. The caller has to keep that velocity between frames.
TEST(SpringStep, OneImplicitStepOfTheCriticallyDampedSpring) {
    float velocity = 0;
    // velocity = (0 - (0 - 1) * 10^2 * 0.1) / (1 + 10 * 0.1)^2 = 2.5
    EXPECT_FLOAT_EQ(IdleCameraController::Step(0.0f, 1.0f, velocity, 10, 0.1f), 0.25f);
    EXPECT_FLOAT_EQ(velocity, 2.5f);

    engine::Vec3 v3{0};
    const engine::Vec3 moved =
        IdleCameraController::Step(engine::Vec3(0), engine::Vec3(1, -2, 4), v3, 10, 0.1f);
    EXPECT_EQ(moved, engine::Vec3(0.25f, -0.5f, 1.0f));
    engine::Vec4 v4{0};
    // Already on the target with no velocity, the value must come back exactly, without rounding
    // drift.
    EXPECT_EQ(IdleCameraController::Step(engine::Vec4(1), engine::Vec4(1), v4, 10, 0.1f), engine::Vec4(1));
}

TEST(SpringStep, ReachesTheTargetWithoutOvershoot) {
    const float dt = 1.0f / 60.0f;
    // 700 / 60 is about 11.67, which times the frame time gives 0.19 per step. The loop covers two
    // seconds and checks that each step neither turns back nor passes 10.
    const float omega = 700 * dt;  // the rig's default smoothness at 60 frames a second
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = IdleCameraController::Step(value, 10.0f, velocity, omega, dt);
        EXPECT_GE(next, value);
        EXPECT_LE(next, 10.0f);
        value = next;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3);
}

// The rig on a ground pivot at the origin, its camera 20 units above looking
// straight down, orthographic with a half-height of 30: a pixel is 1/32 of
// a unit, screen right is +X and screen up +Z. Its box is 40 x 10 x 40.
struct TouchRig : ::testing::Test {
    static constexpr float Unit = 60.0f / 1920.0f;

    engine::CaptureLog log;
    testing_support::TestEngine engine;
    engine::Input& input = engine->Extension<engine::Input>();
    engine::Node* node = nullptr;
    engine::Camera* camera = nullptr;
    IdleCameraController* rig = nullptr;

    TouchRig() {
        engine.LoadScene([this](engine::Scene& scene) {
            node = &scene.CreateRoot("TouchCamera");
            engine::Transform::Ensure(*node);
            node->AddComponent<com::tessel::input::Runtime::InputManager>();
            auto& bounds = node->AddComponent<CameraViewBounds>();
            bounds._boundsSize = {40, 10, 40};
            // A child of the moving node, so the camera keeps its height and tilt while the rig
            // slides over the ground.
            engine::Node& cameraNode = node->AddChild("Camera");
            engine::Transform::Ensure(cameraNode).SetLocalPosition({0, 20, 0});
            engine::Transform::Ensure(cameraNode).SetLocalEulerAngles({90, 0, 0});
            camera = &cameraNode.AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(30);
            rig = &node->AddComponent<IdleCameraController>();
            rig->cameraViewBounds = &bounds;
            rig->_mainCamera = camera;
        });
        engine->Step();
    }
    engine::Vec3 Position() { return engine::Transform::Ensure(*node).Position(); }
};

// After one frame without input the targets equal the starting pose, so a new rig does not drift.
TEST_F(TouchRig, Created_TargetsWhereItIs_AsTheEnginesInstance_At60FramesASecond) {
    EXPECT_EQ(IdleCameraController::instance(*engine), rig);
    EXPECT_EQ(engine->TargetFrameRate(), 60);
    EXPECT_EQ(rig->targetZoom(), 30);
    EXPECT_EQ(rig->targetPosition(), engine::Vec3(0));
    EXPECT_EQ(rig->touchPhase(), SingleTouchPhase::Null);
}

TEST_F(TouchRig, Drag_ChasesTheGroundPointFirstTouched_AtMoveSpeed) {
    // The screen's centre looks straight down on the pivot, so the drag starts at the world
    // origin.
    input.TouchDown(0, {540, 960});
    engine->Step();
    EXPECT_EQ(rig->touchPhase(), SingleTouchPhase::Begin);
    EXPECT_NEAR(glm::length(rig->dragStartPosition()), 0.0f, 1e-4);
    input.TouchMove(0, {540 + 100, 960 + 32});
    engine->Step();
    // The ground under the finger is (3.125, 0, 1): four times that the other way.
    EXPECT_NEAR(rig->targetPosition().x, -4 * 100 * Unit, 1e-3);
    EXPECT_NEAR(rig->targetPosition().z, -4 * 32 * Unit, 1e-3);
    EXPECT_EQ(rig->targetPosition().y, 0.0f);

    input.TouchUp(0);  // a short touch: its end is reported
    engine->StepFrames(2);
    EXPECT_EQ(rig->touchPhase(), SingleTouchPhase::Ended);
    EXPECT_EQ(rig->dragStartPosition(), engine::Vec3(0));
    engine->StepFrames(60);
    // The rig stops once it is within 0.1 of its target, so it need not land on it exactly.
    EXPECT_NEAR(glm::distance(Position(), rig->targetPosition()), 0.0f, 0.1f);
}

TEST_F(TouchRig, DragPastTheBox_LeavesTheTargetOnItsNearestFaceAtHeightZero) {
    engine::Transform::Ensure(*node).SetPosition({0, 3, 0});  // inside the box's height
    input.TouchDown(0, {540, 960});
    engine->Step();
    // 400 px right ask for x = -50, which is cut to the box face at -20. 100 px down give z =
    // 12.5, inside the half size of 20, so that axis is left alone.
    input.TouchMove(0, {540 + 400, 960 - 100});
    engine->Step();
    EXPECT_FLOAT_EQ(rig->targetPosition().x, -20);
    EXPECT_NEAR(rig->targetPosition().z, 4 * 100 * Unit, 1e-3);
    EXPECT_EQ(rig->targetPosition().y, 0.0f);
}

TEST_F(TouchRig, ALongDrag_KeepsItsPhaseUntilTheNextTouchBegins) {
    input.TouchDown(0, {540, 960});
    // 30 frames are half a second, past the 0.3 s that still counts as a short touch.
    engine->StepFrames(30);
    input.TouchMove(0, {600, 960});
    engine->Step();
    input.TouchUp(0);
    engine->StepFrames(2);
    EXPECT_EQ(rig->touchPhase(), SingleTouchPhase::Begin);  // no end for a touch over 0.3 s
    // Lifting the finger does not cancel the movement; the target set by the drag remains.
    const engine::Vec3 aimed = rig->targetPosition();
    EXPECT_NE(aimed, engine::Vec3(0));
}

TEST_F(TouchRig, Pinch_ClampsWithinTheZoomRange_ZoomToDoesNot) {
    input.TouchDown(0, {500, 1000});
    input.TouchDown(1, {600, 1000});
    engine->Step();
    input.TouchMove(0, {490, 1000});
    input.TouchMove(1, {610, 1000});  // 20 px apart more: a pan-zoom of 1
    engine->Step();
    // The distance grows from 100 to 120 px, and a pan-zoom of 1 brings the target 10 units
    // closer: 30 - 10 = 20.
    EXPECT_FLOAT_EQ(rig->targetZoom(), 20);
    input.TouchMove(0, {100, 1000});
    input.TouchMove(1, {1000, 1000});
    // 900 px apart would go far below zero and stops at 10; the following 1 px apart asks for far
    // more than 50 and stops there.
    engine->Step();
    EXPECT_FLOAT_EQ(rig->targetZoom(), 10);
    input.TouchMove(0, {540, 1000});
    input.TouchMove(1, {541, 1000});
    engine->Step();
    EXPECT_FLOAT_EQ(rig->targetZoom(), 50);

    // 70 lies above the pinch limit of 50. The fingers still touch but do not move, so they do not
    // pull the zoom back.
    rig->ZoomTo(70);
    engine->StepFrames(120);
    EXPECT_NEAR(camera->OrthographicSize(), 70, 0.01);
}

TEST_F(TouchRig, WithinTheThresholds_NothingMoves) {
    // The height 7 is dropped from the target. The remaining 0.09 is under the 0.1 dead zone and
    // the zoom differs by only 0.0005, so the exact comparisons below hold.
    rig->FocusAt({0.09f, 7, 0});
    EXPECT_EQ(rig->targetPosition(), engine::Vec3(0.09f, 0, 0));
    rig->ZoomTo(30.0005f);
    engine->StepFrames(30);
    EXPECT_EQ(Position(), engine::Vec3(0));
    EXPECT_EQ(camera->OrthographicSize(), 30);

    rig->FocusAt({5, 0, 5});
    engine->StepFrames(60);
    EXPECT_LE(glm::distance(Position(), engine::Vec3(5, 0, 5)), 0.1f);
    const engine::Vec3 rested = Position();
    engine->StepFrames(30);
    // Inside the dead zone the rig stands completely still instead of creeping closer, hence the
    // exact match.
    EXPECT_EQ(Position(), rested);
}

TEST_F(TouchRig, AtTimeScaleZero_TheRigHoldsStill) {
    // With no scaled time passing, requests are stored but not acted on. They are carried out once
    // time runs again, without being repeated.
    engine->SetTimeScale(0);
    rig->FocusAt({10, 0, 0});
    rig->ZoomTo(20);
    engine->StepFrames(30);
    EXPECT_EQ(Position(), engine::Vec3(0));
    EXPECT_EQ(camera->OrthographicSize(), 30);
    engine->SetTimeScale(1);
    engine->StepFrames(60);
    EXPECT_NEAR(Position().x, 10, 0.1);
    EXPECT_NEAR(camera->OrthographicSize(), 20, 0.01);
}

TEST_F(TouchRig, TimedFocus_OnlyLogsTheTime) {
    // Drops what was logged so far, so the list below holds only what this call writes.
    log.Clear();
    rig->FocusAt({10, 0, 0}, 1.0f, [] { FAIL() << "never called"; });
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{engine::ToText(engine->GetTime().time)}));
    engine->StepFrames(30);
    EXPECT_EQ(Position(), engine::Vec3(0));
}

// The node's scale stretches the size but not the centre offset: 10 + 1 = 11 and 10 * 2 = 20. The
// box then spans x 1 to 21, y -2 to 2 and z -10 to 10.
TEST(CameraViewBoundsRays, GroundPointOfAnyRay_ItsOriginForAParallelOne) {
    testing_support::TestEngine engine;
    CameraViewBounds* bounds = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        engine::Node& node = scene.CreateRoot("Bounds");
        engine::Transform::Ensure(node).SetPosition({10, 0, 0});
        engine::Transform::Ensure(node).SetLocalScale({2, 1, 2});
        bounds = &node.AddComponent<CameraViewBounds>();
        bounds->_boundsCenter = {1, 0, 0};
        bounds->_boundsSize = {10, 4, 10};
    });
    EXPECT_EQ(bounds->bounds().center, engine::Vec3(11, 0, 0));
    EXPECT_EQ(bounds->bounds().size, engine::Vec3(20, 4, 20));
    // A corner of the box, which shows that the faces count as inside.
    EXPECT_TRUE(bounds->Contains({21, 2, -10}));
    EXPECT_FALSE(bounds->Contains({21.5f, 0, 0}));
    EXPECT_EQ(bounds->ClosestPoint({30, 9, -3}), engine::Vec3(21, 2, -3));

    EXPECT_EQ(bounds->GroundRayCast(engine::Ray::Make({1, 5, 2}, {0, -1, 0})), engine::Vec3(1, 0, 2));
    EXPECT_EQ(bounds->GroundRayCast(engine::Ray::Make({1, 5, 2}, {0, 1, 0})),
              engine::Vec3(1, 0, 2));  // behind
    // A level ray never meets the ground, so its origin comes back with its height of 5. Callers
    // cannot assume that the result has y = 0.
    EXPECT_EQ(bounds->GroundRayCast(engine::Ray::Make({1, 5, 2}, {1, 0, 0})), engine::Vec3(1, 5, 2));
}

}  // namespace
}  // namespace camera_test
