/*
 * Focuses the camera on a node and checks when the pivot arrives, when the zoom begins and ends,
 * and when the caller's action runs. The time of a move follows from the distance between the
 * model's position and the point, and the zoom and the action are timed from that. The tests step
 * the engine by exact frames where the timing matters, and otherwise let a second pass so that
 * everything has settled. Two more cover the binding after a scene reload and the component that
 * forwards focuses.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "camera/IdleCameraBehaviorProvider.h"
#include "camera/IdleCameraBehaviour.h"

namespace camera_test {
namespace {

// The distance along x from the pivot's start, and the time the move should take for it.
struct FocusCase {
    float distance;
    float seconds;  // 0.05 + 0.45 * clamp01(distance / 30)
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.distance << " units";
}

class Focus : public RigFixture, public ::testing::WithParamInterface<FocusCase> {};

// A move of d seconds; the zoom starts at 0.75 d, runs d seconds, and the
// action runs as it starts.
TEST_P(Focus, MovesForTheDistancesDuration_ZoomsFromThreeQuarters_ActionAtTheZoomsStart) {
    const FocusCase& c = GetParam();
    // Wide enough for the farthest case: half of 400 less half the view's width, 16.875, leaves
    // about 183 units, so the bounds never cut the 90 short.
    Build({.sizeX = 400, .sizeZ = 400});
    engine::Node& point = gameRoot->AddChild("FocusPoint");
    engine::Transform::Ensure(point).SetPosition({c.distance, 0, 0});

    const float start = Now();
    // No real time or zoom is negative, so -1 stays behind if the action never runs.
    float actionAt = -1;
    float zoomAtAction = -1;
    Behaviour().Zoom(point, 25, [&] {
        actionAt = Now() - start;
        zoomAtAction = rig.camera->OrthographicSize();
    });
    // The small subtraction keeps a rounding error from adding a frame: 0.2 seconds must give 12,
    // even if the product comes out just above it.
    const int moveFrames = static_cast<int>(std::ceil(c.seconds * 60 - 1e-3f));
    engine->StepFrames(moveFrames - 1);
    // A point at distance 0 has no way to go, so there is nothing to be short of.
    if (c.distance > 0) {
        EXPECT_LT(PivotWorld().x, c.distance - 1e-3f);  // still on the way
    }
    engine->Step();
    EXPECT_NEAR(glm::distance(PivotWorld(), engine::Vec3(c.distance, 0, 0)), 0.0f, 1e-4);

    // The zoom ends at 1.75 times the duration, and these frames bring the total to a little more
    // than twice it.
    engine->StepFrames(static_cast<int64_t>(std::ceil(c.seconds * 60)) + 1);
    // Actions run on whole frames: for 0.05 seconds the zoom is due at 2.25 frames and so starts a
    // little late, by less than one frame.
    EXPECT_NEAR(actionAt, 0.75f * c.seconds, Frame + 1e-4f);
    EXPECT_FLOAT_EQ(zoomAtAction, 30);  // nothing zoomed yet when the action runs
    EXPECT_NEAR(rig.camera->OrthographicSize(), 25, 1e-4);
    EXPECT_FLOAT_EQ(Model().CurrentZoom, 25);
}

// 10 units give 0.05 + 0.45 / 3 = 0.2 seconds. 30 units reach the limit of 0.5, and 90 take no
// longer.
INSTANTIATE_TEST_SUITE_P(Distances, Focus,
                         ::testing::Values(FocusCase{0, 0.05f}, FocusCase{10, 0.2f}, FocusCase{30, 0.5f},
                                           FocusCase{90, 0.5f}));

TEST_F(RigFixture, FocusDuration_MeasuredFromTheModelsPosition_BiasOnTheGround) {
    Build();
    auto& behaviour = dynamic_cast<IdleCameraBehaviour&>(Behaviour());
    // Only the model is changed while the pivot stays at the origin, so a duration measured from
    // the pivot would come out wrong.
    Model().CurrentPosition = {5, 0, 5};
    EXPECT_FLOAT_EQ(behaviour.FocusSeconds({5, 0, 5}), 0.05f);
    // 15 of 30 units is half of the range, hence 0.275 seconds.
    EXPECT_FLOAT_EQ(behaviour.FocusSeconds({5, 0, 20}), 0.05f + 0.45f * 0.5f);
    EXPECT_FLOAT_EQ(behaviour.FocusSeconds({5, 0, 500}), 0.5f);

    std::vector<engine::Vec3> moves;
    // The listener lasts as long as this connection, and it writes to moves, which is declared
    // first and so outlives it.
    engine::Connection seen =
        Binder().Get<MoveToCameraSignal>()->AddListener([&](engine::Vec3 to, float) { moves.push_back(to); });
    engine::Node& point = gameRoot->AddChild("FocusPoint");
    engine::Transform::Ensure(point).SetPosition({1, 2, 3});
    // The bias has two parts: the first goes to x and the second to z, while the height of 2 is
    // left alone.
    behaviour.biasCenterCamera = {10, 20};
    behaviour.Zoom(point, 30, nullptr);  // no action: nothing to call
    EXPECT_EQ(moves, (std::vector<engine::Vec3>{{11, 2, 23}}));
    // Lets the zoom reach its start, the moment at which a missing action would be called.
    Seconds(1);
}

TEST_F(RigFixture, TwoFocusesInARow_EachActionRunsOnce) {
    Build();
    engine::Node& a = gameRoot->AddChild("A");
    engine::Transform::Ensure(a).SetPosition({10, 0, 0});
    int runs = 0;
    Behaviour().Zoom(a, 25, [&] { ++runs; });
    // Asked for before any frame has run, so both focuses are under way together and the later one
    // must not swallow the earlier one's action.
    Behaviour().Zoom(a, 25, [&] { ++runs; });
    Seconds(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(RigFixture, Installer_BindsPerContextAndReplacesTheSharedBehaviourOnReload) {
    Build();
    EXPECT_TRUE(log.Contains("[CONTEXT::Binding] IdleCameraInstaller (Core.Camera.IdleCameraInstaller)"));
    // Holding the first behaviour keeps its address in use, so the inequality below cannot fail by
    // chance through reused memory.
    const std::shared_ptr<IIdleCameraBehaviour> first = Binder().Get<IIdleCameraBehaviour>();
    EXPECT_EQ(rig.controller->idleCameraModel, Binder().Get<IdleCameraModel>());

    Build();  // the game scene again: a new context, a new rig
    const std::shared_ptr<IIdleCameraBehaviour> second = Binder().Get<IIdleCameraBehaviour>();
    EXPECT_NE(first, second);
    engine::Node& point = gameRoot->AddChild("FocusPoint");
    engine::Transform::Ensure(point).SetPosition({10, 0, 0});
    second->Zoom(point, 30, nullptr);
    Seconds(1);
    EXPECT_NEAR(PivotWorld().x, 10, 1e-4);  // the new rig moved
}

TEST_F(RigFixture, BehaviourProvider_ForwardsAuthoredFocusesToTheBehaviour) {
    Build();
    auto& provider = gameRoot->AddChild("Provider").AddComponent<IdleCameraBehaviorProvider>();
    // The provider has its behaviour by the end of this frame, which the next line makes sure of
    // before it is used.
    engine->Step();
    ASSERT_NE(provider.idleCameraBehaviour, nullptr);
    engine::Node& point = gameRoot->AddChild("FocusPoint");
    engine::Transform::Ensure(point).SetPosition({0, 0, 10});
    bool finished = false;
    provider.ZoomIdleCamera(point, 40, [&] { finished = true; });
    // Ten units take 0.2 seconds to move and the zoom ends at 0.35, well within the second.
    Seconds(1);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(PivotWorld().z, 10, 1e-4);
    EXPECT_NEAR(rig.camera->OrthographicSize(), 40, 1e-4);
}

}  // namespace
}  // namespace camera_test
