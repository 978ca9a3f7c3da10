#pragma once
// Frame time as components read it. Game time is scaled by timeScale; real
// time is not. Headless, "real" time is the manual clock's time.

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;          // game seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // game seconds since start
    double unscaledTime = 0;      // real seconds since start, frames only
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

}  // namespace engine
