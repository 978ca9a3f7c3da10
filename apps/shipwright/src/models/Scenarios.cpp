// The scenario scenes' models: the enemy ship, the castle in pieces that can
// fall apart, the island it stands on, the shore battery, the harbour, the
// path's stones and the pointing hand.

#include <cmath>

#include "kit/Catalogue.h"
#include "kit/Palette.h"
#include "models/Models.h"
#include "models/Pieces.h"
#include "models/ScenarioModels.h"

namespace shipwright {

namespace {

// Assembles the scenario models from primitives and shared pieces, in metres, with gates, windows
// and muzzles towards -Z. Each Build function starts from an empty Shape and returns it by value,
// and ScenarioRecipes pairs the functions with their catalogue names. The enemy ship takes another
// path: it is the finished brig, copied triangle by triangle through Recoloured, with EnemyColour
// choosing each new colour. No state is kept between calls, so the models can be built in any
// order.
constexpr float Pi = 3.14159265f;
constexpr engine::Color Stone = Hex(0xC9BFA8);
constexpr engine::Color StoneDark = Hex(0xA39880);
constexpr engine::Color Slate = Hex(0x3A3F4E);
constexpr engine::Color Pitch = Hex(0x2A2624);
constexpr engine::Color Soot = Hex(0x34343C);

// The cream of sails and trims, the gold of stripes.
bool IsCream(const Color& c) {
    // The three colour tests work on channels from 0 to 1 and cannot overlap: cream needs blue
    // above 0.6 and gold below 0.4, while paint keeps red under 0.6, below both of the others.
    // EnemyColour may therefore ask them in any order.
    return c.r > 0.8f && c.g > 0.75f && c.b > 0.6f;
}
bool IsGold(const Color& c) {
    return c.r > 0.7f && c.g > 0.5f && c.g < 0.85f && c.b < 0.4f;
}
// Matches a mid-dark red-brown band. A change to the brig's paint in the palette can move it out
// of this range, and the hull would then keep its own colour.
bool IsPaint(const Color& c) {
    return c.r > 0.4f && c.r < 0.6f && c.g > 0.25f && c.g < 0.35f && c.b < 0.2f;
}

// A copy of a shape with its colours changed face by face.
Shape Recoloured(const Shape& source, Color (*recolour)(const Color&)) {
    Shape shape;
    const engine::Mesh& mesh = source.Mesh();
    // Testing i + 2 against the size skips an incomplete last triangle and also copes with an
    // empty mesh, where size() - 2 would wrap round to a huge number.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        shape.Face({mesh.positions[a], mesh.positions[b], mesh.positions[c]}, recolour(mesh.colors[a]),
                   mesh.normals[a]);
    }
    // Markers are not part of the triangles and have to be carried over separately, or the copy
    // would lose its named positions.
    for (const Marker& marker : source.Markers()) {
        shape.AddMarker(marker.name, marker.position);
    }
    return shape;
}

Color EnemyColour(const Color& c) {
    if (IsCream(c)) {
        // The average brightness less 0.9 becomes the shading, so lighter and darker creams stay
        // distinct as soot. A cream of 0.95, 0.9, 0.8 averages 0.883 and gives about -0.017.
        return Shade(Soot, (c.r + c.g + c.b) / 3.0f - 0.9f);
    }
    if (IsGold(c)) {
        return Palette::Red;
    }
    if (IsPaint(c)) {
        return Pitch;
    }
    return c;
}

// Merlons round a circle at a height: the battlements of a tower.
void AddRoundBattlements(Shape& shape, const Vec3& centre, float radius, int merlons) {
    for (int i = 0; i < merlons; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(merlons);
        const Vec3 at = centre + Vec3(std::cos(a) * radius, 0.3f, std::sin(a) * radius);
        // Turning by -a, in degrees, points the block's local X outwards, so its 0.45 side is the
        // depth and its 0.7 side follows the circle.
        shape.Place(Move(at) * TurnY(-a * 180 / Pi), [&] {
            shape.BoxAt({0, 0, 0}, {0.45f, 0.6f, 0.7f}, Stone);
        });
    }
}

