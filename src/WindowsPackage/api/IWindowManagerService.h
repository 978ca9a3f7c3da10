#pragma once
// IWindowManagerService: the one manager of each layer.

#include "WindowLayers/WindowLayers.h"

namespace WindowsPackage {

class IWindowManager;

class IWindowManagerService {
  public:
    virtual ~IWindowManagerService() = default;

    // Keeps the first manager of a layer and creates the layer's start-up windows.
    virtual void RegisterWindowManager(IWindowManager& manager) = 0;
    virtual void RemoveWindowManager(IWindowManager& manager) = 0;
    // The manager is valid for the call only.
    virtual bool TryGetWindowManager(WindowLayers layer, IWindowManager*& manager) = 0;
};

}  // namespace WindowsPackage
