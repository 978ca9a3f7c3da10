/*
 * Sits between the core, the main modules and the game. Downward, a call resolves the module's
 * handle, casts it to the contract it needs and forwards the arguments; upward, the ads module's
 * events arrive here and are passed to the game's callback. When an ad is displayed, an analytics
 * event is sent as well, before the game is told. Build it through Create, which registers the
 * finished object with the ads module.
 */
#include "publisher/core/ModuleInterpreter.h"

#include "publisher/core/KeLog.h"

namespace KeaSDK {

std::shared_ptr<ModuleInterpreter> ModuleInterpreter::Create(engine::Engine& engine,
                                                             engine::Handle<ModuleTemplate> adsMediation,
                                                             engine::Handle<ModuleTemplate> acquisition,
                                                             engine::Handle<ModuleTemplate> analytics) {
    // Put into a shared_ptr first, because the ads module takes a weak_ptr to the interpreter and
    // the constructor has none to give. The module's weak hold doesn't keep the interpreter alive;
    // the returned pointer does.
    std::shared_ptr<ModuleInterpreter> interpreter(
        new ModuleInterpreter(engine, std::move(adsMediation), std::move(acquisition), std::move(analytics)));
    // Skipped when there is no ads module or it lacks the contract; tracking calls still work
    // without one.
    if (IAdsMediationModule* ads = interpreter->Ads()) {
        ads->SetAdsMediationModuleCallback(interpreter);
    }
    return interpreter;
}

ModuleInterpreter::ModuleInterpreter(engine::Engine& engine, engine::Handle<ModuleTemplate> adsMediation,
                                     engine::Handle<ModuleTemplate> acquisition,
                                     engine::Handle<ModuleTemplate> analytics)
    : _engine(engine),
      _adsMediationRef(std::move(adsMediation)),
      _acquisitionRef(std::move(acquisition)),
      _analyticsRef(std::move(analytics)) {
    KeLog::Log(_engine, "ModuleInterpreter initialization", KeLogLevel::INFOS);
}

IAdsMediationModule* ModuleInterpreter::Ads() const {
    // Resolved on every call, not cached, so an emptied handle gives null. dynamic_cast passes a
    // null on and also gives null for a module that doesn't implement the contract, so callers
    // have one test for both.
    return dynamic_cast<IAdsMediationModule*>(_adsMediationRef.Get());
}
IAnalyticsModule* ModuleInterpreter::Analytics() const {
    return dynamic_cast<IAnalyticsModule*>(_analyticsRef.Get());
}
IAcquisitionModule* ModuleInterpreter::Acquisition() const {
    return dynamic_cast<IAcquisitionModule*>(_acquisitionRef.Get());
}

// --- Calls from the core ---

void ModuleInterpreter::AcquisitionTrackEvent(const std::string& eventName, const StringMap& parameters) {
    // Without an acquisition module the event is dropped with no log line, unlike the show and
    // remove calls for ads, which log an error.
    if (IAcquisitionModule* acquisition = Acquisition()) {
        acquisition->TrackEvent(eventName, parameters);
    }
}

void ModuleInterpreter::AnalyticsTrackEvent(const std::string& eventName,
                                            const std::optional<ParameterMap>& parameters,
                                            const std::optional<std::string>& specificNetwork) {
    // Also silent without a module. TrackInternalEvent comes through here, so a displayed ad in a
    // setup with no analytics logs no error.
    if (IAnalyticsModule* analytics = Analytics()) {
        analytics->TrackEvent(eventName, parameters, specificNetwork);
    }
}

void ModuleInterpreter::ShowInterstitial(const std::string& adUnit) {
    if (IAdsMediationModule* ads = Ads()) {
        ads->ShowInterstitial(adUnit);
    } else {
        KeLog::Log(_engine, "Can't ShowIntersitital : Ads Mediation Module is null", KeLogLevel::ERROR);
    }
}

void ModuleInterpreter::ShowRewardedVideo(const std::string& placement,
                                          const std::optional<ParameterMap>& parameters,
                                          const std::string& adUnit) {
    if (IAdsMediationModule* ads = Ads()) {
        ads->ShowRewardedVideo(placement, parameters, adUnit);
    } else {
        KeLog::Log(_engine, "Can't ShowRewardedVideo : Ads Mediation Module is null", KeLogLevel::ERROR);
    }
}

void ModuleInterpreter::ShowBanner(BannerPosition position, const std::string& adUnit) {
    if (IAdsMediationModule* ads = Ads()) {
        ads->ShowBanner(position, adUnit);
    } else {
        KeLog::Log(_engine, "Can't Banner : Ads Mediation Module is null", KeLogLevel::ERROR);
    }
}

void ModuleInterpreter::RemoveBanner(const std::string& adUnit) {
    if (IAdsMediationModule* ads = Ads()) {
        ads->RemoveBanner(adUnit);
    } else {
        KeLog::Log(_engine, "Can't remove Banner : Ads Mediation Module is null", KeLogLevel::ERROR);
    }
}

bool ModuleInterpreter::IsInterstitialReady(const std::string& adUnit) {
    IAdsMediationModule* ads = Ads();
    // No ads module reads as not ready.
    return ads != nullptr && ads->IsInterstitialReady(adUnit);
}

bool ModuleInterpreter::IsRewardedVideoReady(const std::string& adUnit) {
    IAdsMediationModule* ads = Ads();
    return ads != nullptr && ads->IsRewardedVideoReady(adUnit);
}

void ModuleInterpreter::AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate) {
    if (IAdsMediationModule* ads = Ads()) {
        ads->AddRewardDelegate(key, std::move(rewardDelegate));
    } else {
        KeLog::Log(_engine, "Can't AddRewardedDelegate : Ads Mediation Module is null", KeLogLevel::ERROR);
    }
}

