#pragma once
// DelayRequester: spaces out a unit's ad requests. Each Ask waits, then calls
// the request: 0 s the first time, then 0.5, 1, 2, 4 ... seconds (doubling,
// without bound) until Reset starts the series again at 0. The wait is game
// time, run on the given component's routines; an ask that overlaps another
// uses the delay computed when it started, and each adds one step when it ends.
// Waits still pending when the requester goes are stopped.

#include <functional>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "publisher/core/AdFormat.h"

namespace KeaSDK::AdsMediationModule {

class DelayRequester {
  public:
    DelayRequester(engine::Component& mono, AdFormat format);
    ~DelayRequester();
    DelayRequester(const DelayRequester&) = delete;
    DelayRequester& operator=(const DelayRequester&) = delete;

    // Stores the request and starts a wait on the component's routines
    // (nothing happens when the component is gone or inactive).
    void Ask(std::function<void()> request);
    void Reset();
    // Seconds the next ask waits: 0 after a reset, else 2 to the power powerOfTwo.
    float CalculateWaitTime() const;

    int PowerOfTwo() const { return _powerOfTwo; }
    AdFormat Format() const { return _format; }

  private:
    static constexpr int ResetPower = -2;

    engine::Routine WaitThenRequest();

    std::function<void()> _request;
    engine::Handle<engine::Component> _mono;
    int _powerOfTwo = ResetPower;
    AdFormat _format;
    std::vector<engine::RoutineHandle> _waits;
};

}  // namespace KeaSDK::AdsMediationModule
