#include "world/MainWorld.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "game/world/UpgradableEnvManager.h"
#include "world/Chests.h"
#include "world/Crew.h"
#include "world/Looks.h"
#include "world/Models.h"
#include "world/Place.h"
#include "world/Ship.h"

namespace content::world {

namespace {
struct Island {
    const char* model;
    engine::Vec3 at;
    float yaw;
    float scale;
};
// Far enough off that the camera's bounds never reach them, near enough to
// be seen at the top of the screen.
constexpr Island Islands[] = {
    {"Models/Islands/PalmIsland", {-26, 0, 78}, 20, 1.6f},
    {"Models/Islands/RockIsland", {22, 0, 96}, -35, 1.4f},
    {"Models/Islands/PalmIsland", {56, 0, 60}, 140, 1.3f},
    {"Models/Islands/RockIsland", {-60, 0, 40}, 75, 1.1f},
};
}  // namespace

void BuildMainWorld(engine::Node& gameRoot) {
    Models& models = gameRoot.GetEngine().Extension<Models>();
    const Looks looks = Looks::Make();

    Place world = Place(gameRoot).Add("World");
    world.With<Game::UpgradableEnvManager>();
    world.Add("Sky").Shows(SkyDome(480), looks.sky);
    world.Add("Sea").Shows(SeaMesh(470), looks.sea);
    Place islands = world.Add("Islands");
    for (const Island& island : Islands) {
        islands.Add("Island")
            .At(island.at)
            .Turned({0, island.yaw, 0})
            .Scaled(island.scale)
            .Shows(models.Mesh(island.model), looks.model);
    }
    // A little towards the camera: the masts rise above the ship's middle.
    Place ship = world.Add("Ship").At({1.5f, 0, -8}).Turned({0, ShipYaw, 0});
    BuildShip(ship, looks);
    AddTreasure(ship, looks);
    AddCrewMarkers(world, ship.Node());
}

}  // namespace content::world
