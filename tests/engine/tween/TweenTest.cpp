/*
 * Drives the tween core through a test engine: tweens made by To, Value and Call are stepped frame
 * by frame, and their values, callbacks and lifetimes are checked. The engine's TweenManager holds
 * the running tweens, and ActiveCount shows when they have been dropped. To reads its start
 * through a getter once the tween begins, while Value is given both ends. Since the engine runs 60
 * frames a second, the expected values follow from counting frames, and several checks look one
 * frame before an end as well as on it. Later tests cover kills, lost targets and changes made
 * inside callbacks.
 */
#include "tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "core/WakeHints.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::tween;

namespace {

// A component with one float, the kind of thing adapters tween.
class Dial : public Component {
  public:
    float value = 0;
};

struct TweenTest : ::testing::Test {
    testing_support::TestEngine engine;  // 60 frames a second
    Dial* dial = nullptr;

    TweenTest() {
        engine.LoadScene([this](Scene& scene) { dial = &scene.CreateRoot("Dial").AddComponent<Dial>(); });
    }
    // The dial is passed as the tween's target, which ties the tween's life to it. The lambdas
    // copy the pointer, so a test that later clears dial does not change what they use.
    Tween<float>& DialTo(float to, float seconds) {
        return To(
            *dial, [d = dial] { return d->value; }, [d = dial](float v) { d->value = v; }, to, seconds);
    }
    TweenManager& Tweens() { return engine->Extension<TweenManager>(); }
};

TEST_F(TweenTest, GetterForm_ReadsStartWhenItBeginsFollowsEaseAndLandsExactlyOnTime) {
    dial->value = 2;
    DialTo(7.3f, 1.0f).SetEase(Ease::Linear);
    dial->value = 3;  // changed before the first step: that is the start
    // Half of the 60 frames: 3 + (7.3 - 3) * 0.5 = 5.15.
    engine->StepFrames(30);
    EXPECT_NEAR(dial->value, 3 + 4.3f * 0.5f, 1e-4f);
    // Frame 59 must still fall short, so that the exact landing belongs to frame 60 and is not
    // early.
    engine->StepFrames(29);
    EXPECT_LT(dial->value, 7.3f);
    engine->Step();
    EXPECT_EQ(dial->value, 7.3f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween<float>& t = DialTo(1.0f, 1.0f);
    EXPECT_EQ(t.GetEase(), Ease::OutQuad);
    engine->StepFrames(15);  // a quarter: 0.25 * (2 - 0.25)
    EXPECT_NEAR(dial->value, 0.4375f, 1e-4f);
}

TEST_F(TweenTest, OutBackOvershootsAndLandsExactly) {
    // 0.5 seconds are the 30 steps of the loop; an overshoot of about a tenth peaks near 11.
    DialTo(10.0f, 0.5f).SetEase(Ease::OutBack);
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        engine->Step();
        highest = std::max(highest, dial->value);
    }
    EXPECT_GT(highest, 10.9f);  // about 10% beyond
    EXPECT_EQ(dial->value, 10.0f);
}

TEST_F(TweenTest, DelayHoldsStartThenCallbacksRunInOrder) {
    std::vector<std::string> journal;
    Tween<float>& t =
        DialTo(1.0f, 0.5f)
            .SetDelay(0.5f)
            .OnStart([&] { journal.push_back("start@" + std::to_string(engine->GetTime().frameCount)); })
            .OnUpdate([&] { journal.push_back("update"); })
            .OnComplete([&] { journal.push_back("complete"); });
    // A finished tween is dropped, after which the reference would dangle. The handle can be asked
    // whether the tween still exists.
    Handle<TweenBase> handle(&t);
    engine->StepFrames(29);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle->HasStarted());
    engine->Step();  // the delay ends exactly here
    // The first active frame runs both the start callback and an update, so the journal holds two
    // entries.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "start@30");
    EXPECT_NEAR(dial->value, 0.0f, 1e-6f);  // only rounding left over from the delay
    engine->StepFrames(30);
    // Two entries from frame 30, then 30 more updates and one completion make 33.
    EXPECT_EQ(journal.size(), 33u);
    EXPECT_EQ(journal.back(), "complete");
    EXPECT_EQ(dial->value, 1.0f);
    EXPECT_FALSE(handle.IsValid());  // dropped with its phase
}

