#pragma once
// The consent popups: components on popup objects built from the templates
// under "UserConsent/GDPR/" (GDPRTemplates.h).
//
// ConsentLawPopup is their base: it holds the update callback and the module
// consents it was given, changes those consents as the user decides, and
// reports them with a status. ConsentSliderController is one module's row
// of the opt-out popup. CCPAConsentPopup exists for a CCPA popup that no law
// handler makes; OptoutPopup is a marker without behaviour.

#include <memory>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "publisher/consent/ConsentData.h"
#include "publisher/consent/ConsentsUpdatedCallback.h"
#include "publisher/core/ConsentLawProtocol.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace KeaSDK {

class ConsentLawPopup : public engine::Component {
  public:
    void Init(ConsentsUpdatedCallback callback, const ModuleConsents& consents) {
        _callback = std::move(callback);
        moduleConsents = consents;
    }
    // Report (consents, OPTIN) or (consents, OPTOUT), when a callback is set.
    void ConcludeOptInContent() { Conclude(Status::OPTIN); }
    void ConcludeOptOutContent() { Conclude(Status::OPTOUT); }

    ModuleConsents moduleConsents;
    std::weak_ptr<ConsentLawProtocol> protocol;  // nothing sets it

  private:
    void Conclude(Status status) {
        if (_callback) {
            _callback(moduleConsents, status);
        }
    }

    ConsentsUpdatedCallback _callback;
};

class ConsentSliderController final : public engine::Component {
  public:
    void SetModuleName(const std::string& name);
    // 1 for consent, 0 otherwise.
    void SetSliderValue(bool consent);
    float GetSliderValue() const;
    // Switches the slider between 0 and 1 (the row's toggle calls it).
    void Toggle();

    engine::Handle<engine::Slider> consentSlider;
    engine::Handle<engine::Text> moduleName;
};

class CCPAConsentPopup final : public ConsentLawPopup {
  public:
    void ChangeCurrentConsent(bool consent) { moduleConsents.SetAll(consent); }
    // Reports (consents, OPTIN) and closes the popup.
    void ValidateClick();
};

class OptoutPopup final : public engine::Component {};

// The connections a template makes between its controls and its popup,
// kept on the popup's root so they end with it.
class TemplateLinks final : public engine::Component {
  public:
    void Keep(engine::Connection connection) { _links.Add(std::move(connection)); }

  private:
    engine::Connections _links;
};

}  // namespace KeaSDK
