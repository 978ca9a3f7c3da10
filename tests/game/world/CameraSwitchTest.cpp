// The switch between the overview and the upgrade view: presses, the
// switch camera's flight, the covers, the focus on arrival, and taps.

#include <gtest/gtest.h>

#include "ShipViewsFixture.h"
#include "camera/ClickReceivers.h"
#include "game/world/ShipSequences.h"
#include "rawinput/Input.h"

namespace world_test {

namespace {

using CameraSwitchTest = ShipViewsFixture;

// Each row holds two presses of the switch button, the first at zero and the second secondAfter
// later. A switch lasts about a second, so a press at 0.5 falls inside the first one and leaves
// one start and the upgrade view. A press at 1.2 comes after it and gives two starts, ending in
// the overview again.
struct Presses {
    double secondAfter;
    int switches;
    bool upgradeView;  // where the last switch went
};

struct CameraSwitchPressTest : ShipViewsFixture, ::testing::WithParamInterface<Presses> {};

INSTANTIATE_TEST_SUITE_P(SecondPress, CameraSwitchPressTest,
                         ::testing::Values(Presses{0.5, 1, true}, Presses{1.2, 2, false}));

TEST_P(CameraSwitchPressTest, APressDuringASwitchIsDropped_OneAfterItSwitchesBack) {
    const Presses& c = GetParam();
    BootShip(0);
    std::vector<bool> starts;
    engine::Connection start = views->ViewSwitchStart.Connect([&](bool to) { starts.push_back(to); });
    const double begun = Now();
    views->switchButton->Click();
    // The button goes dead in the same call as the press, before a frame has run, so a double
    // press cannot start two flights.
    EXPECT_FALSE(views->switchButton->Interactable());
    Until(begun, c.secondAfter);
    views->switchButton->Click();
    // Three seconds leave room for the later case: its second switch starts at 1.2 and ends near
    // 2.2, after which the button must accept presses again.
    Until(begun, 3);
    EXPECT_EQ(static_cast<int>(starts.size()), c.switches);
    EXPECT_EQ(views->InUpgradeView(), c.upgradeView);
    EXPECT_TRUE(views->switchButton->Interactable());
}

TEST_F(CameraSwitchTest, ToTheUpgradeView_CoversFadeFromPointSixAndHideAtOne_TheCabinOfTheLevelIsFocused) {
    // Ship level 1 counts from zero, so it is the second form, whose cover is capObjects[1] and
    // whose cabin is Cabin2.
    BootShip(1);
    std::vector<Game::UpgradableKey> focused;
    engine::Connection focus = Get<Game::FocusAtUpgradableSignal>()->AddListener(
        [&focused](const Game::UpgradableKey& key) { focused.push_back(key); });
    EXPECT_EQ(Get<Game::GameDataModel>()->currentCamera.Get(), strategy);
    EXPECT_EQ(views->switchText->GetText(), "UPGRADE");
    const double begun = Now();
    views->SwitchCamera();
    EXPECT_EQ(views->switchText->GetText(), "OVERVIEW");
    EXPECT_EQ(views->switchButton->TargetImage()->Picture(), "Red");
    // While the switch camera flies, neither view's root is active, so it alone gives the picture.
    EXPECT_TRUE(flying->Enabled());
    EXPECT_FALSE(views->strategyCameraRoot->ActiveSelf());
    EXPECT_FALSE(views->sideCameraRoot->ActiveSelf());
    // The samples sit just beside the boundaries: 0.58 is still before the fade that starts at
    // 0.6, and 1.02 is little more than one frame of 1/60 s past the end.
    Until(begun, 0.58);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
    Until(begun, 0.7);
    EXPECT_LT(CoverAlpha(), 1);
    EXPECT_TRUE(views->capObjects[1]->ActiveSelf());
    // The focus signal belongs to the arrival; sent in mid-flight it would come before the side
    // camera is in use.
    EXPECT_TRUE(focused.empty());
    Until(begun, 1.02);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0);
    EXPECT_EQ(ActiveOf(views->capObjects), std::vector<bool>(3, false));
    EXPECT_TRUE(views->sideCameraRoot->ActiveSelf());
    EXPECT_FALSE(flying->Enabled());
    EXPECT_FALSE(views->upgradeFinger->ActiveSelf());
    EXPECT_EQ(Get<Game::GameDataModel>()->currentCamera.Get(), side);
    EXPECT_EQ(focused, std::vector<Game::UpgradableKey>{Load("Cabin2")->Key()});
    // The switch camera must have reached the side camera's position by the time it hands over, or
    // the picture would jump at the cut.
    EXPECT_LT(glm::distance(engine::Transform::Of(flying->GetNode())->Position(),
                            engine::Transform::Of(side->GetNode())->Position()),
              1e-3f);

