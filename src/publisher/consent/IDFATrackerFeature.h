#pragma once
// The tracking-authorisation step (the advertising-identifier prompt of iOS).
//
// IDFATrackerFeature is the component the core adds beside the consent
// feature. Asked to authorise, it answers its handler through
// IIDFAInternal::AuthorizationReceived. Where the platform has no such prompt
// (everywhere but iOS, so always in this build) it answers at once with
// NOT_ENABLED and the identifier "no-idfa".
//
// IDFATrackerFramework is its bridge to the platform, one per engine. The
// platform interface cannot exist here: the bridge is a STAND-IN that reports
// the prompt unavailable, remembers what it was asked and logs it.

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Handle.h"
#include "publisher/consent/AuthorizationStatus.h"
#include "publisher/consent/IIDFAInternal.h"

namespace KeaSDK {

// STAND-IN for the platform's tracking-authorisation interface.
class IDFATrackerFramework final : public engine::EngineExtension {
  public:
    explicit IDFATrackerFramework(engine::Engine& /*engine*/) {}

    // Whether the platform has the prompt; false on this platform. Tests of
    // the prompt's bookkeeping turn it on.
    bool PromptAvailable() const { return _promptAvailable; }
    void SetPromptAvailable(bool available) { _promptAvailable = available; }

    // The component (an IIDFAInternal) answered when the prompt closes.
    void SetDelegate(engine::Component* handler) { _handler = handler; }
    IIDFAInternal* Handler() const { return dynamic_cast<IIDFAInternal*>(_handler.Get()); }

    // Records the request; the stand-in never answers by itself (a test
    // answers through Answer).
    void ShowIDFAPopup();
    void RegisterAppForAdNetworkAttribution();
    // The stand-in has no advertising identifier.
    std::string GetIDFA() const { return "no-idfa"; }

    // Test seam: the platform closing the prompt with an answer.
    void Answer(AuthorizationStatus status);

    // What the bridge was asked, in order ("ShowIDFAPopup", ...).
    const std::vector<std::string>& Calls() const { return _calls; }

  private:
    engine::Handle<engine::Component> _handler;
    bool _promptAvailable = false;
    std::vector<std::string> _calls;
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
