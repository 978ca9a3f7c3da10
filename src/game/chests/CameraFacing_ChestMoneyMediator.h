#pragma once
// CameraFacing_ChestMoneyMediator: every frame hands its view the node of the
// game data's current camera (set by the camera switch), or of the main
// camera while no switch has named one.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "game/chests/CameraFacing_ChestMoney.h"
#include "game/model/GameDataModel.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class CameraFacing_ChestMoneyMediator : public engine::inject::Mediator {
  public:
    engine::Handle<CameraFacing_ChestMoney> View;
    std::shared_ptr<GameDataModel> GDModel;

    void Inject(engine::inject::Injector& in) { in(View, GDModel); }
    void OnRegister() override;

  private:
    void OnFrame();

    engine::Connection _frame;
};

}  // namespace Game
