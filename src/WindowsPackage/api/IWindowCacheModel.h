#pragma once
// IWindowCacheModel: the window classes to create in advance, read once from
// the window registry file.

#include <functional>
#include <vector>

#include "WindowsPackage/api/WindowType.h"

namespace WindowsPackage {

class IWindowCacheModel {
  public:
    virtual ~IWindowCacheModel() = default;

    // Called once when the file has been read.
    virtual const std::function<void()>& ModelInitializedEvent() const = 0;
    virtual void SetModelInitializedEvent(std::function<void()> callback) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // Classes whose record has LoadOnStart true, in file order.
    virtual const std::vector<WindowType>& GetWindowCache() const = 0;
};

}  // namespace WindowsPackage
