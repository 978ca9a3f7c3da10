#pragma once
// The cheat menu as the driver's state shows it:
// {"installed":bool,"open":bool,"page":the class page's name, or null on the
// main page and while closed}.

#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace cheats {

nlohmann::json DescribeCheatsState(engine::Engine& engine);

}  // namespace cheats
