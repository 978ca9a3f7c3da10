/*
 * Holds one window handle per layer and answers from them which windows are open.
 * RegisterWindowOpen and RegisterWindowClosed write the entries; queries about windows read them
 * through Reported, which turns a window no longer on show into null, so an entry may be stale
 * without being reported. IsWindowUnique also asks the queue service, which is found through the
 * binder on first use and held weakly.
 */
#include "WindowsPackage/impl/WindowsModel.h"

#include <string>

#include "core/EnumName.h"
#include "core/Log.h"
#include "core/TypeName.h"

namespace WindowsPackage {

namespace {
std::string Reporter() {
    return engine::BareName(engine::TypeName<WindowsModel>());
}
std::string ClassName(const IBaseWindow& window) {
    return WindowTypeOf(window).Name();
}
}  // namespace

IBaseWindow* WindowsModel::Reported(const Entry& entry) {
    // Whatever the completions have registered (an instance reused mid-hide
    // is disabled by the older hide's end).
    return WindowOnShow(entry.second);
}

void WindowsModel::PostConstruct() {
    // Kept weakly: a strong link from an instance to its binder would keep
    // the binder's tables, this instance among them, alive for ever.
    _binder = _binderForLookup;
    _binderForLookup.reset();
}

// Tries the remembered link first and asks the binder only when that is empty or expired. The
// result is remembered weakly, because the queue service owns a link to this model and a strong
// one back would keep both alive. Null when neither source has one.
std::shared_ptr<IWindowQueueService> WindowsModel::QueueService() const {
    if (auto queue = _queue.lock()) {
        return queue;
    }
    if (auto binder = _binder.lock()) {
        auto queue = binder->TryGet<IWindowQueueService>();
        _queue = queue;
        return queue;
    }
    return nullptr;
}

WindowsModel::Entry& WindowsModel::EnterLayer(WindowLayers layer) {
    for (Entry& entry : _openWindowsRegister) {
        if (entry.first == layer) {
            return entry;
        }
    }
    // The returned reference lasts only until another layer is added, since the vector may then
    // move its entries.
    return _openWindowsRegister.emplace_back(layer, WindowHandle());
}

const WindowsModel::Entry* WindowsModel::FindLayer(WindowLayers layer) const {
    for (const Entry& entry : _openWindowsRegister) {
        if (entry.first == layer) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<WindowLayers> WindowsModel::GetWindowRegisterKeys() const {
    std::vector<WindowLayers> keys;
    keys.reserve(_openWindowsRegister.size());
    for (const Entry& entry : _openWindowsRegister) {
        keys.push_back(entry.first);
    }
    return keys;
}

bool WindowsModel::IsWindowOpened(const WindowType& type) const {
    for (const Entry& entry : _openWindowsRegister) {
        if (IBaseWindow* window = Reported(entry); window != nullptr && WindowTypeOf(*window) == type) {
            return true;
        }
    }
    return false;
}

std::map<WindowType, bool> WindowsModel::IsWindowOpened(std::span<const WindowType> types) const {
    std::map<WindowType, bool> opened;
    for (const WindowType& type : types) {
        // A type listed twice gets one entry.
        opened.emplace(type, IsWindowOpened(type));
    }
    return opened;
}

bool WindowsModel::TryGetOpenWindows(WindowLayers layer, IBaseWindow*& window) const {
    window = GetOpenWindows(layer);
    return window != nullptr;
}

IBaseWindow* WindowsModel::GetOpenWindows(WindowLayers layer) const {
    // All is not a single layer, so this overload has no one window to give; the overload that
    // takes a list handles it.
    if (layer == WindowLayers::All) {
        return nullptr;
    }
    const Entry* entry = FindLayer(layer);
    return entry != nullptr ? Reported(*entry) : nullptr;
}

// All anywhere in the list makes the other layers irrelevant: the result then holds just the
// layers with a window on show, or nullopt if there are none. Without All, each asked layer gets
// an entry, null when closed. With nothing open, {All} gives nullopt, while one ordinary layer
// gives a map of that layer to null. An empty list gives an empty map, not nullopt.
std::optional<std::map<WindowLayers, IBaseWindow*>> WindowsModel::GetOpenWindows(
    std::span<const WindowLayers> layers) const {
    std::map<WindowLayers, IBaseWindow*> windows;
    for (WindowLayers layer : layers) {
        if (layer != WindowLayers::All) {
            continue;
        }
        for (const Entry& entry : _openWindowsRegister) {
            if (IBaseWindow* window = Reported(entry)) {
                windows.emplace(entry.first, window);
            }
        }
        if (windows.empty()) {
            return std::nullopt;
        }
        return windows;
    }
    for (WindowLayers layer : layers) {
        windows.emplace(layer, GetOpenWindows(layer));
    }
    return windows;
}

// A single layer counts 0 or 1, as it holds one window at most; All adds up the layers.
int WindowsModel::GetOpenWindowsCount(WindowLayers layer) const {
    if (layer == WindowLayers::All) {
        int count = 0;
        for (const Entry& entry : _openWindowsRegister) {
            count += Reported(entry) != nullptr ? 1 : 0;
        }
        return count;
    }
    return GetOpenWindows(layer) != nullptr ? 1 : 0;
}

std::map<WindowLayers, int> WindowsModel::GetOpenWindowsCount(std::span<const WindowLayers> layers) const {
    std::map<WindowLayers, int> counts;
    for (WindowLayers layer : layers) {
        counts.emplace(layer, GetOpenWindowsCount(layer));
    }
    return counts;
}

bool WindowsModel::IsWindowUnique(WindowLayers layer, const OpenWindowRequestPtr& request) const {
    IBaseWindow* open = GetOpenWindows(layer);
    if (open == nullptr) {
        return true;
    }
    // Compares the request object itself, so a new request for the class already on show passes
    // here and is left to the queue policy.
    if (request && IsWindowOpened(request->Type) && open->OpenOptions() == request) {
        return false;
    }
    auto queue = QueueService();
    // Without a queue service nothing can be waiting, so the request counts as unique.
    return queue == nullptr || queue->IsWindowQueueUnique(layer, request);
}

void WindowsModel::RegisterWindowOpen(IBaseWindow* window, WindowLayers layer) {
    const std::string layerName = engine::EnumName(layer);
    if (window == nullptr) {
        engine::Log::Warning("Window is null. Layer: " + layerName + ". " + Reporter());
        return;
    }
    Entry& entry = EnterLayer(layer);
    // Met when an instance is shown again on its layer before a close was registered; the entry is
    // already right and stays as it is.
    if (entry.second == window) {
        engine::Log::Warning("Window " + ClassName(*window) + " in layer: " + layerName +
                             " is already registered as open!. " + Reporter());
        return;
    }
    // Replaces whatever the layer held, even if that window's close was never registered, as when
    // a forced window finishes showing before the old one has finished hiding.
    entry.second = WindowHandle(window);
    engine::Log::Info("Registering window " + ClassName(*window) + " (layer: " + layerName + ") as open." +
                      " Total windows open: " + std::to_string(GetOpenWindowsCount(WindowLayers::All)) +
                      ". " + Reporter());
}

void WindowsModel::RegisterWindowClosed(IBaseWindow* window, WindowLayers layer) {
    const std::string layerName = engine::EnumName(layer);
    if (window == nullptr) {
        engine::Log::Warning("Window is null. Layer: " + layerName + ". " + Reporter());
        return;
    }
    Entry& entry = EnterLayer(layer);
    // Only the window that the entry still holds can clear it. If A is hiding while B is
    // registered on the layer, the late close of A does not match and B stays registered.
    if (entry.second == window) {
        entry.second = WindowHandle();
        engine::Log::Info("Layer: " + layerName + " is closed. " + "Total windows open: " +
                          std::to_string(GetOpenWindowsCount(WindowLayers::All)) + " " + Reporter());
        return;
    }
    engine::Log::Warning("Window " + ClassName(*window) + " in layer: " + layerName + " " +
                         "is already registered as closed!. " + Reporter());
}

}  // namespace WindowsPackage
