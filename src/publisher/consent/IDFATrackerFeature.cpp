/*
 * Runs the tracking-authorisation step and delivers its answer to the internal handler.
 * RequestAuthorization takes one of three routes: without a platform prompt it answers at once,
 * with the closed flag stored it answers from the settings, and otherwise it makes itself the
 * delegate and shows the prompt. On the last route the platform's answer comes back through the
 * delegate to AuthorizationReceived, which stores the status and passes it on.
 */
#include "publisher/consent/IDFATrackerFeature.h"

#include <algorithm>
#include <cctype>

#include "core/EnumName.h"
#include "publisher/core/KeLog.h"
#include "sdk/OutsideServices.h"

namespace KeaSDK {

namespace {
constexpr const char* NoIdentifier = "no-idfa";

// Matches in upper case, so "denied" gives DENIED; a text that names no status gives
// NOT_DETERMINED.
AuthorizationStatus StatusFromText(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return engine::EnumFromName<AuthorizationStatus>(text).value_or(AuthorizationStatus::NOT_DETERMINED);
}

AuthorizationStatus FromPlatform(engine::TrackingStatus status) {
    switch (status) {
        case engine::TrackingStatus::Restricted:
            return AuthorizationStatus::RESTRICTED;
        case engine::TrackingStatus::Denied:
            return AuthorizationStatus::DENIED;
        case engine::TrackingStatus::Authorized:
            return AuthorizationStatus::AUTHORIZED;
        case engine::TrackingStatus::NotDetermined:
            // Leaves the switch, so that NotDetermined and a value outside the enum share the
            // final return.
            break;
    }
    return AuthorizationStatus::NOT_DETERMINED;
}
}  // namespace

engine::ITrackingAuthorization& IDFATrackerFramework::Platform() const {
    return engine::OutsideServices::Of(_engine).TrackingAuthorization();
}

bool IDFATrackerFramework::PromptAvailable() const {
    return Platform().PromptAvailable();
}

void IDFATrackerFramework::SetDelegate(engine::Component* handler) {
    _handler = handler;
    // The lambda captures a copy of the handle and not this framework, so a later SetDelegate does
    // not change the target of a callback already handed over.
    Platform().SetDelegate(
        [handler = _handler](engine::TrackingStatus status, const std::string& identifier) {
            if (auto* internal = dynamic_cast<IIDFAInternal*>(handler.Get())) {
                internal->AuthorizationReceived(FromPlatform(status), identifier);
            }
        });
}

void IDFATrackerFramework::ShowIDFAPopup() {
    Platform().ShowPrompt();
}

void IDFATrackerFramework::RegisterAppForAdNetworkAttribution() {
    Platform().RegisterAppForAdNetworkAttribution();
}

std::string IDFATrackerFramework::GetIDFA() const {
    return Platform().AdvertisingIdentifier();
}

void IDFATrackerFeature::RequestAuthorization() {
    engine::Engine& engine = GetEngine();
    IDFATrackerFramework& framework = engine.Extension<IDFATrackerFramework>();
    if (!framework.PromptAvailable()) {
        KeLog::Log(engine, "Not iOS, going into callback", KeLogLevel::DEBUG);
        Answer(AuthorizationStatus::NOT_ENABLED, NoIdentifier);
        return;
    }
    engine::StoredSettings& settings = engine.Settings();
    if (settings.GetInt(PopupClosedKey, 0) == 1) {
        // Answered on an earlier start: report what was stored then.
        Answer(StatusFromText(settings.GetString(AuthStatusKey, "NOT_DETERMINED")), NoIdentifier);
        return;
    }
    if (settings.GetInt(FirstPopupDisplayKey, 0) != 1) {
        settings.SetInt(FirstPopupDisplayKey, 1);
        settings.Save();
    }
    // The delegate is set before the prompt is shown, so that even an immediate answer finds its
    // receiver.
    framework.SetDelegate(this);
    framework.RegisterAppForAdNetworkAttribution();
    framework.ShowIDFAPopup();
}

void IDFATrackerFeature::AuthorizationReceived(AuthorizationStatus status, const std::string& identifier) {
    engine::StoredSettings& settings = GetEngine().Settings();
    // Stored as the enum name, the form StatusFromText parses.
    settings.SetString(AuthStatusKey, engine::EnumName(status));
    settings.Save();
    Answer(status, identifier);
}

void IDFATrackerFeature::Answer(AuthorizationStatus status, const std::string& identifier) {
    // A cast across from Component to the interface; a null or a component of another type drops
    // the answer.
    if (auto* handler = dynamic_cast<IIDFAInternal*>(_internalHandler.Get())) {
        handler->AuthorizationReceived(status, identifier);
    }
}

}  // namespace KeaSDK
