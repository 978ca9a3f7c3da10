/*
 * Keeps one item button in step with the balance model. Its key comes through the view, and from
 * then on a refresh signal carrying that key redraws the plus sign, level and picture, while a
 * click sends the key out for focusing.
 */
#include "game/ui/upgrade/UpgradableUIItemMediator.h"

#include <string>

namespace Game::UI {

void UpgradableUIItemMediator::OnRegister() {
    if (engine::Button* button = View->ItemButton()) {
        // The key is read at the moment of the click, so a later key needs no new connection.
        _click = button->OnClick([this] { FocusAtUpgradableSignal->Dispatch(upgradableClass); });
    }
    _upgradeModel = UpgradeModelSignal->AddListener([this](UpgradableKey key) { UpdatePointerInfo(key); });
    _setKey = View->OnSetUpgradableClass([this](const UpgradableKey& key) { SetUpgradableClass(key); });
    // A key handed over before this registration (the item was made while
    // its panel was inactive) is taken now.
    if (View->HeldKey()) {
        SetUpgradableClass(View->HeldKey());
    }
}

void UpgradableUIItemMediator::OnDisabled() {
    _click.Disconnect();
    _upgradeModel.Disconnect();
}

void UpgradableUIItemMediator::SetUpgradableClass(const UpgradableKey& key) {
    upgradableClass = key;
    UpdatePointerInfo(key);
}

void UpgradableUIItemMediator::UpdatePointerInfo(const UpgradableKey& key) {
    // Every listening item gets the signal, so another item's key stops here, as does null, before
    // the lookup.
    if (!key || key != upgradableClass) {
        return;
    }
    const UpgradableModel& model = BalanceModel->UpgradableModels.At(key);
    if (View->plusSign) {
        View->plusSign->SetActive(!BalanceModel->GetBoughtState(key));
    }
    if (View->levelText) {
        View->levelText->SetText(std::to_string(model.currentLevel));
    }
    if (View->upgradableImage) {
        View->upgradableImage->SetPicture(model.upgradableScriptable->MainImage);
    }
}

}  // namespace Game::UI
