/*
 * Samples keyframes directly, then plays a one-second clip through Animation and Animator on a
 * small ship scene. The engine advances a fixed 60 frames a second, so a number of steps stands
 * for an exact clip time, and poses, activation and event counts are checked at chosen moments.
 * Clip events write to a journal that the fixture owns.
 */
#include "scene3d/Animation.h"

#include <gtest/gtest.h>

#include "../math/MathExpect.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "scene3d/Transform.h"
#include "support/TestEngine.h"

using namespace engine;
using math_test::Near;
using math_test::SameRotation;

namespace {

// One second: the node slides 0 -> 10 on x and turns a quarter, its child
// "Flag" hides at 0.5, an event key at 0.75.
ClipRef Slide(std::vector<std::string>& journal, bool loop, std::string name = "Slide") {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = loop;
    // A track without a path moves the node that carries the animation; the second track reaches
    // the child by its name.
    TransformTrack self;
    self.position = {{0, {0, 0, 0}}, {1, {10, 0, 0}}};
    self.rotation = {{0, QuatIdentity}, {1, Euler(0, 90, 0)}};
    TransformTrack flag;
    flag.path = "Flag";
    flag.active = {{0, true}, {0.5f, false}};
    flag.scale = {{0, Vec3(1)}, {1, Vec3(3)}};
    clip->tracks = {self, flag};
    // The handler holds the journal by reference, so the journal must outlive any playing of the
    // clip.
    clip->events = {
        {0.75f, "Splash", [&journal](Node& owner) { journal.push_back(owner.Name() + ":Splash"); }}};
    return clip;
}

struct AnimationTest : ::testing::Test {
    testing_support::TestEngine engine;  // 60 frames a second
    std::vector<std::string> journal;
    Scene* scene = nullptr;
    Node* ship = nullptr;

