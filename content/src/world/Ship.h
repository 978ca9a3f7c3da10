#pragma once
// The player's ship: its three forms (Sloop, Brig, Galleon) with their crew,
// and beside them the group of upgradable rooms of each form's module, placed
// at the form's "Room.<type>" markers. The form and group of the saved ship
// level are shown when the scene starts (ShipUpgradeView); the groups are
// authored hidden, so that each group's rooms first wake when their form
// shows and keep their decorations.
//
//   Ship            ShipUpgradeView, ShipMorphView, CameraSwitchManager
//     Sway          ShipSwaysView: rolls and bobs everything below
//       Forms       Sloop, Brig, Galleon (each with its sailors, its bow's
//                   splash, and a canvas tarp over each room: the covers of
//                   the overview), Morph1, Morph2 (the transformation objects:
//                   the next form growing out of a shower of sparks)
//       Rooms       FirstShip, SecondShip, ThirdShip: the upgradable objects
//       Clouds      the puffs that cover the ship while it morphs
//
// The cameras of the morph and of the switch, and the switch's button, are
// the scene's (Views.h).

#include "world/Looks.h"
#include "world/Place.h"

namespace content::world {

void BuildShip(Place ship, const Looks& looks);

}  // namespace content::world
