#pragma once
// The driver's "screen" in state:
//   {"width":W,"height":H,"deviceModel":M,"safeArea":[X,Y,W,H],"fitted":[X,Y,W,H] or null}
// safeArea: what the platform reports, in pixels from the lower left;
// fitted: the rectangle the interface's safe panels applied last (after a
// device's correction), null before any has.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace galleon {

nlohmann::json DescribeScreen(engine::Engine& engine);

}  // namespace galleon
