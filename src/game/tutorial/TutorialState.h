#pragma once
// The tutorial's part of the driver's state:
//   "tutorial": {"step": "PointAtCabin" | "ExplainUpgrade" | "PointAtVoyage" | null, "seen": B}
// step: the first-session tutorial's step on show (null when none is);
// seen: whether the player's settings mark it as finished or skipped.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Game::Tutorial {

nlohmann::json DescribeTutorialState(engine::Engine& engine);

}  // namespace Game::Tutorial
