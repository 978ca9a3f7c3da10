// The upgrade panel on the authored game: its texts for the shown
// upgradable, the buy and upgrade button, the module's progress and the
// morph it starts, the item buttons, and the ship speed bar.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameScreen.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "core/Scene.h"
#include "framework/format/StringFormatter.h"
#include "game/model/UpgradableSignals.h"
#include "game/ui/upgrade/ProgressUpgradeBar.h"
#include "game/ui/upgrade/ProgressUpgradeBarMediator.h"
#include "game/ui/upgrade/UpgradableUIItemView.h"
#include "game/world/IUpgradeUIRequests.h"
#include "game/world/WorldSignals.h"

namespace {

using Game::ModuleType;
using Game::UpgradableType;
using ui_test::GameScreen;

// Levels in definition order: by type, then module (first, second, third ship).
size_t LevelIndex(ModuleType module, UpgradableType type) {
    // Both enums count from 1, hence the two subtractions. Type 3 on the second ship gives (3 - 1)
    // * 3 + (2 - 1) = 7, and type 7 on the third ship gives 18 + 2 = 20, the last of the 21
    // entries.
    return (static_cast<size_t>(type) - 1) * 3 + (static_cast<size_t>(module) - 1);
}
// Starts from the given levels, or from 21 zeros, and overwrites just the named rooms. Since
// levels is taken by value, calls can be nested to build on one another without changing a
// caller's list.
std::vector<int> Levels(std::initializer_list<std::pair<ModuleType, UpgradableType>> rooms, int level,
                        std::vector<int> levels = std::vector<int>(21, 0)) {
    for (const auto& [module, type] : rooms) {
        levels[LevelIndex(module, type)] = level;
    }
    return levels;
}
std::vector<int> WholeModule(ModuleType module, int level,
                             std::vector<int> levels = std::vector<int>(21, 0)) {
    // The rooms of one module lie three entries apart, so the first ship fills 0, 3, 6 and so on
    // up to 18.
    for (int type = 1; type <= 7; ++type) {
        levels[LevelIndex(module, static_cast<UpgradableType>(type))] = level;
    }
    return levels;
}
// Finds the room by its type and not by its place among the module's models, so a test does not
// depend on their order. A type the module lacks throws instead of giving an empty key.
Game::UpgradableKey KeyOf(GameScreen& screen, ModuleType module, UpgradableType type) {
    for (const auto& model : screen.Balance().GetModelsByType(module)) {
        if (model->upgradableScriptable->upgradableClass.type == type) {
            return model->upgradableScriptable->Key();
        }
    }
    throw std::logic_error("no such upgradable");
}
std::vector<Game::UI::UpgradableUIItemView*> Items(GameScreen& screen) {
    // The true argument takes in inactive nodes too. An empty result therefore means the buttons
    // are gone, not just hidden with the panel.
    return screen.Panel().buttonsParent->GetComponentsInChildren<Game::UI::UpgradableUIItemView>(true);
}

TEST(UpgradePanelTest, ALevelZeroRoomReadsBuy_AndAfterBuyingUpgrade) {
    GameScreen screen;
    screen.WriteSave(10000);
    screen.Boot();
    const auto key = KeyOf(screen, ModuleType::FirstShip, UpgradableType::CrewCabin);
    screen.FocusAndShow(key);
    Game::UI::UpgradeUIView& panel = screen.Panel();
    ASSERT_EQ(screen.Shown("Popup"), "UpgradeUIView");
    EXPECT_EQ(panel.upgradeTextOnButton->GetText(), "BUY");
    EXPECT_EQ(panel.upgradeCostTextOnButton->GetText(), "850");
    EXPECT_EQ(panel.underLineLevelText->GetText(), "lvl. 0");
    EXPECT_EQ(panel.upgradableTitleText->GetText(),
              key->type == UpgradableType::CrewCabin ? "Crew Quarters" : "");
    EXPECT_EQ(panel.mainTitleText->GetText(), "The Sparrow, a humble sloop");
    EXPECT_EQ(panel.upgradableMainImage->Picture(), "Sprites/Rooms/FirstShip/CrewCabin");

    // A real tap at the button's centre, so this also checks that nothing on the screen takes the
    // touch before the button does.
    screen.TapOn(panel.upgradeButton->GetNode());
    EXPECT_EQ(screen.Data().Money(), 10000 - 850);
    EXPECT_EQ(panel.upgradeTextOnButton->GetText(), "UPGRADE");
    EXPECT_EQ(panel.underLineLevelText->GetText(), "lvl. 1");
    EXPECT_EQ(panel.currentLevelText->GetText(), "1");
    EXPECT_EQ(panel.nextLevelText->GetText(), "2");
    // The new cost is read from the model after the purchase, so this checks that the panel was
    // refreshed with the price of the next level and not left at 850.
    EXPECT_EQ(
        panel.upgradeCostTextOnButton->GetText(),
        Core::StringFormatter::ToIdleFormat(screen.Balance().UpgradableModels.At(key).currentUpgradeCost));
    EXPECT_TRUE(panel.inProgressButtonTemplate->ActiveSelf());
    EXPECT_FALSE(panel.maxLevelButtonTemplate->ActiveSelf());
}

TEST(UpgradePanelTest, AtTheMaximumLevel_TheMaxTemplatesShow_AndTheButtonBuysNothing) {
    GameScreen screen;
    // Level 15 is the top for a second-ship room; the first ship's rooms end at 10 and the third
    // ship's at 20. The money is ample, so an unchanged balance cannot come from a lack of it.
    screen.WriteSave(100000, 0, Levels({{ModuleType::SecondShip, UpgradableType::Kitchen}}, 15));
    screen.Boot();
    screen.FocusAndShow(KeyOf(screen, ModuleType::SecondShip, UpgradableType::Kitchen));
    Game::UI::UpgradeUIView& panel = screen.Panel();
    EXPECT_TRUE(panel.maxLevelTemplate->ActiveSelf());
    EXPECT_TRUE(panel.maxLevelButtonTemplate->ActiveSelf());
    EXPECT_FALSE(panel.inProgressLevelTemplate->ActiveSelf());
    EXPECT_FALSE(panel.inProgressButtonTemplate->ActiveSelf());
    panel.upgradeButton->Click();
    EXPECT_EQ(screen.Data().Money(), 100000);
}

// One save and what is expected after a single tap on the armory's button. The percentage is the
// one after the tap, so a case with enough money shows the progress the purchase has brought.
struct ProgressCase {
    const char* name;
    std::vector<int> levels;
    int shipLevel;
    float money;  // for the one click on the button
    const char* percent;
    bool morphs;  // the panel closes, the morph starts, the ship level rises
};

// The armory of the first ship is shown and its button clicked once.
TEST(UpgradePanelTest, ModuleProgress_InPercent_AndCompletingAModuleMorphsTheShipUpToTheThirdForm) {
    // Every first-ship room is at its top level of 10 except the armory at 9, so one purchase
    // completes the module. The inner call has to fill the module first, because the outer one
    // then lowers the armory.
    const std::vector<int> lastStepLeft =
        Levels({{ModuleType::FirstShip, UpgradableType::Armory}}, 9, WholeModule(ModuleType::FirstShip, 10));
    // Progress counts the steps above level 1, so a room has 9 of them and the module 7 * 9 = 63.
    // One room at level 1 gives 0%. Three rooms at level 8 give 3 * 7 = 21 steps, which is 33%.
    // These two cases have no money, so the tap leaves their levels alone. The last three differ
    // in the ship level alone: level 2 is the third form, which has no further form to morph into.
    const std::vector<ProgressCase> cases = {
        {"nothing upgraded", Levels({{ModuleType::FirstShip, UpgradableType::CaptainsCabin}}, 1), 0, 0, "0%",
         false},
        {"a third of the steps",
         Levels({{ModuleType::FirstShip, UpgradableType::Armory},
                 {ModuleType::FirstShip, UpgradableType::Cannons},
                 {ModuleType::FirstShip, UpgradableType::Kitchen}},
                8),
         0, 0, "33%", false},
        {"completed, first form", lastStepLeft, 0, 1e6f, "100%", true},
        {"completed, second form", lastStepLeft, 1, 1e6f, "100%", true},
        {"completed, third form", lastStepLeft, 2, 1e6f, "100%", false},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameScreen screen;
        screen.WriteSave(c.money, c.shipLevel, c.levels);
        screen.Boot();
        // Keeps the value of each signal, not just a count, so the check below fails on a second
        // morph as well as on one started with true.
        std::vector<bool> morphs;
        engine::Connection morph = screen.Get<Game::MorphAnimationStartSignal>()->AddListener(
            [&morphs](bool shown) { morphs.push_back(shown); });
        screen.FocusAndShow(KeyOf(screen, ModuleType::FirstShip, UpgradableType::Armory));
        screen.TapOn(screen.Panel().upgradeButton->GetNode());
        screen.Seconds(0.5);
        // On a morph the panel has closed by now, but the lookup includes inactive nodes and the
        // text keeps its last value.
        EXPECT_EQ(screen.Panel().percentText->GetText(), c.percent);
        EXPECT_EQ(morphs, c.morphs ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(screen.Data().ShipLevel, c.shipLevel + (c.morphs ? 1 : 0));
        EXPECT_EQ(screen.Shown("Popup"), c.morphs ? "" : "UpgradeUIView");
    }
}

// A tap on a room and, before its zoom begins, the purchase that completes
// the module: the panel then shows the tapped room of the complete module
// with the ship already at the next level. That showing must not raise the
// level again (nor start a morph the morph view would ignore).
TEST(UpgradePanelTest, AModulesCompletionRaisesTheShipLevelOnce_ALaterShowingOfItRaisesNothing) {
    const std::vector<int> lastStepLeft =
        Levels({{ModuleType::FirstShip, UpgradableType::Armory}}, 9, WholeModule(ModuleType::FirstShip, 10));
    GameScreen screen;
    screen.WriteSave(1e6f, 0, lastStepLeft);
    screen.Boot();
    int morphs = 0;
    engine::Connection morph =
        screen.Get<Game::MorphAnimationStartSignal>()->AddListener([&morphs](bool) { ++morphs; });
    screen.FocusAndShow(KeyOf(screen, ModuleType::FirstShip, UpgradableType::Armory));
    screen.TapOn(screen.Panel().upgradeButton->GetNode());
    // The level must have risen within the tap's own frames, before any animation time has passed.
    // It is asserted because the showings below mean nothing unless the module is already
    // complete.
    ASSERT_EQ(screen.Data().ShipLevel, 1);
    // First another room of the complete module, then the very room whose purchase completed it.
    // Neither may count as a new completion.
    for (UpgradableType late : {UpgradableType::Kitchen, UpgradableType::Armory}) {
        screen.FocusAndShow(KeyOf(screen, ModuleType::FirstShip, late));
        EXPECT_EQ(screen.Data().ShipLevel, 1) << "showing room " << static_cast<int>(late);
    }
    // The one morph is the purchase's own. The listener was added before the tap, so a morph from
    // either later showing would make this 2 or more.
    EXPECT_EQ(morphs, 1);
}

TEST(UpgradePanelTest, DuringAMorph_TheButtonNeitherBuysNorRefreshes) {
    GameScreen screen;
    screen.WriteSave(10000);
    screen.Boot();
    screen.FocusAndShow(KeyOf(screen, ModuleType::FirstShip, UpgradableType::Storage));
    Game::UI::UpgradeUIView& panel = screen.Panel();
    // The signal is sent by hand, so the panel's view of a morph is tested without completing a
    // module.
    screen.Get<Game::MorphAnimationStartSignal>()->Dispatch(true);
    // A marker that any refresh of the panel would overwrite, which makes a refresh visible even
    // when no money moves.
    panel.upgradeTextOnButton->SetText("stale");
    panel.upgradeButton->Click();
    EXPECT_EQ(screen.Data().Money(), 10000);
    EXPECT_EQ(panel.upgradeTextOnButton->GetText(), "stale");
    screen.Get<Game::MorphAnimationEndSignal>()->Dispatch();
    // The same click now buys, leaving 8700. This shows that the morph alone held it back before,
    // not the price or the room.
    panel.upgradeButton->Click();
    EXPECT_EQ(screen.Data().Money(), 10000 - 1300);
    EXPECT_EQ(panel.upgradeTextOnButton->GetText(), "UPGRADE");
}

TEST(UpgradePanelTest, ItemButtons_OnePerRoomOfTheModule_FocusTheirRoom_AndGoWhenThePanelCloses) {
    GameScreen screen;
    screen.WriteSave(10000);
    screen.Boot();
    std::vector<Game::UpgradableKey> focused;
    engine::Connection focus = screen.Get<Game::FocusAtUpgradableSignal>()->AddListener(
        [&focused](Game::UpgradableKey key) { focused.push_back(key); });
    screen.FocusAndShow(KeyOf(screen, ModuleType::ThirdShip, UpgradableType::Repair));
    const auto models = screen.Balance().GetModelsByType(ModuleType::ThirdShip);
    std::vector<Game::UI::UpgradableUIItemView*> items = Items(screen);
    // Asserted, not expected, because the loop indexes models by the item's number.
    ASSERT_EQ(items.size(), models.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i]->plusSign->ActiveSelf()) << "nothing of the third ship is bought";
        EXPECT_EQ(items[i]->upgradableImage->Picture(), models[i]->upgradableScriptable->MainImage);
        screen.TapOn(items[i]->GetNode());
        // The list must grow by exactly one per tap. This also guards the read of focused[i] on
        // the next line.
        ASSERT_EQ(focused.size(), i + 1);
        EXPECT_EQ(focused[i], models[i]->upgradableScriptable->Key()) << "item " << i;
    }
    // Another room of the module keeps the buttons.
    screen.Get<Game::SendUpgradableToUISignal>()->Dispatch(models[0]->upgradableScriptable->Key());
    // The pointers are compared, so the same views must still be there in the same order;
    // rebuilding the row for each room of a module would fail here.
    EXPECT_EQ(Items(screen), items);

