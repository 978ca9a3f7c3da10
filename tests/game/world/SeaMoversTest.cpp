// The small movers of the sea: a rocking ship, a ship steering after its
// waypoints, the followers, the islands drifting past and the sideways mover.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "game/world/FingerTrackFollowers.h"
#include "game/world/IslandMovingManager.h"
#include "game/world/ShipFollower.h"
#include "game/world/ShipMoverView.h"
#include "game/world/ShipNavigationManager.h"
#include "game/world/ShipSwaysView.h"
#include "math/Rotation.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Transform.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

// Gives each test an engine with a single scene holding one root node, under which the test adds
// its own movers. The folder is declared before the engine because the engine is built from its
// path, and being destroyed in reverse order, the engine goes first.
struct SeaMoversTest : ::testing::Test {
    testing_support::TempFolder folder;
    testing_support::TestEngine engine{folder.Path()};
    engine::Node* root = nullptr;

    void SetUp() override {
        engine->Scenes().SetBuildList({{"Sea", [this](engine::Scene& scene) {
                                            root = &scene.CreateRoot("Sea");
                                            engine::Transform::Ensure(*root);
                                        }}});
        // Loading runs the builder above, which sets root; until then it is null and Add cannot be
        // used.
        engine->Scenes().LoadNow(0);
    }
    // The position is set after the node has its parent and is a world position. The transform is
    // created here because At dereferences it without a check.
    engine::Node& Add(const char* name, engine::Vec3 at = engine::Vec3(0)) {
        engine::Node& node = root->AddChild(name);
        engine::Transform::Ensure(node).SetPosition(at);
        return node;
    }
    static engine::Transform& At(engine::Node& node) { return *engine::Transform::Of(node); }
    // Signed roll about the forward axis, degrees.
    static float Roll(engine::Node& node) {
        const float z = At(node).LocalEulerAngles().z;
        // Euler angles here run from 0 to 360, so a small roll to the other side reads as nearly a
        // full turn: 358 becomes -2. Without this the minimum and maximum below would mean
        // nothing.
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(SeaMoversTest, ASwayingShipRollsTwoDegreesAndBobsPointFour_SwingingEverySevenTenths) {
    engine::Node& ship = Add("Ship");
    auto& sway = ship.AddComponent<Game::ShipSwaysView>();
    sway.requiresContext = false;
    engine::Node& splash = ship.AddChild("Splash");
    engine::ParticleSettings burst;
    // A burst of 0.1 s that does not loop is over well before the next splash, so every play shows
    // up as a new change from stopped to playing.
    burst.duration = 0.1f;
    burst.looping = false;
    auto& particles = splash.AddComponent<engine::ParticleSystem>(burst);
    sway.particles.emplace_back(particles);
    engine->Step();
    EXPECT_FALSE(particles.IsPlaying()) << "stopped on the first frame";

    float lowest = 0, highest = 0, rollMin = 0, rollMax = 0;
    std::vector<double> plays;
    bool wasPlaying = false;
    const double begun = engine->GetTime().time;
    // Seven seconds hold ten swings of 0.7 s, about five of them forward, which leaves a margin
    // over the four splashes asked for below.
    while (engine->GetTime().time - begun < 7) {
        engine->Step();
        const float y = At(ship).LocalPosition().y;
        lowest = std::min(lowest, y), highest = std::max(highest, y);
        rollMin = std::min(rollMin, Roll(ship)), rollMax = std::max(rollMax, Roll(ship));
        // Records the frame in which playing begins, not the frames in which it goes on; otherwise
        // one splash would be entered several times and the gaps would be one frame long.
        if (particles.IsPlaying() && !wasPlaying) {
            plays.push_back(engine->GetTime().time - begun);
        }
        wasPlaying = particles.IsPlaying();
    }
    // A swing starts before the last ends, so the ends are never quite reached.
    EXPECT_GT(highest, 0.3f);
    // The upper bound is the full height plus a little for rounding, while the lower bound of 0.3
    // proves that the ship really bobs.
    EXPECT_LE(highest, 0.4f + 1e-4f);
    EXPECT_LT(lowest, -0.3f);
    EXPECT_GE(lowest, -0.4f - 1e-4f);
    EXPECT_GT(rollMax, 1.5f);
    EXPECT_LE(rollMax, 2 + 1e-3f);
    EXPECT_LT(rollMin, -1.5f);
    EXPECT_GE(rollMin, -2 - 1e-3f);
    // Back first, then forward with a splash: every second swing, 1.4 s apart.
    ASSERT_GE(plays.size(), 4u);
    for (size_t i = 1; i < plays.size(); ++i) {
        // The times are read at whole frames of about 0.017 s, so a gap may be off by one frame;
        // 0.02 allows for that.
        EXPECT_NEAR(plays[i] - plays[i - 1], 1.4, 0.02) << "splash " << i;
    }
}

// One second of steering from a turning rate of 50 with an acceleration of 40 gives 50 + 40 = 90,
// unless the maximum stops it earlier, as 80 does in the second row.
struct TurnCase {
    const char* name;
    float angularMaxSpeed;
    float destinationAngle;  // degrees off the ship's bow
    float expectedSpeed;     // after a second
};

// Off course the turning speeds up by the acceleration up to its maximum; on
// course it falls to 50 and no lower; a maximum below 50 is 50.
TEST_F(SeaMoversTest, AShipsTurningRate_GrowsOffCourseUpToItsMaximum_AndKeepsToFiftyOnCourse) {
    const std::vector<TurnCase> cases = {
        {"off course", 200, 170, 50 + 40.0f},
        {"off course, capped", 80, 170, 80},
        {"on course", 200, 0, 50},
        {"a maximum below the minimum", 30, 170, 50},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node& ship = Add("Ship");
        auto& follower = ship.AddComponent<Game::ShipFollower>();
        // The ship hardly moves, so its bearing to the destination changes by its turning and not
        // by its travel.
        follower.maxSpeed = 0.001f;
        follower.angularMaxSpeed = c.angularMaxSpeed;
        follower.angularAcceleration = 40;
        follower._angularSpeed = 50;
        // The angle is turned into a point 1000 units away. From 170 degrees off, a second at 50
        // to 90 degrees a second turns the ship by about 70, so it is still off course when the
        // rate is read.
        const engine::Vec3 to = engine::Euler(0, c.destinationAngle, 0) * engine::Axis::Forward * 1000.0f;
        follower.SetDestination(to);
        engine->StepSeconds(1.0 / 60);  // the follower's first frame
        // The first frame may already have changed the rate. Setting it again makes the step below
        // measure exactly one second of growth from 50.
        follower._angularSpeed = 50;
        engine->StepSeconds(1);
        EXPECT_NEAR(follower._angularSpeed, c.expectedSpeed, 1.5f);
        ship.Destroy();
        // A frame passes after the destruction, before the next case adds its own ship.
        engine->Step();
    }
}

// With three waypoints the ship passes within 5 units of each in order and
// then circles the third; with loop set it goes round again.
TEST_F(SeaMoversTest, AShipOnItsWaypoints_ReachesEachInOrder_ThenCirclesTheLast_OrLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        engine::Node& ship = Add("Ship");
        auto& follower = ship.AddComponent<Game::ShipFollower>();
        follower.maxSpeed = 8;
        follower.angularMaxSpeed = 180;
        follower.angularAcceleration = 90;
        engine::Node& route = Add("Route");
        auto& navigation = route.AddComponent<Game::ShipNavigationManager>();
        navigation.ship = follower;
        navigation.loop = loop;
        // Three corners of a square with sides of 40, the ship starting at the fourth: straight
        // ahead, then to the right, then back. The turns are sharp enough that it has to steer.
        const std::vector<engine::Vec3> points = {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}};
        for (const engine::Vec3& point : points) {
            navigation.positions.emplace_back(Add("Waypoint", point));
        }
        std::vector<int> reached;
        double farthestLater = 0;
        // 3600 frames are 60 s. At 8 units a second the ship can cover 480 units, against 120 for
        // the route, so there is time both to circle the last waypoint and to go round again.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            engine->Step();
            const engine::Vec3 at = At(ship).Position();
            for (int i = 0; i < 3; ++i) {
                if (glm::distance(at, points[static_cast<size_t>(i)]) < 5 &&
                    (reached.empty() || reached.back() != i)) {
                    reached.push_back(i);
                }
            }
            // Measured from the moment the third waypoint is reached; the long approach before
            // that would otherwise be the farthest distance.
            if (!loop && reached.size() >= 3) {
                farthestLater = std::max(farthestLater, static_cast<double>(glm::distance(at, points[2])));
            }
        }
        ASSERT_GE(reached.size(), 3u);
        EXPECT_EQ(std::vector<int>(reached.begin(), reached.begin() + 3), (std::vector<int>{0, 1, 2}));
        if (loop) {
            ASSERT_GE(reached.size(), 4u);
            EXPECT_EQ(reached[3], 0) << "round again";
        } else {
            // Waypoints are counted from zero, so 2 is the third one: without the loop the index
            // stops there.
            EXPECT_EQ(navigation._currentPositionId, 2);
            EXPECT_LT(farthestLater, 30) << "it circles the last waypoint";
        }
        ship.Destroy();
        route.Destroy();
        engine->Step();
    }
}

