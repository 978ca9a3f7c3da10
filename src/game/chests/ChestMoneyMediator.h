#pragma once
// ChestMoneyMediator: offers the current ship form's money pile. It serves
// the form after the saved ship level (FirstShip at level 0) and the next one
// after each morph's end. From its registration, every 5 to 29 seconds of
// game time (a random whole number each time) it tries GetChestMoney.
//
// GetChestMoney shows the served form's pile, when it is neither shown nor
// refilling through its bar, with a random amount between the form's bounds
// (300-500, 600-900, 1000-1500); any other module shows nothing.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/chests/ChestMoneyManager.h"
#include "game/model/GameDataModel.h"
#include "game/model/ModuleType.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class ChestMoneyMediator : public engine::inject::Mediator {
  public:
    static constexpr int FirstTry = 5;  // seconds between tries, both included
    static constexpr int LastTry = 29;

    engine::Handle<ChestMoneyManager> View;
    std::shared_ptr<GameDataModel> GDModel;
    std::shared_ptr<Game::MorphAnimationEndSignal> MorphAnimationEndSignal;

    void Inject(engine::inject::Injector& in) { in(View, GDModel, MorphAnimationEndSignal); }
    void OnRegister() override;

    void GetChestMoney();

    ModuleType moduleType = ModuleType::NoModule;
    double time = 0;  // when the next try is due

  private:
    void OnFrame();
    double NextTry(double now);

    engine::Connections _links;
};

}  // namespace Game
