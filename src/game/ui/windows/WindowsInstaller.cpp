/*
 * Answers the installer base's two questions for this game: which commands run at boot, and which
 * mediator serves which view.
 */
#include "game/ui/windows/WindowsInstaller.h"

#include "game/ui/money/MoneyCounterUIMediator.h"
#include "game/ui/money/MoneyCounterUIView.h"
#include "game/ui/upgrade/UpgradableUIItemMediator.h"
#include "game/ui/upgrade/UpgradableUIItemView.h"
#include "game/ui/upgrade/UpgradeUIMediator.h"
#include "game/ui/upgrade/UpgradeUIView.h"
#include "game/ui/windows/InitializeWindowCommand.h"

namespace Game::UI {

std::optional<Core::Installers::CommandTypes> WindowsInstaller::BootSequenceCommands() const {
    return Core::Installers::CommandTypes{engine::inject::CommandType::Of<InitializeWindowCommand>()};
}

void WindowsInstaller::MapMediators() {
    // The panel's binding does not cover its items: without their own, they would be built but
    // neither show their level nor pass on clicks.
    MediationBinder().Bind<UpgradeUIView>().To<UpgradeUIMediator>();
    MediationBinder().Bind<UpgradableUIItemView>().To<UpgradableUIItemMediator>();
    MediationBinder().Bind<MoneyCounterUIView>().To<MoneyCounterUIMediator>();
}

}  // namespace Game::UI
