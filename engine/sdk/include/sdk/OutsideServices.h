#pragma once
// OutsideServices: the outside services this engine talks to, one
// implementation of each interface, bound at start by the application (a
// real SDK binding or a stand-in). Adapters ask for the interface on each
// use and never keep it. Asking for one that was never bound is a
// programmer's mistake: it stops with a message naming the missing binding.

#include <memory>

#include "core/Engine.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/AttributionSdk.h"
#include "sdk/TrackingAuthorization.h"

namespace engine {

class OutsideServices final : public EngineExtension {
  public:
    explicit OutsideServices(Engine& /*engine*/) {}
    static OutsideServices& Of(Engine& engine) { return engine.Extension<OutsideServices>(); }

    // Binding again replaces the one before (only before anyone asked for it).
    void Bind(std::unique_ptr<IAnalyticsSdk> analytics);
    void Bind(std::unique_ptr<IAttributionSdk> attribution);
    void Bind(std::unique_ptr<ITrackingAuthorization> trackingAuthorization);

    IAnalyticsSdk& Analytics() const;
    IAttributionSdk& Attribution() const;
    ITrackingAuthorization& TrackingAuthorization() const;

    // For the code that bound them (and its tests): what is bound, or null.
    IAnalyticsSdk* FindAnalytics() const { return _analytics.get(); }
    IAttributionSdk* FindAttribution() const { return _attribution.get(); }
    ITrackingAuthorization* FindTrackingAuthorization() const { return _trackingAuthorization.get(); }

  private:
    std::unique_ptr<IAnalyticsSdk> _analytics;
    std::unique_ptr<IAttributionSdk> _attribution;
    std::unique_ptr<ITrackingAuthorization> _trackingAuthorization;
};

}  // namespace engine
