#include "publisher/consent/IDFATrackerFeature.h"

#include <algorithm>
#include <cctype>

#include "core/EnumName.h"
#include "core/Log.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

namespace {
constexpr const char* NoIdentifier = "no-idfa";

AuthorizationStatus StatusFromText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return engine::EnumFromName<AuthorizationStatus>(text).value_or(AuthorizationStatus::NOT_DETERMINED);
}
}  // namespace

void IDFATrackerFramework::ShowIDFAPopup() {
    _calls.emplace_back("ShowIDFAPopup");
    engine::Log::Info("IDFATrackerFramework stand-in: ShowIDFAPopup (no tracking prompt on this platform)");
}

void IDFATrackerFramework::RegisterAppForAdNetworkAttribution() {
    _calls.emplace_back("RegisterAppForAdNetworkAttribution");
    engine::Log::Info("IDFATrackerFramework stand-in: RegisterAppForAdNetworkAttribution");
}

void IDFATrackerFramework::Answer(AuthorizationStatus status) {
    if (IIDFAInternal* handler = Handler()) {
        handler->AuthorizationReceived(status, GetIDFA());
    }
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
    framework.SetDelegate(this);
    framework.RegisterAppForAdNetworkAttribution();
    framework.ShowIDFAPopup();
}

void IDFATrackerFeature::AuthorizationReceived(AuthorizationStatus status, const std::string& identifier) {
    engine::StoredSettings& settings = GetEngine().Settings();
    settings.SetString(AuthStatusKey, engine::EnumName(status));
    settings.Save();
    Answer(status, identifier);
}

void IDFATrackerFeature::Answer(AuthorizationStatus status, const std::string& identifier) {
    if (auto* handler = dynamic_cast<IIDFAInternal*>(_internalHandler.Get())) {
        handler->AuthorizationReceived(status, identifier);
    }
}

}  // namespace KeaSDK
