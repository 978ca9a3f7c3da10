/*
 * Binds two interfaces to one shared save service and names the boot command that asks for one of
 * them. Since both belong to the same binding, other users of ISaveService get the instance made
 * at boot.
 */
#include "framework/save/SavePackageInstaller.h"

#include "framework/commands/InjectCommand.h"
#include "framework/save/LocalStorageSaveService.h"

namespace Core::Saves {

std::optional<Installers::CommandTypes> SavePackageInstaller::BootSequenceCommands() const {
    return Installers::CommandTypes{
        engine::inject::CommandType::Of<Commands::InjectCommand<ISaveServiceInitialize>>()};
}

void SavePackageInstaller::MapInjections() {
    InjectionBinder()
        .Bind<ISaveService, ISaveServiceInitialize>()
        .To<LocalStorageSaveService>()
        .AsSingle()
        .AcrossContexts();
}

}  // namespace Core::Saves
