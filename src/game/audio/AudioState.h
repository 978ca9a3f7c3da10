#pragma once
// The sound as the driver's "state" shows it: whether a device is open and
// through which driver, the volumes, what plays, and the effects, loops and
// music started so far (the mixer keeps the latest few hundred).

#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace Game::Audio {

nlohmann::json DescribeAudioState(engine::Engine& engine);

}  // namespace Game::Audio
