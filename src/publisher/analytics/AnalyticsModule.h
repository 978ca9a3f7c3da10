#pragma once
// AnalyticsModule: sends named events with parameters to the analytics
// networks (this build: Facebook). The networks are made at the first consent
// grant and initialised at every grant; while the module has no consent,
// nothing is sent and nothing is kept.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher/analytics/AnalyticsSDK.h"
#include "publisher/core/KeLog.h"
#include "publisher/core/MainModules.h"
#include "publisher/core/ModuleType.h"
#include "publisher/core/ModuleWithConsent.h"

namespace KeaSDK::AnalyticsModule {

class AnalyticsModule final : public ModuleWithConsent, public IAnalyticsModule {
  public:
    explicit AnalyticsModule(std::vector<AnalyticsSDKType> networkTypes = AnalyticsSDKTypes());
    ~AnalyticsModule() override;

    // This module in the core's table.
    static ModuleType Registration(std::vector<AnalyticsSDKType> networkTypes = AnalyticsSDKTypes());

    // Always "Analytics".
    std::string Identifier() const override { return "Analytics"; }
    void SetIdentifier(std::string /*identifier*/) override {}

    void ConsentUpdate(bool status) override;
    // Makes the networks the first time, then initialises each.
    void Init();
    void TrackEvent(const std::string& eventName, const std::optional<ParameterMap>& parameters,
                    const std::optional<std::string>& specificNetwork) override;

    const std::vector<std::unique_ptr<AnalyticsSDK>>& Networks() const { return _networks; }

  private:
    void Log(const std::string& text, KeLogLevel level) const;

    std::vector<AnalyticsSDKType> _networkTypes;
    std::vector<std::unique_ptr<AnalyticsSDK>> _networks;
    bool _gathered = false;
};

}  // namespace KeaSDK::AnalyticsModule
