/*
 * Holds events back for a network that is not available yet. TrackEvent asks the adapter whether
 * it can send and otherwise stores the event; the adapter calls TrackStoreEvents once it is ready.
 */
#include "publisher/analytics/AnalyticsSDK.h"

#include "publisher/analytics/FacebookAnalyticsSDK.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK::AnalyticsModule {

void AnalyticsSDK::StoreEvent(const std::string& name, const std::optional<ParameterMap>& parameters) {
    storedEvent.emplace_back(name, parameters);
}

void AnalyticsSDK::TrackStoreEvents() {
    KeLog::Log(_engine, "[AnalyticsModule] Tracking Stored Events for network " + ID(), KeLogLevel::DEBUG);
    // Taken out first: sending may store again if the network drops meanwhile.
    std::vector<StoredEvent> waiting = std::move(storedEvent);
    // A moved-from vector has unspecified content, so it is emptied explicitly.
    storedEvent.clear();
    for (const auto& [name, parameters] : waiting) {
        // Goes straight to LogEvent without asking about availability, so callers must first know
        // that the network is up.
        LogEvent(name, parameters);
    }
}

void AnalyticsSDK::TrackEvent(const std::string& name, const std::optional<ParameterMap>& parameters) {
    if (CheckIfNetworkAvailable()) {
        LogEvent(name, parameters);
        return;
    }
    KeLog::Log(_engine, "[AnalyticsModule] StoreEvent " + name + " for network " + ID(), KeLogLevel::DEBUG);
    StoreEvent(name, parameters);
}

std::vector<AnalyticsSDKType> AnalyticsSDKTypes() {
    return {AnalyticsSDKType::Of<FacebookAnalyticsSDK>()};
}

}  // namespace KeaSDK::AnalyticsModule
