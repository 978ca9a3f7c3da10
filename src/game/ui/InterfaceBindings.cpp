/*
 * Connects the interface's signals, upgrade requests and bar views to the classes that handle
 * them, one method for each kind of binding.
 */
#include "game/ui/InterfaceBindings.h"

#include "game/ui/money/ProgressBarSync.h"
#include "game/ui/money/ProgressBarSyncMediator.h"
#include "game/ui/popups/FlagPopupSignal.h"
#include "game/ui/popups/HirePopupSignal.h"
#include "game/ui/popups/PopupBindings.h"
#include "game/ui/upgrade/ProgressUpgradeBar.h"
#include "game/ui/upgrade/ProgressUpgradeBarMediator.h"
#include "game/ui/upgrade/UpgradeUIRequests.h"

namespace Game::UI {

void InterfaceBindings::BindSharedSignals(engine::inject::InjectionBinder& injection) {
    // Shared across contexts, so a popup signal dispatched in one context reaches the open command
    // bound to it in another.
    Core::Contexts::BindAcrossContexts<FlagPopupSignal>(injection);
    Core::Contexts::BindAcrossContexts<HirePopupSignal>(injection);
}

void InterfaceBindings::BindInjections(engine::inject::InjectionBinder& injection) {
    injection.Bind<IUpgradeUIRequests>().To<UpgradeUIRequests>().AsSingle();
}

void InterfaceBindings::BindCommandsAndMediators(engine::inject::CommandBinder& commands,
                                                 engine::inject::MediationBinder& mediation) {
    // The popup commands hang on the signals from BindSharedSignals; a different signal instance
    // here would leave a dispatch without effect.
    BindPopupCommands(commands);
    mediation.Bind<ProgressUpgradeBar>().To<ProgressUpgradeBarMediator>();
    mediation.Bind<ProgressBarSync>().To<ProgressBarSyncMediator>();
}

}  // namespace Game::UI
