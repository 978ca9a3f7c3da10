#pragma once
// Every model the game ships, by its resource path under Models/ (written as
// <path>.glb). Rooms are named by module and type exactly as the upgradable
// definitions spell them, so "Rooms/SecondShip/Kitchen" is the brig's kitchen.

#include <functional>
#include <string>
#include <vector>

#include "kit/Shape.h"

namespace shipwright {

struct ModelRecipe {
    std::string path;
    std::function<Shape()> build;
};

const std::vector<ModelRecipe>& Catalogue();

// The upgradable types of every module, in the order the rooms are listed.
const std::vector<std::string>& RoomTypes();
const std::vector<std::string>& ModuleNames();

}  // namespace shipwright
