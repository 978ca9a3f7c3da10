#pragma once
// UpgradableType: the kind of an upgradable; also the sort key of the
// definition list, and so of the save file's level order.

namespace Game {

enum class UpgradableType : int {
    NoUpgradable = 0,
    CaptainsCabin = 1,
    CrewCabin = 2,
    Storage = 3,
    Cannons = 4,
    Repair = 5,
    Kitchen = 6,
    Armory = 7
};

}  // namespace Game
