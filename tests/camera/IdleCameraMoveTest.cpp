/*
 * Drives the idle camera with touches and direct calls and follows the movement from the mover's
 * target to the pivot and on to the camera. A drag shifts the target at once, the pivot glides
 * after it, the bounds then hold the pivot inside the ground, and the camera takes its place from
 * the pivot one frame later. Flicks, timed moves and following a node feed the same chain.
 * Expected values are computed from the screen size and the default zoom, so a change to either
 * means working the constants out again.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"

namespace camera_test {
namespace {

constexpr float StepX = 60.0f * 0.5625f / 1080.0f;  // default zoom 30, portrait screen
// 60 / sin 30 is 120 units of ground over 1920 pixels, or 0.0625 for each: twice as much as
// sideways.
constexpr float StepY = 120.0f / 1920.0f;           // tilted 30 degrees: 60 / sin 30 of ground

TEST_F(RigFixture, Start_StepFromTheVisibleHeight_ComponentsListening) {
    Build();
    Down(0, {540, 960});  // every press of the mover recomputes step
    EXPECT_FLOAT_EQ(rig.controller->step().x, StepX);
    EXPECT_FLOAT_EQ(rig.controller->step().y, StepY);
    EXPECT_TRUE(rig.controller->IsReady());
    EXPECT_TRUE(rig.mover->listenersEnabled());
    EXPECT_TRUE(rig.zoomer->listenersEnabled());
    EXPECT_TRUE(rig.clickSender->listenersEnabled());
}

TEST_F(RigFixture, Drag_MovesTheGroundWithTheFinger_ThePivotGlidesThere) {
    Build();
    Down(0, {540, 960});
    // Five moves of 20 pixels, 100 in all, so the test also shows that the movements of separate
    // frames add up.
    for (int i = 1; i <= 5; ++i) {
        Move(0, {540.0f + 20.0f * static_cast<float>(i), 960});
    }
    Move(0, {640, 1000});  // and 40 pixels up the screen
    // The target goes against the finger so that the ground appears to go with it: 100 pixels to
    // the right make -3.125, and 40 up make -2.5.
    EXPECT_FLOAT_EQ(rig.mover->targetPosition().x, -100 * StepX);
    EXPECT_FLOAT_EQ(rig.mover->targetPosition().z, -40 * StepY);
    // Coasting depends on the movement in the release frame, so the finger has to lie still before
    // it is lifted.
    Seconds(0.5f);
    Up(0);  // released where it rests: no coasting
    Seconds(2);
    EXPECT_NEAR(PivotLocal().x, -100 * StepX, 1e-4);
    EXPECT_NEAR(PivotLocal().z, -40 * StepY, 1e-4);
    // The height is compared exactly, since dragging only ever changes x and z.
    EXPECT_EQ(PivotLocal().y, 0.0f);
    EXPECT_EQ(Model().CurrentPosition, PivotWorld());
    EXPECT_FALSE(rig.mover->isCoasting());
}

// A flick's last movement and the speed the coasting should begin with; 0 means that it must not
// coast.
struct FlickCase {
    float releaseMove;   // pixels moved in the release frame
    float initialSpeed;  // pixels a frame
};

void PrintTo(const FlickCase& c, std::ostream* os) {
    *os << c.releaseMove << " px in the last frame";
}

class Flick : public RigFixture, public ::testing::WithParamInterface<FlickCase> {};

// Speed = last frame's movement / (100 * a frame's seconds), at most 30;
// it slows by 1 a second, so it coasts initialSpeed seconds.
TEST_P(Flick, CoastsInTheFlicksDirectionFromTheLastMovement_SlowingToRest) {
    const FlickCase& c = GetParam();
    Build();
    Down(0, {400, 960});
    Move(0, {440, 960});
    Move(0, {480, 960});
    // Move and release are queued together and stepped once, so both fall in the same frame. The
    // movement then counts as that of the release.
    input.TouchMove(0, {480 + c.releaseMove, 960});
    input.TouchUp(0);
    engine->Step();
    // The 40 pixels of the frames before do not help: a finger that is still in its last frame
    // leaves the target where it is.
    if (c.initialSpeed == 0) {
        const engine::Vec3 target = rig.mover->targetPosition();
        Seconds(1);
        EXPECT_EQ(rig.mover->targetPosition(), target);
        EXPECT_EQ(rig.mover->inertiaSpeed(), 0.0f);
        return;
    }
    // One frame of the out-quad decay has run already.
    const float t = Frame / c.initialSpeed;
    // The speed falls along the square of the time left. For 6 the first frame is 1/360 of the
    // way, which leaves about 5.967.
    EXPECT_NEAR(rig.mover->inertiaSpeed(), c.initialSpeed * (1 - t) * (1 - t), 1e-3);

    float previousX = rig.mover->targetPosition().x;
    // Larger than any shift, so the first frame's comparison cannot fail for want of an earlier
    // one.
    float previousShift = 1e9f;
    // Two seconds, well inside the shortest coasting time of six.
    for (int frame = 0; frame < 120; ++frame) {
        engine->Step();
        const float shift = previousX - rig.mover->targetPosition().x;  // a right flick moves the view left
        EXPECT_GT(shift, 0.0f);
        // Even the fastest flick moves the view by no more than 30 pixels a frame, which is 0.9375
        // units.
        EXPECT_LE(shift, 30 * StepX + 1e-6f);
        EXPECT_LE(shift, previousShift + 1e-6f);
        previousX = rig.mover->targetPosition().x;
        previousShift = shift;
    }
    EXPECT_EQ(rig.mover->targetPosition().z, 0.0f);
    // Brings the time to about half a second before the end, and the second after it to half a
    // second past. For a speed of 6 that is 5.5 and 6.5 seconds.
    Seconds(c.initialSpeed - 2.5f);
    EXPECT_TRUE(rig.mover->isCoasting());
    Seconds(1);
    EXPECT_FALSE(rig.mover->isCoasting());
    EXPECT_EQ(rig.mover->inertiaSpeed(), 0.0f);
}

// At 60 frames a second 10 pixels give 10 * 60 / 100 = 6 and 30 give 18. 100 would give 60 and are
// held at 30.
INSTANTIATE_TEST_SUITE_P(LastFrames, Flick,
                         ::testing::Values(FlickCase{0, 0}, FlickCase{10, 6}, FlickCase{30, 18},
                                           FlickCase{100, 30}));

TEST_F(RigFixture, ANewTouchOrDisablingTheMover_StopsCoasting) {
    Build();
    Down(0, {400, 960});
    Move(0, {440, 960});
    input.TouchMove(0, {480, 960});
    input.TouchUp(0);
    engine->Step();
    ASSERT_TRUE(rig.mover->isCoasting());
    // Pressing alone is enough to stop it; the finger has not moved yet.
    Down(0, {400, 960});
    EXPECT_FALSE(rig.mover->isCoasting());
    Move(0, {440, 960});
    input.TouchMove(0, {480, 960});
    input.TouchUp(0);
    engine->Step();
    ASSERT_TRUE(rig.mover->isCoasting());

    // No frame is stepped before the check, so disabling has to stop the coasting itself and not
    // leave it to the next update.
    rig.mover->SetEnabled(false);
    EXPECT_FALSE(rig.mover->isCoasting());
    const engine::Vec3 target = rig.mover->targetPosition();
    Down(0, {400, 960});
    Move(0, {500, 960});
    EXPECT_EQ(rig.mover->targetPosition(), target);  // not listening

    // The finger that went down while the mover was disabled is lifted first, so the next press is
    // a new one that the mover hears from its start.
    Up(0);
    rig.mover->SetEnabled(true);
    Down(0, {400, 960});
    Move(0, {500, 960});
    EXPECT_LT(rig.mover->targetPosition().x, target.x);
}

TEST_F(RigFixture, InputNotAllowed_TheMoverIgnoresThePointer) {
    Build();
    // Unlike disabling, this leaves the mover enabled and only shuts out the pointer: press, drag
    // and release all pass without moving the target.
    rig.mover->setInputAllowed(false);
    Down(0, {400, 960});
    Move(0, {500, 960});
    Up(0);
    Seconds(0.5f);
    EXPECT_EQ(rig.mover->targetPosition(), engine::Vec3(0));
    EXPECT_EQ(PivotLocal(), engine::Vec3(0));
}

// Half the view is 30 * 0.5625 = 16.875 wide and 30 / sin 30 = 60 deep.
TEST_F(RigFixture, ViewWiderThanTheRectangle_PinsThePivotWhateverTheDrag) {
    Build({.sizeX = 20, .sizeZ = 400});
    // 10 - 16.875 = -6.875. With the view wider than the ground the limits have crossed, and the
    // pivot is held on this one value.
    const float pinned = 20 * 0.5f - 16.875f;
    EXPECT_FLOAT_EQ(PivotLocal().x, pinned);
    // Both directions are tried, since a pivot held from one side only could still slide the other
    // way.
    for (float dx : {-400.0f, 400.0f}) {
        Down(0, {540, 960});
        Move(0, {540 + dx * 0.5f, 960});
        Move(0, {540 + dx, 960});
        Up(0);
        Seconds(1);
        EXPECT_FLOAT_EQ(PivotLocal().x, pinned) << dx;
    }
    // The bounds also apply to a jump that no finger made: 1000 is brought back to 200 - 60 = 140.
    rig.mover->MoveInstantTo({0, 0, 1000});
    engine->Step();
    EXPECT_FLOAT_EQ(PivotLocal().z, 400 * 0.5f - 60);
}

TEST_F(RigFixture, TicksRunFollowZoomMoveBounds_TheCameraTrailsThePivotByAFrame) {
    Build();
    // The camera sits 30 units behind the pivot along its own view, so its place is the pivot less
    // this vector.
    const engine::Vec3 back = engine::Transform::Ensure(*rig.cameraNode).Forward() * 30.0f;
    rig.mover->MoveTo({0, 0, 100});  // glide: a sixth of the way a frame
    engine->Step();
    const float firstZ = PivotLocal().z;
    EXPECT_NEAR(firstZ, 100.0f / 6.0f, 1e-3);
    EXPECT_NEAR(glm::distance(CameraWorld(), engine::Vec3(0) - back), 0.0f, 1e-4);  // where the pivot was
    // The camera now stands where the pivot was after the first frame, while the pivot has already
    // gone on.
    engine->Step();
    EXPECT_NEAR(glm::distance(CameraWorld(), engine::Vec3(0, 0, firstZ) - back), 0.0f, 1e-4);

    // Bounds come after the move in the same frame: the pivot never shows outside.
    rig.mover->MoveTo({0, 0, 2000});
    // A sixth of the way to 2000 would put the pivot near 359, far past the limit of 140, so one
    // frame is enough to show the order.
    engine->Step();
    EXPECT_FLOAT_EQ(PivotLocal().z, 140.0f);
}

TEST_F(RigFixture, TimedMove_GlidesWithTheDefaultEase_ATouchDoesNotStopIt) {
    Build();
    // The height of 7 is not taken over: the pivot ends at y = 0.
    auto& tween = rig.mover->MoveTo({10, 7, -20}, 0.5f);
    EXPECT_EQ(tween.GetEase(), engine::tween::DefaultEase);
    Seconds(0.25f);
    EXPECT_GT(PivotLocal().x, 0.0f);
    EXPECT_LT(PivotLocal().x, 10.0f);
    // The finger comes down half-way through, and 0.3 seconds more take the tween past its 0.5, so
    // it must have run on to its end.
    Down(0, {540, 960});
    Seconds(0.3f);
    EXPECT_NEAR(glm::distance(PivotLocal(), engine::Vec3(10, 0, -20)), 0.0f, 1e-4);
}

TEST_F(RigFixture, Follow_GlidesAfterTheTarget_ASecondFollowOrAWrongStopIsLogged) {
    Build();
    engine::Node& ship = gameRoot->AddChild("Ship");
    engine::Transform::Ensure(ship).SetPosition({20, 5, 10});
    engine::Node& other = gameRoot->AddChild("Other");
    engine::Transform::Ensure(other).SetPosition({-20, 0, 0});

    // One node is followed at a time. The second call is refused with an error and leaves the ship
    // in place, and so does stopping with a node that is not the one followed.
    rig.mover->FollowTo(ship, 5);
    rig.mover->FollowTo(other, 5);
    EXPECT_EQ(rig.mover->followTo(), &ship);
    rig.mover->StopFollowTo(&other);
    EXPECT_EQ(rig.mover->followTo(), &ship);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Can't assign new follow to object. Remove prev one via method StopFollowTo.",
                  "Objects doesn't match. Can't Stop Following.\nYou can use force flag, to stop anyway."}));

    Seconds(3);
    // Following uses the ship's x and z only; its height of 5 does not lift the pivot.
    EXPECT_NEAR(glm::distance(PivotWorld(), engine::Vec3(20, 0, 10)), 0.0f, 1e-3);

    rig.mover->StopFollowTo(&ship);
    EXPECT_EQ(rig.mover->followTo(), nullptr);
    // The ship jumps 50 units away after following has ended, so a link left over would show at
    // once in the pivot's x.
    engine::Transform::Ensure(ship).SetPosition({-30, 0, 0});
    Seconds(1);
    EXPECT_NEAR(PivotWorld().x, 20.0f, 1e-3);  // stays where following left it

    rig.mover->FollowTo(other, 5);
    // The force flag ends following without naming the node, and the count below shows that it
    // logs no third error.
    rig.mover->StopFollowTo(nullptr, true);
    EXPECT_EQ(rig.mover->followTo(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace camera_test
