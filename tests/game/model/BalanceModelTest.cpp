/*
 * Checks prices, incomes, purchases and ship progress on models built from definitions made in
 * code, without an engine or a save file. A test fills an Economy through Add and then calls
 * Build, which passes definitions and levels to the balance model and runs its Init; Model finds
 * nothing before that. Levels belong to definitions by their position in the two lists. Purchases
 * take their money from the shared data model, whose event is recorded beside those of the
 * upgradable.
 */
#include "game/model/BalanceModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/model/GameDataModel.h"

namespace model_test {

using Game::BalanceModel;
using Game::GameDataModel;
using Game::ModuleType;
using Game::UpgradableModel;
using Game::UpgradableScriptable;
using Game::UpgradableType;

// Models built straight from definitions made in code, at given levels.
struct Economy {
    std::shared_ptr<GameDataModel> data = std::make_shared<GameDataModel>();
    std::shared_ptr<BalanceModel> balance = std::make_shared<BalanceModel>();

    // Must be called before Build. Only the key fields and the maximum are set, so the prices and
    // incomes the tests expect rest on the defaults of UpgradableScriptable. The returned
    // definition gives a test access to its key.
    std::shared_ptr<UpgradableScriptable> Add(ModuleType module, UpgradableType type, int level = 0,
                                              int maxLevel = 20) {
        auto definition = std::make_shared<UpgradableScriptable>();
        definition->upgradableClass = {module, type, 0};
        definition->MaxLevel = maxLevel;
        data->UpgradableScriptableList.push_back(definition);
        // Pushed together with the definition so that both lists stay the same length and in the
        // same order.
        levels.push_back(level);
        return definition;
    }
    void Build() {
        data->loadedUpgradableLevels = levels;
        // The data model is set by hand, and Init needs it to reach the definitions and their
        // levels.
        balance->GDModel = data;
        balance->Init();
    }
    UpgradableModel& Model(size_t i) {
        return balance->UpgradableModels.At(data->UpgradableScriptableList[i]->Key());
    }

