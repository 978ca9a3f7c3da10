#pragma once
// The chests' part of the driver's "world" state:
//   "chests": the pickable chests shown, "piles": the money piles shown.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Game {

nlohmann::json DescribeChests(engine::Engine& engine);

}  // namespace Game
