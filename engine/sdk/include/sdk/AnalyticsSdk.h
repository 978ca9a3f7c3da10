#pragma once
// IAnalyticsSdk: an outside app-events analytics service as its SDK offers it
// (initialise with completion and hide handlers, is-initialised, activate the
// app, log an app event). One is bound per engine (OutsideServices); the
// handlers run on the main thread.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class IAnalyticsSdk {
  public:
    using InitCompleteHandler = std::function<void()>;
    // isGameShown: false while the service's own screens cover the game.
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual ~IAnalyticsSdk() = default;

    // Returns at once; the completion handler runs once the SDK has tried to
    // start, whether or not it succeeded (IsInitialized tells).
    virtual void Init(InitCompleteHandler onInitComplete, HideHandler onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // parameters: an object, or null for none.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace engine
