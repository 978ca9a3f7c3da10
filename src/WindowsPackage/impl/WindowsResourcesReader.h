#pragma once
// Reading the window registry file's text. Outside data: anything but an
// array of records of the right kinds, or a type name the table does not
// know, makes the whole text unreadable, with a reason. Empty text and a
// JSON null are an empty list.

#include <string>
#include <string_view>
#include <vector>

#include "WindowsPackage/impl/WindowTypeTable.h"
#include "WindowsPackage/impl/WindowsResources.h"

namespace WindowsPackage {

struct WindowsResourcesRead {
    bool ok = false;
    std::vector<WindowsResources> records;  // empty unless ok
    std::string error;                      // why not ok
};

WindowsResourcesRead ReadWindowsResources(std::string_view text, const WindowTypeTable& types);

}  // namespace WindowsPackage
