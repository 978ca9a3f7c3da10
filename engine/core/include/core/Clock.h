#pragma once
// Clocks drive the frame loop. A clock counts whole ticks since it was made,
// so the engine can derive every time from an integer and never sums frame
// times. The manual clock is fixed-step (one tick a frame), for tests and
// headless runs; the real clock reads the steady system clock in nanoseconds.

#include <chrono>
#include <cstdint>

namespace engine {

class IClock {
  public:
    virtual ~IClock() = default;
    virtual int64_t TicksPerSecond() const = 0;
    // Moves to the next frame; returns the ticks since the clock was made.
    virtual int64_t NextFrame() = 0;
    // Seconds since the clock was made, without advancing anything.
    virtual double Now() const = 0;
};

class ManualClock final : public IClock {
  public:
    explicit ManualClock(int stepsPerSecond = 60) : _stepsPerSecond(stepsPerSecond) {}
    int64_t TicksPerSecond() const override { return _stepsPerSecond; }
    int64_t NextFrame() override { return ++_steps; }
    // Counted in steps, so 30 steps at 60 a second read exactly 0.5 s.
    double Now() const override { return static_cast<double>(_steps) / static_cast<double>(_stepsPerSecond); }

  private:
    int64_t _stepsPerSecond;
    int64_t _steps = 0;
};

class RealClock final : public IClock {
  public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    int64_t TicksPerSecond() const override { return 1'000'000'000; }
    int64_t NextFrame() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - _start)
            .count();
    }
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

  private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace engine
