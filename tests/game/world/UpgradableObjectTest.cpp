// An upgradable object in the game scene: markers, unlockables and
// decorations by level, the focus and its panel, the income tick.

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/model/GameDataSignals.h"
#include "game/model/UpgradableSignals.h"
#include "game/world/ShipUpgradeView.h"

namespace world_test {

namespace {

// Boots the miniature scene around definition files written by the test, acts on it through
// signals, taps or model purchases, and reads back the active flags of child nodes, clip play
// counts, camera state or money. BootTwo fills a, b and both definitions from inside the scene's
// build callback, so they are unset until it has run; the income test builds its own tree instead.
// Checks made without stepping a frame pin down effects that must happen inside the call itself,
// while the others first let frames run for clips and camera flights.
struct UpgradableObjectTest : WorldFixture {
    engine::Node* a = nullptr;
    engine::Node* b = nullptr;
    Game::UpgradableDefinition aDefinition;
    Game::UpgradableDefinition bDefinition;

    // Two objects of the first ship, 8 m apart, at the levels given.
    void BootTwo(int aLevel, int bLevel, const std::vector<int>& aDecorations = {}) {
        // Both files must be on disk before Boot, whose build callback loads them.
        Write({.path = "First/A", .type = "CaptainsCabin", .currentLevel = aLevel});
        Write({.path = "First/B", .type = "CrewCabin", .currentLevel = bLevel});
        // Kept by copy: a test may load the game scene again.
        Boot([this, aDecorations](engine::Node& world) {
            aDefinition = Load("First/A");
            bDefinition = Load("First/B");
            a = &AddObject(world, "A", aDefinition, {-4, 0, 0}, aDecorations);
            b = &AddObject(world, "B", bDefinition, {4, 0, 0});
        });
    }
};

struct LevelCase {
    int level;
    // Written out beside the level instead of computed, so the table itself states the rule:
    // bought from level 1 up.
    bool bought;
};

class RegistrationTest : public UpgradableObjectTest, public ::testing::WithParamInterface<LevelCase> {};

INSTANTIATE_TEST_SUITE_P(Levels, RegistrationTest,
                         ::testing::Values(LevelCase{0, false}, LevelCase{1, true}, LevelCase{3, true}));

TEST_P(RegistrationTest, MarkersAndUnlockablesFollowTheLevel_NothingSelected) {
    BootTwo(GetParam().level, 0);
    EXPECT_EQ(Active(*a, "Lock"), !GetParam().bought) << "the lock shows exactly while not bought";
    EXPECT_EQ(Active(*a, "Room"), GetParam().bought) << "the unlockables show exactly while bought";
    EXPECT_FALSE(Active(*a, "Selection"));
    // The view's own flag is checked as well as the marker node, since the two could disagree.
    EXPECT_FALSE(a->GetComponent<Game::UpgradableView>()->Selected());
}

struct AppearCase {
    int level;
    std::vector<bool> shown;  // decorations of levels 0, 2, 4, 6
};

class FirstFrameTest : public UpgradableObjectTest, public ::testing::WithParamInterface<AppearCase> {};

INSTANTIATE_TEST_SUITE_P(Levels, FirstFrameTest,
                         ::testing::Values(AppearCase{0, {true, false, false, false}},
                                           AppearCase{4, {true, true, true, false}}));

TEST_P(FirstFrameTest, ShowsTheDecorationsReached_EachPlayingOnce) {
    const std::vector<int> levels = {0, 2, 4, 6};
    BootTwo(GetParam().level, 0, levels);
    // Three frames are far shorter than the 0.5 s clip, so a count of 2 could only come from a
    // second start.
    engine->StepFrames(3);
    EXPECT_EQ(Shown(*a, levels), GetParam().shown) << "a level-0 decoration shows even while not bought";
    std::vector<int> once;
    for (bool shown : GetParam().shown) {
        // At level 4 the decorations 0, 2 and 4 have played once and 6 not at all, which gives {1,
        // 1, 1, 0}.
        once.push_back(shown ? 1 : 0);
    }
    EXPECT_EQ(Plays(*a, levels), once);
}

TEST_F(UpgradableObjectTest, UpgradeStep_ShowsAndPlaysOnlyTheNewLevelsDecorations) {
    const std::vector<int> levels = {1, 2, 3, 5};
    BootTwo(2, 0, levels);
    engine->StepFrames(3);
    // The starting counts must hold first, or the later ones could not show which plays the
    // purchase caused.
    ASSERT_EQ(Plays(*a, levels), (std::vector<int>{1, 1, 0, 0}));
    // Going from 2 to 3 reaches just the decoration of level 3: its count goes from 0 to 1, and 5
    // stays hidden.
    Model(aDefinition).TryBuyUpgrade();
    engine->StepFrames(3);
    EXPECT_EQ(Model(aDefinition).currentLevel, 3);
    EXPECT_EQ(Shown(*a, levels), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(Plays(*a, levels), (std::vector<int>{1, 1, 1, 0})) << "lower levels do not replay";
}

class BuyTest : public UpgradableObjectTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(SelectedOrNot, BuyTest, ::testing::Bool());

TEST_P(BuyTest, ShowsUnlockablesAndHidesTheLock_AtOnce_SelectionAsItWas) {
    BootTwo(0, 0);
    const bool selected = GetParam();
    if (selected) {
        Tap(*a);
        // The tap only starts the camera's flight; selection comes when the zoom begins, so it
        // needs this second.
        Seconds(1);
    }
    ASSERT_EQ(Active(*a, "Selection"), selected);
    Model(aDefinition).TryBuyUpgrade();
    // No frame is stepped after the purchase, so the view has to react within the call.
    EXPECT_FALSE(Active(*a, "Lock"));
    EXPECT_TRUE(Active(*a, "Room"));
    EXPECT_EQ(Active(*a, "Selection"), selected);
    // The bought state keeps the lock off from now on.
    Get<Game::FocusAtUpgradableSignal>()->Dispatch(bDefinition->Key());
    EXPECT_FALSE(Active(*a, "Lock"));
    // Focusing B unselects A during the dispatch. For the unselected case this just confirms that
    // the marker stayed off.
    EXPECT_FALSE(Active(*a, "Selection"));
}

// B is selected; then A is focused through the signal (an item button) or
// by a tap in the world.
class FocusTest : public UpgradableObjectTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(SignalOrTap, FocusTest, ::testing::Bool());

TEST_P(FocusTest, SelectsAndAsksForThePanelWhenTheZoomBegins_SignalUnselectsOthersAtOnce) {
    // True focuses A through the signal, false through a tap.
    const bool throughSignal = GetParam();
    BootTwo(1, 1);
    auto focus = Get<Game::FocusAtUpgradableSignal>();
    focus->Dispatch(bDefinition->Key());
    // Lets B's focus reach its zoom, so that B is selected and the camera starts the next flight
    // from there.
    Seconds(1);
    ASSERT_TRUE(Active(*b, "Selection"));

    std::vector<WindowsPackage::OpenWindowRequestPtr> requests;
    std::vector<Game::UpgradableKey> sent;
    double askedAt = -1;
    engine::Connections links;
    links += Get<WindowsPackage::OpenWindowSignal>()->AddListener(
        [&](const WindowsPackage::OpenWindowRequestPtr& r) {
            requests.push_back(r);
            askedAt = Now();
            EXPECT_TRUE(sent.empty()) << "the panel is asked for before it is sent the upgradable";
        });
    // Together with the check in the listener above, this fixes the order: panel request, then the
    // key, then A's selection.
    links += Get<Game::SendUpgradableToUISignal>()->AddListener([&](const Game::UpgradableKey& key) {
        sent.push_back(key);
        EXPECT_FALSE(a->GetComponent<Game::UpgradableView>()->Selected()) << "selection comes last";
    });
    engine::Node& aFocus = *a->Find("Focus");
    const engine::Vec3 target = engine::Transform::Of(aFocus)->Position();
    // The expected duration is asked of the camera before the focus starts moving it.
    const double seconds =
        static_cast<Core::Camera::IdleCameraBehaviour&>(*Get<Core::Camera::IIdleCameraBehaviour>())
            .FocusSeconds(target);
    if (throughSignal) {
        focus->Dispatch(aDefinition->Key());
    } else {
        Tap(*a);
    }
    const double start = Now();  // a tap's click ran in the frame just stepped
    EXPECT_EQ(Active(*b, "Selection"), !throughSignal) << "a tap leaves the other's marker on";
    EXPECT_FALSE(Active(*a, "Selection")) << "selected only when the zoom begins";
    EXPECT_TRUE(requests.empty());

    Seconds(1);
    EXPECT_TRUE(Active(*a, "Selection"));
    ASSERT_EQ(requests.size(), 1u);
    // Type and options show that the request was made by the bound TestPanelRequests.
    EXPECT_TRUE(requests[0]->Type == WindowsPackage::WindowType::Of<PanelWindow>());
    EXPECT_NE(dynamic_cast<PanelOptions*>(requests[0]->WindowOptions.get()), nullptr);
    EXPECT_EQ(sent, std::vector<Game::UpgradableKey>{aDefinition->Key()});
    // The zoom starts three quarters into the focus: if the focus took 0.8 s, the panel would be
    // asked for 0.6 s after the start. The tolerance below is two frames.
    const double zoomBegins = start + 0.75 * seconds;
    EXPECT_NEAR(askedAt, zoomBegins, 2.0 / 60) << "the panel is asked for as the zoom begins";
    const engine::Vec3 pivot = Get<Core::Camera::IdleCameraModel>()->CurrentPosition;
    EXPECT_NEAR(pivot.x, target.x, 0.05f);
    EXPECT_NEAR(pivot.z, target.z, 0.05f);
    // 25 is the zoomDistance that AddObject gives each view.
    EXPECT_NEAR(Get<Core::Camera::IdleCameraModel>()->CurrentZoom, 25, 0.05f);
}

// The camera outlives an object that goes while the camera flies to it.
TEST_F(UpgradableObjectTest, ObjectDestroyedDuringItsFocus_IsNeverCalledWhenTheZoomBegins) {
    BootTwo(1, 0);
    int requests = 0;
    engine::Connection counted =
        Get<WindowsPackage::OpenWindowSignal>()->AddListener([&](auto) { ++requests; });
    Get<Game::FocusAtUpgradableSignal>()->Dispatch(aDefinition->Key());
    // Destroyed before any frame runs, so the focus is still pending when its object goes.
    a->Destroy();
    // Long enough to pass the moment at which the zoom begins, so a leftover callback would show
    // as a request.
    Seconds(1);
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(Active(*b, "Selection"));
}

TEST_F(UpgradableObjectTest, Disabled_HidesDecorationsAboveLevelZero_AndForgetsThem) {
    const std::vector<int> levels = {0, 2, 3};
    BootTwo(2, 0, levels);
    a->SetActive(false);
    // Shown reads each node's own flag, which switching off the parent does not change. A false
    // for level 2 therefore means that the decoration itself was hidden.
    EXPECT_EQ(Shown(*a, levels), (std::vector<bool>{true, false, false}));
    a->SetActive(true);
    Model(aDefinition).TryBuyUpgrade();
    // The purchase reaches level 3, so a decoration still registered would have appeared by the
    // end of this frame.
    engine->Step();
    EXPECT_EQ(Model(aDefinition).currentLevel, 3);
    EXPECT_EQ(Shown(*a, levels), (std::vector<bool>{true, false, false}))
        << "later appear requests do nothing";
}

// Ship level 0 shows the first ship's group; then the second form comes (a
// morph's end). A tick pays 30 times the incomes of the bought objects on show.
TEST_F(UpgradableObjectTest, IncomeTick_MultipliesIncomesOfActiveBoughtUpgradables) {
    Write({.path = "First/A", .type = "CaptainsCabin", .currentLevel = 1, .passiveEarn = 1.5f});
    Write({.path = "First/B", .type = "CrewCabin", .currentLevel = 1, .passiveEarn = 2});
    Write({.path = "First/C", .type = "Storage", .currentLevel = 0, .passiveEarn = 5});
    // D has the same type and index as A, so the module is what tells the two apart.
    Write({.path = "Second/D", .module = "SecondShip", .currentLevel = 1, .passiveEarn = 3});
    Boot([&](engine::Node& world) {
        engine::Node& ship = world.AddChild("Ship");
        auto& forms = ship.AddComponent<Game::ShipUpgradeView>();
        for (const char* form : {"First", "Second"}) {
            // Both lists are filled in the same order because the ship's level picks the entry: 0
            // for First, 1 for Second.
            forms.ships.emplace_back(&ship.AddChild(std::string(form) + "Form"));
            forms.upgradableViews.emplace_back(&ship.AddChild(form));
        }
        engine::Node& first = *forms.upgradableViews[0];
        AddObject(first, "A", Load("First/A"), {-4, 0, 0});
        AddObject(first, "B", Load("First/B"), {0, 0, 0});
        AddObject(first, "C", Load("First/C"), {4, 0, 0});
        AddObject(*forms.upgradableViews[1], "D", Load("Second/D"), {0, 0, 6});
    });
    auto data = Get<Game::GameDataModel>();
    auto tick = [&] {
        // Cleared on each tick, so the names read afterwards belong to that tick alone.
        log.Clear();
        const float before = data->Money();
        Get<Game::FormIncomeSignal>()->Dispatch();
        Get<Game::GainIncomeSignal>()->Dispatch();
        return data->Money() - before;
    };
    // The incomes are multiplied together, not added: 1.5 * 2 * 30 = 90, where a sum would give
    // 105. C is at level 0 and leaves the product alone.
    EXPECT_FLOAT_EQ(tick(), 30 * 1.5f * 2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"A", "B"}))
        << "each counted object's name";

    data->ShipLevel = 1;
    // The test sends the morph's end itself, after the new level is set, so that the forms switch
    // to the second ship.
    Get<Game::MorphAnimationEndSignal>()->Dispatch();
    engine->Step();
    // This also comes to 90, the same as the first tick, so the amount alone proves little; the
    // logged name D shows which objects were counted.
    EXPECT_FLOAT_EQ(tick(), 30 * 3.0f) << "the first form's objects, hidden now, do not count";
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"D"}));
}

}  // namespace

}  // namespace world_test
