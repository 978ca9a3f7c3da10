#pragma once
// The game-facing contracts of the publisher bundle:
//   ISDKInitialization - started by the boot step of SDKBundlePackageInstaller
//   IAnalyticsAdapter  - analytics events
//   IAcquisition       - attribution events (not bound: the game sends none)

#include <optional>
#include <string>

#include "publisher/core/ParameterMap.h"

namespace Core::SDKBundleLite {

class ISDKInitialization {
  public:
    virtual ~ISDKInitialization() = default;
    virtual void Initialize() = 0;
};

class IAnalyticsAdapter {
  public:
    virtual ~IAnalyticsAdapter() = default;
    virtual void TrackEvent(const std::string& eventName,
                            const std::optional<KeaSDK::ParameterMap>& parameters,
                            const std::optional<std::string>& specificNetwork = std::nullopt) = 0;
    virtual void TrackLevelAchieved(int levelId) = 0;
    virtual void TrackUnitUnlocked(int unitId) = 0;
    virtual void TrackBonusDisplayed(const std::string& bonusId) = 0;
    virtual void TrackBonusClicked(const std::string& bonusId) = 0;
};

class IAcquisition {
  public:
    virtual ~IAcquisition() = default;
    virtual void AcquisitionTrackEvent(const std::string& eventName, const std::string& parameter,
                                       const std::string& value) = 0;
    virtual void AcquisitionTrackEvent(const std::string& eventName, const KeaSDK::StringMap& parameters) = 0;
};

}  // namespace Core::SDKBundleLite
