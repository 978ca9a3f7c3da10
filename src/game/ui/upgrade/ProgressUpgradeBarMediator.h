#pragma once
// ProgressUpgradeBarMediator: every frame, the ship speed bar shows the
// product of the three ship modules' progress and the speed it stands for.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/ui/upgrade/ProgressUpgradeBar.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game::UI {

class ProgressUpgradeBarMediator : public engine::inject::Mediator {
  public:
    engine::Handle<ProgressUpgradeBar> View;
    std::shared_ptr<GameDataModel> GDModel;  // whose balance gives the progress

    void Inject(engine::inject::Injector& in) { in(View, GDModel); }
    void OnRegister() override;

    // The speed for a progress: linear from speedMin to speedMax, held in
    // that range, rounded to the nearest whole knot (halves to even). A
    // progress that is not a number counts as 0; bounds the wrong way round
    // are taken in order.
    static int Speed(float progress, int speedMin, int speedMax);

  private:
    void Refresh();

    float _progress = 0;
    engine::Connection _frame;
};

}  // namespace Game::UI
