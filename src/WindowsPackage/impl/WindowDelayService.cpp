/*
 * Holds open requests back and feeds them to the open signal one per CheckDelayedWindows call, so
 * the caller sets the pace. Requests are matched by pointer.
 */
#include "WindowsPackage/impl/WindowDelayService.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/TypeName.h"

namespace WindowsPackage {

namespace {
void WarnEmpty() {
    engine::Log::Warning("Open window requests is zero. " +
                         engine::BareName(engine::TypeName<WindowDelayService>()));
}
}  // namespace

void WindowDelayService::CheckDelayedWindows() {
    if (_delayedWindows.empty()) {
        return;
    }
    // The request leaves the list before the dispatch, since listeners may add, remove or check
    // requests again. The local pointer keeps it alive meanwhile.
    OpenWindowRequestPtr next = _delayedWindows.front();
    _delayedWindows.erase(_delayedWindows.begin());
    OpenWindowSignal->Dispatch(next);
}

void WindowDelayService::AddDelayedWindows(const std::vector<OpenWindowRequestPtr>& requests) {
    if (requests.empty()) {
        WarnEmpty();
        return;
    }
    _delayedWindows.insert(_delayedWindows.end(), requests.begin(), requests.end());
}

void WindowDelayService::RemoveDelayedWindows(const std::vector<OpenWindowRequestPtr>& requests) {
    if (requests.empty()) {
        WarnEmpty();
        return;
    }
    // With A, B, A waiting, removing A once leaves B, A. Requests that are not waiting are skipped
    // silently.
    for (const OpenWindowRequestPtr& request : requests) {
        auto it = std::find(_delayedWindows.begin(), _delayedWindows.end(), request);
        if (it != _delayedWindows.end()) {
            _delayedWindows.erase(it);
        }
    }
}

}  // namespace WindowsPackage
