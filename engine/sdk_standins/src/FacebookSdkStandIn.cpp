/*
 * Plays the analytics service locally: calls are counted or kept in memory and appended to the
 * journal. Init stores the hide handler and starts a routine, which a frame later settles the
 * initialised flag and then runs the completion handler. Activations and events are accepted
 * before that too, and their entries carry the flag, so the journal shows which came early.
 */
#include "sdk_standins/FacebookSdkStandIn.h"

#include "BoundStandIn.h"
#include "sdk/OutsideServices.h"

namespace engine {

FacebookSdkStandIn::FacebookSdkStandIn(Engine& engine)
    : _engine(engine), _journal(engine, "facebook.jsonl") {}

FacebookSdkStandIn& FacebookSdkStandIn::Of(Engine& engine) {
    return BoundStandIn<FacebookSdkStandIn>(OutsideServices::Of(engine).FindAnalytics(), "analytics SDK");
}

FacebookSdkStandIn::~FacebookSdkStandIn() {
    // CompleteInit uses this object after its wait, so routines owned by it are stopped before its
    // members go.
    _engine.Routines().StopOwner(this);
}

void FacebookSdkStandIn::Init(InitCompleteHandler onInitComplete, HideHandler onHide) {
    ++_initCalls;
    _onHide = std::move(onHide);
    _journal.Append({{"call", "Init"}});
    _engine.Routines().Start(CompleteInit(std::move(onInitComplete)), this);
}

Routine FacebookSdkStandIn::CompleteInit(InitCompleteHandler onInitComplete) {
    co_await NextFrame{};
    // A failure leaves the flag as it was: after one successful Init, a later failing one still
    // reports initialised.
    if (!_initializationFails) {
        _initialized = true;
    }
    _journal.Append({{"call", "InitComplete"}, {"initialized", _initialized}});
    if (onInitComplete) {
        onInitComplete();
    }
}

void FacebookSdkStandIn::ActivateApp() {
    ++_activateCalls;
    _journal.Append({{"call", "ActivateApp"}, {"initialized", _initialized}});
}

void FacebookSdkStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const nlohmann::ordered_json& parameters) {
    _events.push_back({name, valueToSum, parameters});
    nlohmann::ordered_json entry = {{"call", "LogAppEvent"}, {"name", name}};
    entry["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json();
    entry["parameters"] = parameters;
    entry["initialized"] = _initialized;
    _journal.Append(entry);
}

void FacebookSdkStandIn::RaiseHide(bool isGameShown) {
    _journal.Append({{"call", "OnHideEngine"}, {"isGameShown", isGameShown}});
    if (_onHide) {
        _onHide(isGameShown);
    }
}

}  // namespace engine
