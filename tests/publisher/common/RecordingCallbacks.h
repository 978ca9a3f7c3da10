#pragma once
// Test doubles that write what they hear into a Journal:
//   RecordingGameCallback    - a game's IBundlePublicCallback
//   RecordingModuleCallbacks - the ads module's receiver (the interpreter's place)

#include <optional>
#include <string>

#include "Journal.h"
#include "core/EnumName.h"
#include "core/TextForm.h"
#include "publisher/core/IAdsMediationModuleCallbacks.h"
#include "publisher/core/IBundlePublicCallback.h"

namespace publisher_testing {

class RecordingGameCallback final : public KeaSDK::IBundlePublicCallback {
  public:
    explicit RecordingGameCallback(Journal& journal) : _journal(journal) {}
    void FullscreenAdDisplayed(KeaSDK::AdFormat type) override {
        Note("game:FullscreenAdDisplayed " + Name(type));
    }
    void BannerDisplayed() override { Note("game:BannerDisplayed"); }
    void FullscreenAdClosed(KeaSDK::AdFormat type) override { Note("game:FullscreenAdClosed " + Name(type)); }
    void BannerRemoved() override { Note("game:BannerRemoved"); }
    void BannerFailedToDisplay() override { Note("game:BannerFailedToDisplay"); }
    void InterstitialStatusChanged(bool availibility) override {
        Note("game:InterstitialStatusChanged " + engine::ToText(availibility));
    }
    void RewardedVideoStatusChanged(bool availibility) override {
        Note("game:RewardedVideoStatusChanged " + engine::ToText(availibility));
    }

  private:
    static std::string Name(KeaSDK::AdFormat type) { return engine::EnumName(type); }
    void Note(std::string text) { _journal.push_back(std::move(text)); }
    Journal& _journal;
};

class RecordingModuleCallbacks final : public KeaSDK::IAdsMediationModuleCallbacks {
  public:
    explicit RecordingModuleCallbacks(Journal& journal) : _journal(journal) {}
    void FullscreenAdDisplayed(KeaSDK::AdFormat type, const std::optional<std::string>& placement) override {
        Note("FullscreenAdDisplayed " + engine::EnumName(type) + " " + placement.value_or("<none>"));
    }
    void BannerDisplayed() override { Note("BannerDisplayed"); }
    void FullscreenAdClosed(KeaSDK::AdFormat type) override {
        Note("FullscreenAdClosed " + engine::EnumName(type));
    }
    void BannerRemoved() override { Note("BannerRemoved"); }
    void BannerFailedToDisplay() override { Note("BannerFailedToDisplay"); }
    void InterstitialStatusChanged(bool availability) override {
        Note("InterstitialStatusChanged " + engine::ToText(availability));
    }
    void RewardedVideoStatusChanged(bool availability) override {
        Note("RewardedVideoStatusChanged " + engine::ToText(availability));
    }

  private:
    void Note(std::string text) { _journal.push_back(std::move(text)); }
    Journal& _journal;
};

}  // namespace publisher_testing
