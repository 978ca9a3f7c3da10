/*
 * Builds the fixed list that pairs each model's path with the function that makes it. Nothing is
 * modelled while the list is made: a recipe runs only when its build is called. The lists are
 * function statics, filled on first use and shared by later callers, and the order of the modules
 * also sets the number handed to the ship and room builders.
 */
#include "kit/Catalogue.h"

#include "models/Models.h"
#include "models/ScenarioModels.h"

namespace shipwright {

const std::vector<std::string>& RoomTypes() {
    static const std::vector<std::string> types{"CaptainsCabin", "CrewCabin", "Storage", "Cannons",
                                                "Kitchen",       "Armory",    "Repair"};
    return types;
}

const std::vector<std::string>& ModuleNames() {
    static const std::vector<std::string> modules{"FirstShip", "SecondShip", "ThirdShip"};
    return modules;
}

// The order is fixed: three ships, 3 * 7 = 21 rooms, the single models, then the scenarios.
const std::vector<ModelRecipe>& Catalogue() {
    static const std::vector<ModelRecipe> recipes = [] {
        std::vector<ModelRecipe> list{
            {"Ships/Sloop", [] { return BuildShip(1); }},
            {"Ships/Brig", [] { return BuildShip(2); }},
            {"Ships/Galleon", [] { return BuildShip(3); }},
        };
        for (size_t module = 0; module < ModuleNames().size(); ++module) {
            for (const std::string& type : RoomTypes()) {
                // Module and type are captured by value because the recipe outlives the loop.
                // Module index 1 gives the path "Rooms/SecondShip/..." and calls BuildRoom with 2,
                // as the builders count from one.
                list.push_back({"Rooms/" + ModuleNames()[module] + "/" + type,
                                [module, type] { return BuildRoom(static_cast<int>(module) + 1, type); }});
            }
        }
        const std::vector<ModelRecipe> rest{
            {"Decorations/Barrel", BuildBarrel},
            {"Decorations/Crate", BuildCrate},
            {"Decorations/Lantern", BuildLantern},
            {"Decorations/Flag", BuildFlag},
            {"Decorations/RopeCoil", BuildRopeCoil},
            {"Decorations/Sacks", BuildSacks},
            {"Islands/PalmIsland", BuildPalmIsland},
            {"Islands/RockIsland", BuildRockIsland},
            {"Characters/Sailor", BuildSailor},
            {"Treasure/Chest", BuildChest},
            {"Treasure/MoneyPile", BuildMoneyPile},
            {"Markers/SelectionRing", BuildSelectionRing},
            {"Markers/Lock", BuildLock},
            {"Effects/Cloud", BuildCloud},
        };
        list.insert(list.end(), rest.begin(), rest.end());
        const std::vector<ModelRecipe> scenarios = ScenarioRecipes();
        list.insert(list.end(), scenarios.begin(), scenarios.end());
        return list;
    }();
    return recipes;
}

}  // namespace shipwright
