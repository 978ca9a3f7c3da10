#pragma once
// The scenario scenes' part of the driver:
//   state: "timeline": {"time": t, "duration": d, "playing": bool} while the
//   active scene has a timeline repeater with a timeline (seconds), else null.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Game {

nlohmann::json DescribeScenarioState(engine::Engine& engine);

}  // namespace Game
