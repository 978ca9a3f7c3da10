#include "game/model/GameContextBindings.h"

#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameDataSignals.h"
#include "game/model/UpgradableSignals.h"
#include "game/model/commands/InitializeBalanceCommand.h"
#include "game/model/commands/InitializeGameDataCommand.h"

namespace Game {

namespace {
// The previous game scene's model goes (its deconstruct step drops its
// subscriptions); the new one is seen by every context.
template <class M>
void Replace(engine::inject::InjectionBinder& injection) {
    injection.Unbind<M>();
    injection.Bind<M>().AsSingle().AcrossContexts();
}
}  // namespace

void GameContextBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    Replace<GameDataModel>(injection);
    Replace<BalanceModel>(injection);
    injection.Bind<SendUpgradableToUISignal>().AsSingle();
    injection.Bind<UpgradeModelSignal>().AsSingle();
    injection.Bind<FormIncomeSignal>().AsSingle();
    injection.Bind<GainIncomeSignal>().AsSingle();
}

void GameContextBindings::BindStartCommands(engine::inject::CommandBinding& start) {
    start.To<InitializeGameDataCommand>().To<InitializeBalanceCommand>();
}

}  // namespace Game
