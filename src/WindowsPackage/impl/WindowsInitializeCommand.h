#pragma once
// WindowsInitializeCommand: the window manager's boot step. Reads the window
// registry file, starts the window service, loads the window templates and
// then tells waiting window managers that they may register.

#include <memory>

#include "WindowsPackage/api/IWindowCacheModel.h"
#include "WindowsPackage/api/IWindowCacheService.h"
#include "WindowsPackage/api/IWindowService.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "inject/Command.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowsInitializeCommand : public engine::inject::Command {
  public:
    std::shared_ptr<IWindowCacheModel> CacheModel;
    std::shared_ptr<IWindowService> WindowService;
    std::shared_ptr<IWindowCacheService> CacheService;
    std::shared_ptr<WindowServiceInitializedSignal> InitializedSignal;

    void Inject(engine::inject::Injector& in) {
        in(CacheModel, WindowService, CacheService, InitializedSignal);
    }
    void Execute() override;
};

}  // namespace WindowsPackage
