#pragma once
// CheatsSetup: what the program tells the cheat wiring before the first
// scene: whether the cheat menu is installed at all (a development build, or
// the --cheats switch), whether this is a development build (the right mouse
// button then opens the menu too), and the program's cheat classes in
// registration order.

#include "cheats/api/CheatClassTable.h"
#include "core/Engine.h"

namespace cheats {

class CheatsSetup : public engine::EngineExtension {
  public:
    explicit CheatsSetup(engine::Engine&) {}

    bool installed = false;
    bool developmentBuild = false;
    CheatClassTable classes;
};

}  // namespace cheats
