/*
 * Registers the world's signals and ShipSequences as single instances, and pairs the scene's views
 * with the mediators that serve them. The sharing matters because a signal's sender and its
 * listeners reach each other only through the same object.
 */
#include "game/world/WorldBindings.h"

#include "game/world/CameraSwitchManager.h"
#include "game/world/CameraSwitchMediator.h"
#include "game/world/ShipMorphMediator.h"
#include "game/world/ShipMorphView.h"
#include "game/world/ShipSequences.h"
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
    injection.Bind<ShipSequences>().AsSingle();
}

// No commands are bound, hence the unnamed first parameter. Each pair names the view type first
// and then the mediator type that serves it, as UpgradableView and UpgradableMediator.
void WorldBindings::BindCommandsAndMediators(engine::inject::CommandBinder&,
                                             engine::inject::MediationBinder& mediation) {
    mediation.Bind<UpgradableView>().To<UpgradableMediator>();
    mediation.Bind<ShipUpgradeView>().To<ShipUpgradeMediator>();
    mediation.Bind<ShipMorphView>().To<ShipMorphMediator>();
    mediation.Bind<CameraSwitchManager>().To<CameraSwitchMediator>();
}

}  // namespace Game
