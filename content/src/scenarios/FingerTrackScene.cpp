// Scene 8, the finger track: a pointing hand draws a way across the water
// from the galleon to a treasure island, and the path builds itself under
// it, stone after stone dropping into place; the hand taps the chest at the
// end, which bursts with gold, and a ripple runs back along the stones.

#include <cmath>
#include <vector>

#include "game/scenario/PathwayAnimationView.h"
#include "math/Rotation.h"
#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

namespace {
constexpr float Length = 12.5f;
constexpr int Stones = 16;
constexpr float PerStone = 0.25f;  // between one stone's drop and the next
constexpr float ShowAt = 0.8f;     // when the path starts to build
constexpr float Settle = 0.45f;    // a stone's drop and bounce
constexpr float Lift = 0.12f;      // the top of a stone above its place

// A curve from the galleon's side to the island's beach.
engine::Vec3 PathPoint(float t) {
    const engine::Vec3 a{-6, 0.3f, -1}, b{6, 0.3f, -4}, c{12, 0.3f, 11};
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
}
engine::Vec3 StoneAt(int i) {
    return PathPoint(static_cast<float>(i - 1) / (Stones - 1));
}
// When stone i has landed.
float Landed(int i) {
    return ShowAt + PerStone * static_cast<float>(i) + Settle;
}
}  // namespace

void BuildFingerTrackScene(engine::Scene& scene) {
    Stage stage(scene, {.title = "Finger Track", .waveAmplitude = 0.15f});
    world::Place director = stage.Director();
    world::Place galleon = director.Add("Galleon").At({-17, 0, -3}).Turned({0, -12, 0});
    galleon.Add("Hull").Shows(stage.Model("Ships/Galleon"), stage.looks.model);
    director.Add("Island")
        .At({25, 0, 23})
        .Turned({0, 60, 0})
        .Shows(stage.Model("Islands/PalmIsland"), stage.looks.model);

    world::Place path = director.Add("Path");
    auto& pathway = path.With<Game::PathwayAnimationView>();
    pathway.timePerSegment = PerStone;
    for (int i = 1; i <= Stones; ++i) {
        const engine::Vec3 along = StoneAt(std::min(i + 1, Stones)) - StoneAt(std::max(i - 1, 1));
        const float yaw = std::atan2(along.x, along.z) * 180 / 3.14159265f;
        path.Add("Stone" + std::to_string(i))
            .At(StoneAt(i))
            .Turned({0, yaw + 90, 0})
            .Shows(stage.Model("Scenario/PathStone"), stage.looks.model);
    }
    const engine::Vec3 end = StoneAt(Stones);
    const engine::Vec3 chestAt = end + engine::Vec3(0.6f, Lift, 1.6f);
    director.Add("Landing")
        .At(end + engine::Vec3(0.6f, -0.1f, 1.6f))
        .Scaled(1.8f)
        .Shows(stage.Model("Scenario/PathStone"), stage.looks.model);
    director.Add("Chest")
        .At(chestAt)
        .Turned({0, 200, 0})
        .Scaled(0)
        .Shows(stage.Model("Treasure/Chest"), stage.looks.model);
    director.Add("Gold")
        .At(chestAt + engine::Vec3(0, 0.3f, 0))
        .Scaled(0)
        .Shows(stage.Model("Treasure/MoneyPile"), stage.looks.model);
    stage.Effect(director, "Glints", chestAt + engine::Vec3(0, 0.6f, 0), Sparkle());
    director.Add("Pointer").Scaled(1.6f).Shows(stage.Model("Scenario/Pointer"), stage.looks.model);

    Cut cut(Length);
    cut.At(ShowAt, "Build the path", [](engine::Node& node) {
        node.Find("Path")->GetComponent<Game::PathwayAnimationView>()->ShowAnimated();
    });
    // The hand taps each stone as it lands, hopping between them.
    cut.Place("Pointer", 0, StoneAt(1) + engine::Vec3(0, 2.5f, 0));
    for (int i = 1; i <= Stones; ++i) {
        const engine::Vec3 top = StoneAt(i) + engine::Vec3(0, Lift + 0.05f, 0);
        cut.Place("Pointer", Landed(i) - PerStone * 0.5f, top + engine::Vec3(0, 0.9f, 0))
            .Place("Pointer", Landed(i), top);
    }
    const float tap = Landed(Stones) + 0.9f;
    cut.Place("Pointer", tap - 0.4f, chestAt + engine::Vec3(0, 2.2f, 0))
        .Place("Pointer", tap, chestAt + engine::Vec3(0, 0.9f, 0))
        .Place("Pointer", tap + 0.5f, chestAt + engine::Vec3(-1.5f, 3.5f, -1))
        .Place("Pointer", tap + 1.2f, chestAt + engine::Vec3(-4, 7, -3))
        .Hide("Pointer", tap + 1.25f);
    cut.Size("Chest", Landed(Stones) - 0.3f, 0)
        .Size("Chest", Landed(Stones), 1.9f)
        .Size("Chest", Landed(Stones) + 0.2f, 1.6f);
    cut.Size("Gold", tap, 0).Size("Gold", tap + 0.3f, 1.4f).Size("Gold", tap + 0.5f, 1.1f);
    cut.Burst(tap + 0.05f, "Glints", 60).Burst(tap + 0.8f, "Glints", 40).Burst(tap + 1.6f, "Glints", 40);
    cut.At(tap + 1.4f, "Ripple along the path", [](engine::Node& node) {
        auto* pathway = node.Find("Path")->GetComponent<Game::PathwayAnimationView>();
        for (int i = Stones; i >= 1; --i) {
            pathway->ScaleUp(i);
        }
    });
    cut.Camera(0, 5, {-16, 22, -26}, {-6, 17, -22}, {0, 0, 2}, {3, 0, 3})
        .Camera(5, 8.5f, {-6, 17, -22}, {2, 9, -8}, {3, 0, 3}, chestAt)
        .Camera(8.5f, Length, {2, 9, -8}, {-10, 14, -20}, chestAt, {4, 0, 4});
    stage.Roll(cut);
}

}  // namespace content::scenarios
