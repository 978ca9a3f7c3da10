/*
 * Runs ad requests after a wait that grows with each wait that ends. Ask stores the request and
 * starts a routine, which fixes its delay, sleeps, raises the power and then calls whichever
 * request is stored by then. Reset changes only the power, so waits under way keep their delay.
 */
#include "publisher/ads/DelayRequester.h"

#include <cmath>

#include "core/EnumName.h"
#include "core/TextForm.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK::AdsMediationModule {

DelayRequester::DelayRequester(engine::Component& mono, AdFormat format) : _mono(mono), _format(format) {}

DelayRequester::~DelayRequester() {
    if (engine::Component* mono = _mono.Get()) {
        // A routine uses this object's members after its wait, so none may outlive it.
        for (engine::RoutineHandle wait : _waits) {
            mono->StopRoutine(wait);
        }
    }
}

void DelayRequester::Ask(std::function<void()> request) {
    _request = std::move(request);
    engine::Component* mono = _mono.Get();
    if (mono == nullptr) {
        return;
    }
    std::erase_if(_waits,
                  [&](engine::RoutineHandle wait) { return !mono->GetEngine().Routines().IsRunning(wait); });
    engine::RoutineHandle wait = mono->StartRoutine(WaitThenRequest());
    if (wait.IsValid()) {
        _waits.push_back(wait);
    }
}

void DelayRequester::Reset() {
    if (engine::Component* mono = _mono.Get()) {
        KeLog::Log(mono->GetEngine(), "Ad request delayer reset for " + engine::EnumName(_format),
                   KeLogLevel::DEBUG);
    }
    _powerOfTwo = ResetPower;
}

float DelayRequester::CalculateWaitTime() const {
    // ResetPower marks "no delay"; the formula itself would give 0.25 s for -2.
    return _powerOfTwo == ResetPower ? 0.0f : std::pow(2.0f, static_cast<float>(_powerOfTwo));
}

engine::Routine DelayRequester::WaitThenRequest() {
    const float seconds = CalculateWaitTime();
    KeLog::Log(
        _mono->GetEngine(),
        "Waiting " + engine::ToText(seconds) + " seconds before requesting " + engine::EnumName(_format),
        KeLogLevel::DEBUG);
    co_await engine::WaitSeconds{seconds};
    // Raised before the request runs, so an Ask made inside it gets the longer delay: -2 becomes
    // -1, hence 0.5 s.
    ++_powerOfTwo;
    if (_request) {
        // A copy: the request may ask again, which replaces the stored one.
        std::function<void()> request = _request;
        request();
    }
}

}  // namespace KeaSDK::AdsMediationModule
