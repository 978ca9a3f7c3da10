#pragma once
// One simulated play: the real game booted headless on the manual clock
// (its scenes, models, signals, windows and voyages), played by a bot for a
// number of game hours. What it saw comes back as a record of rows (each
// purchase, each minute) and the morphs; nothing is written to the player's
// own data folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace galleon::simulate {

struct SimulationOptions {
    std::string strategy = "greedy";
    double hours = 4;
    uint32_t seed = 1;
    // Steps a second while the bot only waits for money (a divisor of 60);
    // what it does and every scene change go at 60 steps a second.
    int fps = 4;
    std::filesystem::path assets;       // the game's assets folder (holds Resources)
    std::filesystem::path definitions;  // another ScriptableObjects folder; empty: the shipped one
    std::filesystem::path save;         // a save file to start from; empty: a new game
    std::optional<int> untilShipLevel;  // end early once the ship reaches this level
    // Called now and then with the game time reached, for a progress line.
    std::function<void(double seconds)> progress;
};

struct Row {
    enum class Kind { Minute, Purchase };
    Kind kind = Kind::Minute;
    double time = 0;
    double money = 0;
    double incomePerTick = 0;  // the last income paid out at a tick
    int shipLevel = 0;
    std::string purchase;  // "FirstShip/Kitchen 3>4" for a purchase
    double price = 0;
    double paybackSeconds = 0;
    double decided = 0;  // when the bot began the purchase
};

struct SimulationResult {
    std::vector<Row> rows;
    std::vector<double> morphTimes;  // game time at which the ship level rose, in order
    double endMoney = 0;
    int endShipLevel = 0;
    int purchases = 0;
    double longestWait = 0;    // game seconds between two purchases in a row
    int givenUp = 0;           // steps the bot could not make
    std::string firstGivenUp;  // the first of them and why
    int voyages = 0;           // cutscenes played
    int picked = 0;            // chests and money piles tapped
    int switches = 0;          // camera switches, to the overview and back
};

// Throws std::runtime_error for an unknown strategy or a folder that cannot
// be made or read.
SimulationResult RunSimulation(const SimulationOptions& options);

}  // namespace galleon::simulate