TEST_F(TweenTest, SpeedBased_DurationIsDistanceOverSpeed) {
    dial->value = 1;
    Tween<float>& t = DialTo(-2.0f, 6.0f).SetSpeedBased().SetEase(Ease::Linear);  // 3 units at 6 per second
    // The distance can be measured only when the getter has given the start, so one step has to
    // pass before Duration is read.
    engine->Step();
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    engine->StepFrames(29);
    EXPECT_EQ(dial->value, -2.0f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
    // Vectors measure straight-line distance.
    Vec3 at{0, 0, 0};
    // The 10 is a speed here: the distance from (0, 0, 0) to (3, 4, 0) is 5, which takes 0.5
    // seconds.
    Tween<Vec3>& v =
        Value(*engine, Vec3{0, 0, 0}, Vec3{3, 4, 0}, 10.0f, [&](const Vec3& p) { at = p; }).SetSpeedBased();
    engine->Step();
    EXPECT_FLOAT_EQ(v.Duration(), 0.5f);
}

TEST_F(TweenTest, PlainVectorValuesReachTheirCallback) {
    Vec2 at{0, 0};
    Value(*engine, Vec2{0, 0}, Vec2{4, -2}, 0.5f, [&](const Vec2& v) { at = v; }).SetEase(Ease::Linear);
    engine->StepFrames(15);
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, -1.0f, 1e-4f);
    engine->StepFrames(15);
    EXPECT_EQ(at, (Vec2{4, -2}));
}

