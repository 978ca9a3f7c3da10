/*
 * Checks a tap command that names an upgradable, asks the game where that object can be tapped and
 * passes the point to DriverTap.
 */
#include "UpgradableTap.h"

#include "Driver.h"
#include "game/world/WorldState.h"
#include "input/driver/PointerGestures.h"

namespace galleon {

nlohmann::json TapUpgradable(engine::Engine& engine, const nlohmann::json& command) {
    // The command is const, so reading a missing key would be undefined: callers must check for
    // "upgradable" first, as PlayCommands does.
    const nlohmann::json& key = command["upgradable"];
    // A number written as 1.0 is a float to the JSON library and is refused here.
    if (!key.is_object() || !key.contains("module") || !key.contains("type") ||
        !key["module"].is_number_integer() || !key["type"].is_number_integer()) {
        return DriverError("\"upgradable\" must be {\"module\":M,\"type\":T} with whole numbers");
    }
    if (command.contains("x") || command.contains("y")) {
        return DriverError("tap takes \"upgradable\" or \"x\" and \"y\", not both");
    }
    const auto module = key["module"].get<long long>();
    const auto type = key["type"].get<long long>();
    // The range is tested on the wide integers, before the casts below turn them into enum values.
    if (module < 1 || module > 3 || type < 1 || type > 7) {
        return DriverError("\"module\" must be 1 to 3 and \"type\" 1 to 7");
    }
    const Game::TapPoint at = Game::UpgradableTapPoint(engine, static_cast<Game::ModuleType>(module),
                                                       static_cast<Game::UpgradableType>(type));
    if (!at.point) {
        return DriverError(at.error);
    }
    // Takes the same path as a plain tap, then adds the point so the caller learns where it
    // landed.
    nlohmann::json answer = Core::Input::DriverTap(engine, {{"x", at.point->x}, {"y", at.point->y}});
    answer["x"] = at.point->x;
    answer["y"] = at.point->y;
    return answer;
}

}  // namespace galleon
