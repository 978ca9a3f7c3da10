/*
 * Adds the cheat page's set-up to the commands of the context's start.
 */
#include "game/cheats/GameCheatsBindings.h"

#include "cheats/wiring/ContextCheatsCommands.h"

namespace Game {

void GameCheatsBindings::BindStartCommands(engine::inject::CommandBinding& start) {
    start.To<cheats::InitializeGameCheatsCommand>();
}

}  // namespace Game
