#pragma once
// UpgradableEnvManager: hands every upgradable object its decorations. When
// it is created (before any upgradable object's first frame) it finds, under
// the topmost node of its own hierarchy and inactive ones included, every
// UpgradableView and every UpgradableEnvParentView in hierarchy order, and
// gives each view a new list of the decorations of its definition.

#include <vector>

#include "core/Handle.h"
#include "game/world/UpgradableEnvParentView.h"
#include "game/world/UpgradableView.h"
#include "inject/View.h"

namespace Game {

class UpgradableEnvManager : public engine::inject::View {
  public:
    // Found by the manager itself.
    std::vector<engine::Handle<UpgradableView>> upgradableViews;
    std::vector<engine::Handle<UpgradableEnvParentView>> upgradableEnvViews;

  protected:
    void Awake() override;
};

}  // namespace Game
