#pragma once
// The window manager's part of the driver's "state" answer:
//   "windows": {"UI": bare class name or null, "Popup": bare class name or null}

#include <nlohmann/json.hpp>

#include "core/Engine.h"

namespace WindowsPackage {

class IWindowsModel;

// {"UI": ..., "Popup": ...} from the registry of open windows.
nlohmann::json DescribeWindowsState(const IWindowsModel& model);
// The same from the registry bound in the engine's first context; both
// null while there is none.
nlohmann::json DescribeWindowsState(engine::Engine& engine);

}  // namespace WindowsPackage
