/*
 * Builds a marker and initialises it; the parent adopts the copy before Init runs, because Init
 * sets a position local to that parent.
 */
#include "game/hud/HUDService.h"

namespace Game {

engine::Handle<HUDObject> HUDService::Spawn(const engine::Template& marker, engine::Node& parent,
                                            const HUDObjectParams& parameters) {
    engine::Node& copy = parent.Adopt(marker.Build());
    HUDObject* object = copy.GetComponentInChildren<HUDObject>(true);
    if (object != nullptr) {
        object->Init(parameters);
    }
    return object;
}

}  // namespace Game
