#pragma once
// IWindowCacheService: the window templates and the window instances made
// from them. A template is never shown; an instance stays cached while hidden
// and is shown again at the next request for its class.

#include <optional>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/IBaseWindow.h"
#include "WindowsPackage/api/WindowTemplate.h"
#include "WindowsPackage/api/WindowType.h"
#include "core/Node.h"

namespace WindowsPackage {

class IWindowManager;

// What TryGetWindow found: an instance, or else a template to clone.
struct WindowLookup {
    WindowHandle Instance;
    std::optional<WindowTemplate> Template;

    bool IsTemplate() const { return !Instance.IsValid() && Template.has_value(); }
    WindowLayers Layer() const {
        if (IBaseWindow* window = Instance.Get()) {
            return window->WindowLayer();
        }
        return Template ? Template->Meta.Layer : WindowLayers::None;
    }
};

class IWindowCacheService {
  public:
    virtual ~IWindowCacheService() = default;

    // Creates the layer's start-up windows under the manager's container.
    virtual void InitializeCachedWindows(IWindowManager* manager) = 0;
    // Loads the templates from the resource folder "Windows".
    virtual void UpdateWindowCache() = 0;
    // Forgets the layer's instances (they go with their manager's scene).
    virtual void ClearWindowsCache(WindowLayers layer) = 0;
    virtual void AddWindowToCache(IBaseWindow* window) = 0;
    virtual void RemoveWindowFromCache(IBaseWindow* window) = 0;
    // An instance of exactly this class first, else a template of it.
    virtual bool TryGetWindow(const WindowType& type, WindowLookup& found) = 0;
    virtual bool IsCacheEmpty() const = 0;
    virtual bool IsCacheContains(const IBaseWindow* window) const = 0;
    // Builds the template, inactive, as the last child of container; an
    // empty handle when it builds no window of its class (logged).
    virtual WindowHandle CloneWindow(const WindowTemplate& source, engine::Node& container) = 0;
};

}  // namespace WindowsPackage
