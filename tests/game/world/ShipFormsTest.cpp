// Which form of the ship and which group of upgradable objects show, and
// which decorations each upgradable object is given.

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/world/ShipUpgradeView.h"

namespace world_test {

namespace {

// Builds a ship with three forms and three upgrade groups, once for each saved ship level. The
// level is the index into both lists, so a form and its group must be added in the same order, as
// the loop in BootShip does.
struct ShipFormsTest : WorldFixture, ::testing::WithParamInterface<int> {
    Game::ShipUpgradeView* view = nullptr;

    void BootShip() {
        Write({.path = "First/A"});
        Write({.path = "Second/A", .module = "SecondShip"});
        Write({.path = "Third/A", .module = "ThirdShip"});
        Boot([&](engine::Node& world) {
            engine::Node& ship = world.AddChild("Ship");
            view = &ship.AddComponent<Game::ShipUpgradeView>();
            for (const char* form : {"First", "Second", "Third"}) {
                view->ships.emplace_back(&ship.AddChild(std::string(form) + "Form"));
                engine::Node& group = ship.AddChild(form);
                view->upgradableViews.emplace_back(&group);
                // The definition is loaded by the path written above, so the names in this loop
                // must match the folders of those files.
                AddObject(group, "A", Load(std::string(form) + "/A"), {0, 0, 0});
            }
        });
    }
};

INSTANTIATE_TEST_SUITE_P(SavedShipLevels, ShipFormsTest, ::testing::Values(0, 1, 2));

TEST_P(ShipFormsTest, TheSavedLevelsFormAndGroupShow_AMorphHidesTheGroupsUntilItEnds) {
    const int level = GetParam();
    // The save is written before the boot, since the forms and groups checked next follow the
    // level saved in it.
    WriteSave({0, 0, 0}, level);
    BootShip();
    EXPECT_EQ(ActiveOf(view->ships), Only(level));
    EXPECT_EQ(ActiveOf(view->upgradableViews), Only(level));

    Get<Game::MorphAnimationStartSignal>()->Dispatch(false);
    EXPECT_EQ(ActiveOf(view->upgradableViews), std::vector<bool>(3, false))
        << "nothing to tap during a morph";
    // Levels run from 0 to 2, so the last form has no next one: 0 gives 1, 1 gives 2, and 2 stays
    // 2.
    const int next = std::min(level + 1, 2);
    // The level changes before the end signal, because the group shown at that signal is the one
    // for the level held at that moment.
    Get<Game::GameDataModel>()->ShipLevel = next;
    Get<Game::MorphAnimationEndSignal>()->Dispatch();
    EXPECT_EQ(ActiveOf(view->upgradableViews), Only(next));
    // The level has moved on, yet the old form still shows: this view reacts to the morph's end
    // with the groups alone.
    EXPECT_EQ(ActiveOf(view->ships), Only(level)) << "the forms are the morph's to swap";
}

// Two definitions with equal fields are two upgradables; decorations may lie
// anywhere under the manager's topmost node, hidden ones too.
using UpgradableEnvManagerTest = WorldFixture;

TEST_F(UpgradableEnvManagerTest, EachObjectGetsTheDecorationsOfItsOwnDefinition_InHierarchyOrder) {
    WorldFixture& world = *this;
    world.Write({.path = "First/A"});
    world.Write({.path = "First/Twin"});  // the same module and type
    Game::UpgradableView* a = nullptr;
    Game::UpgradableView* twin = nullptr;
    std::vector<engine::Node*> expected;
    world.Boot([&](engine::Node& root) {
        const Game::UpgradableDefinition aDefinition = world.Load("First/A");
        const Game::UpgradableDefinition twinDefinition = world.Load("First/Twin");
        engine::Node& aNode = world.AddObject(root, "A", aDefinition, {-3, 0, 0});
        a = aNode.GetComponent<Game::UpgradableView>();
        twin = world.AddObject(root, "Twin", twinDefinition, {3, 0, 0}).GetComponent<Game::UpgradableView>();
        engine::Node& elsewhere = root.Root().AddChild("Elsewhere");
        elsewhere.SetActive(false);
        // The decorations are spread on purpose: the first under its object, the twin's in the
        // parent of the twin, and the last under a hidden node elsewhere. They carry the levels 1,
        // 2 and 3, so a mix-up can be told from the level.
        expected.push_back(&world.AddDecoration(aNode, aDefinition, 1));
        world.AddDecoration(*twin->GetNode().Parent(), twinDefinition, 2);
        expected.push_back(&world.AddDecoration(elsewhere, aDefinition, 3));
    });
    std::vector<engine::Node*> given;
    for (const auto& env : a->upgradableEnv) {
        given.push_back(&env->GetNode());
    }
    // Comparing the lists checks the order as well as the members: the decoration under the object
    // comes before the one in the branch added later.
    EXPECT_EQ(given, expected);
    ASSERT_EQ(twin->upgradableEnv.size(), 1u);
    // The decoration of level 2 goes to the twin alone, although both definitions have the same
    // fields.
    EXPECT_EQ(twin->upgradableEnv[0]->appearLevel, 2);
}

}  // namespace

}  // namespace world_test
