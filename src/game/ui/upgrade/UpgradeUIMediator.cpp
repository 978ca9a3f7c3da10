/*
 * Turns a focused key or a button press into a redraw of the whole panel. A key is stored, the
 * item buttons are made once, and UpdateUI reads everything else from the balance model; a press
 * first tries to buy on that model and then takes the same path. UpdateUI also passes the key on
 * to the item buttons by signal and decides last whether the ship morphs. Between the morph's
 * start and end signals, presses do nothing.
 */
#include "game/ui/upgrade/UpgradeUIMediator.h"

#include <string>

#include "core/Log.h"
#include "framework/format/StringFormatter.h"

namespace Game::UI {

namespace {
void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}
void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}
}  // namespace

void UpgradeUIMediator::OnRegister() {
    currentUpgradableClass = nullptr;
    selectButtons.clear();
    canUpgrade = true;
    _connections += SendUpgradableToUI->AddListener([this](UpgradableKey key) { SetUpgradableModel(key); });
    _connections += MorphAnimationStartSignal->AddListener([this](bool) { canUpgrade = false; });
    _connections += MorphAnimationEndSignal->AddListener([this] { canUpgrade = true; });
    if (View->upgradeButton) {
        _connections += View->upgradeButton->OnClick([this] { OnUpgradeClick(); });
    }
}

// The key must not be null, and it is stored first because both calls read it. The items are made
// before the refresh so that those already listening hear its signal.
void UpgradeUIMediator::SetUpgradableModel(const UpgradableKey& key) {
    currentUpgradableClass = key;
    SpawnUpgradableUIItems();
    UpdateUI();
}

void UpgradeUIMediator::SpawnUpgradableUIItems() {
    if (!selectButtons.empty() || !View->buttonsParent) {
        return;
    }
    const auto models = BalanceModel->GetModelsByType(currentUpgradableClass->module);
    selectButtons.reserve(models.size());
    for (const auto& model : models) {
        engine::Node& item = View->buttonsParent->Adopt(View->upgradableUIItemTemplate.Build());
        auto* itemView = item.GetComponent<UpgradableUIItemView>();
        // An item without the view still takes a slot, as an empty handle, which OnDisabled skips.
        selectButtons.emplace_back(itemView);
        if (itemView != nullptr) {
            itemView->SetUpgradableClass(model->upgradableScriptable->Key());
        }
    }
}

void UpgradeUIMediator::UpdateUI() {
    const UpgradableModel& model = BalanceModel->UpgradableModels.At(currentUpgradableClass);
    const UpgradableScriptable& definition = *model.upgradableScriptable;
    const int level = model.currentLevel;

    UpgradeModelSignal->Dispatch(currentUpgradableClass);

    SetText(View->underLineLevelText, "lvl. " + std::to_string(level));
    SetText(View->currentLevelText, std::to_string(level));
    SetText(View->nextLevelText, std::to_string(level + 1));

    SetText(View->upgradableTitleText, definition.TypeTitle);
    SetText(View->mainTitleText, definition.ModuleTitle);
    SetText(View->upgradableDescriptionText, definition.Description);

    SetText(View->upgradeTextOnButton, level > 0 ? "UPGRADE" : "BUY");
    // Level 0 is not bought yet and shows BUY with BuyCost; level 3 shows UPGRADE with the model's
    // current upgrade cost.
    const float price = level <= 0 ? definition.BuyCost : model.currentUpgradeCost;
    SetText(View->upgradeCostTextOnButton, Core::StringFormatter::ToIdleFormat(price, false, 2, 1));

    // With a MaxLevel of 10, level 9 still shows the in-progress nodes and level 10 the maximum
    // ones.
    const bool inProgress = level < definition.MaxLevel;
    Show(View->inProgressLevelTemplate, inProgress);
    Show(View->inProgressButtonTemplate, inProgress);
    Show(View->maxLevelTemplate, !inProgress);
    Show(View->maxLevelButtonTemplate, !inProgress);

    if (View->upgradableMainImage) {
        View->upgradableMainImage->SetPicture(definition.MainImage);
    }

    const float progress = BalanceModel->GetModuleProgress(currentUpgradableClass->module);
    if (View->progressBar) {
        View->progressBar->SetFillAmount(progress);
    }
    SetText(View->percentText, Core::StringFormatter::ToIdleFormat(progress * 100, false, 2, 1) + "%");

    // Only the purchase that completes the module morphs the ship: a later
    // showing of a complete module (a focus whose zoom began after the
    // purchase) raises nothing. Not-a-number compares false: a module
    // without steps never morphs.
    const bool completing = _purchaseOfIncompleteModule;
    // Cleared whether or not the module is complete, and before the signals go out, so one press
    // counts for one refresh only.
    _purchaseOfIncompleteModule = false;
    // Ship levels 0 and 1 pass and become 1 and 2; from level 2 on a completed module starts no
    // morph.
    if (completing && progress >= 1 && GDModel->ShipLevel <= 1) {
        MorphAnimationStartSignal->Dispatch(false);
        CloseWindowSignal->Dispatch(WindowsPackage::WindowLayers::Popup);
        // Raised after both signals, so a listener that runs during their dispatch still reads the
        // old level.
        GDModel->ShipLevel += 1;
    }
}

void UpgradeUIMediator::OnUpgradeClick() {
    if (!canUpgrade) {
        return;
    }
    // The panel can come up before a room reaches it (taps on a room while
    // the camera still flies to it); its button then has nothing to buy.
    if (!currentUpgradableClass) {
        engine::Log::Warning("The upgrade panel has no room to buy yet");
        return;
    }
    // Measured before buying, since the purchase itself may bring the progress to 1: 0.9 sets the
    // mark, and a refresh that then reads 1 starts the morph, while 1 beforehand leaves it unset.
    _purchaseOfIncompleteModule = !(BalanceModel->GetModuleProgress(currentUpgradableClass->module) >= 1);
    BalanceModel->UpgradableModels.At(currentUpgradableClass).TryBuyUpgrade();
    // Redraws whatever came of the attempt, which also uses up the mark set above.
    UpdateUI();
}

void UpgradeUIMediator::OnDisabled() {
    CloseUpgradeUISignal->Dispatch();
    for (auto it = selectButtons.rbegin(); it != selectButtons.rend(); ++it) {
        if (*it) {
            (*it)->GetNode().Destroy();
        }
    }
    selectButtons.clear();
}

}  // namespace Game::UI