// --- Events from the ads module ---

std::shared_ptr<IBundlePublicCallback> ModuleInterpreter::GameCallback() const {
    // The game's object is held weakly. The lock keeps it alive until the caller has finished its
    // call, even if the game lets go of it meanwhile.
    std::shared_ptr<IBundlePublicCallback> callback = _publicCallback.lock();
    if (!callback) {
        KeLog::Log(_engine,
                   "Can't call IBundlePublicCallback : use SetBundleCallbacks() to get ads callbacks",
                   KeLogLevel::WARNING);
    }
    return callback;
}

void ModuleInterpreter::FullscreenAdDisplayed(AdFormat type, const std::optional<std::string>& placement) {
    // Tracked first and outside the callback test, so the display is reported to analytics even
    // when the game has set no callback.
    TrackInternalEvent(type, placement);
    if (auto callback = GameCallback()) {
        callback->FullscreenAdDisplayed(type);
    }
}

void ModuleInterpreter::BannerDisplayed() {
    TrackInternalEvent(AdFormat::BANNER, std::nullopt);
    if (auto callback = GameCallback()) {
        callback->BannerDisplayed();
    }
}

void ModuleInterpreter::FullscreenAdClosed(AdFormat type) {
    // Closing sends no analytics event; displaying the ad already did.
    if (auto callback = GameCallback()) {
        callback->FullscreenAdClosed(type);
    }
}

void ModuleInterpreter::BannerRemoved() {
    if (auto callback = GameCallback()) {
        callback->BannerRemoved();
    }
}

void ModuleInterpreter::BannerFailedToDisplay() {
    if (auto callback = GameCallback()) {
        callback->BannerFailedToDisplay();
    }
}

void ModuleInterpreter::InterstitialStatusChanged(bool availability) {
    if (auto callback = GameCallback()) {
        callback->InterstitialStatusChanged(availability);
    }
}

void ModuleInterpreter::RewardedVideoStatusChanged(bool availability) {
    if (auto callback = GameCallback()) {
        callback->RewardedVideoStatusChanged(availability);
    }
}

void ModuleInterpreter::TrackInternalEvent(AdFormat type, const std::optional<std::string>& placement) {
    // Only a rewarded video reports its placement; one passed with INTER is ignored. The empty
    // specificNetwork means every network.
    switch (type) {
        case AdFormat::INTER:
            AnalyticsTrackEvent(std::string(INTER_SHOWN_EVENT), std::nullopt, std::nullopt);
            break;
        case AdFormat::RV: {
            ParameterMap parameters;
            // The parameter is sent in either case: placement "shop" gives "shop", and none gives
            // an empty text rather than a missing key.
            parameters[std::string(PLACEMENT_PARAMETER)] = placement.value_or("");
            AnalyticsTrackEvent(std::string(RV_SHOWN_EVENT), parameters, std::nullopt);
            break;
        }
        case AdFormat::BANNER:
            AnalyticsTrackEvent(std::string(BANNER_SHOWN_EVENT), std::nullopt, std::nullopt);
            break;
    }
}

}  // namespace KeaSDK