    screen.Get<WindowsPackage::CloseWindowSignal>()->Dispatch(WindowsPackage::WindowLayers::Popup);
    screen.Seconds(0.5);
    EXPECT_EQ(screen.Shown("Popup"), "");
    EXPECT_TRUE(Items(screen).empty());
}

// The world may send the room to show while the panel is still hidden (its
// open request waits behind another window): the buttons are then made under
// an inactive panel, and must still know their rooms once it shows.
TEST(UpgradePanelTest, ItemButtonsMadeWhileThePanelIsInactive_GetTheirRooms) {
    GameScreen screen;
    // One room at level 4 and the rest at 0 makes the items differ: the cannons must read 4
    // without a plus sign, the others 0 with one. Buttons that never got their rooms could not
    // show that.
    screen.WriteSave(10000, 0, Levels({{ModuleType::SecondShip, UpgradableType::Cannons}}, 4));
    screen.Boot();
    // The panel is first opened on another ship and closed again. It is then inactive but has been
    // used, and the second ship's room makes it build a new row of buttons while hidden.
    screen.FocusAndShow(KeyOf(screen, ModuleType::FirstShip, UpgradableType::Kitchen));
    screen.Get<WindowsPackage::CloseWindowSignal>()->Dispatch(WindowsPackage::WindowLayers::Popup);
    screen.Seconds(0.5);
    ASSERT_FALSE(screen.Panel().GetNode().ActiveSelf());

    screen.Get<Game::SendUpgradableToUISignal>()->Dispatch(
        KeyOf(screen, ModuleType::SecondShip, UpgradableType::Cannons));
    // The frame in between makes sure the buttons are handled while the panel is still inactive,
    // before the open request is sent.
    screen.engine->Step();
    screen.Get<WindowsPackage::OpenWindowSignal>()->Dispatch(
        screen.Get<Game::IUpgradeUIRequests>()->NewRequest());
    screen.Seconds(0.5);
    ASSERT_EQ(screen.Shown("Popup"), "UpgradeUIView");

    std::vector<Game::UpgradableKey> focused;
    engine::Connection focus = screen.Get<Game::FocusAtUpgradableSignal>()->AddListener(
        [&focused](Game::UpgradableKey key) { focused.push_back(key); });
    const auto models = screen.Balance().GetModelsByType(ModuleType::SecondShip);
    std::vector<Game::UI::UpgradableUIItemView*> items = Items(screen);
    ASSERT_EQ(items.size(), models.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->levelText->GetText(), std::to_string(models[i]->currentLevel)) << "item " << i;
        EXPECT_EQ(items[i]->plusSign->ActiveSelf(), !models[i]->IsBought()) << "item " << i;
        screen.TapOn(items[i]->GetNode());
        ASSERT_EQ(focused.size(), i + 1);
        EXPECT_EQ(focused[i], models[i]->upgradableScriptable->Key()) << "item " << i;
    }
}

