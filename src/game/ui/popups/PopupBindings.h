#pragma once
// The popups' commands in the game context: each popup signal runs its
// open command.

#include "inject/CommandBinder.h"

namespace Game::UI {

void BindPopupCommands(engine::inject::CommandBinder& commands);

}  // namespace Game::UI
