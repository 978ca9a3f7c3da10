#pragma once
// IBundlePublicCallback: what a game implements to hear about ads. The game
// hands it to the core (SetBundleCallback) as a shared object; the bundle keeps
// only a weak reference, so a game that drops it simply stops hearing.

#include "publisher/core/AdFormat.h"

namespace KeaSDK {

class IBundlePublicCallback {
  public:
    virtual ~IBundlePublicCallback() = default;
    virtual void FullscreenAdDisplayed(AdFormat type) = 0;
    virtual void BannerDisplayed() = 0;
    virtual void FullscreenAdClosed(AdFormat type) = 0;
    virtual void BannerRemoved() = 0;
    virtual void BannerFailedToDisplay() = 0;
    virtual void InterstitialStatusChanged(bool availibility) = 0;
    virtual void RewardedVideoStatusChanged(bool availibility) = 0;
};

}  // namespace KeaSDK
