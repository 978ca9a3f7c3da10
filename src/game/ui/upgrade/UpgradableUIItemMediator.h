#pragma once
// UpgradableUIItemMediator: an item button of the upgrade panel. A click
// focuses its upgradable (the camera flies there and the panel shows it);
// it refreshes its level, plus sign and picture when the panel refreshes
// its upgradable.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/UpgradableSignals.h"
#include "game/ui/upgrade/UpgradableUIItemView.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game::UI {

class UpgradableUIItemMediator : public engine::inject::Mediator {
  public:
    engine::Handle<UpgradableUIItemView> View;
    std::shared_ptr<Game::BalanceModel> BalanceModel;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<Game::FocusAtUpgradableSignal> FocusAtUpgradableSignal;
    std::shared_ptr<Game::UpgradeModelSignal> UpgradeModelSignal;

    void Inject(engine::inject::Injector& in) {
        in(View, BalanceModel, GDModel, FocusAtUpgradableSignal, UpgradeModelSignal);
    }
    void OnRegister() override;
    void OnDisabled() override;

    void SetUpgradableClass(const UpgradableKey& key);
    // Refreshes the item when the key is its own.
    void UpdatePointerInfo(const UpgradableKey& key);

  private:
    UpgradableKey upgradableClass;
    engine::Connection _click;
    engine::Connection _upgradeModel;
    engine::Connection _setKey;
};

}  // namespace Game::UI
