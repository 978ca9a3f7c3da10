#pragma once
// The publisher part of the driver's state:
//   {"modules": {identifier: consent, ...}, "interpreter": true|false}
// for the engine's active core (no core: no modules and no interpreter).

#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace KeaSDK {

nlohmann::json PublisherState(engine::Engine& engine);

}  // namespace KeaSDK
