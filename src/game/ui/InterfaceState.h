#pragma once
// The interface's part of the driver's "state" answer, read from the active
// scene: {"voyage": {"fill": F} or null, "moneyText": the counter's text or
// null}.

#include <optional>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Game::UI {

nlohmann::json DescribeInterfaceState(engine::Engine& engine);

// Game seconds until the voyage bar of the active scene fills (from its fill
// and its length); none without a bar. A walk of the scene: not per frame.
std::optional<double> VoyageSecondsLeft(engine::Engine& engine);

}  // namespace Game::UI
