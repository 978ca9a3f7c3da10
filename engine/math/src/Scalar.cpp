/*
 * Clamps, steps and wraps single floats; PingPong folds what Repeat wraps.
 */
#include "math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // floor rounds down, so negatives wrap upward: t = -1, length = 3 gives -1 + 3 = 2.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    // Length 3, t = 4: 3 - |4 - 3| = 2, on the way back.
    return length - std::fabs(r - length);
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

}  // namespace engine
