#pragma once
// The driver's input commands: keys and pointers scripted into the engine's
// input state.

#include <vector>

#include "Driver.h"
#include "core/Event.h"
#include "rawinput/Key.h"

namespace galleon {

class InputCommands {
  public:
    // Adds "key" and "pointer" to the driver.
    InputCommands(engine::Engine& engine, Driver& driver);

  private:
    nlohmann::json Key(const nlohmann::json& command);
    nlohmann::json Pointer(const nlohmann::json& command);

    engine::Engine& _engine;
    std::vector<engine::Key> _pressed;  // released on the frame after their press
    engine::Connection _inputPhase;
};

}  // namespace galleon