    // And back: the covers at once, opaque again at the end.
    Until(begun, 1.15);
    const double back = Now();
    views->SwitchCamera();
    Until(back, 0.3);
    EXPECT_EQ(ActiveOf(views->capObjects), std::vector<bool>(3, true));
    Until(back, 1.02);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1);
    EXPECT_TRUE(views->strategyCameraRoot->ActiveSelf());
    EXPECT_TRUE(views->upgradeFinger->ActiveSelf());
    EXPECT_EQ(Get<Game::GameDataModel>()->currentCamera.Get(), strategy);
    // The count stays at the one from the way out: returning to the overview focuses nothing.
    EXPECT_EQ(focused.size(), 1u);
}

TEST_F(CameraSwitchTest, ASwitchIsRefusedWhileTheShipMorphs) {
    BootShip(0);
    views->SwitchCamera();
    // The first switch has to be over, or the later refusal could come from that switch and not
    // from the morph.
    Seconds(1.5);
    ASSERT_TRUE(views->InUpgradeView());
    const double begun = Now();
    Get<Game::MorphAnimationStartSignal>()->Dispatch(false);
    Until(begun, 2);
    // This calls the method directly and not through the button, so the refusal must hold in
    // SwitchCamera itself. At 5.2 the five-second morph is over and the same call works.
    views->SwitchCamera();
    EXPECT_FALSE(views->Switching());
    Until(begun, 5.2);
    EXPECT_FALSE(Get<Game::ShipSequences>()->Morphing());
    views->SwitchCamera();
    EXPECT_TRUE(views->Switching()) << "after the morph the button works again";
}

// Something tappable the way chests are: a collider and a receiver.
struct Tappable final : Core::Camera::IClickReceiver {
    int taps = 0;
    bool clickable() const override { return true; }
    void setClickable(bool) override {}
    void OnClick() override { ++taps; }
};

// In the overview the rig's click sender is hidden: a tap reaches the world
// through the strategy camera, and a shown cover takes the taps of what it covers.
TEST_F(CameraSwitchTest, InTheOverview_ATapReachesTheWorldThroughTheStrategyCamera_ButNotUnderACover) {
    BootShip(0);
    rig.root->SetActive(false);
    engine::Node& chest = gameRoot->Find("World/Ship")->AddChild("Chest");
    engine::Transform::Ensure(chest).SetLocalPosition({0, 2.6f, 0});
    // At height 2.6 the chest lies inside the first form's cover, a box of 4 centred at height 1,
    // so the cover is in the way of a tap until it is hidden.
    chest.AddComponent<engine::BoxCollider>(engine::Vec3(0.6f), engine::Vec3(0));
    Tappable receiver;
    engine::Connection link = engine->Extension<Core::Camera::ClickReceivers>().Register(chest, receiver);
    Seconds(0.1);
    // Aims at the chest through the strategy camera, then presses and releases with a frame after
    // each, so that the input is seen as down once before it goes up.
    auto tap = [&] {
        const engine::Vec3 at = strategy->WorldToScreenPoint(engine::Transform::Of(chest)->Position());
        auto& input = engine->Extension<engine::Input>();
        input.TouchDown(0, {at.x, at.y});
        engine->Step();
        input.TouchUp(0);
        engine->Step();
    };
    tap();
    EXPECT_EQ(receiver.taps, 0) << "its cover takes the tap";
    views->capObjects[0]->SetActive(false);
    tap();
    EXPECT_EQ(receiver.taps, 1) << "uncovered, it is tapped";
    views->SwitchCamera();
    tap();
    EXPECT_EQ(receiver.taps, 1) << "not through the strategy camera once a switch has begun";
}

}  // namespace

}  // namespace world_test