// The bounds may come in falling order: speedMin is the speed at progress 0 and speedMax the speed
// at 1, whichever is larger.
struct SpeedCase {
    float progress;
    int speedMin, speedMax, speed;
};

// The speed is min + progress * (max - min), with progress held to 0..1 and NaN taken as 0. Halves
// go to the even number: 0.25 of 10 is 2.5 and gives 2, while 0.35 of 10 is 3.5 and gives 4. The
// latter needs float arithmetic, since 0.35f lies just below 0.35 and in double the product would
// stay under 3.5. With falling bounds, half of 24..6 is 24 - 9 = 15.
TEST(UpgradePanelTest, SpeedBar_SpeedIsLinearInProgress_HeldInRange_RoundedHalfToEven) {
    for (const SpeedCase& c : {SpeedCase{0, 6, 24, 6}, SpeedCase{1, 6, 24, 24}, SpeedCase{0.25f, 0, 10, 2},
                               SpeedCase{0.35f, 0, 10, 4}, SpeedCase{0.5f, 0, 5, 2}, SpeedCase{2, 6, 24, 24},
                               SpeedCase{-1, 6, 24, 6}, SpeedCase{std::nanf(""), 6, 24, 6},
                               SpeedCase{1, 24, 6, 6}, SpeedCase{0.5f, 24, 6, 15}, SpeedCase{2, 24, 6, 6}}) {
        EXPECT_EQ(Game::UI::ProgressUpgradeBarMediator::Speed(c.progress, c.speedMin, c.speedMax), c.speed)
            << c.progress << " of " << c.speedMin << ".." << c.speedMax;
    }
}

