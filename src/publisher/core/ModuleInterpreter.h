#pragma once
// ModuleInterpreter: routes the core's calls to the three main modules and the
// ads module's events back to the game. Each ad shown is first tracked as an
// internal analytics event ("ad_interstitial_shown", "ad_rewarded_shown" with
// its placement, "ad_banner_shown"), then passed to the game's callback, or
// warned about when the game set none.
//
// Made by the core, which owns it; the ads module holds it weakly as its
// event receiver. Modules are held by handle: a module that is gone counts as
// missing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "core/Handle.h"
#include "publisher/core/IAdsMediationModuleCallbacks.h"
#include "publisher/core/IBundlePublicCallback.h"
#include "publisher/core/MainModules.h"
#include "publisher/core/ModuleTemplate.h"

namespace KeaSDK {

class ModuleInterpreter final : public IAdsMediationModuleCallbacks,
                                public std::enable_shared_from_this<ModuleInterpreter> {
  public:
    static constexpr std::string_view RV_SHOWN_EVENT = "ad_rewarded_shown";
    static constexpr std::string_view INTER_SHOWN_EVENT = "ad_interstitial_shown";
    static constexpr std::string_view BANNER_SHOWN_EVENT = "ad_banner_shown";
    static constexpr std::string_view PLACEMENT_PARAMETER = "placement";

    // Each module may be empty. The interpreter becomes the ads module's event receiver.
    static std::shared_ptr<ModuleInterpreter> Create(engine::Engine& engine,
                                                     engine::Handle<ModuleTemplate> adsMediation,
                                                     engine::Handle<ModuleTemplate> acquisition,
                                                     engine::Handle<ModuleTemplate> analytics);

    // --- Calls from the core ---
    void AcquisitionTrackEvent(const std::string& eventName, const StringMap& parameters);
    void AnalyticsTrackEvent(const std::string& eventName, const std::optional<ParameterMap>& parameters,
                             const std::optional<std::string>& specificNetwork);
    void ShowInterstitial(const std::string& adUnit);
    void ShowRewardedVideo(const std::string& placement, const std::optional<ParameterMap>& parameters,
                           const std::string& adUnit);
    void ShowBanner(BannerPosition position, const std::string& adUnit);
    void RemoveBanner(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit);
    bool IsRewardedVideoReady(const std::string& adUnit);
    void AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate);

    // The game's callback (weakly held; none or expired: ad events only warn).
    void SetBundleCallbacks(std::weak_ptr<IBundlePublicCallback> callback) {
        _publicCallback = std::move(callback);
    }

    // --- Events from the ads module ---
    void FullscreenAdDisplayed(AdFormat type, const std::optional<std::string>& placement) override;
    void BannerDisplayed() override;
    void FullscreenAdClosed(AdFormat type) override;
    void BannerRemoved() override;
    void BannerFailedToDisplay() override;
    void InterstitialStatusChanged(bool availability) override;
    void RewardedVideoStatusChanged(bool availability) override;

    // Sends the analytics event of an ad shown, to every network.
    void TrackInternalEvent(AdFormat type, const std::optional<std::string>& placement);

    ModuleTemplate* AdsMediationRef() const { return _adsMediationRef.Get(); }
    ModuleTemplate* AcquisitionRef() const { return _acquisitionRef.Get(); }
    ModuleTemplate* AnalyticsRef() const { return _analyticsRef.Get(); }

  private:
    ModuleInterpreter(engine::Engine& engine, engine::Handle<ModuleTemplate> adsMediation,
                      engine::Handle<ModuleTemplate> acquisition, engine::Handle<ModuleTemplate> analytics);

    IAdsMediationModule* Ads() const;
    IAnalyticsModule* Analytics() const;
    IAcquisitionModule* Acquisition() const;
    // The game's callback, or null after logging the warning.
    std::shared_ptr<IBundlePublicCallback> GameCallback() const;

    engine::Engine& _engine;
    engine::Handle<ModuleTemplate> _adsMediationRef;
    engine::Handle<ModuleTemplate> _acquisitionRef;
    engine::Handle<ModuleTemplate> _analyticsRef;
    std::weak_ptr<IBundlePublicCallback> _publicCallback;
};

}  // namespace KeaSDK