TEST_F(SeaMoversTest, TheFollowersPinTheirNodeToTheTarget_TheShipTurningAtMost180ADegreesASecond) {
    engine::Node& target = Add("Target", {5, 0, 5});
    At(target).SetRotation(engine::Euler(0, 90, 0));
    engine::Node& camera = Add("Camera");
    engine::Node& ship = Add("Ship");
    auto& cameraFollower = Add("CameraFollower").AddComponent<Game::FingerTrackCameraFollower>();
    cameraFollower.camera = camera;
    cameraFollower.target = target;
    auto& shipFollower = Add("ShipFollower").AddComponent<Game::FingerTrackShipFollower>();
    shipFollower.ship = ship;
    shipFollower.target = target;
    engine->Step();
    // A quarter of a second at 180 degrees a second is 45 of the 90 degrees to turn. The tolerance
    // of 4 covers the frame already run above, which may add 3.
    engine->StepSeconds(0.25);
    EXPECT_LT(glm::distance(At(camera).Position(), engine::Vec3(5, 0, 5)), 1e-4f);
    EXPECT_LT(glm::distance(At(ship).Position(), engine::Vec3(5, 0, 5)), 1e-4f);
    EXPECT_NEAR(engine::Angle(At(ship).Rotation(), engine::QuatIdentity), 45, 4);
    // Half a second would allow another 90 degrees with about 45 left, so the turn must stop at
    // the target's rotation and not swing past it.
    engine->StepSeconds(0.5);
    EXPECT_NEAR(engine::Angle(At(ship).Rotation(), At(target).Rotation()), 0, 1e-2f);
}

