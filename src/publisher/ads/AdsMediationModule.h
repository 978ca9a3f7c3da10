#pragma once
// AdsMediationModule: the publisher module that shows interstitials, rewarded
// videos and banners through an ads mediation unit, and turns the unit's
// events into IAdsMediationModuleCallbacks calls for the module interpreter.
// Rewarded videos pay out through reward delegates registered per placement,
// with the parameters given to the last show request for that placement.
//
// Without a unit (this build has none) it logs "No ads mediation SDK
// detected"; each request then ends with a warning and readiness is false.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher/ads/AdsMediationUnit.h"
#include "publisher/ads/IAdsMediationCallbacks.h"
#include "publisher/core/KeLog.h"
#include "publisher/core/MainModules.h"
#include "publisher/core/ModuleType.h"
#include "publisher/core/ModuleWithConsent.h"

namespace KeaSDK::AdsMediationModule {

class AdsMediationModule final : public ModuleWithConsent,
                                 public IAdsMediationModule,
                                 public IAdsMediationCallbacks {
  public:
    explicit AdsMediationModule(std::vector<AdsMediationUnitType> unitTypes = AdsMediationUnitTypes());
    ~AdsMediationModule() override;

    // This module in the core's table.
    static ModuleType Registration(std::vector<AdsMediationUnitType> unitTypes = AdsMediationUnitTypes());

    // --- Requests (from the module interpreter) ---
    void ShowInterstitial(const std::string& adUnit) override;
    void ShowRewardedVideo(const std::string& placement, const std::optional<ParameterMap>& parameters,
                           const std::string& adUnit) override;
    void ShowBanner(BannerPosition position, const std::string& adUnit) override;
    void RemoveBanner(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) override;
    bool IsRewardedVideoReady(const std::string& adUnit) override;
    void AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate) override;
    void SetAdsMediationModuleCallback(std::weak_ptr<IAdsMediationModuleCallbacks> callbacks) override {
        _callbacks = std::move(callbacks);
    }

    // Stores the consent and passes it to the unit; the first decision, whatever
    // its value, initialises the unit.
    void ConsentUpdate(bool status) override;

    // --- Events from the unit ---
    void AdDisplayed(AdFormat type, const std::optional<std::string>& placement) override;
    void AdClosed(AdFormat type) override;
    void AdStatusChanged(AdFormat type, bool availability) override;
    void RewardedVideoReward(const std::string& placement) override;

    AdsMediationUnit* Unit() const { return _unit.get(); }
    bool IsInit() const { return _isInit; }
    using RewardDelegates = std::map<std::string, RewardDelegate>;
    using RewardedParameters = std::map<std::string, std::optional<ParameterMap>>;
    // None until made before the first frame (or by the first AddRewardDelegate).
    const std::optional<RewardDelegates>& RewardDelegateMap() const { return _rewardDelegates; }
    const std::optional<RewardedParameters>& CurrentRewardedParameters() const {
        return _currentRewardedParameters;
    }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SelectUnit();
    void Log(const std::string& text, KeLogLevel level) const;
    // The interpreter, or null after logging the warning.
    std::shared_ptr<IAdsMediationModuleCallbacks> Callbacks(const char* warning) const;

    std::vector<AdsMediationUnitType> _unitTypes;
    std::weak_ptr<IAdsMediationModuleCallbacks> _callbacks;
    std::unique_ptr<AdsMediationUnit> _unit;
    std::optional<RewardDelegates> _rewardDelegates;
    std::optional<RewardedParameters> _currentRewardedParameters;
    bool _isInit = false;
};

}  // namespace KeaSDK::AdsMediationModule
