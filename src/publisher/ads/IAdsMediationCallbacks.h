#pragma once
// IAdsMediationCallbacks: what an ads mediation unit calls on the ads module
// when something happens on the network's side (main thread only).

#include <optional>
#include <string>

#include "publisher/core/AdFormat.h"

namespace KeaSDK::AdsMediationModule {

class IAdsMediationCallbacks {
  public:
    virtual ~IAdsMediationCallbacks() = default;
    // placement: the rewarded video's placement; none for the other formats.
    virtual void AdDisplayed(AdFormat type, const std::optional<std::string>& placement) = 0;
    virtual void AdClosed(AdFormat type) = 0;
    virtual void AdStatusChanged(AdFormat type, bool availability) = 0;
    virtual void RewardedVideoReward(const std::string& placement) = 0;
};

}  // namespace KeaSDK::AdsMediationModule
