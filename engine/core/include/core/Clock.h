#pragma once
// Clocks drive the frame loop. The manual clock is fixed-step, for tests and
// headless runs; the real clock reads the steady system clock.

#include <chrono>

namespace engine {

class IClock {
  public:
    virtual ~IClock() = default;
    // Seconds since the previous call (the first call: since construction).
    virtual double NextFrameDelta() = 0;
    // Seconds since the clock was made, without advancing anything.
    virtual double Now() const = 0;
};

class ManualClock final : public IClock {
  public:
    explicit ManualClock(int stepsPerSecond = 60)
        : _stepsPerSecond(stepsPerSecond), _step(1.0 / stepsPerSecond) {}
    double NextFrameDelta() override {
        ++_steps;
        return _step;
    }
    // Counted in steps, so 30 steps at 60 a second read exactly 0.5 s.
    double Now() const override { return static_cast<double>(_steps) / _stepsPerSecond; }
    double Step() const { return _step; }

  private:
    int _stepsPerSecond;
    double _step;
    long long _steps = 0;
};

class RealClock final : public IClock {
  public:
    RealClock() : _start(std::chrono::steady_clock::now()), _last(_start) {}
    double NextFrameDelta() override {
        auto now = std::chrono::steady_clock::now();
        double delta = std::chrono::duration<double>(now - _last).count();
        _last = now;
        return delta;
    }
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

  private:
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _last;
};

}  // namespace engine
