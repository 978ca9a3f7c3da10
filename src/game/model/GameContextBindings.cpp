/*
 * Registers the economy's signals, models and start commands with the injection system. The two
 * models and the two cheat signals are bound across contexts, while the four upgrade and income
 * signals are bound as single instances in the binder passed in.
 */
#include "game/model/GameContextBindings.h"

#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameDataSignals.h"
#include "game/model/UpgradableSignals.h"
#include "game/model/commands/InitializeBalanceCommand.h"
#include "game/model/commands/InitializeGameDataCommand.h"

namespace Game {

using Core::Contexts::BindAcrossContexts;

// GameDataModel::Init subscribes to both signals, so a sender in another context must be given the
// same instances for its dispatch to reach the model.
void GameContextBindings::BindSharedSignals(engine::inject::InjectionBinder& injection) {
    BindAcrossContexts<ChangeMoneySignal>(injection);
    BindAcrossContexts<GameResetSignal>(injection);
}

// The previous game scene's model goes (its deconstruct step drops its
// subscriptions); the new one is seen by every context.
void GameContextBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    BindAcrossContexts<GameDataModel>(injection);
    BindAcrossContexts<BalanceModel>(injection);
    injection.Bind<SendUpgradableToUISignal>().AsSingle();
    injection.Bind<UpgradeModelSignal>().AsSingle();
    injection.Bind<FormIncomeSignal>().AsSingle();
    injection.Bind<GainIncomeSignal>().AsSingle();
}

void GameContextBindings::BindStartCommands(engine::inject::CommandBinding& start) {
    // The balance must come second: BalanceModel::Init reads the definitions and the loaded levels
    // that GameDataModel::Init fills in.
    start.To<InitializeGameDataCommand>().To<InitializeBalanceCommand>();
}

}  // namespace Game
