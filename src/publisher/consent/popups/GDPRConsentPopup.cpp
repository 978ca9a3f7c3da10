/*
 * Lets the user validate only while both sliders are on, then grants consent to every module and
 * closes. ValueChangeCheck derives the fills, the button and the warning from the sliders, so it
 * has to run after a slider changes.
 */
#include "publisher/consent/popups/GDPRConsentPopup.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "net/Browser.h"
#include "publisher/consent/ConsentEndpoints.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

namespace {
// The check adds ".png", but SetPicture gets the bare path.
bool PictureExists(const engine::Resources& resources, const std::string& path) {
    return resources.LoadData(path + ".png").has_value();
}
}  // namespace

void GDPRConsentPopup::Start() {
    if (engine::Button* button = validateBtn.Get()) {
        const engine::Handle<GDPRConsentPopup> self(this);
        _validateLink = button->OnClick([self] {
            if (GDPRConsentPopup* popup = self.Get()) {
                popup->Validate();
            }
        });
    }
    // Runs before the early return below, so the button starts in the right state even without a
    // scaler.
    ValueChangeCheck();
    engine::RectTransform* popup = popupTransform.Get();
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (popup == nullptr || scaler == nullptr) {
        return;
    }
    const float width = popup->Size().x;
    // Zero width would divide by zero. At half of MinimumWidth, the reference height becomes twice
    // ReferenceHeight.
    if (width > 0 && width < MinimumWidth) {
        scaler->SetReferenceResolution({MinimumWidth, MinimumWidth / width * ReferenceHeight});
    }
    // Off and on again, so every layout is redone at the new scale.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void GDPRConsentPopup::SliderClick(engine::Slider& slider) {
    slider.SetValue(slider.Value() == 0.0f ? 1.0f : 0.0f);
}

void GDPRConsentPopup::ValueChangeCheck() {
    const auto on = [](const engine::Handle<engine::Slider>& slider) {
        // Only exactly 1 counts as on; a missing slider is off, which keeps validation disabled.
        return slider.Get() != nullptr && slider->Value() == 1.0f;
    };
    if (engine::Image* fill = consentSliderFill.Get()) {
        fill->SetFillAmount(on(consentSlider) ? 1.0f : 0.0f);
    }
    if (engine::Image* fill = confirmSliderFill.Get()) {
        fill->SetFillAmount(on(confirmSlider) ? 1.0f : 0.0f);
    }
    SetValidateEnabled(on(consentSlider) && on(confirmSlider));
}

void GDPRConsentPopup::SetValidateEnabled(bool enabled) {
    if (engine::Button* button = validateBtn.Get()) {
        const std::string picture = enabled ? EnabledPicture : DisabledPicture;
        engine::Image* image = button->TargetImage();
        // Without the picture the button keeps its present look but still changes state.
        if (image != nullptr && PictureExists(GetEngine().GetResources(), picture)) {
            image->SetPicture(picture);
        }
        button->SetInteractable(enabled);
    }
    if (engine::Text* warning = warningText.Get()) {
        engine::Color color = warning->GetColor();
        // Only the alpha changes, so the warning keeps its colour.
        color.a = enabled ? 0.0f : 1.0f;
        warning->SetColor(color);
    }
}

void GDPRConsentPopup::OpenPrivacyLink() {
    const ConsentEndpoints endpoints = ConsentEndpoints::Load(GetEngine().GetResources());
    if (endpoints.privacyPolicy.empty()) {
        KeLog::Log(GetEngine(), "No privacy-policy address is configured", KeLogLevel::WARNING);
        return;
    }
    GetEngine().Extension<engine::net::Browser>().Open(endpoints.privacyPolicy);
}

void GDPRConsentPopup::Validate() {
    moduleConsents.SetAll(true);
    // Must follow SetAll, as it reports moduleConsents as they stand, and precede Destroy.
    ConcludeOptInContent();
    GetNode().Destroy();
}

}  // namespace KeaSDK
