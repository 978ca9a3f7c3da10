/*
 * Produces repeatable pseudo-random numbers: the same seed followed by the same calls gives the
 * same results.
 */
#include "core/Random.h"

namespace engine {

void Random::Seed(uint32_t seed) {
    _state = 0x9E3779B97F4A7C15ull ^ seed;
}

// splitmix64: small, fast, and the same on every platform.
uint32_t Random::NextBits() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Both ends, 0 and 1, can come up.
float Random::Value() {
    return static_cast<float>(NextBits() / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits so that extreme bounds can't overflow. The upper bound is excluded: for
    // -2 and 3 the span is 5, and bits of 7 give -2 + 2 = 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

}  // namespace engine
