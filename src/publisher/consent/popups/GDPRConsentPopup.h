#pragma once
// GDPRConsentPopup: the GDPR consent popup. The user must switch on both
// sliders (consent and confirmation) before the validate button works;
// validating grants every module and reports OPTIN.
//
// On its first frame it binds the validate button and, when the popup
// rectangle is narrower than 1125 canvas units, raises the canvas scaler's
// reference resolution to (1125, 1125 / width x 2000) so the popup fits,
// then switches its object off and on to redo the layout. The template
// wires the sliders' toggles to SliderClick, their value changes to
// ValueChangeCheck and the privacy-policy button to OpenPrivacyLink.

#include "core/Handle.h"
#include "publisher/consent/popups/ConsentLawPopup.h"
#include "ui/Button.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace KeaSDK {

class GDPRConsentPopup final : public ConsentLawPopup {
  public:
    static constexpr const char* EnabledPicture = "UserConsent/GDPR/btn_gdpr_ok";
    static constexpr const char* DisabledPicture = "UserConsent/GDPR/btn_gdpr_ok_grey";
    static constexpr float MinimumWidth = 1125;
    static constexpr float ReferenceHeight = 2000;

    // A slider at 0 goes to 1, any other value to 0.
    void SliderClick(engine::Slider& slider);
    // Fills follow their sliders; the validate button works exactly when both are at 1.
    void ValueChangeCheck();
    // Opens the configured privacy-policy page in the browser.
    void OpenPrivacyLink();

    engine::Handle<engine::Slider> confirmSlider;
    engine::Handle<engine::Slider> consentSlider;
    engine::Handle<engine::Image> confirmSliderFill;
    engine::Handle<engine::Image> consentSliderFill;
    engine::Handle<engine::Text> warningText;
    engine::Handle<engine::Button> privatePolicyLink;
    engine::Handle<engine::Button> validateBtn;
    engine::Handle<engine::RectTransform> popupTransform;
    engine::Handle<engine::CanvasScaler> canvasScaler;

  protected:
    void Start() override;

  private:
    void Validate();
    void SetValidateEnabled(bool enabled);

    engine::Connection _validateLink;
};

}  // namespace KeaSDK
