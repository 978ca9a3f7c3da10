/*
 * Passes the groups that each registry call returns on to the screen, if there is one, so that
 * both stay in step.
 */
#include "cheats/wiring/ContextCheatsCommands.h"

namespace cheats {

void ReleaseContextCheatsCommand::Execute() {
    const CheatGroupsByClass released = Service->UnregisterCheats(std::nullopt);
    if (CheatView) {
        CheatView->HideCheats(released);
    }
}

void InitializeGameCheatsCommand::Execute() {
    // The old classes leave before the fresh ones arrive under the same key.
    const CheatGroupsByClass released = Service->UnregisterCheats(std::string(ContextKey));
    if (CheatView) {
        CheatView->HideCheats(released);
    }
    const CheatGroupsByClass registered = Service->RegisterCheats(std::string(ContextKey));
    if (CheatView) {
        CheatView->DisplayCheats(registered);
    }
}

}  // namespace cheats
