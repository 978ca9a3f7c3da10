#pragma once
// The format units a network integration derives from: one per ad format,
// each holding the DelayRequester that spaces out its requests.

#include <memory>
#include <string>

#include "publisher/ads/DelayRequester.h"
#include "publisher/core/AdFormat.h"

namespace KeaSDK::AdsMediationModule {

class AdFormatUnit {
  public:
    virtual ~AdFormatUnit() = default;
    // Starts the request series again at 0, when there is a requester.
    void ResetDelayer();
    DelayRequester* Delayer() const { return delayerRequester.get(); }

  protected:
    std::unique_ptr<DelayRequester> delayerRequester;
};

class BannerUnit : public AdFormatUnit {
  public:
    virtual void ShowBanner(BannerPosition position, const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
};

class InterstitialUnit : public AdFormatUnit {
  public:
    virtual void RequestInterstitial(const std::string& adUnit) = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
};

class RewardedVideoUnit : public AdFormatUnit {
  public:
    virtual void RequestRewardedVideo(const std::string& adUnit) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnit) = 0;
};

}  // namespace KeaSDK::AdsMediationModule
