#pragma once
// WindowManagerService: the one manager of each layer. Managers are kept by
// handle; one freed without leaving counts as gone.

#include <map>
#include <memory>

#include "WindowsPackage/api/IWindowCacheService.h"
#include "WindowsPackage/api/IWindowManager.h"
#include "WindowsPackage/api/IWindowManagerService.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowManagerService : public IWindowManagerService {
  public:
    std::shared_ptr<IWindowCacheService> CacheService;

    void Inject(engine::inject::Injector& in) { in(CacheService); }

    void RegisterWindowManager(IWindowManager& manager) override;
    // Removes the entry of the manager's layer, whichever manager it holds.
    void RemoveWindowManager(IWindowManager& manager) override;
    bool TryGetWindowManager(WindowLayers layer, IWindowManager*& manager) override;

  private:
    std::map<WindowLayers, WindowManagerHandle> _windowManagers;
};

}  // namespace WindowsPackage
