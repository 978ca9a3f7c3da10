#pragma once
// The economy's part of the driver's "state" answer:
// {"money": M, "shipLevel": S, "levels": [{"module":M,"type":T,"index":I,"level":L}, ...]}
// with the levels in definition order.

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Game {

class GameDataModel;
class BalanceModel;

nlohmann::json DescribeGameState(const GameDataModel& data, const BalanceModel& balance);
// The level of each definition, in definition order: its model's, else the
// loaded save's, else the authored one.
std::vector<int> UpgradableLevels(const GameDataModel& data, const BalanceModel& balance);

// The economy's models as the newest context sees them; both null while no
// context holds them (before the game scene is loaded, during a cutscene).
struct GameModels {
    std::shared_ptr<GameDataModel> data;
    std::shared_ptr<BalanceModel> balance;
};
GameModels FindGameModels(engine::Engine& engine);

}  // namespace Game
