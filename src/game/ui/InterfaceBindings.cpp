#include "game/ui/InterfaceBindings.h"

#include "game/ui/popups/FlagPopupSignal.h"
#include "game/ui/popups/HirePopupSignal.h"

namespace Game::UI {

void InterfaceBindings::BindSharedSignals(engine::inject::InjectionBinder& injection) {
    Core::Contexts::BindAcrossContexts<FlagPopupSignal>(injection);
    Core::Contexts::BindAcrossContexts<HirePopupSignal>(injection);
}

}  // namespace Game::UI
