#pragma once
// The simulator's clock: whole ticks of 1/60 s, moved a stride of ticks a
// frame. Long stretches of waiting go by in large strides; whatever the
// bot does, and every scene change, goes by one tick a frame, exactly as a
// 60-steps-a-second run plays it. Time stays a whole number of ticks, so no
// frame time is ever summed.

#include <cstdint>

#include "core/Clock.h"

namespace galleon::simulate {

class StrideClock final : public engine::IClock {
  public:
    static constexpr int64_t TicksASecond = 60;

    int64_t TicksPerSecond() const override { return TicksASecond; }
    int64_t NextFrame() override { return _ticks += _stride; }
    double Now() const override { return static_cast<double>(_ticks) / TicksASecond; }
    // Ticks the next frames move; at least 1.
    void SetStride(int64_t ticks) { _stride = ticks < 1 ? 1 : ticks; }

  private:
    int64_t _ticks = 0;
    int64_t _stride = 1;
};

}  // namespace galleon::simulate
