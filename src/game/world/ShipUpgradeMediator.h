#pragma once
// ShipUpgradeMediator: which form of the ship and which group of upgradable
// objects are shown. At registration the form of ShipLevel is shown and the
// others hidden, then the group of ShipLevel (RefreshShipState). A morph's
// start hides or shows every group (its payload; false, so nothing can be
// tapped during a morph) and its end shows the group of the new level.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/world/ShipUpgradeView.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class ShipUpgradeMediator : public engine::inject::Mediator {
  public:
    engine::Handle<ShipUpgradeView> View;
    std::shared_ptr<Game::GameDataModel> GDModel;
    std::shared_ptr<Game::BalanceModel> BalanceModel;
    std::shared_ptr<Game::MorphAnimationStartSignal> MorphAnimationStartSignal;
    std::shared_ptr<Game::MorphAnimationEndSignal> MorphAnimationEndSignal;

    void Inject(engine::inject::Injector& in) {
        in(View, GDModel, BalanceModel, MorphAnimationStartSignal, MorphAnimationEndSignal);
    }
    void OnRegister() override;

    void RefreshShipState();
    void SwitchStateAllViews(bool state);

  private:
    engine::Connections _links;
};

}  // namespace Game
