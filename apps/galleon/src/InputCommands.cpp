/*
 * Feeds keys, touches and mouse events from driver commands into the engine's input state. A "key"
 * command is a whole tap: Key presses the key and queues it in _pressed, and the callback on the
 * input phase releases what is queued. A "pointer" command is a single step of a gesture, so the
 * caller has to send the "up" itself, with frames advanced in between.
 */
#include "InputCommands.h"

#include <string>

#include "core/Engine.h"
#include "input/driver/PointerGestures.h"
#include "rawinput/Input.h"

namespace galleon {

InputCommands::InputCommands(engine::Engine& engine, Driver& driver) : _engine(engine) {
    // The input state updates first in the input phase; a key pressed by a
    // command is down on the next frame and released on the one after.
    auto& input = engine.Extension<engine::Input>();
    _inputPhase = engine.OnPhase(engine::FramePhase::Input, [this, &input] {
        for (engine::Key key : _pressed) {
            input.ReleaseKey(key);
        }
        // Without this the same keys would be released again on each later frame.
        _pressed.clear();
    });
    driver.AddCommand("key", [this](const nlohmann::json& c) { return Key(c); });
    driver.AddCommand("pointer", [this](const nlohmann::json& c) { return Pointer(c); });
}

nlohmann::json InputCommands::Key(const nlohmann::json& command) {
    if (!command.contains("code") || !command["code"].is_string()) {
        return DriverError("key needs a text \"code\" such as \"M\" or \"Escape\"");
    }
    auto key = engine::KeyFromName(command["code"].get<std::string>());
    if (!key) {
        return DriverError("unknown key code '" + command["code"].get<std::string>() + "'");
    }
    _engine.Extension<engine::Input>().PressKey(*key);
    _pressed.push_back(*key);
    return {{"ok", true}};
}

nlohmann::json InputCommands::Pointer(const nlohmann::json& command) {
    // An "action" that is not a text makes value throw, and Driver::HandleLine turns that into an
    // error answer.
    const std::string action = command.value("action", "");
    if (action != "down" && action != "move" && action != "up") {
        return DriverError("pointer needs \"action\": \"down\", \"move\" or \"up\"");
    }
    if (!command.contains("id") || !command["id"].is_number_integer()) {
        return DriverError("pointer needs a whole-number \"id\" (fingers 0, 1, 2...; mouse -1, -2, -3)");
    }
    // Read wide and checked before the cast: 4294967296 would otherwise shrink to 0 in a 32-bit
    // int and pass as the first finger.
    const long long wideId = command["id"].get<long long>();
    if (wideId < -3 || wideId > 9) {
        return DriverError("pointer \"id\" must be from -3 to 9");
    }
    const int id = static_cast<int>(wideId);
    if (!command.contains("x") || !command.contains("y")) {
        return DriverError("pointer needs numbers \"x\" and \"y\" in pixels");
    }
    for (const char* name : {"x", "y"}) {
        if (auto problem = Core::Input::CoordinateProblem(command[name], "\"" + std::string(name) + "\"")) {
            return DriverError("pointer " + *problem);
        }
    }
    const engine::Vec2 at{command["x"].get<float>(), command["y"].get<float>()};
    auto& input = _engine.Extension<engine::Input>();
    if (id >= 0) {
        if (action == "down") {
            input.TouchDown(id, at);
        } else if (action == "move") {
            input.TouchMove(id, at);
        } else {
            // TouchUp takes no position, so the finger is first moved to where it is to be lifted.
            input.TouchMove(id, at);
            input.TouchUp(id);
        }
    } else {
        // Mouse ids count down from -1: -1 becomes button value 0, -2 becomes 1 and -3 becomes 2.
        const auto button = static_cast<engine::MouseButton>(-id - 1);
        // The pointer moves for all three actions, so a press or release happens at the given
        // point. "move" stops here and leaves the buttons as they are.
        input.MovePointer(at);
        if (action == "down") {
            input.PressMouseButton(button);
        } else if (action == "up") {
            input.ReleaseMouseButton(button);
        }
    }
    return {{"ok", true}};
}

}  // namespace galleon
