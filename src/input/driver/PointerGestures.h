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

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace Core::Input {

nlohmann::json DriverTap(engine::Engine& engine, const nlohmann::json& command);
nlohmann::json DriverDrag(engine::Engine& engine, const nlohmann::json& command);

}  // namespace Core::Input
