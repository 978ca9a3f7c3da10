/*
 * Registers the window package with the dependency injection container and names the command that
 * boots it. Signals are bound under their own type, services and models under their interfaces, so
 * code that asks for a contract does not depend on the class behind it. MapInjections supplies the
 * bindings, and BootSequenceCommands supplies the boot command as a type rather than an object.
 */
#include "WindowsPackage/impl/WindowsPackageInstaller.h"

#include "WindowsPackage/api/WindowSignals.h"
#include "WindowsPackage/impl/WindowCacheModel.h"
#include "WindowsPackage/impl/WindowCacheService.h"
#include "WindowsPackage/impl/WindowDelayService.h"
#include "WindowsPackage/impl/WindowManagerService.h"
#include "WindowsPackage/impl/WindowQueueService.h"
#include "WindowsPackage/impl/WindowService.h"
#include "WindowsPackage/impl/WindowTypeTable.h"
#include "WindowsPackage/impl/WindowsInitializeCommand.h"
#include "WindowsPackage/impl/WindowsModel.h"
#include "WindowsPackage/impl/WindowsTutorialModel.h"

namespace WindowsPackage {

std::optional<Core::Installers::CommandTypes> WindowsPackageInstaller::BootSequenceCommands() const {
    return Core::Installers::CommandTypes{engine::inject::CommandType::Of<WindowsInitializeCommand>()};
}

void WindowsPackageInstaller::MapInjections() {
    auto& injection = InjectionBinder();
    // A signal works only if sender and listener hold the same object, so each binding needs both
    // AsSingle and AcrossContexts; with separate instances a dispatch in one context would not
    // reach listeners in another.
    injection.Bind<OpenWindowSignal>().AsSingle().AcrossContexts();
    injection.Bind<OpenMultipleWindowsSignal>().AsSingle().AcrossContexts();
    injection.Bind<CloseWindowSignal>().AsSingle().AcrossContexts();
    injection.Bind<CloseMultipleWindowsSignal>().AsSingle().AcrossContexts();
    injection.Bind<HandleOpenWindowSignal>().AsSingle().AcrossContexts();
    injection.Bind<HandleCloseWindowSignal>().AsSingle().AcrossContexts();
    injection.Bind<WindowServiceInitializedSignal>().AsSingle().AcrossContexts();

    // To<> is where an implementation is chosen, so replacing one is a change to its line here.
    injection.Bind<IWindowService>().To<WindowService>().AsSingle().AcrossContexts();
    injection.Bind<IWindowQueueService>().To<WindowQueueService>().AsSingle().AcrossContexts();
    injection.Bind<IWindowManagerService>().To<WindowManagerService>().AsSingle().AcrossContexts();
    injection.Bind<IWindowCacheService>().To<WindowCacheService>().AsSingle().AcrossContexts();
    injection.Bind<IWindowDelayService>().To<WindowDelayService>().AsSingle().AcrossContexts();
    injection.Bind<IWindowsModel>().To<WindowsModel>().AsSingle().AcrossContexts();
    injection.Bind<IWindowCacheModel>().To<WindowCacheModel>().AsSingle().AcrossContexts();
    injection.Bind<IWindowsTutorialModel>().To<WindowsTutorialModel>().AsSingle().AcrossContexts();
    // Bound as a concrete class without an interface; ReadWindowsResources takes a table of this
    // type to resolve class names.
    injection.Bind<WindowTypeTable>().AsSingle().AcrossContexts();
}

}  // namespace WindowsPackage
