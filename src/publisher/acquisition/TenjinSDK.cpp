/*
 * Forwards start, event and opt-out calls to the attribution service instance for one API key.
 * InitSDK reads the key from the identifier holder and keeps it; the other two methods use its
 * presence as their precondition and only log an error without it.
 */
#include "publisher/acquisition/TenjinSDK.h"

#include "core/Log.h"
#include "publisher/core/KeLog.h"
#include "sdk/OutsideServices.h"

namespace KeaSDK::AcquisitionModule {

namespace {
engine::IAttributionInstance& Tenjin(engine::Engine& engine, const std::string& apiKey) {
    return engine::OutsideServices::Of(engine).Attribution().GetInstance(apiKey);
}
}  // namespace

void TenjinSDK::InitSDK() {
    InternalIDHolder* holder = IDHolder.Get();
    // A missing holder and a missing key end the same way, with an empty key.
    _apiKey = holder != nullptr ? holder->GetID<std::string>("TenjinSDK", "API Key") : std::nullopt;
    if (!_apiKey) {
        KeLog::Log(Engine(), "Tenjin API Key: (null), unable to initialize SDK", KeLogLevel::ERROR);
        return;
    }
    engine::IAttributionInstance& tenjin = Tenjin(Engine(), *_apiKey);
    // Opting in without asking relies on the caller having consent already; the module calls
    // InitSDK only then.
    tenjin.OptIn();
    tenjin.Connect();
}

void TenjinSDK::TrackEvent(const std::string& name, const StringMap& parameters) {
    if (!_apiKey) {
        KeLog::Log(Engine(), "Tenjin API Key: (null), Can't send event", KeLogLevel::ERROR);
        return;
    }
    engine::IAttributionInstance& tenjin = Tenjin(Engine(), *_apiKey);
    // At most one value goes out with an event, so any further entries of the map are dropped.
    if (!parameters.empty()) {
        tenjin.SendEvent(name, parameters.begin()->second);
    } else {
        tenjin.SendEvent(name);
    }
    engine::Log::Info("DEBUG_TENJIN -> TrackEvent -> Tenjin Event " + name + " should be send");
}

void TenjinSDK::OptOutSDK() {
    if (!_apiKey) {
        KeLog::Log(Engine(), "Tenjin API Key: (null), unable to update SDK Consent", KeLogLevel::ERROR);
        return;
    }
    Tenjin(Engine(), *_apiKey).OptOut();
}

}  // namespace KeaSDK::AcquisitionModule
