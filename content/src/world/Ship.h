#pragma once
// The player's ship: its three forms (Sloop, Brig, Galleon) with their crew,
// and beside them the group of upgradable rooms of each form's module, placed
// at the form's "Room.<type>" markers. The form and group of the saved ship
// level are shown when the scene starts (ShipUpgradeView).

#include "world/Looks.h"
#include "world/Place.h"

namespace content::world {

void BuildShip(Place ship, const Looks& looks);

}  // namespace content::world
