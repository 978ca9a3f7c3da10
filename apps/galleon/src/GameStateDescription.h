#pragma once
// The game's state as the driver's "state" and a recording's checkpoints
// read it, through the descriptions each part gives of itself.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace galleon {

// Adds "money", "shipLevel" and "levels" from the models the newest context
// sees; nothing while there is no game context.
void AddGameState(engine::Engine& engine, nlohmann::json& state);
// A checkpoint's part, read every few frames of a recording: "money",
// "shipLevel", "levels" (the levels alone, in the order of the state above)
// and "windows" (the open window of each layer). The engine adds the scene
// and the random source.
nlohmann::json DescribeCheckpointState(engine::Engine& engine);

}  // namespace galleon