    std::vector<int> levels;
};

TEST(UpgradableModelTest, PriceAndIncomeFollowTheLevel) {
    struct Case {
        int level;
        float price;
        float income;
    };
    for (const Case& c : std::initializer_list<Case>{{0, 500.0f, 1.0f},
                                                     {1, 50.0f, 1.0f},
                                                     {2, 57.5f, 1.15f},
                                                     {3, 66.125f, 1.3f},
                                                     {20, 711.588f, 3.85f}}) {
        Economy economy;
        economy.Add(ModuleType::FirstShip, UpgradableType::Storage, c.level);
        economy.Build();
        const UpgradableModel& model = economy.Model(0);
        EXPECT_EQ(model.currentLevel, c.level);
        // The tolerance grows with the price, since a float's rounding error does too.
        EXPECT_NEAR(model.CurrentPrice(), c.price, c.price * 1e-5f) << c.level;
        EXPECT_NEAR(model.currentIncome, c.income, 1e-5f) << c.level;
    }
}

// The costs and incomes are compared without a tolerance. A loaded level therefore has to round as
// five single purchases do; computing it in one go, with a power for instance, could differ in the
// last bits.
TEST(UpgradableModelTest, LoadedLevelMatchesBuyingAndUpgradingStepByStepExactly) {
    Economy economy;
    // Two definitions with the same module and type but separate models: the first is loaded at
    // level 5, the second is played up to it.
    economy.Add(ModuleType::FirstShip, UpgradableType::Cannons, 5);
    economy.Add(ModuleType::FirstShip, UpgradableType::Cannons, 0);
    economy.Build();
    economy.data->SetMoney(1e9f);
    UpgradableModel& played = economy.Model(1);
    for (int i = 0; i < 5; ++i) {
        played.TryBuyUpgrade();
    }
    const UpgradableModel& loaded = economy.Model(0);
    EXPECT_EQ(played.currentLevel, 5);
    EXPECT_EQ(played.currentUpgradeCost, loaded.currentUpgradeCost);
    EXPECT_EQ(played.currentIncome, loaded.currentIncome);
}

// The money is taken before the level changes, so a listener to the money event still sees the old
// level. The first purchase raises only OnBuy and the second only OnUpgrade.
TEST(UpgradableModelTest, BuyingWithExactMoney_MoneyEventComesBeforeOnBuy) {
    Economy economy;
    economy.Add(ModuleType::FirstShip, UpgradableType::Kitchen);
    economy.Build();
    UpgradableModel& model = economy.Model(0);
    std::vector<std::string> order;
    engine::Connection money = economy.data->OnMoneyChange([&](float value) {
        order.push_back("money " + std::to_string(static_cast<int>(value)) + " at level " +
                        std::to_string(model.currentLevel));
    });
    engine::Connection bought = model.OnBuy([&] { order.push_back("bought"); });
    engine::Connection upgraded =
        model.OnUpgrade([&](int level) { order.push_back("level " + std::to_string(level)); });

    economy.data->SetMoney(499.99f);
    // Setting the money raises an event of its own, which is dropped here so that only the
    // purchase is recorded.
    order.clear();
    model.TryBuyUpgrade();
    EXPECT_TRUE(order.empty()) << "not enough money: nothing happens";
    EXPECT_FALSE(model.IsBought());

    // 550 covers exactly the buying price of 500 and the first upgrade at 50, so the second
    // purchase also shows that money equal to the price is enough.
    economy.data->SetMoney(550.0f);
    order.clear();
    model.TryBuyUpgrade();
    model.TryBuyUpgrade();
    EXPECT_EQ(order,
              (std::vector<std::string>{"money 50 at level 0", "bought", "money 0 at level 1", "level 2"}));
    EXPECT_EQ(economy.data->Money(), 0.0f);
    EXPECT_EQ(model.currentIncome, 1.15f);
}

TEST(UpgradableModelTest, AtTheMaximumNothingIsTakenOrRaised_ZeroMaximumNeverBuys) {
    Economy economy;
    economy.Add(ModuleType::FirstShip, UpgradableType::Repair, 20);
    economy.Add(ModuleType::FirstShip, UpgradableType::Armory, 0, 0);
    economy.Build();
    economy.data->SetMoney(1e9f);
    int events = 0;
    // Connected after the money is set, so that write isn't counted.
    engine::Connection money = economy.data->OnMoneyChange([&](float) { ++events; });
    UpgradableModel& full = economy.Model(0);
    engine::Connection upgraded = full.OnUpgrade([&](int) { ++events; });
    const float price = full.currentUpgradeCost;
    full.TryBuyUpgrade();
    // Raising the level directly, without a purchase, is held at the maximum as well.
    full.GetNextLevel();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(full.currentLevel, 20);
    EXPECT_EQ(full.currentUpgradeCost, price);
    UpgradableModel& never = economy.Model(1);
    // With a maximum of 0 the model is already at its limit at level 0, so even ample money
    // doesn't buy it.
    never.TryBuyUpgrade();
    EXPECT_FALSE(never.IsBought());
    EXPECT_EQ(economy.data->Money(), 1e9f);
}

// Progress is the steps taken above level 1 divided by the steps possible, so buying a room adds
// nothing. Levels 2, 10 and 1 with maxima 2, 10 and 5 give (1 + 9 + 0) / (1 + 9 + 4) = 10 / 14,
// and a level of 0 counts as 0 steps, not -1.
TEST(BalanceModelTest, ModuleProgressCountsUpgradeStepsOnly) {
    struct Case {
        std::vector<int> levels;
        std::vector<int> maxima;
        float progress;
    };
    for (const Case& c : std::initializer_list<Case>{{{0, 1, 20}, {20, 20, 20}, 19.0f / 57.0f},
                                                     {{20, 20, 20}, {20, 20, 20}, 1.0f},
                                                     {{0, 0, 0}, {20, 20, 20}, 0.0f},
                                                     {{1, 1, 1}, {20, 20, 20}, 0.0f},
                                                     {{2, 10, 1}, {2, 10, 5}, 10.0f / 14.0f}}) {
        Economy economy;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            economy.Add(ModuleType::SecondShip, UpgradableType::Storage, c.levels[i], c.maxima[i]);
        }
        economy.Add(ModuleType::FirstShip, UpgradableType::Storage, 7);  // another module
        economy.Build();
        EXPECT_EQ(economy.balance->GetModuleProgress(ModuleType::SecondShip), c.progress);
    }
    Economy none;
    none.Add(ModuleType::FirstShip, UpgradableType::Kitchen, 1, 1);
    none.Build();
    // Zero steps over zero possible give NaN, which fails every comparison with 1, so a caller
    // testing for progress of at least 1 sees neither case as complete.
    EXPECT_TRUE(std::isnan(none.balance->GetModuleProgress(ModuleType::ThirdShip))) << "no models";
    EXPECT_TRUE(std::isnan(none.balance->GetModuleProgress(ModuleType::FirstShip))) << "no steps to take";
    // A never-buyable model (maximum 0) beside one at its maximum of 2: one
    // step over none possible, which counts as complete.
    Economy unbuyable;
    unbuyable.Add(ModuleType::FirstShip, UpgradableType::Kitchen, 0, 0);
    unbuyable.Add(ModuleType::FirstShip, UpgradableType::Armory, 2, 2);
    unbuyable.Build();
    // The maximum of 0 adds -1 to the possible steps and the maximum of 2 adds 1, so the divisor
    // is 0. The result is still at least 1.
    EXPECT_EQ(unbuyable.balance->GetModuleProgress(ModuleType::FirstShip), INFINITY);
}

