#pragma once
// AnimationOptions: whether a window animates when it is shown, and whether
// the window closing before it vanishes at once.

#include <cstdint>

namespace WindowsPackage {

enum class AnimationOptions : int32_t {
    None = 0,     // animates
    Instant = 1,  // shown or removed at once
};

}  // namespace WindowsPackage
