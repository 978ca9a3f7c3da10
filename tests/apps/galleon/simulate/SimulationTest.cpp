// The simulator on the real game: the step does not change what the bot
// buys, the shipped balance keeps its promised pace, and another set of
// definitions or a starting save is what the run plays with.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "simulate/Simulation.h"
#include "simulate/SpreadRuns.h"
#include "support/TempFolder.h"

namespace galleon::simulate {
namespace {

SimulationOptions Options(double hours, int fps = 4) {
    SimulationOptions options;
    options.hours = hours;
    options.fps = fps;
    options.assets = GALLEON_ASSETS_DIR;
    return options;
}

std::vector<const Row*> Purchases(const SimulationResult& result) {
    std::vector<const Row*> purchases;
    for (const Row& row : result.rows) {
        if (row.kind == Row::Kind::Purchase) {
            purchases.push_back(&row);
        }
    }
    return purchases;
}

TEST(SimulationTest, TheStepChangesNoPurchase_OverTheFirstHalfHour) {
    const SimulationResult fine = RunSimulation(Options(0.5, 60));
    const auto expected = Purchases(fine);
    ASSERT_GE(expected.size(), 5u);    // a half hour of greedy play buys a good many steps
    for (const int coarse : {4, 1}) {  // the default, and the longest strides
        SCOPED_TRACE(coarse);
        const SimulationResult rough = RunSimulation(Options(0.5, coarse));
        const auto seen = Purchases(rough);
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i]->purchase);
            EXPECT_EQ(seen[i]->purchase, expected[i]->purchase);
            // Within one step of 60 a second: a moment the strides skipped would show here.
            EXPECT_LE(std::abs(seen[i]->decided - expected[i]->decided), 1.0 / 60 + 1e-9);
            EXPECT_DOUBLE_EQ(seen[i]->price, expected[i]->price);
        }
    }
}

TEST(SimulationTest, ShippedBalance_FirstFormTakesTensOfMinutes_AndEachLaterFormLonger) {
    SimulationOptions options = Options(8);
    options.untilShipLevel = 2;
    const SimulationResult result = RunSimulation(options);
    ASSERT_EQ(result.morphTimes.size(), 2u) << "the greedy bot reaches the third form within 8 hours";
    const double first = result.morphTimes[0];
    const double second = result.morphTimes[1] - result.morphTimes[0];
    EXPECT_GE(first, 10 * 60.0);
    EXPECT_LE(first, 90 * 60.0);
    EXPECT_GT(second, first);
    // The bot waits out the morphs that hide the rooms: a step given up is rare, never a stuck bot.
    EXPECT_LT(result.givenUp, result.purchases / 10) << result.firstGivenUp;
    EXPECT_GT(result.voyages, 0);
    // Chests and piles are part of the pace: the bot picks one every couple of minutes at least,
    // closing the panel when it hides them.
    EXPECT_GE(result.picked, static_cast<int>(result.morphTimes[1] / 120)) << result.picked;
    // Its long waits are spent in the overview, through the camera switch.
    EXPECT_GT(result.switches, 0);
}

TEST(SimulationTest, PlaysAnotherSetOfDefinitions_AndStartsFromAGivenSave) {
    testing_support::TempFolder folder;
    const std::filesystem::path definitions = folder / "Definitions";
    std::filesystem::copy(std::filesystem::path(GALLEON_ASSETS_DIR) / "Resources" / "ScriptableObjects",
                          definitions, std::filesystem::copy_options::recursive);
    const std::filesystem::path kitchen = definitions / "FirstShip" / "Kitchen.json";
    std::string text;
    {
        std::ifstream in(kitchen);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string price = "\"BuyCost\": 1000.0";
    ASSERT_NE(text.find(price), std::string::npos);
    text.replace(text.find(price), price.size(), "\"BuyCost\": 1.0");
    std::ofstream(kitchen) << text;

    SimulationOptions options = Options(0.02);
    options.strategy = "cheapest";
    options.definitions = definitions;
    const SimulationResult cheap = RunSimulation(options);
    ASSERT_FALSE(Purchases(cheap).empty());
    EXPECT_EQ(Purchases(cheap)[0]->purchase, "FirstShip/Kitchen 0>1");
    EXPECT_DOUBLE_EQ(Purchases(cheap)[0]->price, 1.0);

    options = Options(0.01);
    options.strategy = "idle";
    options.save = folder / "SaveData.data";
    std::ofstream(options.save)
        << R"({"savedMoney":123456.0,"upgradableLevelsKey":[],"upgradableLevelsVal":[],"shipLevel":0})";
    EXPECT_GE(RunSimulation(options).rows.front().money, 123456.0);

    options.save = folder / "missing.data";
    EXPECT_THROW(RunSimulation(options), std::runtime_error);
}

TEST(SimulationTest, SeveralSeedsRunSideBySide_AndAFailedRunNamesItsSeed) {
    SimulationOptions options = Options(0.02);
    options.strategy = "random";
    options.seed = 10;
    int reported = 0;
    const auto runs = SpreadRuns(options, 3, 2, [&](int done) { reported = done; });
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(reported, 3);
    for (const SimulationResult& run : runs) {
        EXPECT_GT(run.purchases, 0);
    }
    options.definitions = "/no/such/folder";
    try {
        SpreadRuns(options, 1, 1);
        FAIL() << "a failed run must not pass for a result";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("seed 10"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace galleon::simulate
