// The timeline repeater: the first pose, the delayed play, the loops and
// the two ways a scenario scene ends (reload itself, or the main scene), on
// a build list of a scenario scene (0), a filler (1) and the main scene (2).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "game/scenario/TimeLineRepeaterView.h"
#include "scene3d/Timeline.h"
#include "support/TestEngine.h"

namespace {

using Game::TimeLineRepeaterView;

struct RepeaterSettings {
    float delay;
    bool sceneRestarter;
    bool returnToMain;
    float duration;
};

struct Load {
    int scene;
    double time;
};

// Runs a scenario scene for some seconds; records every scene load and
// the timeline's time at each frame end of the scenario's first visit.
struct RepeaterRun {
    testing_support::TestEngine engine;
    std::vector<Load> loads;
    std::vector<double> timelineTime;  // by frame, while the first visit lasts
    bool firstVisit = true;

    RepeaterRun(const RepeaterSettings& settings, double seconds) {
        auto timeline = std::make_shared<engine::Timeline>();
        timeline->duration = settings.duration;
        engine->Scenes().SetBuildList({
            {"Scenario",
             [this, settings, timeline](engine::Scene& scene) {
                 loads.push_back({0, engine->GetTime().time});
                 engine::Node& root = scene.CreateRoot("Director");
                 root.AddComponent<engine::TimelinePlayer>(timeline);
                 auto& repeater = root.AddComponent<TimeLineRepeaterView>();
                 repeater.delay = settings.delay;
                 repeater.sceneRestarter = settings.sceneRestarter;
                 repeater.returnToMain = settings.returnToMain;
             }},
            {"Filler", {}},
            {"Main",
             [this](engine::Scene&) {
                 loads.push_back({2, engine->GetTime().time});
             }},
        });
        engine->Scenes().LoadNow(0);
        const auto frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            engine->Step();
            if (loads.size() > 1) {
                firstVisit = false;
            }
            if (firstVisit) {
                const auto* player = engine->Scenes()
                                         .ActiveScene()
                                         ->FindRoot("Director")
                                         ->GetComponent<engine::TimelinePlayer>();
                timelineTime.push_back(player->Time());
            }
        }
    }
    // The timeline's time at the end of the frame at game time t; -1 when
    // the first visit ended before.
    double TimelineAt(double t) const {
        const auto frame = static_cast<size_t>(std::lround(t * 60)) - 1;
        return frame < timelineTime.size() ? timelineTime[frame] : -1;
    }
};

struct RepeaterCase {
    const char* says;
    RepeaterSettings settings;
    double seconds;
    std::vector<Load> loads;                          // after the first one, at 0
    std::vector<std::pair<double, double>> timeline;  // at game time, the timeline's time
};

constexpr double Frame = 1.0 / 60;

TEST(TimeLineRepeaterTest, ShowsTheFirstPose_PlaysAfterTheDelay_AndEndsAsAuthored) {
    const std::vector<RepeaterCase> cases = {
        {"returnToMain: first pose for 3 s, play, main scene 0.25 s before the end",
         {3, false, true, 10},
         14,
         {{2, 12.75}},
         {{2.5, 2 * Frame}, {5, 2}, {12.5, 9.5}}},
        {"sceneRestarter: starts at 3 s, reloads 15 s after every load",
         {3, true, false, 10},
         31,
         {{0, 15}, {0, 30}},
         {{2.5, 2 * Frame}, {8, 5}, {14.5, 10}}},
        {"neither: the play starts again every duration",
         {1, false, false, 4},
         10,
         {},
         {{0.5, 2 * Frame}, {3, 2}, {6, 1}, {9.5, 0.5}}},
        // A delay shorter than the first-pose frames: the play it started is not paused.
        {"delay 0 with returnToMain plays at once, to the end",
         {0, false, true, 10},
         11,
         {{2, 9.75}},
         {{0.5, 0.5}, {5, 5}}},
        // A delay past duration + 5 s: the reload waits for the whole play.
        {"sceneRestarter with a delay of 20 s plays all 10 s before reloading",
         {20, true, false, 10},
         31,
         {{0, 30}},
         {{19, 2 * Frame}, {29.5, 9.5}}},
    };
    for (const RepeaterCase& c : cases) {
        SCOPED_TRACE(c.says);
        RepeaterRun run(c.settings, c.seconds);
        ASSERT_EQ(run.loads.size(), c.loads.size() + 1);
        for (size_t i = 0; i < c.loads.size(); ++i) {
            EXPECT_EQ(run.loads[i + 1].scene, c.loads[i].scene) << "load " << i + 1;
            // The load takes effect at the end of the first frame at or after its time.
            EXPECT_GE(run.loads[i + 1].time, c.loads[i].time - 1e-6) << "load " << i + 1;
            EXPECT_LE(run.loads[i + 1].time, c.loads[i].time + Frame + 1e-6) << "load " << i + 1;
        }
        for (auto [at, expected] : c.timeline) {
            EXPECT_NEAR(run.TimelineAt(at), expected, Frame + 1e-6) << "at " << at << " s";
        }
    }
}

TEST(TimeLineRepeaterTest, WithoutATimelinePlayer_DisablesItself) {
    testing_support::TestEngine engine;
    TimeLineRepeaterView* repeater = nullptr;
    engine.LoadScene([&](engine::Scene& scene) {
        repeater = &scene.CreateRoot("Director").AddComponent<TimeLineRepeaterView>();
    });
    engine->StepFrames(5);
    EXPECT_FALSE(repeater->Enabled());
    EXPECT_EQ(repeater->Timeline(), nullptr);
}

}  // namespace
