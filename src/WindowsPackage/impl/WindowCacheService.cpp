/*
 * Keeps two lists: the window templates found in the resources and handles to the window instances
 * made in advance or added by callers. UpdateWindowCache has to fill the templates before
 * InitializeCachedWindows can clone start-up windows for a manager. TryGetWindow then answers from
 * the instances first and falls back to a template, which the caller can pass to CloneWindow.
 * Instances may die with their scene at any time, so methods that look inside a window drop or
 * skip freed handles first.
 */
#include "WindowsPackage/impl/WindowCacheService.h"

#include <algorithm>
#include <string>

#include "WindowsPackage/api/IWindowManager.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/TypeName.h"

namespace WindowsPackage {

namespace {
std::string Reporter() {
    return engine::BareName(engine::TypeName<WindowCacheService>());
}
}  // namespace

void WindowCacheService::DropFreed() {
    std::erase_if(_windowsCache, [](const WindowHandle& window) { return !window.IsValid(); });
}

void WindowCacheService::InitializeCachedWindows(IWindowManager* manager) {
    if (manager == nullptr || !_windowsCacheResources || !CacheModel) {
        return;
    }
    // A copy: cloning runs the clone's created steps, which may reach back here.
    const std::vector<WindowTemplate> templates = *_windowsCacheResources;
    // Copied for the same reason, since the model may hand out a reference to its own list.
    const std::vector<WindowType> startUp = CacheModel->GetWindowCache();
    const WindowManagerHandle kept(manager);
    for (const WindowType& type : startUp) {
        auto it = std::find_if(templates.begin(), templates.end(), [&](const WindowTemplate& t) {
            return t.Meta.Layer == manager->WindowLayer() && t.Meta.Type == type;
        });
        if (it == templates.end()) {
            continue;
        }
        if (WindowHandle clone = CloneWindow(*it, manager->Container())) {
            _windowsCache.push_back(clone);
        }
        // Cloning can run code that frees the manager, and the next pass would read its layer and
        // container, so the loop ends here.
        if (!kept) {
            return;
        }
    }
}

void WindowCacheService::UpdateWindowCache() {
    if (!Engine) {
        return;
    }
    auto found = Engine->GetResources().LoadAllTemplates(WindowsResourceFolder);
    std::vector<WindowTemplate> loaded;
    // Templates without window metadata are passed over, as they could not be matched by class or
    // layer.
    for (const auto& [path, source] : found) {
        if (const auto* meta = source->Meta<WindowTemplateMeta>()) {
            loaded.push_back(WindowTemplate{path, *source, *meta});
        }
    }
    // With nothing found the list stays unset, so InitializeCachedWindows keeps returning early.
    // Otherwise later loads append, and since lookups take the first match, an earlier template
    // wins over a later one of the same class and layer.
    if (loaded.empty()) {
        return;
    }
    if (!_windowsCacheResources) {
        _windowsCacheResources.emplace();
    }
    for (WindowTemplate& source : loaded) {
        _windowsCacheResources->push_back(std::move(source));
    }
    // Templates are code-built factories: there is no unreferenced asset to release.
}

void WindowCacheService::ClearWindowsCache(WindowLayers layer) {
    // Has to come first, because the layer test below dereferences each handle. Only the handles
    // are forgotten here; the window nodes are not destroyed.
    DropFreed();
    if (_windowsCache.empty()) {
        engine::Log::Warning("Windows cache collection is empty. " + Reporter());
        return;
    }
    std::erase_if(_windowsCache,
                  [layer](const WindowHandle& window) { return window->WindowLayer() == layer; });
}

void WindowCacheService::AddWindowToCache(IBaseWindow* window) {
    if (window != nullptr) {
        _windowsCache.emplace_back(window);
    }
}

// Erases the first match only. AddWindowToCache does not look for duplicates, so a window added
// twice needs two removals.
void WindowCacheService::RemoveWindowFromCache(IBaseWindow* window) {
    auto it = std::find_if(_windowsCache.begin(), _windowsCache.end(),
                           [window](const WindowHandle& cached) { return cached == window; });
    if (it != _windowsCache.end()) {
        _windowsCache.erase(it);
    }
}

// On success either Instance or Template is set, never both. An instance stays in the cache after
// being found, and the layer plays no part in the match.
bool WindowCacheService::TryGetWindow(const WindowType& type, WindowLookup& found) {
    found = WindowLookup();
    DropFreed();
    for (const WindowHandle& window : _windowsCache) {
        if (WindowTypeOf(*window.Get()) == type) {
            found.Instance = window;
            return true;
        }
    }
    if (_windowsCacheResources) {
        for (const WindowTemplate& source : *_windowsCacheResources) {
            if (source.Meta.Type == type) {
                found.Template = source;
                return true;
            }
        }
    }
    engine::Log::Warning("Loaded window is empty. " + Reporter());
    return false;
}

bool WindowCacheService::IsCacheEmpty() const {
    return std::none_of(_windowsCache.begin(), _windowsCache.end(),
                        [](const WindowHandle& window) { return window.IsValid(); });
}

bool WindowCacheService::IsCacheContains(const IBaseWindow* window) const {
    // A freed handle reads as null, so without this test a null window would count as cached.
    return window != nullptr &&
           std::any_of(_windowsCache.begin(), _windowsCache.end(),
                       [window](const WindowHandle& cached) { return cached.Get() == window; });
}

WindowHandle WindowCacheService::CloneWindow(const WindowTemplate& source, engine::Node& container) {
    engine::Scene* scene = container.GetScene();
    if (scene == nullptr) {
        engine::Log::Error("Window template " + source.Path + " cannot be cloned under " + container.Path() +
                           ": the container is in no scene");
        return {};
    }
    // Inactive: the clone stays hidden until the window service shows it.
    engine::Node& clone = scene->Instantiate(source.Source, &container, false);
    // The class must match exactly: a root carrying only a subclass of the template's class is not
    // accepted.
    for (IBaseWindow* window : clone.GetComponents<IBaseWindow>()) {
        if (WindowTypeOf(*window) == source.Meta.Type) {
            return WindowHandle(window);
        }
    }
    engine::Log::Error("Window template " + source.Path + " builds no " + source.Meta.Type.FullName());
    // Without this the unusable clone would stay behind, inactive, under the container.
    clone.Destroy();
    return {};
}

}  // namespace WindowsPackage
