#pragma once
// The consent popups' templates, registered under their resource paths:
//   "UserConsent/GDPR/GDPRCanvas"          the consent popup (GDPRConsentPopup)
//   "UserConsent/GDPR/GDPROptOutCanvas"    the opt-out popup (GDPROptOutPopup)
//   "UserConsent/GDPR/ModuleConsentSlider" one module's row (ConsentSliderController)
// Each popup is a screen canvas scaled from a 1125 x 2000 reference, by
// height, with a full-screen shade that holds the pointer and a centred panel.
// Node paths inside a popup, for the driver:
//   Popup/Panel/ConsentSlider/Toggle, Popup/Panel/ConfirmSlider/Toggle,
//   Popup/Panel/PrivacyButton, Popup/Panel/ValidateButton;
//   Popup/Panel/SliderZone/<module identifier>/Slider/Toggle.

#include "core/Resources.h"

namespace KeaSDK {

namespace ConsentTemplatePaths {
inline constexpr const char* ConsentPopup = "UserConsent/GDPR/GDPRCanvas";
inline constexpr const char* OptOutPopup = "UserConsent/GDPR/GDPROptOutCanvas";
inline constexpr const char* ModuleRow = "UserConsent/GDPR/ModuleConsentSlider";
}  // namespace ConsentTemplatePaths

// Registers the three templates (replacing earlier ones of those paths).
void RegisterConsentPopupTemplates(engine::Resources& resources);
// Registers them only where nothing is registered yet, so authored
// templates win.
void EnsureConsentPopupTemplates(engine::Resources& resources);

}  // namespace KeaSDK
