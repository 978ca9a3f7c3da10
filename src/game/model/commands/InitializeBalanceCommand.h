#pragma once
// Builds the balance (every upgradable's model at its loaded level) after
// the game data has loaded.

#include <memory>

#include "game/model/BalanceModel.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace Game {

class InitializeBalanceCommand : public engine::inject::Command {
  public:
    std::shared_ptr<Game::BalanceModel> BalanceModel;

    void Inject(engine::inject::Injector& in) { in(BalanceModel); }
    void Execute() override { BalanceModel->Init(); }
};

}  // namespace Game
