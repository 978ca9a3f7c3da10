// Scene 4, the battle: the player's galleon meets an enemy brig, takes its
// first shot as a near miss, answers with two broadsides and a last one, and
// watches the burning brig roll over and sink.

#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

namespace {
constexpr float Length = 13;

// The galleon sails +X at a steady speed; the brig comes the other way and
// heaves to at x = 8, where it sinks.
engine::Vec3 GalleonAt(float t) {
    return {-18 + 14 * t / Length, 0, 0};
}
engine::Vec3 BrigAt(float t) {
    return {t < 8 ? 26 - 18 * t / 8 : 8, 0, 26};
}

// The galleon's three guns on the side towards the brig, in its own space.
constexpr engine::Vec3 Guns[] = {{-4, 1.6f, 3.6f}, {0, 1.6f, 3.8f}, {4, 1.6f, 3.6f}};

// A broadside: each gun flashes and smokes in turn, its shot lands on the
// brig's side, which flashes and smokes where it is hit.
void Broadside(Cut& cut, float at, int shots, const char* volley) {
    for (int i = 0; i < shots; ++i) {
        const float fire = at + 0.3f * static_cast<float>(i);
        const float land = fire + 1.0f;
        const std::string gun = "Galleon/Gun" + std::to_string(i);
        const std::string shot = std::string("Shot") + volley + std::to_string(i);
        const engine::Vec3 from = GalleonAt(fire) + Guns[i];
        const engine::Vec3 to =
            BrigAt(land) + engine::Vec3(-2.5f + 2.5f * static_cast<float>(i), 1.6f, -3.2f);
        cut.Burst(fire, gun + "/Flash", 14)
            .Burst(fire, gun + "/Smoke", 18)
            .Arc(shot, fire, land, from, to, 2.5f);
        const std::string hit = "Brig/Hit" + std::to_string(i);
        cut.Burst(land, hit + "/Flash", 18).Burst(land, hit + "/Smoke", 14);
    }
}
}  // namespace

void BuildBattleScene(engine::Scene& scene) {
    Stage stage(scene, {.title = "Battle!", .fieldOfView = 60});
    world::Place director = stage.Director();

    world::Place galleon = director.Add("Galleon").At(GalleonAt(0));
    galleon.Add("Hull").Shows(stage.Model("Ships/Galleon"), stage.looks.model);
    for (int i = 0; i < 3; ++i) {
        world::Place gun = galleon.Add("Gun" + std::to_string(i)).At(Guns[i]);
        stage.Effect(gun, "Flash", {0, 0, 0}, Flash(), {0, 0, 0});
        stage.Effect(gun, "Smoke", {0, 0, 0.6f}, Smoke(1.8f), {-20, 0, 0});
    }

    world::Place brig = director.Add("Brig").At(BrigAt(0)).Turned({0, 180, 0});
    brig.Add("Hull").Shows(stage.Model("Scenario/EnemyShip"), stage.looks.model);
    world::Place enemyGun = brig.Add("Gun").At({1, 1.6f, 3.2f});
    stage.Effect(enemyGun, "Flash", {0, 0, 0}, Flash(), {0, 0, 0});
    stage.Effect(enemyGun, "Smoke", {0, 0, 0.6f}, Smoke(1.6f), {-20, 0, 0});
    for (int i = 0; i < 3; ++i) {
        world::Place hit =
            brig.Add("Hit" + std::to_string(i)).At({2.5f - 2.5f * static_cast<float>(i), 1.6f, 3.2f});
        stage.Effect(hit, "Flash", {0, 0, 0}, Flash(), {-30, 0, 0});
        stage.Effect(hit, "Smoke", {0, 0.5f, 0}, Smoke(2.0f));
    }
    stage.Effect(brig, "Fire", {-1, 2.6f, 0}, Fire());
    stage.Effect(brig, "FireAft", {-6, 3.0f, 0}, Fire());
    // Where the brig goes down: in the world, so they stay at the surface.
    stage.Effect(director, "Bubbles", BrigAt(8) + engine::Vec3(0, 0.2f, 0), Bubbles());
    stage.Effect(director, "Swirl", BrigAt(8) + engine::Vec3(0, 0.2f, 0), Splash());
    stage.Effect(director, "NearMiss", {-7, 0.2f, 6}, Splash());

    for (const char* volley : {"A", "B", "C"}) {
        for (int i = 0; i < 3; ++i) {
            director.Add(std::string("Shot") + volley + std::to_string(i))
                .Shows(stage.Model("Scenario/Cannonball"), stage.looks.model)
                .Hidden();
        }
    }
    director.Add("EnemyShot").Shows(stage.Model("Scenario/Cannonball"), stage.looks.model).Hidden();

    Cut cut(Length);
    cut.Place("Galleon", 0, GalleonAt(0)).Place("Galleon", Length, GalleonAt(Length));
    cut.Place("Brig", 0, BrigAt(0)).Place("Brig", 8, BrigAt(8)).Turn("Brig", 0, {0, 180, 0});
    // The brig fires first and misses.
    cut.Burst(2.4f, "Brig/Gun/Flash", 14)
        .Burst(2.4f, "Brig/Gun/Smoke", 16)
        .Arc("EnemyShot", 2.4f, 3.6f, BrigAt(2.4f) + engine::Vec3(-1, 1.6f, -3.2f), {-7, 0, 6}, 3)
        .Burst(3.6f, "NearMiss", 40);
    Broadside(cut, 4.2f, 3, "A");
    cut.Emit(5.5f, "Brig/Fire");
    Broadside(cut, 6.8f, 2, "B");
    cut.Emit(7.9f, "Brig/FireAft");
    Broadside(cut, 8.4f, 3, "C");
    // It rolls away from the galleon and goes down.
    cut.Glide("Brig", 9.2f, 12.8f, BrigAt(8), BrigAt(8) + engine::Vec3(0, -11, 0), {0, 180, 0},
              {18, 180, -34})
        .Emit(9.6f, "Bubbles")
        .Burst(10.2f, "Swirl", 50)
        .StopEmitting(10.6f, "Brig/Fire")
        .StopEmitting(10.8f, "Brig/FireAft")
        .Burst(11.6f, "Swirl", 40)
        .StopEmitting(12.6f, "Bubbles")
        .Hide("Brig", 12.9f);
    // From astern of the galleon, round ahead of its bow to see both, then up.
    cut.Camera(0, 4.2f, {-48, 14, -26}, {-36, 9, -20}, {-10, 3, 6}, {4, 3, 16})
        .Camera(4.2f, 8.6f, {-36, 9, -20}, {12, 7, -26}, {4, 3, 16}, {6, 2, 22})
        .Camera(8.6f, Length, {12, 7, -26}, {20, 17, -36}, {6, 2, 22}, {4, 0, 18});
    stage.Roll(cut);
}

}  // namespace content::scenarios
