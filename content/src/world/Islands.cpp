/*
 * Lays out the traffic around the ship: islands that drift past and a boat with a round of
 * waypoints. Everything is placed from the ship's position and course, and the movement is left to
 * the components attached here. Islands are handed over as templates, each with its own model and
 * distance from the course.
 */
#include "world/Islands.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Engine.h"
#include "core/Template.h"
#include "game/world/IslandMovingManager.h"
#include "game/world/ShipFollower.h"
#include "game/world/ShipNavigationManager.h"
#include "world/Models.h"

namespace content::world {

namespace {
struct IslandKind {
    const char* model;
    float side;  // units off the course, to starboard when positive
    float yaw;
    float scale;
};
// Never so near the course that one would sail through the ship.
constexpr std::array<IslandKind, 6> Kinds = {{
    {"Models/Islands/PalmIsland", 30, 20, 0.8f},
    {"Models/Islands/RockIsland", -28, -35, 0.9f},
    {"Models/Islands/LighthouseIsland", 34, 140, 0.9f},
    {"Models/Islands/Sandbar", -24, 75, 1.0f},
    {"Models/Islands/PalmIsland", -36, 200, 0.7f},
    {"Models/Islands/LighthouseIsland", -32, 10, 0.8f},
}};
// Together with Astern this puts From and To 360 units apart on the course line.
constexpr float Ahead = 230;
constexpr float Astern = 130;
constexpr float IslandSpeed = 6;

// The boat's round: a loose ring ahead of the ship, off its port bow.
constexpr int Waypoints = 5;
constexpr float RouteRadius = 16;
}  // namespace

void BuildSeaTraffic(Place world, const Looks& looks, const engine::Vec3& ship, const engine::Vec3& course) {
    Models& models = world.Node().GetEngine().Extension<Models>();
    // The course turned a quarter to the right: {1, 0, 0} gives {0, 0, -1}. Its length is that of
    // the course, so a course that isn't a unit vector would stretch every sideways distance.
    const engine::Vec3 starboard(course.z, 0, -course.x);

    Place islands = world.Add("Islands");
    auto& drift = islands.With<Game::IslandMovingManager>();
    drift.fromPos = islands.Add("From").At(ship + course * Ahead).Node();
    drift.toPos = islands.Add("To").At(ship - course * Astern).Node();
    drift.speed = IslandSpeed;
    drift.intervalMin = 5;
    drift.intervalMax = 10;
    for (const IslandKind& kind : Kinds) {
        auto mesh = models.Mesh(kind.model);
        auto material = looks.model;
        // The builder can run after this function has returned, so it captures copies, not
        // references to the loop's locals.
        drift.islandTemplates.emplace_back(std::string("Island"),
                                           [mesh, material, kind, starboard](engine::Node& root) {
                                               // The sideways offset goes on the child, so the root
                                               // can travel the line from From to To while the
                                               // island keeps its distance from the course.
                                               Place(root)
                                                   .Add("Model")
                                                   .At(starboard * kind.side)
                                                   .Turned({0, kind.yaw, 0})
                                                   .Scaled(kind.scale)
                                                   .Shows(mesh, material);
                                           });
    }

    // With the ship at the origin and a course of {1, 0, 0}, the centre is {70, 0, 22}.
    const engine::Vec3 centre = ship - starboard * 22.0f + course * 70.0f;
    // This is exactly where Waypoint.1 lies, as its angle is 0 and its radius is still 16.
    Place boat = world.Add("Boat").At(centre + engine::Vec3(RouteRadius, 0, 0)).Scaled(0.45f);
    // The turn lays the model's x axis along Boat's z axis. It is on the child, so Boat's own
    // rotation stays free for steering.
    boat.Add("Hull").Turned({0, -90, 0}).Shows(models.Mesh("Models/Ships/Sloop"), looks.model);
    auto& follower = boat.With<Game::ShipFollower>();
    follower.maxSpeed = 5;
    follower.angularMaxSpeed = 70;
    follower.angularAcceleration = 30;
    Place route = world.Add("BoatRoute");
    auto& navigation = route.With<Game::ShipNavigationManager>();
    navigation.ship = follower;
    navigation.loop = true;
    for (int i = 0; i < Waypoints; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / Waypoints;
        // The sine makes the ring uneven: the radii come to about 16, 19.5, 12.5, 16.1 and 19.4.
        const float radius = RouteRadius * (1 + 0.25f * std::sin(static_cast<float>(i) * 2.1f));
        navigation.positions.emplace_back(
            route.Add("Waypoint." + std::to_string(i + 1))
                .At(centre + engine::Vec3(std::cos(angle), 0, std::sin(angle)) * radius)
                .Node());
    }
}

}  // namespace content::world
