#pragma once
// BaseWindow: the base of every window, a view of the injection framework
// (it registers with the nearest context, which injects it and makes the
// mediator bound to its class). A window object lives as long as its
// manager's scene: activated for each showing, deactivated after each hiding.
//
// A window class gives its layer by overriding WindowLayer. With a
// CloseButton set, a tap on it closes the window once it has finished
// showing (taps while it grows are ignored).

#include <memory>

#include "WindowsPackage/api/IBaseWindow.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "inject/View.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace WindowsPackage {

class BaseWindow : public engine::inject::View, public IBaseWindow {
  public:
    // Authored: an optional button that closes the window.
    engine::Handle<engine::Button> CloseButton;

    engine::Component& AsComponent() override { return *this; }

    const OpenWindowRequestPtr& OpenOptions() const override { return _openOptions; }
    void SetOpenOptions(OpenWindowRequestPtr request) override { _openOptions = std::move(request); }
    engine::EventSource<> CompleteShowEvent() override { return _completeShowEvent.Source(); }
    engine::EventSource<WindowLayers> StartHideEvent() override { return _startHideEvent.Source(); }
    engine::EventSource<> CompleteHideEvent() override { return _completeHideEvent.Source(); }
    void CompleteShow() override { _completeShowEvent.Dispatch(); }
    void CompleteHide() override { _completeHideEvent.Dispatch(); }
    // The rectangle on the window's own node unless one was set.
    engine::RectTransform& ScreenRect() override;
    void SetScreenRect(engine::Handle<engine::RectTransform> rect) override { _rectTransform = rect; }
    void SetWindowInitialized(bool initialized) override { _isWindowInitialized = initialized; }
    bool IsWindowInitialized() const override { return _isWindowInitialized; }
    // Kept for callers; the window manager does not consult it.
    bool IsClosable() const override { return _isClosable; }
    void SetClosable(bool closable) override { _isClosable = closable; }
    void EnableWindow() override;
    void DisableWindow() override;
    WindowLayers WindowLayer() const override = 0;
    // Nothing until the show has finished; then raises StartHideEvent.
    void Hide() override;
    engine::Handle<engine::tween::TweenBase> ShowAnimation() override { return {}; }
    engine::Handle<engine::tween::TweenBase> HideAnimation() override { return {}; }

  protected:
    void OnEnable() override;

  private:
    engine::Event<> _completeShowEvent;
    engine::Event<WindowLayers> _startHideEvent;
    engine::Event<> _completeHideEvent;
    engine::Handle<engine::RectTransform> _rectTransform;
    OpenWindowRequestPtr _openOptions;
    bool _isClosable = true;
    bool _isWindowInitialized = false;
    engine::Connection _closeClick;
};

}  // namespace WindowsPackage
