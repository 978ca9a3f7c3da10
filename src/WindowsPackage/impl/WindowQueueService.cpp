/*
 * Keeps a waiting list of open requests per layer and decides whether a request may be shown at
 * once. CheckQueueType is asked before a window opens; on a busy layer it may store the request
 * and dispatch the close signal. Once a hide has ended, CheckWindowQueue dispatches the open
 * signal for a waiting request without taking it out of its list. RemoveOptionsFromQueue does that
 * separately, so reading the front never consumes it.
 */
#include "WindowsPackage/impl/WindowQueueService.h"

#include <algorithm>
#include <string>

#include "WindowsPackage/api/IBaseWindow.h"
#include "core/EnumName.h"
#include "core/Log.h"
#include "core/TypeName.h"

namespace WindowsPackage {

namespace {
std::string Reporter() {
    return engine::BareName(engine::TypeName<WindowQueueService>());
}
}  // namespace

// Looks without creating an entry, unlike List, so the const queries never grow the map; null
// means that the layer has had no list yet.
const std::vector<OpenWindowRequestPtr>* WindowQueueService::FindList(WindowLayers layer) const {
    auto it = _windowsQueue.find(layer);
    return it == _windowsQueue.end() ? nullptr : &it->second;
}

void WindowQueueService::AddOptionsToQueue(const OpenWindowRequestPtr& request, WindowLayers layer,
                                           bool addToEnd) {
    const std::string layerName = engine::EnumName(layer);
    if (!request) {
        engine::Log::Warning("Window request is null, layer: " + layerName + ". " + Reporter());
        return;
    }
    std::vector<OpenWindowRequestPtr>& list = List(layer);
    // Compares shared pointers: one request object can wait only once per layer, but two separate
    // requests for the same window class can both wait.
    if (std::find(list.begin(), list.end(), request) != list.end()) {
        engine::Log::Warning("Window " + request->Type.Name() + " in layer: " + layerName +
                             " is already registered in queue!. " + Reporter());
        return;
    }
    list.insert(addToEnd ? list.end() : list.begin(), request);
    engine::Log::Info("Registering window " + request->Type.Name() + " in layer: " + layerName +
                      " in queue. " + Reporter());
}

void WindowQueueService::RemoveOptionsFromQueue(const OpenWindowRequestPtr& request, WindowLayers layer) {
    if (!request) {
        engine::Log::Warning("Window type is null, layer: " + engine::EnumName(layer) + ". " + Reporter());
        return;
    }
    std::vector<OpenWindowRequestPtr>& list = List(layer);
    auto it = std::find(list.begin(), list.end(), request);
    if (it != list.end()) {
        list.erase(it);
    }
}

OpenWindowRequestPtr WindowQueueService::GetWindowFromQueue(WindowLayers layer) const {
    const auto* list = FindList(layer);
    return list == nullptr || list->empty() ? nullptr : list->front();
}

std::vector<OpenWindowRequestPtr> WindowQueueService::GetWindowsFromQueue(WindowLayers layer) const {
    const auto* list = FindList(layer);
    // Hands out a copy, so a caller can walk it while the queue changes.
    return list == nullptr ? std::vector<OpenWindowRequestPtr>() : *list;
}

void WindowQueueService::CheckWindowQueue(WindowLayers layer, const OpenWindowRequestPtr& request) {
    OpenWindowRequestPtr first = GetWindowFromQueue(layer);
    // An empty list wins over a non-null request: one that was first when the hide began, but was
    // cleared by a Force since, is not opened.
    if (!first) {
        DelayService->CheckDelayedWindows();
        return;
    }
    OpenWindowSignal->Dispatch(request ? request : first);
}

bool WindowQueueService::CheckQueueType(const OpenWindowRequestPtr& request, WindowLayers layer) {
    if (WindowsModel->GetOpenWindowsCount(layer) == 0) {
        return true;
    }
    switch (request->QueueOptions) {
        case QueueOptions::Queued:
            AddOptionsToQueue(request, layer, true);
            return false;
        case QueueOptions::Force:
            // Emptied before the close is dispatched, so that a close handled during the dispatch
            // finds no next request to bring up.
            List(layer).clear();
            CloseWindowSignal->Dispatch(layer);
            return true;
        case QueueOptions::ForceQueued:
            // The order matters because both calls insert at the front: with Q waiting, S shown
            // and N new, the list goes from [Q] to [S, Q] to [N, S, Q]. N then opens after the
            // hide, with S behind it, which is why the answer here is false.
            RestoreWindowOptions(layer);
            AddOptionsToQueue(request, layer, false);
            CloseWindowSignal->Dispatch(layer);
            return false;
        case QueueOptions::None:
        default:
            return false;
    }
}

bool WindowQueueService::IsWindowQueueUnique(WindowLayers layer, const OpenWindowRequestPtr& request) const {
    const auto* list = FindList(layer);
    return list == nullptr || std::find(list->begin(), list->end(), request) == list->end();
}

void WindowQueueService::RestoreWindowOptions(WindowLayers layer) {
    IBaseWindow* open = WindowsModel->GetOpenWindows(layer);
    if (open == nullptr) {
        engine::Log::Warning("Window is empty, layer: " + engine::EnumName(layer) + ". " + Reporter());
        return;
    }
    AddOptionsToQueue(open->OpenOptions(), layer, false);
}

}  // namespace WindowsPackage
