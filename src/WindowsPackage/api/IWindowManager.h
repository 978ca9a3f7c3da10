#pragma once
// IWindowManager: the one manager that serves a layer, places its windows and
// plays their show and hide animations. BaseWindowManager implements it.

#include <functional>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/AnimationOptions.h"
#include "WindowsPackage/api/ContractHandle.h"
#include "core/Component.h"
#include "core/Node.h"

namespace WindowsPackage {

class IBaseWindow;

class IWindowManager {
  public:
    virtual ~IWindowManager() = default;

    // The component that is the manager.
    virtual engine::Component& AsComponent() = 0;

    virtual WindowLayers WindowLayer() const = 0;
    // The node under which the layer's windows are placed.
    virtual engine::Node& Container() = 0;
    // onShowEvent runs once when the show animation has ended, finished or
    // cut short (the window died, its tween was killed).
    virtual void ShowWindow(IBaseWindow& window, std::function<void()> onShowEvent, bool isShading) = 0;
    // nextWindowAnimation: that of the request waiting next on the layer
    // (Instant makes the window vanish at once). onHideEvent runs once when
    // the hide has ended, as onShowEvent does; a null window is logged and
    // onHideEvent never runs.
    virtual void HideWindow(IBaseWindow* window, AnimationOptions nextWindowAnimation,
                            std::function<void()> onHideEvent) = 0;
};

using WindowManagerHandle = ContractHandle<IWindowManager>;

}  // namespace WindowsPackage
