#pragma once
// WindowCacheService: the window templates, loaded from the engine's resource
// folder "Windows", and the window instances cloned from them. It is the one
// window class that touches the scene. Instances are kept by handle: one that
// is freed with its scene reads empty and is dropped.

#include <memory>
#include <optional>
#include <vector>

#include "WindowsPackage/api/IWindowCacheModel.h"
#include "WindowsPackage/api/IWindowCacheService.h"
#include "core/Engine.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowCacheService : public IWindowCacheService {
  public:
    std::shared_ptr<IWindowCacheModel> CacheModel;
    std::shared_ptr<engine::Engine> Engine;

    void Inject(engine::inject::Injector& in) { in(CacheModel, Engine); }

    // For each start-up class, the first template of exactly that class on
    // the manager's layer, cloned under its container; classes without one
    // are skipped. Nothing before the templates are loaded.
    void InitializeCachedWindows(IWindowManager* manager) override;
    // Appends the templates in path order (a second call appends them again).
    void UpdateWindowCache() override;
    void ClearWindowsCache(WindowLayers layer) override;
    void AddWindowToCache(IBaseWindow* window) override;
    void RemoveWindowFromCache(IBaseWindow* window) override;
    bool TryGetWindow(const WindowType& type, WindowLookup& found) override;
    bool IsCacheEmpty() const override;
    bool IsCacheContains(const IBaseWindow* window) const override;
    WindowHandle CloneWindow(const WindowTemplate& source, engine::Node& container) override;

    size_t TemplateCount() const { return _windowsCacheResources ? _windowsCacheResources->size() : 0; }

  private:
    void DropFreed();

    std::optional<std::vector<WindowTemplate>> _windowsCacheResources;  // none until loaded
    std::vector<WindowHandle> _windowsCache;
};

}  // namespace WindowsPackage
