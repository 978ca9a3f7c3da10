/*
 * Passes consents between popup controls and code, skipping a control that is missing.
 */
#include "publisher/consent/popups/ConsentLawPopup.h"

#include "core/Node.h"

namespace KeaSDK {

void ConsentSliderController::SetModuleName(const std::string& name) {
    if (engine::Text* label = moduleName.Get()) {
        label->SetText(name);
    }
}

void ConsentSliderController::SetSliderValue(bool consent) {
    if (engine::Slider* slider = consentSlider.Get()) {
        slider->SetValue(consent ? 1.0f : 0.0f);
    }
}

float ConsentSliderController::GetSliderValue() const {
    const engine::Slider* slider = consentSlider.Get();
    // A missing slider reads as no consent.
    return slider != nullptr ? slider->Value() : 0.0f;
}

void ConsentSliderController::Toggle() {
    if (engine::Slider* slider = consentSlider.Get()) {
        // Any value other than exactly 0 switches to 0, so 0.4 becomes 0, not 1.
        slider->SetValue(slider->Value() == 0.0f ? 1.0f : 0.0f);
    }
}

void CCPAConsentPopup::ValidateClick() {
    // Reports first, while the popup still exists.
    ConcludeOptInContent();
    GetNode().Destroy();
}

}  // namespace KeaSDK
