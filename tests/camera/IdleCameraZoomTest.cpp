/*
 * Drives the idle camera rig's zoom through simulated fingers, the mouse wheel and direct
 * requests, and checks the target zoom, the model's copy and the camera itself. Each test builds
 * the rig first, since its pointers are null until then, then queues input and steps the engine so
 * that a frame picks it up. The target changes at once while the camera glides after it, so camera
 * checks wait some simulated seconds unless the zoom was instant. Limits of 20 and 50 bind what
 * the game asks for, while fingers and wheel may pass them by up to 1 for a while.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "RigFixture.h"

namespace camera_test {
namespace {

// Fingers 200 px apart are 6.25 world units apart at the default zoom.
struct PinchCase {
    float startApart;
    float endApart;
    float held;    // the target zoom while the fingers stay
    float rested;  // after they lift
};

// Found by GoogleTest through argument-dependent lookup, so it must stay in the same namespace as
// PinchCase; a failing case is then named by its finger distances.
void PrintTo(const PinchCase& c, std::ostream* os) {
    *os << c.startApart << " px to " << c.endApart << " px";
}

class Pinch : public RigFixture, public ::testing::WithParamInterface<PinchCase> {
  protected:
    // Puts both fingers down around the screen's centre within one frame, so the pinch starts at
    // exactly this distance.
    void PlaceFingers(float apart) {
        input.TouchDown(0, {540 - apart * 0.5f, 960});
        input.TouchDown(1, {540 + apart * 0.5f, 960});
        engine->Step();
    }
    // Moves both fingers before the single step. A step between the moves would show the rig a
    // half-finished spread with its centre off to one side.
    void SpreadTo(float apart) {
        input.TouchMove(0, {540 - apart * 0.5f, 960});
        input.TouchMove(1, {540 + apart * 0.5f, 960});
        engine->Step();
    }
};

TEST_P(Pinch, OvershootsTheLimitByAtMostOvercome_AndSpringsBackOnceTheFingersLift) {
    const PinchCase& c = GetParam();
    Build();
    PlaceFingers(c.startApart);
    EXPECT_TRUE(rig.zoomer->zoomingByFingers());
    SpreadTo(c.endApart);
    // A second with still fingers shows that the overshoot is held and does not creep back while
    // they touch.
    Seconds(1);
    EXPECT_FLOAT_EQ(rig.zoomer->zoom(), c.held);
    EXPECT_FLOAT_EQ(Model().CurrentZoom, c.held);
    EXPECT_NEAR(rig.camera->OrthographicSize(), c.held, 1e-3);

    input.TouchUp(0);
    input.TouchUp(1);
    engine->Step();
    EXPECT_FALSE(rig.zoomer->zoomingByFingers());
    // The spring back approaches the limit gradually, hence the long wait and the tolerance in
    // place of an exact match.
    Seconds(4);
    EXPECT_NEAR(rig.zoomer->zoom(), c.rested, 1e-3);
    EXPECT_NEAR(rig.camera->OrthographicSize(), c.rested, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Fingers, Pinch,
                         ::testing::Values(PinchCase{200, 232, 25, 25},   // 1 unit closer, times 5
                                           PinchCase{200, 800, 19, 20},   // past minZoom 20
                                           PinchCase{800, 20, 51, 50}));  // past maxZoom 50

// The fingers go from 200 to 600 px apart, which as a pinch would be 62.5 units closer and end at
// 19. An unchanged 30 therefore shows that the third finger blocks it.
TEST_F(RigFixture, PinchIsIgnoredWhileAThirdFingerTouches) {
    Build();
    input.TouchDown(0, {440, 960});
    input.TouchDown(1, {640, 960});
    input.TouchDown(2, {540, 300});
    engine->Step();
    input.TouchMove(0, {240, 960});
    input.TouchMove(1, {840, 960});
    engine->Step();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(rig.zoomer->zoom(), 30);
    EXPECT_FLOAT_EQ(rig.camera->OrthographicSize(), 30);
}

TEST_F(RigFixture, WhilePinching_ThePivotNeitherDragsNorGlides) {
    Build();
    input.TouchDown(0, {440, 960});
    input.TouchDown(1, {640, 960});
    engine->Step();
    // Asked for during the pinch, the glide is kept but makes no progress until a finger lifts.
    rig.mover->MoveTo({10, 0, 10});
    // Both fingers shift by the same (-140, 140), so they stay 200 px apart: there is no zoom,
    // only a movement that could be mistaken for a drag.
    input.TouchMove(0, {300, 1100});
    input.TouchMove(1, {500, 1100});
    engine->Step();
    Seconds(0.5f);
    EXPECT_EQ(PivotLocal(), engine::Vec3(0));

    Up(1);  // one finger left: no pinch, the glide goes on
    EXPECT_GT(PivotLocal().x, 0.0f);
}

TEST_F(RigFixture, DisallowingInputDuringAPinch_ForgetsBothPointers) {
    Build();
    input.TouchDown(0, {440, 960});
    input.TouchDown(1, {640, 960});
    engine->Step();
    ASSERT_TRUE(rig.zoomer->zoomingByFingers());
    // The pointers are dropped within this call, before another frame runs, and the later moves of
    // the same two fingers do not start a new pinch.
    rig.zoomer->setInputAllowed(false);
    EXPECT_FALSE(rig.zoomer->zoomingByFingers());
    input.TouchMove(0, {240, 960});
    input.TouchMove(1, {840, 960});
    engine->Step();
    EXPECT_FLOAT_EQ(rig.zoomer->zoom(), 30);
}

TEST_F(RigFixture, MouseWheelOverThePlayArea_ZoomsAsAPinchWould) {
    Build();
    // The pointer has to be over the play area before the wheel turns, because the scroll goes to
    // what lies under it.
    input.MovePointer({540, 960});
    input.Scroll({0, 1});
    engine->Step();
    EXPECT_NEAR(rig.zoomer->zoom(), 28, 1e-4);  // one notch in: _scrollZoomStep closer
    // Three notches the other way are 3 * 2 = 6 units farther: 28 + 6 = 34.
    input.Scroll({0, -3});
    engine->Step();
    EXPECT_NEAR(rig.zoomer->zoom(), 34, 1e-4);

    rig.zoomer->ZoomInstantTo(20);
    // Five notches ask for 20 - 10 = 10, which is held to at most 1 past the limit. No finger
    // keeps the overshoot, so the check allows a range and not one exact value.
    input.Scroll({0, 5});
    engine->Step();
    EXPECT_LT(rig.zoomer->zoom(), 20.0f);
    EXPECT_GE(rig.zoomer->zoom(), 19.0f);
    Seconds(4);
    EXPECT_NEAR(rig.zoomer->zoom(), 20, 1e-3);
}

TEST_F(RigFixture, GameZooms_InstantSmoothAndBySignal_StayWithinTheLimits) {
    Build();
    rig.zoomer->ZoomInstantTo(100);
    EXPECT_FLOAT_EQ(rig.camera->OrthographicSize(), 50);
    // The argument is an amount to zoom in by, not a size: 50 - 45 = 5, raised to the minimum of
    // 20. Read as a size it would have given 45.
    rig.zoomer->ZoomInstant(45);
    EXPECT_FLOAT_EQ(rig.camera->OrthographicSize(), 20);
    EXPECT_FLOAT_EQ(Model().CurrentZoom, 20);
    EXPECT_FLOAT_EQ(rig.zoomer->zoomNormalized(), 30.0f / 20.0f);

    Binder().Get<ZoomToDefoultCameraSignal>()->Dispatch(45);
    EXPECT_FLOAT_EQ(rig.zoomer->zoom(), 45);
    EXPECT_FLOAT_EQ(rig.camera->OrthographicSize(), 20);  // glides from here
    Seconds(2);
    EXPECT_NEAR(rig.camera->OrthographicSize(), 45, 1e-3);
}

// A zoom asked of the rig by the game: the target reads the limited size at
// once, and the camera glides there.
struct ZoomRequestCase {
    float asked;
    float target;
};
void PrintTo(const ZoomRequestCase& c, std::ostream* os) {
    *os << c.asked;
}

// Runs once for each requested size, with a freshly built rig each time.
class ZoomToDefoult : public RigFixture, public ::testing::WithParamInterface<ZoomRequestCase> {};

TEST_P(ZoomToDefoult, KeepsTheTargetWithinTheLimits) {
    const ZoomRequestCase& c = GetParam();
    Build();
    Binder().Get<ZoomToDefoultCameraSignal>()->Dispatch(c.asked);
    EXPECT_FLOAT_EQ(rig.zoomer->zoom(), c.target);
    EXPECT_FLOAT_EQ(Model().CurrentZoom, c.target);
    Seconds(2);
    EXPECT_NEAR(rig.camera->OrthographicSize(), c.target, 1e-3);
}

// Covers a request above the range, one below it, a negative one and one inside that passes
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Sizes, ZoomToDefoult,
                         ::testing::Values(ZoomRequestCase{100, 50}, ZoomRequestCase{5, 20},
                                           ZoomRequestCase{-3, 20}, ZoomRequestCase{45, 45}));

TEST_F(RigFixture, Perspective_ZoomIsTheFollowDistance_VisibleGroundFromTheFieldOfView) {
    Build({.perspective = true, .sizeX = 200, .sizeZ = 400});
    EXPECT_FLOAT_EQ(rig.followTo->offset(), 30);
    // Half the visible height at distance 30, about 17.32. Half the width is that times the 0.5625
    // aspect, about 9.74; on the ground the height stretches by 1 / sin(30 degrees), hence the
    // division by 0.5, to about 34.64.
    const float t = 30 * std::tan(glm::radians(30.0f));  // default field of view 60
    const engine::Vec2 half = rig.boundsApplier->GetZeroPlaneSize();
    EXPECT_NEAR(half.x, t * 0.5625f, 1e-4);
    EXPECT_NEAR(half.y, t / 0.5f, 1e-4);

    input.TouchDown(0, {440, 960});
    input.TouchDown(1, {640, 960});
    engine->Step();
    EXPECT_NEAR(rig.controller->step().x, 2 * t * 0.5625f / 1080, 1e-7);
    EXPECT_NEAR(rig.controller->step().y, 2 * t / 0.5f / 1920, 1e-7);
    // 40 px more apart is 40 * step.x world units: five times that closer.
    input.TouchMove(0, {420, 960});
    input.TouchMove(1, {660, 960});
    engine->Step();
    Seconds(2);
    // With step.x about 0.01804, 40 px are 0.722 units and five times that is 3.61, so the follow
    // distance ends near 26.39.
    EXPECT_NEAR(rig.followTo->offset(), 30 - 5 * 40 * 2 * t * 0.5625f / 1080, 1e-3);
}

TEST_F(RigFixture, OrthographicBoundsMeasureTheHalfHeightOnTheGround) {
    // A steeper tilt shortens the view's stretch over the ground: 30 / sin(45 degrees) is about
    // 42.43, where the default 30 degrees would give 60. The width does not depend on the tilt.
    Build({.pitch = 45, .sizeX = 200, .sizeZ = 400});
    const engine::Vec2 half = rig.boundsApplier->GetZeroPlaneSize();
    EXPECT_NEAR(half.x, 30 * 0.5625f, 1e-4);
    EXPECT_NEAR(half.y, 30 / std::sin(glm::radians(45.0f)), 1e-4);
    // With bounds 200 wide, x = 500 lies far outside; the pivot stays there only because the
    // bounds are switched off before the move.
    rig.boundsApplier->applyBounds = false;
    rig.mover->MoveInstantTo({500, 0, 0});
    engine->Step();
    EXPECT_FLOAT_EQ(PivotLocal().x, 500);
}

}  // namespace
}  // namespace camera_test
