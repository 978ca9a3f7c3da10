/*
 * Builds the opt-out popup's switches and turns them back into consents. Start makes a row for
 * each entry of moduleConsents and records it in sliderList; ValidateClick walks that list, writes
 * the slider states back into moduleConsents, concludes, and destroys the popup's node.
 */
#include "publisher/consent/popups/GDPROptOutPopup.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK {

void GDPROptOutPopup::Start() {
    engine::RectTransform* zone = sliderZone.Get();
    const engine::Template* row = GetEngine().GetResources().LoadTemplate(RowTemplate);
    if (zone == nullptr || row == nullptr) {
        KeLog::Log(
            GetEngine(),
            std::string("Opt-out popup has no module rows: ") + RowTemplate + " or its zone is missing",
            KeLogLevel::ERROR);
        return;
    }
    for (const auto& [identifier, consent] : moduleConsents) {
        engine::Node& made = zone->GetNode().GetScene()->Instantiate(*row, &zone->GetNode());
        // Named after its module, so a row can be found by its path.
        std::string name = identifier;
        // A slash would read as a step in a node path, so "a/b" names its row "a_b". sliderList
        // keeps the unchanged identifier, which ValidateClick needs as its key.
        std::replace(name.begin(), name.end(), '/', '_');
        made.SetName(name);
        ConsentSliderController* controller = made.GetComponentInChildren<ConsentSliderController>(true);
        if (controller == nullptr) {
            continue;
        }
        controller->SetModuleName(identifier);
        controller->SetSliderValue(consent);
        sliderList.emplace_back(identifier, engine::Handle<ConsentSliderController>(controller));
    }
}

void GDPROptOutPopup::ValidateClick() {
    // A row whose handle no longer resolves leaves its module's consent as it was.
    for (const auto& [identifier, row] : sliderList) {
        if (const ConsentSliderController* controller = row.Get()) {
            moduleConsents.Set(identifier, controller->GetSliderValue() == 1.0f);
        }
    }
    ConcludeOptOutContent();
    GetNode().Destroy();
}

}  // namespace KeaSDK
