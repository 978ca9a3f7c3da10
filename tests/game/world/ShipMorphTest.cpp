// The ship's morph on its timings, its close-up, and which starts it plays.

#include <gtest/gtest.h>

#include "ShipViewsFixture.h"
#include "game/world/ShipSequences.h"

namespace world_test {

namespace {

using ShipMorphTest = ShipViewsFixture;

// What shows at a moment of the first morph, counted from its start.
struct Moment {
    // Seconds since the start signal. The moments lie 0.02 s before or after a change, a little
    // more than one frame of 1/60 s, so each change is seen from both sides.
    double at;
    std::vector<bool> forms;
    bool transformation;  // Morph1
    bool clouds;
    // Bounds and not one value, since the alpha is still moving at some moments; where both are
    // equal the value must be exact.
    float cloudAlphaMin, cloudAlphaMax;
    int ends;  // MorphAnimationEndSignal so far
    bool sideCamera;
    std::vector<bool> groups;
};

TEST_F(ShipMorphTest, TheFirstMorph_CoversInOverASecond_SwapsAtOne_NewFormAndEndAtFour_CoversGoneAtFive) {
    BootShip(0);
    int ends = 0;
    std::vector<int> bars;
    engine::Connection end = Get<Game::MorphAnimationEndSignal>()->AddListener([&ends] { ++ends; });
    engine::Connection bar =
        Get<Game::EnableMoneyProgressBarSignal>()->AddListener([&bars](int level) { bars.push_back(level); });
    // Taken before the signal, so that every moment below counts from the start of the morph.
    const double start = Now();
    // As the upgrade panel does: the signal, then the level.
    Get<Game::MorphAnimationStartSignal>()->Dispatch(false);
    Get<Game::GameDataModel>()->ShipLevel = 1;
    // The bar is told the level the morph leads to, and already at the start, not when the new
    // form appears.
    EXPECT_EQ(bars, std::vector<int>{1});
    EXPECT_TRUE(close->Enabled());

    // The rows bracket three changes: at 1 s the old form gives way to the transformation object,
    // at 4 s the new form, its group, the side camera and the end signal come together, and at 5 s
    // the covers are gone. The end signal therefore comes a second before the sequence is
    // finished.
    const std::vector<Moment> moments = {
        {0.5, {true, false, false}, false, true, 0.2f, 0.99f, 0, false, {false, false, false}},
        {0.98, {true, false, false}, false, true, 0.9f, 1, 0, false, {false, false, false}},
        {1.02, {false, false, false}, true, true, 1, 1, 0, false, {false, false, false}},
        {3.98, {false, false, false}, true, true, 1, 1, 0, false, {false, false, false}},
        {4.02, {false, true, false}, false, true, 0.9f, 1, 1, true, {false, true, false}},
        {4.98, {false, true, false}, false, true, 0, 0.1f, 1, true, {false, true, false}},
        {5.02, {false, true, false}, false, false, 0, 0, 1, true, {false, true, false}},
    };
    for (const Moment& m : moments) {
        // Each wait is reckoned from the same start, so the rounding to whole frames does not add
        // up from row to row.
        Until(start, m.at);
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        EXPECT_EQ(ActiveOf(ship->ships), m.forms);
        EXPECT_EQ(morph->morph1->ActiveSelf(), m.transformation);
        EXPECT_EQ(morph->capObjects[0]->ActiveSelf(), m.clouds);
        EXPECT_GE(CloudAlpha(), m.cloudAlphaMin);
        EXPECT_LE(CloudAlpha(), m.cloudAlphaMax);
        EXPECT_EQ(ends, m.ends);
        EXPECT_EQ(side->Enabled(), m.sideCamera);
        // One of the two cameras is on at every moment, never both.
        EXPECT_EQ(close->Enabled(), !m.sideCamera);
        EXPECT_EQ(ActiveOf(ship->upgradableViews), m.groups);
    }
    EXPECT_FALSE(morph->Running());
    EXPECT_FALSE(morph->_block) << "the second morph can still come";
}

TEST_F(ShipMorphTest, TheCloseUpFliesToTheCloseCamerasPose_AndBackToWhereTheSideCameraWas) {
    BootShip(0);
    engine::Transform& closeAt = *engine::Transform::Of(close->GetNode());
    // Read before the signal: the close-up camera is itself moved during the flight, so its
    // resting pose is known only until then.
    const engine::Vec3 target = closeAt.LocalPosition();
    // Both cameras hang under the same root, which makes their local positions comparable.
    const engine::Vec3 sideAt = engine::Transform::Of(side->GetNode())->LocalPosition();
    const double start = Now();
    Get<Game::MorphAnimationStartSignal>()->Dispatch(false);
    Until(start, 1.02);
    EXPECT_LT(glm::distance(closeAt.LocalPosition(), target), 1e-3f);
    // 30 is the close camera's own field of view and 50 the side camera's, as the fixture sets
    // them; the flight goes from one to the other and back.
    EXPECT_NEAR(close->FieldOfView(), 30, 1e-3f);
    Until(start, 4.02);
    EXPECT_LT(glm::distance(closeAt.LocalPosition(), sideAt), 1e-3f);
    EXPECT_NEAR(close->FieldOfView(), 50, 1e-3f);
}

// A start during a morph is ignored; the second morph leaves every later start ignored.
TEST_F(ShipMorphTest, FromTheSecondForm_OneMorphToTheThird_AndNoneAfter) {
    BootShip(1);
    EXPECT_EQ(ActiveOf(ship->ships), Only(1));
    std::vector<int> bars;
    engine::Connection bar =
        Get<Game::EnableMoneyProgressBarSignal>()->AddListener([&bars](int level) { bars.push_back(level); });
    auto& start = *Get<Game::MorphAnimationStartSignal>();
    const double begun = Now();
    start.Dispatch(false);
    Get<Game::GameDataModel>()->ShipLevel = 2;
    Until(begun, 1.02);
    EXPECT_TRUE(morph->morph2->ActiveSelf());
    start.Dispatch(false);  // during the morph
    // Six seconds are more than the five of one morph, so the start below comes when nothing is
    // running and must be refused for another reason than the one during the morph.
    Until(begun, 6);
    EXPECT_EQ(ActiveOf(ship->ships), Only(2));
    EXPECT_EQ(ActiveOf(ship->upgradableViews), Only(2));
    start.Dispatch(false);  // after the second morph
    // Long enough for a whole further morph, so one wrongly started would have changed the form or
    // added a bar.
    Seconds(6);
    EXPECT_EQ(ActiveOf(ship->ships), Only(2));
    EXPECT_FALSE(morph->morph2->ActiveSelf());
    // A single entry for three starts: the two ignored ones do not reach the progress bar either.
    EXPECT_EQ(bars, std::vector<int>{2});
}

// The decorations of the new form's rooms are there to show after a morph:
// its group wakes first when the form shows.
TEST_F(ShipMorphTest, AfterAMorph_UpgradingARoomOfTheNewFormShowsItsDecoration) {
    BootShip(0);
    const double begun = Now();
    Get<Game::MorphAnimationStartSignal>()->Dispatch(false);
    Get<Game::GameDataModel>()->ShipLevel = 1;
    Until(begun, 5.1);
    // Index 1 is the group of the second form, which was hidden from the boot until the morph
    // ended.
    engine::Node& cabin = *ship->upgradableViews[1]->Find("Cabin");
    ASSERT_TRUE(cabin.ActiveInHierarchy());
    EXPECT_EQ(Shown(cabin, {2}), std::vector<bool>{false});
    Game::UpgradableModel& model = Model(Load("Cabin2"));
    // The save puts the rooms at level 0 and the decoration appears at level 2, so two upgrades
    // are needed.
    model.GetNextLevel();
    model.GetNextLevel();
    EXPECT_EQ(Shown(cabin, {2}), std::vector<bool>{true});
}

TEST_F(ShipMorphTest, AMorphThatStartsDuringACameraSwitch_WaitsForItsEnd) {
    BootShip(0);
    // The switch and the morph both report here, which is how one can wait for the other.
    auto& sequences = *Get<Game::ShipSequences>();
    const double begun = Now();
    views->SwitchCamera();
    ASSERT_TRUE(sequences.Switching());
    Get<Game::MorphAnimationStartSignal>()->Dispatch(false);
    // The switch runs for about a second, so at 0.9 the morph must still be held back, its
    // close-up camera included.
    Until(begun, 0.9);
    EXPECT_FALSE(morph->Running()) << "the switch fades the covers now";
    EXPECT_FALSE(close->Enabled());
    Until(begun, 1.05);
    EXPECT_FALSE(sequences.Switching());
    EXPECT_TRUE(morph->Running());
    EXPECT_TRUE(sequences.Morphing());
    // The morph's clock starts when the switch ends, near 1 s, so its swap falls near 2 s and not
    // at 1 s after the signal.
    Until(begun, 2.2);
    EXPECT_TRUE(morph->morph1->ActiveSelf()) << "the swap a second after the switch ended";
}

}  // namespace

}  // namespace world_test
