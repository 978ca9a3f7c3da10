#pragma once
// The tracking-authorisation step (the advertising-identifier prompt of iOS).
//
// IDFATrackerFeature is the component the core adds beside the consent
// feature. Asked to authorise, it answers its handler through
// IIDFAInternal::AuthorizationReceived. Where the platform has no such prompt
// (everywhere but iOS, so always in this build) it answers at once with
// NOT_ENABLED and the identifier "no-idfa".
//
// IDFATrackerFramework is its bridge to the platform's tracking-authorisation
// interface (engine::ITrackingAuthorization, bound to the engine at start),
// one per engine.

#include <string>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Handle.h"
#include "publisher/consent/AuthorizationStatus.h"
#include "publisher/consent/IIDFAInternal.h"

namespace engine {
class ITrackingAuthorization;
}

namespace KeaSDK {

class IDFATrackerFramework final : public engine::EngineExtension {
  public:
    explicit IDFATrackerFramework(engine::Engine& engine) : _engine(engine) {}

    // Whether the platform has the prompt.
    bool PromptAvailable() const;

    // The component (an IIDFAInternal) answered when the prompt closes; a
    // component gone by then is not called.
    void SetDelegate(engine::Component* handler);
    IIDFAInternal* Handler() const { return dynamic_cast<IIDFAInternal*>(_handler.Get()); }

    void ShowIDFAPopup();
    void RegisterAppForAdNetworkAttribution();
    std::string GetIDFA() const;

  private:
    engine::ITrackingAuthorization& Platform() const;

    engine::Engine& _engine;
    engine::Handle<engine::Component> _handler;
};

class IDFATrackerFeature final : public engine::Component, public IIDFAInternal {
  public:
    static constexpr const char* FirstPopupDisplayKey = "FIRST_IDFA_POPUP_DISPLAY";
    static constexpr const char* PopupClosedKey = "IDFA_POPUP_CLOSED";
    static constexpr const char* AuthStatusKey = "AUTH_STATUS";

    // The component (an IIDFAInternal) told the answer.
    void SetInternalHandler(engine::Component* handler) { _internalHandler = handler; }

    // Starts the step; the answer reaches the internal handler, at once where
    // the platform has no prompt.
    void RequestAuthorization();

    // From the platform bridge: stores the status under "AUTH_STATUS" and
    // passes the answer on.
    void AuthorizationReceived(AuthorizationStatus status, const std::string& identifier) override;

  private:
    void Answer(AuthorizationStatus status, const std::string& identifier);

    engine::Handle<engine::Component> _internalHandler;
};

}  // namespace KeaSDK
