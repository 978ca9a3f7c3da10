#pragma once
// The interface's part of the driver's "state" answer, read from the active
// scene: {"voyage": {"fill": F} or null, "moneyText": the counter's text or
// null}.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Game::UI {

nlohmann::json DescribeInterfaceState(engine::Engine& engine);

}  // namespace Game::UI
