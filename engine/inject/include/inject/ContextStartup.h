#pragma once
// How a context starts once it is made. Flags combine.
//   Automatic      map the bindings and launch at once
//   ManualMapping  do nothing yet: the owner calls Start (maps, then launches
//                  unless ManualLaunch is set too)
//   ManualLaunch   map at once; the owner calls Launch later

#include <cstdint>

namespace engine::inject {

enum class ContextStartup : uint8_t { Automatic = 0, ManualMapping = 1, ManualLaunch = 2 };

constexpr ContextStartup operator|(ContextStartup a, ContextStartup b) {
    return static_cast<ContextStartup>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(ContextStartup flags, ContextStartup flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

}  // namespace engine::inject
