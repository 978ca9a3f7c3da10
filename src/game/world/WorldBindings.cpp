#include "game/world/WorldBindings.h"

#include "game/world/WorldSignals.h"

namespace Game {

void WorldBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    injection.Bind<FocusAtUpgradableSignal>().AsSingle();
    injection.Bind<MorphAnimationStartSignal>().AsSingle();
    injection.Bind<MorphAnimationEndSignal>().AsSingle();
    injection.Bind<CloseUpgradeUISignal>().AsSingle();
    injection.Bind<EnableMoneyProgressBarSignal>().AsSingle();
}

}  // namespace Game
