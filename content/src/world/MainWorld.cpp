#include "world/MainWorld.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "game/world/UpgradableEnvManager.h"
#include "math/Rotation.h"
#include "world/Chests.h"
#include "world/Crew.h"
#include "world/Islands.h"
#include "world/Looks.h"
#include "world/Place.h"
#include "world/Ship.h"

namespace content::world {

namespace {
// A little towards the camera: the masts rise above the ship's middle.
constexpr engine::Vec3 ShipAt{1.5f, 0, -8};
}  // namespace

void BuildMainWorld(engine::Node& gameRoot) {
    const Looks looks = Looks::Make();

    Place world = Place(gameRoot).Add("World");
    world.With<Game::UpgradableEnvManager>();
    world.Add("Sky").Shows(SkyDome(480), looks.sky);
    world.Add("Sea").Shows(SeaMesh(470), looks.sea);
    // The ship's bow, a model's +X, turned by its heading.
    const engine::Vec3 course = engine::Euler(0, ShipYaw, 0) * engine::Axis::Right;
    BuildSeaTraffic(world, looks, ShipAt, course);
    Place ship = world.Add("Ship").At(ShipAt).Turned({0, ShipYaw, 0});
    BuildShip(ship, looks);
    AddTreasure(ship, looks);
    AddCrewMarkers(world, ship.Node());
}

}  // namespace content::world
