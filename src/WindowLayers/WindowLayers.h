#pragma once
// WindowLayers: where a window lives. A layer shows at most one window.
// Printed by member name (engine::EnumName): "UI", "Popup".

#include <cstdint>

namespace WindowsPackage {

enum class WindowLayers : int32_t {
    None = 0,   // no layer; a request to close it is refused
    All = 1,    // every layer, in close requests and counts; never holds a window
    UI = 2,     // the head-up interface
    Popup = 3,  // popups and panels
};

}  // namespace WindowsPackage
