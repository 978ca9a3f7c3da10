/*
 * Sets up the interface's injections and the mediators of its two bars. Data flows through the
 * signals bound here, while each bar's view gets its own mediator.
 */
#include "game/ui/UIBindings.h"

#include "game/ui/money/ProgressBarSync.h"
#include "game/ui/money/ProgressBarSyncMediator.h"
#include "game/ui/upgrade/ProgressUpgradeBar.h"
#include "game/ui/upgrade/ProgressUpgradeBarMediator.h"
#include "game/ui/upgrade/UpgradeUIRequests.h"
#include "game/world/WorldSignals.h"

namespace Game::UI {

void UIBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    injection.Bind<IUpgradeUIRequests>().To<UpgradeUIRequests>().AsSingle();
    // The signals are single instances because a listener hears only the object it connected to;
    // separate copies for the panel and the world would never meet.
    injection.Bind<FocusAtUpgradableSignal>().AsSingle();
    injection.Bind<MorphAnimationStartSignal>().AsSingle();
    injection.Bind<MorphAnimationEndSignal>().AsSingle();
    injection.Bind<CloseUpgradeUISignal>().AsSingle();
}

void UIBindings::BindCommandsAndMediators(engine::inject::CommandBinder&,
                                          engine::inject::MediationBinder& mediation) {
    mediation.Bind<ProgressUpgradeBar>().To<ProgressUpgradeBarMediator>();
    mediation.Bind<ProgressBarSync>().To<ProgressBarSyncMediator>();
}

}  // namespace Game::UI
