#pragma once
// The driver's tap on an upgradable's object:
//   {"cmd":"tap","upgradable":{"module":M,"type":T}}
// finds where a tap reaches that object on the screen (Game::UpgradableTapPoint)
// and taps there with finger 0 as {"cmd":"tap","x":X,"y":Y} does. Answers
// {"ok":true,"frames":2,"x":X,"y":Y}; an object that is missing, hidden,
// off the screen or covered is an error that says which.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace galleon {

nlohmann::json TapUpgradable(engine::Engine& engine, const nlohmann::json& command);

}  // namespace galleon
