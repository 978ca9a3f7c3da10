/*
 * Binds both interfaces to a single service, so the instance that the boot command initializes is
 * the same one that later receives analytics events; separate instances would leave the second
 * without that shared state.
 */
#include "publisher/service/SDKBundlePackageInstaller.h"

#include "framework/commands/InjectCommand.h"
#include "publisher/service/SDKBundleLiteService.h"

namespace Core::SDKBundleLite {

std::optional<Installers::CommandTypes> SDKBundlePackageInstaller::BootSequenceCommands() const {
    return Installers::CommandTypes{
        engine::inject::CommandType::Of<Commands::InjectCommand<ISDKInitialization>>()};
}

void SDKBundlePackageInstaller::MapInjections() {
    InjectionBinder()
        .Bind<ISDKInitialization, IAnalyticsAdapter>()
        .To<SDKBundleLiteService>()
        .AsSingle()
        .AcrossContexts();
}

}  // namespace Core::SDKBundleLite
