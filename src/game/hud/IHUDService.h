#pragma once
// IHUDService: makes markers. Spawn builds a copy of the template as the last
// child of the parent and initialises its marker (the first HUDObject on or
// under the copy's root) with the parameters. It answers the marker, empty
// when the template holds none (the copy stays, uninitialised).

#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "game/hud/HUDObject.h"
#include "game/hud/HUDObjectParams.h"

namespace Game {

class IHUDService {
  public:
    virtual ~IHUDService() = default;
    virtual engine::Handle<HUDObject> Spawn(const engine::Template& marker, engine::Node& parent,
                                            const HUDObjectParams& parameters) = 0;
};

}  // namespace Game