// A row of merlons along X on top of a wall.
void AddWallBattlements(Shape& shape, float fromX, float toX, float top, float z, float thickness) {
    // Merlons are 0.5 wide at a step of 0.9. From -3 to 3 they stand at -2.65, -1.75 and so on up
    // to 2.75, seven in all. The limit of toX - 0.2 lets the last one pass the end by less than
    // 0.05.
    for (float x = fromX + 0.35f; x < toX - 0.2f; x += 0.9f) {
        shape.BoxAt({x, top + 0.3f, z}, {0.5f, 0.6f, thickness}, Stone);
    }
}

// A narrow dark window on the -Z face of a wall.
void AddSlit(Shape& shape, const Vec3& centre, float height) {
    shape.Face({centre + Vec3(-0.14f, -height / 2, 0), centre + Vec3(0.14f, -height / 2, 0),
                centre + Vec3(0.14f, height / 2, 0), centre + Vec3(-0.14f, height / 2, 0)},
               Palette::Ink, {0, 0, -1});
}

}  // namespace

// Only names the builders; none of them runs here. A new model needs its declaration in the header
// and an entry in this list.
std::vector<ModelRecipe> ScenarioRecipes() {
    return {
        {"Scenario/EnemyShip", BuildEnemyShip},
        {"Scenario/CastleTower", BuildCastleTower},
        {"Scenario/CastleWall", BuildCastleWall},
        {"Scenario/CastleKeep", BuildCastleKeep},
        {"Scenario/CastleStone", BuildCastleStone},
        {"Scenario/CastleIsland", BuildCastleIsland},
        {"Scenario/Cannon", BuildCannon},
        {"Scenario/Cannonball", BuildCannonball},
        {"Scenario/Dock", BuildDock},
        {"Scenario/Warehouse", BuildWarehouse},
        {"Scenario/PathStone", BuildPathStone},
        {"Scenario/Pointer", BuildPointer},
    };
}

Shape BuildEnemyShip() {
    // The copy owns its faces and markers, so the temporary brig can go as soon as this returns.
    return Recoloured(BuildShip(2), EnemyColour);
}

Shape BuildCastleTower() {
    Shape shape;
    const float radius = 1.6f;
    const float height = 7.0f;
    shape.Cylinder({0, 0, 0}, 0.6f, radius + 0.3f, radius + 0.1f, 10, StoneDark);
    shape.Cylinder({0, 0.6f, 0}, height - 0.6f, radius, radius * 0.92f, 10, Stone);
    // A ring of corbels carries the wider battlement walk.
    shape.Cylinder({0, height, 0}, 0.5f, radius * 0.95f, radius + 0.25f, 10, StoneDark);
    // The merlons are 0.45 deep on a circle of 1.65, so they cover 1.425 to 1.875 and leave room
    // inside for the roof, whose foot has a radius of 1.36.
    AddRoundBattlements(shape, {0, height + 0.5f, 0}, radius + 0.05f, 9);
    shape.Cylinder({0, height + 0.5f, 0}, 0.05f, radius * 0.9f, radius * 0.9f, 10, StoneDark);
    // The cone starts at 7.4, below the walk's surface at 7.55, which hides its foot. Its tip is
    // at 9.6, and the flag starts at 9.5 so that no gap shows under the pole.
    shape.Cylinder({0, height + 0.4f, 0}, 2.2f, radius * 0.85f, 0, 10, Palette::Red);
    for (float y : {2.4f, 4.6f}) {
        AddSlit(shape, {0, y, -radius - 0.02f}, 0.8f);
    }
    AddFlag(shape, {0, height + 2.5f, 0}, 1.6f, Palette::Red);
    return shape;
}

Shape BuildCastleWall() {
    Shape shape;
    const float length = 6, height = 4.2f, thickness = 1.0f;
    shape.Box({-length / 2, 0, -thickness / 2}, {length / 2, 0.5f, thickness / 2}, StoneDark);
    shape.Box({-length / 2, 0.5f, -thickness / 2 + 0.05f}, {length / 2, height, thickness / 2 - 0.05f},
              Stone);
    // Courses of darker stone so the wall reads as built.
    for (float y : {1.4f, 2.5f, 3.6f}) {
        // The courses stand 0.02 out from the wall's faces and 0.01 past its ends; at equal depth
        // the two stones would flicker against each other.
        shape.Box({-length / 2 - 0.01f, y, -thickness / 2 + 0.03f},
                  {length / 2 + 0.01f, y + 0.1f, thickness / 2 - 0.03f}, StoneDark);
    }
    AddWallBattlements(shape, -length / 2, length / 2, height, -thickness / 2 + 0.2f, 0.4f);
    return shape;
}

