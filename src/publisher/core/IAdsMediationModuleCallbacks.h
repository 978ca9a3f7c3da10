#pragma once
// IAdsMediationModuleCallbacks: the ads module's events, as the module
// interpreter receives them.

#include <optional>
#include <string>

#include "publisher/core/AdFormat.h"

namespace KeaSDK {

class IAdsMediationModuleCallbacks {
  public:
    virtual ~IAdsMediationModuleCallbacks() = default;
    // placement: the rewarded video's placement; none for interstitials.
    virtual void FullscreenAdDisplayed(AdFormat type, const std::optional<std::string>& placement) = 0;
    virtual void BannerDisplayed() = 0;
    virtual void FullscreenAdClosed(AdFormat type) = 0;
    virtual void BannerRemoved() = 0;
    virtual void BannerFailedToDisplay() = 0;
    virtual void InterstitialStatusChanged(bool availability) = 0;
    virtual void RewardedVideoStatusChanged(bool availability) = 0;
};

}  // namespace KeaSDK
