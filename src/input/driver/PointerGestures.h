#pragma once
// The driver's pointer gestures, scripted into the engine's input state with
// finger 0. Each steps the engine itself and answers once the gesture is over:
//
//   {"cmd":"tap","x":X,"y":Y}
//       press at the point, one frame, release there, one frame (2 frames)
//   {"cmd":"drag","from":[X,Y],"to":[X,Y],"frames":N}
//       press at from, one frame; N frames moving in even steps to to;
//       release at to, one frame (N + 2 frames). N is 1..10000, 10 if absent.
//
// Answers {"ok":true,"frames":F}; bad input gets {"ok":false,"error":...}
// and nothing is pressed.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Core::Input {

// Driver coordinates are pixels strictly within this bound either way: far
// beyond any screen, yet every one a float holds to a fraction of a pixel.
inline constexpr double DriverCoordinateLimit = 1e6;

// Why a driver coordinate cannot be used, naming it as `name` ("\"x\" must
// be a number of pixels", "\"x\" must lie within -1000000 and 1000000
// pixels"); nullopt when it can.
std::optional<std::string> CoordinateProblem(const nlohmann::json& value, const std::string& name);

nlohmann::json DriverTap(engine::Engine& engine, const nlohmann::json& command);
nlohmann::json DriverDrag(engine::Engine& engine, const nlohmann::json& command);

}  // namespace Core::Input
