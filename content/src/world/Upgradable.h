#pragma once
// One upgradable room of the ship as the player sees it:
//
//   <Type>       UpgradableView, a box collider around the room
//     Plot       dark planks marking the room's place
//     Room       the room's model, shown once bought
//     Lock       the lock, floating above while not bought
//     Selection  the gold ring around the room's foot, pulsing while selected
//     Focus      where the camera looks when the room is focused
//     Decor.n    decorations (hidden until their level): a rope coil from the
//                start, then barrels, sacks, a lantern as the room levels up,
//                some growing or dropping in as they appear

#include <string>

#include "game/model/UpgradableScriptable.h"
#include "world/Looks.h"
#include "world/Place.h"

namespace content::world {

struct Room {
    Game::UpgradableDefinition definition;
    std::string model;  // "Models/Rooms/<module>/<type>"
    int variant = 0;    // picks the decorations, so neighbours differ
};

// The camera's zoom (its distance) on a focused room.
inline constexpr float RoomZoom = 20;

// Fills the object's place (already at its marker). A room without a
// definition is logged and left empty.
void AddUpgradable(Place object, const Room& room, const Looks& looks);

}  // namespace content::world
