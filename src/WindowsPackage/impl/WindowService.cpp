/*
 * Turns the window signals into openings and closings. An opening runs from OpenWindow through
 * InitializeWindow to the manager's show animation and ends in WindowShown; a closing runs from
 * CloseLayer through the hide animation to WindowHidden, which lets the queue bring up the next
 * request. _isWindowOpening spans the whole opening, so every path that ends one must clear it.
 * Requests that arrive meanwhile wait in the delay service, and the blacklist flag refuses new
 * ones outright.
 */
#include "WindowsPackage/impl/WindowService.h"

#include <algorithm>
#include <string>

#include "WindowsPackage/api/IOptionWindow.h"
#include "WindowsPackage/api/IWindowManager.h"
#include "core/Log.h"
#include "core/TypeName.h"

namespace WindowsPackage {

namespace {
std::string Reporter() {
    return engine::BareName(engine::TypeName<WindowService>());
}
}  // namespace

void WindowService::Initialize() {
    // Drops the earlier connections first, so that a second Initialize does not leave each signal
    // handled twice.
    _signals.Clear();
    _signals +=
        OpenWindowSignal->AddListener([this](const OpenWindowRequestPtr& request) { OpenWindow(request); });
    _signals += OpenMultipleWindowsSignal->AddListener(
        [this](const std::vector<OpenWindowRequestPtr>& requests) { OpenWindows(requests); });
    _signals += CloseWindowSignal->AddListener([this](WindowLayers layer) { CloseWindow(layer); });
    _signals += CloseMultipleWindowsSignal->AddListener(
        [this](const std::vector<WindowLayers>& layers) { CloseWindows(layers); });
    engine::Log::Info("WindowService initialized");
    WindowsModel->Initialize();
}

void WindowService::OpenWindow(const OpenWindowRequestPtr& request) {
    if (_isWindowOpening) {
        DelayService->AddDelayedWindows({request});
        return;
    }
    // Set before the checks, so each early return below has to clear it again; a path that forgot
    // would send later requests to the delay list with no opening left to finish.
    _isWindowOpening = true;
    if (!request || !request->Type) {
        _isWindowOpening = false;
        engine::Log::Warning("Window options is empty. " + Reporter());
        return;
    }
    if (TutorialModel->IsWindowsBlocked() && TutorialModel->IsBlocked(request->Type)) {
        _isWindowOpening = false;
        engine::Log::Warning("Tutorial is enabled and window is currently blocked, window " +
                             request->Type.FullName() + ". " + Reporter());
        return;
    }
    // A request met by the blacklist is dropped, not delayed or queued.
    if (_isBlackListEnabled) {
        _isWindowOpening = false;
        engine::Log::Warning("Blacklist is enabled. " + Reporter());
        return;
    }
    WindowLookup found;
    if (!CacheService->TryGetWindow(request->Type, found)) {
        _isWindowOpening = false;
        return;
    }
    const WindowLayers layer = found.Layer();
    if (!WindowsModel->IsWindowUnique(layer, request)) {
        _isWindowOpening = false;
        engine::Log::Warning("Window is opened. " + Reporter());
        return;
    }
    // On true the flag stays set, and InitializeWindow takes over the duty to clear it, either on
    // failure or through WindowShown.
    if (QueueService->CheckQueueType(request, layer)) {
        InitializeWindow(found, request);
        return;
    }
    // Cleared before the delayed windows are checked, because a delayed request that came back to
    // OpenWindow with the flag still set would only be delayed again.
    _isWindowOpening = false;
    DelayService->CheckDelayedWindows();
}

void WindowService::InitializeWindow(const WindowLookup& found, const OpenWindowRequestPtr& request) {
    IWindowManager* manager = nullptr;
    if (!ManagerService->TryGetWindowManager(found.Layer(), manager)) {
        _isWindowOpening = false;
        return;
    }
    WindowHandle window = found.Instance;
    // A found instance is reused only while it is alive and still in the cache; otherwise a new
    // one is cloned from the template into the manager's container and cached for later openings.
    if (!window || !CacheService->IsCacheContains(window.Get())) {
        if (!found.Template) {
            _isWindowOpening = false;
            return;
        }
        window = CacheService->CloneWindow(*found.Template, manager->Container());
        if (!window) {
            _isWindowOpening = false;
            return;
        }
        CacheService->AddWindowToCache(window.Get());
    }
    IBaseWindow& shown = *window.Get();
    // Options and request are handed over before EnableWindow, so they are already in place for
    // whatever runs when the window is enabled.
    if (auto* options = dynamic_cast<IOptionWindow*>(&shown)) {
        options->SetOptions(request->WindowOptions);
    }
    shown.SetOpenOptions(request);
    shown.EnableWindow();
    // The completion captures a handle, not a reference, since the window may be destroyed during
    // the animation.
    manager->ShowWindow(shown, Guarded([this, window, request] { WindowShown(window, request); }),
                        request->IsShadingEnabled);
}

void WindowService::WindowShown(const WindowHandle& window, const OpenWindowRequestPtr& request) {
    // Gone with its scene while it grew, or disabled by an older hide of the
    // same instance that ended meanwhile: nothing is on show.
    IBaseWindow* shown = WindowOnShow(window);
    if (shown == nullptr) {
        _isWindowOpening = false;
        DelayService->CheckDelayedWindows();
        return;
    }
    const WindowLayers layer = shown->WindowLayer();
    // Registered as open before the request leaves the queue. For a request that was opened
    // directly and never waited, the removal finds nothing and does nothing.
    WindowsModel->RegisterWindowOpen(shown, layer);
    QueueService->RemoveOptionsFromQueue(request, layer);
    ListenToHide(*shown);
    HandleOpenWindowSignal->Dispatch(shown);
    if (shown->OpenOptions() && shown->OpenOptions()->IsBlacklistEnabled) {
        _isBlackListEnabled = true;
    }
    // Still set while HandleOpenWindowSignal is dispatched, so a listener that opens another
    // window gets its request delayed, to be considered by the check at the end.
    _isWindowOpening = false;
    shown->SetWindowInitialized(true);
    DelayService->CheckDelayedWindows();
}

void WindowService::ListenToHide(IBaseWindow& window) {
    engine::Connection connection =
        window.StartHideEvent().Connect([this](WindowLayers layer) { CloseWindow(layer); });
    // Keeps one link per window: showing the same instance again replaces its connection, so one
    // hide event does not close the layer twice. Entries of dead windows are swept out before a
    // new one is added.
    for (auto& [listened, link] : _hideListeners) {
        if (listened == &window) {
            link = std::move(connection);
            return;
        }
    }
    std::erase_if(_hideListeners, [](const auto& entry) { return !entry.first.IsValid(); });
    _hideListeners.emplace_back(WindowHandle(&window), std::move(connection));
}

void WindowService::StopListeningToHide(const IBaseWindow& window) {
    std::erase_if(_hideListeners, [&window](const auto& entry) { return entry.first.Get() == &window; });
}

void WindowService::OpenWindows(const std::vector<OpenWindowRequestPtr>& requests) {
    // Requests pass through the delay list even when nothing is opening, so they are shown in
    // turn: WindowShown checks the list again after each one.
    DelayService->AddDelayedWindows(requests);
    DelayService->CheckDelayedWindows();
}

void WindowService::CloseWindow(WindowLayers layer) {
    if (layer == WindowLayers::All) {
        // The keys are a copy, so closings may change the register during the loop.
        for (WindowLayers known : WindowsModel->GetWindowRegisterKeys()) {
            // A window class that names All as its layer must not close All again.
            if (known != WindowLayers::All) {
                CloseWindow(known);
            }
        }
        return;
    }
    if (layer == WindowLayers::None) {
        engine::Log::Warning("Can't close None window layer. " + Reporter());
        return;
    }
    CloseLayer(layer);
}

void WindowService::CloseWindows(const std::vector<WindowLayers>& layers) {
    // All covers the other entries; going through a list of one layer plus All item by item would
    // close that layer twice.
    if (std::find(layers.begin(), layers.end(), WindowLayers::All) != layers.end()) {
        CloseWindow(WindowLayers::All);
        return;
    }
    for (WindowLayers layer : layers) {
        CloseWindow(layer);
    }
}

void WindowService::CloseLayer(WindowLayers layer) {
    IBaseWindow* open = WindowsModel->GetOpenWindows(layer);
    if (open == nullptr) {
        engine::Log::Warning("Window is null. " + Reporter());
        return;
    }
    IWindowManager* manager = nullptr;
    if (!ManagerService->TryGetWindowManager(layer, manager)) {
        return;
    }
    // Only peeked at: the request stays in its list until it is shown. Its animation option goes
    // to the hide, so the manager knows what is coming next.
    OpenWindowRequestPtr next = QueueService->GetWindowFromQueue(layer);
    const AnimationOptions nextAnimation = next ? next->AnimationOptions : AnimationOptions::None;
    // Read now: the window may die while it shrinks, or be opened again by
    // another request before the hide ends.
    const bool blacklisting = open->OpenOptions() && open->OpenOptions()->IsBlacklistEnabled;
    WindowHandle window(open);
    manager->HideWindow(open, nextAnimation, Guarded([this, window, layer, next, blacklisting] {
                            WindowHidden(window, layer, next, blacklisting);
                        }));
}

void WindowService::WindowHidden(const WindowHandle& window, WindowLayers layer,
                                 const OpenWindowRequestPtr& next, bool blacklisting) {
    // If the window died during the hide, only these steps are skipped; the blacklist is still
    // lifted and the queue still moves on.
    if (IBaseWindow* hidden = LivingWindow(window)) {
        hidden->DisableWindow();
        StopListeningToHide(*hidden);
        WindowsModel->RegisterWindowClosed(hidden, layer);
        HandleCloseWindowSignal->Dispatch(hidden);
    }
    if (blacklisting) {
        _isBlackListEnabled = false;
    }
    // Comes after the layer is registered closed. The dispatched request is still in the queue,
    // and the uniqueness test in OpenWindow accepts such a request only when the layer is free.
    QueueService->CheckWindowQueue(layer, next);
}

}  // namespace WindowsPackage
