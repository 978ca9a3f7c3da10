#pragma once
// Law handlers: what the consent feature does for a law whose consent is not
// settled yet. A handler shows that law's popups; the popup's result comes
// back through the handler's update callback.
//
// The handlers the bundle manages are listed, in order, by ConsentLawClasses;
// a law is handled by the class named law + "ConsentLaw".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "publisher/consent/ConsentData.h"
#include "publisher/consent/ConsentsUpdatedCallback.h"

namespace KeaSDK {

class ConsentLaw {
  public:
    explicit ConsentLaw(engine::Engine& engine) : _engine(engine) {}
    virtual ~ConsentLaw() = default;
    ConsentLaw(const ConsentLaw&) = delete;
    ConsentLaw& operator=(const ConsentLaw&) = delete;

    void SetCallback(ConsentsUpdatedCallback callback) { updateCallback = std::move(callback); }

    virtual void GrantConsent() = 0;
    virtual void UpdateConsent() = 0;
    virtual void DisplayConsentPopup(const ModuleConsents& consents) = 0;
    virtual void DisplayOptOutPopup(const ModuleConsents& consents) = 0;

  protected:
    engine::Engine& GetEngine() const { return _engine; }

    ConsentsUpdatedCallback updateCallback;

  private:
    engine::Engine& _engine;  // the handler lives inside a component of this engine
};

// GDPR: the consent popup "UserConsent/GDPR/GDPRCanvas" and the opt-out popup
// "UserConsent/GDPR/GDPROptOutCanvas", each made the last top-level object of
// the active scene.
class GDPRConsentLaw final : public ConsentLaw {
  public:
    using ConsentLaw::ConsentLaw;
    void GrantConsent() override {}
    void UpdateConsent() override {}
    void DisplayConsentPopup(const ModuleConsents& consents) override;
    void DisplayOptOutPopup(const ModuleConsents& consents) override;
};

// CCPA: shows nothing, so a CCPA consent that is still UNKNOWN stays so.
class CCPAConsentLaw final : public ConsentLaw {
  public:
    using ConsentLaw::ConsentLaw;
    void GrantConsent() override {}
    void UpdateConsent() override {}
    void DisplayConsentPopup(const ModuleConsents&) override {}
    void DisplayOptOutPopup(const ModuleConsents&) override {}
};

struct ConsentLawClass {
    std::string name;  // the class name, "GDPRConsentLaw"
    std::function<std::unique_ptr<ConsentLaw>(engine::Engine&)> make;
};

// Every concrete law handler class: GDPRConsentLaw, then CCPAConsentLaw.
const std::vector<ConsentLawClass>& ConsentLawClasses();

}  // namespace KeaSDK
