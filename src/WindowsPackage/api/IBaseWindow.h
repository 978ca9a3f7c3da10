#pragma once
// IBaseWindow: what the window service and the managers need of a window.
// BaseWindow (BaseWindow.h) is the implementation every window derives from.

#include <memory>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/ContractHandle.h"
#include "WindowsPackage/api/OpenWindowRequest.h"
#include "WindowsPackage/api/WindowType.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "tween/Tween.h"
#include "ui/RectTransform.h"

namespace WindowsPackage {

class IBaseWindow {
  public:
    virtual ~IBaseWindow() = default;

    // The component that is the window.
    virtual engine::Component& AsComponent() = 0;

    // Fixed per window class.
    virtual WindowLayers WindowLayer() const = 0;
    // The request that opened the window (null before its first opening).
    virtual const OpenWindowRequestPtr& OpenOptions() const = 0;
    virtual void SetOpenOptions(OpenWindowRequestPtr request) = 0;
    // Raised when showing has finished.
    virtual engine::EventSource<> CompleteShowEvent() = 0;
    // Raised by Hide with the window's layer: the window asks to be closed.
    virtual engine::EventSource<WindowLayers> StartHideEvent() = 0;
    // Raised when hiding has finished.
    virtual engine::EventSource<> CompleteHideEvent() = 0;
    // The window's manager tells the window that its show or hide has
    // finished; the window raises the matching event.
    virtual void CompleteShow() = 0;
    virtual void CompleteHide() = 0;
    // The rectangle whose scale the show and hide animations change.
    virtual engine::RectTransform& ScreenRect() = 0;
    virtual void SetScreenRect(engine::Handle<engine::RectTransform> rect) = 0;
    // True from the end of the show until the window is disabled.
    virtual void SetWindowInitialized(bool initialized) = 0;
    virtual bool IsWindowInitialized() const = 0;
    virtual bool IsClosable() const = 0;
    virtual void SetClosable(bool closable) = 0;
    virtual void EnableWindow() = 0;
    virtual void DisableWindow() = 0;
    // Asks for the window to be closed.
    virtual void Hide() = 0;
    // A window's own animations: a running tween, or an empty handle for the
    // manager's default scale animation. The manager takes over the tween's
    // completion and cancel callbacks to know when it has ended.
    virtual engine::Handle<engine::tween::TweenBase> ShowAnimation() = 0;
    virtual engine::Handle<engine::tween::TweenBase> HideAnimation() = 0;
};

using WindowHandle = ContractHandle<IBaseWindow>;

// The exact class of a window.
inline WindowType WindowTypeOf(const IBaseWindow& window) {
    return WindowType::FromTypeInfo(typeid(window));
}

// The window, or null once it is freed or being destroyed.
inline IBaseWindow* LivingWindow(const WindowHandle& handle) {
    IBaseWindow* window = handle.Get();
    return window != nullptr && !window->AsComponent().IsDestroying() ? window : nullptr;
}

// The window, or null unless it is living and its object is active: no
// other window can be on show.
inline IBaseWindow* WindowOnShow(const WindowHandle& handle) {
    IBaseWindow* window = LivingWindow(handle);
    return window != nullptr && window->AsComponent().GetNode().ActiveSelf() ? window : nullptr;
}

}  // namespace WindowsPackage
