/*
 * Describes the settings page to the registry and connects its switch to the registry's
 * ShowOnStart. The toggle writes the value, the registry's change notification runs the subscribed
 * callbacks, and the getter reads the value back. Toggling, reading and subscribing lock the weak
 * service pointer anew each time, so they throw once the registry is gone.
 */
#include "cheats/wiring/binding/CheatSettings.h"

#include <algorithm>
#include <stdexcept>

#include "cheats/api/CheatClassBuilder.h"

namespace cheats::binding {

CheatClassDescriptor CheatSettings::CheatDescriptor() {
    const CheatGroup general("@cheat_settings_general", "General");
    return CheatClassBuilder<CheatSettings>(CheatClass("Cheat Settings"), CheatSortingOrder(9999))
        .Method(&CheatSettings::ToggleShowOnStart,
                CheatMethod("@showonstart_toggle", "Show On Start", CheatMethodTypes::Toggle), general,
                CheatDependencies{"@showonstart_get", "@showonstart_listen"})
        .Method(&CheatSettings::GetShowOnStart,
                CheatMethod("@showonstart_get", "", CheatMethodTypes::DataGetter), general, HideCheatView{})
        .Method(&CheatSettings::ShowOnStartHandler,
                CheatMethod("@showonstart_listen", "", CheatMethodTypes::Listener), general,
                CheatParameters{"callback", "subscribe"})
        .Build();
}

std::shared_ptr<ICheatService> CheatSettings::Service() const {
    auto service = _cheatService.lock();
    if (!service) {
        throw std::logic_error(
            "CheatSettings: no cheat service; was the instance made by a service that injects it?");
    }
    return service;
}

void CheatSettings::ToggleShowOnStart() {
    auto service = Service();
    service->SetShowOnStart(!service->ShowOnStart());
}

bool CheatSettings::GetShowOnStart() {
    return Service()->ShowOnStart();
}

void CheatSettings::ShowOnStartHandler(CheatCallback callback, bool subscribe) {
    if (subscribe) {
        // The lambda takes its own copy of the callback, because the next line moves the original
        // into the list, where it is the key for later removal.
        engine::Connection connection = Service()->OnShowOnStartChanged([callback] { callback(); });
        _showOnStartListeners.emplace_back(std::move(callback), std::move(connection));
        return;
    }
    // Removes the latest subscription of that callback, as removing a
    // listener added twice removes one of them.
    auto found = std::find_if(_showOnStartListeners.rbegin(), _showOnStartListeners.rend(),
                              [&](const auto& listener) { return listener.first == callback; });
    // Removing a callback that was not subscribed changes nothing.
    if (found != _showOnStartListeners.rend()) {
        // erase needs a forward iterator, and base() points one past the reverse iterator's
        // element. With listeners A, B, A, found is at index 2, next(found) at index 1, and its
        // base() is index 2 again.
        _showOnStartListeners.erase(std::next(found).base());
    }
}

}  // namespace cheats::binding
