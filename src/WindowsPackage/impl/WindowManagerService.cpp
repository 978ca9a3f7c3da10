/*
 * Maps each layer to a handle on its manager and ties the window cache to that: registering a
 * manager creates the layer's start-up windows, removing it clears the layer's cached ones.
 * Handles let a manager die without being removed; its entry then counts as vacant.
 */
#include "WindowsPackage/impl/WindowManagerService.h"

#include <string>

#include "core/EnumName.h"
#include "core/Log.h"
#include "core/TypeName.h"

namespace WindowsPackage {

namespace {
std::string Reporter() {
    return engine::BareName(engine::TypeName<WindowManagerService>());
}
}  // namespace

void WindowManagerService::RegisterWindowManager(IWindowManager& manager) {
    const WindowLayers layer = manager.WindowLayer();
    auto it = _windowManagers.find(layer);
    if (it != _windowManagers.end() && it->second.IsValid()) {
        engine::Log::Warning("Window manager is exist with layer: " + engine::EnumName(layer) + ". " +
                             Reporter());
        return;
    }
    // Overwrites the entry a freed manager may have left, which a plain insert would keep. It is
    // stored before the windows are created, so code run by their cloning can already look the
    // manager up.
    _windowManagers.insert_or_assign(layer, WindowManagerHandle(&manager));
    if (CacheService) {
        CacheService->InitializeCachedWindows(&manager);
    }
}

void WindowManagerService::RemoveWindowManager(IWindowManager& manager) {
    const WindowLayers layer = manager.WindowLayer();
    if (_windowManagers.erase(layer) == 0) {
        engine::Log::Warning("Window manager is empty in current layer: " + engine::EnumName(layer) + ". " +
                             Reporter());
        return;
    }
    if (CacheService) {
        CacheService->ClearWindowsCache(layer);
    }
}

bool WindowManagerService::TryGetWindowManager(WindowLayers layer, IWindowManager*& manager) {
    auto it = _windowManagers.find(layer);
    // The output is written on every call, and is null for an unknown layer as for a freed
    // manager.
    manager = it != _windowManagers.end() ? it->second.Get() : nullptr;
    if (manager == nullptr) {
        engine::Log::Warning("Window managers collection is empty. " + Reporter());
        return false;
    }
    return true;
}

}  // namespace WindowsPackage