TEST(UpgradePanelTest,
     SpeedBar_ShowsTheLowestSpeedUntilEveryModuleHasProgress_AndTheHighestWhenAllAreComplete) {
    struct Case {
        std::vector<int> levels;
        const char* text;
        float fill;
    };
    // Each inner call's result is the base of the outer one, so all three modules end at their own
    // top level: 10, 15 and 20.
    const std::vector<int> allComplete =
        WholeModule(ModuleType::ThirdShip, 20,
                    WholeModule(ModuleType::SecondShip, 15, WholeModule(ModuleType::FirstShip, 10)));
    // Two complete modules and an untouched third still give the lowest speed. A plain average
    // would be two thirds and show 6 + 12 = 18 kn, so this case tells the two rules apart.
    for (const Case& c :
         {Case{WholeModule(ModuleType::SecondShip, 15, WholeModule(ModuleType::FirstShip, 10)), "6 kn", 0},
          Case{allComplete, "24 kn", 1}}) {
        GameScreen screen;
        screen.WriteSave(0, 2, c.levels);
        screen.Boot();
        screen.FocusAndShow(KeyOf(screen, ModuleType::ThirdShip, UpgradableType::Armory));
        auto* bar = screen.Panel().GetNode().GetComponentInChildren<Game::UI::ProgressUpgradeBar>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->progressText->GetText(), c.text);
        EXPECT_EQ(bar->progressBar->FillAmount(), c.fill);
    }
}

}  // namespace

TEST(UpgradePanelTest, APanelShownBeforeAnyRoomReachesIt_IgnoresItsButton) {
    GameScreen screen;
    screen.WriteSave(10000);
    screen.Boot();
    // Just the open request of FocusAndShow is sent, without the signal that names a room, so the
    // panel shows with nothing to buy.
    screen.Get<WindowsPackage::OpenWindowSignal>()->Dispatch(screen.Get<Game::IUpgradeUIRequests>()->NewRequest());
    screen.Seconds(1);
    ASSERT_EQ(screen.Shown("Popup"), "UpgradeUIView");
    screen.TapOn(screen.Panel().upgradeButton->GetNode());  // threw for the missing room before
    EXPECT_EQ(screen.Data().Money(), 10000);
    // The ignored tap must leave a trace in the log. The unchanged money alone would also fit a
    // tap that missed the button.
    EXPECT_TRUE(screen.log.ContainsPart("no room to buy"));
}
