#pragma once
// TestAdsUnit: a small ads mediation unit of the tests' own, standing where a
// network integration would. It records what the module asks of it and lets
// a test raise the network's events through the callbacks it was given.

#include <string>
#include <vector>

#include "Journal.h"
#include "core/EnumName.h"
#include "core/TextForm.h"
#include "publisher/ads/AdsMediationUnit.h"

namespace publisher_testing {

class TestAdsUnit final : public KeaSDK::AdsMediationModule::AdsMediationUnit {
  public:
    using AdsMediationUnit::AdsMediationUnit;

    void Initialize(engine::Component& mono,
                    KeaSDK::AdsMediationModule::IAdsMediationCallbacks& moduleCallbacks,
                    bool consentStatus) override {
        AdsMediationUnit::Initialize(mono, moduleCallbacks, consentStatus);
        Note("Initialize " + engine::ToText(consentStatus));
    }
    void UpdateUserConsent(bool consent) override { Note("UpdateUserConsent " + engine::ToText(consent)); }
    void DisplayInterstitial(const std::string& adUnit) override { Note("DisplayInterstitial " + adUnit); }
    void DisplayRewardedVideo(const std::string& placement, const std::string& adUnit) override {
        Note("DisplayRewardedVideo " + placement + " " + adUnit);
    }
    void DisplayBanner(KeaSDK::BannerPosition position, const std::string& adUnit) override {
        Note("DisplayBanner " + engine::EnumName(position) + " " + adUnit);
    }
    void RemoveBanner(const std::string& adUnit) override { Note("RemoveBanner " + adUnit); }
    bool IsInterstitialReady(const std::string& /*adUnit*/) override { return interstitialReady; }
    bool IsRewardedVideoReady(const std::string& /*adUnit*/) override { return rewardedVideoReady; }
    bool IsBannerCreated(const std::string& /*adUnit*/) override { return bannerCreated; }

    // The network's side: what a real integration would report.
    KeaSDK::AdsMediationModule::IAdsMediationCallbacks* Network() const { return callbacks; }

    std::vector<std::string> calls;
    bool interstitialReady = false;
    bool rewardedVideoReady = false;
    bool bannerCreated = false;

  private:
    void Note(std::string text) { calls.push_back(std::move(text)); }
};

}  // namespace publisher_testing