TEST(BalanceModelTest, KeysAreIdentities_ModelsKeepTheDefinitionOrder) {
    Economy economy;
    auto first = economy.Add(ModuleType::FirstShip, UpgradableType::CrewCabin, 3);
    economy.Add(ModuleType::SecondShip, UpgradableType::CrewCabin, 1);
    auto twin = economy.Add(ModuleType::FirstShip, UpgradableType::CrewCabin, 0);  // same fields as first
    economy.Build();
    // The twin has the same module, type and index as the first, yet gets a model of its own
    // instead of replacing it.
    ASSERT_EQ(economy.balance->UpgradableModels.Size(), 3u);
    EXPECT_EQ(economy.balance->GetCurrentLevel(first->Key()), 3);
    EXPECT_EQ(economy.balance->GetCurrentLevel(twin->Key()), 0);
    EXPECT_TRUE(economy.balance->GetBoughtState(first->Key()));
    EXPECT_FALSE(economy.balance->GetBoughtState(twin->Key()));
    EXPECT_NE(first->Key(), twin->Key());

    // Copying a definition copies its fields but not its identity: the copy's key is unknown to
    // the balance model.
    Game::UpgradableScriptable copy = *first;
    auto stranger = std::make_shared<UpgradableScriptable>(copy);
    EXPECT_FALSE(economy.balance->UpgradableModels.Contains(stranger->Key()));
    // Every build refuses a key of no loaded definition, by name.
    EXPECT_THROW(economy.balance->GetCurrentLevel(stranger->Key()), Game::UnknownUpgradableKey);
    EXPECT_THROW(economy.balance->UpgradableModels.At(nullptr), Game::UnknownUpgradableKey);

    // The second ship's definition lies between the two and is skipped without disturbing their
    // order.
    auto firstShip = economy.balance->GetModelsByType(ModuleType::FirstShip);
    ASSERT_EQ(firstShip.size(), 2u);
    EXPECT_EQ(firstShip[0]->upgradableScriptable, first);
    EXPECT_EQ(firstShip[1]->upgradableScriptable, twin);
    EXPECT_TRUE(economy.balance->GetModelsByType(ModuleType::ThirdShip).empty());
}

TEST(BalanceModelTest, InitRebuildsEveryModelFromTheLoadedLevels) {
    Economy economy;
    economy.Add(ModuleType::FirstShip, UpgradableType::Kitchen, 4);
    economy.Build();
    // Holding the old model keeps its memory in use, so the new one can't land at the same address
    // and make the comparison below meaningless.
    std::shared_ptr<UpgradableModel> before =
        economy.balance->UpgradableModels.Find(economy.data->UpgradableScriptableList[0]->Key());
    economy.data->loadedUpgradableLevels = std::vector<int>{1};
    economy.balance->Init();
    std::shared_ptr<UpgradableModel> after =
        economy.balance->UpgradableModels.Find(economy.data->UpgradableScriptableList[0]->Key());
    EXPECT_NE(before, after);
    EXPECT_EQ(after->currentLevel, 1);
    // Each rebuilt model needs the data model for its purchases, so Init has to hand it over
    // again.
    EXPECT_EQ(after->GDModel, economy.data);
}

}  // namespace model_test
