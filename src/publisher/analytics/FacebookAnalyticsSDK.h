#pragma once
// FacebookAnalyticsSDK: the analytics adapter for Facebook app events, on the
// analytics SDK bound to the engine (engine::IAnalyticsSdk). Events wait while
// the SDK is not initialised and are sent once its initialisation completes.
// While Facebook's own screens cover the game, the game's time stands still.

#include "core/Lifetime.h"
#include "publisher/analytics/AnalyticsSDK.h"

namespace KeaSDK::AnalyticsModule {

class FacebookAnalyticsSDK final : public AnalyticsSDK {
  public:
    explicit FacebookAnalyticsSDK(engine::Engine& engine);

    std::string ID() const override { return "Facebook"; }
    void Init() override;
    void LogEvent(const std::string& name, const std::optional<ParameterMap>& parameters) override;
    bool CheckIfNetworkAvailable() override;

    // The SDK's completion and hide handlers.
    void OnInitComplete();
    void OnHideEngine(bool isGameShown);

  private:
    // Handlers handed to the SDK hold this weakly, as the SDK outlives the adapter.
    engine::LifetimeToken _lifetime;
};

}  // namespace KeaSDK::AnalyticsModule
