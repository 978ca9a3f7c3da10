#pragma once
// IMainCheatView: the cheat screen as the wiring feeds it: pages and buttons
// for registered classes are added and removed with the registry's results.

#include "cheats/api/CheatClassMap.h"

namespace cheats {

class IMainCheatView {
  public:
    virtual ~IMainCheatView() = default;
    virtual void DisplayCheats(const CheatGroupsByClass& cheats) = 0;
    virtual void HideCheats(const CheatGroupsByClass& cheats) = 0;
};

}  // namespace cheats
