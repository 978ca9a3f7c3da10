#pragma once
// The builders of the scenario scenes' models (Scenarios.cpp), under
// Models/Scenario/: the enemy ship, the castle's pieces and its island, the
// shore battery's cannon and its shot, the harbour, the stones of the path
// that builds itself and the pointing hand that traces it.

#include <string>
#include <vector>

#include "kit/Shape.h"

namespace shipwright {

struct ModelRecipe;

// Their catalogue entries, in the order they are listed.
std::vector<ModelRecipe> ScenarioRecipes();

// The brig in the enemy's colours: black sails, a dark hull, a red stripe.
Shape BuildEnemyShip();
// A round tower with battlements and a pointed red roof, 9 m high.
Shape BuildCastleTower();
// A stretch of curtain wall along X, 6 m long, with battlements.
Shape BuildCastleWall();
// The keep: a square hall with corner turrets and a flag.
Shape BuildCastleKeep();
// A cut stone the size of a metre, for the rubble a hit throws about.
Shape BuildCastleStone();
// A high island of rock with a flat green top for the castle, 30 m across.
Shape BuildCastleIsland();
// A shore gun on its carriage, muzzle towards -Z, and a round shot.
Shape BuildCannon();
Shape BuildCannonball();
// A wooden pier along X, 14 m long, its deck 1 m above the water.
Shape BuildDock();
// A harbour warehouse with a tiled roof.
Shape BuildWarehouse();
// A flat paving stone of the built path, 1.6 m by 1.2 m.
Shape BuildPathStone();
// A hand pointing down with its forefinger, the finger's tip at the origin.
Shape BuildPointer();

}  // namespace shipwright
