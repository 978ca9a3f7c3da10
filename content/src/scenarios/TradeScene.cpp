// Scene 6, the trade: the galleon sails into a harbour and moors at the
// pier; crates, barrels and sacks swing ashore one after another, and the
// merchants' gold piles up on the pier in a shower of glints.

#include <array>

#include "scenarios/Effects.h"
#include "scenarios/Scenarios.h"
#include "scenarios/Stage.h"

namespace content::scenarios {

namespace {
constexpr float Length = 12;
// The galleon's resting place; its approach and the cargo's starting points on deck are both
// measured from here.
constexpr engine::Vec3 Moored{-1, 0, 0.5f};

struct Cargo {
    const char* model;
    float x;  // along the ship and the pier
};
// The order is the order of unloading, and the last two entries form a second row on the pier, so
// moving an entry changes both its time and its place.
constexpr std::array<Cargo, 6> Load = {{{"Decorations/Crate", -4},
                                        {"Decorations/Barrel", -1.5f},
                                        {"Decorations/Sacks", 1},
                                        {"Decorations/Crate", 3.5f},
                                        {"Decorations/Barrel", -3},
                                        {"Decorations/Crate", 0}}};
}  // namespace

void BuildTradeScene(engine::Scene& scene) {
    // Calmer than the default amplitude of 0.22; settings not named here keep their defaults.
    Stage stage(scene, {.title = "Trade", .waveAmplitude = 0.12f});
    world::Place director = stage.Director();
    director.Add("Harbour").At({0, 0, 24}).Shows(stage.Model("Scenario/CastleIsland"), stage.looks.model);
    director.Add("Warehouse").At({-5, 4.6f, 17}).Shows(stage.Model("Scenario/Warehouse"), stage.looks.model);
    director.Add("Storehouse")
        .At({5.5f, 4.6f, 19})
        .Turned({0, -12, 0})
        .Shows(stage.Model("Scenario/Warehouse"), stage.looks.model);
    director.Add("Shore")
        .At({40, 0, 44})
        .Turned({0, 30, 0})
        .Shows(stage.Model("Islands/PalmIsland"), stage.looks.model);
    director.Add("Pier").At({0, 0, 6}).Shows(stage.Model("Scenario/Dock"), stage.looks.model);
    // At least one entry has to spell out std::pair, since the list's element type is deduced from
    // it. The merchants can share one name because the cut never addresses them.
    for (auto [x, yaw] : {std::pair{-5.0f, 160.0f}, {2.5f, 200.0f}, {5.5f, 170.0f}}) {
        director.Add("Merchant")
            .At({x, 1, 6.8f})
            .Turned({0, yaw, 0})
            .Shows(stage.Model("Characters/Sailor"), stage.looks.model);
    }

    // Must equal the start of the glide below, 41 units back along x from the mooring.
    world::Place galleon = director.Add("Galleon").At(Moored + engine::Vec3(-41, 0, 0));
    galleon.Add("Hull").Shows(stage.Model("Ships/Galleon"), stage.looks.model);
    stage.Effect(galleon, "Wake", {11, 0.2f, 0}, Bubbles(), {-30, 90, 0});

    // Goods gets no position or turn of its own, so arcs worked out in the director's space also
    // hold for the cargo under it.
    world::Place pier = director.Add("Goods");
    for (size_t i = 0; i < Load.size(); ++i) {
        pier.Add("Cargo" + std::to_string(i)).Shows(stage.Model(Load[i].model), stage.looks.model).Hidden();
    }
    for (int i = 0; i < 2; ++i) {
        // Scale 0 keeps the gold out of sight until its Size keys; the glints hang from the
        // director, clear of that scale.
        director.Add("Gold" + std::to_string(i))
            .At({-1.5f + 3.0f * static_cast<float>(i), 1, 6.6f})
            .Scaled(0)
            .Shows(stage.Model("Treasure/MoneyPile"), stage.looks.model);
        stage.Effect(director, "Glints" + std::to_string(i),
                     {-1.5f + 3.0f * static_cast<float>(i), 1.4f, 6.6f}, Sparkle());
    }
    director.Add("Chest").At({0, 1, 7.2f}).Scaled(0).Shows(stage.Model("Treasure/Chest"), stage.looks.model);

    Cut cut(Length);
    // The ship is still at 4.8, just before the first cargo leaves the deck at 5.0; the wake stops
    // a little earlier, as it slows into the berth.
    cut.Glide("Galleon", 0, 4.8f, Moored + engine::Vec3(-41, 0, 0), Moored, {0, 0, 0}, {0, 0, 0})
        .Emit(0.1f, "Galleon/Wake")
        .StopEmitting(4.2f, "Galleon/Wake");
    for (size_t i = 0; i < Load.size(); ++i) {
        // Each flight lasts 0.8 seconds and starts 0.65 after the one before, so two overlap for
        // 0.15. The last leaves at 8.25 and lands at 9.05, ahead of the first gold at 9.2.
        const float start = 5.0f + 0.65f * static_cast<float>(i);
        const engine::Vec3 deck = Moored + engine::Vec3(Load[i].x, 2.4f, 0);
        // Items 4 and 5 land nearer the ship and 0.9 further along, in front of the first row and
        // not inside it: the barrel at x -3 comes down at -2.1, between those at -4 and -1.5.
        const engine::Vec3 ashore{Load[i].x + (i >= 4 ? 0.9f : 0.0f), 1, i >= 4 ? 5.0f : 5.6f};
        const std::string path = "Goods/Cargo" + std::to_string(i);
        // The Show at the landing time is there so that the piece stays in view on the pier once
        // its arc is done.
        cut.Arc(path, start, start + 0.8f, deck, ashore, 3.5f).Show(path, start + 0.8f);
    }
    for (int i = 0; i < 2; ++i) {
        const float at = 9.2f + 0.8f * static_cast<float>(i);
        const std::string gold = "Gold" + std::to_string(i);
        // Grows past its final size and settles back, which reads as a pop: the first pile is 0 at
        // 9.2, 1.7 at 9.5 and 1.4 at 9.7.
        cut.Size(gold, at, 0).Size(gold, at + 0.3f, 1.7f).Size(gold, at + 0.5f, 1.4f);
        cut.Burst(at + 0.1f, "Glints" + std::to_string(i), 40);
    }
    // Follows the second pile, which settles at 10.5, so the chest is the last thing to appear.
    cut.Size("Chest", 10.6f, 0).Size("Chest", 10.9f, 1.6f).Size("Chest", 11.1f, 1.3f);
    // Alongside the galleon as it comes in, round its bow, and down the pier
    // to the gold.
    cut.Camera(0, 5, {-54, 9, -24}, {-10, 10, -26}, {-42, 3, 2}, {0, 3, 6})
        .Camera(5, 7.2f, {-10, 10, -26}, {26, 9, -8}, {0, 3, 6}, {2, 2, 5.5f})
        .Camera(7.2f, 9.4f, {26, 9, -8}, {18, 8, 12}, {2, 2, 5.5f}, {-1, 1.5f, 5.5f})
        .Camera(9.4f, Length, {18, 8, 12}, {10, 7, 13}, {-1, 1.5f, 5.5f}, {0, 1.2f, 6.8f});
    stage.Roll(cut);
}

}  // namespace content::scenarios
