/*
 * Checks the show-on-start setting of the cheat services: its starting value, how it is stored,
 * and who hears of a change. The real service keeps it as an integer in the engine's settings, so
 * restarts are played out by building new engines on one folder. The null service keeps it in
 * memory and starts from false instead of true.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cheats/api/CheatService.h"
#include "cheats/api/NullCheatService.h"
#include "core/Engine.h"
#include "support/TempFolder.h"

using namespace cheats;

namespace {

// Engines made with the same folder share their stored settings, which is what lets a second one
// stand for a restart.
std::unique_ptr<engine::Engine> EngineOn(const testing_support::TempFolder& folder) {
    engine::EngineOptions options;
    options.persistentFolder = folder / "persistent";
    return std::make_unique<engine::Engine>(std::move(options));
}

TEST(CheatServiceSettings, ShowOnStartIsTrueWhenFreshAndKeepsAWrittenValueAcrossARestart) {
    testing_support::TempFolder folder;
    {
        // The engine is declared before the service that refers to it, so the service is destroyed
        // first. Closing the scope ends both before the next engine opens the folder.
        auto engine = EngineOn(folder);
        CheatService cheats(*engine, {});
        EXPECT_TRUE(cheats.ShowOnStart());
        cheats.SetShowOnStart(false);
        EXPECT_FALSE(cheats.ShowOnStart());
        // The fallback of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(engine->Settings().GetInt("@cheats_show_on_start", -1), 0);
    }
    {
        auto restarted = EngineOn(folder);
        CheatService cheats(*restarted, {});
        EXPECT_FALSE(cheats.ShowOnStart());
        cheats.SetShowOnStart(true);
    }
    auto again = EngineOn(folder);
    EXPECT_TRUE(CheatService(*again, {}).ShowOnStart());
    EXPECT_EQ(again->Settings().GetInt("@cheats_show_on_start", -1), 1);
}

TEST(CheatServiceSettings, OnlyTheStoredValueOneReadsAsTrue) {
    testing_support::TempFolder folder;
    auto engine = EngineOn(folder);
    // Reading is a comparison with 1, not a test for nonzero, so 2 counts as false.
    engine->Settings().SetInt("@cheats_show_on_start", 2);
    EXPECT_FALSE(CheatService(*engine, {}).ShowOnStart());
}

TEST(CheatServiceSettings, EveryWriteNotifiesConnectedListenersUntilTheyDisconnect) {
    testing_support::TempFolder folder;
    auto engine = EngineOn(folder);
    CheatService cheats(*engine, {});
    int calls = 0;
    engine::Connection connection = cheats.OnShowOnStartChanged([&] { ++calls; });

    cheats.SetShowOnStart(false);
    // The value is already false here, yet the listener is called again: notification follows the
    // write, not a change.
    cheats.SetShowOnStart(false);
    EXPECT_EQ(calls, 2);
    connection.Disconnect();
    cheats.SetShowOnStart(true);
    EXPECT_EQ(calls, 2);
}

TEST(NullCheatService, KeepsShowOnStartInMemoryNotifiesNobodyAndRegistersNothing) {
    NullCheatService cheats;
    int calls = 0;
    engine::Connection connection = cheats.OnShowOnStartChanged([&] { ++calls; });
    EXPECT_FALSE(cheats.ShowOnStart());
    cheats.SetShowOnStart(true);
    EXPECT_TRUE(cheats.ShowOnStart());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(cheats.RegisterCheats(std::nullopt).Empty());
    EXPECT_TRUE(cheats.UnregisterCheats("GameContext").Empty());
    EXPECT_TRUE(cheats.CheatsRegister().Empty());
    EXPECT_TRUE(cheats.CheatGroupsRegister().Empty());
    EXPECT_TRUE(cheats.QuickAccessRegister().empty());
}

}  // namespace
