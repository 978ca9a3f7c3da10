#pragma once
// The driver's commands that play the game as a player would: keys and
// pointers, taps (on a point or on an upgradable's room), drags, clicks and
// presses of interface elements, and the node queries. The game binary and
// the balance simulator's bot both play through these.

#include "ClickCommand.h"
#include "Driver.h"
#include "InputCommands.h"
#include "NodeQueries.h"

namespace galleon {

class PlayCommands {
  public:
    PlayCommands(engine::Engine& engine, Driver& driver);

  private:
    InputCommands _input;
    ClickCommand _click;
    NodeQueries _nodes;
};

}  // namespace galleon
