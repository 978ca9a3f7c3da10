#pragma once
// AnalyticsSDK: the adapter of one analytics network. An event tracked while
// the network is not available waits in storedEvent until TrackStoreEvents
// sends the waiting events in order.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/TypeName.h"
#include "publisher/core/ParameterMap.h"

namespace KeaSDK::AnalyticsModule {

class AnalyticsSDK {
  public:
    using StoredEvent = std::pair<std::string, std::optional<ParameterMap>>;

    explicit AnalyticsSDK(engine::Engine& engine) : _engine(engine) {}
    virtual ~AnalyticsSDK() = default;
    AnalyticsSDK(const AnalyticsSDK&) = delete;
    AnalyticsSDK& operator=(const AnalyticsSDK&) = delete;

    virtual std::string ID() const = 0;
    virtual void Init() = 0;
    virtual void StoreEvent(const std::string& name, const std::optional<ParameterMap>& parameters);
    virtual void TrackStoreEvents();
    // Sends now when the network is available, else stores the event.
    virtual void TrackEvent(const std::string& name, const std::optional<ParameterMap>& parameters);
    virtual void LogEvent(const std::string& name, const std::optional<ParameterMap>& parameters) = 0;
    virtual bool CheckIfNetworkAvailable() = 0;

    const std::vector<StoredEvent>& StoredEvents() const { return storedEvent; }

  protected:
    engine::Engine& Engine() const { return _engine; }

    std::vector<StoredEvent> storedEvent;

  private:
    engine::Engine& _engine;
};

// A registered network type: its dotted type name and how to make it.
struct AnalyticsSDKType {
    std::string typeName;
    std::function<std::unique_ptr<AnalyticsSDK>(engine::Engine&)> make;

    template <class T>
    static AnalyticsSDKType Of() {
        return {engine::TypeName<T>(), [](engine::Engine& engine) { return std::make_unique<T>(engine); }};
    }
};

// The networks of this build: Facebook.
std::vector<AnalyticsSDKType> AnalyticsSDKTypes();

}  // namespace KeaSDK::AnalyticsModule
