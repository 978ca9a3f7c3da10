#pragma once
// ShipUpgradeView: the ship's forms and the groups of upgradable objects
// that go with them, one of each per ship level, in level order (authored).
// ShipUpgradeMediator shows the form and the group of the saved ship level.

#include <vector>

#include "core/Handle.h"
#include "core/Node.h"
#include "inject/View.h"

namespace Game {

class ShipUpgradeView : public engine::inject::View {
  public:
    std::vector<engine::Handle<engine::Node>> ships;
    std::vector<engine::Handle<engine::Node>> upgradableViews;  // each the parent of a form's objects
};

}  // namespace Game
