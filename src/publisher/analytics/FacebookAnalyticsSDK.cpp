/*
 * Connects the analytics adapter to the engine's Facebook SDK service. Init either activates an
 * SDK that is already running or starts it and leaves the rest to OnInitComplete, which activates
 * the app and sends the waiting events. Until then CheckIfNetworkAvailable answers false, so the
 * base class stores what is tracked. The SDK's hide handler stops and restarts game time.
 */
#include "publisher/analytics/FacebookAnalyticsSDK.h"

#include "core/TextForm.h"
#include "publisher/core/KeLog.h"
#include "sdk/OutsideServices.h"

namespace KeaSDK::AnalyticsModule {

namespace {
engine::IAnalyticsSdk& FB(engine::Engine& engine) {
    return engine::OutsideServices::Of(engine).Analytics();
}
}  // namespace

FacebookAnalyticsSDK::FacebookAnalyticsSDK(engine::Engine& engine) : AnalyticsSDK(engine) {}

void FacebookAnalyticsSDK::Init() {
    engine::IAnalyticsSdk& fb = FB(Engine());
    // Covers a repeated Init, such as a second consent grant: the SDK is not started twice, only
    // activated again.
    if (fb.IsInitialized()) {
        KeLog::Log(Engine(), "[AnalyticsModule] FacebookAnalytics was already initialized, Activating App.",
                   KeLogLevel::INFOS);
        fb.ActivateApp();
        return;
    }
    KeLog::Log(Engine(), "[AnalyticsModule] FacebookAnalytics-> Init", KeLogLevel::INFOS);
    // Both handlers capture this, so they are wrapped by the lifetime token in case the SDK calls
    // them after the adapter is gone.
    fb.Init(_lifetime.Guard([this] { OnInitComplete(); }),
            _lifetime.Guard([this](bool isGameShown) { OnHideEngine(isGameShown); }));
}

void FacebookAnalyticsSDK::OnInitComplete() {
    engine::IAnalyticsSdk& fb = FB(Engine());
    // Completion does not mean success, so the state is asked again; on failure the waiting events
    // stay stored.
    if (!fb.IsInitialized()) {
        KeLog::Log(Engine(), "[AnalyticsModule] Failed to initialize the Facebook SDK", KeLogLevel::WARNING);
        return;
    }
    KeLog::Log(Engine(), "[AnalyticsModule] FB is Initialized, Activating FB", KeLogLevel::INFOS);
    fb.ActivateApp();
    // The events tracked while the SDK was starting go out now.
    TrackStoreEvents();
}

void FacebookAnalyticsSDK::OnHideEngine(bool isGameShown) {
    if (isGameShown) {
        KeLog::Log(Engine(), "Facebook OnHideEngine override, setting timeScale to 1", KeLogLevel::DEBUG);
        Engine().SetTimeScale(1);
    } else {
        KeLog::Log(Engine(), "Facebook OnHideEngine override, setting timeScale to 0", KeLogLevel::DEBUG);
        Engine().SetTimeScale(0);
    }
}

void FacebookAnalyticsSDK::LogEvent(const std::string& name, const std::optional<ParameterMap>& parameters) {
    KeLog::Log(
        Engine(),
        "[AnalyticsModule] Facebook-> LogEvent " + name + (parameters ? " with params." : " without params."),
        KeLogLevel::DEBUG);
    // Without parameters the SDK receives a JSON null, which is what a default-made ordered_json
    // holds, not an empty object.
    FB(Engine()).LogAppEvent(name, std::nullopt, parameters ? ToJson(*parameters) : nlohmann::ordered_json());
}

bool FacebookAnalyticsSDK::CheckIfNetworkAvailable() {
    // Available means that the SDK is initialised; the device's connection is not tested here.
    const bool available = FB(Engine()).IsInitialized();
    KeLog::Log(Engine(),
               "[AnalyticsModule] Facebook checking if network available: " + engine::ToText(available),
               KeLogLevel::DEBUG);
    return available;
}

}  // namespace KeaSDK::AnalyticsModule