TEST_F(TweenTest, NonPositiveSpeedOrDurationFinishesOnFirstStep) {
    bool done = false;
    // With SetSpeedBased the 0 is a speed, for which distance over speed has no finite answer. The
    // tween still sets its end value and completes on the first step, as does the one below with a
    // negative duration.
    DialTo(5.0f, 0.0f).SetSpeedBased().OnComplete([&] { done = true; });
    Value(*engine, 0.0f, 1.0f, -3.0f, [](float) {});
    engine->Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(dial->value, 5.0f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, GameTimeFollowsTimeScaleRealTimeDoesNot) {
    float game = 0, real = 0;
    Value(*engine, 0.0f, 1.0f, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Value(*engine, 0.0f, 1.0f, 1.0f, [&](float v) { real = v; })
        .SetEase(Ease::Linear)
        .SetTimeMode(TimeMode::Real);
    engine->SetTimeScale(0.5f);
    engine->StepFrames(30);
    // 30 frames are 0.5 real seconds, which a time scale of 0.5 makes 0.25 game seconds.
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayedCall_RunsOnceAfterItsTimeInEitherClock) {
    int gameCalls = 0, realCalls = 0;
    Call(*engine, 1.0f, [&] { ++gameCalls; });
    Call(
        *engine, 1.0f, [&] { ++realCalls; }, TimeMode::Real);
    // At scale 0 the game clock stands still, so only the real-time call can come due.
    engine->SetTimeScale(0.0f);
    engine->StepFrames(59);
    EXPECT_EQ(realCalls, 0);
    engine->Step();
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    engine->SetTimeScale(1.0f);
    // Twice the second that the game call needs, which also shows that neither call repeats.
    engine->StepFrames(120);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(realCalls, 1);
}

// A tween measures the engine's time from when it began counting: a call due
// after a game day run fast and then slow lands on its exact frame, and a
// chain of twenty-second calls, each made in the last one's callback, keeps
// its period.
TEST_F(TweenTest, DelayedCallsOverAGameDay_LandOnTheirExactFrames) {
    int64_t calledOn = -1;
    Call(*engine, 86400.0f, [&] { calledOn = engine->GetTime().frameCount; });
    int chained = 0;
    // The callback holds next by reference and schedules it again, so next has to stay in scope
    // for as long as the engine is stepped.
    std::function<void()> next = [&] {
        ++chained;
        Call(*engine, 20.0f, next);
    };
    Call(*engine, 20.0f, next);

    engine->SetTimeScale(4.0f);
    // 21000 seconds at scale 4 give 84000 and 19200 at 0.125 give 2400, together the 86400 at
    // which the call is due.
    engine->StepSeconds(21000);  // 84000 game seconds
    engine->SetTimeScale(0.125f);
    engine->StepSeconds(19200);  // 2400 more
    const int64_t lastFrame = int64_t{21000 + 19200} * 60;
    ASSERT_EQ(engine->GetTime().frameCount, lastFrame);
    // The call has to run on the very last frame stepped: one frame late and calledOn would still
    // be -1.
    EXPECT_EQ(calledOn, lastFrame);
    // 4320 calls, the last of them also due on the final frame, so a chain that slipped by a
    // single frame would come up one short.
    EXPECT_EQ(chained, 86400 / 20);
}

// A clock that moves many frames at once stops where a tween changes: a new
// tween asks for the next frame, then tells the wake hints its start while
// it waits out a delay, then its end, a real-time one in the game time it
// will be then.
TEST_F(TweenTest, TellsTheWakeHintsItsStartThenItsEnd) {
    WakeHints& hints = engine->Extension<WakeHints>();
    hints.SetKept(true);
    // Takes a hint at the time or just before it, but none after it: a late hint would let a clock
    // that moves many frames at once run past the change.
    auto near = [](std::optional<double> hint, double time) {
        return hint && *hint <= time && *hint > time - 1e-5;
    };
    DialTo(1.0f, 1.0f).SetDelay(0.5f);
    // Its times are known once it is stepped: the next frame is due at once.
    EXPECT_TRUE(near(hints.Next(engine->GetTime().time), engine->GetTime().time));
    engine->Step();  // counts from the frame before: starts at 0.5, ends at 1.5
    EXPECT_TRUE(near(hints.Next(engine->GetTime().time), 0.5));
    // Frame 31 is past the delay, so the start is no longer worth waking for and the end comes
    // next.
    engine->StepFrames(30);
    EXPECT_TRUE(near(hints.Next(engine->GetTime().time), 1.5));
    engine->StepFrames(60);
    // After 91 frames the tween has ended at frame 90, and no hint may remain.
    EXPECT_FALSE(hints.Next(engine->GetTime().time));

    engine->SetTimeScale(0.5f);
    const double now = engine->GetTime().time;
    Call(
        *engine, 1.0f, [] {}, TimeMode::Real);
    engine->Step();  // one real second from the last frame: half a game second
    EXPECT_TRUE(near(hints.Next(engine->GetTime().time), now + 0.5));
}

// byTarget picks KillTweensOf over Kill by id, and complete is passed on to whichever is used.
struct KillCase {
    const char* name;
    bool byTarget;
    bool complete;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, StopsAllOfOneOwnerAndCompletesOnlyWhenAsked) {
    const KillCase& c = GetParam();
    int completions = 0;
    float other = 0;
    // The delay of 0.2 seconds is 12 frames and the kill comes after 6, so this tween is stopped
    // before it has started.
    DialTo(4.0f, 1.0f).SetId("group").SetDelay(0.2f).OnComplete([&] { ++completions; });
    // Belongs to the dial through its handle but does not write to it, so dial->value reflects the
    // first tween alone.
    Value(*engine, Handle<Object>(dial), 0.0f, 4.0f, 1.0f, [&](float) {}).SetId("group").OnComplete([&] {
        ++completions;
    });
    // A bystander with another id and no target: it has to survive both kinds of kill and run to
    // its end.
    Value(*engine, 0.0f, 1.0f, 1.0f, [&](float v) { other = v; }).SetId("another");
    engine->StepFrames(6);

    const int killed =
        c.byTarget ? KillTweensOf(*engine, *dial, c.complete) : Kill(*engine, "group", c.complete);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(completions, c.complete ? 2 : 0);
    EXPECT_EQ(dial->value, c.complete ? 4.0f : 0.0f);  // the first was still in its delay
    EXPECT_FALSE(Tweens().IsTweening(TweenId("group")));
    EXPECT_FALSE(Tweens().IsTweening(dial));
    EXPECT_TRUE(Tweens().IsTweening(TweenId("another")));
    engine->StepFrames(60);
    // Checked again after the tweens' full time has passed, so a killed tween that went on running
    // would show.
    EXPECT_EQ(completions, c.complete ? 2 : 0);
    EXPECT_EQ(other, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenKill,
                         ::testing::Values(KillCase{"IdQuiet", false, false},
                                           KillCase{"IdComplete", false, true},
                                           KillCase{"TargetQuiet", true, false},
                                           KillCase{"TargetComplete", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, IdsOfDifferentKindsNeverMatchEachOther) {
    int key = 0;
    EXPECT_EQ(TweenId(&key), TweenId(&key));
    // The number 7 and the text "7" are different ids, while the width of the integer makes no
    // difference.
    EXPECT_FALSE(TweenId(7) == TweenId("7"));
    EXPECT_EQ(TweenId(7), TweenId(int64_t{7}));
    // 0 is a real id; only the default-constructed TweenId counts as unset.
    EXPECT_FALSE(TweenId(0).IsSet() == TweenId().IsSet());
    Value(*engine, 0.0f, 1.0f, 1.0f, [](float) {}).SetId(&key);
    // An unset id matches no tween, so it cannot be used to stop them all. The number 0 does not
    // match the pointer id either.
    EXPECT_EQ(Kill(*engine, TweenId()), 0);
    EXPECT_EQ(Kill(*engine, 0), 0);
    EXPECT_EQ(Kill(*engine, &key), 1);
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
    bool completed = false;
    int updates = 0;
    DialTo(1.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
    // A delayed call can have a target too, and is then dropped with it in the same way.
    Call(*engine, Handle<Object>(dial), 0.5f, [&] { completed = true; });
    engine->StepFrames(3);
    EXPECT_EQ(updates, 3);
    dial->Destroy();  // marked now, freed at the end of the frame
    engine->StepFrames(60);
    // No update runs after Destroy, not even in the frame where the dial is only marked, so the
    // mark alone stops the tween.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, TargetFreedWithItsNodeStopsQuietly) {
    bool completed = false;
    DialTo(1.0f, 0.5f).OnComplete([&] { completed = true; });
    engine->Step();
    dial->GetNode().Destroy();
    // The dial goes with its node, so the fixture's pointer is cleared before it can dangle.
    dial = nullptr;
    engine->StepFrames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// How a half-run tween of the dial ends, and which of its two end callbacks
// runs (each at most once, whatever follows).
struct EndCase {
    const char* name;
    // Gets the fixture as well as the tween, so a case can end the tween through its target or by
    // killing it.
    std::function<void(TweenTest&, TweenBase&)> end;
    int completions;
    int cancels;
};

class TweenEnd : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnd, RunsCompletionOrCancelOnce) {
    const EndCase& c = GetParam();
    int completions = 0;
    int cancels = 0;
    TweenBase& tween = DialTo(1.0f, 0.5f).OnComplete([&] { ++completions; }).OnCancel([&] { ++cancels; });
    // 10 of the tween's 30 frames, so it is under way and the reference is still good when end
    // runs.
    engine->StepFrames(10);
    c.end(*this, tween);
    // Steps well past the normal end, which lets the "OnTime" case complete and would expose a
    // second callback in the others.
    engine->StepFrames(60);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(cancels, c.cancels);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// The first ending decides: Kill(true) after a plain kill, or after the target is destroyed, does
// not turn the cancel into a completion.
INSTANTIATE_TEST_SUITE_P(
    Ways, TweenEnd,
    ::testing::Values(EndCase{"OnTime", [](TweenTest&, TweenBase&) {}, 1, 0},
                      EndCase{"Killed", [](TweenTest&, TweenBase& t) { t.Kill(); }, 0, 1},
                      EndCase{"KilledTwice",
                              [](TweenTest&, TweenBase& t) {
                                  t.Kill();
                                  t.Kill(true);
                              },
                              0, 1},
                      EndCase{"KilledCompleting", [](TweenTest&, TweenBase& t) { t.Kill(true); }, 1, 0},
                      EndCase{"TargetDestroyed", [](TweenTest& f, TweenBase&) { f.dial->Destroy(); }, 0, 1},
                      EndCase{"TargetDestroyedThenKilledCompleting",
                              [](TweenTest& f, TweenBase& t) {
                                  f.dial->Destroy();
                                  t.Kill(true);
                              },
                              0, 1},
                      EndCase{"TargetFreedWithItsNode",
                              [](TweenTest& f, TweenBase&) { f.dial->GetNode().Destroy(); }, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, TweenMadeInACallbackJoinsNextFrameAndKillInsideCallbackIsSafe) {
    std::vector<float> steps;
    // Lasts one frame, so its completion runs in the middle of the first step. There it adds one
    // tween and kills another while the manager is still stepping.
    Value(*engine, 0.0f, 1.0f, 1.0f / 60.0f, [](float) {}).OnComplete([&] {
        Value(*engine, 10.0f, 20.0f, 2.0f / 60.0f, [&](float v) {
            steps.push_back(v);
        }).SetEase(Ease::Linear);
        KillTweensOf(*engine, *dial);
    });
    DialTo(1.0f, 1.0f);
    engine->Step();
    // A tween made during a step is not advanced in that same step. The one still active is this
    // new tween, as the dial's has been killed.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Tweens().ActiveCount(), 1u);
    engine->StepFrames(2);
    ASSERT_EQ(steps.size(), 2u);
    // The new tween lasts two frames, so it passes 15 on its first and lands on 20 on its second.
    EXPECT_NEAR(steps[0], 15.0f, 1e-3f);
    EXPECT_EQ(steps[1], 20.0f);
}

TEST_F(TweenTest, KillCompleteBeforeStartRunsStartUpdateComplete) {
    std::vector<std::string> journal;
    dial->value = 5;
    Tween<float>& t = DialTo(9.0f, 1.0f)
                          .SetDelay(3.0f)
                          .OnStart([&] { journal.push_back("start"); })
                          .OnUpdate([&] { journal.push_back("update"); })
                          .OnComplete([&] { journal.push_back("complete"); });
    // No frame has been stepped, so the kill itself has to read the start through the getter, set
    // the end value and run all three callbacks in order.
    t.Kill(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_EQ(dial->value, 9.0f);
    // The tween is still used after the kill, so Kill must not free it on the spot.
    EXPECT_EQ(t.StartValue(), 5.0f);
    t.Kill(true);  // a second kill does nothing
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenTest, RotationBlendTakesTheShortWayAndColourBlendsPerChannel) {
    const Quat from = glm::angleAxis(glm::radians(350.0f), Vec3(0, 1, 0));
    const Quat to = glm::angleAxis(glm::radians(10.0f), Vec3(0, 1, 0));
    EXPECT_NEAR(TweenValue<Quat>::Distance(from, to), 20.0f, 1e-3f);
    const Quat mid = TweenValue<Quat>::Blend(from, to, 0.5f);
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared. Quat(1, 0, 0, 0) is the identity, with w first.
    EXPECT_NEAR(std::fabs(glm::dot(mid, Quat(1, 0, 0, 0))), 1.0f, 1e-5f);  // through 0, not 180
    // An overshooting ease continues past the end along the same circle.
    const Quat beyond = TweenValue<Quat>::Blend(from, to, 1.5f);
    EXPECT_NEAR(TweenValue<Quat>::Distance(beyond, glm::angleAxis(glm::radians(20.0f), Vec3(0, 1, 0))), 0.0f,
                1e-2f);

    // A quarter of the way, red rises to 0.25, blue and alpha fall to 0.75, and green has the same
    // value at both ends.
    const Color c = TweenValue<Color>::Blend(Color{0, 0.5f, 1, 1}, Color{1, 0.5f, 0, 0}, 0.25f);
    EXPECT_EQ(c, (Color{0.25f, 0.5f, 0.75f, 0.75f}));
}

}  // namespace
