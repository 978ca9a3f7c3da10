// Scene 5, the siege: the galleon lies off a castle island and pounds it.
// The castle answers once and misses; a front tower comes down, then a
// stretch of wall, the keep catches fire, a second tower falls, and the
// castle's gold is the player's.

#include "scenarios/Castle.h"
#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

namespace {
constexpr float Length = 14;
constexpr engine::Vec3 Centre{0, 0, 34};
constexpr engine::Vec3 Galleon{-4, 0, 0};
constexpr engine::Vec3 Guns[] = {{-4, 1.6f, 3.6f}, {0, 1.6f, 3.8f}, {4, 1.6f, 3.6f}};

// A volley at a castle piece: three shots from the galleon's guns, each
// landing a second later on the piece, which flashes and smokes.
void Volley(Cut& cut, float at, const CastlePiece& target, const char* name) {
    for (int i = 0; i < 3; ++i) {
        const float fire = at + 0.25f * static_cast<float>(i);
        const std::string gun = "Galleon/Gun" + std::to_string(i);
        cut.Burst(fire, gun + "/Flash", 14).Burst(fire, gun + "/Smoke", 18);
        const engine::Vec3 to = target.at + engine::Vec3(-1.5f + 1.5f * static_cast<float>(i), 3.5f, -1.5f);
        cut.Arc(std::string("Shot") + name + std::to_string(i), fire, fire + 1.1f, Galleon + Guns[i], to, 5);
    }
    Hit(cut, target.name, at + 1.1f);
    Hit(cut, target.name, at + 1.6f);
}
}  // namespace

void BuildSiegeScene(engine::Scene& scene) {
    Stage stage(scene, {.title = "Siege!", .fieldOfView = 55});
    world::Place director = stage.Director();
    const std::vector<CastlePiece> castle = BuildCastle(stage, Centre);
    BuildStones(stage, 12);

    world::Place galleon = director.Add("Galleon").At(Galleon);
    galleon.Add("Hull").Shows(stage.Model("Ships/Galleon"), stage.looks.model);
    for (int i = 0; i < 3; ++i) {
        world::Place gun = galleon.Add("Gun" + std::to_string(i)).At(Guns[i]);
        stage.Effect(gun, "Flash", {0, 0, 0}, Flash(), {-10, 0, 0});
        stage.Effect(gun, "Smoke", {0, 0, 0.6f}, Smoke(1.8f), {-25, 0, 0});
    }
    for (const char* volley : {"A", "B", "C", "D", "E"}) {
        for (int i = 0; i < 3; ++i) {
            director.Add(std::string("Shot") + volley + std::to_string(i))
                .Shows(stage.Model("Scenario/Cannonball"), stage.looks.model)
                .Hidden();
        }
    }
    director.Add("CastleShot").Shows(stage.Model("Scenario/Cannonball"), stage.looks.model).Hidden();
    stage.Effect(director, "NearMiss", {3, 0.2f, 7}, Splash());
    stage.Effect(director, "Loot", castle[0].at + engine::Vec3(0, 2, -3), Sparkle());

    const CastlePiece& keep = castle[0];
    const CastlePiece& frontLeft = castle[1];
    const CastlePiece& frontRight = castle[2];
    const CastlePiece& frontWall = castle[5];

    Cut cut(Length);
    // The galleon rides the swell.
    for (int i = 0; i <= 7; ++i) {
        cut.Turn("Galleon", 2.0f * static_cast<float>(i), {0, 0, i % 2 == 0 ? -2.5f : 2.5f});
    }
    Volley(cut, 1.2f, frontLeft, "A");
    cut.Burst(2.6f, frontRight.name + "/Flash", 20)
        .Arc("CastleShot", 2.6f, 4.0f, frontRight.at + engine::Vec3(0, 8, -1), {3, 0, 7}, 6)
        .Burst(4.0f, "NearMiss", 45);
    Volley(cut, 3.8f, frontLeft, "B");
    Topple(cut, frontLeft, Centre + engine::Vec3(0, 0, 0), 5.2f, {-28, 0, 14}, 0, 4);
    Volley(cut, 6.2f, frontWall, "C");
    Topple(cut, frontWall, Centre, 7.5f, {-30, 0, 0}, 4, 3);
    Volley(cut, 8.0f, keep, "D");
    cut.Emit(9.2f, "KeepFire");
    Volley(cut, 9.4f, frontRight, "E");
    Topple(cut, frontRight, Centre, 10.7f, {-24, 0, -16}, 7, 5);
    cut.Burst(12.0f, "Loot", 60).Burst(12.6f, "Loot", 60);
    cut.Camera(0, 4.5f, {-34, 9, -24}, {-18, 5, -10}, {0, 7, 30}, {-5, 8, 28})
        .Camera(4.5f, 9.5f, {-18, 5, -10}, {14, 10, -6}, {-5, 8, 28}, {0, 8, 30})
        .Camera(9.5f, Length, {14, 10, -6}, {-6, 24, -20}, {0, 8, 30}, {0, 4, 32});
    stage.Roll(cut);
}

}  // namespace content::scenarios
