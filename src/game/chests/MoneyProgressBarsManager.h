#pragma once
// MoneyProgressBarsManager: the groups of money pile bars, one per ship
// level; only the current level's group shows (its mediator). Authored.

#include <vector>

#include "core/Handle.h"
#include "core/Node.h"
#include "inject/View.h"

namespace Game {

class MoneyProgressBarsManager : public engine::inject::View {
  public:
    std::vector<engine::Handle<engine::Node>> progressBars;
};

}  // namespace Game