TEST_F(SeaMoversTest, IslandsComeEveryFiveToTenSeconds_AndGoOnArrival_BuiltOnceEach) {
    engine::Node& from = Add("From", {0, 0, 100});
    engine::Node& to = Add("To", {0, 0, -20});
    auto& drift = Add("Islands").AddComponent<Game::IslandMovingManager>();
    drift.requiresContext = false;
    drift.fromPos = from;
    drift.toPos = to;
    // The way from z 100 to z -20 is 120 units, hence the 12 s.
    drift.speed = 10;  // 12 s a crossing
    drift.islandTemplates.emplace_back("Palm", [](engine::Node&) {});
    drift.islandTemplates.emplace_back("Rock", [](engine::Node&) {});
    std::vector<double> spawns;
    size_t moving = 0;
    size_t mostAtOnce = 0;
    int arrivals = 0;
    const double begun = engine->GetTime().time;
    // 7200 frames are 120 s. With at most 10 s between islands, starts at 0, 10 and so on up to
    // 110 already make the twelve asked for below.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        engine->Step();
        // Spawns and arrivals are read from the change in the number of moving islands since the
        // previous frame.
        if (drift.Moving() > moving) {
            spawns.push_back(engine->GetTime().time - begun);
        } else if (drift.Moving() < moving) {
            ++arrivals;
        }
        moving = drift.Moving();
        mostAtOnce = std::max(mostAtOnce, moving);
    }
    ASSERT_GE(spawns.size(), 12u);
    EXPECT_LT(spawns[0], 0.02) << "the first comes at once";
    for (size_t i = 1; i < spawns.size(); ++i) {
        EXPECT_GE(spawns[i] - spawns[i - 1], 5 - 0.02) << "island " << i;
        EXPECT_LE(spawns[i] - spawns[i - 1], 10 + 0.02) << "island " << i;
    }
    // Up to three islands may still be on their way when the run ends, so that many spawns can
    // lack an arrival.
    EXPECT_GE(arrivals, static_cast<int>(spawns.size()) - 3);
    // With starts at 0, 5 and 10 s three islands are moving, and the first has arrived at 12,
    // before a fourth could start at 15.
    EXPECT_LE(mostAtOnce, 3u) << "12 s a crossing, one every 5 s or more";
    // At most 3 + 2 = 5 islands are built for twelve or more spawns, which can hold only if
    // arrived ones are used again.
    EXPECT_LE(drift.Built(), mostAtOnce + 2) << "arrived islands come again";
    size_t shown = 0;
    // The islands hang under the start node, and arrived ones may stay there hidden, so active
    // children are counted, not all of them.
    for (const auto& island : from.Children()) {
        shown += island->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, drift.Moving()) << "only the islands on their way show";
}

TEST_F(SeaMoversTest, TheSidewaysMoverTravelsAlongX_AtItsSpeed) {
    engine::Node& boat = Add("Boat", {1, 0, 2});
    // The boat is turned away from the X axis so that the test can tell travel along world X from
    // travel along its own heading.
    At(boat).SetRotation(engine::Euler(0, 70, 0));
    auto& mover = Add("Mover").AddComponent<Game::ShipMoverView>();
    mover.requiresContext = false;
    mover.t = boat;
    mover.s = 3;
    engine->Step();
    const engine::Vec3 start = At(boat).Position();
    engine->StepSeconds(2);
    // 3 units a second for 2 s are 6 units; the tolerance is about one frame's travel, 3 / 60 =
    // 0.05.
    EXPECT_LT(glm::distance(At(boat).Position(), start + engine::Vec3(6, 0, 0)), 0.06f);
}

}  // namespace
