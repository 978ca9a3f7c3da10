#pragma once
// The sea about the ship: islands drifting past from ahead to astern, on
// either side of its course (IslandMovingManager), and a fishing boat
// sailing a round of waypoints off its beam (ShipNavigationManager).
//
//   Islands      IslandMovingManager
//     From       far ahead on the ship's course; the islands' parent
//     To         astern, behind the cameras, where they go
//   Boat         ShipFollower, a small sloop
//   BoatRoute    ShipNavigationManager, Waypoint.1..n round the ship

#include "math/Types.h"
#include "world/Looks.h"
#include "world/Place.h"

namespace content::world {

// course: the ship's heading as a unit vector along the sea; ship: its place.
void BuildSeaTraffic(Place world, const Looks& looks, const engine::Vec3& ship, const engine::Vec3& course);

}  // namespace content::world
