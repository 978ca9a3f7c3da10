#pragma once
// WindowService: opens and closes windows on the window signals. Opening is
// strictly one at a time and two-phase: a request accepted for processing
// holds every later one in the delay list until its window has finished
// showing; the bookkeeping (registry, queue, blacklist, close subscription)
// completes in the show animation's completion. Closing is two-phase too and
// is never delayed or queued.
//
// An open request is checked in this order: already opening (delayed), no
// request or class, tutorial gate, blacklist, no instance or template,
// uniqueness, queue policy.

#include <memory>
#include <utility>
#include <vector>

#include "WindowsPackage/api/IBaseWindow.h"
#include "WindowsPackage/api/IWindowCacheService.h"
#include "WindowsPackage/api/IWindowDelayService.h"
#include "WindowsPackage/api/IWindowManagerService.h"
#include "WindowsPackage/api/IWindowQueueService.h"
#include "WindowsPackage/api/IWindowService.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsPackage/api/IWindowsTutorialModel.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "core/Event.h"
#include "core/Lifetime.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowService : public IWindowService {
  public:
    std::shared_ptr<::WindowsPackage::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<::WindowsPackage::OpenMultipleWindowsSignal> OpenMultipleWindowsSignal;
    std::shared_ptr<::WindowsPackage::CloseWindowSignal> CloseWindowSignal;
    std::shared_ptr<::WindowsPackage::CloseMultipleWindowsSignal> CloseMultipleWindowsSignal;
    std::shared_ptr<::WindowsPackage::HandleOpenWindowSignal> HandleOpenWindowSignal;
    std::shared_ptr<::WindowsPackage::HandleCloseWindowSignal> HandleCloseWindowSignal;
    std::shared_ptr<IWindowQueueService> QueueService;
    std::shared_ptr<IWindowManagerService> ManagerService;
    std::shared_ptr<IWindowCacheService> CacheService;
    std::shared_ptr<IWindowDelayService> DelayService;
    std::shared_ptr<IWindowsModel> WindowsModel;
    std::shared_ptr<IWindowsTutorialModel> TutorialModel;

    void Inject(engine::inject::Injector& in) {
        in(OpenWindowSignal, OpenMultipleWindowsSignal, CloseWindowSignal, CloseMultipleWindowsSignal,
           HandleOpenWindowSignal, HandleCloseWindowSignal, QueueService, ManagerService, CacheService,
           DelayService, WindowsModel, TutorialModel);
    }

    void Initialize() override;

    void BlackListState(bool enabled) { _isBlackListEnabled = enabled; }
    void WindowOpeningState(bool opening) { _isWindowOpening = opening; }
    bool IsBlackListEnabled() const { return _isBlackListEnabled; }
    bool IsWindowOpening() const { return _isWindowOpening; }

  private:
    void OpenWindow(const OpenWindowRequestPtr& request);
    void OpenWindows(const std::vector<OpenWindowRequestPtr>& requests);
    void CloseWindow(WindowLayers layer);
    void CloseWindows(const std::vector<WindowLayers>& layers);
    void CloseLayer(WindowLayers layer);
    void InitializeWindow(const WindowLookup& found, const OpenWindowRequestPtr& request);
    void WindowShown(const WindowHandle& window, const OpenWindowRequestPtr& request);
    // blacklisting: whether the opening being hidden set the blacklist.
    void WindowHidden(const WindowHandle& window, WindowLayers layer, const OpenWindowRequestPtr& next,
                      bool blacklisting);
    void ListenToHide(IBaseWindow& window);
    void StopListeningToHide(const IBaseWindow& window);
    // Runs f unless this service is gone (animation callbacks outlive calls).
    template <class F>
    auto Guarded(F f) {
        return _lifetime.Guard(std::move(f));
    }

    bool _isWindowOpening = false;
    bool _isBlackListEnabled = false;
    engine::Connections _signals;
    std::vector<std::pair<WindowHandle, engine::Connection>> _hideListeners;
    engine::LifetimeToken _lifetime;
};

}  // namespace WindowsPackage
