#pragma once
// WindowsResources: one record of the window registry file
// "Assets/KeaCore/WindowsPackage/windows.json", a JSON array of
//   {"Name": template object name, "Type": window class, "LoadOnStart": bool}
// (property names matched without regard to case). LoadOnStart windows are
// created as soon as the manager of their layer registers.

#include <string>

#include "WindowsPackage/api/WindowTemplate.h"
#include "WindowsPackage/api/WindowType.h"

namespace WindowsPackage {

inline constexpr std::string_view WindowsJsonFolder = "Assets/KeaCore/WindowsPackage";
inline constexpr std::string_view WindowsJsonFile = "/windows.json";

struct WindowsResources {
    std::string Name;
    WindowType Type;
    bool LoadOnStart = false;

    // Name and Type from the template, LoadOnStart as given.
    void SetData(const WindowTemplate& window, bool loadOnStart) {
        Name = window.Name();
        Type = window.Meta.Type;
        LoadOnStart = loadOnStart;
    }
};

}  // namespace WindowsPackage
