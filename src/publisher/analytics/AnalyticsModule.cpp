/*
 * Gates analytics events on consent and hands them to the network adapters. A grant leads from
 * ConsentUpdate to Init, which makes the adapters once and initialises them; a refusal only
 * changes the stored flag that TrackEvent reads. An event then goes to one named network or to the
 * whole list, and each adapter decides whether to send it or hold it.
 */
#include "publisher/analytics/AnalyticsModule.h"

#include "core/TextForm.h"
#include "core/TypeName.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK::AnalyticsModule {

AnalyticsModule::AnalyticsModule(std::vector<AnalyticsSDKType> networkTypes)
    : _networkTypes(std::move(networkTypes)) {}

AnalyticsModule::~AnalyticsModule() = default;

ModuleType AnalyticsModule::Registration(std::vector<AnalyticsSDKType> networkTypes) {
    return ModuleType::Of<AnalyticsModule>(MainModule::Analytics, std::move(networkTypes));
}

void AnalyticsModule::Log(const std::string& text, KeLogLevel level) const {
    KeLog::Log(GetEngine(), text, level);
}

void AnalyticsModule::ConsentUpdate(bool status) {
    Log("[AnalyticsModule] Consent is " + engine::ToText(status) + " before module Initialization.",
        KeLogLevel::DEBUG);
    // Stored on a refusal too, so a later "no" stops TrackEvent although the adapters stay in
    // place.
    _consentStatut = status;
    if (status) {
        Init();
    }
}

void AnalyticsModule::Init() {
    if (!_gathered) {
        // Later grants skip this block and reuse the same adapters, along with the events they
        // still hold.
        _gathered = true;
        for (const AnalyticsSDKType& type : _networkTypes) {
            _networks.push_back(type.make(GetEngine()));
        }
    }
    if (_networks.empty()) {
        Log("[AnalyticsModule] Trying to init networks with an empty network list.", KeLogLevel::WARNING);
        return;
    }
    // Runs again at each further grant, so an adapter's Init must cope with being called more than
    // once.
    for (const auto& network : _networks) {
        Log("[AnalyticsModule] Init network " + network->ID(), KeLogLevel::DEBUG);
        network->Init();
    }
}

void AnalyticsModule::TrackEvent(const std::string& eventName, const std::optional<ParameterMap>& parameters,
                                 const std::optional<std::string>& specificNetwork) {
    Log("[AnalyticsModule] Tracking event " + eventName, KeLogLevel::INFOS);
    // The parameter text is built only at DEBUG level, which spares the work at other levels.
    if (KeLog::Of(GetEngine()).Level() == KeLogLevel::DEBUG) {
        if (parameters) {
            std::string text;
            for (const auto& [key, value] : *parameters) {
                text += " (" + key + "," + ValueText(value) + ") ";
            }
            Log("[AnalyticsModule] Event params:" + text, KeLogLevel::DEBUG);
        } else {
            Log("[AnalyticsModule] Event without parameters", KeLogLevel::INFOS);
        }
    }
    // Checked after the logging, so an event without consent still shows in the log but reaches no
    // adapter, not even its store of waiting events.
    if (!_consentStatut) {
        return;
    }
    if (specificNetwork) {
        Log("[AnalyticsModule] Event have specific network: " + *specificNetwork, KeLogLevel::INFOS);
        for (const auto& network : _networks) {
            if (network->ID() == *specificNetwork) {
                Log("[AnalyticsModule] Tracking event on specific network " +
                        engine::TypeNameOfObject(*network),
                    KeLogLevel::INFOS);
                network->TrackEvent(eventName, parameters);
                // The first adapter with a matching ID takes the event, and the others never see
                // it.
                return;
            }
        }
        Log("[AnalyticsModule] Didn't find specific network " + *specificNetwork + " in the network list.",
            KeLogLevel::WARNING);
        // An unknown name drops the event; it does not fall back to the full list.
        return;
    }
    for (const auto& network : _networks) {
        Log("[AnalyticsModule] Tracking event on network " + engine::TypeNameOfObject(*network),
            KeLogLevel::INFOS);
        network->TrackEvent(eventName, parameters);
    }
}

}  // namespace KeaSDK::AnalyticsModule