Shape BuildCastleKeep() {
    Shape shape;
    const Vec3 size{5, 6.5f, 5};
    shape.Box({-size.x / 2 - 0.2f, 0, -size.z / 2 - 0.2f}, {size.x / 2 + 0.2f, 0.6f, size.z / 2 + 0.2f},
              StoneDark);
    shape.Box({-size.x / 2, 0.6f, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, Stone);
    // AddWallBattlements runs along X only, so just the front and back edges get merlons.
    AddWallBattlements(shape, -size.x / 2, size.x / 2, size.y, -size.z / 2 + 0.2f, 0.4f);
    AddWallBattlements(shape, -size.x / 2, size.x / 2, size.y, size.z / 2 - 0.2f, 0.4f);
    // A gate of dark wood under a stone lintel, and windows above it.
    shape.Face({{-0.9f, 0.6f, -size.z / 2 - 0.02f},
                {0.9f, 0.6f, -size.z / 2 - 0.02f},
                {0.9f, 2.6f, -size.z / 2 - 0.02f},
                {-0.9f, 2.6f, -size.z / 2 - 0.02f}},
               Palette::WoodDark, {0, 0, -1});
    // Spans 2.6 to 2.9 in height, resting on the gate's upper edge, and reaches 0.2 past the gate
    // on either side.
    shape.BoxAt({0, 2.75f, -size.z / 2 - 0.1f}, {2.2f, 0.3f, 0.2f}, StoneDark);
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        AddSlit(shape, {x, 4.4f, -size.z / 2 - 0.02f}, 0.9f);
    }
    // Here x and z are signs that pick a corner, not positions.
    for (float x : {-1, 1}) {
        for (float z : {-1, 1}) {
            const Vec3 corner{x * size.x / 2, 0, z * size.z / 2};
            shape.Cylinder(corner, size.y + 1.2f, 0.8f, 0.75f, 8, Stone);
            shape.Cylinder(corner + Vec3(0, size.y + 1.2f, 0), 1.4f, 0.85f, 0, 8, Palette::Red);
        }
    }
    AddFlag(shape, {0, size.y, 0}, 2.6f, Palette::Red);
    return shape;
}

Shape BuildCastleStone() {
    Shape shape;
    // Centred on the origin, unlike the buildings that stand on theirs, so a turn spins the stone
    // about its middle.
    shape.BoxAt({0, 0, 0}, {1.0f, 0.7f, 0.8f}, Stone);
    shape.BoxAt({0, 0.36f, 0}, {0.9f, 0.04f, 0.7f}, StoneDark);
    return shape;
}

Shape BuildCastleIsland() {
    Shape shape;
    // Rock stacked in rings that narrow upwards, a beach at the foot.
    shape.Cylinder({0, -1.2f, 0}, 1.4f, 17, 16, 14, Palette::Sand);
    // Each layer starts where the one below ends: 0.2, 2.7, 4.3. The grass ends at 4.6, the height
    // for anything placed on the island.
    shape.Cylinder({0, 0.2f, 0}, 2.5f, 14.5f, 13, 12, Palette::Rock);
    shape.Cylinder({0, 2.7f, 0}, 1.6f, 13, 12.2f, 12, Palette::RockDark);
    shape.Cylinder({0, 4.3f, 0}, 0.3f, 12.4f, 12, 12, Palette::Grass);
    // The entries are x, z and radius. The first spells out std::tuple so that the plain braces
    // after it take the same type.
    for (auto [x, z, r] : {std::tuple{-11.5f, -7.0f, 1.6f}, {12.5f, -4.0f, 1.3f}, {9.0f, 10.0f, 1.8f}}) {
        shape.Ball({x, 0.4f, z}, {r, r * 0.7f, r}, 6, 3, Palette::RockDark);
    }
    // A stair of stone from the beach up the front face.
    for (int step = 0; step < 6; ++step) {
        const float s = static_cast<float>(step);
        shape.BoxAt({4, 0.3f + 0.75f * s, -14.6f + 0.45f * s}, {2.2f, 0.3f, 0.9f}, StoneDark);
    }
    return shape;
}

