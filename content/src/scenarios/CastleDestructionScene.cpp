// Scene 7, the castle destruction: a shore battery of three guns on a pier
// fires in turn at the castle across the water, and the castle falls apart
// piece by piece, towers and walls toppling, until the keep comes down in a
// great cloud of dust.

#include "scenarios/Castle.h"
#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

namespace {
constexpr float Length = 13;
constexpr engine::Vec3 Centre{0, 0, 30};
constexpr float GunXs[] = {-4, 0, 4};
constexpr float GunY = 1;
constexpr float GunZ = -4;
// The muzzle in the gun's own space (it is turned to face the castle).
constexpr engine::Vec3 Muzzle{0, 0.83f, -1.15f};

engine::Vec3 GunAt(int gun) {
    return {GunXs[gun], GunY, GunZ};
}

// One gun fires at a piece: it flashes, smokes and kicks back; its shot lands.
void Fire(Cut& cut, int gun, float at, const CastlePiece& target, const std::string& shot) {
    const std::string path = "Cannon" + std::to_string(gun);
    cut.Burst(at, path + "/Flash", 16).Burst(at, path + "/Smoke", 20);
    cut.Place(path, at, GunAt(gun)).Place(path, at + 0.08f, GunAt(gun) + engine::Vec3(0, 0, -0.6f));
    cut.Place(path, at + 0.6f, GunAt(gun));
    const engine::Vec3 muzzle = GunAt(gun) + engine::Vec3(0, Muzzle.y, -Muzzle.z);
    cut.Arc(shot, at, at + 1.0f, muzzle, target.at + engine::Vec3(0, 3, -1), 6);
    Hit(cut, target.name, at + 1.0f);
}
}  // namespace

void BuildCastleDestructionScene(engine::Scene& scene) {
    Stage stage(scene, {.title = "Castle Destruction"});
    world::Place director = stage.Director();
    const std::vector<CastlePiece> castle = BuildCastle(stage, Centre);
    BuildStones(stage, 30);
    director.Add("Pier").At({0, 0, GunZ}).Shows(stage.Model("Scenario/Dock"), stage.looks.model);
    for (int gun = 0; gun < 3; ++gun) {
        world::Place cannon = director.Add("Cannon" + std::to_string(gun)).At(GunAt(gun)).Turned({0, 180, 0});
        cannon.Add("Gun").Shows(stage.Model("Scenario/Cannon"), stage.looks.model);
        stage.Effect(cannon, "Flash", Muzzle, Flash(), {-10, 180, 0});
        stage.Effect(cannon, "Smoke", Muzzle + engine::Vec3(0, 0, -0.4f), Smoke(1.6f), {-30, 180, 0});
    }
    // The order of the fall: the front first, the keep last.
    const int order[] = {1, 5, 2, 6, 9, 3, 10, 4, 7, 11, 8, 12, 0};
    for (size_t i = 0; i < std::size(order); ++i) {
        director.Add("Shot" + std::to_string(i))
            .Shows(stage.Model("Scenario/Cannonball"), stage.looks.model)
            .Hidden();
    }
    stage.Effect(director, "Collapse", castle[0].at + engine::Vec3(0, 2, 0), Dust());

    Cut cut(Length);
    int stone = 0;
    for (size_t i = 0; i < std::size(order); ++i) {
        const CastlePiece& piece = castle[static_cast<size_t>(order[i])];
        const bool keep = order[i] == 0;
        const float at = 1.0f + 0.72f * static_cast<float>(i);
        Fire(cut, static_cast<int>(i % 3), at, piece, "Shot" + std::to_string(i));
        const engine::Vec3 fall =
            keep ? engine::Vec3(-12, 0, 8)
                 : engine::Vec3(i % 2 == 0 ? -30.0f : -22.0f, 0, i % 3 == 0 ? 14.0f : -14.0f);
        const int stones = keep ? 6 : 2;
        Topple(cut, piece, Centre, at + 1.0f, fall, stone, stones);
        stone += stones;
    }
    cut.Emit(8.4f, "KeepFire").StopEmitting(11.4f, "KeepFire");
    cut.Burst(10.8f, "Collapse", 60).Burst(11.6f, "Collapse", 50);
    cut.Camera(0, 4.5f, {-7, 5, -17}, {-2, 6, -14}, {0, 8, 28}, {0, 7, 28})
        .Camera(4.5f, 9.5f, {-2, 6, -14}, {16, 10, 2}, {0, 7, 28}, {0, 6, 30})
        .Camera(9.5f, Length, {16, 10, 2}, {-4, 22, -14}, {0, 6, 30}, {0, 4, 30});
    stage.Roll(cut);
}

}  // namespace content::scenarios
