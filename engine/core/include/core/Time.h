#pragma once
// Frame time as components read it. Game time is scaled by timeScale; real
// time is not. Headless, "real" time is the manual clock's time.
//
// Times are derived each frame from the clock's tick count and the time
// scale's last change, never summed from frame times, so twenty seconds at
// 60 frames a second are exactly 1200 frames however long the run.

#include <cmath>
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

// Whether a time has reached a deadline, allowing for the rounding of the
// double sums that made the deadline (a few units in the last place).
inline bool TimeReached(double now, double deadline) {
    return now + 1e-9 + std::abs(deadline) * 1e-12 >= deadline;
}

}  // namespace engine
