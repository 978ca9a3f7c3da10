// The game's own definitions under assets/Resources/ScriptableObjects: what
// the world and the panel expect of them, and a played-through economy whose
// pace is what the design promises (the first ship in tens of minutes, each
// later one longer).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/EnumName.h"
#include "core/Log.h"

#include "GameWorld.h"
#include "game/model/UpgradableScriptableAssets.h"

namespace model_test {

using Game::ModuleType;
using Game::UpgradableType;

// Duplicates show up as a failed insert into the set of the ship's kinds. With 21 definitions, no
// repeats and seven kinds under each of the three ships, no definition can belong to any other
// module.
TEST(AuthoredDefinitionsTest, ThreeShipsOfSevenRoomsEachWithItsCaptainsCabin) {
    engine::CaptureLog log;
    GameWorld world(GALLEON_RESOURCES_DIR);
    world.InitModels();
    auto data = world.Get<Game::GameDataModel>();
    // An assertion rather than an expectation, because the checks at the end index the list
    // directly.
    ASSERT_EQ(data->UpgradableScriptableList.size(), 21u);
    std::map<ModuleType, std::set<UpgradableType>> kinds;
    for (const auto& definition : data->UpgradableScriptableList) {
        const auto& key = definition->upgradableClass;
        EXPECT_TRUE(kinds[key.module].insert(key.type).second) << "one of each kind per ship";
        EXPECT_FALSE(definition->TypeTitle.empty());
        EXPECT_FALSE(definition->Description.empty());
        EXPECT_FALSE(definition->ModuleTitle.empty());
        // The room's own picture, named by its ship and kind, and shipped.
        EXPECT_EQ(definition->MainImage,
                  "Sprites/Rooms/" + engine::EnumName(key.module) + "/" + engine::EnumName(key.type));
        // MainImage holds the path without an extension, so the extension is added to find the
        // file on disk.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(GALLEON_RESOURCES_DIR) /
                                                     (definition->MainImage + ".png")))
            << definition->MainImage;
        EXPECT_GT(definition->BuyCost, 0.0f);
        EXPECT_GT(definition->UpgradeCost, 0.0f);
        EXPECT_GT(definition->UpgradeCostFactor, 1.0f);
        // Incomes of bought rooms are multiplied together, so a value below 1 would make a
        // purchase lower the payout.
        EXPECT_GE(definition->PassiveEarn, 1.0f);
        EXPECT_GT(definition->PassiveEarnFactor, 0.0f);
        // Progress counts the steps above level 1. A maximum of 1 would leave a room with no step
        // to contribute.
        EXPECT_GE(definition->MaxLevel, 2);
        EXPECT_LE(definition->CurrentLevel, definition->MaxLevel);
    }
    for (ModuleType module : {ModuleType::FirstShip, ModuleType::SecondShip, ModuleType::ThirdShip}) {
        EXPECT_EQ(kinds[module].size(), 7u);
        EXPECT_TRUE(kinds[module].contains(UpgradableType::CaptainsCabin));
    }
    // The list is sorted by type, which puts the three captain's cabins first, in the order of
    // their ships. Module values start at 1, so index 0 belongs to FirstShip.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data->UpgradableScriptableList[i]->upgradableClass.type, UpgradableType::CaptainsCabin);
        EXPECT_EQ(data->UpgradableScriptableList[i]->upgradableClass.module, static_cast<ModuleType>(i + 1));
    }
    // Compares pointers: loading by path has to return the very object in the list, not an equal
    // copy.
    EXPECT_EQ(world.engine->Extension<Game::UpgradableScriptableAssets>().Load(
                  "ScriptableObjects/FirstShip/CaptainsCabin"),
              data->UpgradableScriptableList[0]);
}

