/*
 * Connects game calls to the core through a handle taken once in Initialize. Until that has found
 * a core, or after the core is gone, events are dropped without a log line. Analytics calls let
 * exceptions through, while acquisition calls catch standard ones and log them.
 */
#include "publisher/service/SDKBundleLiteService.h"

#include <exception>

#include "core/Log.h"
#include "publisher/core/KeLog.h"

namespace Core::SDKBundleLite {

void SDKBundleLiteService::Initialize() {
    // A missing engine is treated like a missing core: the error is logged and the handle stays
    // empty.
    KeaSDK::KeaSDKCore* core = Engine ? KeaSDK::KeaSDKCore::Instance(*Engine) : nullptr;
    if (core == nullptr) {
        engine::Log::Error(
            "SDKBundleLiteService: no KeaSDKCore. Its node must be in the App Context scene, created before "
            "this "
            "boot step");
        return;
    }
    // The handle is set before the hand-over, so events sent while the core reacts to its protocol
    // already reach it. The weak pointer is valid only when a shared pointer owns this service.
    _core = core;
    core->SetProtocol(weak_from_this());
}

void SDKBundleLiteService::TrackEvent(const std::string& eventName,
                                      const std::optional<KeaSDK::ParameterMap>& parameters,
                                      const std::optional<std::string>& /*specificNetwork*/) {
    if (KeaSDK::KeaSDKCore* core = _core.Get()) {
        core->AnalyticsTrackEvent(eventName, parameters);
    }
}

void SDKBundleLiteService::TrackLevelAchieved(int /*levelId*/) {
    engine::Log::Warning("Available in Kea SDK");
}
void SDKBundleLiteService::TrackUnitUnlocked(int /*unitId*/) {
    engine::Log::Warning("Available in Kea SDK");
}
void SDKBundleLiteService::TrackBonusDisplayed(const std::string& /*bonusId*/) {
    engine::Log::Warning("Available in Kea SDK");
}
void SDKBundleLiteService::TrackBonusClicked(const std::string& /*bonusId*/) {
    engine::Log::Warning("Available in Kea SDK");
}

void SDKBundleLiteService::AcquisitionTrackEvent(const std::string& eventName, const std::string& parameter,
                                                 const std::string& value) {
    try {
        KeaSDK::StringMap parameters;
        parameters[parameter] = value;
        // The overload called here catches standard exceptions itself, so the catch below serves
        // failures while the map is built.
        AcquisitionTrackEvent(eventName, parameters);
    } catch (const std::exception&) {
        engine::Log::Error("No internet connection");
    }
}

void SDKBundleLiteService::AcquisitionTrackEvent(const std::string& eventName,
                                                 const KeaSDK::StringMap& parameters) {
    try {
        if (KeaSDK::KeaSDKCore* core = _core.Get()) {
            core->AcquisitionTrackEvent(eventName, parameters);
        }
    } catch (const std::exception&) {
        engine::Log::Error("No internet connection");
    }
}

}  // namespace Core::SDKBundleLite
