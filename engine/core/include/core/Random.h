#pragma once
// Random: the one seedable source of random numbers of a run. The same seed
// gives the same numbers on every machine (no standard distributions).

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint32_t seed = 0) { Seed(seed); }
    void Seed(uint32_t seed);

    // Both ends included.
    float Range(float min, float max);
    // min included, max excluded; max <= min gives min.
    int Range(int min, int max);
    // [0, 1], both ends included.
    float Value();
    uint32_t NextBits();
    // Where the sequence stands: equal states give equal numbers from here on.
    uint64_t State() const { return _state; }

  private:
    uint64_t _state = 0;
};

}  // namespace engine
