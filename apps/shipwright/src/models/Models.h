#pragma once
// The builders of every model, one function a model, grouped by file:
// Ships.cpp, Rooms.cpp, Decorations.cpp, Scenery.cpp (islands, the sailor,
// treasure, markers, the morph cloud).

#include <string>

#include "kit/Shape.h"

namespace shipwright {

// Ships and rooms are built in their own metres and drawn this much larger,
// toy-like beside the crew (a sailor is 1.5 m, a barrel 0.7 m).
inline constexpr float DeckScale = 1.5f;
// Islands likewise, so that one reads as land beside the galleon.
inline constexpr float IslandScale = 2.5f;

// Ship forms 1..3: the sloop, the brig, the galleon. Each carries a marker
// "Room.<type>" on its deck for every upgradable type, "Crew.1" to "Crew.3"
// where sailors can stand, "Bow", "Stern" and one "MastTop.<n>" a mast.
Shape BuildShip(int form);
// One upgradable of a module (1..3) by its type name as the definitions spell it.
Shape BuildRoom(int module, const std::string& type);

Shape BuildBarrel();
Shape BuildCrate();
Shape BuildLantern();
Shape BuildFlag();
Shape BuildRopeCoil();
Shape BuildSacks();
Shape BuildPalmIsland();
Shape BuildRockIsland();
Shape BuildSailor();
Shape BuildChest();
Shape BuildMoneyPile();
Shape BuildSelectionRing();
Shape BuildLock();
Shape BuildCloud();

}  // namespace shipwright
