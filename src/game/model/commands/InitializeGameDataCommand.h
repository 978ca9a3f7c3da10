#pragma once
// Loads the game data (money, levels, ship form) when the game context starts.

#include <memory>

#include "game/model/GameDataModel.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Game {

class InitializeGameDataCommand : public engine::inject::Command {
  public:
    std::shared_ptr<GameDataModel> GDModel;

    void Inject(engine::inject::Injector& in) { in(GDModel); }
    void Execute() override { GDModel->Init(); }
};

}  // namespace Game