Shape BuildCannon() {
    Shape shape;
    AddCannon(shape, {0, 0, 0}, 1.8f, Palette::Iron);
    return shape;
}

Shape BuildCannonball() {
    Shape shape;
    shape.Ball({0, 0, 0}, {0.22f, 0.22f, 0.22f}, 7, 4, Palette::Ink);
    return shape;
}

Shape BuildDock() {
    Shape shape;
    const float length = 14, width = 3.2f, deck = 1.0f;
    // Planks are 0.5 wide at a step of 0.55, leaving gaps of 0.05. The limit, 0.1 short of the
    // end, prevents a plank from starting right at the edge.
    for (float x = -length / 2; x < length / 2 - 0.1f; x += 0.55f) {
        const float shade = std::fmod(x * 7.3f, 1.0f) > 0.5f ? -0.06f : 0.04f;
        shape.Box({x, deck - 0.16f, -width / 2}, {x + 0.5f, deck, width / 2},
                  Shade(Palette::WoodLight, shade));
    }
    for (float x = -length / 2 + 0.3f; x < length / 2; x += 3.2f) {
        for (float z : {-width / 2 + 0.15f, width / 2 - 0.15f}) {
            // Piles go down to -2 and end at 1.6, so they pass through the deck and stand 0.6
            // above it.
            shape.Cylinder({x, -2.0f, z}, deck + 2.6f, 0.17f, 0.15f, 6, Palette::WoodDark);
        }
    }
    for (float z : {-width / 2 + 0.1f, width / 2 - 0.1f}) {
        shape.Box({-length / 2, deck + 0.75f, z - 0.05f}, {length / 2, deck + 0.85f, z + 0.05f},
                  Palette::Rope);
    }
    AddBarrel(shape, {length / 2 - 1.2f, deck, 0.8f}, 0.8f, Palette::Wood);
    AddRopeCoil(shape, {length / 2 - 2.4f, deck, -0.9f}, 0.35f);
    return shape;
}

Shape BuildWarehouse() {
    Shape shape;
    AddHut(shape, {0, 0, 0}, {6, 4.6f, 4}, {Hex(0xE8D3AE), Palette::Red, Palette::WoodDark, 2});
    // The front wall is at z = -2; the crate's back is at -2.15, just clear of it.
    AddCrate(shape, {-2.2f, 0, -2.6f}, {0.9f, 0.9f, 0.9f}, Palette::WoodLight);
    AddSack(shape, {-1.0f, 0, -2.5f}, 0.7f);
    return shape;
}

Shape BuildPathStone() {
    Shape shape;
    // Reaches 0.25 below the origin and only 0.05 above, so the stone sits mostly sunk at the
    // height it is placed.
    shape.Box({-0.8f, -0.25f, -0.6f}, {0.8f, 0.05f, 0.6f}, StoneDark);
    shape.Box({-0.72f, 0.05f, -0.52f}, {0.72f, 0.12f, 0.52f}, Palette::Sand);
    return shape;
}

Shape BuildPointer() {
    Shape shape;
    const Color glove = Palette::Paper;
    const Color cuff = Palette::Gold;
    // The forefinger points down to the origin; the fist and cuff above it.
    shape.Rod({0, 0.05f, 0}, {0, 0.95f, 0}, 0.12f, 0.15f, 7, glove);
    // Rounds off the finger with the same radius as the rod's lower end, 0.12, so no step shows.
    // The parts further up overlap in the same way to hide their joins.
    shape.Ball({0, 0.05f, 0}, {0.12f, 0.1f, 0.12f}, 6, 3, glove);
    shape.Ball({0.12f, 1.25f, 0}, {0.42f, 0.38f, 0.3f}, 8, 4, glove);
    shape.Rod({0.3f, 1.05f, -0.2f}, {0.05f, 1.05f, -0.32f}, 0.1f, 0.1f, 6, glove);  // the thumb
    shape.Rod({0.2f, 1.55f, 0}, {0.45f, 2.2f, 0}, 0.3f, 0.32f, 8, glove);
    shape.Rod({0.43f, 2.15f, 0}, {0.55f, 2.45f, 0}, 0.38f, 0.38f, 8, cuff);
    return shape;
}

}  // namespace shipwright
