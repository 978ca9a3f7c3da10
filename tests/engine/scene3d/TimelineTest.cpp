/*
 * Plays a two-second timeline on a director node and checks the pose of its child, the player's
 * clock and the events that ran. Events write their names into a journal, so tests can compare
 * which ran and in what order. Frames move the clock and run the events passed on the way, while
 * setting the time only moves the clock and the pose. The tests cover pausing, rewinding, each way
 * of ending and a player without a timeline.
 */
#include "scene3d/Timeline.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;

namespace {

// Two seconds: "Segment" drops from y 30 to 0 and shows at 0.5; events at 0
// ("Begin"), 1 ("Middle") and 2 ("End").
struct TimelineTest : ::testing::Test {
    testing_support::TestEngine engine;  // 60 frames a second
    std::vector<std::string> journal;
    Scene* scene = nullptr;
    Node* director = nullptr;
    Node* segment = nullptr;

    TimelineTest() {
        scene = &engine.LoadScene([this](Scene& s) {
            director = &s.CreateRoot("Director");
            segment = &director->AddChild("Segment");
            // Starts hidden, so if it shows later, the track's active keys have done it.
            segment->SetActive(false);
        });
    }
    // The events hold a pointer to this fixture, so the timeline must not be played after the test
    // is over.
    std::shared_ptr<const Timeline> Drop() {
        auto timeline = std::make_shared<Timeline>();
        TransformTrack track;
        track.path = "Segment";
        track.position = {{0, {0, 30, 0}}, {2, {0, 0, 0}}};
        track.active = {{0, false}, {0.5f, true}};
        timeline->tracks = {track};
        // The first pair is spelled out because it alone fixes the type of the list; the bare
        // braces after it follow.
        for (auto [time, name] : {std::pair{0.0f, "Begin"}, {1.0f, "Middle"}, {2.0f, "End"}}) {
            timeline->events.push_back(
                {time, name, [this, name = std::string(name)](Node&) { journal.push_back(name); }});
        }
        return timeline;
    }
    float Height() { return Transform::Of(*segment)->LocalPosition().y; }
};

TEST_F(TimelineTest, PlaysOnAwakePosesTracksAndRunsEventsOnTheWay) {
    TimelinePlayer& player = director->AddComponent<TimelinePlayer>(Drop());
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Duration(), 2.0);
    engine->StepFrames(60);
    EXPECT_NEAR(player.Time(), 1.0, 1e-4);
    // Halfway between the keys at 30 and 0, and past the 0.5 at which the node shows.
    EXPECT_NEAR(Height(), 15, 1e-2f);
    EXPECT_TRUE(segment->ActiveSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"Begin", "Middle"}));
    // That makes 130 frames, or 2.17 seconds. The clock stops at the end itself, so time and
    // height can be compared exactly.
    engine->StepFrames(70);  // Hold: stops on the last pose
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 2.0);
    EXPECT_EQ(Height(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Begin", "Middle", "End"}));
}

TEST_F(TimelineTest, PauseRewindAndPlayAgainAsTheRepeaterDoes) {
    TimelinePlayer& player = director->AddComponent<TimelinePlayer>(Drop(), false);
    player.Rewind();
    player.Play();
    // Enough for the event at 0 to run, which happens as playing moves on.
    engine->StepFrames(2);
    player.Pause();  // the first pose stays on show
    const double held = player.Time();
    engine->StepFrames(60);
    EXPECT_EQ(player.Time(), held);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(journal, (std::vector<std::string>{"Begin"}));
    player.Rewind();
    // Rewinding arms the events again, so "Begin" runs a second time; half a second is too short
    // to reach "Middle".
    player.Play();
    engine->StepFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"Begin", "Begin"}));
    // Setting the time jumps without events and poses there.
    player.SetTime(1.5);
    // Three quarters of the way down: 30 * (1 - 1.5 / 2) = 7.5. The jump passed "Middle" at 1, yet
    // the journal has not grown.
    EXPECT_NEAR(Height(), 7.5f, 1e-3f);
    EXPECT_EQ(journal.size(), 2u);
    // A time past the end is cut to the duration.
    player.SetTime(99);
    EXPECT_EQ(player.Time(), 2.0);
    // Evaluate poses at the current time after something else moved the node.
    Transform::Of(*segment)->SetLocalPosition({0, 100, 0});
    player.SetTime(1.0);
    // SetTime has just posed the node at 15, so it is moved away again; otherwise the check would
    // hold without Evaluate.
    Transform::Of(*segment)->SetLocalPosition({0, 100, 0});
    player.Evaluate();
    EXPECT_NEAR(Height(), 15, 1e-3f);
    // Unlike Pause, Stop also takes the clock back to 0.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
}

struct WrapCase {
    const char* name;
    TimelineWrap wrap;
    bool playingAfter;
    double timeAfter;  // after 2.5 seconds
    size_t events;
};

// Adds the parameter to the existing fixture through the interface alone, as TestWithParam would
// bring in a second Test base.
class TimelineWraps : public TimelineTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TimelineWraps, EndOfTheTimelineFollowsTheWrapMode) {
    const WrapCase& c = GetParam();
    TimelinePlayer& player = director->AddComponent<TimelinePlayer>(Drop(), true, c.wrap);
    // Two and a half seconds, half a second past the end. Looping carries the rest over, 2.5 - 2 =
    // 0.5, and stops short of the second "Middle", hence four events.
    engine->StepFrames(150);
    EXPECT_EQ(player.IsPlaying(), c.playingAfter);
    EXPECT_NEAR(player.Time(), c.timeAfter, 1e-3);
    EXPECT_EQ(journal.size(), c.events);
}

INSTANTIATE_TEST_SUITE_P(Modes, TimelineWraps,
                         ::testing::Values(WrapCase{"Hold", TimelineWrap::Hold, false, 2.0, 3},
                                           // Begin Middle End, then Begin again after the wrap.
                                           WrapCase{"Loop", TimelineWrap::Loop, true, 0.5, 4},
                                           WrapCase{"None", TimelineWrap::None, false, 0.0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineTest, WithoutATimelineNothingPlays) {
    TimelinePlayer& player = director->AddComponent<TimelinePlayer>();
    // Play without a timeline is ignored and not remembered: after one is set, Play has to be
    // called again.
    player.Play();
    engine->StepFrames(10);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Duration(), 0.0);
    player.SetTimeline(Drop());
    EXPECT_EQ(player.GetTimeline()->Duration(), 2.0f);
    player.Play();
    engine->Step();
    EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
