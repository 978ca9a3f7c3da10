#pragma once
// IWindowsModel: the registry of which window is open on which layer.
// Windows handed out are valid for the call only.

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/OpenWindowRequest.h"
#include "WindowsPackage/api/WindowType.h"

namespace WindowsPackage {

class IBaseWindow;

class IWindowsModel {
  public:
    virtual ~IWindowsModel() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // Layers in the order they entered the register, closed ones included.
    virtual std::vector<WindowLayers> GetWindowRegisterKeys() const = 0;
    // Some layer holds an open window of exactly this class.
    virtual bool IsWindowOpened(const WindowType& type) const = 0;
    // A class given twice appears once.
    virtual std::map<WindowType, bool> IsWindowOpened(std::span<const WindowType> types) const = 0;
    virtual bool TryGetOpenWindows(WindowLayers layer, IBaseWindow*& window) const = 0;
    // The window open on the layer, or null; always null for All.
    virtual IBaseWindow* GetOpenWindows(WindowLayers layer) const = 0;
    // With All among the layers: every open window by layer, or nullopt when
    // none is open. Otherwise each given layer to its window or null.
    virtual std::optional<std::map<WindowLayers, IBaseWindow*>> GetOpenWindows(
        std::span<const WindowLayers> layers) const = 0;
    // All: the number of layers with an open window; a layer: 1 or 0.
    virtual int GetOpenWindowsCount(WindowLayers layer) const = 0;
    virtual std::map<WindowLayers, int> GetOpenWindowsCount(std::span<const WindowLayers> layers) const = 0;
    // Whether the request may open a window on the layer (see WindowsModel).
    virtual bool IsWindowUnique(WindowLayers layer, const OpenWindowRequestPtr& request) const = 0;
    virtual void RegisterWindowOpen(IBaseWindow* window, WindowLayers layer) = 0;
    virtual void RegisterWindowClosed(IBaseWindow* window, WindowLayers layer) = 0;
};

}  // namespace WindowsPackage
