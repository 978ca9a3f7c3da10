/*
 * Registers the chest feature with the injector: one signal, and for each chest view the mediator
 * that is to serve it. A view type left out here would get no mediator from these bindings, and so
 * none of that mediator's behaviour.
 */
#include "game/chests/ChestBindings.h"

#include "game/chests/CameraFacing_ChestMoneyMediator.h"
#include "game/chests/ChestMoneyMediator.h"
#include "game/chests/ChestMoneyObjectMediator.h"
#include "game/chests/ChestSignals.h"
#include "game/chests/MoneyProgressBarsMediator.h"
#include "game/chests/PickableChestMediator.h"

namespace Game {

void ChestBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    // A single shared instance, so that whoever dispatches it reaches those who listen.
    injection.Bind<ChestPickedSignal>().AsSingle();
}

void ChestBindings::BindCommandsAndMediators(engine::inject::CommandBinder&,
                                             engine::inject::MediationBinder& mediation) {
    mediation.Bind<PickableChest>().To<PickableChestMediator>();
    mediation.Bind<ChestMoneyManager>().To<ChestMoneyMediator>();
    mediation.Bind<ChestMoneyObjectView>().To<ChestMoneyObjectMediator>();
    mediation.Bind<MoneyProgressBarsManager>().To<MoneyProgressBarsMediator>();
    mediation.Bind<CameraFacing_ChestMoney>().To<CameraFacing_ChestMoneyMediator>();
}

}  // namespace Game
