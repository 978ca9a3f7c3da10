#pragma once
// AdsMediationUnit: the contract of one ads network integration. The ads
// module makes at most one unit (the first registered type), gives it the
// core's identifier holder before its first frame, and initialises it at the
// first consent decision. A unit delivers its events to the module through
// IAdsMediationCallbacks, on the main thread, and reads its keys through the
// identifier holder.
//
// No integration is part of this build (AdsMediationUnitTypes() is empty).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Handle.h"
#include "core/TypeName.h"
#include "publisher/ads/FormatUnits.h"
#include "publisher/ads/IAdsMediationCallbacks.h"
#include "publisher/core/AdFormat.h"
#include "publisher/core/IDHolders.h"

namespace KeaSDK::AdsMediationModule {

class AdsMediationUnit {
  public:
    explicit AdsMediationUnit(engine::Engine& engine) : _engine(engine) {}
    virtual ~AdsMediationUnit() = default;
    AdsMediationUnit(const AdsMediationUnit&) = delete;
    AdsMediationUnit& operator=(const AdsMediationUnit&) = delete;

    // mono: the component whose routines the unit may use. The base stores the callbacks.
    virtual void Initialize(engine::Component& mono, IAdsMediationCallbacks& callbacks, bool consentStatus);
    // The base stores the holder only when none is stored yet.
    virtual void SetIDHolder(InternalIDHolder* holder);
    virtual void UpdateUserConsent(bool consent) = 0;
    virtual void DisplayInterstitial(const std::string& adUnit) = 0;
    virtual void DisplayRewardedVideo(const std::string& placement, const std::string& adUnit) = 0;
    virtual void DisplayBanner(BannerPosition position, const std::string& adUnit) = 0;
    virtual void RemoveBanner(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) = 0;
    virtual bool IsRewardedVideoReady(const std::string& adUnit) = 0;
    virtual bool IsBannerCreated(const std::string& adUnit) = 0;

    InternalIDHolder* IDHolder() const { return id_holder.Get(); }

  protected:
    engine::Engine& Engine() const { return _engine; }

    // The module that owns this unit: it outlives the unit, so the pointer stays good.
    IAdsMediationCallbacks* callbacks = nullptr;
    std::unique_ptr<BannerUnit> bannerUnit;
    std::unique_ptr<InterstitialUnit> interstitialUnit;
    std::unique_ptr<RewardedVideoUnit> rewardedVideoUnit;
    engine::Handle<InternalIDHolder> id_holder;

  private:
    engine::Engine& _engine;
};

// A registered unit type: its dotted type name and how to make it.
struct AdsMediationUnitType {
    std::string typeName;
    std::function<std::unique_ptr<AdsMediationUnit>(engine::Engine&)> make;

    template <class T>
    static AdsMediationUnitType Of() {
        return {engine::TypeName<T>(), [](engine::Engine& engine) { return std::make_unique<T>(engine); }};
    }
};

// The unit types of this build: none, as no ads network integration exists.
std::vector<AdsMediationUnitType> AdsMediationUnitTypes();

}  // namespace KeaSDK::AdsMediationModule
