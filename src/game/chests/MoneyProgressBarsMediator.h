#pragma once
// MoneyProgressBarsMediator: shows the bar group of the saved ship level at
// registration and of each level EnableMoneyProgressBarSignal names (the
// morph sends the new one); every other group is hidden.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/chests/MoneyProgressBarsManager.h"
#include "game/model/GameDataModel.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class MoneyProgressBarsMediator : public engine::inject::Mediator {
  public:
    engine::Handle<MoneyProgressBarsManager> View;
    std::shared_ptr<Game::EnableMoneyProgressBarSignal> EnableMoneyProgressBarSignal;
    std::shared_ptr<GameDataModel> GDModel;

    void Inject(engine::inject::Injector& in) { in(View, EnableMoneyProgressBarSignal, GDModel); }
    void OnRegister() override;

    void SetProgressBarStatus(int level);

  private:
    engine::Connection _link;
};

}  // namespace Game
