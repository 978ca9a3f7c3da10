/*
 * Puts tap and drag on the driver, beside the key, click and node groups built from the same
 * engine and driver.
 */
#include "PlayCommands.h"

#include "UpgradableTap.h"
#include "input/driver/PointerGestures.h"

namespace galleon {

PlayCommands::PlayCommands(engine::Engine& engine, Driver& driver)
    : _input(engine, driver), _click(engine, driver), _nodes(engine, driver) {
    // The "upgradable" key alone picks the route, so TapUpgradable is the one that refuses a
    // command giving x or y as well.
    driver.AddCommand("tap", [&engine](const nlohmann::json& c) {
        return c.contains("upgradable") ? TapUpgradable(engine, c) : Core::Input::DriverTap(engine, c);
    });
    driver.AddCommand("drag", [&engine](const nlohmann::json& c) { return Core::Input::DriverDrag(engine, c); });
}

}  // namespace galleon
