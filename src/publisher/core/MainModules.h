#pragma once
// The three main modules as the core and its interpreter call them. The
// modules themselves live in libraries above the core (ads, analytics,
// acquisition); each implements its contract here, so the core routes calls
// without knowing their classes.

#include <memory>
#include <optional>
#include <string>

#include "publisher/core/AdFormat.h"
#include "publisher/core/IAdsMediationModuleCallbacks.h"
#include "publisher/core/ParameterMap.h"

namespace KeaSDK {

class IAdsMediationModule {
  public:
    virtual ~IAdsMediationModule() = default;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
    virtual void ShowRewardedVideo(const std::string& placement,
                                   const std::optional<ParameterMap>& parameters,
                                   const std::string& adUnit) = 0;
    virtual void ShowBanner(BannerPosition position, const std::string& adUnit) = 0;
    virtual void RemoveBanner(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) = 0;
    virtual bool IsRewardedVideoReady(const std::string& adUnit) = 0;
    virtual void AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate) = 0;
    // The receiver of the module's events (weakly held).
    virtual void SetAdsMediationModuleCallback(std::weak_ptr<IAdsMediationModuleCallbacks> callbacks) = 0;
};

class IAnalyticsModule {
  public:
    virtual ~IAnalyticsModule() = default;
    // specificNetwork: the one network to send to, or none for every network.
    virtual void TrackEvent(const std::string& eventName, const std::optional<ParameterMap>& parameters,
                            const std::optional<std::string>& specificNetwork) = 0;
};

class IAcquisitionModule {
  public:
    virtual ~IAcquisitionModule() = default;
    virtual void TrackEvent(const std::string& eventName, const StringMap& parameters) = 0;
};

}  // namespace KeaSDK