// A player who, between two income ticks, buys whatever gives the most income
// for its price, and finishes a voyage (1000 or 3000 in turn) every 300 s.
TEST(AuthoredDefinitionsTest, PlayedThrough_FirstShipTakesTensOfMinutes_LaterShipsLonger) {
    engine::CaptureLog log;
    GameWorld world(GALLEON_RESOURCES_DIR);
    world.InitModels();
    auto data = world.Get<Game::GameDataModel>();
    auto balance = world.Get<Game::BalanceModel>();
    // Only the parts of the current ship form are active.
    IncomeObjects objects(world, [&](const Game::UpgradableModel& model) {
        return static_cast<int>(model.upgradableScriptable->upgradableClass.module) == data->ShipLevel + 1;
    });
    std::vector<double> minutes;
    double seconds = 0;
    double moduleStart = 0;
    int tick = 0;
    int module = 1;
    // The limit of six simulated hours ends the loop if the economy stalls, and the test then
    // fails on the number of completed ships instead of hanging.
    while (module <= 3 && seconds < 6 * 3600) {
        const auto ship = static_cast<ModuleType>(module);
        // Buys one step at a time until nothing is affordable or the ship is complete. Each
        // purchase changes the money, a price and an income, so the ratios are worked out again on
        // every pass.
        while (true) {
            Game::UpgradableModel* best = nullptr;
            double bestRatio = -1;
            for (const auto& model : balance->GetModelsByType(ship)) {
                if (model->currentLevel >= model->upgradableScriptable->MaxLevel ||
                    model->CurrentPrice() > data->Money()) {
                    continue;
                }
                // The factor by which the purchase multiplies the tick's payout. An upgrade from
                // income 2 with a PassiveEarnFactor of 0.15 gives 2.15 / 2 = 1.075, while an
                // unbought room brings in its whole income as a new factor.
                const double factor =
                    model->IsBought()
                        ? (model->currentIncome + model->upgradableScriptable->PassiveEarnFactor) /
                              model->currentIncome
                        : model->currentIncome;
                // A room with income 1 gains nothing when bought, so its ratio would be 0 whatever
                // it costs. The tiny addend lets the cheapest of such rooms win, and they must be
                // bought for the ship to complete.
                const double ratio = (factor - 1.0 + 1e-9) / model->CurrentPrice();
                if (ratio > bestRatio) {
                    bestRatio = ratio;
                    best = model.get();
                }
            }
            if (best == nullptr) {
                break;
            }
            best->TryBuyUpgrade();
            if (balance->GetModuleProgress(ship) >= 1.0f) {
                minutes.push_back((seconds - moduleStart) / 60.0);
                moduleStart = seconds;
                ++module;
                // ShipLevel goes from 0 to 1 to 2 and stays there when the third ship is finished,
                // as the last check expects.
                if (data->ShipLevel <= 1) {
                    ++data->ShipLevel;
                }
                break;
            }
        }
        // FormIncome gathers the incomes into the amount that GainIncome then pays, so the order
        // matters.
        world.Get<Game::FormIncomeSignal>()->Dispatch();
        world.Get<Game::GainIncomeSignal>()->Dispatch();
        seconds += 20;
        // Fifteen ticks of 20 s make 300 s. Tick 15 gives 15 / 15 = 1, which is odd and pays 1000;
        // tick 30 gives 2 and pays 3000.
        if (++tick % 15 == 0) {
            data->SetMoney(data->Money() + ((tick / 15) % 2 == 0 ? 3000.0f : 1000.0f));
        }
    }
    // The times below are read by index, so a ship that was not finished has to stop the test
    // here.
    ASSERT_EQ(minutes.size(), 3u) << "every ship completes";
    ::testing::Test::RecordProperty("FirstShipMinutes", std::to_string(minutes[0]));
    ::testing::Test::RecordProperty("SecondShipMinutes", std::to_string(minutes[1]));
    ::testing::Test::RecordProperty("ThirdShipMinutes", std::to_string(minutes[2]));
    EXPECT_GE(minutes[0], 20.0);
    EXPECT_LE(minutes[0], 60.0);
    EXPECT_GT(minutes[1], minutes[0]);
    EXPECT_GT(minutes[2], minutes[1]);
    EXPECT_LE(minutes[2], 180.0);
    EXPECT_EQ(data->ShipLevel, 2);
}

}  // namespace model_test
