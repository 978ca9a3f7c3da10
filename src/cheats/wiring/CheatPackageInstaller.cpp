/*
 * Binds the cheat services for injection and names the command that runs at boot.
 */
#include "cheats/wiring/CheatPackageInstaller.h"

#include <memory>

#include "cheats/api/Cheats.h"
#include "cheats/wiring/CheatsSetup.h"
#include "cheats/wiring/ExtendedCheatService.h"
#include "cheats/wiring/InitializeCheatsCommand.h"

namespace cheats {

std::optional<Core::Installers::CommandTypes> CheatPackageInstaller::BootSequenceCommands() const {
    return Core::Installers::CommandTypes{engine::inject::CommandType::Of<InitializeCheatsCommand>()};
}

void CheatPackageInstaller::MapInjections() {
    // The classes come from the CheatsSetup extension, so the program has to fill it in before
    // this runs.
    auto service =
        std::make_shared<ExtendedCheatService>(GetEngine(), GetEngine().Extension<CheatsSetup>().classes);
    InjectionBinder().Bind<ICheatService>().ToValue(service).AcrossContexts();
    // The settings are copied here; later changes to _cheatSettings do not reach the bound object.
    InjectionBinder()
        .Bind<settings::ICheatSettings>()
        .ToValue(std::make_shared<settings::CheatSettings>(_cheatSettings))
        .AcrossContexts();
    InjectionBinder().Bind<Cheats>().AsSingle().AcrossContexts();
}

}  // namespace cheats
