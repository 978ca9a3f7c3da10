#pragma once
// WindowQueueService: one waiting list of open requests per layer, and the
// queue policy of a request whose layer is busy (shows a window):
//   None         dropped, silently                                -> not now
//   Queued       appended to the layer's list                     -> not now
//   Force        the list emptied, the layer closed               -> now
//   ForceQueued  the shown window's request put first, the new
//                one before it, the layer closed                  -> not now
// A waiting request leaves its list only when its window has finished showing.

#include <map>
#include <memory>
#include <vector>

#include "WindowsPackage/api/IWindowDelayService.h"
#include "WindowsPackage/api/IWindowQueueService.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowQueueService : public IWindowQueueService {
  public:
    std::shared_ptr<IWindowsModel> WindowsModel;
    std::shared_ptr<IWindowDelayService> DelayService;
    std::shared_ptr<::WindowsPackage::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<::WindowsPackage::CloseWindowSignal> CloseWindowSignal;

    void Inject(engine::inject::Injector& in) {
        in(WindowsModel, DelayService, OpenWindowSignal, CloseWindowSignal);
    }

    void AddOptionsToQueue(const OpenWindowRequestPtr& request, WindowLayers layer, bool addToEnd) override;
    void RemoveOptionsFromQueue(const OpenWindowRequestPtr& request, WindowLayers layer) override;
    OpenWindowRequestPtr GetWindowFromQueue(WindowLayers layer) const override;
    std::vector<OpenWindowRequestPtr> GetWindowsFromQueue(WindowLayers layer) const override;
    // An empty list serves the next delayed request. Otherwise the request
    // that was first when the hide began is opened, or, when none was, the
    // one first now (it arrived while the window was hiding).
    void CheckWindowQueue(WindowLayers layer, const OpenWindowRequestPtr& request) override;
    bool CheckQueueType(const OpenWindowRequestPtr& request, WindowLayers layer) override;
    bool IsWindowQueueUnique(WindowLayers layer, const OpenWindowRequestPtr& request) const override;
    // Puts the request of the layer's shown window first in its list.
    void RestoreWindowOptions(WindowLayers layer);

  private:
    std::vector<OpenWindowRequestPtr>& List(WindowLayers layer) { return _windowsQueue[layer]; }
    const std::vector<OpenWindowRequestPtr>* FindList(WindowLayers layer) const;

    std::map<WindowLayers, std::vector<OpenWindowRequestPtr>> _windowsQueue;
};

}  // namespace WindowsPackage
