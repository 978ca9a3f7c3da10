/*
 * Keeps one flag selected at a time, starting with the first when the component awakes.
 */
#include "game/ui/popups/FlagPopupManager.h"

namespace Game::UI {

void FlagPopupManager::Awake() {
    if (items.empty()) {
        return;
    }
    SelectItem(items.front());
    for (size_t i = 0; i < items.size(); ++i) {
        if (engine::Button* button = items[i].button.Get()) {
            button->RemoveAllClickListeners();
            // Captures the index, so the click reads the item from the list at that moment.
            _clicks += button->OnClick([this, i] { SelectItem(items[i]); });
        }
    }
}

void FlagPopupManager::SelectItem(const FlagItem& item) {
    for (const FlagItem& each : items) {
        if (engine::Outline* outline = each.outline.Get()) {
            // Compares addresses, not contents: pass an element of items, as a copy would match
            // none and switch off every outline.
            outline->SetEnabled(&each == &item);
        }
    }
    if (flagMaterial) {
        flagMaterial->SetTexture(MainTexture, item.flagTexture);
    }
}

}  // namespace Game::UI
