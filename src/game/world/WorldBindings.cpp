#include "game/world/WorldBindings.h"

#include "game/world/ShipUpgradeMediator.h"
#include "game/world/ShipUpgradeView.h"
#include "game/world/UpgradableMediator.h"
#include "game/world/UpgradableView.h"
#include "game/world/WorldSignals.h"

namespace Game {

void WorldBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    injection.Bind<FocusAtUpgradableSignal>().AsSingle();
    injection.Bind<MorphAnimationStartSignal>().AsSingle();
    injection.Bind<MorphAnimationEndSignal>().AsSingle();
    injection.Bind<CloseUpgradeUISignal>().AsSingle();
    injection.Bind<EnableMoneyProgressBarSignal>().AsSingle();
}

void WorldBindings::BindCommandsAndMediators(engine::inject::CommandBinder&,
                                             engine::inject::MediationBinder& mediation) {
    mediation.Bind<UpgradableView>().To<UpgradableMediator>();
    mediation.Bind<ShipUpgradeView>().To<ShipUpgradeMediator>();
}

}  // namespace Game
