#pragma once
// BaseWindowManager: the base of the one manager that serves each layer. It
// places the layer's windows under its container, plays their show and hide
// animations (a scale from nothing with an out-back ease and back with an
// in-back ease, over _tweenDuration seconds, unless a window plays its own)
// and shows its shading overlay behind them; a tap on the overlay closes the
// layer. A manager class gives its layer by overriding WindowLayer.
//
// It registers with the window manager service at its start, or, when the
// window service has not booted yet, on WindowServiceInitializedSignal; it
// leaves the service when it is destroyed, and ends the animations it plays
// then, so that every show and hide reports its end.

#include <functional>
#include <memory>
#include <vector>

#include "WindowsPackage/api/IBaseWindow.h"
#include "WindowsPackage/api/IWindowManager.h"
#include "WindowsPackage/api/IWindowManagerService.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsPackage/api/ShadingUI.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "inject/Injector.h"
#include "inject/View.h"

namespace WindowsPackage {

class BaseWindowManager : public engine::inject::View, public IWindowManager {
  public:
    // Injected, each optional.
    std::shared_ptr<IWindowsModel> WindowsModel;
    std::shared_ptr<IWindowManagerService> WindowManagerService;
    std::shared_ptr<WindowServiceInitializedSignal> Signal;
    std::shared_ptr<::WindowsPackage::CloseWindowSignal> CloseWindowSignal;

    // Authored settings.
    engine::Handle<engine::Node> _container;  // this manager's node when unset
    float _tweenDuration = 0.35f;
    engine::Handle<ShadingUI> _shading;

    void Inject(engine::inject::Injector& in) override;

    engine::Component& AsComponent() override { return *this; }
    engine::Node& Container() override;
    void ShowWindow(IBaseWindow& window, std::function<void()> onShowEvent, bool isShading) override;
    void HideWindow(IBaseWindow* window, AnimationOptions nextWindowAnimation,
                    std::function<void()> onHideEvent) override;
    WindowLayers WindowLayer() const override = 0;

  protected:
    void Start() override;
    void OnDestroy() override;

    // Raises the window's CompleteHideEvent.
    virtual void OnCloseHandler(IBaseWindow& window);
    // Animates unless the request asks for Instant; done runs, then the
    // window's CompleteShowEvent, when the show has finished.
    virtual void ShowAnimation(IBaseWindow& window, std::function<void()> done);
    // Vanishes at once when the next request is Instant, else animates; done
    // runs, then OnCloseHandler, when the hide has finished.
    virtual void HideAnimation(IBaseWindow* window, AnimationOptions nextWindowAnimation,
                               std::function<void()> done);
    // Shows or hides the overlay, if there is one.
    virtual void Shading(bool isShading);
    // Closes this manager's layer.
    virtual void ShadingClickHandler();

  private:
    void Register();
    // Keeps a show or hide animation to end it with this manager.
    void Track(engine::Handle<engine::tween::TweenBase> tween);

    engine::Connection _shadingClick;
    engine::Connection _serviceInitialized;
    std::vector<engine::Handle<engine::tween::TweenBase>> _animations;
};

}  // namespace WindowsPackage
