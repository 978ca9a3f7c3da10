#pragma once
// GDPROptOutPopup: one slider row per module, set from its consent; on
// validation each module's consent becomes "its slider is at 1" and the
// popup reports OPTOUT (even when every slider stayed at 1), then closes.
// The rows ("UserConsent/GDPR/ModuleConsentSlider") are made on the popup's
// first frame, in map order, inside sliderZone; the template wires the
// validate button to ValidateClick.

#include <string>
#include <utility>
#include <vector>

#include "core/Handle.h"
#include "publisher/consent/popups/ConsentLawPopup.h"
#include "ui/Button.h"
#include "ui/CanvasScaler.h"
#include "ui/RectTransform.h"

namespace KeaSDK {

class GDPROptOutPopup final : public ConsentLawPopup {
  public:
    static constexpr const char* RowTemplate = "UserConsent/GDPR/ModuleConsentSlider";

    void ValidateClick();

    engine::Handle<engine::Button> validateBtn;
    engine::Handle<engine::RectTransform> popupTransform;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    engine::Handle<engine::RectTransform> sliderZone;
    // Module identifier to its row, in map order.
    std::vector<std::pair<std::string, engine::Handle<ConsentSliderController>>> sliderList;

  protected:
    void Start() override;
};

}  // namespace KeaSDK
