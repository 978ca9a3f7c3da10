#pragma once
// Money in the world, under the ship so that it sails with it:
//
//   Chests      pickable chests floating about the hull, glowing, bobbing
//     Chest     PickableChest, a box collider
//       Top     where the "+amount" text appears
//       Model   the chest; Halo, a gold ring on the water, glows with it
//   Raft        the float the money piles stand on, beside the hull
//   Piles       ChestMoneyManager
//     Pile.N    ChestMoneyObjectView of form N (hidden until offered), a box collider
//       BarPoint  where its refill bar stands
//       Model     the heap of coins, bigger for a bigger form
//       Amount    its amount, turned to the camera
//     Coins.N   the burst of coins of a collected pile
//   Bars        MoneyProgressBarsManager
//     Level.N   the bar group of ship level N, holding the refill bar of pile N + 1

#include "world/Looks.h"
#include "world/Place.h"

namespace content::world {

void AddTreasure(Place ship, const Looks& looks);

}  // namespace content::world
