/*
 * Coroutines wait on game time, real time, frames or conditions, and the tests step the engine a
 * known number of frames to see when each resumes. Start runs a routine up to its first wait, and
 * Step resumes those that are due. Resumes are journalled with the frame number, so expected times
 * become frames: a frame is 1/60 second, and 0.5 seconds is frame 30.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Node.h"
#include "core/Routine.h"
#include "core/Scene.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct RoutineTest : ::testing::Test {
    std::vector<std::string> journal;
    testing_support::TestEngine engine;

    // The frame on which each resume happened.
    Routine Waits(double seconds, int times) {
        for (int i = 0; i < times; ++i) {
            // The next wait begins at the resume of the last one, so two waits of 0.5 seconds end
            // on frames 30 and 60.
            co_await WaitSeconds{seconds};
            journal.push_back("tick@" + std::to_string(engine->GetTime().frameCount));
        }
    }
};

struct Host : Component {};

TEST_F(RoutineTest, WaitOfGameTime_ResumesOnFirstFrameAtOrPastTheDeadline) {
    Node& node =
        engine.LoadScene([](Scene& s) { s.CreateRoot("Host").AddComponent<Host>(); }).Roots()[0]->Root();
    node.GetComponent<Host>()->StartRoutine(Waits(0.5, 2));
    // 29 frames make about 0.483 seconds, still short of the deadline.
    engine->StepFrames(29);
    EXPECT_TRUE(journal.empty());
    engine->Step();  // frame 30: t = 0.5
    EXPECT_EQ(journal, (std::vector<std::string>{"tick@30"}));
    engine->StepFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick@30", "tick@60"}));
}

TEST_F(RoutineTest, TimeScale_StretchesGameWaitsButNotRealWaits) {
    // The journal and engine come in as parameters because a coroutine does not copy its lambda's
    // captures, and this lambda is gone once the statement ends.
    Routine real = [](std::vector<std::string>& j, Engine& e) -> Routine {
        co_await WaitRealSeconds{0.5};
        j.push_back("real@" + std::to_string(e.GetTime().frameCount));
    }(journal, engine.Get());
    // At half speed a frame adds 1/120 second of game time, so 0.5 seconds takes 60 frames. The
    // real wait still ends on frame 30.
    engine->SetTimeScale(0.5f);
    engine->Routines().Start(Waits(0.5, 1));
    engine->Routines().Start(std::move(real));
    engine->StepFrames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"real@30", "tick@60"}));
}

TEST_F(RoutineTest, SecondsToNextTimedWake_IsTheNearestTimedWait_FramesAndConditionsLeftOut) {
    EXPECT_EQ(engine->Routines().SecondsToNextTimedWake(), std::nullopt);
    engine->Routines().Start([]() -> Routine { co_await NextFrame{}; }());
    engine->Routines().Start([]() -> Routine { co_await WaitUntil{[] { return false; }}; }());
    EXPECT_EQ(engine->Routines().SecondsToNextTimedWake(), std::nullopt);
    engine->Routines().Start(Waits(2, 1));
    engine->Routines().Start([]() -> Routine { co_await WaitRealSeconds{3}; }());
    // A nested routine's wait counts: the parent waits on its child.
    engine->Routines().Start([](RoutineTest& test) -> Routine { co_await test.Waits(1.5, 1); }(*this));
    EXPECT_DOUBLE_EQ(*engine->Routines().SecondsToNextTimedWake(), 1.5);
    engine->StepFrames(30);
    // 30 frames are half a second, which leaves 1.0 of the nested wait's 1.5.
    EXPECT_DOUBLE_EQ(*engine->Routines().SecondsToNextTimedWake(), 1.0);
    engine->SetTimeScale(0.5f);  // game waits stretch, the real one does not
    // The nested wait has 1.0 game second left, which at half speed takes 2.0 real seconds. That
    // is still nearer than the real wait's 2.5.
    EXPECT_DOUBLE_EQ(*engine->Routines().SecondsToNextTimedWake(), 2.0);
    engine->SetTimeScale(0);
    // With game time stopped no game wait comes due, so the real wait is the one left to report.
    EXPECT_DOUBLE_EQ(*engine->Routines().SecondsToNextTimedWake(), 2.5);
}

TEST_F(RoutineTest, StartRunsToFirstWait_NestedRoutineRunsToItsEndBeforeParentGoesOn) {
    auto inner = [](std::vector<std::string>& j) -> Routine {
        j.push_back("inner-begin");
        co_await NextFrame{};
        j.push_back("inner-end");
    };
    // Captures inner by reference through its closure. Both lambdas are locals of the test and so
    // outlive the routine.
    auto outer = [&](std::vector<std::string>& j) -> Routine {
        j.push_back("outer-begin");
        co_await inner(j);
        j.push_back("outer-end");
    };
    engine->Routines().Start(outer(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    engine->Step();
    // The parent goes on in the same frame in which its child ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingByHandleOrOwner_EndsRoutines_DeactivationAndDestroyStopComponentRoutines) {
    Node* host = nullptr;
    engine.LoadScene([&](Scene& s) {
        host = &s.CreateRoot("Host");
        host->AddComponent<Host>();
    });
    Host& component = *host->GetComponent<Host>();
    RoutineHandle first = component.StartRoutine(Waits(0.1, 100));
    component.StartRoutine(Waits(0.1, 100));
    RoutineHandle plain = engine->Routines().Start(Waits(0.1, 100));
    EXPECT_EQ(engine->Routines().Count(), 3u);

    component.StopRoutine(first);
    EXPECT_FALSE(engine->Routines().IsRunning(first));
    EXPECT_EQ(engine->Routines().Count(), 2u);

    host->SetActive(false);
    // The routine left is plain, which was started on the engine and has no component as owner.
    EXPECT_EQ(engine->Routines().Count(), 1u) << "deactivation stops the component's routines only";
    EXPECT_FALSE(component.StartRoutine(Waits(0.1, 1)).IsValid()) << "an inactive node runs no routines";
    host->SetActive(true);
    component.StartRoutine(Waits(0.1, 100));
    host->Destroy();
    engine->Step();
    EXPECT_EQ(engine->Routines().Count(), 1u);
    EXPECT_TRUE(engine->Routines().IsRunning(plain));
    engine->Routines().StopAll();
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfOrStartingAnother_WhileRunning_IsSound) {
    RoutineHandle self;
    auto selfStopper = [&]() -> Routine {
        co_await NextFrame{};
        // self is captured by reference and read only after the first wait, by which time Start
        // has returned and assigned it.
        engine->Routines().Stop(self);
        journal.push_back("after-stop");  // runs until the next suspension
        co_await NextFrame{};
        journal.push_back("never");
    };
    auto starter = [&]() -> Routine {
        co_await NextFrame{};
        engine->Routines().Start(Waits(0, 1));
    };
    self = engine->Routines().Start(selfStopper());
    engine->Routines().Start(starter());
    engine->StepFrames(3);
    // The routine started during frame 1 waits zero seconds, yet resumes on frame 2 and not in the
    // frame that started it.
    EXPECT_EQ(journal, (std::vector<std::string>{"after-stop", "tick@2"}));
}

}  // namespace
