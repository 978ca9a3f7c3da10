#pragma once
// The crew on the decks and the markers over their heads.
//
//   <SailorN>   a sailor standing on its deck marker, playing one of the idle
//     Model     clips (breathing, looking about, shifting its weight), each
//               sailor a different one first, so the crew never moves as one
//   CrewMarkers HUDSpawnerManager over every sailor of the ship, its marker a
//               bar that fills over the sailor's head while it works

#include <string>

#include "world/Looks.h"
#include "world/Place.h"

namespace content::world {

// Fills a sailor's place (already on its marker); index picks its first clip.
void AddSailor(Place sailor, int index, const Looks& looks);

// The node name every sailor's place has, followed by its number.
inline constexpr const char* SailorName = "Sailor";

// Adds the spawner of the crew's markers to the world, for the sailors under ship.
void AddCrewMarkers(Place world, engine::Node& ship);

}  // namespace content::world
