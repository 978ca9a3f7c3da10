#pragma once
// KeaSDKCore: the publisher bundle's entry point, a component on an authored
// node of the App Context scene. When created it becomes the engine's one
// core (a second core destroys its own node), keeps its node across scenes,
// makes one module per registered module type on child nodes, hands the main
// modules to a ModuleInterpreter, and adds the tracking and consent features
// (through the settings' addConsentFeatures), which then tell every module
// whether it may run.
//
// The game reaches it only through the game-facing service. Calls that need
// the interpreter or the consent feature log an error when there is none
// (a core that destroyed itself has neither).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Handle.h"
#include "publisher/core/AdFormat.h"
#include "publisher/core/IBundlePublicCallback.h"
#include "publisher/core/IConsentFeature.h"
#include "publisher/core/IDHolders.h"
#include "publisher/core/KeLog.h"
#include "publisher/core/ModuleInterpreter.h"
#include "publisher/core/ModuleType.h"
#include "publisher/core/ModuleWithConsent.h"
#include "publisher/core/ParameterMap.h"

namespace KeaSDK {

// Authored settings of the core.
struct KeaSDKCoreSettings {
    engine::Handle<InternalIDHolder> iDHolder;  // where modules read identifiers
    KeLogLevel logLevel = KeLogLevel::INFOS;
    bool forceGrantConsent = true;  // handed to the consent feature
    LawBehaviour forcedLaw = LawBehaviour::DEFAULT;
    // Adds the tracking and consent features; without it the core has none.
    ConsentFeaturesFactory addConsentFeatures;
    // The module types to make, in order (the bundle's table: analytics, ads
    // mediation, acquisition).
    ModuleTypes moduleTypes;
};

class KeaSDKCore final : public engine::Component {
  public:
    explicit KeaSDKCore(KeaSDKCoreSettings settings = {});
    ~KeaSDKCore() override;

    // The engine's active core, or null before one was created.
    static KeaSDKCore* Instance(engine::Engine& engine);

    // --- Routed to the interpreter ---
    void AcquisitionTrackEvent(const std::string& eventName, const StringMap& parameters);
    void ShowInterstitial(const std::string& adUnit);
    void ShowRewardedVideo(const std::string& placement, const std::optional<ParameterMap>& parameters,
                           const std::string& adUnit);
    void CreateBanner(BannerPosition position, const std::string& adUnit);
    void RemoveBanner(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit);
    bool IsRewardedVideoReady(const std::string& adUnit);
    void AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate);
    void AnalyticsTrackEvent(const std::string& eventName, const std::optional<ParameterMap>& parameters,
                             const std::optional<std::string>& specificNetwork = std::nullopt);
    void SetBundleCallback(std::weak_ptr<IBundlePublicCallback> callback);

    // --- Consent ---
    // Stores the host's protocol in the consent feature and starts the consent process.
    void SetProtocol(std::weak_ptr<ConsentLawProtocol> protocol);
    // Shows the consent feature's opt-out popup.
    void TriggerOptOut();

    // --- What the core made ---
    const KeaSDKCoreSettings& Settings() const { return _settings; }
    InternalIDHolder* IDHolder() const { return _settings.iDHolder.Get(); }
    ModuleInterpreter* Interpreter() const { return _moduleInterpreter.get(); }
    IConsentFeature* ConsentFeature() const { return _userConsentFeature.Get(); }
    // Every module made, in table order; the consent list; the optional modules by identifier.
    const std::vector<engine::Handle<ModuleTemplate>>& Modules() const { return _modules; }
    const std::vector<engine::Handle<ModuleWithConsent>>& ConsentModules() const { return _consentModules; }
    const std::map<std::string, engine::Handle<ModuleTemplate>>& OptionalModules() const {
        return _optionalModules;
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void CreateModules();
    void FindMainModules();

    KeaSDKCoreSettings _settings;
    std::shared_ptr<ModuleInterpreter> _moduleInterpreter;
    engine::Handle<IConsentFeature> _userConsentFeature;
    std::vector<engine::Handle<ModuleTemplate>> _modules;
    std::vector<engine::Handle<ModuleWithConsent>> _consentModules;
    std::map<std::string, engine::Handle<ModuleTemplate>> _optionalModules;
    engine::Handle<ModuleTemplate> _adsMediation;
    engine::Handle<ModuleTemplate> _analytics;
    engine::Handle<ModuleTemplate> _acquisition;
};

}  // namespace KeaSDK
