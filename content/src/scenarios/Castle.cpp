/*
 * Stands the castle's pieces as nodes below the director, then keys their hits and falls into a
 * Cut. BuildCastle and BuildStones make the nodes; Hit and Topple touch no node and only write
 * keys and events under the names those two gave out. A name or stone number without a matching
 * node therefore shows only when the timeline plays.
 */
#include "scenarios/Castle.h"

#include <cmath>

#include "scenarios/Effects.h"

namespace content::scenarios {

namespace {
constexpr float Top = 4.6f;           // the island's flat top above the water
constexpr float IslandReach = 10.5f;  // how far from the middle the top holds a stone
constexpr float Crumble = 2.0f;       // seconds a piece takes to go down
constexpr float Sink = 10;            // deeper than the tallest piece is high
}  // namespace

// The order of the returned list matters: the keep is 0, the towers 1 to 4, the front and back
// walls 5 to 8, the side walls 9 to 12. The fire below and the destruction scene's order of fall
// pick pieces by these indices.
std::vector<CastlePiece> BuildCastle(const Stage& stage, const engine::Vec3& centre) {
    world::Place director = stage.Director();
    director.Add("Island").At(centre).Shows(stage.Model("Scenario/CastleIsland"), stage.looks.model);
    const engine::Vec3 foot = centre + engine::Vec3(0, Top, 0);
    std::vector<CastlePiece> pieces = {{"Keep", foot + engine::Vec3(0, 0, 2), 0}};
    int tower = 0;
    for (float z : {-7.0f, 7.0f}) {
        for (float x : {-8.0f, 8.0f}) {
            pieces.push_back({"Tower" + std::to_string(tower++), foot + engine::Vec3(x, 0, z), 0});
        }
    }
    // The yaw turns a wall's local -Z away from the middle (0 on the -Z side, 180 on the +Z side),
    // so the flash at local z -1.5 sits on its outer face.
    int wall = 0;
    for (float z : {-7.0f, 7.0f}) {
        for (float x : {-3.4f, 3.4f}) {
            pieces.push_back(
                {"Wall" + std::to_string(wall++), foot + engine::Vec3(x, 0, z), z < 0 ? 0.0f : 180.0f});
        }
    }
    // The count runs on from the loop above, so the side walls are Wall4 to Wall7.
    for (float x : {-8.0f, 8.0f}) {
        for (float z : {-3.3f, 3.3f}) {
            pieces.push_back(
                {"Wall" + std::to_string(wall++), foot + engine::Vec3(x, 0, z), x < 0 ? 90.0f : -90.0f});
        }
    }
    for (const CastlePiece& piece : pieces) {
        const std::string model = piece.name == "Keep"              ? "Scenario/CastleKeep"
                                  : piece.name.starts_with("Tower") ? "Scenario/CastleTower"
                                                                    : "Scenario/CastleWall";
        world::Place place = director.Add(piece.name).At(piece.at).Turned({0, piece.yaw, 0});
        place.Add("Stonework").Shows(stage.Model(model), stage.looks.model);
        stage.Effect(place, "Flash", {0, 4, -1.5f}, Flash(), {-20, 180, 0});
        // In the world, so the cloud stays where the piece stood as it goes down.
        stage.Effect(director, piece.name + "Dust", piece.at + engine::Vec3(0, 1.5f, 0), Dust());
    }
    stage.Effect(director, "KeepFire", pieces[0].at + engine::Vec3(0, 7, 0), Fire());
    return pieces;
}

// Sizes cycle through 0.6, 0.7, 0.8 and 0.9. The stones stay hidden until an arc shows them, so
// count must cover the highest number a Topple uses.
void BuildStones(const Stage& stage, int count) {
    world::Place director = stage.Director();
    for (int i = 0; i < count; ++i) {
        director.Add("Stone" + std::to_string(i))
            .Scaled(0.6f + 0.1f * static_cast<float>(i % 4))
            .Shows(stage.Model("Scenario/CastleStone"), stage.looks.model)
            .Hidden();
    }
}

// The flash is a child of the piece and moves with it; the dust is a sibling node, hence no slash
// in its path.
void Hit(Cut& cut, const std::string& name, float at) {
    cut.Burst(at, name + "/Flash", 16).Burst(at, name + "Dust", 10);
}

// Give each fall its own range of stones: two falls sharing a number would mix their keys in one
// track.
void Topple(Cut& cut, const CastlePiece& piece, const engine::Vec3& centre, float at,
            const engine::Vec3& turn, int firstStone, int stones) {
    // These keys at 0 match the glide's first ones, so blending between them leaves the piece
    // still until it falls.
    const engine::Vec3 standing{0, piece.yaw, 0};
    cut.Place(piece.name, 0, piece.at).Turn(piece.name, 0, standing);
    // It crumbles into its own footing, leaning as it goes.
    cut.Glide(piece.name, at, at + Crumble, piece.at, piece.at + engine::Vec3(0, -Sink, 0), standing,
              standing + turn);
    cut.Hide(piece.name, at + Crumble);
    // Spread over the fall, the bursts total 100, which with the 10 from Hit stays below the 160
    // particles Dust allows.
    cut.Burst(at, piece.name + "Dust", 30)
        .Burst(at + 0.7f, piece.name + "Dust", 40)
        .Burst(at + 1.4f, piece.name + "Dust", 30);
    for (int i = 0; i < stones; ++i) {
        const float angle = 2.4f * static_cast<float>(i) + piece.yaw;
        // Out from the piece, but on the island's top.
        engine::Vec3 land = piece.at + engine::Vec3(std::cos(angle) * 5, 0, std::sin(angle) * 3 - 3) - centre;
        // Flattened first, so that the reach is measured along the ground only. A tower at (8, -7)
        // from the centre with yaw 0 throws its first stone to (13, -10), 16.4 out, which is
        // scaled back to about (8.3, -6.4).
        land.y = 0;
        if (const float far = glm::length(land); far > IslandReach) {
            land *= IslandReach / far;
        }
        land += centre + engine::Vec3(0, Top + 0.3f, 0);
        const std::string stone = "Stone" + std::to_string(firstStone + i);
        const float start = at + 0.15f * static_cast<float>(i);
        const float end = start + 1.1f;
        // Arc ends with a Hide at the landing time. The Show below has the same time and must be
        // called after it, to come later in the track.
        cut.Arc(stone, start, end, piece.at + engine::Vec3(0, 5, 0), land, 3);
        cut.Turn(stone, start, {0, 0, 0}).Turn(stone, end, {170, 40.0f * static_cast<float>(i), 90});
        // It rests where it fell, among the rubble.
        cut.Show(stone, end);
    }
}

}  // namespace content::scenarios
