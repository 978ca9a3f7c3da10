#pragma once
// WindowsModel: the registry of which window is open on which layer. A layer
// enters the register the first time a window is registered open or closed
// on it and stays, holding null while closed; the register keeps the order in
// which layers entered. A window that is dying or whose object is inactive
// is never reported open, whatever the register holds.
//
// The queue service, needed only by the uniqueness test, is looked up at its
// first use: it holds this model itself, so asking for it while this model is
// being made would go round in a circle.

#include <memory>
#include <utility>
#include <vector>

#include "WindowsPackage/api/IBaseWindow.h"
#include "WindowsPackage/api/IWindowQueueService.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "inject/InjectionBinder.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowsModel : public IWindowsModel {
  public:
    void Inject(engine::inject::Injector& in) { in(_binderForLookup); }
    void PostConstruct();

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    std::vector<WindowLayers> GetWindowRegisterKeys() const override;
    bool IsWindowOpened(const WindowType& type) const override;
    std::map<WindowType, bool> IsWindowOpened(std::span<const WindowType> types) const override;
    bool TryGetOpenWindows(WindowLayers layer, IBaseWindow*& window) const override;
    IBaseWindow* GetOpenWindows(WindowLayers layer) const override;
    std::optional<std::map<WindowLayers, IBaseWindow*>> GetOpenWindows(
        std::span<const WindowLayers> layers) const override;
    int GetOpenWindowsCount(WindowLayers layer) const override;
    std::map<WindowLayers, int> GetOpenWindowsCount(std::span<const WindowLayers> layers) const override;
    // Unique when the layer is free; not unique when a window of the
    // request's class is open and the layer's window was opened by this very
    // request; otherwise unique unless this very request waits in the layer's queue.
    bool IsWindowUnique(WindowLayers layer, const OpenWindowRequestPtr& request) const override;
    void RegisterWindowOpen(IBaseWindow* window, WindowLayers layer) override;
    void RegisterWindowClosed(IBaseWindow* window, WindowLayers layer) override;

    // For tests and for a queue service made elsewhere.
    void SetQueueService(std::weak_ptr<IWindowQueueService> queue) { _queue = std::move(queue); }

  private:
    using Entry = std::pair<WindowLayers, WindowHandle>;
    // The entry's window if it is on show.
    static IBaseWindow* Reported(const Entry& entry);
    Entry& EnterLayer(WindowLayers layer);
    const Entry* FindLayer(WindowLayers layer) const;
    std::shared_ptr<IWindowQueueService> QueueService() const;

    std::vector<Entry> _openWindowsRegister;
    bool _isInitialized = false;
    std::shared_ptr<engine::inject::InjectionBinder> _binderForLookup;  // handed over to _binder
    std::weak_ptr<engine::inject::InjectionBinder> _binder;
    mutable std::weak_ptr<IWindowQueueService> _queue;
};

}  // namespace WindowsPackage
