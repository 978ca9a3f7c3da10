#pragma once
// UpgradeUIMediator: fills the upgrade panel for the upgradable that was
// focused, makes one item button per upgradable of its module (kept until
// the panel closes), buys or upgrades on the button, and starts the ship's
// morph when a purchase completes a module (closing the panel and raising
// the ship level, at most up to the highest form): once per module.

#include <memory>
#include <vector>

#include "WindowsPackage/api/WindowSignals.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/UpgradableSignals.h"
#include "game/ui/upgrade/UpgradableUIItemView.h"
#include "game/ui/upgrade/UpgradeUIView.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game::UI {

class UpgradeUIMediator : public engine::inject::Mediator {
  public:
    engine::Handle<UpgradeUIView> View;
    std::shared_ptr<WindowsPackage::CloseWindowSignal> CloseWindowSignal;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<Game::BalanceModel> BalanceModel;
    std::shared_ptr<SendUpgradableToUISignal> SendUpgradableToUI;
    std::shared_ptr<Game::UpgradeModelSignal> UpgradeModelSignal;
    std::shared_ptr<Game::MorphAnimationStartSignal> MorphAnimationStartSignal;
    std::shared_ptr<Game::MorphAnimationEndSignal> MorphAnimationEndSignal;
    std::shared_ptr<Game::CloseUpgradeUISignal> CloseUpgradeUISignal;

    void Inject(engine::inject::Injector& in) {
        in(View, CloseWindowSignal, GDModel, BalanceModel, SendUpgradableToUI, UpgradeModelSignal,
           MorphAnimationStartSignal, MorphAnimationEndSignal, CloseUpgradeUISignal);
    }
    void OnRegister() override;
    // The panel closed: the upgradables unselect and the item buttons go.
    void OnDisabled() override;

    void SetUpgradableModel(const UpgradableKey& key);
    // Makes the module's item buttons unless they exist.
    void SpawnUpgradableUIItems();
    void UpdateUI();

    const UpgradableKey& CurrentUpgradableClass() const { return currentUpgradableClass; }
    bool CanUpgrade() const { return canUpgrade; }

  private:
    void OnUpgradeClick();

    UpgradableKey currentUpgradableClass;
    std::vector<engine::Handle<UpgradableUIItemView>> selectButtons;
    bool canUpgrade = true;
    // Set by a press of the button while the module was not complete, for
    // the refresh that follows.
    bool _purchaseOfIncompleteModule = false;
    engine::Connections _connections;
};

}  // namespace Game::UI
