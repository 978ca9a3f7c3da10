// Scene 9, the ship destruction: the camera circles an enemy brig as the
// galleon's shots rake it from stern to bow; fires break out along its deck,
// it settles by the bow, rolls and goes under, and its cargo bobs up among
// the bubbles.

#include <cmath>

#include "math/Rotation.h"
#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

namespace {
constexpr float Length = 12;
constexpr engine::Vec3 Brig{0, 0, 0};
constexpr engine::Vec3 Galleon{-30, 0, -34};
constexpr int Shots = 9;
constexpr int Floating = 6;

// A point on the camera's circle round the brig, at an angle in degrees.
engine::Vec3 Around(float degrees, float radius, float height) {
    // Zero degrees is straight out on -Z and the angle grows towards +X, so 90 gives {radius,
    // height, 0}. The circle is centred on the origin, which serves because Brig stands there.
    const float a = degrees * 3.14159265f / 180;
    return {std::sin(a) * radius, height, -std::cos(a) * radius};
}
}  // namespace

void BuildShipDestructionScene(engine::Scene& scene) {
    Stage stage(scene, {.title = "Ship Destruction", .fieldOfView = 55});
    world::Place director = stage.Director();
    world::Place brig = director.Add("Brig").At(Brig);
    brig.Add("Hull").Shows(stage.Model("Scenario/EnemyShip"), stage.looks.model);
    for (int i = 0; i < Shots; ++i) {
        // Dividing by Shots - 1 puts the ends exactly at -7 and 7, with 1.75 between hits. The
        // shots below use the same formula and must stay in step with it.
        const float x = -7 + 14 * static_cast<float>(i) / (Shots - 1);
        // The hits hang from the brig, so flash and smoke follow the hull; -3 is the side that
        // faces the galleon.
        world::Place hit = brig.Add("Hit" + std::to_string(i)).At({x, 1.8f, -3});
        stage.Effect(hit, "Flash", {0, 0, 0}, Flash(), {-30, 180, 0});
        stage.Effect(hit, "Smoke", {0, 0.6f, 0}, Smoke(2.0f));
    }
    for (int i = 0; i < 3; ++i) {
        stage.Effect(brig, "Fire" + std::to_string(i), {-6 + 6 * static_cast<float>(i), 2.8f, 0}, Fire());
    }
    // From {-30, -34} the brig bears about 41 degrees (atan2(30, 34)), so this turn points the
    // galleon's +Z side, where its gun effects sit, at the target.
    world::Place galleon = director.Add("Galleon").At(Galleon).Turned({0, 41, 0});
    galleon.Add("Hull").Shows(stage.Model("Ships/Galleon"), stage.looks.model);
    stage.Effect(galleon, "GunSmoke", {0, 1.6f, 3.8f}, Smoke(2.2f), {-25, 0, 0});
    stage.Effect(galleon, "GunFlash", {0, 1.6f, 3.8f}, Flash(), {-10, 0, 0});
    for (int i = 0; i < Shots; ++i) {
        director.Add("Shot" + std::to_string(i))
            .Shows(stage.Model("Scenario/Cannonball"), stage.looks.model)
            .Hidden();
    }
    // Bubbles and swirl belong to the director and not to the brig, so they stay at the surface
    // while the hull goes down.
    stage.Effect(director, "Bubbles", {0, 0.2f, 0}, Bubbles());
    stage.Effect(director, "Swirl", {3, 0.2f, 0}, Splash());
    const char* cargo[] = {"Decorations/Barrel", "Decorations/Crate", "Decorations/Barrel"};
    for (int i = 0; i < Floating; ++i) {
        director.Add("Flotsam" + std::to_string(i))
            .Shows(stage.Model(cargo[i % 3]), stage.looks.model)
            .Hidden();
    }

    Cut cut(Length);
    cut.Place("Brig", 0, Brig).Turn("Brig", 0, {0, 0, 0});
    for (int i = 0; i < Shots; ++i) {
        // Shot 0 fires at 0.6 and lands at 1.5; shot 8 fires at 4.2 and lands at 5.1. The brig
        // first moves at 5.6, so landing points reckoned from its resting pose still meet the
        // hull.
        const float fire = 0.6f + 0.45f * static_cast<float>(i);
        const float land = fire + 0.9f;
        const float x = -7 + 14 * static_cast<float>(i) / (Shots - 1);
        cut.Burst(fire, "Galleon/GunFlash", 12).Burst(fire, "Galleon/GunSmoke", 14);
        // The arc runs in the director's space, so the gun's offset is turned by the galleon's 41
        // degrees and added to its position. Change the angle or offset here together with the
        // galleon and its GunFlash above.
        cut.Arc("Shot" + std::to_string(i), fire, land,
                Galleon + engine::Euler(0, 41, 0) * engine::Vec3(0, 1.6f, 3.8f), {x, 1.8f, -3}, 4);
        const std::string hit = "Brig/Hit" + std::to_string(i);
        cut.Burst(land, hit + "/Flash", 18).Burst(land, hit + "/Smoke", 16);
    }
    // Each fire starts just after a hit near it: Fire1, at x 0, lights at 3.6, and the shot at x 0
    // lands at 3.3.
    cut.Emit(2.2f, "Brig/Fire0").Emit(3.6f, "Brig/Fire1").Emit(4.8f, "Brig/Fire2");
    // Down by the bow, then over and under.
    cut.Glide("Brig", 5.6f, 8.0f, Brig, Brig + engine::Vec3(0, -2.5f, 0), {0, 0, 0}, {0, 0, -14});
    // Starts from the very pose and time at which the glide before it ends, or the hull would jump
    // at 8.0.
    cut.Glide("Brig", 8.0f, 11.0f, Brig + engine::Vec3(0, -2.5f, 0), Brig + engine::Vec3(1, -13, 0),
              {0, 0, -14}, {-35, 0, -30});
    cut.Emit(6.5f, "Bubbles").Burst(8.6f, "Swirl", 60).Burst(10.0f, "Swirl", 50);
    cut.StopEmitting(9.0f, "Brig/Fire0").StopEmitting(9.4f, "Brig/Fire1").StopEmitting(9.8f, "Brig/Fire2");
    cut.StopEmitting(11.6f, "Bubbles").Hide("Brig", 11.2f);
    for (int i = 0; i < Floating; ++i) {
        const std::string flotsam = "Flotsam" + std::to_string(i);
        // Pieces lie 2.4 apart from x -6 to 6, on alternate sides of the wreck.
        const engine::Vec3 at{-6 + 2.4f * static_cast<float>(i), 0, (i % 2 == 0 ? -2.5f : 2.0f)};
        const float up = 8.6f + 0.35f * static_cast<float>(i);
        cut.Show(flotsam, up)
            .Place(flotsam, up, at + engine::Vec3(0, -1.2f, 0))
            .Place(flotsam, up + 0.5f, at);
        // Odd steps dip 0.25 below the surface and even ones come back to it, so one full bob
        // takes 1.2 seconds.
        for (int bob = 1; bob <= 4; ++bob) {
            cut.Place(flotsam, up + 0.5f + 0.6f * static_cast<float>(bob),
                      at + engine::Vec3(0, bob % 2 == 0 ? 0.0f : -0.25f, 0));
        }
        cut.Turn(flotsam, up, {0, 30.0f * static_cast<float>(i), 0})
            .Turn(flotsam, Length, {12, 30.0f * static_cast<float>(i) + 40, 8});
    }
    // Every leg begins with the position and target that the last one ended on, which keeps the
    // 120 degree sweep unbroken.
    cut.Camera(0, 3, Around(-25, 40, 10), Around(5, 38, 8), {0, 3, 0}, {0, 3, 0})
        .Camera(3, 6, Around(5, 38, 8), Around(35, 36, 8), {0, 3, 0}, {0, 2, 0})
        .Camera(6, 9, Around(35, 36, 8), Around(65, 36, 12), {0, 2, 0}, {0, 0, 0})
        .Camera(9, Length, Around(65, 36, 12), Around(95, 40, 18), {0, 0, 0}, {0, 0, 0});
    stage.Roll(cut);
}

}  // namespace content::scenarios
