// Scene 10, the ships formation: the player's fleet sails in a column, opens
// into a wedge, spreads into a line abreast and closes up into its column
// again, each ship steering to its new station, while the camera keeps pace.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "game/scenario/ShipsMoveForward.h"
#include "math/Rotation.h"
#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"
#include "scene3d/Animation.h"

namespace content::scenarios {

namespace {
constexpr float Length = 14;
constexpr float Speed = 4;
constexpr float StartX = -30;
constexpr float Delay = 1;
constexpr float Change = 2.6f;  // seconds a ship takes to reach its new station

struct FleetShip {
    const char* name;
    const char* model;
    // Stations in the fleet's space (x to starboard, z ahead): column,
    // wedge, line abreast.
    std::array<engine::Vec3, 3> stations;
};
constexpr std::array<FleetShip, 5> Fleet = {{
    {"Flagship", "Ships/Galleon", {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    {"Brig1", "Ships/Brig", {{{0, 0, -17}, {-10, 0, -13}, {-13, 0, -2}}}},
    {"Brig2", "Ships/Brig", {{{0, 0, -32}, {10, 0, -13}, {13, 0, -2}}}},
    {"Sloop1", "Ships/Sloop", {{{0, 0, -45}, {-19, 0, -24}, {-25, 0, -4}}}},
    {"Sloop2", "Ships/Sloop", {{{0, 0, -56}, {19, 0, -24}, {25, 0, -4}}}},
}};

// Where the fleet's lead is at a time of the cutscene (it sails from load).
float FleetX(float t) {
    return StartX + Speed * (t + Delay);
}

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

// The clip that takes a ship from one station to another, leaning into the
// turn on the way.
engine::ClipRef Transition(const std::string& name, const engine::Vec3& from, const engine::Vec3& to) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    engine::TransformTrack track;
    const float side = to.x > from.x ? 1.0f : (to.x < from.x ? -1.0f : 0.0f);
    constexpr int Steps = 10;
    for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        track.position.push_back({Change * t, glm::mix(from, to, EaseInOut(t))});
        const float heading = side * 22 * std::sin(t * 3.14159265f);
        track.rotation.push_back({Change * t, engine::Euler(0, heading, -heading * 0.3f)});
    }
    clip->tracks = {track};
    return clip;
}

std::shared_ptr<const engine::AnimatorController> Stations(const FleetShip& ship) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = ship.name;
    const std::string prefix = std::string(ship.name) + "_";
    controller->clips = {
        Transition(prefix + "Hold", ship.stations[0], ship.stations[0]),
        Transition(prefix + "Form2trans", ship.stations[0], ship.stations[1]),
        Transition(prefix + "Form3trans", ship.stations[1], ship.stations[2]),
        Transition(prefix + "Form1trans", ship.stations[2], ship.stations[0]),
    };
    return controller;
}

void Formation(Cut& cut, float at, int formation) {
    cut.At(at, "Formation " + std::to_string(formation), [formation](engine::Node& director) {
        director.Find("Fleet")->GetComponent<Game::ShipsMoveForward>()->StartFormation(formation);
    });
}
}  // namespace

void BuildShipsFormationScene(engine::Scene& scene) {
    Stage stage(scene, {.title = "Ships Formation", .fieldOfView = 60, .delay = Delay});
    world::Place director = stage.Director();
    director.Add("Isle")
        .At({60, 0, 70})
        .Turned({0, 40, 0})
        .Shows(stage.Model("Islands/PalmIsland"), stage.looks.model);
    director.Add("Rock").At({10, 0, -80}).Shows(stage.Model("Islands/RockIsland"), stage.looks.model);
    // Heading +X: the fleet's ahead is the world's +X, its starboard -Z.
    world::Place fleet = director.Add("Fleet").At({StartX, 0, 0}).Turned({0, 90, 0});
    auto& sailing = fleet.With<Game::ShipsMoveForward>();
    sailing.moveSpeed = Speed;
    for (const FleetShip& ship : Fleet) {
        world::Place place = fleet.Add(ship.name).At(ship.stations[0]);
        place.Add("Hull").Turned({0, -90, 0}).Shows(stage.Model(ship.model), stage.looks.model);
        stage.Effect(place, "Wake", {0, 0.2f, -6}, Bubbles(), {-20, 180, 0});
        sailing.shipsAnimator.emplace_back(&place.With<engine::Animator>(Stations(ship)));
    }

    Cut cut(Length);
    for (const FleetShip& ship : Fleet) {
        cut.Emit(0.1f, std::string("Fleet/") + ship.name + "/Wake");
    }
    Formation(cut, 1.6f, 2);
    Formation(cut, 6.0f, 3);
    Formation(cut, 10.4f, 1);
    // High off the starboard side, keeping pace, then down astern of the flagship.
    cut.Camera(0, 5, {FleetX(0) - 40, 40, -58}, {FleetX(5) - 26, 50, -62}, {FleetX(0) - 26, 0, 0},
               {FleetX(5) - 20, 0, -4})
        .Camera(5, 10, {FleetX(5) - 26, 50, -62}, {FleetX(10) - 10, 46, -56}, {FleetX(5) - 20, 0, -4},
                {FleetX(10) - 16, 0, -6})
        .Camera(10, Length, {FleetX(10) - 10, 46, -56}, {FleetX(Length) + 6, 26, -44},
                {FleetX(10) - 16, 0, -6}, {FleetX(Length) - 24, 0, -2});
    stage.Roll(cut);
}

}  // namespace content::scenarios
