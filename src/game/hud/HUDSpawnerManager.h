#pragma once
// HUDSpawnerManager: the crew whose heads now and then carry a marker, the
// marker templates and the range of seconds between spawns (its mediator
// spawns). Authored.

#include <memory>
#include <vector>

#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "game/ui/EveryFrame.h"
#include "inject/View.h"

namespace Game {

class HUDSpawnerManager : public engine::inject::View {
  public:
    std::shared_ptr<const engine::Template> emojiHUD;
    std::shared_ptr<const engine::Template> progressBarHUD;
    std::vector<engine::Handle<engine::Node>> characters;
    float minSpawnTimeRange = 2;
    float maxSpawnTimeRange = 6;

    UI::EveryFrame& Frame() { return _frame; }

  protected:
    void Update() override { _frame.Raise(); }

  private:
    UI::EveryFrame _frame;
};

}  // namespace Game
