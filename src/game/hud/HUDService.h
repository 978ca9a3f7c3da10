#pragma once
// HUDService: the game's IHUDService, one shared instance in the game context.

#include "game/hud/IHUDService.h"

namespace Game {

class HUDService : public IHUDService {
  public:
    engine::Handle<HUDObject> Spawn(const engine::Template& marker, engine::Node& parent,
                                    const HUDObjectParams& parameters) override;
};

}  // namespace Game