    AnimationTest() {
        scene = &engine.LoadScene([this](Scene& s) {
            ship = &s.CreateRoot("Ship");
            ship->AddChild("Flag");
        });
    }
    // The fixture adds no Transform itself and the pointer is not checked, so call this once an
    // animation has posed the ship.
    Transform& Pose() { return *Transform::Of(*ship); }
};

TEST(KeyframesTest, SamplingBlendsHoldsEndsAndStepsActivation) {
    // The keys begin at time 1 to leave room before them. Time 2.5 is three quarters of the way
    // from 1 to 3, which gives x = 3; times outside the keys hold the nearest end.
    const std::vector<Key<Vec3>> keys{{1, {0, 0, 0}}, {3, {4, 0, 0}}};
    EXPECT_TRUE(Near(*Sample(keys, 0), {0, 0, 0}));
    EXPECT_TRUE(Near(*Sample(keys, 2.5f), {3, 0, 0}));
    EXPECT_TRUE(Near(*Sample(keys, 9), {4, 0, 0}));
    EXPECT_FALSE(Sample(std::vector<Key<Vec3>>{}, 1).has_value());
    // From 350 to 10 degrees the short way is 20 degrees through zero, so the middle is no
    // rotation. Blending the angles as numbers would give 180.
    const std::vector<Key<Quat>> turns{{0, Euler(0, 350, 0)}, {1, Euler(0, 10, 0)}};
    EXPECT_TRUE(SameRotation(*Sample(turns, 0.5f), QuatIdentity));
    // Activation does not blend, and unlike positions it has no value before its first key, so a
    // node keeps its own state until then. A key counts from its exact time on.
    const std::vector<Key<bool>> shown{{1, false}, {2, true}};
    EXPECT_FALSE(Sample(shown, 0.5f).has_value());
    EXPECT_EQ(Sample(shown, 1.0f), std::optional<bool>(false));
    EXPECT_EQ(Sample(shown, 2.5f), std::optional<bool>(true));
}

TEST_F(AnimationTest, PlaysAutomaticallyPosesTracksRunsEventsAndEndsOnTheLastPose) {
    Animation& animation = ship->AddComponent<Animation>(std::vector<ClipRef>{Slide(journal, false)});
    engine->Step();  // Start plays, the first Update moves one frame
    EXPECT_TRUE(animation.IsPlaying("Slide"));
    // With the first step this makes 30 frames, or 0.5 seconds: half of 10 units and half of 90
    // degrees.
    engine->StepFrames(29);
    EXPECT_TRUE(Near(Pose().LocalPosition(), {5, 0, 0}, 1e-3f));
    EXPECT_TRUE(SameRotation(Pose().LocalRotation(), Euler(0, 45, 0)));
    // One more frame goes clearly past the key at 0.5, so the check does not hang on rounding in
    // the summed frame times.
    engine->Step();
    EXPECT_FALSE(ship->Find("Flag")->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    engine->StepFrames(14);  // 0.75: the event key is reached
    EXPECT_EQ(journal, (std::vector<std::string>{"Ship:Splash"}));
    // 75 frames make 1.25 seconds, past the end. The clip stops on its last keys exactly, the
    // event has not run again, and the hidden flag was still scaled up to 3.
    engine->StepFrames(30);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Pose().LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(Transform::Of(*ship->Find("Flag"))->LocalScale(), Vec3(3));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(AnimationTest, LoopingClipWrapsAndRunsItsEventEachTime) {
    // With no clips and automatic play off, the ten frames below must start nothing.
    Animation& animation = ship->AddComponent<Animation>(std::vector<ClipRef>{}, false);
    animation.AddClip(Slide(journal, true, "Loop"));
    engine->StepFrames(10);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(animation.Play("Loop"));
    // Two full loops plus 0.6667 seconds: the event ran at 0.75 and 1.75, and the flag is hidden
    // again since 0.6667 is past 0.5.
    engine->StepFrames(160);  // 2.6667 seconds
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_NEAR(animation.Time(), 0.6667f, 1e-3f);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FALSE(ship->Find("Flag")->ActiveSelf());
    engine->StepFrames(10);  // past 0.75 in the third loop
    EXPECT_EQ(journal.size(), 3u);
    // 190 frames in total are 3.1667 seconds, so the fourth loop stands at 0.1667, before the
    // flag's hiding key.
    engine->StepFrames(20);  // the wrap's first key shows the flag again
    EXPECT_TRUE(ship->Find("Flag")->ActiveSelf());
    animation.SetSpeed(0);
    engine->StepFrames(30);
    EXPECT_EQ(journal.size(), 3u);
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, AnimatorPlaysControllerClipsByName) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Ship";
    controller->clips = {Slide(journal, false, "Idle"), Slide(journal, true, "Form2trans")};
    Animator& animator = ship->AddComponent<Animator>(controller);
    engine->Step();
    EXPECT_EQ(animator.CurrentClip()->name, "Idle");  // the first clip on start
    // Finding a formation clip by the parts of its name, as the ships do.
    const AnimationClip* found = nullptr;
    for (const auto& clip : animator.Controller()->clips) {
        if (clip->name.find("Form2trans") != std::string::npos) {
            // A borrowed pointer, valid while the controller holds the clip. With several matches
            // the last one would win.
            found = clip.get();
        }
    }
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(animator.Play(found->name));
    EXPECT_EQ(animator.CurrentClip()->name, "Form2trans");
    // Play starts the clip from its beginning at once; time moves only with the next steps, 15 of
    // which are a quarter of the one-second clip.
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    engine->StepFrames(15);
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-3f);
    // A name that is not found returns false and leaves the current clip in place.
    EXPECT_FALSE(animator.Play("Form9trans"));
    EXPECT_EQ(animator.CurrentClip()->name, "Form2trans");
    EXPECT_EQ(controller->Find("Idle"), controller->clips[0].get());
    // Without a controller, Play has to fail quietly and the clip that was running has to end.
    animator.SetController(nullptr);
    EXPECT_FALSE(animator.Play("Idle"));
    EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
