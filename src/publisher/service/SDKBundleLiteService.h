#pragma once
// SDKBundleLiteService: the one door between the game's contexts and the
// publisher bundle. Made by the boot step of SDKBundlePackageInstaller, it
// takes the engine's KeaSDKCore and hands itself over as the consent
// protocol, which starts the consent process; afterwards it forwards the
// game's analytics and acquisition events to the core.
//
// The core must exist before the boot step runs (its node belongs to the
// installing context's scene or an earlier one); without one the service
// logs an error and its calls are dropped.

#include <memory>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/Handle.h"
#include "inject/Injector.h"
#include "publisher/core/ConsentLawProtocol.h"
#include "publisher/core/KeaSDKCore.h"
#include "publisher/service/SDKBundleContracts.h"

namespace Core::SDKBundleLite {

class SDKBundleLiteService final : public ISDKInitialization,
                                   public IAnalyticsAdapter,
                                   public IAcquisition,
                                   public KeaSDK::ConsentLawProtocol,
                                   public std::enable_shared_from_this<SDKBundleLiteService> {
  public:
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(Engine); }
    void PostConstruct() { Initialize(); }

    // Takes the core and hands this service to it as the consent protocol.
    void Initialize() override;

    // Sends to every analytics network: the specific network is not passed on.
    void TrackEvent(const std::string& eventName, const std::optional<KeaSDK::ParameterMap>& parameters,
                    const std::optional<std::string>& specificNetwork = std::nullopt) override;
    // These four only warn "Available in Kea SDK".
    void TrackLevelAchieved(int levelId) override;
    void TrackUnitUnlocked(int unitId) override;
    void TrackBonusDisplayed(const std::string& bonusId) override;
    void TrackBonusClicked(const std::string& bonusId) override;

    // Errors on the way are logged as "No internet connection", never raised.
    void AcquisitionTrackEvent(const std::string& eventName, const std::string& parameter,
                               const std::string& value) override;
    void AcquisitionTrackEvent(const std::string& eventName, const KeaSDK::StringMap& parameters) override;

    // Called by the consent feature once a consent is settled and saved.
    void ConsentLawAccepted() override { _isConsentLaw = true; }

    bool IsConsentLaw() const { return _isConsentLaw; }
    KeaSDK::KeaSDKCore* CoreInUse() const { return _core.Get(); }

  private:
    engine::Handle<KeaSDK::KeaSDKCore> _core;
    bool _isConsentLaw = false;
};

}  // namespace Core::SDKBundleLite
