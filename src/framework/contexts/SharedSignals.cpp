/*
 * Rebinds four signals through one helper. Removing the old binding first makes a repeated call
 * yield fresh instances, so code still holding a signal from before the call is not connected to
 * the new one.
 */
#include "framework/contexts/SharedSignals.h"

#include "game/model/GameDataSignals.h"
#include "game/ui/popups/FlagPopupSignal.h"
#include "game/ui/popups/HirePopupSignal.h"

namespace Core::Contexts {

namespace {
template <class S>
void Rebind(engine::inject::InjectionBinder& injection) {
    injection.Unbind<S>();
    injection.Bind<S>().AsSingle().AcrossContexts();
}
}  // namespace

void BindSharedSignals(engine::inject::InjectionBinder& injection) {
    Rebind<Game::ChangeMoneySignal>(injection);
    Rebind<Game::GameResetSignal>(injection);
    Rebind<Game::UI::FlagPopupSignal>(injection);
    Rebind<Game::UI::HirePopupSignal>(injection);
}

}  // namespace Core::Contexts
