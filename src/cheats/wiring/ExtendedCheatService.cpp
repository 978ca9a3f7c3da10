/*
 * Injects each cheat-class instance from a weakly held binder that is locked for one handler call;
 * the settings page is the exception and receives this service instead.
 */
#include "cheats/wiring/ExtendedCheatService.h"

#include <stdexcept>

#include "cheats/wiring/binding/CheatSettings.h"

namespace cheats {

std::shared_ptr<ICheatService> ExtendedCheatService::SetInjectionBinder(
    std::weak_ptr<engine::inject::InjectionBinder> binder) {
    _injectionBinder = std::move(binder);
    // Returned so that calls can be chained; shared_from_this needs a service that a shared_ptr
    // already owns.
    return shared_from_this();
}

void ExtendedCheatService::ClassInstanceHandler(const CheatObject& instance) {
    std::shared_ptr<engine::inject::InjectionBinder> binder = _injectionBinder.lock();
    if (!binder) {
        throw std::logic_error("ExtendedCheatService: no injection binder; call SetInjectionBinder first");
    }
    // The settings page takes the registry itself, which no binder hands out weakly.
    if (auto* settings = instance.As<binding::CheatSettings>()) {
        settings->SetCheatService(weak_from_this());
        return;
    }
    instance.InjectFrom(*binder);
}

}  // namespace cheats
