/*
 * Ties each popup signal to its open command, so a dispatcher needs to know neither the command
 * nor the window.
 */
#include "game/ui/popups/PopupBindings.h"

#include "game/ui/popups/FlagPopupSignal.h"
#include "game/ui/popups/HirePopupSignal.h"
#include "game/ui/popups/PopupOpenCommands.h"

namespace Game::UI {

void BindPopupCommands(engine::inject::CommandBinder& commands) {
    commands.Bind<FlagPopupSignal>().To<FlagPopupOpenCommand>().InSequence();
    commands.Bind<HirePopupSignal>().To<HirePopupOpenCommand>().InSequence();
}

}  // namespace Game::UI
