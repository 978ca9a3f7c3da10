#pragma once
// UpgradableEnvParentView: one decoration of an upgradable, shown from its
// appearLevel on. Authored hidden; the upgradable's object shows it (and plays
// the clips of an Animation on its node when it is shown at its own level).
// UpgradableEnvManager hands it to the upgradable of the same definition.

#include "game/model/UpgradableScriptable.h"
#include "inject/View.h"

namespace Game {

class UpgradableEnvParentView : public engine::inject::View {
  public:
    // --- Authored ---
    UpgradableDefinition upgradableScriptable;
    int appearLevel = 0;
};

}  // namespace Game
